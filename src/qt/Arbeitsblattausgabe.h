#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Anzeige.h"
#include "uebung/Arbeitsblatt.h"

class THauptfenster;

// Schreibt das Arbeitsblatt: BLATT.pdf mit BLATT.tex daneben, oder nur BLATT.tex, und je Aufgabe
// den Graphen als Datei (BLATT-1.txt ..., bei zwei Gruppen BLATT-A-1.txt ...). Alles entsteht
// zuerst im Speicher, dann wird jede Datei atomar ersetzt: Misslingt etwas, bevor geschrieben
// wird, bleibt jede vorhandene Datei, wie sie war; ist eine davon die Graphdatei (leer: keine),
// wird nichts geschrieben. Gibt die Namen der geschriebenen Dateien zurück; wirft EGraphFehler
// oder EInOutError.
QStringList SchreibeArbeitsblatt(const QString& Datei, const TBlattauftrag& Auftrag,
                                 const QString& Graphdatei);

// Was die Befehlszeile für ein Blatt nennt.
struct TBlattangabe {
  QString Datei;
  QString Aufgaben;          // leer: die Standardaufgaben
  std::uint32_t Nummer = 0;  // 0: eine zufällige
  int Gruppen = 1;
  QString Start;  // --von; leer: der erste Knoten
  QString Graphdatei;
};

// graphen --arbeitsblatt BLATT.pdf [--aufgaben a,b,c] [--seed N] [--gruppen 2] [--von C]
// [GRAPHDATEI]. Fehler nach stderr; Rückgabe 0 oder 1.
int ArbeitsblattAusBefehlszeile(const TBlattangabe& Angabe);

// Der Startknoten, wie ihn Dialog oder Befehlszeile nennen, als Zeichen; leer: 0. Wirft
// EGraphFehler, wenn es nicht ein Zeichen ist.
char Blattstart(const QString& Name);

// Eine Nummer für Blatt oder Aufgabe, wenn keine genannt ist: vierstellig, leicht anzusagen.
std::uint32_t ZufaelligeNummer();

// "Datei → Arbeitsblatt erstellen...": fragt Aufgaben und Dateinamen, schreibt und meldet.
void ErstelleArbeitsblatt(THauptfenster& Fenster, TAnzeige& Anzeige);
