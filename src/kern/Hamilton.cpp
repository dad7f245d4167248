#include "Ergebnis.h"
#include "U_Graph.h"

namespace {

// Suchzustand eines Aufrufs; feste Größe, keine Speicheranforderung während der Suche.
struct THamiltonSuche {
  TMatrix Matrix;
  TFeld<bool, MaxKnoten> Besucht;
  TFeld<int, MaxKnoten> Pfad;
  int AnzKnoten = 0;

  void Initialisiere(const TGraph& G) {
    Matrix = G.Adjazenzmatrix();
    AnzKnoten = G.AnzKnoten;
  }

  // Nachbarn absteigend: der erste gefundene Kreis ist der lexikographisch größte,
  // also derselbe, den die vollständige Suche in aufsteigender Folge als letzten fände.
  bool Suche(int v, int Tiefe) {
    Besucht[v] = true;
    Pfad[Tiefe] = v;
    if (Tiefe == AnzKnoten) {
      if (Matrix[v][1] > 0) return true;
    } else {
      for (int u = AnzKnoten; u >= 1; --u) {
        if (Matrix[v][u] > 0 && !Besucht[u] && Suche(u, Tiefe + 1)) return true;
      }
    }
    Besucht[v] = false;
    return false;
  }
};

}  // namespace

TWeg HamiltonWeg(const TGraph& G) {
  TWeg Kreis;
  // Ohne Knoten gibt es keinen Kreis, auch wenn eine Kante aus zwei Leerzeichen besteht.
  if (G.AnzKnoten <= 0) return Kreis;
  THamiltonSuche S;
  S.Initialisiere(G);
  if (!S.Suche(1, 1)) return Kreis;
  for (int k = 1; k <= G.AnzKnoten; ++k) {
    const int Von = S.Pfad[k];
    const int Nach = k < G.AnzKnoten ? S.Pfad[k + 1] : S.Pfad[1];
    const char a = G.Knoten[Von];
    const char b = G.Knoten[Nach];
    Kreis.Anhaengen(TKante{a, b}, {ErsteKante(G, a, b), Von, Nach});
  }
  return Kreis;
}

TKantenliste TGraph::Hamilton() const {
  return HamiltonWeg(*this).Liste;
}
