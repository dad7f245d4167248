#pragma once

#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"

class TProtokoll;

// Teile, Brücken und Schnittknoten. Verbunden sind zwei verschiedene Plätze, deren Zeichen eine
// Kante verbindet, wie in der Adjazenzmatrix und im Bild: Zwei Plätze mit demselben Zeichen
// berühren dieselben Kanten, und eine Schlinge AA verbindet sie miteinander. Eine Brücke ist
// eine Kantenzeile, ohne die ein Teil zerfällt; eine Schlinge an einem einzigen Platz ist also
// nie eine, von Mehrfachkanten keine. Kanten zu Zeichen, die kein Knoten sind, verbinden nichts.
struct TZerlegung {
  std::vector<std::vector<int>> Teile;  // Plätze je Teil, aufsteigend; nach erstem Platz
  std::vector<int> Bruecken;            // Kantenzeilen, aufsteigend
  std::vector<int> Schnittknoten;       // Plätze, aufsteigend
  // [i - 1] aus der Tiefensuche: Entdeckungsnummer, Low, Vorgänger (0: Wurzel).
  std::vector<int> Entdeckt;
  std::vector<int> Low;
  std::vector<int> Vorgaenger;
};

// Tiefensuche nach Tarjan ab Platz 1, dann ab jedem unentdeckten Platz; Nachbarn in der Folge
// der Plätze, wie bei der Tiefensuche. Low ist die kleinste Nummer, die der Teilbaum über eine
// Kante außer seiner Baumkante erreicht; eine zweite Kante zum Vorgänger zählt. Eine Kante, die
// wegen doppelter Namen mehrere Linien hat, prüft sie am Ende durch Weglassen.
// Mit Protokoll zeichnet sie jeden Schritt auf; das Ergebnis ist dasselbe.
TZerlegung Zerlege(const TGraph& G, TProtokoll* P = nullptr);

// Die Teile ohne die Kantenzeile OhneKante und ohne den Platz OhnePlatz (0: ohne keine), jeder
// aufsteigend, nach erstem Platz geordnet.
std::vector<std::vector<int>> TeileOhne(const TGraph& G, int OhneKante, int OhnePlatz);

// Die Teile, in die der Teil von Platz oder Kante ohne sie zerfällt: die Teile von TeileOhne,
// die Plätze des alten Teils enthalten.
std::vector<std::vector<int>> ZerfallOhneKante(const TGraph& G, int Kante);
std::vector<std::vector<int>> ZerfallOhnePlatz(const TGraph& G, int Platz);

// Die Tabelle der Suche, Knoten | Entdeckt | Low | Vorgänger, eine Zeile je Platz: leer, was noch
// nicht entdeckt ist (Entdeckt 0), "–" als Vorgänger einer Wurzel.
TTabelle Suchtabelle(const TGraph& G, const std::vector<int>& Entdeckt, const std::vector<int>& Low,
                     const std::vector<int>& Vorgaenger);
