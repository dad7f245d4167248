/*
 * Runs depth-first and breadth-first search with one template that reports its events to a
 * visitor. Traversiere picks the visitor: an empty one without a protocol, or a writer that turns
 * the events into texts and pictures. The traversal owns the search state and passes it on as
 * const, with visited marks and tree edges updated before they are reported. The writer keeps its
 * own stack or queue, rebuilt purely from the events, so it depends on their order. The result is
 * the list of tree edges in the order they were found.
 */
#include "algorithmen/Traversierung.h"

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"

namespace {

// Was eine Traversierung weiß; Beobachter lesen es, ändern es aber nicht.
struct TSuchstand {
  explicit TSuchstand(const TGraph& G) : Graph(G), Matrix(G.Adjazenzmatrix()) {}

  const TGraph& Graph;
  // Fetched once for the whole traversal; both searches treat an entry of 0 or below as no edge.
  TMatrix Matrix;
  TFeld<bool, MaxKnoten> Besucht;
  TWeg Baum;  // die Baumkanten in ihrer Folge
};

// Die Ereignisse einer Traversierung, wie Boost.Graph sie einem Besucher meldet. Diese Fassung
// tut nichts; ohne Aufzeichnung streicht der Übersetzer jeden Aufruf.
struct TStillerBesucher {
  // Not virtual: TSchreiber hides these functions by name, and the template calls them on the
  // concrete type. A misspelt name there would still compile and silently leave the empty version
  // in effect.
  void Wurzel(const TSuchstand& /*S*/, int /*Platz*/) {}
  void Baumkante(const TSuchstand& /*S*/, int /*Von*/, int /*Nach*/) {}
  void Uebergangen(const TSuchstand& /*S*/, int /*Von*/, int /*Nach*/) {}
  void Fertig(const TSuchstand& /*S*/, int /*Platz*/) {}     // Tiefensuche
  void Entnommen(const TSuchstand& /*S*/, int /*Platz*/) {}  // Breitensuche
  void Ende(const TSuchstand& /*S*/) {}
};

// Der eine Algorithmus beider Suchen; der Besucher erfährt jeden Schritt.
template <class TBesucher>
class TTraversierung {
 public:
  // The visitor is held by reference and must outlive the traversal.
  TTraversierung(const TGraph& G, TBesucher& B) : S(G), B(B) {}

  TWeg Wald(int Start, bool Tief) {
    const TGraph& G = S.Graph;
    const auto Baum = [&](int s) {
      // The loop below offers Start again; this check keeps it from becoming a root twice.
      if (S.Besucht[s]) return;
      S.Besucht[s] = true;
      B.Wurzel(S, s);
      if (Tief) {
        Besuche(s);
      } else {
        Breitendurchlauf(s);
      }
    };
    // A Start outside 1..AnzKnoten is passed over: an undirected graph then begins at place 1, a
    // directed one gets no tree. With undirected edges 1–2 and 3–4, Start 3 gives the tree edges
    // 3→4, 1→2.
    if (Start >= 1 && Start <= G.AnzKnoten) Baum(Start);
    // Im gerichteten Graphen zählt, was von Start aus erreichbar ist; kein neuer Baum.
    for (int s = 1; s <= G.AnzKnoten && !G.Gerichtet; ++s)
      Baum(s);
    B.Ende(S);
    return S.Baum;
  }

 private:
  TSuchstand S;
  TBesucher& B;

  void Baumkante(int Von, int Nach) {
    const char a = S.Graph.Knoten[Von];
    const char b = S.Graph.Knoten[Nach];
    // The edge is in Baum and Nach is marked before the visitor hears of it, because the writer's
    // picture reads both. The mark also keeps either search from taking the node a second time.
    S.Baum.Anhaengen(TKante{a, b}, {ErsteKante(S.Graph, a, b), Von, Nach});
    S.Besucht[Nach] = true;
    B.Baumkante(S, Von, Nach);
  }

  // Requires that a is already marked. In an undirected graph the way back to the parent is
  // reported as passed over: for a single edge 1–2 the events are Baumkante(1, 2), Uebergangen(2,
  // 1), Fertig(2), Fertig(1). Each node is entered at most once, so the recursion is at most
  // AnzKnoten deep.
  void Besuche(int a) {
    for (int i = 1; i <= S.Graph.AnzKnoten; ++i) {
      if (S.Matrix[a][i] <= 0) continue;
      if (S.Besucht[i]) {
        B.Uebergangen(S, a, i);
        continue;
      }
      Baumkante(a, i);
      Besuche(i);
    }
    B.Fertig(S, a);
  }

  void Breitendurchlauf(int Wurzel) {
    TFeld<int, MaxKnoten> Schlange;
    // Kopf is the next slot to take, Ende the last one filled; the queue is empty once Kopf passes
    // Ende. Nodes are marked when they enter, not when they leave, so each takes one slot at most:
    // with edges 1–2, 1–3 and 2–3, node 3 is queued from 1 and passed over from 2.
    int Kopf = 1;
    int Ende = 1;
    Schlange[Ende] = Wurzel;
    while (Kopf <= Ende) {
      const int a = Schlange[Kopf++];
      B.Entnommen(S, a);
      for (int i = 1; i <= S.Graph.AnzKnoten; ++i) {
        if (S.Matrix[a][i] <= 0) continue;
        if (S.Besucht[i]) {
          B.Uebergangen(S, a, i);
          continue;
        }
        Baumkante(a, i);
        Schlange[++Ende] = i;
      }
    }
  }
};

// Schreibt die Schritte auf: jeder mit Satz und Bild, dazu Stapel oder Schlange und die Menge der
// besuchten Knoten in der Tafel. Stapel und Schlange führt er selbst aus den Ereignissen.
class TSchreiber : public TStillerBesucher {
 public:
  // Tief has to be the same value that Wald receives, as it decides whether the texts speak of a
  // stack or a queue.
  TSchreiber(TProtokoll& P, bool Tief) : P(P), Tief(Tief) {}

  void Wurzel(const TSuchstand& S, int s) {
    // Each tree starts with a fresh range holding the root alone; after a breadth-first tree
    // VorratAnfang stands past VorratEnde.
    VorratAnfang = 1;
    VorratEnde = 1;
    Vorrat[1] = s;
    if (S.Graph.Gerichtet) {
      Schreibe(S, TSchrittart::Start, s, 0,
               Tief ? TMeldung{KERN_TEXT("Schritte",
                                         "Die Suche beginnt bei %1 und folgt den Pfeilen: %1 ist "
                                         "besucht und kommt auf den Stapel."),
                               {Platzname(S.Graph, s)}}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Die Suche beginnt bei %1 und folgt den Pfeilen: %1 ist "
                                         "besucht und kommt in die Schlange."),
                               {Platzname(S.Graph, s)}});
      return;
    }
    Schreibe(S, TSchrittart::Start, s, 0,
             Tief ? TMeldung{KERN_TEXT("Schritte",
                                       "Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 ist "
                                       "besucht und kommt auf den Stapel."),
                             {Platzname(S.Graph, s)}}
                  : TMeldung{KERN_TEXT("Schritte",
                                       "Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 ist "
                                       "besucht und kommt in die Schlange."),
                             {Platzname(S.Graph, s)}});
  }

  void Baumkante(const TSuchstand& S, int a, int i) {
    // Appending serves both searches: it is a push on the stack and an entry at the back of the
    // queue.
    Vorrat[++VorratEnde] = i;
    Schreibe(S, TSchrittart::Schritt, a, i,
             Tief ? TMeldung{KERN_TEXT("Schritte",
                                       "Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht "
                                       "und liegt oben auf dem Stapel."),
                             Namen(S.Graph, a, i)}
                  : TMeldung{KERN_TEXT("Schritte",
                                       "Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht "
                                       "und kommt hinten in die Schlange."),
                             Namen(S.Graph, a, i)});
  }

  void Uebergangen(const TSuchstand& S, int a, int i) {
    if (S.Graph.Gerichtet && a != i) {
      Schreibe(
          S, TSchrittart::Uebersprungen, a, i,
          {KERN_TEXT("Schritte", "Von %1 aus führt der Pfeil %2 zu %3, schon besucht: übergangen."),
           Namen(S.Graph, a, i)});
      return;
    }
    Schreibe(S, TSchrittart::Uebersprungen, a, i,
             a == i ? TMeldung{KERN_TEXT("Schritte",
                                         "Die Schlinge %2 an %1 führt zu %1 selbst, schon "
                                         "besucht: übergangen."),
                               Namen(S.Graph, a, i)}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Von %1 aus führt %2 zu %3, schon besucht: übergangen."),
                               Namen(S.Graph, a, i)});
  }

  void Fertig(const TSuchstand& S, int a) {
    // Nodes finish in the reverse order of entering, so a is on top here. After the decrement
    // Vorrat[VorratEnde] is the node the search returns to, and a VorratEnde of 0 means that a was
    // the root.
    --VorratEnde;
    if (S.Graph.Gerichtet) {
      Schreibe(S, TSchrittart::Rueckkehr, a, 0,
               VorratEnde >= 1
                   ? TMeldung{KERN_TEXT("Schritte",
                                        "Von %1 führt kein Pfeil mehr zu einem unbesuchten Knoten; "
                                        "%1 wird vom Stapel genommen: zurück zu %2."),
                              {Platzname(S.Graph, a), Platzname(S.Graph, Vorrat[VorratEnde])}}
                   : TMeldung{KERN_TEXT("Schritte",
                                        "Von %1 führt kein Pfeil mehr zu einem unbesuchten Knoten; "
                                        "%1 wird vom Stapel genommen, der Stapel ist leer."),
                              {Platzname(S.Graph, a)}});
      return;
    }
    if (VorratEnde >= 1) {
      Schreibe(S, TSchrittart::Rueckkehr, a, 0,
               {KERN_TEXT("Schritte",
                          "%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel "
                          "genommen: zurück zu %2."),
                {Platzname(S.Graph, a), Platzname(S.Graph, Vorrat[VorratEnde])}});
    } else {
      Schreibe(S, TSchrittart::Rueckkehr, a, 0,
               {KERN_TEXT("Schritte",
                          "%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel "
                          "genommen; der Stapel ist leer, der Baum ab %1 ist fertig."),
                {Platzname(S.Graph, a)}});
    }
  }

  void Entnommen(const TSuchstand& S, int a) {
    // Only the front moves and the slot keeps its value, so Vorrat[1] is still the root when Ende
    // names it.
    ++VorratAnfang;
    Schreibe(S, TSchrittart::Entnahme, a, 0,
             S.Graph.Gerichtet
                 ? TMeldung{KERN_TEXT("Schritte",
                                      "%1 kommt vorn aus der Schlange; die Pfeile von %1 aus "
                                      "werden der Reihe nach angesehen."),
                            {Platzname(S.Graph, a)}}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "%1 kommt vorn aus der Schlange; seine Nachbarn werden der "
                                      "Reihe nach angesehen."),
                            {Platzname(S.Graph, a)}});
  }

  void Ende(const TSuchstand& S) {
    TSchritt Schluss;
    Schluss.Art = TSchrittart::Ende;
    const std::vector<int> Fehlend = Unbesucht(S);
    // After a Start inside the list, unvisited nodes remain only in a directed graph, since the
    // undirected loop starts a tree at each of them. Placeholders go by the position of the
    // argument, not by their place in the sentence: %1 is the edge text although it comes last.
    Schluss.Text =
        S.Graph.AnzKnoten <= 0
            ? TMeldung{KERN_TEXT("Schritte", "Der Graph hat keine Knoten: nichts zu tun."), {}}
        : Fehlend.empty()
            ? TMeldung{KERN_TEXT("Schritte",
                                 "Alle Knoten sind besucht. Baumkanten in ihrer Folge: %1."),
                       {Baumkantentext(S.Baum)}}
            : TMeldung{KERN_TEXT("Schritte",
                                 "Alles, was die Suche von %2 aus über Pfeile erreicht, ist "
                                 "besucht. Nicht erreichbar: %3. Baumkanten in ihrer Folge: %1."),
                       {Baumkantentext(S.Baum), Platzname(S.Graph, Vorrat[1]),
                        Platznamen(S.Graph, Fehlend)}};
    // Ohne Bild: als letzter Schritt zeigt er das Bild des Ergebnisses.
    P.Schluss(std::move(Schluss));
  }

 private:
  TProtokoll& P;
  bool Tief;
  TFeld<int, MaxKnoten> Vorrat;  // Stapel (unten … oben) bzw. Schlange (vorn … hinten)
  // The range VorratAnfang..VorratEnde is what is waiting; 1 and 0 make it empty before the first
  // root. In a depth-first search VorratAnfang stays 1.
  int VorratAnfang = 1;
  int VorratEnde = 0;

  static std::vector<int> Unbesucht(const TSuchstand& S) {
    std::vector<int> Fehlend;
    for (int i = 1; i <= S.Graph.AnzKnoten; ++i) {
      if (!S.Besucht[i]) Fehlend.push_back(i);
    }
    return Fehlend;
  }

  static std::vector<std::string> Namen(const TGraph& G, int a, int i) {
    // Die Kante in Gehrichtung, wie der Schritt sie nimmt.
    return {Platzname(G, a),
            Zeichenname(G.Knoten[a]) + (G.Gerichtet ? "→" : "") + Zeichenname(G.Knoten[i]),
            Platzname(G, i)};
  }

  void Schreibe(const TSuchstand& S, TSchrittart Art, int Von, int Nach, TMeldung Text) {
    if (!P.NimmtAuf()) return;
    TSchritt Schritt;
    Schritt.Art = Art;
    Schritt.Von = Von;
    Schritt.Nach = Nach;
    if (Nach != 0) Schritt.Kante = ErsteKante(S.Graph, S.Graph.Knoten[Von], S.Graph.Knoten[Nach]);
    Schritt.Text = std::move(Text);
    // Nach einer Baumkante steht die Tiefensuche schon im erreichten Knoten.
    const bool Weiter = Tief && Art == TSchrittart::Schritt;
    Schritt.Bild = Bild(S, Weiter ? Nach : Von, Schritt.Kante);
    P.Neu(std::move(Schritt));
  }

  // Baumkanten nummeriert, besuchte Knoten, der aktuelle, und die Tafel mit Stapel oder
  // Schlange und der Menge der besuchten Knoten.
  TBildzustand Bild(const TSuchstand& S, int Aktuell, int Kante) const {
    const TGraph& G = S.Graph;
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "Baumkante"), {}};
    for (int j = 1; j <= S.Baum.Liste.Anzahl; ++j) {
      const int k = S.Baum.Kennung[j].Kante;
      if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
    }
    B.Pfeile = Pfeile(S.Baum);
    // Painted after the tree edges, so that the edge just taken stands out although it is already
    // in Baum; in the same way the current node is painted over Besucht.
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    std::vector<std::string> Besuchte;
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (!S.Besucht[i]) continue;
      B.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Besucht;
      Besuchte.push_back(Platzname(G, i));
    }
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    std::vector<std::string> Vorn;
    for (int j = VorratAnfang; j <= VorratEnde; ++j)
      Vorn.push_back(Platzname(G, Vorrat[j]));
    B.Daten = {
        Tief ? TMeldung{KERN_TEXT("Schritte", "Stapel (unten … oben): %1"), {Aufzaehlung(Vorn)}}
             : TMeldung{KERN_TEXT("Schritte", "Schlange (vorn … hinten): %1"), {Aufzaehlung(Vorn)}},
        {KERN_TEXT("Schritte", "Besucht: %1"), {Aufzaehlung(Besuchte)}},
        {KERN_TEXT("Schritte", "Baumkanten: %1"), {Baumkantentext(S.Baum)}}};
    return B;
  }
};

TWeg Traversiere(const TGraph& G, int Start, TProtokoll* P, bool Tief) {
  // Without a protocol no text or picture is ever built. The visitor has no say in the search, so
  // both branches return the same tree.
  if (P == nullptr) {
    TStillerBesucher Still;
    return TTraversierung<TStillerBesucher>(G, Still).Wald(Start, Tief);
  }
  TSchreiber Schreiber(*P, Tief);
  return TTraversierung<TSchreiber>(G, Schreiber).Wald(Start, Tief);
}

}  // namespace

TWeg TiefensucheWeg(const TGraph& G, int Start, TProtokoll* P) {
  return Traversiere(G, Start, P, true);
}

TWeg BreitensucheWeg(const TGraph& G, int Start, TProtokoll* P) {
  return Traversiere(G, Start, P, false);
}

// Relies on the default arguments for Start and protocol and returns only the edge list; the
// Kennung entries with edge number and places are dropped.
TKantenliste TGraph::Tiefensuche() const {
  return TiefensucheWeg(*this).Liste;
}

TKantenliste TGraph::Breitensuche() const {
  return BreitensucheWeg(*this).Liste;
}
