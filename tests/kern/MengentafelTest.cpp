#include <gtest/gtest.h>

#include <map>
#include <random>

#include "algorithmen/Mengentafel.h"

namespace {

// Die Tafel merkt, was eine gewöhnliche Zuordnung merkt, in beiden Formen: direkt bis 16
// Plätze, gestreut darüber, auch über ihr Wachsen hinweg und mit Mengen, die nah beieinander
// liegen (nur Plätze am oberen Ende verschieden).
TEST(Mengentafel, WieEineZuordnung) {
  for (const int Plaetze : {10, 16, 17, 26}) {
    SCOPED_TRACE(Plaetze);
    std::mt19937 Zufall(static_cast<unsigned>(Plaetze));
    std::uniform_int_distribution<TMaske> Menge(0, Ersteplaetze(Plaetze));
    TMengentafel T(Plaetze);
    std::map<TMaske, TMaske> Soll;
    for (int Runde = 0; Runde < 40000; ++Runde) {
      const TMaske m = Runde % 2 == 0 ? Menge(Zufall) : (Ersteplaetze(Plaetze) & ~TMaske(Runde));
      const TMaske Bit = Platzbit(1 + Runde % Plaetze);
      T.Setze(m, Bit);
      if (m != 0 || Plaetze <= 16) Soll[m] |= Bit;
    }
    for (const auto& [m, Bits] : Soll)
      ASSERT_EQ(T[m], Bits) << m;
    for (int Runde = 0; Runde < 1000; ++Runde) {
      const TMaske m = Menge(Zufall);
      ASSERT_EQ(T[m], Soll.contains(m) ? Soll[m] : 0u) << m;
    }
  }
}

// Voll nimmt die Streutafel nichts mehr auf; was sie hat, behält sie.
TEST(Mengentafel, VollBehaeltSieDasAlte) {
  TMengentafel T(26);
  constexpr TMaske Mengen = TMaske{1} << 21;
  for (TMaske m = 1; m <= Mengen; ++m)
    T.Setze(m, 1u);
  int Gemerkt = 0;
  for (TMaske m = 1; m <= Mengen; ++m)
    Gemerkt += T[m] == 1u ? 1 : 0;
  EXPECT_EQ(Gemerkt, 1 << 20);
  EXPECT_EQ(T[1], 1u);
  EXPECT_EQ(T[Mengen], 0u);
  T.Setze(1, 2u);
  EXPECT_EQ(T[1], 3u);
}

}  // namespace
