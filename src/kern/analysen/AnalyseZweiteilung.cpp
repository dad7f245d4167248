/*
 * Decides whether the vertices of a graph can be split into two sides so that every edge crosses,
 * and delivers text, reason, picture and payload for either outcome. Zweiteile is the entry:
 * directed graphs take a detour through OhneRichtungen, an empty graph and a loop are settled at
 * once, and the rest goes to the algorithm as neighbour masks. Zweiteilig, MitSchlinge or MitKreis
 * then fills the result. With a protocol, a TSchreiber goes along into the algorithm and turns its
 * callbacks into recorded steps. Eintrag describes the analysis, and Anmeldung registers it before
 * main.
 */
#include "analysen/AnalyseZweiteilung.h"

#include <array>
#include <bit>
#include <string>

#include "algorithmen/Zweiteilung.h"
#include "analysen/Analyse.h"
#include "graph/Graphabfragen.h"
#include "texte/Json.h"

// Zweiteilig (bipartit) ist ein Graph, wenn seine Knoten so auf zwei Seiten liegen, dass jede
// Kante die Seite wechselt; genau dann, wenn er keinen Kreis ungerader Länge hat. Benachbart wie in
// der Adjazenzmatrix; eine Schlinge an einem Knoten ist ein Kreis der Länge 1.

namespace {

// Bit v - 1 stands for place v, so the mask 0b101 gives {1, 3}. The places come out in ascending
// order, and an empty mask gives an empty list.
std::vector<int> Plaetze(TMaske Menge) {
  std::vector<int> P;
  for (int v = 1; v <= MaxKnoten; ++v) {
    if ((Menge & Platzbit(v)) != 0) P.push_back(v);
  }
  return P;
}

// Eine Seite beim Namen ihrer Knoten: "{A, C}", leer "{}".
std::string Menge(const TGraph& G, TMaske Seite) {
  std::vector<std::string> Namen;
  for (const int v : Plaetze(Seite))
    Namen.push_back(Platzname(G, v));
  return Umklammert('{', Verbunden(Namen, ", "), '}');
}

// Die Seiten im Bild als Farben 1 und 2; ein Platz ohne Seite bleibt ohne Farbe.
std::vector<int> Seitenfarben(const TGraph& G, const std::array<TMaske, 2>& Seiten) {
  std::vector<int> F(static_cast<std::size_t>(G.AnzKnoten), 0);
  for (int v = 1; v <= G.AnzKnoten; ++v) {
    if ((Seiten[0] & Platzbit(v)) != 0) F[static_cast<std::size_t>(v - 1)] = 1;
    if ((Seiten[1] & Platzbit(v)) != 0) F[static_cast<std::size_t>(v - 1)] = 2;
  }
  return F;
}

std::vector<TMeldung> Seitentafel(const TGraph& G, const std::array<TMaske, 2>& Seiten) {
  return {{KERN_TEXT("Schritte", "Seite 1: %1"), {Platznamen(G, Plaetze(Seiten[0]))}},
          {KERN_TEXT("Schritte", "Seite 2: %1"), {Platznamen(G, Plaetze(Seiten[1]))}}};
}

// Schreibt die Schritte der Zweifärbung auf: jedes Bild zeigt die Seiten, die schon feststehen.
class TSchreiber {
 public:
  TSchreiber(const TGraph& G, TProtokoll& P) : G(G), P(P) {}

  void Beginn(int Platz) {
    Seiten[0] |= Platzbit(Platz);
    Neu(TSchrittart::Start, Platz,
        {KERN_TEXT("Schritte", "%1 hat noch keine Seite und kommt auf Seite 1."),
         {Platzname(G, Platz)}});
  }
  // Seite is the side of Platz itself, counted from 0, so the neighbours go to 1 - Seite. Shown
  // from 1, that is (1 - Seite) + 1 = 2 - Seite: for Seite 0 the text says side 2, for Seite 1 it
  // says side 1.
  void Nachbarn(int Platz, std::size_t Seite, TMaske Neue) {
    Seiten[1 - Seite] |= Neue;
    const std::vector<std::string> W{Platzname(G, Platz), std::to_string(2 - Seite),
                                     Platznamen(G, Plaetze(Neue))};
    Neu(TSchrittart::Gefaerbt, Platz,
        Neue != 0
            ? TMeldung{KERN_TEXT("Schritte",
                                 "Die Nachbarn von %1 ohne Seite kommen auf Seite %2: %3."),
                       W}
            : TMeldung{KERN_TEXT("Schritte", "Alle Nachbarn von %1 liegen schon auf Seite %2."),
                       W});
  }
  // Gleich must hold at least one bit, as the lowest one names the neighbour: 0b0110 gives place
  // 2. Further conflicts in the mask are not mentioned.
  void Widerspruch(int Platz, std::size_t Seite, TMaske Gleich) {
    const int Nachbar = std::countr_zero(Gleich) + 1;
    Neu(TSchrittart::Gefunden, Platz,
        {KERN_TEXT("Schritte",
                   "%1 und %2 sind benachbart und liegen beide auf Seite %3: Diese Kante wechselt "
                   "die Seite nicht."),
         {Platzname(G, Platz), Platzname(G, Nachbar), std::to_string(Seite + 1)}},
        Nachbar);
  }

 private:
  const TGraph& G;
  TProtokoll& P;
  // The writer keeps its own tally of the sides, filled by the callbacks, so that each picture
  // shows the state at that step and not the final one.
  std::array<TMaske, 2> Seiten{};

  // Mit Nachbar: der Schritt gilt der Kante zwischen Platz und ihm.
  void Neu(TSchrittart Art, int Platz, TMeldung Text, int Nachbar = 0) {
    // Skipping here saves building the picture. The callers have already updated Seiten by then,
    // so the tally stays right even when a step is not recorded.
    if (!P.NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Von = Platz;
    S.Nach = Nachbar;
    S.Text = std::move(Text);
    S.Bild = Grundbild(G);
    S.Bild.Farben = Seitenfarben(G, Seiten);
    S.Bild.Knoten[static_cast<std::size_t>(Platz - 1)] = TKnotenart::Aktuell;
    if (Nachbar != 0) {
      // The edge is looked up by the characters of the two places, not by their numbers. The
      // result counts from 1; anything below leaves the picture without a marked edge.
      S.Kante = ErsteKante(G, G.Knoten[Platz], G.Knoten[Nachbar]);
      S.Bild.Knoten[static_cast<std::size_t>(Nachbar - 1)] = TKnotenart::Aktuell;
      if (S.Kante >= 1) S.Bild.Kanten[static_cast<std::size_t>(S.Kante - 1)] = TKantenart::Aktuell;
    }
    S.Bild.Daten = Seitentafel(G, Seiten);
    P.Neu(std::move(S));
  }
};

// Die erste Kantenzeile, die eine Schlinge an einem Knoten ist; 0, wenn keine.
int Schlinge(const TGraph& G) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TKante& K = G.Kanten[k];
    // Equal ends alone are not enough: a loose edge whose character is no vertex puts no vertex on
    // two sides at once and is passed over.
    if (K.Knoten1 == K.Knoten2 && IstKnoten(G, K.Knoten1)) return k;
  }
  return 0;
}

// Der Kreis beim Namen, zurück zum ersten Knoten: "A → B → C → A".
std::string Kreistext(const TGraph& G, const std::vector<int>& Kreis) {
  std::vector<std::string> Namen;
  for (const int v : Kreis)
    Namen.push_back(Platzname(G, v));
  Namen.push_back(Platzname(G, Kreis.front()));
  return Verbunden(Namen, " \u2192 ");
}

void Zweiteilig(const TGraph& G, const std::array<TMaske, 2>& Seiten, TAnalyseergebnis& E) {
  const std::vector<std::string> W{Menge(G, Seiten[0]), Menge(G, Seiten[1])};
  E.Antwort = true;
  E.Nutzlast = TZweiteilungsergebnis{Seitenfarben(G, Seiten), {}};
  E.Text = {KERN_TEXT("Analyse", "Ja, der Graph ist zweiteilig: %1 und %2."), W};
  E.Begruendung = {KERN_TEXT("Begruendung",
                             "Jede Kante verbindet einen Knoten von Seite 1, %1, mit einem von "
                             "Seite 2, %2; keine verläuft innerhalb einer Seite."),
                   W};
  E.Bild.Farben = Seitenfarben(G, Seiten);
  E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Zweiteilig: %1 und %2"), W};
  E.Bild.Daten = Seitentafel(G, Seiten);
}

void MitSchlinge(const TGraph& G, int Kante, TAnalyseergebnis& E) {
  const TKante& K = G.Kanten[Kante];
  const std::vector<std::string> W{Kantenname(G, Kante)};
  E.Antwort = false;
  int Platz = 1;  // der erste Platz, der die Schlinge trägt
  // The loop has no upper bound of its own. It ends because Schlinge returns just those rows whose
  // character passed IstKnoten; any other row must not be handed in.
  while (G.Knoten[Platz] != K.Knoten1)
    ++Platz;
  E.Nutzlast = TZweiteilungsergebnis{{}, {Platz}};
  E.Text = {KERN_TEXT("Analyse", "Nein, der Graph ist nicht zweiteilig: Schlinge %1."), W};
  E.Begruendung = {KERN_TEXT("Begruendung",
                             "Die Schlinge %1 verbindet einen Knoten mit sich selbst, ein Kreis "
                             "der Länge 1: Er müsste auf beiden Seiten zugleich liegen."),
                   W};
  E.Bild.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Betont;
  MarkiereZeichen(G, E.Bild, K.Knoten1, TKnotenart::Hervorgehoben);
  E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schlinge")};
  E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Nicht zweiteilig: Schlinge %1"), W};
}

void MitKreis(const TGraph& G, const std::vector<int>& Kreis, TAnalyseergebnis& E) {
  const std::vector<std::string> W{Kreistext(G, Kreis), std::to_string(Kreis.size())};
  E.Antwort = false;
  E.Nutzlast = TZweiteilungsergebnis{{}, Kreis};
  E.Text = {KERN_TEXT("Analyse", "Nein, der Graph ist nicht zweiteilig: Kreis %1."), W};
  E.Begruendung = {KERN_TEXT("Begruendung",
                             "Der Kreis %1 hat %2 Kanten, eine ungerade Zahl: Seine Knoten "
                             "müssten abwechselnd auf beiden Seiten liegen, und das geht bei "
                             "ungerader Länge nicht auf."),
                   W};
  for (std::size_t i = 0; i < Kreis.size(); ++i) {
    const int a = Kreis[i];
    // The cycle does not repeat its first place, so its length is also its number of edges. The
    // remainder closes it: with three places and i = 2, (2 + 1) % 3 = 0 leads back to the start.
    const int b = Kreis[(i + 1) % Kreis.size()];
    const int k = ErsteKante(G, G.Knoten[a], G.Knoten[b]);
    if (k >= 1) E.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
    E.Bild.Knoten[static_cast<std::size_t>(a - 1)] = TKnotenart::Hervorgehoben;
  }
  E.Bild.Ergebnisname = {KERN_TEXT("Analyse", "Kante des ungeraden Kreises")};
  E.Bild.Knotenergebnis = {KERN_TEXT("Analyse", "Knoten des ungeraden Kreises")};
  E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Nicht zweiteilig: Kreis %1"), W};
}

TAnalyseergebnis Zweiteile(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  if (G.Gerichtet) {
    return OhneRichtungen(G, A, P, Zweiteile,
                          {KERN_TEXT("Analyse",
                                     "Die Zweiteilung sieht von den Richtungen ab: Jeder Pfeil "
                                     "verbindet seine beiden Knoten wie eine Kante.")});
  }
  TAnalyseergebnis E;
  E.Bild = Grundbild(G);
  // No payload is set here. NutzlastVon then supplies an empty one, and the JSON still gets both
  // fields as empty lists.
  if (G.AnzKnoten <= 0) {
    E.Antwort = true;
    E.Text = {KERN_TEXT("Analyse", "Der Graph hat keine Knoten.")};
    E.Begruendung = {KERN_TEXT("Begruendung",
                               "Der Graph hat keine Knoten: Zwei leere Seiten genügen, keine "
                               "Kante bleibt innerhalb einer Seite.")};
    return E;
  }
  // This has to come before the masks are built: they drop each place's own bit, so a loop would
  // vanish there and a single vertex with a loop would pass as bipartite.
  if (const int Kante = Schlinge(G); Kante != 0) {
    MitSchlinge(G, Kante, E);
    return E;
  }
  // Nachbarn wie in der Adjazenzmatrix, ohne den Platz selbst (zwei Plätze mit demselben Zeichen
  // verbindet ihre Schlinge; die gibt es hier nicht).
  const TNachbarmasken Alle = Nachbarmasken(G);
  TNachbarmasken N;
  // Two cuts per mask: bits beyond the graph and the bit of the place itself. With three vertices
  // and v = 2, 0b1111 becomes 0b0111 and then 0b0101, places 1 and 3.
  for (int v = 1; v <= G.AnzKnoten; ++v)
    N[v] = static_cast<TMaske>(Alle[v] & Ersteplaetze(G.AnzKnoten) & ~Platzbit(v));
  TZweiteilung Z;
  // Both branches run on the same masks. Without a protocol no writer exists, so no texts or
  // pictures are prepared along the way.
  if (P != nullptr) {
    TSchreiber Schreiber(G, *P);
    Z = Zweiteilung(N, G.AnzKnoten, Schreiber);
  } else {
    Z = Zweiteilung(N, G.AnzKnoten);
  }
  if (Z.Zweiteilig) {
    Zweiteilig(G, Z.Seiten, E);
  } else {
    // The search for a cycle runs just after a negative answer. A graph that is not bipartite has
    // an odd cycle, so the list is not empty, which Kreistext relies on when it reads the first
    // place.
    MitKreis(G, KuerzesterUngeraderKreis(N, G.AnzKnoten), E);
  }
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  const TZweiteilungsergebnis& Z = NutzlastVon<TZweiteilungsergebnis>(E);
  O.Feld("seiten", JsonGanzzahlen(Z.Seiten));
  O.Feld("kreis", JsonGanzzahlen(Z.Kreis));
}

const TAnalyse Eintrag{
    .Schluessel = "zweiteilung",
    .Objektname = "MI_Zweiteilung",
    .Menue = TMenue::Eigenschaften,
    .Rang = 30,
    .Titel = {KERN_TEXT("Analysen", "Z&weiteilung")},
    .Taste = "",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Prüft, ob die Knoten so auf zwei Seiten liegen können, dass jede Kante "
                        "die Seite wechselt (der Graph ist zweiteilig, bipartit); sonst nennt sie "
                        "einen kürzesten Kreis ungerader Länge als Grund.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Zweiteilung: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::JaNein,
    .Fuehre = Zweiteile,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
};
// Objects of one file are initialised from top to bottom, so Eintrag is complete before its
// pointer is stored. It must stay alive as a static object, since nothing is copied.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
