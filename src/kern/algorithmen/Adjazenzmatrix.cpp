/*
 * Builds the adjacency matrix of a graph from one bit mask per row, on request with a record of
 * how each edge row changes it. The masks come from Nachbarmasken in both versions; the recording
 * one also passes a TMatrixschreiber that watches. Its Zeile gathers the affected cells, and
 * KanteFertig makes a step out of them and empties the lists for the next row. The matrix is read
 * from the finished masks, so it does not depend on how many steps the protocol accepts.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "graph/Nachbarschaft.h"
#include "graph/U_Graph.h"

namespace {

// Die Zeilen des Gitters als Tafel: "A: 0 1 1".

// Was Kantenzeile k an der Matrix ändert: neue Einsen im Gitter, schon vorhandene, neue Einsen
// freier Plätze (die das Gitter nicht zeigt).
TMeldung Eintragssatz(const TGraph& G, int k, const std::vector<std::pair<int, int>>& Neu,
                      const std::vector<std::pair<int, int>>& Schon, int NeuFrei) {
  // The cases are checked by rank: new cells in the grid first, then cells already 1, then an edge
  // that touches no grid cell. If a row has both new and old cells, only the new ones are named.
  // Frei goes along in every list, though only some texts use %3.
  const TKante& K = G.Kanten[k];
  const bool Schlinge = K.Knoten1 == K.Knoten2;
  const std::string Name = Kantenname(G, k);
  const std::string Frei = std::to_string(NeuFrei);
  if (!Neu.empty()) {
    const std::vector<std::string> W{Name, Zellenliste(G, Neu), Frei};
    if (NeuFrei > 0) {
      return {KERN_TEXT("Schritte",
                        "Kante %1 setzt %2 auf 1, dazu %3 Einträge freier Plätze: Deren "
                        "Leerzeichen passt zur Kante; das Gitter zeigt sie nicht."),
              W};
    }
    if (Schlinge) {
      return {KERN_TEXT("Schritte", "Schlinge %1 setzt %2 auf der Diagonale auf 1."), W};
    }
    return {KERN_TEXT("Schritte", "Kante %1 setzt %2 auf 1."), W};
  }
  // Reached only when the row has set nothing new in the grid.
  if (!Schon.empty()) {
    const std::vector<std::string> W{Name, Zellenliste(G, Schon), Frei};
    if (NeuFrei > 0) {
      return {KERN_TEXT("Schritte",
                        "Kante %1 ändert im Gitter nichts: Bei %2 steht schon 1. Dazu setzt sie "
                        "%3 Einträge freier Plätze auf 1, die das Gitter nicht zeigt."),
              W};
    }
    return {KERN_TEXT("Schritte",
                      "Kante %1 ist eine Mehrfachkante und ändert nichts: Bei %2 steht schon 1; "
                      "die Matrix zählt keine Kanten."),
            W};
  }
  // Ein Ende ohne Platz: die Kante trägt ins Gitter nichts ein.
  std::vector<std::string> Fehlend;
  for (const char c : {K.Knoten1, K.Knoten2}) {
    const std::string N = Zeichenname(c);
    // The same missing character is named once: a loop XX with X not in the list reports a single
    // X.
    if (!IstKnoten(G, c) && (Fehlend.empty() || Fehlend.front() != N)) Fehlend.push_back(N);
  }
  const std::vector<std::string> W{Name, Aufzaehlung(Fehlend), Frei};
  if (NeuFrei > 0) {
    return {KERN_TEXT("Schritte",
                      "Kante %1 trägt ins Gitter nichts ein: Nicht jedes Ende ist ein Knoten der "
                      "Liste (fehlend: %2). Ihr Leerzeichen passt aber zu freien Plätzen: %3 "
                      "Einträge, die das Gitter nicht zeigt, werden 1."),
            W};
  }
  return {KERN_TEXT("Schritte",
                    "Kante %1 trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste "
                    "(fehlend: %2)."),
          W};
}

// Die Masken der Zeilen als Einsen und Nullen.
TMatrix AlsMatrix(const TNachbarmasken& N) {
  // Bit j - 1 stands for column j: the mask 101 in binary gives 1 in columns 1 and 3. The loops
  // run to MaxKnoten, so entries of free places are carried over too.
  TMatrix M;
  for (int i = 1; i <= MaxKnoten; ++i) {
    for (int j = 1; j <= MaxKnoten; ++j)
      M[i][j] = (N[i] >> (j - 1)) & 1;
  }
  return M;
}

// Schreibt je Kantenzeile einen Schritt: welche Einträge sie neu setzt, welche schon 1 waren.
class TMatrixschreiber : public TStillerMaskenbeobachter {
 public:
  TMatrixschreiber(const TGraph& G, TProtokoll& P)
      : G(G), P(P), Beteiligt(static_cast<std::size_t>(G.AnzKnoten), false) {}

  // Die Einträge der Zeile i aufsteigend wie im Gitter: neu gesetzt oder schon 1.
  void Zeile(int i, TMaske Neue, TMaske Alte) {
    // m & (m - 1) removes the lowest set bit, so each bit is met once from the right: 1010 in
    // binary gives j = 2, then j = 4. Two empty masks skip the loop.
    for (auto m = static_cast<TMaske>(Neue | Alte); m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int j = std::countr_zero(m) + 1;
      // A bit set in both masks counts as new.
      const bool Ist = (Neue & Platzbit(j)) != 0;
      // Places above AnzKnoten are free and have no cell in the grid.
      const bool ImGitter = i <= G.AnzKnoten && j <= G.AnzKnoten;
      if (ImGitter) {
        Beteiligt[static_cast<std::size_t>(i - 1)] = true;
        Beteiligt[static_cast<std::size_t>(j - 1)] = true;
      }
      if (Ist && ImGitter) {
        Neu.emplace_back(i, j);
      } else if (Ist) {
        // New entries of free places are only counted. Those that were already 1 are dropped, as
        // no text mentions them.
        ++NeuFrei;
      } else if (ImGitter) {
        Schon.emplace_back(i, j);
      }
    }
  }

  void KanteFertig(const TNachbarmasken& N, int k) {
    // Without room in the protocol the costly part is left out: sorting, picture and table.
    if (P.NimmtAuf()) {
      const TKante& K = G.Kanten[k];
      TSchritt S;
      S.Art = TSchrittart::Matrixeintrag;
      S.Kante = k;
      S.Von = EindeutigerPlatz(G, K.Knoten1);
      S.Nach = EindeutigerPlatz(G, K.Knoten2);
      // Die Zellen in der Folge des Gitters, Zeile für Zeile.
      std::sort(Neu.begin(), Neu.end());
      std::sort(Schon.begin(), Schon.end());
      S.Text = Eintragssatz(G, k, Neu, Schon, NeuFrei);
      S.Bild = Grundbild(G);
      S.Bild.Ergebnisname = {KERN_TEXT("Schritte", "schon eingetragen"), {}};
      // For k = 3 the rows 1 and 2 are shown as entered and row 3 as the current one.
      for (int e = 1; e < k; ++e)
        S.Bild.Kanten[static_cast<std::size_t>(e - 1)] = TKantenart::Betont;
      S.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Aktuell;
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        if (Beteiligt[static_cast<std::size_t>(i - 1)])
          S.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Aktuell;
      }
      S.Bild.Daten =
          Matrixtafel(G, [M = AlsMatrix(N)](int i, int j) { return std::to_string(M[i][j]); });
      P.Neu(std::move(S));
    }
    // Runs even when no step was written; otherwise the cells of this row would turn up in the
    // text of the next one.
    Neu.clear();
    Schon.clear();
    NeuFrei = 0;
    // Sets the flags back but keeps their number, which the accesses above rely on.
    Beteiligt.assign(Beteiligt.size(), false);
  }

 private:
  const TGraph& G;
  TProtokoll& P;
  std::vector<std::pair<int, int>> Neu;
  std::vector<std::pair<int, int>> Schon;
  int NeuFrei = 0;
  std::vector<bool> Beteiligt;
};

}  // namespace

// The masks without an observer, for callers that need only the values.
TMatrix TGraph::Adjazenzmatrix() const {
  return AlsMatrix(Nachbarmasken(*this));
}

TMatrix Adjazenzmatrix(const TGraph& G, TProtokoll& P) {
  TSchritt Anfang;
  Anfang.Art = TSchrittart::Start;
  Anfang.Text =
      G.Gerichtet
          ? TMeldung{KERN_TEXT("Schritte",
                               "Alle Einträge beginnen mit 0. Jeder Pfeil setzt einen Eintrag auf "
                               "1: in der Zeile des Knotens, von dem er ausgeht, und der Spalte "
                               "des Knotens, zu dem er führt.")}
          : TMeldung{KERN_TEXT("Schritte",
                               "Alle Einträge beginnen mit 0. Jede Kantenzeile setzt die Einträge "
                               "ihrer beiden Knoten auf 1, in beiden Richtungen.")};
  Anfang.Bild = Grundbild(G);
  // The first table is made of zeros without asking the masks, since no row has been entered yet.
  Anfang.Bild.Daten = Matrixtafel(G, [](int /*i*/, int /*j*/) { return std::string("0"); });
  P.Neu(std::move(Anfang));
  TMatrixschreiber Schreiber(G, P);
  // The steps for the edge rows arise during this call, so the start step must be handed over
  // before it and the closing step after it.
  const TMatrix M = AlsMatrix(Nachbarmasken(G, Schreiber));
  TSchritt Ende;
  Ende.Art = TSchrittart::Ende;
  Ende.Text = {KERN_TEXT("Schritte",
                         "Alle Kantenzeilen sind eingetragen; jeder andere Eintrag bleibt 0. Das "
                         "Gitter zeigt die Zeilen und Spalten der Knoten der Liste."),
               {}};
  // Ohne Bild: als letzter Schritt zeigt er das Bild des Ergebnisses (AnalysiereSchrittweise).
  P.Schluss(std::move(Ende));
  return M;
}
