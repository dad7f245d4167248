/*
 * Searches for an Euler trail and words the outcome, keeping the degree situation from Eulerlage
 * at hand for everything that explains a no. The path decides between yes and no; the situation
 * supplies the reasoning, the refusal text and the marked nodes.
 */
#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "analysen/Analyse.h"

namespace {

TAnalyseergebnis Eulerweg(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  const TWeg Weg = EulerwegWeg(G, P);
  const TEulerlage L = Eulerlage(G);
  TAnalyseergebnis E;
  E.Antwort = G.AnzKanten <= 0 || Weg.Liste.Anzahl > 0;
  E.Begruendung = BegruendungEulerweg(L);
  // Exact opposite of E.Antwort: 0 edges give yes and false here, 7 edges with an empty list give
  // no and true here.
  const bool Keiner = G.AnzKanten > 0 && Weg.Liste.Anzahl == 0;
  if (Keiner) {
    E.Text = KeinEulerwegText(L);
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Kein Eulerweg"), {}};
  } else {
    const std::string Text = Wegtext(Weg.Liste, "-");
    E.Text = Woertlich(Text);
    // Without edges the text can be empty; the caption and result name are then not set here.
    if (!Text.empty()) {
      E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Eulerweg: %1"), {Text}};
      E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Eulerwegs"), {}};
    }
  }
  Wegergebnis(G, E, Weg);
  // Wer mehr als zwei ungerade Knoten hat, sieht sie markiert, wie bei Prüfe Existenz.
  if (Keiner) MarkiereUngerade(G, E.Bild, L);
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "eulerweg",
    .Objektname = "MI_FindeEulerweg",
    .Menue = TMenue::Eulerkreis,
    .Rang = 30,
    .Titel = {KERN_TEXT("Analysen", "Finde Euler&weg")},
    .Taste = "Ctrl+3",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Zeigt einen Eulerweg: Er benutzt jede Kante genau einmal, muss aber "
                        "nicht enden, wo er beginnt – wie beim Haus vom Nikolaus.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Eulerweg: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Weg,
    .Fuehre = Eulerweg,
    .Gerichtet = true,
    .ZeigtGrade = true,
};
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
