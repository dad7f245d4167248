// Der Leser der Graphdatei unter libFuzzer: kein Absturz, kein Hängen, und was er liest,
// schreibt sich unverändert zurück, als Latin-1 wie in UTF-8 mit und ohne Kennung; der Block
// Lage ändert nie den Graphen, der Block Gerichtet nur seine Richtung.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Kodierung.h"
#include "graph/U_Graph.h"
#include "texte/Fehler.h"

namespace {

void Pruefe(bool Bedingung) {
  if (!Bedingung) std::abort();
}

void PruefeGleich(const TGraph& G, const std::string& Text) {
  TSpeicherquelle Quelle(Text);
  const TGraph H = LiesGraphtext(Quelle);
  Pruefe(H.AnzKnoten == G.AnzKnoten && H.AnzKanten == G.AnzKanten);
  Pruefe(H.Knoten == G.Knoten && H.Kanten == G.Kanten && H.Gewichte == G.Gewichte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  TSpeicherquelle Quelle(std::string_view(reinterpret_cast<const char*>(Daten), Groesse));
  // Der Fortschritt wächst und bleibt bei der Größe der Quelle.
  uint64_t Zuletzt = 0;
  TLeseverlauf Verlauf;
  Verlauf.Fortschritt = [&](uint64_t Gelesen, uint64_t Gesamt) {
    Pruefe(Gesamt == Groesse && Gelesen >= Zuletzt && Gelesen <= Gesamt);
    Zuletzt = Gelesen;
  };
  TGraph G;
  try {
    G = LiesGraphtext(Quelle, Verlauf);
  } catch (const EInOutError& Fehler) {
    // Jede Ablehnung eines Inhalts sagt auch, was wo erwartet wurde.
    Pruefe(Fehler.what()[0] != '\0');
    Pruefe(!DeutscherText(Fehler.Hinweis).empty());
    return 0;
  }
  Pruefe(G.AnzKnoten >= 0 && G.AnzKnoten <= MaxKnoten);
  Pruefe(G.AnzKanten >= 0 && G.AnzKanten <= MaxKanten);
  for (int i = G.AnzKnoten + 1; i <= MaxKnoten; ++i)
    Pruefe(G.Knoten[i] == ' ');

  const std::string Text = Graphtext(G);
  PruefeGleich(G, Text);
  // Was Graphen schreibt, speichert ein Editor als UTF-8, mit oder ohne Kennung: derselbe Graph.
  const bool MitKennung = Text.rfind(Utf8Kennung, 0) == 0;
  if (!MitKennung) {
    const std::string Utf8 = Utf8AusLatin1(Text);
    PruefeGleich(G, Utf8);
    PruefeGleich(G, std::string(Utf8Kennung) + Utf8);
  }
  // UTF-8 mit Kennung schreibt Graphen nur, wo Latin-1 sich als UTF-8 läse.
  Pruefe(MitKennung || !GiltAlsUtf8(Text));

  // Mit Lage: derselbe Graph, Orte nur für vorhandene Plätze, und was geschrieben wird, liest
  // sich als dieselben Bytes zurück.
  TSpeicherquelle MitLage(std::string_view(reinterpret_cast<const char*>(Daten), Groesse));
  const TGraphdatei D = LiesGraphdatei(MitLage);
  // Die Blöcke ändern an den Kanten nichts; der Block "Gerichtet" nur die Richtung.
  TGraph Ungerichtet = D.Graph;
  Ungerichtet.Gerichtet = false;
  Pruefe(Ungerichtet == G);
  Pruefe(!D.Graph.Gerichtet || D.Warnungen.empty());
  for (const TFesterOrt& F : D.Lage.Feste) {
    Pruefe(F.Platz >= 1 && F.Platz <= G.AnzKnoten && G.Knoten[F.Platz] == F.Zeichen);
    Pruefe(GueltigerOrt(F.Ort));
  }
  // Was eine Kantenzeile ohne Gewicht trägt, behält der Leser und sagt es; nur Leerraum nicht.
  Pruefe(D.Reste.size() == static_cast<std::size_t>(G.AnzKanten));
  Pruefe(D.Hinweise.size() <= D.Reste.size());
  for (std::size_t k = 0; k < D.Reste.size(); ++k)
    Pruefe(D.Reste[k].empty() || !G.Gewichte[static_cast<int>(k) + 1].Angegeben);
  const std::string Datei = Dateitext(D.Graph, D.Lage, D.Reste);
  TSpeicherquelle Wieder(Datei);
  const TGraphdatei E = LiesGraphdatei(Wieder);
  Pruefe(E.Graph == D.Graph && E.Warnungen.empty() && Dateitext(E.Graph, E.Lage, E.Reste) == Datei);
  for (std::size_t k = 0; k < D.Reste.size(); ++k)
    Pruefe(E.Reste[k] == (SchreibbarerRest(D.Reste[k]) ? D.Reste[k] : std::u32string()));

  // Auch die Analysen bekommen, was der Leser liefert.
  const TKantenliste Euler = G.FindeEulerkreis();
  Pruefe(Euler.Anzahl == 0 || Euler.Anzahl == G.AnzKanten);
  Pruefe(G.Hamilton().Anzahl <= G.AnzKnoten);
  Pruefe(G.Tiefensuche().Anzahl < MaxKnoten);
  return 0;
}
