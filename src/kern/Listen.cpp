/*
 * Turns a graph into lines and texts for nodes, edges and neighbours, and builds one from input
 * lines through LiesEingabe. Slots and edges count from 1.
 */
#include "Listen.h"

TGraph GraphAusZeilen(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen) {
  return LiesEingabe(KnotenZeilen, KantenZeilen).Graph;
}

std::vector<TLatin1Text> KnotenZeilen(const TGraph& Graph) {
  std::vector<TLatin1Text> Zeilen;
  for (int i = 1; i <= Graph.AnzKnoten; ++i)
    Zeilen.emplace_back(1, Graph.Knoten[i]);
  return Zeilen;
}

std::vector<TLatin1Text> KantenZeilen(const TGraph& Graph) {
  std::vector<TLatin1Text> Zeilen;
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    Zeilen.push_back({Graph.Kanten[k].Knoten1, Graph.Kanten[k].Knoten2});
  }
  return Zeilen;
}

TLatin1Text KantenlisteText(const TKantenliste& Liste, std::string_view Trenner) {
  TLatin1Text Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    Text += Liste.Kanten[k].Knoten1;
    Text += Liste.Kanten[k].Knoten2;
    // The separator also follows the last edge: AB and BC with "; " give "AB; BC; ".
    Text += Trenner;
  }
  return Text;
}

TLatin1Text AdjazenzlisteText(const TGraph& Graph) {
  const TMatrix Matrix = Graph.Adjazenzmatrix();
  TLatin1Text Text;
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    if (i > 1) Text += '\n';
    Text += Graph.Knoten[i];
    Text += ": ";
    bool Erster = true;
    for (int j = 1; j <= Graph.AnzKnoten; ++j) {
      // A neighbour appears once per slot, however large the matrix entry, and in the order of the
      // slots.
      if (Matrix[i][j] == 0) continue;
      if (!Erster) Text += ", ";
      Text += Graph.Knoten[j];
      Erster = false;
    }
  }
  return Text;
}
