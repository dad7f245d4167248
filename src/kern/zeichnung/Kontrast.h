#pragma once

#include <initializer_list>

#include "zeichnung/Farbtafel.h"

// Kontrast nach WCAG 2.1: Text braucht 4,5:1 gegen seinen Grund, Linien und Rahmen, die etwas
// bedeuten (der Fokus), 3:1. Fenster und Bild prüfen ihre Farben damit.

// Das Verhältnis selbst rechnet Kontrast (Farbtafel.h).

// a mit dem Anteil t (0 .. 1) von b gemischt.
TRgb Gemischt(TRgb a, TRgb b, double t);
// Die Farbe auf dem Weg von Wunsch nach Ausweg, die Wunsch am nächsten liegt und gegen jeden
// Grund mindestens Verhaeltnis erreicht; schafft es keine, Ausweg selbst. Ausweg ist meist die
// Textfarbe, die auf jedem Grund lesbar ist.
TRgb MitKontrast(TRgb Wunsch, TRgb Ausweg, std::initializer_list<TRgb> Gruende, double Verhaeltnis);
