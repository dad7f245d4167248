// Die getippten Listen, ihre Gewichte und die Orte der Knoten unter libFuzzer. Die Eingabe sind
// drei Teile, getrennt durch ein Nullbyte: die Liste der Knoten, die der Kanten (Zeilen an LF,
// UTF-8, ein Byte, das keines ist, als sein Latin-1-Zeichen) und der Text, den die Seite im
// Speicher des Browsers für die Lage hält. Geprüft wird: kein Absturz; was die Listen ergeben,
// übersteht Speichern und Öffnen (Graph, Reste, Zeilen der Liste, Byte für Byte beim zweiten
// Mal); jedes Gewicht liest sich, wie es geschrieben wird; jeder Ort, den der Kern annimmt, ist
// endlich und in der Grenze der Datei, auch nach "Schöner anordnen" und zurück aus der Datei.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "dateien/Kodierung.h"
#include "dateien/Lagespeicher.h"
#include "graph/Eingabe.h"
#include "graph/Gewicht.h"
#include "graph/Listen.h"
#include "texte/Fehler.h"
#include "zeichnung/Anordnung.h"

namespace {

void Pruefe(bool Bedingung) {
  if (!Bedingung) std::abort();
}

// Zeilen wie in einer Liste: UTF-8, wo es gültig ist, sonst Byte für Byte.
TEingabezeilen Zeilen(std::string_view Text) {
  TEingabezeilen Ergebnis(1);
  for (std::size_t i = 0; i < Text.size();) {
    if (Text[i] == '\n') {
      Ergebnis.emplace_back();
      ++i;
      continue;
    }
    std::u32string Zeichen;
    std::size_t n = 1;
    for (; n <= 4 && i + n <= Text.size(); ++n) {
      if (GiltAlsUtf8(Text.substr(i, n)) && ErsteZeichen(Text.substr(i, n), 1, Zeichen)) break;
    }
    if (Zeichen.empty()) {
      Ergebnis.back() += static_cast<char32_t>(static_cast<unsigned char>(Text[i]));
      n = 1;
    } else {
      Ergebnis.back() += Zeichen[0];
    }
    i += n;
  }
  return Ergebnis;
}

TGraphdatei LiesDatei(const std::string& Text) {
  TSpeicherquelle Quelle(Text);
  return LiesGraphdatei(Quelle);
}

// Ein Gewicht liest sich, wie es geschrieben wird, in beiden Schreibweisen.
void PruefeGewichte(const TGraph& G) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (!G.Gewichte[k].Angegeben) continue;
    const std::int64_t W = G.Gewichte[k].Tausendstel;
    Pruefe(W >= -GroesstesGewicht && W <= GroesstesGewicht);
    for (const char Trenner : {'.', ','})
      Pruefe(LiesGewicht(std::string(" ").append(Gewichtstext(W, Trenner))) == W);
  }
}

void PruefeLage(const TLage& L) {
  for (const TFesterOrt& F : L.Feste) {
    Pruefe(std::isfinite(F.Ort.x) && std::isfinite(F.Ort.y));
    Pruefe(GueltigerOrt(F.Ort));
  }
}

// Speichern und Öffnen: derselbe Graph, dieselben Reste, wo sie sich schreiben lassen, und die
// Liste zeigt danach Zeilen, die dasselbe ergeben; beim zweiten Mal Byte für Byte dasselbe.
void PruefeDatei(const TEingabe& E, const TLage& Lage) {
  const std::string Text = Dateitext(E.Graph, Lage, E.Reste);
  const TGraphdatei D = LiesDatei(Text);
  Pruefe(D.Graph == E.Graph);
  for (std::size_t k = 0; k < E.Reste.size(); ++k) {
    const std::u32string Soll = SchreibbarerRest(E.Reste[k]) ? E.Reste[k] : std::u32string();
    Pruefe(D.Reste[k] == Soll);
  }
  PruefeLage(D.Lage);
  // Die Liste zeigt Gewichte mit dem Trenner der Sprache; gelesen ergibt jeder dasselbe.
  for (const char Trenner : {',', '.'}) {
    const TEingabe Wieder = LiesEingabe({}, Kantenlistenzeilen(D.Graph, D.Reste, Trenner));
    Pruefe(Wieder.Graph.AnzKanten == E.Graph.AnzKanten);
    for (int k = 1; k <= E.Graph.AnzKanten; ++k)
      Pruefe(Wieder.Graph.Kanten[k] == E.Graph.Kanten[k] &&
             Wieder.Graph.Gewichte[k] == E.Graph.Gewichte[k]);
  }
  Pruefe(Dateitext(D.Graph, D.Lage, D.Reste) == Text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  const std::string_view Alles(reinterpret_cast<const char*>(Daten), Groesse);
  const std::size_t Erste = Alles.find('\0');
  const std::string_view Knoten = Alles.substr(0, Erste);
  const std::string_view Rest =
      Erste == std::string_view::npos ? std::string_view() : Alles.substr(Erste + 1);
  const std::size_t Zweite = Rest.find('\0');
  const std::string_view Kanten = Rest.substr(0, Zweite);
  const std::string_view Speicher =
      Zweite == std::string_view::npos ? std::string_view() : Rest.substr(Zweite + 1);

  // Der Leser der Seite für ihren Speicher: nur gültige Orte, und was er schreibt, liest er genau.
  TLage Lage = AusLagetext(Speicher);
  PruefeLage(Lage);
  const TLage Zurueck = AusLagetext(Lagetext(Lage));
  Pruefe(Zurueck.Feste.size() == Lage.Feste.size());
  for (std::size_t i = 0; i < Lage.Feste.size(); ++i) {
    Pruefe(Zurueck.Feste[i].Platz == Lage.Feste[i].Platz &&
           Zurueck.Feste[i].Zeichen == Lage.Feste[i].Zeichen);
    Pruefe(Zurueck.Feste[i].Ort.x == Lage.Feste[i].Ort.x &&
           Zurueck.Feste[i].Ort.y == Lage.Feste[i].Ort.y);
  }

  std::optional<TEingabe> E;
  try {
    E = LiesEingabe(Zeilen(Knoten), Zeilen(Kanten));
  } catch (const EGraphFehler& Fehler) {
    Pruefe(Fehler.what()[0] != '\0');
    return 0;
  }
  Pruefe(E->Reste.size() == static_cast<std::size_t>(E->Graph.AnzKanten));
  PruefeGewichte(E->Graph);
  Lage.Abgleichen(E->Graph);
  PruefeDatei(*E, Lage);
  // Ein Ort, den "Schöner anordnen" aus dieser Lage macht, gilt ebenso.
  if (E->Graph.AnzKnoten > 0) {
    const TLage Angeordnet = SchoenerAnordnen(E->Graph, Lage);
    PruefeLage(Angeordnet);
    PruefeDatei(*E, Angeordnet);
  }
  return 0;
}
