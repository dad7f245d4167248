#include "Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Am Namen erkennt ein späterer Aufruf die eigenen Übersetzer wieder.
const QString Kennung = QStringLiteral("graphen_uebersetzer");

bool Installiere(const QString& Datei, const QString& Ordner) {
  auto* Uebersetzer = new QTranslator(QCoreApplication::instance());
  Uebersetzer->setObjectName(Kennung);
  if (!Uebersetzer->load(Datei, Ordner)) {
    delete Uebersetzer;
    return false;
  }
  // Ein leerer Katalog (Debians qtbase_en.qm: Qts Quelltexte sind schon Englisch) lässt sich
  // nicht installieren und ändert nichts; er fehlt darum nicht.
  if (Uebersetzer->isEmpty()) {
    delete Uebersetzer;
    return true;
  }
  if (QCoreApplication::installTranslator(Uebersetzer)) return true;
  delete Uebersetzer;
  return false;
}

}  // namespace

TSprache WaehleSprache(const QStringList& Oberflaechensprachen) {
  for (const QString& Name : Oberflaechensprachen) {
    const QLocale::Language Sprache = QLocale(Name).language();
    if (Sprache == QLocale::German) return TSprache::Deutsch;
    if (Sprache == QLocale::English) return TSprache::Englisch;
  }
  return TSprache::Deutsch;
}

bool SetzeSprache(TSprache Sprache) {
  QCoreApplication* Anwendung = QCoreApplication::instance();
  if (Anwendung == nullptr) return false;
  for (QTranslator* Alt :
       Anwendung->findChildren<QTranslator*>(Kennung, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(Alt);
    delete Alt;
  }
  // Zahlen und Größen ("1,2 GB" oder "1.2 GB") in der Sprache der Texte.
  QLocale::setDefault(Sprache == TSprache::Deutsch
                          ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedStates));
  const QString QtOrdner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (Sprache == TSprache::Deutsch) return Installiere(QStringLiteral("qtbase_de"), QtOrdner);
  // Zuletzt installiert wird zuerst gefragt: unsere Texte vor Qts.
  const bool Qt = Installiere(QStringLiteral("qtbase_en"), QtOrdner);
  const bool Eigene = Installiere(QStringLiteral("graphen_en"), QStringLiteral(":/i18n"));
  return Qt && Eigene;
}

TSprache LadeUebersetzungen() {
  const TSprache Sprache = WaehleSprache(QLocale::system().uiLanguages());
  SetzeSprache(Sprache);
  return Sprache;
}

char Dezimaltrenner() {
  return QLocale().language() == QLocale::English ? '.' : ',';
}
