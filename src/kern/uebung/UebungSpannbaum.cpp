/*
 * Checks a minimum spanning tree that is built edge by edge, with one class for Kruskal and Prim
 * and a flag that selects the rule. Teil records which nodes are joined, ImBaum which edges are
 * taken, and Baum the tree as it grows; Ziehe updates them together. Pruefe first rejects edges
 * that break the rule, then compares the weight with the lightest permitted edge from Leichteste,
 * which Tipp uses as well. Ziehe relies on a move that Pruefe has accepted. In an unconnected
 * graph Prim also takes a node as a move, which begins the next tree.
 */
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Spannbaum.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Kruskal und Prim: Der Schüler klickt die Kanten des Baums in der Folge, in der sie dazukommen.
// Erlaubt ist jede der leichtesten Kanten, die die Regel zulässt (bei gleichem Gewicht jede von
// ihnen): So entsteht jeder minimale Spannbaum, und nur einer.
class TSpannbaumpruefer final : public TPruefer {
 public:
  TSpannbaumpruefer(const TGraph& Graph, const TAufruf& A, bool Kruskal)
      : TPruefer(Graph), Kruskal(Kruskal), Kanten(Platzkanten(Graph)) {
    // A start place outside 1 to AnzKnoten falls back to the first node; PrimBlatt applies the
    // same rule, so worksheet and checker name the same start.
    Start = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
    // One entry more than there are nodes, so that places counted from 1 index directly and entry
    // 0 stays unused.
    const auto n = static_cast<std::size_t>(G.AnzKnoten) + 1;
    Teil.assign(n, 0);
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Teil[Index(i)] = Kruskal ? i : 0;
    ImBaum.assign(static_cast<std::size_t>(G.AnzKanten) + 1, false);
    // A spanning forest has as many edges as there are nodes minus connected parts: 7 nodes in 2
    // parts need 5 edges. Fertig compares against this number.
    Noetig = G.AnzKnoten - AnzahlTeile(G);
    if (!Kruskal) Teil[Index(Start)] = 1;  // bei Prim: 1 heißt im Baum
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    if (Kruskal) {
      return {KERN_TEXT("Uebung",
                        "Baue mit Kruskal einen minimalen Spannbaum: Klicke die Kanten in der "
                        "Folge an, in der sie dazukommen, oder tippe sie ein (etwa AB), die "
                        "leichteste zuerst; eine Kante, die einen Kreis schlösse, bleibt weg. Bei "
                        "gleichem Gewicht ist jede Folge richtig.")};
    }
    return {KERN_TEXT("Uebung",
                      "Baue mit Prim ab %1 einen minimalen Spannbaum: Klicke je Schritt die "
                      "leichteste Kante an, die aus dem Baum herausführt, oder tippe sie ein "
                      "(etwa AB). Bei gleichem Gewicht ist jede von ihnen richtig."),
            {Name(Start)}};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    // A move without a valid edge number is taken as a click on a node. The test also protects
    // Kante, which indexes without a range check.
    if (Z.Kante < 1 || Z.Kante > G.AnzKanten) return PruefeKnoten(Z.Platz);
    const TPlatzkante& K = Kante(Z.Kante);
    // This local string hides the method Name within Pruefe, which is why the node names below
    // come from Platzname directly.
    const std::string Name = KanteMitGewicht(G, K.Kante);
    // Has to come before the circle tests: both ends of a taken edge are already joined, so it
    // would otherwise be reported as closing a circle and count as an error.
    if (ImBaum[Index(K.Kante)]) {
      return {false, {KERN_TEXT("Uebung", "%1 gehört schon zum Baum."), {Name}}, false};
    }
    // A loop has the same part at both ends, so without this earlier test Kruskal would report it
    // as a circle between a node and itself.
    if (K.Von == K.Nach) {
      return {false,
              {KERN_TEXT("Uebung", "%1 ist eine Schlinge und gehört nie zu einem Baum."), {Name}},
              true};
    }
    // Equal parts mean that tree edges already link both ends, so Kreis finds a path between them
    // to show.
    if (Kruskal && Teil[Index(K.Von)] == Teil[Index(K.Nach)]) {
      return {false,
              {KERN_TEXT("Uebung", "%1 schlösse den Kreis %2: %3 und %4 sind schon verbunden."),
               {Name, Kreis(K.Von, K.Nach), Platzname(G, K.Von), Platzname(G, K.Nach)}},
              true};
    }
    // For Prim exactly one end may be in the tree. One flag is enough even with several trees: a
    // new one begins only when no edge leads out of the earlier ones, so two marked ends of an
    // edge lie in the same tree.
    if (!Kruskal) {
      const bool a = Teil[Index(K.Von)] != 0;
      const bool b = Teil[Index(K.Nach)] != 0;
      if (a && b) {
        return {false,
                {KERN_TEXT("Uebung", "%1 schlösse einen Kreis: %2 und %3 sind schon im Baum."),
                 {Name, Platzname(G, K.Von), Platzname(G, K.Nach)}},
                true};
      }
      if (!a && !b) {
        return {false,
                {KERN_TEXT("Uebung",
                           "%1 führt nicht aus dem Baum heraus: Weder %2 noch %3 gehört schon "
                           "dazu."),
                 {Name, Platzname(G, K.Von), Platzname(G, K.Nach)}},
                true};
      }
    }
    const TPlatzkante* Beste = Leichteste();
    // Only a strictly heavier edge is refused, so ties stay free: with permitted edges of weight
    // 3, 3 and 5, either 3 passes and the 5 does not. The edge is known to be permitted by now, so
    // the texts can blame the weight alone.
    if (Beste != nullptr && K.Gewicht > Beste->Gewicht) {
      const std::vector<std::string> W{Name, KanteMitGewicht(G, Beste->Kante)};
      return {false,
              Kruskal ? TMeldung{KERN_TEXT("Uebung",
                                           "%1 ist noch nicht dran: %2 ist leichter und schließt "
                                           "keinen Kreis."),
                                 W}
                      : TMeldung{KERN_TEXT("Uebung",
                                           "%1 ist nicht die leichteste Kante aus dem Baum "
                                           "heraus: %2 ist leichter."),
                                 W},
              true};
    }
    if (Kruskal) return {true, {KERN_TEXT("Uebung", "Richtig: %1 kommt dazu."), {Name}}};
    // Exactly one end is in the tree at this point, so the other one is the new node.
    const int Neu = Teil[Index(K.Von)] != 0 ? K.Nach : K.Von;
    return {true, {KERN_TEXT("Uebung", "Richtig: %1; %2 kommt dazu."), {Name, Platzname(G, Neu)}}};
  }

  void Ziehe(const TZug& Z) override {
    // Only Prim gets here, with a node that PruefeKnoten has accepted. No edge is added, so the
    // count that Fertig reads stays the same.
    if (Z.Kante < 1) {
      Teil[Index(Z.Platz)] = 1;  // Prim: ein neuer Baum
      return;
    }
    const TPlatzkante& K = Kante(Z.Kante);
    ImBaum[Index(K.Kante)] = true;
    // Kruskal keeps the direction in which the edge stands in the graph's list; Prim goes from the
    // end in the tree to the new node. This must be settled before Teil changes below, because
    // afterwards both ends are marked.
    const int Von = Kruskal ? (G.Knoten[K.Von] == G.Kanten[K.Kante].Knoten1 ? K.Von : K.Nach)
                    : Teil[Index(K.Von)] != 0 ? K.Von
                                              : K.Nach;
    NimmInBaum(G, Baum, K, Von);
    Gewicht += K.Gewicht;
    if (Kruskal) {
      // Both part numbers are copied first, because the loop overwrites the entry of K.Nach
      // itself. With parts 1, 2, 2, 4 and an edge between places 1 and 2, every 2 becomes 1,
      // giving 1, 1, 1, 4.
      const int a = Teil[Index(K.Von)];
      const int b = Teil[Index(K.Nach)];
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        if (Teil[Index(i)] == b) Teil[Index(i)] = a;
      }
    } else {
      Teil[Index(K.Von)] = Teil[Index(K.Nach)] = 1;
    }
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    // Must come first: in a finished tree Leichteste finds nothing either, and the hint would ask
    // for a new root that is not needed, such as an isolated node.
    if (Fertig()) return std::nullopt;
    TZug Z;
    if (const TPlatzkante* K = Leichteste()) {
      Z.Kante = K->Kante;
    } else {
      // Only Prim reaches this. While Kruskal still lacks edges, some edge joins two different
      // parts, so Leichteste has a result.
      Z.Platz = NeueWurzel();
    }
    return Z;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    if (Z.Kante < 1) {
      return {KERN_TEXT("Uebung", "Tipp: Ein neuer Baum beginnt bei %1."), {Name(Z.Platz)}};
    }
    return {KERN_TEXT("Uebung", "Tipp: Als Nächstes kommt %1 dazu."),
            {KanteMitGewicht(G, Z.Kante)}};
  }

  // Counts edges, not nodes, so Prim can finish without visiting an isolated node: a triangle plus
  // a single node is done after 2 edges if it starts in the triangle.
  [[nodiscard]] bool Fertig() const override { return Baum.Liste.Anzahl >= Noetig; }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "deine Baumkante")};
    // The tree's steps and the edge numbers count from 1, the picture's edges and nodes from 0,
    // hence the - 1 here and below.
    for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
      B.Kanten[Index(Baum.Kennung[j].Kante - 1)] = TKantenart::Betont;
    // Arrows and visited nodes are shown for Prim alone, since in Kruskal Teil holds part numbers
    // and is never 0 for a node.
    if (!Kruskal) {
      B.Pfeile = Pfeile(Baum);
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        if (Teil[Index(i)] != 0) B.Knoten[Index(i - 1)] = TKnotenart::Besucht;
      }
    }
    B.Daten = Baumtafel(G, Baum, Gewicht);
    B.Unterschrift = {KERN_TEXT("Uebung", "Dein Baum: %1, Gewicht %2"),
                      {Baumkantentext(Baum), Gewichtswert(Gewicht)}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    const std::vector<std::string> W{Gewichtswert(Gewicht)};
    return AnzahlTeile(G) > 1
               ? TMeldung{KERN_TEXT("Uebung",
                                    "Geschafft: ein minimaler Spannwald mit dem Gewicht %1"),
                          W}
               : TMeldung{
                     KERN_TEXT("Uebung", "Geschafft: ein minimaler Spannbaum mit dem Gewicht %1"),
                     W};
  }

  // Getippt "AB": die leichteste Kante zwischen beiden, die noch nicht im Baum ist.
  [[nodiscard]] int KanteZwischen(int a, int b) const override {
    // With two edges AB of weight 3 and 5, the first "AB" means the 3 and, once that is taken, the
    // next one means the 5, which Pruefe then rejects as a circle. If no free edge fits, the base
    // class decides.
    const TPlatzkante* Beste = nullptr;
    for (const TPlatzkante& K : Kanten) {
      const bool Passt = (K.Von == a && K.Nach == b) || (K.Von == b && K.Nach == a);
      if (Passt && !ImBaum[Index(K.Kante)] && (Beste == nullptr || K.Gewicht < Beste->Gewicht))
        Beste = &K;
    }
    return Beste != nullptr ? Beste->Kante : TPruefer::KanteZwischen(a, b);
  }

 private:
  bool Kruskal;
  std::vector<TPlatzkante> Kanten;  // je Kantenzeile genau eine, weil jeder Name einmal steht
  int Start = 1;
  // Kruskal: der Teil je Platz; Prim: 1 im Baum, 0 draußen.
  std::vector<int> Teil;
  std::vector<bool> ImBaum;  // [k]
  int Noetig = 0;
  TWeg Baum;
  std::int64_t Gewicht = 0;

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  [[nodiscard]] std::string Name(int p) const { return Platzname(G, p); }
  // Edge number k sits at position k - 1, which holds only while Kanten has one entry per edge in
  // list order; sorting it by weight would break this.
  [[nodiscard]] const TPlatzkante& Kante(int k) const { return Kanten[Index(k - 1)]; }

  // Was die Regel jetzt erlaubt: Kruskal jede Kante zwischen zwei Teilen, Prim jede aus dem
  // Baum heraus; davon die leichteste, bei gleichem Gewicht die erste der Liste.
  [[nodiscard]] const TPlatzkante* Leichteste() const {
    // Searches the whole list anew each time, because every move changes which edges are
    // permitted. The strict < keeps the first of equally light edges. The pointer leads into
    // Kanten, which stays unchanged after construction; nullptr means that no edge is permitted.
    const TPlatzkante* Beste = nullptr;
    for (const TPlatzkante& K : Kanten) {
      if (K.Von == K.Nach || ImBaum[Index(K.Kante)]) continue;
      const bool Erlaubt = Kruskal ? Teil[Index(K.Von)] != Teil[Index(K.Nach)]
                                   : (Teil[Index(K.Von)] != 0) != (Teil[Index(K.Nach)] != 0);
      if (Erlaubt && (Beste == nullptr || K.Gewicht < Beste->Gewicht)) Beste = &K;
    }
    return Beste;
  }

  // The first node outside all trees in list order; 0 if there is none.
  [[nodiscard]] int NeueWurzel() const {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (Teil[Index(i)] == 0) return i;
    }
    return 0;
  }

  [[nodiscard]] TUrteil PruefeKnoten(int p) const {
    if (p < 1 || p > G.AnzKnoten) return {};
    // A node is a valid move only when Prim is stuck and edges are still missing. Then an
    // untouched part with at least two nodes remains, so NeueWurzel finds a place. An isolated
    // node may come up first; it is accepted, and the next root follows at once.
    if (!Kruskal && !Fertig() && Leichteste() == nullptr) {
      const int w = NeueWurzel();
      if (p == w)
        return {true, {KERN_TEXT("Uebung", "Richtig: Ein neuer Baum beginnt bei %1."), {Name(p)}}};
      return {false,
              {KERN_TEXT("Uebung",
                         "Keine Kante führt mehr aus dem Baum heraus; ein neuer Baum beginnt beim "
                         "ersten Knoten außerhalb, %1."),
               {Name(w)}},
              true};
    }
    return {false, {KERN_TEXT("Uebung", "Klicke eine Kante an oder tippe sie ein, etwa AB.")}};
  }

  // Der Weg im Wald von a nach b und zurück: "A–B–C–A".
  [[nodiscard]] std::string Kreis(int a, int b) const {
    // Breadth-first search over the tree edges chosen so far. Vorher holds the predecessor of each
    // place, and 0 means not reached; a is entered as its own predecessor so that the search does
    // not return to it.
    std::vector<int> Vorher(Index(G.AnzKnoten) + 1, 0);
    std::vector<int> Schlange{a};
    Vorher[Index(a)] = a;
    for (std::size_t Kopf = 0; Kopf < Schlange.size(); ++Kopf) {
      // Copied as a number, since push_back below may move the contents of Schlange and a
      // reference would no longer be valid.
      const int u = Schlange[Kopf];
      for (int j = 1; j <= Baum.Liste.Anzahl; ++j) {
        const TSchrittkennung& K = Baum.Kennung[j];
        // The opposite end if this edge touches u, otherwise 0; edges are followed both ways,
        // whatever direction they were stored in.
        const int v = K.Von == u ? K.Nach : K.Nach == u ? K.Von : 0;
        if (v != 0 && Vorher[Index(v)] == 0) {
          Vorher[Index(v)] = u;
          Schlange.push_back(v);
        }
      }
    }
    std::vector<std::string> Namen{Name(a)};
    std::vector<int> Rueck;
    // Walks back from b, so the places come in reverse and are turned round below. With tree edges
    // 1-2 and 2-3, Kreis(1, 3) collects 3, 2 and yields the names of 1, 2, 3, 1. The test for 0
    // ends the walk if b was not reached.
    for (int v = b; v != a && v != 0; v = Vorher[Index(v)])
      Rueck.push_back(v);
    for (auto i = Rueck.rbegin(); i != Rueck.rend(); ++i)
      Namen.push_back(Name(*i));
    Namen.push_back(Name(a));
    return Verbunden(Namen, "\u2013");
  }
};

void PruefeSpannbaum(const TGraph& G) {
  PruefeUebbar(G);
  PruefeGewichte(G);
  // The difference is 0 when each node is a part of its own, so there are no edges or only loops.
  // Noetig would then be 0 and the exercise finished before the first move.
  if (G.AnzKnoten - AnzahlTeile(G) == 0) {
    throw EGraphFehler(Fehlercode::NichtZuUeben,
                       {KERN_TEXT("Uebung",
                                  "Dieser Graph hat keine Kante zwischen zwei Knoten; es gibt "
                                  "nichts zu verbinden")},
                       {KERN_TEXT("Uebung", "„Neue Aufgabe“ erzeugt einen Graphen, der passt.")});
  }
}

// Both factories test the graph first and differ only in the flag; an exception from the test
// means that no checker is built.
std::unique_ptr<TPruefer> Kruskalpruefer(const TGraph& G, const TAufruf& A) {
  PruefeSpannbaum(G);
  return std::make_unique<TSpannbaumpruefer>(G, A, true);
}

std::unique_ptr<TPruefer> Primpruefer(const TGraph& G, const TAufruf& A) {
  PruefeSpannbaum(G);
  return std::make_unique<TSpannbaumpruefer>(G, A, false);
}

TMeldung KruskalBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Bestimme mit Kruskal einen minimalen Spannbaum: Gib die Kanten in der Folge "
                    "an, in der sie dazukommen, und sein Gewicht.")};
}

TMeldung PrimBlatt(const TGraph& G, const TAufruf& A) {
  const int s = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
  // In an empty graph s is still 1, so the node count is tested before G.Knoten[s] is read; the
  // name then stays empty.
  return {KERN_TEXT("Aufgabe",
                    "Bestimme mit Prim ab %1 einen minimalen Spannbaum: Gib die Kanten in der "
                    "Folge an, in der sie dazukommen, und sein Gewicht."),
          {G.AnzKnoten > 0 ? Zeichenname(G.Knoten[s]) : std::string()}};
}

}  // namespace

const TAufgabe KruskalAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Spannbaum nach K&ruskal bauen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du baust selbst einen minimalen Spannbaum nach Kruskal, Kante für Kante; "
                        "Graphen prüft jede.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = KruskalBlatt,
    .Pruefer = Kruskalpruefer,
};
// Has to follow the definition of KruskalAufgabe, as objects in one source file are initialised
// from top to bottom; the same goes for Prim below.
const TAufgabenanmeldung KruskalAngemeldet("kruskal", KruskalAufgabe);

const TAufgabe PrimAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Spannbaum nach &Prim bauen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du baust selbst einen minimalen Spannbaum nach Prim, Kante für Kante; "
                        "Graphen prüft jede.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = PrimBlatt,
    .Pruefer = Primpruefer,
};
const TAufgabenanmeldung PrimAngemeldet("prim", PrimAufgabe);
