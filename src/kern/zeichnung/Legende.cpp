/*
 * Collects what a picture contains and turns it into legend entries. Bildinhalt first scans edges
 * and nodes and records the kinds, loose ends, degree marks and colour numbers it meets.
 * Legendeneintraege then reads that record together with the picture state and appends entries
 * through Neu: edges before nodes, then colours, weights, degrees and loose ends.
 */
#include "zeichnung/Legende.h"

#include <algorithm>
#include <array>

#include "graph/Graphabfragen.h"

namespace {

// The returned reference stays valid because the texts are function statics. Kinds without a text
// of their own end up at Besucht, so callers pass just the kinds they want named.
const TMeldung& KnotenText(TKnotenart A) {
  static const TMeldung Aktuell{KERN_TEXT("Bild", "aktueller Knoten")};
  static const TMeldung Besucht{KERN_TEXT("Bild", "besucht")};
  static const TMeldung Vorlaeufig{KERN_TEXT("Bild", "vorläufig")};
  static const TMeldung Fertig{KERN_TEXT("Bild", "fertig")};
  static const TMeldung Hervorgehoben{KERN_TEXT("Bild", "Knoten des Ergebnisses")};
  static const TMeldung Geprueft{KERN_TEXT("Bild", "wird geprüft")};
  switch (A) {
    case TKnotenart::Geprueft:
      return Geprueft;
    case TKnotenart::Hervorgehoben:
      return Hervorgehoben;
    case TKnotenart::Aktuell:
      return Aktuell;
    case TKnotenart::Vorlaeufig:
      return Vorlaeufig;
    case TKnotenart::Fertig:
      return Fertig;
    default:
      break;
  }
  return Besucht;
}

}  // namespace

namespace {

// Was im Bild vorkommt und darum in die Legende gehört.
struct TBildinhalt {
  // Both arrays are indexed by the enum's numeric value, so a kind added to either enum must still
  // fit the size here.
  std::array<bool, 5> Kantenart{};
  std::array<bool, 9> Knotenart{};
  bool Ungerade = false;
  bool Enden = false;
  std::vector<int> Farben;  // aufsteigend, jede einmal

  [[nodiscard]] bool Hat(TKantenart A) const { return Kantenart[static_cast<std::size_t>(A)]; }
  [[nodiscard]] bool Hat(TKnotenart A) const { return Knotenart[static_cast<std::size_t>(A)]; }
};

// Was neben einem Zeichen hervorgehoben steht: ein ungerader Grad, im gerichteten Graphen ein
// Eingangsgrad, der vom Ausgangsgrad abweicht.
std::array<bool, AnzZeichen> Markierte(const TGraph& G) {
  std::array<bool, AnzZeichen> M{};
  if (G.Gerichtet) {
    const TRichtungsgrade R = Richtungsgrade(G);
    for (std::size_t c = 0; c < AnzZeichen; ++c)
      M[c] = R.Eingang[c] != R.Ausgang[c];
  } else {
    const std::array<int, AnzZeichen> Grad = Grade(G);
    for (std::size_t c = 0; c < AnzZeichen; ++c)
      M[c] = Grad[c] % 2 != 0;
  }
  return M;
}

TBildinhalt Bildinhalt(const TGraph& G, const TBildzustand& Z, bool MitGrad) {
  const std::array<bool, AnzZeichen> Markiert = Markierte(G);
  TBildinhalt B;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    B.Kantenart[static_cast<std::size_t>(Z.Kantenart(k))] = true;
    for (char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      // An end that has a node is covered by the node loop below; the rest of this body deals with
      // characters missing from the node list.
      if (IstKnoten(G, c)) continue;
      B.Enden = true;
      // The kind Ungerade sets the flag by itself, while a computed mark counts just when MitGrad
      // is set.
      B.Ungerade = B.Ungerade || Z.Endeart(c) == TKnotenart::Ungerade ||
                   (MitGrad && Markiert[Zeichenindex(c)]);
    }
  }
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TKnotenart A = Z.Knotenart(i);
    B.Knotenart[static_cast<std::size_t>(A)] = true;
    B.Ungerade =
        B.Ungerade || A == TKnotenart::Ungerade || (MitGrad && Markiert[Zeichenindex(G.Knoten[i])]);
    if (Z.Farbe(i) > 0) B.Farben.push_back(Z.Farbe(i));
  }
  // std::unique drops only neighbouring duplicates, hence the sort first: 3, 1, 3 becomes 1, 3, 3
  // and then 1, 3.
  std::sort(B.Farben.begin(), B.Farben.end());
  B.Farben.erase(std::unique(B.Farben.begin(), B.Farben.end()), B.Farben.end());
  return B;
}

// Appends an entry with neutral kinds and hands it back so the caller can set the field that
// matters. The reference may dangle once the vector grows, so use it before the next call.
TLegendeneintrag& Neu(std::vector<TLegendeneintrag>& L, TMuster M, TMeldung Text) {
  L.push_back({M, TKantenart::Normal, TKnotenart::Normal, {}, false, false, std::move(Text)});
  return L.back();
}

// Die Einträge der Kanten: das Ergebnis, die Nummern, der Schritt, Verworfenes, Übriges.
void Kanteneintraege(const TBildzustand& Z, const TBildinhalt& B,
                     std::vector<TLegendeneintrag>& L) {
  // Arrows mean numbered steps; the result is then shown with an arrowhead instead of a plain
  // line.
  const bool Nummern = !Z.Pfeile.empty();
  if (B.Hat(TKantenart::Betont)) {
    Neu(L, Nummern ? TMuster::Pfeil : TMuster::Linie,
        Z.Ergebnisname.Leer() ? TMeldung{KERN_TEXT("Bild", "Ergebnis")} : Z.Ergebnisname)
        .Kante = TKantenart::Betont;
  }
  if (Nummern) Neu(L, TMuster::Schrittnummer, {KERN_TEXT("Bild", "Nummer des Schritts")});
  if (B.Hat(TKantenart::Aktuell))
    Neu(L, TMuster::Linie, {KERN_TEXT("Bild", "aktueller Schritt")}).Kante = TKantenart::Aktuell;
  if (B.Hat(TKantenart::Abgelehnt)) {
    Neu(L, TMuster::Linie, {KERN_TEXT("Bild", "verworfene Kante")}).Kante = TKantenart::Abgelehnt;
  }
  if (B.Hat(TKantenart::Blass))
    Neu(L, TMuster::Linie, {KERN_TEXT("Bild", "übrige Kante")}).Kante = TKantenart::Blass;
}

// Wo noch andere Zahlen im Bild stehen, sagt die Legende, welche der Grad ist (Mitnennen); im
// gerichteten Graphen immer, denn zwei Zahlen erklären sich nicht selbst.
void Gradeintraege(const TGraph& G, const TBildinhalt& B, bool Mitnennen,
                   std::vector<TLegendeneintrag>& L) {
  if (Mitnennen) {
    Neu(L, TMuster::Gradzahl,
        G.Gerichtet ? TMeldung{KERN_TEXT("Bild", "Eingangsgrad/Ausgangsgrad")}
                    : TMeldung{KERN_TEXT("Bild", "Grad")})
        .Gerichtet = G.Gerichtet;
  }
  // Independent of Mitnennen: a mark gets its explanation even where the plain degree numbers get
  // none.
  if (B.Ungerade) {
    Neu(L, TMuster::Gradmarke,
        G.Gerichtet ? TMeldung{KERN_TEXT("Bild", "Eingangsgrad ≠ Ausgangsgrad")}
                    : TMeldung{KERN_TEXT("Bild", "ungerader Grad")})
        .Gerichtet = G.Gerichtet;
  }
}

}  // namespace

std::vector<TLegendeneintrag> Legendeneintraege(const TGraph& G, const TBildzustand& Z,
                                                bool MitGrad) {
  // Zeigt das Bild keine Grade, nennt die Legende sie auch nicht.
  MitGrad = MitGrad && !Z.OhneGrade;
  const TBildinhalt B = Bildinhalt(G, Z, MitGrad);
  const bool Nummern = !Z.Pfeile.empty();
  const bool Gewichte = G.HatGewichte() && G.AnzKanten > 0;
  std::vector<TLegendeneintrag> L;
  Kanteneintraege(Z, B, L);
  for (TKnotenart A : {TKnotenart::Aktuell, TKnotenart::Geprueft, TKnotenart::Besucht,
                       TKnotenart::Vorlaeufig, TKnotenart::Fertig, TKnotenart::Hervorgehoben}) {
    if (!B.Hat(A)) continue;
    const bool Benannt = A == TKnotenart::Hervorgehoben && !Z.Knotenergebnis.Leer();
    TLegendeneintrag& E = Neu(L, TMuster::Knoten, Benannt ? Z.Knotenergebnis : KnotenText(A));
    E.Knoten = A;
    // One coloured node is enough: every node entry then goes without fill, not just the kinds of
    // coloured nodes.
    E.OhneFuellung = !B.Farben.empty();
  }
  if (!B.Farben.empty())
    Neu(L, TMuster::Farben, {KERN_TEXT("Bild", "Farbe mit ihrer Nummer")}).Farben = B.Farben;
  if (Gewichte) Neu(L, TMuster::Gewicht, {KERN_TEXT("Bild", "Gewicht")});
  // In an undirected graph without arrows or weights the condition is false even with MitGrad;
  // weights on a single edge turn it true, provided there is a node.
  Gradeintraege(G, B, MitGrad && (Nummern || Gewichte || G.Gerichtet) && G.AnzKnoten > 0, L);
  if (B.Enden) Neu(L, TMuster::Marke, {KERN_TEXT("Bild", "Kantenende ohne Knoten")});
  return L;
}
