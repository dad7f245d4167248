#include "Zuletzt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString Schluessel = QStringLiteral("ZuletztGeoeffnet");
}

TZuletzt::TZuletzt(QMenu* M) : QObject(M), Menue(M) {
  BaueMenue();
}

QStringList TZuletzt::Dateien() const {
  return QSettings().value(Schluessel).toStringList().mid(0, Hoechstzahl);
}

void TZuletzt::Hinzufuegen(const QString& Pfad) {
  const QString Absolut = QFileInfo(Pfad).absoluteFilePath();
  QStringList Liste = Dateien();
  Liste.removeAll(Absolut);
  Liste.prepend(Absolut);
  Speichere(Liste.mid(0, Hoechstzahl));
}

void TZuletzt::Entfernen(const QString& Pfad) {
  QStringList Liste = Dateien();
  Liste.removeAll(Pfad);
  Speichere(Liste);
}

void TZuletzt::Speichere(const QStringList& Liste) {
  QSettings().setValue(Schluessel, Liste);
  BaueMenue();
}

void TZuletzt::BaueMenue() {
  Menue->clear();
  const QStringList Liste = Dateien();
  int Nummer = 0;
  for (const QString& Pfad : Liste) {
    ++Nummer;
    // Die Ziffer als Zugriffstaste; der volle Pfad steht im Hinweis der Statuszeile.
    const QString Titel = QStringLiteral("&%1 %2").arg(Nummer).arg(
        QFileInfo(Pfad).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
    QAction* Eintrag = Menue->addAction(Titel);
    Eintrag->setObjectName(QStringLiteral("MI_Zuletzt%1").arg(Nummer));
    Eintrag->setToolTip(QDir::toNativeSeparators(Pfad));
    Eintrag->setStatusTip(QDir::toNativeSeparators(Pfad));
    connect(Eintrag, &QAction::triggered, this, [this, Pfad] { emit Gewaehlt(Pfad); });
  }
  Menue->setToolTipsVisible(true);
  Menue->setEnabled(!Liste.isEmpty());
}
