/*
 * Finds Hamilton cycles in two plain ways, against which the tests hold the program's own search,
 * and supplies graphs that are hard for such a search. Both ways start at place 1 and read the
 * adjacency table that TReferenzsuche builds. The backtracking search counts cycles and can
 * continue a given beginning; the table over subsets yields only one cycle but copes with more
 * nodes. From place 1 alone both aim at the greatest sequence of places: the search goes upwards
 * and keeps its last find, the table picks downwards and takes the first that fits.
 */
#include "Hamiltonreferenz.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "Graphen.h"

namespace {

// Holds the graph by reference, so the graph must outlive the search. Nachbar and Besucht have one
// entry more than there are nodes, so a place is its own index and entry 0 stays unused.
struct TReferenzsuche {
  const TGraph& G;
  std::vector<std::vector<bool>> Nachbar;
  std::vector<bool> Besucht;
  std::vector<int> Pfad;
  THamiltonreferenz Ergebnis;

  explicit TReferenzsuche(const TGraph& G)
      : G(G),
        Nachbar(std::size_t(G.AnzKnoten) + 1, std::vector<bool>(std::size_t(G.AnzKnoten) + 1)),
        Besucht(std::size_t(G.AnzKnoten) + 1, false) {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      for (int j = 1; j <= G.AnzKnoten; ++j) {
        for (int k = 1; k <= G.AnzKanten; ++k) {
          const TKante& K = G.Kanten[k];
          // Compares names, not places, and in both directions: the table is symmetric, two places
          // with the same name share their edges, and an edge with an end outside the list matches
          // nothing.
          if ((K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j]) ||
              (K.Knoten1 == G.Knoten[j] && K.Knoten2 == G.Knoten[i]))
            Nachbar[std::size_t(i)][std::size_t(j)] = true;
        }
      }
    }
  }

  // Extends Pfad by one place per call and undoes the step afterwards. Pfad must not be empty, and
  // its places must already be marked in Besucht. From three nodes on, a cycle is found once in
  // each direction: a triangle gives 1-2-3 and 1-3-2, so Kreise is 2 and Letzter is 1, 3, 2.
  void Weiter() {
    const int v = Pfad.back();
    if (Pfad.size() == std::size_t(G.AnzKnoten)) {
      // With a single node v is 1 itself, so only a loop closes the cycle; with two nodes the same
      // edge serves there and back.
      if (Nachbar[std::size_t(v)][1]) {
        ++Ergebnis.Kreise;
        Ergebnis.Letzter = Pfad;
      }
      return;
    }
    for (int u = 1; u <= G.AnzKnoten; ++u) {
      if (u == v || Besucht[std::size_t(u)] || !Nachbar[std::size_t(v)][std::size_t(u)]) continue;
      Besucht[std::size_t(u)] = true;
      Pfad.push_back(u);
      Weiter();
      Pfad.pop_back();
      Besucht[std::size_t(u)] = false;
    }
  }
};

// The pairs count places from 1, and their order becomes the order of the edge lines.
TGraph Aus(const std::string& Knoten, const std::vector<std::pair<int, int>>& Paare) {
  std::vector<std::string> Kanten;
  for (const auto& [a, b] : Paare)
    Kanten.push_back({Knoten[std::size_t(a - 1)], Knoten[std::size_t(b - 1)]});
  return Graph(Knoten, Kanten);
}

std::vector<std::pair<int, int>> Vollstaendig(int Von, int Bis) {
  std::vector<std::pair<int, int>> P;
  for (int a = Von; a <= Bis; ++a) {
    for (int b = a + 1; b <= Bis; ++b)
      P.emplace_back(a, b);
  }
  return P;
}

}  // namespace

THamiltonreferenz Hamiltonreferenz(const TGraph& G, const std::vector<int>& Anfang) {
  TReferenzsuche S(G);
  // A beginning that doesn't start at place 1, repeats a place, leaves the list or jumps between
  // places without an edge gives zero cycles and an empty Letzter.
  if (G.AnzKnoten <= 0 || Anfang.empty() || Anfang.front() != 1) return {};
  for (std::size_t k = 0; k < Anfang.size(); ++k) {
    const int v = Anfang[k];
    if (v < 1 || v > G.AnzKnoten || S.Besucht[std::size_t(v)]) return {};
    if (k > 0 && !S.Nachbar[std::size_t(Anfang[k - 1])][std::size_t(v)]) return {};
    S.Besucht[std::size_t(v)] = true;
  }
  S.Pfad = Anfang;
  S.Weiter();
  return S.Ergebnis;
}

// Time and memory grow with 2^n: 20 nodes need about a million table entries of four bytes. The
// sets are bits of a 32-bit number, which also bounds n.
std::vector<int> KreisUeberTeilmengen(const TGraph& G) {
  const int n = G.AnzKnoten;
  const TReferenzsuche S(G);
  const auto Nachbar = [&](int a, int b) {
    return a != b && S.Nachbar[std::size_t(a)][std::size_t(b)];
  };
  // Enden[T]: die Plätze v, an denen ein Weg ab Platz 1 durch genau die Plätze von T endet
  // (Bit p - 1 für Platz p; T enthält Platz 1).
  std::vector<std::uint32_t> Enden(std::size_t(1) << n, 0);
  Enden[1] = 1;
  // Odd T are the sets with place 1. Each step adds a place and so writes to a larger T; going
  // upwards, Enden[T] is therefore complete when it is read. From T = 1 an edge to place 3 sets
  // bit 2 in Enden[5].
  for (std::uint32_t T = 1; T < (1u << n); T += 2) {
    for (int v = 1; v <= n; ++v) {
      if ((Enden[T] >> (v - 1) & 1u) == 0) continue;
      for (int w = 2; w <= n; ++w) {
        if ((T >> (w - 1) & 1u) == 0 && Nachbar(v, w)) Enden[T | (1u << (w - 1))] |= 1u << (w - 1);
      }
    }
  }
  // Von w aus lässt sich der Weg schließen, wenn ein Weg ab Platz 1 durch die Offenen bei w endet
  // (rückwärts gelesen: von w durch die Offenen nach 1).
  const auto Schliessbar = [&](std::uint32_t Offen, int w) {
    // Reading the path backwards works because Nachbar is symmetric. For Offen = {2} and w = 3 the
    // set is 1 + 2 + 4 = 7, and bit 2 tells whether a path ends at 3. With Offen empty this asks
    // whether w adjoins place 1.
    return (Enden[Offen | 1u | (1u << (w - 1))] >> (w - 1) & 1u) != 0;
  };
  std::vector<int> Kreis{1};
  std::uint32_t Offen = ((1u << n) - 1) & ~1u;
  while (Offen != 0) {
    int Weiter = 0;
    // The greatest place that can still be closed wins, so no choice has to be taken back and the
    // sequence is the greatest possible.
    for (int w = n; w >= 2 && Weiter == 0; --w) {
      if ((Offen >> (w - 1) & 1u) != 0 && Nachbar(Kreis.back(), w) &&
          Schliessbar(Offen & ~(1u << (w - 1)), w))
        Weiter = w;
    }
    // Only the first round can end here: once a place was closable, the path that proved it
    // supplies the next one.
    if (Weiter == 0) return {};
    Kreis.push_back(Weiter);
    Offen &= ~(1u << (Weiter - 1));
  }
  return Kreis;
}

// Place i carries the i-th letter; HamiltonTest relies on this when it swaps names by their
// distance from 'A'. It also skips the swaps from 36 edges on, which here affects K10 with 45 and
// the K9 graphs with 36 + 1.
std::vector<TSchwererGraph> SchwereGraphen() {
  const std::string Zehn = "ABCDEFGHIJ";
  std::vector<TSchwererGraph> F;
  // Der Petersen-Graph: Fünfeck außen, Pentagramm innen.
  F.push_back({"Petersen", Aus(Zehn, {{1, 2},
                                      {2, 3},
                                      {3, 4},
                                      {4, 5},
                                      {5, 1},
                                      {1, 6},
                                      {2, 7},
                                      {3, 8},
                                      {4, 9},
                                      {5, 10},
                                      {6, 8},
                                      {8, 10},
                                      {10, 7},
                                      {7, 9},
                                      {9, 6}})});
  // K9 mit einem Knoten, der nur an einem hängt, an jeder Stelle der Liste.
  for (int Blatt : {1, 3, 10}) {
    std::vector<std::pair<int, int>> P;
    std::vector<int> Andere;
    for (int v = 1; v <= 10; ++v) {
      if (v != Blatt) Andere.push_back(v);
    }
    for (std::size_t a = 0; a < Andere.size(); ++a) {
      for (std::size_t b = a + 1; b < Andere.size(); ++b)
        P.emplace_back(Andere[a], Andere[b]);
    }
    // The leaf hangs at place 1, or at 2 if it is place 1 itself. With one neighbour it can lie on
    // no cycle through ten nodes.
    P.emplace_back(Blatt, Blatt == 1 ? 2 : 1);
    F.push_back({Blatt == 1   ? "K9MitBlattVorn"
                 : Blatt == 3 ? "K9MitBlattC"
                              : "K9MitBlattHinten",
                 Aus(Zehn, P)});
  }
  // Zwei Knoten, die nur an 1 und 2 hängen; der Rest vollständig und an 1 und 2.
  {
    // Places 3 and 4 would both need 1 and 2 as neighbours, which closes the ring 1-3-2-4 before 5
    // to 10 are reached: no Hamilton cycle.
    std::vector<std::pair<int, int>> P = Vollstaendig(5, 10);
    for (int b = 3; b <= 10; ++b) {
      P.emplace_back(1, b);
      P.emplace_back(2, b);
    }
    F.push_back({"ZweiAnZwei", Aus(Zehn, P)});
  }
  // K4,6 (ungleiche Seiten) und K5,5 (gleiche, mit Kreis).
  {
    // A cycle alternates between the sides, so six against four can't work out.
    std::vector<std::pair<int, int>> P;
    for (int a = 1; a <= 6; ++a) {
      for (int b = 7; b <= 10; ++b)
        P.emplace_back(a, b);
    }
    F.push_back({"K46", Aus(Zehn, P)});
    // Without clearing, the second graph would also contain the edges of the first.
    P.clear();
    for (int a = 1; a <= 5; ++a) {
      for (int b = 6; b <= 10; ++b)
        P.emplace_back(a, b);
    }
    F.push_back({"K55", Aus(Zehn, P)});
  }
  F.push_back({"K10", Aus(Zehn, Vollstaendig(1, 10))});
  // Fünfseitiges Prisma und Möbius-Leiter: Kreise, aber wenige.
  F.push_back({"Prisma", Aus(Zehn, {{1, 2},
                                    {2, 3},
                                    {3, 4},
                                    {4, 5},
                                    {5, 1},
                                    {6, 7},
                                    {7, 8},
                                    {8, 9},
                                    {9, 10},
                                    {10, 6},
                                    {1, 6},
                                    {2, 7},
                                    {3, 8},
                                    {4, 9},
                                    {5, 10}})});
  // A ring of ten, with each place also joined to the one opposite, five further on.
  F.push_back({"Moebius", Aus(Zehn, {{1, 2},
                                     {2, 3},
                                     {3, 4},
                                     {4, 5},
                                     {5, 6},
                                     {6, 7},
                                     {7, 8},
                                     {8, 9},
                                     {9, 10},
                                     {10, 1},
                                     {1, 6},
                                     {2, 7},
                                     {3, 8},
                                     {4, 9},
                                     {5, 10}})});
  // Die schwersten, die bench/schwerste_graphen fand: mit Kreis erst nach 326 Wegen, ohne Kreis
  // und ohne einfachen Grund.
  const auto Liste = [&](const char* Name, std::string_view Kanten) {
    std::vector<std::string> K;
    // Two letters and a blank make a stride of 3; the condition also admits the last pair, which
    // has no blank after it.
    for (std::size_t i = 0; i + 1 < Kanten.size(); i += 3)
      K.push_back(std::string(Kanten.substr(i, 2)));
    F.push_back({Name, Graph(Zehn, K)});
  };
  Liste(
      "SchwersterMitKreis",
      "AB AC AD AE AF AG AI AJ BG BI BJ CG CI CJ DF DG DI DJ EH EI EJ FG FI FJ GH GI GJ HI HJ IJ");
  Liste("SchwersterOhneKreis",
        "AB AF AH AI AJ BF BH BI BJ CE CG CI CJ DE DJ EI EJ FH FI FJ GJ HI HJ IJ");
  return F;
}
