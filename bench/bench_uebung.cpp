// Üben: Wie lange "Neue Aufgabe" braucht, je Eigenschaft über viele Nummern, und wie lange ein
// Zug und ein Tipp auf den schwersten Graphen brauchen, die eine Übung annimmt (zehn Knoten,
// jeder Name einmal). Ziel: beides weit unter einem Bild (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "analysen/Analysetafel.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Uebung.h"

namespace {

constexpr int Hundert = 100;  // Kanten, die ein Graph bis 2024 höchstens hatte

// Zehn Knoten, alle Paare außer AB, CD, EF, GH, IJ (40 Kanten, jeder Grad 8); mit Mehrfach dazu
// sechs Runden um den Kreis A–B–…–J–A (60 Kanten): 100 Kanten, alle Grade gerade. Gewichte 1 .. 9.
TGraph Dicht(bool Mehrfach) {
  TGraph G;
  G.AnzKnoten = AltePlatzzahl;
  for (int i = 1; i <= AltePlatzzahl; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  for (int a = 1; a <= AltePlatzzahl; ++a) {
    for (int b = a + 1; b <= AltePlatzzahl; ++b) {
      if (a % 2 == 1 && b == a + 1) continue;
      G.Kanten[++G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
    }
  }
  for (int i = 0; Mehrfach && G.AnzKanten < Hundert; ++i) {
    const int a = i % AltePlatzzahl + 1;
    const int b = a % AltePlatzzahl + 1;
    G.Kanten[++G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
  }
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {1000 * (1 + k % 9), true};
  return G;
}

void NeueAufgabe(benchmark::State& S, TBedarf Bedarf) {
  std::uint32_t Nummer = 1;
  for (auto _ : S) {
    benchmark::DoNotOptimize(Aufgabengraph(Bedarf, Nummer));
    Nummer = Nummer % 1000 + 1;
  }
}
BENCHMARK_CAPTURE(NeueAufgabe, Zusammenhaengend, TBedarf::Zusammenhaengend);
BENCHMARK_CAPTURE(NeueAufgabe, Matrix, TBedarf::Matrix);
BENCHMARK_CAPTURE(NeueAufgabe, Eulerkreis, TBedarf::Eulerkreis);
BENCHMARK_CAPTURE(NeueAufgabe, Eulerweg, TBedarf::Eulerweg);
BENCHMARK_CAPTURE(NeueAufgabe, EulerFrage, TBedarf::EulerFrage);
BENCHMARK_CAPTURE(NeueAufgabe, Hamiltonkreis, TBedarf::Hamiltonkreis);
BENCHMARK_CAPTURE(NeueAufgabe, Gewichtet, TBedarf::Gewichtet);
BENCHMARK_CAPTURE(NeueAufgabe, Faerbung, TBedarf::Faerbung);
BENCHMARK_CAPTURE(NeueAufgabe, Bruecken, TBedarf::Bruecken);

// Der langsamste Fall je Eigenschaft über die Nummern 1 .. 1000, einmal je Lauf.
void NeueAufgabeLangsamste(benchmark::State& S) {
  for (auto _ : S) {
    double Langsamste = 0;
    for (const TBedarf B : {TBedarf::Eulerkreis, TBedarf::EulerFrage, TBedarf::Hamiltonkreis}) {
      for (std::uint32_t Nummer = 1; Nummer <= 1000; ++Nummer) {
        const auto Anfang = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Aufgabengraph(B, Nummer));
        const std::chrono::duration<double> Dauer = std::chrono::steady_clock::now() - Anfang;
        Langsamste = std::max(Langsamste, Dauer.count());
      }
    }
    S.counters["langsamste_ms"] = Langsamste * 1000;
  }
}
BENCHMARK(NeueAufgabeLangsamste)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ein Zug prüfen und einen Tipp suchen, am Anfang der Übung (dort ist am meisten offen).
void ZugUndTipp(benchmark::State& S, const char* Schluessel, bool Mehrfach) {
  const TGraph G = Dicht(Mehrfach);
  const TUebung U(*AnalyseNach(Schluessel), G);
  const std::optional<TZug> T = U.Pruefer().Tipp();
  for (auto _ : S) {
    benchmark::DoNotOptimize(U.Pruefer().Pruefe(*T));
    benchmark::DoNotOptimize(U.Pruefer().Tipp());
  }
}
BENCHMARK_CAPTURE(ZugUndTipp, Eulerkreis100Kanten, "eulerkreis", true);
BENCHMARK_CAPTURE(ZugUndTipp, Hamilton40Kanten, "hamilton", false);
BENCHMARK_CAPTURE(ZugUndTipp, Tiefensuche40Kanten, "tiefensuche", false);
BENCHMARK_CAPTURE(ZugUndTipp, Adjazenzmatrix40Kanten, "adjazenzmatrix", false);
BENCHMARK_CAPTURE(ZugUndTipp, Dijkstra100Kanten, "dijkstra", true);
BENCHMARK_CAPTURE(ZugUndTipp, Kruskal100Kanten, "kruskal", true);
BENCHMARK_CAPTURE(ZugUndTipp, Prim100Kanten, "prim", true);
BENCHMARK_CAPTURE(ZugUndTipp, Faerbung40Kanten, "faerbung", false);

// Rückgängig spielt alle Züge außer dem letzten neu: am Ende eines Eulerkreises über 100 Kanten
// am teuersten.
void RueckgaengigNach100Kanten(benchmark::State& S) {
  const TGraph G = Dicht(true);
  TUebung U(*AnalyseNach("eulerkreis"), G);
  while (!U.Fertig())
    U.Ziehe(*U.Pruefer().Tipp());
  const TZug Letzter = U.Zugfolge().back();
  for (auto _ : S) {
    U.Zuruecknehmen();
    U.Ziehe(Letzter);
  }
}
BENCHMARK(RueckgaengigNach100Kanten)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
