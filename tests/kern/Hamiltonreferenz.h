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

// Dieselbe Antwort auf anderem Weg, für größere Graphen (ab drei Knoten, bis etwa 22): über die
// Teilmengen steht fest, welche Wege ab Platz 1 sich noch schließen lassen, und von Platz 1 aus
// nimmt der Kreis je Schritt den höchsten Nachbarn, mit dem das geht. Leer: kein Kreis.
std::vector<int> KreisUeberTeilmengen(const TGraph& G);

// Die schweren Graphen auf zehn Knoten: ohne einfachen Grund und doch ohne Kreis, oder mit
// Kreis nur auf wenigen Wegen. Je mit Namen.
struct TSchwererGraph {
  const char* Name;
  TGraph G;
};
std::vector<TSchwererGraph> SchwereGraphen();
