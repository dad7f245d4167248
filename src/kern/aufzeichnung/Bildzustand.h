#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "texte/Meldung.h"

// Wie eine Kante im Bild erscheint.
enum class TKantenart : std::uint8_t {
  Normal,
  Betont,     // gehört zum Ergebnis (Baumkante, Kante des Kreises, alle Kanten bei "Ja")
  Blass,      // gehört nicht zum Ergebnis
  Aktuell,    // der Schritt, der gerade gezeigt wird
  Abgelehnt,  // angesehen und verworfen (schlösse einen Kreis, ist schon benutzt, ...)
};

// Wie ein Knoten (Platz) oder ein loses Kantenende im Bild erscheint.
enum class TKnotenart : std::uint8_t {
  Normal,
  Ungerade,  // ungerader Grad, hervorgehoben
  Besucht,   // schon erreicht
  Aktuell,   // hier steht der Algorithmus gerade
  Blass,
  Vorlaeufig,     // erreicht, aber noch nicht fertig (Dijkstra: vorläufige Distanz)
  Fertig,         // endgültig (Dijkstra: Distanz steht fest)
  Hervorgehoben,  // gehört zum Ergebnis (Schnittknoten, ...); die Legende nennt Knotenergebnis
  Geprueft,       // wird gerade geprüft (Dijkstra: der Nachbar des aktuellen Knotens)
};

// Ein nummerierter Pfeil entlang einer Kantenzeile, in Schrittrichtung.
struct TPfeil {
  int Kante = 0;     // Kantenzeile (1 .. AnzKanten)
  char Von = 0;      // Zeichen, von dem der Schritt ausgeht
  char Nach = 0;     // Zeichen, das er erreicht
  int VonPlatz = 0;  // Plätze, wo bekannt (0: der Pfeil gilt für jede Linie der Zeile)
  int NachPlatz = 0;
  int Nummer = 0;  // Stelle des Schritts im Text der Meldung (ab 1)
};

// Ein loses Kantenende (ein Zeichen, das kein Knoten ist) mit seiner Darstellung.
struct TEndeart {
  char Zeichen = 0;
  TKnotenart Art = TKnotenart::Normal;
};

// Wie eine Zelle der Tabelle erscheint, wie an der Tafel: ein überholter Wert durchgestrichen,
// ein endgültiger im Kasten, ein noch einzutragender als "?". Hervorgehoben steht ebenso im
// Kasten; was das heißt, sagt die Tafel darüber (Floyd: in diesem Durchgang kürzer, Rundreise:
// die beste Schranke).
enum class TZellart : std::uint8_t { Normal, Gestrichen, Endgueltig, Offen, Hervorgehoben };
constexpr bool ImKasten(TZellart Art) {
  return Art == TZellart::Endgueltig || Art == TZellart::Hervorgehoben;
}

// Der Name der Art für Oberflächen, die die Tafel selbst setzen (HTML des Blattes, die Seite);
// leer für eine gewöhnliche Zelle.
inline const char* Zellartname(TZellart Art) {
  switch (Art) {
    case TZellart::Gestrichen:
      return "gestrichen";
    case TZellart::Endgueltig:
    case TZellart::Hervorgehoben:
      return "endgueltig";
    case TZellart::Offen:
      return "offen";
    case TZellart::Normal:
      break;
  }
  return "";
}

// Was die Zeichen einer Spalte bedeuten; ein Bildschirmleser sagt sie als Wörter, die keine
// Sprachausgabe überspringt.
enum class TSpaltenart : std::uint8_t {
  Wert,        // "Distanz 5", "∞" als "unendlich", leer als "leer"
  Vorgaenger,  // "–": kein Vorgänger
  Fertig,      // "✓": fertig, leer: nicht fertig
  Runde,       // Dijkstra Runde für Runde: "Runde 2: 9"; leer (schon fertig) schweigt
};

// Die Tafel neben dem Bild als Tabelle, etwa Knoten | 1 | 2 | 3 | Vorgänger; die Zeile des
// aktuellen Schritts ist markiert.
struct TTabelle {
  std::vector<TMeldung> Kopf;               // Spaltenüberschriften
  std::vector<std::vector<TZelle>> Zeilen;  // so viele Zellen wie der Kopf
  int Markiert = 0;                         // Zeile 1 .. Zeilen.size(); 0: keine
  std::vector<TSpaltenart> Arten;           // je Spalte; fehlt eine, ist sie ein Wert
  // [Zeile][Spalte] wie an der Tafel; fehlt eine, ist die Zelle gewöhnlich.
  std::vector<std::vector<TZellart>> Zellarten;

  [[nodiscard]] TZellart Zellart(std::size_t Zeile, std::size_t Spalte) const {
    return Zeile < Zellarten.size() && Spalte < Zellarten[Zeile].size() ? Zellarten[Zeile][Spalte]
                                                                        : TZellart::Normal;
  }

  [[nodiscard]] bool Leer() const { return Kopf.empty() && Zeilen.empty(); }
  bool operator==(const TTabelle&) const = default;
};

// Was das Bild über den Graphen hinaus zeigt: das Ergebnis eines Befehls oder den Stand eines
// Schritts. Leer (Standard) heißt: nur der Graph.
struct TBildzustand {
  TMeldung Unterschrift;    // "Eulerkreis: AC-CB-BA-", "Tiefensuche ab A", ...
  TMeldung Ergebnisname;    // für die Legende: "Eulerkreis", "Baumkante", ...
  TMeldung Knotenergebnis;  // für die Legende der hervorgehobenen Knoten: "Schnittknoten"
  std::vector<TPfeil> Pfeile;
  std::vector<TKantenart> Kanten;  // [k - 1] je Kantenzeile; leer: alle normal
  std::vector<TKnotenart> Knoten;  // [i - 1] je Platz; leer: alle normal
  std::vector<TEndeart> Enden;     // lose Enden mit besonderer Art
  std::vector<TMeldung> Daten;     // Tafel neben dem Bild (Stapel, Schlange, ...); leer: keine
  TTabelle Tabelle;                // darunter eine Tabelle; leer: keine
  // [i - 1] je Platz eine Farbe 1, 2, ... (Färbung, Teile des Graphen); 0 oder leer: keine.
  // Das Bild unterscheidet die Farben auch ohne Farbe (Nummer oder Muster im Knoten).
  std::vector<int> Farben;
  // Die Grade der Knoten gehören nicht zu diesem Bild (sie sähen aus wie Farben oder Distanzen).
  bool OhneGrade = false;

  // Die Art einer Kantenzeile (1 .. AnzKanten), eines Platzes, eines losen Endes; ohne Angabe
  // Normal.
  [[nodiscard]] TKantenart Kantenart(int Kante) const { return Art(Kanten, Kante); }
  [[nodiscard]] TKnotenart Knotenart(int Platz) const { return Art(Knoten, Platz); }
  [[nodiscard]] int Farbe(int Platz) const {
    return Platz >= 1 && Platz <= static_cast<int>(Farben.size())
               ? Farben[static_cast<std::size_t>(Platz - 1)]
               : 0;
  }
  [[nodiscard]] TKnotenart Endeart(char Zeichen) const {
    for (const TEndeart& E : Enden) {
      if (E.Zeichen == Zeichen) return E.Art;
    }
    return TKnotenart::Normal;
  }

  [[nodiscard]] bool Leer() const {
    return Unterschrift.Leer() && Knotenergebnis.Leer() && Pfeile.empty() && Kanten.empty() &&
           Knoten.empty() && Enden.empty() && Daten.empty() && Tabelle.Leer() && Farben.empty();
  }

 private:
  template <class T>
  static T Art(const std::vector<T>& Arten, int Nummer) {
    return Nummer >= 1 && Nummer <= static_cast<int>(Arten.size())
               ? Arten[static_cast<std::size_t>(Nummer - 1)]
               : T::Normal;
  }
};
