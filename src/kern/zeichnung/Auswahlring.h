#pragma once

#include "zeichnung/Auswahl.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Zeichnung.h"

// Der ausgewählte Teil in der Zeichnung: wo er liegt und der Ring, den der Schirm um ihn malt
// (Dateien und Drucker zeichnen ohne Auswahl). Fenster und Browser nehmen dieselben Formen.

// Das Feld um einen Teil, in Bildpunkten; Breite 0, wenn es ihn nicht gibt.
TRechteck Teilfeld(const TZeichnung& Z, TAuswahl A);
// Wo ein Kontextmenü für ihn aufgeht: die Mitte eines Knotens, die Mitte der Linie einer Kante.
TPunkt Teilmitte(const TZeichnung& Z, TAuswahl A);

// Hängt den Ring an die Formen an, gestrichelt in der Textfarbe auf einem Saum der Grundfarbe:
// so hebt er sich von jeder Füllung und Linie ab und ist ohne Farbe vom Ring der ungeraden
// Knoten verschieden. Um eine Kante läuft er als Band von Knoten zu Knoten.
void HaengeAuswahlringAn(TZeichnung& Z, TAuswahl A);
