#include "Ergebnis.h"
#include "U_Graph.h"

namespace {

// Zustand einer einzelnen Traversierung; lebt nur während des Aufrufs.
struct TTraversierung {
  explicit TTraversierung(const TGraph& G) : Graph(G), Matrix(G.Adjazenzmatrix()) {}

  const TGraph& Graph;
  TMatrix Matrix;
  TFeld<bool, MaxKnoten> Besucht;
  TWeg Ergebnis;

  void Baumkante(int Von, int Nach) {
    const char a = Graph.Knoten[Von];
    const char b = Graph.Knoten[Nach];
    Ergebnis.Anhaengen(TKante{a, b}, {ErsteKante(Graph, a, b), Von, Nach});
    Besucht[Nach] = true;
  }

  void Besuche(int a) {
    for (int i = 1; i <= Graph.AnzKnoten; ++i) {
      if (!Besucht[i] && Matrix[a][i] > 0) {
        Baumkante(a, i);
        Besuche(i);
      }
    }
  }

  void Breitendurchlauf(int Wurzel) {
    TFeld<int, MaxKnoten> Schlange;
    int Kopf = 1;
    int Ende = 1;
    Schlange[Ende] = Wurzel;
    while (Kopf <= Ende) {
      const int a = Schlange[Kopf++];
      for (int i = 1; i <= Graph.AnzKnoten; ++i) {
        if (!Besucht[i] && Matrix[a][i] > 0) {
          Baumkante(a, i);
          Schlange[++Ende] = i;
        }
      }
    }
  }

  // Jeder noch unbesuchte Platz beginnt einen neuen Baum, in aufsteigender Folge.
  TWeg Wald(void (TTraversierung::*Durchlauf)(int)) {
    for (int s = 1; s <= Graph.AnzKnoten; ++s) {
      if (!Besucht[s]) {
        Besucht[s] = true;
        (this->*Durchlauf)(s);
      }
    }
    return Ergebnis;
  }
};

}  // namespace

TWeg TiefensucheWeg(const TGraph& G) {
  return TTraversierung(G).Wald(&TTraversierung::Besuche);
}

TWeg BreitensucheWeg(const TGraph& G) {
  return TTraversierung(G).Wald(&TTraversierung::Breitendurchlauf);
}

TKantenliste TGraph::Tiefensuche() const {
  return TiefensucheWeg(*this).Liste;
}

TKantenliste TGraph::Breitensuche() const {
  return BreitensucheWeg(*this).Liste;
}
