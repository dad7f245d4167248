#pragma once

#include <functional>
#include <string>

#include "Analysetafel.h"

// Das Ergebnis einer Analyse als ein JSON-Objekt für --json und die Seite im Browser: analyse,
// text (genau die Meldung), antwort, begruendung, schritte, start, ziel und je nach Antwortart
// weg, baum, gewicht, distanzen, vorgaenger, farben, farbzahl, komponenten, bruecken,
// schnittknoten, gitter. Plätze und Kantenzeilen zählen ab 1.
std::string ErgebnisAlsJson(const TAnalyseergebnis& E, const TUebersetzer& Text);

// Ein Text als JSON-Zeichenkette samt Anführungszeichen; ungültiges UTF-8 wird zu U+FFFD.
std::string JsonText(std::string_view Utf8);
