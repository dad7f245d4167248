/*
 * Checks pictures of graphs as data, without painting them. Most tests build a graph and a
 * TBildzustand, by hand or through Analysiere, pass both with size settings to BaueZeichnung, and
 * examine the returned forms, node places, labels and table field. Small geometry helpers measure
 * distances between labels, discs and curves, and the parameterised suites repeat one rule over
 * many graphs, palettes or texts. Further tests cover what surrounds the drawing: text width and
 * wrapping, number formatting, palettes, the legend and the SVG text. The tests share no changing
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Graphen.h"
#include "analysen/Analysetafel.h"
#include "ausgabe/Svg.h"
#include "dateien/Beispiele.h"
#include "texte/Zahlformat.h"
#include "zeichnung/Farbtafel.h"
#include "zeichnung/Schriftmass.h"
#include "zeichnung/Tafelsatz.h"
#include "zeichnung/Zeichnung.h"

namespace {

// Only the size is set here; the other settings keep the defaults of TZeichenangaben. Tests that
// need something else change the returned copy, as with MitGrad, Lauf or TafelImBild.
TZeichenangaben Angaben(double Breite = 1000, double Hoehe = 625) {
  TZeichenangaben A;
  A.Breite = Breite;
  A.Hoehe = Hoehe;
  return A;
}

// Gewichte 1 .. 12,5 in wechselnder Folge, alle angegeben.
TGraph MitGewichten(TGraph G) {
  // Weights are stored in thousandths and edges count from 1: k = 1 gives 500 * (1 + 7) = 4000,
  // which is 4, and k = 7 gives 500 * (1 + 24) = 12500. As 7 and 25 share no factor, 25 edges in a
  // row get 25 different weights, so a swapped label can be told apart.
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {500 * (1 + (k * 7) % 25), true};
  // G came in by value, so the caller's graph keeps its own weights and the same graph can serve
  // as a case with and without them.
  return G;
}

// Replaces the curve by 64 straight pieces between sampled points and takes the smallest distance
// from P to a piece. The result is therefore an approximation, good enough to compare which of two
// lines is nearer, but not to test for a distance of exactly 0.
double AbstandZurLinie(const TLinie& L, TPunkt P) {
  double Bester = 1e300;
  TPunkt Vorige = Kurvenpunkt(L, 0);
  for (int s = 1; s <= 64; ++s) {
    const TPunkt Q = Kurvenpunkt(L, s / 64.0);
    const double dx = Q.x - Vorige.x;
    const double dy = Q.y - Vorige.y;
    const double q = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the piece, and clamping keeps it between
    // the two ends. If two samples coincide, q is 0 and the division would give NaN; t = 0 then
    // measures to the point itself.
    const double t =
        q > 0 ? std::clamp(((P.x - Vorige.x) * dx + (P.y - Vorige.y) * dy) / q, 0.0, 1.0) : 0;
    Bester = std::min(Bester, Abstand(P, {Vorige.x + t * dx, Vorige.y + t * dy}));
    Vorige = Q;
  }
  return Bester;
}

// M is the centre, while b and h are the full width and height. The distance functions halve them,
// so storing half sizes here would make labels appear too small and let overlaps through.
struct TKasten {
  TPunkt M;
  double b = 0;
  double h = 0;
};

// Gap between two boxes, taken as the larger of the gaps along x and y. Centres 30 apart in x with
// widths 20 and 16 leave 30 - 18 = 12; a negative result means that they overlap on both axes. For
// boxes placed diagonally the value is smaller than the true distance, so a required gap is tested
// on the strict side.
double Luecke(const TKasten& a, const TKasten& c) {
  return std::max(std::fabs(a.M.x - c.M.x) - (a.b + c.b) / 2,
                  std::fabs(a.M.y - c.M.y) - (a.h + c.h) / 2);
}

// Gap between a box and a disc: dx and dy lead from the centre of the disc to the nearest point of
// the box and are 0 where the centre lies within its extent. A centre inside the box thus yields
// -r, and touching yields 0.
double Luecke(const TKasten& K, TPunkt Mitte, double r) {
  const double dx = std::max(std::fabs(Mitte.x - K.M.x) - K.b / 2, 0.0);
  const double dy = std::max(std::fabs(Mitte.y - K.M.y) - K.h / 2, 0.0);
  return std::hypot(dx, dy) - r;
}

// ---- Textmaß und Umbruch ------------------------------------------------------------------

TEST(Textmass, Latin1UndUtf8GleichBreitFettBreiterSinnbilderSichtbar) {
  // Ein ungültiges Byte zählt als Latin-1, wie überall im Kern.
  EXPECT_DOUBLE_EQ(Textbreite("\xC4", 20), Textbreite("\xC3\x84", 20));
  EXPECT_GT(Textbreite("Eulerkreis", 20, true), Textbreite("Eulerkreis", 20));
  // Width grows in proportion to the size. Code that shrinks text to fit may therefore scale a
  // measured width instead of measuring again.
  EXPECT_DOUBLE_EQ(Textbreite("Eulerkreis", 40), 2 * Textbreite("Eulerkreis", 20));
  // Die Sinnbilder der Steuerzeichen und Unbekanntes haben eine Breite.
  EXPECT_GT(Textbreite("\xE2\x90\x89", 20), 5);
  EXPECT_GT(Textbreite("\xE6\xBC\xA2", 20), 5);
  EXPECT_EQ(Textbreite("", 20), 0);
}

// Breite is the width allowed for a line, in the same unit that Textbreite returns for Groesse.
// Name becomes part of the test name, so it may hold only letters, digits and underscores and must
// be unique within the suite.
struct TUmbruchfall {
  const char* Name;
  const char* Text;
  double Groesse;
  bool Fett;
  double Breite;
};

// GoogleTest finds this overload by the type of its argument and uses it in messages. Without it,
// a failing case would be shown as the raw bytes of the struct.
void PrintTo(const TUmbruchfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Umbruch : public testing::TestWithParam<TUmbruchfall> {};

// A break swallows the space at which it happens, so the joined lines and the source text can only
// be compared with the spaces removed from both.
std::string OhneLeerzeichen(std::string T) {
  std::erase(T, ' ');
  return T;
}

TEST_P(Umbruch, JedeZeilePasstNichtsGehtVerlorenBruchNurAnLeerzeichenUndBindestrich) {
  const TUmbruchfall& F = GetParam();
  const std::vector<std::string> Z = Umbrechen(F.Text, F.Groesse, F.Fett, F.Breite);
  // Even the empty text has to yield a line; the case "Leer" depends on this, and callers may
  // count on a first line.
  ASSERT_FALSE(Z.empty());
  std::string Zusammen;
  for (std::size_t i = 0; i < Z.size(); ++i) {
    // Eine Zeile aus einem einzigen Zeichen darf breiter sein: kürzer geht es nicht.
    if (Codepunkte(Z[i]).size() > 1) {
      // The width is a sum of floating-point numbers, so a line that fits exactly may come out a
      // hair too wide; 1e-9 allows for that and for nothing visible.
      EXPECT_LE(Textbreite(Z[i], F.Groesse, F.Fett), F.Breite + 1e-9) << Z[i];
    }
    // Emptiness is tested first because front() must not be called on an empty string, and the
    // case "Leer" may deliver just such a line.
    EXPECT_TRUE(Z[i].empty() || Z[i].front() != ' ') << Z[i];
    Zusammen += Z[i];
  }
  // Comparing the joined text catches characters that were lost, doubled or put in another order,
  // which the width check alone would accept.
  EXPECT_EQ(OhneLeerzeichen(Zusammen), OhneLeerzeichen(F.Text));
  // Wo Wörter passen, bricht keine Zeile mitten im Wort.
  const std::string Text = F.Text;
  // The one text containing "ganzlang" is a single word without a space or hyphen, given too
  // little room. It has to be split inside the word, so the rule about break positions cannot hold
  // for it.
  if (Text.find("ganzlang") == std::string::npos) {
    for (std::size_t i = 0; i + 1 < Z.size(); ++i) {
      const char Ende = Z[i].back();
      // Looks up where the next line starts in the source and requires a space just before it. A
      // line ending in a hyphen, such as one that stops after "AE-", passes without this lookup,
      // since the hyphen stays on its line and no space is dropped.
      const std::size_t Weiter = Text.find(Z[i + 1], 0);
      EXPECT_TRUE(Ende == '-' || (Weiter > 0 && Text[Weiter - 1] == ' '))
          << Z[i] << " | " << Z[i + 1];
    }
  }
  // The reverse direction: a text that fits as a whole must not be broken at all. Without this, a
  // function that breaks at every space would pass the checks above.
  if (Textbreite(F.Text, F.Groesse, F.Fett) <= F.Breite) {
    EXPECT_EQ(Z.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Umbruch,
    testing::Values(TUmbruchfall{"WegAnBindestrichen", "Eulerkreis: AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-",
                                 20, true, 220},
                    TUmbruchfall{"TafelAnLeerzeichen",
                                 "Stapel (unten \xE2\x80\xA6 oben): A, B, C, E", 14, false, 120},
                    TUmbruchfall{"ZuLangesWort", "Ohnezwischenraumundganzlang", 14, false, 60},
                    TUmbruchfall{"Leer", "", 14, false, 60},
                    TUmbruchfall{"Passt", "kurz", 14, false, 1000}),
    [](const testing::TestParamInfo<TUmbruchfall>& I) { return std::string(I.param.Name); });

// Eine Kante mit ihrem Gewicht bleibt beisammen: keine Zeile der Tafel beginnt mit "(2)", bei
// keiner Breite.
TEST(Umbruch, KlammerBleibtBeimWortDavor) {
  const std::string Text = "Zur Wahl standen: AB (1), DE (2), CF (2,5), FG (9)";
  // Goes through the widths from 40 to 400 one by one, because a wrong break before a bracket
  // shows only at the few widths where the word still fits and its weight no longer does.
  for (double Breite = 40; Breite <= 400; Breite += 1) {
    for (const std::string& Zeile : Umbrechen(Text, 14, false, Breite))
      EXPECT_NE(Zeile.front(), '(') << Breite << ": " << Zeile;
  }
}

// ---- Zahlen ---------------------------------------------------------------------------------

TEST(Zahlformat, PunktImmerKeineMinusNullUnendlichWirdNull) {
  EXPECT_EQ(Festkomma(6, 2), "6.00");
  // Rounding -0.004 to two places gives zero with a minus sign, and the sign has to go. -12.345
  // keeps its sign, as something other than zero remains after rounding.
  EXPECT_EQ(Festkomma(-0.004, 2), "0.00");
  EXPECT_EQ(Festkomma(-12.345, 1), "-12.3");
  // Kurzzahl takes the number of places as an upper limit and drops zeros at the end: 12.5 stays
  // "12.5" instead of "12.50", and 3.001 rounds to 3.00 and becomes "3".
  EXPECT_EQ(Kurzzahl(12.5, 2), "12.5");
  EXPECT_EQ(Kurzzahl(3.001, 2), "3");
  EXPECT_EQ(Kurzzahl(std::nan(""), 2), "0");
  EXPECT_EQ(Kurzzahl(INFINITY, 2), "0");
}

// ---- Ein Bild, in dem alles vorkommt ------------------------------------------------------

// Jede Art von Kante und Knoten, Farben, Gewichte, Schlinge, Mehrfachkante, loses Ende, Pfeile,
// Tafel mit Tabelle und markierter Zeile, ungerade Grade.
TGraph Vielfalt() {
  // The letter X is missing from the node list, which makes CX the loose end; BB is the loop, and
  // DE, given as the fourth and the twelfth edge, is the double edge. Vielfaltszustand refers to
  // edges and nodes by their position here, so changing the order changes what it marks.
  return MitGewichten(
      Graph("ABCDEFGH", {"AB", "BC", "CD", "DE", "EF", "FG", "GH", "HA", "AE", "BB", "CX", "DE"}));
}

TBildzustand Vielfaltszustand() {
  // The lists go by position and may be shorter than the graph: six edge kinds stand for the first
  // six of twelve edges. In Farben, 0 stands for no colour, so only G and H carry one, namely 1
  // and 6.
  TBildzustand Z;
  Z.Unterschrift = {"", "Alles auf einmal: A-B-C", {}};
  Z.Kanten = {TKantenart::Betont,    TKantenart::Aktuell, TKantenart::Blass,
              TKantenart::Abgelehnt, TKantenart::Normal,  TKantenart::Betont};
  Z.Knoten = {TKnotenart::Besucht,    TKnotenart::Aktuell, TKnotenart::Ungerade,
              TKnotenart::Vorlaeufig, TKnotenart::Fertig,  TKnotenart::Blass};
  Z.Farben = {0, 0, 0, 0, 0, 0, 1, 6};
  Z.Enden = {{'X', TKnotenart::Ungerade}};
  // An arrow names its edge first and its step number last. {6, 'F', 'G', 6, 7, 3} is step 3 along
  // the sixth edge, FG, from the node at place 6 to the one at place 7. Letters, places and edge
  // have to agree with Vielfalt.
  Z.Pfeile = {{1, 'A', 'B', 1, 2, 1}, {2, 'B', 'C', 2, 3, 2}, {6, 'F', 'G', 6, 7, 3}};
  Z.Daten = {{"", "Stapel: A, B, C", {}}, {"", "Besucht: A, B", {}}};
  Z.Tabelle.Kopf = {{"", "Knoten", {}}, {"", "Distanz", {}}};
  Z.Tabelle.Zeilen = {{"A", "0"}, {"B", "7"}, {"C", "\xE2\x88\x9E"}};
  // Rows count from 1, so 2 marks the row of B; the table test below expects exactly "B" and "7"
  // to be highlighted.
  Z.Tabelle.Markiert = 2;
  return Z;
}

// Alle zehn Farben einer Färbung, mit aktuellem Knoten.
TBildzustand Faerbung() {
  TBildzustand Z;
  // One colour per node in node order, which is why this state belongs to the ring Zehn with its
  // ten nodes: place i gets colour i. The legend and colour number tests rely on that match.
  Z.Farben = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Z.Knoten = {TKnotenart::Aktuell};
  return Z;
}

// A ring of ten nodes, as many as a graph may have. It is shared by several tests and is const, so
// none of them can change it for the others.
const TGraph Zehn =
    Graph("ABCDEFGHIJ", {"AB", "BC", "CD", "DE", "EF", "FG", "GH", "HI", "IJ", "JA"});

// ---- Kontrast ---------------------------------------------------------------------------

struct TPalettenfall {
  const char* Name;
  TPalette Farben;
};

void PrintTo(const TPalettenfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

// The underscore keeps the fixture apart from the function Kontrast, which its tests call; a class
// of the same name in this namespace would get in the way of those calls.
class Kontrast_ : public testing::TestWithParam<TPalettenfall> {};

// Die Fläche unter einem Punkt: die zuletzt davor gemalte gefüllte Form, die ihn enthält.
TFarbe Grund(const std::vector<TForm>& F, std::size_t Bis, TPunkt P) {
  // Runs backwards from the form just before Bis, so the topmost surface is found first and the
  // text itself is not taken for its own ground. The test i-- > 0 ends the loop at index 0 without
  // the unsigned counter wrapping round.
  for (std::size_t i = Bis; i-- > 0;) {
    const TForm& G = F[i];
    // A form without a fill lets what lies beneath show through, so the search goes on to the
    // forms painted earlier.
    if (G.Flaeche == TFarbe::Keine) continue;
    if (G.Art == TFormart::Kreis && Abstand(G.P[0], P) <= G.Radius) return G.Flaeche;
    if (G.Art == TFormart::Rechteck && P.x >= G.P[0].x && P.x <= G.P[0].x + G.Breite &&
        P.y >= G.P[0].y && P.y <= G.P[0].y + G.Hoehe) {
      return G.Flaeche;
    }
  }
  // No filled disc or rectangle lies under the point. Paths are not considered, so a label painted
  // over a bare edge counts as standing on the background.
  return TFarbe::Hintergrund;
}

// Measures each text against the surface that lies under its middle, and lines and fills against
// the background of the palette. The two pictures together show node and edge kinds, a table and
// all ten colours, so a new colour or role is covered once one of the two states uses it.
TEST_P(Kontrast_, SchriftMindestensVierEinhalbLinienUndFormenMindestensDrei) {
  const TPalette& P = GetParam().Farben;
  const TRgb Hinten = P(TFarbe::Hintergrund);
  int Texte = 0;
  int Beringt = 0;
  for (const auto& [G, Z] :
       {std::pair{Vielfalt(), Vielfaltszustand()}, std::pair{Zehn, Faerbung()}}) {
    const TZeichnung B = BaueZeichnung(G, Z, {}, Angaben());
    for (std::size_t i = 0; i < B.Formen.size(); ++i) {
      const TForm& F = B.Formen[i];
      if (F.Art == TFormart::Text) {
        // Die Mitte der Versalhöhe über der Grundlinie.
        double x = F.P[0].x;
        const double b = Textbreite(F.Text, F.Groesse, F.Fett);
        // P[0] is the anchor, not the middle. With an anchor at x = 100 and a width of 40, the
        // middle is at 120 for Anfang and at 80 for Ende; other anchors are taken as centred
        // already.
        if (F.Anker == TAnker::Anfang) x += b / 2;
        if (F.Anker == TAnker::Ende) x -= b / 2;
        const TPunkt Mitte{x, F.P[0].y - Mittenversatz(F.Groesse)};
        const TFarbe Unter = Grund(B.Formen, i, Mitte);
        // For a text, Flaeche holds the colour of the letters. They are compared with the surface
        // found below them, as a label may stand on a disc, a plate or a marked row rather than on
        // the background.
        EXPECT_GE(Kontrast(P(F.Flaeche), P(Unter)), 4.5)
            << "»" << F.Text << "« Rolle " << static_cast<int>(F.Rolle) << " auf Farbe "
            << static_cast<int>(Unter);
        ++Texte;
        continue;
      }
      if (F.Rolle == TRolle::Hintergrund || F.Rolle == TRolle::Tafel ||
          F.Rolle == TRolle::Tabellenkopf || F.Rolle == TRolle::MarkierteZeile ||
          F.Rolle == TRolle::Legende || F.Rolle == TRolle::Gewicht ||
          F.Rolle == TRolle::Ablehnung) {
        continue;  // Flächen hinter Schrift; die Schrift trägt, nicht die Form
      }
      // Was Bedeutung trägt, hebt sich vom Grund ab: Linien, Ränder, Pfeile, Schilder, die
      // Füllung besuchter und aktueller Knoten. Die Farben einer Färbung tragen ihre Nummer.
      if (F.Linie != TFarbe::Keine && F.Strichbreite > 0) {
        EXPECT_GE(Kontrast(P(F.Linie), Hinten), 3.0)
            << "Rolle " << static_cast<int>(F.Rolle) << " Strich " << static_cast<int>(F.Linie);
      }
      // Relies on the order of the enumeration: whatever comes from Klasse1 onwards is taken as a
      // colour of the colouring. A new colour of another kind appended at the end would be treated
      // as one too and escape the check of fills below.
      const bool Klasse = F.Flaeche >= TFarbe::Klasse1;
      if (F.Flaeche != TFarbe::Keine && F.Flaeche != TFarbe::Hintergrund &&
          F.Flaeche != TFarbe::Knotenflaeche && !Klasse) {
        EXPECT_GE(Kontrast(P(F.Flaeche), Hinten), 3.0)
            << "Rolle " << static_cast<int>(F.Rolle) << " Fläche " << static_cast<int>(F.Flaeche);
      }
      // Eine Farbe der Färbung, die sich kaum vom Grund abhebt (Gelb auf Weiß, Dunkelblau auf
      // Schwarz), trägt einen Ring, der es tut.
      if (Klasse && Kontrast(P(F.Flaeche), Hinten) < 3.0) {
        EXPECT_TRUE(F.Linie != TFarbe::Keine && F.Strichbreite > 0 &&
                    Kontrast(P(F.Linie), Hinten) >= 3.0)
            << "Fläche " << static_cast<int>(F.Flaeche) << " ohne Ring";
        ++Beringt;
      }
    }
  }
  // Guards against passing without having checked anything. If texts vanished from the pictures or
  // no colour needed a ring, the loops above would have little or nothing to object to.
  EXPECT_GT(Texte, 40);
  EXPECT_GT(Beringt, 0);
}

// Dunkel receives the actual background of the window, and a lighter ground leaves less contrast
// for light text. The greys from black up to 0x35 therefore test the same palette under
// increasingly hard conditions, and the last case adds a tinted ground.
INSTANTIATE_TEST_SUITE_P(
    Paletten, Kontrast_,
    testing::Values(TPalettenfall{"Hell", TPalette::Hell()},
                    TPalettenfall{"DunkelSchwarz", TPalette::Dunkel({0, 0, 0})},
                    TPalettenfall{"Dunkel1E", TPalette::Dunkel({0x1E, 0x1E, 0x1E})},
                    TPalettenfall{"Dunkel2A", TPalette::Dunkel({0x2A, 0x2A, 0x2A})},
                    TPalettenfall{"Dunkel35", TPalette::Dunkel({0x35, 0x35, 0x35})},
                    TPalettenfall{"DunkelBlaugrau", TPalette::Dunkel({0x23, 0x27, 0x2E})}),
    [](const testing::TestParamInfo<TPalettenfall>& I) { return std::string(I.param.Name); });

TEST(Kontrast, WerteNachWcag) {
  // The contrast is (L1 + 0.05) / (L2 + 0.05) with the lighter luminance on top. White on black
  // gives 1.05 / 0.05 = 21, the highest value there is.
  EXPECT_NEAR(Kontrast({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
  EXPECT_NEAR(Kontrast({0xD5, 0x5E, 0x00}, {255, 255, 255}), 3.87, 0.01);
  EXPECT_NEAR(Kontrast({0xC8, 0xC8, 0xC8}, {255, 255, 255}), 1.67, 0.01);
  // Fuer picks the palette by the given background: a dark one is handed on to Dunkel, while for a
  // light one the result is the fixed palette Hell, which takes no background.
  EXPECT_EQ(TPalette::Fuer({0x20, 0x20, 0x20}), TPalette::Dunkel({0x20, 0x20, 0x20}));
  EXPECT_EQ(TPalette::Fuer({0xF0, 0xF0, 0xF0}), TPalette::Hell());
}

// ---- Farbfehlsichtigkeit --------------------------------------------------------------------

// Wie Farbfehlsichtige eine Farbe sehen: die Matrizen von Machado, Oliveira und Fernandes (2009)
// für völlige Protanopie, Deuteranopie und Tritanopie, auf linearem sRGB; verglichen im
// CIE-Lab-Raum (D65).
using TMatrix = std::array<std::array<double, 3>, 3>;
// Each row yields one output channel from linear red, green and blue. The rows sum to 1 apart from
// rounding, so white and greys remain what they are and only hues shift; a mistyped coefficient
// would break that sum.
constexpr std::array<std::pair<const char*, TMatrix>, 3> Fehlsichtigkeiten{{
    {"Protanopie",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"Deuteranopie",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"Tritanopie",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

// Takes the colour through four steps: from sRGB to linear light, through the matrix, on to XYZ,
// and from there to Lab. The order matters, as the matrix is meant for linear light and distances
// only match what the eye sees once they are taken in Lab.
std::array<double, 3> GesehenInLab(TRgb F, const TMatrix& M) {
  const auto Linear = [](std::uint8_t k) {
    const double c = k / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const std::array<double, 3> L{Linear(F.Rot), Linear(F.Gruen), Linear(F.Blau)};
  std::array<double, 3> G{};
  // Negative coefficients can lead out of the displayable range: pure blue gives -0.204868 for red
  // under Protanopie, which becomes 0. Without the limit, the distances would be measured between
  // colours that no screen shows.
  for (std::size_t i = 0; i < 3; ++i)
    G[i] = std::clamp(M[i][0] * L[0] + M[i][1] * L[1] + M[i][2] * L[2], 0.0, 1.0);
  // X and Z are divided by the values of the D65 white, and the row of Y sums to 1 by itself.
  // White thus has X = Y = Z = 1 up to rounding, which leads to L = 100 and a = b = 0.
  const double X = (0.4124 * G[0] + 0.3576 * G[1] + 0.1805 * G[2]) / 0.95047;
  const double Y = 0.2126 * G[0] + 0.7152 * G[1] + 0.0722 * G[2];
  const double Z = (0.0193 * G[0] + 0.1192 * G[1] + 0.9505 * G[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

// Die Farben eines Ergebnisses, die in einem Bild nebeneinander stehen (Baumkanten, der aktuelle
// Schritt, ungerade Grade, fertige Knoten, die übrigen und die blassen Kanten), bleiben für jede
// der drei Fehlsichtigkeiten auseinanderzuhalten: ein Abstand von mindestens 8 im Lab-Raum (die
// helle Palette hat knapp 9 zwischen Aktuell und Ungerade bei Deuteranopie), in hell und dunkel.
TEST_P(Kontrast_, ErgebnisfarbenAuchFuerFarbfehlsichtigeVerschieden) {
  const TPalette& P = GetParam().Farben;
  // Six colours make 15 pairs, each compared under all three matrices. A colour that may stand
  // next to these in a result belongs in this list, or nothing watches over its distance.
  const std::vector<TFarbe> Rollen{TFarbe::Kante,   TFarbe::Blass,    TFarbe::Betont,
                                   TFarbe::Aktuell, TFarbe::Ungerade, TFarbe::Besucht};
  for (const auto& [Name, M] : Fehlsichtigkeiten) {
    for (std::size_t i = 0; i < Rollen.size(); ++i) {
      for (std::size_t j = i + 1; j < Rollen.size(); ++j) {
        const auto a = GesehenInLab(P(Rollen[i]), M);
        const auto b = GesehenInLab(P(Rollen[j]), M);
        // Plain straight-line distance in Lab, using the form of std::hypot with three arguments.
        // Lightness counts as well, so two colours of the same hue can pass through light and dark
        // alone.
        EXPECT_GE(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 8.0)
            << Name << ": Farbe " << static_cast<int>(Rollen[i]) << " und "
            << static_cast<int>(Rollen[j]);
      }
    }
  }
}

// ---- Nichts nur durch Farbe -----------------------------------------------------------------

// Was ohne Farbe bleibt: Strichbreite, Strichelung und wie viele Ringe eine Form hat.
struct TOhneFarbe {
  // One entry per form in the order of drawing: the stroke width in hundredths, and whether the
  // stroke is dashed. The number of entries tells how many outlines lie on top of each other, and
  // the comparison operators let a std::set drop looks that are the same.
  std::vector<std::pair<long, bool>> Striche;
  bool operator<(const TOhneFarbe& a) const { return Striche < a.Striche; }
  bool operator==(const TOhneFarbe&) const = default;
};

TEST(OhneFarbe, JedeArtVonKnotenUndKanteSiehtAuchGrauAndersAus) {
  const std::vector<TKnotenart> Knotenarten{TKnotenart::Normal, TKnotenart::Besucht,
                                            TKnotenart::Aktuell, TKnotenart::Vorlaeufig,
                                            TKnotenart::Blass};
  const std::vector<TKantenart> Kantenarten{TKantenart::Normal, TKantenart::Betont,
                                            TKantenart::Blass, TKantenart::Aktuell,
                                            TKantenart::Abgelehnt};
  // Fünf getrennte Kanten, fünf Knoten ohne Kanten.
  const TGraph G = Graph("ABCDEFGHIJ", {"AF", "AF", "AF", "AF", "AF"});
  TBildzustand Z;
  Z.Knoten.assign(10, TKnotenart::Normal);
  // Index 5 + i is place 6 + i, since places count from 1. The kinds thus lie on F to J, and the
  // loop below collects the nodes with F.Platz > 5.
  for (std::size_t i = 0; i < Knotenarten.size(); ++i)
    Z.Knoten[5 + i] = Knotenarten[i];
  Z.Kanten = Kantenarten;
  TZeichenangaben A = Angaben();
  // Degree marks are left out so that only the strokes of the nodes themselves are compared and no
  // mark helps to tell two kinds apart.
  A.MitGrad = false;
  const TZeichnung B = BaueZeichnung(G, Z, {}, A);
  std::map<int, TOhneFarbe> Knoten;
  std::map<int, TOhneFarbe> Kanten;
  for (const TForm& F : B.Formen) {
    if (F.Art == TFormart::Text || F.Rolle == TRolle::Legende) continue;
    // Rounding to whole hundredths turns a width of 2.5 into 250. Differences from floating-point
    // arithmetic then do not count as a different look, which would let two equal kinds pass as
    // distinct.
    const std::pair<long, bool> Strich{std::lround(F.Strichbreite * 100), F.Strich > 0};
    if (F.Platz > 5) Knoten[F.Platz].Striche.push_back(Strich);
    if (F.Kante > 0 && F.Art == TFormart::Pfad) Kanten[F.Kante].Striche.push_back(Strich);
  }
  std::set<TOhneFarbe> Verschieden;
  for (const auto& [Platz, O] : Knoten)
    Verschieden.insert(O);
  // The set drops equal looks, so its size reaches the number of kinds only if no two of them
  // coincide. A node kind that drew nothing would be missing from the map and fail here as well.
  EXPECT_EQ(Verschieden.size(), Knotenarten.size());
  Verschieden.clear();
  for (const auto& [Kante, O] : Kanten)
    Verschieden.insert(O);
  EXPECT_EQ(Verschieden.size(), Kantenarten.size());
}

TEST(OhneFarbe, JedeFarbeTraegtIhreNummerImKnotenUndDieLegendeNenntSie) {
  const TZeichnung B = BaueZeichnung(Zehn, Faerbung(), {}, Angaben());
  std::map<int, std::string> Nummer;
  for (const TForm& F : B.Formen) {
    if (F.Rolle != TRolle::Farbnummer) continue;
    // Die Nummer steht in der Scheibe ihres Knotens.
    for (const TKnotenort& K : B.Geo.Knoten) {
      // The number is assigned to a node by position, not by a field of the form: its anchor has
      // to lie inside the disc. This also proves that the digit stands where the reader looks for
      // it.
      if (Abstand(K.Mitte, F.P[0]) < B.Geo.Knotenradius) Nummer[K.Platz] = F.Text;
    }
  }
  // Has to come before the loop, because Nummer[i] creates an empty entry for a missing place and
  // the size would no longer tell that one was absent.
  ASSERT_EQ(Nummer.size(), 10u);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(Nummer[i], std::to_string(i));
  const std::vector<TLegendeneintrag> L = Legendeneintraege(Zehn, Faerbung(), true);
  const auto E = std::find_if(
      L.begin(), L.end(), [](const TLegendeneintrag& E) { return E.Muster == TMuster::Farben; });
  ASSERT_NE(E, L.end());
  EXPECT_EQ(E->Farben, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// ---- Nummern und Gewichte -------------------------------------------------------------------

// Ein Bild einer Analyse auf einem Graphen in seiner Lage; der Name taugt für GoogleTest.
struct TBildfall {
  // Holds its own copy of the graph, because GoogleTest keeps the parameters until the tests run,
  // long after the functions that build the lists have returned. Analyse points to a string
  // literal, which lasts just as long.
  std::string Name;
  TGraph G;
  TLage Lage;
  const char* Analyse;
};

void PrintTo(const TBildfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

// GoogleTest accepts only letters, digits and underscores in these names, so anything else, such
// as the dot of a file name, becomes an underscore. Two names that differ only in such characters
// would become equal, and duplicates are refused. The cast is needed because std::isalnum must not
// be given a negative char.
std::vector<TBildfall> MitTestnamen(std::vector<TBildfall> F) {
  for (TBildfall& Fall : F) {
    for (char& c : Fall.Name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
  }
  return F;
}

// Five analyses, each with and without weights, make ten cases per example. Both variants are
// needed since numbers alone, weights alone and the two together follow different rules for
// spacing in the test below.
std::vector<TBildfall> Schilderfaelle() {
  std::vector<TBildfall> F;
  for (const TBeispiel& B : Beispiele()) {
    for (const char* A : {"eulerkreis", "eulerweg", "hamilton", "tiefensuche", "breitensuche"}) {
      const TGraph G = Beispielgraph(B);
      F.push_back({std::string(B.Datei) + "_" + A, G, Beispiellage(B), A});
      F.push_back(
          {std::string(B.Datei) + "_" + A + "_gewichtet", MitGewichten(G), Beispiellage(B), A});
    }
  }
  // Schlingen, drei gleiche Kanten, ein loses Ende: jede mit eigenem Gewicht.
  F.push_back({"Mehrfach_gewichtet",
               MitGewichten(Graph("ABC", {"AB", "AB", "AB", "BB", "BC", "CA", "CX", "CC"})),
               {},
               "adjazenzmatrix"});
  F.push_back({"Beispiel_gewichtet", MitGewichten(Beispielgraph()), {}, "eulerkreis"});
  return MitTestnamen(std::move(F));
}

class Schilder : public testing::TestWithParam<TBildfall> {};

TEST_P(Schilder, NummernUndGewichteFreiAnIhrerLinieNieNebeneinander) {
  const TBildfall& F = GetParam();
  const TBildzustand Z = Analysiere(F.G, TArt(F.Analyse)).Bild;
  const TZeichnung B = BaueZeichnung(F.G, Z, F.Lage, Angaben());
  const TGeometrie& Geo = B.Geo;
  const double r = Geo.Knotenradius;
  struct TSchild {
    TKasten K;
    std::size_t Linie;
    bool Nummer;
  };
  // Numbers and weights go into one list, so the loop over pairs also finds a number lying on a
  // weight. Linie keeps the index of the line that each label belongs to.
  std::vector<TSchild> S;
  for (const TPfeilort& P : B.Pfeile)
    S.push_back({{P.Schild, P.Breite, P.Hoehe}, P.Linie, true});
  for (const TGewichtsort& W : B.Gewichte)
    S.push_back({{W.Mitte, W.Breite, W.Hoehe}, W.Linie, false});
  EXPECT_EQ(B.Pfeile.size(), Z.Pfeile.size());
  // As soon as one edge has a weight, each drawn line gets a label; without any there must be
  // none. A missing label would not be noticed by the distance checks, as they only look at labels
  // that exist.
  EXPECT_EQ(B.Gewichte.size(), F.G.HatGewichte() ? Geo.Linien.size() : 0u);
  const bool Eng = !B.Pfeile.empty() && !B.Gewichte.empty();
  for (std::size_t i = 0; i < S.size(); ++i) {
    // Kein Schild verdeckt einen Knoten oder ein anderes Schild; Nummern halten Abstand, damit
    // zwei nicht als eine Zahl zu lesen sind.
    // Wo es eng ist, darf ein Schild den Rand einer Scheibe streifen, nie den Namen darin.
    for (const TKnotenort& K : Geo.Knoten) {
      EXPECT_GE(Luecke(S[i].K, K.Mitte, Eng ? 0.8 * r : r), 0)
          << "Schild " << i << " auf Knoten " << K.Platz;
    }
    for (std::size_t j = i + 1; j < S.size(); ++j) {
      // Two numbers need half a label height between them: at a height of 16, that is a gap of
      // more than 8. Pairs involving a weight merely must not touch.
      const double Soll = S[i].Nummer && S[j].Nummer ? 0.5 * S[i].K.h : 0;
      EXPECT_GT(Luecke(S[i].K, S[j].K), Soll) << "Schilder " << i << " und " << j;
    }
    // Jede Nummer steht näher an ihrer Linie als an jeder anderen; ein Gewicht sitzt auf ihr
    // (bei Schlingen vor der Spitze). Mit Gewichten und Nummern zugleich wird es auf den kurzen
    // Kanten des Petersen-Graphen zu eng dafür; dort gilt nur, dass nichts etwas verdeckt.
    if (Eng) continue;
    const TLinie& Eigene = Geo.Linien[S[i].Linie];
    const double Eigen = AbstandZurLinie(Eigene, S[i].K.M);
    for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
      // A line is not compared with itself, and the weight of a loop is left out because it sits
      // beyond the tip, where a neighbouring line may be nearer. The number on a loop still has to
      // be closest to its own line.
      if (l == S[i].Linie || (S[i].Nummer == false && Eigene.Art == TLinienart::Schlinge)) continue;
      EXPECT_LT(Eigen, AbstandZurLinie(Geo.Linien[l], S[i].K.M))
          << (S[i].Nummer ? "Nummer " : "Gewicht ") << i << " näher an Linie " << l;
    }
  }
  // Jede Pfeilspitze liegt auf ihrer Linie und unter keinem Schild.
  for (const TPfeilort& P : B.Pfeile) {
    if (Eng) break;
    const TPunkt Spitze = Kurvenpunkt(Geo.Linien[P.Linie], P.t);
    for (const TSchild& Schild : S)
      EXPECT_GT(Luecke(Schild.K, Spitze, 0.2 * r), 0) << "Spitze " << P.Nummer;
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Schilder, testing::ValuesIn(Schilderfaelle()),
                         [](const testing::TestParamInfo<TBildfall>& I) { return I.param.Name; });

TEST(Gewichte, NurWennEinesAngegebenIstJedeLinieIhresMitDemTrennerDerAngaben) {
  TGraph G = Graph("ABC", {"AB", "AB", "BB", "BC"});
  // Captures G by reference, so the weight set further down is seen by the later calls although
  // the lambda was created before.
  const auto Gewichtstexte = [&](char Trenner) {
    TZeichenangaben A = Angaben();
    A.Dezimaltrenner = Trenner;
    std::vector<std::string> T;
    for (const TForm& F : BaueZeichnung(G, {}, {}, A).Formen) {
      if (F.Rolle == TRolle::Gewicht && F.Art == TFormart::Text) T.push_back(F.Text);
    }
    return T;
  };
  EXPECT_TRUE(Gewichtstexte(',').empty());
  // A single weight in thousandths is enough to switch the labels on. The edges without one then
  // show 1, and the loop BB is listed like the rest, hence four texts.
  G.Gewichte[2] = {2500, true};
  EXPECT_EQ(Gewichtstexte(','), (std::vector<std::string>{"1", "2,5", "1", "1"}));
  EXPECT_EQ(Gewichtstexte('.'), (std::vector<std::string>{"1", "2.5", "1", "1"}));
  // Die Legende sagt, welche Zahl das Gewicht ist.
  const std::vector<TLegendeneintrag> L = Legendeneintraege(G, {}, true);
  EXPECT_TRUE(std::any_of(L.begin(), L.end(),
                          [](const TLegendeneintrag& E) { return E.Muster == TMuster::Gewicht; }));
}

TEST(Gewichte, DieSchlingeTraegtIhresAusserhalbIhrerSelbst) {
  const TGraph G = MitGewichten(Graph("AB", {"AA", "AB"}));
  const TZeichnung B = BaueZeichnung(G, {}, {}, Angaben());
  ASSERT_EQ(B.Gewichte.size(), 2u);
  // Weights come in the order of the edges and AA was entered first, so entry 0 belongs to the
  // loop; the ASSERT on the kind of line makes sure of it before the geometry is used.
  const TGewichtsort& W = B.Gewichte[0];
  const TLinie& L = B.Geo.Linien[W.Linie];
  ASSERT_EQ(L.Art, TLinienart::Schlinge);
  const TKnotenort& A = B.Geo.Knoten[0];
  // Weiter vom Knoten weg als die Spitze der Schlinge, und die Schlinge kreuzt das Schild nicht.
  EXPECT_GT(Abstand(W.Mitte, A.Mitte), Abstand(Kurvenpunkt(L, 0.5), A.Mitte));
  // With the curve at least 0.45 label heights from the centre, it can at most graze the upper or
  // lower edge of the plate and does not run through the digits.
  EXPECT_GT(AbstandZurLinie(L, W.Mitte), 0.45 * W.Hoehe);
}

TEST(Nummern, SchildUndGradSindVerschiedenGeformtUndDieLegendeNenntBeide) {
  const TGraph G = Beispielgraph();
  const TBildzustand Z = Analysiere(G, TArt("eulerkreis")).Bild;
  const TZeichnung B = BaueZeichnung(G, Z, {}, Angaben());
  int Schilder = 0;
  int Grade = 0;
  for (const TForm& F : B.Formen) {
    if (F.Art == TFormart::Text) {
      Grade += F.Rolle == TRolle::Grad;
      continue;
    }
    // Nummern: Rechtecke mit kleinen Ecken; ungerade Grade: Scheiben.
    if (F.Rolle == TRolle::Schrittnummer) {
      EXPECT_EQ(F.Art, TFormart::Rechteck);
      // A corner radius of half the height would turn the plate into a pill and, for a single
      // digit, nearly into a disc. The limit of 0.35 keeps it distinct from the round degree
      // marks.
      EXPECT_LT(F.Radius, 0.35 * F.Hoehe);
      ++Schilder;
    }
    if (F.Rolle == TRolle::GradUngerade) {
      EXPECT_EQ(F.Art, TFormart::Kreis);
    }
  }
  // The circuit uses each of the ten edges once, and each number is drawn as two rectangles, which
  // makes 20. The six degree texts counted next belong to the six nodes.
  EXPECT_EQ(Schilder, 2 * 10);  // Saum und Schild
  EXPECT_EQ(Grade, 6);
  std::set<TMuster> Muster;
  for (const TLegendeneintrag& E : Legendeneintraege(G, Z, true))
    Muster.insert(E.Muster);
  EXPECT_TRUE(Muster.contains(TMuster::Schrittnummer));
  EXPECT_TRUE(Muster.contains(TMuster::Gradzahl));
  // Ohne Gradzahlen braucht die Legende die Unterscheidung nicht.
  Muster.clear();
  // The last argument tells whether degrees are drawn. With false, the entry for them has to
  // disappear even though graph and state are unchanged.
  for (const TLegendeneintrag& E : Legendeneintraege(G, Z, false))
    Muster.insert(E.Muster);
  EXPECT_FALSE(Muster.contains(TMuster::Gradzahl));
}

// ---- Ein Bild, das stillhält ----------------------------------------------------------------

std::vector<TBildfall> Lauffaelle() {
  std::vector<TBildfall> F;
  for (const char* A : {"eulerkreis", "eulerweg", "hamilton", "tiefensuche", "breitensuche",
                        "existenz", "adjazenzmatrix"}) {
    F.push_back({std::string("Beispiel_") + A, MitGewichten(Beispielgraph()), {}, A});
  }
  for (const TBeispiel& B : Beispiele())
    F.push_back(
        {std::string(B.Datei) + "_tiefensuche", Beispielgraph(B), Beispiellage(B), "tiefensuche"});
  return MitTestnamen(std::move(F));
}

class Stillstand : public testing::TestWithParam<TBildfall> {};

TEST_P(Stillstand, ImLaufStehenKnotenUndGewichteInJedemSchrittWieImErgebnis) {
  const TBildfall& F = GetParam();
  const TAnalyseergebnis E = AnalysiereSchrittweise(F.G, TArt(F.Analyse));
  ASSERT_FALSE(E.Schritte.empty());
  // Collects pointers to the result and to the state of each step, not copies. E must therefore
  // outlive the list, and its steps must not be changed while the list is in use.
  std::vector<const TBildzustand*> Staende{&E.Bild};
  for (const TSchritt& S : E.Schritte)
    Staende.push_back(&S.Bild);
  // Works out the room needed over the whole run, including the result, before anything is drawn.
  // The settings below only point to it, so Lauf has to live as long as drawings are made with
  // them.
  const TLaufbedarf Lauf = Laufbedarf(F.G, Staende, {});
  for (const auto& [B, H] :
       {std::pair{1000.0, 625.0}, std::pair{640.0, 480.0}, std::pair{1600.0, 900.0}}) {
    TZeichenangaben A = Angaben(B, H);
    A.Lauf = &Lauf;
    const TZeichnung Ergebnis = BaueZeichnung(F.G, E.Bild, F.Lage, A);
    for (std::size_t s = 0; s < E.Schritte.size(); ++s) {
      const TZeichnung Z = BaueZeichnung(F.G, E.Schritte[s].Bild, F.Lage, A);
      // ASSERT instead of EXPECT, as a shift would otherwise be reported again for each node of
      // each step. The positions are compared exactly: the same need must lead to the same
      // numbers, not just to similar ones.
      ASSERT_EQ(Z.Geo.Knotenradius, Ergebnis.Geo.Knotenradius) << "Schritt " << s + 1;
      for (std::size_t i = 0; i < Z.Geo.Knoten.size(); ++i)
        ASSERT_EQ(Z.Geo.Knoten[i].Mitte, Ergebnis.Geo.Knoten[i].Mitte) << "Schritt " << s + 1;
      // Equal sizes are required first, since the loop indexes both lists with the same w.
      ASSERT_EQ(Z.Gewichte.size(), Ergebnis.Gewichte.size());
      for (std::size_t w = 0; w < Z.Gewichte.size(); ++w)
        ASSERT_EQ(Z.Gewichte[w].Mitte, Ergebnis.Gewichte[w].Mitte) << "Schritt " << s + 1;
      // Die Tafel rückt nicht: ihr linker Rand bleibt, wo er im größten Schritt steht.
      if (Z.Tafelfeld.Breite > 0 && Ergebnis.Tafelfeld.Breite > 0) {
        ASSERT_EQ(Z.Tafelfeld.x, Ergebnis.Tafelfeld.x);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Laeufe, Stillstand, testing::ValuesIn(Lauffaelle()),
                         [](const testing::TestParamInfo<TBildfall>& I) { return I.param.Name; });

TEST(Stillstand, OhneLaufRueckteDieTiefensucheUndNummernBleibenStehen) {
  // Die Prüfung oben zeigt etwas: ohne den Bedarf des Laufs rückte der Graph.
  const TGraph G = Beispielgraph();
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("tiefensuche"));
  const TZeichnung Ergebnis = BaueZeichnung(G, E.Bild, {}, Angaben());
  bool Gerueckt = false;
  for (const TSchritt& S : E.Schritte) {
    const TZeichnung Z = BaueZeichnung(G, S.Bild, {}, Angaben());
    // One shifted step is enough. Comparing the first node suffices as evidence, since the picture
    // counts as moved as soon as one node stands elsewhere.
    Gerueckt = Gerueckt || !(Z.Geo.Knoten[0].Mitte == Ergebnis.Geo.Knoten[0].Mitte);
    // Die Nummern eines Schritts stehen, wo das Ergebnis sie hat.
    for (const TPfeilort& P : Z.Pfeile) {
      // Arrows are matched by step number, not by index, because a step holds only part of the
      // arrows of the result. The search must succeed before Gleich is dereferenced, hence the
      // ASSERT that follows.
      const auto Gleich = std::find_if(Ergebnis.Pfeile.begin(), Ergebnis.Pfeile.end(),
                                       [&](const TPfeilort& Q) { return Q.Nummer == P.Nummer; });
      ASSERT_NE(Gleich, Ergebnis.Pfeile.end());
      EXPECT_EQ(Gleich->Linie, P.Linie);
    }
  }
  EXPECT_TRUE(Gerueckt);
}

// ---- Tafel mit Tabelle ----------------------------------------------------------------------

TEST(Tafel, KopfZeilenUndMarkierteZeileInIhremFeldAuchOhneFarbeZuFinden) {
  const TZeichnung B = BaueZeichnung(Vielfalt(), Vielfaltszustand(), {}, Angaben());
  ASSERT_GT(B.Tafelfeld.Breite, 0);
  EXPECT_EQ(B.Tafelzeilen, (std::vector<std::string>{"Stapel: A, B, C", "Besucht: A, B"}));
  std::vector<std::string> Kopf;
  std::vector<std::string> Markiert;
  bool Grund = false;
  for (const TForm& F : B.Formen) {
    const bool Tafel = F.Rolle == TRolle::Tabellenkopf || F.Rolle == TRolle::Tabellenzeile ||
                       F.Rolle == TRolle::MarkierteZeile || F.Rolle == TRolle::Tafeltext;
    if (!Tafel) continue;
    // Alles steht im Feld der Tafel.
    EXPECT_GE(F.P[0].x, B.Tafelfeld.x);
    EXPECT_LE(F.P[0].x, B.Tafelfeld.x + B.Tafelfeld.Breite);
    EXPECT_GE(F.P[0].y, B.Tafelfeld.y);
    EXPECT_LE(F.P[0].y, B.Tafelfeld.y + B.Tafelfeld.Hoehe);
    if (F.Art != TFormart::Text) {
      // The coloured ground is a form without text, so it is noted here, before the continue; the
      // code after it deals with texts only.
      Grund = Grund || (F.Rolle == TRolle::MarkierteZeile && F.Flaeche == TFarbe::Markiert);
      continue;
    }
    if (F.Rolle == TRolle::Tabellenkopf) Kopf.push_back(F.Text);
    if (F.Rolle == TRolle::MarkierteZeile) {
      Markiert.push_back(F.Text);
      // Fett oder die Marke davor: auch im Graudruck zu finden.
      EXPECT_TRUE(F.Fett || F.Text == "\xE2\x96\xB6") << F.Text;
    }
  }
  EXPECT_EQ(Kopf, (std::vector<std::string>{"Knoten", "Distanz"}));
  // The texts arrive in the order of drawing: first the mark, then the cells from left to right. A
  // change in that order would fail here even if the picture looked the same.
  EXPECT_EQ(Markiert, (std::vector<std::string>{"\xE2\x96\xB6", "B", "7"}));
  EXPECT_TRUE(Grund);
}

TEST(Tafel, ZuBreiteTabelleWirdKleinerUndBleibtImFeld) {
  TBildzustand Z;
  // Five columns, two of them wide, do not fit into a picture of 640 by 480 at the usual size, and
  // this forces the table to shrink.
  Z.Tabelle.Kopf = {{"", "Knoten", {}},
                    {"", "Distanz", {}},
                    {"", "Vorgänger", {}},
                    {"", "fertig", {}},
                    {"", "noch eine sehr lange Spalte", {}}};
  Z.Tabelle.Zeilen = {{"A", "123456,789", "B", "ja", "xxxxxxxxxxxxxxxxxxxx"}};
  const TZeichnung B = BaueZeichnung(Beispielgraph(), Z, {}, Angaben(640, 480));
  ASSERT_GT(B.Tafelfeld.Breite, 0);
  for (const TForm& F : B.Formen) {
    if (F.Rolle != TRolle::Tabellenkopf && F.Rolle != TRolle::Tabellenzeile) continue;
    if (F.Art != TFormart::Text) continue;
    // Cells start at P[0], so position plus width gives their right end. Half a font size of
    // overhang is tolerated.
    EXPECT_LE(F.P[0].x + Textbreite(F.Text, F.Groesse, F.Fett),
              B.Tafelfeld.x + B.Tafelfeld.Breite + 0.5 * F.Groesse)
        << F.Text;
  }
}

// Auf einem Telefon (378 Pixel breit) kürzte die Tafel im Bild ihren Kopf zu "Kn…" und setzte
// die Tabelle winzig; neben dem Bild gesetzt, bekommt der Graph ihren Platz, und Tafeltexte gibt
// Zeilen, Kopf und Zellen ungekürzt.
TEST(Tafel, AufDemTelefonNebenDemBildUngekuerztUndDerGraphBekommtDieBreite) {
  TBildzustand Z = Vielfaltszustand();
  Z.Tabelle.Kopf = {
      {"", "Knoten", {}}, {"", "Distanz", {}}, {"", "Vorgänger", {}}, {"", "fertig", {}}};
  Z.Tabelle.Zeilen = {{"A", "0", "–", "✓"}, {"B", "7", "A", ""}, {"C", "∞", "–", ""}};
  TZeichenangaben A = Angaben(378, 490);
  const TZeichnung Im = BaueZeichnung(Vielfalt(), Z, {}, A);
  ASSERT_GT(Im.Tafelfeld.Breite, 0);
  A.TafelImBild = false;
  const TZeichnung Daneben = BaueZeichnung(Vielfalt(), Z, {}, A);
  EXPECT_EQ(Daneben.Tafelfeld.Breite, 0);
  // The graph has to gain more than the bare width of the table field, as the space between the
  // two is freed as well.
  EXPECT_GT(Daneben.Grafik.Breite, Im.Grafik.Breite + Im.Tafelfeld.Breite);
  for (const TForm& F : Daneben.Formen) {
    EXPECT_NE(F.Rolle, TRolle::Tafel);
    EXPECT_NE(F.Rolle, TRolle::Tabellenkopf);
  }
  // Needs only the state, not a drawing. The page next to the picture can thus show the full texts
  // whatever size the picture has, and the marked row keeps its count from 1.
  const TTafeltexte T = Tafeltexte(Z, {});
  EXPECT_EQ(T.Zeilen, (std::vector<std::string>{"Stapel: A, B, C", "Besucht: A, B"}));
  EXPECT_EQ(T.Kopf, (std::vector<std::string>{"Knoten", "Distanz", "Vorgänger", "fertig"}));
  EXPECT_EQ(T.Zellen.size(), 3U);
  EXPECT_EQ(T.Zellen[2], (std::vector<std::string>{"C", "∞", "–", ""}));
  EXPECT_EQ(T.Markiert, 2);
}

// ---- Ablehnung und Grenzen ---------------------------------------------------------------

// Auf Papier (das Arbeitsblatt): Mit einer Mindestschrift ist keine Schrift kleiner, auch
// nicht Gewichte, Gradzahlen und Legende, in einem kleinen Bild mit festen Knoten.
TEST(Zeichnung, MindestschriftFuerPapier) {
  const TGraph G = Graph(
      "ABCDEF", {"AB 2,5", "AC 4", "BC 1", "BD 7", "CE 2,25", "DE 3", "DF 1", "EF 5", "CD 8"});
  for (const char* Analyse : {"dijkstra", "prim", "tiefensuche"}) {
    TBildzustand Z = Analysiere(G, TArt(Analyse)).Bild;
    TZeichenangaben A;
    A.Breite = 560;
    A.Hoehe = 392;
    A.Knotenradius = 28;
    A.Mindestschrift = 22;
    const TZeichnung Bild = BaueZeichnung(G, Z, {}, A);
    int Texte = 0;
    for (const TForm& F : Bild.Formen) {
      if (F.Art != TFormart::Text || F.Rolle == TRolle::Tabellenzeile ||
          F.Rolle == TRolle::Tabellenkopf || F.Rolle == TRolle::MarkierteZeile)
        continue;
      ++Texte;
      // Die Muster der Legende (ein Gewicht "2,5", eine Gradzahl) sind Sinnbilder, keine Angaben.
      const std::set<std::string> Muster{"1", "2,5", "3", "4"};
      if (F.Rolle == TRolle::Legende && Muster.contains(F.Text)) continue;
      EXPECT_GE(F.Groesse, 22 - 1e-9) << Analyse << ": " << F.Text;
    }
    EXPECT_GT(Texte, 20) << Analyse;
  }
}

// Auf dem Schirm, doppelt so groß (ein Bild von 400 × 250 oder 640 × 400 Bildpunkten): Keine
// Schrift ist kleiner als die kleinste, auch nicht Gradzahlen, Gewichte und die Tafel Runde für
// Runde. Ist dafür kein Platz, wird eher die Tafel kleiner, als dass eine ihrer Zeilen fehlt.
TEST(Zeichnung, KleinsteSchriftAufDemSchirm) {
  const TGraph G = Graph("ABCDEFG", {"AB 4,5", "AC 2", "AD 9", "BC 1", "BD 5,25", "CD 8", "CE 10",
                                     "DE 2", "DF 6", "EF 2,75", "EG 6", "FG 3"});
  struct TFall {
    const char* Analyse;
    double Breite, Hoehe;
    bool Lesbar;  // Platz genug für die kleinste Schrift
  };
  for (const TFall& Fall : {TFall{"dijkstra", 640, 400, true}, TFall{"eulerkreis", 400, 250, true},
                            TFall{"dijkstra", 400, 250, false}}) {
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt(Fall.Analyse));
    // The last step is used rather than the result because the table has grown to its full number
    // of rows there, which is the hardest case for the space.
    const TBildzustand& Z = E.Schritte.back().Bild;  // die ganze Tafel
    const TZeichnung Bild = BaueZeichnung(G, Z, {}, Angaben(Fall.Breite, Fall.Hoehe));
    std::size_t Zellen = 0;
    for (const TForm& F : Bild.Formen) {
      if (F.Art != TFormart::Text) continue;
      const bool Tafel = F.Rolle == TRolle::Tabellenzeile || F.Rolle == TRolle::Tabellenkopf ||
                         F.Rolle == TRolle::MarkierteZeile;
      if (Tafel) {
        ++Zellen;
        EXPECT_LE(F.P[0].y, Bild.Tafelfeld.y + Bild.Tafelfeld.Hoehe) << F.Text;
        EXPECT_LE(F.P[0].x + Textbreite(F.Text, F.Groesse, F.Fett),
                  Bild.Tafelfeld.x + Bild.Tafelfeld.Breite)
            << F.Text;
      }
      // Die Muster der Legende und die Marke vor der markierten Zeile sind Zeichen, kein Text.
      const bool Muster = F.Rolle == TRolle::Legende || F.Text == "\u25B6";
      // The size is demanded only where there is room for it. In the narrow case the text may
      // become smaller, but the limits of the field above and the count of cells below still
      // apply.
      if (Fall.Lesbar && !Muster) {
        EXPECT_GE(F.Groesse, KleinsteBildschrift - 1e-9)
            << Fall.Analyse << ": " << F.Text << " " << static_cast<int>(F.Rolle);
      }
    }
    // Jede Zeile mit ihrem Knoten, jeder Kopf.
    EXPECT_GE(Zellen, Z.Tabelle.Zeilen.size() + Z.Tabelle.Kopf.size()) << Fall.Breite;
  }
}

TEST(Zeichnung, AblehnungStattDesBildesUmbrochenImBild) {
  TZeichenangaben A = Angaben(400, 300);
  A.Ablehnung = "Die Liste der Knoten hat 11 Einträge; ein Graph hat höchstens 10 Knoten.";
  A.AblehnungHinweis = "Entfernen Sie eine Zeile.";
  const TZeichnung B = BaueZeichnung(TGraph(), {}, {}, A);
  int Zeilen = 0;
  for (const TForm& F : B.Formen) {
    EXPECT_NE(F.Rolle, TRolle::Knoten);
    if (F.Art != TFormart::Text) continue;
    ++Zeilen;
    EXPECT_GE(F.P[0].x, 0);
    EXPECT_LE(F.P[0].x + Textbreite(F.Text, F.Groesse, F.Fett), 400);
  }
  // Message and hint are two texts, so three lines are reached only if at least one of them was
  // wrapped, which is what a width of 400 calls for.
  EXPECT_GE(Zeilen, 3);
}

TEST(Zeichnung, WinzigeUndLeereBilderHabenEndlicheOrte) {
  for (const auto& Fall : Grundfaelle()) {
    // The sizes are extreme on purpose: in a single pixel, margins and fonts leave no room, and a
    // strip of 5000 by 50 distorts the proportions. Divisions by a remaining width of 0 would show
    // up as infinity or NaN.
    for (const auto& [B, H] :
         {std::pair{1.0, 1.0}, std::pair{50.0, 20.0}, std::pair{5000.0, 50.0}}) {
      const TZeichnung Z = BaueZeichnung(
          MitGewichten(Fall.G), Analysiere(Fall.G, TArt("eulerkreis")).Bild, {}, Angaben(B, H));
      for (const TForm& F : Z.Formen) {
        // Only the first Punktzahl points of a form are in use, so only these are checked; the
        // rest of the array has no meaning for the picture.
        for (int i = 0; i < F.Punktzahl; ++i) {
          ASSERT_TRUE(std::isfinite(F.P[static_cast<std::size_t>(i)].x)) << Fall.Name;
          ASSERT_TRUE(std::isfinite(F.P[static_cast<std::size_t>(i)].y)) << Fall.Name;
        }
      }
    }
  }
}

// ---- SVG ------------------------------------------------------------------------------------

struct TXmlfall {
  const char* Name;
  std::string Text;
  std::string Erwartet;
};

void PrintTo(const TXmlfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class XmlText_ : public testing::TestWithParam<TXmlfall> {};

TEST_P(XmlText_, MaskiertUndNurZeichenDieXmlErlaubt) {
  EXPECT_EQ(XmlText(GetParam().Text), GetParam().Erwartet);
}

// Markup characters become entities, while control characters are replaced by visible signs: 0x01
// becomes U+2401 and the tab U+2409. The length 4 is given explicitly for the text with control
// characters. What XML forbids altogether ends as U+FFFD, one per character, and valid umlauts
// pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, XmlText_,
    testing::Values(TXmlfall{"Auszeichnung", "A&-<b>\"'", "A&amp;-&lt;b&gt;&quot;&apos;"},
                    TXmlfall{"Steuerzeichen", std::string("a\x01\t\x7F", 4), "a\u2401\u2409\u2421"},
                    TXmlfall{"C1", "\xC2\x85", "\u203985\u203A"},
                    TXmlfall{"UngueltigesByteAlsLatin1", "\xE4", "\xC3\xA4"},
                    TXmlfall{"Ersatzzeichen", "\xED\xA0\x80\xEF\xBF\xBE", "\uFFFD\uFFFD"},
                    TXmlfall{"Umlaute", "\xC3\x84\xE2\x82\x82", "\xC3\x84\xE2\x82\x82"}),
    [](const testing::TestParamInfo<TXmlfall>& I) { return std::string(I.param.Name); });

TEST(Svg, JedeFormEinmalMitRolleKanteUndPlatz) {
  const TGraph G = MitGewichten(Beispielgraph());
  const TZeichnung Z = BaueZeichnung(G, Analysiere(G, TArt("eulerkreis")).Bild, {}, Angaben());
  const std::string T = SvgDokument(Z, TPalette::Hell(), "Graph", Z.Unterschrift);
  std::size_t Elemente = 0;
  // The space after the name makes sure that only the elements themselves are counted and not
  // longer names starting alike. The total must equal the number of forms, so a form drawn twice
  // or dropped is noticed, and so is any extra element of these kinds.
  for (const char* Anfang : {"<path ", "<circle ", "<rect ", "<text "}) {
    for (std::size_t i = T.find(Anfang); i != std::string::npos; i = T.find(Anfang, i + 1))
      ++Elemente;
  }
  EXPECT_EQ(Elemente, Z.Formen.size());
  // An Euler circuit passes along all edges, so each edge number from 1 to AnzKanten has to appear
  // with the class of an emphasised edge. Class and data attribute must stay next to each other in
  // this order for the search to succeed.
  for (int k = 1; k <= G.AnzKanten; ++k)
    EXPECT_NE(T.find("class=\"kante-betont\" data-kante=\"" + std::to_string(k) + "\""),
              std::string::npos);
  EXPECT_NE(T.find("class=\"knotenname\" data-platz=\"6\""), std::string::npos);
  EXPECT_NE(T.find("<desc>Eulerkreis: AE-EF-"), std::string::npos);
}

}  // namespace
