#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "zeichnung/Farbtafel.h"

// Die Farben des Stils, die aus der Palette folgen: Fokusrahmen, gedämpfte Schrift und
// Anleitungen, jede mit dem Kontrast, den sie gegen ihren Grund braucht.

TRgb AlsRgb(const QColor& Farbe);
QColor AlsFarbe(TRgb Farbe);
double Kontrast(const QColor& a, const QColor& b);
// Die Farbe des Fokusrahmens: die Hervorhebung der Palette, so weit zur Textfarbe hin
// verschoben, dass sie gegen Fenster- und Feldgrund 4,5:1 erreicht (verlangt sind 3:1; der
// Rahmen ist nur 2 Pixel breit).
QColor Fokusfarbe(const QPalette& Palette);
// Eine gedämpfte Textfarbe (veraltete Matrix), die gegen Grund noch 4,5:1 erreicht.
QColor Gedaempft(const QColor& Text, const QColor& Grund);
// Anleitungen (der leere Schritttext, der Platzhalter eines Felds) sind kein gesperrter Text:
// Die Rolle PlaceholderText von W wird die gedämpfte Schrift auf seinem Grund, auch nach jedem
// Wechsel der Palette (hell, dunkel).
void FaerbeAnleitung(QWidget* W, QPalette::ColorRole Schrift, QPalette::ColorRole Grund);
