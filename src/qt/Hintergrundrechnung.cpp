/*
 * Runs a long computation in the background with a window that counts its steps. RechneVor decides
 * whether computing ahead is needed and hands the work to RechneImHintergrund, which sets up a
 * watch around it: the cancel flag goes in, the step count comes out through an atomic that the
 * window reads.
 */
#include "Hintergrundrechnung.h"

#include <QCoreApplication>
#include <atomic>

#include "Hintergrund.h"
#include "aufzeichnung/Laufwache.h"
#include "qt/Meldungstext.h"

bool RechneImHintergrund(QWidget* Fenster, const QString& Titel,
                         const std::function<void()>& Rechnung, std::int64_t& Schritte) {
  std::atomic<std::int64_t> Bisher{0};
  const bool Fertig = ImHintergrund(
      Fenster,
      [&](const std::atomic<bool>& Abbruch) {
        TLaufwache Wache;
        Wache.Abbruch = &Abbruch;
        Wache.Fortschritt = [&](std::int64_t n) { Bisher = n; };
        const TWachposten Posten(Wache);
        Rechnung();
      },
      [&] {
        auto F = std::make_unique<THintergrundfenster>(Fenster);
        F->setObjectName(QStringLiteral("Rechenfenster"));
        F->setWindowTitle(Titel);
        F->Benenne(QCoreApplication::translate("Hintergrundrechnung", "Suche von %1").arg(Titel),
                   QCoreApplication::translate("Hintergrundrechnung", "Die Suche läuft"),
                   QCoreApplication::translate("Hintergrundrechnung", "Suche abbrechen"));
        F->SetzeAnteil(-1);
        return F;
      },
      [&](THintergrundfenster& F) { F.SetzeText(Meldungstext(Rechentext(Bisher))); });
  // Reached after a cancel as well, but not when an error of Rechnung is rethrown.
  Schritte = Bisher;
  return Fertig;
}

bool RechneVor(QWidget* Fenster, const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf,
               std::int64_t& Schritte) {
  // Set first, so the early return also leaves a defined count.
  Schritte = 0;
  if (!BrauchtVorrechnen(G, A)) return true;
  return RechneImHintergrund(
      Fenster, OhneZugriffstaste(Meldungstext(A.Titel)), [&] { Vorrechnen(G, A, Aufruf); },
      Schritte);
}
