#include "U_Graph.h"

TMatrix TGraph::Adjazenzmatrix() const {
  TMatrix Matrix;
  // Alle zehn Plätze, auch freie: deren Leerzeichen passen zu Kanten mit Leerzeichen.
  for (int i = 1; i <= MaxKnoten; ++i) {
    for (int j = 1; j <= MaxKnoten; ++j) {
      Matrix[i][j] = 0;
      for (int k = 1; k <= AnzKanten; ++k) {
        const TKante& Kante = Kanten[k];
        if ((Kante.Knoten1 == Knoten[i] && Kante.Knoten2 == Knoten[j]) ||
            (Kante.Knoten2 == Knoten[i] && Kante.Knoten1 == Knoten[j])) {
          Matrix[i][j] = 1;
        }
      }
    }
  }
  return Matrix;
}
