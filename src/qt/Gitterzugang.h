#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;
class TGitter;

// Das Gitter für Bildschirmleser: eine Tabelle aus den Zellen ohne Kopfzeile und Kopfspalte,
// deren Inhalt als Spalten- und Zeilenköpfe erscheint; jede Zelle heißt "B–C: 1", eine leere
// "leer". Steht eine Matrix da, hat die Tabelle nur die Zeilen und Spalten ihrer Knoten. Ist
// die Matrix veraltet, sagt es ihr Name.
QAccessibleInterface* NeuerGitterzugang(const QString& Klasse, QObject* Objekt);
// Die Zahl der Knoten hat sich geändert: Zellen dahinter verlieren ihre Beschreibung.
void GitterNeuGeordnet(TGitter* Gitter);
// Das Kind der Tabelle für die Zelle in Zeile z, Spalte s der Matrix (ab 0, ohne Köpfe); -1,
// wenn es sie nicht gibt.
int Gitterkind(const TGitter* Gitter, int z, int s);
