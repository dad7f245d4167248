/*
 * Keeps key/value settings in an INI file through QSettings, or in memory for the current run when
 * that file cannot be used. The constructor checks the path with stat() before QSettings touches
 * it and settles the choice for that object; Wert and Setze then branch on whether Datei is set.
 * The in-memory map is shared across the process, so one object reads what another has set.
 */
#include "Einstellungen.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QVariantMap>
#include <cstdio>

#include "Pfad.h"

namespace {

constexpr off_t HoechstGroesse = off_t{1} << 20;

// Fehlt oder ist eine gewöhnliche Datei, nicht zu groß; ein Verweis darauf ist recht.
bool Brauchbar(const QString& Pfad, bool GroesseZaehlt) {
  struct stat St {};
  // A missing file counts as usable, so a first start can create it; other failures, such as a
  // denied directory, do not. stat() does not open the file, so a pipe cannot block here.
  if (::stat(PfadBytes(Pfad).constData(), &St) != 0) return errno == ENOENT;
  return S_ISREG(St.st_mode) && (!GroesseZaehlt || St.st_size <= HoechstGroesse);
}

// Was ohne brauchbare Datei in diesem Lauf gesetzt wurde.
QVariantMap& ImSpeicher() {
  static QVariantMap Werte;
  return Werte;
}

void WarneEinmal(const QString& Pfad) {
  static bool Gewarnt = false;
  if (Gewarnt) return;
  Gewarnt = true;
  const QString Text =
      QCoreApplication::translate("Einstellungen",
                                  "graphen: Die Einstellungen »%1« sind keine gewöhnliche Datei "
                                  "(oder größer als 1 MiB); Graphen liest und schreibt sie darum "
                                  "nicht.")
          .arg(PfadAnzeige(Pfad)) +
      QLatin1Char('\n');
  const QByteArray Bytes = Text.toUtf8();
  std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stderr);
}

}  // namespace

QString TEinstellungen::Dateipfad() {
  const QString Organisation = QCoreApplication::organizationName();
  // Built by hand so that the path can be checked before a QSettings exists.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1Char('/') +
         (Organisation.isEmpty() ? QStringLiteral("Unknown Organization") : Organisation) +
         QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

TEinstellungen::TEinstellungen() {
  const QString Pfad = Dateipfad();
  // QSettings liest schon beim Anlegen, auch seine Sperrdatei daneben.
  if (Brauchbar(Pfad, true) && Brauchbar(Pfad + QStringLiteral(".lock"), false)) {
    Datei = std::make_unique<QSettings>(Pfad, QSettings::IniFormat);
  } else {
    WarneEinmal(Pfad);
  }
}

QVariant TEinstellungen::Wert(const QString& Schluessel) const {
  return Datei ? Datei->value(Schluessel) : ImSpeicher().value(Schluessel);
}

void TEinstellungen::Setze(const QString& Schluessel, const QVariant& Wert) {
  if (Datei) {
    Datei->setValue(Schluessel, Wert);
  } else {
    ImSpeicher().insert(Schluessel, Wert);
  }
}
