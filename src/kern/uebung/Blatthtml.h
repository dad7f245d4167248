#pragma once

#include <string>
#include <vector>

#include "uebung/Arbeitsblatt.h"

// Das Arbeitsblatt als HTML für die Seite im Browser: derselbe Inhalt wie das PDF des Fensters
// (Kopf, Aufgaben mit Bild, Auftrag und Platz für die Antwort, dann die Lösungen), zum Drucken
// aus dem Browser. Ein Ausschnitt für ein Element der Seite, kein ganzes Dokument; die Bilder als
// SVG darin, in der hellen Palette. Maße und Aussehen gibt der Stil der Seite (Klassen "blatt",
// "aufgabe", "loesung", …).
std::string ArbeitsblattHtml(const std::vector<TArbeitsblatt>& Blaetter, const TUebersetzer& Text);
