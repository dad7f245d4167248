#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "Graphen.h"
#include "dateien/Bloecke.h"
#include "dateien/Graphdatei.h"
#include "dateien/Lagedatei.h"

using namespace std::string_literals;

namespace {

const std::string Kopf = "3\r\nA\r\nB\r\nC\r\n---------------------\r\n1\r\nAB\r\n";

TGraphdatei LiesText(const std::string& Text) {
  TSpeicherquelle Quelle(Text);
  return LiesGraphdatei(Quelle);
}

// Die festen Orte als Text "Platz:x,y" in Einheiten des Quadrats, nach Platz geordnet.
std::string Orte(const TGraphdatei& D) {
  std::string Text;
  for (int i = 1; i <= D.Graph.AnzKnoten; ++i) {
    const TPunkt* P = D.Lage.Ort(i, D.Graph.Knoten[i]);
    if (P == nullptr) continue;
    if (!Text.empty()) Text += ' ';
    Text += std::to_string(i) + ':' + Lagezahl(P->x) + ';' + Lagezahl(P->y);
  }
  return Text;
}

struct TZahlfall {
  double Kreiseinheit;
  const char* Text;
};

class Lagezahlen : public testing::TestWithParam<TZahlfall> {};

// Der Kreis füllt das Quadrat: -1 ist 0, 1 ist 1; mit Punkt, vier Stellen, ohne Nullen am Ende.
TEST_P(Lagezahlen, SchreibenUndZurueck) {
  const TZahlfall& F = GetParam();
  EXPECT_EQ(Lagezahl(F.Kreiseinheit), F.Text);
  const std::optional<double> Zurueck = WertDerLagezahl(F.Text);
  ASSERT_TRUE(Zurueck);
  EXPECT_NEAR(*Zurueck, F.Kreiseinheit, 1e-4);
  EXPECT_EQ(Lagezahl(*Zurueck), F.Text);  // ein zweites Schreiben ändert nichts
}

INSTANTIATE_TEST_SUITE_P(Werte, Lagezahlen,
                         testing::Values(TZahlfall{-1, "0"}, TZahlfall{1, "1"}, TZahlfall{0, "0.5"},
                                         TZahlfall{-0.7, "0.15"}, TZahlfall{0.85, "0.925"},
                                         TZahlfall{0.951, "0.9755"}, TZahlfall{-1.1, "-0.05"},
                                         TZahlfall{1.00001, "1"}, TZahlfall{-1.00001, "0"},
                                         TZahlfall{3, "2"}, TZahlfall{0.12345678, "0.5617"}));

TEST(Lagezahlen, NurZahlenImBereich) {
  EXPECT_NEAR(*WertDerLagezahl("0,5"), 0, 1e-12);  // auch mit Komma
  EXPECT_NEAR(*WertDerLagezahl("+0.25"), -0.5, 1e-12);
  EXPECT_NEAR(*WertDerLagezahl(",5"), 0, 1e-12);
  EXPECT_NEAR(*WertDerLagezahl("1,"), 1, 1e-12);
  for (const char* Text : {"", "-", "+", ",", "0.5.5", "0,5.5", "1e3", "abc", "0.5x", "12", "-10.5",
                           "nan", "inf", "0x1", "--1", "1 ", "0000000000001"}) {
    EXPECT_FALSE(WertDerLagezahl(Text)) << Text;
  }
}

TEST(Bloecke, Schluesselzeilen) {
  for (const char* Zeile : {"Lage", "Lage  ", "Lage\t", "ab", "Richtung"})
    EXPECT_TRUE(IstSchluesselzeile(Zeile)) << Zeile;
  EXPECT_TRUE(IstSchluesselzeile(std::string(32, 'x')));
  for (const char* Zeile : {"", "L", " Lage", "Lage1", "La ge", "A 0.5 0.5", "L\xe4ge", "---"})
    EXPECT_FALSE(IstSchluesselzeile(Zeile)) << Zeile;
  EXPECT_FALSE(IstSchluesselzeile(std::string(33, 'x')));
}

TEST(Bloecke, TeilenUndUebergehen) {
  const std::vector<TBlock> B =
      Bloecke({"Beiwerk 1", "noch etwas", "Farben", "A rot", "Lage", "A 0 0", "", "Lage", "B 1 1"});
  ASSERT_EQ(B.size(), 3u);
  EXPECT_EQ(B[0].Schluessel, "Farben");
  EXPECT_EQ(B[0].Zeilen, std::vector<std::string>{"A rot"});
  EXPECT_EQ(B[1].Zeilen, (std::vector<std::string>{"A 0 0", ""}));
  // Der erste Block eines Schlüssels gilt.
  EXPECT_EQ(FindeBlock(B, "Lage"), &B[1]);
  EXPECT_EQ(FindeBlock(B, "Richtung"), nullptr);
  EXPECT_EQ(Blocktext(B[0]), "Farben\r\nA rot\r\n");
}

// Ohne feste Orte bleibt die Datei Byte für Byte, wie Graphtext sie schreibt; auch Orte für
// Plätze, die es nicht gibt oder die anders heißen, schreiben keinen Block.
TEST(Lagedatei, OhneFesteOrteKeinBlock) {
  const TGraph G = Graph("ABC", {"AB"});
  EXPECT_EQ(Dateitext(G, {}), Graphtext(G));
  EXPECT_EQ(Dateitext(G, {}), Kopf);
  TLage Fremd;
  Fremd.Setze(2, 'X', {0, 0});
  Fremd.Setze(7, 'A', {0, 0});
  EXPECT_EQ(Dateitext(G, Fremd), Kopf);
  EXPECT_EQ(Dateitext(TGraph(), {}), "0\r\n---------------------\r\n0\r\n");
}

TEST(Lagedatei, BlockHinterDerLetztenKante) {
  const TGraph G = Graph("ABC", {"AB"});
  TLage L;
  L.Setze(3, 'C', {1, 1});
  L.Setze(1, 'A', {-0.7, 0.85});
  // In der Folge der Knotenliste, nicht in der des Setzens; B steht, wo der Kreis es zeigt.
  const std::string Text = Dateitext(G, L);
  EXPECT_EQ(Text, Kopf + "Lage\r\nA 0.15 0.925\r\nB 0.933 0.75\r\nC 1 1\r\n");
  const TGraphdatei D = LiesText(Text);
  EXPECT_EQ(D.Graph, G);
  EXPECT_EQ(Orte(D), "1:0.15;0.925 2:0.933;0.75 3:1;1");
  // Ein Leser, der nach der letzten Kante aufhört, sieht nur den Graphen.
  TSpeicherquelle Alt(Text);
  EXPECT_EQ(LiesGraphtext(Alt), G);
}

// Die Lage steht in der Kodierung der Datei: schreibt Graphen UTF-8 mit Kennung (eine Kante aus
// Ã und ¤ läse sich sonst als ä), folgt der Block dahinter, und eine Datei aus einem Editor in
// UTF-8 (mit oder ohne Kennung) hat ihre Umlaute auch in der Lage als UTF-8.
TEST(Lagedatei, InDerKodierungDerDatei) {
  const TGraph G = Graph("A\xe4", {"\xc3\xa4"});
  TLage L;
  L.Setze(1, 'A', {-1, -1});
  L.Setze(2, '\xe4', {1, 1});
  const std::string Latin1 = Dateitext(G, L);
  EXPECT_FALSE(Latin1.starts_with("\xEF\xBB\xBF"));  // ä allein ist kein UTF-8
  EXPECT_TRUE(Latin1.ends_with("Lage\r\nA 0 0\r\n\xe4 1 1\r\n"));
  EXPECT_EQ(Orte(LiesText(Latin1)), "1:0;0 2:1;1");

  const TGraph H = Graph("AB", {"\xc3\xa4"});
  TLage M;
  M.Setze(2, 'B', {1, 1});
  const std::string Utf8 = Dateitext(H, M);
  ASSERT_TRUE(Utf8.starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(Utf8.ends_with("\xc3\x83\xc2\xa4\r\nLage\r\nA 0.5 0\r\nB 1 1\r\n"));
  EXPECT_EQ(LiesText(Utf8).Graph, H);
  EXPECT_EQ(Orte(LiesText(Utf8)), "1:0.5;0 2:1;1");

  for (const std::string Kennung : {"\xEF\xBB\xBF", ""}) {
    const std::string Editor = Kennung +
                               "2\n\xc3\xa4\nB\n-\n1\n\xc3\xa4"
                               "B\nLage\n\xc3\xa4 0.25 0.75\nB 1 1\n";
    const TGraphdatei D = LiesText(Editor);
    EXPECT_EQ(D.Graph, Graph("\xe4"
                             "B",
                             {"\xe4"
                              "B"}))
        << Kennung.size();
    EXPECT_EQ(Orte(D), "1:0.25;0.75 2:1;1") << Kennung.size();
  }
}

struct TBlockfall {
  const char* Name;
  std::string Knoten;
  std::string Schluss;  // hinter der letzten Kantenzeile
  std::string Orte;
};

void PrintTo(const TBlockfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Lageblock : public testing::TestWithParam<TBlockfall> {};

// Fehlt der Block, ist er nur zum Teil da oder beschädigt, gelten die guten Zeilen und für den
// Rest der Kreis; nie ein Fehler.
TEST_P(Lageblock, Lesen) {
  const TBlockfall& F = GetParam();
  std::string Text = std::to_string(F.Knoten.size()) + "\r\n";
  for (const char c : F.Knoten)
    Text += std::string(1, c) + "\r\n";
  Text += "-\r\n1\r\nAB\r\n" + F.Schluss;
  TGraphdatei D;
  ASSERT_NO_THROW(D = LiesText(Text));
  EXPECT_EQ(D.Graph.AnzKnoten, static_cast<int>(F.Knoten.size()));
  EXPECT_EQ(Orte(D), F.Orte);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lageblock,
    testing::Values(
        TBlockfall{"OhneBlock", "ABC", "", ""},
        TBlockfall{"AlterBeiwerk", "ABC", "BB\r\nCC\r\n", ""},
        TBlockfall{"Vollstaendig", "ABC", "Lage\r\nA 0 0\r\nB 0.5 1\r\nC 1 0\r\n",
                   "1:0;0 2:0.5;1 3:1;0"},
        TBlockfall{"NurEinKnoten", "ABC", "Lage\r\nB 0.25 0.75\r\n", "2:0.25;0.75"},
        TBlockfall{"NurLF", "ABC", "Lage\nA 0 0\nC 1 1", "1:0;0 3:1;1"},
        TBlockfall{"AndereFolge", "ABC", "Lage\r\nC 1 1\r\nA 0 0\r\n", "1:0;0 3:1;1"},
        TBlockfall{"KommaStattPunkt", "ABC", "Lage\r\nA 0,5 0,25\r\n", "1:0.5;0.25"},
        TBlockfall{"MehrLeerraum", "ABC", "Lage  \r\nA  0.5\t0.25  \r\n", "1:0.5;0.25"},
        TBlockfall{"BeschaedigteZeilen", "ABC",
                   "Lage\r\nA 0.5\r\nA0.5 0.5\r\nX 0 0\r\nB 1e3 0\r\nB 0 0 0\r\n\r\nC 1 1\r\n"
                   "B 0.5 0.5\r\n",
                   "2:0.5;0.5 3:1;1"},
        TBlockfall{"ZuWeitDraussen", "ABC", "Lage\r\nA 50 0\r\nB -0.5 1.5\r\n", "2:-0.5;1.5"},
        TBlockfall{"DoppelteNamen", "AAB", "Lage\r\nA 0 0\r\nA 1 1\r\nA 0.5 0.5\r\n",
                   "1:0;0 2:1;1"},
        TBlockfall{"LeerzeichenAlsKnoten", " AB", "Lage\r\n  0.25 0.75\r\n", "1:0.25;0.75"},
        TBlockfall{"UnbekannterBlockDavor", "ABC", "Richtung\r\nAB hin\r\nLage\r\nA 0 0\r\n",
                   "1:0;0"},
        TBlockfall{"UnbekannterBlockDanach", "ABC", "Lage\r\nA 0 0\r\nFarben\r\nB 1 1\r\n",
                   "1:0;0"},
        TBlockfall{"ZweimalLage", "ABC", "Lage\r\nA 0 0\r\nLage\r\nB 1 1\r\n", "1:0;0"},
        TBlockfall{"BeiwerkVorDemBlock", "ABC", "hallo Welt\r\n12\r\nLage\r\nB 1 1\r\n", "2:1;1"},
        TBlockfall{"KleinGeschrieben", "ABC", "lage\r\nA 0 0\r\n", ""},
        TBlockfall{"NachStrgZ", "ABC", "\x1aLage\r\nA 0 0\r\n", ""},
        TBlockfall{"LangeZeile", "ABC", "Lage\r\nA 0 0" + std::string(500, ' ') + "x\r\nB 1 1\r\n",
                   "2:1;1"}),
    [](const testing::TestParamInfo<TBlockfall>& I) { return std::string(I.param.Name); });

// Beliebig viel Beiwerk hinter den Kanten liest sich wie bisher: ein Block weit dahinter zählt
// nicht, und das Lesen hört vorher auf.
TEST(Lagedatei, BeiwerkHaeltNichtAuf) {
  const std::string Text = Kopf + std::string(3'000'000, 'x') + "\r\nLage\r\nA 0 0\r\n";
  int Bloecke = 0;
  TLeseverlauf Verlauf;
  Verlauf.Fortschritt = [&](std::uint64_t, std::uint64_t) { ++Bloecke; };
  TSpeicherquelle Quelle(Text);
  const TGraphdatei D = LiesGraphdatei(Quelle, Verlauf);
  EXPECT_EQ(D.Graph, Graph("ABC", {"AB"}));
  EXPECT_TRUE(D.Lage.Leer());
  EXPECT_LE(Bloecke, 6);  // 64 KiB je Block: höchstens etwas mehr als die erlaubten 256 KiB
}

// Zufällige Graphen mit zufälligen Lagen, auch mit Leerzeichen, Latin-1 und doppelten Namen:
// Geschriebenes liest sich als derselbe Graph und dieselben Orte (auf vier Stellen), und ein
// zweites Schreiben ergibt dieselben Bytes.
TEST(Lagedatei, GeschriebenesLiestSichGleichZurueck) {
  std::mt19937 Zufall(14);
  // Mit Ã und ¤: eine Kante aus beiden liest sich als UTF-8, dann schreibt Graphen UTF-8.
  const std::string Zeichen = "ABCA \xe4\xff-1\xc3\xa4";
  std::uniform_int_distribution<int> Wahl(0, static_cast<int>(Zeichen.size()) - 1);
  std::uniform_real_distribution<double> Koordinate(-1.3, 1.3);
  for (int Runde = 0; Runde < 200; ++Runde) {
    const int n = static_cast<int>(Zufall() % (MaxKnoten + 1));
    TGraph G = Zufallsgraph(Zufall, n, n == 0 ? 0 : static_cast<int>(Zufall() % 8));
    for (int i = 1; i <= G.AnzKnoten; ++i)
      G.Knoten[i] = Zeichen[static_cast<std::size_t>(Wahl(Zufall))];
    TLage L;
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (Zufall() % 3 != 0) L.Setze(i, G.Knoten[i], {Koordinate(Zufall), Koordinate(Zufall)});
    }
    const std::string Text = Dateitext(G, L);
    const TGraphdatei D = LiesText(Text);
    ASSERT_EQ(D.Graph, G) << Runde;
    // Mit einem festen Ort stehen alle da, wie das Bild sie zeigt; so bleiben auch doppelte
    // Namen eindeutig.
    ASSERT_EQ(D.Lage.Leer(), L.Leer()) << Runde;
    for (int i = 1; i <= G.AnzKnoten && !L.Leer(); ++i) {
      const TPunkt* Ist = D.Lage.Ort(i, G.Knoten[i]);
      ASSERT_NE(Ist, nullptr) << Runde << " Platz " << i;
      EXPECT_NEAR(Ist->x, Ort(L, G, i).x, 1e-4);
      EXPECT_NEAR(Ist->y, Ort(L, G, i).y, 1e-4);
    }
    EXPECT_EQ(Dateitext(D.Graph, D.Lage), Text) << Runde;
  }
}

}  // namespace
