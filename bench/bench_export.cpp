// Bilddateien, wie --export sie schreibt: das Bild in 1600 × 1000 Pixeln malen und als PNG
// kodieren, oder als SVG; dazu das Kodieren allein, mit libpng wie im Programm und, zum
// Vergleich, mit QImage::save wie vorher.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstdlib>

#include "analysen/Analyse.h"
#include "qt/Bildexport.h"
#include "qt/Pngschreiber.h"

namespace {

// Fills Knoten and Kanten from index 1, because the count is raised before it is used as the
// index. Each edge is a text of two node names, so "AB" becomes TKante{'A', 'B'}.
TGraph Graph(const char* Knoten, std::initializer_list<const char*> Kanten) {
  TGraph G;
  for (const char* k = Knoten; *k != '\0'; ++k)
    G.Knoten[++G.AnzKnoten] = *k;
  for (const char* K : Kanten)
    G.Kanten[++G.AnzKanten] = TKante{K[0], K[1]};
  return G;
}

// Der Beispielgraph des Fensters, wie auf einem Arbeitsblatt, mit seinem Eulerkreis.
TBildinhalt Beispiel() {
  TBildinhalt I;
  // BC appears twice on purpose of parity: with a single BC, B and C would have degree 3 and there
  // would be no Euler circuit. As listed, A, B, C and E have degree 4, D and F degree 2.
  I.Graph = Graph("ABCDEF", {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"});
  I.Zustand = Analysiere(I.Graph, *AnalyseNach("eulerkreis")).Bild;
  return I;
}

// K10 doppelt und an jedem Knoten eine Schlinge: hundert nummerierte Pfeile.
TBildinhalt Schwerster() {
  TBildinhalt I;
  for (char c = 'A'; c <= 'J'; ++c)
    I.Graph.Knoten[++I.Graph.AnzKnoten] = c;
  // Two rounds of 45 edges plus ten loops make 100. Each node gets degree 2 * 9 + 2 = 20, so an
  // Euler circuit exists; one round alone would leave the odd degree 9.
  for (int Runde = 0; Runde < 2; ++Runde) {
    for (char a = 'A'; a <= 'J'; ++a) {
      for (char b = static_cast<char>(a + 1); b <= 'J'; ++b)
        I.Graph.Kanten[++I.Graph.AnzKanten] = TKante{a, b};
    }
  }
  for (char c = 'A'; c <= 'J'; ++c)
    I.Graph.Kanten[++I.Graph.AnzKanten] = TKante{c, c};
  // Needs the finished graph, since the picture state comes from analysing it.
  I.Zustand = Analysiere(I.Graph, *AnalyseNach("eulerkreis")).Bild;
  return I;
}

// Inhalt is called once before the loop, so building the graph and analysing it are not timed. The
// counter shows the size from the last round.
void Datei(benchmark::State& Zustand, TBildinhalt (*Inhalt)(), TBildformat Format) {
  const TBildinhalt I = Inhalt();
  qsizetype Bytes = 0;
  for (auto _ : Zustand) {
    const QByteArray Daten = Bilddaten(Format, I, Befehlszeilengroesse);
    Bytes = Daten.size();
    benchmark::DoNotOptimize(Daten.constData());
  }
  Zustand.counters["Bytes"] = static_cast<double>(Bytes);
}

void Malen(benchmark::State& Zustand, TBildinhalt (*Inhalt)()) {
  const TBildinhalt I = Inhalt();
  for (auto _ : Zustand) {
    const QImage Bild = Rasterbild(I, Befehlszeilengroesse);
    benchmark::DoNotOptimize(Bild.constBits());
  }
}

// Both variants start from the same painted picture, and painting and converting happen before the
// loop, so only the encoding is timed.
void Kodieren(benchmark::State& Zustand, bool Eigen) {
  const QImage Bild = Rasterbild(Beispiel(), Befehlszeilengroesse);
  // So malte das Programm vorher: mit Alphakanal, den QImage::save mitschrieb.
  const QImage Vorher = Bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  qsizetype Bytes = 0;
  for (auto _ : Zustand) {
    // A new, empty array in each round, so growing it counts as part of the encoding.
    QByteArray Daten;
    if (Eigen) {
      Daten = AlsPng(Bild);
    } else {
      // The buffer writes straight into Daten and must be open before save. The format is named
      // explicitly because a buffer has no file extension to derive it from.
      QBuffer Puffer(&Daten);
      Puffer.open(QIODevice::WriteOnly);
      Vorher.save(&Puffer, "PNG");
    }
    Bytes = Daten.size();
    benchmark::DoNotOptimize(Daten.constData());
  }
  Zustand.counters["Bytes"] = static_cast<double>(Bytes);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin on construction. A value
  // already set in the environment wins.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication Anwendung(argc, argv);
  // QApplication has already taken its own options out of argc and argv, so the benchmark library
  // parses what remains.
  benchmark::Initialize(&argc, argv);
  // Beispiel is passed as a function and not called here; the picture content is built when the
  // benchmark runs.
  benchmark::RegisterBenchmark("Export/Png_Beispiel_1600x1000", Datei, Beispiel, TBildformat::Png)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Export/Png_Schwerster_1600x1000", Datei, Schwerster,
                               TBildformat::Png)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Malen/Beispiel_1600x1000", Malen, Beispiel)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Malen/Schwerster_1600x1000", Malen, Schwerster)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Export/Svg_Beispiel", Datei, Beispiel, TBildformat::Svg)
      ->Unit(benchmark::kMillisecond);
  // The flag selects the encoder: true takes AlsPng, false takes QImage::save.
  benchmark::RegisterBenchmark("Png/Kodieren_libpng_1600x1000", Kodieren, true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Png/Kodieren_QImage_save_1600x1000", Kodieren, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
