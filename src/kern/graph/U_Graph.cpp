#include "graph/U_Graph.h"

TGraph::TGraph() {
  // Das Leerzeichen kennzeichnet freie Plätze; die Matrix liest auch diese.
  for (int i = 1; i <= MaxKnoten; ++i)
    Knoten[i] = ' ';
  for (int k = 1; k <= MaxKanten; ++k)
    Kanten[k] = TKante{' ', ' '};
}

int Platzzahl(const TGraph& G) {
  return G.AnzKnoten > AltePlatzzahl ? G.AnzKnoten : AltePlatzzahl;
}

bool TGraph::HatGewichte() const {
  for (int k = 1; k <= AnzKanten; ++k) {
    if (Gewichte[k].Angegeben) return true;
  }
  return false;
}
