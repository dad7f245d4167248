/*
 * Runs one analysis from the command line and writes its steps to standard output as text or JSON.
 * SchritteAusBefehlszeile loads the graph, lets AufrufAus turn the node names into places, and has
 * Schritttext or Schrittjson build the whole output before the first byte is written. Names that
 * do not fit the graph or the analysis end the run with an EGraphFehler before the analysis
 * starts.
 */
#include "Schrittausgabe.h"

#include <QCoreApplication>
#include <cstdio>

#include "analysen/Analyse.h"
#include "ausgabe/ErgebnisJson.h"
#include "ausgabe/Loesung.h"
#include "dateien/Dateiname.h"
#include "dateien/Graphdatei.h"
#include "dateien/Systemdatei.h"
#include "graph/Listen.h"
#include "qt/Anzeige.h"
#include "qt/Meldungstext.h"
#include "qt/Text.h"
#include "texte/Fehler.h"

namespace {

// Nodes are single bytes, compared as Latin-1: "ä" (U+00E4) looks for the char 0xE4. A longer name
// or a character above U+00FF cannot match and goes straight to the error. Places count from 1,
// and with duplicates the lowest one wins.
int Platz(const TGraph& G, const QString& Name, const char* Option) {
  const std::u32string Zeichen32 = Name.toStdU32String();
  if (Zeichen32.size() == 1 && Zeichen32[0] <= 0xFF) {
    const char Zeichen = static_cast<char>(static_cast<unsigned char>(Zeichen32[0]));
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (G.Knoten[i] == Zeichen) return i;
    }
  }
  throw EGraphFehler(Fehlercode::UnbekannterKnoten,
                     {KERN_TEXT("Befehlszeile", "%1 %2: Der Graph hat keinen Knoten »%2«"),
                      {Option, Dateinamentext(Name.toStdString())}});
}

}  // namespace

TAufruf AufrufAus(const TGraph& G, const TAnalyse& A, const TKnotenangabe& Knoten) {
  TAufruf Aufruf;
  const bool MitStart = A.Parameter != TParameter::Keine;
  const bool MitZiel = A.Parameter == TParameter::StartZiel;
  // A node the analysis has no use for is an error and not silently dropped.
  if ((!Knoten.Von.isEmpty() && !MitStart) || (!Knoten.Nach.isEmpty() && !MitZiel)) {
    throw EGraphFehler(Fehlercode::UnbekannterKnoten,
                       {KERN_TEXT("Befehlszeile", "Die Analyse »%1« nimmt %2 nicht"),
                        {A.Schluessel, Knoten.Nach.isEmpty() || !MitStart ? "--von" : "--nach"}});
  }
  // An option left out keeps the default that TAufruf brings along.
  if (!Knoten.Von.isEmpty()) Aufruf.Start = Platz(G, Knoten.Von, "--von");
  if (!Knoten.Nach.isEmpty()) Aufruf.Ziel = Platz(G, Knoten.Nach, "--nach");
  return Aufruf;
}

QString Schritttext(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf) {
  QString Text;
  for (const std::string& Zeile : Loesungszeilen(AnalysiereSchrittweise(G, A, Aufruf), Kerntext))
    Text += AusUtf8(Zeile) + QLatin1Char('\n');
  return Text;
}

QString Schrittjson(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf,
                    const std::vector<TMeldung>& Hinweise) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, A, Aufruf);
  return AusUtf8(ErgebnisAlsJson(E, Kerntext, Hinweise)) + QLatin1Char('\n');
}

int SchritteAusBefehlszeile(const TAnalyse& A, const TKnotenangabe& Knoten, bool Json,
                            const QString& Graphdatei) {
  return FuehreInBefehlszeileAus([&] {
    const TGraphdatei Datei = LadeInBefehlszeile(Graphdatei);
    const TGraph& G = Datei.Graph;
    const TAufruf Aufruf = AufrufAus(G, A, Knoten);
    // Warnings come before hints. Only the JSON output carries them; the text output leaves them
    // out.
    std::vector<TMeldung> Hinweise = Datei.Warnungen;
    Hinweise.insert(Hinweise.end(), Datei.Hinweise.begin(), Datei.Hinweise.end());
    const QByteArray Bytes =
        (Json ? Schrittjson(G, A, Aufruf, Hinweise) : Schritttext(G, A, Aufruf)).toLocal8Bit();
    // Caught here so that the message says the output failed, with the cause from the exception
    // below it. The result of MeldeAufStandardfehler becomes the return value in place of 0.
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
