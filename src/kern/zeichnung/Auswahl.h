#pragma once

#include <cstdint>

#include "graph/U_Graph.h"

// Was im Bild ausgewählt ist: ein Knoten, eine Kante, ein loses Ende oder eine Zeile der Tafel
// neben dem Bild. Die Tastatur bewegt die Auswahl, ein Klick setzt sie; das Bild zeichnet einen
// Ring darum, ein Bildschirmleser liest sie vor. Die Teile stehen in dieser Folge: Knoten,
// Kanten, lose Enden, Tafel.
enum class TTeilart : std::uint8_t { Nichts, Knoten, Kante, Ende, Tafel };

struct TAuswahl {
  TTeilart Art = TTeilart::Nichts;
  int Nummer = 0;  // Platz, Kantenzeile, Ende oder Zeile der Tafel, je ab 1

  [[nodiscard]] bool Leer() const { return Art == TTeilart::Nichts; }
  bool operator==(const TAuswahl&) const = default;
};

// Wie viele Teile jeder Art das Bild hat.
struct TTeilzahlen {
  int Knoten = 0;
  int Kanten = 0;
  int Enden = 0;
  int Tafel = 0;

  [[nodiscard]] int Anzahl(TTeilart Art) const;
  [[nodiscard]] int Summe() const { return Knoten + Kanten + Enden + Tafel; }
};

// Der Teil an Stelle i (0 .. Summe() - 1) der Folge und umgekehrt; -1 ohne Auswahl.
TAuswahl TeilAnStelle(const TTeilzahlen& Z, int Stelle);
int Stelle(const TTeilzahlen& Z, TAuswahl A);
[[nodiscard]] bool Gibt(const TTeilzahlen& Z, TAuswahl A);

// Der nächste Teil in Richtung +1 oder -1; ohne Auswahl der erste oder letzte. Am Ende bleibt
// die Auswahl stehen, damit der Bildschirmleser den letzten Teil noch einmal nennt.
TAuswahl Naechster(const TTeilzahlen& Z, TAuswahl A, int Richtung);
// Der erste Teil der nächsten (oder vorigen) Art, die es gibt: so springt man von den Knoten
// zu den Kanten, ohne alle Knoten durchzugehen.
TAuswahl NaechsteArt(const TTeilzahlen& Z, TAuswahl A, int Richtung);
// Der Knoten, der so heißt: nach dem ausgewählten Platz der nächste mit diesem Zeichen, wieder
// von vorn; gibt es keinen, einer, der bis auf Groß- und Kleinschreibung so heißt; sonst nichts.
TAuswahl KnotenNamens(const TGraph& G, TAuswahl A, char Zeichen);
// Nach einer Änderung des Graphen bleibt die Auswahl, wenn ihr Platz dasselbe Zeichen, ihre
// Kantenzeile dieselbe Kante trägt und es sie noch gibt; ein loses Ende nur, wenn der Graph
// derselbe ist. Sonst ist nichts ausgewählt.
TAuswahl Nachgefuehrt(const TGraph& Alt, const TGraph& Neu, const TTeilzahlen& Z, TAuswahl A);
