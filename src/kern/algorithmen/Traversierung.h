#pragma once

#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"

class TProtokoll;

// Tiefen- und Breitensuche über die Plätze: zuerst ein Baum ab Start, dann ab jedem noch
// unbesuchten Platz in aufsteigender Folge ein weiterer. Nachbarn in aufsteigender Folge der
// Plätze, aus der Adjazenzmatrix. Start 1 ist die Suche von TGraph::Tiefensuche. Im gerichteten
// Graphen geht sie nur entlang der Pfeile und nur ab Start: was sie nicht erreicht, bleibt
// unbesucht (die Schritte nennen es).
// Mit Protokoll zeichnet sie jeden Schritt auf; das Ergebnis ist dasselbe.
TWeg TiefensucheWeg(const TGraph& G, int Start = 1, TProtokoll* P = nullptr);
TWeg BreitensucheWeg(const TGraph& G, int Start = 1, TProtokoll* P = nullptr);
