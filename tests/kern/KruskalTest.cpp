/*
 * Tests the minimal spanning tree analysis from its final message down to its single steps. A
 * table of small graphs fixes the wording for trees, forests and special cases, and one graph is
 * followed step by step with its picture and data panel. Random graphs then compare the weight
 * with independently computed minima. Weights are written in the edge rows with a decimal comma
 * and come back as whole thousandths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "Spannbaumpruefung.h"
#include "analysen/Analyse.h"
#include "texte/Fehler.h"

namespace {

TArt Kruskal() {
  return {"kruskal"};
}

struct TBaumfall {
  const char* Name;
  TGraph G;
  const char* Text;
};

void PrintTo(const TBaumfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class KruskalErgebnis : public testing::TestWithParam<TBaumfall> {};

TEST_P(KruskalErgebnis, Meldung) {
  EXPECT_EQ(DeutscherText(Analysiere(GetParam().G, Kruskal()).Text), GetParam().Text);
}

// The edges in a message stand in the order they were taken, not in list order. In Spannwald, CD
// (1) and DE (1) come before AB (2); CE (3) would close a circle, so the weight is 1 + 1 + 2 = 4.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KruskalErgebnis,
    testing::Values(
        TBaumfall{"Viereck", Graph("ABCD", {"AB 1", "BC 2", "AC 2,5", "CD 3", "BD 5"}),
                  "Minimaler Spannbaum: AB, BC, CD; Gewicht 6."},
        // Bei gleichem Gewicht die Folge der Liste.
        TBaumfall{"GleichstandInListenfolge", Graph("ABC", {"BC 1", "AB 1", "AC 1"}),
                  "Minimaler Spannbaum: BC, AB; Gewicht 2."},
        TBaumfall{"SchlingeUndMehrfachkante", Graph("AB", {"AA 0", "AB 3", "BA 1"}),
                  "Minimaler Spannbaum: BA; Gewicht 1."},
        TBaumfall{"Spannwald", Graph("ABCDE", {"AB 2", "CD 1", "DE 1", "CE 3"}),
                  "Der Graph zerfällt in 2 Teile; kein Baum verbindet alle Knoten. Minimaler "
                  "Spannwald, ein Baum je Teil: CD, DE, AB; Gewicht 4."},
        TBaumfall{"OhneKanten", Graph("AB", {}),
                  "Der Graph zerfällt in 2 Teile; kein Baum verbindet alle Knoten. Minimaler "
                  "Spannwald, ein Baum je Teil: –; Gewicht 0."},
        TBaumfall{"OhneGewichteWiegtJedeKante1", Graph("ABC", {"AB", "BC", "CA"}),
                  "Minimaler Spannbaum: AB, BC; Gewicht 2."},
        TBaumfall{"LosesEndeZaehltNicht", Graph("AB", {"AX 0", "AB 0,25"}),
                  "Minimaler Spannbaum: AB; Gewicht 0,25."},
        TBaumfall{"EinKnoten", Graph("A", {"AA 1"}),
                  "Ein einzelner Knoten ist schon ein Spannbaum: keine Kante, Gewicht 0."},
        TBaumfall{"Leer", TGraph(), "Der Graph hat keine Knoten: es gibt keinen Spannbaum."}),
    [](const testing::TestParamInfo<TBaumfall>& I) { return std::string(I.param.Name); });

TEST(Kruskal, SchritteUndBild) {
  const TGraph G = Graph("ABCD", {"AB 1", "BC 2", "AC 2,5", "CD 3", "BD 5", "DD 0"});
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, Kruskal());
  // BD (5) is in the sorted opening text but gets no step of its own: after CD the tree is
  // complete and the search stops.
  EXPECT_EQ(Schritttexte(E),
            (std::vector<std::string>{
                "Die Kanten nach Gewicht, bei gleichem in der Folge der Liste: DD (0), AB (1), BC "
                "(2), AC (2,5), CD (3), BD (5). Zu Beginn ist jeder Knoten ein Teil für sich.",
                "DD (0) nicht: eine Schlinge schlösse immer einen Kreis.",
                "AB (1) kommt dazu: sie verbindet {A} mit {B}.",
                "BC (2) kommt dazu: sie verbindet {A, B} mit {C}.",
                "AC (2,5) nicht: schlösse den Kreis A–B–C.",
                "CD (3) kommt dazu: sie verbindet {A, B, C} mit {D}.",
                "Fertig mit 3 Kanten und dem Gewicht 6: Alle Knoten eines Teils hängen zusammen, "
                "die übrigen Kanten braucht es nicht mehr.",
            }));
  // Beim Kreis: die Kante abgelehnt, der Baum betont, die Teile in der Tafel.
  const TSchritt& S = E.Schritte[4];
  // Index 0 is the opening text, then come DD, AB and BC, so index 4 is AC. Its Kante is 3, the
  // row in the list, although AC is fourth by weight.
  EXPECT_EQ(S.Art, TSchrittart::Abgelehnt);
  EXPECT_EQ(S.Kante, 3);
  EXPECT_EQ(S.Bild.Kantenart(3), TKantenart::Abgelehnt);
  // The loop DD was turned down three steps earlier and keeps its mark; CD in row 4 has not been
  // looked at yet and is still normal.
  EXPECT_EQ(S.Bild.Kantenart(6), TKantenart::Abgelehnt);
  EXPECT_EQ(S.Bild.Kantenart(2), TKantenart::Betont);
  EXPECT_EQ(S.Bild.Kantenart(4), TKantenart::Normal);
  std::vector<std::string> Tafel;
  for (const TMeldung& M : S.Bild.Daten)
    Tafel.push_back(DeutscherText(M));
  // The rejected AC changes nothing here: the weight so far is 1 + 2 = 3, and D is still a part of
  // its own.
  EXPECT_EQ(Tafel, (std::vector<std::string>{"Baumkanten: AB, BC", "Gewicht bisher: 3",
                                             "Teile: {A, B, C}, {D}"}));
  EXPECT_EQ(DeutscherText(E.Schritte[5].Bild.Daten.back()), "Teile: {A, B, C, D}");
  // Das Ergebnis: die Baumkanten in ihrer Folge, betont, ohne Pfeile; die übrigen blass.
  ASSERT_TRUE(E.Weg.has_value());
  EXPECT_EQ(Kantenzeilen(*E.Weg), (std::vector<int>{1, 2, 4}));
  // 1000 + 2000 + 3000 thousandths, shown as 6 in the text.
  EXPECT_EQ(E.Gewicht, 6000);
  EXPECT_TRUE(E.Bild.Pfeile.empty());
  EXPECT_EQ(E.Bild.Kantenart(4), TKantenart::Betont);
  EXPECT_EQ(E.Bild.Kantenart(5), TKantenart::Blass);
}

// Eine Kante, die erst nach dem fertigen Baum kommt, wird gar nicht mehr angesehen; sieht die
// Suche alle an, sagt sie es so.
TEST(Kruskal, EndeSagtObKantenUebrigBlieben) {
  // Three nodes need two edges, and the second is also the last in the list, so nothing is left
  // over and the closing text differs from the one above.
  const TAnalyseergebnis Alle = AnalysiereSchrittweise(Graph("ABC", {"AB 1", "AC 1"}), Kruskal());
  EXPECT_EQ(DeutscherText(Alle.Schritte.back().Text),
            "Alle Kanten sind angesehen: fertig mit 2 Kanten und dem Gewicht 2.");
  const TAnalyseergebnis Rest =
      AnalysiereSchrittweise(Graph("ABC", {"AB 1", "AC 1", "BC 0,5"}), Kruskal());
  // The opening text counts as well, which makes four.
  EXPECT_EQ(Schritttexte(Rest).size(), 4U);  // BC, AB, dann fertig; AC sieht sie nicht mehr an
}

TEST(Kruskal, LehntNegativeGewichteAb) {
  // One negative row is enough to refuse the whole graph, even next to a valid one. The cast
  // discards the result on purpose, as only the exception matters.
  EXPECT_THROW((void)Analysiere(Graph("AB", {"AB 1", "BA -1"}), Kruskal()), EGraphFehler);
}

// Gegen alle Teilmengen der Kanten auf kleinen Graphen und gegen Prim aus dem Lehrbuch auf
// großen: ein Wald mit einer Kante weniger als Knoten je Teil, minimal im Gewicht.
TEST(Kruskal, MinimalAufZufallsgraphen) {
  std::mt19937 Zufall(1956);
  for (int Runde = 0; Runde < 500; ++Runde) {
    SCOPED_TRACE(Runde);
    // Trying all subsets doubles its work with each further edge, so it serves only the small
    // rounds; Prim's method covers the rest.
    const bool Klein = ZumProbieren(Runde);
    const TGraph G = Spannbaumrunde(Zufall, Runde);
    const TAnalyseergebnis E = Analysiere(G, Kruskal());
    ASSERT_TRUE(E.Weg.has_value());
    // The three checks build on each other: the edges must form a spanning forest, the reported
    // weight must be the sum of just these edges, and only then does comparing it with the
    // reference show that the forest is minimal. A wrong sum could otherwise match by chance.
    ASSERT_TRUE(IstSpannwald(G, *E.Weg));
    ASSERT_EQ(E.Gewicht, Baumgewicht(G, *E.Weg));
    ASSERT_EQ(E.Gewicht, Klein ? KleinstesGewichtDurchProbieren(G) : KleinstesGewichtNachPrim(G));
  }
}

}  // namespace
