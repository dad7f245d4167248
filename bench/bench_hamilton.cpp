// Die Hamiltonsuche neben der schlichten Suche, wie man sie in C schreibt: die Matrix aus der
// Kantenliste (jeder Name in der Knotenliste gesucht), dann Tiefensuche ohne jeden Kniff.
// "Erster Kreis" nimmt die Nachbarn absteigend und hört beim ersten auf (dieselbe Antwort wie das
// Programm); "vollständig" nimmt sie aufsteigend, sucht alles ab und behält den letzten Kreis.
// Die Graphen: K10, die schweren Familien und die schwersten, die schwerste_graphen fand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <string_view>

#include "algorithmen/Hamilton.h"
#include "graph/U_Graph.h"

namespace {

struct TKlar {
  int n;
  unsigned char Nachbar[MaxKnoten][MaxKnoten];
  int Besucht;
  int Weg[MaxKnoten];
  int Letzter[MaxKnoten];
  long Kreise;
};

int Index(const TGraph& G, char c) {
  for (int i = 0; i < G.AnzKnoten; ++i) {
    if (G.Knoten[i + 1] == c) return i;
  }
  return -1;
}

void KlarMatrix(const TGraph& G, TKlar& K) {
  K.n = G.AnzKnoten;
  std::memset(K.Nachbar, 0, sizeof K.Nachbar);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int a = Index(G, G.Kanten[k].Knoten1);
    const int b = Index(G, G.Kanten[k].Knoten2);
    if (a >= 0 && b >= 0) K.Nachbar[a][b] = K.Nachbar[b][a] = 1;
  }
  K.Besucht = 0;
  K.Kreise = 0;
}

bool KlarErster(TKlar& K, int v, int t) {
  K.Weg[t] = v;
  K.Besucht |= 1 << v;
  if (t == K.n - 1) {
    if (K.Nachbar[v][0] != 0) return true;
  } else {
    for (int u = K.n - 1; u >= 1; --u) {
      if (K.Nachbar[v][u] != 0 && (K.Besucht & (1 << u)) == 0 && KlarErster(K, u, t + 1))
        return true;
    }
  }
  K.Besucht &= ~(1 << v);
  return false;
}

void KlarAlle(TKlar& K, int v, int t) {
  K.Weg[t] = v;
  K.Besucht |= 1 << v;
  if (t == K.n - 1) {
    if (K.Nachbar[v][0] != 0) {
      ++K.Kreise;
      std::memcpy(K.Letzter, K.Weg, sizeof K.Weg);
    }
  } else {
    for (int u = 1; u < K.n; ++u) {
      if (K.Nachbar[v][u] != 0 && (K.Besucht & (1 << u)) == 0) KlarAlle(K, u, t + 1);
    }
  }
  K.Besucht &= ~(1 << v);
}

// Zehn Knoten A .. J und die Kanten als "AB AC ...".
TGraph Zehn(std::string_view Kanten) {
  TGraph G;
  for (char c = 'A'; c <= 'J'; ++c)
    G.Knoten[++G.AnzKnoten] = c;
  for (std::size_t i = 0; i + 1 < Kanten.size(); i += 3)
    G.Kanten[++G.AnzKanten] = TKante{Kanten[i], Kanten[i + 1]};
  return G;
}

TGraph Vollstaendig10() {
  TGraph G = Zehn("");
  for (char a = 'A'; a <= 'J'; ++a) {
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b)
      G.Kanten[++G.AnzKanten] = TKante{a, b};
  }
  return G;
}

// K9 auf A, B, D .. J; C hängt nur an B: kein Kreis.
TGraph K9MitBlattC() {
  TGraph G = Zehn("BC");
  for (char a = 'A'; a <= 'J'; ++a) {
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b) {
      if (a != 'C' && b != 'C') G.Kanten[++G.AnzKanten] = TKante{a, b};
    }
  }
  return G;
}

TGraph Petersen() {
  return Zehn("AB BC CD DE EA AF BG CH DI EJ FH HJ JG GI IF");
}

// Die schwersten Graphen, die schwerste_graphen fand (Zufall und Bergsteigen, 36 Startwerte):
// einer mit Kreis, den die Suche erst nach 326 Wegen findet, und einer ohne Kreis und ohne
// einfachen Grund, 142 Wege.
TGraph SchwersterMitKreis() {
  return Zehn(
      "AB AC AD AE AF AG AI AJ BG BI BJ CG CI CJ DF DG DI DJ EH EI EJ FG FI FJ GH GI GJ HI HJ IJ");
}
TGraph SchwersterOhneKreis() {
  return Zehn("AB AF AH AI AJ BF BH BI BJ CE CG CI CJ DE DJ EI EJ FH FI FJ GJ HI HJ IJ");
}

void Programm(benchmark::State& Zustand, TGraph (*Graph)()) {
  const TGraph G = Graph();
  for (auto _ : Zustand) {
    TKantenliste Kreis = G.Hamilton();
    benchmark::DoNotOptimize(Kreis);
  }
}

void ErsterKreis(benchmark::State& Zustand, TGraph (*Graph)()) {
  const TGraph G = Graph();
  for (auto _ : Zustand) {
    TKlar K;
    KlarMatrix(G, K);
    const bool Gefunden = G.AnzKnoten > 0 && KlarErster(K, 0, 0);
    benchmark::DoNotOptimize(Gefunden);
    benchmark::DoNotOptimize(K);
  }
}

void Vollstaendig(benchmark::State& Zustand, TGraph (*Graph)()) {
  const TGraph G = Graph();
  for (auto _ : Zustand) {
    TKlar K;
    KlarMatrix(G, K);
    if (G.AnzKnoten > 0) KlarAlle(K, 0, 0);
    benchmark::DoNotOptimize(K);
  }
}

// Wie viele Kreise es gibt, wie die Begründung eines gefundenen sie nennt (über die Teilmengen);
// neben KlarVollstaendig, das sie in C aufzählt.
void Zaehlen(benchmark::State& Zustand, TGraph (*Graph)()) {
  const TGraph G = Graph();
  for (auto _ : Zustand) {
    const THamiltonkreiszahl Z = AnzahlHamiltonkreise(G);
    benchmark::DoNotOptimize(Z);
  }
}

// K12: der größte Graph, auf dem jede Analyse sofort antworten soll.
TGraph Vollstaendig12() {
  TGraph G = Vollstaendig10();
  G.Knoten[++G.AnzKnoten] = 'K';
  G.Knoten[++G.AnzKnoten] = 'L';
  for (const char Neu : {'K', 'L'}) {
    for (char a = 'A'; a < Neu; ++a)
      G.Kanten[++G.AnzKanten] = TKante{a, Neu};
  }
  return G;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const struct {
    const char* Name;
    TGraph (*Graph)();
  } Graphen[] = {{"K10", Vollstaendig10},
                 {"K9MitBlattC", K9MitBlattC},
                 {"Petersen", Petersen},
                 {"SchwersterMitKreis", SchwersterMitKreis},
                 {"SchwersterOhneKreis", SchwersterOhneKreis}};
  for (const auto& [Name, Graph] : Graphen) {
    const std::string N(Name);
    benchmark::RegisterBenchmark(("Hamilton/Programm/" + N).c_str(), Programm, Graph)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Hamilton/KlarErsterKreis/" + N).c_str(), ErsterKreis, Graph)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Hamilton/KlarVollstaendig/" + N).c_str(), Vollstaendig, Graph)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Hamilton/Zaehlen/K10", Zaehlen, Vollstaendig10)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Hamilton/Zaehlen/K12", Zaehlen, Vollstaendig12)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Hamilton/KlarVollstaendig/K12", Vollstaendig, Vollstaendig12)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
