/*
 * Keeps recent paths in the settings and mirrors them in a menu. Changes start from the stored
 * list and end in Speichere, which writes it back and rebuilds the menu; choosing an entry only
 * emits Gewaehlt with its path.
 */
#include "Zuletzt.h"

#include <QAction>

#include "Einstellungen.h"
#include "Pfad.h"

namespace {
const QString Schluessel = QStringLiteral("ZuletztGeoeffnet");
}

TZuletzt::TZuletzt(QMenu* M) : QObject(M), Menue(M) {
  BaueMenue();
}

// Gespeichert als Bytes, damit ein Name, der kein UTF-8 ist, dieselbe Datei bleibt; früher
// standen hier Texte.
QStringList TZuletzt::Dateien() const {
  QStringList Liste;
  for (const QVariant& Eintrag : TEinstellungen().Wert(Schluessel).toList()) {
    Liste << (Eintrag.typeId() == QMetaType::QByteArray ? PfadAusBytes(Eintrag.toByteArray())
                                                        : Eintrag.toString());
  }
  return Liste.mid(0, Hoechstzahl);
}

void TZuletzt::Hinzufuegen(const QString& Pfad) {
  const QString Absolut = AbsoluterPfad(Pfad);
  QStringList Liste = Dateien();
  // Removing before prepending moves a known path up: adding c to a, b, c gives c, a, b.
  Liste.removeAll(Absolut);
  Liste.prepend(Absolut);
  Speichere(Liste.mid(0, Hoechstzahl));
}

void TZuletzt::Entfernen(const QString& Pfad) {
  QStringList Liste = Dateien();
  // Compared as given, without AbsoluterPfad, so pass the path as Dateien or Gewaehlt delivers it.
  Liste.removeAll(Pfad);
  Speichere(Liste);
}

void TZuletzt::Speichere(const QStringList& Liste) {
  QVariantList Bytes;
  for (const QString& Pfad : Liste)
    Bytes << PfadBytes(Pfad);
  TEinstellungen().Setze(Schluessel, Bytes);
  BaueMenue();
}

void TZuletzt::BaueMenue() {
  Menue->clear();
  const QStringList Liste = Dateien();
  int Nummer = 0;
  for (const QString& Pfad : Liste) {
    // A & in the name is doubled below, since a single one marks the access key: a&b in second
    // place becomes &2 a&&b.
    ++Nummer;
    // Die Ziffer als Zugriffstaste; der volle Pfad steht im Hinweis der Statuszeile.
    const QString Titel = QStringLiteral("&%1 %2").arg(Nummer).arg(
        PfadAnzeige(Dateiname(Pfad)).replace(QLatin1Char('&'), QStringLiteral("&&")));
    QAction* Eintrag = Menue->addAction(Titel);
    Eintrag->setObjectName(QStringLiteral("MI_Zuletzt%1").arg(Nummer));
    Eintrag->setToolTip(PfadAnzeige(Pfad));
    Eintrag->setStatusTip(PfadAnzeige(Pfad));
    connect(Eintrag, &QAction::triggered, this, [this, Pfad] { emit Gewaehlt(Pfad); });
  }
  Menue->setToolTipsVisible(true);
  Menue->setEnabled(!Liste.isEmpty());
}
