#include "graph/Bildbearbeitung.h"

#include "graph/Graphabfragen.h"

std::vector<int> KantenDesPlatzes(const TGraph& G, int Platz) {
  std::vector<int> Kanten;
  if (Platz < 1 || Platz > G.AnzKnoten) return Kanten;
  const char c = G.Knoten[Platz];
  if (EindeutigerPlatz(G, c) != Platz) return Kanten;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (G.Kanten[k].Knoten1 == c || G.Kanten[k].Knoten2 == c) Kanten.push_back(k);
  }
  return Kanten;
}

char FreiesZeichen(const TGraph& G) {
  const auto Benutzt = [&](char c, bool AuchKanten) {
    if (IstKnoten(G, c)) return true;
    for (int k = 1; AuchKanten && k <= G.AnzKanten; ++k) {
      if (G.Kanten[k].Knoten1 == c || G.Kanten[k].Knoten2 == c) return true;
    }
    return false;
  };
  // Ein Buchstabe, den eine Kante nennt, machte aus ihrem losen Ende still eine Kante zum neuen
  // Knoten; erst wenn alle genannt sind, darf es so sein.
  for (const bool AuchKanten : {true, false}) {
    for (char c = 'A'; c <= 'Z'; ++c) {
      if (!Benutzt(c, AuchKanten)) return c;
    }
  }
  return 0;
}
