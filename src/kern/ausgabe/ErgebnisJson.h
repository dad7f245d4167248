#pragma once

#include <string>

#include "analysen/Analysetafel.h"
#include "texte/Json.h"

// Das Ergebnis einer Analyse als ein JSON-Objekt für --json und die Seite im Browser: analyse,
// text (genau die Meldung), antwort, begruendung, schritte, start, ziel und je nach Antwortart
// weg, baum, gewicht, distanzen, vorgaenger, farben, farbzahl, komponenten, bruecken,
// schnittknoten, gitter, zuletzt hinweise (was der Leser der Graphdatei übergangen hat). Plätze
// und Kantenzeilen zählen ab 1.
std::string ErgebnisAlsJson(const TAnalyseergebnis& E, const TUebersetzer& Text,
                            const std::vector<TMeldung>& Hinweise = {});
