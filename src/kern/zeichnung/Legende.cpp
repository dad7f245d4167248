#include "zeichnung/Legende.h"

#include <algorithm>
#include <array>

#include "graph/Graphabfragen.h"

namespace {

const TMeldung& KnotenText(TKnotenart A) {
  static const TMeldung Aktuell{KERN_TEXT("Bild", "aktueller Knoten")};
  static const TMeldung Besucht{KERN_TEXT("Bild", "besucht")};
  static const TMeldung Vorlaeufig{KERN_TEXT("Bild", "vorläufig")};
  static const TMeldung Fertig{KERN_TEXT("Bild", "fertig")};
  static const TMeldung Hervorgehoben{KERN_TEXT("Bild", "Knoten des Ergebnisses")};
  switch (A) {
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

}  // namespace

std::vector<TLegendeneintrag> Legendeneintraege(const TGraph& G, const TBildzustand& Z,
                                                bool MitGrad) {
  const std::array<bool, AnzZeichen> Markiert = Markierte(G);
  std::array<bool, 5> Kantenart{};
  bool Ungerade = false;
  bool Enden = false;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    Kantenart[static_cast<std::size_t>(Z.Kantenart(k))] = true;
    for (char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      if (IstKnoten(G, c)) continue;
      Enden = true;
      Ungerade = Ungerade || Z.Endeart(c) == TKnotenart::Ungerade ||
                 (MitGrad && Markiert[Zeichenindex(c)]);
    }
  }
  std::array<bool, 8> Knotenart{};
  std::vector<int> Farben;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TKnotenart A = Z.Knotenart(i);
    Knotenart[static_cast<std::size_t>(A)] = true;
    Ungerade =
        Ungerade || A == TKnotenart::Ungerade || (MitGrad && Markiert[Zeichenindex(G.Knoten[i])]);
    if (Z.Farbe(i) > 0) Farben.push_back(Z.Farbe(i));
  }
  std::sort(Farben.begin(), Farben.end());
  Farben.erase(std::unique(Farben.begin(), Farben.end()), Farben.end());
  const auto Hat = [&](TKantenart A) { return Kantenart[static_cast<std::size_t>(A)]; };
  const bool Nummern = !Z.Pfeile.empty();
  const bool Gewichte = G.HatGewichte() && G.AnzKanten > 0;

  std::vector<TLegendeneintrag> L;
  const auto Neu = [&L](TMuster M, TMeldung Text) -> TLegendeneintrag& {
    L.push_back({M, TKantenart::Normal, TKnotenart::Normal, {}, false, false, std::move(Text)});
    return L.back();
  };
  if (Hat(TKantenart::Betont)) {
    Neu(Nummern ? TMuster::Pfeil : TMuster::Linie,
        Z.Ergebnisname.Leer() ? TMeldung{KERN_TEXT("Bild", "Ergebnis")} : Z.Ergebnisname)
        .Kante = TKantenart::Betont;
  }
  if (Nummern) Neu(TMuster::Schrittnummer, {KERN_TEXT("Bild", "Nummer des Schritts")});
  if (Hat(TKantenart::Aktuell))
    Neu(TMuster::Linie, {KERN_TEXT("Bild", "aktueller Schritt")}).Kante = TKantenart::Aktuell;
  if (Hat(TKantenart::Abgelehnt))
    Neu(TMuster::Linie, {KERN_TEXT("Bild", "verworfene Kante")}).Kante = TKantenart::Abgelehnt;
  if (Hat(TKantenart::Blass))
    Neu(TMuster::Linie, {KERN_TEXT("Bild", "übrige Kante")}).Kante = TKantenart::Blass;
  for (TKnotenart A : {TKnotenart::Aktuell, TKnotenart::Besucht, TKnotenart::Vorlaeufig,
                       TKnotenart::Fertig, TKnotenart::Hervorgehoben}) {
    if (!Knotenart[static_cast<std::size_t>(A)]) continue;
    const bool Benannt = A == TKnotenart::Hervorgehoben && !Z.Knotenergebnis.Leer();
    TLegendeneintrag& E = Neu(TMuster::Knoten, Benannt ? Z.Knotenergebnis : KnotenText(A));
    E.Knoten = A;
    E.OhneFuellung = !Farben.empty();
  }
  if (!Farben.empty())
    Neu(TMuster::Farben, {KERN_TEXT("Bild", "Farbe mit ihrer Nummer")}).Farben = Farben;
  if (Gewichte) Neu(TMuster::Gewicht, {KERN_TEXT("Bild", "Gewicht")});
  // Wo noch andere Zahlen im Bild stehen, sagt die Legende, welche der Grad ist; im gerichteten
  // Graphen immer, denn zwei Zahlen erklären sich nicht selbst.
  if (MitGrad && (Nummern || Gewichte || G.Gerichtet) && G.AnzKnoten > 0) {
    Neu(TMuster::Gradzahl, G.Gerichtet ? TMeldung{KERN_TEXT("Bild", "Eingangsgrad/Ausgangsgrad")}
                                       : TMeldung{KERN_TEXT("Bild", "Grad")})
        .Gerichtet = G.Gerichtet;
  }
  if (Ungerade) {
    Neu(TMuster::Gradmarke, G.Gerichtet ? TMeldung{KERN_TEXT("Bild", "Eingangsgrad ≠ Ausgangsgrad")}
                                        : TMeldung{KERN_TEXT("Bild", "ungerader Grad")})
        .Gerichtet = G.Gerichtet;
  }
  if (Enden) Neu(TMuster::Marke, {KERN_TEXT("Bild", "Kantenende ohne Knoten")});
  return L;
}
