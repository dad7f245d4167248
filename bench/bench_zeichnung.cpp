// Ein Bild je Tastendruck: Listen lesen, Geometrie, die ganze Fläche malen, für den schwersten
// Graphen (10 Knoten, 100 Kanten) in 1600 × 1000 Pixeln. Ziel: unter einem Bild (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "analysen/Analyse.h"
#include "qt/Bildmaler.h"
#include "qt/Memo.h"
#include "qt/Text.h"

namespace {

struct TListen {
  QString Knoten;
  QString Kanten;
};

// K10 doppelt (90 Kanten) und an jedem Knoten eine Schlinge: alle Grade gerade, also ein
// Eulerkreis mit hundert nummerierten Pfeilen, Bögen und Schlingen überall.
TListen Schwerster() {
  TListen L;
  const QString Namen = QStringLiteral("ABCDEFGHIJ");
  for (QChar c : Namen)
    L.Knoten += c + QStringLiteral("\n");
  for (int Runde = 0; Runde < 2; ++Runde) {
    for (int a = 0; a < 10; ++a) {
      for (int b = a + 1; b < 10; ++b)
        L.Kanten += QString(Namen.at(a)) + Namen.at(b) + QStringLiteral("\n");
    }
  }
  for (QChar c : Namen)
    L.Kanten += QString(c) + c + QStringLiteral("\n");
  return L;
}

// Liest die Listen wie bei jedem Tastendruck und malt das Bild mit dem Ergebnis der Analyse.
void Zeichne(benchmark::State& Zustand, const char* Art, bool MitGewichten) {
  const TListen L = Schwerster();
  TMemo Knoten;
  TMemo Kanten;
  Knoten.setPlainText(L.Knoten);
  Kanten.setPlainText(L.Kanten);
  const TBildzustand Ergebnis =
      Analysiere(LiesEingabe(AlsEingabe(Knoten.Zeilen()), AlsEingabe(Kanten.Zeilen())).Graph,
                 *AnalyseNach(Art))
          .Bild;
  QImage Bild(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  const TPalette Farben = TPalette::Hell();
  for (auto _ : Zustand) {
    TBildinhalt Inhalt;
    Inhalt.Graph = LiesEingabe(AlsEingabe(Knoten.Zeilen()), AlsEingabe(Kanten.Zeilen())).Graph;
    // Gewichte an jeder Kante: hundert Schilder mehr, die ihren Ort suchen.
    for (int k = 1; MitGewichten && k <= Inhalt.Graph.AnzKanten; ++k)
      Inhalt.Graph.Gewichte[k] = {500 + 125 * (k % 97), true};
    Inhalt.Zustand = Ergebnis;
    QPainter P(&Bild);
    ZeichneBild(P, QSizeF(Bild.size()), Inhalt, Farben);
    P.end();
    benchmark::DoNotOptimize(Bild.constBits());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Ohne Bildschirm messbar, wie die Prüfungen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication Anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("Zeichnung/Eulerkreis_10Knoten_100Kanten_1600x1000", Zeichne,
                               "eulerkreis", false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Zeichnung/Tiefensuche_10Knoten_100Kanten_1600x1000", Zeichne,
                               "tiefensuche", false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Zeichnung/OhneErgebnis_10Knoten_100Kanten_1600x1000", Zeichne,
                               "adjazenzmatrix", false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Zeichnung/Gewichte_Eulerkreis_10Knoten_100Kanten_1600x1000",
                               Zeichne, "eulerkreis", true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Zeichnung/Gewichte_OhneErgebnis_10Knoten_100Kanten_1600x1000",
                               Zeichne, "adjazenzmatrix", true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
