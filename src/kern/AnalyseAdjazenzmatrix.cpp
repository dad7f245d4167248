/*
 * Defines the adjacency matrix analysis: its function computes the matrix, Gitter turns that into
 * cell texts, and the entry bundles the function with menu, key and help texts. The entry is
 * announced by constructing Anmeldung.
 */
#include "Analyse.h"
#include "Uebungen.h"
#include "Zeichen.h"

namespace {

// Das Gitter zeigt alle zehn Köpfe, freie Plätze mit ihrem Leerzeichen, und nur die Einträge
// zwischen Knoten der Liste; alle anderen Zellen werden leer, damit nichts Früheres stehen bleibt.
TGitterinhalt Gitter(const TGraph& G, const TMatrix& M) {
  TGitterinhalt Inhalt;
  // Gitterzeilen reads only this many rows and columns, so the padded rest stays out of its text.
  Inhalt.Sichtbar = static_cast<std::size_t>(G.AnzKnoten);
  Inhalt.Zellen.resize(MaxKnoten);
  for (int i = 1; i <= MaxKnoten; ++i) {
    Inhalt.Kopf.push_back(Anzeigezeichen(G.Knoten[i]));
    for (int j = 1; j <= MaxKnoten; ++j) {
      // With 3 nodes, cell (3,3) gets its number while (3,4) gets an empty string.
      const bool ImGraphen = i <= G.AnzKnoten && j <= G.AnzKnoten;
      Inhalt.Zellen[static_cast<std::size_t>(i - 1)].push_back(ImGraphen ? std::to_string(M[i][j])
                                                                         : std::string());
    }
  }
  return Inhalt;
}

TAnalyseergebnis Adjazenzmatrix(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  TAnalyseergebnis E;
  // P is null on a plain run; only the stepwise run supplies a protocol to record into.
  E.Matrix = P != nullptr ? Adjazenzmatrix(G, *P) : G.Adjazenzmatrix();
  E.Gitter = Gitter(G, E.Matrix);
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
    .Aufgabe = &AdjazenzmatrixAufgabe,
};
// Must stay below Eintrag: objects in one source file are initialised from top to bottom, and this
// constructor takes the entry.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
