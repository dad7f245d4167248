#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QSizeF>
#include <QString>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "zeichnung/Auswahl.h"
#include "zeichnung/Farbtafel.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Zeichnung.h"

// Alles, was ein Bild des Graphen zeigt: derselbe Inhalt geht an den Schirm, in jede Datei
// und an den Drucker.
struct TBildinhalt {
  TGraph Graph;
  TBildzustand Zustand;
  TLage Lage;
  bool MitGrad = true;
  // Nicht leer: die Listen ergeben keinen Graphen; statt des Bildes steht diese Meldung da.
  QString Ablehnung;
  QString AblehnungHinweis;
  // Der ausgewählte Teil bekommt einen Ring; nur der Schirm zeigt ihn, Dateien und Drucker nicht.
  TAuswahl Auswahl;
};

// Die Palette des Kerns passend zur Palette eines Fensters: dunkler Grund gibt die dunkle.
TPalette PaletteFuer(const QPalette& Palette);
QColor Farbe(const TPalette& Palette, TFarbe F);

// Die Zeichnung des Kerns für diese Größe; der Lauf (nullptr: keiner) hält den Graphen still.
TZeichnung BaueZeichnung(const TBildinhalt& Inhalt, const QSizeF& Groesse,
                         const TLaufbedarf* Lauf = nullptr, double Knotenradius = 0,
                         double Vergroesserung = 1, double Mindestschrift = 0,
                         const TRechteck& Ausschnitt = {});
// Übersetzt die Formen nur in QPainter-Befehle: so zeichnen Fläche, PNG, PDF und Drucker.
void MaleZeichnung(QPainter& P, const TZeichnung& Z, const TPalette& Farben);
// Beides.
void ZeichneBild(QPainter& P, const QSizeF& Groesse, const TBildinhalt& Inhalt,
                 const TPalette& Farben);

// Die Schrift, in der der Kern misst (DejaVu Sans, ohne Unterschneidung und Hinting), in Pixeln.
QFont Bildschrift(int Pixel, bool Fett);

// Ein Knotenzeichen, wie das Bild es beschriftet (Bildzeichen des Kerns).
QString Beschriftung(char Zeichen);
// Eine Kante als ihre beiden Zeichen, so beschriftet.
QString Beschriftung(const TKante& Kante);
