#pragma once

#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"

class TProtokoll;

// Der Eulerkreis durch Gehen und Drehen: leer, wenn es keinen gibt. Mit Protokoll zeichnet er
// jeden Schritt auf; das Ergebnis ist dasselbe.
TWeg EulerkreisWeg(const TGraph& G, TProtokoll* P = nullptr);
// Ein Weg über jede Kante genau einmal: zwischen den beiden Knoten ungeraden Grades, bei lauter
// geraden Graden der Eulerkreis; leer, wenn es keinen gibt.
TWeg EulerwegWeg(const TGraph& G, TProtokoll* P = nullptr);
// Prüfe Existenz mit Aufzeichnung: die Grade Knoten für Knoten, dann der Zusammenhang.
bool ExistenzEulerkreis(const TGraph& G, TProtokoll& P);
