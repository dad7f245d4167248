/*
 * Checks ExistenzEulerkreis and FindeEulerkreis, which must agree: a circuit is found exactly when
 * one is said to exist, and a graph without edges has an empty one. Fixed examples pin the exact
 * circuit. Small random graphs are compared with a backtracking search, and larger ones are built
 * from a closed walk so that the answer is known beforehand. IstEulerkreis judges a circuit by its
 * properties, because a graph can have many valid ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "Graphen.h"

namespace {

// Kreis is empty if no circuit exists, but also for graphs without edges, where Existiert is true.
// Only the two fields together describe the answer.
struct TEulerfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  bool Existiert;
  std::string Kreis;
};

void PrintTo(const TEulerfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class EulerBeispiele : public testing::TestWithParam<TEulerfall> {};

TEST_P(EulerBeispiele, ExistenzUndKreis) {
  const TEulerfall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  EXPECT_EQ(G.ExistenzEulerkreis(), F.Existiert);
  // Fixes the very order of the edges. A construction that walks differently could still be
  // correct and pass the random tests, yet it would fail here.
  EXPECT_EQ(Text(G.FindeEulerkreis(), "-"), F.Kreis);
}

// Edges count even if their ends are not in the node list, as AX and XA show. In DreieckMitStiel
// the edge CD gives C degree 3 and D degree 1, so no circuit exists. Nodes without edges do no
// harm, but two separate groups of edges do.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerBeispiele,
    testing::Values(
        TEulerfall{"Beispiel",
                   "ABCDEF",
                   {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                   true,
                   "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"},
        TEulerfall{"Dreieck", "ABC", {"AB", "BC", "CA"}, true, "AC-CB-BA-"},
        TEulerfall{"MitDrehungen",
                   "ABCDE",
                   {"BD", "DE", "EB", "AB", "BC", "CA"},
                   true,
                   "BA-AC-CB-BE-ED-DB-"},
        TEulerfall{
            "NurFremdknoten", "ABC", {"AB", "BC", "CA", "AX", "XA"}, true, "AX-XA-AC-CB-BA-"},
        // Die Schlinge zählt zweimal: ein Kreis aus einer Kante.
        TEulerfall{"Schlinge", "A", {"AA"}, true, "AA-"},
        TEulerfall{"SchlingeAmDreieck", "ABC", {"AB", "BB", "BC", "CA"}, true, "AC-CB-BB-BA-"},
        TEulerfall{"EinzelneKante", "AB", {"AB"}, false, ""},
        TEulerfall{"DreieckMitStiel", "ABCD", {"AB", "BC", "CA", "CD"}, false, ""},
        // Gerade Grade genügen nicht, die Kanten müssen zusammenhängen.
        TEulerfall{"ZweiDreiecke", "ABCDEF", {"AB", "BC", "CA", "DE", "EF", "FD"}, false, ""},
        TEulerfall{"KnotenOhneKanten", "ABC", {}, true, ""}, TEulerfall{"Leer", "", {}, true, ""},
        TEulerfall{"KantenOhneKnoten", "", {"AB", "BA"}, true, "AB-BA-"},
        // Knoten[1] ohne Kante: der Weg beginnt beim ersten Knoten mit Kante.
        TEulerfall{"ErsterKnotenIsoliert", "DABC", {"AB", "BC", "CA"}, true, "AC-CB-BA-"},
        TEulerfall{"IsolierterKnotenStoertNicht", "ABCZ", {"AB", "BC", "CA"}, true, "AC-CB-BA-"},
        TEulerfall{"ZweiSchlingenGetrennt", "AB", {"AA", "BB"}, false, ""}),
    [](const testing::TestParamInfo<TEulerfall>& I) { return std::string(I.param.Name); });

using TUngerichtet = std::pair<char, char>;

// Puts the smaller name first, so AB and BA give the same key. std::minmax returns references; the
// declared return type copies the characters out of them.
TUngerichtet Ungerichtet(const TKante& K) {
  return std::minmax(K.Knoten1, K.Knoten2);
}

std::map<TUngerichtet, int> Kantenmenge(const TGraph& G) {
  std::map<TUngerichtet, int> Menge;
  // Parallel edges add up: AB, BA and AC give 2 for the pair A, B and 1 for A, C.
  for (int k = 1; k <= G.AnzKanten; ++k)
    ++Menge[Ungerichtet(G.Kanten[k])];
  return Menge;
}

// Ein Eulerkreis: jede Kante genau einmal, jeder Schritt beginnt, wo der vorige endet,
// und der letzte endet, wo der erste beginnt.
::testing::AssertionResult IstEulerkreis(const TGraph& G, const TKantenliste& L) {
  if (L.Anzahl != G.AnzKanten) {
    return ::testing::AssertionFailure()
           << L.Anzahl << " Schritte für " << G.AnzKanten << " Kanten";
  }
  std::map<TUngerichtet, int> Benutzt;
  for (int j = 1; j <= L.Anzahl; ++j) {
    ++Benutzt[Ungerichtet(L.Kanten[j])];
    // After the last step comes the first, which closes the circuit. A single step is its own
    // successor and passes only as a loop. Without steps nothing is compared, and a graph without
    // edges succeeds.
    const TKante& Naechste = L.Kanten[j == L.Anzahl ? 1 : j + 1];
    if (L.Kanten[j].Knoten2 != Naechste.Knoten1) {
      return ::testing::AssertionFailure() << "Schritt " << j << " schließt nicht an";
    }
  }
  // The right number of steps is not enough: one edge could be used twice and another left out.
  // Comparing the counts per pair rules that out.
  if (Benutzt != Kantenmenge(G)) return ::testing::AssertionFailure() << "andere Kanten";
  return ::testing::AssertionSuccess();
}

// Rückwärtssuche nach irgendeinem geschlossenen Kantenzug über alle Kanten.
bool ZugMoeglich(const TGraph& G, std::vector<bool>& Benutzt, char Start, char Hier, int Rest) {
  // With all edges used, the walk is a circuit only if it has returned to its start.
  if (Rest == 0) return Hier == Start;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TKante& K = G.Kanten[k];
    if (Benutzt[static_cast<std::size_t>(k)] || (K.Knoten1 != Hier && K.Knoten2 != Hier)) continue;
    // Marks the edge for the deeper search. If that fails, the mark is taken back below so that
    // other orders can still use the edge; after a success the marks stay set.
    Benutzt[static_cast<std::size_t>(k)] = true;
    const char Weiter = K.Knoten1 == Hier ? K.Knoten2 : K.Knoten1;
    if (ZugMoeglich(G, Benutzt, Start, Weiter, Rest - 1)) return true;
    Benutzt[static_cast<std::size_t>(k)] = false;
  }
  return false;
}

bool HatEulerkreisDurchSuche(const TGraph& G) {
  // Agrees with ExistenzEulerkreis on graphs without edges, and keeps the call below from reading
  // an edge that does not exist.
  if (G.AnzKanten == 0) return true;
  // One entry more than there are edges, because edges count from 1 and entry 0 stays unused.
  std::vector<bool> Benutzt(static_cast<std::size_t>(G.AnzKanten) + 1, false);
  // Any end of any edge would do as a start: a circuit over all edges passes through it and can be
  // begun there. The effort grows steeply with the number of edges, so this suits small graphs
  // only.
  return ZugMoeglich(G, Benutzt, G.Kanten[1].Knoten1, G.Kanten[1].Knoten1, G.AnzKanten);
}

TEST(Eulerkreis, GrundfaelleEndenMitKreisOderLeer) {
  for (const TGrundfall& F : Grundfaelle()) {
    SCOPED_TRACE(F.Name);
    const TKantenliste L = F.G.FindeEulerkreis();
    // An empty list for a graph with edges means that no circuit was found, and there is nothing
    // to examine. The comparison below then demands that ExistenzEulerkreis says no as well.
    if (L.Anzahl > 0 || F.G.AnzKanten == 0) {
      EXPECT_TRUE(IstEulerkreis(F.G, L));
    }
    EXPECT_EQ(L.Anzahl > 0 || F.G.AnzKanten == 0, F.G.ExistenzEulerkreis());
  }
}

// Zufällige kleine Multigraphen: die Antwort stimmt mit einer vollständigen Suche überein,
// und die Konstruktion endet immer, mit einem Eulerkreis oder leer.
TEST(Eulerkreis, ZufallsgraphenWieVollstaendigeSuche) {
  std::mt19937 Zufall(20261221);
  int MitKreis = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = Zufallsgraph(Zufall, 1 + Runde % 5, Runde % 8);
    const bool Erwartet = HatEulerkreisDurchSuche(G);
    ASSERT_EQ(G.ExistenzEulerkreis(), Erwartet) << "Runde " << Runde;
    const TKantenliste L = G.FindeEulerkreis();
    if (Erwartet) {
      ASSERT_TRUE(IstEulerkreis(G, L)) << "Runde " << Runde;
      // Graphs without edges have a circuit trivially and are not counted, so the final check
      // speaks of real ones.
      MitKreis += G.AnzKanten > 0 ? 1 : 0;
    } else {
      ASSERT_EQ(L.Anzahl, 0) << "Runde " << Runde;
    }
  }
  EXPECT_GT(MitKreis, 100);  // die Stichprobe enthält genug echte Kreise
}

// Große eulersche Multigraphen mit Schlingen: ein zufälliger geschlossener Weg,
// dessen Kanten gemischt und zufällig umgedreht werden.
TEST(Eulerkreis, ZufaelligeEulerscheMultigraphen) {
  std::mt19937 Zufall(4711);
  for (int Runde = 0; Runde < 500; ++Runde) {
    const int AnzKnoten = 1 + Runde % MaxKnoten;
    // The remainder plus 1 gives between 1 and MaxKanten edges.
    const int AnzKanten = 1 + static_cast<int>(Zufall() % MaxKanten);
    std::uniform_int_distribution<int> Knoten(0, AnzKnoten - 1);
    std::string Namen;
    for (int i = 0; i < AnzKnoten; ++i)
      Namen += static_cast<char>('a' + i);
    std::vector<std::string> Kanten;
    const char Start = Namen[static_cast<std::size_t>(Knoten(Zufall))];
    char Hier = Start;
    for (int k = 1; k <= AnzKanten; ++k) {
      // The last edge leads back to Start, so the walk enters each node as often as it leaves it
      // and all degrees are even. With a single edge this gives a loop at Start.
      const char Weiter = k == AnzKanten ? Start : Namen[static_cast<std::size_t>(Knoten(Zufall))];
      // Turning edges at random hides the direction of the walk, and the shuffle below hides its
      // order, so the construction cannot simply repeat the list.
      Kanten.push_back(Zufall() % 2 ? std::string{Hier, Weiter} : std::string{Weiter, Hier});
      Hier = Weiter;
    }
    // The results of std::shuffle and of the distribution above depend on the standard library.
    // The same seed can therefore give other graphs on another platform.
    std::shuffle(Kanten.begin(), Kanten.end(), Zufall);
    const TGraph G = Graph(Namen, Kanten);
    // Names the walk never visited remain as nodes without edges and must not change the answer.
    ASSERT_TRUE(G.ExistenzEulerkreis()) << "Runde " << Runde;
    ASSERT_TRUE(IstEulerkreis(G, G.FindeEulerkreis())) << "Runde " << Runde;
  }
}

}  // namespace
