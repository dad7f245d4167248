// Eine Tabelle einlesen neben dem Lesen der Graphdatei desselben Graphen, beides aus dem
// Speicher: der größte Graph, den das Programm fasst (10 Knoten, 100 Kanten, mit Gewichten), als
// Graphdatei, als Kantenliste mit Namen und als Gewichtsmatrix mit Kopf (dort ohne
// Mehrfachkanten: die 55 Kanten eines vollständigen Graphen mit Schlingen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Tabellendatei.h"
#include "graph/U_Graph.h"

namespace {

const std::string Namen[] = {"Aachen",    "Berlin",  "Chemnitz", "Dresden",    "Essen",
                             "Frankfurt", "Görlitz", "Hamburg",  "Ingolstadt", "Jena"};

std::string Gewicht(int i, int j) {
  return std::to_string(10 + i * 7 + j) + ",5";
}

TGraph Groesster() {
  TGraph G;
  G.AnzKnoten = MaxKnoten;
  for (int i = 1; i <= MaxKnoten; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  for (int k = 1; k <= MaxKanten; ++k) {
    const int a = (k - 1) % MaxKnoten;
    const int b = (k * 3) % MaxKnoten;
    G.Kanten[k] = {G.Knoten[a + 1], G.Knoten[b + 1]};
    G.Gewichte[k] = TGewicht{(10 + a * 7 + b) * 1000 + 500, true};
  }
  G.AnzKanten = MaxKanten;
  return G;
}

std::string Kantenlistentext() {
  std::string Text = "von;nach;km\r\n";
  for (int k = 1; k <= MaxKanten; ++k) {
    const int a = (k - 1) % MaxKnoten;
    const int b = (k * 3) % MaxKnoten;
    Text += Namen[a] + ";" + Namen[b] + ";" + Gewicht(a, b) + "\r\n";
  }
  return Text;
}

std::string Matrixtext() {
  std::string Text;
  for (const std::string& N : Namen)
    Text += ";" + N;
  Text += "\r\n";
  for (int i = 0; i < MaxKnoten; ++i) {
    Text += Namen[i];
    for (int j = 0; j < MaxKnoten; ++j)
      Text.append(";").append(Gewicht(std::min(i, j), std::max(i, j)));
    Text += "\r\n";
  }
  return Text;
}

void Lies(benchmark::State& Zustand, const std::string& Text) {
  for (auto _ : Zustand) {
    TSpeicherquelle Quelle(Text);
    benchmark::DoNotOptimize(LiesGraphOderTabelle(Quelle));
  }
  Zustand.SetBytesProcessed(static_cast<std::int64_t>(Zustand.iterations() * Text.size()));
}

// Zum Vergleich der Leser der Graphdatei allein, ohne den Blick auf den Anfang.
void GraphdateiOhneErkennung(benchmark::State& Zustand) {
  const std::string Text = Graphtext(Groesster());
  for (auto _ : Zustand) {
    TSpeicherquelle Quelle(Text);
    benchmark::DoNotOptimize(LiesGraphdatei(Quelle));
  }
}
void Graphdatei(benchmark::State& Zustand) {
  Lies(Zustand, Graphtext(Groesster()));
}
void Kantenliste(benchmark::State& Zustand) {
  Lies(Zustand, Kantenlistentext());
}
void Matrix(benchmark::State& Zustand) {
  Lies(Zustand, Matrixtext());
}

}  // namespace

BENCHMARK(GraphdateiOhneErkennung);
BENCHMARK(Graphdatei);
BENCHMARK(Kantenliste);
BENCHMARK(Matrix);
BENCHMARK_MAIN();
