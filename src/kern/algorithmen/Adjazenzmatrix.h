#pragma once

#include "graph/U_Graph.h"

class TProtokoll;

// Die Adjazenzmatrix mit Aufzeichnung, Kantenzeile für Kantenzeile. Der Schlussschritt hat kein
// eigenes Bild: AnalysiereSchrittweise gibt ihm das des Ergebnisses.
TMatrix Adjazenzmatrix(const TGraph& G, TProtokoll& P);
