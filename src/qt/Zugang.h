#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "ausgabe/Vorlesen.h"
#include "zeichnung/Farbtafel.h"

// Zugang für Bildschirmleser: eigene Beschreibungen für Bild, Gitter, Schrittleiste und
// Ansagen. Jedes Element, das eine braucht, ruft dies in seinem Konstruktor auf, bevor Qt nach
// seiner Beschreibung fragt; das Programm hat dann schon eine QApplication.
void RichteZugangEin();

// Eine Beschreibung des Kerns als Satz: jedes Wort übersetzt, Wörter mit Leerzeichen, Angaben
// mit ", " verbunden.
QString Vorlesetext(const TBeschreibung& B);
// Eine Meldung, wie ein Bildschirmleser sie hören soll (Gesprochen): Wege als Knotenfolgen,
// Zeichen als Wörter.
QString Sprechtext(const TMeldung& M);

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
