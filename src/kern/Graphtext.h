#pragma once

#include <string>

#include "Bytequelle.h"
#include "U_Graph.h"

// Liest eine Graphdatei Zeile für Zeile, ohne Zeilen ganz zu speichern.
// Wirft EInOutError bei ungültigen Zahlen und bei Inhalten, die der Graph nicht fasst.
TGraph LiesGraphtext(TBytequelle& Quelle);

// Der Dateiinhalt, genau wie er geschrieben wird (Zeilenende CR LF).
std::string Graphtext(const TGraph& Graph);
