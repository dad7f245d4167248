#pragma once

#include <QString>

#include "Analyse.h"

// graphen --steps ANALYSE GRAPHDATEI: die Schritte als nummerierte Zeilen, dann "Ergebnis: "
// und bei Ja/Nein-Fragen "Begründung: ". Fehler als deutsche Meldung nach stderr; Rückgabe 0
// oder 1.
int SchritteAusBefehlszeile(TAnalyseart Art, const QString& Graphdatei);
