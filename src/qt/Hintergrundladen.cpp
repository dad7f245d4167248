/*
 * Reads a graph file in the background and shows how much has been read. Both LadeImHintergrund
 * overloads wrap their loader so that it stores its result in a local optional, then go through
 * LadeImFaden, which allows one read at a time. The reading thread writes its byte counts into two
 * atomics, and the window's thread turns them into text and a bar position at each refresh.
 */
#include "Hintergrundladen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "Pfad.h"

namespace {

constexpr int Promille = 1000;

QString Groesse(std::uint64_t Bytes) {
  // Wie Dateimanager zählen: 2 GiB heißen "2,0 GB"; die Sprache ist die des Programms.
  return QLocale().formattedDataSize(static_cast<qint64>(Bytes), 1,
                                     QLocale::DataSizeTraditionalFormat);
}

}  // namespace

TLadefenster::TLadefenster(const QString& Dateiname, QWidget* Eltern)
    : THintergrundfenster(Eltern), Name(PfadAnzeige(::Dateiname(Dateiname))) {
  setObjectName(QStringLiteral("Ladefenster"));
  Benenne(tr("Lesen der Graphdatei"), tr("Gelesener Anteil der Datei"), tr("Lesen abbrechen"));
  Text->setObjectName(QStringLiteral("Lesetext"));
  Balken->setObjectName(QStringLiteral("Lesefortschritt"));
  // Until the first count arrives the size is treated as unknown, so the bar only moves.
  Zeige(0, 0);
}

QString TLadefenster::Lesetext(const QString& Dateiname, std::uint64_t Gelesen,
                               std::uint64_t Gesamt) {
  if (Gesamt == 0) return tr("Lese %1 … %2").arg(Dateiname, Groesse(Gelesen));
  return tr("Lese %1 … %2 von %3").arg(Dateiname, Groesse(Gelesen), Groesse(Gesamt));
}

void TLadefenster::Zeige(std::uint64_t Gelesen, std::uint64_t Gesamt) {
  SetzeText(Lesetext(Name, Gelesen, Gesamt));
  if (Gesamt == 0) {
    SetzeAnteil(-1);
    return;
  }
  // Gelesen is capped at Gesamt, so the share stays within 1000. Multiplying before dividing keeps
  // the fraction: 512 of 2048 bytes give 512000 / 2048 = 250.
  const std::uint64_t Teil = Gelesen >= Gesamt ? Gesamt : Gelesen;
  SetzeAnteil(static_cast<int>(Teil * Promille / Gesamt));
}

namespace {

// Führt Laden im Faden aus; false nach einem Abbruch.
bool LadeImFaden(QWidget* Fenster, const QString& Dateiname,
                 const std::function<void(const TLeseverlauf&)>& Laden) {
  static bool Laeuft = false;  // nur im Faden des Fensters benutzt
  if (Laeuft) {
    throw std::runtime_error(
        QCoreApplication::translate("TLadefenster", "Es wird schon eine Datei gelesen")
            .toStdString());
  }
  Laeuft = true;
  // The deleter runs even for a null pointer, so Laeuft is cleared on return and also when
  // ImHintergrund rethrows. It is set up after the check, so a refused call does not clear the
  // flag of the running one.
  const std::shared_ptr<void> Ende(nullptr, [](void*) { Laeuft = false; });

  std::atomic<std::uint64_t> Gelesen{0};
  std::atomic<std::uint64_t> Gesamt{0};
  return ImHintergrund(
      Fenster,
      [&](const std::atomic<bool>& Abbruch) {
        TLeseverlauf Verlauf;
        Verlauf.Abbruch = &Abbruch;
        Verlauf.Fortschritt = [&](std::uint64_t G, std::uint64_t S) {
          // The two are stored one after the other, so a refresh may see a new Gelesen with an old
          // Gesamt.
          Gelesen = G;
          Gesamt = S;
        };
        Laden(Verlauf);
      },
      [&] { return std::make_unique<TLadefenster>(Dateiname, Fenster); },
      [&](THintergrundfenster& F) { static_cast<TLadefenster&>(F).Zeige(Gelesen, Gesamt); });
}

}  // namespace

std::optional<TGraph> LadeImHintergrund(QWidget* Fenster, const QString& Dateiname,
                                        const std::function<TGraph(const TLeseverlauf&)>& Laden) {
  std::optional<TGraph> Graph;
  if (!LadeImFaden(Fenster, Dateiname, [&](const TLeseverlauf& V) { Graph = Laden(V); })) {
    // After a cancel the result is dropped, even if Laden had already filled Graph.
    return std::nullopt;
  }
  return Graph;
}

std::optional<TGraphdatei> LadeImHintergrund(
    QWidget* Fenster, const QString& Dateiname,
    const std::function<TGraphdatei(const TLeseverlauf&)>& Laden) {
  std::optional<TGraphdatei> Datei;
  if (!LadeImFaden(Fenster, Dateiname, [&](const TLeseverlauf& V) { Datei = Laden(V); })) {
    return std::nullopt;
  }
  return Datei;
}
