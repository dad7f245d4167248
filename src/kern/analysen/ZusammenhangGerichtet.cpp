/*
 * Analyses a directed graph twice: once for strong components, following the arrows, and once
 * without directions for weak parts, bridges and cut vertices. ZusammenhangMitRichtung runs both
 * searches, puts their findings into one list of strings W, and hands it to the helpers that word
 * the result, give the reason and colour the picture. All of them address W by position, so its
 * order must match every placeholder.
 */
#include "analysen/ZusammenhangGerichtet.h"

#include "algorithmen/StarkeKomponenten.h"
#include "algorithmen/Zusammenhang.h"
#include "analysen/Analyse.h"
#include "analysen/Zerlegungsergebnis.h"
#include "graph/Graphabfragen.h"

namespace {

TMeldung Ergebnistext(const TGraph& G, const TZerlegung& Schwach, const TStarkeZerlegung& Stark,
                      const std::vector<std::string>& W) {
  // Has to come first: an empty graph also has at most one component and would otherwise be
  // described as strongly connected.
  if (G.AnzKnoten <= 0) return {KERN_TEXT("Analyse", "Der Graph hat keine Knoten.")};
  if (Stark.Komponenten.size() <= 1) {
    return {KERN_TEXT("Analyse",
                      "Der Graph hängt stark zusammen: Von jedem Knoten führt ein Weg über "
                      "Pfeile zu jedem. Ohne Richtungen: Brücken: %1. Schnittknoten: %2."),
            W};
  }
  // Reached only with several strong components, so a single weak part here means weakly but not
  // strongly connected.
  if (Schwach.Teile.size() <= 1) {
    return {KERN_TEXT("Analyse",
                      "Der Graph hängt schwach zusammen, aber nicht stark; starke Komponenten: "
                      "%4. Ohne Richtungen: Brücken: %1. Schnittknoten: %2."),
            W};
  }
  return {KERN_TEXT("Analyse",
                    "Der Graph zerfällt in %5 schwache Teile: %6; starke Komponenten: %4. Ohne "
                    "Richtungen: Brücken: %1. Schnittknoten: %2."),
          W};
}

TMeldung Begruendung(const TGraph& G, const TZerlegung& Schwach, const TStarkeZerlegung& Stark,
                     const std::vector<std::string>& W) {
  if (G.AnzKnoten <= 0) {
    return {KERN_TEXT("Begruendung", "Der Graph hat keine Knoten: Es gibt nichts zu verbinden.")};
  }
  if (Stark.Komponenten.size() <= 1) {
    return {KERN_TEXT("Begruendung",
                      "Tarjans Suche findet eine einzige starke Komponente: Jeder Knoten erreicht "
                      "über Pfeile jeden anderen und wird von ihm erreicht."),
            W};
  }
  // The single-component case is already gone, so both texts can speak of several strong
  // components; %3 is their number and %4 their sets.
  return Schwach.Teile.size() <= 1
             ? TMeldung{KERN_TEXT(
                            "Begruendung",
                            "Ohne Richtungen hängt der Graph zusammen, aber Tarjans Suche "
                            "findet %3 starke Komponenten: %4. Zwischen zwei Komponenten "
                            "führen Pfeile höchstens in einer Richtung, sonst wären sie eine."),
                        W}
             : TMeldung{
                   KERN_TEXT("Begruendung",
                             "Schon ohne Richtungen zerfällt der Graph in %5 Teile: %6; Tarjans "
                             "Suche findet %3 starke Komponenten: %4."),
                   W};
}

// Die Verdichtung: jede starke Komponente in ihrer Farbe; Brücken und Schnittknoten der Kanten
// ohne Richtung wie im ungerichteten Graphen.
void Verdichtung(const TGraph& G, const TStarkeZerlegung& Stark, const TZerlegung& Schwach,
                 const std::vector<std::string>& W, TBildzustand& B) {
  B.Unterschrift = {KERN_TEXT("Analyse",
                              "%3 starke Komponenten – ohne Richtungen: Brücken %1, "
                              "Schnittknoten %2"),
                    W};
  // Colours are read per place at index i - 1, and 0 means no colour, so component numbers serve
  // directly as colours.
  B.Farben = Stark.Komponente;
  B.Ergebnisname = {KERN_TEXT("Analyse", "Brücke ohne Richtung")};
  // The bridges were found in the graph without directions but index the edge rows of G, so both
  // graphs must number their rows alike.
  for (const int k : Schwach.Bruecken)
    B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  B.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const int v : Schwach.Schnittknoten)
    B.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Hervorgehoben;
  if (!Schwach.Schnittknoten.empty()) {
    B.Knotenergebnis = {KERN_TEXT("Analyse", "Schnittknoten ohne Richtung")};
  }
  // W counts from 0 and placeholders from 1: W[3] here is the %4 of the result texts.
  B.Daten = {{KERN_TEXT("Schritte", "Starke Komponenten: %1"), {W[3]}},
             {KERN_TEXT("Schritte", "Teile ohne Richtungen: %1"), {W[5]}},
             {KERN_TEXT("Schritte", "Brücken: %1"), {W[0]}},
             {KERN_TEXT("Schritte", "Schnittknoten: %1"), {W[1]}}};
}

}  // namespace

TAnalyseergebnis ZusammenhangMitRichtung(const TGraph& G, TProtokoll* P) {
  const TStarkeZerlegung Stark = StarkeKomponenten(G, P);
  const TGraph Ohne = OhneRichtung(G);
  // No protocol is passed here, so the search without directions leaves no steps of its own; its
  // findings appear in the closing step.
  const TZerlegung Schwach = Zerlege(Ohne);
  // %1 bridges, %2 cut vertices, %3 and %4 number and sets of strong components, %5 and %6 the
  // same for weak parts. Bridges are named through Ohne because Kantenname writes an arrow for a
  // directed graph.
  const std::vector<std::string> W{
      Kantennamen(Ohne, Schwach.Bruecken),      Platznamen(G, Schwach.Schnittknoten),
      std::to_string(Stark.Komponenten.size()), Platzmengen(G, Stark.Komponenten),
      std::to_string(Schwach.Teile.size()),     Platzmengen(G, Schwach.Teile)};
  TAnalyseergebnis E;
  E.Antwort = Stark.Komponenten.size() <= 1;
  E.Nutzlast = TZerlegungsergebnis{Schwach.Teile, Schwach.Bruecken, Schwach.Schnittknoten,
                                   Stark.Komponenten};
  E.Text = Ergebnistext(G, Schwach, Stark, W);
  E.Begruendung = Begruendung(G, Schwach, Stark, W);
  E.Bild = Grundbild(G);
  if (G.AnzKnoten > 0) Verdichtung(G, Stark, Schwach, W, E.Bild);
  // The closing step copies the picture only once it is complete, so the last step and the result
  // show the same image. Without a protocol just the result is returned.
  if (P != nullptr) {
    TSchritt S;
    S.Art = TSchrittart::Ende;
    S.Text = {
        KERN_TEXT("Schritte", "Ohne Richtungen gesehen: Teile %6, Brücken %1, Schnittknoten %2."),
        W};
    S.Bild = E.Bild;
    P->Schluss(std::move(S));
  }
  return E;
}
