#include "Meldungstext.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "Sprache.h"

QString Meldungstext(const TMeldung& Meldung) {
  if (Meldung.Leer()) return {};
  const QString Vorlage = QCoreApplication::translate(Meldung.Kontext, Meldung.Vorlage);
  return AusUtf8(Einsetzen(Vorlage.toStdString(), Meldung.Werte, Dezimaltrenner()));
}

QString Zelltext(const std::string& Zelle) {
  return AusUtf8(Einsetzen("%1", {Zelle}, Dezimaltrenner()));
}
