#include <gtest/gtest.h>

#include <string>

#include "Graphen.h"
#include "analysen/Analysetafel.h"
#include "aufzeichnung/Protokoll.h"
#include "ausgabe/ErgebnisJson.h"
#include "texte/Fehler.h"
#include "texte/Meldung.h"

// Was die Analysen gerichteter Graphen sagen: die Gründe nennen Knoten und Grade, was nicht
// erreichbar ist, die Richtung jedes Pfeils in den Schritten. Ob sie richtig rechnen, prüft
// tests/gerichtet/vergleich.py gegen networkx.

namespace {

TGraph Gerichtet(TGraph G) {
  G.Gerichtet = true;
  return G;
}

struct TSatzfall {
  const char* Name;
  TGraph G;
  const char* Analyse;
  TAufruf Aufruf;
  const char* Text;   // steht in der Meldung
  const char* Grund;  // steht in der Begründung; leer: gleich
};

class Saetze : public testing::TestWithParam<TSatzfall> {};

TEST_P(Saetze, NennenWasZaehlt) {
  const TSatzfall& F = GetParam();
  const TAnalyseergebnis E = AnalysiereSchrittweise(F.G, TArt(F.Analyse), F.Aufruf);
  const std::string Text = DeutscherText(E.Text);
  const std::string Grund = DeutscherText(E.Begruendung);
  EXPECT_NE(Text.find(F.Text), std::string::npos) << Text;
  EXPECT_NE(Grund.find(F.Grund), std::string::npos) << Grund;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Saetze,
    testing::Values(
        // Die Knoten, an denen Eingangs- und Ausgangsgrad abweichen, mit beiden Zahlen.
        TSatzfall{"EulerkreisNenntDieGrade",
                  Gerichtet(Graph("ABC", {"AB", "BC"})),
                  "existenz",
                  {},
                  "Nein",
                  "A\u00a0(0/1), C\u00a0(1/0)"},
        TSatzfall{"EulerwegVonAnfangZuEnde",
                  Gerichtet(Graph("ABC", {"AB", "BC", "CA", "AC"})),
                  "eulerweg",
                  {},
                  "AC-CA-AB-BC-",
                  "beginnt in A und endet in C"},
        // Gleiche Grade, aber zwei Teile: kein Pfeil des einen ist vom anderen aus erreichbar.
        TSatzfall{"EulerkreisZweiTeile",
                  Gerichtet(Graph("ABCD", {"AB", "BA", "CD", "DC"})),
                  "existenz",
                  {},
                  "Nein",
                  "zerfallen in 2 getrennte Teile"},
        TSatzfall{"TiefensucheNenntUnerreichbare",
                  Gerichtet(Graph("ABCDE", {"AB", "BC", "DA"})),
                  "tiefensuche",
                  {},
                  "AB, BC. Von A aus nicht erreichbar: D, E.",
                  ""},
        TSatzfall{"BreitensucheAbD",
                  Gerichtet(Graph("ABCDE", {"AB", "BC", "DA"})),
                  "breitensuche",
                  {4, 0},
                  "DA, AB, BC. Von D aus nicht erreichbar: E.",
                  ""},
        TSatzfall{"DijkstraNurVorwaerts",
                  Gerichtet(Graph("ABC", {"AB 5", "CB 1", "AC 1"})),
                  "dijkstra",
                  {2, 1},
                  "Von B führt kein Weg nach A",
                  ""},
        TSatzfall{"HamiltonOhnePfeilHinein",
                  Gerichtet(Graph("ABC", {"AB", "BA", "AC", "BC"})),
                  "hamilton",
                  {},
                  "keinen Hamiltonkreis",
                  "Von C führt kein Pfeil zu einem anderen"},
        TSatzfall{"HamiltonZaehltRichtungen",
                  Gerichtet(Graph("ABC", {"AB", "BC", "CA", "AC", "CB", "BA"})),
                  "hamilton",
                  {},
                  "AB-BC-CA-",
                  "gibt es 2."},
        TSatzfall{"FaerbungOhneRichtungen",
                  Gerichtet(Graph("ABC", {"AB", "BC", "CA"})),
                  "faerbung",
                  {},
                  "sieht von den Richtungen ab",
                  ""},
        TSatzfall{"ZusammenhangStarkUndSchwach",
                  Gerichtet(Graph("ABCD", {"AB", "BA", "BC", "CD", "DC"})),
                  "zusammenhang",
                  {},
                  "starke Komponenten: {A, B}, {C, D}",
                  "Zwischen zwei"},
        TSatzfall{"TopologischMitKreis",
                  Gerichtet(Graph("ABCD", {"AB", "BC", "CA", "AD"})),
                  "topologisch",
                  {},
                  "Kreis A → B → C → A",
                  "verlangten"},
        TSatzfall{"TopologischSchlinge",
                  Gerichtet(Graph("AB", {"AB", "BB"})),
                  "topologisch",
                  {},
                  "Kreis B → B",
                  ""},
        TSatzfall{"AdjazenzlisteMitQuellenUndSenken",
                  Gerichtet(Graph("ABC", {"AB", "AC", "BC"})),
                  "adjazenzliste",
                  {},
                  "Quellen (Eingangsgrad 0): A\nSenken (Ausgangsgrad 0): C",
                  ""}),
    [](const testing::TestParamInfo<TSatzfall>& I) { return std::string(I.param.Name); });

// Spannbäume gibt es hier nur ungerichtet, die topologische Reihenfolge nur gerichtet: beide
// sagen warum, statt still etwas anderes zu rechnen.
TEST(Gerichtet, AblehnungenMitGrund) {
  const TGraph G = Graph("ABC", {"AB 1", "BC 2", "CA 3"});
  for (const auto& [Art, Gerichtet, Stichwort] :
       {std::tuple{"kruskal", true, "Spannbaum sucht Kruskal"},
        std::tuple{"prim", true, "Spannbaum sucht Prim"},
        std::tuple{"topologisch", false, "nur in einem gerichteten"}}) {
    TGraph H = G;
    H.Gerichtet = Gerichtet;
    try {
      (void)Analysiere(H, TArt(Art));
      ADD_FAILURE() << Art;
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NurUngerichtet);
      EXPECT_NE(DeutscherText(F.Meldung).find(Stichwort), std::string::npos) << Art;
      EXPECT_NE(DeutscherText(F.Hinweis).find("gerichtet"), std::string::npos) << Art;
    }
  }
}

// Das JSON sagt "gerichtet": true und trennt schwache und starke Teile; ein ungerichteter Graph
// bekommt genau das JSON von früher, ohne neue Felder.
TEST(Gerichtet, JsonTrenntSchwachUndStark) {
  const TGraph U = Graph("ABCD", {"AB", "BA", "BC", "DC"});
  const std::string Ohne = ErgebnisAlsJson(Analysiere(U, TArt("zusammenhang")), DeutscherText);
  EXPECT_EQ(Ohne.find("gerichtet"), std::string::npos);
  EXPECT_EQ(Ohne.find("starke_komponenten"), std::string::npos);
  const std::string Mit =
      ErgebnisAlsJson(Analysiere(Gerichtet(U), TArt("zusammenhang")), DeutscherText);
  EXPECT_NE(Mit.find("{\"analyse\":\"zusammenhang\",\"gerichtet\":true,"), std::string::npos);
  EXPECT_NE(Mit.find("\"komponenten\":[[1,2,3,4]]"), std::string::npos) << Mit;
  EXPECT_NE(Mit.find("\"starke_komponenten\":[[1,2],[3],[4]]"), std::string::npos) << Mit;
  EXPECT_NE(Mit.find("\"antwort\":false"), std::string::npos);
}

// Jeder Schritt, der einen Pfeil nennt, nennt ihn mit seiner Richtung: ein Bildschirmleser hört
// "A Pfeil B" statt nur "A B", oder der Satz sagt es mit Worten ("B ist fertig … über A",
// "zurück von C nach B"). Färbung und Zweiteilung sehen ausdrücklich davon ab.
TEST(Gerichtet, SchritteNennenDieRichtungJedesPfeils) {
  const TGraph G = Gerichtet(Graph("ABCD", {"AB 2", "BC 1", "CA 4", "AD 3", "DC 1", "BB 1"}));
  for (const TAnalyse* A : Analysen()) {
    if (!NimmtAn(*A, G)) continue;
    const std::string Name = A->Schluessel;
    if (Name == "faerbung" || Name == "zweiteilung") continue;
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, *A, {1, 3});
    for (const TSchritt& S : E.Schritte) {
      if (S.Kante == 0) continue;
      const std::string Text = DeutscherText(S.Text);
      const TKante& K = G.Kanten[S.Kante];
      const bool MitPfeil = Text.find(Kantenname(G, S.Kante)) != std::string::npos;
      const bool InWorten = Text.find("über " + std::string(1, K.Knoten1)) != std::string::npos ||
                            Text.find("von " + std::string(1, K.Knoten2) + " nach " +
                                      std::string(1, K.Knoten1)) != std::string::npos;
      EXPECT_TRUE(MitPfeil || InWorten) << Name << ": " << Text;
    }
  }
}

}  // namespace
