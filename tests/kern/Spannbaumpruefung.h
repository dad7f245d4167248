#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"

// Unabhängige Prüfungen für Spannbäume, ohne den Code von Kruskal und Prim.

// Die Kantenzeilen eines Baums in ihrer Folge.
std::vector<int> Kantenzeilen(const TWeg& Baum);
// Ob die Schritte Kanten zwischen ihren Plätzen sind, keinen Kreis bilden und jeden Teil des
// Graphen verbinden: eine Kante weniger als Knoten je Teil.
bool IstSpannwald(const TGraph& G, const TWeg& Baum);
std::int64_t Baumgewicht(const TGraph& G, const TWeg& Baum);
// Das kleinste Gewicht eines Spannwalds, durch Probieren aller Teilmengen der Kanten (klein!).
std::int64_t KleinstesGewichtDurchProbieren(const TGraph& G);
// Dasselbe nach Prim aus dem Lehrbuch: je Teil von seinem ersten Platz aus, Matrix der
// leichtesten Kanten.
std::int64_t KleinstesGewichtNachPrim(const TGraph& G);

// Der Graph einer Runde der Prüfungen auf Zufallsgraphen, mit Gewichten; jede dritte Runde wild.
// Gerade Runden sind klein genug für KleinstesGewichtDurchProbieren.
TGraph Spannbaumrunde(std::mt19937& Zufall, int Runde);
inline bool ZumProbieren(int Runde) {
  return Runde % 2 == 0;
}
