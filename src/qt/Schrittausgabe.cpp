#include "Schrittausgabe.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <exception>

#include "Fehler.h"
#include "Listen.h"
#include "qt/Anzeige.h"
#include "qt/Meldungstext.h"

namespace {

// Eine Zeile bleibt eine Zeile, auch wenn ein Text einen Umbruch enthielte.
QString Einzeilig(QString Text) {
  Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return Text;
}

bool Schreibe(std::FILE* Ziel, const QString& Text) {
  const QByteArray Bytes = Text.toLocal8Bit();
  const std::size_t n =
      std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), Ziel);
  return n == static_cast<std::size_t>(Bytes.size()) && std::fflush(Ziel) == 0;
}

int Fehler(const QString& Meldung, const QString& Hinweis = {}) {
  QString Text = QStringLiteral("graphen: ") + MitSchlusspunkt(Meldung) + QLatin1Char('\n');
  if (!Hinweis.isEmpty()) Text += Hinweis + QLatin1Char('\n');
  Schreibe(stderr, Text);
  return 1;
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
  QString Text;
  try {
    TGraph G;
    G.Laden(std::filesystem::path(QFile::encodeName(Graphdatei).toStdString()));
    Text = Schritttext(G, Art);
  } catch (const EGraphFehler& F) {
    return Fehler(Meldungstext(F.Meldung), Meldungstext(F.Hinweis));
  } catch (const std::exception& F) {
    return Fehler(QString::fromUtf8(F.what()));
  }
  if (!Schreibe(stdout, Text))
    return Fehler(
        QCoreApplication::translate("Schrittausgabe", "Die Schritte ließen sich nicht ausgeben"));
  return 0;
}
