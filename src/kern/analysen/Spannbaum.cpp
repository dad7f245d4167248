/*
 * Supplies the parts that spanning tree algorithms share: texts, step pictures and the final
 * result. NimmInBaum appends each accepted edge to a TWeg together with its edge row, and the
 * picture functions read those rows back to highlight the tree. The number of connected parts
 * decides whether the result is worded as a tree or as a forest.
 */
#include "analysen/Spannbaum.h"

#include "algorithmen/Zusammenhang.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"

int AnzahlTeile(const TGraph& G) {
  return static_cast<int>(TeileOhne(G, 0, 0).size());
}

std::string Teiletext(const TGraph& G, const TFeld<int, MaxKnoten>& Teil) {
  std::vector<std::vector<std::string>> Mengen;
  std::vector<int> Nummern;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    // Linear search for the set of this part number, so sets appear in order of first occurrence.
    // Part numbers 5, 2, 5 for A, B, C give "{A, C}, {B}".
    std::size_t m = 0;
    while (m < Nummern.size() && Nummern[m] != Teil[i])
      ++m;
    if (m == Nummern.size()) {
      Nummern.push_back(Teil[i]);
      Mengen.emplace_back();
    }
    Mengen[m].push_back(Platzname(G, i));
  }
  // The local variable hides the function of the same name, hence the leading colons.
  return ::Mengen(Mengen);
}

void NimmInBaum(const TGraph& G, TWeg& Baum, const TPlatzkante& K, int Von) {
  // The edge is turned to start at Von: edge 2-5 taken from 5 is stored as 5 to 2, in names and
  // places alike, so arrows follow the growth.
  const int Nach = Von == K.Von ? K.Nach : K.Von;
  Baum.Anhaengen(TKante{G.Knoten[Von], G.Knoten[Nach]}, {K.Kante, Von, Nach});
}

std::vector<TMeldung> Baumtafel(const TGraph& /*G*/, const TWeg& Baum, std::int64_t Gewicht) {
  return {{KERN_TEXT("Spannbaum", "Baumkanten: %1"), {Baumkantentext(Baum)}},
          {KERN_TEXT("Spannbaum", "Gewicht bisher: %1"), {Gewichtswert(Gewicht)}}};
}

TBildzustand Baumschrittbild(const TGraph& G, const TWeg& Baum) {
  TBildzustand B = Grundbild(G);
  B.Ergebnisname = {KERN_TEXT("Spannbaum", "Baumkante")};
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
    B.Kanten[static_cast<std::size_t>(Baum.Kennung[j].Kante - 1)] = TKantenart::Betont;
  return B;
}

TAnalyseergebnis Spannbaumergebnis(const TGraph& G, const TWeg& Baum, std::int64_t Gewicht,
                                   TMeldung Unterschrift, bool MitPfeilen) {
  TAnalyseergebnis E;
  const int Teile = AnzahlTeile(G);
  // The order is fixed by the placeholders: %1 edges, %2 weight, %3 number of parts.
  const std::vector<std::string> Werte{Baumkantentext(Baum), Gewichtswert(Gewicht),
                                       std::to_string(Teile)};
  if (G.AnzKnoten == 0) {
    E.Text = {KERN_TEXT("Spannbaum", "Der Graph hat keine Knoten: es gibt keinen Spannbaum.")};
  } else if (G.AnzKnoten == 1) {
    E.Text = {KERN_TEXT("Spannbaum",
                        "Ein einzelner Knoten ist schon ein Spannbaum: keine Kante, Gewicht 0.")};
  } else if (Teile > 1) {
    E.Text = {KERN_TEXT("Spannbaum",
                        "Der Graph zerfällt in %3 Teile; kein Baum verbindet alle Knoten. "
                        "Minimaler Spannwald, ein Baum je Teil: %1; Gewicht %2."),
              Werte};
  } else {
    E.Text = {KERN_TEXT("Spannbaum", "Minimaler Spannbaum: %1; Gewicht %2."), Werte};
  }
  E.Weg = Baum;
  E.Gewicht = Gewicht;
  E.Bild = Grundbild(G);
  E.Bild.Unterschrift = std::move(Unterschrift);
  E.Bild.Ergebnisname = {KERN_TEXT("Spannbaum", "Baumkante")};
  // Everything turns pale first and the tree edges are highlighted afterwards; the other way round
  // would wipe out the highlighting.
  if (G.AnzKanten > 0)
    E.Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Blass);
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
    E.Bild.Kanten[static_cast<std::size_t>(Baum.Kennung[j].Kante - 1)] = TKantenart::Betont;
  if (MitPfeilen) E.Bild.Pfeile = Pfeile(Baum);
  E.Bild.Daten = Baumtafel(G, Baum, Gewicht);
  return E;
}
