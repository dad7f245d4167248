/*
 * Turns the steps of a TWeg into arrows for the picture, numbered from 1 in step order.
 */
#include "aufzeichnung/Ergebnis.h"

std::vector<TPfeil> Pfeile(const TWeg& Weg) {
  std::vector<TPfeil> P;
  P.reserve(static_cast<std::size_t>(Weg.Liste.Anzahl));
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
    const TKante& S = Weg.Liste.Kanten[j];
    const TSchrittkennung& K = Weg.Kennung[j];
    P.push_back({K.Kante, S.Knoten1, S.Knoten2, K.Von, K.Nach, j});
  }
  return P;
}
