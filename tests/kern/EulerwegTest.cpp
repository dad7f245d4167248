/*
 * Tests the search for an Euler path from two sides. Fixed graphs run through the whole analysis
 * and are compared by the message shown, either the path or the reason against it. Random graphs
 * go straight to EulerwegWeg; Eulerlage says whether a path is expected and between which ends,
 * and IstEulerweg then checks the path step by step against the edge lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"
#include "analysen/Begruendung.h"

namespace {

struct TWegfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Meldung;  // was Finde Eulerweg zeigt
};

void PrintTo(const TWegfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class EulerwegBeispiele : public testing::TestWithParam<TWegfall> {};

TEST_P(EulerwegBeispiele, Meldung) {
  const TWegfall& F = GetParam();
  EXPECT_EQ(DeutscherText(Analysiere(Graph(F.Knoten, F.Kanten), TArt("eulerweg")).Text), F.Meldung);
}

// Degrees fix the ends: in DreieckMitStiel, C has 3 and D has 1, so the path runs from C to D and
// must leave CD for last. In LosesEnde, X is an end with degree 1 although it isn't in the node
// list. ZweiDreiecke has even degrees throughout and fails just because its edges are not
// connected.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerwegBeispiele,
    testing::Values(
        TWegfall{"HausVomNikolaus",
                 "ABCDE",
                 {"AB", "BC", "CD", "DA", "AC", "BD", "CE", "DE"},
                 "AC-CE-ED-DB-BC-CD-DA-AB-"},
        TWegfall{"EineKante", "AB", {"AB"}, "AB-"}, TWegfall{"Pfad", "ABC", {"BC", "AB"}, "AB-BC-"},
        // Lauter gerade Grade: derselbe Weg wie Finde Eulerkreis.
        TWegfall{"Dreieck", "ABC", {"AB", "BC", "CA"}, "AC-CB-BA-"},
        TWegfall{"DreieckMitStiel", "ABCD", {"AB", "BC", "CA", "CD"}, "CA-AB-BC-CD-"},
        // Ein loses Ende kann Anfang oder Ende sein.
        TWegfall{"LosesEnde", "AB", {"AB", "BX"}, "AB-BX-"}, TWegfall{"OhneKanten", "AB", {}, ""},
        TWegfall{"Koenigsberg",
                 "KNSL",
                 {"KN", "KN", "KS", "KS", "KL", "NL", "SL"},
                 "Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: K (5), N (3), S (3), L "
                 "(3); erlaubt sind höchstens zwei."},
        TWegfall{"ZweiDreiecke",
                 "ABCDEF",
                 {"AB", "BC", "CA", "DE", "EF", "FD"},
                 "Nein, es gibt keinen Eulerweg! Die Kanten zerfallen in 2 getrennte Teile."},
        TWegfall{"UngeradeUndGetrennt",
                 "ABCDEFGH",
                 {"AB", "AC", "AD", "EF", "GH"},
                 "Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: A (3), B (1), C (1), D "
                 "(1), E (1), F (1), G (1), H (1); erlaubt sind höchstens zwei. Außerdem "
                 "zerfallen die Kanten in 3 getrennte Teile."}),
    [](const testing::TestParamInfo<TWegfall>& I) { return std::string(I.param.Name); });

// Ein Eulerweg: jede Kantenzeile genau einmal, in Gehrichtung, jeder Schritt beginnt, wo der
// vorige endet; bei zwei ungeraden Knoten von dem ersten zum zweiten.
::testing::AssertionResult IstEulerweg(const TGraph& G, const TWeg& W, const TEulerlage& L) {
  // Comes first because the later index accesses rely on one step per edge line. The graph must
  // have at least one edge, since the end check reads step 1.
  if (W.Liste.Anzahl != G.AnzKanten) return ::testing::AssertionFailure() << "nicht alle Kanten";
  std::vector<int> Zeilen;
  for (int j = 1; j <= W.Liste.Anzahl; ++j) {
    const TKante& S = W.Liste.Kanten[j];
    // Parallel edges look alike, so the step carries its line number to show which of them was
    // used.
    const TKante& K = G.Kanten[W.Kennung[j].Kante];
    // An edge may be walked against the direction in which it was typed.
    if (!(S == K) && !(S == TKante{K.Knoten2, K.Knoten1}))
      return ::testing::AssertionFailure() << "Schritt " << j << " passt nicht zu seiner Zeile";
    if (j > 1 && W.Liste.Kanten[j - 1].Knoten2 != S.Knoten1)
      return ::testing::AssertionFailure() << "Lücke vor Schritt " << j;
    Zeilen.push_back(W.Kennung[j].Kante);
  }
  // With as many steps as edges, the sorted line numbers must read 1 to AnzKanten. A line used
  // twice shows up as a gap: 1, 2, 2 fails at 3.
  std::sort(Zeilen.begin(), Zeilen.end());
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (Zeilen[std::size_t(k - 1)] != k) return ::testing::AssertionFailure() << "Zeile " << k;
  }
  const char Anfang = W.Liste.Kanten[1].Knoten1;
  const char Ende = W.Liste.Kanten[W.Liste.Anzahl].Knoten2;
  // Without odd nodes the path has to close; otherwise the order in Ungerade decides which is
  // start and which is end. The caller gets here only after HatEulerweg.
  if (L.Ungerade.empty() ? Anfang != Ende
                         : Anfang != L.Ungerade[0].Zeichen || Ende != L.Ungerade[1].Zeichen)
    return ::testing::AssertionFailure() << "falsche Enden";
  return ::testing::AssertionSuccess();
}

TEST(Eulerweg, ZufallsgraphenBisHundertKanten) {
  // The fixed seed repeats the same graphs in each run, so a round number from the trace is enough
  // to find a failure again.
  std::mt19937 Zufall(99);
  int Gefunden = 0;
  for (int Runde = 0; Runde < 400; ++Runde) {
    SCOPED_TRACE(Runde);
    // Auch volle hundert Kanten mit zwei ungeraden Knoten: dann steht die Hilfskante als 101.
    const int m = Runde % 10 == 0 ? MaxKanten : 1 + Runde % 40;
    // Every third round takes WilderGraph and ignores m: round 20 would have MaxKanten edges, but
    // 20 % 3 is 2, so it gets the sizes 4 and 8.
    const TGraph G = Runde % 3 == 2 ? WilderGraph(Zufall, Runde % 8, Runde % 12)
                                    : Eulerscher(Zufall, 2 + Runde % 9, m, Runde % 3 == 1);
    const TEulerlage L = Eulerlage(G);
    const TWeg W = EulerwegWeg(G);
    if (G.AnzKanten == 0 || !L.HatEulerweg()) {
      // Where no path exists the result must be empty, not a partial path.
      ASSERT_EQ(W.Liste.Anzahl, 0);
      continue;
    }
    ++Gefunden;
    ASSERT_TRUE(IstEulerweg(G, W, L));
    if (L.Ungerade.empty()) {
      ASSERT_EQ(Text(W.Liste, "-"), Text(G.FindeEulerkreis(), "-"));
    }
  }
  // Keeps the test from passing by way of the continue branch alone: 267 of the 400 rounds use
  // Eulerscher, and more than 250 must really deliver a path.
  EXPECT_GT(Gefunden, 250);
}

}  // namespace
