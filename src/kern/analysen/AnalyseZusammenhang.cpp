/*
 * Splits a graph into its connected parts and finds bridges and cut vertices. Zusammenhang hands
 * directed graphs to ZusammenhangMitRichtung; for the others Zerlege supplies one decomposition,
 * from which the texts, the reason, the colours and the search table are all derived.
 * Brueckenzerfall and Knotenzerfall add what falls apart when a single edge or node is missing.
 * Jsonfelder serves both kinds of graph, so both have to leave a TZerlegungsergebnis as payload.
 */
#include "analysen/AnalyseZusammenhang.h"

#include "algorithmen/Zusammenhang.h"
#include "analysen/Analyse.h"
#include "analysen/ZusammenhangGerichtet.h"
#include "texte/Json.h"

namespace {

// "BC → {A, B}, {C, D}; DE → {A, B, C, D}, {E}": jede Brücke mit den Teilen ohne sie.
std::string Brueckenzerfall(const TGraph& G, const std::vector<int>& Bruecken) {
  // The parts are worked out anew for each bridge, so the cost grows with the number of bridges.
  // Without bridges the text is empty, and Begruendung then picks a wording that does not use it.
  std::vector<std::string> Teile;
  for (const int k : Bruecken)
    Teile.push_back(Kantenname(G, k) + " → " + Platzmengen(G, ZerfallOhneKante(G, k)));
  return Verbunden(Teile, "; ");
}

// The counterpart for nodes: the removed node itself is in front of the arrow, and the parts of
// what remains follow it.
std::string Knotenzerfall(const TGraph& G, const std::vector<int>& Schnittknoten) {
  std::vector<std::string> Teile;
  for (const int v : Schnittknoten)
    Teile.push_back(Platzname(G, v) + " → " + Platzmengen(G, ZerfallOhnePlatz(G, v)));
  return Verbunden(Teile, "; ");
}

// Three yes-or-no questions (connected, bridges, cut vertices) give eight wordings. They are
// complete sentences instead of assembled pieces, and all draw on the same list W.
TMeldung Begruendung(const TGraph& G, const TZerlegung& Z) {
  if (G.AnzKnoten <= 0) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hat keine Knoten: Es gibt nichts zu verbinden, also auch keine "
                      "Brücke und keinen Schnittknoten.")};
  }
  // The graph without nodes has already left, so this means exactly one part.
  const bool Ganz = Z.Teile.size() <= 1;
  const bool Bruecken = !Z.Bruecken.empty();
  const bool Schnitte = !Z.Schnittknoten.empty();
  // %1 has two meanings: the first node when the graph is connected, otherwise the number of
  // parts. The order serves all eight wordings, so a change here affects each of them.
  const std::vector<std::string> W{Ganz ? Platzname(G, 1) : std::to_string(Z.Teile.size()),
                                   Platzmengen(G, Z.Teile), Brueckenzerfall(G, Z.Bruecken),
                                   Knotenzerfall(G, Z.Schnittknoten)};
  if (Ganz && !Bruecken && !Schnitte) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. "
                      "Brücken und Schnittknoten hat er keine: Ohne eine einzelne Kante oder "
                      "einen einzelnen Knoten hängt der Rest noch zusammen."),
            W};
  }
  // "Neither" is already handled, so there is at least one bridge here. Two nodes joined by one
  // edge are such a case: the edge is a bridge, yet removing either node leaves a single connected
  // one.
  if (Ganz && !Schnitte) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. "
                      "Brücken, jede mit den Teilen, in die er ohne sie zerfällt: %3. "
                      "Schnittknoten hat er keine."),
            W};
  }
  // Cut vertices without bridges occur too, for instance in two triangles that share one node.
  if (Ganz && !Bruecken) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. "
                      "Brücken hat er keine. Schnittknoten, jeder mit den Teilen, in die er ohne "
                      "ihn zerfällt: %4."),
            W};
  }
  if (Ganz) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. "
                      "Brücken, jede mit den Teilen, in die er ohne sie zerfällt: %3. "
                      "Schnittknoten ebenso: %4."),
            W};
  }
  // From here on the graph has several parts; the same four combinations follow, and %1 is now
  // their number.
  if (!Bruecken && !Schnitte) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. "
                      "Brücken und Schnittknoten hat er keine: Ohne eine einzelne Kante oder "
                      "einen einzelnen Knoten hängt jeder Teil noch zusammen."),
            W};
  }
  // As in the connected case, bridges must exist here, because "neither" has just returned.
  if (!Schnitte) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. "
                      "Brücken, jede mit den Teilen, in die ihr Teil ohne sie zerfällt: %3. "
                      "Schnittknoten hat er keine."),
            W};
  }
  if (!Bruecken) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. "
                      "Brücken hat er keine. Schnittknoten, jeder mit den Teilen, in die sein "
                      "Teil ohne ihn zerfällt: %4."),
            W};
  }
  return {KERN_TEXT("Begruendung",
                    "Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. "
                    "Brücken, jede mit den Teilen, in die ihr Teil ohne sie zerfällt: %3. "
                    "Schnittknoten ebenso: %4."),
          W};
}

TAnalyseergebnis Zusammenhang(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  // Has to come before Zerlege, whose result is read here as that of an undirected graph.
  if (G.Gerichtet) return ZusammenhangMitRichtung(G, P);
  const TZerlegung Z = Zerlege(G, P);
  TAnalyseergebnis E;
  // "At most one" rather than "exactly one", so that the empty graph is answered with yes.
  E.Antwort = Z.Teile.size() <= 1;
  // The fourth list holds the strong components, which are a matter of directed graphs, and stays
  // empty.
  E.Nutzlast = TZerlegungsergebnis{Z.Teile, Z.Bruecken, Z.Schnittknoten, {}};
  E.Begruendung = Begruendung(G, Z);
  // The order differs from the list in Begruendung: here %1 is the bridges, %2 the cut vertices,
  // %3 the number of parts and %4 the parts themselves.
  const std::vector<std::string> W{Kantennamen(G, Z.Bruecken), Platznamen(G, Z.Schnittknoten),
                                   std::to_string(Z.Teile.size()), Platzmengen(G, Z.Teile)};
  // Tested before the answer, which is yes for the empty graph as well and would lead to the wrong
  // sentence.
  if (G.AnzKnoten <= 0) {
    E.Text = {KERN_TEXT("Analyse", "Der Graph hat keine Knoten.")};
  } else if (*E.Antwort) {
    E.Text = {KERN_TEXT("Analyse", "Der Graph hängt zusammen. Brücken: %1. Schnittknoten: %2."), W};
  } else {
    E.Text = {
        KERN_TEXT("Analyse", "Der Graph zerfällt in %3 Teile: %4. Brücken: %1. Schnittknoten: %2."),
        W};
  }
  E.Bild = Grundbild(G);
  // The empty graph keeps the plain picture, without caption, colours or table.
  if (G.AnzKnoten <= 0) return E;
  E.Bild.Unterschrift =
      *E.Antwort
          ? TMeldung{KERN_TEXT("Analyse", "Zusammenhängend – Brücken: %1 – Schnittknoten: %2"), W}
          : TMeldung{KERN_TEXT("Analyse", "%3 Teile – Brücken: %1 – Schnittknoten: %2"), W};
  E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Brücke")};
  // Colours count from 1, one per part in the order of Z.Teile: the parts {1, 2} and {3} give 1,
  // 1, 2. Zero is the value before a part is assigned.
  E.Bild.Farben.assign(static_cast<std::size_t>(G.AnzKnoten), 0);
  for (std::size_t t = 0; t < Z.Teile.size(); ++t) {
    for (const int i : Z.Teile[t])
      E.Bild.Farben[static_cast<std::size_t>(i - 1)] = static_cast<int>(t) + 1;
  }
  // Edge numbers count from 1, the entries of the picture from 0.
  for (const int k : Z.Bruecken)
    E.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  // Schnittknoten mit breitem Rand: die Füllung zeigt schon den Teil.
  E.Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const int v : Z.Schnittknoten)
    E.Bild.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Hervorgehoben;
  // The legend entry appears just when a highlighted node exists for it to explain.
  if (!Z.Schnittknoten.empty()) E.Bild.Knotenergebnis = {KERN_TEXT("Analyse", "Schnittknoten")};
  // Shows the final state of the depth-first search, from the same numbers that came with the
  // decomposition.
  E.Bild.Tabelle = Suchtabelle(G, Z.Entdeckt, Z.Low, Z.Vorgaenger);
  E.Bild.Daten = {{KERN_TEXT("Schritte", "Teile: %1"), {Platzmengen(G, Z.Teile)}},
                  {KERN_TEXT("Schritte", "Brücken: %1"), {Kantennamen(G, Z.Bruecken)}},
                  {KERN_TEXT("Schritte", "Schnittknoten: %1"), {Platznamen(G, Z.Schnittknoten)}}};
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  // The payload must be a TZerlegungsergebnis here, whichever of the two paths produced E.
  const TZerlegungsergebnis& Z = NutzlastVon<TZerlegungsergebnis>(E);
  O.Feld("komponenten", JsonReihe(Z.Komponenten, JsonGanzzahlen));
  O.Feld("bruecken", JsonGanzzahlen(Z.Bruecken));
  O.Feld("schnittknoten", JsonGanzzahlen(Z.Schnittknoten));
  // Nur gerichtet: das JSON eines ungerichteten Graphen bleibt, wie es war.
  if (E.Gerichtet) O.Feld("starke_komponenten", JsonReihe(Z.StarkeKomponenten, JsonGanzzahlen));
}

const TAnalyse Eintrag{
    .Schluessel = "zusammenhang",
    .Objektname = "MI_Zusammenhang",
    .Menue = TMenue::Eigenschaften,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "&Zusammenhang")},
    .Taste = "F8",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Zeigt die Teile des Graphen in Farben, dazu die Brücken (Kanten, ohne die "
                        "ein Teil zerfällt) und die Schnittknoten (Knoten, ohne die er zerfällt); "
                        "die Schritte sind eine Tiefensuche mit Entdeckungsnummer und Low je "
                        "Knoten.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Zusammenhang: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Zerlegung,
    .Fuehre = Zusammenhang,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
};
// Needs Eintrag to be initialised already, so it has to remain the later definition.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
