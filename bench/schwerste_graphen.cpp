// Sucht die Graphen auf n Knoten (ohne Angabe zehn), auf denen die Hamiltonsuche am längsten
// braucht: Zufall und Bergsteigen (eine Kante dazu oder weg, behalten, was nicht leichter ist),
// dazu bekannte Familien als Startpunkte. Maß ist die Zahl der Wege, die die Suche betritt; die
// Besten werden am Ende noch einmal gemessen. Aufruf: schwerste_graphen [Runden] [Startwert] [n]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "algorithmen/Hamilton.h"
#include "analysen/Begruendung.h"
#include "graph/U_Graph.h"

namespace {

using TKantenmenge = std::vector<bool>;  // je Paar a < b eine Kante oder nicht

// Stride and size of each edge set, so main fixes it before the first set is built; a later change
// would make existing indices point at other pairs.
int n = AltePlatzzahl;

// Callers pass a < b, so only cells above the diagonal are used: with n = 10 the pair (2, 7) is
// cell 27, and cell 72 stays false.
int Paarindex(int a, int b) {
  return a * n + b;
}

// Pairs count from 0, nodes and edges of the graph from 1. Edges are numbered in ascending pair
// order, so equal sets give identical graphs.
TGraph AlsGraph(const TKantenmenge& K) {
  TGraph G;
  G.AnzKnoten = n;
  for (int i = 1; i <= n; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (!K[std::size_t(Paarindex(a, b))]) continue;
      ++G.AnzKanten;
      G.Kanten[G.AnzKanten] = TKante{G.Knoten[a + 1], G.Knoten[b + 1]};
    }
  }
  return G;
}

std::int64_t Wege(const TKantenmenge& K) {
  return ZaehleHamiltonsuche(AlsGraph(K)).Wege;
}

double Mikrosekunden(const TGraph& G) {
  double Beste = 1e9;
  for (int Lauf = 0; Lauf < 7; ++Lauf) {
    const auto Anfang = std::chrono::steady_clock::now();
    int Wiederholungen = 0;
    std::chrono::duration<double, std::micro> Dauer{};
    // The clock is read once per 64 searches, which spreads its cost; batches repeat until 20 ms
    // have passed, and the smallest of seven averages counts.
    do {
      for (int i = 0; i < 64; ++i) {
        const TKantenliste L = G.Hamilton();
        // Hands the result's address to an empty instruction, so the compiler must treat it as
        // used and keep the search.
        asm volatile("" : : "r"(&L) : "memory");
      }
      Wiederholungen += 64;
      Dauer = std::chrono::steady_clock::now() - Anfang;
    } while (Dauer.count() < 20000);
    Beste = std::min(Beste, Dauer.count() / Wiederholungen);
  }
  return Beste;
}

TKantenmenge Aus(const std::vector<std::pair<int, int>>& Paare) {
  // Ordering each pair puts {4, 0} into the cell of (0, 4); a pair given twice stays one edge.
  TKantenmenge K(std::size_t(n * n), false);
  for (const auto& [a, b] : Paare)
    K[std::size_t(Paarindex(std::min(a, b), std::max(a, b)))] = true;
  return K;
}

std::vector<TKantenmenge> Startpunkte() {
  std::vector<TKantenmenge> S;
  S.push_back(Aus({{0, 1},
                   {1, 2},
                   {2, 3},
                   {3, 4},
                   {4, 0},
                   {0, 5},
                   {1, 6},
                   {2, 7},
                   {3, 8},
                   {4, 9},
                   {5, 7},
                   {7, 9},
                   {9, 6},
                   {6, 8},
                   {8, 5}}));  // Petersen
  // Node 2 ends up with a single neighbour, so no Hamilton cycle exists and the search cannot stop
  // early on success.
  std::vector<std::pair<int, int>> P;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (a != 2 && b != 2) P.emplace_back(a, b);
    }
  }
  P.emplace_back(1, 2);  // K9 und C nur an B
  S.push_back(Aus(P));
  return S;
}

}  // namespace

int main(int argc, char** argv) {
  const int Runden = argc > 1 ? std::atoi(argv[1]) : 400;
  // Text that is not a number becomes 0 and is raised to 3, which keeps the ranges drawn below
  // non-empty.
  if (argc > 3) n = std::clamp(std::atoi(argv[3]), 3, MaxKnoten);
  std::mt19937 Zufall(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
  std::vector<std::pair<std::int64_t, TKantenmenge>> Beste;
  const auto Merke = [&](std::int64_t W, const TKantenmenge& K) {
    // Compares the edge sets, not the counts: different graphs with equal counts both stay, and so
    // do renamed copies.
    if (std::ranges::any_of(Beste, [&](const auto& B) { return B.second == K; })) return;
    Beste.emplace_back(W, K);
    std::ranges::sort(Beste, [](const auto& a, const auto& b) { return a.first > b.first; });
    if (Beste.size() > 8) Beste.pop_back();
  };
  // The first start set names nodes up to 9; with n = 5 the pair (4, 9) would be cell 29 of 25.
  const std::vector<TKantenmenge> Bekannt =
      n >= AltePlatzzahl ? Startpunkte() : std::vector<TKantenmenge>{};
  for (int Runde = 0; Runde < Runden; ++Runde) {
    TKantenmenge K(std::size_t(n * n), false);
    if (Runde < static_cast<int>(Bekannt.size())) {
      K = Bekannt[std::size_t(Runde)];
    } else {
      const double Dichte = std::uniform_real_distribution<double>(0.25, 0.9)(Zufall);
      for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b)
          K[std::size_t(Paarindex(a, b))] = std::bernoulli_distribution(Dichte)(Zufall);
      }
    }
    std::int64_t W = Wege(K);
    for (int Schritt = 0; Schritt < 3000; ++Schritt) {
      const int a = std::uniform_int_distribution<int>(0, n - 2)(Zufall);
      // Pairs are not equally likely: with n = 10, (8, 9) comes up once in 9 steps, (0, 1) once in
      // 81.
      const int b = std::uniform_int_distribution<int>(a + 1, n - 1)(Zufall);
      const std::size_t i = std::size_t(Paarindex(a, b));
      K[i] = !K[i];
      const std::int64_t Neu = Wege(K);
      // Accepting equal counts lets the climb cross plateaus; W never falls, so the final K holds
      // the round's highest count.
      if (Neu >= W) {
        W = Neu;
      } else {
        K[i] = !K[i];
      }
    }
    Merke(W, K);
  }
  for (const auto& [W, K] : Beste) {
    const TGraph G = AlsGraph(K);
    std::printf("%lld Wege, %.2f µs, Kreis %s:", static_cast<long long>(W), Mikrosekunden(G),
                G.Hamilton().Anzahl > 0 ? "ja" : "nein");
    for (int k = 1; k <= G.AnzKanten; ++k)
      std::printf(" %c%c", G.Kanten[k].Knoten1, G.Kanten[k].Knoten2);
    std::printf("\n");
  }
}
