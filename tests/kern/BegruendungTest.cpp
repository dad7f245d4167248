/*
 * Checks the answers and the German justifications for Euler and Hamilton questions against slow
 * recomputations made straight from the edge list. The randomised tests build small graphs, run
 * the analysis and compare it with a probe that tries out edge orders or node orders. For
 * Hamilton, the test goes through the possible reasons in a fixed order: it first demands the
 * earliest one that applies, and further down only verifies the reason that was reported. Counters
 * collected over the rounds fail the test if one of the expected cases turns up too rarely. A
 * table of hand-written graphs then pins the exact wording of the sentences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"
#include "analysen/Begruendung.h"

namespace {

// Unabhängige Nachrechnung auf der Kantenliste selbst: Grade, Teile und, durch Ausprobieren
// aller Kantenfolgen, ob es einen Eulerkreis oder Eulerweg gibt und zwischen welchen Enden.
struct TEulerProbe {
  // Keyed by the characters that occur in edges, so a node without edges is missing here and a
  // character without a place in the node list is still counted.
  std::map<char, int> Grad;
  std::set<std::set<char>> Teile;
  // Stays false for a graph without edges, because then no walk is ever started; the caller has to
  // treat that case itself.
  bool Kreis = false;
  std::set<std::pair<char, char>> WegEnden;  // (Anfang, Ende) jedes Wegs über alle Kanten

  // Works in three stages that build on each other: degrees first, then the parts from the
  // characters found, then a walk search from each of those characters. The search may take
  // factorial time in the number of edges, so only small graphs belong here.
  explicit TEulerProbe(const TGraph& G) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      // Edges count from 1. A loop AA hits the same entry twice and adds 2, so it never changes
      // whether a degree is odd.
      Grad[G.Kanten[k].Knoten1] += 1;
      Grad[G.Kanten[k].Knoten2] += 1;
    }
    std::set<char> Offen;
    for (const auto& [c, g] : Grad)
      Offen.insert(c);
    while (!Offen.empty()) {
      // Grows one part from a single character. Passes over the edge list repeat until none adds
      // anything, since an edge early in the list may only become reachable through a later one.
      std::set<char> Teil{*Offen.begin()};
      for (bool Mehr = true; Mehr;) {
        Mehr = false;
        for (int k = 1; k <= G.AnzKanten; ++k) {
          const char a = G.Kanten[k].Knoten1;
          const char b = G.Kanten[k].Knoten2;
          // Exactly one end inside means the edge leads out of the part. Inserting both ends is
          // harmless for the one already there, and a loop can never satisfy the condition.
          if (Teil.contains(a) != Teil.contains(b)) {
            Teil.insert(a);
            Teil.insert(b);
            Mehr = true;
          }
        }
      }
      for (const char c : Teil)
        Offen.erase(c);
      Teile.insert(Teil);
    }
    // One slot more than there are edges, so that the edge number 1 .. AnzKanten can index
    // directly; slot 0 stays unused.
    std::vector<bool> Benutzt(std::size_t(G.AnzKanten) + 1, false);
    // Has to be a std::function with a declared type, because the lambda calls itself through its
    // captured name. Start is carried along unchanged so that the finished walk can record both of
    // its ends.
    const std::function<void(char, char, int)> Gehe = [&](char Start, char Hier, int Rest) {
      // No edges left means that this walk used each edge exactly once. Other branches go on after
      // a hit, so WegEnden collects all possible pairs of ends and not just the first.
      if (Rest == 0) {
        WegEnden.insert({Start, Hier});
        Kreis = Kreis || Start == Hier;
        return;
      }
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante& K = G.Kanten[k];
        if (Benutzt[std::size_t(k)] || (K.Knoten1 != Hier && K.Knoten2 != Hier)) continue;
        Benutzt[std::size_t(k)] = true;
        // Continues at the other end of the edge. For a loop both ends equal Hier, so the walk
        // stays where it is but has used up the edge.
        Gehe(Start, K.Knoten1 == Hier ? K.Knoten2 : K.Knoten1, Rest - 1);
        // Releasing the edge after the recursion restores the state for the next candidate;
        // without it later branches would miss edges and walks would go unnoticed.
        Benutzt[std::size_t(k)] = false;
      }
    };
    for (const auto& [c, g] : Grad)
      Gehe(c, c, G.AnzKanten);
  }
};

std::string Klartext(const TMeldung& M) {
  return DeutscherText(M);
}

// An empty Teil would be found in every text, so callers pass a phrase with content.
bool Enthaelt(const std::string& Text, const std::string& Teil) {
  return Text.find(Teil) != std::string::npos;
}

// Kleine Zufallsgraphen mit losen Enden, Schlingen und Mehrfachkanten: Die Antworten stimmen mit
// dem Ausprobieren überein, und jede Begründung nennt, was das Ausprobieren findet.
TEST(Begruendung, EulerStimmtMitAusprobieren) {
  // The fixed seed makes the engine deliver the same numbers on each run, so a failing round can
  // be repeated; SCOPED_TRACE adds its number to the message.
  std::mt19937 Zufall(4711);
  int Faelle[4] = {};  // Kreis ja, Weg ja ohne Kreis, zerfallen, zu viele ungerade
  for (int Runde = 0; Runde < 900; ++Runde) {
    SCOPED_TRACE(Runde);
    // Every third round takes a graph from Eulerscher, the rest from WilderGraph, with sizes
    // derived from the round. Round 3 calls Eulerscher(Zufall, 5, 4, 1), round 7 calls
    // WilderGraph(Zufall, 1, 9).
    const TGraph G = Runde % 3 == 0 ? Eulerscher(Zufall, 2 + Runde % 5, 1 + Runde % 8, Runde % 2)
                                    : WilderGraph(Zufall, Runde % 6, 2 + Runde % 8);
    const TEulerProbe Probe(G);
    const TEulerlage L = Eulerlage(G);
    // Without edges the empty walk counts as both circle and path. The probe has no starting
    // character in that case and reports neither, hence the extra condition here and in the next
    // line.
    const bool Kreis = G.AnzKanten == 0 || Probe.Kreis;
    const bool Weg = G.AnzKanten == 0 || !Probe.WegEnden.empty();
    ASSERT_EQ(L.HatEulerkreis(), Kreis);
    ASSERT_EQ(L.HatEulerweg(), Weg);
    // "existenz" and "eulerkreis" must give the same answer, since both are held against the same
    // value.
    ASSERT_EQ(*Analysiere(G, TArt("existenz")).Antwort, Kreis);
    ASSERT_EQ(*Analysiere(G, TArt("eulerkreis")).Antwort, Kreis);
    ASSERT_EQ(*Analysiere(G, TArt("eulerweg")).Antwort, Weg);
    // Grade und Teile wie nachgezählt; lose Enden sind die Zeichen ohne Platz.
    std::set<std::pair<char, int>> Ungerade;
    // Pairs of character and degree go into sets on both sides, so the comparison checks the
    // degrees too but not the order in which the analysis lists them.
    for (const auto& [c, g] : Probe.Grad) {
      if (g % 2 != 0) Ungerade.insert({c, g});
    }
    std::set<std::pair<char, int>> Genannt;
    for (const TGrad& Gr : L.Ungerade) {
      Genannt.insert({Gr.Zeichen, Gr.Grad});
      // Recomputed by searching places 1 .. AnzKnoten, because an edge may end in a character that
      // the node list does not contain.
      bool IstKnoten = false;
      for (int i = 1; i <= G.AnzKnoten; ++i)
        IstKnoten = IstKnoten || G.Knoten[i] == Gr.Zeichen;
      ASSERT_EQ(Gr.IstKnoten, IstKnoten);
    }
    ASSERT_EQ(Genannt, Ungerade);
    std::set<std::set<char>> Teile;
    for (const auto& T : L.Teile)
      Teile.insert(std::set<char>(T.begin(), T.end()));
    ASSERT_EQ(Teile, Probe.Teile);

    const std::string Kreisgrund = Klartext(BegruendungEulerkreis(L));
    const std::string Weggrund = Klartext(BegruendungEulerweg(L));
    // The circle text must name each odd character with its degree. The path text has to do so
    // only from three odd ones on; with exactly two it names them as the ends of the path, without
    // degrees.
    for (const auto& [c, g] : Ungerade) {
      // The name and the bracket are joined by a no-break space, so for A with degree 3 an
      // ordinary space in the text would not match.
      const std::string Nennung = Zeichenname(c) + "\u00a0(" + std::to_string(g) + ")";
      ASSERT_TRUE(Enthaelt(Kreisgrund, Nennung)) << Kreisgrund;
      if (Ungerade.size() > 2) {
        ASSERT_TRUE(Enthaelt(Weggrund, Nennung)) << Weggrund;
      }
    }
    if (Probe.Teile.size() > 1) {
      const std::string Anzahl = std::to_string(Probe.Teile.size()) + " getrennte Teile";
      ASSERT_TRUE(Enthaelt(Kreisgrund, Anzahl)) << Kreisgrund;
      ASSERT_TRUE(Enthaelt(Weggrund, Anzahl)) << Weggrund;
    }
    if (Kreis) {
      ++Faelle[0];
    } else if (Weg) {
      // Zwei ungerade und zusammenhängend: der genannte Eulerweg existiert wirklich.
      ++Faelle[1];
      // A path without a circle means exactly two odd characters, which are the two ends. Their
      // order is irrelevant for the lookup below, since each walk can be run backwards and
      // WegEnden then holds both directions.
      const char u = L.Ungerade.at(0).Zeichen;
      const char v = L.Ungerade.at(1).Zeichen;
      ASSERT_TRUE(Probe.WegEnden.contains({u, v}));
      ASSERT_TRUE(
          Enthaelt(Kreisgrund, "Eulerweg von " + Zeichenname(u) + " nach " + Zeichenname(v)))
          << Kreisgrund;
    } else {
      // Disconnected graphs are counted under index 2 even if they also have too many odd degrees;
      // index 3 is left for the connected ones.
      ++Faelle[Probe.Teile.size() > 1 ? 2 : 3];
    }
  }
  // Guards the test itself: if a change to the generators made one of the four cases rare, its
  // checks would pass without having tested much. All four counters are printed so that the shift
  // is visible.
  for (const int Anzahl : Faelle)
    EXPECT_GT(Anzahl, 30) << Faelle[0] << " " << Faelle[1] << " " << Faelle[2] << " " << Faelle[3];
}

// Die Nachbarschaft aus der Kantenliste, über die Plätze 1 .. AnzKnoten (Zeichen verglichen).
struct THamiltonProbe {
  // Must stay declared before Nb, because members are initialised in declaration order and the
  // size of Nb is computed from n.
  int n;
  // Symmetric matrix with an unused row and column 0, so places can index directly. Loops are
  // stored on the diagonal, and repeated edges leave a single mark.
  std::vector<std::vector<bool>> Nb;

  explicit THamiltonProbe(const TGraph& G)
      : n(G.AnzKnoten), Nb(std::size_t(n) + 1, std::vector<bool>(std::size_t(n) + 1, false)) {
    // Comparing characters instead of places gives nodes with the same name the same neighbours:
    // with nodes ABA and the edge AB, places 1 and 3 are both joined to place 2. An edge whose end
    // has no place marks nothing.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          const TKante& K = G.Kanten[k];
          if (K.Knoten1 == G.Knoten[a] && K.Knoten2 == G.Knoten[b])
            Nb[std::size_t(a)][std::size_t(b)] = Nb[std::size_t(b)][std::size_t(a)] = true;
        }
      }
    }
  }
  // Leaves out the diagonal, so loops never count as a connection. Code that does care about a
  // loop, as for a single node, reads Nb directly.
  bool Verbunden(int a, int b) const { return a != b && Nb[std::size_t(a)][std::size_t(b)]; }
  // Counts different neighbouring places and not edges: three edges AB still make B one neighbour
  // of A.
  int AnzNachbarn(int a) const {
    int Anzahl = 0;
    for (int b = 1; b <= n; ++b)
      Anzahl += Verbunden(a, b) ? 1 : 0;
    return Anzahl;
  }

  // Gibt es nach den Regeln des Programms einen Kreis ab Platz 1?
  bool Kreis() const {
    // The sizes 0 to 2 follow their own rules and must be decided before the general search: no
    // nodes give no circle, one node needs a loop, and for two nodes a single edge is enough,
    // there and back.
    if (n == 0) return false;
    if (n == 1) return Nb[1][1];
    if (n == 2) return Verbunden(1, 2);
    // Place 1 stays in front, since a circle can be started at any of its nodes. That leaves (n -
    // 1)! orders, which is 362880 for ten nodes. The ascending start is needed because
    // next_permutation stops at the last order and would otherwise skip the earlier ones.
    std::vector<int> Folge(static_cast<std::size_t>(n));
    std::iota(Folge.begin(), Folge.end(), 1);
    do {
      bool Ok = true;
      // The modulo joins the last place back to the first, so the closing edge is tested like the
      // others.
      for (std::size_t k = 0; k < Folge.size() && Ok; ++k)
        Ok = Verbunden(Folge[k], Folge[(k + 1) % Folge.size()]);
      if (Ok) return true;
    } while (std::next_permutation(Folge.begin() + 1, Folge.end()));
    return false;
  }

  // Die Teile ohne Platz Ohne, je als Menge; über wiederholtes Vereinigen der Kanten.
  std::set<std::set<int>> Teile(int Ohne, int AuchOhne = 0) const {
    // Each place starts with its own number as label. Joined places take the smaller label until a
    // pass changes nothing; labels only ever fall, so this ends, and then each part carries the
    // number of its lowest place.
    std::vector<int> Marke(std::size_t(n) + 1);
    std::iota(Marke.begin(), Marke.end(), 0);
    // Places start at 1, so 0 matches none of them: Teile(0) removes nothing, and the default for
    // AuchOhne removes only one node.
    const auto Weg = [&](int v) { return v == Ohne || v == AuchOhne; };
    for (bool Mehr = true; Mehr;) {
      Mehr = false;
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          if (Weg(a) || Weg(b) || !Verbunden(a, b)) continue;
          const int m = std::min(Marke[std::size_t(a)], Marke[std::size_t(b)]);
          if (Marke[std::size_t(a)] != m || Marke[std::size_t(b)] != m) {
            Marke[std::size_t(a)] = Marke[std::size_t(b)] = m;
            Mehr = true;
          }
        }
      }
    }
    // Equal labels mean the same part. The label serves for grouping only and is dropped from the
    // result, which then compares equal regardless of numbering.
    std::map<int, std::set<int>> Nach;
    for (int v = 1; v <= n; ++v) {
      if (!Weg(v)) Nach[Marke[std::size_t(v)]].insert(v);
    }
    std::set<std::set<int>> Ergebnis;
    for (const auto& [m, T] : Nach)
      Ergebnis.insert(T);
    return Ergebnis;
  }

  // Alle Färbungen mit Platz 1 auf Seite 0: eine, bei der jede Kante außer Schlingen die Seite
  // wechselt; leer, wenn es keine gibt.
  std::optional<std::set<std::set<int>>> Seiten() const {
    // Bit a - 1 holds the side of place a. Steps of 2 keep the lowest bit at 0, which pins place 1
    // to side 0 and skips the mirrored colourings. For the ring 1-2-3-4 the first match is mask
    // 10, binary 1010, with places 2 and 4 on side 1. In a connected graph this match is the only
    // one, so stopping there loses nothing.
    for (unsigned Maske = 0; Maske < (1u << n); Maske += 2) {
      bool Ok = true;
      for (int a = 1; a <= n && Ok; ++a) {
        for (int b = 1; b <= n && Ok; ++b) {
          if (Verbunden(a, b)) Ok = ((Maske >> (a - 1)) & 1u) != ((Maske >> (b - 1)) & 1u);
        }
      }
      if (!Ok) continue;
      std::set<int> Null;
      std::set<int> Eins;
      for (int v = 1; v <= n; ++v)
        ((Maske >> (v - 1)) & 1u ? Eins : Null).insert(v);
      return std::set<std::set<int>>{Null, Eins};
    }
    return std::nullopt;
  }

  // Wie viele einfache Wege ab Platz 1 es gibt, der Weg aus Platz 1 allein mitgezählt.
  std::int64_t Wege() const {
    // Marks the places on the current path and is cleared on the way back, so a place may occur in
    // many paths but only once in each. The graph needs at least one node, because the count
    // starts by marking place 1.
    std::vector<bool> Auf(std::size_t(n) + 1, false);
    const std::function<std::int64_t(int, int)> Zaehle = [&](int v, int Laenge) {
      // The 1 stands for the path that ends right here; longer ones are added by the recursion. A
      // triangle gives 5: 1, 1-2, 1-2-3, 1-3 and 1-3-2.
      std::int64_t Summe = 1;
      Auf[std::size_t(v)] = true;
      if (Laenge < n) {
        for (int u = 1; u <= n; ++u) {
          if (!Auf[std::size_t(u)] && Verbunden(v, u)) Summe += Zaehle(u, Laenge + 1);
        }
      }
      Auf[std::size_t(v)] = false;
      return Summe;
    };
    return Zaehle(1, 1);
  }
};

// Turns lists into sets so that comparisons ignore the order of the parts and the order within a
// part.
std::set<std::set<int>> AlsMengen(const std::vector<std::vector<int>>& Teile) {
  std::set<std::set<int>> M;
  for (const auto& T : Teile)
    M.insert(std::set<int>(T.begin(), T.end()));
  return M;
}

// Graphen, bei denen die späten Gründe vorkommen: zwei Kreise mit einem gemeinsamen Knoten
// (Schnittknoten), zwei ungleiche Seiten (bipartit), K2,m mit Kanten auf der großen Seite, aber
// zwei Knoten nur an den beiden kleinen (weder einfacher Grund noch Kreis), zwei getrennte Kreise,
// gleich große Seiten ohne Kreis, Naben mit Knoten nur an ihnen, der Petersen-Graph und Knoten
// mit nur zwei Nachbarn, die zu viele Kanten an einem Knoten oder einen kleinen Kreis erzwingen.
TGraph Gebauter(std::mt19937& Zufall, int Art) {
  // Both bounds are included. The generator is captured by reference; a copy would repeat the same
  // numbers and leave the caller's state unchanged.
  const auto Zahl = [&Zufall](int a, int b) { return std::uniform_int_distribution(a, b)(Zufall); };
  std::string Namen = "ABCDEFGHIJ";
  // Shuffled names keep the families from always using the same letters for the same role. Below,
  // nodes are addressed by their index from 0 in this string.
  std::shuffle(Namen.begin(), Namen.end(), Zufall);
  std::vector<std::string> Kanten;
  const auto Kante = [&](int a, int b) {
    Kanten.push_back({Namen[std::size_t(a)], Namen[std::size_t(b)]});
  };
  int n = 0;
  if (Art == 0) {
    // The first ring is 0 .. Links - 1, the second starts again at Links - 1, the shared node.
    // With Links = 3 and n = 5 the second ring is 2-3, 3-4, 4-2.
    const int Links = Zahl(3, 5);
    n = Links + Zahl(2, 4);
    for (int i = 0; i < Links; ++i)
      Kante(i, (i + 1) % Links);
    for (int i = Links - 1; i < n; ++i)
      Kante(i, i + 1 < n ? i + 1 : Links - 1);
  } else if (Art == 1) {
    // The other side gets at least Klein + 1 nodes, so the sides are never equal. Each of its
    // nodes is tied to two neighbouring indices on the small side, which differ because Klein is
    // at least 2.
    const int Klein = Zahl(2, 4);
    n = Klein + Zahl(Klein + 1, 6);
    for (int b = Klein; b < n; ++b) {
      Kante(b % Klein, b);
      Kante((b + 1) % Klein, b);
    }
  } else if (Art == 2) {
    // Extra edges run only among the indices from 4 up, so 2 and 3 keep 0 and 1 as their only
    // neighbours. Taking out 0 and 1 therefore leaves at least three parts.
    n = Zahl(6, 9);
    for (int b = 2; b < n; ++b) {
      Kante(0, b);
      Kante(1, b);
    }
    for (int Extra = Zahl(1, 4); Extra > 0; --Extra)
      Kante(Zahl(4, n - 1), Zahl(4, n - 1));
  } else if (Art == 4) {
    // Drei oder vier Wege der Länge 3 zwischen u und v: bipartit mit gleich großen Seiten,
    // ohne Schnittknoten, und doch kein Kreis, denn ein Kreis nähme nur zwei der Wege.
    const int Wege = Zahl(3, 4);
    // Indices 0 and 1 are the two ends u and v, and path w uses 2 + 2w and 3 + 2w between them:
    // for w = 1 the edges are 0-4, 4-5 and 5-1.
    n = 2 + 2 * Wege;
    for (int w = 0; w < Wege; ++w) {
      Kante(0, 2 + 2 * w);
      Kante(2 + 2 * w, 3 + 2 * w);
      Kante(3 + 2 * w, 1);
    }
  } else if (Art == 5) {
    // Vollständige Naben und ebenso viele Knoten (oder einer mehr), die nur an mindestens drei
    // Naben hängen: knapp genug Kanten für einen Kreis, oder zu wenige.
    const int Naben = Zahl(3, 4);
    n = 2 * Naben + Zahl(0, 1);
    for (int a = 0; a < Naben; ++a) {
      for (int b = a + 1; b < Naben; ++b)
        Kante(a, b);
    }
    for (int w = Naben; w < n; ++w) {
      for (int a = 0; a < Naben; ++a) {
        // Adding 3 * Naben keeps the left side of the modulo positive, as w is at most 2 * Naben.
        // With three hubs the test always holds; with four, one hub per node is joined only by
        // chance. For w = 5 that is hub 0, since (0 - 5 + 12) % 4 is 3.
        if ((a - w + 3 * Naben) % Naben < 3 || Zahl(0, 2) == 0) Kante(a, w);
      }
    }
  } else if (Art == 7) {
    // Drei Knoten nur an 0 und je einem Knoten eines vollständigen Kerns.
    const int Kern = Zahl(3, 6);
    // The core occupies 4 .. n - 1 and needs at least three nodes, so that the partners 4, 5 and 6
    // exist. Nodes 1 to 3 then have exactly two neighbours each, which forces three edges onto
    // node 0.
    n = 4 + Kern;
    for (int w = 1; w <= 3; ++w) {
      Kante(0, w);
      Kante(w, 3 + w);
    }
    for (int a = 4; a < n; ++a) {
      for (int b = a + 1; b < n; ++b)
        Kante(a, b);
    }
  } else if (Art == 8) {
    // Ein Sechseck 0 .. 5, dessen ungerade Knoten nur ihre Nachbarn im Sechseck haben; die
    // übrigen hängen an 0, 2, 4 und untereinander.
    n = 6 + Zahl(2, 4);
    // Nodes 1, 3 and 5 get no further edges, so both edges of each are forced, and together those
    // six edges already close the ring without the nodes from 6 up.
    for (int i = 0; i < 6; ++i)
      Kante(i, (i + 1) % 6);
    for (int r = 6; r < n; ++r) {
      for (const int a : {0, 2, 4})
        Kante(r, a);
      for (int s = r + 1; s < n; ++s)
        Kante(r, s);
    }
  } else if (Art == 9) {
    // Dünn und zufällig auf neun Knoten, jeder mit mindestens zwei Nachbarn: hier finden sich
    // die späten Gründe.
    n = 9;
    std::vector<int> Grad(std::size_t(n), 0);
    const auto Verbinde = [&](int a, int b) {
      Kante(a, b);
      ++Grad[std::size_t(a)];
      ++Grad[std::size_t(b)];
    };
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        if (Zahl(0, 99) < 30) Verbinde(a, b);
      }
    }
    for (int a = 0; a < n; ++a) {
      // The offset 1 .. n - 1 can never lead back to a itself, so this filling step adds no loops.
      // Both ends are counted, which may spare a later node its own turn.
      while (Grad[std::size_t(a)] < 2)
        Verbinde(a, (a + Zahl(1, n - 1)) % n);
    }
  } else if (Art == 10) {
    // Fünf Naben 0 .. 4 untereinander verbunden, fünf Knoten je an drei der Naben 1 .. 4, Nabe 0
    // an höchstens einem von ihnen: die fünf brauchen zehn Kanten, die Naben tragen neun.
    n = 10;
    for (int a = 0; a < 5; ++a) {
      for (int b = a + 1; b < 5; ++b) {
        if (Zahl(0, 3) > 0) Kante(a, b);
      }
    }
    for (int w = 5; w < 10; ++w) {
      // Picks three consecutive hubs out of 1 .. 4, wrapping around: w = 5 gets 2, 3 and 4. Hub 0
      // is left out here, as its single optional edge is what keeps the total at nine.
      for (int d = 0; d < 3; ++d)
        Kante(w, 1 + (w + d) % 4);
    }
    if (Zahl(0, 1) == 0) Kante(0, Zahl(5, 9));
  } else if (Art == 6) {
    // Der Petersen-Graph, ab und zu mit einer Kante mehr.
    n = 10;
    // Outer ring 0 .. 4, a spoke from each node to its partner five higher, and an inner star that
    // joins every second node of 5 .. 9. The graph has no Hamilton circle but loses one if any
    // node is removed from that statement: without a node, the rest does have one.
    for (int i = 0; i < 5; ++i) {
      Kante(i, (i + 1) % 5);
      Kante(i, i + 5);
      Kante(5 + i, 5 + (i + 2) % 5);
    }
    if (Zahl(0, 1) == 0) Kante(Zahl(0, 9), Zahl(0, 9));
  } else {
    // Reached for kind 3, which has no branch of its own. A node at the end of its ring is sent
    // back to the ring's start: with Links = 3 and n = 6, node 2 goes to 0 and node 5 to 3.
    const int Links = Zahl(3, 5);
    n = Links + Zahl(3, 4);
    for (int i = 0; i < n; ++i)
      Kante(i, i + 1 == Links ? 0 : i + 1 == n ? Links : i + 1);
  }
  // Mixing the edges keeps the analysis from depending on the order of construction. Only the
  // first n names become nodes; the families use no higher index in their edges.
  std::shuffle(Kanten.begin(), Kanten.end(), Zufall);
  return Graph(Namen.substr(0, std::size_t(n)), Kanten);
}

// Jeder genannte Grund stimmt, und vor ihm gilt keiner der stärkeren.
// Die verschiedenen Kreise, von Hand über alle Folgen ab Platz 1: jede Richtung einmal.
TEST(Begruendung, AnzahlHamiltonkreiseStimmtMitAusprobieren) {
  std::mt19937 Zufall(41);
  for (int Runde = 0; Runde < 300; ++Runde) {
    // One to seven nodes keep the search at 720 orders at most, and up to 15 edges cover graphs
    // from empty to dense.
    const int n = 1 + static_cast<int>(Zufall() % 7);
    const TGraph G = WilderGraph(Zufall, n, static_cast<int>(Zufall() % 16));
    const THamiltonProbe Probe(G);
    std::int64_t Erwartet = 0;
    if (n == 1) {
      Erwartet = Probe.Nb[1][1] ? 1 : 0;
    } else if (n == 2) {
      Erwartet = Probe.Verbunden(1, 2) ? 1 : 0;
    } else {
      std::vector<int> Folge(static_cast<std::size_t>(n));
      std::iota(Folge.begin(), Folge.end(), 1);
      // From three nodes on, each circle appears in exactly two orders, once per direction, so the
      // count is even and halving it is exact. For one or two nodes there is no second direction,
      // which is why they are decided separately above.
      std::int64_t Gerichtet = 0;
      do {
        bool Ok = true;
        for (std::size_t k = 0; k < Folge.size() && Ok; ++k)
          Ok = Probe.Verbunden(Folge[k], Folge[(k + 1) % Folge.size()]);
        Gerichtet += Ok ? 1 : 0;
      } while (std::next_permutation(Folge.begin() + 1, Folge.end()));
      Erwartet = Gerichtet / 2;
    }
    ASSERT_EQ(AnzahlHamiltonkreise(G), THamiltonkreiszahl{Erwartet}) << Runde;
  }
  EXPECT_EQ(AnzahlHamiltonkreise(
                Graph("ABCDE", {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"})),
            THamiltonkreiszahl{12});  // K5: 4! / 2
}

// The order of the blocks matters: each one ends in continue, so a later block may rely on the
// earlier reasons not applying. Up to the pairs of nodes, the probe decides which reason must be
// reported. After that, the reported reason is accepted and only its evidence is checked.
TEST(Begruendung, HamiltonStimmtMitAusprobieren) {
  std::mt19937 Zufall(1001);
  std::map<THamiltongrund, int> Gesehen;
  for (int Runde = 0; Runde < 1200; ++Runde) {
    SCOPED_TRACE(Runde);
    const int m = Runde % 9;
    // Die Familien auf zehn Knoten (6, 10) nur jedes zweite Mal: Ihre Probe durch alle
    // Anordnungen ist die teuerste.
    int Art = (Runde / 4) % 11;
    // Runde / 44 counts full passes through the eleven families, as each is used in one round out
    // of four. In odd passes the two expensive families give way to family 9.
    if ((Art == 6 || Art == 10) && (Runde / 44) % 2 == 1) Art = 9;
    const TGraph G = Runde % 4 == 0   ? WilderGraph(Zufall, m, Runde % 20)
                     : Runde % 4 == 1 ? Gebauter(Zufall, Art)
                                      : Zufallsgraph(Zufall, m, m == 0 ? 0 : m + Runde % 13);
    const int n = G.AnzKnoten;
    const THamiltonProbe Probe(G);
    const TAnalyseergebnis E = Analysiere(G, TArt("hamilton"));
    // The answer is passed in, so the reason is derived for the same result that the analysis
    // gave.
    const THamiltonlage L = Hamiltonlage(G, *E.Antwort);
    // Counted before the checks, because most rounds leave the loop body early.
    ++Gesehen[L.Grund];
    ASSERT_EQ(*E.Antwort, Probe.Kreis());
    ASSERT_EQ(L.Grund == THamiltongrund::Gefunden, Probe.Kreis());
    if (n <= 2 || L.Grund == THamiltongrund::Gefunden) {
      if (!Probe.Kreis()) {
        ASSERT_EQ(L.Grund, n == 0   ? THamiltongrund::KeineKnoten
                           : n == 1 ? THamiltongrund::EinKnotenOhneSchlinge
                                    : THamiltongrund::ZweiOhneKante);
      }
      continue;
    }
    // Die Gründe der Reihe nach: wer ihn nicht nennt, für den darf er nicht gelten.
    int Wenige = 0;
    // Stops at the first hit, so the analysis must name the lowest such place. 0 can stand for
    // "none" because places start at 1.
    for (int v = 1; v <= n && Wenige == 0; ++v) {
      int Anzahl = 0;
      for (int u = 1; u <= n; ++u)
        Anzahl += Probe.Verbunden(v, u) ? 1 : 0;
      if (Anzahl < 2) Wenige = v;
    }
    if (Wenige != 0) {
      ASSERT_EQ(L.Grund, THamiltongrund::WenigerAlsZweiNachbarn);
      ASSERT_EQ(L.Platz, Wenige);
      for (const int u : L.Nachbarn)
        ASSERT_TRUE(Probe.Verbunden(Wenige, u));
      continue;
    }
    const auto Teile = Probe.Teile(0);
    if (Teile.size() > 1) {
      ASSERT_EQ(L.Grund, THamiltongrund::NichtZusammenhaengend);
      ASSERT_EQ(AlsMengen(L.Teile), Teile);
      continue;
    }
    int Schnitt = 0;
    // Again the lowest place counts, and the parts listed must be those left without it.
    for (int v = 1; v <= n && Schnitt == 0; ++v) {
      if (Probe.Teile(v).size() > 1) Schnitt = v;
    }
    if (Schnitt != 0) {
      ASSERT_EQ(L.Grund, THamiltongrund::Schnittknoten);
      ASSERT_EQ(L.Platz, Schnitt);
      ASSERT_EQ(AlsMengen(L.Teile), Probe.Teile(Schnitt));
      continue;
    }
    const auto Seiten = Probe.Seiten();
    // The two sides together hold all n places, so checking one of them is enough: it is half of n
    // exactly when both are equal. The graph is known to be connected here, so its division into
    // sides is unique.
    if (Seiten && Seiten->begin()->size() * 2 != std::size_t(n)) {
      ASSERT_EQ(L.Grund, THamiltongrund::BipartitUngleich);
      ASSERT_EQ(AlsMengen(L.Teile), *Seiten);
      continue;
    }
    int PaarA = 0;
    int PaarB = 0;
    // Finds the first pair in ascending order whose removal leaves more than two parts. The
    // analysis must report this very pair, stored in Nachbarn, even where others would do as well.
    for (int a = 1; a <= n && PaarA == 0; ++a) {
      for (int b = a + 1; b <= n && PaarA == 0; ++b) {
        if (Probe.Teile(a, b).size() > 2) {
          PaarA = a;
          PaarB = b;
        }
      }
    }
    if (PaarA != 0) {
      ASSERT_EQ(L.Grund, THamiltongrund::Schnittmenge);
      ASSERT_EQ(L.Nachbarn, (std::vector<int>{PaarA, PaarB}));
      ASSERT_EQ(AlsMengen(L.Teile), Probe.Teile(PaarA, PaarB));
      continue;
    }
    if (L.Grund == THamiltongrund::Schnittmenge) {
      // Drei oder mehr Knoten: ohne sie mehr Teile, als es Knoten sind.
      ASSERT_GE(L.Nachbarn.size(), 3u);
      // Teile can leave out two places at most, so larger sets need their own search here. Marke
      // is 0 for places not yet visited, and Offen holds those whose neighbours are still to be
      // looked at.
      std::vector<bool> Weg(std::size_t(n) + 1, false);
      for (const int v : L.Nachbarn)
        Weg[std::size_t(v)] = true;
      std::set<std::set<int>> Erwartet;
      std::vector<int> Marke(std::size_t(n) + 1, 0);
      for (int s = 1; s <= n; ++s) {
        if (Weg[std::size_t(s)] || Marke[std::size_t(s)] != 0) continue;
        std::set<int> Teil{s};
        std::vector<int> Offen{s};
        Marke[std::size_t(s)] = s;
        while (!Offen.empty()) {
          const int a = Offen.back();
          Offen.pop_back();
          for (int b = 1; b <= n; ++b) {
            if (Weg[std::size_t(b)] || Marke[std::size_t(b)] != 0 || !Probe.Verbunden(a, b))
              continue;
            Marke[std::size_t(b)] = s;
            Teil.insert(b);
            Offen.push_back(b);
          }
        }
        Erwartet.insert(Teil);
      }
      ASSERT_EQ(AlsMengen(L.Teile), Erwartet);
      // Taking k nodes out of a circle leaves at most k paths, so more than k parts rule out a
      // circle through all nodes.
      ASSERT_GT(Erwartet.size(), L.Nachbarn.size());
      continue;
    }
    if (L.Grund == THamiltongrund::ErzwungenUeberlastet) {
      // Mindestens drei Knoten mit genau zwei Nachbarn, darunter Platz.
      ASSERT_EQ(L.Teile.size(), 1u);
      ASSERT_GE(L.Teile[0].size(), 3u);
      // A node with two neighbours must use both its edges in the circle. Three such nodes at the
      // same place would force three edges onto it, where only two fit.
      for (const int w : L.Teile[0]) {
        ASSERT_EQ(Probe.AnzNachbarn(w), 2);
        ASSERT_TRUE(Probe.Verbunden(w, L.Platz));
      }
      continue;
    }
    if (L.Grund == THamiltongrund::ErzwungenerKreis) {
      // Ein echter Kreis, kürzer als alle, jede seiner Kanten an einem Knoten mit zwei Nachbarn.
      ASSERT_EQ(L.Teile.size(), 2u);
      // The order of this list matters, as consecutive entries are the steps of the circle; the
      // second list holds the places it leaves out.
      const std::vector<int>& Kreis = L.Teile[0];
      ASSERT_GE(Kreis.size(), 3u);
      ASSERT_LT(Kreis.size(), std::size_t(n));
      ASSERT_EQ(std::set<int>(Kreis.begin(), Kreis.end()).size(), Kreis.size());
      for (std::size_t k = 0; k < Kreis.size(); ++k) {
        const int a = Kreis[k];
        const int b = Kreis[(k + 1) % Kreis.size()];
        ASSERT_TRUE(Probe.Verbunden(a, b));
        // One end with just two neighbours is enough to force the edge, whatever the other end
        // looks like. If this holds all the way round, the short circle is forced as a whole.
        ASSERT_TRUE(Probe.AnzNachbarn(a) == 2 || Probe.AnzNachbarn(b) == 2);
      }
      ASSERT_EQ(Kreis.size() + L.Teile[1].size(), std::size_t(n));
      continue;
    }
    if (L.Grund == THamiltongrund::ZuVieleUnverbundene) {
      // Die Menge ist unverbunden, die Nachbarn sind genau ihre, und die Zählung stimmt.
      ASSERT_EQ(L.Teile.size(), 2u);
      const std::vector<int>& Menge = L.Teile[0];
      ASSERT_GE(Menge.size(), 2u);
      std::set<int> Nachbarn;
      for (const int a : Menge) {
        // The pair of a place with itself needs no exception, since Verbunden is false for equal
        // places.
        for (const int b : Menge)
          ASSERT_FALSE(Probe.Verbunden(a, b));
        for (int y = 1; y <= n; ++y) {
          if (Probe.Verbunden(a, y)) Nachbarn.insert(y);
        }
      }
      // Compared as a vector, so the analysis has to deliver the neighbours in ascending order and
      // without repeats.
      ASSERT_EQ(std::vector<int>(Nachbarn.begin(), Nachbarn.end()), L.Teile[1]);
      int Kanten = 0;
      for (const int y : Nachbarn) {
        int Unter = 0;
        for (const int a : Menge)
          Unter += Probe.Verbunden(y, a) ? 1 : 0;
        Kanten += std::min(2, Unter);
      }
      ASSERT_EQ(L.Kanten, Kanten);
      ASSERT_LT(Kanten, 2 * int(Menge.size()));
      continue;
    }
    ASSERT_EQ(L.Grund, THamiltongrund::VollstaendigeSuche);
    // Die Wege sind die der einen Suche, wie ihre Schritte sie zeigen: nie mehr als ohne
    // Abschneiden, und jeder Schritt ist eine Verlängerung ab dem Start.
    const TAnalyseergebnis Mit = AnalysiereSchrittweise(G, TArt("hamilton"));
    ASSERT_EQ(L.Wege,
              1 + std::count_if(Mit.Schritte.begin(), Mit.Schritte.end(),
                                [](const TSchritt& S) { return S.Art == TSchrittart::Schritt; }));
    ASSERT_LE(L.Wege, Probe.Wege());
    ASSERT_TRUE(Enthaelt(Klartext(E.Begruendung), "hat " + Zahltext(L.Wege) + " Wege ab"));
  }
  // The three reasons for graphs of at most two nodes are left out of this list. A reason never
  // seen is created with 0 by the map access and so fails as well.
  for (const auto Grund :
       {THamiltongrund::Gefunden, THamiltongrund::WenigerAlsZweiNachbarn,
        THamiltongrund::NichtZusammenhaengend, THamiltongrund::Schnittknoten,
        THamiltongrund::Schnittmenge, THamiltongrund::BipartitUngleich,
        THamiltongrund::ErzwungenUeberlastet, THamiltongrund::ErzwungenerKreis,
        THamiltongrund::ZuVieleUnverbundene, THamiltongrund::VollstaendigeSuche}) {
    EXPECT_GE(Gesehen[Grund], 5) << static_cast<int>(Grund);
  }
}

// Name ends up in the name of the generated test, so it has to be unique in the table and may
// contain only letters, digits and underscores.
struct TBegruendungsfall {
  const char* Name;
  TArt Art;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Begruendung;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace. Failures
// then show the case name instead of the raw bytes of the structure.
void PrintTo(const TBegruendungsfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Begruendungen : public testing::TestWithParam<TBegruendungsfall> {};

TEST_P(Begruendungen, KurzUndRichtig) {
  const TBegruendungsfall& F = GetParam();
  // Compares the complete text, so a change of wording, punctuation or order in the justifications
  // has to be carried over into the table.
  EXPECT_EQ(Klartext(Analysiere(Graph(F.Knoten, F.Kanten), F.Art).Begruendung), F.Begruendung);
}

// Each entry can be recomputed by hand. In NikolausKeinKreis, A lies on AB, DA and AC and B on AB,
// BC and BD, so both have degree 3, while C and D have 4 and E has 2; that leaves the path from A
// to B. The cases also pin how names and parts are listed, and the last argument turns Name into
// the test name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Begruendungen,
    testing::Values(
        TBegruendungsfall{"EulerkreisJa",
                          TArt("existenz"),
                          "ABC",
                          {"AB", "BC", "CA"},
                          "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen."},
        TBegruendungsfall{
            "EulerkreisOhneKanten",
            TArt("eulerkreis"),
            "AB",
            {},
            "Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg "
            "zählt als Eulerkreis."},
        TBegruendungsfall{
            "NikolausKeinKreis",
            TArt("eulerkreis"),
            "ABCDE",
            {"AB", "BC", "CD", "DA", "AC", "BD", "CE", "DE"},
            "Ungeraden Grad haben: A (3), B (3). Ein Eulerkreis braucht an jedem Knoten "
            "geraden Grad. Weil genau zwei ungerade sind und alle Kanten zusammenhängen, "
            "gibt es aber einen Eulerweg von A nach B (Finde Eulerweg)."},
        TBegruendungsfall{
            "ZweiDreiecke",
            TArt("existenz"),
            "ABCDEF",
            {"AB", "BC", "CA", "DE", "EF", "FD"},
            "Alle Knoten haben geraden Grad, aber die Kanten zerfallen in 2 getrennte "
            "Teile: {A, B, C}, {D, E, F}. Ein Eulerkreis müsste alle Kanten in einem Zug "
            "durchlaufen."},
        TBegruendungsfall{
            "UngeradeUndGetrennt",
            TArt("eulerkreis"),
            "ABCD",
            {"AB", "CD"},
            "Ungeraden Grad haben: A (1), B (1), C (1), D (1). Ein Eulerkreis braucht an "
            "jedem Knoten geraden Grad. Außerdem zerfallen die Kanten in 2 getrennte "
            "Teile: {A, B}, {C, D}."},
        TBegruendungsfall{"KoenigsbergKeinWeg",
                          TArt("eulerweg"),
                          "KNSL",
                          {"KN", "KN", "KS", "KS", "KL", "NL", "SL"},
                          "Ungeraden Grad haben: K (5), N (3), S (3), L (3). Ein Eulerweg erlaubt "
                          "höchstens zwei Knoten mit ungeradem Grad, seinen Anfang und sein Ende."},
        TBegruendungsfall{
            "EulerwegZwischenDenUngeraden",
            TArt("eulerweg"),
            "ABC",
            {"AB", "BC"},
            "Genau A und C haben ungeraden Grad, und alle Kanten hängen zusammen: Der "
            "Eulerweg beginnt in A und endet in C."},
        TBegruendungsfall{"EulerwegIstKreis",
                          TArt("eulerweg"),
                          "AB",
                          {"AB", "BA"},
                          "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen: Der "
                          "Eulerweg ist hier ein Eulerkreis, er endet, wo er beginnt."},
        TBegruendungsfall{"EulerwegGetrennt",
                          TArt("eulerweg"),
                          "ABCD",
                          {"AB", "BA", "CD", "DC"},
                          "Die Kanten zerfallen in 2 getrennte Teile: {A, B}, {C, D}. Ein Eulerweg "
                          "müsste alle Kanten in einem Zug durchlaufen."},
        TBegruendungsfall{
            "HamiltonGefunden",
            TArt("hamilton"),
            "ABCDEF",
            {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
            "A → D → F → E → C → B → A besucht jeden Knoten genau einmal und kehrt über "
            "die Kante BA zu A zurück. Es gibt 2 verschiedene Hamiltonkreise; die Suche nimmt "
            "die Nachbarn von der höchsten Stelle abwärts und zeigt den ersten, den sie so "
            "findet."},
        // Ein Kreis und derselbe rückwärts sind einer.
        TBegruendungsfall{"HamiltonEinziger",
                          TArt("hamilton"),
                          "ABC",
                          {"AB", "BC", "CA", "CA"},
                          "A → C → B → A besucht jeden Knoten genau einmal und kehrt über die "
                          "Kante BA zu A zurück. Es ist der einzige Hamiltonkreis; die Suche "
                          "nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt ihn in "
                          "der Richtung, in der sie ihn so zuerst findet."},
        TBegruendungsfall{"HamiltonK4",
                          TArt("hamilton"),
                          "ABCD",
                          {"AB", "AC", "AD", "BC", "BD", "CD"},
                          "A → D → C → B → A besucht jeden Knoten genau einmal und kehrt über "
                          "die Kante BA zu A zurück. Es gibt 3 verschiedene Hamiltonkreise; die "
                          "Suche nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt den "
                          "ersten, den sie so findet."},
        // Die Antwort AB-BA- bleibt; der Grund widerspricht sich nicht.
        TBegruendungsfall{"HamiltonZweiKnoten",
                          TArt("hamilton"),
                          "AB",
                          {"BA", "AA"},
                          "Bei zwei Knoten zählt das Programm die eine Kante zwischen A und B, "
                          "hin und zurück, als Hamiltonkreis. Im strengen Sinn braucht ein "
                          "Hamiltonkreis mindestens drei Knoten oder zwei verschiedene Kanten."},
        TBegruendungsfall{"HamiltonZweiKnotenZweiKanten",
                          TArt("hamilton"),
                          "AB",
                          {"AB", "BA"},
                          "Bei zwei Knoten bilden zwei verschiedene Kanten zwischen A und B einen "
                          "Kreis durch beide: hin über die eine, zurück über die andere."},
        TBegruendungsfall{
            "HamiltonEinKnotenOhneSchlinge",
            TArt("hamilton"),
            "A",
            {"AB"},
            "Bei einem einzigen Knoten wäre nur eine Schlinge an A ein Hamiltonkreis, "
            "und A hat keine."},
        TBegruendungsfall{"HamiltonOhneKnoten",
                          TArt("hamilton"),
                          "",
                          {"  "},
                          "Der Graph hat keine Knoten, also auch keinen Kreis durch alle Knoten."},
        // Schlinge und Mehrfachkanten helfen nicht: A und C haben nur den Nachbarn B.
        TBegruendungsfall{
            "BlattTrotzSchlinge",
            TArt("hamilton"),
            "ABC",
            {"AB", "BC", "CB", "CC", "AB"},
            "A hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten über "
            "eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
            "Schlingen und Mehrfachkanten helfen dabei nicht."},
        TBegruendungsfall{
            "DoppelterName",
            TArt("hamilton"),
            "ABA",
            {"AB"},
            "A₁ hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten über "
            "eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
            "Schlingen und Mehrfachkanten helfen dabei nicht."},
        TBegruendungsfall{"ZweiDreieckeHamilton",
                          TArt("hamilton"),
                          "ABCDEF",
                          {"AB", "BC", "CA", "DE", "EF", "FD"},
                          "Der Graph zerfällt in 2 getrennte Teile: {A, B, C}, {D, E, F}. Ein "
                          "Hamiltonkreis müsste alle Knoten verbinden."},
        TBegruendungsfall{
            "Fliege",
            TArt("hamilton"),
            "ABCDE",
            {"AB", "BC", "CA", "CD", "DE", "EC"},
            "Ohne C zerfällt der Graph in 2 Teile: {A, B}, {D, E}. Nimmt man aus einem "
            "Hamiltonkreis einen Knoten heraus, bleibt ein Weg durch alle übrigen; die "
            "übrigen müssten also zusammenhängen."},
        TBegruendungsfall{
            "K23MitSchlinge",
            TArt("hamilton"),
            "ABCDE",
            {"AC", "AD", "AE", "BC", "BD", "BE", "EE"},
            "Jede Kante außer den Schlingen verbindet die Seiten {A, B} und {C, D, E}. "
            "Ein Hamiltonkreis wechselt bei jedem Schritt die Seite und braucht daher auf "
            "beiden gleich viele Knoten; hier sind es 2 und 3."},
        // Bipartit mit gleich großen Seiten ist kein Grund; ohne U und V bleiben drei Teile.
        TBegruendungsfall{"DreiWegeGleicheSeiten",
                          TArt("hamilton"),
                          "UVABCDEF",
                          {"UA", "AB", "BV", "UC", "CD", "DV", "UE", "EF", "FV"},
                          "Ohne U und V zerfällt der Graph in 3 Teile: {A, B}, {C, D}, {E, F}. "
                          "Nimmt man aus einem Hamiltonkreis zwei Knoten heraus, bleiben höchstens "
                          "zwei Wege durch alle übrigen; mehr als zwei Teile kann es also nicht "
                          "geben."},
        // B, C, D hängen nur an A und je einem Knoten des Dreiecks EFG samt H.
        TBegruendungsfall{"DreiAnA",
                          TArt("hamilton"),
                          "ABCDEFGH",
                          {"AB", "AC", "AD", "BE", "CF", "DG", "EF", "EG", "EH", "FG", "FH", "GH"},
                          "B, C, D haben je nur zwei Nachbarn, darunter A. Ein Hamiltonkreis "
                          "erreicht und verlässt jeden Knoten über zwei Kanten und müsste darum "
                          "alle ihre Kanten nehmen, also 3 Kanten an A; an A liegen im Kreis aber "
                          "nur zwei."},
        // B, D, F hängen je zwischen zweien von A, C, E: das Sechseck schließt sich ohne G, H.
        TBegruendungsfall{
            "Sechseck",
            TArt("hamilton"),
            "ABCDEFGH",
            {"AB", "BC", "CD", "DE", "EF", "FA", "GA", "GC", "GE", "HA", "HC", "HE", "GH"},
            "B, D, F haben je nur zwei Nachbarn. Ein Hamiltonkreis erreicht und "
            "verlässt jeden Knoten über zwei Kanten, müsste also beide Kanten jedes "
            "von ihnen nehmen. Diese Kanten schließen aber schon den Kreis A → B → "
            "C → D → E → F → A, der G, H auslässt."},
        // K5 und fünf Knoten, die nur an ihm hängen: die fünf brauchen zehn Kanten, ihre Nachbarn
        // tragen aber nur neun, weil H nur an B hängt.
        TBegruendungsfall{"FuenfUnverbundene",
                          TArt("hamilton"),
                          "ABCDEFGHIJ",
                          {"AF", "AG", "AI", "AJ", "BF", "BG", "BH", "BI", "BJ", "CF", "CG",
                           "CI", "CJ", "DF", "DG", "DI", "DJ", "EF", "EG", "EI", "EJ", "FG",
                           "FH", "FI", "FJ", "GH", "GI", "GJ", "HI", "HJ", "IJ"},
                          "A, B, C, D, E sind untereinander nicht verbunden. In einem "
                          "Hamiltonkreis hätte jeder von ihnen zwei Kanten zu Knoten außerhalb, "
                          "zusammen 10; die müssten alle bei F, G, H, I, J enden. Dort ist aber "
                          "nur Platz für 9: Jeder Knoten hat im Kreis zwei Kanten, und keiner "
                          "mehr, als er Nachbarn unter A, B, C, D, E hat."},
        // A und C hängen nur an F, G, I; ohne die drei bleiben vier Teile.
        TBegruendungsfall{
            "OhneDreiNaben",
            TArt("hamilton"),
            "ABCDEFGHIJ",
            {"AF", "AG", "AI", "BF", "BG", "BH", "BI", "CF", "CG", "CI", "DE", "DF", "DG", "DI",
             "DJ", "EF", "EG", "EI", "EJ", "FG", "FH", "FI", "FJ", "GH", "GI", "GJ", "HI", "IJ"},
            "Ohne F, G, I zerfällt der Graph in 4 Teile: {A}, {B, H}, {C}, {D, E, "
            "J}. Nimmt man aus einem Hamiltonkreis 3 Knoten heraus, bleiben höchstens "
            "3 Wege durch alle übrigen; mehr als 3 Teile kann es also nicht geben."},
        // B, C, D, I brauchen acht Kanten; E, F, H hängen je nur an einem von ihnen.
        TBegruendungsfall{
            "VierUnverbundene",
            TArt("hamilton"),
            "ABCDEFGHI",
            {"AB", "AC", "AE", "AI", "BG", "CG", "CH", "DF", "DG", "EF", "EI", "FG", "FH", "GH"},
            "B, C, D, I sind untereinander nicht verbunden. In einem Hamiltonkreis "
            "hätte jeder von ihnen zwei Kanten zu Knoten außerhalb, zusammen 8; die "
            "müssten alle bei A, E, F, G, H enden. Dort ist aber nur Platz für 7: "
            "Jeder Knoten hat im Kreis zwei Kanten, und keiner mehr, als er Nachbarn "
            "unter B, C, D, I hat."},
        TBegruendungsfall{
            "Petersen",
            TArt("hamilton"),
            "ABCDEFGHIJ",
            {"AB", "BC", "CD", "DE", "EA", "AF", "BG", "CH", "DI", "EJ", "FH", "HJ", "JG", "GI",
             "IF"},
            "Die vollständige Suche hat 58 Wege ab A geprüft; keiner schließt sich zum "
            "Kreis."}),
    [](const testing::TestParamInfo<TBegruendungsfall>& I) { return std::string(I.param.Name); });

}  // namespace
