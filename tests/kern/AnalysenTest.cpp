/*
 * Checks the adjacency matrix, the depth-first and breadth-first searches and the adjacency list
 * text of a graph. Tables of small named cases give exact expected results, and tests with fixed
 * random seeds add properties that must hold for larger graphs. There the matrix is compared with
 * a plain triple loop, which also serves as the yardstick for the neighbourhood masks. The edges
 * returned by both searches are checked against components that PruefeWald works out for itself
 * from the matrix, so an error in the matrix would reach those checks too.
 */
#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "aufzeichnung/Ergebnis.h"
#include "graph/Graphabfragen.h"
#include "graph/Listen.h"
#include "graph/Nachbarschaft.h"

namespace {

// Matrix als Zeilen von Ziffern für die Plätze 1 .. n.
std::vector<std::string> Ziffern(const TMatrix& M, int n = AltePlatzzahl) {
  std::vector<std::string> Zeilen;
  for (int i = 1; i <= n; ++i) {
    std::string Z;
    // Each entry becomes exactly one character, so column j of a row is its j-th digit. This holds
    // for entries from 0 to 9.
    for (int j = 1; j <= n; ++j)
      Z += static_cast<char>('0' + M[i][j]);
    Zeilen.push_back(Z);
  }
  return Zeilen;
}

// Knoten holds one character per place and each string in Kanten the two ends of one edge.
// Erwartet needs ten rows of ten digits, since Ziffern is called there with its default size.
struct TMatrixfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::vector<std::string> Erwartet;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay next to the
// struct. Failures then show the name of the case instead of its raw bytes.
void PrintTo(const TMatrixfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

// The table cases run as Faelle/Adjazenzmatrix, apart from the plain TESTs below that carry the
// same suite name. A test filter has to match both forms to run them all.
class Adjazenzmatrix : public testing::TestWithParam<TMatrixfall> {};

TEST_P(Adjazenzmatrix, AlleHundertEintraege) {
  const TMatrixfall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  const TMatrix M = G.Adjazenzmatrix();
  EXPECT_EQ(Ziffern(M), F.Erwartet);
  // Über die zehn Plätze hinaus hat ein kleiner Graph keine, auch keine freien: dort bleibt
  // alles 0, selbst bei Kanten mit Leerzeichen.
  for (int i = 1; i <= MaxKnoten; ++i) {
    // The sum covers row and column in one go: with i running over all places, every entry that
    // has at least one index beyond the old places is visited.
    for (int j = AltePlatzzahl + 1; j <= MaxKnoten; ++j)
      ASSERT_EQ(M[i][j] + M[j][i], 0) << i << " " << j;
  }
}

const std::string Null = "0000000000";

// Row i, digit j stands for the pair of places i and j. In Beispiel the doubled BC still gives a
// single 1. In GleicherName the edge AB fits both places called A, so row 2 reads 1010000000. In
// ZweiLeerzeichen places 3 to 10 are all blank and match each other and themselves, hence eight
// ones per row, the diagonal included.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Adjazenzmatrix,
    testing::Values(
        TMatrixfall{"Beispiel",
                    "ABCDEF",
                    {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                    {"0111100000", "1010100000", "1100100000", "1000010000", "1110010000",
                     "0001100000", Null, Null, Null, Null}},
        TMatrixfall{"Leer", "", {}, {Null, Null, Null, Null, Null, Null, Null, Null, Null, Null}},
        TMatrixfall{"UmgekehrteKante",
                    "AB",
                    {"BA"},
                    {"0100000000", "1000000000", Null, Null, Null, Null, Null, Null, Null, Null}},
        TMatrixfall{
            "SchlingeUndKante",
            "ABC",
            {"AA", "BC"},
            {"1000000000", "0010000000", "0100000000", Null, Null, Null, Null, Null, Null, Null}},
        TMatrixfall{"GrossUndKlein",
                    "Ab",
                    {"AB"},
                    {Null, Null, Null, Null, Null, Null, Null, Null, Null, Null}},
        TMatrixfall{"ZweitesEndeNull",
                    "AB",
                    {"A"},
                    {Null, Null, Null, Null, Null, Null, Null, Null, Null, Null}},
        TMatrixfall{"FremderKnoten",
                    "AB",
                    {"AX"},
                    {Null, Null, Null, Null, Null, Null, Null, Null, Null, Null}},
        // Freie Plätze tragen ein Leerzeichen und hängen an einer Kante mit Leerzeichen.
        TMatrixfall{"KanteZumLeerzeichen",
                    "ABC",
                    {"A ", "BC"},
                    {"0001111111", "0010000000", "0100000000", "1000000000", "1000000000",
                     "1000000000", "1000000000", "1000000000", "1000000000", "1000000000"}},
        TMatrixfall{"ZweiLeerzeichen",
                    "AB",
                    {"  "},
                    {Null, Null, "0011111111", "0011111111", "0011111111", "0011111111",
                     "0011111111", "0011111111", "0011111111", "0011111111"}},
        TMatrixfall{
            "GleicherName",
            "ABA",
            {"AB"},
            {"0100000000", "1010000000", "0100000000", Null, Null, Null, Null, Null, Null, Null}}),
    [](const testing::TestParamInfo<TMatrixfall>& I) { return std::string(I.param.Name); });

TEST(Adjazenzmatrix, ImmerSymmetrischUndNullEins) {
  std::mt19937 Zufall(7);
  for (int Runde = 0; Runde < 200; ++Runde) {
    // Node counts cycle from 1 to MaxKnoten and edge counts from 0 to 100. The two cycles run
    // separately, so sparse and dense graphs occur at different sizes.
    const TMatrix M = Zufallsgraph(Zufall, 1 + Runde % MaxKnoten, Runde % 101).Adjazenzmatrix();
    for (int i = 1; i <= MaxKnoten; ++i) {
      for (int j = 1; j <= MaxKnoten; ++j) {
        ASSERT_EQ(M[i][j], M[j][i]);
        ASSERT_TRUE(M[i][j] == 0 || M[i][j] == 1);
      }
    }
  }
}

// Die Matrix, wie sie definiert ist: jedes Paar von Plätzen (die ersten zehn, bei mehr Knoten
// die der Knoten) mit jeder Kantenzeile verglichen.
TMatrix DreifacheSchleife(const TGraph& G) {
  // Relies on a new TMatrix being all zeros, as the loops below only ever set ones.
  TMatrix M;
  // A graph with 4 nodes is compared over 10 places, one with 14 over 14. Free places therefore
  // count only among the first ten.
  const int Plaetze = std::max(10, G.AnzKnoten);
  for (int i = 1; i <= Plaetze; ++i) {
    for (int j = 1; j <= Plaetze; ++j) {
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante& K = G.Kanten[k];
        // An edge counts in both directions, which makes the result symmetric whatever order its
        // ends were written in.
        if ((K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j]) ||
            (K.Knoten1 == G.Knoten[j] && K.Knoten2 == G.Knoten[i]))
          M[i][j] = 1;
      }
    }
  }
  return M;
}

// Ein Durchgang über die Kanten gibt dieselbe Matrix: Leerzeichen, doppelte Namen, Schlingen,
// das Zeichen 0 und freie Plätze mit anderen Zeichen als dem Leerzeichen.
TEST(Adjazenzmatrix, WieDieDreifacheSchleife) {
  std::mt19937 Zufall(4711);
  for (int Runde = 0; Runde < 600; ++Runde) {
    SCOPED_TRACE(Runde);
    // Node counts include 0 and MaxKnoten. Every third round fills the edge table to MaxKanten,
    // the others use 0 to 39 edges.
    TGraph G =
        WilderGraph(Zufall, Runde % (MaxKnoten + 1), Runde % 3 == 0 ? MaxKanten : Runde % 40);
    // Applies to rounds 1, 5, 9 and so on. The literal has five usable characters: the escape ends
    // before X, so index 3 is the character 0 and index 4 is X. The upper bound of the draw has to
    // change together with the literal.
    if (Runde % 4 == 1) {
      // Freie Plätze, wie sie kein Leser hinterlässt: Zeichen der Kanten statt Leerzeichen.
      for (int i = G.AnzKnoten + 1; i <= MaxKnoten; ++i)
        G.Knoten[i] = "AB \0X"[std::uniform_int_distribution<int>(0, 4)(Zufall)];
    }
    // Has to come after the free places were overwritten, because the reference reads their names
    // as well.
    const TMatrix Erwartet = DreifacheSchleife(G);
    ASSERT_EQ(Ziffern(G.Adjazenzmatrix(), MaxKnoten), Ziffern(Erwartet, MaxKnoten));
    const TNachbarschaft N = NachbarschaftMitZeilen(G);
    for (int i = 1; i <= Platzzahl(G); ++i) {
      for (int j = 1; j <= Platzzahl(G); ++j) {
        // The stored line for a pair of places must be the one ErsteKante finds for their two
        // names, also where names repeat or no edge fits.
        ASSERT_EQ(N.ErsteZeile[i][j], ErsteKante(G, G.Knoten[i], G.Knoten[j])) << i << " " << j;
        // Place j sits in bit j - 1 of the mask: place 1 is bit 0, and for j = 4 the mask is
        // shifted by 3.
        ASSERT_EQ((N.Masken[i] >> (j - 1)) & 1, Erwartet[i][j]);
      }
    }
  }
}

// Tiefe and Breite hold the tree edges in the order they are found, the place already reached
// first. Every edge is followed by a comma and a blank, the last one too, so the expected texts
// end that way.
struct TDurchlauffall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Tiefe;
  std::string Breite;
};

void PrintTo(const TDurchlauffall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Traversierung : public testing::TestWithParam<TDurchlauffall> {};

TEST_P(Traversierung, Baumkanten) {
  const TDurchlauffall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  EXPECT_EQ(Text(G.Tiefensuche(), ", "), F.Tiefe);
  EXPECT_EQ(Text(G.Breitensuche(), ", "), F.Breite);
}

// Neighbours are taken by place, not by edge order: Stern lists DA first, yet the result begins
// with AB. In Beispiel the depth-first search goes A, B, C, E, F and then back to D, giving FD.
// The breadth-first search reaches F from D, which comes before E in the queue, giving DF. In
// GleicherName the second A is a place of its own, hence BA.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Traversierung,
    testing::Values(
        TDurchlauffall{"Beispiel",
                       "ABCDEF",
                       {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                       "AB, BC, CE, EF, FD, ",
                       "AB, AC, AD, AE, DF, "},
        TDurchlauffall{"Leer", "", {}, "", ""}, TDurchlauffall{"OhneKanten", "ABC", {}, "", ""},
        TDurchlauffall{"DreiBaeume", "ABCDEF", {"AB", "CD", "EF"}, "AB, CD, EF, ", "AB, CD, EF, "},
        TDurchlauffall{"EineKante", "ABCD", {"BD"}, "BD, ", "BD, "},
        TDurchlauffall{"Stern", "ABCD", {"DA", "CA", "BA"}, "AB, AC, AD, ", "AB, AC, AD, "},
        TDurchlauffall{"Pfad", "ABCD", {"DC", "CB", "BA"}, "AB, BC, CD, ", "AB, BC, CD, "},
        TDurchlauffall{"Schlinge", "ABC", {"AA", "BC"}, "BC, ", "BC, "},
        TDurchlauffall{"GleicherName", "ABA", {"AB"}, "AB, BA, ", "AB, BA, "},
        TDurchlauffall{"KanteZumLeerzeichen", "ABC", {"A ", "BC"}, "BC, ", "BC, "},
        TDurchlauffall{"Vollstaendig10",
                       "ABCDEFGHIJ",
                       {"AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "BC", "BD", "BE",
                        "BF", "BG", "BH", "BI", "BJ", "CD", "CE", "CF", "CG", "CH", "CI", "CJ",
                        "DE", "DF", "DG", "DH", "DI", "DJ", "EF", "EG", "EH", "EI", "EJ", "FG",
                        "FH", "FI", "FJ", "GH", "GI", "GJ", "HI", "HJ", "IJ"},
                       "AB, BC, CD, DE, EF, FG, GH, HI, IJ, ",
                       "AB, AC, AD, AE, AF, AG, AH, AI, AJ, "}),
    [](const testing::TestParamInfo<TDurchlauffall>& I) { return std::string(I.param.Name); });

// Wald über die Plätze: jede Kante verbindet Nachbarn, jeder Platz außer den Wurzeln
// wird genau einmal erreicht, und die Wurzeln sind die kleinsten Plätze ihrer Komponente.
void PruefeWald(const TGraph& G, const TKantenliste& L) {
  const TMatrix M = G.Adjazenzmatrix();
  // Places count from 1, so index 0 stays unused. The value 0 means that the place has no
  // component yet.
  std::vector<int> Komponente(static_cast<std::size_t>(G.AnzKnoten) + 1, 0);
  int AnzKomponenten = 0;
  for (int s = 1; s <= G.AnzKnoten; ++s) {
    if (Komponente[static_cast<std::size_t>(s)] != 0) continue;
    ++AnzKomponenten;
    std::queue<int> Offen;
    Offen.push(s);
    Komponente[static_cast<std::size_t>(s)] = AnzKomponenten;
    while (!Offen.empty()) {
      const int a = Offen.front();
      Offen.pop();
      for (int b = 1; b <= G.AnzKnoten; ++b) {
        // A component number is given when a place enters the queue, so no place is queued twice.
        // Loops change nothing, as a already has its number.
        if (M[a][b] > 0 && Komponente[static_cast<std::size_t>(b)] == 0) {
          Komponente[static_cast<std::size_t>(b)] = AnzKomponenten;
          Offen.push(b);
        }
      }
    }
  }
  // A spanning forest has one edge fewer than places in each tree: 6 nodes in 2 components need 4
  // edges. A failed ASSERT leaves only this function, and the calling test carries on.
  ASSERT_EQ(L.Anzahl, G.AnzKnoten - AnzKomponenten);
  // Die Zufallsgraphen haben eindeutige Namen A, B, ...: Namen sind hier Plätze.
  std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
  for (int k = 1; k <= L.Anzahl; ++k) {
    const int a = L.Kanten[k].Knoten1 - 'A' + 1;
    const int b = L.Kanten[k].Knoten2 - 'A' + 1;
    ASSERT_GT(M[a][b], 0) << "keine Kante " << k;
    // The second end is the newly reached place, so it may occur just once. The first end may
    // repeat, as A does in AB, AC, AD.
    ASSERT_FALSE(Erreicht[static_cast<std::size_t>(b)]) << "zweimal erreicht: " << k;
    ASSERT_EQ(Komponente[static_cast<std::size_t>(a)], Komponente[static_cast<std::size_t>(b)]);
    Erreicht[static_cast<std::size_t>(b)] = true;
  }
}

TEST(Traversierung, ZufallsgraphenGebenSpannendenWald) {
  std::mt19937 Zufall(99);
  for (int Runde = 0; Runde < 300; ++Runde) {
    // With 0 to 59 edges on 1 to MaxKnoten nodes, both graphs of many components and connected
    // ones can arise.
    const TGraph G = Zufallsgraph(Zufall, 1 + Runde % MaxKnoten, Runde % 60);
    SCOPED_TRACE(Runde);
    PruefeWald(G, G.Tiefensuche());
    PruefeWald(G, G.Breitensuche());
  }
  // PruefeWald turns names into places by their letter, so a case added to Grundfaelle must also
  // name its nodes A, B, C in order.
  for (const TGrundfall& F : Grundfaelle()) {
    SCOPED_TRACE(F.Name);
    PruefeWald(F.G, F.G.Tiefensuche());
    PruefeWald(F.G, F.G.Breitensuche());
  }
}

// Text holds one line per node, with a line break between lines but none after the last.
struct TListenfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Text;
};

void PrintTo(const TListenfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Adjazenzliste : public testing::TestWithParam<TListenfall> {};

TEST_P(Adjazenzliste, EineZeileJeKnoten) {
  const TListenfall& F = GetParam();
  EXPECT_EQ(AdjazenzlisteText(Graph(F.Knoten, F.Kanten)), F.Text);
}

// The doubled BC of Beispiel shows C just once in the line of B. A loop lists the node as its own
// neighbour, and an isolated node keeps its line with the blank after the colon, as in "C: ". The
// empty graph gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Adjazenzliste,
    testing::Values(
        TListenfall{"Beispiel",
                    "ABCDEF",
                    {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                    "A: B, C, D, E\nB: A, C, E\nC: A, B, E\nD: A, F\nE: A, B, C, F\nF: D, E"},
        TListenfall{"Leer", "", {}, ""},
        TListenfall{"SchlingeUndIsoliert", "ABC", {"AA", "AB"}, "A: A, B\nB: A\nC: "}),
    [](const testing::TestParamInfo<TListenfall>& I) { return std::string(I.param.Name); });

}  // namespace
