/*
 * Puts the adjacency matrix into the result's grid; with a protocol the recording variant computes
 * it, otherwise the graph supplies it directly.
 */
#include "algorithmen/Adjazenzmatrix.h"
#include "analysen/Analyse.h"

namespace {

TAnalyseergebnis Adjazenzmatrix(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  TAnalyseergebnis E;
  const TMatrix M = P != nullptr ? Adjazenzmatrix(G, *P) : G.Adjazenzmatrix();
  // Matrixgitter calls the lambda while it builds the grid, so the reference to the local M stays
  // valid. i is the row and j the column.
  E.Gitter = Matrixgitter(G, [&M](int i, int j) { return std::to_string(M[i][j]); });
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "adjazenzmatrix",
    .Objektname = "MI_Adjazenzmatrix",
    .Menue = TMenue::Darstellung,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "Adjazenz&matrix")},
    .Taste = "Ctrl+4",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Schreibt die Adjazenzmatrix in das Gitter: eine 1, wo zwei Knoten durch "
                        "eine Kante verbunden sind, sonst eine 0.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Adjazenzmatrix: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Gitter,
    .Fuehre = Adjazenzmatrix,
    .Gerichtet = true,
};
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
