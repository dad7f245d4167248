/*
 * Decides whether a graph has an Euler circuit and constructs one. The test checks even degrees
 * and connectedness over the edge ends; the search relies on it, then walks along unused edges and
 * rotates the closed walk whenever it gets stuck. Nodes are identified by character, so places
 * sharing one count as the same node.
 */
#include <array>
#include <numeric>

#include "Ergebnis.h"
#include "U_Graph.h"

namespace {

constexpr int AnzZeichen = 256;

int Index(char c) {
  // char may be signed; without the cast, characters above 127 could give a negative index.
  return static_cast<unsigned char>(c);
}

// Zusammenhang über die Endzeichen der Kanten, klein genug für ein festes Feld.
class TZusammenhang {
 public:
  TZusammenhang() { std::iota(Vorgaenger.begin(), Vorgaenger.end(), 0); }
  int Wurzel(int x) {
    while (Vorgaenger[static_cast<std::size_t>(x)] != x) {
      x = Vorgaenger[static_cast<std::size_t>(x)];
    }
    return x;
  }
  // If both ends already share a root, it is attached to itself, so no cycle arises.
  void Vereinige(int a, int b) { Vorgaenger[static_cast<std::size_t>(Wurzel(a))] = Wurzel(b); }

 private:
  std::array<int, AnzZeichen> Vorgaenger{};
};

bool Beruehrt(const TKante& Kante, char Knoten) {
  return Kante.Knoten1 == Knoten || Kante.Knoten2 == Knoten;
}

bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (Beruehrt(G.Kanten[k], Knoten)) return true;
  }
  return false;
}

// Knoten[1], sonst der erste Knoten mit einer Kante, sonst das erste Kantenende.
char Startknoten(const TGraph& G) {
  if (HatKante(G, G.Knoten[1])) return G.Knoten[1];
  for (int i = 2; i <= G.AnzKnoten; ++i) {
    if (HatKante(G, G.Knoten[i])) return G.Knoten[i];
  }
  // Needs at least one edge, which EulerkreisWeg ensures before calling.
  return G.Kanten[1].Knoten1;
}

}  // namespace

bool TGraph::ExistenzEulerkreis() const {
  if (AnzKanten <= 0) return true;
  std::array<int, AnzZeichen> Grad{};
  TZusammenhang Teile;
  for (int k = 1; k <= AnzKanten; ++k) {
    // Eine Schlinge zählt zweimal: der Weg verlässt und betritt den Knoten.
    ++Grad[static_cast<std::size_t>(Index(Kanten[k].Knoten1))];
    ++Grad[static_cast<std::size_t>(Index(Kanten[k].Knoten2))];
    Teile.Vereinige(Index(Kanten[k].Knoten1), Index(Kanten[k].Knoten2));
  }
  for (int g : Grad) {
    if (g % 2 != 0) return false;
  }
  // Comparing one end per edge is enough, as both ends were united above. Two separate triangles
  // pass the degree test with 2 everywhere and fail here.
  const int Wurzel = Teile.Wurzel(Index(Kanten[1].Knoten1));
  for (int k = 2; k <= AnzKanten; ++k) {
    if (Teile.Wurzel(Index(Kanten[k].Knoten1)) != Wurzel) return false;
  }
  return true;
}

TWeg EulerkreisWeg(const TGraph& G) {
  TWeg Weg;
  // A graph without edges passes the test yet yields an empty path, so an empty path alone does
  // not mean "no".
  if (G.AnzKanten <= 0 || !G.ExistenzEulerkreis()) return Weg;

  char Aktuell = Startknoten(G);
  TFeld<bool, MaxKanten> Benutzt;
  int AnzBenutzt = 0;
  int DrehungenOhneSchritt = 0;
  while (AnzBenutzt < G.AnzKanten) {
    int Wahl = 0;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      // No break: the matching edge with the highest number wins, and changing that changes the
      // circuit shown.
      if (!Benutzt[k] && Beruehrt(G.Kanten[k], Aktuell)) Wahl = k;
    }
    if (Wahl > 0) {
      const TKante& Kante = G.Kanten[Wahl];
      const char Naechster = Kante.Knoten2 == Aktuell ? Kante.Knoten1 : Kante.Knoten2;
      Weg.Anhaengen(TKante{Aktuell, Naechster},
                    {Wahl, EindeutigerPlatz(G, Aktuell), EindeutigerPlatz(G, Naechster)});
      Benutzt[Wahl] = true;
      ++AnzBenutzt;
      Aktuell = Naechster;
      DrehungenOhneSchritt = 0;
      continue;
    }
    // Ohne Ausweg würde das Drehen nie enden; dann gibt es keinen Kreis.
    const int n = Weg.Liste.Anzahl;
    // After n rotations every node on the walk has been tried as the new end.
    if (n == 0 || DrehungenOhneSchritt >= n) return TWeg{};
    const TKante Erster = Weg.Liste.Kanten[1];
    const TSchrittkennung ErsteKennung = Weg.Kennung[1];
    for (int j = 1; j < n; ++j) {
      Weg.Liste.Kanten[j] = Weg.Liste.Kanten[j + 1];
      Weg.Kennung[j] = Weg.Kennung[j + 1];
    }
    Weg.Liste.Kanten[n] = Erster;
    Weg.Kennung[n] = ErsteKennung;
    // The walk is closed, so its new start is also its new end. With edges BD, DE, EB, AB, BC, CA
    // the walk A-C-B-A gets stuck at A; two rotations give B-A-C-B, which continues through E and
    // D.
    Aktuell = Erster.Knoten2;
    ++DrehungenOhneSchritt;
  }
  return Weg;
}

TKantenliste TGraph::FindeEulerkreis() const {
  return EulerkreisWeg(*this).Liste;
}
