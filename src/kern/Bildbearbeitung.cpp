/*
 * Lists the edge lines, counted from 1, that touch one node place.
 */
#include "Bildbearbeitung.h"

std::vector<int> KantenDesPlatzes(const TGraph& G, int Platz) {
  std::vector<int> Kanten;
  if (Platz < 1 || Platz > G.AnzKnoten) return Kanten;
  const char c = G.Knoten[Platz];
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    // If another place has the same character, the edges cannot be assigned to one of them, so the
    // list stays empty.
    if (i != Platz && G.Knoten[i] == c) return Kanten;
  }
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (G.Kanten[k].Knoten1 == c || G.Kanten[k].Knoten2 == c) Kanten.push_back(k);
  }
  return Kanten;
}
