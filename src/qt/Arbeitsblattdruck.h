#pragma once

#include <QByteArray>
#include <vector>

#include "uebung/Arbeitsblatt.h"

// Das Arbeitsblatt als PDF (A4), ohne TeX: Qt malt denselben Inhalt wie ArbeitsblattTex, die
// Bilder mit derselben Malfunktion wie Fenster und Bildexport. Wirft EGraphFehler, wenn das PDF
// nicht entsteht.
QByteArray ArbeitsblattPdf(const std::vector<TArbeitsblatt>& Blaetter);
