/*
 * Checks the TikZ document that TikzDokument builds from a graph, node positions, a picture state
 * and settings, and the escaping done by TexZeichen and TexText. The document is not typeset but
 * searched as text: Zeilen cuts out the draw lines, Treffer pulls one value out of each match.
 * Draw lines follow the edge rows, so index 0 belongs to edge 1, and the tests rely on that. For
 * arcs and numbers the geometry is computed a second time and compared with the document.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Graphen.h"
#include "analysen/Analyse.h"
#include "ausgabe/Tikz.h"
#include "zeichnung/Schilder.h"

namespace {

// rfind with position 0 compares just the beginning of the line, so indented lines and mentions
// further along are left out. The lines keep their order, which makes the index usable as edge
// row.
std::vector<std::string> Zeilen(const std::string& Text, const std::string& Anfang) {
  std::vector<std::string> Z;
  std::istringstream Ein(Text);
  for (std::string Zeile; std::getline(Ein, Zeile);) {
    if (Zeile.rfind(Anfang, 0) == 0) Z.push_back(Zeile);
  }
  return Z;
}

// Returns the first group of each match, not the whole match, so a pattern needs its wanted part
// in group 1. For bend (left|right)= that is left or right.
std::vector<std::string> Treffer(const std::string& Text, const std::regex& Muster) {
  std::vector<std::string> T;
  for (auto i = std::sregex_iterator(Text.begin(), Text.end(), Muster); i != std::sregex_iterator();
       ++i)
    T.push_back((*i)[1].str());
  return T;
}

// Drei Mal AB (in beiden Richtungen), zwei Schlingen an C, ein loses Ende X.
const TGraph Fixture = Graph("ABC", {"AB", "BA", "AB", "CC", "CC", "AX", "BC"});

TEST(Tikz, EinKnotenJePlatzEinDrawJeKantenzeileInDerReihenfolgeDerListe) {
  const std::string T = TikzDokument(Fixture, {}, {}, {});
  EXPECT_EQ(Treffer(T, std::regex(R"(\\node\[knoten\] \((n\d+)\))")),
            (std::vector<std::string>{"n1", "n2", "n3"}));
  EXPECT_EQ(Treffer(T, std::regex(R"(\\node\[knoten\] \(n\d+\) at \([-0-9.]+,[-0-9.]+\) \{(.)\})")),
            (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Treffer(T, std::regex(R"(\\node\[ende\] \(e1\) at \([-0-9.]+,[-0-9.]+\) \{(.)\})")),
            std::vector<std::string>{"X"});
  const std::vector<std::string> Draws = Zeilen(T, "\\draw");
  ASSERT_EQ(Draws.size(), 7u);
  EXPECT_EQ(Treffer(T, std::regex(R"(% Kante (\d+): )")),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  // AB, BA, AB: der mittlere gerade, die äußeren gegenläufig gebogen; "BA" läuft von B nach A.
  EXPECT_NE(Draws[0].find("(n1) edge[bend"), std::string::npos) << Draws[0];
  EXPECT_EQ(Draws[1], "\\draw[kante] (n2) edge (n1);");
  EXPECT_NE(Draws[2].find("(n1) edge[bend"), std::string::npos) << Draws[2];
  // Both outer edges run from A to B, so equal bends would lay them on top of each other. The set
  // must hold two different ones.
  std::set<std::string> Biegungen;
  for (const std::string& D : {Draws[0], Draws[2]})
    Biegungen.insert(Treffer(D, std::regex(R"((bend (left|right)=[0-9.]+))")).at(0));
  EXPECT_EQ(Biegungen.size(), 2u);
  // Zwei Schlingen an C, verschieden gelegt.
  const std::regex Schlinge(
      R"(\(n3\) edge\[out=([-0-9.]+),in=[-0-9.]+,max distance=([0-9.]+)cm,loop)");
  const auto S1 = Treffer(Draws[3], Schlinge);
  const auto S2 = Treffer(Draws[4], Schlinge);
  ASSERT_EQ(S1.size(), 1u);
  ASSERT_EQ(S2.size(), 1u);
  EXPECT_NE(Draws[3], Draws[4]);
  EXPECT_EQ(Draws[5], "\\draw[kante] (n1) edge (e1);");
}

TEST(Tikz, ErgebnisImStilErgebnisMitNummernUndUnterschrift) {
  const TGraph G = Beispielgraph();
  const TAnalyseergebnis E = Analysiere(G, TArt("eulerkreis"));
  TTikzAngaben A;
  A.Unterschrift = DeutscherText(E.Bild.Unterschrift);
  const std::string T = TikzDokument(G, {}, E.Bild, A);
  const std::vector<std::string> Draws = Zeilen(T, "\\draw");
  ASSERT_EQ(Draws.size(), 10u);
  // Gathered over all lines and sorted, the numbers show that 1 to 10 occur exactly once each,
  // without saying which edge carries which; two of them are pinned down below.
  std::vector<int> Nummern;
  for (const std::string& D : Draws) {
    EXPECT_EQ(D.rfind("\\draw[ergebnis]", 0), 0u) << D;
    for (const std::string& N : Treffer(D, std::regex(R"(node\[nummer[^\]]*\] \{(\d+)\})")))
      Nummern.push_back(std::stoi(N));
  }
  std::sort(Nummern.begin(), Nummern.end());
  EXPECT_EQ(Nummern, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // AE ist Schritt 1 (Zeile 4) und läuft von A nach E: Pfeil in Zeichenrichtung.
  EXPECT_NE(Draws[3].find("\\arrow{"), std::string::npos) << Draws[3];
  EXPECT_NE(Draws[3].find("{1}"), std::string::npos);
  // BA ist Schritt 10 auf Zeile 1 "AB": Pfeil gegen die Zeichenrichtung.
  EXPECT_NE(Draws[0].find("\\arrowreversed{"), std::string::npos) << Draws[0];
  // A hyphen is written as -{} because TeX would otherwise join two in a row into a dash.
  EXPECT_NE(T.find("{Eulerkreis: AE-{}EF-{}FD-{}"), std::string::npos);
  EXPECT_NE(T.find("ergebnis/.style="), std::string::npos);
}

TEST(Tikz, OrteWieImBildAuchGezogeneInZentimetern) {
  TLage Lage;
  Lage.Setze(2, 'B', {0, 0});  // B in die Mitte gezogen
  TTikzAngaben A;
  A.Breite = 12;
  A.Hoehe = 8;
  const std::string T = TikzDokument(Graph("ABC", {"AB"}), Lage, {}, A);
  // The position 0, 0 is the centre, so an area of 12 by 8 puts B at 6.00, 4.00.
  EXPECT_NE(T.find("(n2) at (6.00,4.00)"), std::string::npos) << T;
  // A bleibt oben in der Mitte.
  EXPECT_EQ(Treffer(T, std::regex(R"(\(n1\) at \(([-0-9.]+),)")), std::vector<std::string>{"6.00"});
}

// Auf welcher Seite der Sehne von a nach b ein Punkt liegt, in TikZ-Richtung (y nach oben).
std::string Seite(TPunkt a, TPunkt b, TPunkt p) {
  // Cross product of the chord and the way from a to p: with a = (0, 0), b = (1, 0) and p = (0,
  // -1) it is -1, so p lies to the right. A point on the chord gives left, so the answer means
  // something for arcs but not for straight lines.
  const double Kreuz = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return Kreuz < 0 ? "right" : "left";
}

TEST(Tikz, BoegenAufDerSeiteWieImBildNummernAnDenOrtenDesBildes) {
  // AB dreimal in beiden Richtungen: ein Bogen je Seite und die Gerade; dazu zwei Geraden.
  const TGraph G = Graph("ABC", {"AB", "BA", "AB", "BC", "CA"});
  TBildzustand Bild;
  // One arrow per edge, numbered like its row, so the number found in a draw line can be compared
  // directly with L.Kante.
  for (int k = 1; k <= G.AnzKanten; ++k)
    Bild.Pfeile.push_back({k, G.Kanten[k].Knoten1, G.Kanten[k].Knoten2, 0, 0, k});
  const TTikzAngaben A;
  const std::string T = TikzDokument(G, {}, Bild, A);
  const std::vector<std::string> Draws = Zeilen(T, "\\draw");
  // Dieselbe Geometrie wie das Dokument (Fläche in cm, Knotenradius 0,4 cm), nach TikZ gespiegelt.
  const TGeometrie Geo = BerechneGeometrie(G, {}, {0, 0, A.Breite, A.Hoehe}, 0.4);
  // The picture counts y downwards, TikZ upwards; at height 8 a y of 1 becomes 7. Mirroring swaps
  // left and right, so points must pass through here before they go to Seite.
  const auto Tikz = [&](TPunkt P) { return TPunkt{P.x, A.Hoehe - P.y}; };
  ASSERT_EQ(Draws.size(), Geo.Linien.size());
  std::set<std::string> Biegungen;
  const std::regex Nummer(R"(node\[nummer [a-z]+,at=\{\(([-0-9.]+),([-0-9.]+)\)\}\] \{(\d+)\})");
  for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
    const TLinie& L = Geo.Linien[l];
    const TPunkt Von = Tikz(L.P0);
    const TPunkt Nach = Tikz(L.P3);
    const std::vector<std::string> Bogen = Treffer(Draws[l], std::regex(R"(bend (left|right)=)"));
    std::smatch N;
    ASSERT_TRUE(std::regex_search(Draws[l], N, Nummer)) << Draws[l];
    EXPECT_EQ(std::stoi(N[3].str()), L.Kante);
    const TPunkt Schild{std::stod(N[1].str()), std::stod(N[2].str())};
    if (L.Art == TLinienart::Gerade) {
      EXPECT_TRUE(Bogen.empty()) << Draws[l];
    } else {
      ASSERT_EQ(Bogen.size(), 1u) << Draws[l];
      EXPECT_EQ(Bogen[0], Seite(Von, Nach, Tikz(Kurvenpunkt(L, 0.5)))) << Draws[l];
      Biegungen.insert(Bogen[0]);
      // Die Nummer eines Bogens steht außen, wo ihn die Nachbarbögen nicht berühren.
      EXPECT_EQ(Seite(Von, Nach, Schild), Bogen[0]) << Draws[l];
    }
  }
  EXPECT_EQ(Biegungen, (std::set<std::string>{"left", "right"}));
  // Die Orte sind die, die auch das Bild den Nummern gibt.
  TSchildmasse M;
  // Label sizes go into the placing of the labels, so they must be the same fractions of the node
  // radius as in the document, or the positions drift apart.
  M.Nummernhoehe = 0.82 * Geo.Knotenradius;
  M.Gewichtshoehe = 0.72 * Geo.Knotenradius;
  const TSchilder S = LegeSchilder(Geo, Bild.Pfeile, {}, M);
  ASSERT_EQ(S.Pfeile.size(), Geo.Linien.size());
  for (const TPfeilort& P : S.Pfeile) {
    std::smatch N;
    ASSERT_TRUE(std::regex_search(Draws[P.Linie], N, Nummer));
    // Coordinates are written with two decimals, which can be off by 0.005; 0.006 leaves a little
    // room for that.
    EXPECT_NEAR(std::stod(N[1].str()), Tikz(P.Schild).x, 0.006);
    EXPECT_NEAR(std::stod(N[2].str()), Tikz(P.Schild).y, 0.006);
  }
}

struct TTexfall {
  char Zeichen;
  const char* Erwartet;
};

// GoogleTest calls this overload to show the parameter. The code is printed because control
// characters would be unreadable, and the step through unsigned char shows \xc4 as 196 rather than
// as a negative number.
void PrintTo(const TTexfall& F, std::ostream* Aus) {
  *Aus << "Zeichen " << static_cast<int>(static_cast<unsigned char>(F.Zeichen));
}

class TexZeichenFall : public testing::TestWithParam<TTexfall> {};

TEST_P(TexZeichenFall, SonderzeichenMaskiertLatin1AlsUtf8) {
  EXPECT_EQ(TexZeichen(GetParam().Zeichen), GetParam().Erwartet);
}

// Characters with a meaning in TeX are escaped, and commands such as \textbackslash end in {} so
// that following letters are not drawn into their name. Latin-1 letters come out as UTF-8, C4 as
// C3 84; NUL and HT get their abbreviation, 0x85 its hex code in angle quotes.
INSTANTIATE_TEST_SUITE_P(
    Zeichen, TexZeichenFall,
    testing::Values(TTexfall{'A', "A"}, TTexfall{'#', "\\#"}, TTexfall{'%', "\\%"},
                    TTexfall{'&', "\\&"}, TTexfall{'_', "\\_"}, TTexfall{'$', "\\$"},
                    TTexfall{'{', "\\{"}, TTexfall{'}', "\\}"}, TTexfall{'\\', "\\textbackslash{}"},
                    TTexfall{'~', "\\textasciitilde{}"}, TTexfall{'^', "\\textasciicircum{}"},
                    TTexfall{'-', "-{}"}, TTexfall{' ', "\\textvisiblespace{}"},
                    TTexfall{'\t', "{\\mdseries\\scriptsize HT}"},
                    TTexfall{'\0', "{\\mdseries\\scriptsize NUL}"}, TTexfall{'\xc4', "\xc3\x84"},
                    TTexfall{'\xdf', "\xc3\x9f"}, TTexfall{'\xa0', "{\\mdseries\\scriptsize NBSP}"},
                    TTexfall{'\x85',
                             "\xe2\x80\xb9"
                             "85\xe2\x80\xba"}));

// Name becomes part of the test name, where GoogleTest wants letters, digits or underscores, and
// must differ from case to case.
struct TTextfall {
  const char* Name;
  const char* Utf8;
  const char* Erwartet;
};

void PrintTo(const TTextfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class TexTextFall : public testing::TestWithParam<TTextfall> {};

TEST_P(TexTextFall, Utf8ZeichenFuerZeichenUngueltigeBytesAlsLatin1) {
  EXPECT_EQ(TexText(GetParam().Utf8), GetParam().Erwartet);
}

// Where a sequence is broken, each byte stands for itself: E2 82 Z lacks its third byte, so E2
// becomes â, 82 its hex code, and Z stays. The complete F0 9F 98 80 is one character, written as
// U+1F600.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TexTextFall,
    testing::Values(TTextfall{"ZweiBytes", "\xc3\xa4", "\xc3\xa4"},
                    TTextfall{"VierBytes", "\xf0\x9f\x98\x80", "\\texttt{[U+1F600]}"},
                    // 0xF8 .. 0xFF beginnen keine Folge: ø, dann zwei einzelne C1-Bytes.
                    TTextfall{"KeinAnfangF8", "\xf8\x80\x80",
                              "\xc3\xb8\xe2\x80\xb9"
                              "80\xe2\x80\xba\xe2\x80\xb9"
                              "80\xe2\x80\xba"},
                    TTextfall{"KeinAnfangFF", "\xff\xbf\xbf", "\xc3\xbf\xc2\xbf\xc2\xbf"},
                    TTextfall{"Tiefgestellt", "A\xe2\x82\x82-B\xe2\x82\x81\xe2\x82\x80\xe2\x82\x89",
                              "A\\textsubscript{2}-{}B\\textsubscript{1}\\textsubscript{0}"
                              "\\textsubscript{9}"},
                    TTextfall{"AbgebrocheneFolge", "\xe2\x82Z",
                              "\xc3\xa2\xe2\x80\xb9"
                              "82\xe2\x80\xbaZ"}),
    [](const testing::TestParamInfo<TTextfall>& Info) { return std::string(Info.param.Name); });

// Blanks stay blanks in running text, while TexZeichen turns a single one into a visible sign.
TEST(Tikz, TextMitSinnbildernUndFremdenZeichen) {
  // Ein Sinnbild (U+2409) wird wieder zum Steuerzeichen, Unbekanntes zum Code.
  EXPECT_EQ(TexText("a b\xe2\x90\x89\xe2\x82\xac"),
            "a b{\\mdseries\\scriptsize HT}\\texttt{[U+20AC]}");
}

}  // namespace

namespace {

TEST(Tikz, GewichteAlsBeschriftungJeLinieMitDemTrennerDerAngaben) {
  TGraph G = Graph("ABC", {"AB", "AB", "BC", "CC"});
  // Rows 3 and 4 get no weight of their own, yet once one edge has a weight every line is
  // labelled, and these two show 1.
  G.Gewichte[1] = {2500, true};
  G.Gewichte[2] = {7000, true};
  TTikzAngaben A;
  const std::string T = TikzDokument(G, {}, {}, A);
  const std::vector<std::string> Draws = Zeilen(T, "\\draw");
  ASSERT_EQ(Draws.size(), 4u);
  // Auf der Linie als Beschriftung der Kante (pos), an einer Schlinge vor ihrer Spitze (at).
  std::vector<std::string> Texte;
  for (const std::string& D : Draws) {
    // The group accepts plain characters and empty brace pairs, so 2,{}5 is taken whole rather
    // than failing at the inner brace.
    const auto W = Treffer(D, std::regex(R"(node\[gewicht,[^\]]*\] \{((?:[^{}]|\{\})*)\})"));
    ASSERT_EQ(W.size(), 1u) << D;
    Texte.push_back(W[0]);
  }
  EXPECT_EQ(Texte, (std::vector<std::string>{"2,{}5", "7", "1", "1"}));
  EXPECT_NE(Draws[0].find("edge[bend"), std::string::npos);
  EXPECT_NE(Draws[0].find("node[gewicht,pos="), std::string::npos) << Draws[0];
  EXPECT_NE(Draws[3].find("node[gewicht,at="), std::string::npos) << Draws[3];
  A.Dezimaltrenner = '.';
  EXPECT_NE(TikzDokument(G, {}, {}, A).find("{2.5}"), std::string::npos);
  // Ohne ein angegebenes Gewicht keines.
  EXPECT_EQ(TikzDokument(Graph("ABC", {"AB"}), {}, {}, A).find("node[gewicht"), std::string::npos);
}

TEST(Tikz, LegendeAufWunschGradUndNummernLesbarGross) {
  const TGraph G = Beispielgraph();
  const TAnalyseergebnis E = Analysiere(G, TArt("eulerkreis"));
  TTikzAngaben A;
  A.Unterschrift = DeutscherText(E.Bild.Unterschrift);
  const std::string Ohne = TikzDokument(G, {}, E.Bild, A);
  EXPECT_EQ(Ohne.find("% Legende"), std::string::npos);
  A.MitLegende = true;
  const std::string Mit = TikzDokument(G, {}, E.Bild, A);
  // Legend entries are searched from this position on, so the same words earlier in the document
  // do not count.
  const std::size_t Legende = Mit.find("% Legende");
  ASSERT_NE(Legende, std::string::npos);
  // Dieselben Einträge wie im Bild, unter der Unterschrift.
  for (const TLegendeneintrag& L : Legendeneintraege(G, E.Bild, true))
    EXPECT_NE(Mit.find(Umklammert('{', TexText(DeutscherText(L.Text)), '}'), Legende),
              std::string::npos);
  EXPECT_NE(Mit.find("(unterschrift)"), std::string::npos);
  // Gradzahlen und Nummern mindestens \small, nicht \scriptsize wie früher.
  for (const char* Stil : {"grad/.style={font=\\sffamily\\small", "nummer/.style={"}) {
    // Cuts out the rest of the line that defines the style, so a font size in a neighbouring style
    // cannot decide the result.
    const std::size_t i = Mit.find(Stil);
    ASSERT_NE(i, std::string::npos) << Stil;
    const std::string Zeile = Mit.substr(i, Mit.find('\n', i) - i);
    EXPECT_NE(Zeile.find("\\small"), std::string::npos) << Zeile;
    EXPECT_EQ(Zeile.find("\\scriptsize"), std::string::npos) << Zeile;
    EXPECT_EQ(Zeile.find("\\tiny"), std::string::npos) << Zeile;
  }
}

}  // namespace
