/*
 * Turns the search for an Euler circuit into an analysis result and registers it as a menu entry.
 * The list returned by EulerkreisWeg decides answer, text and caption, while Eulerlage feeds only
 * the reasoning. Wegergebnis then receives the same path together with the result filled so far.
 */
#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "analysen/Analyse.h"

namespace {

TAnalyseergebnis Eulerkreis(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  const TWeg Weg = EulerkreisWeg(G, P);
  TAnalyseergebnis E;
  // A graph without edges counts as yes although its list is empty; with 5 edges and an empty list
  // the answer is no.
  E.Antwort = G.AnzKanten == 0 || Weg.Liste.Anzahl > 0;
  E.Begruendung = BegruendungEulerkreis(Eulerlage(G));
  if (G.AnzKanten > 0 && Weg.Liste.Anzahl == 0) {
    E.Text = {KERN_TEXT("Analyse", "Nein, es gibt keinen Eulerkreis!")};
    E.Bild.Unterschrift = E.Text;
  } else {
    const std::string Text = Wegtext(Weg.Liste, "-");
    E.Text = Woertlich(Text);
    if (!Text.empty()) {
      E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Eulerkreis: %1"), {Text}};
      E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Eulerkreises")};
    }
  }
  Wegergebnis(G, E, Weg);
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "eulerkreis",
    .Objektname = "MI_FindeEulerkreis",
    .Menue = TMenue::Eulerkreis,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "&Finde Eulerkreis")},
    .Taste = "Ctrl+2",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Zeigt einen Eulerkreis als Folge seiner Kanten, etwa "
                        "AC-CB-BA-.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Eulerkreis: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Weg,
    .Fuehre = Eulerkreis,
    .Gerichtet = true,
    .ZeigtGrade = true,
};
// Has to stay below Eintrag, because objects in one source file are initialised in the order of
// their definition.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
