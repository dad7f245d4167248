/*
 * Lets a learner colour nodes one at a time, in any order, and refuses a colour as soon as the
 * rest could no longer be finished. The factory gets the number of colours from Faerbe and passes
 * it on as Farbzahl, or throws if no colouring is possible. Pruefe tests the neighbours first and
 * then tries to complete a copy of the colouring by backtracking. Tipp puts its candidates through
 * Pruefe, and Ziehe stores what was allowed, so each allowed move leaves a colouring that can be
 * completed.
 */
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Faerbung.h"
#include "aufzeichnung/Protokoll.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Färbung mit möglichst wenigen Farben: Der Schüler färbt Knoten für Knoten, in beliebiger
// Folge. Erlaubt ist eine Farbe, die kein Nachbar hat, aus den Farben 1 bis zur kleinsten Zahl,
// mit der es geht, und nur so, dass sich der Rest danach noch mit ihnen färben lässt.
class TFaerbungspruefer final : public TPruefer {
 public:
  TFaerbungspruefer(const TGraph& Graph, int Zahl)
      : TPruefer(Graph), M(Graph.Adjazenzmatrix()), Farbzahl(Zahl) {
    Farbe.assign(static_cast<std::size_t>(G.AnzKnoten) + 1, 0);
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    return {KERN_TEXT("Uebung",
                      "Färbe die Knoten mit möglichst wenigen Farben: Benachbarte Knoten bekommen "
                      "verschiedene Farben. Klicke einen Knoten an und tippe seine Farbe als "
                      "Zahl, oder tippe etwa »D 2« für Farbe 2 an D.")};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    const int p = Z.Platz;
    const int c = Z.Wert;
    // A move here names a node and a colour, so an edge number is refused too. From here on p is a
    // valid index and c is at least 1.
    if (Z.Kante != 0 || p < 1 || p > G.AnzKnoten || c < 1) {
      return {false,
              {KERN_TEXT("Uebung", "Nenne einen Knoten und seine Farbe als Zahl, etwa »D 2«.")}};
    }
    if (Farbe[Index(p)] != 0) {
      return {false,
              {KERN_TEXT("Uebung", "%1 hat schon die Farbe %2; „Rückgängig“ nimmt sie zurück."),
               {Name(p), std::to_string(Farbe[Index(p)])}},
              false};
    }
    const std::vector<std::string> W{Name(p), std::to_string(c), std::to_string(Farbzahl)};
    // Has to come before the search: Sackgasse uses colours as indexes into a list with only
    // Farbzahl + 1 slots.
    if (c > Farbzahl) {
      return {
          false,
          {KERN_TEXT("Uebung", "Es geht mit %3 Farben; nimm für %1 eine der Farben 1 bis %3."), W},
          true};
    }
    for (int q = 1; q <= G.AnzKnoten; ++q) {
      if (q != p && M[p][q] > 0 && Farbe[Index(q)] == c) {
        return {false,
                {KERN_TEXT("Uebung", "%1 und %4 sind benachbart, und %4 hat schon die Farbe %2."),
                 {W[0], W[1], W[2], Name(q)}},
                true};
      }
    }
    // The trial runs on a copy, so the state stays as it is. On the path A-B-C-D with two colours
    // and 1 at A, colour 2 at C clashes with no neighbour, yet B would then see both colours, and
    // the move is refused.
    std::vector<int> Danach = Farbe;
    Danach[Index(p)] = c;
    if (!Faerbbar(Danach)) return {false, Sackgasse(p, c, Danach), true};
    return {true, {KERN_TEXT("Uebung", "Richtig: %1 bekommt die Farbe %2."), W}};
  }

  void Ziehe(const TZug& Z) override { Farbe[Index(Z.Platz)] = Z.Wert; }

  // Takes the first uncoloured place that has an allowed colour, and its lowest one. As each
  // candidate passes the whole of Pruefe, a hint does not lead into a dead end.
  [[nodiscard]] std::optional<TZug> Tipp() const override {
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      if (Farbe[Index(p)] != 0) continue;
      for (int c = 1; c <= Farbzahl; ++c) {
        TZug Z;
        Z.Platz = p;
        Z.Wert = c;
        if (Pruefe(Z).Erlaubt) return Z;
      }
    }
    return std::nullopt;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    return {KERN_TEXT("Uebung", "Tipp: %1 kann die Farbe %2 bekommen."),
            {Name(Z.Platz), std::to_string(Z.Wert)}};
  }

  // A click on a node is only half a move, since the colour is still missing.
  [[nodiscard]] bool KnotenklickGenuegt() const override { return false; }
  [[nodiscard]] bool Fertig() const override {
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      if (Farbe[Index(p)] == 0) return false;
    }
    return true;
  }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    // Slot 0 is dropped, so entry 0 of the picture belongs to place 1. Uncoloured nodes are passed
    // on as 0.
    B.Farben.assign(Farbe.begin() + 1, Farbe.end());
    for (int c = 1; c <= Farbzahl; ++c) {
      std::vector<std::string> Namen;
      for (int p = 1; p <= G.AnzKnoten; ++p) {
        if (Farbe[Index(p)] == c) Namen.push_back(Name(p));
      }
      B.Daten.push_back(
          {KERN_TEXT("Schritte", "Farbe %1: %2"), {std::to_string(c), Aufzaehlung(Namen)}});
    }
    int Gefaerbt = 0;
    for (int p = 1; p <= G.AnzKnoten; ++p)
      Gefaerbt += Farbe[Index(p)] != 0 ? 1 : 0;
    B.Unterschrift = {KERN_TEXT("Uebung", "Deine Färbung: %1 von %2 Knoten gefärbt"),
                      {std::to_string(Gefaerbt), std::to_string(G.AnzKnoten)}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    if (Farbzahl == 1) return {KERN_TEXT("Uebung", "Geschafft: alle Knoten mit einer Farbe")};
    return {KERN_TEXT("Uebung", "Geschafft: alle Knoten mit %1 Farben, weniger gehen nicht"),
            {std::to_string(Farbzahl)}};
  }

 private:
  TMatrix M;
  int Farbzahl;
  std::vector<int> Farbe;  // [p], 0: noch keine

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  // Ob sich die ungefärbten Knoten mit den Farben 1 .. Farbzahl zu Ende färben lassen.
  [[nodiscard]] bool Faerbbar(std::vector<int>& F) const {
    // Backtracking: take the first uncoloured place, try each colour that no neighbour has, and
    // recurse; with no such place left the colouring is complete. The effort can grow
    // exponentially with the number of uncoloured nodes.
    int p = 1;
    while (p <= G.AnzKnoten && F[Index(p)] != 0)
      ++p;
    if (p > G.AnzKnoten) return true;
    for (int c = 1; c <= Farbzahl; ++c) {
      bool Frei = true;
      for (int q = 1; q <= G.AnzKnoten && Frei; ++q)
        Frei = q == p || M[p][q] == 0 || F[Index(q)] != c;
      if (!Frei) continue;
      F[Index(p)] = c;
      const bool Geht = Faerbbar(F);
      // Taken back before either return, so F leaves the call as it came. Pruefe relies on this
      // when it hands the same list to Sackgasse.
      F[Index(p)] = 0;
      if (Geht) return true;
    }
    return false;
  }

  // Warum es nach dieser Farbe nicht mehr geht: ein Knoten, dessen Nachbarn dann alle Farben
  // haben, sonst allgemein.
  [[nodiscard]] TMeldung Sackgasse(int p, int c, const std::vector<int>& F) const {
    for (int u = 1; u <= G.AnzKnoten; ++u) {
      if (F[Index(u)] != 0) continue;
      // Counts different colours, not neighbours: three neighbours with the colours 1, 1, 2 give
      // 2, which blocks u only if Farbzahl is 2.
      std::vector<bool> Belegt(Index(Farbzahl) + 1, false);
      int Anzahl = 0;
      for (int q = 1; q <= G.AnzKnoten; ++q) {
        const int f = F[Index(q)];
        if (q != u && M[u][q] > 0 && f != 0 && !Belegt[Index(f)]) {
          Belegt[Index(f)] = true;
          ++Anzahl;
        }
      }
      if (Anzahl == Farbzahl) {
        return {KERN_TEXT("Uebung",
                          "Mit Farbe %2 an %1 hätte %3 Nachbarn in allen %4 Farben und ließe "
                          "sich nicht mehr färben."),
                {Name(p), std::to_string(c), Name(u), std::to_string(Farbzahl)}};
      }
    }
    // Reached when no single node is blocked yet. On the path A-B-C-D with two colours and 1 at
    // both A and D, B and C each have only colour 2 left, but they are neighbours.
    return {KERN_TEXT("Uebung",
                      "Mit Farbe %2 an %1 lassen sich die übrigen Knoten nicht mehr mit %3 "
                      "Farben färben."),
            {Name(p), std::to_string(c), std::to_string(Farbzahl)}};
  }
};

std::unique_ptr<TPruefer> Faerbungspruefer(const TGraph& G, const TAufruf& /*A*/) {
  PruefeUebbar(G);
  const TFaerbung F = Faerbe(G);
  // Loops have to be turned away here, because the neighbour tests in TFaerbungspruefer skip q ==
  // p and would not notice them.
  if (!F.Moeglich) {
    throw EGraphFehler(Fehlercode::NichtZuUeben,
                       {KERN_TEXT("Uebung",
                                  "Dieser Graph hat die Schlinge %1; einen Knoten mit Schlinge "
                                  "kann man nicht färben"),
                        {Kantenname(G, F.Kante)}},
                       {KERN_TEXT("Uebung", "„Neue Aufgabe“ erzeugt einen Graphen, der passt.")});
  }
  return std::make_unique<TFaerbungspruefer>(G, F.Farbzahl);
}

TMeldung FaerbungBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Färbe die Knoten so, dass benachbarte Knoten verschiedene Farben haben, mit "
                    "möglichst wenigen Farben. Wie viele braucht man? Begründe, warum es mit "
                    "weniger nicht geht.")};
}

}  // namespace

const TAufgabe FaerbungAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Knoten färben")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du färbst die Knoten selbst mit möglichst wenigen Farben; Graphen prüft "
                        "jede Farbe.")},
    .Bedarf = TBedarf::Faerbung,
    .Zugart = TZugart::Farbe,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = FaerbungBlatt,
    .Pruefer = Faerbungspruefer,
};
const TAufgabenanmeldung FaerbungAngemeldet("faerbung", FaerbungAufgabe);
