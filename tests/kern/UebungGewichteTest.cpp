/*
 * Checks the weighted exercises (Dijkstra, Kruskal, Prim) and graph colouring against brute force
 * on small random graphs. The searches walk through sequences of moves: each step replays its
 * sequence on a fresh TUebung, asks the Pruefer about candidate moves and compares the verdicts,
 * or the final results, with an independent calculation. Because every state is rebuilt from its
 * move list, branches cannot influence each other. The last part is a table of typed moves that
 * must be refused with an exact German sentence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Graphen.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebung.h"

// Die Übungen mit Gewichten und die Färbung, gegen Durchprobieren: Dijkstra in jeder erlaubten
// Folge, jeder minimale Spannbaum, jede Färbung mit der kleinsten Zahl von Farben.

namespace {

// Counted in thousandths like the weights. It lies far above every real path here (five edges of
// 4000 make 20000), yet the sum of two such values still fits into 64 bits, so Floyd[u][k] +
// Floyd[k][v] cannot overflow.
constexpr std::int64_t Unendlich = 1'000'000'000'000;

// Ein Zufallsgraph mit Gewichten 0 .. Groesstes, Schlingen und Mehrfachkanten; kleine Gewichte
// geben viele Gleichstände.
TGraph Gewichtet(std::mt19937& Zufall, int n, int m, int Groesstes = 4) {
  TGraph G = Zufallsgraph(Zufall, n, m);
  std::uniform_int_distribution<int> Gewicht(0, Groesstes);
  // Weights are stored in thousandths, so a drawn 4 becomes 4000. Edge rows count from 1.
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {1000 * Gewicht(Zufall), true};
  return G;
}

int Platz(const TGraph& G, char c) {
  return EindeutigerPlatz(G, c);
}

// Das leichteste Gewicht zwischen zwei verschiedenen Plätzen; Unendlich: keine Kante.
std::int64_t Leichtestes(const TGraph& G, int u, int v) {
  // Parallel edges collapse to their lightest: rows of 3000 and 1000 between the same nodes yield
  // 1000.
  std::int64_t w = Unendlich;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int a = Platz(G, G.Kanten[k].Knoten1);
    const int b = Platz(G, G.Kanten[k].Knoten2);
    // Both orientations count, so edges are undirected here. The test u != v keeps loops out, and
    // asking for a node with itself yields Unendlich.
    if (u != v && ((a == u && b == v) || (a == v && b == u)))
      w = std::min(w, G.Gewichte[k].Tausendstel);
  }
  return w;
}

// With MitDistanz = false the move only names a node, as when choosing which one is finished next.
// With true, a distance of 0 is a real entry that the checker has to judge.
TZug Dijkstrazug(int p, std::int64_t d, int v, bool MitDistanz = true) {
  TZug Z;
  Z.Platz = p;
  Z.Distanz = d;
  Z.Vorgaenger = v;
  Z.MitDistanz = MitDistanz;
  return Z;
}

// Dijkstra Runde für Runde in jeder Folge, die Gleichstände erlauben: gewählt werden darf jeder
// nicht fertige Knoten mit der kleinsten vorläufigen Distanz, dann jeder offene Nachbar in
// beliebiger Folge mit der kleineren der beiden Distanzen (bisher, über den neuen Knoten) und dem
// Vorgänger dazu. Genau diese Züge nimmt der Prüfer an, und wer fertig wird, hat die Distanz von
// Floyd und Warshall.
struct TDijkstrasuche {
  // Only a reference: the graph must outlive the search.
  const TGraph& G;
  std::vector<std::vector<std::int64_t>> Floyd;
  // Counts every call of Suche, including those that stop at the limit, so it can end above 3000.
  int Zustaende = 0;

  explicit TDijkstrasuche(const TGraph& Graph) : G(Graph) {
    const int n = G.AnzKnoten;
    // One extra row and column, because places count from 1 and index 0 stays unused.
    Floyd.assign(static_cast<std::size_t>(n) + 1,
                 std::vector<std::int64_t>(static_cast<std::size_t>(n) + 1, Unendlich));
    for (int u = 1; u <= n; ++u) {
      for (int v = 1; v <= n; ++v)
        Floyd[u][v] = u == v ? 0 : Leichtestes(G, u, v);
    }
    // The intermediate node k has to be the outermost loop: after round k each entry is the
    // shortest path using only 1 to k in between. With another nesting some paths would be missed.
    for (int k = 1; k <= n; ++k) {
      for (int u = 1; u <= n; ++u) {
        for (int v = 1; v <= n; ++v)
          Floyd[u][v] = std::min(Floyd[u][v], Floyd[u][k] + Floyd[k][v]);
      }
    }
  }

  // Der Stand nach den Zügen, nach den Regeln der Tafel nachgespielt.
  struct TStand {
    // Preliminary distances; Unendlich means not reached yet.
    std::vector<std::int64_t> Dist;
    std::vector<int> Vor;
    std::vector<bool> Fertig;
    // The node whose round is running. 0 means that no round is open and the next move must choose
    // a node.
    int Aktuell = 0;
    // Neighbours of Aktuell that still await their entry in this round. The round ends when the
    // set is empty.
    std::set<int> Offen;
  };

  // Replays the moves without asking the checker, so the expected state stays independent of it.
  // The same TZug is read as a choice or as an entry, depending on whether a round is open.
  [[nodiscard]] TStand Spiele(const std::vector<TZug>& Folge) const {
    const auto n = static_cast<std::size_t>(G.AnzKnoten) + 1;
    TStand S{std::vector<std::int64_t>(n, Unendlich),
             std::vector<int>(n, 0),
             std::vector<bool>(n, false),
             0,
             {}};
    S.Dist[1] = 0;
    for (const TZug& Z : Folge) {
      if (S.Aktuell == 0) {
        // A chosen node never changes again, so its preliminary distance must already be the
        // shortest one. That holds because no weight is negative.
        S.Fertig[Z.Platz] = true;
        EXPECT_EQ(S.Dist[Z.Platz], Floyd[1][Z.Platz]) << "fertig: " << Z.Platz;
        S.Aktuell = Z.Platz;
        // Finished neighbours need no entry. If none is left, Offen stays empty and the round
        // closes at once, as for a start node without edges.
        for (int v = 1; v <= G.AnzKnoten; ++v) {
          if (v != Z.Platz && !S.Fertig[v] && Leichtestes(G, Z.Platz, v) < Unendlich)
            S.Offen.insert(v);
        }
      } else {
        // Must come before the distance is overwritten, since it compares old with new. Only a
        // strictly shorter way changes the predecessor: 4 against 5 does, 5 against 5 keeps the
        // old one.
        if (Z.Distanz < S.Dist[Z.Platz]) S.Vor[Z.Platz] = S.Aktuell;
        S.Dist[Z.Platz] = Z.Distanz;
        S.Offen.erase(Z.Platz);
      }
      if (S.Offen.empty()) S.Aktuell = 0;
    }
    return S;
  }

  void Suche(const std::vector<TZug>& Folge) {
    // Ties multiply the number of orders, so the search per graph is capped. Calls beyond the cap
    // return without checking anything.
    if (++Zustaende > 3000) return;
    TUebung U(TArt("dijkstra"), G);
    // A failing ASSERT leaves only this call, not the callers, which continue with their next
    // branch.
    for (const TZug& Z : Folge)
      ASSERT_TRUE(U.Ziehe(Z).Erlaubt);
    const int n = G.AnzKnoten;
    const TStand S = Spiele(Folge);
    // Smallest preliminary distance among unfinished nodes. It stays Unendlich when the rest is
    // unreachable, and that also ends the exercise: unreachable nodes are never chosen.
    std::int64_t Kleinste = Unendlich;
    for (int v = 1; v <= n; ++v) {
      if (!S.Fertig[v]) Kleinste = std::min(Kleinste, S.Dist[v]);
    }
    EXPECT_EQ(U.Fertig(), !Folge.empty() && S.Aktuell == 0 && Kleinste == Unendlich);
    std::vector<TZug> Erlaubte;
    for (int v = 1; v <= n; ++v) {
      // The distance of v by way of the current node. If that node has distance 2 and the edge
      // weighs 2, Ueber is 4; against a previous 5, Soll becomes 4.
      const std::int64_t Ueber = S.Aktuell != 0 && Leichtestes(G, S.Aktuell, v) < Unendlich
                                     ? S.Dist[S.Aktuell] + Leichtestes(G, S.Aktuell, v)
                                     : Unendlich;
      const std::int64_t Soll = std::min(S.Dist[v], Ueber);
      // Offers right and wrong distances alike; the set removes duplicates. Where there is no way
      // over the current node, 0 takes its place, so Unendlich is never put into a move.
      std::set<std::int64_t> Distanzen{0, 1000, Ueber < Unendlich ? Ueber : 0};
      if (S.Dist[v] < Unendlich) Distanzen.insert(S.Dist[v]);
      // Die Wahl des Knotens, der fertig wird.
      const bool Waehlbar = S.Aktuell == 0 && !S.Fertig[v] && S.Dist[v] == Kleinste &&
                            Kleinste < Unendlich && (!Folge.empty() || v == 1);
      const TZug Wahlzug = Dijkstrazug(v, 0, 0, false);
      EXPECT_EQ(U.Pruefer().Pruefe(Wahlzug).Erlaubt, Waehlbar)
          << "Wahl von " << v << " nach " << Folge.size() << " Zügen";
      if (Waehlbar) Erlaubte.push_back(Wahlzug);
      // Die Einträge der Runde.
      for (const std::int64_t d : Distanzen) {
        // Starts at 0, which stands for a move without a predecessor.
        for (int p = 0; p <= n; ++p) {
          bool Richtig = false;
          if (S.Aktuell != 0 && S.Offen.contains(v) && d == Soll) {
            // A shorter way must name the current node. If the old distance stays, the predecessor
            // may be left out or must be the old one; naming the current node instead is wrong
            // even at a tie.
            Richtig = Ueber < S.Dist[v] ? p == S.Aktuell : (p == 0 || p == S.Vor[v]);
          }
          // Bei der Wahl darf die Distanz dabei stehen, wenn sie stimmt (»A 0 -«).
          const bool AlsWahl = Waehlbar && d == S.Dist[v] && (p == 0 || p == S.Vor[v]);
          const TZug Z = Dijkstrazug(v, d, p);
          EXPECT_EQ(U.Pruefer().Pruefe(Z).Erlaubt, Richtig || AlsWahl)
              << "Knoten " << v << ", Distanz " << d << ", Vorgänger " << p << ", nach "
              << Folge.size() << " Zügen";
          // Only entries are added here, since a choice already went in as Wahlzug. If the old
          // distance stays, the forms with and without predecessor are followed as separate
          // branches.
          if (Richtig && (p != 0 || Ueber >= S.Dist[v])) Erlaubte.push_back(Z);
        }
      }
    }
    for (const TZug& Z : Erlaubte) {
      std::vector<TZug> Weiter = Folge;
      Weiter.push_back(Z);
      Suche(Weiter);
    }
  }
};

TEST(UebungDijkstra, JedeFolgeWieDurchprobieren) {
  std::mt19937 Zufall(7);
  int Zustaende = 0;
  for (int Fall = 0; Fall < 150; ++Fall) {
    // n runs from 1 to 6 and m from 0 to 10. Every second case draws only weights 0 and 1, which
    // makes ties frequent.
    const TGraph G = Gewichtet(Zufall, 1 + Fall % 6, Fall % 11, Fall % 2 == 0 ? 1 : 4);
    SCOPED_TRACE(Fall);
    TDijkstrasuche S(G);
    S.Suche({});
    Zustaende += S.Zustaende;
  }
  // Each of the 150 graphs counts at least one state, so more than 500 shows that the searches
  // really went deeper than their roots.
  EXPECT_GT(Zustaende, 500);
}

// Alle minimalen Spannwälder als Mengen von Kantenzeilen, durch Aufzählen aller Teilmengen.
std::set<std::set<int>> MinimaleWaelder(const TGraph& G) {
  // Loops can never belong to a forest, so they are dropped before the subsets are formed.
  std::vector<int> Kanten;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (G.Kanten[k].Knoten1 != G.Kanten[k].Knoten2) Kanten.push_back(k);
  }
  std::set<std::set<int>> Beste;
  std::int64_t Gewicht = Unendlich;
  std::size_t Groesste = 0;
  const auto m = Kanten.size();
  // Tries 2^m subsets, at most 512 for nine edges. The shift needs m below 32.
  for (std::uint32_t Maske = 0; Maske < (1u << m); ++Maske) {
    // Teil[i] is the label of the component of node i. Adding an edge relabels one whole component
    // with the label of the other.
    std::vector<int> Teil(static_cast<std::size_t>(G.AnzKnoten) + 1);
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Teil[i] = i;
    bool Wald = true;
    std::int64_t Summe = 0;
    std::set<int> Menge;
    for (std::size_t j = 0; j < m && Wald; ++j) {
      if ((Maske & (1u << j)) == 0) continue;
      const int k = Kanten[j];
      const int a = Teil[Platz(G, G.Kanten[k].Knoten1)];
      const int b = Teil[Platz(G, G.Kanten[k].Knoten2)];
      // Equal labels mean that the edge would close a cycle. The loop then stops, and the subset
      // is discarded below.
      Wald = a != b;
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        if (Teil[i] == b) Teil[i] = a;
      }
      Summe += G.Gewichte[k].Tausendstel;
      Menge.insert(k);
    }
    if (!Wald) continue;
    // Ein Spannwald hat die meisten Kanten, die ein Wald haben kann.
    if (Menge.size() > Groesste || (Menge.size() == Groesste && Summe < Gewicht)) {
      // More edges beat less weight. The empty subset comes first with sum 0 and is replaced by
      // any forest that has an edge, however heavy. It also guarantees that the result holds at
      // least one set.
      Groesste = Menge.size();
      Gewicht = Summe;
      Beste.clear();
    }
    if (Menge.size() == Groesste && Summe == Gewicht) Beste.insert(Menge);
  }
  return Beste;
}

// Jeder Weg durch die erlaubten Züge endet in einem minimalen Spannwald, jeder wird erreicht,
// und nie bleibt der Schüler stecken.
void Waelder(const TAnalyse& A, const TGraph& G, std::vector<TZug>& Folge,
             std::set<std::set<int>>& Erreicht) {
  // Folge serves as a stack shared by the whole recursion. Each call replays it from the beginning
  // on its own exercise.
  TUebung U(A, G);
  for (const TZug& Z : Folge)
    ASSERT_TRUE(U.Ziehe(Z).Erlaubt);
  if (U.Fertig()) {
    std::set<int> Menge;
    for (const TZug& Z : Folge) {
      // Moves without an edge row add nothing. As a set, the result forgets the order, so
      // different orders of the same edges count as one forest.
      if (Z.Kante != 0) Menge.insert(Z.Kante);
    }
    Erreicht.insert(Menge);
    return;
  }
  std::vector<TZug> Erlaubte;
  // Every row is offered, loops included: a wrongly accepted edge would show up later as a forest
  // that is not minimal.
  for (int k = 1; k <= G.AnzKanten; ++k) {
    TZug Z;
    Z.Kante = k;
    if (U.Pruefer().Pruefe(Z).Erlaubt) Erlaubte.push_back(Z);
  }
  for (int p = 1; p <= G.AnzKnoten; ++p) {
    TZug Z;
    Z.Platz = p;
    if (U.Pruefer().Pruefe(Z).Erlaubt) Erlaubte.push_back(Z);
  }
  ASSERT_FALSE(Erlaubte.empty()) << "steckt fest nach " << Folge.size() << " Zügen";
  for (const TZug& Z : Erlaubte) {
    Folge.push_back(Z);
    Waelder(A, G, Folge, Erreicht);
    Folge.pop_back();
  }
}

TEST(UebungSpannbaum, JederMinimaleWaldUndNurEr) {
  std::mt19937 Zufall(11);
  int Gepruefte = 0;
  for (int Fall = 0; Fall < 50; ++Fall) {
    const TGraph G = Gewichtet(Zufall, 2 + Fall % 5, 1 + Fall % 9);
    const std::set<std::set<int>> Minimal = MinimaleWaelder(G);
    // begin() is valid because MinimaleWaelder always returns at least one set. If the first is
    // empty, all are, since all have the same size.
    if (Minimal.begin()->empty()) continue;  // keine Kante zwischen zwei Knoten
    ++Gepruefte;
    for (const char* Art : {"kruskal", "prim"}) {
      SCOPED_TRACE(testing::Message() << Art << " " << Fall);
      std::vector<TZug> Folge;
      // Collects what the checker lets through. Equality with Minimal then tests both directions:
      // no forest too many and none left out.
      std::set<std::set<int>> Erreicht;
      Waelder(TArt(Art), G, Folge, Erreicht);
      EXPECT_EQ(Erreicht, Minimal);
    }
  }
  EXPECT_GE(Gepruefte, 30);
}

// Färbungen: jede Farbe eines Knotens, die sich zu einer Färbung mit der kleinsten Zahl
// ergänzen lässt, und nur sie.
bool Ergaenzbar(const TMatrix& M, int n, int k, std::vector<int>& F, int p = 1) {
  if (p > n) return true;
  // Colours already set are taken as given and not compared with each other. Whoever sets one must
  // first check it against its neighbours.
  if (F[p] != 0) return Ergaenzbar(M, n, k, F, p + 1);
  for (int c = 1; c <= k; ++c) {
    bool Frei = true;
    for (int q = 1; q <= n; ++q)
      Frei = Frei && (q == p || M[p][q] == 0 || F[q] != c);
    if (!Frei) continue;
    F[p] = c;
    const bool Geht = Ergaenzbar(M, n, k, F, p + 1);
    // Reset even on success, so F comes back unchanged. The search for Chi relies on this when it
    // passes the same empty vector again and again.
    F[p] = 0;
    if (Geht) return true;
  }
  return false;
}

TEST(UebungFaerbung, JedeFarbeWieDurchprobieren) {
  std::mt19937 Zufall(13);
  int Gepruefte = 0;
  for (int Fall = 0; Fall < 120; ++Fall) {
    const int n = 1 + Fall % 6;
    const TGraph G = Zufallsgraph(Zufall, n, Fall % 9);
    bool Schlinge = false;
    for (int k = 1; k <= G.AnzKanten; ++k)
      Schlinge = Schlinge || G.Kanten[k].Knoten1 == G.Kanten[k].Knoten2;
    // A loop makes a node its own neighbour, so no colouring exists and the constructor must
    // refuse. The search for Chi below would otherwise not end.
    if (Schlinge) {
      EXPECT_THROW(TUebung(TArt("faerbung"), G), EGraphFehler);
      continue;
    }
    ++Gepruefte;
    const TMatrix M = G.Adjazenzmatrix();
    int Chi = 1;
    std::vector<int> Leer(static_cast<std::size_t>(n) + 1, 0);
    // Ends at the latest with n colours, one for each node. A triangle gives 3, a square 2.
    while (!Ergaenzbar(M, n, Chi, Leer))
      ++Chi;
    // Ein Knoten nach dem anderen in der Folge der Plätze, jeder mit jeder Farbe geprüft.
    std::vector<std::vector<int>> Offen{Leer};
    int Zustaende = 0;
    // At most 499 partial colourings per graph are examined.
    while (!Offen.empty() && ++Zustaende < 500) {
      const std::vector<int> F = Offen.back();
      Offen.pop_back();
      TUebung U(TArt("faerbung"), G);
      for (int p = 1; p <= n; ++p) {
        if (F[p] == 0) continue;
        TZug Z;
        Z.Platz = p;
        Z.Wert = F[p];
        ASSERT_TRUE(U.Ziehe(Z).Erlaubt);
      }
      int Erster = 0;
      // Runs downwards so that the last assignment is the lowest uncoloured place: with 3 and 4
      // uncoloured, Erster ends as 3. If all are coloured it stays 0.
      for (int p = n; p >= 1; --p) {
        if (F[p] == 0) Erster = p;
      }
      EXPECT_EQ(U.Fertig(), Erster == 0);
      for (int p = 1; p <= n; ++p) {
        // Goes one colour beyond Chi, which must be refused at every node.
        for (int c = 1; c <= Chi + 1; ++c) {
          std::vector<int> Danach = F;
          bool Soll = F[p] == 0 && c <= Chi;
          // The direct conflict has to be ruled out here, because Ergaenzbar accepts given colours
          // unchecked.
          for (int q = 1; q <= n && Soll; ++q)
            Soll = q == p || M[p][q] == 0 || F[q] != c;
          if (Soll) {
            Danach[p] = c;
            Soll = Ergaenzbar(M, n, Chi, Danach);
          }
          TZug Z;
          Z.Platz = p;
          Z.Wert = c;
          EXPECT_EQ(U.Pruefer().Pruefe(Z).Erlaubt, Soll)
              << "Fall " << Fall << ", " << p << "=" << c;
          // Every node is checked, but only the first uncoloured one is continued. So each partial
          // colouring is reached once, not once per order.
          if (Soll && p == Erster) Offen.push_back(Danach);
        }
      }
    }
  }
  EXPECT_GE(Gepruefte, 20);
}

struct TGewichtsgrund {
  const char* Name;
  const char* Analyse;
  TGraph G;
  // Typed moves that must all be accepted before the refused one.
  std::vector<const char*> Vorher;
  const char* Zug;
  const char* Text;
};

class Gewichtsgruende : public testing::TestWithParam<TGewichtsgrund> {};

TGraph Mit(TGraph G, std::initializer_list<int> Gewichte) {
  // The weights go to the edge rows in order, from 1: {5, 2} sets row 1 to 5000 and row 2 to 2000.
  // There must not be more weights than edges.
  int k = 1;
  for (const int w : Gewichte)
    G.Gewichte[k++] = {1000 * w, true};
  return G;
}

TEST_P(Gewichtsgruende, InDenWortenDesSchuelers) {
  const TGewichtsgrund& F = GetParam();
  TUebung U(TArt(F.Analyse), F.G);
  for (const char* Z : F.Vorher) {
    // Widens byte by byte, which is right only for ASCII. The typed moves must keep to it; the
    // expected texts may contain umlauts.
    const std::u32string T(Z, Z + std::char_traits<char>::length(Z));
    ASSERT_TRUE(U.Tippe(T).Erlaubt) << Z;
  }
  const std::u32string T(F.Zug, F.Zug + std::char_traits<char>::length(F.Zug));
  const TUrteil Urteil = U.Tippe(T);
  EXPECT_FALSE(Urteil.Erlaubt);
  // Every case in this table is a mistake in reasoning, not a typing slip, so it must count as
  // one.
  EXPECT_TRUE(Urteil.Fehler);
  EXPECT_EQ(DeutscherText(Urteil.Text), F.Text);
}

// A–B 5, A–C 2, C–B 2, C–D 4, B–D 1: ab A wird erst C fertig (2), dann B (4 über C), dann D.
const TGraph Stadt = Mit(Graph("ABCD", {"AB", "AC", "CB", "CD", "BD"}), {5, 2, 2, 4, 1});

// The names become test names and so must be unique and consist of letters, digits or underscores.
// In DijkstraSchonFertig the round of C needs both entries, B at 2 + 2 = 4 and D at 2 + 4 = 6,
// before a node can be chosen again. In FarbeSackgasse A has 1 and C would get 2, so B, adjacent
// to both, would have neither of the two colours left.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gewichtsgruende,
    testing::Values(
        TGewichtsgrund{"DijkstraNichtDran",
                       "dijkstra",
                       Stadt,
                       {"A", "B 5 A", "C 2 A"},
                       "B",
                       "B ist noch nicht fertig: C hat die kleinere vorläufige Distanz 2."},
        TGewichtsgrund{"DijkstraStart",
                       "dijkstra",
                       Stadt,
                       {},
                       "C",
                       "Dijkstra beginnt beim Startknoten A: Er wird als Erster fertig, mit der "
                       "Distanz 0."},
        TGewichtsgrund{"DijkstraWirdKuerzer",
                       "dijkstra",
                       Stadt,
                       {"A", "B 5 A", "C 2 A", "C"},
                       "B 5 A",
                       "B wird kürzer: Über C sind es 2 + 2 = 4, weniger als 5."},
        TGewichtsgrund{"DijkstraBleibt",
                       "dijkstra",
                       Mit(Graph("ABC", {"AB", "AC", "BC"}), {1, 2, 5}),
                       {"A", "B 1 A", "C 2 A", "B"},
                       "C 6 B",
                       "C bleibt 2, denn 1 + 5 = 6 ist nicht kürzer."},
        TGewichtsgrund{"DijkstraBleibtBeimVorgaenger",
                       "dijkstra",
                       Mit(Graph("ABC", {"AB", "AC", "BC"}), {1, 2, 5}),
                       {"A", "B 1 A", "C 2 A", "B"},
                       "C 2 B",
                       "C bleibt 2 mit dem Vorgänger A: Der Weg über B ist nicht kürzer."},
        TGewichtsgrund{"DijkstraFalscheSumme",
                       "dijkstra",
                       Stadt,
                       {"A"},
                       "B 7 A",
                       "Über A sind es 0 + 5 = 5, bisher ∞: Eingetragen wird das Kleinere, nicht "
                       "7."},
        TGewichtsgrund{"DijkstraVorgaenger",
                       "dijkstra",
                       Stadt,
                       {"A", "B 5 A", "C 2 A", "C"},
                       "B 4 A",
                       "Der kürzere Weg nach B kommt über C: Vorgänger ist C."},
        TGewichtsgrund{"DijkstraNichtErreicht",
                       "dijkstra",
                       Stadt,
                       {"A", "B 5 A", "C 2 A"},
                       "D",
                       "D ist noch nicht erreicht: Von keinem fertigen Knoten führt eine Kante "
                       "zu D."},
        TGewichtsgrund{"DijkstraSchonFertig",
                       "dijkstra",
                       Stadt,
                       {"A", "B 5 A", "C 2 A", "C", "B 4 C", "D 6 C"},
                       "C",
                       "C ist schon fertig, mit der Distanz 2."},
        TGewichtsgrund{"KruskalZuSchwer",
                       "kruskal",
                       Stadt,
                       {},
                       "AC",
                       "AC (2) ist noch nicht dran: BD (1) ist leichter und schließt keinen "
                       "Kreis."},
        TGewichtsgrund{"KruskalKreis",
                       "kruskal",
                       Stadt,
                       {"BD", "CB"},
                       "CD",
                       "CD (4) schlösse den Kreis C–B–D–C: C und D sind schon verbunden."},
        TGewichtsgrund{"PrimNichtHeraus",
                       "prim",
                       Stadt,
                       {},
                       "BD",
                       "BD (1) führt nicht aus dem Baum heraus: Weder B noch D gehört schon "
                       "dazu."},
        TGewichtsgrund{"PrimZuSchwer",
                       "prim",
                       Stadt,
                       {},
                       "AB",
                       "AB (5) ist nicht die leichteste Kante aus dem Baum heraus: AC (2) ist "
                       "leichter."},
        TGewichtsgrund{"PrimKreis",
                       "prim",
                       Stadt,
                       {"AC", "CB"},
                       "AB",
                       "AB (5) schlösse einen Kreis: A und B sind schon im Baum."},
        TGewichtsgrund{"FarbeNachbar",
                       "faerbung",
                       Graph("ABC", {"AB", "BC", "CA"}),
                       {"A 1"},
                       "B 1",
                       "B und A sind benachbart, und A hat schon die Farbe 1."},
        TGewichtsgrund{"FarbeZuViele",
                       "faerbung",
                       Graph("ABCD", {"AB", "BC", "CD", "DA"}),
                       {"A 1"},
                       "B 3",
                       "Es geht mit 2 Farben; nimm für B eine der Farben 1 bis 2."},
        TGewichtsgrund{"FarbeSackgasse",
                       "faerbung",
                       Graph("ABCD", {"AB", "BC", "CD", "DA"}),
                       {"A 1"},
                       "C 2",
                       "Mit Farbe 2 an C hätte B Nachbarn in allen 2 Farben und ließe sich nicht "
                       "mehr färben."}),
    [](const testing::TestParamInfo<TGewichtsgrund>& I) { return std::string(I.param.Name); });

}  // namespace
