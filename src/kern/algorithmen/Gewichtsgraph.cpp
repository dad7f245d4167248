/*
 * Turns the edge lines of a graph into weighted connections between places and picks the lightest
 * one per pair. Platzkanten expands the lines, and LeichtesteKanten reduces that list to a matrix
 * of line numbers. Neither looks at the sign of a weight; PruefeGewichte does that and has to be
 * called separately.
 */
#include "algorithmen/Gewichtsgraph.h"

#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"

std::vector<TPlatzkante> Platzkanten(const TGraph& G) {
  std::vector<TPlatzkante> Liste;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      // Undirected, j starts at i, so a pair appears once per line with Von <= Nach. An edge AB
      // with A at places 1 and 2 and B at place 3 yields (1,3) and (2,3).
      for (int j = G.Gerichtet ? 1 : i; j <= G.AnzKnoten; ++j) {
        if (G.Gerichtet) {
          const TKante& K = G.Kanten[k];
          if (K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j])
            Liste.push_back({k, i, j, G.Gewichte[k].Tausendstel});
          continue;
        }
        if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) {
          Liste.push_back({k, i, j, G.Gewichte[k].Tausendstel});
        }
      }
    }
  }
  return Liste;
}

TKantenwahl LeichtesteKanten(const TGraph& G) {
  TKantenwahl Wahl;
  for (const TPlatzkante& P : Platzkanten(G)) {
    int& Bisher = Wahl[P.Von][P.Nach];
    // Die Zeilen kommen aufsteigend: bei gleichem Gewicht bleibt die erste.
    if (Bisher == 0 || P.Gewicht < G.Gewichte[Bisher].Tausendstel) Bisher = P.Kante;
    // Mirrored so that both orders of a pair give the same line; for a loop it rewrites the same
    // cell.
    if (!G.Gerichtet) Wahl[P.Nach][P.Von] = Bisher;
  }
  return Wahl;
}

void PruefeGewichte(const TGraph& G) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (G.Gewichte[k].Tausendstel >= 0) continue;
    throw EGraphFehler(
        Fehlercode::NegativesGewicht,
        {KERN_TEXT("Gewichte",
                   "Kante %1 der Liste (%2) hat das negative Gewicht %3; mit Gewichten rechnet "
                   "das Programm nur ab 0"),
         {std::to_string(k), Kantenname(G, k), Gewichtswert(G.Gewichte[k].Tausendstel)}},
        {KERN_TEXT("Gewichte",
                   "Gewichte sind hier Längen oder Kosten und nie negativ. Ändern Sie das Gewicht "
                   "in der Liste der Kanten."),
         {}});
  }
}

std::string KanteMitGewicht(const TGraph& G, int k) {
  return Kantenname(G, k) + " (" + Gewichtswert(G.Gewichte[k].Tausendstel) + ")";
}
