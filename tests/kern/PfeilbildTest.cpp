#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "ausgabe/Tikz.h"
#include "ausgabe/Vorlesen.h"
#include "texte/Meldung.h"
#include "zeichnung/Legende.h"
#include "zeichnung/Zeichnung.h"

// Das Bild eines gerichteten Graphen: eine Spitze je Linie am Rand ihres Ziels, gegenläufige
// Pfeile als zwei Bögen, Gewichte, die sich und den Spitzen nicht in den Weg kommen, die Grade
// als Eingangsgrad/Ausgangsgrad, und der Bildschirmleser hört die Richtung.

namespace {

TGraph Gerichtet(TGraph G) {
  G.Gerichtet = true;
  return G;
}

TZeichnung Zeichne(const TGraph& G, const TLage& L = {}, const TBildzustand& Z = {}) {
  TZeichenangaben A;
  A.Breite = 1000;
  A.Hoehe = 625;
  return BaueZeichnung(G, Z, L, A);
}

// Zufällige Orte im Quadrat des Kreises, manche Knoten dicht beieinander.
TLage Zufallslage(std::mt19937& Zufall, const TGraph& G) {
  std::uniform_real_distribution<double> Ort(-1.1, 1.1);
  TLage L;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    L.Setze(i, G.Knoten[i], {Ort(Zufall), Ort(Zufall)});
  return L;
}

std::vector<const TForm*> Spitzen(const TZeichnung& Z, int Kante) {
  std::vector<const TForm*> S;
  for (const TForm& F : Z.Formen) {
    if (F.Rolle == TRolle::Kantenspitze && F.Kante == Kante) S.push_back(&F);
  }
  return S;
}

struct TKasten {
  TPunkt M;
  double b = 0;
  double h = 0;
};
double Luecke(const TKasten& a, const TKasten& c) {
  return std::max(std::fabs(a.M.x - c.M.x) - (a.b + c.b) / 2,
                  std::fabs(a.M.y - c.M.y) - (a.h + c.h) / 2);
}
bool Enthaelt(const TKasten& K, TPunkt P) {
  return std::fabs(P.x - K.M.x) < K.b / 2 && std::fabs(P.y - K.M.y) < K.h / 2;
}

}  // namespace

// Auf Zufallsgraphen mit Schlingen, Mehrfachkanten und losen Enden: jede Linie trägt genau eine
// Spitze, ihre Spitze liegt auf dem Rand des Ziels (Knoten oder Marke) und zeigt hinein; der
// ungerichtete Graph derselben Zeilen hat keine.
TEST(Pfeilbild, EineSpitzeJeLinieAmRandIhresZiels) {
  std::mt19937 Zufall(26);
  for (int Runde = 0; Runde < 60; ++Runde) {
    TGraph G = Gerichtet(Zufallsgraph(Zufall, 2 + Runde % 7, 1 + Runde % 13));
    if (Runde % 5 == 0) G.Kanten[1].Knoten2 = 'X';  // ein loses Ende
    const TLage L = Runde % 2 == 0 ? TLage{} : Zufallslage(Zufall, G);
    const TZeichnung Z = Zeichne(G, L);
    const TGeometrie& Geo = Z.Geo;
    for (const TLinie& Linie : Geo.Linien) {
      const std::vector<const TForm*> S = Spitzen(Z, Linie.Kante);
      // Eine Kantenzeile hat so viele Spitzen wie Linien (doppelte Namen: mehrere).
      EXPECT_EQ(S.size(), Geo.LinienDerKante(Linie.Kante).size()) << Runde;
      const TPunkt Ziel = Geo.Ort(Linie.Nach);
      const double Radius = Linie.Nach.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius;
      // Liegt der Anfang in der Scheibe des Ziels (zwei Knoten übereinander), bleibt die Spitze
      // unter ihr.
      if (Linie.Art != TLinienart::Schlinge && Abstand(Linie.P0, Ziel) < Radius) continue;
      const TPunkt Spitze = Kurvenpunkt(Linie, Linie.Spitze);
      EXPECT_NEAR(Abstand(Spitze, Ziel), Radius, 0.01 * Radius)
          << Runde << " Kante " << Linie.Kante;
      bool Gefunden = false;
      for (const TForm* F : S) {
        if (Abstand(F->P[0], Spitze) > 1e-6) continue;
        Gefunden = true;
        // Von hinten (Mitte der Kerbe) nach vorn zeigt sie ins Ziel.
        const TPunkt Vorn = F->P[0] - F->P[2];
        const TPunkt Hinein = Ziel - F->P[0];
        EXPECT_GT(Vorn.x * Hinein.x + Vorn.y * Hinein.y, 0) << Runde << " Kante " << Linie.Kante;
      }
      EXPECT_TRUE(Gefunden) << Runde << " Kante " << Linie.Kante;
    }
    TGraph Ungerichtet = G;
    Ungerichtet.Gerichtet = false;
    const TZeichnung U = Zeichne(Ungerichtet, L);
    EXPECT_TRUE(std::none_of(U.Formen.begin(), U.Formen.end(),
                             [](const TForm& F) { return F.Rolle == TRolle::Kantenspitze; }));
  }
}

// AB und BA sind zwei Bögen auf verschiedenen Seiten, nie eine Linie über der anderen; ihre
// Gewichte, auch lange, stoßen nicht aneinander und liegen auf keiner Spitze, wo die Knoten
// auch stehen.
TEST(Pfeilbild, GegenlaeufigeBoegenUndIhreGewichte) {
  std::mt19937 Zufall(2626);
  for (int Runde = 0; Runde < 80; ++Runde) {
    TGraph G = Gerichtet(Graph("ABC", {"AB 1000,5", "BA 12,25", "BC 7", "CB 999"}));
    const TLage L = Zufallslage(Zufall, G);
    const TZeichnung Z = Zeichne(G, L);
    const TGeometrie& Geo = Z.Geo;
    ASSERT_EQ(Geo.Linien.size(), 4u);
    for (const auto& [Hin, Her] : {std::pair{0, 1}, std::pair{2, 3}}) {
      const TLinie& a = Geo.Linien[static_cast<std::size_t>(Hin)];
      const TLinie& b = Geo.Linien[static_cast<std::size_t>(Her)];
      EXPECT_EQ(a.Art, TLinienart::Bogen);
      EXPECT_EQ(b.Art, TLinienart::Bogen);
      // Auf verschiedenen Seiten der Geraden zwischen den beiden Knoten, sichtbar getrennt.
      const TPunkt Sehne = a.P3 - a.P0;
      const auto Seite = [&](const TLinie& L) {
        const TPunkt v = Kurvenpunkt(L, 0.5) - a.P0;
        return Sehne.x * v.y - Sehne.y * v.x;
      };
      EXPECT_LT(Seite(a) * Seite(b), 0) << Runde;
      EXPECT_GT(Abstand(Kurvenpunkt(a, 0.5), Kurvenpunkt(b, 0.5)), 0.3 * Geo.Knotenradius) << Runde;
    }
    std::vector<TKasten> Kaesten;
    for (const TGewichtsort& W : Z.Gewichte)
      Kaesten.push_back({W.Mitte, W.Breite, W.Hoehe});
    ASSERT_EQ(Kaesten.size(), 4u);
    for (std::size_t i = 0; i < Kaesten.size(); ++i) {
      for (std::size_t j = i + 1; j < Kaesten.size(); ++j)
        EXPECT_GT(Luecke(Kaesten[i], Kaesten[j]), 0) << Runde << ": " << i << " und " << j;
      for (const TLinie& Linie : Geo.Linien)
        EXPECT_FALSE(Enthaelt(Kaesten[i], Kurvenpunkt(Linie, Linie.Spitze))) << Runde;
    }
  }
}

// Neben jedem Knoten Eingangsgrad/Ausgangsgrad, hervorgehoben, wo sie sich unterscheiden (dort
// fehlt ein Eulerkreis); die Legende erklärt beide Zahlen, auch ohne Gewichte.
TEST(Pfeilbild, GradeAlsEingangUndAusgang) {
  const TGraph G = Gerichtet(Graph("ABC", {"AB", "BC", "CA", "AC", "CC"}));
  const TZeichnung Z = Zeichne(G);
  std::vector<std::string> Schlicht;
  std::vector<std::string> Markiert;
  for (const TForm& F : Z.Formen) {
    if (F.Art != TFormart::Text) continue;
    if (F.Rolle == TRolle::Grad) Schlicht.push_back(F.Text);
    if (F.Rolle == TRolle::GradUngerade) Markiert.push_back(F.Text);
  }
  // A: ein Pfeil hinein (CA), zwei hinaus; B: 1/1; C: AC, BC, CC hinein, CA, CC hinaus.
  EXPECT_EQ(Schlicht, (std::vector<std::string>{"1/1"}));
  EXPECT_EQ(Markiert, (std::vector<std::string>{"1/2", "3/2"}));
  std::vector<std::string> Legende;
  for (const TLegendeneintrag& E : Legendeneintraege(G, {}, true))
    Legende.push_back(DeutscherText(E.Text));
  EXPECT_EQ(Legende,
            (std::vector<std::string>{"Eingangsgrad/Ausgangsgrad", "Eingangsgrad ≠ Ausgangsgrad"}));
}

// Der Bildschirmleser hört bei jedem Pfeil seine Richtung und bei jedem Knoten beide Grade.
TEST(Pfeilbild, VorleserHoertDieRichtung) {
  const TGraph G = Gerichtet(Graph("AB", {"AB", "BA", "BX"}));
  const auto Satz = [](const TBeschreibung& B) {
    return Vorlesesatz(B, [](const TMeldung& M) { return DeutscherText(M); });
  };
  EXPECT_EQ(Satz(Kantenbeschreibung(G, {}, 2, 0)), "Pfeil von B nach A, Zeile 2");
  EXPECT_EQ(Satz(Knotenbeschreibung(G, {}, 2)), "Knoten B, Eingangsgrad 1, Ausgangsgrad 2");
  const TZeichnung Z = Zeichne(G);
  EXPECT_EQ(Satz(Endebeschreibung(Z.Geo, {}, 1)),
            "X ist kein Knoten, Eingangsgrad 1, "
            "Ausgangsgrad 0");
}

// TikZ: jede Kante endet in der Spitze aus arrows.meta, die Grade stehen wie im Bild.
TEST(Pfeilbild, TikzMitSpitzen) {
  const TGraph G = Gerichtet(Graph("AB", {"AB", "BA", "AA"}));
  TTikzAngaben A;
  const std::string T = TikzDokument(G, {}, {}, A);
  EXPECT_NE(T.find("pfeil/.style={-{Stealth"), std::string::npos);
  EXPECT_NE(T.find("\\draw[kante,pfeil] (n1) edge"), std::string::npos) << T;
  EXPECT_NE(T.find("{2/2};"), std::string::npos);
  EXPECT_NE(T.find("{1/1};"), std::string::npos);
  TGraph U = G;
  U.Gerichtet = false;
  EXPECT_EQ(TikzDokument(U, {}, {}, A).find("pfeil"), std::string::npos);
}
