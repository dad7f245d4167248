/*
 * Builds random test graphs as a string of node names plus two-character edge strings and passes
 * both to Graph. Each draw comes from the generator handed in, so a fixed seed repeats its graphs
 * only while the order of draws stays the same.
 */
#include "WildeGraphen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Graphen.h"

TGraph WilderGraph(std::mt19937& Zufall, int AnzKnoten, int AnzKanten) {
  const auto Wurf = [&Zufall](double p) { return std::bernoulli_distribution(p)(Zufall); };
  const auto Eines = [&Zufall](const std::string& Aus) {
    return Aus[std::uniform_int_distribution<std::size_t>(0, Aus.size() - 1)(Zufall)];
  };
  std::string Namen;
  for (int i = 0; i < AnzKnoten; ++i)
    Namen += i > 0 && Wurf(0.15) ? Eines(Namen) : static_cast<char>('A' + i);
  const std::string Fremde{'X', 'Y', ' ', '\0'};
  // Without nodes the name string is empty and Eines would compute its size minus one, so the
  // empty check must come first and the end is taken from Fremde.
  const auto Ende = [&]() { return Namen.empty() || Wurf(0.12) ? Eines(Fremde) : Eines(Namen); };
  std::vector<std::string> Kanten;
  for (int k = 0; k < AnzKanten; ++k) {
    if (!Kanten.empty() && Wurf(0.15)) {
      std::string K =
          Kanten[std::uniform_int_distribution<std::size_t>(0, Kanten.size() - 1)(Zufall)];
      if (Wurf(0.5)) std::swap(K[0], K[1]);
      Kanten.push_back(K);
      continue;
    }
    const char a = Ende();
    Kanten.push_back({a, Wurf(0.1) ? a : Ende()});
  }
  return Graph(Namen, Kanten);
}

TGraph Eulerscher(std::mt19937& Zufall, int AnzKnoten, int AnzKanten, bool Offen) {
  std::uniform_int_distribution<int> Knoten(0, AnzKnoten - 1);
  std::string Namen;
  for (int i = 0; i < AnzKnoten; ++i)
    Namen += static_cast<char>('A' + i);
  std::vector<std::string> Kanten;
  int Hier = 0;
  for (int k = 0; k < AnzKanten; ++k) {
    // A closed walk forces its last step back to node 0: with three edges and draws 2 and 1 it
    // runs AC, CB, BA.
    const int Weiter = k + 1 == AnzKanten && !Offen ? 0 : Knoten(Zufall);
    Kanten.push_back({Namen[std::size_t(Hier)], Namen[std::size_t(Weiter)]});
    Hier = Weiter;
  }
  std::shuffle(Kanten.begin(), Kanten.end(), Zufall);
  return Graph(Namen, Kanten);
}
