#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

// Das Gitter für Bildschirmleser: eine Tabelle aus den Zellen ohne Kopfzeile und Kopfspalte,
// deren Inhalt als Spalten- und Zeilenköpfe erscheint; jede Zelle heißt "B–C: 1", eine leere
// "leer". Steht eine Matrix da, hat die Tabelle nur die Zeilen und Spalten ihrer Knoten. Ist
// die Matrix veraltet, sagt es ihr Name.
QAccessibleInterface* NeuerGitterzugang(const QString& Klasse, QObject* Objekt);
