#pragma once

#include <cstdint>
#include <filesystem>

#include "graph/Feld.h"

// 26 Knoten: so viele Orte hat ein Stadtplan oder Schulhaus im Unterricht, und jeder trägt noch
// einen Buchstaben. 400 Kanten fassen den vollständigen Graphen darauf (325) mit Schlingen und
// einigen Mehrfachkanten.
constexpr int MaxKnoten = 26;
constexpr int MaxKanten = 400;
// So viele Plätze hatte ein Graph immer; Kanten mit Leerzeichen treffen auch die freien davon,
// und das Gitter zeigt sie. Größere Graphen haben keine freien Plätze.
constexpr int AltePlatzzahl = 10;

// Knotennamen sind 8-Bit-Zeichen und werden Byte für Byte verglichen.
struct TKante {
  char Knoten1;
  char Knoten2;

  bool operator==(const TKante&) const = default;
};

// Ergebnis der Wegsuchen: Eintrag k ist ein Schritt von Knoten1 nach Knoten2.
struct TKantenliste {
  int32_t Anzahl = 0;
  TFeld<TKante, MaxKanten> Kanten;
};

using TMatrix = TFeld<TFeld<int32_t, MaxKnoten>, MaxKnoten>;

// Das Gewicht einer Kante, genau in Tausendsteln: "AB 2,5" trägt 2500. Eine Zeile ohne Zahl
// wiegt 1 und wird ohne Zahl geschrieben, damit ein Graph ohne Gewichte Byte für Byte bleibt.
// Negative Gewichte stehen hier, wie sie getippt sind; Analysen mit Gewichten lehnen sie ab.
struct TGewicht {
  std::int64_t Tausendstel = 1000;
  bool Angegeben = false;

  bool operator==(const TGewicht&) const = default;
};

class TGraph;
// Die Plätze, die zählen: die ersten zehn, bei mehr Knoten die der Knoten.
int Platzzahl(const TGraph& G);

class TGraph {
 public:
  int32_t AnzKnoten = 0;
  int32_t AnzKanten = 0;
  TFeld<char, MaxKnoten> Knoten;
  TFeld<TKante, MaxKanten> Kanten;
  TFeld<TGewicht, MaxKanten> Gewichte;  // [k] gehört zu Kanten[k]
  // Ob die Kante AB der Pfeil von A nach B ist (AB und BA sind dann zwei Pfeile); sonst verbindet
  // sie A und B. Ein Schalter des ganzen Dokuments, nicht einer Kante.
  bool Gerichtet = false;

  TGraph();

  // Ob eine Kante ein Gewicht nennt; dann zeigt das Bild die Gewichte aller Kanten.
  [[nodiscard]] bool HatGewichte() const;

  // Gleiche Zähler und Plätze; freie Plätze sind in jedem Graphen des Programms leer.
  bool operator==(const TGraph&) const = default;

  // Füllt einen frisch erzeugten Graphen; wirft EInOutError.
  void Laden(const std::filesystem::path& Dateiname);
  // Schreibt die Datei so, dass ein Fehler die alte Datei nie zerstört; wirft EInOutError.
  void Speichern(const std::filesystem::path& Dateiname) const;

  [[nodiscard]] TKantenliste FindeEulerkreis() const;
  [[nodiscard]] bool ExistenzEulerkreis() const;
  [[nodiscard]] TMatrix Adjazenzmatrix() const;
  [[nodiscard]] TKantenliste Tiefensuche() const;
  [[nodiscard]] TKantenliste Breitensuche() const;
  [[nodiscard]] TKantenliste Hamilton() const;
};
