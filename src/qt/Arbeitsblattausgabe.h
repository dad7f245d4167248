#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Anzeige.h"
#include "uebung/Arbeitsblatt.h"

class TForm1;

// Schreibt das Arbeitsblatt: BLATT.pdf mit BLATT.tex daneben, oder nur BLATT.tex, und je Aufgabe
// den Graphen als Datei (BLATT-1.txt ..., bei zwei Gruppen BLATT-A-1.txt ...). Alles entsteht
// zuerst im Speicher, dann wird jede Datei atomar ersetzt: Misslingt etwas, bevor geschrieben
// wird, bleibt jede vorhandene Datei, wie sie war; ist eine davon die Graphdatei (leer: keine),
// wird nichts geschrieben. Gibt die Namen der geschriebenen Dateien zurück; wirft EGraphFehler
// oder EInOutError.
QStringList SchreibeArbeitsblatt(const QString& Datei, const TBlattauftrag& Auftrag,
                                 const QString& Graphdatei);

// graphen --arbeitsblatt BLATT.pdf --aufgaben a,b,c [--seed N] [--gruppen 2] [GRAPHDATEI].
// Nummer 0: eine zufällige. Fehler nach stderr; Rückgabe 0 oder 1.
int ArbeitsblattAusBefehlszeile(const QString& Datei, const QString& Aufgaben, std::uint32_t Nummer,
                                int Gruppen, const QString& Graphdatei);

// Eine Nummer für Blatt oder Aufgabe, wenn keine genannt ist: vierstellig, leicht anzusagen.
std::uint32_t ZufaelligeNummer();

// "Datei → Arbeitsblatt erstellen...": fragt Aufgaben und Dateinamen, schreibt und meldet.
void ErstelleArbeitsblatt(TForm1& Fenster, TAnzeige& Anzeige);
