/*
 * Builds graphs for the tests from short strings or random draws and turns results back into text
 * for comparison. The list overload, the example graph and the random graphs all go through the
 * vector overload of Graph, which copies names and edges into fields counted from 1. Weights come
 * from the edge text or later from Zufallsgewichte, which changes a finished graph in place. The
 * random helpers advance the caller's generator, so the order of calls decides which graphs a seed
 * gives.
 */
#include "Graphen.h"

#include <cstdio>
#include <cstdlib>

#include "graph/Gewicht.h"
#include "graph/Listen.h"

TGraph Graph(std::string_view Knoten, const std::vector<std::string>& Kanten) {
  TGraph G;
  G.AnzKnoten = static_cast<int32_t>(Knoten.size());
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Knoten[i] = Knoten[static_cast<std::size_t>(i - 1)];
  G.AnzKanten = static_cast<int32_t>(Kanten.size());
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const std::string& K = Kanten[static_cast<std::size_t>(k - 1)];
    // An empty string throws here through at(0); a single character is accepted and gets '\0' as
    // its second end.
    G.Kanten[k] = TKante{K.at(0), K.size() > 1 ? K[1] : '\0'};
    if (K.size() > 2) {
      // The rest keeps its blank: "AB 2,5" passes " 2,5". When no value comes back, the weight
      // stays as the new graph had it.
      if (const auto Wert = LiesGewicht(std::string_view(K).substr(2))) {
        G.Gewichte[k] = TGewicht{*Wert, true};
      }
    }
  }
  return G;
}

TGraph Graph(std::string_view Knoten, std::initializer_list<std::string_view> Kanten) {
  return Graph(Knoten, std::vector<std::string>(Kanten.begin(), Kanten.end()));
}

TGraph Beispielgraph() {
  return Graph("ABCDEF", {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"});
}

std::vector<TGrundfall> Grundfaelle() {
  return {
      {"leer", TGraph()},
      {"ein Knoten", Graph("A", {})},
      {"Schlinge", Graph("A", {"AA"})},
      {"unzusammenhaengend", Graph("ABCDEF", {"AB", "BC", "CA", "DE", "EF", "FD"})},
      {"Beispiel", Beispielgraph()},
  };
}

TGraph Zufallsgraph(std::mt19937& Zufall, int AnzKnoten, int AnzKanten) {
  // AnzKnoten must be at least 1, or the range would end below its start.
  std::uniform_int_distribution<int> Knoten(0, AnzKnoten - 1);
  std::string Namen;
  for (int i = 0; i < AnzKnoten; ++i)
    Namen += static_cast<char>('A' + i);
  std::vector<std::string> Kanten;
  for (int k = 0; k < AnzKanten; ++k) {
    // Braces evaluate left to right, so the first draw is the first end and a seed repeats its
    // edges.
    Kanten.push_back({Namen[static_cast<std::size_t>(Knoten(Zufall))],
                      Namen[static_cast<std::size_t>(Knoten(Zufall))]});
  }
  return Graph(Namen, Kanten);
}

std::string Text(const TKantenliste& Liste, std::string_view Trenner) {
  return KantenlisteText(Liste, Trenner);
}

void Zufallsgewichte(std::mt19937& Zufall, TGraph& G) {
  std::uniform_int_distribution<int> Art(0, 9);
  std::uniform_int_distribution<int> Ganz(0, 9);
  std::uniform_int_distribution<int> Bruch(0, 999);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int a = Art(Zufall);
    if (a == 0) continue;  // ohne Zahl: wiegt 1
    std::int64_t Wert = std::int64_t{Ganz(Zufall)} * 1000;
    if (a == 1) Wert = 0;
    // Thousandths: 7 drawn as whole number gives 7000, and a fraction of 125 makes it 7125, that
    // is 7.125.
    if (a == 2) Wert += Bruch(Zufall);
    G.Gewichte[k] = TGewicht{Wert, true};
  }
}

TArt::TArt(const char* Schluessel) : Analyse(AnalyseNach(Schluessel)) {
  if (Analyse == nullptr) {
    std::fprintf(stderr, "Keine Analyse »%s« in der Tafel\n", Schluessel);
    std::abort();
  }
}

std::vector<std::string> Schritttexte(const TAnalyseergebnis& E) {
  std::vector<std::string> T;
  T.reserve(E.Schritte.size());
  for (const TSchritt& S : E.Schritte)
    T.push_back(DeutscherText(S.Text));
  return T;
}
