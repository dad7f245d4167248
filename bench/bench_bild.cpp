// Die Zeichnung im Kern für den schwersten Graphen (10 Knoten, 100 Kanten, alle mit Gewicht):
// die Formen samt Orten der Nummern und Gewichte, und der Text der SVG-Datei daraus. Dasselbe
// rechnet die Seite im Browser bei jedem Tastendruck. Ziel: weit unter einem Bild (16 ms).
#include <benchmark/benchmark.h>

#include "analysen/Analysetafel.h"
#include "ausgabe/Svg.h"
#include "ausgabe/Tikz.h"
#include "zeichnung/Zeichnung.h"

namespace {

// K10 doppelt (90 Kanten als Bögen) und an jedem Knoten eine Schlinge; Gewichte 0,5 bis 12,5.
TGraph Schwerster() {
  TGraph G;
  const char* Namen = "ABCDEFGHIJ";
  G.AnzKnoten = 10;
  for (int i = 1; i <= 10; ++i)
    G.Knoten[i] = Namen[i - 1];
  int k = 0;
  for (int Runde = 0; Runde < 2; ++Runde) {
    for (int a = 0; a < 10; ++a) {
      for (int b = a + 1; b < 10; ++b)
        G.Kanten[++k] = {Namen[a], Namen[b]};
    }
  }
  for (int a = 0; a < 10; ++a)
    G.Kanten[++k] = {Namen[a], Namen[a]};
  G.AnzKanten = k;
  for (int i = 1; i <= k; ++i)
    G.Gewichte[i] = {500 + 125 * (i % 97), true};
  return G;
}

TBildzustand Zustand(const TGraph& G, const char* Analyse) {
  return Analysiere(G, *AnalyseNach(Analyse)).Bild;
}

void Formen(benchmark::State& S, const char* Analyse) {
  const TGraph G = Schwerster();
  const TBildzustand Z = Zustand(G, Analyse);
  TZeichenangaben A;
  A.Breite = 1600;
  A.Hoehe = 1000;
  for (auto _ : S)
    benchmark::DoNotOptimize(BaueZeichnung(G, Z, {}, A));
}

void SvgText(benchmark::State& S) {
  const TGraph G = Schwerster();
  TZeichenangaben A;
  A.Breite = 1600;
  A.Hoehe = 1000;
  const TZeichnung Z = BaueZeichnung(G, Zustand(G, "eulerkreis"), {}, A);
  const TPalette P = TPalette::Hell();
  std::size_t Laenge = 0;
  for (auto _ : S) {
    const std::string T = SvgDokument(Z, P, "Graph", Z.Unterschrift);
    Laenge = T.size();
    benchmark::DoNotOptimize(T.data());
  }
  S.counters["Formen"] = static_cast<double>(Z.Formen.size());
  S.counters["Bytes"] = static_cast<double>(Laenge);
}

void TikzText(benchmark::State& S) {
  const TGraph G = Schwerster();
  const TBildzustand Z = Zustand(G, "eulerkreis");
  TTikzAngaben A;
  A.MitLegende = true;
  for (auto _ : S)
    benchmark::DoNotOptimize(TikzDokument(G, {}, Z, A));
}

// Ein Lauf mit allen Schritten: so viel kostet es, den Platz des größten zu reservieren.
void Lauf(benchmark::State& S, const char* Analyse) {
  const TGraph G = Schwerster();
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, *AnalyseNach(Analyse));
  std::vector<const TBildzustand*> Staende{&E.Bild};
  for (const TSchritt& Schritt : E.Schritte)
    Staende.push_back(&Schritt.Bild);
  for (auto _ : S)
    benchmark::DoNotOptimize(Laufbedarf(G, Staende, {}));
  S.counters["Staende"] = static_cast<double>(Staende.size());
}

}  // namespace

BENCHMARK_CAPTURE(Formen, Eulerkreis_100Pfeile_Gewichte, "eulerkreis")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Formen, Tiefensuche_Gewichte, "tiefensuche")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Formen, OhneErgebnis_Gewichte, "adjazenzmatrix")->Unit(benchmark::kMillisecond);
BENCHMARK(SvgText)->Unit(benchmark::kMillisecond);
BENCHMARK(TikzText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lauf, Hamilton, "hamilton")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lauf, Tiefensuche, "tiefensuche")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
