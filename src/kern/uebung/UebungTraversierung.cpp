/*
 * Guides a learner through depth-first or breadth-first search, in which the next node is fixed at
 * every step. Naechster works out that step on a copy of the stack or queue and returns it as a
 * TErwartet; Pruefe compares the move with it, Tipp offers it, and Ziehe carries it out. Pruefe
 * changes nothing, so Ziehe must follow an accepted move. An undirected search goes on with new
 * trees until the nodes run out, a directed one ends with those reachable from the start. Two
 * factories choose the kind of search, and the objects at the end register both tasks.
 */
#include <optional>
#include <string>
#include <vector>

#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

// True if the names rise strictly in list order: A, C, D passes, A, C, B fails at the third node,
// and two equal neighbours fail as well. Fewer than two nodes count as alphabetical. The search
// itself goes by list order; this result decides whether a text may call that order alphabetical.
bool Alphabetisch(const TGraph& G) {
  for (int i = 2; i <= G.AnzKnoten; ++i) {
    // Compared as unsigned char, because plain char may be signed and would then sort codes above
    // 127 before the letters.
    if (static_cast<unsigned char>(G.Knoten[i - 1]) >= static_cast<unsigned char>(G.Knoten[i]))
      return false;
  }
  return true;
}

namespace {

// Tiefen- und Breitensuche: Die Regel legt jeden Schritt fest (Nachbarn in der Folge der Liste,
// neue Bäume ab dem ersten unbesuchten Knoten). Der Prüfer führt die Regel selbst, mit Stapel
// oder Schlange, und erklärt an ihr, warum ein anderer Knoten nicht der nächste ist.
class TSuchpruefer final : public TPruefer {
 public:
  // The order of the body matters: Besucht needs its size before Besuche writes to it, and
  // Erreichbare needs Start, M and the size of Besucht.
  TSuchpruefer(const TGraph& Graph, const TAufruf& A, bool Tief)
      : TPruefer(Graph), Tief(Tief), M(Graph.Adjazenzmatrix()) {
    // A start outside the list falls back to the first node: with 5 nodes, both 0 and 6 become 1.
    // Startname applies the same rule, so the sheet and the exercise agree.
    Start = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
    Besucht.assign(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
    // The start counts as visited from the outset, so the learner begins with the second node and
    // Folge is not empty afterwards. Bild relies on that.
    Besuche(Start);
    // An undirected search opens new trees and so reaches the whole list; a directed one stays
    // with what the arrows reach from Start.
    Ziel = G.Gerichtet ? Erreichbare() : G.AnzKnoten;
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    const std::vector<std::string> W{Name(Start)};
    if (G.Gerichtet) return AuftragGerichtet();
    if (Tief) {
      return Alphabetisch(G)
                 ? TMeldung{KERN_TEXT("Uebung",
                                      "Führe die Tiefensuche ab %1 durch: Klicke die Knoten in "
                                      "der Reihenfolge an, in der die Suche sie erreicht (oder "
                                      "die Baumkante dorthin), oder tippe sie ein. Bei mehreren "
                                      "Möglichkeiten alphabetisch."),
                            W}
                 : TMeldung{KERN_TEXT("Uebung",
                                      "Führe die Tiefensuche ab %1 durch: Klicke die Knoten in "
                                      "der Reihenfolge an, in der die Suche sie erreicht (oder "
                                      "die Baumkante dorthin), oder tippe sie ein. Bei mehreren "
                                      "Möglichkeiten in der Reihenfolge der Liste der Knoten."),
                            W};
    }
    return Alphabetisch(G)
               ? TMeldung{KERN_TEXT("Uebung",
                                    "Führe die Breitensuche ab %1 durch: Klicke die Knoten in der "
                                    "Reihenfolge an, in der die Suche sie erreicht (oder die "
                                    "Baumkante dorthin), oder tippe sie ein. Bei mehreren "
                                    "Möglichkeiten alphabetisch."),
                          W}
               : TMeldung{KERN_TEXT("Uebung",
                                    "Führe die Breitensuche ab %1 durch: Klicke die Knoten in der "
                                    "Reihenfolge an, in der die Suche sie erreicht (oder die "
                                    "Baumkante dorthin), oder tippe sie ein. Bei mehreren "
                                    "Möglichkeiten in der Reihenfolge der Liste der Knoten."),
                          W};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    // Comes before Naechster, which has no next node to offer once the search is over; the
    // explanations further down need a real one.
    if (Fertig()) {
      return {false, {KERN_TEXT("Uebung", "Alle Knoten sind besucht: Die Suche ist fertig.")}};
    }
    const TErwartet E = Naechster();
    int p = Z.Platz;
    if (G.Gerichtet && Z.Kante >= 1 && Z.Kante <= G.AnzKanten) {
      // An empty result means that the arrow leads from a visited to an unvisited node that is not
      // the expected one. Its target is then judged below like a clicked node.
      if (std::optional<TUrteil> U = PruefePfeil(Z.Kante, E)) return *U;
      p = EindeutigerPlatz(G, G.Kanten[Z.Kante].Knoten2);
    } else if (Z.Kante >= 1 && Z.Kante <= G.AnzKanten) {
      // Kantenzug writes p when it returns no verdict, so the tests below then work with the
      // unvisited end of the edge instead of Z.Platz.
      if (std::optional<TUrteil> U = Kantenzug(Z, E, p)) return *U;
    }
    if (p < 1 || p > G.AnzKnoten) return {};
    // Naming the node is enough: the learner need not say over which edge the search arrives,
    // since E already holds the parent.
    if (p == E.Knoten) return Richtig(E);
    // Must precede the explanations, since several of them speak of p as unvisited.
    if (Besucht[Index(p)]) {
      return {false, {KERN_TEXT("Uebung", "%1 ist schon besucht."), {Name(p)}}, true};
    }
    if (G.Gerichtet && E.Eltern != 0) {
      // The order of these names fixes the placeholders: %1 the chosen node, %2 the parent, %3 the
      // expected node, %4 the nodes that drop out first. FalscherKnoten builds its list in the
      // same order.
      return FalschGerichtet(
          E, p, {Name(p), Name(E.Eltern), Name(E.Knoten), Aufzaehlung(Namen(E.Fertig))});
    }
    return FalscherKnoten(p, E);
  }

  // Carries out the expected step, whatever place Z names; from Z it takes nothing but the edge.
  // It must therefore be called with a move that Pruefe has accepted.
  void Ziehe(const TZug& Z) override {
    const TErwartet E = Naechster();
    // Takes over the stack or queue without the finished nodes. This has to happen before Besuche
    // appends the new node, or the assignment would wipe it out again.
    Vorrat = E.Vorrat;
    Kopf = E.Kopf;
    if (E.Eltern != 0) {
      int k = KanteZwischen(E.Eltern, E.Knoten);
      // With parallel edges the clicked one is kept for the picture, provided it really leads from
      // parent to child; otherwise the edge found by KanteZwischen stands.
      if (Z.Kante >= 1 && FuehrtVon(G, G.Kanten[Z.Kante], G.Knoten[E.Eltern], G.Knoten[E.Knoten]))
        k = Z.Kante;
      Baum.push_back({k, E.Eltern, E.Knoten});
    }
    Besuche(E.Knoten);
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    if (Fertig()) return std::nullopt;
    const TErwartet E = Naechster();
    TZug Z;
    Z.Platz = E.Knoten;
    // Without a parent, Kante and Vorgaenger are left as they are; Tipptext reads a Vorgaenger of
    // 0 as the start of a new tree.
    if (E.Eltern != 0) {
      Z.Kante = KanteZwischen(E.Eltern, E.Knoten);
      Z.Vorgaenger = E.Eltern;
    }
    return Z;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    if (Z.Vorgaenger == 0) {
      return {KERN_TEXT("Uebung", "Tipp: Ein neuer Baum beginnt bei %1."), {Name(Z.Platz)}};
    }
    // The edge is written as its two end names, parent first: from A to C it reads AC, even if the
    // graph stores the edge the other way round.
    return {KERN_TEXT("Uebung", "Tipp: Als Nächstes kommt %1, über %2."),
            {Name(Z.Platz), Name(Z.Vorgaenger) + Name(Z.Platz)}};
  }

  // Compares with Ziel, not with the number of nodes, so that a directed search can end while
  // unreachable nodes remain.
  [[nodiscard]] bool Fertig() const override { return static_cast<int>(Folge.size()) == Ziel; }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "deine Baumkante")};
    TWeg Weg;
    std::vector<std::string> Kanten;
    for (const TSchrittkennung& S : Baum) {
      // Runs from parent to child, so the arrows drawn from Weg show the direction of the search
      // even in an undirected graph.
      Weg.Anhaengen(TKante{G.Knoten[S.Von], G.Knoten[S.Nach]}, S);
      // Edge numbers start at 1 and B.Kanten at 0; an entry without a valid number must not reach
      // the subtraction.
      if (S.Kante >= 1) B.Kanten[Index(S.Kante - 1)] = TKantenart::Betont;
      Kanten.push_back(Name(S.Von) + Name(S.Nach));
    }
    B.Pfeile = Pfeile(Weg);
    for (const int p : Folge)
      B.Knoten[Index(p - 1)] = TKnotenart::Besucht;
    // Overwrites the Besucht mark of the latest node, so it has to follow the loop. No test for an
    // empty Folge is needed, since the constructor has visited the start.
    B.Knoten[Index(Folge.back() - 1)] = TKnotenart::Aktuell;
    const std::string Reihenfolge = Aufzaehlung(Namen(Folge));
    // Skips what has left the queue: Vorrat 1, 2, 3 with Kopf 1 shows 2, 3. For the stack Kopf
    // stays 0 and the whole of it is shown. Nodes without unvisited neighbours still appear here
    // until the next move removes them.
    std::vector<int> Rest(Vorrat.begin() + static_cast<std::ptrdiff_t>(Kopf), Vorrat.end());
    B.Unterschrift = {KERN_TEXT("Uebung", "Deine Reihenfolge: %1"), {Reihenfolge}};
    B.Daten = {{KERN_TEXT("Uebung", "Besucht in dieser Folge: %1"), {Reihenfolge}},
               Tief ? TMeldung{KERN_TEXT("Schritte", "Stapel (unten … oben): %1"),
                               {Aufzaehlung(Namen(Rest))}}
                    : TMeldung{KERN_TEXT("Schritte", "Schlange (vorn … hinten): %1"),
                               {Aufzaehlung(Namen(Rest))}},
               {KERN_TEXT("Schritte", "Baumkanten: %1"), {Aufzaehlung(Kanten)}}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    // Can hold in a directed graph only, because otherwise Ziel equals the number of nodes. With 7
    // nodes and Ziel 5 the message reports 2 as not reachable.
    if (Ziel < G.AnzKnoten) {
      return {KERN_TEXT("Uebung",
                        "Geschafft: alle %1 Knoten, die von %2 aus entlang der Pfeile erreichbar "
                        "sind, in der richtigen Reihenfolge; %3 nicht erreichbar"),
              {std::to_string(Ziel), Name(Start), std::to_string(G.AnzKnoten - Ziel)}};
    }
    return {KERN_TEXT("Uebung", "Geschafft: alle %1 Knoten in der richtigen Reihenfolge"),
            {std::to_string(G.AnzKnoten)}};
  }

 private:
  bool Tief;
  // Row is the start and column the end: M[a][b] > 0 means that the search may go from a to b. In
  // a directed graph M[b][a] can differ.
  TMatrix M;
  int Start = 1;
  int Ziel = 0;               // so viele Knoten besucht die Suche; gerichtet nur die erreichbaren
  std::vector<bool> Besucht;  // [p]
  std::vector<int> Folge;     // besuchte Plätze in ihrer Folge
  // One entry per tree edge, as edge number, parent and child. The root of a tree adds none, so
  // Baum is shorter than Folge by the number of trees begun.
  std::vector<TSchrittkennung> Baum;
  // Stapel (Tiefensuche, oben am Ende) oder Schlange (Breitensuche, vorn bei Kopf).
  std::vector<int> Vorrat;
  // The queue moves this index forward instead of erasing entries at the front; in depth-first
  // search it stays 0.
  std::size_t Kopf = 0;

  // Der nächste Knoten nach der Regel und was bis dahin geschieht.
  struct TErwartet {
    // 0 means that no node is left to visit.
    int Knoten = 0;
    int Eltern = 0;           // 0: ein neuer Baum
    std::vector<int> Fertig;  // was vorher vom Stapel geht oder die Schlange verlässt
    // Ziehe copies this into the member of the same name; the parent is still in it, because it
    // may have further unvisited neighbours.
    std::vector<int> Vorrat;  // Stapel oder Schlange danach, vor dem neuen Knoten
    std::size_t Kopf = 0;
  };

  // Eine Kante als Zug: richtig als Baumkante, falsch mit Grund, sonst gilt ihr unbesuchtes
  // Ende als der Knoten des Zugs (p).
  [[nodiscard]] std::optional<TUrteil> Kantenzug(const TZug& Z, const TErwartet& E, int& p) const {
    const int a = EindeutigerPlatz(G, G.Kanten[Z.Kante].Knoten1);
    const int b = EindeutigerPlatz(G, G.Kanten[Z.Kante].Knoten2);
    // Either direction is right, since the edge is undirected. The ends are compared, not the edge
    // number, so a parallel edge between the same two nodes is accepted too.
    if (E.Eltern != 0 && ((a == E.Eltern && b == E.Knoten) || (b == E.Eltern && a == E.Knoten))) {
      return Richtig(E);
    }
    const bool AB = Besucht[Index(a)];
    const bool BB = Besucht[Index(b)];
    const std::vector<std::string> K{Kantenname(G, Z.Kante)};
    if (AB && BB) {
      return TUrteil{
          false,
          {KERN_TEXT("Uebung",
                     "Beide Enden von %1 sind schon besucht; eine Baumkante führt zu einem "
                     "unbesuchten Knoten."),
           K},
          true};
    }
    if (!AB && !BB) {
      return TUrteil{false,
                     {KERN_TEXT("Uebung",
                                "%1 beginnt bei keinem besuchten Knoten; eine Baumkante führt von "
                                "einem besuchten zu einem unbesuchten."),
                      K},
                     true};
    }
    // Exactly one end is visited at this point, as the two tests above have dealt with both and
    // neither.
    p = AB ? b : a;
    // Right node, wrong way there: if the search reaches C from B, clicking the edge between A and
    // C is refused and BC is named as the tree edge. Without this test Pruefe would accept the
    // move for its node alone.
    if (p == E.Knoten && E.Eltern != 0) {
      return TUrteil{
          false,
          {KERN_TEXT("Uebung",
                     "Der nächste Knoten ist %1, aber die Suche kommt von %2 dorthin, nicht "
                     "von %3: Die Baumkante ist %4."),
           {Name(p), Name(E.Eltern), Name(AB ? a : b), Name(E.Eltern) + Name(p)}},
          true};
    }
    return std::nullopt;
  }

  // Warum p nicht der nächste Knoten ist.
  [[nodiscard]] TUrteil FalscherKnoten(int p, const TErwartet& E) const {
    // For a new tree there is no parent, so %2 becomes the expected root instead; that also avoids
    // asking for the name of place 0.
    const std::vector<std::string> W{Name(p), Name(E.Eltern == 0 ? E.Knoten : E.Eltern),
                                     Name(E.Knoten), Aufzaehlung(Namen(E.Fertig))};
    // Has to come first, because the tests below use E.Eltern as a row of M.
    if (E.Eltern == 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Von den besuchten Knoten aus ist kein unbesuchter mehr erreichbar: Ein "
                         "neuer Baum beginnt beim ersten unbesuchten Knoten der Liste, %2."),
               W},
              true};
    }
    // Both nodes are unvisited neighbours of the parent. ErsterUnbesuchter searches upwards, so
    // the expected one must stand earlier in the list, as the message says.
    if (M[E.Eltern][p] > 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Von %2 aus sind %3 und %1 noch unbesucht; %3 kommt zuerst, weil er in "
                         "der Liste der Knoten vor %1 steht."),
               W},
              true};
    }
    return Tief ? TiefFalsch(p, E, W) : BreitFalsch(p, E, W);
  }

  // Expects that p is not a neighbour of the parent, which FalscherKnoten has just ruled out. The
  // reasons then go from backtracking, through a neighbour of a node deeper in the stack, to no
  // link with the stack at all.
  [[nodiscard]] TUrteil TiefFalsch(int p, const TErwartet& E,
                                   const std::vector<std::string>& W) const {
    // Only chooses between the singular and the plural sentence.
    const bool EinFertiger = E.Fertig.size() == 1;
    if (!E.Fertig.empty()) {
      return {false,
              (EinFertiger
                   ? TMeldung{KERN_TEXT("Uebung",
                                        "%4 hat keinen unbesuchten Nachbarn mehr, also geht die "
                                        "Tiefensuche zurück zu %2. Von %2 geht es weiter, und %1 "
                                        "ist kein Nachbar von %2."),
                              W}
                   : TMeldung{KERN_TEXT("Uebung",
                                        "%4 haben keinen unbesuchten Nachbarn mehr, also geht die "
                                        "Tiefensuche zurück zu %2. Von %2 geht es weiter, und %1 "
                                        "ist kein Nachbar von %2."),
                              W}),
              true};
    }
    // Nothing was popped here, so the parent is on top. With stack 1, 2, 3 and p next to 1, the
    // learner has gone back too early while 3 still has an unvisited neighbour.
    for (const int s : E.Vorrat) {
      if (M[s][p] > 0) {
        return {false,
                {KERN_TEXT("Uebung",
                           "Noch nicht zurück: %2 hat noch einen unbesuchten Nachbarn. Die "
                           "Tiefensuche geht erst zurück, wenn der oberste Knoten des Stapels "
                           "keinen mehr hat."),
                 W},
                true};
      }
    }
    return {false,
            {KERN_TEXT("Uebung",
                       "%1 ist kein Nachbar von %2; die Tiefensuche geht von %2, oben auf dem "
                       "Stapel, zu einem unbesuchten Nachbarn weiter."),
             W},
            true};
  }

  // The counterpart of TiefFalsch for the queue, again for a p that is not a neighbour of the
  // parent. Here the parent is the node at the front.
  [[nodiscard]] TUrteil BreitFalsch(int p, const TErwartet& E,
                                    const std::vector<std::string>& W) const {
    const bool EinFertiger = E.Fertig.size() == 1;
    const int e = E.Eltern;
    if (!E.Fertig.empty()) {
      return {false,
              (EinFertiger
                   ? TMeldung{KERN_TEXT("Uebung",
                                        "%4 hat keinen unbesuchten Nachbarn mehr und verlässt die "
                                        "Schlange; vorn steht jetzt %2, und %1 ist kein Nachbar "
                                        "von %2."),
                              W}
                   : TMeldung{KERN_TEXT("Uebung",
                                        "%4 haben keinen unbesuchten Nachbarn mehr und verlassen "
                                        "die Schlange; vorn steht jetzt %2, und %1 ist kein "
                                        "Nachbar von %2."),
                              W}),
              true};
    }
    // Starts at the front, since the entries before Kopf have left the queue. If several waiting
    // nodes are neighbours of p, the one nearest the front is named.
    for (std::size_t j = E.Kopf; j < E.Vorrat.size(); ++j) {
      const int s = E.Vorrat[j];
      if (s != e && M[s][p] > 0) {
        return {false,
                {KERN_TEXT("Uebung",
                           "Erst kommen alle unbesuchten Nachbarn von %2 dran, der vorn in der "
                           "Schlange steht; %1 ist ein Nachbar von %5, der weiter hinten steht."),
                 {W[0], W[1], W[2], W[3], Name(s)}},
                true};
      }
    }
    return {false,
            {KERN_TEXT("Uebung", "%1 ist kein Nachbar von %2, der vorn in der Schlange steht."), W},
            true};
  }

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  // The three updates belong together. A node is marked as soon as it is reached, so it enters
  // Vorrat once even if several neighbours lead to it. Appending suits both searches: the end is
  // the top of the stack and the back of the queue.
  void Besuche(int p) {
    Besucht[Index(p)] = true;
    Folge.push_back(p);
    Vorrat.push_back(p);
  }

  // Settles ties by list order: of the neighbours 2, 4 and 5 with 2 already visited, it returns 4.
  // 0 means that a is finished.
  [[nodiscard]] int ErsterUnbesuchter(int a) const {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (M[a][i] > 0 && !Besucht[Index(i)]) return i;
    }
    return 0;
  }

  // Changes no member, so Pruefe and Tipp may call it as often as they like. Take edges 1–2, 1–3,
  // 2–4. Depth-first after 1, 2, 4: 4 and 2 are popped, and 3 follows with parent 1. Breadth-first
  // after 1, 2, 3: 1 leaves the queue, and 4 follows with parent 2.
  [[nodiscard]] TErwartet Naechster() const {
    TErwartet E;
    E.Vorrat = Vorrat;
    E.Kopf = Kopf;
    // With the stack E.Kopf stays 0, so the condition then simply asks whether the stack still
    // holds anything.
    while (E.Kopf < E.Vorrat.size()) {
      const int a = Tief ? E.Vorrat.back() : E.Vorrat[E.Kopf];
      const int q = ErsterUnbesuchter(a);
      if (q != 0) {
        E.Knoten = q;
        E.Eltern = a;
        return E;
      }
      // Records the finished nodes in the order in which they drop out; the explanations list them
      // as %4.
      E.Fertig.push_back(a);
      if (Tief) {
        E.Vorrat.pop_back();
      } else {
        ++E.Kopf;
      }
    }
    // Gerichtet endet die Suche bei den Knoten, die vom Start aus erreichbar sind.
    for (int i = 1; i <= G.AnzKnoten && E.Knoten == 0 && !G.Gerichtet; ++i) {
      // The loop stops at the first hit, so this is the earliest unvisited node in the list.
      // Eltern stays 0, which marks a new tree.
      if (!Besucht[Index(i)]) E.Knoten = i;
    }
    // Knoten is still 0 here if the graph is directed or no unvisited node remains.
    return E;
  }

  // Counts the nodes that the arrows reach from Start, including Start itself. Arrows 1→2, 2→3 and
  // 4→1 with start 1 give 3, since nothing leads to 4. It keeps its own marks, so the learner's
  // progress in Besucht is untouched, and the order of the visits does not affect the count.
  [[nodiscard]] int Erreichbare() const {
    std::vector<bool> Erreicht(Besucht.size(), false);
    std::vector<int> Offen{Start};
    Erreicht[Index(Start)] = true;
    int Anzahl = 1;
    while (!Offen.empty()) {
      const int a = Offen.back();
      Offen.pop_back();
      for (int b = 1; b <= G.AnzKnoten; ++b) {
        if (M[a][b] == 0 || Erreicht[Index(b)]) continue;
        // Marked when added, not when taken out, so a node with two incoming arrows is still
        // counted once.
        Erreicht[Index(b)] = true;
        ++Anzahl;
        Offen.push_back(b);
      }
    }
    return Anzahl;
  }

  [[nodiscard]] TMeldung AuftragGerichtet() const {
    const std::vector<std::string> W{Name(Start)};
    const TMeldung Tiefe = Alphabetisch(G)
                               ? TMeldung{KERN_TEXT("Uebung",
                                                    "Führe die Tiefensuche ab %1 entlang der "
                                                    "Pfeile durch: Klicke die Knoten in der "
                                                    "Reihenfolge an, in der die Suche sie "
                                                    "erreicht (oder den Pfeil dorthin), oder tippe "
                                                    "sie ein. Bei mehreren Möglichkeiten "
                                                    "alphabetisch."),
                                          W}
                               : TMeldung{KERN_TEXT("Uebung",
                                                    "Führe die Tiefensuche ab %1 entlang der "
                                                    "Pfeile durch: Klicke die Knoten in der "
                                                    "Reihenfolge an, in der die Suche sie "
                                                    "erreicht (oder den Pfeil dorthin), oder tippe "
                                                    "sie ein. Bei mehreren Möglichkeiten in der "
                                                    "Reihenfolge der Liste der Knoten."),
                                          W};
    const TMeldung Breite = Alphabetisch(G)
                                ? TMeldung{KERN_TEXT("Uebung",
                                                     "Führe die Breitensuche ab %1 entlang der "
                                                     "Pfeile durch: Klicke die Knoten in der "
                                                     "Reihenfolge an, in der die Suche sie "
                                                     "erreicht (oder den Pfeil dorthin), oder "
                                                     "tippe sie ein. Bei mehreren Möglichkeiten "
                                                     "alphabetisch."),
                                           W}
                                : TMeldung{KERN_TEXT("Uebung",
                                                     "Führe die Breitensuche ab %1 entlang der "
                                                     "Pfeile durch: Klicke die Knoten in der "
                                                     "Reihenfolge an, in der die Suche sie "
                                                     "erreicht (oder den Pfeil dorthin), oder "
                                                     "tippe sie ein. Bei mehreren Möglichkeiten "
                                                     "in der Reihenfolge der Liste der Knoten."),
                                           W};
    // Both texts have been built by now; Tief merely picks one.
    return Tief ? Tiefe : Breite;
  }

  // Ein angeklickter Pfeil: richtig nur in seiner Richtung, vom besuchten Knoten weg. Leer, wenn
  // er zu einem unbesuchten Knoten führt; dann zählt dieser.
  [[nodiscard]] std::optional<TUrteil> PruefePfeil(int k, const TErwartet& E) const {
    const int a = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
    const int b = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
    // Unlike Kantenzug this accepts one direction, from parent to expected node, because an arrow
    // cannot be followed backwards.
    if (a == E.Eltern && b == E.Knoten) return Richtig(E);
    const std::vector<std::string> W{Kantenname(G, k), Name(a), Name(b)};
    // Tested before the target, so an arrow pointing from an unvisited to a visited node is
    // refused for its start, not for its end.
    if (!Besucht[Index(a)]) {
      return TUrteil{false,
                     {KERN_TEXT("Uebung",
                                "Der Pfeil %1 geht von %2 aus, und %2 ist noch nicht besucht: "
                                "Die Suche folgt nur Pfeilen, die bei einem besuchten Knoten "
                                "beginnen."),
                      W},
                     true};
    }
    if (Besucht[Index(b)]) {
      return TUrteil{false,
                     {KERN_TEXT("Uebung",
                                "Der Pfeil %1 führt zu %3, und %3 ist schon besucht; eine "
                                "Baumkante führt zu einem unbesuchten Knoten."),
                      W},
                     true};
    }
    // The start is visited and the target is the expected node, yet the arrow does not come from
    // the parent. Returning empty here would let Pruefe accept the move for its target alone.
    if (b == E.Knoten) {
      return TUrteil{false,
                     {KERN_TEXT("Uebung",
                                "Der nächste Knoten ist %1, aber die Suche kommt von %2 dorthin, "
                                "nicht von %3: Die Baumkante ist %4."),
                      {Name(b), Name(E.Eltern), Name(a), Name(E.Eltern) + Name(b)}},
                     true};
    }
    return std::nullopt;
  }

  // Ein falscher Knoten im gerichteten Graphen: Es zählen nur Pfeile, die vom Knoten weg führen.
  [[nodiscard]] TUrteil FalschGerichtet(const TErwartet& E, int p,
                                        const std::vector<std::string>& W) const {
    const int e = E.Eltern;
    // The same tie as in FalscherKnoten: both targets are open, and the earlier one in the list
    // comes first.
    if (M[e][p] > 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Von %2 aus führen Pfeile zu %3 und %1, beide unbesucht; %3 kommt zuerst, "
                         "weil er in der Liste der Knoten vor %1 steht."),
               W},
              true};
    }
    // Reached when no arrow leads from the parent to p, so the one found here runs the opposite
    // way. With arrows in both directions the test above has already answered.
    if (M[p][e] > 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Der Pfeil zwischen %2 und %1 führt von %1 nach %2, nicht von %2 weg: Die "
                         "Suche folgt den Pfeilen nur in ihrer Richtung. Als Nächster kommt %3."),
               W},
              true};
    }
    if (Tief) {
      // An empty Fertig means that the search goes on from the node it stood at; otherwise the
      // text must first explain why it went back, and names the finished nodes.
      return {false,
              E.Fertig.empty()
                  ? TMeldung{KERN_TEXT("Uebung",
                                       "Von %2, oben auf dem Stapel, führt kein Pfeil zu %1; die "
                                       "Tiefensuche geht entlang eines Pfeils zu %3 weiter."),
                             W}
                  : TMeldung{KERN_TEXT("Uebung",
                                       "Von %4 führt kein Pfeil mehr zu einem unbesuchten Knoten; "
                                       "die Tiefensuche geht zurück zu %2, und von %2 führt kein "
                                       "Pfeil zu %1, aber einer zu %3."),
                             W},
              true};
    }
    // The same distinction for the queue: with an empty Fertig the front is unchanged, otherwise
    // finished nodes have left and the parent has moved up.
    return {false,
            E.Fertig.empty()
                ? TMeldung{KERN_TEXT("Uebung",
                                     "Von %2, vorn in der Schlange, führt kein Pfeil zu %1; die "
                                     "Breitensuche geht entlang eines Pfeils zu %3 weiter."),
                           W}
                : TMeldung{KERN_TEXT("Uebung",
                                     "Von %4 führt kein Pfeil mehr zu einem unbesuchten Knoten; "
                                     "vorn in der Schlange steht jetzt %2, und von %2 führt kein "
                                     "Pfeil zu %1, aber einer zu %3."),
                           W},
            true};
  }

  // Builds the praise from the expected step alone, so a clicked node and a clicked tree edge get
  // the same answer.
  [[nodiscard]] TUrteil Richtig(const TErwartet& E) const {
    if (E.Eltern == 0) {
      return {true,
              {KERN_TEXT("Uebung", "Richtig: Ein neuer Baum beginnt bei %1."), {Name(E.Knoten)}}};
    }
    return {true,
            {KERN_TEXT("Uebung", "Richtig: %1 ist besucht, über die Baumkante %2."),
             {Name(E.Knoten), Name(E.Eltern) + Name(E.Knoten)}}};
  }
};

std::unique_ptr<TPruefer> Tiefenpruefer(const TGraph& G, const TAufruf& A) {
  // Must run before the checker is built, since its constructor already visits a node and fills M.
  // Breitenpruefer keeps the same order.
  PruefeUebbar(G);
  return std::make_unique<TSuchpruefer>(G, A, true);
}

std::unique_ptr<TPruefer> Breitenpruefer(const TGraph& G, const TAufruf& A) {
  PruefeUebbar(G);
  return std::make_unique<TSuchpruefer>(G, A, false);
}

std::string Startname(const TGraph& G, const TAufruf& A) {
  // Without nodes there is no place 1 to fall back on, so the name stays empty.
  if (G.AnzKnoten == 0) return {};
  return Zeichenname(G.Knoten[A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1]);
}

// On paper the learner gives the tree edges in order, whereas the exercise on screen asks for the
// nodes. The tie rule is worded by the same test as in Auftrag.
TMeldung TiefensucheBlatt(const TGraph& G, const TAufruf& A) {
  return Alphabetisch(G) ? TMeldung{KERN_TEXT("Aufgabe",
                                              "Führe die Tiefensuche ab %1 durch; bei mehreren "
                                              "Möglichkeiten alphabetisch. Gib die Baumkanten in "
                                              "ihrer Reihenfolge an."),
                                    {Startname(G, A)}}
                         : TMeldung{KERN_TEXT("Aufgabe",
                                              "Führe die Tiefensuche ab %1 durch; bei mehreren "
                                              "Möglichkeiten in der Reihenfolge der Liste der "
                                              "Knoten. Gib die Baumkanten in ihrer Reihenfolge "
                                              "an."),
                                    {Startname(G, A)}};
}

TMeldung BreitensucheBlatt(const TGraph& G, const TAufruf& A) {
  return Alphabetisch(G) ? TMeldung{KERN_TEXT("Aufgabe",
                                              "Führe die Breitensuche ab %1 durch; bei mehreren "
                                              "Möglichkeiten alphabetisch. Gib die Baumkanten in "
                                              "ihrer Reihenfolge an."),
                                    {Startname(G, A)}}
                         : TMeldung{KERN_TEXT("Aufgabe",
                                              "Führe die Breitensuche ab %1 durch; bei mehreren "
                                              "Möglichkeiten in der Reihenfolge der Liste der "
                                              "Knoten. Gib die Baumkanten in ihrer Reihenfolge "
                                              "an."),
                                    {Startname(G, A)}};
}

}  // namespace

const TAufgabe TiefensucheAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Tiefensuche durchführen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du führst die Tiefensuche selbst durch, Knoten für Knoten; Graphen prüft "
                        "die Reihenfolge.")},
    .Bedarf = TBedarf::Zusammenhaengend,
    .Zugart = TZugart::Knoten,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = TiefensucheBlatt,
    .Pruefer = Tiefenpruefer,
    .Gerichtet = true,
};
// Needs TiefensucheAufgabe to be initialised already, which its definition further up in the same
// translation unit ensures.
const TAufgabenanmeldung TiefensucheAngemeldet("tiefensuche", TiefensucheAufgabe);

// Differs from the depth-first task in its texts, sheet function and factory; the requirements and
// the answer space are the same.
const TAufgabe BreitensucheAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Breitensuche durchführen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du führst die Breitensuche selbst durch, Knoten für Knoten; Graphen prüft "
                        "die Reihenfolge.")},
    .Bedarf = TBedarf::Zusammenhaengend,
    .Zugart = TZugart::Knoten,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = BreitensucheBlatt,
    .Pruefer = Breitenpruefer,
    .Gerichtet = true,
};
const TAufgabenanmeldung BreitensucheAngemeldet("breitensuche", BreitensucheAufgabe);
