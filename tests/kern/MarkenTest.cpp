#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphen.h"
#include "ausgabe/ErgebnisJson.h"
#include "ausgabe/Loesung.h"
#include "ausgabe/Svg.h"
#include "ausgabe/Tikz.h"
#include "ausgabe/Vorlesen.h"
#include "texte/Fehler.h"
#include "uebung/Arbeitsblatt.h"
#include "uebung/Uebung.h"
#include "zeichnung/Schriftmass.h"
#include "zeichnung/Zeichnung.h"

// Die Dezimalmarke und jedes andere Zeichen aus einem privaten Bereich gehören dem Kern: kein
// Text, der ihn verlässt, darf eines enthalten – jede Analyse, jede Ausgabe, beide Sprachen.

namespace {

// Der Stadtplan mit Gewichten, die Nachkommastellen haben, wie eine Lehrerin ihn tippt.
TGraph Stadtplan() {
  return Graph("ABCDEFG", {"AB 2,5", "AC 2", "AD 9,75", "BC 1", "BD 5", "CD 8", "CE 2,25", "DE 2",
                           "DF 6,5", "EF 2", "EG 6", "FG 3,125"});
}

struct TSprachfall {
  const char* Name;
  char Trenner;
  TUebersetzer Text;
};

// Englisch heißt hier: der Punkt als Trenner. Die Vorlagen selbst tragen nie eine Marke; die
// echten Übersetzungen prüfen Fenster und Seite.
std::vector<TSprachfall> Sprachen() {
  return {{"deutsch", ',', DeutscherText}, {"englisch", '.', [](const TMeldung& M) {
                                              return M.Leer() ? std::string()
                                                              : Einsetzen(M.Vorlage, M.Werte, '.');
                                            }}};
}

// Die erste Stelle eines Zeichens aus einem privaten Bereich; npos, wenn keins darin ist.
std::size_t PrivatesZeichen(const std::string& Utf8) {
  const std::u32string C = Codepunkte(Utf8);
  for (std::size_t i = 0; i < C.size(); ++i) {
    const char32_t c = C[i];
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) return i;
  }
  return std::string::npos;
}

// Sammelt alle Texte einer Ausgabe und meldet jeden mit privatem Zeichen samt Herkunft.
class TPruefstelle {
 public:
  explicit TPruefstelle(std::string Sprache) : Sprache(std::move(Sprache)) {}
  void operator()(const std::string& Wo, const std::string& Text) {
    ++Gepruefte;
    const std::size_t i = PrivatesZeichen(Text);
    EXPECT_EQ(i, std::string::npos) << Sprache << ", " << Wo << ": " << Text;
  }
  int Gepruefte = 0;

 private:
  std::string Sprache;
};

void PruefeZeichnung(TPruefstelle& Pruefe, const std::string& Wo, const TGraph& G,
                     const TBildzustand& Bild, const TSprachfall& S, const TLaufbedarf* Lauf) {
  TZeichenangaben A;
  A.Dezimaltrenner = S.Trenner;
  A.Text = S.Text;
  A.Lauf = Lauf;
  const TZeichnung Z = BaueZeichnung(G, Bild, {}, A);
  for (const TForm& F : Z.Formen) {
    if (!F.Text.empty()) Pruefe(Wo + ", Form", F.Text);
  }
  for (const std::string& Zeile : Z.Tafelzeilen)
    Pruefe(Wo + ", Tafelzeile", Zeile);
  Pruefe(Wo + ", SVG", SvgDokument(Z, TPalette::Hell(), "Graph", Z.Unterschrift));
  TTikzAngaben T;
  T.Unterschrift = Uebersetzt(S.Text, Bild.Unterschrift);
  T.MitLegende = true;
  T.Dezimaltrenner = S.Trenner;
  T.Text = S.Text;
  Pruefe(Wo + ", TikZ", TikzDokument(G, {}, Bild, T));
  // Was ein Bildschirmleser über jeden Teil des Bildes hört.
  const TTeilzahlen Teile = Teilzahlen(G, Z.Geo, Bild);
  for (int i = 0; i < Teile.Summe(); ++i) {
    for (const TAngabe& Angabe : Teilbeschreibung(G, Z.Geo, Bild, {}, TeilAnStelle(Teile, i))) {
      for (const TMeldung& Wort : Angabe)
        Pruefe(Wo + ", Vorlesen", S.Text(Wort));
    }
  }
}

class Marken : public testing::TestWithParam<const TAnalyse*> {};

TEST_P(Marken, KeineAusgabeDerAnalyseTraegtEine) {
  const TAnalyse& An = *GetParam();
  TGraph G = Stadtplan();
  // Wer nur gerichtete Graphen nimmt, bekommt den Stadtplan als Einbahnstraßen.
  G.Gerichtet = !NimmtAn(An, G);
  // Dijkstra mit Ziel, damit auch Weg und Länge dastehen.
  const TAufruf Aufruf{1, An.Parameter == TParameter::StartZiel ? 7 : 0};
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, An, Aufruf);
  std::vector<const TBildzustand*> Staende{&E.Bild};
  for (const TSchritt& S : E.Schritte)
    Staende.push_back(&S.Bild);
  for (const TSprachfall& S : Sprachen()) {
    TPruefstelle Pruefe(S.Name);
    for (const std::string& Zeile : Loesungszeilen(E, S.Text))
      Pruefe("Schritte", Zeile);
    Pruefe("JSON", ErgebnisAlsJson(E, S.Text));
    const TLaufbedarf Lauf = Laufbedarf(G, Staende, S.Text);
    PruefeZeichnung(Pruefe, "Ergebnis", G, E.Bild, S, &Lauf);
    for (std::size_t i = 0; i < E.Schritte.size(); ++i)
      PruefeZeichnung(Pruefe, "Schritt " + std::to_string(i + 1), G, E.Schritte[i].Bild, S, &Lauf);
    EXPECT_GT(Pruefe.Gepruefte, 20);
  }
}

// Ein Zug jeder Art, richtig oder falsch, mit Gewichten, die Nachkommastellen haben.
std::vector<TZug> Probezuege(const TGraph& G) {
  std::vector<TZug> Z;
  for (int k = 1; k <= G.AnzKanten; ++k)
    Z.push_back({.Kante = k});
  for (int p = 1; p <= G.AnzKnoten; ++p) {
    Z.push_back({.Platz = p});
    for (int q = 0; q <= G.AnzKnoten; ++q) {
      for (const std::int64_t d : {0, 2250, 4750, 9750})
        Z.push_back({.Platz = p, .Distanz = d, .Vorgaenger = q});
      Z.push_back({.Platz = p, .Zeile = q, .Wert = 1});
    }
    for (int c = 1; c <= 3; ++c)
      Z.push_back({.Platz = p, .Wert = c});
  }
  return Z;
}

// Der Stadtplan, für die Eulerübungen ein Graph mit Eulerkreis oder -weg, ebenso gewichtet.
TGraph Uebungsgraph(const TAnalyse& An) {
  for (TGraph G :
       {Stadtplan(), Graph("ABCDE", {"AB 2,5", "BC 1,5", "CA 2,25", "CD 3,5", "DE 1", "EC 0,75"}),
        Graph("ABCDE", {"AB 2,5", "AC 1,5", "AD 2,25", "BC 3,5", "BD 1", "CD 0,75", "CE 4,5",
                        "DE 6,125"})}) {
    // Die topologische Reihenfolge braucht Pfeile: der dritte Graph zeigt nur vorwärts.
    G.Gerichtet = An.NurGerichtet;
    try {
      TUebung Probe(An, G, {1, 0});
      return G;
    } catch (const EGraphFehler&) {
    }
  }
  ADD_FAILURE() << "kein Graph für " << An.Schluessel;
  return Stadtplan();
}

class MarkenDerUebung : public testing::TestWithParam<const TAnalyse*> {};

TEST_P(MarkenDerUebung, KeinTextTraegtEine) {
  const TAnalyse& An = *GetParam();
  const TGraph G = Uebungsgraph(An);
  const std::vector<TZug> Zuege = Probezuege(G);
  for (const TSprachfall& S : Sprachen()) {
    TPruefstelle Pruefe(S.Name);
    TUebung Ue(An, G, {1, 0});
    for (int Runde = 0; Runde < 200 && !Ue.Fertig(); ++Runde) {
      const std::string Wo = "Zug " + std::to_string(Runde + 1);
      Pruefe(Wo + ", Auftrag", S.Text(Ue.Auftrag()));
      for (const TZug& Z : Zuege)
        Pruefe(Wo + ", Urteil", S.Text(Ue.Pruefer().Pruefe(Z).Text));
      for (const char32_t* Getippt : {U"A 2,5 B", U"D 9.75 -", U"AB 1", U"X"})
        Pruefe(Wo + ", getippt", S.Text(Ue.Tippe(Getippt).Text));
      if (Ue.Fertig()) break;
      Pruefe(Wo + ", Tipp", S.Text(Ue.Tipp().Text));
      PruefeZeichnung(Pruefe, Wo, G, Ue.Bild(), S, nullptr);
      const std::optional<TZug> Naechster = Ue.Pruefer().Tipp();
      ASSERT_TRUE(Naechster.has_value());
      Pruefe(Wo + ", Zug", S.Text(Ue.Ziehe(*Naechster).Text));
    }
    ASSERT_TRUE(Ue.Fertig());
    Pruefe("Geschafft", Zusammenfassungstext(Ue.Zusammenfassung(), S.Text));
    PruefeZeichnung(Pruefe, "Geschafft", G, Ue.Bild(), S, nullptr);
  }
}

std::string Name(const testing::TestParamInfo<const TAnalyse*>& Info) {
  return Info.param->Schluessel;
}

INSTANTIATE_TEST_SUITE_P(JedeAnalyse, Marken, testing::ValuesIn(Analysen()), Name);
INSTANTIATE_TEST_SUITE_P(JedeUebung, MarkenDerUebung, testing::ValuesIn(Uebungen()), Name);

// Das Arbeitsblatt mit dem Graphen der Listen: Aufträge, Lösungen, Bilder, in beiden Sprachen.
TEST(Marken, KeinArbeitsblattTraegtEine) {
  TBlattauftrag Auftrag;
  Auftrag.Graph = Stadtplan();
  // Der Stadtplan hat keine Pfeile: ohne die topologische Reihenfolge, die nur sie nimmt.
  for (const TAnalyse* A : Blattaufgaben()) {
    if (NimmtAn(*A, *Auftrag.Graph)) Auftrag.Analysen.push_back(A);
  }
  for (const TSprachfall& S : Sprachen()) {
    TPruefstelle Pruefe(S.Name);
    const std::vector<TArbeitsblatt> Blaetter = ErstelleArbeitsblaetter(Auftrag, S.Text);
    Pruefe("TeX", ArbeitsblattTex(Blaetter, S.Text));
    for (const TBlattaufgabe& A : Blaetter.front().Aufgaben) {
      for (const std::string& Zeile : A.Zeilen)
        Pruefe(std::string(A.Analyse->Schluessel) + ", Lösung", Zeile);
      PruefeZeichnung(Pruefe, A.Analyse->Schluessel, A.Graph, A.Loesung.Bild, S, nullptr);
    }
  }
}

}  // namespace
