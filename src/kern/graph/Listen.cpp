/*
 * Converts between the graph and the lines of text that show it: nodes, edges, edge lists from the
 * searches, and adjacency lists. Reading is left to LiesEingabe, of whose result only the graph is
 * kept. Most output is Latin-1 with one byte per character; only the edge lines with their
 * leftover text are widened to UTF-32, because that text may hold other characters.
 */
#include "graph/Listen.h"

#include "graph/Gewicht.h"
#include "texte/Zeichen.h"

TGraph GraphAusZeilen(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen) {
  return LiesEingabe(KnotenZeilen, KantenZeilen).Graph;
}

std::vector<TLatin1Text> KnotenZeilen(const TGraph& Graph) {
  std::vector<TLatin1Text> Zeilen;
  for (int i = 1; i <= Graph.AnzKnoten; ++i)
    Zeilen.emplace_back(1, Graph.Knoten[i]);
  return Zeilen;
}

std::vector<TLatin1Text> KantenZeilen(const TGraph& Graph, char Dezimaltrenner) {
  std::vector<TLatin1Text> Zeilen;
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    // The braces build a string of these two characters; parentheses would take the first as a
    // repeat count.
    TLatin1Text Zeile{Graph.Kanten[k].Knoten1, Graph.Kanten[k].Knoten2};
    if (Graph.Gewichte[k].Angegeben) {
      Zeile += ' ' + Gewichtstext(Graph.Gewichte[k].Tausendstel, Dezimaltrenner);
    }
    Zeilen.push_back(std::move(Zeile));
  }
  return Zeilen;
}

TEingabezeilen Kantenlistenzeilen(const TGraph& Graph, const TKantenreste& Reste,
                                  char Dezimaltrenner) {
  TEingabezeilen Zeilen;
  const std::vector<TLatin1Text> Ohne = KantenZeilen(Graph, Dezimaltrenner);
  for (std::size_t i = 0; i < Ohne.size(); ++i) {
    std::u32string Zeile;
    // Going through unsigned char keeps bytes above 0x7F from being sign-extended: 0xE4 becomes
    // U+00E4.
    for (const char c : Ohne[i])
      Zeile += static_cast<char32_t>(static_cast<unsigned char>(c));
    // Reste counts from 0, the weights from 1. Reste may be shorter than the edge list, and a
    // stated weight takes precedence over any leftover text.
    if (i < Reste.size() && !Graph.Gewichte[static_cast<int>(i) + 1].Angegeben) Zeile += Reste[i];
    Zeilen.push_back(std::move(Zeile));
  }
  return Zeilen;
}

TLatin1Text KantenlisteText(const TKantenliste& Liste, std::string_view Trenner) {
  TLatin1Text Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    Text += Liste.Kanten[k].Knoten1;
    Text += Liste.Kanten[k].Knoten2;
    Text += Trenner;
  }
  return Text;
}

namespace {

// Je Zeile der Matrix (Umgekehrt: je Spalte) die Plätze mit einer 1.
std::vector<TLatin1Text> Listenzeilen(const TGraph& Graph, bool Umgekehrt) {
  const TMatrix Matrix = Graph.Adjazenzmatrix();
  std::vector<TLatin1Text> Zeilen;
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    TLatin1Text Zeile(1, Graph.Knoten[i]);
    Zeile += ": ";
    bool Erster = true;
    for (int j = 1; j <= Graph.AnzKnoten; ++j) {
      // Swapping the indices reads column i instead of row i, so one loop serves successors and
      // predecessors.
      if ((Umgekehrt ? Matrix[j][i] : Matrix[i][j]) == 0) continue;
      if (!Erster) Zeile += ", ";
      Zeile += Graph.Knoten[j];
      Erster = false;
    }
    Zeilen.push_back(std::move(Zeile));
  }
  return Zeilen;
}

}  // namespace

std::vector<TLatin1Text> AdjazenzlisteZeilen(const TGraph& Graph) {
  return Listenzeilen(Graph, false);
}

std::vector<TLatin1Text> VorgaengerZeilen(const TGraph& Graph) {
  return Listenzeilen(Graph, true);
}

TLatin1Text AdjazenzlisteText(const TGraph& Graph) {
  const std::vector<TLatin1Text> Zeilen = AdjazenzlisteZeilen(Graph);
  TLatin1Text Text;
  for (std::size_t i = 0; i < Zeilen.size(); ++i) {
    // Placed before each line but the first, so the text has no trailing line break.
    if (i > 0) Text += '\n';
    Text += Zeilen[i];
  }
  return Text;
}
