/*
 * Holds the built-in example graphs as a compact table and expands an entry into a TGraph.
 * Beispiele supplies the table, in which nodes are one string and edges are pairs of characters;
 * Beispielgraph copies such an entry into the fixed, 1-based arrays of the graph.
 */
#include "Beispiele.h"

// The list is built on the first call and then lives until the program ends, so references to its
// entries stay valid. Its strings are views of literals and need no owner.
const std::vector<TBeispiel>& Beispiele() {
  // Knoten so benannt, dass die Lage erkennbar bleibt: beim Haus A und B unten, E die Spitze;
  // in Königsberg K die Insel Kneiphof, L die Lomse, N und S die Ufer.
  static const std::vector<TBeispiel> Liste{
      {{KERN_TEXT("Beispiele", "&Haus vom Nikolaus"), {}},
       {KERN_TEXT("Beispiele", "Ein Eulerweg von A nach B, aber kein Eulerkreis"), {}},
       "haus-vom-nikolaus.txt",
       "ABCDE",
       {"AB", "BC", "CD", "DA", "AC", "BD", "CE", "DE"}},
      {{KERN_TEXT("Beispiele", "&Königsberger Brücken"), {}},
       {KERN_TEXT("Beispiele", "Sieben Brücken als Mehrfachkanten: kein Eulerweg"), {}},
       "koenigsberger-bruecken.txt",
       "KNSL",
       {"KN", "KN", "KS", "KS", "KL", "NL", "SL"}},
      {{KERN_TEXT("Beispiele", "Vollständiger Graph K&5"), {}},
       {KERN_TEXT("Beispiele", "Jeder mit jedem: Eulerkreis und Hamiltonkreis"), {}},
       "vollstaendig-k5.txt",
       "ABCDE",
       {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"}},
      {{KERN_TEXT("Beispiele", "Vollständig bipartit K3,&3"), {}},
       {KERN_TEXT("Beispiele",
                  "Drei Häuser, drei Versorger: Grad 3, kein Eulerweg, aber ein "
                  "Hamiltonkreis"),
        {}},
       "bipartit-k33.txt",
       "ABCXYZ",
       {"AX", "AY", "AZ", "BX", "BY", "BZ", "CX", "CY", "CZ"}},
      {{KERN_TEXT("Beispiele", "&Würfel"), {}},
       {KERN_TEXT("Beispiele", "Ecken und Kanten eines Würfels: ein Hamiltonkreis"), {}},
       "wuerfel.txt",
       "ABCDEFGH",
       {"AB", "BC", "CD", "DA", "EF", "FG", "GH", "HE", "AE", "BF", "CG", "DH"}},
      {{KERN_TEXT("Beispiele", "&Petersen-Graph"), {}},
       {KERN_TEXT("Beispiele", "Überall Grad 3 und doch kein Hamiltonkreis"), {}},
       "petersen.txt",
       "ABCDEFGHIJ",
       {"AB", "BC", "CD", "DE", "EA", "AF", "BG", "CH", "DI", "EJ", "FH", "HJ", "JG", "GI", "IF"}},
      {{KERN_TEXT("Beispiele", "Ein &Baum"), {}},
       {KERN_TEXT("Beispiele",
                  "Zusammenhängend ohne Kreis: Tiefen- und Breitensuche nehmen "
                  "jede Kante"),
        {}},
       "baum.txt",
       "ABCDEFG",
       {"AB", "AC", "BD", "BE", "CF", "CG"}},
      {{KERN_TEXT("Beispiele", "&Zwei getrennte Dreiecke"), {}},
       {KERN_TEXT("Beispiele", "Alle Grade gerade, aber nicht zusammenhängend: kein Eulerkreis"),
        {}},
       "zwei-dreiecke.txt",
       "ABCDEF",
       {"AB", "BC", "CA", "DE", "EF", "FD"}},
  };
  return Liste;
}

// Nothing is cut to size here, so an entry must fit MaxKnoten and MaxKanten. The Petersen graph,
// with ten nodes, already fills every node place.
TGraph Beispielgraph(const TBeispiel& Beispiel) {
  TGraph G;
  G.AnzKnoten = static_cast<int32_t>(Beispiel.Knoten.size());
  // Places count from 1, string positions from 0: "KNSL" puts K at place 1 and L at place 4.
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Knoten[i] = Beispiel.Knoten[static_cast<std::size_t>(i - 1)];
  G.AnzKanten = static_cast<int32_t>(Beispiel.Kanten.size());
  // Repeated pairs are kept as separate edges. Königsberg lists KN and KS twice each and so gets 7
  // edges, with degree 5 at K and 3 at N, S and L.
  for (int k = 1; k <= G.AnzKanten; ++k) {
    // An entry needs at least two characters, since both are read without a length check. The
    // characters should also occur in Knoten, because edges refer to nodes by character and not by
    // place.
    const std::string_view K = Beispiel.Kanten[static_cast<std::size_t>(k - 1)];
    G.Kanten[k] = TKante{K[0], K[1]};
  }
  return G;
}
