/*
 * Lets a learner carry out Dijkstra's algorithm and judges each move against the state reached so
 * far. A round has two phases, told apart by Aktuell: at 0 the learner picks the node that becomes
 * final, otherwise the distances of its open neighbours are entered. Pruefe judges without
 * changing anything, Ziehe then applies the allowed move, and Tipp derives a valid move from the
 * same helper functions. When the last open neighbour is done, Aktuell returns to 0 and the next
 * choice begins. The end of the file offers the checker and the worksheet text as one task.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Rundentafel.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Dijkstra wie an der Tafel, Runde für Runde: Der Schüler wählt den Knoten, der fertig wird (jeder
// mit der kleinsten vorläufigen Distanz, bei Gleichstand jeder von ihnen), dann trägt er für jeden
// Nachbarn, der noch nicht fertig ist, die vorläufige Distanz nach dieser Runde ein, mit
// Vorgänger: kürzer über den neuen Knoten, oder sie bleibt. Jeder Eintrag wird geprüft und, wenn
// falsch, mit der Rechnung erklärt.
class TDijkstrapruefer final : public TPruefer {
 public:
  TDijkstrapruefer(const TGraph& Graph, const TAufruf& A)
      : TPruefer(Graph), Wahl(LeichtesteKanten(Graph)) {
    // A start outside 1 .. AnzKnoten falls back to place 1, which exists because Dijkstrapruefer
    // runs PruefeUebbar first.
    Start = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
    // One element more than there are nodes, so that places from 1 index directly; element 0
    // belongs to no node.
    const auto n = static_cast<std::size_t>(G.AnzKnoten) + 1;
    IstFertig.assign(n, false);
    Distanz.assign(n, std::nullopt);
    Vorgaenger.assign(n, 0);
    // Only the start has a distance at first. The others stay empty, which stands for ∞ and keeps
    // them from being chosen.
    Distanz[Index(Start)] = 0;
    Tafel.Beginne(G.AnzKnoten, Start);
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    return {KERN_TEXT("Uebung",
                      "Führe Dijkstra ab %1 durch, Runde für Runde wie in der Tabelle: Wähle den "
                      "Knoten, der fertig wird (anklicken oder tippen, etwa »C«), dann trage für "
                      "jeden Nachbarn, der noch nicht fertig ist, die vorläufige Distanz und den "
                      "Vorgänger ein, etwa »D 7 C«. Zuerst »%1«."),
            {Name(Start)}};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    const int p = Z.Platz;
    // The range is checked before anything else because both phases use the place as an index.
    // Such input names no move, so Fehler stays false and it is not counted.
    if (Z.Kante != 0 || p < 1 || p > G.AnzKnoten) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Nenne einen Knoten, der fertig wird, etwa »C«, oder einen Nachbarn mit "
                         "Distanz und Vorgänger, etwa »D 7 C«.")}};
    }
    return Aktuell == 0 ? PruefeWahl(Z) : PruefeNachbar(Z);
  }

  // Relies on Pruefe having allowed this move in the present state and checks nothing again.
  void Ziehe(const TZug& Z) override {
    const int p = Z.Platz;
    if (Aktuell == 0) {
      IstFertig[Index(p)] = true;
      Folge.push_back(p);
      Tafel.Fertig(p);
      Aktuell = p;
      // The list is fixed when the round starts, after p has been marked as final. Each later
      // entry removes one node from it.
      Offen = OffeneNachbarn(p);
      for (const int v : Offen)
        Tafel.Offen(v, true);
    } else {
      // Must be worked out before the distance is overwritten. With 9 so far and 7 over the
      // current node, a later comparison would be 7 < 7, and the predecessor would never be set.
      const bool Kuerzer = Verbessert(p);
      Distanz[Index(p)] = Z.Distanz;
      // The predecessor comes from the round, not from the move: an unchanged distance may be
      // entered without one, and then the old one stays.
      if (Kuerzer) Vorgaenger[Index(p)] = Aktuell;
      Tafel.Setze(p, Z.Distanz);
      Tafel.Offen(p, false);
      std::erase(Offen, p);
    }
    // Applies to both phases: a chosen node without open neighbours ends its round at once,
    // otherwise the last entry does. Between moves, Aktuell is therefore nonzero exactly while
    // Offen has nodes.
    if (Offen.empty()) Aktuell = 0;
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    if (Abgeschlossen()) return std::nullopt;
    TZug Z;
    if (Aktuell == 0) {
      Z.Platz = Folge.empty() ? Start : Kleinster();
      return Z;
    }
    Z.Platz = Offen.front();
    Z.MitDistanz = true;
    Z.Distanz = Richtig(Z.Platz);
    // If the distance stays, an earlier round has already set the predecessor. The start, which
    // has none, cannot turn up here because it is final from the first move on.
    Z.Vorgaenger = Verbessert(Z.Platz) ? Aktuell : Vorgaenger[Index(Z.Platz)];
    return Z;
  }

  // Describes the tip from the present state, so it has to be called before that move is made.
  // With a distance in the move, Aktuell must be nonzero, since its distance is read without a
  // check.
  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    const int p = Z.Platz;
    if (!Z.MitDistanz) {
      if (Folge.empty()) {
        return {KERN_TEXT("Uebung", "Tipp: Zuerst wird der Start %1 fertig, mit der Distanz 0."),
                {Name(p)}};
      }
      return {KERN_TEXT("Uebung",
                        "Tipp: Als Nächstes wird %1 fertig: Er hat die kleinste vorläufige "
                        "Distanz, %2."),
              {Name(p), Wert(Distanz[Index(p)])}};
    }
    // The order fixes the placeholders: %1 is the node, %2 + %3 = %4 the sum over the current
    // node, %5 the distance so far, %6 the input to type. Both texts below share it.
    const std::vector<std::string> W{Name(p),
                                     Gewichtswert(*Distanz[Index(Aktuell)]),
                                     Gewichtswert(Gewicht(Aktuell, p)),
                                     Wert(Neu(p)),
                                     Wert(Bisher(p)),
                                     Eingabe(Z)};
    if (Verbessert(p)) {
      return {KERN_TEXT("Uebung", "Tipp: Prüfe %1: %2 + %3 = %4 ist kürzer als %5, also »%6«."), W};
    }
    return {KERN_TEXT("Uebung",
                      "Tipp: Prüfe %1: %2 + %3 = %4 ist nicht kürzer als %5, also bleibt es bei "
                      "»%6«."),
            W};
  }

  [[nodiscard]] bool Fertig() const override { return Abgeschlossen(); }

  // While neighbours are open, a click gives only the node; the distance still has to be typed.
  [[nodiscard]] bool KnotenklickGenuegt() const override { return Aktuell == 0; }

  // Die Tafel zeigt, was der Schüler eingetragen hat; die Zellen der Nachbarn, die in dieser
  // Runde noch zu prüfen sind, stehen offen.
  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Dijkstra", "Kante vom Vorgänger")};
    std::vector<int> V;
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      V.push_back(Vorgaenger[Index(i)]);
      // Places count from 1, the entries of the picture from 0. The same shift applies to edge
      // rows.
      const auto p = Index(i - 1);
      if (IstFertig[Index(i)]) {
        B.Knoten[p] = TKnotenart::Fertig;
      } else if (Distanz[Index(i)] && !Folge.empty()) {
        B.Knoten[p] = TKnotenart::Vorlaeufig;
      }
      const int v = Vorgaenger[Index(i)];
      // Marks the edge in the direction from the predecessor to the node, which matters in a
      // directed graph.
      if (v != 0) B.Kanten[Index(Wahl[v][i] - 1)] = TKantenart::Betont;
    }
    for (const int v : Offen)
      B.Knoten[Index(v - 1)] = TKnotenart::Geprueft;
    // Comes after the loop over all nodes, because the current node is already final and would
    // otherwise keep that marking.
    if (Aktuell != 0) B.Knoten[Index(Aktuell - 1)] = TKnotenart::Aktuell;
    B.Daten = {Rundenerklaerung()};
    // Between two rounds the table refers to the node finished last; before the first choice it
    // gets 0.
    B.Tabelle = Tafel.Tabelle(G, V, Aktuell != 0 ? Aktuell : (Folge.empty() ? 0 : Folge.back()));
    B.Unterschrift = {KERN_TEXT("Uebung", "Dijkstra ab %1: %2 von %3 Knoten fertig"),
                      {Name(Start), std::to_string(Folge.size()), std::to_string(G.AnzKnoten)}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    return {KERN_TEXT("Uebung", "Geschafft: alle kürzesten Wege ab %1"), {Name(Start)}};
  }

 private:
  // Wahl[u][v] is the edge row used from u to v, 0 if there is none. It also serves as the index
  // into G.Gewichte.
  TKantenwahl Wahl;
  int Start = 1;
  std::vector<bool> IstFertig;
  std::vector<std::optional<std::int64_t>> Distanz;  // eingetragen; leer: ∞
  // 0 means no predecessor: the start, and nodes not reached yet.
  std::vector<int> Vorgaenger;
  std::vector<int> Folge;  // die fertigen Knoten in ihrer Folge
  int Aktuell = 0;         // der Knoten dieser Runde, dessen Nachbarn geprüft werden; 0: keiner
  std::vector<int> Offen;  // seine Nachbarn, die noch zu prüfen sind
  // Ziehe keeps it in step with Distanz and Offen; Bild only reads it.
  TRundentafel Tafel;

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  // Needs an edge from u to v, so callers pass only neighbours. Weights are whole thousandths, 1.5
  // being 1500, so sums and comparisons are exact.
  [[nodiscard]] std::int64_t Gewicht(int u, int v) const {
    return G.Gewichte[Wahl[u][v]].Tausendstel;
  }
  static std::string Wert(const std::optional<std::int64_t>& d) {
    return d ? Gewichtswert(*d) : "\u221e";
  }
  // "D 7 C", wie der Schüler es tippt.
  [[nodiscard]] std::string Eingabe(const TZug& Z) const {
    return Name(Z.Platz) + " " + Gewichtswert(Z.Distanz) + " " +
           (Z.Vorgaenger != 0 ? Name(Z.Vorgaenger) : "-");
  }

  [[nodiscard]] std::vector<int> OffeneNachbarn(int u) const {
    std::vector<int> N;
    for (int v = 1; v <= G.AnzKnoten; ++v) {
      // Leaves out loops and final nodes, whose distance must no longer change. Parallel edges
      // yield one entry, since the loop runs over nodes.
      if (v != u && Wahl[u][v] != 0 && !IstFertig[Index(v)]) N.push_back(v);
    }
    return N;
  }

  // In der laufenden Runde: der Weg über den aktuellen Knoten, die Distanz bisher und was
  // danach gilt (nur echt kürzer ersetzt).
  [[nodiscard]] std::optional<std::int64_t> Neu(int v) const {
    return *Distanz[Index(Aktuell)] + Gewicht(Aktuell, v);
  }
  [[nodiscard]] std::optional<std::int64_t> Bisher(int v) const { return Distanz[Index(v)]; }
  // Ob der Weg über den aktuellen Knoten echt kürzer ist (∞ ist nie kürzer).
  [[nodiscard]] bool Verbessert(int v) const { return !Bisher(v) || *Neu(v) < *Bisher(v); }
  // The smaller of both values, the old one on a tie. With 5 at the current node and weight 2, the
  // new way is 7: an old 9 becomes 7, an old 6 stays 6.
  [[nodiscard]] std::int64_t Richtig(int v) const {
    const std::optional<std::int64_t> b = Bisher(v);
    return b && *b <= *Neu(v) ? *b : *Neu(v);
  }

  // Der erste noch nicht fertige Knoten mit der kleinsten vorläufigen Distanz; 0: keiner.
  [[nodiscard]] int Kleinster() const {
    int Wahlplatz = 0;
    for (int v = 1; v <= G.AnzKnoten; ++v) {
      const std::optional<std::int64_t>& d = Distanz[Index(v)];
      // Nodes without a distance are passed over, so a node that cannot be reached is never
      // proposed.
      if (IstFertig[Index(v)] || !d) continue;
      if (Wahlplatz == 0 || *d < *Distanz[Index(Wahlplatz)]) Wahlplatz = v;
    }
    return Wahlplatz;
  }

  [[nodiscard]] bool Abgeschlossen() const {
    // Aktuell has to be tested too: right after the start is chosen, its neighbours have no
    // distance yet and Kleinster already returns 0. Nodes out of reach keep ∞ and do not hold up
    // the end.
    return !Folge.empty() && Aktuell == 0 && Kleinster() == 0;
  }

  // Each refusal here breaks a rule of the method and counts as an error. The order matters: the
  // texts become more specific, and the later checks rely on the earlier ones.
  [[nodiscard]] TUrteil PruefeWahl(const TZug& Z) const {
    const int p = Z.Platz;
    if (Folge.empty() && p != Start) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Dijkstra beginnt beim Startknoten %1: Er wird als Erster fertig, mit "
                         "der Distanz 0."),
               {Name(Start)}},
              true};
    }
    if (IstFertig[Index(p)]) {
      return {false,
              {KERN_TEXT("Uebung", "%1 ist schon fertig, mit der Distanz %2."),
               {Name(p), Wert(Distanz[Index(p)])}},
              true};
    }
    const std::optional<std::int64_t>& d = Distanz[Index(p)];
    // Must precede the comparisons below, which read the distance without asking whether there is
    // one.
    if (!d) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 ist noch nicht erreicht: Von keinem fertigen Knoten führt eine Kante "
                         "zu %1."),
               {Name(p)}},
              true};
    }
    const int q = Kleinster();
    // Compares distances, not nodes, so any node of a tie is accepted: if B and D both have 4,
    // Kleinster returns B, yet D is allowed. q cannot be 0, because p itself is a candidate.
    if (*d > *Distanz[Index(q)]) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 ist noch nicht fertig: %2 hat die kleinere vorläufige Distanz %3."),
               {Name(p), Name(q), Wert(Distanz[Index(q)])}},
              true};
    }
    // The distance is optional when choosing, but if it is given it has to be right. The same goes
    // for the predecessor below.
    if (Z.MitDistanz && Z.Distanz != *d) {
      return {false,
              {KERN_TEXT("Uebung", "Die vorläufige Distanz von %1 ist %2, nicht %3."),
               {Name(p), Wert(d), Gewichtswert(Z.Distanz)}},
              true};
    }
    const int v = Vorgaenger[Index(p)];
    if (Z.MitDistanz && Z.Vorgaenger != 0 && Z.Vorgaenger != v) {
      return {false,
              {KERN_TEXT("Uebung", "Der Vorgänger von %1 ist %2, nicht %3."),
               {Name(p), v != 0 ? Name(v) : "\u2013", Name(Z.Vorgaenger)}},
              true};
    }
    std::vector<std::string> Nachbarn;
    // Same condition as in OffeneNachbarn, so the text names the nodes that Ziehe will then open.
    for (int v = 1; v <= G.AnzKnoten; ++v) {
      if (v != p && Wahl[p][v] != 0 && !IstFertig[Index(v)]) Nachbarn.push_back(Name(v));
    }
    if (Nachbarn.empty()) {
      return {true,
              {KERN_TEXT("Uebung",
                         "Richtig: %1 ist fertig mit der Distanz %2; kein Nachbar ist mehr zu "
                         "prüfen."),
               {Name(p), Wert(d)}}};
    }
    return {true,
            {KERN_TEXT("Uebung",
                       "Richtig: %1 ist fertig mit der Distanz %2. Prüfe jetzt seine Nachbarn: "
                       "%3."),
             {Name(p), Wert(d), Aufzaehlung(Nachbarn)}}};
  }

  // Accepts the open neighbours in any order. Input that is incomplete or names another node is
  // explained without counting; a wrong distance or predecessor counts as an error.
  [[nodiscard]] TUrteil PruefeNachbar(const TZug& Z) const {
    const int p = Z.Platz;
    const int u = Aktuell;
    const bool Offener = std::find(Offen.begin(), Offen.end(), p) != Offen.end();
    if (!Offener) {
      std::vector<std::string> Rest;
      for (const int v : Offen)
        Rest.push_back(Name(v));
      return {false,
              {KERN_TEXT("Uebung",
                         "In dieser Runde werden die Nachbarn von %1 geprüft; noch offen: %2."),
               {Name(u), Aufzaehlung(Rest)}},
              false};
    }
    if (!Z.MitDistanz) {
      return {
          false,
          {KERN_TEXT("Uebung", "Tippe die Distanz von %1 und seinen Vorgänger, etwa »%1 %2 %3«."),
           {Name(p), Gewichtswert(Richtig(p)), Name(u)}},
          false};
    }
    const std::optional<std::int64_t> b = Bisher(p);
    const std::int64_t n = *Neu(p);
    const bool Kuerzer = !b || n < *b;
    // Values for %1 to %7 in the texts below: node, distance of the current node, weight, their
    // sum, distance so far, current node, distance entered.
    const std::vector<std::string> W{Name(p),
                                     Gewichtswert(*Distanz[Index(u)]),
                                     Gewichtswert(Gewicht(u, p)),
                                     Gewichtswert(n),
                                     Wert(b),
                                     Name(u),
                                     Gewichtswert(Z.Distanz)};
    // Picks the explanation by the mistake. With 5 + 2 = 7 and 6 so far, entering 7 means a longer
    // way was taken over; with 9 so far, entering 9 means the shorter way was missed. Any other
    // number gets the general text.
    if (Z.Distanz != Richtig(p)) {
      if (!Kuerzer && Z.Distanz == n) {
        return {false,
                {KERN_TEXT("Uebung", "%1 bleibt %5, denn %2 + %3 = %4 ist nicht kürzer."), W},
                true};
      }
      if (Kuerzer && b && Z.Distanz == *b) {
        return {
            false,
            {KERN_TEXT("Uebung", "%1 wird kürzer: Über %6 sind es %2 + %3 = %4, weniger als %5."),
             W},
            true};
      }
      return {false,
              {KERN_TEXT("Uebung",
                         "Über %6 sind es %2 + %3 = %4, bisher %5: Eingetragen wird das Kleinere, "
                         "nicht %7."),
               W},
              true};
    }
    const int v = Z.Vorgaenger;
    // On a tie the old predecessor stays: if 7 is known over B and C also gives 7, naming C is
    // refused.
    const int Soll = Kuerzer ? u : Vorgaenger[Index(p)];
    // Only a shorter way needs the predecessor named. If the distance stays, leaving it out is
    // accepted.
    if (Kuerzer && v == 0) {
      return {false,
              {KERN_TEXT("Uebung", "Nenne auch den Vorgänger von %1, etwa »%1 %4 %6«."), W},
              false};
    }
    if (v != 0 && v != Soll) {
      // The second text needs an eighth value, the predecessor that stays, so the list is built
      // anew with it at the end.
      return {false,
              Kuerzer ? TMeldung{KERN_TEXT("Uebung",
                                           "Der kürzere Weg nach %1 kommt über %6: Vorgänger ist "
                                           "%6."),
                                 W}
                      : TMeldung{KERN_TEXT("Uebung",
                                           "%1 bleibt %5 mit dem Vorgänger %8: Der Weg über %6 "
                                           "ist nicht kürzer."),
                                 {W[0], W[1], W[2], W[3], W[4], W[5], W[6], Name(Soll)}},
              true};
    }
    return {true, Kuerzer ? TMeldung{KERN_TEXT("Uebung",
                                               "Richtig: %1 wird %4 über %6, denn %2 + %3 = %4 ist "
                                               "kürzer als %5."),
                                     W}
                          : TMeldung{KERN_TEXT("Uebung",
                                               "Richtig: %1 bleibt %5, denn %2 + %3 = %4 ist nicht "
                                               "kürzer."),
                                     W}};
  }
};

std::unique_ptr<TPruefer> Dijkstrapruefer(const TGraph& G, const TAufruf& A) {
  // Checked before construction, since the constructor already works on the edges and needs at
  // least one node.
  PruefeUebbar(G);
  PruefeGewichte(G);
  return std::make_unique<TDijkstrapruefer>(G, A);
}

TMeldung DijkstraBlatt(const TGraph& G, const TAufruf& A) {
  // Same fallback as in the checker, so sheet and exercise name the same start. A graph without
  // nodes is possible here, and then the name is left empty instead of reading G.Knoten.
  const int s = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
  return {KERN_TEXT("Aufgabe",
                    "Bestimme mit Dijkstra die kürzesten Wege ab %1: Trage Runde für Runde die "
                    "vorläufigen Distanzen ein, streiche verbesserte durch, umrahme die "
                    "endgültige und nenne am Ende je Knoten den Vorgänger."),
          {G.AnzKnoten > 0 ? Zeichenname(G.Knoten[s]) : std::string()}};
}

}  // namespace

// With Raum set to Runden, the two heads enclose the round columns: for five nodes the table reads
// Knoten, 1 to 5, Vorgänger. Gerichtet is set because the checker looks up edges by direction.
const TAufgabe DijkstraAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Dijkstra durchführen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du führst Dijkstra selbst durch, Runde für Runde: der Knoten, der fertig "
                        "wird, dann die vorläufigen Distanzen seiner Nachbarn; Graphen prüft jeden "
                        "Eintrag.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Distanz,
    .Raum = TAntwortraum::Runden,
    .Zeilen = 0,
    .Blatttext = DijkstraBlatt,
    .Pruefer = Dijkstrapruefer,
    .Tabellenkopf = {{KERN_TEXT("Dijkstra", "Knoten")}, {KERN_TEXT("Dijkstra", "Vorgänger")}},
    .Gerichtet = true,
};
const TAufgabenanmeldung DijkstraAngemeldet("dijkstra", DijkstraAufgabe);
