// Jede Analyse der Tafel auf dem schwersten Graphen, den Graphen erlaubt: zehn Knoten, hundert
// Kanten mit Gewichten, Schlingen und Mehrfachkanten, Start beim ersten, Ziel beim letzten
// Knoten. Ohne und mit Aufzeichnung; eine neue Analyse misst sich hier von selbst.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysen/Analysetafel.h"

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

TGraph Aus(std::string_view Knoten, const std::vector<std::string_view>& Kanten) {
  TGraph G;
  G.AnzKnoten = static_cast<int32_t>(Knoten.size());
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Knoten[i] = Knoten[static_cast<std::size_t>(i - 1)];
  for (const std::string_view K : Kanten)
    G.Kanten[++G.AnzKanten] = TKante{K[0], K[1]};
  return G;
}

// Der schwerste Graph hat Schlingen; die Färbung ist dort gleich fertig. Ihre schwersten Fälle
// auf zehn Knoten ohne Schlinge: fast vollständig (viele Cliquen), die Krone (Welsh–Powell
// braucht 5, die Suche findet 2), das Rad um ein Neuneck (vier Farben ohne K4) und der Graph mit
// der längsten vergeblichen Suche, den eine Suche über Zufallsgraphen fand (fünf Farben ohne K5).
struct TFall {
  const char* Name;
  TGraph G;
};
std::vector<TFall> Faerbungsfaelle() {
  std::vector<std::string_view> FastVollstaendig;
  static const std::string_view Paare[] = {
      "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "BC", "BD", "BE", "BF", "BG", "BH",
      "BI", "BJ", "CD", "CE", "CF", "CG", "CH", "CI", "CJ", "DE", "DF", "DG", "DH", "DI", "DJ",
      "EF", "EG", "EH", "EI", "EJ", "FG", "FH", "FI", "FJ", "GH", "GI", "GJ", "HI", "HJ"};
  for (const std::string_view K : Paare)
    FastVollstaendig.push_back(K);  // alle Paare außer IJ
  return {
      {"FastVollstaendig", Aus("ABCDEFGHIJ", FastVollstaendig)},
      {"Krone", Aus("ABCDEFGHIJ", {"AD", "AF", "AH", "AJ", "CB", "CF", "CH", "CJ", "EB", "ED",
                                   "EH", "EJ", "GB", "GD", "GF", "GJ", "IB", "ID", "IF", "IH"})},
      {"Rad9", Aus("ABCDEFGHIJ", {"AB", "BC", "CD", "DE", "EF", "FG", "GH", "HI", "IA", "JA", "JB",
                                  "JC", "JD", "JE", "JF", "JG", "JH", "JI"})},
      {"LaengsteSuche",
       Aus("ABCDEFGHIJ", {"AC", "AD", "AF", "AG", "AI", "BE", "BG", "BH", "BI", "CE", "CF", "CH",
                          "DG", "DI", "DJ", "EF", "EH", "EJ", "FH", "GI", "GJ", "HJ", "IJ"})},
  };
}

void Ohne(benchmark::State& Zustand, const TAnalyse* A, const TGraph& G) {
  for (auto _ : Zustand)
    benchmark::DoNotOptimize(Analysiere(G, *A, {1, MaxKnoten}));
}

void Mit(benchmark::State& Zustand, const TAnalyse* A, const TGraph& G) {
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
  const auto Miss = [](const std::string& Name, const TAnalyse* A, const TGraph& G) {
    benchmark::RegisterBenchmark(("Tafel/" + Name).c_str(), Ohne, A, G)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Tafel/" + Name + "/Schritte").c_str(), Mit, A, G)
        ->Unit(benchmark::kMillisecond);
  };
  const TGraph G = Schwerster();
  for (const TAnalyse* A : Analysen())
    Miss(A->Schluessel, A, G);
  if (const TAnalyse* Faerbung = AnalyseNach("faerbung")) {
    for (const TFall& F : Faerbungsfaelle())
      Miss(std::string("faerbung/") + F.Name, Faerbung, F.G);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
