/*
 * Checks how a graph is laid out, drawn and hit by a pointer, largely through properties such as
 * separation, order, symmetry and bounds. Graphs are built from short strings, turned into a
 * TGeometrie holding nodes, lines and loose ends, and the tests measure that result, with lengths
 * often given as multiples of the node radius. A TLage moves single nodes away from their default
 * place, and SchoenerAnordnen produces such a TLage as its result. Treffe takes the finished
 * geometry and maps a point back to a node, edge or end. The parameterized suites get their cases
 * from tables next to them, and the last one checks the visible label of a character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "Graphen.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Geometrie.h"

namespace {

// Shared by the helpers below. ImInneren measures against this area only, so tests that lay out
// into another rectangle have to check their bounds themselves.
const TRechteck Flaeche{0, 0, 800, 600};

// Uses the radius that follows from the area alone. Tests that let the node spacing or a zoom
// factor influence the radius call BerechneGeometrie directly.
TGeometrie Geometrie(const TGraph& G, const TLage& Lage = {}) {
  return BerechneGeometrie(G, Lage, Flaeche, Knotenradius(Flaeche));
}

// True if a disc of radius Rand around P fits into the area, touching allowed. With Rand 20, x may
// run from 20 to 780 and y from 20 to 580; with Rand 0 only the point itself counts.
bool ImInneren(TPunkt P, double Rand) {
  return P.x - Rand >= Flaeche.x && P.y - Rand >= Flaeche.y &&
         P.x + Rand <= Flaeche.x + Flaeche.Breite && P.y + Rand <= Flaeche.y + Flaeche.Hoehe;
}

// Gives names for at most ten nodes: substr stops at the end of the string, so a larger n would
// still yield ten letters. Test ranges must stay within 10.
std::string Buchstaben(int n) {
  return std::string("ABCDEFGHIJ").substr(0, static_cast<std::size_t>(n));
}

// ---- Knoten auf dem Kreis --------------------------------------------------------------

class Kreis : public testing::TestWithParam<int> {};

TEST_P(Kreis, GetrenntImInnerenObenBeginnendImUhrzeigersinn) {
  const int n = GetParam();
  const TGeometrie Geo = Geometrie(Graph(Buchstaben(n), {}));
  ASSERT_EQ(Geo.Knoten.size(), static_cast<std::size_t>(n));
  const double r = Geo.Knotenradius;
  for (int i = 0; i < n; ++i) {
    const TPunkt P = Geo.Knoten[static_cast<std::size_t>(i)].Mitte;
    EXPECT_TRUE(ImInneren(P, r)) << "Platz " << i + 1;
    // Comparing only with earlier nodes covers each pair once. Discs touch at 2 r, so 2.5 r
    // demands a gap of more than half a radius.
    for (int j = 0; j < i; ++j)
      EXPECT_GT(Abstand(P, Geo.Knoten[static_cast<std::size_t>(j)].Mitte), 2.5 * r);
  }
  // An empty graph has passed the size check by now; the lines below read Knoten[0] and need at
  // least one node.
  if (n == 0) return;
  const TPunkt Erster = Geo.Knoten[0].Mitte;
  EXPECT_NEAR(Erster.x, Flaeche.Breite / 2, 1e-6);
  // The smallest y is the top of the picture. The small allowance covers rounding where another
  // node sits at the same height.
  for (const TKnotenort& K : Geo.Knoten)
    EXPECT_LE(Erster.y, K.Mitte.y + 1e-9);
  // Im Bild wächst y nach unten: der Uhrzeigersinn ist der wachsende Winkel von atan2.
  for (int i = 1; i < n; ++i) {
    const TPunkt a = Geo.Knoten[static_cast<std::size_t>(i - 1)].Mitte;
    const TPunkt b = Geo.Knoten[static_cast<std::size_t>(i)].Mitte;
    // Cross product and dot product of the two vectors from the centre give the signed turn from a
    // to b directly, so no jump appears where a single angle would wrap from 180 to -180 degrees.
    const double Drehung = std::atan2(
        (a.x - Geo.Mitte.x) * (b.y - Geo.Mitte.y) - (a.y - Geo.Mitte.y) * (b.x - Geo.Mitte.x),
        (a.x - Geo.Mitte.x) * (b.x - Geo.Mitte.x) + (a.y - Geo.Mitte.y) * (b.y - Geo.Mitte.y));
    // With four nodes each step must be a quarter turn, +π/2. A layout running the other way would
    // give the same size with a negative sign.
    EXPECT_NEAR(Drehung, 2 * M_PI / n, 1e-9);
  }
}

// The upper end of Range is exclusive, so n runs from 0 to 10, which is as far as Buchstaben
// reaches.
INSTANTIATE_TEST_SUITE_P(NullBisZehn, Kreis, testing::Range(0, 11));

// ---- Vergrößert am Beamer ----------------------------------------------------------------

// Der Schirm zeigt die logische Fläche um z größer: der Knoten wird dort sichtbar größer als
// unvergrößert (nicht nur seine Schrift), höchstens um z, und Nachbarn bleiben getrennt.
class Vergroessert : public testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(Vergroessert, KnotenWachsenOhneEinanderZuBeruehren) {
  const auto [n, z] = GetParam();
  // At z = 2 the logical area is 400 by 300. Lengths in it become screen lengths only after
  // multiplying by z, which is why the radius is compared as r * z below.
  const TRechteck Logisch{0, 0, Flaeche.Breite / z, Flaeche.Hoehe / z};
  const TGraph G = Graph(Buchstaben(n), {});
  const double Naechster = KleinsterKnotenabstand(G, {});
  const double Unvergroessert = Knotenradius(Flaeche, Naechster);
  const double r = Knotenradius(Logisch, Naechster, z);
  // Lower and upper bound together: on screen the node grows by more than 15 percent, yet by no
  // more than the zoom itself.
  EXPECT_GT(r * z, 1.15 * Unvergroessert);
  EXPECT_LE(r * z, z * Unvergroessert + 1e-9);
  const TGeometrie Geo = BerechneGeometrie(G, {}, Logisch, r);
  ASSERT_EQ(Geo.Knotenradius, r);
  for (std::size_t i = 0; i < Geo.Knoten.size(); ++i) {
    const TPunkt P = Geo.Knoten[i].Mitte;
    // Spelled out instead of calling ImInneren, because the nodes must fit the smaller logical
    // area and not Flaeche.
    EXPECT_TRUE(P.x >= r && P.y >= r && P.x + r <= Logisch.Breite && P.y + r <= Logisch.Hoehe);
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(Abstand(P, Geo.Knoten[j].Mitte), 2.5 * r) << i << ", " << j;
  }
}

// Ten node counts times three zoom factors give 30 cases. The prefix makes this the suite
// EinsBisZehnKnoten/Vergroessert, so the plain tests below named Vergroessert form a suite of
// their own, and a filter has to name both.
INSTANTIATE_TEST_SUITE_P(EinsBisZehnKnoten, Vergroessert,
                         testing::Combine(testing::Range(1, 11), testing::Values(1.5, 2.0, 3.0)));

// Verkleinert und unvergrößert: wie immer zur Fläche passend, wie nah die Knoten auch liegen.
TEST(Vergroessert, UnvergroessertWieBisherVerkleinertKleiner) {
  for (const double Naechster : {0.0, 0.3, 0.618, 2.0}) {
    // Compared exactly: at zoom 1 the spacing must not enter the result at all, even when it is 0.
    EXPECT_EQ(Knotenradius(Flaeche, Naechster, 1), Knotenradius(Flaeche));
    EXPECT_LT(Knotenradius(Flaeche, Naechster, 0.8), Knotenradius(Flaeche));
  }
}

// Eine eigene Lage mit zwei nahen Knoten: vergrößert wachsen die Knoten nur, soweit die beiden
// getrennt bleiben; liegen sie fast aufeinander, gar nicht.
TEST(Vergroessert, NaheKnotenEinerLageBleibenGetrennt) {
  const TGraph G = Graph("ABCD", {"AB", "BC", "CD"});
  for (const double Naehe : {1.0, 0.5, 0.01}) {
    TLage Lage;
    // Only A and B get a place of their own; C and D keep their default ones. The check on
    // Naechster confirms that the moved pair is the closest and that the distance is counted in
    // the units of TLage, not in pixels.
    Lage.Setze(1, 'A', {0, -1});
    Lage.Setze(2, 'B', {Naehe, -1});
    const double Naechster = KleinsterKnotenabstand(G, Lage);
    EXPECT_NEAR(Naechster, Naehe, 1e-9);
    const double z = 2;
    const TRechteck Logisch{0, 0, Flaeche.Breite / z, Flaeche.Hoehe / z};
    const double r = Knotenradius(Logisch, Naechster, z);
    const TGeometrie Geo = BerechneGeometrie(G, Lage, Logisch, r);
    const double Mitten = Abstand(Geo.Knoten[0].Mitte, Geo.Knoten[1].Mitte);
    const double Ueblich = Knotenradius(Logisch);
    if (Naehe < 0.1) {
      // At a spacing of 0.01 there is no room to grow, so the radius must be exactly the usual
      // one, neither larger nor shrunk to fit the pair.
      EXPECT_EQ(r, Ueblich);
    } else {
      EXPECT_GT(r, Ueblich) << Naehe;
      // The two radii may take up at most 60 percent of the distance between the centres: with r =
      // 30 the centres must be at least 100 apart, leaving a gap of 40.
      EXPECT_GE(Mitten, 2 * r / 0.6 - 1e-6) << Naehe;
    }
  }
}

// ---- Mehrfachkanten als Bögen ------------------------------------------------------------

// Versatz der Kurvenmitte von der Geraden A -> B, nach rechts positiv (Bildrichtung).
double Versatz(const TGeometrie& Geo, const TLinie& L) {
  // The direction comes from the nodes and not from the line, so lines written "BA" are measured
  // against the same side as those written "AB".
  const TPunkt A = Geo.Knoten[0].Mitte;
  const TPunkt B = Geo.Knoten[1].Mitte;
  const TPunkt M = Kurvenpunkt(L, 0.5);
  const double d = Abstand(A, B);
  // Cross product divided by the length is the signed distance from the line. With A at (0, 0), B
  // at (100, 0) and M at (50, 20) it is 100 * 20 / 100 = 20; as y grows downwards, that is to the
  // right when going from A to B.
  return ((B.x - A.x) * (M.y - A.y) - (B.y - A.y) * (M.x - A.x)) / d;
}

class Mehrfachkanten : public testing::TestWithParam<int> {};

TEST_P(Mehrfachkanten, GetrennteBoegenSymmetrischUndNachAussenWachsend) {
  const int k = GetParam();
  // Beide Schreibweisen gemischt: "BA" gehört zur selben Schar wie "AB".
  std::vector<std::string> Kanten;
  // Five edges become AB, BA, AB, AB, BA.
  for (int i = 0; i < k; ++i)
    Kanten.emplace_back(i % 3 == 1 ? "BA" : "AB");
  const TGeometrie Geo = Geometrie(Graph("AB", Kanten));
  // Has to stop the test on failure: the loops further down index the lines and their offsets up
  // to k - 1.
  ASSERT_EQ(Geo.Linien.size(), static_cast<std::size_t>(k));
  std::vector<double> V;
  for (const TLinie& L : Geo.Linien) {
    V.push_back(Versatz(Geo, L));
    // Jede Linie läuft vom ersten Zeichen ihrer Zeile zum zweiten.
    const TPunkt Anfang =
        Geo.Knoten[Kanten[static_cast<std::size_t>(L.Kante - 1)][0] == 'A' ? 0 : 1].Mitte;
    EXPECT_EQ(L.P0, Anfang);
  }
  const double r = Geo.Knotenradius;
  for (int i = 0; i < k; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const auto Gegen = static_cast<std::size_t>(k - 1 - i);
    EXPECT_NEAR(V[u], -V[Gegen], 1e-6) << "symmetrisch um die Gerade";
    if (i > 0) {
      // Offsets must rise strictly in edge order. Up to six lines keep half a radius between
      // neighbours; a hundred need only remain distinct.
      EXPECT_GT(V[u], V[u - 1] + (k <= 6 ? 0.5 * r : 0.01)) << "getrennt, geordnet";
    }
  }
  if (k % 2 == 1) {
    EXPECT_EQ(Geo.Linien[static_cast<std::size_t>(k / 2)].Art, TLinienart::Gerade);
  }
  for (int i = 0; i < k; ++i) {
    // For k = 5 this holds at i = 2. For even k it never holds, as k - 1 is odd, so each line must
    // then be an arc.
    const bool Mitte = 2 * i == k - 1;
    EXPECT_EQ(Geo.Linien[static_cast<std::size_t>(i)].Art == TLinienart::Bogen, !Mitte);
  }
}

INSTANTIATE_TEST_SUITE_P(EinsBisSechsUndHundert, Mehrfachkanten,
                         testing::Values(1, 2, 3, 4, 5, 6, 100));

// ---- Schlingen -----------------------------------------------------------------------

struct TSchlingenfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
};

// GoogleTest finds this overload through the namespace of the parameter type and uses it to print
// a failing case; otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const TSchlingenfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

// Each pair appears once with the earlier letter first, and a loop follows the pairs of its node.
// For n = 3 with loops: AB, AC, AA, BC, BB, CC. Ten nodes give 45 pairs and 10 loops.
std::vector<std::string> Vollstaendig(int n, bool MitSchlingen) {
  std::vector<std::string> K;
  const std::string B = Buchstaben(n);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j)
      K.push_back({B[static_cast<std::size_t>(i)], B[static_cast<std::size_t>(j)]});
    if (MitSchlingen) K.push_back({B[static_cast<std::size_t>(i)], B[static_cast<std::size_t>(i)]});
  }
  return K;
}

class Schlingen : public testing::TestWithParam<TSchlingenfall> {};

TEST_P(Schlingen, AusserhalbDesKreisesInFreierRichtungUndEinzelnSichtbar) {
  const TSchlingenfall& F = GetParam();
  const TGeometrie Geo = Geometrie(Graph(F.Knoten, F.Kanten));
  const double r = Geo.Knotenradius;
  // The pointers refer into Geo.Linien and stay valid because Geo is constant and outlives the
  // list.
  std::vector<const TLinie*> Liste;
  for (const TLinie& L : Geo.Linien) {
    if (L.Art == TLinienart::Schlinge) Liste.push_back(&L);
  }
  // Without a loop in the list the checks below would pass without testing anything.
  ASSERT_FALSE(Liste.empty());
  for (const TLinie* S : Liste) {
    // Ort resolves nodes as well as loose ends, which the case AnLosemEnde needs: there the loop
    // XX hangs on the marker X.
    const TPunkt Knoten = Geo.Ort(S->Von);
    const TPunkt Spitze = Kurvenpunkt(*S, 0.5);
    EXPECT_GT(Abstand(Spitze, Knoten), 1.5 * r) << "Die Schlinge ragt aus dem Knoten";
    EXPECT_GT(Abstand(Spitze, Geo.Mitte), Abstand(Knoten, Geo.Mitte) + 0.25 * r) << "nach außen";
    EXPECT_TRUE(ImInneren(Spitze, 0));
    // Keine Kante verlässt den Knoten zwischen den Schenkeln der Schlinge.
    for (const TLinie& L : Geo.Linien) {
      if (L.Art == TLinienart::Schlinge) continue;
      // Direction in which the edge leaves this node: from P0 towards P1 if it starts here, from
      // P3 back towards P2 if it ends here. For arcs this differs from the direction to the other
      // node.
      TPunkt Weg;
      if (L.Von == S->Von)
        Weg = {L.P1.x - L.P0.x, L.P1.y - L.P0.y};
      else if (L.Nach == S->Von)
        Weg = {L.P2.x - L.P3.x, L.P2.y - L.P3.y};
      else
        continue;
      const double w = std::atan2(Weg.y, Weg.x) * 180 / M_PI;
      // Folds the difference into 0 to 180 degrees. An edge at 170 and a loop at -170 differ by
      // 340, which becomes 360 - 340 = 20.
      double d = std::fmod(std::fabs(w - S->Richtung), 360.0);
      d = std::min(d, 360 - d);
      // The angle is measured from the axis of the loop, so Oeffnung acts as a half angle, to be
      // kept free on both sides.
      EXPECT_GT(d, S->Oeffnung) << "Kante " << L.Kante << " in Schlinge " << S->Kante;
    }
  }
  // Mehrere Schlingen an einem Knoten: geschachtelt oder gefächert, nie deckungsgleich.
  for (std::size_t a = 0; a < Liste.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      if (!(Liste[a]->Von == Liste[b]->Von)) continue;
      EXPECT_GT(Abstand(Kurvenpunkt(*Liste[a], 0.5), Kurvenpunkt(*Liste[b], 0.5)), 0.3 * r);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Schlingen,
    testing::Values(
        TSchlingenfall{"EinKnoten", "A", {"AA"}},
        TSchlingenfall{"ImBeispiel",
                       "ABCDEF",
                       {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF", "CC", "AA"}},
        TSchlingenfall{"DreiAnEinemKnoten", "ABC", {"AB", "BC", "CA", "AA", "AA", "AA"}},
        TSchlingenfall{"AchtAnEinemKnoten",
                       "ABCD",
                       {"AB", "AC", "AD", "AA", "AA", "AA", "AA", "AA", "AA", "AA", "AA"}},
        TSchlingenfall{"VollstaendigMitSchlingen", Buchstaben(10), Vollstaendig(10, true)},
        TSchlingenfall{"AnLosemEnde", "AB", {"AB", "AX", "XX"}}));

// ---- Lose Enden und doppelte Namen -----------------------------------------------------

struct TEndenfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Enden;  // die Zeichen der Marken, in der Reihenfolge der Kanten
};

void PrintTo(const TEndenfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class LoseEnden : public testing::TestWithParam<TEndenfall> {};

TEST_P(LoseEnden, GestricheltAusserhalbDesKreisesUndVerbunden) {
  const TEndenfall& F = GetParam();
  const TGeometrie Geo = Geometrie(Graph(F.Knoten, F.Kanten));
  std::string Zeichen;
  for (const TEndeort& E : Geo.Enden)
    Zeichen += E.Zeichen;
  EXPECT_EQ(Zeichen, F.Enden);
  // Radius of the circle around all node centres. It stays 0 for a graph without nodes, and the
  // markers then need only clear the two radii from the centre.
  double Kreis = 0;
  for (const TKnotenort& K : Geo.Knoten)
    Kreis = std::max(Kreis, Abstand(K.Mitte, Geo.Mitte));
  for (std::size_t e = 0; e < Geo.Enden.size(); ++e) {
    const TPunkt M = Geo.Enden[e].Mitte;
    EXPECT_GT(Abstand(M, Geo.Mitte), Kreis + Geo.Knotenradius + Geo.Enderadius);
    EXPECT_TRUE(ImInneren(M, Geo.Enderadius));
    // The markers themselves must not overlap: two of them touch at twice their radius.
    for (std::size_t f = 0; f < e; ++f)
      EXPECT_GT(Abstand(M, Geo.Enden[f].Mitte), 2 * Geo.Enderadius);
    // Jede Marke hängt an einer Linie.
    bool Verbunden = false;
    // Ends are numbered from 1 in the lines but stored from index 0, hence the + 1.
    for (const TLinie& L : Geo.Linien)
      Verbunden = Verbunden || L.Von.Ende == static_cast<int>(e) + 1 ||
                  L.Nach.Ende == static_cast<int>(e) + 1;
    EXPECT_TRUE(Verbunden);
  }
  // Jede Kantenzeile hat mindestens eine Linie.
  for (int k = 1; k <= static_cast<int>(F.Kanten.size()); ++k)
    EXPECT_FALSE(Geo.LinienDerKante(k).empty()) << "Kante " << k;
}

// One marker per distinct character: seven edges in VieleAnEinemKnoten give six markers, since XX
// reuses the X of AX. In EinZeichen the absent second character counts as a zero character; the
// string is built with a count because a literal would end at that zero.
INSTANTIATE_TEST_SUITE_P(Faelle, LoseEnden,
                         testing::Values(TEndenfall{"FremderKnoten", "AB", {"AB", "AX"}, "X"},
                                         TEndenfall{
                                             "EinZeichen", "AB", {"AB", "A"}, std::string(1, '\0')},
                                         TEndenfall{"Leerzeichen", "AB", {" B", "  "}, " "},
                                         TEndenfall{"BeideFremd", "AB", {"XY", "AB"}, "XY"},
                                         TEndenfall{"VieleAnEinemKnoten",
                                                    "ABC",
                                                    {"AX", "AY", "AZ", "AW", "BV", "CU", "XX"},
                                                    "XYZWVU"},
                                         TEndenfall{"OhneKnoten", "", {"XY", "YZ"}, "XYZ"}));

TEST(DoppelterName, ZweiScheibenJedeMitDenKantenIhresZeichens) {
  const TGeometrie Geo = Geometrie(Graph("ABA", {"AB", "AA"}));
  ASSERT_EQ(Geo.Knoten.size(), 3u);
  // Places 1 and 3 share a letter but must remain two separate discs.
  EXPECT_GT(Abstand(Geo.Knoten[0].Mitte, Geo.Knoten[2].Mitte), 2 * Geo.Knotenradius);
  // AB: von jedem A zu B; AA: je eine Schlinge und die Linie zwischen den beiden A.
  std::multiset<std::pair<int, int>> AB;
  for (std::size_t l : Geo.LinienDerKante(1))
    AB.insert({Geo.Linien[l].Von.Platz, Geo.Linien[l].Nach.Platz});
  // A multiset ignores the order of the lines but still notices a line drawn twice.
  EXPECT_EQ(AB, (std::multiset<std::pair<int, int>>{{1, 2}, {3, 2}}));
  std::multiset<std::pair<int, int>> AA;
  for (std::size_t l : Geo.LinienDerKante(2))
    AA.insert({Geo.Linien[l].Von.Platz, Geo.Linien[l].Nach.Platz});
  // The link between the two A is expected once, from place 1 to 3, and not a second time in the
  // other direction.
  EXPECT_EQ(AA, (std::multiset<std::pair<int, int>>{{1, 1}, {1, 3}, {3, 3}}));
  EXPECT_TRUE(Geo.Enden.empty());
}

// ---- Grad -------------------------------------------------------------------------------

struct TGradfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::vector<int> Grade;  // je Platz
  std::vector<int> Endgrade;
};

void PrintTo(const TGradfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Grad : public testing::TestWithParam<TGradfall> {};

TEST_P(Grad, SchlingeZaehltZweimalGleicheNamenTeilenIhrenGrad) {
  const TGradfall& F = GetParam();
  const TGeometrie Geo = Geometrie(Graph(F.Knoten, F.Kanten));
  std::vector<int> G;
  for (const TKnotenort& K : Geo.Knoten)
    G.push_back(K.Grad);
  EXPECT_EQ(G, F.Grade);
  std::vector<int> E;
  for (const TEndeort& K : Geo.Enden)
    E.push_back(K.Grad);
  EXPECT_EQ(E, F.Endgrade);
}

// In DoppelterName the letter A gets 1 from AB and 2 from the loop AA, and both discs show the 3.
// In LosesEnde the marker X gets 1 from AX and 2 from XX, while the edge "B" adds 1 to B and 1 to
// the marker for its absent second character.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Grad,
    testing::Values(TGradfall{"Beispiel",
                              "ABCDEF",
                              {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                              {4, 4, 4, 2, 4, 2},
                              {}},
                    TGradfall{"Schlinge", "AB", {"AA", "AB"}, {3, 1}, {}},
                    TGradfall{"DoppelterName", "ABA", {"AB", "AA"}, {3, 1, 3}, {}},
                    TGradfall{"LosesEnde", "AB", {"AX", "XX", "B"}, {1, 1}, {3, 1}}));

// ---- Treffer ----------------------------------------------------------------------------

enum class TZiel {
  Knotenmitte,
  Knotenrand,
  Linienmitte,
  NebenLinie,
  WeitNeben,
  Spitze,
  Marke,
  Ecke
};

struct TTrefferfall {
  const char* Name;
  TZiel Ziel;
  int Nummer;  // Platz, Kantenzeile oder Ende
  TTreffer::TArt Art;
  // Read together with Art: a place, an edge row or an end, and 0 if nothing is hit.
  int Erwartet;
};

void PrintTo(const TTrefferfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Treffer : public testing::TestWithParam<TTrefferfall> {};

TEST_P(Treffer, FindetWasUnterDemPunktLiegt) {
  const TTrefferfall& F = GetParam();
  // Beispielgraph mit Schlinge an C und losem Ende X an F.
  const TGeometrie Geo = Geometrie(
      Graph("ABCDEF", {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF", "CC", "FX"}));
  const double Toleranz = 6;
  const double r = Geo.Knotenradius;
  TPunkt P;
  // Takes the first line of an edge row, counted from 1. Access through at stops with an exception
  // if the row has no line.
  const auto Linie = [&](int Kante) { return Geo.Linien[Geo.LinienDerKante(Kante).at(0)]; };
  switch (F.Ziel) {
    case TZiel::Knotenmitte:
      P = Geo.Knoten[static_cast<std::size_t>(F.Nummer - 1)].Mitte;
      break;
    case TZiel::Knotenrand:
      P = Geo.Knoten[static_cast<std::size_t>(F.Nummer - 1)].Mitte;
      // Still inside the disc, but close to its rim, at a node where several edges meet: the node
      // has to win over them.
      P.x += 0.95 * r;
      break;
    case TZiel::Linienmitte:
      P = Kurvenpunkt(Linie(F.Nummer), 0.5);
      break;
    case TZiel::NebenLinie:
      // 0.8 * 6 = 4.8 is within the tolerance of 6; the next case uses 3 * 6 = 18, which is beyond
      // it.
      P = Beschriftungsort(Linie(F.Nummer), 0.5, 0.8 * Toleranz);
      break;
    case TZiel::WeitNeben:
      P = Beschriftungsort(Linie(F.Nummer), 0.5, 3 * Toleranz);
      break;
    case TZiel::Spitze:
      P = Kurvenpunkt(Linie(F.Nummer), 0.5);
      break;
    case TZiel::Marke:
      P = Geo.Enden[static_cast<std::size_t>(F.Nummer - 1)].Mitte;
      break;
    case TZiel::Ecke:
      P = {2, 2};
      break;
  }
  const TTreffer T = Treffe(Geo, P, Toleranz);
  EXPECT_EQ(T.Art, F.Art);
  // Which field holds the number depends on the kind of hit, so the field is picked by Art.
  const int Gefunden = T.Art == TTreffer::TArt::Knoten  ? T.Platz
                       : T.Art == TTreffer::TArt::Kante ? T.Kante
                       : T.Art == TTreffer::TArt::Ende  ? T.Ende
                                                        : 0;
  EXPECT_EQ(Gefunden, F.Erwartet);
}

using A = TTreffer::TArt;
// Rows 5 and 6 are the two parallel BC edges, so each arc must be told apart by its own number.
// Row 10 is EF, row 11 the loop CC, and end 1 the marker X.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Treffer,
    testing::Values(TTrefferfall{"Knotenmitte", TZiel::Knotenmitte, 3, A::Knoten, 3},
                    TTrefferfall{"KnotenVorKante", TZiel::Knotenrand, 1, A::Knoten, 1},
                    TTrefferfall{"Kante", TZiel::Linienmitte, 1, A::Kante, 1},
                    TTrefferfall{"ErsterBogen", TZiel::Linienmitte, 5, A::Kante, 5},
                    TTrefferfall{"ZweiterBogen", TZiel::Linienmitte, 6, A::Kante, 6},
                    TTrefferfall{"InnerhalbDerToleranz", TZiel::NebenLinie, 10, A::Kante, 10},
                    TTrefferfall{"AusserhalbDerToleranz", TZiel::WeitNeben, 1, A::Nichts, 0},
                    TTrefferfall{"Schlinge", TZiel::Spitze, 11, A::Kante, 11},
                    TTrefferfall{"Marke", TZiel::Marke, 1, A::Ende, 1},
                    TTrefferfall{"Leer", TZiel::Ecke, 0, A::Nichts, 0}));

// ---- Gezogene Orte ----------------------------------------------------------------------

TEST(Lage, GezogenerOrtGiltSolangeDerPlatzSeinZeichenBehaelt) {
  TLage Lage;
  Lage.Setze(2, 'B', {0.25, -0.5});
  const TGraph Vorher = Graph("ABC", {"AB"});
  // Place 2 is index 1. Its image point must be exactly the stored position converted by the same
  // geometry.
  EXPECT_EQ(Geometrie(Vorher, Lage).Knoten[1].Mitte,
            Geometrie(Vorher, Lage).AlsBildpunkt({0.25, -0.5}));

  // Abgleichen changes the object it is called on, so each of the three variants starts from a
  // fresh copy.
  TLage Weiter = Lage;
  Weiter.Abgleichen(Graph("ABCD", {}));  // ein Knoten mehr: B bleibt auf Platz 2
  ASSERT_NE(Weiter.Ort(2, 'B'), nullptr);
  TLage Verschoben = Lage;
  Verschoben.Abgleichen(Graph("BC", {}));  // A gelöscht: auf Platz 2 steht jetzt C
  EXPECT_TRUE(Verschoben.Leer());
  TLage Weg = Lage;
  // Place 2 no longer exists here, so its entry has to go as well.
  Weg.Abgleichen(Graph("A", {}));
  EXPECT_TRUE(Weg.Leer());
}

TEST(Lage, WeitGezogeneKnotenPassenNochInsBild) {
  TLage Lage;
  // (4, 3) lies 5 units from the origin, far outside the unit circle that SchoenerAnordnen keeps
  // to.
  Lage.Setze(1, 'A', {4, 3});
  Lage.Setze(3, 'C', {-2, -5});
  const TGeometrie Geo = Geometrie(Graph("ABCD", {"AB", "AA", "CX"}), Lage);
  for (const TKnotenort& K : Geo.Knoten)
    EXPECT_TRUE(ImInneren(K.Mitte, Geo.Knotenradius)) << K.Zeichen;
}

TEST(Lage, GezogenBleibtDerKnotenSamtGradzahlInDerFlaeche) {
  const TGeometrie Geo = Geometrie(Graph("ABC", {"AB"}));
  const double r = Geo.Knotenradius;
  const TPunkt Mitte{Flaeche.Breite / 2, Flaeche.Hoehe / 2};
  EXPECT_EQ(Geo.InDerFlaeche(Mitte), Mitte);
  // One point beyond the left edge, one beyond the right and top edges, one below the bottom.
  for (const TPunkt Weit : {TPunkt{-500, 300}, TPunkt{2000, -40}, TPunkt{400, 5000}}) {
    const TPunkt P = Geo.InDerFlaeche(Weit);
    EXPECT_TRUE(ImInneren(P, 2 * r)) << Weit.x << ", " << Weit.y;
    // Together with the check before: the point ends up with a margin of at least 2 r, but on some
    // side less than 3 r.
    EXPECT_FALSE(ImInneren(P, 3 * r)) << "bis an den Rand, nicht weiter";
  }
  // Eine Fläche schmaler als der Rand: in die Mitte.
  TGeometrie Schmal = Geo;
  // Only the area of the copy changes, the node radius stays. A width of r cannot hold a margin of
  // 2 r on both sides, so x must become the middle, 10 + r / 2.
  Schmal.Flaeche = {10, 0, r, 600};
  EXPECT_NEAR(Schmal.InDerFlaeche({-100, 300}).x, 10 + r / 2, 1e-9);
}

// ---- Schöner anordnen -------------------------------------------------------------------

double Weite(const TLage& L, int a, int b, const TGraph& G) {
  return Abstand(Ort(L, G, a), Ort(L, G, b));
}

TEST(SchoenerAnordnen, GleicheEingabeGleicheOrteImEinheitskreis) {
  for (const TGrundfall& F : Grundfaelle()) {
    // Computed twice from the same input and compared without tolerance below: the layout must not
    // depend on chance or on an earlier call.
    const TLage Eins = SchoenerAnordnen(F.G, {});
    const TLage Zwei = SchoenerAnordnen(F.G, {});
    ASSERT_EQ(Eins.Feste.size(), static_cast<std::size_t>(F.G.AnzKnoten)) << F.Name;
    double Weiteste = 0;
    for (std::size_t i = 0; i < Eins.Feste.size(); ++i) {
      const TPunkt P = Eins.Feste[i].Ort;
      EXPECT_EQ(P, Zwei.Feste[i].Ort) << F.Name;
      // Needed before the maximum: std::max keeps its first argument when the second is not a
      // number, so such a coordinate would slip past the check against the unit circle.
      ASSERT_TRUE(std::isfinite(P.x) && std::isfinite(P.y)) << F.Name;
      Weiteste = std::max(Weiteste, std::hypot(P.x, P.y));
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GT(Abstand(P, Eins.Feste[j].Ort), 0.1) << F.Name;
    }
    EXPECT_LE(Weiteste, 1 + 1e-9) << F.Name;
  }
}

TEST(SchoenerAnordnen, EntfaltetEinenWegUndStelltDieMitteEinesSternsInDieMitte) {
  const TGraph Weg = Graph("ABCDEF", {"AB", "BC", "CD", "DE", "EF"});
  const TLage L = SchoenerAnordnen(Weg, {});
  // Auf dem Kreis liegen A und F nebeneinander; entfaltet sind sie das fernste Paar.
  const double AF = Weite(L, 1, 6, Weg);
  // Each of the other 14 pairs must be closer together than A and F.
  for (int a = 1; a <= 6; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      if (a != 1 || b != 6) {
        EXPECT_LT(Weite(L, a, b, Weg), AF);
      }
    }
  }
  // Neighbouring edges of the path may differ in length by about a third: the ratio has to lie
  // between 0.65 and 1.35.
  for (int a = 1; a < 5; ++a)
    EXPECT_NEAR(Weite(L, a, a + 1, Weg) / Weite(L, a + 1, a + 2, Weg), 1, 0.35);

  // The centre B is on place 2, so it cannot pass merely by being the first node.
  const TGraph Stern = Graph("ABCDEF", {"BA", "BC", "BD", "BE", "BF"});
  const TLage S = SchoenerAnordnen(Stern, {});
  const double Mitte = std::hypot(S.Ort(2, 'B')->x, S.Ort(2, 'B')->y);
  for (int i : {1, 3, 4, 5, 6})
    EXPECT_LT(Mitte, std::hypot(Ort(S, Stern, i).x, Ort(S, Stern, i).y));
}

TEST(SchoenerAnordnen, ZufallsgraphenMitDoppeltenNamenBleibenEndlich) {
  std::mt19937 Zufall(8);
  for (int Lauf = 0; Lauf < 30; ++Lauf) {
    TGraph G = Zufallsgraph(Zufall, 1 + Lauf % 10, Lauf * 3);
    // Nodes are counted from 1, so places 1 and 2 get the same name here, in graphs of at least
    // three nodes.
    if (G.AnzKnoten > 2) G.Knoten[2] = G.Knoten[1];
    // Binding the loop to the member Feste keeps the whole returned TLage alive until the loop
    // ends.
    for (const TFesterOrt& F : SchoenerAnordnen(G, {}).Feste)
      ASSERT_TRUE(std::isfinite(F.Ort.x) && std::isfinite(F.Ort.y));
  }
}

}  // namespace

namespace {

struct TBeschriftungsfall {
  char Zeichen;
  const char* Beschriftung;
};

class Beschriftung : public testing::TestWithParam<TBeschriftungsfall> {};

// Kein Knoten bleibt ohne sichtbaren Namen: Steuerzeichen als ihr Sinnbild, Leerzeichen als ␣.
TEST_P(Beschriftung, NieUnsichtbar) {
  EXPECT_EQ(Bildzeichen(GetParam().Zeichen), GetParam().Beschriftung);
}

// Values from 0x80 up are negative where char is signed, so they also test the conversion to an
// unsigned value. 0xC4 gives Ä as in Latin-1, while 0x85, a control character there, appears as
// its hexadecimal value.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Beschriftung,
    testing::Values(TBeschriftungsfall{'A', "A"}, TBeschriftungsfall{'\t', "␉"},
                    TBeschriftungsfall{'\0', "␀"}, TBeschriftungsfall{' ', "␣"},
                    TBeschriftungsfall{'\x7f', "␡"}, TBeschriftungsfall{'\xa0', "NBSP"},
                    TBeschriftungsfall{'\xad', "SHY"}, TBeschriftungsfall{'\x85', "‹85›"},
                    TBeschriftungsfall{'\xc4', "Ä"}));

}  // namespace
