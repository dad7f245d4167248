#pragma once

#include <string>

#include "zeichnung/Form.h"

// Bausteine der Zeichnung: eine Form je Aufruf, in Bildpunkten.
TForm Kreisform(TRolle R, TPunkt Mitte, double Radius, TFarbe Linie, TFarbe Flaeche, double Breite);
// Linke obere Ecke (x, y), Breite b, Höhe h, Eckradius.
TForm Rechteckform(TRolle R, double x, double y, double b, double h, double Eck, TFarbe Linie,
                   TFarbe Flaeche, double Breite);
TForm Textform(TRolle R, TPunkt Grundlinie, std::string Text, double Groesse, bool Fett,
               TFarbe Farbe, TAnker Anker = TAnker::Anfang);
// Mittig um den Punkt; ist Hoechstbreite > 0 und der Text breiter (Kürzel wie NBSP, ‹85›), wird
// er kleiner, bis er passt.
TForm MittigerText(TRolle R, TPunkt Mitte, std::string Text, double Groesse, bool Fett,
                   TFarbe Farbe, double Hoechstbreite = 0);
