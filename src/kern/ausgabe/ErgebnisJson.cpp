#include "ausgabe/ErgebnisJson.h"

#include "graph/Gewicht.h"

namespace {

// Eine Zahl aus Tausendsteln, so kurz wie genau und mit Punkt wie in der Graphdatei: 2500 ist
// 2.5, 7000 ist 7.
std::string Zahl(std::int64_t Tausendstel) {
  return Gewichtstext(Tausendstel, DateiDezimaltrenner);
}

// Die Kantenzeilen eines Wegs oder Baums in ihrer Folge; ohne Zeile null.
std::string Kantenzeilen(const TWeg& Weg) {
  std::vector<int> Zeilen;
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Zeilen.push_back(Weg.Kennung[j].Kante);
  return JsonReihe(Zeilen, JsonPlatz);
}

}  // namespace

std::string ErgebnisAlsJson(const TAnalyseergebnis& E, const TUebersetzer& Text,
                            const std::vector<TMeldung>& Hinweise) {
  const TAntwortart Art = E.Analyse != nullptr ? E.Analyse->Antwort : TAntwortart::Text;
  TJsonObjekt O;
  O.Feld("analyse", JsonText(E.Analyse != nullptr ? E.Analyse->Schluessel : ""));
  // Nur bei gerichteten Graphen: das JSON eines ungerichteten bleibt Byte für Byte, wie es war.
  if (E.Gerichtet) O.Feld("gerichtet", "true");
  O.Feld("text", JsonText(E.MitMeldung() ? Text(E.Text) : std::string()));
  O.Feld("antwort", E.Antwort ? (*E.Antwort ? "true" : "false") : "null");
  O.Feld("begruendung", E.Begruendung.Leer() ? "null" : JsonText(Text(E.Begruendung)));
  O.Feld("start", JsonPlatz(E.Aufruf.Start));
  O.Feld("ziel", JsonPlatz(E.Aufruf.Ziel));
  O.Feld("schritte", JsonReihe(E.Schritte, [&](const TSchritt& S) {
           TJsonObjekt Schritt;
           Schritt.Feld("text", JsonText(Text(S.Text)));
           Schritt.Feld("kante", JsonPlatz(S.Kante));
           Schritt.Feld("von", JsonPlatz(S.Von));
           Schritt.Feld("nach", JsonPlatz(S.Nach));
           return Schritt.Fertig();
         }));
  if (E.Weg) O.Feld(Art == TAntwortart::Baum ? "baum" : "weg", Kantenzeilen(*E.Weg));
  if (E.Gewicht) O.Feld("gewicht", Zahl(*E.Gewicht));
  // Was nur diese Analyse findet, schreibt sie selbst.
  if (E.Analyse != nullptr && E.Analyse->Jsonfelder != nullptr) E.Analyse->Jsonfelder(E, O);
  if (E.Gitter) {
    // Zeilen, wie das Gitter sie zeigt: Zeile j hat in Spalte i die Zelle [i][j].
    const TGitterinhalt& G = *E.Gitter;
    std::vector<std::string> Kopf(G.Kopf.begin(),
                                  G.Kopf.begin() + static_cast<std::ptrdiff_t>(G.Sichtbar));
    std::vector<std::vector<TZelle>> Zeilen(G.Sichtbar);
    for (std::size_t j = 0; j < G.Sichtbar; ++j) {
      for (std::size_t i = 0; i < G.Sichtbar; ++i)
        Zeilen[j].push_back(G.Zellen[i][j]);
    }
    TJsonObjekt Gitter;
    Gitter.Feld("kopf", JsonReihe(Kopf, JsonText));
    Gitter.Feld("zeilen", JsonReihe(Zeilen, [&](const std::vector<TZelle>& Z) {
                  return JsonReihe(
                      Z, [&](const TZelle& Zelle) { return JsonText(Text(Zelle.Meldung())); });
                }));
    O.Feld("gitter", Gitter.Fertig());
  }
  O.Feld("hinweise", JsonReihe(Hinweise, [&](const TMeldung& M) { return JsonText(Text(M)); }));
  return O.Fertig();
}
