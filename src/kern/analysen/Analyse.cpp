/*
 * Runs an analysis on a graph and completes its result, and supplies the helpers with which
 * analyses fill text, picture and path. Analysiere and AnalysiereSchrittweise both go through the
 * file-local Fuehre, which refuses a graph of the wrong kind, replaces invalid start and target
 * places by 0 and stamps the result with analysis, call and direction. The stepwise form hands in
 * a protocol as well, takes the steps out afterwards and fits their pictures to the result.
 * Vorrechnen uses the plain form and drops what it returns. Gitterzeilen is independent of all
 * this and lays out a grid as aligned text.
 */
#include "analysen/Analyse.h"

#include <algorithm>

#include "algorithmen/Eulerlage.h"
#include "algorithmen/Vorrat.h"
#include "graph/Graphabfragen.h"
#include "graph/Listen.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"

// The text travels as the argument of the bare template "%1" with an empty context, so the text
// itself never serves as a template.
TMeldung Woertlich(std::string Text) {
  return TMeldung{"", "%1", {std::move(Text)}};
}

std::string Wegtext(const TKantenliste& Liste, const char* Trenner) {
  return Anzeigetext(KantenlisteText(Liste, Trenner));
}

void Wegergebnis(const TGraph& G, TAnalyseergebnis& E, const TWeg& Weg) {
  E.Bild.Pfeile = Pfeile(Weg);
  // Every edge turns pale first, replacing whatever Bild.Kanten held; the loop then lifts out
  // those of the path.
  E.Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Blass);
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
    const int k = Weg.Kennung[j].Kante;
    // Edge lines count from 1, the vector from 0. A path entry with Kante below 1 has no line to
    // emphasise, but it stays in E.Weg.
    if (k >= 1) E.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  }
  E.Weg = Weg;
}

void MarkiereUngerade(const TGraph& G, TBildzustand& Bild, const TEulerlage& L) {
  // assign resets every node mark, so marks set earlier in this picture are lost; further ones
  // have to be set after this call.
  Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const TGrad& Gr : L.Ungerade)
    MarkiereZeichen(G, Bild, Gr.Zeichen, TKnotenart::Ungerade);
}

TAnalyseergebnis OhneRichtungen(const TGraph& G, const TAufruf& A, TProtokoll* P,
                                TAnalysefunktion Fuehre, const TMeldung& Hinweis) {
  // Recorded before Fuehre runs, so that the hint precedes the steps of the analysis. Its picture
  // still comes from the directed G, whereas the analysis gets the copy without directions.
  if (P != nullptr) {
    TSchritt S;
    S.Art = TSchrittart::Vorpruefung;
    S.Text = Hinweis;
    S.Bild = Grundbild(G);
    P->Neu(std::move(S));
  }
  TAnalyseergebnis E = Fuehre(OhneRichtung(G), A, P);
  // Attached only to a message that exists, so a result without text does not become one that
  // consists of the hint alone.
  if (!E.Text.Leer()) E.Text.Anhang.push_back(Hinweis);
  return E;
}

// Yields 1 even for a graph without nodes, so a caller that indexes with it must first make sure
// there is one.
int Startplatz(const TGraph& G, const TAufruf& A) {
  return A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
}

namespace {

// Zeichen, wie sie in einer Textzeile nebeneinander stehen: ohne die Folgebytes von UTF-8.
std::size_t Breite(const std::string& Text) {
  // Counts the bytes whose top two bits are not 10. "Ä" is C3 84 in UTF-8: C3 counts, 84 does not,
  // which gives a width of 1.
  std::size_t n = 0;
  for (const char c : Text)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Rechtsbuendig(const std::string& Text, std::size_t Breite_) {
  const std::size_t Ist = Breite(Text);
  // The comparison comes before the subtraction because std::size_t would wrap round; text that is
  // too wide stays uncut.
  return std::string(Breite_ > Ist ? Breite_ - Ist : 0, ' ') + Text;
}

}  // namespace

std::vector<std::string> Gitterzeilen(const TGitterinhalt& Gitter, const TUebersetzer& Text) {
  std::vector<std::string> Zeilen;
  if (Gitter.Sichtbar == 0) return Zeilen;
  // Zellen[i][j] is column i, row j, as in the grid. The translated texts are kept because the
  // column widths must be known before the first line can be written.
  std::vector<std::vector<std::string>> Zellen(Gitter.Sichtbar);
  for (std::size_t i = 0; i < Gitter.Sichtbar; ++i) {
    for (std::size_t j = 0; j < Gitter.Sichtbar; ++j)
      Zellen[i].push_back(Text ? Text(Gitter.Zellen[i][j].Meldung())
                               : DeutscherText(Gitter.Zellen[i][j].Meldung()));
  }
  // Wie im Gitter: oben die Köpfe der Spalten, links die der Zeilen, jede Spalte so breit wie
  // ihr breitester Eintrag.
  std::size_t Links = 0;
  std::vector<std::size_t> Spalte(Gitter.Sichtbar, 0);
  for (std::size_t i = 0; i < Gitter.Sichtbar; ++i) {
    // The extra 1 is the colon behind the row head. With heads A and B and one-digit cells, Links
    // is 2 and the lines read "   A B" and "A: 0 1".
    Links = std::max(Links, Breite(Gitter.Kopf[i]) + 1);
    Spalte[i] = Breite(Gitter.Kopf[i]);
    for (std::size_t j = 0; j < Gitter.Sichtbar; ++j)
      Spalte[i] = std::max(Spalte[i], Breite(Zellen[i][j]));
  }
  std::string Kopfzeile(Links, ' ');
  for (std::size_t i = 0; i < Gitter.Sichtbar; ++i) {
    Kopfzeile += ' ';
    Kopfzeile += Rechtsbuendig(Gitter.Kopf[i], Spalte[i]);
  }
  Zeilen.push_back(std::move(Kopfzeile));
  for (std::size_t j = 0; j < Gitter.Sichtbar; ++j) {
    const std::string Kopf = Gitter.Kopf[j] + ":";
    // This cannot fall below zero: Links is at least the width of every visible head plus its
    // colon.
    std::string Zeile = Kopf + std::string(Links - Breite(Kopf), ' ');
    for (std::size_t i = 0; i < Gitter.Sichtbar; ++i) {
      Zeile += ' ';
      Zeile += Rechtsbuendig(Zellen[i][j], Spalte[i]);
    }
    Zeilen.push_back(std::move(Zeile));
  }
  return Zeilen;
}

namespace {

// Start und Ziel außerhalb der Plätze gelten als nicht gewählt.
TAufruf Gueltig(const TGraph& G, TAufruf A) {
  const auto Platz = [&](int p) { return p >= 1 && p <= G.AnzKnoten ? p : 0; };
  return {Platz(A.Start), Platz(A.Ziel)};
}

TAnalyseergebnis Fuehre(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf, TProtokoll* P) {
  // Checked before the analysis sees the graph. A refusal worded by the analysis itself takes
  // precedence over the general one; the advice depends only on the graph's direction.
  if (!NimmtAn(A, G)) {
    const TMeldung Allgemein =
        G.Gerichtet
            ? TMeldung{KERN_TEXT("Analyse", "Diese Analyse gibt es nur für ungerichtete Graphen")}
            : TMeldung{KERN_TEXT("Analyse", "Diese Analyse gibt es nur für gerichtete Graphen")};
    throw EGraphFehler(
        Fehlercode::NurUngerichtet, A.Ablehnung.Leer() ? Allgemein : A.Ablehnung,
        G.Gerichtet ? TMeldung{KERN_TEXT("Analyse",
                                         "Schalten Sie „gerichtet“ aus, um den Graphen ohne "
                                         "Richtungen zu betrachten.")}
                    : TMeldung{KERN_TEXT("Analyse",
                                         "Schalten Sie „gerichtet“ ein: Dann ist jede Kante AB ein "
                                         "Pfeil von A nach B.")});
  }
  const TAufruf Gewaehlt = Gueltig(G, Aufruf);
  TAnalyseergebnis E = A.Fuehre(G, Gewaehlt, P);
  // Set after the run, since A.Fuehre may replace E.Bild as a whole.
  E.Bild.OhneGrade = !A.ZeigtGrade;
  // Only the address is kept, so the analysis must outlive every result that refers to it.
  E.Analyse = &A;
  E.Aufruf = Gewaehlt;
  E.Gerichtet = G.Gerichtet;
  return E;
}

}  // namespace

TAnalyseergebnis Analysiere(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf) {
  return Fuehre(G, A, Aufruf, nullptr);
}

bool BrauchtVorrechnen(const TGraph& G, const TAnalyse& A) {
  return A.Langwierig && MitVorrat(G);
}

void Vorrechnen(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf) {
  // Die Analyse ohne Aufzeichnung legt jedes langwierige Teilergebnis im Vorrat ab.
  try {
    // The result is discarded. Only EGraphFehler is swallowed, so a refused graph simply ends the
    // precomputation; other exceptions pass through to the caller.
    Analysiere(G, A, Aufruf);
  } catch (const EGraphFehler&) {
  }
}

TMeldung Rechentext(std::int64_t Schritte) {
  return {KERN_TEXT("Analyse", "Die Suche läuft: %1 Suchschritte bisher …"), {Zahltext(Schritte)}};
}

TMeldung Abbruchtext(std::int64_t Schritte) {
  return {KERN_TEXT("Analyse",
                    "Abgebrochen nach %1 Suchschritten: Diese Analyse hat kein Ergebnis. Ein "
                    "kleinerer Graph oder einer mit weniger Kanten ist schneller fertig."),
          {Zahltext(Schritte)}};
}

TAnalyseergebnis Abgebrochen(const TGraph& G, const TAnalyse& A, std::int64_t Schritte) {
  TAnalyseergebnis E;
  E.Analyse = &A;
  E.Gerichtet = G.Gerichtet;
  E.Text = Abbruchtext(Schritte);
  // Text and picture are built here from scratch, since there is no result to take them from;
  // Aufruf keeps its default.
  E.Bild = Grundbild(G);
  E.Bild.Unterschrift = E.Text;
  return E;
}

TAnalyseergebnis AnalysiereSchrittweise(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf,
                                        std::size_t Grenze) {
  TProtokoll P(Grenze);
  TAnalyseergebnis E = Fuehre(G, A, Aufruf, &P);
  // The reasoning becomes a closing step of its own, and it has to be added before Entnimm takes
  // the steps out.
  if (!E.Begruendung.Leer()) {
    TSchritt S;
    S.Art = TSchrittart::Begruendung;
    S.Text = E.Begruendung;
    S.Bild = E.Bild;
    P.Schluss(std::move(S));
  }
  E.Schritte = P.Entnimm();
  // Fuehre sets OhneGrade only in the result's picture, so the recorded steps have to take it over
  // here.
  for (TSchritt& S : E.Schritte)
    S.Bild.OhneGrade = E.Bild.OhneGrade;
  // Der letzte Schritt zeigt das Ergebnis, wie der Befehl es zeigt; die anderen nennen ihre
  // Nummer unter dem Bild.
  const std::size_t n = E.Schritte.size();
  // i + 1 < n also holds the loop back when there are no steps, where n - 1 would wrap. With three
  // steps, the first two are captioned 1 of 3 and 2 of 3.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    E.Schritte[i].Bild.Unterschrift = {A.Schrittzaehler.Kontext,
                                       A.Schrittzaehler.Vorlage,
                                       {std::to_string(i + 1), std::to_string(n)}};
  }
  if (n > 0) E.Schritte.back().Bild = E.Bild;
  return E;
}
