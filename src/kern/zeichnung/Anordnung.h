#pragma once

#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

// "Schöner anordnen": Spannungsminimierung (stress majorization), begonnen bei der jetzigen
// Lage, ohne Zufall; gleiche Eingabe gibt immer dieselben Orte. Das Ergebnis legt jeden Platz
// fest und passt in den Einheitskreis.
TLage SchoenerAnordnen(const TGraph& G, const TLage& Lage);
