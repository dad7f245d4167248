// Jede Analyse der Tafel auf dem schwersten Graphen, den Graphen bis 2024 erlaubte: zehn Knoten,
// hundert Kanten mit Gewichten, Schlingen und Mehrfachkanten, Start beim ersten, Ziel beim letzten
// Knoten; ebenso mit zwölf Knoten (bis dahin antwortet jede Analyse im Fenster sofort) und mit
// 26 Knoten und 400 Kanten, dort die langwierigen auch beim Vorrechnen ohne Vorrat. Ohne und mit
// Aufzeichnung; eine neue Analyse misst sich hier von selbst.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "algorithmen/Vorrat.h"
#include "analysen/Analysetafel.h"

namespace {

TGraph Schwerster(int n, int m) {
  TGraph G;
  G.AnzKnoten = n;
  for (int i = 1; i <= n; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  std::mt19937 Zufall(100);
  std::uniform_int_distribution<int> Knoten(1, n);
  std::uniform_int_distribution<int> Gewicht(0, 20);
  // Zuerst alle Paare, damit er zusammenhängt und dicht ist; dann zufällige Kanten dazu.
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b)
      G.Kanten[++G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
  }
  while (G.AnzKanten < m)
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

// Die schwersten Fälle auf bis zu 26 Knoten, die wir kennen: für Hamilton der verallgemeinerte
// Petersen-Graph GP(11, 2) (22 Knoten, kubisch, ohne Kreis), der Blumen-Snark J5 (20 Knoten, ohne
// Kreis), GP(13, 5) (26 Knoten, mit Kreis) und der langsamste von Zufallsgraphen auf 26 Knoten
// (/tmp: eine Minute Suche über Dichten von 2,5 bis 6 Nachbarn); für die Färbung der
// Mycielski-Graph M5 (23 Knoten, dreiecksfrei, fünf Farben) und ein Zufallsgraph G(26, 1/2).
TGraph AusPaaren(int n, const std::vector<std::pair<int, int>>& Paare) {
  TGraph G;
  G.AnzKnoten = n;
  for (int i = 1; i <= n; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  for (const auto& [a, b] : Paare)
    G.Kanten[++G.AnzKanten] = TKante{G.Knoten[a + 1], G.Knoten[b + 1]};
  return G;
}

TGraph Petersen(int n, int k) {
  std::vector<std::pair<int, int>> P;
  for (int i = 0; i < n; ++i)
    P.insert(P.end(), {{i, (i + 1) % n}, {i, n + i}, {n + i, n + (i + k) % n}});
  return AusPaaren(2 * n, P);
}

TGraph Blumensnark(int k) {
  std::vector<std::pair<int, int>> P;
  std::vector<int> Kreis;
  for (int i = 0; i < k; ++i) {
    P.insert(P.end(), {{4 * i, 4 * i + 1}, {4 * i, 4 * i + 2}, {4 * i, 4 * i + 3}});
    P.emplace_back(4 * i + 1, 4 * ((i + 1) % k) + 1);
    Kreis.push_back(4 * i + 2);
  }
  for (int i = 0; i < k; ++i)
    Kreis.push_back(4 * i + 3);
  for (std::size_t j = 0; j < Kreis.size(); ++j)
    P.emplace_back(Kreis[j], Kreis[(j + 1) % Kreis.size()]);
  return AusPaaren(4 * k, P);
}

TGraph Mycielski(int Stufen) {
  std::vector<std::pair<int, int>> P{{0, 1}};
  int n = 2;
  for (int s = 0; s < Stufen; ++s) {
    std::vector<std::pair<int, int>> Neu = P;
    for (const auto& [a, b] : P) {
      Neu.emplace_back(a, n + b);
      Neu.emplace_back(b, n + a);
    }
    for (int i = 0; i < n; ++i)
      Neu.emplace_back(n + i, 2 * n);
    P = Neu;
    n = 2 * n + 1;
  }
  return AusPaaren(n, P);
}

TGraph Zufaellig(int n, double p, unsigned Startwert) {
  std::mt19937 Zufall(Startwert);
  std::vector<std::pair<int, int>> P;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (std::bernoulli_distribution(p)(Zufall)) P.emplace_back(a, b);
    }
  }
  return AusPaaren(n, P);
}

// 26 Knoten, 78 Kanten, ein Kreis nach 326.435 Wegen der Suche; gezählt wird danach bis 1000.
TGraph LangsamsterZufall() {
  std::vector<std::string_view> Kanten{
      "AF", "AG", "AR", "AU", "BD", "BE", "BG", "BL", "BX", "CE", "CG", "CI", "CR",
      "CS", "CV", "CZ", "DH", "DI", "DX", "EF", "EL", "EP", "EQ", "EW", "FP", "FQ",
      "FS", "GI", "GK", "GP", "GT", "GU", "GV", "HJ", "HK", "HL", "HP", "HQ", "HU",
      "IP", "IS", "IZ", "JT", "JW", "JY", "JZ", "KM", "KQ", "KR", "KY", "MP", "MR",
      "MY", "NX", "NY", "OU", "OX", "OY", "PU", "PV", "QR", "QT", "QX", "QY", "RS",
      "RX", "RZ", "SU", "SW", "TW", "TZ", "UY", "UZ", "VX", "VZ", "WY", "WZ", "XZ"};
  return Aus("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Kanten);
}

// Der Graph auf zwölf Knoten mit den meisten Wegen der Hamiltonsuche, den schwerste_graphen
// (40 Runden, Startwert 5, zwölf Knoten) fand: 2045 Wege, mit Kreis.
TGraph SchwersterZwoelf() {
  std::vector<std::string_view> Kanten{
      "AB", "AE", "AF", "AG", "AH", "AI", "AJ", "BE", "BH", "BI", "BJ", "CE", "CH", "CI", "CJ",
      "CK", "DE", "DH", "DI", "DJ", "DL", "EF", "EG", "EH", "EI", "EJ", "EK", "EL", "FH", "FI",
      "FJ", "GH", "GI", "GJ", "HI", "HJ", "HK", "HL", "IJ", "IK", "IL", "JK", "JL"};
  return Aus("ABCDEFGHIJKL", Kanten);
}

std::vector<TFall> GrosseFaelle() {
  return {{"hamilton/GP11_2", Petersen(11, 2)},  {"hamilton/J5", Blumensnark(5)},
          {"hamilton/GP13_5", Petersen(13, 5)},  {"hamilton/Zufall26", LangsamsterZufall()},
          {"faerbung/Mycielski5", Mycielski(3)}, {"faerbung/Zufall26", Zufaellig(26, 0.5, 7)}};
}

void Ohne(benchmark::State& Zustand, const TAnalyse* A, const TGraph& G) {
  for (auto _ : Zustand)
    benchmark::DoNotOptimize(Analysiere(G, *A, {1, G.AnzKnoten}));
}

// Was das Fenster im Hintergrund rechnet, jedes Mal ohne Vorrat.
void Vorgerechnet(benchmark::State& Zustand, const TAnalyse* A, const TGraph& G) {
  for (auto _ : Zustand) {
    VergissVorrat();
    Vorrechnen(G, *A, {1, G.AnzKnoten});
  }
}

void Mit(benchmark::State& Zustand, const TAnalyse* A, const TGraph& G) {
  std::size_t Schritte = 0;
  for (auto _ : Zustand) {
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, *A, {1, G.AnzKnoten});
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
  const TGraph G = Schwerster(AltePlatzzahl, 100);
  const TGraph Zwoelf = Schwerster(Sofortgrenze, 132);
  const TGraph Gross = Schwerster(MaxKnoten, MaxKanten);
  for (const TAnalyse* A : Analysen()) {
    Miss(A->Schluessel, A, G);
    Miss(std::string("12/") + A->Schluessel, A, Zwoelf);
    Miss(std::string("26/") + A->Schluessel, A, Gross);
    if (A->Langwierig) {
      benchmark::RegisterBenchmark(
          ("Tafel/26/" + std::string(A->Schluessel) + "/Vorrechnen").c_str(), Vorgerechnet, A,
          Gross)
          ->Unit(benchmark::kMillisecond);
    }
  }
  if (const TAnalyse* Hamilton = AnalyseNach("hamilton"))
    Miss("12/hamilton/Schwerster", Hamilton, SchwersterZwoelf());
  for (const TFall& F : GrosseFaelle()) {
    const std::string Name(F.Name);
    const TAnalyse* A = AnalyseNach(Name.substr(0, Name.find('/')));
    benchmark::RegisterBenchmark(("Tafel/26/" + Name + "/Vorrechnen").c_str(), Vorgerechnet, A, F.G)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Tafel/26/" + Name + "/Schritte").c_str(), Mit, A, F.G)
        ->Unit(benchmark::kMillisecond);
  }
  if (const TAnalyse* Faerbung = AnalyseNach("faerbung")) {
    for (const TFall& F : Faerbungsfaelle())
      Miss(std::string("faerbung/") + F.Name, Faerbung, F.G);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
