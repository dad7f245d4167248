/*
 * Turns core messages into display text: the template is translated first, then the values are put
 * in with the decimal separator, and attached messages follow recursively after a space. Kerntext
 * gives the same as UTF-8 and serves the spoken texts as their translator.
 */
#include "Meldungstext.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "Sprache.h"

QString Meldungstext(const TMeldung& Meldung) {
  if (Meldung.Leer()) return {};
  const QString Vorlage = QCoreApplication::translate(Meldung.Kontext, Meldung.Vorlage);
  QString Text = AusUtf8(Einsetzen(Vorlage.toStdString(), Meldung.Werte, Dezimaltrenner()));
  for (const TMeldung& Satz : Meldung.Anhang)
    Text += QLatin1Char(' ') + Meldungstext(Satz);
  return Text;
}

std::string Kerntext(const TMeldung& Meldung) {
  return Meldungstext(Meldung).toStdString();
}

QString Zelltext(const TZelle& Zelle) {
  return Meldungstext(Zelle.Meldung());
}

QString OhneZugriffstaste(const QString& Text) {
  QString Ergebnis;
  Ergebnis.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    // "&Datei" gives "Datei" and "A && B" gives "A & B"; a single & at the very end stays.
    if (Text.at(i) == QLatin1Char('&') && i + 1 < Text.size()) ++i;
    Ergebnis += Text.at(i);
  }
  return Ergebnis;
}

QString Vorlesetext(const TBeschreibung& B) {
  return AusUtf8(Vorlesesatz(B, Kerntext));
}

QString Sprechtext(const TMeldung& M) {
  return AusUtf8(Gesprochen(M, Kerntext));
}
