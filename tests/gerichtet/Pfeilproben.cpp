// Zufällige gerichtete Multigraphen mit Schlingen und Gewichten und die Ergebnisse jeder Analyse
// als JSON, eine Zeile je Graph: der Stoff für vergleich.py, das sie mit networkx und einfachen
// vollständigen Suchen nachrechnet.
//   gerichtete_proben SAAT ANZAHL
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "analysen/Analysetafel.h"
#include "ausgabe/ErgebnisJson.h"
#include "texte/Fehler.h"
#include "texte/Json.h"

namespace {

// Names the places A, B, C and so on in order; Graphjson relies on this to turn a name back into
// its number. Each draw advances the shared generator, so adding or moving one changes this graph
// and the ones after it.
TGraph Zufallsgraph(std::mt19937& Zufall) {
  TGraph G;
  G.Gerichtet = true;
  G.AnzKnoten = std::uniform_int_distribution<int>(1, 7)(Zufall);
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  // Mal dünn, mal dicht; Schlingen und Mehrfachpfeile kommen von selbst vor.
  const int Dichte = std::uniform_int_distribution<int>(0, 3)(Zufall);
  // The upper bound is 3, 7, 11 or 15 for Dichte 0 to 3. The lower one stays 0, so even a dense
  // draw can give a graph without arrows.
  G.AnzKanten = std::uniform_int_distribution<int>(0, 3 + 4 * Dichte)(Zufall);
  std::uniform_int_distribution<int> Knoten(1, G.AnzKnoten);
  // Whole units, stored below as thousandths: a drawn 7 becomes 7000, or 7500 with the extra half.
  std::uniform_int_distribution<int> Gewicht(0, 9);
  const bool MitGewichten = Zufall() % 2 == 0;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    G.Kanten[k] = {G.Knoten[Knoten(Zufall)], G.Knoten[Knoten(Zufall)]};
    if (MitGewichten)
      G.Gewichte[k] = {Gewicht(Zufall) * 1000 + (Zufall() % 4 == 0 ? 500 : 0), true};
  }
  return G;
}

// Each arrow becomes a triple of start, end and weight, with places counted from 1: C gives 'C' -
// 'A' + 1 = 3.
std::string Graphjson(const TGraph& G) {
  std::vector<std::string> Kanten;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    std::string Kante("[");
    Kante.append(std::to_string(G.Kanten[k].Knoten1 - 'A' + 1)).append(",");
    Kante.append(std::to_string(G.Kanten[k].Knoten2 - 'A' + 1)).append(",");
    Kante.append(std::to_string(G.Gewichte[k].Tausendstel)).append("]");
    Kanten.push_back(Kante);
  }
  return TJsonObjekt()
      .Feld("n", std::to_string(G.AnzKnoten))
      .Feld("kanten", JsonReihe(Kanten, [](const std::string& s) { return s; }))
      .Fertig();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Aufruf: gerichtete_proben SAAT ANZAHL\n", stderr);
    return 2;
  }
  // One generator runs through all rounds, so the same SAAT with a larger ANZAHL repeats the
  // earlier graphs and then goes on.
  std::mt19937 Zufall(static_cast<std::mt19937::result_type>(std::atoi(argv[1])));
  const int Anzahl = std::atoi(argv[2]);
  for (int Runde = 0; Runde < Anzahl; ++Runde) {
    const TGraph G = Zufallsgraph(Zufall);
    const int Start = std::uniform_int_distribution<int>(1, G.AnzKnoten)(Zufall);
    const int Ziel = std::uniform_int_distribution<int>(1, G.AnzKnoten)(Zufall);
    TJsonObjekt Ergebnisse;
    for (const TAnalyse* A : Analysen()) {
      // The try sits inside the loop, so an analysis that refuses the graph leaves its message and
      // code as its result and the remaining ones still run.
      try {
        Ergebnisse.Feld(A->Schluessel,
                        ErgebnisAlsJson(Analysiere(G, *A, {Start, Ziel}), DeutscherText));
      } catch (const EGraphFehler& F) {
        Ergebnisse.Feld(A->Schluessel, TJsonObjekt()
                                           .Text("fehler", F.what())
                                           .Feld("code", std::to_string(F.ErrorCode))
                                           .Fertig());
      }
    }
    const std::string Zeile = TJsonObjekt()
                                  .Feld("graph", Graphjson(G))
                                  .Feld("start", std::to_string(Start))
                                  .Feld("ziel", std::to_string(Ziel))
                                  .Feld("ergebnisse", Ergebnisse.Fertig())
                                  .Fertig();
    std::fputs((Zeile + "\n").c_str(), stdout);
  }
  return 0;
}
