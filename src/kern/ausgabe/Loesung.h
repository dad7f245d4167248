#pragma once

#include <string>
#include <vector>

#include "analysen/Analysetafel.h"
#include "ausgabe/ErgebnisJson.h"

// Die Musterlösung einer Analyse, Zeile für Zeile, genau wie --steps sie ausgibt: die Schritte
// nummeriert ("1. Von A über AB nach B."), dann "Ergebnis: " mit dem Text der Meldung, bei einem
// Gitter dessen Zeilen ("A: 0 1 1"), bei Ja/Nein-Fragen "Begründung: ". E braucht die Schritte
// (AnalysiereSchrittweise).
std::vector<std::string> Loesungszeilen(const TAnalyseergebnis& E, const TUebersetzer& Text);
