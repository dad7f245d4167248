#pragma once

#include <QString>
#include <string>

#include "ausgabe/Vorlesen.h"
#include "texte/Meldung.h"

// Die eine Stelle, an der Meldungen des Kerns zu Text werden: übersetzt, dann die Werte
// eingesetzt. Fenster und Befehlszeile zeigen beide nur, was hier entsteht.
QString Meldungstext(const TMeldung& Meldung);
// Dasselbe als UTF-8, für den Kern, der übersetzte Texte weiterverarbeitet (Tafel, TeX, JSON);
// passt als TUebersetzer.
std::string Kerntext(const TMeldung& Meldung);

// Eine Beschreibung des Kerns als Satz: jedes Wort übersetzt, Wörter mit Leerzeichen, Angaben
// mit ", " verbunden.
QString Vorlesetext(const TBeschreibung& B);
// Eine Meldung, wie ein Bildschirmleser sie hören soll (Gesprochen): Wege als Knotenfolgen,
// Zeichen als Wörter.
QString Sprechtext(const TMeldung& M);

// UTF-8 des Kerns als QString.
inline QString AusUtf8(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Eine Zelle von Gitter oder Tabelle: Gewichte darin mit dem Dezimaltrenner der Sprache.
QString Zelltext(const TZelle& Zelle);

// Ein Menütitel ohne die Marke seiner Zugriffstaste ("&&" bleibt ein "&"), für Texte außerhalb
// des Menüs: Kurzanleitung, Tooltips, Überschriften.
QString OhneZugriffstaste(const QString& Text);
