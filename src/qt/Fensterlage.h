#pragma once

#include <QByteArray>
#include <QList>
#include <QSplitter>
#include <QWidget>
#include <optional>

// Gemerkte Fenstergröße und Teilungen aus den Einstellungen, die beschädigt sein können: nur
// übernommen, wenn sie vernünftig sind, sonst bleibt die Vorgabe.

// Die Größen der Teile aus QSplitter::saveState, wenn es Anzahl Teile sind, jedes zwischen 0
// und 100.000 Pixeln. Nur die Größen: eine Griffbreite von 0x7fffffff ließ restoreState ohne
// Ende rechnen.
std::optional<QList<int>> GemerkteTeilung(const QByteArray& Zustand, int Anzahl);
// Setzt die gemerkten Größen, wenn sie vernünftig sind; false, wenn nicht.
bool StelleTeilungWieder(QSplitter& Teiler, const QByteArray& Zustand);

// Stellt Größe und Lage aus saveGeometry wieder her und holt das Fenster danach auf einen
// Bildschirm: Ist es viel größer als alle Schirme zusammen, wird es so groß wie einer; liegt
// seine linke obere Ecke (wo man es greift) auf keinem, rückt es ganz auf einen.
void StelleGeometrieWieder(QWidget& Fenster, const QByteArray& Zustand);
void HoleAufDenSchirm(QWidget& Fenster);
