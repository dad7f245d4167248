// Jede Analyse der Tafel auf dem schwersten Graphen, den Graphen erlaubt: zehn Knoten, hundert
// Kanten mit Gewichten, Schlingen und Mehrfachkanten, Start beim ersten, Ziel beim letzten
// Knoten. Ohne und mit Aufzeichnung; eine neue Analyse misst sich hier von selbst.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Analysetafel.h"

namespace {

TGraph Schwerster() {
  TGraph G;
  G.AnzKnoten = MaxKnoten;
  for (int i = 1; i <= MaxKnoten; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  std::mt19937 Zufall(100);
  std::uniform_int_distribution<int> Knoten(1, MaxKnoten);
  std::uniform_int_distribution<int> Gewicht(0, 20);
  // Zuerst alle 45 Paare, damit er zusammenhängt und dicht ist; dann zufällige Kanten dazu.
  for (int a = 1; a <= MaxKnoten; ++a) {
    for (int b = a + 1; b <= MaxKnoten; ++b)
      G.Kanten[++G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
  }
  while (G.AnzKanten < MaxKanten)
    G.Kanten[++G.AnzKanten] = TKante{G.Knoten[Knoten(Zufall)], G.Knoten[Knoten(Zufall)]};
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {Gewicht(Zufall) * 500, true};
  return G;
}

void Ohne(benchmark::State& Zustand, const TAnalyse* A) {
  const TGraph G = Schwerster();
  for (auto _ : Zustand)
    benchmark::DoNotOptimize(Analysiere(G, *A, {1, MaxKnoten}));
}

void Mit(benchmark::State& Zustand, const TAnalyse* A) {
  const TGraph G = Schwerster();
  std::size_t Schritte = 0;
  for (auto _ : Zustand) {
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, *A, {1, MaxKnoten});
    Schritte = E.Schritte.size();
    benchmark::DoNotOptimize(E);
  }
  Zustand.counters["Schritte"] = static_cast<double>(Schritte);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const TAnalyse* A : Analysen()) {
    benchmark::RegisterBenchmark((std::string("Tafel/") + A->Schluessel).c_str(), Ohne, A)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Tafel/") + A->Schluessel + "/Schritte").c_str(), Mit,
                                 A)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
