/*
 * Checks the conversion between the typed lists of nodes and edges and the graph, in both
 * directions. GraphAusZeilen turns lines of Unicode text into a graph of Latin-1 characters or
 * throws EGraphFehler; KnotenZeilen and KantenZeilen turn a graph back into lines, and one test
 * feeds their output to the reader again and expects an equal graph. The last tests pin the exact
 * text of edge lists and of the grid of an adjacency matrix, spaces included.
 */
#include <gtest/gtest.h>

#include <random>

#include "Graphen.h"
#include "analysen/Analyse.h"
#include "graph/Listen.h"
#include "texte/Fehler.h"

namespace {

TEingabezeilen Zeilen(std::initializer_list<std::u32string> Z) {
  return TEingabezeilen(Z);
}

// A line counts as blank only when it has no characters: U" " becomes a node named space, while
// U"" takes up no slot. Surplus characters are dropped, so "XYZ" gives X and "ABC" gives the edge
// AB.
TEST(GraphAusZeilen, NimmtErsteZeichenUndUeberspringtLeereZeilen) {
  const TGraph G = GraphAusZeilen(Zeilen({U"XYZ", U"", U"B", U" "}),
                                  Zeilen({U"ABC", U"", U"A", U"\u00e9\u00c4"}));
  ASSERT_EQ(G.AnzKnoten, 3);
  EXPECT_EQ(G.Knoten[1], 'X');
  EXPECT_EQ(G.Knoten[2], 'B');
  EXPECT_EQ(G.Knoten[3], ' ');
  EXPECT_EQ(G.Knoten[4], ' ');  // freie Plätze bleiben leer
  ASSERT_EQ(G.AnzKanten, 3);
  EXPECT_EQ(G.Kanten[1], (TKante{'A', 'B'}));
  // A line with a single character is still an edge; its missing second end is stored as the
  // character 0, not as a space.
  EXPECT_EQ(G.Kanten[2], (TKante{'A', '\0'}));
  EXPECT_EQ(G.Kanten[3], (TKante{'\xe9', '\xc4'}));  // Latin-1: ein Byte je Zeichen
  // Free edge slots hold two spaces, which keeps them distinct from an edge whose second end is
  // the character 0.
  EXPECT_EQ(G.Kanten[4], (TKante{' ', ' '}));
}

TEST(GraphAusZeilen, LeereListenGebenLeerenGraphen) {
  const TGraph G = GraphAusZeilen({}, {});
  EXPECT_EQ(G.AnzKnoten, 0);
  EXPECT_EQ(G.AnzKanten, 0);
}

TEST(GraphAusZeilen, VolleKapazitaetPasst) {
  TEingabezeilen Knoten(MaxKnoten, U"K");
  TEingabezeilen Kanten(MaxKanten, U"KK");
  // The list now has MaxKanten + 1 lines, yet it must pass because the limit applies to the
  // entries left after skipping.
  Kanten.insert(Kanten.begin(), U"");  // leere Zeilen zählen nicht zur Grenze
  const TGraph G = GraphAusZeilen(Knoten, Kanten);
  EXPECT_EQ(G.AnzKnoten, MaxKnoten);
  EXPECT_EQ(G.AnzKanten, MaxKanten);
}

// One input that must be refused. Each case leaves one of the two lists empty, so the error can
// only come from the other.
struct TAblehnung {
  const char* Name;
  TEingabezeilen Knoten;
  TEingabezeilen Kanten;
  int Code;
  std::string Meldung;
};

// GoogleTest finds this function through the argument's type and prints the short name instead of
// the raw bytes of the struct.
void PrintTo(const TAblehnung& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class GraphAusZeilenLehntAb : public testing::TestWithParam<TAblehnung> {};

TEST_P(GraphAusZeilenLehntAb, MitDeutscherMeldung) {
  const TAblehnung& F = GetParam();
  try {
    (void)GraphAusZeilen(F.Knoten, F.Kanten);
    // Without this line, an input that is wrongly accepted would leave the try block quietly and
    // the test would pass.
    FAIL() << "keine Ablehnung";
  } catch (const EGraphFehler& Fehler) {
    EXPECT_EQ(Fehler.ErrorCode, F.Code);
    EXPECT_EQ(std::string(Fehler.what()), F.Meldung);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GraphAusZeilenLehntAb,
    testing::Values(
        TAblehnung{"SiebenundzwanzigKnoten",
                   TEingabezeilen(27, U"A"),
                   {},
                   Fehlercode::ZuGross,
                   "Die Liste der Knoten hat 27 Einträge; ein Graph hat höchstens 26 Knoten"},
        TAblehnung{"VierhunderteinsKanten",
                   {},
                   TEingabezeilen(401, U"AB"),
                   Fehlercode::ZuGross,
                   "Die Liste der Kanten hat 401 Einträge; ein Graph hat höchstens 400 Kanten"},
        TAblehnung{"EuroAlsKnoten",
                   Zeilen({U"A", U"", U"\u20acX"}),
                   {},
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 3 der Liste der Knoten: Das Zeichen € kann Graphen nicht speichern; "
                   "erlaubt sind Buchstaben, Ziffern, Umlaute und die üblichen Satzzeichen"},
        TAblehnung{"ZweitesKantenzeichen",
                   {},
                   Zeilen({U"AB", U"A\U0001F600"}),
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 2 der Liste der Kanten: Das Zeichen 😀 kann Graphen nicht speichern; "
                   "erlaubt sind Buchstaben, Ziffern, Umlaute und die üblichen Satzzeichen"},
        // Das Byte 0x1A beendet eine Graphdatei: gespeichert ließe sich der Graph nie mehr öffnen.
        TAblehnung{"StrgZAlsKnoten",
                   Zeilen({U"A", U"\x1a"}),
                   {},
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 2 der Liste der Knoten enthält das Steuerzeichen U+001A; es beendet eine "
                   "Graphdatei und kann darum kein Knotenname sein"},
        TAblehnung{"StrgZAlsZweitesKantenende",
                   {},
                   Zeilen({U"", U"A\x1a"}),
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 2 der Liste der Kanten enthält das Steuerzeichen U+001A; es beendet eine "
                   "Graphdatei und kann darum kein Knotenname sein"},
        // Ein CR liest die Datei als Teil des Zeilenendes: aus "A\rB" würde nach dem Speichern
        // die Kante A mit dem Zeichen 0, aus dem Knoten "\r" eine leere Zeile.
        TAblehnung{"CRAlsZweitesKantenende",
                   {},
                   Zeilen({U"A\rB"}),
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 1 der Liste der Kanten enthält das Steuerzeichen U+000D (Wagenrücklauf); "
                   "eine Graphdatei kann es nicht halten, darum kann es kein Knotenname sein"},
        TAblehnung{"CRAlsKnoten",
                   Zeilen({U"A", U"\r"}),
                   {},
                   Fehlercode::ZeichenUngueltig,
                   "Zeile 2 der Liste der Knoten enthält das Steuerzeichen U+000D (Wagenrücklauf); "
                   "eine Graphdatei kann es nicht halten, darum kann es kein Knotenname sein"}),
    [](const testing::TestParamInfo<TAblehnung>& I) { return std::string(I.param.Name); });

// Die Meldung spricht zum Schüler; das Genaue steht für die Lehrkraft darunter.
TEST(GraphAusZeilen, FremdesZeichenGenauerDarunter) {
  try {
    (void)GraphAusZeilen({U"\u20ac"}, {});
    FAIL() << "keine Ablehnung";
  } catch (const EGraphFehler& Fehler) {
    // The hint travels in its own field as a message still to be translated, apart from the text
    // that what() returns.
    EXPECT_EQ(DeutscherText(Fehler.Hinweis),
              "Knotennamen sind Zeichen aus Latin-1 (U+0000 bis U+00FF); € ist U+20AC.");
  }
}

TEST(GraphAusZeilen, AndereSteuerzeichenBleibenErlaubt) {
  // Nur die verwendeten Zeichen zählen: U+001A hinter den beiden Kantenzeichen landet nie in der
  // Datei.
  const TGraph G = GraphAusZeilen(Zeilen({U"\t", U"\x1b"}), Zeilen({U"\t\x1b", U"AB\x1a"}));
  EXPECT_EQ(G.Knoten[1], '\t');
  EXPECT_EQ(G.Knoten[2], '\x1b');
  EXPECT_EQ(G.Kanten[1], (TKante{'\t', '\x1b'}));
  EXPECT_EQ(G.Kanten[2], (TKante{'A', 'B'}));
}

TEST(GraphAusZeilen, ZeichenHinterDenGenutztenWerdenNichtGeprueft) {
  const TGraph G = GraphAusZeilen(Zeilen({U"A\u20ac"}), Zeilen({U"AB\u20ac"}));
  EXPECT_EQ(G.Knoten[1], 'A');
  EXPECT_EQ(G.Kanten[1], (TKante{'A', 'B'}));
}

TEST(Listen, ZeilenDesGraphenGebenIhnZurueck) {
  const TGraph G = Graph("AB", {"BA", "A"});
  EXPECT_EQ(KnotenZeilen(G), (std::vector<TLatin1Text>{"A", "B"}));
  // The length 2 is needed: built from the bare literal, the string would end before the character
  // 0 and hold only "A".
  EXPECT_EQ(KantenZeilen(G, ','), (std::vector<TLatin1Text>{"BA", std::string("A\0", 2)}));
}

TEST(Listen, KantenzeilenZeigenGewichteMitDemTrennerDerSprache) {
  // "BA" has no weight and "AB 1" has an explicit one; the lines must keep them apart, and a
  // weight of 0 must not vanish either.
  const TGraph G = Graph("AB", {"AB 7", "BA", "AA 2,5", "BB 0", "AB -0.125", "AB 1"});
  EXPECT_EQ(KantenZeilen(G, ','),
            (std::vector<TLatin1Text>{"AB 7", "BA", "AA 2,5", "BB 0", "AB -0,125", "AB 1"}));
  EXPECT_EQ(KantenZeilen(G, '.'),
            (std::vector<TLatin1Text>{"AB 7", "BA", "AA 2.5", "BB 0", "AB -0.125", "AB 1"}));
}

// Was die Listen zeigen, liest sich als derselbe Graph zurück, in jeder Sprache.
TEST(Listen, GewichteteZeilenGebenDenGraphenZurueck) {
  // The fixed seed yields the same sequence of random numbers on each run, so a failure can be
  // repeated.
  std::mt19937 Zufall(11);
  using namespace std::string_view_literals;
  // Leerzeichen und das Zeichen 0 als Ende, vor dem Gewicht.
  std::vector<TGraph> Graphen{Graph(" A", {"   3", "A  7", "A 7"}), Graph("A", {"A\0 2,5"sv})};
  for (int Runde = 0; Runde < 50; ++Runde) {
    // Runde also sets the size: round 0 asks for one node and no edges, round 49 for 98 edges. The
    // node count starts again at 1 after MaxKnoten.
    Graphen.push_back(Zufallsgraph(Zufall, 1 + Runde % MaxKnoten, Runde * 2));
    Zufallsgewichte(Zufall, Graphen.back());
  }
  for (const TGraph& G : Graphen) {
    for (char Trenner : {',', '.'}) {
      TEingabezeilen Knoten;
      TEingabezeilen Kanten;
      for (const TLatin1Text& Z : KnotenZeilen(G))
        Knoten.emplace_back(Z.begin(), Z.end());
      for (const TLatin1Text& Z : KantenZeilen(G, Trenner)) {
        std::u32string Zeile;
        // The step through unsigned char matters where char is signed: the byte 0xE4 would
        // otherwise be sign-extended to 0xFFFFFFE4 instead of becoming U+00E4.
        for (char c : Z)
          Zeile += static_cast<char32_t>(static_cast<unsigned char>(c));
        Kanten.push_back(Zeile);
      }
      // The reader is not told which separator was used, so it has to understand "2,5" and "2.5"
      // alike.
      EXPECT_EQ(GraphAusZeilen(Knoten, Kanten), G) << Trenner;
    }
  }
}

TEST(Listen, KantenlisteTextSetztTrennerHinterJedenEintrag) {
  TKantenliste L;
  EXPECT_EQ(KantenlisteText(L, ", "), "");
  L.Anzahl = 1;
  // Entries start at index 1, and Anzahl has to be raised by hand along with them.
  L.Kanten[1] = TKante{'C', 'D'};
  EXPECT_EQ(KantenlisteText(L, ", "), "CD, ");
  L.Anzahl = 2;
  L.Kanten[2] = TKante{'D', 'E'};
  // The separator also follows the last entry; a caller that joins further text must expect it.
  EXPECT_EQ(KantenlisteText(L, "-"), "CD-DE-");
}

// Die Zeilen des Gitters für --steps: Steuerzeichen als Sinnbild, Schlinge auf der Diagonale.
TEST(Listen, GitterzeilenWieDasGitter) {
  const TAnalyse& Matrix = *AnalyseNach("adjazenzmatrix");
  const TGraph G = Graph("\tB", {"\tB", "BB"});
  // The edge from tab to B appears in both rows because the graph is undirected; the loop BB gives
  // the 1 at the lower right.
  EXPECT_EQ(Gitterzeilen(*Analysiere(G, Matrix).Gitter),
            (std::vector<std::string>{"   ␉ B", "␉: 0 1", "B: 1 1"}));
  // A graph without nodes yields no lines at all, not even a header.
  EXPECT_TRUE(Gitterzeilen(*Analysiere(TGraph(), Matrix).Gitter).empty());
  // Breitere Köpfe und Einträge: jede Spalte so breit wie ihr breitester, rechtsbündig.
  TGitterinhalt Breit;
  // Width is counted in characters, not bytes: "A₁" takes four bytes in UTF-8 but two columns.
  // Each column here is two wide, so "B" and "0" get a space in front, whereas the row label "B:"
  // is padded behind to the width of "A₁:".
  Breit.Kopf = {"A₁", "B", "A₂"};
  Breit.Zellen = {{"0", "12", "1"}, {"12", "0", "0"}, {"1", "0", "2"}};
  Breit.Sichtbar = 3;
  EXPECT_EQ(Gitterzeilen(Breit), (std::vector<std::string>{"    A₁  B A₂", "A₁:  0 12  1",
                                                           "B:  12  0  0", "A₂:  1  0  2"}));
}

}  // namespace
