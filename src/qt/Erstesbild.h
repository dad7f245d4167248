#pragma once

#include <functional>

class QWidget;

// Führt Aufgabe einmal aus, sobald Fenster sein erstes Bild gemalt hat: für alles, was das erste
// Bild nicht braucht.
void NachErstemBild(QWidget& Fenster, std::function<void()> Aufgabe);

// Zum Messen des Starts (bench/vergleich.py): Ist GRAPHEN_NACH_ERSTEM_BILD gesetzt, endet das
// Programm, sobald das Fenster sein erstes Bild gemalt hat, ohne aufzuräumen.
void EndeNachErstemBildWennVerlangt(QWidget& Fenster);
