#include "algorithmen/Floyd.h"

#include "algorithmen/Gewichtsgraph.h"

namespace {

// Ob Kantenzeile k von a nach b führt: gerichtet nur vom ersten zum zweiten Zeichen.
bool Fuehrt(const TGraph& G, int k, int a, int b) {
  const TKante& K = G.Kanten[k];
  const char x = G.Knoten[a];
  const char y = G.Knoten[b];
  if (K.Knoten1 == x && K.Knoten2 == y) return true;
  return !G.Gerichtet && K.Knoten1 == y && K.Knoten2 == x;
}

}  // namespace

int Routenkante(const TGraph& G, int a, int b) {
  int Beste = 0;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (!Fuehrt(G, k, a, b)) continue;
    // Bei gleichem Gewicht bleibt die erste Zeile, wie in der Gewichtsmatrix.
    if (Beste == 0 || G.Gewichte[k].Tausendstel < G.Gewichte[Beste].Tausendstel) Beste = k;
  }
  return Beste;
}

TFloydtafeln Anfangstafeln(const TGraph& G) {
  TFloydtafeln T;
  T.n = G.AnzKnoten;
  const auto Zellen = static_cast<std::size_t>(T.n * T.n);
  T.Distanzen.assign(Zellen, KeinWeg);
  T.Routen.assign(Zellen, 0);
  for (int i = 1; i <= T.n; ++i) {
    for (int j = 1; j <= T.n; ++j)
      T.Routen[T.Index(i, j)] = i == j ? 0 : j;
    T.Distanzen[T.Index(i, i)] = 0;
  }
  for (const TPlatzkante& K : Platzkanten(G)) {
    if (K.Von == K.Nach) continue;
    // Platzkanten stehen mit Von <= Nach; die Richtung eines Pfeils sagt erst die Zeile.
    const bool VonNach = !G.Gerichtet || Fuehrt(G, K.Kante, K.Von, K.Nach);
    const bool NachVon = !G.Gerichtet || Fuehrt(G, K.Kante, K.Nach, K.Von);
    std::int64_t& Hin = T.Distanzen[T.Index(K.Von, K.Nach)];
    std::int64_t& Her = T.Distanzen[T.Index(K.Nach, K.Von)];
    if (VonNach && K.Gewicht < Hin) Hin = K.Gewicht;
    if (NachVon && K.Gewicht < Her) Her = K.Gewicht;
  }
  return T;
}

std::vector<int> Routenfolge(const TFloydtafeln& T, int i, int j) {
  if (i < 1 || j < 1 || i > T.n || j > T.n || T.Distanz(i, j) == KeinWeg) return {};
  std::vector<int> Folge{i};
  // Höchstens n Schritte: eine Route besucht keinen Knoten zweimal.
  for (int Hier = i; Hier != j && static_cast<int>(Folge.size()) <= T.n;) {
    Hier = T.Route(Hier, j);
    Folge.push_back(Hier);
  }
  return Folge;
}
