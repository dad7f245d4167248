#pragma once

#include <QWidget>
#include <optional>

#include "Anzeige.h"

// Der Dialog von "Arbeitsblatt erstellen...": welche Aufgaben (aus der Tafel der Analysen), die
// Nummer, eine oder zwei Gruppen, erzeugte Graphen oder der Graph der Listen. Modal; leer, wenn
// der Benutzer abbricht.
std::optional<TBlattwahl> FrageArbeitsblatt(QWidget* Eltern, const TBlattwahl& Vorschlag);
