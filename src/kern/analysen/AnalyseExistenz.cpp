/*
 * Answers only whether an Euler circuit exists, without constructing one. On yes the picture
 * emphasises the edges, on no it marks nodes through MarkiereUngerade.
 */
#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "analysen/Analyse.h"

namespace {

TAnalyseergebnis Existenz(const TGraph& G, const TAufruf& /*A*/, TProtokoll* P) {
  const TEulerlage L = Eulerlage(G);
  // With a protocol the step-by-step check decides, without one the already computed situation
  // does. Both have to agree, since the reasoning below is built from L in either case.
  const bool Ja = P != nullptr ? ExistenzEulerkreis(G, *P) : L.HatEulerkreis();
  TAnalyseergebnis E;
  E.Antwort = Ja;
  E.Text = Ja ? TMeldung{KERN_TEXT("Analyse", "Ja, es gibt einen Eulerkreis!")}
              : TMeldung{KERN_TEXT("Analyse", "Nein, es gibt keinen Eulerkreis!")};
  E.Bild.Unterschrift = E.Text;
  E.Begruendung = BegruendungEulerkreis(L);
  if (Ja) {
    // One entry per edge, so the vector is simply empty for a graph without edges.
    E.Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Betont);
    E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Kante des Eulerkreises")};
  } else {
    MarkiereUngerade(G, E.Bild, L);
  }
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "existenz",
    .Objektname = "MI_ExistenzEulerkreis",
    .Menue = TMenue::Eulerkreis,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "Prüfe &Existenz")},
    .Taste = "Ctrl+1",
    .Hilfe = {KERN_TEXT("Analysen", "Sagt, ob es einen Eulerkreis gibt.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Prüfe Existenz: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::JaNein,
    .Fuehre = Existenz,
    .Gerichtet = true,
    .ZeigtGrade = true,
};
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
