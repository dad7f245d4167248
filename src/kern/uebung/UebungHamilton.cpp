/*
 * Lets a learner build a Hamiltonian circuit node by node and refuses steps after which it can no
 * longer be closed, as far as a bounded search sees this. The factory throws unless HamiltonWeg
 * finds a circuit. The visited places are kept twice, in order in Pfad and as bits in Besucht, and
 * Ziehe must update both. Pruefe applies the simple rules, then looks ahead with Schliessbar; if
 * that fails, Sackgasse looks for the simplest reason. A move may name a node or an edge, which
 * Kantenziel turns into a node.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "algorithmen/Hamilton.h"
#include "algorithmen/Mengentafel.h"
#include "analysen/Begruendung.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Hamiltonkreis: Der Schüler geht von Knoten zu Knoten. Erlaubt ist ein unbesuchter Nachbar,
// von dem aus sich der Kreis noch schließen lässt, und am Ende der Schritt zurück zum Anfang.
// Nachbarn wie bei der Analyse aus der Adjazenzmatrix: Mit zwei Knoten zählt eine Kante hin und
// zurück, mit einem eine Schlinge.
class THamiltonpruefer final : public TPruefer {
 public:
  THamiltonpruefer(const TGraph& Graph, const TAufruf& A)
      : TPruefer(Graph), M(Graph.Adjazenzmatrix()) {
    // A start outside the graph falls back to place 1. It counts as visited from the outset, so
    // Pfad is not empty and Aktuell can read its last entry.
    Start = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
    Pfad.push_back(Start);
    Besucht = Bit(Start);
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    return {KERN_TEXT("Uebung",
                      "Finde einen Hamiltonkreis: Er besucht jeden Knoten genau einmal und kehrt "
                      "dann zum Anfang zurück. Du beginnst bei %1; klicke die Knoten der Reihe "
                      "nach an oder tippe sie ein, zuletzt wieder %1."),
            {Name(Start)}};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    int p = Z.Platz;
    // An edge is first replaced by its far end, so the tests below deal only with a target place.
    if (Z.Kante >= 1 && Z.Kante <= G.AnzKanten) {
      p = Kantenziel(Z.Kante);
      if (p == 0) {
        return {false,
                {KERN_TEXT("Uebung", "%1 beginnt nicht bei %2: Du stehst in %2."),
                 {Kantenname(G, Z.Kante), Name(Aktuell())}},
                true};
      }
    }
    if (p < 1 || p > G.AnzKnoten) return {};
    const int a = Aktuell();
    const std::vector<std::string> W{Name(p), Name(a)};
    if (Geschlossen) return {false, {KERN_TEXT("Uebung", "Der Kreis ist schon geschlossen.")}};
    // With a single node all places are visited at once and p equals both a and Start. The test
    // for standing still must let this closing step through; the matrix entry for the loop then
    // decides.
    const bool Schluss = p == Start && AlleBesucht();
    if (p == a && !Schluss) {
      return {false, {KERN_TEXT("Uebung", "Du stehst schon in %1."), {Name(a)}}, false};
    }
    if (M[a][p] <= 0) {
      return {false, {KERN_TEXT("Uebung", "Zwischen %2 und %1 gibt es keine Kante."), W}, true};
    }
    // Start carries its bit in Besucht from the beginning. This branch therefore has to come
    // before the test for visited places, or the closing step would be refused.
    if (p == Start) {
      if (Schluss) {
        return {true,
                {KERN_TEXT("Uebung", "Richtig: zurück nach %1. Der Kreis ist geschlossen."),
                 {Name(p)}}};
      }
      return {false,
              {KERN_TEXT("Uebung",
                         "Zurück nach %1 geht es erst, wenn alle Knoten besucht sind; noch "
                         "unbesucht: %2."),
               {Name(p), Aufzaehlung(Namen(Unbesucht(Besucht)))}},
              true};
    }
    if ((Besucht & Bit(p)) != 0) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 ist schon besucht; ein Hamiltonkreis besucht jeden Knoten genau "
                         "einmal."),
               W},
              true};
    }
    // The set as it would be after the step. Search and explanation both get it, so p already
    // counts as visited in them.
    const TMaske Danach = Besucht | Bit(p);
    if (!Schliessbar(p, Danach)) return {false, Sackgasse(p, Danach), true};
    return {true, {KERN_TEXT("Uebung", "Richtig: weiter nach %1."), W}};
  }

  // Carries out a move that Pruefe has allowed. Target and edge must be worked out before Pfad
  // grows, because Kantenziel and ErsteKante both start from the current place.
  void Ziehe(const TZug& Z) override {
    const int p = Z.Kante >= 1 ? Kantenziel(Z.Kante) : Z.Platz;
    const int k = Z.Kante >= 1 ? Z.Kante : ErsteKante(G, G.Knoten[Aktuell()], G.Knoten[p]);
    Kanten.push_back(k);
    // A return to Start is allowed only as the last step, so this comparison is enough to
    // recognise it. The closing step adds an edge but no place: a closed circuit A, B, C has three
    // entries in both lists, while before that Kanten is one shorter than Pfad.
    if (p == Start) {
      Geschlossen = true;
      return;
    }
    Pfad.push_back(p);
    Besucht |= Bit(p);
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    if (Geschlossen) return std::nullopt;
    const int a = Aktuell();
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      TZug Z;
      Z.Platz = p;
      // The candidate is judged as a plain node move; its edge is filled in only afterwards, for
      // whoever shows or plays the hint.
      if (!Pruefe(Z).Erlaubt) continue;
      Z.Kante = ErsteKante(G, G.Knoten[a], G.Knoten[p]);
      return Z;
    }
    return std::nullopt;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    const int p = Z.Kante >= 1 ? Kantenziel(Z.Kante) : Z.Platz;
    if (p == Start) return {KERN_TEXT("Uebung", "Tipp: Zurück nach %1."), {Name(p)}};
    return {KERN_TEXT("Uebung", "Tipp: Weiter nach %1."), {Name(p)}};
  }

  [[nodiscard]] bool Fertig() const override { return Geschlossen; }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "dein Weg")};
    TWeg Weg;
    for (std::size_t j = 0; j < Kanten.size(); ++j) {
      // Step j leads from Pfad[j] to the next place, and the closing step has no next entry, so it
      // ends at Start. For A, B, C closed, steps 0 and 1 end at B and C, step 2 at A.
      const int Von = Pfad[j];
      const int Nach = j + 1 < Pfad.size() ? Pfad[j + 1] : Start;
      const int k = Kanten[j];
      Weg.Anhaengen(TKante{G.Knoten[Von], G.Knoten[Nach]}, {k, Von, Nach});
      if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
    }
    B.Pfeile = Pfeile(Weg);
    for (const int p : Pfad)
      B.Knoten[static_cast<std::size_t>(p - 1)] = TKnotenart::Besucht;
    // Has to follow the loop, which marks the current place as visited as well.
    B.Knoten[static_cast<std::size_t>(Aktuell() - 1)] = TKnotenart::Aktuell;
    std::vector<std::string> Folge = Namen(Pfad);
    if (Geschlossen) Folge.push_back(Name(Start));
    const std::string Text = Verbunden(Folge, " \u2192 ");
    B.Unterschrift = {KERN_TEXT("Uebung", "Dein Weg: %1"), {Text}};
    B.Daten = {
        {KERN_TEXT("Uebung", "Dein Weg: %1"), {Text}},
        {KERN_TEXT("Uebung", "Noch unbesucht: %1"), {Aufzaehlung(Namen(Unbesucht(Besucht)))}}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    return {KERN_TEXT("Uebung", "Geschafft: ein Kreis durch alle %1 Knoten"),
            {std::to_string(G.AnzKnoten)}};
  }

 private:
  TMatrix M;
  int Start = 1;
  std::vector<int> Pfad;    // die besuchten Plätze in ihrer Folge
  std::vector<int> Kanten;  // je Schritt die Kantenzeile
  // The same places as in Pfad, one bit for each, so that membership and completeness are single
  // comparisons.
  TMaske Besucht = 0;
  bool Geschlossen = false;

  static TMaske Bit(int p) { return Platzbit(p); }
  [[nodiscard]] int Aktuell() const { return Pfad.back(); }
  [[nodiscard]] TMaske Alle() const { return Ersteplaetze(G.AnzKnoten); }
  [[nodiscard]] bool AlleBesucht() const { return Besucht == Alle(); }
  // Takes the set as a parameter so that Sackgasse can ask about the state after a step that has
  // not been taken.
  [[nodiscard]] std::vector<int> Unbesucht(TMaske Maske) const {
    std::vector<int> U;
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      if ((Maske & Bit(p)) == 0) U.push_back(p);
    }
    return U;
  }

  // Das Ende einer angeklickten Kante, das nicht der aktuelle Knoten ist; 0, wenn sie ihn nicht
  // berührt.
  [[nodiscard]] int Kantenziel(int k) const {
    // For a loop at the current place both ends are equal, and that place itself is the result.
    const int a = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
    const int b = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
    if (a == Aktuell()) return b;
    if (b == Aktuell()) return a;
    return 0;
  }

  // Ob es von p aus einen Weg durch alle unbesuchten Knoten gibt, der neben Start endet; jede
  // Lage (Menge, Knoten) wird nur einmal untersucht. Auf großen Graphen hört die Prüfung nach
  // einer Grenze von Lagen auf und lässt den Zug gelten, damit jeder Zug sofort beantwortet ist:
  // Eine Sackgasse, die sie so schnell nicht sieht, zeigt sich später im Weg.
  [[nodiscard]] bool Schliessbar(int p, TMaske Maske) const {
    TLagen Lagen(G.AnzKnoten);
    return Schliessbar(p, Maske, Lagen);
  }
  // Memory of one search: for each set of visited places, the end places from which closing works
  // and those from which it fails. Rest is shared by the whole recursion and starts afresh with
  // each outer call.
  struct TLagen {
    explicit TLagen(int n) : Geht(n), GehtNicht(n) {}
    TMengentafel Geht;
    TMengentafel GehtNicht;
    int Rest = 200000;
  };
  bool Schliessbar(int p, TMaske Maske, TLagen& L) const {
    // With all places visited, only the way back to Start is left to test.
    if (Maske == Alle()) return M[p][Start] > 0;
    if ((L.Geht[Maske] & Bit(p)) != 0) return true;
    if ((L.GehtNicht[Maske] & Bit(p)) != 0) return false;
    // Comes after both lookups, so known states do not use up the limit. Once Rest is 0 each new
    // state counts as closable, and the open calls return quickly.
    if (L.Rest == 0) return true;
    --L.Rest;
    bool Geht = false;
    // Example with the edges AB, BC, CD, DA, AC and start A: after the step to B the search goes
    // on to C and D, which touches A, so it succeeds. After the step to C, going to B leaves D
    // unreachable and going to D leaves B unreachable, so it fails.
    for (int q = 1; !Geht && q <= G.AnzKnoten; ++q) {
      if ((Maske & Bit(q)) == 0 && M[p][q] > 0) Geht = Schliessbar(q, Maske | Bit(q), L);
    }
    (Geht ? L.Geht : L.GehtNicht).Setze(Maske, Bit(p));
    return Geht;
  }

  // Warum nach p kein Hamiltonkreis mehr möglich ist, so einfach wie möglich gesagt.
  [[nodiscard]] TMeldung Sackgasse(int p, TMaske Maske) const {
    // The reasons are tried from the plainest to the most general: no way on from p, then a
    // remaining node with too few usable neighbours, then only the statement that no way exists.
    const std::vector<int> Offen = Unbesucht(Maske);
    bool NachbarFrei = false;
    for (const int q : Offen)
      NachbarFrei = NachbarFrei || M[p][q] > 0;
    if (!NachbarFrei) {
      return (Offen.size() == 1
                  ? TMeldung{KERN_TEXT("Uebung",
                                       "Nach %1 säßest du fest: Jeder Nachbar von %1 wäre "
                                       "dann schon besucht, und %2 fehlt noch."),
                             {Name(p), Aufzaehlung(Namen(Offen))}}
                  : TMeldung{KERN_TEXT("Uebung",
                                       "Nach %1 säßest du fest: Jeder Nachbar von %1 wäre "
                                       "dann schon besucht, und %2 fehlen noch."),
                             {Name(p), Aufzaehlung(Namen(Offen))}});
    }
    // Ein unbesuchter Knoten braucht zwei mögliche Nachbarn: einen davor, einen danach.
    for (const int u : Offen) {
      std::vector<int> Moeglich;
      for (int q = 1; q <= G.AnzKnoten; ++q) {
        if (q == u || M[u][q] <= 0) continue;
        // Besides unvisited nodes, p and Start count, because they are the two open ends of the
        // path and can still take an edge. Places between them already have both their path
        // neighbours.
        if ((Maske & Bit(q)) == 0 || q == p || q == Start) Moeglich.push_back(q);
      }
      if (Moeglich.empty()) {
        return {KERN_TEXT("Uebung",
                          "Nach %1 käme der Kreis nie mehr zu %2: Alle Nachbarn von %2 wären "
                          "dann schon mitten im Weg."),
                {Name(p), Name(u)}};
      }
      if (Moeglich.size() == 1) {
        return {KERN_TEXT("Uebung",
                          "Nach %1 hätte %2 nur noch einen möglichen Nachbarn, %3; ein Kreis "
                          "braucht an %2 zwei, einen hinein und einen hinaus."),
                {Name(p), Name(u), Name(Moeglich.front())}};
      }
    }
    // Left for cases in which each remaining node still has two usable neighbours. With the edges
    // AB, BC, CD, DA, AC and the path A, C, both B and D can use A and C, yet no way leads through
    // both.
    return {KERN_TEXT("Uebung",
                      "Von %1 aus führt kein Weg mehr durch die übrigen Knoten (%2) zurück nach "
                      "%3; so wird kein Hamiltonkreis daraus."),
            {Name(p), Aufzaehlung(Namen(Offen)), Name(Start)}};
  }
};

std::unique_ptr<TPruefer> Hamiltonpruefer(const TGraph& G, const TAufruf& A) {
  PruefeUebbar(G);
  // The circuit is searched before the exercise begins, so a learner does not start on a graph
  // that has none. The empty result is also passed on for the explanation.
  const TWeg Kreis = HamiltonWeg(G);
  if (Kreis.Liste.Anzahl == 0) {
    throw EGraphFehler(Fehlercode::NichtZuUeben,
                       {KERN_TEXT("Uebung",
                                  "Dieser Graph hat keinen Hamiltonkreis; „Neue Aufgabe“ "
                                  "erzeugt einen, der einen hat")},
                       BegruendungHamilton(G, Hamiltonlage(G, false), Kreis));
  }
  return std::make_unique<THamiltonpruefer>(G, A);
}

TMeldung HamiltonBlatt(const TGraph& G, const TAufruf& A) {
  // An empty graph has no node to name, so the inserted name is empty. A start below 1 means place
  // 1, as in the constructor of THamiltonpruefer.
  return {
      KERN_TEXT("Aufgabe", "Finde einen Hamiltonkreis ab %1 oder begründe, warum es keinen gibt."),
      {G.AnzKnoten > 0 ? Zeichenname(G.Knoten[A.Start >= 1 ? A.Start : 1]) : std::string()}};
}

}  // namespace

const TAufgabe HamiltonAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Hamiltonkreis finden")},
    .Hilfe = {KERN_TEXT(
        "Aufgabe",
        "Du suchst selbst einen Hamiltonkreis, Knoten für Knoten; Graphen prüft jeden Schritt.")},
    .Bedarf = TBedarf::Hamiltonkreis,
    .Zugart = TZugart::Knoten,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = HamiltonBlatt,
    .Pruefer = Hamiltonpruefer,
};
const TAufgabenanmeldung HamiltonAngemeldet("hamilton", HamiltonAufgabe);
