#pragma once

#include "analysen/Analysetafel.h"

// Der Zusammenhang eines gerichteten Graphen: die starken Komponenten nach Tarjan (die Schritte),
// im Bild in ihren Farben, dazu die schwachen Teile, Brücken und Schnittknoten des Graphen ohne
// Richtungen. Die Antwort: ob er stark zusammenhängt.
TAnalyseergebnis ZusammenhangMitRichtung(const TGraph& G, TProtokoll* P);
