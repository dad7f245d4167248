// Minimaler Spannbaum nach Kruskal: die Kanten nach Gewicht, jede kommt dazu, wenn sie zwei
// Teile verbindet, sonst schlösse sie einen Kreis.
#include <algorithm>
#include <string>
#include <vector>

#include "analysen/Analyse.h"
#include "analysen/Spannbaum.h"
#include "graph/Gewicht.h"

namespace {

// State and course of one run. The constructor sorts the edges and makes each node its own part;
// Laufe then goes through the sorted edges once, takes those that join two parts into Baum and
// merges the parts in Teil. The observer follows along and sees the state as const.
struct TKruskal {
  explicit TKruskal(const TGraph& G) : Graph(G), Folge(Platzkanten(G)), Noetig(0) {
    // Bei gleichem Gewicht bleibt die Folge der Liste.
    std::stable_sort(Folge.begin(), Folge.end(), [](const TPlatzkante& a, const TPlatzkante& b) {
      return a.Gewicht < b.Gewicht;
    });
    // The label of a part is the place of one of its nodes; two places are in the same part
    // exactly when their labels are equal.
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Teil[i] = i;
    // A forest over n nodes in c parts has n - c edges: 7 nodes in 2 parts need 5. Laufe uses this
    // to stop early, also when the graph falls apart.
    Noetig = G.AnzKnoten - AnzahlTeile(G);
  }

  const TGraph& Graph;
  std::vector<TPlatzkante> Folge;
  int Noetig;  // so viele Kanten hat der fertige Wald
  TFeld<int, MaxKnoten> Teil;
  TWeg Baum;
  std::int64_t Gewicht = 0;
  std::size_t Angesehen = 0;  // so viele Kanten der Folge

  // Der Beobachter erfährt den Anfang, jede angesehene Kante und das Ende.
  template <class TBeobachter>
  void Laufe(TBeobachter& B) {
    B.Beginn(*this);
    for (const TPlatzkante& K : Folge) {
      // Tested before counting, so Angesehen stays below the length of Folge exactly when edges
      // are left over. Ende picks its sentence by this. If no edge is needed at all, the loop
      // stops before the first one.
      if (Baum.Liste.Anzahl == Noetig) break;
      ++Angesehen;
      // A loop would also be caught by the comparison of parts below, but it gets its own message,
      // and Kreistext is not asked for a path from a node to itself.
      if (K.Von == K.Nach) {
        B.Schlinge(*this, K);
        continue;
      }
      // Copies, not references: the merging below overwrites Teil[K.Nach], and b must keep its old
      // value until the last node has been compared.
      const int a = Teil[K.Von];
      const int b = Teil[K.Nach];
      // Equal labels mean that the forest already joins both ends, so this edge would close a
      // cycle.
      if (a == b) {
        B.Kreis(*this, K);
        continue;
      }
      // Der Schritt geht vom ersten Zeichen der Zeile aus, wie sie in der Liste steht.
      NimmInBaum(Graph, Baum, K,
                 Graph.Knoten[K.Von] == Graph.Kanten[K.Kante].Knoten1 ? K.Von : K.Nach);
      Gewicht += K.Gewicht;
      // The place of this call matters: the edge and its weight are already in the tree, but the
      // parts are still separate, so the observer can name both sides by a and b.
      B.Aufgenommen(*this, K, a, b);
      // Part b takes over the label of a. With labels 1, 1, 3, 3 and an edge from place 2 to place
      // 4, a is 1 and b is 3, and afterwards the labels are 1, 1, 1, 1.
      for (int i = 1; i <= Graph.AnzKnoten; ++i) {
        if (Teil[i] == b) Teil[i] = a;
      }
    }
    B.Ende(*this);
  }
};

// Observer for a run without a protocol; it needs the same five calls as TSchreiber because Laufe
// is compiled for both.
struct TStill {
  void Beginn(const TKruskal& /*S*/) {}
  void Schlinge(const TKruskal& /*S*/, const TPlatzkante& /*K*/) {}
  void Kreis(const TKruskal& /*S*/, const TPlatzkante& /*K*/) {}
  void Aufgenommen(const TKruskal& /*S*/, const TPlatzkante& /*K*/, int /*a*/, int /*b*/) {}
  void Ende(const TKruskal& /*S*/) {}
};

// Der Weg im Wald zwischen zwei Plätzen desselben Teils, als Namen: "A–B–C".
std::string Kreistext(const TKruskal& S, int Von, int Nach) {
  const TGraph& G = S.Graph;
  // Serves both as predecessor and as visited mark, with 0 for not reached. The start is entered
  // as its own predecessor so that the search does not come back to it.
  TFeld<int, MaxKnoten> Vorher{};
  std::vector<int> Schlange{Von};
  Vorher[Von] = Von;
  // Breadth-first search with the vector as queue. It grows during the loop, so it is read by
  // index and its size is asked anew each time; an iterator could become invalid on push_back.
  for (std::size_t Kopf = 0; Kopf < Schlange.size(); ++Kopf) {
    const int u = Schlange[Kopf];
    for (int j = 1; j <= S.Baum.Liste.Anzahl; ++j) {
      const TSchrittkennung& K = S.Baum.Kennung[j];
      // The other end of the tree edge if it touches u, otherwise 0, which is no valid place.
      const int v = K.Von == u ? K.Nach : K.Nach == u ? K.Von : 0;
      if (v == 0 || Vorher[v] != 0) continue;
      Vorher[v] = u;
      Schlange.push_back(v);
    }
  }
  std::vector<std::string> Namen;
  // Goes back from Nach to Von and relies on Nach having been reached, which holds because Kreis
  // is reported only for ends in the same part. Example: with the tree edges A–B and B–C and the
  // rejected edge from C to A, the names collected are A, B, C, and reversed they give "C–B–A".
  for (int i = Nach; i != Von; i = Vorher[i])
    Namen.push_back(Platzname(G, i));
  Namen.push_back(Platzname(G, Von));
  std::reverse(Namen.begin(), Namen.end());
  return Verbunden(Namen, "\u2013");
}

class TSchreiber {
 public:
  explicit TSchreiber(TProtokoll& P) : P(P) {}

  void Beginn(const TKruskal& S) {
    std::vector<std::string> Namen;
    for (const TPlatzkante& K : S.Folge)
      Namen.push_back(KanteMitGewicht(S.Graph, K.Kante));
    Schreibe(S, TSchrittart::Start, nullptr, TKantenart::Normal,
             {KERN_TEXT("Kruskal",
                        "Die Kanten nach Gewicht, bei gleichem in der Folge der Liste: %1. Zu "
                        "Beginn ist jeder Knoten ein Teil für sich."),
              {Aufzaehlung(Namen)}});
  }

  void Schlinge(const TKruskal& S, const TPlatzkante& K) {
    // Remembered before drawing and regardless of whether the step is recorded, so that later
    // pictures go on showing the edge as rejected.
    Abgelehnt.push_back(K.Kante);
    Schreibe(S, TSchrittart::Abgelehnt, &K, TKantenart::Abgelehnt,
             {KERN_TEXT("Kruskal", "%1 nicht: eine Schlinge schlösse immer einen Kreis."),
              {KanteMitGewicht(S.Graph, K.Kante)}});
  }

  void Kreis(const TKruskal& S, const TPlatzkante& K) {
    Abgelehnt.push_back(K.Kante);
    Schreibe(S, TSchrittart::Abgelehnt, &K, TKantenart::Abgelehnt,
             {KERN_TEXT("Kruskal", "%1 nicht: schlösse den Kreis %2."),
              {KanteMitGewicht(S.Graph, K.Kante), Kreistext(S, K.Von, K.Nach)}});
  }

  void Aufgenommen(const TKruskal& S, const TPlatzkante& K, int a, int b) {
    // Die beiden Teile, wie sie vor dem Verbinden waren.
    std::vector<std::string> Links;
    std::vector<std::string> Rechts;
    for (int i = 1; i <= S.Graph.AnzKnoten; ++i) {
      // This works because Laufe merges the parts only after this call; later, label b would no
      // longer occur.
      if (S.Teil[i] == a) Links.push_back(Platzname(S.Graph, i));
      if (S.Teil[i] == b) Rechts.push_back(Platzname(S.Graph, i));
    }
    Schreibe(S, TSchrittart::Aufgenommen, &K, TKantenart::Aktuell,
             {KERN_TEXT("Kruskal", "%1 kommt dazu: sie verbindet %2 mit %3."),
              {KanteMitGewicht(S.Graph, K.Kante), Mengen({Links}), Mengen({Rechts})}});
  }

  void Ende(const TKruskal& S) {
    const bool Rest = S.Angesehen < S.Folge.size();
    const std::vector<std::string> W{std::to_string(S.Baum.Liste.Anzahl), Gewichtswert(S.Gewicht)};
    P.Schluss({TSchrittart::Ende,
               0,
               0,
               0,
               Rest ? TMeldung{KERN_TEXT("Kruskal",
                                         "Fertig mit %1 Kanten und dem Gewicht %2: Alle Knoten "
                                         "eines Teils hängen zusammen, die übrigen Kanten "
                                         "braucht es nicht mehr."),
                               W}
                    : TMeldung{KERN_TEXT("Kruskal",
                                         "Alle Kanten sind angesehen: fertig mit %1 Kanten und "
                                         "dem Gewicht %2."),
                               W},
               {}});
  }

 private:
  TProtokoll& P;
  std::vector<int> Abgelehnt;

  void Schreibe(const TKruskal& S, TSchrittart Art, const TPlatzkante* K, TKantenart Kantenart,
                TMeldung Text) {
    if (!P.NimmtAuf()) return;
    const TGraph& G = S.Graph;
    TSchritt Schritt;
    Schritt.Art = Art;
    Schritt.Text = std::move(Text);
    Schritt.Bild = Baumschrittbild(G, S.Baum);
    // Order of painting: the tree first, then the rejected edges, then the edge of this step, so
    // the last one prevails.
    for (const int k : Abgelehnt)
      Schritt.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Abgelehnt;
    // The start step has no edge and passes null; then no edge or node is highlighted as current.
    if (K != nullptr) {
      Schritt.Kante = K->Kante;
      Schritt.Von = K->Von;
      Schritt.Nach = K->Nach;
      Schritt.Bild.Kanten[static_cast<std::size_t>(K->Kante - 1)] = Kantenart;
      Schritt.Bild.Knoten[static_cast<std::size_t>(K->Von - 1)] = TKnotenart::Aktuell;
      Schritt.Bild.Knoten[static_cast<std::size_t>(K->Nach - 1)] = TKnotenart::Aktuell;
    }
    Schritt.Bild.Daten = Baumtafel(G, S.Baum, S.Gewicht);
    // Die Teile nach diesem Schritt: beim Aufnehmen verbindet erst Laufe sie, also hier.
    TFeld<int, MaxKnoten> Teil = S.Teil;
    if (Art == TSchrittart::Aufgenommen) {
      // Has to be copied, since the loop overwrites this very entry. Teil[K->Von] may be read
      // inside the loop: its label differs from b, so it does not change. The merging must match
      // the one in Laufe, or the table would show other parts than the next step starts from.
      const int b = Teil[K->Nach];
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        if (Teil[i] == b) Teil[i] = Teil[K->Von];
      }
    }
    Schritt.Bild.Daten.push_back({KERN_TEXT("Kruskal", "Teile: %1"), {Teiletext(G, Teil)}});
    P.Neu(std::move(Schritt));
  }
};

// The weights are checked before the constructor of TKruskal sorts by them. Both branches run the
// same algorithm; the protocol adds only the steps.
TAnalyseergebnis Kruskal(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  PruefeGewichte(G);
  TKruskal S(G);
  if (P != nullptr) {
    TSchreiber Schreiber(*P);
    S.Laufe(Schreiber);
  } else {
    TStill Still;
    S.Laufe(Still);
  }
  return Spannbaumergebnis(G, S.Baum, S.Gewicht,
                           {KERN_TEXT("Kruskal", "Minimaler Spannbaum nach Kruskal: Gewicht %1"),
                            {Gewichtswert(S.Gewicht)}},
                           false);
}

const TAnalyse Eintrag{
    .Schluessel = "kruskal",
    .Objektname = "MI_Kruskal",
    .Menue = TMenue::Wege,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "Minimaler Spannbaum (K&ruskal)")},
    .Taste = "F5",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Baut einen minimalen Spannbaum: die Kanten nach Gewicht (bei gleichem in "
                        "der Folge der Liste), jede, die keinen Kreis schließt. Zerfällt der "
                        "Graph, ist es ein Spannwald, ein Baum je Teil.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Kruskal: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Baum,
    .Fuehre = Kruskal,
    .Ablehnung = {KERN_TEXT("Analyse",
                            "Einen minimalen Spannbaum sucht Kruskal hier nur in einem "
                            "ungerichteten Graphen: Er verbindet die Knoten, gleich in "
                            "welcher Richtung; für Pfeile gilt das nicht")},
};
// Must follow Eintrag, which it refers to: initialisation within a source file goes from top to
// bottom.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
