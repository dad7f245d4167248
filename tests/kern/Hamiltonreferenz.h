#pragma once

#include <cstdint>
#include <vector>

#include "graph/U_Graph.h"

// Die Hamiltonsuche, wie das Programm ihre Antwort festlegt, ohne jeden Kniff: die Nachbarschaft
// aus dem Vergleich jedes Paares von Plätzen mit jeder Kantenzeile, die Nachbarn aufsteigend,
// kein Abschneiden, kein Abbruch; jeder gefundene Kreis ersetzt den vorigen.
struct THamiltonreferenz {
  std::vector<int> Letzter;  // Plätze des zuletzt gefundenen Kreises ab Platz 1; leer: keiner
  std::int64_t Kreise = 0;   // alle Kreise ab Platz 1, jede Richtung für sich
};

// Alle Kreise, die mit dem Anfang (Plätze ab 1, ohne Wiederholung) beginnen.
THamiltonreferenz Hamiltonreferenz(const TGraph& G, const std::vector<int>& Anfang = {1});

// Die schweren Graphen auf zehn Knoten: ohne einfachen Grund und doch ohne Kreis, oder mit
// Kreis nur auf wenigen Wegen. Je mit Namen.
struct TSchwererGraph {
  const char* Name;
  TGraph G;
};
std::vector<TSchwererGraph> SchwereGraphen();
