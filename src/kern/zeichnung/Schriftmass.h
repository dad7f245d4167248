#pragma once

#include <string>
#include <string_view>
#include <vector>

// Das Textmaß des Kerns: die Breiten von DejaVu Sans ohne Unterschneidung, in der Einheit der
// Schriftgröße (Pixel je Geviert). Damit teilen Fenster, SVG-Datei und Browser ein Bild gleich
// auf; alle Darsteller zeichnen Text in dieser Schrift.
inline constexpr const char* Bildschriftname = "DejaVu Sans";
// Die kleinste Schrift im Bild, in Bildpunkten der Zeichnung: Grade, Gewichte und Nummern werden
// mit kleinen Knoten nicht kleiner. Wer vergrößert (Ansicht, Zoom des Browsers), sieht sie um
// denselben Faktor größer.
inline constexpr double KleinsteBildschrift = 9;

// Breite eines UTF-8-Texts; ungültige Bytes zählen als Latin-1, Unbekanntes als mittelbreit.
double Textbreite(std::string_view Utf8, double Groesse, bool Fett = false);
// Ober- und Unterlänge, Zeilenhöhe (beide zusammen).
double Oberlaenge(double Groesse);
double Unterlaenge(double Groesse);
double Zeilenhoehe(double Groesse);
// Wie weit die Grundlinie unter der Mitte liegt, damit Großbuchstaben und Ziffern mittig stehen.
double Mittenversatz(double Groesse);

// Zerlegt UTF-8 in Codepunkte; ungültige Bytes gelten als Latin-1.
std::u32string Codepunkte(std::string_view Utf8);

// Bricht an Leerzeichen und nach Bindestrichen um; ein zu langes Wort auch mitten darin.
std::vector<std::string> Umbrechen(const std::string& Utf8, double Groesse, bool Fett,
                                   double Breite);
