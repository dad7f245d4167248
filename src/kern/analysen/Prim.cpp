// Minimaler Spannbaum nach Prim: der Baum wächst vom Start aus, je Schritt um die leichteste
// Kante, die aus ihm herausführt.
#include <algorithm>
#include <string>
#include <vector>

#include "analysen/Analyse.h"
#include "analysen/Spannbaum.h"
#include "graph/Gewicht.h"

namespace {

// State and course of one run. Laufe asks Leichteste for the next edge, enters it in Baum and
// marks its outer end in ImBaum; when no edge leads out, it opens a new tree at the first unmarked
// node. The observer is called after each change and reads the state as const.
struct TPrim {
  // Start must be a valid place from 1 to AnzKnoten, because Laufe marks it without a check.
  // Kanten stays in the order delivered, since ties are decided by it.
  TPrim(const TGraph& G, int Start) : Graph(G), Kanten(Platzkanten(G)), Start(Start) {}

  const TGraph& Graph;
  std::vector<TPlatzkante> Kanten;
  int Start;
  // Covers the nodes of all trees begun so far, not just the current one; marks are set and never
  // taken back.
  TFeld<bool, MaxKnoten> ImBaum;
  TWeg Baum;
  std::int64_t Gewicht = 0;

  // True when exactly one end is inside, whichever it is. A loop has the same place twice and
  // therefore never leads out.
  [[nodiscard]] bool Heraus(const TPlatzkante& K) const { return ImBaum[K.Von] != ImBaum[K.Nach]; }

  // Die leichteste Kante aus dem Baum heraus, bei gleichem Gewicht die erste der Liste.
  [[nodiscard]] const TPlatzkante* Leichteste() const {
    // Stays null when no edge leads out, which Laufe takes as the sign for a new root. The
    // comparison is strict: of the weights 3000, 2000, 2000 the second edge wins, not the third.
    // The pointer refers into Kanten, which does not change during the run.
    const TPlatzkante* Wahl = nullptr;
    for (const TPlatzkante& K : Kanten) {
      if (Heraus(K) && (Wahl == nullptr || K.Gewicht < Wahl->Gewicht)) Wahl = &K;
    }
    return Wahl;
  }

  // Der Beobachter erfährt jede Wurzel (den Start, dann je weiteren Teil eine), jede Kante, die
  // dazukommt, und das Ende.
  template <class TBeobachter>
  void Laufe(TBeobachter& B) {
    // Needed before the first search: with no node marked, no edge would lead out.
    ImBaum[Start] = true;
    B.Wurzel(*this, Start);
    for (;;) {
      if (const TPlatzkante* K = Leichteste()) {
        // The edge may stand either way round. With Von = 4, Nach = 2 and only 2 in the tree, the
        // step goes from 2, and 4 is marked as new below.
        const int Von = ImBaum[K->Von] ? K->Von : K->Nach;
        NimmInBaum(Graph, Baum, *K, Von);
        Gewicht += K->Gewicht;
        ImBaum[Von == K->Von ? K->Nach : K->Von] = true;
        B.Aufgenommen(*this, *K);
        continue;
      }
      // Each pass of the outer loop marks one more node, by an edge or as a root, so it ends once
      // none is left. The range is tested before ImBaum is read, which keeps the search within the
      // graph.
      int Neu = 1;
      while (Neu <= Graph.AnzKnoten && ImBaum[Neu])
        ++Neu;
      if (Neu > Graph.AnzKnoten) break;
      ImBaum[Neu] = true;
      B.Wurzel(*this, Neu);
    }
    B.Ende(*this);
  }
};

// Observer for a run without a protocol, with the same three calls as TSchreiber.
struct TStill {
  void Wurzel(const TPrim& /*S*/, int /*Platz*/) {}
  void Aufgenommen(const TPrim& /*S*/, const TPlatzkante& /*K*/) {}
  void Ende(const TPrim& /*S*/) {}
};

class TSchreiber {
 public:
  explicit TSchreiber(TProtokoll& P) : P(P) {}

  void Wurzel(const TPrim& S, int Platz) {
    const std::string Name = Platzname(S.Graph, Platz);
    // Comparing with Start is enough to tell the cases apart: the start is marked from the
    // beginning and cannot turn up again as a later root.
    Schreibe(
        S, TSchrittart::Start, nullptr, Platz,
        Platz == S.Start
            ? TMeldung{KERN_TEXT("Prim", "Start bei %1: %1 ist der erste Knoten im Baum."), {Name}}
            : TMeldung{KERN_TEXT("Prim",
                                 "Keine Kante führt mehr aus dem Baum heraus, doch %1 ist "
                                 "noch nicht verbunden: neuer Baum ab %1, dem ersten Knoten "
                                 "außerhalb."),
                       {Name}});
  }

  void Aufgenommen(const TPrim& S, const TPlatzkante& K) {
    // The numbering starts at 1, so Anzahl points at the edge just taken. Its direction follows
    // the growth of the tree, so Nach is the new node even when K stands the other way round.
    const TSchrittkennung& Neu = S.Baum.Kennung[S.Baum.Liste.Anzahl];
    Schreibe(S, TSchrittart::Aufgenommen, &K, Neu.Nach,
             {KERN_TEXT("Prim", "Leichteste Kante aus dem Baum heraus: %1; %2 kommt dazu."),
              {KanteMitGewicht(S.Graph, K.Kante), Platzname(S.Graph, Neu.Nach)}});
  }

  void Ende(const TPrim& S) {
    P.Schluss(
        {TSchrittart::Ende,
         0,
         0,
         0,
         {KERN_TEXT("Prim", "Alle Knoten sind im Baum: fertig mit %1 Kanten und dem Gewicht %2."),
          {std::to_string(S.Baum.Liste.Anzahl), Gewichtswert(S.Gewicht)}},
         {}});
  }

 private:
  TProtokoll& P;

  void Schreibe(const TPrim& S, TSchrittart Art, const TPlatzkante* K, int Platz, TMeldung Text) {
    // Asked first, so that a protocol that takes no more steps costs no picture and no edge lists.
    if (!P.NimmtAuf()) return;
    const TGraph& G = S.Graph;
    TSchritt Schritt;
    Schritt.Art = Art;
    Schritt.Text = std::move(Text);
    Schritt.Nach = Platz;
    Schritt.Bild = Baumschrittbild(G, S.Baum);
    Schritt.Bild.Pfeile = Pfeile(S.Baum);
    if (K != nullptr) {
      Schritt.Kante = K->Kante;
      // Taken from the tree rather than from K, whose Von may be the new node.
      Schritt.Von = S.Baum.Kennung[S.Baum.Liste.Anzahl].Von;
      Schritt.Bild.Kanten[static_cast<std::size_t>(K->Kante - 1)] = TKantenart::Aktuell;
    }
    std::vector<std::string> Drin;
    // First the nodes of the tree as visited, then the new one as current; the other way round,
    // the loop would paint over it.
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (!S.ImBaum[i]) continue;
      Schritt.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Besucht;
      Drin.push_back(Platzname(G, i));
    }
    Schritt.Bild.Knoten[static_cast<std::size_t>(Platz - 1)] = TKnotenart::Aktuell;
    Schritt.Bild.Daten = Baumtafel(G, S.Baum, S.Gewicht);
    Schritt.Bild.Daten.push_back({KERN_TEXT("Prim", "Im Baum: %1"), {Aufzaehlung(Drin)}});
    // Nach einer Wahl stehen da, woraus sie wählte: so sieht man den Vergleich, der sie begründet.
    const std::string Rand = Aufzaehlung(Randkanten(S, K != nullptr ? Platz : 0));
    Schritt.Bild.Daten.push_back(
        K != nullptr
            ? TMeldung{KERN_TEXT("Prim", "Zur Wahl standen, leichteste zuerst: %1"), {Rand}}
            : TMeldung{KERN_TEXT("Prim", "Kanten aus dem Baum heraus, leichteste zuerst: %1"),
                       {Rand}});
    P.Neu(std::move(Schritt));
  }

  // Die Kanten aus dem Baum heraus, als wäre Neu noch nicht darin (0: der Baum, wie er ist), nach
  // Gewicht und bei gleichem in der Folge der Liste; jede Kantenzeile einmal, auch bei doppelten
  // Namen.
  static std::vector<std::string> Randkanten(const TPrim& S, int Neu) {
    // Laufe has already marked the new node when this is called, so it is taken out again here.
    // Example: A is in the tree and A–B is taken; the list then shows A–B and A–C, but not B–C,
    // which was not yet available. The value 0 matches no place and leaves the tree as it is.
    const auto Drin = [&](int i) { return S.ImBaum[i] && i != Neu; };
    std::vector<const TPlatzkante*> Rand;
    for (const TPlatzkante& R : S.Kanten) {
      const bool Doppelt = std::any_of(Rand.begin(), Rand.end(),
                                       [&](const TPlatzkante* A) { return A->Kante == R.Kante; });
      if (Drin(R.Von) != Drin(R.Nach) && !Doppelt) Rand.push_back(&R);
    }
    // Must be stable so that ties keep the list order, as in Leichteste. The first entry after a
    // choice is therefore the edge that was taken.
    std::stable_sort(Rand.begin(), Rand.end(), [](const TPlatzkante* a, const TPlatzkante* b) {
      return a->Gewicht < b->Gewicht;
    });
    std::vector<std::string> Namen;
    Namen.reserve(Rand.size());
    for (const TPlatzkante* R : Rand)
      Namen.push_back(KanteMitGewicht(S.Graph, R->Kante));
    return Namen;
  }
};

TAnalyseergebnis Prim(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  PruefeGewichte(G);
  // Handled apart, because without nodes there is no place to start from and the run needs a valid
  // one. The protocol still gets its closing step, and the result is an empty tree of weight 0.
  if (G.AnzKnoten == 0) {
    if (P != nullptr) {
      P->Schluss({TSchrittart::Ende,
                  0,
                  0,
                  0,
                  {KERN_TEXT("Prim", "Der Graph hat keine Knoten: es gibt keinen Start.")},
                  {}});
    }
    return Spannbaumergebnis(G, {}, 0, {}, true);
  }
  TPrim S(G, Startplatz(G, A));
  if (P != nullptr) {
    TSchreiber Schreiber(*P);
    S.Laufe(Schreiber);
  } else {
    TStill Still;
    S.Laufe(Still);
  }
  // The title names the place where the run really began, from S.Start.
  return Spannbaumergebnis(G, S.Baum, S.Gewicht,
                           {KERN_TEXT("Prim", "Minimaler Spannbaum nach Prim ab %1: Gewicht %2"),
                            {Platzname(G, S.Start), Gewichtswert(S.Gewicht)}},
                           true);
}

// Unlike Kruskal, this analysis asks for a start node, which reaches the run by way of TAufruf and
// Startplatz.
const TAnalyse Eintrag{
    .Schluessel = "prim",
    .Objektname = "MI_Prim",
    .Menue = TMenue::Wege,
    .Rang = 30,
    .Titel = {KERN_TEXT("Analysen", "Minimaler Spannbaum (&Prim)")},
    .Taste = "F6",
    .Hilfe = {KERN_TEXT(
        "Analysen",
        "Baut einen minimalen Spannbaum ab dem Startknoten (sonst dem ersten): je "
        "Schritt die leichteste Kante aus dem Baum heraus, bei gleichem Gewicht die "
        "erste der Liste. Zerfällt der Graph, beginnt je Teil ein neuer Baum.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Prim: Schritt %1 von %2")},
    .Parameter = TParameter::Start,
    .Antwort = TAntwortart::Baum,
    .Fuehre = Prim,
    .Ablehnung = {KERN_TEXT("Analyse",
                            "Einen minimalen Spannbaum sucht Prim hier nur in einem "
                            "ungerichteten Graphen: Er verbindet die Knoten, gleich in "
                            "welcher Richtung; für Pfeile gilt das nicht")},
};
// Relies on Eintrag being initialised already, so it has to stay below it.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
