/*
 * Puts the nodes of a directed graph into an order in which arrows lead forward, or shows a cycle
 * that rules this out. Topologisch lets TopologischeReihenfolge do the search and then takes one
 * of two paths: the order as text and caption, or the cycle as text, way and highlighted nodes.
 * Either path stores a TTopologieergebnis with one list left empty, which Jsonfelder later writes
 * out.
 */
#include "analysen/AnalyseTopologisch.h"

#include "algorithmen/Topologisch.h"
#include "analysen/Analyse.h"
#include "texte/Json.h"

// Eine topologische Sortierung gibt es nur in einem gerichteten Graphen ohne Kreis: jeder Pfeil
// führt darin von einem früheren zu einem späteren Knoten, wie Voraussetzungen eines Kurses.

namespace {

// "A → B → C → A": der Kreis in Pfeilrichtung, zurück zum Anfang.
std::string Kreistext(const TGraph& G, const std::vector<int>& Kreis) {
  // Kreis must not be empty, as front() is read. Three places give four names, since the first is
  // repeated to close the cycle.
  std::vector<std::string> Namen;
  for (const int v : Kreis)
    Namen.push_back(Platzname(G, v));
  Namen.push_back(Platzname(G, Kreis.front()));
  return Verbunden(Namen, " → ");
}

TAnalyseergebnis Topologisch(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  const TTopologie T = TopologischeReihenfolge(G, P);
  TAnalyseergebnis E;
  E.Antwort = T.Vollstaendig();
  E.Bild = Grundbild(G);
  if (T.Vollstaendig()) {
    const std::string Folge = Platznamen(G, T.Reihenfolge);
    // The second list stays empty: an order and a cycle exclude each other.
    E.Nutzlast = TTopologieergebnis{T.Reihenfolge, {}};
    // A graph without nodes can count as complete too and gets its own sentence, because %1 would
    // have nothing to name.
    E.Text = G.AnzKnoten > 0
                 ? TMeldung{KERN_TEXT("Analyse", "Eine topologische Reihenfolge: %1."), {Folge}}
                 : TMeldung{KERN_TEXT("Analyse", "Der Graph hat keine Knoten.")};
    E.Begruendung = {KERN_TEXT("Begruendung",
                               "Kahn nimmt immer einen Knoten, in den kein Pfeil mehr führt; so "
                               "führt jeder Pfeil in der Reihenfolge %1 von einem früheren zu "
                               "einem späteren Knoten."),
                     {Folge}};
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Topologische Reihenfolge: %1"), {Folge}};
    return E;
  }
  const std::string Kreis = Kreistext(G, T.Kreis);
  E.Nutzlast = TTopologieergebnis{{}, T.Kreis};
  E.Text = {KERN_TEXT("Analyse",
                      "Nein, es gibt keine topologische Reihenfolge: Der Graph hat den Kreis %1."),
            {Kreis}};
  E.Begruendung = {KERN_TEXT("Begruendung",
                             "Die Pfeile des Kreises %1 verlangten, dass jeder seiner Knoten vor "
                             "dem nächsten steht, auch der letzte vor dem ersten; das geht nicht. "
                             "Kahn bleibt darum stehen: In jeden Knoten des Kreises führt noch ein "
                             "Pfeil."),
                   {Kreis}};
  TWeg Weg;
  // Rebuilds the cycle as a way. Kreiskanten[j] has to be the edge from Kreis[j] to its successor,
  // so both lists need the same length and order.
  for (std::size_t j = 0; j < T.Kreis.size(); ++j) {
    const int a = T.Kreis[j];
    // The remainder closes the cycle: with three places, j = 2 gives (2 + 1) % 3 = 0, the first
    // place again.
    const int b = T.Kreis[(j + 1) % T.Kreis.size()];
    Weg.Anhaengen(TKante{G.Knoten[a], G.Knoten[b]}, {T.Kreiskanten[j], a, b});
  }
  Wegergebnis(G, E, Weg);
  E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Keine topologische Reihenfolge: Kreis %1"), {Kreis}};
  E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Pfeil des Kreises")};
  // Gives the list one entry per node before single ones are raised; places count from 1 and
  // entries from 0, hence v - 1.
  E.Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const int v : T.Kreis)
    E.Bild.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Hervorgehoben;
  E.Bild.Knotenergebnis = {KERN_TEXT("Analyse", "Knoten des Kreises")};
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  // Both fields are written in either case, so a reader tells the outcome by which list is empty.
  const TTopologieergebnis& T = NutzlastVon<TTopologieergebnis>(E);
  O.Feld("reihenfolge", JsonGanzzahlen(T.Reihenfolge));
  O.Feld("kreis", JsonGanzzahlen(T.Kreis));
}

const TAnalyse Eintrag{
    .Schluessel = "topologisch",
    .Objektname = "MI_Topologisch",
    .Menue = TMenue::Eigenschaften,
    .Rang = 40,
    .Titel = {KERN_TEXT("Analysen", "&Topologische Sortierung")},
    .Taste = "",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Nur im gerichteten Graphen: eine Reihenfolge der Knoten, in der jeder "
                        "Pfeil nach vorn führt, nach Kahn mit Eingangsgraden und Schlange; gibt es "
                        "keine, nennt sie einen Kreis als Grund.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Topologische Sortierung: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::JaNein,
    .Fuehre = Topologisch,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
    .NurGerichtet = true,
    .Ablehnung = {KERN_TEXT("Analyse",
                            "Eine topologische Reihenfolge gibt es nur in einem gerichteten "
                            "Graphen")},
};
// Stays below Eintrag, from which it is constructed during static initialisation.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
