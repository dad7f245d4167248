/*
 * Looks for a Hamiltonian cycle and turns the finding into an answer, a text, a reason and a
 * picture. Hamilton is the entry point and passes directed graphs on to HamiltonMitRichtung, whose
 * search brings its own count and reason; for undirected graphs the reason is put together
 * afterwards from the way found. Both paths treat a way without steps as "no cycle" and finish by
 * handing the way to Wegergebnis.
 */
#include "algorithmen/Hamilton.h"
#include "algorithmen/HamiltonGerichtet.h"
#include "analysen/Analyse.h"

namespace {

// Der Kreis entlang der Pfeile, mit dem Grund, warum es ihn gibt oder nicht.
TAnalyseergebnis HamiltonMitRichtung(const TGraph& G, TProtokoll* P) {
  const THamiltonrichtung R = HamiltonGerichtet(G, P);
  TAnalyseergebnis E;
  E.Antwort = R.Kreis.Liste.Anzahl > 0;
  // An empty graph has no place 1 to name.
  const std::string Anfang = G.AnzKnoten > 0 ? Platzname(G, 1) : std::string();
  // The count is optional; it is read just when present, and the reason below then chooses the
  // wording that mentions it.
  const std::string Anzahl = R.Anzahl ? Zahltext(*R.Anzahl) : std::string();
  if (*E.Antwort) {
    const std::string Text = Wegtext(R.Kreis.Liste, "-");
    E.Text = Woertlich(Text);
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Hamiltonkreis: %1"), {Text}};
    E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Hamiltonkreises")};
    E.Begruendung =
        R.Anzahl ? TMeldung{KERN_TEXT("Begruendung",
                                      "%1 ist ein Hamiltonkreis: Er folgt den Pfeilen und "
                                      "besucht jeden Knoten genau einmal. Verschiedene "
                                      "Hamiltonkreise (gleich, wo sie beginnen) gibt es %2."),
                            {Text, Anzahl}}
                 : TMeldung{KERN_TEXT("Begruendung",
                                      "%1 ist ein Hamiltonkreis: Er folgt den Pfeilen und "
                                      "besucht jeden Knoten genau einmal."),
                            {Text}};
  } else {
    E.Text = {KERN_TEXT("Analyse", "Es gibt keinen Hamiltonkreis")};
    E.Bild.Unterschrift = E.Text;
    // A specific reason from the search takes precedence. The general sentence about the exhausted
    // search stands in when there is none.
    E.Begruendung = !R.Grund.Leer()
                        ? R.Grund
                        : TMeldung{KERN_TEXT("Begruendung",
                                             "Die Suche hat jeden Weg ab %1 entlang der Pfeile "
                                             "geprüft: Keiner besucht alle Knoten und kehrt "
                                             "zurück."),
                                   {Anfang}};
  }
  Wegergebnis(G, E, R.Kreis);
  return E;
}

TAnalyseergebnis Hamilton(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  // Has to come first, because the code below does not consider the direction of edges.
  if (G.Gerichtet) return HamiltonMitRichtung(G, P);
  // Mit Aufzeichnung läuft die vollständige Suche schon hier; ihre Wege zählt die Begründung
  // nicht noch einmal.
  THamiltonzaehlung Zaehlung;
  // Zaehlung is filled just by the recording overload; without a protocol it keeps its initial
  // state.
  const TWeg Weg = P != nullptr ? HamiltonWeg(G, *P, Zaehlung) : HamiltonWeg(G);
  TAnalyseergebnis E;
  E.Antwort = Weg.Liste.Anzahl > 0;
  // Passes "not counted" on as nullopt, so that an untouched counter is not mistaken for a number
  // of ways.
  const std::optional<std::int64_t> Wege =
      P != nullptr ? std::optional(Zaehlung.Wege) : std::nullopt;
  // Needs E.Antwort, so it must follow the assignment above.
  E.Begruendung = BegruendungHamilton(G, Hamiltonlage(G, *E.Antwort, Wege), Weg);
  if (Weg.Liste.Anzahl == 0) {
    E.Text = {KERN_TEXT("Analyse", "Es gibt keinen Hamiltonkreis")};
    E.Bild.Unterschrift = E.Text;
  } else {
    const std::string Text = Wegtext(Weg.Liste, "-");
    E.Text = Woertlich(Text);
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Hamiltonkreis: %1"), {Text}};
    E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Hamiltonkreises")};
  }
  Wegergebnis(G, E, Weg);
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "hamilton",
    .Objektname = "MI_Hamilton",
    .Menue = TMenue::Rundreise,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "&Hamilton")},
    .Taste = "Ctrl+8",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Sucht einen Hamiltonkreis ab dem ersten Knoten: einen Rundweg, der jeden "
                        "Knoten genau einmal besucht.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Hamilton: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Weg,
    .Fuehre = Hamilton,
    .Gerichtet = true,
    .Langwierig = true,
};
// Built from Eintrag and therefore defined after it, as initialisation follows the order in the
// file.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
