// Ein Tastendruck in einer Liste nach einem Einfügen von 10 MB: Qt verarbeitet die Taste und
// zeichnet die Liste neu, dann liest das Programm die Listen wie bei jeder Änderung (Zeilen,
// LiesEingabe). Ziel: unter einem Bild (16 ms), damit das Bild dazu noch Platz hat. Dazu das
// Einfügen selbst. Ohne Bildschirm (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextCursor>
#include <cstdlib>
#include <optional>

#include "graph/Eingabe.h"
#include "qt/Memo.h"
#include "qt/Text.h"
#include "texte/Fehler.h"

namespace {

constexpr int ZehnMB = 10 << 20;

// Je eine Form, die 10 MB groß wird.
QString Einfuegetext(const char* Form) {
  const QString Name = QString::fromLatin1(Form);
  if (Name == QLatin1String("EineZeile")) return QStringLiteral("AB") + QString(ZehnMB - 2, 'x');
  if (Name == QLatin1String("Kanten")) return QStringLiteral("AB\n").repeated(ZehnMB / 3);
  return QString(ZehnMB, '\n');  // Leerzeilen
}

void Taste(QWidget& Ziel, int Code, const QString& Text) {
  QKeyEvent Druck(QEvent::KeyPress, Code, Qt::NoModifier, Text);
  QApplication::sendEvent(&Ziel, &Druck);
  QKeyEvent Los(QEvent::KeyRelease, Code, Qt::NoModifier, Text);
  QApplication::sendEvent(&Ziel, &Los);
}

// Was nach jeder Änderung einer Liste geschieht, ohne das Bild.
void LiesListen(const TMemo& Knoten, const TMemo& Kanten) {
  std::optional<TEingabe> E;
  try {
    E = LiesEingabe(AlsEingabe(Knoten.Zeilen()), AlsEingabe(Kanten.Zeilen()));
  } catch (const EGraphFehler&) {
  }
  benchmark::DoNotOptimize(E);
}

struct TListen {
  TMemo Knoten;
  TMemo Kanten;
  explicit TListen(const char* Form) {
    Knoten.setPlainText(QStringLiteral("A\nB\n"));
    Kanten.resize(130, 400);
    Kanten.show();
    QGuiApplication::clipboard()->setText(Einfuegetext(Form));
    Kanten.moveCursor(QTextCursor::End);
    Kanten.paste();
    QApplication::processEvents();
  }
};

// Abwechselnd ein Zeichen tippen und wieder löschen: jede Runde ein Tastendruck, mit
// Neuzeichnen der Liste und Lesen beider Listen.
void Tastendruck(benchmark::State& Zustand, const char* Form) {
  TListen L(Form);
  bool Tippen = true;
  for (auto _ : Zustand) {
    if (Tippen) {
      Taste(L.Kanten, Qt::Key_X, QStringLiteral("x"));
    } else {
      Taste(L.Kanten, Qt::Key_Backspace, QString());
    }
    Tippen = !Tippen;
    L.Kanten.viewport()->repaint();
    LiesListen(L.Knoten, L.Kanten);
  }
  Zustand.counters["Zeilen"] = static_cast<double>(L.Kanten.ZeilenAnzahl());
}

void Einfuegen(benchmark::State& Zustand, const char* Form) {
  TMemo Kanten;
  Kanten.resize(130, 400);
  Kanten.show();
  QGuiApplication::clipboard()->setText(Einfuegetext(Form));
  for (auto _ : Zustand) {
    Kanten.clear();
    Kanten.paste();
    Kanten.viewport()->repaint();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication Anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  for (const char* Form : {"EineZeile", "Kanten", "Leerzeilen"}) {
    benchmark::RegisterBenchmark((std::string("Tastendruck/Nach10MB_") + Form).c_str(), Tastendruck,
                                 Form)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Einfuegen/10MB_") + Form).c_str(), Einfuegen, Form)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
