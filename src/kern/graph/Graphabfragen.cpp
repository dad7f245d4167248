/*
 * Answers small questions about degrees, places and edges by scanning just the used entries, from
 * 1 to AnzKnoten or AnzKanten. Nothing is cached, so a changed graph needs no update here.
 * Searches for a place or an edge return 0 for none, which works because indices start at 1.
 */
#include "graph/Graphabfragen.h"

std::array<int, AnzZeichen> Grade(const TGraph& G) {
  std::array<int, AnzZeichen> Grad{};
  for (int k = 1; k <= G.AnzKanten; ++k) {
    ++Grad[Zeichenindex(G.Kanten[k].Knoten1)];
    ++Grad[Zeichenindex(G.Kanten[k].Knoten2)];
  }
  return Grad;
}

TRichtungsgrade Richtungsgrade(const TGraph& G) {
  TRichtungsgrade R;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    ++R.Ausgang[Zeichenindex(G.Kanten[k].Knoten1)];
    ++R.Eingang[Zeichenindex(G.Kanten[k].Knoten2)];
  }
  return R;
}

bool IstKnoten(const TGraph& G, char Zeichen) {
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] == Zeichen) return true;
  }
  return false;
}

int EindeutigerPlatz(const TGraph& G, char Zeichen) {
  int Platz = 0;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] != Zeichen) continue;
    // A second match settles it: the character is ambiguous.
    if (Platz != 0) return 0;
    Platz = i;
  }
  return Platz;
}

int ErsteKante(const TGraph& G, char a, char b) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (FuehrtVon(G, G.Kanten[k], a, b)) return k;
  }
  return 0;
}

TGraph OhneRichtung(TGraph G) {
  G.Gerichtet = false;
  return G;
}
