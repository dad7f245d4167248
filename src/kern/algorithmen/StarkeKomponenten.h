#pragma once

#include <vector>

#include "graph/U_Graph.h"

class TProtokoll;

// Die stark zusammenhängenden Komponenten eines gerichteten Graphen nach Tarjan: eine
// Tiefensuche entlang der Pfeile ab Platz 1, dann ab jedem unentdeckten Platz in der Folge der
// Liste, Nachfolger in der Folge der Plätze. Jeder Platz bekommt eine Entdeckungsnummer und kommt
// auf den Stapel; Low ist die kleinste Nummer, die sein Teilbaum über Pfeile zu Plätzen noch auf
// dem Stapel erreicht. Ist Low gleich der eigenen Nummer, ist alles bis zu ihm auf dem Stapel eine
// Komponente. Pfeile zu Zeichen, die kein Knoten sind, führen nirgends hin.
struct TStarkeZerlegung {
  // Je Komponente ihre Plätze aufsteigend, die Komponenten nach ihrem ersten Platz.
  std::vector<std::vector<int>> Komponenten;
  std::vector<int> Komponente;  // [i - 1]: Nummer ab 1 in Komponenten
  // [i - 1] wie die Suche sie hinterlässt: Entdeckungsnummer und Low.
  std::vector<int> Entdeckt;
  std::vector<int> Low;
};
// Mit Protokoll zeichnet sie jeden Schritt auf (Stapel, Nummern, gefundene Komponenten).
TStarkeZerlegung StarkeKomponenten(const TGraph& G, TProtokoll* P = nullptr);
