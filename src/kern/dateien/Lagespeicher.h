#pragma once

#include <string>
#include <string_view>

#include "zeichnung/Geometrie.h"

// Die festen Orte als Text für den Speicher des Browsers und das Rückgängig der Seite: eine
// Zeile je Ort, "Platz Zeichen x y" (das Zeichen als Code 0 bis 255, x und y in Kreiseinheiten
// mit allen Stellen). Nur zwischen Seite und Kern; die Datei hat ihren eigenen Block (Lagedatei.h).
std::string Lagetext(const TLage& Lage);

// Liest ihn zurück, Zeile für Zeile: Was der Speicher des Browsers auch hält, gilt nur eine Zeile
// mit genau diesen vier Zahlen, einem Platz von 1 bis MaxKnoten und einem Ort, den eine Datei
// halten kann (GueltigerOrt); jede andere Zeile zählt nicht, wie in der Datei.
TLage AusLagetext(std::string_view Text);
