/*
 * Runs a depth-first or breadth-first search and reports its tree edges in the order found. The
 * two entry points differ in a flag alone; Traversierung does the work for both, from the start
 * place to text and picture. The tree edges are then read once more: in an undirected graph to
 * name the roots of all trees, in a directed one to find the places the start does not reach.
 */
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"

namespace {

// Die Wurzeln der Bäume in ihrer Folge: der Start, dann jeder Platz, den keine Baumkante
// erreicht, aufsteigend. Beim Namen wie in den Schritten, damit A₁ und A₂ dieselben sind.
std::string Wurzeln(const TGraph& G, const TWeg& Weg, int Start) {
  // One entry more than there are nodes, so that places from 1 on can index directly. With start
  // 2, five nodes and the tree edges 2 to 1, 2 to 3 and 4 to 5, the places 1, 3 and 5 are reached
  // and the roots are 2 and 4.
  std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Erreicht[static_cast<std::size_t>(Weg.Kennung[j].Nach)] = true;
  // The start leads the list even when its number is not the lowest, so the loop has to leave it
  // out.
  std::vector<std::string> Namen{Platzname(G, Start)};
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (i != Start && !Erreicht[static_cast<std::size_t>(i)]) Namen.push_back(Platzname(G, i));
  }
  return Aufzaehlung(Namen);
}

// Im gerichteten Graphen die Plätze, die die Suche ab Start nicht erreicht.
std::vector<int> Unerreicht(const TGraph& G, const TWeg& Weg, int Start) {
  std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
  // No tree edge leads into the start, so it is marked by hand; otherwise it would be reported as
  // unreachable from itself.
  Erreicht[static_cast<std::size_t>(Start)] = true;
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Erreicht[static_cast<std::size_t>(Weg.Kennung[j].Nach)] = true;
  std::vector<int> Fehlend;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (!Erreicht[static_cast<std::size_t>(i)]) Fehlend.push_back(i);
  }
  return Fehlend;
}

TAnalyseergebnis Traversierung(const TGraph& G, const TAufruf& A, TProtokoll* P, bool Tief) {
  const int Start = Startplatz(G, A);
  const TWeg Weg = Tief ? TiefensucheWeg(G, Start, P) : BreitensucheWeg(G, Start, P);
  TAnalyseergebnis E;
  // Provisional: replaced below if places remain unreached.
  E.Text = Woertlich(Wegtext(Weg.Liste, ", "));
  if (G.AnzKnoten > 0) {
    const std::string Ab = G.Gerichtet ? Platzname(G, Start) : Wurzeln(G, Weg, Start);
    E.Bild.Unterschrift = Tief ? TMeldung{KERN_TEXT("Analyse", "Tiefensuche ab %1"), {Ab}}
                               : TMeldung{KERN_TEXT("Analyse", "Breitensuche ab %1"), {Ab}};
  }
  E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Baumkante")};
  Wegergebnis(G, E, Weg);
  // An undirected graph names its further roots in the caption instead, and an empty graph has no
  // start to mark, so both get an empty list.
  const std::vector<int> Fehlend =
      G.Gerichtet && G.AnzKnoten > 0 ? Unerreicht(G, Weg, Start) : std::vector<int>{};
  if (!Fehlend.empty()) {
    // Was kein Pfeil erreicht, sagt die Meldung und zeigt das Bild blass.
    std::string Baum = Wegtext(Weg.Liste, ", ");
    // The pattern puts a full stop right after %1, so a trailing separator has to go: "AB, AC, "
    // becomes "AB, AC".
    if (Baum.ends_with(", ")) Baum.resize(Baum.size() - 2);
    // A start without outgoing tree edges leaves the list empty; a dash then fills %1.
    E.Text = {
        KERN_TEXT("Analyse", "%1. Von %2 aus nicht erreichbar: %3."),
        {Baum.empty() ? std::string("–") : Baum, Platzname(G, Start), Platznamen(G, Fehlend)}};
    E.Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
    for (const int i : Fehlend)
      E.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Blass;
  }
  return E;
}

// Fixes the flag, because an entry takes a function without that fourth parameter.
TAnalyseergebnis Tiefensuche(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  return Traversierung(G, A, P, true);
}

TAnalyseergebnis Breitensuche(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  return Traversierung(G, A, P, false);
}

const TAnalyse Tief{
    .Schluessel = "tiefensuche",
    .Objektname = "MI_Tiefensuche",
    .Menue = TMenue::Traversierung,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "&Tiefensuche")},
    .Taste = "Ctrl+6",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Nennt die Baumkanten einer Tiefensuche ab dem Startknoten (sonst dem "
                        "ersten Knoten), in der Reihenfolge, in der sie gefunden werden; "
                        "Nachbarn in der Folge der Liste.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Tiefensuche: Schritt %1 von %2")},
    .Parameter = TParameter::Start,
    .Antwort = TAntwortart::Baum,
    .Fuehre = Tiefensuche,
    .Gerichtet = true,
};
const TAnmeldung TiefAngemeldet(Tief);

const TAnalyse Breit{
    .Schluessel = "breitensuche",
    .Objektname = "MI_Breitensuche",
    .Menue = TMenue::Traversierung,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "&Breitensuche")},
    .Taste = "Ctrl+7",
    .Hilfe = {KERN_TEXT("Analysen", "Nennt ebenso die Baumkanten einer Breitensuche.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Breitensuche: Schritt %1 von %2")},
    .Parameter = TParameter::Start,
    .Antwort = TAntwortart::Baum,
    .Fuehre = Breitensuche,
    .Gerichtet = true,
};
// Two entries, two registrations; each must follow the entry it is built from.
const TAnmeldung BreitAngemeldet(Breit);

}  // namespace
