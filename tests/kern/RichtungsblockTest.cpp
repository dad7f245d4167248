#include <gtest/gtest.h>

#include <string>

#include "Graphen.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Kodierung.h"
#include "texte/Fehler.h"
#include "texte/Meldung.h"
#include "uebung/Uebung.h"

namespace {

const std::string Kopf = "3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB\r\nBA 2.5\r\nCC\r\n";

TGraph Gerichtet(TGraph G) {
  G.Gerichtet = true;
  return G;
}

TGraphdatei LiesText(const std::string& Text) {
  TSpeicherquelle Quelle(Text);
  return LiesGraphdatei(Quelle);
}

}  // namespace

// Ein gerichteter Graph trägt den Block "Gerichtet" vor der Lage; ein ungerichteter keinen, so
// bleibt seine Datei Byte für Byte, wie sie war.
TEST(Richtungsblock, SchreibenVorDerLage) {
  const TGraph G = Graph("ABC", {"AB", "BA 2,5", "CC"});
  EXPECT_EQ(Dateitext(G, {}), Kopf);
  EXPECT_EQ(Dateitext(Gerichtet(G), {}), Kopf + "Gerichtet\r\n");
  TLage L;
  L.Setze(1, 'A', {-1, -1});
  EXPECT_EQ(Dateitext(Gerichtet(G), L),
            Kopf + "Gerichtet\r\nLage\r\nA 0 0\r\nB 0.933 0.75\r\nC 0.067 0.75\r\n");
  // Mit Kennung in UTF-8 (eine Kante aus Ã und ¤ läse sich sonst als ä) steht er ebenso dahinter.
  const TGraph Umlaut = Gerichtet(Graph("AB", {"\xC3\xA4"}));
  const std::string Utf8 = Dateitext(Umlaut, {});
  EXPECT_TRUE(Utf8.starts_with(Utf8Kennung));
  EXPECT_TRUE(Utf8.ends_with("\r\nGerichtet\r\n"));
  EXPECT_EQ(LiesText(Utf8).Graph, Umlaut);
}

struct TLesefall {
  const char* Name;
  std::string Nachspann;
  bool Gerichtet;
  bool Warnung;
  int FesteOrte;
};

class Richtungslesen : public testing::TestWithParam<TLesefall> {};

// Der Block in jeder Folge mit "Lage"; leere Zeilen schaden nicht; ein beschädigter Block lässt
// den Graphen ungerichtet, mit einer Warnung, die die fremde Zeile nennt, und die Lage gilt doch.
TEST_P(Richtungslesen, BloeckeInJederFolge) {
  const TLesefall& F = GetParam();
  const TGraphdatei D = LiesText(Kopf + F.Nachspann);
  EXPECT_EQ(D.Graph.Gerichtet, F.Gerichtet);
  TGraph Kanten = D.Graph;
  Kanten.Gerichtet = false;
  EXPECT_EQ(Kanten, Graph("ABC", {"AB", "BA 2,5", "CC"}));
  ASSERT_EQ(D.Warnungen.size(), F.Warnung ? 1u : 0u);
  if (F.Warnung) {
    const std::string Text = DeutscherText(D.Warnungen.front());
    EXPECT_NE(Text.find("„Gerichtet“"), std::string::npos) << Text;
    EXPECT_NE(Text.find("„A->B“"), std::string::npos) << Text;
  }
  EXPECT_EQ(static_cast<int>(D.Lage.Feste.size()), F.FesteOrte);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtungslesen,
    testing::Values(TLesefall{"OhneBlock", "", false, false, 0},
                    TLesefall{"NurRichtung", "Gerichtet\r\n", true, false, 0},
                    TLesefall{"OhneZeilenende", "Gerichtet", true, false, 0},
                    TLesefall{"LeerraumDahinter", "Gerichtet  \r\n\r\n \t\r\n", true, false, 0},
                    TLesefall{"VorDerLage", "Gerichtet\r\nLage\r\nA 0 0\r\n", true, false, 1},
                    TLesefall{"NachDerLage", "Lage\r\nA 0 0\r\nB 1 1\r\nGerichtet\r\n", true, false,
                              2},
                    TLesefall{"NebenUnbekanntem", "Farben\r\nA rot\r\nGerichtet\r\nNotiz\r\nx\r\n",
                              true, false, 0},
                    TLesefall{"Beschaedigt", "Gerichtet\r\nA->B\r\n", false, true, 0},
                    TLesefall{"BeschaedigtVorDerLage", "Gerichtet\r\n\r\nA->B\r\nLage\r\nA 0 0\r\n",
                              false, true, 1},
                    TLesefall{"KleinGeschrieben", "gerichtet\r\n", false, false, 0}),
    [](const testing::TestParamInfo<TLesefall>& I) { return std::string(I.param.Name); });

// Ein Leser, der nach der letzten Kante aufhört (wie ältere Fassungen), liest dieselben Pfeile
// als ungerichtete Kanten; wer die Blöcke liest, bekommt die Richtung zurück, und ein zweites
// Schreiben ändert kein Byte.
TEST(Richtungsblock, AelterLeserUndRundreise) {
  const TGraph G = Gerichtet(Graph("ABC", {"AB", "BA 2,5", "CC"}));
  const std::string Text = Dateitext(G, {});
  TSpeicherquelle Alt(Text);
  TGraph Ungerichtet = G;
  Ungerichtet.Gerichtet = false;
  EXPECT_EQ(LiesGraphtext(Alt), Ungerichtet);
  const TGraphdatei D = LiesText(Text);
  EXPECT_EQ(D.Graph, G);
  EXPECT_EQ(Dateitext(D.Graph, D.Lage), Text);
}

// Eine Kantenzeile "Gerichtet" ist eine Kante, kein Block: vor der letzten Kante gibt es keine.
TEST(Richtungsblock, NurHinterDerLetztenKante) {
  const TGraphdatei D = LiesText("2\r\nG\r\ne\r\n---------------------\r\n1\r\nGerichtet\r\n");
  EXPECT_FALSE(D.Graph.Gerichtet);
  EXPECT_EQ(D.Graph.Kanten[1], (TKante{'G', 'e'}));
}

// Solange eine Analyse oder Übung gerichtete Graphen nicht kennt, lehnt sie einen ab, statt ihn
// still ungerichtet zu rechnen.
TEST(Richtungsblock, UnbekanntesLehntAb) {
  const TGraph G = Gerichtet(Graph("AB", {"AB"}));
  for (const TAnalyse* A : Analysen()) {
    if (A->Gerichtet) continue;
    try {
      (void)Analysiere(G, *A);
      ADD_FAILURE() << A->Schluessel;
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NurUngerichtet) << A->Schluessel;
    }
  }
  for (const TAnalyse* A : Uebungen()) {
    if (AufgabeZu(*A)->Gerichtet) continue;
    try {
      TUebung U(*A, G);
      ADD_FAILURE() << A->Schluessel;
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NichtZuUeben) << A->Schluessel;
    }
  }
}
