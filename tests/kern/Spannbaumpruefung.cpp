/*
 * Judges a spanning forest of a graph and finds the smallest possible forest weight by two
 * independent routes, trying out edge sets and growing trees node by node, so results can be
 * compared. Both routes and the component count work on the same list of node pairs, while the
 * forest check tests each claimed step directly against the graph. Nodes, rows and steps count
 * from 1, so index 0 stays spare in the helper arrays.
 */
#include "Spannbaumpruefung.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "graph/Graphabfragen.h"

namespace {

// Die Paare von Plätzen, die eine Zeile verbindet, ohne Schlingen: (Zeile, i, j) mit i < j.
struct TPaar {
  int Kante, i, j;
};
// Tests every row against every node pair, so one row gives several entries if it joins several
// pairs.
std::vector<TPaar> Paare(const TGraph& G) {
  std::vector<TPaar> P;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      for (int j = i + 1; j <= G.AnzKnoten; ++j) {
        if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) P.push_back({k, i, j});
      }
    }
  }
  return P;
}

// Climbs until an entry is its own parent. This ends only while the links stay free of cycles, so
// callers link roots, not arbitrary nodes.
int Wurzel(std::vector<int>& Eltern, int i) {
  while (Eltern[static_cast<std::size_t>(i)] != i)
    i = Eltern[static_cast<std::size_t>(i)];
  return i;
}

int Teile(const TGraph& G) {
  std::vector<int> Eltern(static_cast<std::size_t>(G.AnzKnoten) + 1);
  for (int i = 0; i <= G.AnzKnoten; ++i)
    Eltern[static_cast<std::size_t>(i)] = i;
  // Each merge of two separate parts lowers the count by one. Four nodes with pairs 1-2, 2-3 and
  // 1-3 go 4, 3, 2, and the third pair changes nothing.
  int T = G.AnzKnoten;
  for (const TPaar& P : Paare(G)) {
    const int a = Wurzel(Eltern, P.i);
    const int b = Wurzel(Eltern, P.j);
    if (a != b) {
      Eltern[static_cast<std::size_t>(a)] = b;
      --T;
    }
  }
  return T;
}

}  // namespace

std::vector<int> Kantenzeilen(const TWeg& Baum) {
  std::vector<int> Z;
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
    Z.push_back(Baum.Kennung[j].Kante);
  return Z;
}

bool IstSpannwald(const TGraph& G, const TWeg& Baum) {
  std::vector<int> Eltern(static_cast<std::size_t>(G.AnzKnoten) + 1);
  for (int i = 0; i <= G.AnzKnoten; ++i)
    Eltern[static_cast<std::size_t>(i)] = i;
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j) {
    const TSchrittkennung& K = Baum.Kennung[j];
    // The range checks must come before these numbers index the graph arrays below.
    if (K.Kante < 1 || K.Kante > G.AnzKanten || K.Von < 1 || K.Nach < 1) return false;
    if (K.Von > G.AnzKnoten || K.Nach > G.AnzKnoten) return false;
    if (!Verbindet(G.Kanten[K.Kante], G.Knoten[K.Von], G.Knoten[K.Nach])) return false;
    const TKante& S = Baum.Liste.Kanten[j];
    // Direction counts: a step stored with its ends swapped against Von and Nach is rejected.
    if (S.Knoten1 != G.Knoten[K.Von] || S.Knoten2 != G.Knoten[K.Nach]) return false;
    const int a = Wurzel(Eltern, K.Von);
    const int b = Wurzel(Eltern, K.Nach);
    if (a == b) return false;  // ein Kreis oder eine Schlinge
    Eltern[static_cast<std::size_t>(a)] = b;
  }
  // Without cycles, k edges on n nodes leave n - k trees, so this count proves that every part is
  // fully spanned. Five nodes in two parts need three edges.
  return Baum.Liste.Anzahl == G.AnzKnoten - Teile(G);
}

std::int64_t Baumgewicht(const TGraph& G, const TWeg& Baum) {
  std::int64_t Summe = 0;
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
    Summe += G.Gewichte[Baum.Kennung[j].Kante].Tausendstel;
  return Summe;
}

std::int64_t KleinstesGewichtDurchProbieren(const TGraph& G) {
  const std::vector<TPaar> P = Paare(G);
  const int Noetig = G.AnzKnoten - Teile(G);
  std::optional<std::int64_t> Bestes;
  // Bit e of the mask selects P[e]. The shift needs fewer than 32 pairs, and each further pair
  // doubles the work.
  for (std::uint32_t Maske = 0; Maske < (1U << P.size()); ++Maske) {
    if (std::popcount(Maske) != Noetig) continue;
    std::vector<int> Eltern(static_cast<std::size_t>(G.AnzKnoten) + 1);
    for (int i = 0; i <= G.AnzKnoten; ++i)
      Eltern[static_cast<std::size_t>(i)] = i;
    bool Wald = true;
    std::int64_t Summe = 0;
    for (std::size_t e = 0; e < P.size() && Wald; ++e) {
      if ((Maske & (1U << e)) == 0) continue;
      const int a = Wurzel(Eltern, P[e].i);
      const int b = Wurzel(Eltern, P[e].j);
      // On a cycle a equals b, so the link below changes nothing, the loop stops and the sum is
      // discarded.
      Wald = a != b;
      Eltern[static_cast<std::size_t>(a)] = b;
      Summe += G.Gewichte[P[e].Kante].Tausendstel;
    }
    if (Wald && (!Bestes || Summe < *Bestes)) Bestes = Summe;
  }
  return Bestes.value_or(0);
}

std::int64_t KleinstesGewichtNachPrim(const TGraph& G) {
  const int n = G.AnzKnoten;
  constexpr std::int64_t Unendlich = std::numeric_limits<std::int64_t>::max();
  std::vector<std::vector<std::int64_t>> W(
      static_cast<std::size_t>(n) + 1,
      std::vector<std::int64_t>(static_cast<std::size_t>(n) + 1, Unendlich));
  for (const TPaar& P : Paare(G)) {
    auto& w = W[static_cast<std::size_t>(P.i)][static_cast<std::size_t>(P.j)];
    // Of parallel rows only the lightest counts: 500 and then 300 leaves 300.
    w = std::min(w, G.Gewichte[P.Kante].Tausendstel);
    W[static_cast<std::size_t>(P.j)][static_cast<std::size_t>(P.i)] = w;
  }
  std::vector<bool> Drin(static_cast<std::size_t>(n) + 1, false);
  std::vector<std::int64_t> Abstand(static_cast<std::size_t>(n) + 1, Unendlich);
  std::int64_t Summe = 0;
  for (int Runde = 0; Runde < n; ++Runde) {
    // 0 means no candidate yet. Some node is still outside in each round, so u ends up at 1 or
    // higher.
    int u = 0;
    for (int i = 1; i <= n; ++i) {
      if (!Drin[static_cast<std::size_t>(i)] &&
          (u == 0 || Abstand[static_cast<std::size_t>(i)] < Abstand[static_cast<std::size_t>(u)]))
        u = i;
    }
    // Unerreichbar vom bisherigen Baum: ein neuer Teil beginnt, ohne Kante.
    if (Abstand[static_cast<std::size_t>(u)] != Unendlich)
      Summe += Abstand[static_cast<std::size_t>(u)];
    Drin[static_cast<std::size_t>(u)] = true;
    for (int v = 1; v <= n; ++v) {
      // Abstand holds the lightest single edge to the tree, not a path length.
      if (!Drin[static_cast<std::size_t>(v)])
        Abstand[static_cast<std::size_t>(v)] =
            std::min(Abstand[static_cast<std::size_t>(v)],
                     W[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)]);
    }
  }
  return Summe;
}

TGraph Spannbaumrunde(std::mt19937& Zufall, int Runde) {
  const bool Klein = ZumProbieren(Runde);
  // Small rounds get 1 to 6 nodes; round 7 gives 1 + 7 % 6 = 2.
  const int n = Klein ? 1 + Runde % 6 : 1 + Runde % MaxKnoten;
  TGraph G = Runde % 3 == 0 ? WilderGraph(Zufall, n, Klein ? Runde % 9 : Runde % 60)
                            : Zufallsgraph(Zufall, n, Klein ? Runde % 10 : Runde % 100);
  Zufallsgewichte(Zufall, G);
  return G;
}
