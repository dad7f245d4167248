/*
 * Produces the adjacency list as text and, for a directed graph, successors, predecessors,
 * degrees, sources and sinks as well. Adjazenzliste chooses the form: undirected graphs get only
 * the text, directed ones go to GerichteteListe, which fills message, table and picture from one
 * TRichtungsliste. That same structure travels in the result as its payload, and Jsonfelder reads
 * it back from there, so both must agree on its type.
 */
#include "analysen/Analyse.h"
#include "graph/Graphabfragen.h"
#include "graph/Listen.h"
#include "texte/Json.h"
#include "texte/Zeichen.h"

namespace {

// Was die Adjazenzliste eines gerichteten Graphen über den Text hinaus findet; im JSON
// "nachfolger", "vorgaenger", "eingangsgrade", "ausgangsgrade", "quellen" und "senken".
struct TRichtungsliste {
  // Outer index i - 1 stands for place i, while the inner values are the places themselves,
  // counted from 1.
  std::vector<std::vector<int>> Nachfolger;  // [i - 1] je Platz die Plätze, aufsteigend
  std::vector<std::vector<int>> Vorgaenger;
  std::vector<int> Eingangsgrade;
  std::vector<int> Ausgangsgrade;
  // Quellen and Senken hold places as well, unlike the two degree lists, which hold one number per
  // place.
  std::vector<int> Quellen;
  std::vector<int> Senken;
};

TRichtungsliste Richtungsliste(const TGraph& G) {
  TRichtungsliste L;
  const TMatrix M = G.Adjazenzmatrix();
  const TRichtungsgrade R = Richtungsgrade(G);
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    // An empty row is added for each place before the search, so a place without neighbours keeps
    // its row and the indices stay aligned.
    L.Nachfolger.emplace_back();
    L.Vorgaenger.emplace_back();
    for (int j = 1; j <= G.AnzKnoten; ++j) {
      // Row i of the matrix holds what leaves i, column i what arrives there. Only non-zero
      // counts, so a neighbour is listed once however large the entry is.
      if (M[i][j] != 0) L.Nachfolger.back().push_back(j);
      if (M[j][i] != 0) L.Vorgaenger.back().push_back(j);
    }
    // Degrees are looked up by character, not by place, so two places with the same character show
    // the same numbers.
    L.Eingangsgrade.push_back(R.Eingang[Zeichenindex(G.Knoten[i])]);
    L.Ausgangsgrade.push_back(R.Ausgang[Zeichenindex(G.Knoten[i])]);
    // A node with both degrees 0 lands in both lists and is source and sink at once.
    if (L.Eingangsgrade.back() == 0) L.Quellen.push_back(i);
    if (L.Ausgangsgrade.back() == 0) L.Senken.push_back(i);
  }
  return L;
}

// Die Zeilen einzeln, damit nur Knotenzeichen zu Sinnbildern werden, nicht die Umbrüche.
std::string Listentext(const std::vector<TLatin1Text>& Zeilen) {
  std::vector<std::string> T;
  for (const TLatin1Text& Zeile : Zeilen)
    T.push_back(Anzeigetext(Zeile));
  return Verbunden(T, "\n");
}

// Im gerichteten Graphen: Nachfolger, Vorgänger und die Gradtabelle mit Quellen und Senken, in
// der Meldung und als Tafel neben dem Bild.
TAnalyseergebnis GerichteteListe(const TGraph& G) {
  const TRichtungsliste L = Richtungsliste(G);
  std::vector<std::string> Grade;
  TAnalyseergebnis E;
  E.Bild = Grundbild(G);
  E.Bild.Tabelle.Kopf = {{KERN_TEXT("Analyse", "Knoten")},
                         {KERN_TEXT("Analyse", "Eingangsgrad")},
                         {KERN_TEXT("Analyse", "Ausgangsgrad")}};
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const std::string Ein = std::to_string(L.Eingangsgrade[static_cast<std::size_t>(i - 1)]);
    const std::string Aus = std::to_string(L.Ausgangsgrade[static_cast<std::size_t>(i - 1)]);
    Grade.push_back(Platzname(G, i) + " " + Ein + "/" + Aus);
    E.Bild.Tabelle.Zeilen.push_back({Platzname(G, i), Ein, Aus});
  }
  // The order of W fixes the numbers in the templates: %1 successors, %2 predecessors, %3 degrees,
  // %4 sources, %5 sinks.
  const std::vector<std::string> W{Listentext(AdjazenzlisteZeilen(G)),
                                   Listentext(VorgaengerZeilen(G)), Verbunden(Grade, ", "),
                                   Platznamen(G, L.Quellen), Platznamen(G, L.Senken)};
  E.Text = {KERN_TEXT("Analyse",
                      "Nachfolger (wohin die Pfeile führen):\n%1\nVorgänger (woher sie "
                      "kommen):\n%2\nEingangsgrad/Ausgangsgrad: %3\nQuellen (Eingangsgrad 0): "
                      "%4\nSenken (Ausgangsgrad 0): %5"),
            W};
  // The caption shares W with the message, which is why its numbering starts at %4.
  E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Quellen: %4 – Senken: %5"), W};
  // The loop needs Bild.Knoten to have an entry per place already. A place in both lists is simply
  // marked twice alike.
  for (const std::vector<int>* Teil : {&L.Quellen, &L.Senken}) {
    for (const int i : *Teil)
      E.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Hervorgehoben;
  }
  if (!L.Quellen.empty() || !L.Senken.empty())
    E.Bild.Knotenergebnis = {KERN_TEXT("Analyse", "Quelle oder Senke")};
  E.Nutzlast = L;
  return E;
}

// Must leave early for undirected graphs: their result carries no TRichtungsliste that NutzlastVon
// could return.
void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  // Nur gerichtet: die Liste eines ungerichteten Graphen steht wie bisher nur im Text.
  if (!E.Gerichtet) return;
  const TRichtungsliste& L = NutzlastVon<TRichtungsliste>(E);
  O.Feld("nachfolger", JsonReihe(L.Nachfolger, JsonGanzzahlen));
  O.Feld("vorgaenger", JsonReihe(L.Vorgaenger, JsonGanzzahlen));
  O.Feld("eingangsgrade", JsonGanzzahlen(L.Eingangsgrade));
  O.Feld("ausgangsgrade", JsonGanzzahlen(L.Ausgangsgrade));
  O.Feld("quellen", JsonGanzzahlen(L.Quellen));
  O.Feld("senken", JsonGanzzahlen(L.Senken));
}

TAnalyseergebnis Adjazenzliste(const TGraph& G, const TAufruf& /*A*/, TProtokoll* /*P*/) {
  // The direction alone decides here; neither start and target nor the protocol is used.
  if (G.Gerichtet) return GerichteteListe(G);
  TAnalyseergebnis E;
  E.Text = Woertlich(Listentext(AdjazenzlisteZeilen(G)));
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "adjazenzliste",
    .Objektname = "MI_Adjanzenzliste",
    .Menue = TMenue::Darstellung,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "Adjazenz&liste")},
    .Taste = "Ctrl+5",
    .Hilfe = {KERN_TEXT("Analysen", "Nennt zu jedem Knoten seine Nachbarn, etwa A: B, C.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Adjazenzliste: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Text,
    .Fuehre = Adjazenzliste,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
};
// Stands below Eintrag because objects of one source file are initialised in the order of their
// definition; the entry is complete when it is registered.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
