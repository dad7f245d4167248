/*
 * Lets a learner build a topological order node by node and judges every move by the arrows whose
 * start is not yet placed. The factory first turns away undirected graphs and graphs with a cycle
 * by throwing EGraphFehler, then builds the checker. Steht and Folge hold the progress: Ziehe
 * changes them, while Pruefe, Tipp, Fertig and Bild read them. Pruefe leaves the state alone, so
 * an accepted move must still be passed to Ziehe before the next one is judged.
 */
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "algorithmen/Topologisch.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Topologisch sortieren: Der Schüler nennt die Knoten nacheinander. Erlaubt ist jeder Knoten, in
// den kein Pfeil von einem noch fehlenden Knoten führt – nicht nur der, den Kahn wählte; jede
// solche Folge ist eine topologische Reihenfolge. Der Tipp folgt Kahn: der erste Knoten seiner
// Reihenfolge, der schon kommen darf.
class TTopopruefer final : public TPruefer {
 public:
  // Places count from 1, so Steht gets one slot more than there are nodes: 4 nodes give 5 entries,
  // and slot 0 stays unused.
  explicit TTopopruefer(const TGraph& Graph)
      : TPruefer(Graph),
        Pfeile(Platzkanten(Graph)),
        Kahn(TopologischeReihenfolge(Graph).Reihenfolge),
        Steht(static_cast<std::size_t>(Graph.AnzKnoten) + 1, false) {}

  [[nodiscard]] TMeldung Auftrag() const override {
    return {KERN_TEXT("Uebung",
                      "Bringe die Knoten in eine topologische Reihenfolge: Klicke sie nacheinander "
                      "an oder tippe sie ein. Ein Knoten darf erst kommen, wenn jeder Knoten, von "
                      "dem ein Pfeil zu ihm führt, schon in der Reihenfolge steht.")};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    if (Z.Kante != 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Nenne einen Knoten, keinen Pfeil: Welcher Knoten kommt als Nächster?")},
              false};
    }
    const int p = Z.Platz;
    // Must come before the first access to Steht: a negative place would turn into a huge index.
    if (p < 1 || p > G.AnzKnoten) return {};
    // A placed node has no missing predecessor left, so without this test it would be accepted a
    // second time.
    if (Steht[Index(p)]) {
      return {false, {KERN_TEXT("Uebung", "%1 steht schon in der Reihenfolge."), {Name(p)}}, true};
    }
    const int k = FehlenderVorgaenger(p);
    if (k != 0) {
      // k counts rows of Pfeile from 1, hence k - 1; the message needs the number of the edge
      // itself, K.Kante.
      const TPlatzkante& K = Pfeile[Index(k - 1)];
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 kann noch nicht kommen: Der Pfeil %2 führt von %3 zu %1, und %3 steht "
                         "noch nicht in der Reihenfolge."),
               {Name(p), Kantenname(G, K.Kante), Name(K.Von)}},
              true};
    }
    // Ziehe has not run yet, so the new position is one past the current length: with two nodes
    // placed, the third is announced.
    return {true,
            {KERN_TEXT("Uebung",
                       "Richtig: %1 kommt an Stelle %2; jeder Pfeil zu %1 kommt von einem Knoten "
                       "davor."),
             {Name(p), std::to_string(Folge.size() + 1)}}};
  }

  // Checks nothing itself: the place must be valid and not yet placed. A repeated node would
  // lengthen Folge, and Fertig would count it as progress.
  void Ziehe(const TZug& Z) override {
    Steht[Index(Z.Platz)] = true;
    Folge.push_back(Z.Platz);
  }

  // Stays useful when the learner leaves Kahn's order. With arrows 1→3 and 2→3 and Kahn 1, 2, 3,
  // placing 2 first gives the tip 1, and after that 3.
  [[nodiscard]] std::optional<TZug> Tipp() const override {
    for (const int p : Kahn) {
      if (!Steht[Index(p)] && FehlenderVorgaenger(p) == 0) return TZug{.Platz = p};
    }
    return std::nullopt;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    return {KERN_TEXT("Uebung",
                      "Tipp: In %1 führt kein Pfeil mehr von einem Knoten, der noch fehlt; %1 kann "
                      "als Nächster kommen."),
            {Name(Z.Platz)}};
  }

  [[nodiscard]] bool Fertig() const override {
    return static_cast<int>(Folge.size()) == G.AnzKnoten;
  }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "Pfeil von einem Knoten, der schon steht")};
    for (const TPlatzkante& K : Pfeile) {
      // Edge numbers start at 1, the entries of B.Kanten at 0; the same shift applies to B.Knoten
      // below.
      if (Steht[Index(K.Von)]) B.Kanten[Index(K.Kante - 1)] = TKantenart::Betont;
    }
    for (const int p : Folge)
      B.Knoten[Index(p - 1)] = TKnotenart::Besucht;
    // Has to follow the loop, which has just marked this node as Besucht. Before the first move
    // Folge is empty and back() would be undefined.
    if (!Folge.empty()) B.Knoten[Index(Folge.back() - 1)] = TKnotenart::Aktuell;
    // Wie bei Kahn: die Eingangsgrade ohne die Pfeile der Knoten, die schon stehen.
    std::vector<std::string> Grade;
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      if (!Steht[Index(p)]) Grade.push_back(Name(p) + " " + std::to_string(Eingangsgrad(p)));
    }
    const std::string Reihenfolge = Aufzaehlung(Namen(Folge));
    B.Unterschrift = {KERN_TEXT("Uebung", "Deine Reihenfolge: %1"), {Reihenfolge}};
    B.Daten = {{KERN_TEXT("Uebung", "Reihenfolge: %1"), {Reihenfolge}},
               {KERN_TEXT("Uebung", "Eingangsgrade der übrigen Knoten: %1"), {Aufzaehlung(Grade)}}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    return {KERN_TEXT("Uebung", "Geschafft: alle %1 Knoten in einer topologischen Reihenfolge"),
            {std::to_string(G.AnzKnoten)}};
  }

 private:
  std::vector<TPlatzkante> Pfeile;
  std::vector<int> Kahn;
  std::vector<bool> Steht;  // [p]
  std::vector<int> Folge;

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  // Die erste Zeile (ab 1 in Pfeile) eines Pfeils zu p von einem Knoten, der noch fehlt; 0: keiner.
  [[nodiscard]] int FehlenderVorgaenger(int p) const {
    // The first match in the order of Pfeile wins, so it decides which arrow the refusal names
    // when several block p.
    for (std::size_t i = 0; i < Pfeile.size(); ++i) {
      if (Pfeile[i].Nach == p && !Steht[Index(Pfeile[i].Von)]) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  // Counts the arrows that still block p: arrows from 1 and 2 to 3 give 2, and 1 once node 1 is
  // placed. At 0, FehlenderVorgaenger returns 0 too.
  [[nodiscard]] int Eingangsgrad(int p) const {
    int Grad = 0;
    for (const TPlatzkante& K : Pfeile)
      Grad += K.Nach == p && !Steht[Index(K.Von)] ? 1 : 0;
    return Grad;
  }
};

std::unique_ptr<TPruefer> Topopruefer(const TGraph& G, const TAufruf& /*A*/) {
  PruefeUebbar(G);
  if (!G.Gerichtet) {
    throw EGraphFehler(
        Fehlercode::NichtZuUeben,
        {KERN_TEXT("Uebung",
                   "Eine topologische Reihenfolge gibt es nur in einem gerichteten Graphen")},
        {KERN_TEXT("Uebung",
                   "Schalte »gerichtet« ein, oder „Neue Aufgabe“ erzeugt einen Graphen, der "
                   "passt.")});
  }
  const TTopologie T = TopologischeReihenfolge(G);
  if (!T.Vollstaendig()) {
    std::string Kreis;
    for (const int p : T.Kreis)
      Kreis += Zeichenname(G.Knoten[p]) + " → ";
    // Repeats the first node to close the cycle, as in A → B → C → A; front() relies on T.Kreis
    // not being empty here.
    Kreis += Zeichenname(G.Knoten[T.Kreis.front()]);
    throw EGraphFehler(
        Fehlercode::NichtZuUeben,
        {KERN_TEXT("Uebung",
                   "Der Graph hat den Kreis %1: Keine Reihenfolge stellt jeden seiner Knoten "
                   "hinter den vorigen"),
         {Kreis}},
        {KERN_TEXT("Uebung",
                   "Entferne einen Pfeil des Kreises, oder „Neue Aufgabe“ erzeugt einen Graphen "
                   "ohne Kreis.")});
  }
  return std::make_unique<TTopopruefer>(G);
}

TMeldung TopologischBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Gib eine topologische Reihenfolge der Knoten an: Jeder Pfeil führt von einem "
                    "früheren zu einem späteren Knoten.")};
}

}  // namespace

const TAufgabe TopologischAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "T&opologisch sortieren")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du bringst die Knoten eines gerichteten Graphen in eine topologische "
                        "Reihenfolge; Graphen prüft jeden Knoten.")},
    .Bedarf = TBedarf::Azyklisch,
    .Zugart = TZugart::Knoten,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 2,
    .Blatttext = TopologischBlatt,
    .Pruefer = Topopruefer,
    .Gerichtet = true,
};
// Must stay below TopologischAufgabe: objects in one translation unit are initialised in the order
// of their definitions.
const TAufgabenanmeldung TopologischAngemeldet("topologisch", TopologischAufgabe);
