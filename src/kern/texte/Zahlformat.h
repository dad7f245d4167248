#pragma once

#include <string>

// Zahlen für Dateien, immer mit Punkt und ohne std::to_chars für Gleitkomma (das fehlt der
// libc++ des Browserbaus), gleich welches Gebietsschema gilt.

// Mit genau Stellen Nachkommastellen: Festkomma(6, 2) == "6.00"; -0 wird 0.
std::string Festkomma(double Wert, int Stellen);
// Gerundet auf Stellen Nachkommastellen, Nullen am Ende weg: Kurzzahl(12.50, 2) == "12.5".
std::string Kurzzahl(double Wert, int Stellen);
