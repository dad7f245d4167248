// Die Gewichtsmatrix: je Paar von Knoten das Gewicht der leichtesten Kante zwischen ihnen, "–"
// wo keine ist, Schlingen auf der Diagonale. Kantenzeile für Kantenzeile eingetragen.
#include <string>
#include <utility>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Analyse.h"
#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"

namespace {

// The same dash stands in the help and step texts as the sign for an empty cell, so a change here
// has to be made there too.
const char* const KeineKante = "\u2013";

// Was eine Kantenzeile an einer Zelle tut.
enum class TEintrag : std::uint8_t { Neu, Leichter, Bleibt };

// State of one run. Wahl holds row numbers rather than weights: weights are then compared as whole
// thousandths, the shown text is derived on demand, and Ergebnisbild can read off which edge rows
// won a cell.
struct TMatrixstand {
  explicit TMatrixstand(const TGraph& G) : Graph(G) {}
  // Held by reference, so the graph has to outlive this state.
  const TGraph& Graph;
  TKantenwahl Wahl;  // je Zelle die Kantenzeile, deren Gewicht dort steht; 0: keine

  [[nodiscard]] std::string Zelle(int i, int j) const {
    return Wahl[i][j] != 0 ? Gewichtswert(Graph.Gewichte[Wahl[i][j]].Tausendstel) : KeineKante;
  }

  // Die Zeilen in der Folge der Liste; der Beobachter erfährt jede Zelle einer Zeile und ihr Ende.
  template <class TBeobachter>
  void Laufe(TBeobachter& B) {
    // Called before the first row, while Wahl is still empty; an observer that draws the matrix
    // here gets a dash in each cell.
    B.Beginn(*this);
    for (int k = 1; k <= Graph.AnzKanten; ++k) {
      const std::int64_t w = Graph.Gewichte[k].Tausendstel;
      // An edge row knows its ends by name, not by place, and a name may occur more than once. So
      // each ordered pair of places is tested, and one row can fill several cells. The pair i == j
      // is included, which brings loops onto the diagonal.
      for (int i = 1; i <= Graph.AnzKnoten; ++i) {
        for (int j = 1; j <= Graph.AnzKnoten; ++j) {
          if (!FuehrtVon(Graph, Graph.Kanten[k], Graph.Knoten[i], Graph.Knoten[j])) continue;
          // Example for one cell: row 2 with 3000 finds 0 and is Neu; row 5 with 2000 is less than
          // 3000, so Leichter, and the cell now holds 5; row 7 with 2000 is not less than 2000, so
          // Bleibt, and 5 stays.
          const int Bisher = Wahl[i][j];
          // Bei gleichem Gewicht bleibt die frühere Zeile.
          const TEintrag Art = Bisher == 0                              ? TEintrag::Neu
                               : w < Graph.Gewichte[Bisher].Tausendstel ? TEintrag::Leichter
                                                                        : TEintrag::Bleibt;
          // The observer has to be told before Wahl changes, because TSchreiber reads the old
          // value of the cell through S.Zelle.
          B.Zelle(*this, k, i, j, Art);
          if (Art != TEintrag::Bleibt) Wahl[i][j] = k;
        }
      }
      // Comes after the cells of row k are updated, so a table drawn here shows the matrix
      // including this row. It is also called for a row that matched no pair.
      B.Zeile(*this, k);
    }
  }
};

// Observer for a run without a protocol. It must offer the same three calls as TSchreiber, since
// Laufe is a template and binds to them by name.
struct TStill {
  void Beginn(const TMatrixstand& /*S*/) {}
  void Zelle(const TMatrixstand& /*S*/, int /*k*/, int /*i*/, int /*j*/, TEintrag /*Art*/) {}
  void Zeile(const TMatrixstand& /*S*/, int /*k*/) {}
};

// Passes the cells on through a callback, so the step tables use the same cell text as the result
// grid.
std::vector<TMeldung> Matrixtafel(const TMatrixstand& S) {
  return Matrixtafel(S.Graph, [&S](int i, int j) { return S.Zelle(i, j); });
}

// Sammelt die Zellen einer Zeile und schreibt dann ihren Schritt. Alle Zellen einer Zeile liegen
// zwischen denselben beiden Namen und hatten darum vorher dieselbe Zeile: eine Art, ein alter Wert.
class TSchreiber {
 public:
  explicit TSchreiber(TProtokoll& P) : P(P) {}

  void Beginn(const TMatrixstand& S) {
    TSchritt Anfang;
    Anfang.Art = TSchrittart::Start;
    Anfang.Text =
        S.Graph.Gerichtet
            ? TMeldung{KERN_TEXT("Gewichtsmatrix",
                                 "Alle Einträge beginnen mit „–“: kein Pfeil. Jeder Pfeil trägt "
                                 "sein Gewicht in der Zeile des Knotens ein, von dem er ausgeht, "
                                 "und in der Spalte des Knotens, zu dem er führt; steht dort "
                                 "schon ein Gewicht, bleibt das leichtere.")}
            : TMeldung{KERN_TEXT("Gewichtsmatrix",
                                 "Alle Einträge beginnen mit „–“: keine Kante. Jede Kantenzeile "
                                 "trägt ihr Gewicht bei ihren beiden Knoten ein, in beiden "
                                 "Richtungen; steht dort schon ein Gewicht, bleibt das "
                                 "leichtere.")};
    Anfang.Bild = Grundbild(S.Graph);
    Anfang.Bild.Daten = Matrixtafel(S);
    P.Neu(std::move(Anfang));
  }

  void Zelle(const TMatrixstand& S, int /*k*/, int i, int j, TEintrag A) {
    // Keeping the kind and old value of the first cell is enough because of the rule above the
    // class. If cells of one row could ever differ, the sentence in Satz would be wrong for some
    // of them.
    if (Zellen.empty()) {
      Art = A;
      Alt = S.Zelle(i, j);
    }
    Zellen.emplace_back(i, j);
  }

  void Zeile(const TMatrixstand& S, int k) {
    // The cells are cleared even when the protocol takes no more steps; otherwise they would run
    // over into the next row.
    if (P.NimmtAuf()) Schreibe(S, k);
    Zellen.clear();
  }

 private:
  TProtokoll& P;
  std::vector<std::pair<int, int>> Zellen;
  TEintrag Art = TEintrag::Neu;
  std::string Alt;

  [[nodiscard]] TMeldung Satz(const TGraph& G, int k) const {
    // One argument list serves all the sentences: %1 edge, %2 its weight, %3 the cells, %4 the
    // weight that stood there before.
    const std::vector<std::string> W{Kantenname(G, k), Gewichtswert(G.Gewichte[k].Tausendstel),
                                     Zellenliste(G, Zellen), Alt};
    // Has to be tested before the switch: without cells, Art and Alt still hold the values of an
    // earlier row.
    if (Zellen.empty()) {
      return {KERN_TEXT("Gewichtsmatrix",
                        "Kante %1 trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste."),
              W};
    }
    switch (Art) {
      case TEintrag::Neu:
        break;
      case TEintrag::Leichter:
        return {KERN_TEXT("Gewichtsmatrix",
                          "Kante %1 ist leichter als %4: Bei %3 steht jetzt %2, denn von "
                          "Mehrfachkanten zählt die leichteste."),
                W};
      case TEintrag::Bleibt:
        return {KERN_TEXT("Gewichtsmatrix",
                          "Kante %1 (%2) ändert nichts: Bei %3 steht schon %4, nicht schwerer."),
                W};
    }
    return {KERN_TEXT("Gewichtsmatrix", "Kante %1 trägt %2 bei %3 ein."), W};
  }

  void Schreibe(const TMatrixstand& S, int k) {
    const TGraph& G = S.Graph;
    TSchritt Schritt;
    Schritt.Art = TSchrittart::Matrixeintrag;
    Schritt.Kante = k;
    Schritt.Von = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
    Schritt.Nach = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
    Schritt.Text = Satz(G, k);
    Schritt.Bild = Grundbild(G);
    Schritt.Bild.Ergebnisname = {KERN_TEXT("Gewichtsmatrix", "schon eingetragen")};
    // Rows count from 1, the picture's vector from 0. For k = 3, indices 0 and 1 are emphasised
    // and index 2 is the current one.
    for (int e = 1; e < k; ++e)
      Schritt.Bild.Kanten[static_cast<std::size_t>(e - 1)] = TKantenart::Betont;
    Schritt.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Aktuell;
    for (const auto& [i, j] : Zellen) {
      Schritt.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Aktuell;
      Schritt.Bild.Knoten[static_cast<std::size_t>(j - 1)] = TKnotenart::Aktuell;
    }
    Schritt.Bild.Daten = Matrixtafel(S);
    P.Neu(std::move(Schritt));
  }
};

// Im Bild: die Zeilen, deren Gewicht in der Matrix steht, betont, schwerere Mehrfachkanten blass.
TBildzustand Ergebnisbild(const TMatrixstand& S) {
  const TGraph& G = S.Graph;
  TBildzustand B = Grundbild(G);
  // Without edges there is nothing to mark, so the picture also gets no legend name.
  if (G.AnzKanten == 0) return B;
  B.Ergebnisname = {KERN_TEXT("Gewichtsmatrix", "Kante in der Matrix")};
  // First everything pale, then the winners on top. A row may win several cells and is then marked
  // repeatedly with the same value; a row that was undercut everywhere or entered nothing stays
  // pale.
  B.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Blass);
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    for (int j = 1; j <= G.AnzKnoten; ++j) {
      if (S.Wahl[i][j] != 0)
        B.Kanten[static_cast<std::size_t>(S.Wahl[i][j] - 1)] = TKantenart::Betont;
    }
  }
  return B;
}

// The weights are checked before the run compares them. With or without a protocol the same Laufe
// fills S, and the observers get it as const, so the result does not depend on whether steps are
// recorded.
TAnalyseergebnis Gewichtsmatrix(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  PruefeGewichte(G);
  TMatrixstand S(G);
  if (P != nullptr) {
    TSchreiber Schreiber(*P);
    S.Laufe(Schreiber);
    TSchritt Ende;
    Ende.Art = TSchrittart::Ende;
    Ende.Text = {KERN_TEXT("Gewichtsmatrix",
                           "Alle Kantenzeilen sind eingetragen; wo „–“ bleibt, verbindet keine "
                           "Kante die beiden Knoten.")};
    P->Schluss(std::move(Ende));
  } else {
    TStill Still;
    S.Laufe(Still);
  }
  TAnalyseergebnis E;
  // Read after the run has finished, so the grid shows the final choice per cell.
  E.Gitter = Matrixgitter(G, [&S](int i, int j) { return S.Zelle(i, j); });
  E.Bild = Ergebnisbild(S);
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "gewichtsmatrix",
    .Objektname = "MI_Gewichtsmatrix",
    .Menue = TMenue::Darstellung,
    .Rang = 30,
    .Titel = {KERN_TEXT("Analysen", "&Gewichtsmatrix")},
    .Taste = "F9",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Schreibt die Gewichte in das Gitter: je Paar von Knoten das Gewicht der "
                        "leichtesten Kante zwischen ihnen, „–“ wo keine ist, Schlingen auf der "
                        "Diagonale; ohne Gewichte wiegt jede Kante 1.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Gewichtsmatrix: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Gitter,
    .Fuehre = Gewichtsmatrix,
    .Gerichtet = true,
};
// Stands after Eintrag on purpose: objects at namespace scope in one source file are initialised
// in the order of their definition, so the entry is complete when it is registered.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
