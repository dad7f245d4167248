#pragma once

#include <random>

#include "graph/U_Graph.h"

// Ein Graph, wie ihn ein Schüler ohne Absicht eintippt: Schlingen, Mehrfachkanten (auch
// umgekehrt), lose Enden (auch Leerzeichen und das Zeichen 0) und doppelte Knotennamen.
TGraph WilderGraph(std::mt19937& Zufall, int AnzKnoten, int AnzKanten);

// Ein Zug über AnzKanten Kanten auf A, B, ..., die Kanten danach gemischt: geschlossen hat er
// einen Eulerkreis, offen einen Eulerweg.
TGraph Eulerscher(std::mt19937& Zufall, int AnzKnoten, int AnzKanten, bool Offen);
