#include "Analyse.h"

#include "Begruendung.h"
#include "Listen.h"
#include "Zeichen.h"

namespace {

// Text, der nicht übersetzt wird: Kanten, Knotennamen.
TMeldung Woertlich(std::string Text) {
  return TMeldung{"", "%1", {std::move(Text)}};
}

// Betont die Kanten des Wegs, alle übrigen blass.
std::vector<TKantenart> Kantenarten(const TGraph& G, const TWeg& Weg) {
  std::vector<TKantenart> Arten(static_cast<std::size_t>(G.AnzKanten), TKantenart::Blass);
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
    const int k = Weg.Kennung[j].Kante;
    if (k >= 1) Arten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  }
  return Arten;
}

std::string Wurzeln(const TGraph& G, const TWeg& Weg) {
  // Jeder Platz, der nicht als Ziel einer Baumkante vorkommt, beginnt einen Baum.
  std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Erreicht[static_cast<std::size_t>(Weg.Kennung[j].Nach)] = true;
  // Beim Namen wie in den Schritten, damit A₁ und A₂ dort und hier dieselben sind.
  std::vector<std::string> Namen;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (!Erreicht[static_cast<std::size_t>(i)]) Namen.push_back(Platzname(G, i));
  }
  return Aufzaehlung(Namen);
}

// Die Zeilen einzeln, damit nur Knotenzeichen zu Sinnbildern werden, nicht die Zeilenumbrüche.
std::string Adjazenzliste(const TGraph& G) {
  std::vector<std::string> Zeilen;
  for (const TLatin1Text& Zeile : AdjazenzlisteZeilen(G))
    Zeilen.push_back(Anzeigetext(Zeile));
  return Verbunden(Zeilen, "\n");
}

// Die Zeichen ungeraden Grades hervorgehoben: ihre Plätze, sonst ihr loses Ende.
void MarkiereUngerade(const TGraph& G, TBildzustand& Bild, const TEulerlage& L) {
  Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  for (const TGrad& Gr : L.Ungerade)
    MarkiereZeichen(G, Bild, Gr.Zeichen, TKnotenart::Ungerade);
}

void Existenz(const TGraph& G, TAnalyseergebnis& E, const TEulerlage& L, bool Ja) {
  E.Antwort = Ja;
  E.Text = Ja ? TMeldung{KERN_TEXT("Analyse", "Ja, es gibt einen Eulerkreis!")}
              : TMeldung{KERN_TEXT("Analyse", "Nein, es gibt keinen Eulerkreis!")};
  E.Bild.Unterschrift = E.Text;
  E.Begruendung = BegruendungEulerkreis(L);
  if (Ja) {
    E.Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Betont);
    E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Kante des Eulerkreises")};
    return;
  }
  MarkiereUngerade(G, E.Bild, L);
}

void Wegergebnis(const TGraph& G, TAnalyseergebnis& E, const TWeg& Weg) {
  E.Bild.Pfeile = Pfeile(Weg);
  E.Bild.Kanten = Kantenarten(G, Weg);
  E.Weg = Weg;
}

void Eulerweg(const TGraph& G, TAnalyseergebnis& E, TWeg Weg) {
  const TEulerlage L = Eulerlage(G);
  E.Antwort = G.AnzKanten <= 0 || Weg.Liste.Anzahl > 0;
  E.Begruendung = BegruendungEulerweg(L);
  const bool Keiner = G.AnzKanten > 0 && Weg.Liste.Anzahl == 0;
  if (Keiner) {
    E.Text = KeinEulerwegText(L);
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Kein Eulerweg"), {}};
  } else {
    const std::string Text = Wegtext(Weg.Liste, "-");
    E.Text = Woertlich(Text);
    if (!Text.empty()) {
      E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Eulerweg: %1"), {Text}};
      E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Eulerwegs"), {}};
    }
  }
  Wegergebnis(G, E, Weg);
  if (!Keiner) return;
  // Wer mehr als zwei ungerade Knoten hat, sieht sie markiert, wie bei Prüfe Existenz.
  MarkiereUngerade(G, E.Bild, L);
}

}  // namespace

std::string Wegtext(const TKantenliste& Liste, const char* Trenner) {
  return Anzeigetext(KantenlisteText(Liste, Trenner));
}

namespace {

// Eine Analyse, ohne oder mit Aufzeichnung (P); beides gibt dasselbe Ergebnis.
TAnalyseergebnis Fuehre(const TGraph& G, TAnalyseart Art, TProtokoll* P) {
  TAnalyseergebnis E;
  E.Art = Art;
  switch (Art) {
    case TAnalyseart::Existenz: {
      const TEulerlage L = Eulerlage(G);
      Existenz(G, E, L, P != nullptr ? ExistenzEulerkreis(G, *P) : L.HatEulerkreis());
      break;
    }
    case TAnalyseart::Eulerkreis: {
      TWeg Weg = P != nullptr ? EulerkreisWeg(G, *P) : EulerkreisWeg(G);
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
      break;
    }
    case TAnalyseart::Eulerweg:
      Eulerweg(G, E, P != nullptr ? EulerwegWeg(G, *P) : EulerwegWeg(G));
      break;
    case TAnalyseart::Adjazenzmatrix:
      E.MitMeldung = false;
      E.Matrix = P != nullptr ? Adjazenzmatrix(G, *P) : G.Adjazenzmatrix();
      break;
    case TAnalyseart::Adjazenzliste:
      E.Text = Woertlich(Adjazenzliste(G));
      break;
    case TAnalyseart::Tiefensuche:
    case TAnalyseart::Breitensuche: {
      const bool Tief = Art == TAnalyseart::Tiefensuche;
      TWeg Weg = P == nullptr ? (Tief ? TiefensucheWeg(G) : BreitensucheWeg(G))
                 : Tief       ? TiefensucheWeg(G, *P)
                              : BreitensucheWeg(G, *P);
      E.Text = Woertlich(Wegtext(Weg.Liste, ", "));
      const std::string Ab = Wurzeln(G, Weg);
      E.Bild.Unterschrift = Tief ? TMeldung{KERN_TEXT("Analyse", "Tiefensuche ab %1"), {Ab}}
                                 : TMeldung{KERN_TEXT("Analyse", "Breitensuche ab %1"), {Ab}};
      E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Baumkante")};
      if (G.AnzKnoten == 0) E.Bild.Unterschrift = {};
      Wegergebnis(G, E, Weg);
      break;
    }
    case TAnalyseart::Hamilton: {
      // Mit Aufzeichnung läuft die vollständige Suche schon hier; ihre Wege zählt die
      // Begründung nicht noch einmal.
      THamiltonzaehlung Zaehlung;
      TWeg Weg = P != nullptr ? HamiltonWeg(G, *P, Zaehlung) : HamiltonWeg(G);
      E.Antwort = Weg.Liste.Anzahl > 0;
      const std::optional<std::int64_t> Wege =
          P != nullptr ? std::optional(Zaehlung.Wege) : std::nullopt;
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
      break;
    }
  }
  return E;
}

// "Tiefensuche: Schritt 3 von 17" unter dem Bild eines Schritts.
TMeldung Schrittunterschrift(TAnalyseart Art, std::size_t Nummer, std::size_t Anzahl) {
  const std::vector<std::string> W{std::to_string(Nummer), std::to_string(Anzahl)};
  switch (Art) {
    case TAnalyseart::Existenz:
      return {KERN_TEXT("Schritte", "Prüfe Existenz: Schritt %1 von %2"), W};
    case TAnalyseart::Eulerkreis:
      return {KERN_TEXT("Schritte", "Eulerkreis: Schritt %1 von %2"), W};
    case TAnalyseart::Eulerweg:
      return {KERN_TEXT("Schritte", "Eulerweg: Schritt %1 von %2"), W};
    case TAnalyseart::Adjazenzmatrix:
    case TAnalyseart::Adjazenzliste:
      return {KERN_TEXT("Schritte", "Adjazenzmatrix: Schritt %1 von %2"), W};
    case TAnalyseart::Tiefensuche:
      return {KERN_TEXT("Schritte", "Tiefensuche: Schritt %1 von %2"), W};
    case TAnalyseart::Breitensuche:
      return {KERN_TEXT("Schritte", "Breitensuche: Schritt %1 von %2"), W};
    case TAnalyseart::Hamilton:
      break;
  }
  return {KERN_TEXT("Schritte", "Hamilton: Schritt %1 von %2"), W};
}

}  // namespace

TAnalyseergebnis Analysiere(const TGraph& G, TAnalyseart Art) {
  return Fuehre(G, Art, nullptr);
}

TAnalyseergebnis AnalysiereSchrittweise(const TGraph& G, TAnalyseart Art, std::size_t Grenze) {
  if (Art == TAnalyseart::Adjazenzliste) return Analysiere(G, Art);
  TProtokoll P(Grenze);
  TAnalyseergebnis E = Fuehre(G, Art, &P);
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
  for (std::size_t i = 0; i + 1 < n; ++i)
    E.Schritte[i].Bild.Unterschrift = Schrittunterschrift(Art, i + 1, n);
  if (n > 0) E.Schritte.back().Bild = E.Bild;
  return E;
}
