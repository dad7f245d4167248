#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "Auswahl.h"
#include "Bildmaler.h"

// Wo ein Teil des Bildes liegt (Knoten, Kante, loses Ende, Zeile der Tafel), in den Einheiten
// der Szene: das Feld um ihn und der Punkt, an dem ein Kontextmenü für ihn aufgeht.
QRectF Teilfeld(const TSzene& S, TAuswahl A);
QPointF Teilmitte(const TSzene& S, TAuswahl A);

// Der Ring um die Auswahl des Inhalts: gestrichelt in der Textfarbe auf einem Saum der
// Grundfarbe, so hebt er sich von jeder Füllung und jeder Linie ab.
void ZeichneAuswahl(QPainter& P, const TSzene& S, const TBildinhalt& I, const TFarben& F);
