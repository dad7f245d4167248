#pragma once

#include <QByteArray>
#include <QImage>

// Ein deckendes Bild als PNG-Datei im Speicher: RGB ohne Alphakanal, ohne Suche nach dem
// Zeilenfilter, zlib auf mittlerer Stufe; die Auflösung (pHYs) wie im Bild. Das Bild muss
// Format_RGB32 haben; sonst, und wenn libpng scheitert, leer.
QByteArray AlsPng(const QImage& Bild);
