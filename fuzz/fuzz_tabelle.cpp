// Der Leser der Tabellen (Matrix, Kantenliste) unter libFuzzer: kein Absturz, kein Hängen; was
// er liest, ist ein Graph, den das Programm fasst, mit je einem Namen je Knoten, und jede Kante
// verbindet zwei seiner Knoten. Jede Ablehnung sagt, was stattdessen erwartet wird.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dateien/Tabellendatei.h"
#include "graph/U_Graph.h"
#include "texte/Fehler.h"

namespace {

void Pruefe(bool Bedingung) {
  if (!Bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);
  static_cast<void>(SiehtAusWieTabelle(Text));
  TTabellengraph T;
  try {
    T = LiesTabelle(Text);
  } catch (const EInOutError& Fehler) {
    Pruefe(Fehler.what()[0] != '\0');
    Pruefe(!DeutscherText(Fehler.Hinweis).empty());
    return 0;
  }
  const TGraph& G = T.Graph;
  Pruefe(G.AnzKnoten >= 1 && G.AnzKnoten <= MaxKnoten);
  Pruefe(G.AnzKanten >= 0 && G.AnzKanten <= MaxKanten);
  Pruefe(T.Namen.size() == static_cast<std::size_t>(G.AnzKnoten));
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    Pruefe(T.Namen[static_cast<std::size_t>(i - 1)].Zeichen == G.Knoten[i]);
    Pruefe(!T.Namen[static_cast<std::size_t>(i - 1)].Name.empty());
    for (int j = 1; j < i; ++j)
      Pruefe(G.Knoten[j] != G.Knoten[i] && T.Namen[static_cast<std::size_t>(j - 1)].Name !=
                                               T.Namen[static_cast<std::size_t>(i - 1)].Name);
  }
  const auto Knoten = [&](char c) {
    for (int i = 1; i <= G.AnzKnoten; ++i)
      if (G.Knoten[i] == c) return true;
    return false;
  };
  for (int k = 1; k <= G.AnzKanten; ++k)
    Pruefe(Knoten(G.Kanten[k].Knoten1) && Knoten(G.Kanten[k].Knoten2));
  return 0;
}
