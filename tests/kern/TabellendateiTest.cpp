/*
 * Checks that table text, as adjacency matrix or edge list, becomes the right graph and that bad
 * tables are refused with the right message. Fixed texts go through LiesTabelle and must also be
 * recognised by SiehtAusWieTabelle, which in turn has to leave graph files alone.
 * LiesGraphOderTabelle is held against LiesGraphdatei on the same text. Last comes a round trip:
 * Matrixtext writes random graphs, LiesTabelle reads them back, and Kantenmenge compares them by
 * node position because reading may rename the nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Graphen.h"
#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "dateien/Kodierung.h"
#include "dateien/Tabellendatei.h"
#include "graph/U_Graph.h"
#include "texte/Fehler.h"
#include "texte/Meldung.h"

namespace {

// One table text with the graph it must give. An empty Namen leaves the assignment of letters to
// names unchecked.
struct TFall {
  const char* Name;
  std::string Text;
  TGraph Erwartet;
  std::string Namen;  // die Zuordnung, wie Zuordnungstext sie schreibt
};

// Built on the first call and then kept, so the returned reference stays valid. Expected letters
// follow the names: Berlin takes B, so Bonn moves on to C and Bremen to D, while Hamburg, alone in
// its row, becomes the node H without an edge. Literals are split after an escape like \xC4
// because a following B or b would be read as a further hex digit.
const std::vector<TFall>& Faelle() {
  static const std::vector<TFall> Liste{
      {"Adjazenzmatrix mit Kopf, Semikolon", ";A;B;C\nA;0;1;1\nB;1;0;0\nC;1;0;0\n",
       Graph("ABC", {"AB", "AC"}), "A = A, B = B, C = C"},
      {"Adjazenzmatrix ohne Kopf, Tabulator", "0\t1\t0\n1\t0\t1\n0\t1\t1\n",
       Graph("ABC", {"AB", "BC", "CC"}), "A = 1, B = 2, C = 3"},
      {"Gewichte mit Dezimalkomma, Striche und leere Zellen",
       "\tBerlin\tBonn\tBremen\r\n"
       "Berlin\t-\t2,5\t\r\nBonn\t2,5\t-\t7\r\nBremen\t\t7\t-\r\n",
       Graph("BCD", {"BC 2,5", "CD 7"}), ""},
      {"Gewichte mit Punkt, Komma trennt, Kopfzeile nur oben", "A,B,C\n0,1.5,0\n1.5,0,3\n0,3,0\n",
       Graph("ABC", {"AB 1,5", "BC 3"}), ""},
      {"Dezimalkomma in Anführungszeichen", ",A,B\nA,0,\"2,25\"\nB,\"2,25\",0\n",
       Graph("AB", {"AB 2,25"}), ""},
      {"Entfernungstafel: nur das obere Dreieck",
       ";Aachen;Bonn;Köln\nAachen;;90;70\nBonn;;;30\n"
       "Köln;;;\n",
       Graph("ABK", {"AB 90", "AK 70", "BK 30"}), "A = Aachen, B = Bonn, K = Köln"},
      {"Kopfzeile und Kopfspalte nummeriert", ";1;2;3\n1;0;4;0\n2;4;0;0\n3;0;0;0\n",
       Graph("ABC", {"AB 4"}), "A = 1, B = 2, C = 3"},
      {"Kopfspalte ohne Kopfzeile", "X;0;1\nY;1;0\n", Graph("XY", {"XY"}), ""},
      {"Kantenliste mit Überschrift und Gewichten",
       "von;nach;Gewicht\nBerlin;Bonn;2,5\n"
       "Bonn;Bremen;7\nBerlin;Bonn;3\nHamburg\n",
       Graph("BCDH", {"BC 2,5", "CD 7", "BC 3"}), "B = Berlin, C = Bonn, D = Bremen, H = Hamburg"},
      {"Kantenliste aus Zahlen wie von networkx", "1,2\n2,3\n3,1\n",
       Graph("ABC", {"AB", "BC", "CA"}), "A = 1, B = 2, C = 3"},
      {"Kantenliste aus Zahlen mit Gewichten, drei Zeilen", "1,2,5\n2,3,4\n1,3,2\n",
       Graph("ABC", {"AB 5", "BC 4", "AC 2"}), "A = 1, B = 2, C = 3"},
      {"Kantenliste, einige ohne Gewicht, Schlinge", "a,b\nb,b,1.5\nc,a,\n",
       Graph("ABC", {"AB", "BB 1,5", "CA"}), "A = a, B = b, C = c"},
      {"Latin-1 ohne Kennung", "\xC4pfel;Birne\n",
       Graph("\xC4"
             "B",
             {"\xC4"
              "B"}),
       "\xC3\x84 = \xC3\x84pfel, B = Birne"},
      {"UTF-8 mit Kennung",
       "\xEF\xBB\xBF\xC3\xBC"
       "ber,unter\n",
       Graph("\xDC"
             "U",
             {"\xDC"
              "U"}),
       "\xC3\x9C = \xC3\xBC"
       "ber, U = unter"},
  };
  return Liste;
}

TEST(Tabellendatei, LiestMatrizenUndKantenlisten) {
  for (const TFall& F : Faelle()) {
    SCOPED_TRACE(F.Name);
    const TTabellengraph T = LiesTabelle(F.Text);
    EXPECT_EQ(T.Graph, F.Erwartet);
    if (!F.Namen.empty()) {
      EXPECT_EQ(Zuordnungstext(T.Namen), F.Namen);
    }
    EXPECT_TRUE(SiehtAusWieTabelle(F.Text));
  }
}

// Jedes Problem nennt das erste, was nicht passt; ein Teil der Vorlage genügt.
TEST(Tabellendatei, MeldetDasErsteProblem) {
  // Ein Knoten und eine Kante über die Grenzen des Graphen hinaus.
  const std::string ZuVieleKnoten = [] {
    std::string Text;
    // The rows are A,A then A,B then A,C and so on, so each one brings exactly one new name, and
    // the last name is one more than MaxKnoten allows.
    for (char c = 'A'; c < 'A' + MaxKnoten + 1; ++c)
      Text += std::string("A,") + c + "\n";
    return Text;
  }();
  const std::string ZuVieleKanten = [] {
    std::string Text;
    for (int i = 0; i < MaxKanten + 1; ++i)
      Text += "A,B\n";
    return Text;
  }();
  // Name, input and a piece of the message template. The piece is sought in the raw template, so
  // %2 or %3 stand there as placeholders and the inserted values play no part. In A,B,2,5 the
  // comma separates cells, which makes four of them.
  const std::vector<std::tuple<const char*, std::string, const char*>> Faelle{
      {"zu viele Knoten", ZuVieleKnoten, "den %3. Knoten"},
      {"zu viele Kanten", ZuVieleKanten, "die %2. Kante"},
      {"Matrix zu groß", std::string(), ""},  // ersetzt unten
      {"doppelter Name", ";A;A\nA;0;1\nA;1;0\n", "steht zweimal"},
      {"unbekannter Knoten in der Spalte", ";A;B\nA;0;1\nC;1;0\n", "die Kopfzeile nicht kennt"},
      {"vertauschte Reihenfolge", ";A;B\nB;0;1\nA;1;0\n", "an dieser Stelle"},
      {"unsymmetrisch", ";A;B\nA;0;1\nB;0;0\n", "nicht symmetrisch"},
      {"ungleich lange Zeilen", "0;1;0;1\n1;0\n", "Zellen, Zeile %3 aber"},
      {"keine Zahl im Inneren", ";A;B;C;D\nA;0;1;x;0\nB;1;0;0;0\nC;0;0;0;0\nD;0;0;0;0\n",
       "das ist keine Zahl"},
      {"Dezimalkomma ohne Anführungszeichen", "A,B,2,5\n", "Zellen; eine Kante"},
      {"Gewicht keine Zahl", "A;B;1\nB;C;viel\n", "das ist keine Zahl"},
      {"offenes Anführungszeichen", "A,\"B\nB,C\n", "schließt kein Anführungszeichen"},
      {"leerer Name", ";A;\nA;0;1\n;1;0\n", "nennt keinen Knoten"},
      {"zu lange Zelle", "A," + std::string(300, 'x') + "\n", "länger als %3 Bytes"},
      {"zu groß", "A,B\n" + std::string(MaxTabellenbytes, ' '), "größer als %1 KiB"},
      {"nur eine Überschrift", "von;nach;km\n", "nennt keinen Knoten"},
  };
  for (const auto& [Name, Text, Vorlage] : Faelle) {
    SCOPED_TRACE(Name);
    std::string Eingabe = Text;
    if (std::string_view(Name) == "Matrix zu groß") {
      Eingabe.clear();
      for (int i = 0; i < MaxKnoten + 1; ++i) {
        for (int j = 0; j < MaxKnoten + 1; ++j)
          Eingabe += j == 0 ? "0" : ";0";
        Eingabe += "\n";
      }
    }
    try {
      LiesTabelle(Eingabe);
      ADD_FAILURE() << "gelesen";
    } catch (const EInOutError& F) {
      if (std::string_view(Name) == "Matrix zu groß") {
        EXPECT_EQ(F.Meldung.Werte, (std::vector<std::string>{std::to_string(MaxKnoten + 1),
                                                             std::to_string(MaxKnoten)}));
      } else {
        EXPECT_NE(std::string(F.Meldung.Vorlage).find(Vorlage), std::string::npos)
            << F.Meldung.Vorlage;
      }
      EXPECT_FALSE(DeutscherText(F.Hinweis).empty());
    }
  }
}

// Graphdateien bleiben Graphdateien, auch mit Kommas in Kantenzeilen oder als Tabelle verkleidet
// nur in späteren Zeilen; die Beispiele sowieso.
TEST(Tabellendatei, ErkenntGraphdateienAmInhalt) {
  // The comma of AB 2,5 stands far below a first line that is a plain number, so it must not
  // count. A blank line or a byte order mark before the number, the spelling 0x2 or a tab behind
  // the 7 change nothing. Separators with no content beside them make no table either.
  for (const char* Text : {"3\r\nA\r\nB\r\nC\r\n---\r\n1\r\nAB 2,5\r\n", "  \n 0x2 \nA\nB\n",
                           "\xEF\xBB\xBF"
                           "2\nA\nB\n---\n1\nAB,x\n",
                           "",
                           "\xFF\xFE"
                           "1\0,\0",
                           "Hallo Welt\n", "7\t\r\nA\r\n", "\t", " \t\r\n"}) {
    SCOPED_TRACE(Text);
    EXPECT_FALSE(SiehtAusWieTabelle(Text));
  }
}

// Der gemeinsame Leser gibt einer Graphdatei über 64 KiB dasselbe wie der Leser der Graphdatei,
// samt Fortschritt bis zum Ende, und einer Tabelle ihre Art und die Zuordnung als Hinweis.
TEST(Tabellendatei, GemeinsamerLeser) {
  const std::string Graphtext =
      "2\r\nA\r\nB\r\n-----\r\n1\r\nAB 3\r\nLage\r\n" + std::string(200'000, ' ') + "\r\n";
  TSpeicherquelle Eins(Graphtext);
  TSpeicherquelle Zwei(Graphtext);
  std::uint64_t Zuletzt = 0;
  TLeseverlauf Verlauf;
  // Keeps the latest report; at the end it must equal the full length, including whatever was read
  // to tell the kind of file.
  Verlauf.Fortschritt = [&](std::uint64_t Gelesen, std::uint64_t) { Zuletzt = Gelesen; };
  const TGraphdatei Gemeinsam = LiesGraphOderTabelle(Eins, Verlauf);
  EXPECT_EQ(Gemeinsam.Graph, LiesGraphdatei(Zwei).Graph);
  EXPECT_EQ(Gemeinsam.Art, TDateiart::Graphdatei);
  EXPECT_EQ(Zuletzt, Graphtext.size());

  TSpeicherquelle Tabelle("von;nach\nBerlin;Bonn\n");
  const TGraphdatei T = LiesGraphOderTabelle(Tabelle);
  EXPECT_EQ(T.Art, TDateiart::Tabelle);
  EXPECT_EQ(T.Graph, Graph("BC", {"BC"}));
  ASSERT_EQ(T.Hinweise.size(), 1U);
  EXPECT_EQ(T.Hinweise[0].Werte, (std::vector<std::string>{"B = Berlin, C = Bonn"}));
}

// Ein eigener kleiner Schreiber: die Gewichtsmatrix eines einfachen Graphen, in einer der
// Schreibweisen, die Tabellenkalkulationen und Lehrbücher benutzen.
std::string Matrixtext(const TGraph& G, std::mt19937& Zufall, bool Gewichtet) {
  // Separator, header and filler are drawn once per matrix. The number and order of the draws
  // belong to the seeded sequence: one more call of Zufall shifts everything after it, the graphs
  // of later rounds included.
  const char Trenner = std::string_view(",;\t")[Zufall() % 3];
  const bool Kopf = Zufall() % 2 == 0;
  // A 0 can stand for a missing edge because the caller gives no edge the weight 0.
  const std::string Keine = std::vector<std::string>{"", "-", "0"}[Zufall() % 3];
  // Writes thousandths as a decimal number. Division truncates towards zero, so -500 would give 0
  // and lose its sign; hence the -0, which ends as -0.5.
  const auto Zahl = [&](std::int64_t Tausendstel) {
    std::string Text = std::to_string(Tausendstel / 1000);
    if (Tausendstel < 0 && Tausendstel > -1000) Text = "-0";
    // Adding 1000 and dropping the leading 1 keeps the zeros behind the point: 1050 leaves 50,
    // which becomes 1050, then 050, then 05, giving 1.05. For 2000 nothing is left and the result
    // is 2.
    std::string Rest = std::to_string(std::abs(Tausendstel) % 1000 + 1000).substr(1);
    while (!Rest.empty() && Rest.back() == '0')
      Rest.pop_back();
    if (Rest.empty()) return Text;
    // Cells are written without quotes, so beside a comma as separator a decimal comma would split
    // the number in two. Otherwise the mark is drawn per number, and the two mirrored cells of an
    // edge may differ in it.
    if (Trenner == ',') return Text + "." + Rest;
    return Text + (Zufall() % 2 == 0 ? "," : ".") + Rest;
  };
  std::string Text;
  if (Kopf) {
    Text += "Knoten";
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Text += std::string(1, Trenner) + "Ort " + G.Knoten[i];
    Text += "\r\n";
  }
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (Kopf) Text += std::string("Ort ") + G.Knoten[i] + Trenner;
    for (int j = 1; j <= G.AnzKnoten; ++j) {
      std::string Zelle = Keine;
      // Looks for the edge in both directions, which makes the matrix symmetric. With parallel
      // edges the last one would overwrite the others, so G must be a simple graph; a loop fills
      // its cell on the diagonal.
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante K = G.Kanten[k];
        if ((K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j]) ||
            (K.Knoten2 == G.Knoten[i] && K.Knoten1 == G.Knoten[j]))
          Zelle = Gewichtet ? Zahl(G.Gewichte[k].Tausendstel) : "1";
      }
      Text += (j > 1 ? std::string(1, Trenner) : "") + Zelle;
    }
    Text += "\n";
  }
  return Text;
}

using TKanteMitGewicht = std::tuple<char, char, std::int64_t>;

// Brings edges into a comparable form: endpoints replaced through Zeichen, the smaller one first,
// the list sorted. Direction and row order drop out, repeated edges still count. Zeichen needs an
// entry for every unsigned char value.
std::vector<TKanteMitGewicht> Kantenmenge(const TGraph& G, const std::vector<char>& Zeichen) {
  std::vector<TKanteMitGewicht> Menge;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    char A = Zeichen[static_cast<unsigned char>(G.Kanten[k].Knoten1)];
    char B = Zeichen[static_cast<unsigned char>(G.Kanten[k].Knoten2)];
    if (B < A) std::swap(A, B);
    Menge.emplace_back(A, B, G.Gewichte[k].Tausendstel);
  }
  std::sort(Menge.begin(), Menge.end());
  return Menge;
}

// Zufällige einfache Graphen (mit Schlingen, ohne Mehrfachkanten, Gewichte nie 0) als Matrix
// geschrieben und gelesen: dieselben Kanten mit denselben Gewichten, die Knoten in derselben
// Reihenfolge (mit Kopf "Ort A", "Ort B" ... heißen sie O, P, ...).
TEST(Tabellendatei, MatrixHinUndZurueck) {
  std::mt19937 Zufall(2027);
  for (int Runde = 0; Runde < 300; ++Runde) {
    // Gives 2 to MaxKnoten nodes, as the remainder runs from 0 to MaxKnoten - 2.
    const int n = 2 + static_cast<int>(Zufall() % (MaxKnoten - 1));
    TGraph G;
    G.AnzKnoten = n;
    for (int i = 1; i <= n; ++i)
      G.Knoten[i] = static_cast<char>('A' + i - 1);
    const bool Gewichtet = Zufall() % 3 != 0;
    for (int i = 1; i <= n; ++i) {
      // Starting at j = i visits each unordered pair once, loops included, so no parallel edges
      // arise.
      for (int j = i; j <= n; ++j) {
        if (Zufall() % 3 != 0) continue;
        ++G.AnzKanten;
        G.Kanten[G.AnzKanten] = {G.Knoten[i], G.Knoten[j]};
        // Ranges from -5 to 14.999, counted in thousandths. 0 is replaced because a cell 0 means
        // no edge, and the edge would vanish in the text.
        std::int64_t W = static_cast<std::int64_t>(Zufall() % 20000) - 5000;
        if (W == 0) W = 2500;
        G.Gewichte[G.AnzKanten] = Gewichtet ? TGewicht{W, true} : TGewicht{};
      }
    }
    const std::string Text = Matrixtext(G, Zufall, Gewichtet);
    SCOPED_TRACE(Text);
    const TTabellengraph T = LiesTabelle(Text);
    ASSERT_EQ(T.Graph.AnzKnoten, n);
    // Welcher geschriebene Knoten welches gelesene Zeichen trägt, in der Reihenfolge der Knoten.
    std::vector<char> Geschrieben(256, '\0');
    // Both tables lead from a letter to the position of its node. If A and B come back as O and P,
    // the edges AB and OP both turn into the pair 1, 2.
    std::vector<char> Gelesen(256, '\0');
    for (int i = 1; i <= n; ++i) {
      Geschrieben[static_cast<unsigned char>(G.Knoten[i])] = static_cast<char>(i);
      Gelesen[static_cast<unsigned char>(T.Graph.Knoten[i])] = static_cast<char>(i);
    }
    EXPECT_EQ(Kantenmenge(T.Graph, Gelesen), Kantenmenge(G, Geschrieben));
    // Ob Gewichte gezeigt werden, bleibt, außer eine Gewichtsmatrix trägt nur Einsen.
    bool NurEinsen = true;
    // A matrix of ones looks the same with and without weights, so the flag cannot be demanded
    // back. A graph without edges leaves NurEinsen true and is skipped as well.
    for (int k = 1; k <= G.AnzKanten; ++k)
      NurEinsen = NurEinsen && G.Gewichte[k].Tausendstel == 1000;
    if (!NurEinsen) {
      EXPECT_EQ(T.Graph.HatGewichte(), G.HatGewichte());
    }
  }
}

}  // namespace
