#include "analysen/Analyse.h"
#include "graph/Listen.h"
#include "texte/Zeichen.h"

namespace {

TAnalyseergebnis Adjazenzliste(const TGraph& G, const TAufruf& /*A*/, TProtokoll* /*P*/) {
  // Die Zeilen einzeln, damit nur Knotenzeichen zu Sinnbildern werden, nicht die Umbrüche.
  std::vector<std::string> Zeilen;
  for (const TLatin1Text& Zeile : AdjazenzlisteZeilen(G))
    Zeilen.push_back(Anzeigetext(Zeile));
  TAnalyseergebnis E;
  E.Text = Woertlich(Verbunden(Zeilen, "\n"));
  return E;
}

const TAnalyse Eintrag{
    .Schluessel = "adjazenzliste",
    .Objektname = "MI_Adjanzenzliste",
    .Menue = TMenue::Darstellung,
    .Rang = 20,
    .Titel = {KERN_TEXT("Analysen", "Adjazenz&liste")},
    .Taste = "Ctrl+5",
    .Hilfe = {KERN_TEXT("Analysen", "Nennt zu jedem Knoten seine Nachbarn, etwa A: B, C.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Adjazenzliste: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Text,
    .Fuehre = Adjazenzliste,
};
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
