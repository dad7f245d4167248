#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "analysen/Analysetafel.h"
#include "graph/U_Graph.h"

// Rechnet eine langwierige Analyse auf einem großen Graphen vor (BrauchtVorrechnen), in einem
// eigenen Faden: Das Fenster bleibt gezeichnet, nach 300 ms zählt ein Fenster die Suchschritte
// und lässt abbrechen. Danach zeigt die Analyse ihr Ergebnis sofort. true, wenn nichts
// vorzurechnen war oder es fertig ist; false nach einem Abbruch, Schritte sagt dann, wie weit
// die Suche kam.
bool RechneVor(QWidget* Fenster, const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf,
               std::int64_t& Schritte);
// Die Rechnung dazu, mit ihrem Fenster (Titel darüber): Sie meldet ihre Schritte mit
// Rechenschritt() und endet nach einem Abbruch mit ELaufAbgebrochen.
bool RechneImHintergrund(QWidget* Fenster, const QString& Titel,
                         const std::function<void()>& Rechnung, std::int64_t& Schritte);
