#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Der Grad eines Zeichens, wie die Eulerfragen ihn zählen: eine Schlinge zählt zweimal.
struct TGrad {
  char Zeichen = 0;
  int Grad = 0;
  bool IstKnoten = false;  // sonst ein loses Kantenende (kein Knoten der Liste)
  int Schlingen = 0;
};

// Was die Antworten zu Eulerkreis und Eulerweg bestimmt.
struct TEulerlage {
  int AnzKanten = 0;
  // Jedes Zeichen einmal: erst die Knoten in der Folge der Plätze, dann die losen Enden in der
  // Folge, in der die Kanten sie nennen.
  std::vector<TGrad> Grade;
  std::vector<TGrad> Ungerade;  // in derselben Folge
  // Die Teile, in die die Kanten zerfallen, als Zeichenmengen (Folge wie bei Grade), geordnet
  // nach ihrem ersten Zeichen. Knoten ohne Kante gehören zu keinem Teil.
  std::vector<std::vector<char>> Teile;

  [[nodiscard]] bool Zusammenhaengend() const { return Teile.size() <= 1; }
  [[nodiscard]] bool HatEulerkreis() const {
    return AnzKanten <= 0 || (Ungerade.empty() && Zusammenhaengend());
  }
  [[nodiscard]] bool HatEulerweg() const {
    return AnzKanten <= 0 || (Ungerade.size() <= 2 && Zusammenhaengend());
  }
};

// Die eine Zählung von Graden und Teilen; auch TGraph::ExistenzEulerkreis antwortet aus ihr.
TEulerlage Eulerlage(const TGraph& G);

// Die Teile beim Namen ihrer Zeichen: "{A, B, C}, {D, E}".
std::string Zeichenmengen(const std::vector<std::vector<char>>& Teile);

// Warum es einen Eulerkreis gibt oder nicht (für Prüfe Existenz und Finde Eulerkreis).
TMeldung BegruendungEulerkreis(const TEulerlage& L);
// Warum es einen Eulerweg gibt oder nicht.
TMeldung BegruendungEulerweg(const TEulerlage& L);
// Die Meldung von Finde Eulerweg, wenn es keinen gibt: die Antwort samt kurzem Grund.
TMeldung KeinEulerwegText(const TEulerlage& L);

// Der stärkste einfache Grund, der gilt, in dieser Folge geprüft.
enum class THamiltongrund : std::uint8_t {
  Gefunden,                // es gibt einen Kreis
  KeineKnoten,             // ohne Knoten kein Kreis
  EinKnotenOhneSchlinge,   // ein Knoten: nur eine Schlinge wäre ein Kreis
  ZweiOhneKante,           // zwei Knoten: nur eine Kante hin und zurück wäre ein Kreis
  WenigerAlsZweiNachbarn,  // ein Knoten mit weniger als zwei verschiedenen Nachbarn
  NichtZusammenhaengend,
  Schnittknoten,     // ohne diesen Knoten zerfällt der Graph
  BipartitUngleich,  // zwei Seiten, jede Kante wechselt die Seite, ungleich groß
  Schnittmenge,      // ohne diese k Knoten (k ≥ 2) zerfällt der Graph in mehr als k Teile
  // Knoten mit nur zwei Nachbarn erzwingen ihre beiden Kanten:
  ErzwungenUeberlastet,  // drei oder mehr an einem Knoten, der im Kreis nur zwei hat
  ErzwungenerKreis,      // sie schließen einen Kreis, der nicht alle Knoten erreicht
  ZuVieleUnverbundene,   // Knoten ohne Kante untereinander, deren Nachbarn den Kreis nicht tragen
  VollstaendigeSuche,
};

struct THamiltonlage {
  THamiltongrund Grund = THamiltongrund::VollstaendigeSuche;
  int Platz = 0;              // der Knoten des Grundes (Nachbarn, Schnittknoten)
  std::vector<int> Nachbarn;  // bei WenigerAlsZweiNachbarn
  // Plätze der Teile bzw. der beiden Seiten; bei ErzwungenUeberlastet die Knoten mit nur zwei
  // Nachbarn an Platz; bei ErzwungenerKreis der Kreis in seiner Folge und die übrigen; bei
  // ZuVieleUnverbundene die Menge und ihre Nachbarn
  std::vector<std::vector<int>> Teile;
  int Kanten = 0;         // bei ZuVieleUnverbundene: so viele Kanten tragen die Nachbarn höchstens
  std::int64_t Wege = 0;  // bei VollstaendigeSuche: Wege der Suche ab Knoten 1
};

// Sucht den Grund zur Antwort des Programms; HatKreis ist diese Antwort. Die einfachen Gründe
// sind die, mit denen auch die Suche vorab aufgibt. Wege: die Wege der Suche, wenn sie schon
// gezählt sind; sonst zählt sie sie selbst, falls nötig.
THamiltonlage Hamiltonlage(const TGraph& G, bool HatKreis,
                           std::optional<std::int64_t> Wege = std::nullopt);
TMeldung BegruendungHamilton(const TGraph& G, const THamiltonlage& L, const TWeg& Kreis);

// Was die Hamiltonsuche (die eine, wie sie auch aufgezeichnet wird) gezählt hat: wie oft sie
// einen Weg ab Knoten 1 betritt und wie viele davon sie abschneidet, weil sie zu keinem Kreis
// mehr führen können.
struct THamiltonzaehlung {
  std::int64_t Wege = 0;
  std::int64_t Abgeschnitten = 0;
};
THamiltonzaehlung ZaehleHamiltonsuche(const TGraph& G);
// HamiltonWeg mit Aufzeichnung; Zaehlung erhält, was die Suche dabei gezählt hat.
TWeg HamiltonWeg(const TGraph& G, TProtokoll& P, THamiltonzaehlung& Zaehlung);
// Wie viele verschiedene Hamiltonkreise es gibt: Kreise als Folgen von Plätzen, gleich, wo sie
// beginnen und in welcher Richtung sie laufen; Mehrfachkanten zählen nicht extra. Ein Knoten
// mit Schlinge und zwei verbundene Knoten haben je einen.
std::int64_t AnzahlHamiltonkreise(const TGraph& G);
// Ein Kreis durch alle Knoten als Folge der Plätze Pfad[1 .. AnzKnoten] beim Namen, zurück zum
// ersten: "A → C → B → A".
std::string Kreisfolge(const TGraph& G, const TFeld<int, MaxKnoten>& Pfad);
