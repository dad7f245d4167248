#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;
class TZeichenflaeche;

// Das Bild für Bildschirmleser: eine Liste mit einem Element je Knoten, Kante, losem Ende und
// Zeile der Tafel, jedes mit seinem Satz ("Knoten B, Grad 3, ungerade, besucht"). Die Auswahl
// der Tastatur ist das Element mit dem Fokus.
QAccessibleInterface* NeuerBildzugang(const QString& Klasse, QObject* Objekt);
