/*
 * Runs one analysis entry on a graph and shapes its outcome for display. Analysiere and
 * AnalysiereSchrittweise share Fuehre, which filters the chosen places, calls the function held by
 * the entry and stamps the result with both. The stepwise variant also hands a protocol through
 * and builds the finished step list from it. The other functions turn paths, degrees and grids
 * into highlights or text.
 */
#include "Analyse.h"

#include "Listen.h"
#include "Zeichen.h"

// The text travels as the argument of a bare %1, so it is not itself the template.
TMeldung Woertlich(std::string Text) {
  return TMeldung{"", "%1", {std::move(Text)}};
}

std::string Wegtext(const TKantenliste& Liste, const char* Trenner) {
  return Anzeigetext(KantenlisteText(Liste, Trenner));
}

// Every edge starts pale, then those on the path are highlighted. Edge lines count from 1 and
// Bild.Kanten from 0, so edge 3 sets index 2.
void Wegergebnis(const TGraph& G, TAnalyseergebnis& E, const TWeg& Weg) {
  E.Bild.Pfeile = Pfeile(Weg);
  E.Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Blass);
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
    const int k = Weg.Kennung[j].Kante;
    // A value below 1 names no edge line and would index in front of the vector.
    if (k >= 1) E.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  }
  E.Weg = Weg;
}

void MarkiereUngerade(const TGraph& G, TBildzustand& Bild, const TEulerlage& L) {
  Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const TGrad& Gr : L.Ungerade)
    MarkiereZeichen(G, Bild, Gr.Zeichen, TKnotenart::Ungerade);
}

// Falls back to place 1, even for a graph without nodes.
int Startplatz(const TGraph& G, const TAufruf& A) {
  return A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
}

std::vector<std::string> Gitterzeilen(const TGitterinhalt& Gitter) {
  std::vector<std::string> Zeilen;
  for (std::size_t j = 0; j < Gitter.Sichtbar; ++j) {
    std::string Zeile = Gitter.Kopf[j] + ":";
    // Zellen is indexed column first: j stays fixed along one line of text while i moves across.
    for (std::size_t i = 0; i < Gitter.Sichtbar; ++i)
      Zeile += " " + Gitter.Zellen[i][j];
    Zeilen.push_back(std::move(Zeile));
  }
  return Zeilen;
}

namespace {

// Start und Ziel außerhalb der Plätze gelten als nicht gewählt.
TAufruf Gueltig(const TGraph& G, TAufruf A) {
  // Place 0 stands for "not chosen": with 5 nodes, start 7 becomes 0 and target 3 stays 3.
  const auto Platz = [&](int p) { return p >= 1 && p <= G.AnzKnoten ? p : 0; };
  return {Platz(A.Start), Platz(A.Ziel)};
}

TAnalyseergebnis Fuehre(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf, TProtokoll* P) {
  const TAufruf Gewaehlt = Gueltig(G, Aufruf);
  TAnalyseergebnis E = A.Fuehre(G, Gewaehlt, P);
  // Only the address is kept, so the entry must outlive the result.
  E.Analyse = &A;
  E.Aufruf = Gewaehlt;
  return E;
}

}  // namespace

TAnalyseergebnis Analysiere(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf) {
  return Fuehre(G, A, Aufruf, nullptr);
}

TAnalyseergebnis AnalysiereSchrittweise(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf,
                                        std::size_t Grenze) {
  TProtokoll P(Grenze);
  TAnalyseergebnis E = Fuehre(G, A, Aufruf, &P);
  // The reason has to join the protocol before Entnimm hands the steps over.
  if (!E.Begruendung.Leer()) {
    TSchritt S;
    S.Art = TSchrittart::Begruendung;
    S.Text = E.Begruendung;
    S.Bild = E.Bild;
    P.Schluss(std::move(S));
  }
  E.Schritte = P.Entnimm();
  // Der letzte Schritt zeigt das Ergebnis, wie der Befehl es zeigt; die anderen nennen ihre
  // Nummer unter dem Bild.
  const std::size_t n = E.Schritte.size();
  // Written as i + 1 < n because n - 1 would wrap around for zero steps. With n = 4 the first
  // three steps are labelled 1 to 3 of 4.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    E.Schritte[i].Bild.Unterschrift = {A.Schrittzaehler.Kontext,
                                       A.Schrittzaehler.Vorlage,
                                       {std::to_string(i + 1), std::to_string(n)}};
  }
  if (n > 0) E.Schritte.back().Bild = E.Bild;
  return E;
}
