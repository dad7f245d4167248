#pragma once

#include <string>
#include <string_view>

#include "zeichnung/Farbtafel.h"
#include "zeichnung/Zeichnung.h"

// Die Zeichnung als eigenständige SVG-Datei (UTF-8). Fenster, Befehlszeile und die Seite im
// Browser schreiben damit denselben Text. Jede Form trägt ihre Rolle als Klasse, dazu die
// Kantenzeile (data-kante) und den Knotenplatz (data-platz), wo sie zu einem gehört.
std::string SvgDokument(const TZeichnung& Z, const TPalette& Farben, const std::string& Titel,
                        const std::string& Beschreibung);

// Ein UTF-8-Text für XML: & < > " ' maskiert, was XML 1.0 nicht erlaubt (Steuerzeichen,
// ungültige Folgen) als Sinnbild oder U+FFFD.
std::string XmlText(std::string_view Utf8);

// Der Name einer Rolle als Klasse ("kante-betont").
const char* Rollenname(TRolle Rolle);
