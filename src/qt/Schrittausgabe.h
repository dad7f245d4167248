#pragma once

#include <QString>

#include "Analyse.h"

// graphen --steps ANALYSE GRAPHDATEI: die Schritte als nummerierte Zeilen, dann "Ergebnis: "
// und bei Ja/Nein-Fragen "Begründung: ". Fehler als deutsche Meldung nach stderr; Rückgabe 0
// oder 1.
int SchritteAusBefehlszeile(TAnalyseart Art, const QString& Graphdatei);

// Was --steps für diesen Graphen ausgibt, Zeile für Zeile mit "\n" am Ende: "1. Von A über AC
// nach C", "Ergebnis: " und genau der Text der Meldung des Fensters (bei der Adjazenzmatrix
// danach die Zeilen des Gitters, "A: 0 1 1"), bei Ja/Nein-Fragen "Begründung: ".
QString Schritttext(const TGraph& G, TAnalyseart Art);
