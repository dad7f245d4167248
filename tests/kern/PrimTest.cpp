/*
 * Runs the analysis "prim" on small graphs with known answers and on random ones. The fixed cases
 * compare result sentences, recorded steps, pictures and weights with values that can be worked
 * out by hand. The random test compares the weight from each start with an independently computed
 * minimum and with the analysis "kruskal", then replays the edge list to see that the forest grew
 * edge by edge. Places and edge lines count from 1, and a start of 0 means that none was chosen.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "Spannbaumpruefung.h"
#include "analysen/Analyse.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"

namespace {

TArt Prim() {
  return {"prim"};
}

struct TPrimfall {
  // Becomes the last part of the test name, so GoogleTest needs it unique and made of letters,
  // digits and underscores.
  const char* Name;
  TGraph G;
  // A place in the node list, counted from 1; with 0 the square below gives the tree that starts
  // at A.
  int Start;
  const char* Text;
};

// GoogleTest finds this overload by argument lookup and prints the name when a case fails, not the
// bytes of the struct.
void PrintTo(const TPrimfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class PrimErgebnis : public testing::TestWithParam<TPrimfall> {};

TEST_P(PrimErgebnis, Meldung) {
  EXPECT_EQ(DeutscherText(Analysiere(GetParam().G, Prim(), {GetParam().Start, 0}).Text),
            GetParam().Text);
}

// The minimum is AB, BC, CD with 1 + 2 + 3 = 6; AC with 2,5 would close the triangle, and BD with
// 5 loses to CD.
const TGraph Viereck = Graph("ABCD", {"AB 1", "BC 2", "AC 2,5", "CD 3", "BD 5"});

// In the tie case all edges weigh 1. From A the list offers AC before AB, then from A and C it
// offers BC before AB, hence AC, CB. In the forest cases CE with 3 drops out and 2 + 1 + 1 = 4
// remains, whichever tree comes first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PrimErgebnis,
    testing::Values(
        TPrimfall{"AbA", Viereck, 0, "Minimaler Spannbaum: AB, BC, CD; Gewicht 6."},
        // Die Kanten in Wachstumsrichtung, vom Baum zum neuen Knoten.
        TPrimfall{"AbD", Viereck, 4, "Minimaler Spannbaum: DC, CB, BA; Gewicht 6."},
        TPrimfall{"GleichstandErsteDerListe", Graph("ABC", {"BC 1", "AC 1", "AB 1"}), 1,
                  "Minimaler Spannbaum: AC, CB; Gewicht 2."},
        TPrimfall{"SchlingeUndMehrfachkante", Graph("AB", {"AA 0", "AB 3", "BA 1"}), 1,
                  "Minimaler Spannbaum: AB; Gewicht 1."},
        TPrimfall{"SpannwaldAbA", Graph("ABCDE", {"AB 2", "CD 1", "DE 1", "CE 3"}), 1,
                  "Der Graph zerfällt in 2 Teile; kein Baum verbindet alle Knoten. Minimaler "
                  "Spannwald, ein Baum je Teil: AB, CD, DE; Gewicht 4."},
        TPrimfall{"SpannwaldAbE", Graph("ABCDE", {"AB 2", "CD 1", "DE 1", "CE 3"}), 5,
                  "Der Graph zerfällt in 2 Teile; kein Baum verbindet alle Knoten. Minimaler "
                  "Spannwald, ein Baum je Teil: ED, DC, AB; Gewicht 4."},
        TPrimfall{"EinKnoten", Graph("A", {"AA 1"}), 0,
                  "Ein einzelner Knoten ist schon ein Spannbaum: keine Kante, Gewicht 0."},
        TPrimfall{"Leer", TGraph(), 0, "Der Graph hat keine Knoten: es gibt keinen Spannbaum."}),
    [](const testing::TestParamInfo<TPrimfall>& I) { return std::string(I.param.Name); });

TEST(Prim, SchritteMitDemRandDesBaums) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(
      Graph("ABCDE", {"AB 1", "BC 2", "AC 2,5", "CD 3", "BD 5"}), Prim(), {2, 0});
  // From B the choice is AB (1), BC (2), BD (5). Once A and C are in, CD (3) beats BD (5), while
  // AC (2,5) no longer leaves the tree. E has no edge and becomes a tree of its own.
  EXPECT_EQ(Schritttexte(E),
            (std::vector<std::string>{
                "Start bei B: B ist der erste Knoten im Baum.",
                "Leichteste Kante aus dem Baum heraus: AB (1); A kommt dazu.",
                "Leichteste Kante aus dem Baum heraus: BC (2); C kommt dazu.",
                "Leichteste Kante aus dem Baum heraus: CD (3); D kommt dazu.",
                "Keine Kante führt mehr aus dem Baum heraus, doch E ist noch nicht "
                "verbunden: neuer Baum ab E, dem ersten Knoten außerhalb.",
                "Alle Knoten sind im Baum: fertig mit 3 Kanten und dem Gewicht 6.",
            }));
  // Nach BC: der Baum mit Pfeilen in Wachstumsrichtung, die Tafel mit dem Rand des Baums, aus
  // dem BC gewählt wurde (leichteste zuerst: der Vergleich, der die Wahl begründet).
  const TSchritt& S = E.Schritte[2];
  EXPECT_EQ(S.Art, TSchrittart::Aufgenommen);
  EXPECT_EQ(S.Kante, 2);
  EXPECT_EQ(S.Von, 2);
  EXPECT_EQ(S.Nach, 3);
  EXPECT_EQ(S.Bild.Kantenart(2), TKantenart::Aktuell);
  EXPECT_EQ(S.Bild.Kantenart(1), TKantenart::Betont);
  EXPECT_EQ(S.Bild.Knotenart(3), TKnotenart::Aktuell);
  EXPECT_EQ(S.Bild.Knotenart(1), TKnotenart::Besucht);
  EXPECT_EQ(S.Bild.Knotenart(4), TKnotenart::Normal);
  ASSERT_EQ(S.Bild.Pfeile.size(), 2U);
  // The line reads AB, but the tree grew from B, so its arrow runs from place 2 to place 1.
  EXPECT_EQ(S.Bild.Pfeile[0].VonPlatz, 2);
  EXPECT_EQ(S.Bild.Pfeile[0].NachPlatz, 1);
  std::vector<std::string> Tafel;
  for (const TMeldung& M : S.Bild.Daten)
    Tafel.push_back(DeutscherText(M));
  // The candidates are those from before C joined, while the tree, the nodes and the weight 1 + 2
  // = 3 already include the new edge.
  EXPECT_EQ(Tafel,
            (std::vector<std::string>{"Baumkanten: BA, BC", "Gewicht bisher: 3", "Im Baum: A, B, C",
                                      "Zur Wahl standen, leichteste zuerst: BC (2), AC (2,5), "
                                      "BD (5)"}));
  EXPECT_EQ(DeutscherText(E.Schritte[0].Bild.Daten.back()),
            "Kanten aus dem Baum heraus, leichteste zuerst: AB (1), BC (2), BD (5)");
  ASSERT_TRUE(E.Weg.has_value());
  EXPECT_EQ(Kantenzeilen(*E.Weg), (std::vector<int>{1, 2, 4}));
  // Weights are counted in thousandths, so 6 is held as 6000.
  EXPECT_EQ(E.Gewicht, 6000);
  EXPECT_EQ(E.Bild.Pfeile.size(), 3U);
  EXPECT_EQ(DeutscherText(E.Bild.Unterschrift), "Minimaler Spannbaum nach Prim ab B: Gewicht 6");
}

TEST(Prim, LehntNegativeGewichteAb) {
  EXPECT_THROW((void)Analysiere(Graph("AB", {"AB -2"}), Prim()), EGraphFehler);
}

// Ob ein Platz keine Kante zu einem anderen Platz hat.
bool Allein(const TGraph& G, int i) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (int j = 1; j <= G.AnzKnoten; ++j) {
      if (j != i && Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) return false;
    }
  }
  return true;
}

// Auf Zufallsgraphen, ab jedem Start: ein Spannwald, der wächst (jede Kante geht von einem
// Knoten aus, der schon dazugehört oder eine neue Wurzel ist), minimal wie alle Teilmengen,
// Prim aus dem Lehrbuch und Kruskal.
TEST(Prim, MinimalAbJedemStart) {
  std::mt19937 Zufall(1957);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const bool Klein = ZumProbieren(Runde);
    const TGraph G = Spannbaumrunde(Zufall, Runde);
    const int n = G.AnzKnoten;
    // Small rounds are checked against trying out the possibilities, the others against a separate
    // Prim.
    const std::int64_t Kleinstes =
        Klein ? KleinstesGewichtDurchProbieren(G) : KleinstesGewichtNachPrim(G);
    ASSERT_EQ(Analysiere(G, TArt("kruskal")).Gewicht, Kleinstes);
    for (int Start = 1; Start <= n; ++Start) {
      const TAnalyseergebnis E = Analysiere(G, Prim(), {Start, 0});
      ASSERT_TRUE(E.Weg.has_value());
      ASSERT_TRUE(IstSpannwald(G, *E.Weg)) << Start;
      ASSERT_EQ(E.Gewicht, Baumgewicht(G, *E.Weg));
      ASSERT_EQ(E.Gewicht, Kleinstes) << Start;
      // One slot more than there are nodes, since places count from 1 and slot 0 stays unused.
      std::vector<bool> Drin(static_cast<std::size_t>(n) + 1, false);
      Drin[static_cast<std::size_t>(Start)] = true;
      for (int j = 1; j <= E.Weg->Liste.Anzahl; ++j) {
        const TSchrittkennung& K = E.Weg->Kennung[j];
        // Eine neue Wurzel kommt nur, wenn keine Kante mehr aus dem Baum hinausführt; dann ist
        // sie der erste Platz außerhalb, und wer ohne Kante ist, bleibt ein Baum für sich.
        if (!Drin[static_cast<std::size_t>(K.Von)]) {
          // Places without an edge to another place are passed over because they add no edge to
          // the list and so leave no trace in it. If B in A, B, C, D is such a place and the tree
          // of A is done, the next root is C.
          int Erster = 1;
          while (Drin[static_cast<std::size_t>(Erster)] || Allein(G, Erster))
            ++Erster;
          ASSERT_EQ(K.Von, Erster);
          Drin[static_cast<std::size_t>(K.Von)] = true;
        }
        // An edge to a place that is already in would close a circle.
        ASSERT_FALSE(Drin[static_cast<std::size_t>(K.Nach)]);
        Drin[static_cast<std::size_t>(K.Nach)] = true;
      }
    }
  }
}

}  // namespace
