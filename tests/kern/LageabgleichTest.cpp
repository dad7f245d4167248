#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "Graphen.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Lageabgleich.h"

namespace {

TGraph Knoten(std::string_view Namen) {
  return Graph(Namen, {});
}

// Alle Plätze fest, je an einem eigenen Ort, der nicht auf dem Kreis liegt.
TLage Gezogen(const TGraph& G) {
  TLage L;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    L.Setze(i, G.Knoten[i], {0.1 * i - 0.5, 0.05 * i});
  return L;
}

TEST(Lageabgleich, OhneFesteOrteBleibtDerKreis) {
  EXPECT_TRUE(AngeglicheneLage({}, Knoten("ABCDEF"), Knoten("ABDEF")).Leer());
  EXPECT_TRUE(AngeglicheneLage({}, Knoten("ABC"), Knoten("ABCD")).Leer());
}

TEST(Lageabgleich, GleicheKnotenlisteBehaeltDieLage) {
  const TGraph G = Graph("ABC", {"AB"});
  TLage L;
  L.Setze(2, 'B', {0.3, 0.3});
  L.Setze(3, 'X', {0.9, 0.9});  // gilt keinem Platz
  const TLage Neu = AngeglicheneLage(L, G, Graph("ABC", {"AB", "BC"}));
  ASSERT_EQ(Neu.Feste.size(), 1u);  // die anderen bleiben auf dem Kreis
  EXPECT_EQ(*Neu.Ort(2, 'B'), (TPunkt{0.3, 0.3}));
}

// Ein Knoten weg aus der Mitte: die dahinter rücken einen Platz vor und behalten ihren Ort.
TEST(Lageabgleich, EntfernenBehaeltDieAnderen) {
  const TGraph Vorher = Knoten("ABCDEF");
  const TLage L = Gezogen(Vorher);
  const TGraph Nachher = Knoten("ABDEF");
  const TLage Neu = AngeglicheneLage(L, Vorher, Nachher);
  ASSERT_EQ(Neu.Feste.size(), 5u);
  for (const auto& [Alt, Jetzt] : {std::pair{1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}}) {
    EXPECT_EQ(*Neu.Ort(Jetzt, Nachher.Knoten[Jetzt]), *L.Ort(Alt, Vorher.Knoten[Alt])) << Alt;
  }
}

// Hat nur ein Knoten einen festen Ort, bleiben die auf dem Kreis trotzdem, wo sie waren: der
// Kreis für fünf Knoten läge anders als der für sechs.
TEST(Lageabgleich, AuchDieAufDemKreisBleiben) {
  const TGraph Vorher = Knoten("ABCDEF");
  TLage L;
  L.Setze(1, 'A', {0, 0});
  const TGraph Nachher = Knoten("ABCDF");
  const TLage Neu = AngeglicheneLage(L, Vorher, Nachher);
  EXPECT_EQ(*Neu.Ort(1, 'A'), (TPunkt{0, 0}));
  EXPECT_EQ(*Neu.Ort(2, 'B'), Kreisort(2, 6));
  EXPECT_EQ(*Neu.Ort(5, 'F'), Kreisort(6, 6));
}

// Ein neuer oder umbenannter Knoten kommt an einen freien Ort am Kreis, nicht auf einen anderen.
TEST(Lageabgleich, NeuerKnotenAnEinemFreienOrt) {
  for (const char* Neu : {"ABXC", "AXC", "XABC", "ABCX"}) {
    SCOPED_TRACE(Neu);
    const TGraph Vorher = Knoten("ABC");
    TLage L;
    for (int i = 1; i <= 3; ++i)
      L.Setze(i, Vorher.Knoten[i], Kreisort(i, 3));
    const TGraph Nachher = Knoten(Neu);
    const TLage Ergebnis = AngeglicheneLage(L, Vorher, Nachher);
    ASSERT_EQ(static_cast<int>(Ergebnis.Feste.size()), Nachher.AnzKnoten);
    const int x = static_cast<int>(std::string_view(Neu).find('X')) + 1;
    const TPunkt P = *Ergebnis.Ort(x, 'X');
    EXPECT_NEAR(std::hypot(P.x, P.y), 1, 1e-9);
    for (int i = 1; i <= Nachher.AnzKnoten; ++i) {
      if (i != x) {
        EXPECT_GT(Abstand(P, *Ergebnis.Ort(i, Nachher.Knoten[i])), 0.9) << i;
      }
    }
  }
}

TEST(Lageabgleich, AlleFestZeigtWasZuSehenIst) {
  const TGraph G = Knoten("ABCD");
  TLage L;
  L.Setze(3, 'C', {0.2, 0.1});
  const TLage F = AlleFest(L, G);
  ASSERT_EQ(F.Feste.size(), 4u);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(*F.Ort(i, G.Knoten[i]), Ort(L, G, i)) << i;
}

// Die längste gemeinsame Folge, von Hand über alle Teilfolgen.
int LaengsteGemeinsame(const std::string& a, const std::string& b) {
  int Beste = 0;
  for (unsigned Maske = 0; Maske < (1u << a.size()); ++Maske) {
    std::string Teil;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if ((Maske & (1u << i)) != 0) Teil += a[i];
    }
    std::size_t j = 0;
    for (const char c : b) {
      if (j < Teil.size() && Teil[j] == c) ++j;
    }
    if (j == Teil.size()) Beste = std::max(Beste, static_cast<int>(Teil.size()));
  }
  return Beste;
}

// Auf zufälligen Knotenlisten: so viele Knoten behalten ihren Ort, wie die längste gemeinsame
// Folge lang ist, in derselben Folge; jeder Platz danach ist fest.
TEST(Lageabgleich, BehaeltDieLaengsteGemeinsameFolge) {
  std::mt19937 Zufall(7);
  for (int Runde = 0; Runde < 300; ++Runde) {
    std::string a;
    std::string b;
    for (unsigned i = Zufall() % 9; i > 0; --i)
      a += static_cast<char>('A' + Zufall() % 4);
    for (unsigned i = Zufall() % 9; i > 0; --i)
      b += static_cast<char>('A' + Zufall() % 4);
    if (a == b || a.empty()) continue;  // ohne feste Orte bleibt es beim Kreis
    const TGraph Vorher = Knoten(a);
    const TGraph Nachher = Knoten(b);
    const TLage L = Gezogen(Vorher);
    const TLage Neu = AngeglicheneLage(L, Vorher, Nachher);
    int Behalten = 0;
    int VorigerPlatz = 0;
    for (int j = 1; j <= Nachher.AnzKnoten; ++j) {
      const TPunkt* P = Neu.Ort(j, Nachher.Knoten[j]);
      ASSERT_NE(P, nullptr) << a << " -> " << b;
      for (int i = 1; i <= Vorher.AnzKnoten; ++i) {
        if (*L.Ort(i, Vorher.Knoten[i]) == *P) {
          ++Behalten;
          EXPECT_EQ(Vorher.Knoten[i], Nachher.Knoten[j]);
          EXPECT_GT(i, VorigerPlatz) << a << " -> " << b;
          VorigerPlatz = i;
        }
      }
    }
    EXPECT_EQ(Behalten, LaengsteGemeinsame(a, b)) << a << " -> " << b;
  }
}

}  // namespace

namespace {

TEST(Lageabgleich, GleicheLageOhneFolge) {
  TLage a;
  a.Setze(1, 'A', {0, 0});
  a.Setze(2, 'B', {1, 1});
  TLage b;
  b.Setze(2, 'B', {1, 1});
  b.Setze(1, 'A', {0, 0});
  EXPECT_TRUE(GleicheLage(a, b));
  b.Setze(1, 'A', {0, 1e-9});
  EXPECT_FALSE(GleicheLage(a, b));
  TLage c;
  c.Setze(1, 'X', {0, 0});
  c.Setze(2, 'B', {1, 1});
  EXPECT_FALSE(GleicheLage(a, c));  // ein anderes Zeichen auf dem Platz
  EXPECT_FALSE(GleicheLage(a, {}));
  EXPECT_TRUE(GleicheLage({}, {}));
}

}  // namespace
