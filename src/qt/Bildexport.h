#pragma once

#include <QString>
#include <optional>

#include "Analyse.h"

// graphen --export BILD GRAPHDATEI [--show ANALYSE]: schreibt das Bild im Format seiner Endung,
// ohne Fenster. Fehler gehen als deutsche Meldung nach stderr; Rückgabe 0 oder 1.
int ExportiereAusBefehlszeile(const QString& Bild, const QString& Graphdatei,
                              std::optional<TAnalyseart> Zeige);
