#pragma once

#include <vector>

#include "graph/U_Graph.h"

// Regeln für das Bearbeiten im Bild; das Fenster ändert danach die Listen.

// Die Kantenzeilen (1 .. AnzKanten), die mit dem Knoten auf diesem Platz gehen, wenn er samt
// seinen Kanten entfernt wird. Leer, wenn ein anderer Platz dasselbe Zeichen trägt: dann gehören
// die Kanten auch ihm und bleiben.
std::vector<int> KantenDesPlatzes(const TGraph& G, int Platz);

// Das Zeichen für einen neuen Knoten: der erste Großbuchstabe, den noch keine Zeile nennt, sonst
// der erste, der kein Knoten ist.
char FreiesZeichen(const TGraph& G);
