/*
 * Sets up two exercises on a graph: filling in the adjacency matrix cell by cell, and writing the
 * adjacency list on a worksheet, which has no checker. The matrix checker holds the finished
 * matrix as the solution, beside a record of the cells already entered. Pruefe judges a move
 * without changing anything, Ziehe then records it, and Tipp, Fertig and Bild read that record.
 * Ziehe does no checking of its own, so it has to follow a positive verdict from Pruefe.
 */
#include <string>
#include <vector>

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Adjazenzmatrix ausfüllen: jede Zelle in beliebiger Folge. Die Regel: 1, wo eine Kante die
// beiden Knoten verbindet (eine Schlinge auf der Diagonale), sonst 0; Mehrfachkanten zählen
// nicht.
class TMatrixpruefer final : public TPruefer {
 public:
  // The solution is computed once here, and later verdicts compare against it. All n * n cells
  // start as not entered; with 3 nodes that is 9 flags.
  explicit TMatrixpruefer(const TGraph& Graph)
      : TPruefer(Graph), M(Graph.Adjazenzmatrix()), n(Graph.AnzKnoten) {
    Eingetragen.assign(static_cast<std::size_t>(n * n), false);
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    if (G.Gerichtet) {
      return {KERN_TEXT("Uebung",
                        "Fülle die Adjazenzmatrix aus: In Zeile A, Spalte B steht 1, wenn ein "
                        "Pfeil von A nach B führt, sonst 0. Tippe 0 oder 1 in die Zellen, oder "
                        "unten etwa »AB 1« für Zeile A, Spalte B.")};
    }
    return {KERN_TEXT("Uebung",
                      "Fülle die Adjazenzmatrix aus: In Zeile A, Spalte B steht 1, wenn eine "
                      "Kante A und B verbindet, sonst 0. Tippe 0 oder 1 in die Zellen, oder unten "
                      "etwa »AB 1« für Zeile A, Spalte B.")};
  }

  // Z.Zeile und Z.Platz (die Spalte) sind Plätze, Z.Wert der Eintrag.
  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    const int z = Z.Zeile;
    const int s = Z.Platz;
    // This test has to come before anything indexes M, G.Knoten or Eingetragen, as Zelle does not
    // check its range: with n = 3, row 1, column 4 would give index 3, which is the cell of row 2,
    // column 1.
    if (z < 1 || z > n || s < 1 || s > n) return {};
    // The texts pick from W by number: %1 row, %2 column, %3 the right entry, %4 the first
    // connecting edge. %4 is empty where the matrix holds 0, so only texts about an entry of 1 use
    // it.
    const std::vector<std::string> W{Name(z), Name(s), std::to_string(M[z][s]), Verbindende(z, s)};
    // Die Zahl der Kanten statt 1 ist ein Denkfehler; jede andere Zahl ein Vertipper, der
    // nicht zählt.
    if (Z.Wert != 0 && Z.Wert != 1) {
      // With three edges between A and B, typing 3 ends here and counts as an error (last field
      // true); typing 2 or 7 falls through to the slip below.
      if (Z.Wert == Anzahl(z, s) && Z.Wert > 1) {
        return {false,
                {KERN_TEXT("Uebung",
                           "In der Adjazenzmatrix stehen nur 0 und 1; auch mehrere Kanten "
                           "zwischen %1 und %2 ergeben 1."),
                 W},
                true};
      }
      return {false,
              {KERN_TEXT("Uebung",
                         "In die Adjazenzmatrix gehört 0 oder 1: Tippe »%1%2 1«, wenn eine Kante "
                         "%1 und %2 verbindet, sonst »%1%2 0«."),
               W},
              false};
    }
    if (Z.Wert == M[z][s]) {
      // Only the right value gets this far, so repeating it is refused without counting as an
      // error. A wrong value for a filled cell goes on to the error texts below.
      if (Eingetragen[Zelle(z, s)]) {
        return {false, {KERN_TEXT("Uebung", "In Zeile %1, Spalte %2 steht schon %3."), W}, false};
      }
      return {true, {KERN_TEXT("Uebung", "Richtig: Zeile %1, Spalte %2: %3."), W}};
    }
    // From here on the value is 0 or 1 and wrong, so it is the opposite of M[z][s]. Off the
    // diagonal of a directed graph, (z, s) and (s, z) can differ and need their own texts; a loop
    // has no opposite direction and is handled below.
    if (G.Gerichtet && z != s) return PfeilFalsch(z, s, W);
    if (M[z][s] == 1) {
      return {false,
              z == s ? TMeldung{KERN_TEXT("Uebung",
                                          "Die Schlinge %4 verbindet %1 mit sich selbst: Auf der "
                                          "Diagonale bei %1 steht 1."),
                                W}
                     : TMeldung{KERN_TEXT("Uebung",
                                          "%4 verbindet %1 und %2: In Zeile %1, Spalte %2 steht "
                                          "1."),
                                W},
              true};
    }
    return {false,
            z == s ? TMeldung{KERN_TEXT("Uebung",
                                        "%1 hat keine Schlinge: Auf der Diagonale bei %1 steht 0."),
                              W}
                   : TMeldung{KERN_TEXT("Uebung",
                                        "Zwischen %1 und %2 gibt es keine Kante: In Zeile %1, "
                                        "Spalte %2 steht 0."),
                              W},
            true};
  }

  void Ziehe(const TZug& Z) override {
    // AnzEingetragen must equal the number of set flags, because Fertig looks at the count alone.
    // Recording a cell twice would end the exercise with another cell still open; Pruefe prevents
    // that by refusing a filled cell.
    Eingetragen[Zelle(Z.Zeile, Z.Platz)] = true;
    ++AnzEingetragen;
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    // Goes row by row, so the hint is the first open cell in reading order. Its value comes from
    // M, so Pruefe accepts the hinted move as it stands.
    for (int z = 1; z <= n; ++z) {
      for (int s = 1; s <= n; ++s) {
        if (!Eingetragen[Zelle(z, s)]) return TZug{.Platz = s, .Zeile = z, .Wert = M[z][s]};
      }
    }
    return std::nullopt;
  }

  // Expects a move as Tipp builds it: Z.Wert, not M, selects the text, so a 1 must belong to a
  // cell with an edge, or %4 would be empty.
  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    const std::vector<std::string> W{Name(Z.Zeile), Name(Z.Platz), std::to_string(Z.Wert),
                                     Verbindende(Z.Zeile, Z.Platz)};
    if (Z.Wert == 1) {
      return G.Gerichtet ? TMeldung{KERN_TEXT("Uebung",
                                              "Tipp: In Zeile %1, Spalte %2 steht 1, denn der "
                                              "Pfeil %4 führt von %1 nach %2."),
                                    W}
                         : TMeldung{KERN_TEXT("Uebung",
                                              "Tipp: In Zeile %1, Spalte %2 steht 1, denn %4 "
                                              "verbindet sie."),
                                    W};
    }
    if (G.Gerichtet) {
      return {KERN_TEXT("Uebung",
                        "Tipp: In Zeile %1, Spalte %2 steht 0, denn kein Pfeil führt von %1 nach "
                        "%2."),
              W};
    }
    return {KERN_TEXT("Uebung",
                      "Tipp: In Zeile %1, Spalte %2 steht 0, denn keine Kante verbindet sie."),
            W};
  }

  // Zeros have to be entered too, and in an undirected graph both mirrored cells: four nodes need
  // 16 entries, however few edges there are.
  [[nodiscard]] bool Fertig() const override { return AnzEingetragen == n * n; }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "eingetragen")};
    // Eine Kante ist eingetragen, sobald eine ihrer beiden Zellen steht; ein Pfeil mit seiner.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      // Edges store their nodes as G.Knoten does, while Zelle needs places from 1 to n, hence the
      // translation. G.Kanten counts from 1 and B.Kanten from 0, hence k - 1 below. Parallel edges
      // share a cell and light up together.
      const int a = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
      const int b = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
      if (Eingetragen[Zelle(a, b)] || (!G.Gerichtet && Eingetragen[Zelle(b, a)]))
        B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
    }
    for (int z = 1; z <= n; ++z) {
      std::string Zeile;
      for (int s = 1; s <= n; ++s) {
        if (s > 1) Zeile += ' ';
        // Row 2 of three, with only a 1 in its first cell entered, reads "1 · ·", so open cells
        // give nothing of the solution away.
        Zeile += Eingetragen[Zelle(z, s)] ? std::to_string(M[z][s]) : "·";
      }
      B.Daten.push_back({KERN_TEXT("Schritte", "%1: %2"), {Name(z), Zeile}});
    }
    B.Unterschrift = {KERN_TEXT("Uebung", "Adjazenzmatrix: %1 von %2 Einträgen"),
                      {std::to_string(AnzEingetragen), std::to_string(n * n)}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    return {KERN_TEXT("Uebung", "Geschafft: alle %1 Einträge"), {std::to_string(n * n)}};
  }

 private:
  TMatrix M;
  int n;
  std::vector<bool> Eingetragen;  // [(z - 1) * n + s - 1]
  int AnzEingetragen = 0;

  // Turns places counted from 1 into an index counted from 0, row after row: with n = 4, row 2,
  // column 3 gives (2 - 1) * 4 + 3 - 1 = 6.
  [[nodiscard]] std::size_t Zelle(int z, int s) const {
    return static_cast<std::size_t>((z - 1) * n + s - 1);
  }

  // Die erste Kante zwischen den beiden Plätzen beim Namen, wie sie in der Liste steht; im
  // gerichteten Graphen der erste Pfeil von a nach b.
  [[nodiscard]] std::string Verbindende(int a, int b) const {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (FuehrtVon(G, G.Kanten[k], G.Knoten[a], G.Knoten[b])) return Kantenname(G, k);
    }
    return {};
  }
  // Counts parallel edges, which the matrix reduces to 1; Pruefe needs the number to recognise a
  // count typed as an entry.
  [[nodiscard]] int Anzahl(int a, int b) const {
    int Kanten = 0;
    for (int k = 1; k <= G.AnzKanten; ++k)
      Kanten += FuehrtVon(G, G.Kanten[k], G.Knoten[a], G.Knoten[b]) ? 1 : 0;
    return Kanten;
  }

  // Ein falscher Eintrag abseits der Diagonale im gerichteten Graphen: Der häufigste Fehler ist
  // der Pfeil in der Gegenrichtung, also Zeile und Spalte vertauscht.
  [[nodiscard]] TUrteil PfeilFalsch(int z, int s, const std::vector<std::string>& W) const {
    if (M[z][s] == 1) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Der Pfeil %4 führt von %1 nach %2: In Zeile %1, Spalte %2 steht 1."),
               W},
              true};
    }
    // If only the arrow from B to A exists and 1 is entered in row A, column B, then M[1][2] is 0
    // and M[2][1] is 1, and the text points to the swapped cell. W[3] is empty in this case, so
    // the opposite arrow is added as %5.
    if (M[s][z] == 1) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Der Pfeil %5 führt von %2 nach %1, nicht von %1 nach %2: Er steht in "
                         "Zeile %2, Spalte %1. In Zeile %1, Spalte %2 steht 0."),
               {W[0], W[1], W[2], W[3], Verbindende(s, z)}},
              true};
    }
    return {false,
            {KERN_TEXT("Uebung",
                       "Zwischen %1 und %2 gibt es keinen Pfeil: In Zeile %1, Spalte %2 steht 0."),
             W},
            true};
  }
};

// The graph is tested before the checker is built, so an exception from the test leaves no object
// behind. The call parameters are unused, since the cells may be filled in any order and no start
// node is needed.
std::unique_ptr<TPruefer> Matrixpruefer(const TGraph& G, const TAufruf& /*A*/) {
  PruefeUebbar(G);
  return std::make_unique<TMatrixpruefer>(G);
}

TMeldung MatrixBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe", "Gib die Adjazenzmatrix an.")};
}

TMeldung ListeBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Gib die Adjazenzliste an: zu jedem Knoten seine Nachbarn, in der Reihenfolge "
                    "der Liste der Knoten.")};
}

}  // namespace

const TAufgabe AdjazenzmatrixAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Adjazenz&matrix ausfüllen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du füllst die Adjazenzmatrix selbst aus; Graphen prüft jeden Eintrag.")},
    .Bedarf = TBedarf::Matrix,
    .Zugart = TZugart::Zelle,
    .Raum = TAntwortraum::Matrix,
    .Zeilen = 0,
    .Blatttext = MatrixBlatt,
    .Pruefer = Matrixpruefer,
    .Gerichtet = true,
};
// Objects within one source file are initialised in the order of their definitions, so the
// exercise has to stand above its registration.
const TAufgabenanmeldung AdjazenzmatrixAngemeldet("adjazenzmatrix", AdjazenzmatrixAufgabe);

// No Pruefer is set here, only a text for the worksheet, so this exercise brings no checker of its
// own.
const TAufgabe AdjazenzlisteAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Adjazenz&liste")},
    .Hilfe = {KERN_TEXT("Aufgabe", "Auf dem Arbeitsblatt: zu jedem Knoten seine Nachbarn.")},
    .Bedarf = TBedarf::Zusammenhaengend,
    .Zugart = TZugart::Knoten,
    .Raum = TAntwortraum::Nachbarliste,
    .Zeilen = 0,
    .Blatttext = ListeBlatt,
};
const TAufgabenanmeldung AdjazenzlisteAngemeldet("adjazenzliste", AdjazenzlisteAufgabe);
