#include "Schrittausgabe.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "Fehler.h"
#include "Listen.h"
#include "Systemdatei.h"
#include "qt/Anzeige.h"
#include "qt/Meldungstext.h"
#include "qt/Text.h"

namespace {

// Eine Zeile bleibt eine Zeile, auch wenn ein Text einen Umbruch enthielte.
QString Einzeilig(QString Text) {
  Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return Text;
}

}  // namespace

QString Schritttext(const TGraph& G, TAnalyseart Art) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, Art);
  QString Text;
  int Nummer = 0;
  for (const TSchritt& S : E.Schritte) {
    // Die Begründung bekommt ihre eigene Zeile am Ende.
    if (S.Art == TSchrittart::Begruendung) continue;
    Text += QString::number(++Nummer) + QStringLiteral(". ") + Einzeilig(Meldungstext(S.Text)) +
            QLatin1Char('\n');
  }
  const QString Ergebnis = Meldungstext(E.Text);
  Text += QCoreApplication::translate("Schrittausgabe", "Ergebnis:") +
          (Ergebnis.isEmpty() ? QString() : QLatin1Char(' ') + Ergebnis) + QLatin1Char('\n');
  if (Art == TAnalyseart::Adjazenzmatrix) {
    for (const std::string& Zeile : Matrixzeilen(G, E.Matrix))
      Text += AusUtf8(Zeile) + QLatin1Char('\n');
  }
  if (!E.Begruendung.Leer()) {
    Text += QCoreApplication::translate("Schrittausgabe", "Begründung: ") +
            Einzeilig(Meldungstext(E.Begruendung)) + QLatin1Char('\n');
  }
  return Text;
}

int SchritteAusBefehlszeile(TAnalyseart Art, const QString& Graphdatei) {
  return FuehreInBefehlszeileAus([&] {
    TGraph G;
    G.Laden(AlsPfad(Graphdatei));
    const QByteArray Bytes = Schritttext(G, Art).toLocal8Bit();
    try {
      SchreibeStandardausgabe({Bytes.constData(), static_cast<std::size_t>(Bytes.size())});
    } catch (const EInOutError& Grund) {
      // Die Meldung nennt, warum: etwa /dev/full oder ein Leser, der schon fort ist.
      return MeldeAufStandardfehler(
          {QCoreApplication::translate("Schrittausgabe", "Die Schritte ließen sich nicht ausgeben"),
           Meldungstext(Grund.Hinweis)});
    }
    return 0;
  });
}
