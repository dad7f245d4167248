// Floyd und der Briefträger neben der schlichten Fassung desselben Verfahrens, wie man sie in C
// schreibt: Gewichtsmatrix aus der Kantenliste, drei Schleifen; für den Briefträger dazu jede
// Paarung der ungeraden Knoten rekursiv. Der schwerste Graph: K10 mit hundert Kanten, alle
// Knoten ungerade (945 Paarungen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "analysen/Analysetafel.h"
#include "graph/U_Graph.h"

namespace {

// K10, mit Mehrfachkanten auf hundert aufgefüllt; Gewichte 1 .. 9, damit Umwege kürzer sind.
TGraph Schwerster() {
  TGraph G;
  G.AnzKnoten = MaxKnoten;
  for (int i = 1; i <= MaxKnoten; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  for (int a = 1; a <= MaxKnoten; ++a) {
    for (int b = a + 1; b <= MaxKnoten; ++b) {
      ++G.AnzKanten;
      G.Kanten[G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
    }
  }
  // Je zwei Kopien der ersten 27 Kanten und eine Schlinge: Jeder Grad bleibt ungerade.
  for (int k = 1; G.AnzKanten + 2 < MaxKanten; ++k) {
    // A pair of copies adds two to the degree of both ends, so odd stays odd. The outer condition
    // stops early enough to leave one place free for the loop added below.
    for (int Kopie = 0; Kopie < 2; ++Kopie) {
      ++G.AnzKanten;
      G.Kanten[G.AnzKanten] = G.Kanten[k];
    }
  }
  ++G.AnzKanten;
  G.Kanten[G.AnzKanten] = TKante{'A', 'A'};
  // Seven and nine share no divisor, so nine consecutive edges get nine different weights: k = 1
  // gives 1 + 7 = 8, stored as 8000 thousandths, and k = 2 gives 1 + 14 % 9 = 6.
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = TGewicht{std::int64_t{1000} * (1 + (k * 7) % 9), true};
  return G;
}

using TSchlicht = std::int64_t[MaxKnoten][MaxKnoten];

// Turns the 1-based place in Knoten into a 0-based matrix index. Callers index with the result
// directly, so both ends of an edge must be listed nodes.
int Stelle(const TGraph& G, char c) {
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] == c) return i - 1;
  }
  return -1;
}

void SchlichterFloyd(const TGraph& G, TSchlicht& D) {
  // Only a quarter of the range, so that Weit + Weit in the triple loop cannot overflow.
  const std::int64_t Weit = std::numeric_limits<std::int64_t>::max() / 4;
  const int n = G.AnzKnoten;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      D[i][j] = i == j ? 0 : Weit;
  }
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int a = Stelle(G, G.Kanten[k].Knoten1);
    const int b = Stelle(G, G.Kanten[k].Knoten2);
    // The minimum keeps the lightest of parallel edges; a loop meets the 0 on the diagonal and
    // changes nothing.
    D[a][b] = D[b][a] = std::min(D[a][b], G.Gewichte[k].Tausendstel);
  }
  // The intermediate node m has to be the outermost loop: after its round, D[i][j] is the shortest
  // way that passes only through nodes 0 .. m, and the next round builds on that.
  for (int m = 0; m < n; ++m) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j)
        D[i][j] = std::min(D[i][j], D[i][m] + D[m][j]);
    }
  }
}

// Cheapest way to pair up the n nodes in Rest. The first node is fixed and tried with each other
// one, so no pairing is counted twice: four nodes give 3 pairings, ten give 9 * 7 * 5 * 3 = 945. n
// must be even.
std::int64_t Paarung(const TSchlicht& D, int* Rest, int n) {
  if (n == 0) return 0;
  std::int64_t Beste = std::numeric_limits<std::int64_t>::max();
  for (int j = 1; j < n; ++j) {
    std::swap(Rest[1], Rest[j]);
    Beste = std::min(Beste, D[Rest[0]][Rest[1]] + Paarung(D, Rest + 2, n - 2));
    // Undoes the swap, so the next j starts from the same order.
    std::swap(Rest[1], Rest[j]);
  }
  return Beste;
}

// Every edge once, plus the shortest ways between paired odd nodes, which are walked twice. The
// degrees add up to twice the number of edges, so the count of odd nodes is even, as Paarung
// needs. Without odd nodes the result is just the sum.
std::int64_t SchlichterBrieftraeger(const TGraph& G) {
  TSchlicht D;
  SchlichterFloyd(G, D);
  int Grad[MaxKnoten] = {};
  std::int64_t Summe = 0;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    ++Grad[Stelle(G, G.Kanten[k].Knoten1)];
    ++Grad[Stelle(G, G.Kanten[k].Knoten2)];
    Summe += G.Gewichte[k].Tausendstel;
  }
  int Ungerade[MaxKnoten];
  int n = 0;
  for (int i = 0; i < G.AnzKnoten; ++i) {
    if (Grad[i] % 2 == 1) Ungerade[n++] = i;
  }
  return Summe + Paarung(D, Ungerade, n);
}

void Analyse(benchmark::State& State, const char* Art, bool Schritte) {
  const TGraph G = Schwerster();
  // The graph is built before the timing starts; looking up Art is part of the measured time.
  for (auto _ : State) {
    auto E =
        Schritte ? AnalysiereSchrittweise(G, *AnalyseNach(Art)) : Analysiere(G, *AnalyseNach(Art));
    benchmark::DoNotOptimize(E);
  }
}

void Floyd_Graphen(benchmark::State& S) {
  Analyse(S, "floyd", false);
}
void Floyd_GraphenMitSchritten(benchmark::State& S) {
  Analyse(S, "floyd", true);
}
void Floyd_Schlicht(benchmark::State& S) {
  const TGraph G = Schwerster();
  for (auto _ : S) {
    // The matrix is rebuilt from the edge list in each round, so that work is timed too.
    TSchlicht D;
    SchlichterFloyd(G, D);
    benchmark::DoNotOptimize(D);
  }
}
void Brieftraeger_Graphen(benchmark::State& S) {
  Analyse(S, "brieftraeger", false);
}
void Brieftraeger_GraphenMitSchritten(benchmark::State& S) {
  Analyse(S, "brieftraeger", true);
}
void Brieftraeger_Schlicht(benchmark::State& S) {
  const TGraph G = Schwerster();
  for (auto _ : S)
    benchmark::DoNotOptimize(SchlichterBrieftraeger(G));
}

}  // namespace

BENCHMARK(Floyd_Graphen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floyd_GraphenMitSchritten)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floyd_Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK(Brieftraeger_Graphen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Brieftraeger_GraphenMitSchritten)->Unit(benchmark::kMicrosecond);
BENCHMARK(Brieftraeger_Schlicht)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
