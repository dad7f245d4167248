#include <gtest/gtest.h>

#include "Kontrast.h"

namespace {

constexpr TRgb Weiss{255, 255, 255};
constexpr TRgb Schwarz{0, 0, 0};

struct TFarbpaar {
  TRgb a;
  TRgb b;
  double Verhaeltnis;  // nach WCAG, auf zwei Stellen
};

class KontrastWerte : public testing::TestWithParam<TFarbpaar> {};

// Bekannte Werte: das Äußerste, die Grenze für Text (#767676 auf Weiß), das Blau nach Okabe
// und Ito und das helle Grau, das früher die übrigen Kanten zeichnete.
TEST_P(KontrastWerte, WieWcag) {
  const TFarbpaar& P = GetParam();
  EXPECT_NEAR(Kontrastverhaeltnis(P.a, P.b), P.Verhaeltnis, 0.01);
  EXPECT_DOUBLE_EQ(Kontrastverhaeltnis(P.a, P.b), Kontrastverhaeltnis(P.b, P.a));
}

INSTANTIATE_TEST_SUITE_P(Kontrast, KontrastWerte,
                         testing::Values(TFarbpaar{Schwarz, Weiss, 21.0},
                                         TFarbpaar{Weiss, Weiss, 1.0},
                                         TFarbpaar{{0x76, 0x76, 0x76}, Weiss, 4.54},
                                         TFarbpaar{{0x00, 0x72, 0xB2}, Weiss, 5.19},
                                         TFarbpaar{{0xC8, 0xC8, 0xC8}, Weiss, 1.67}));

// Die gefundene Farbe reicht gegen jeden Grund, und ein Hundertstel weniger Weg reichte nicht:
// sie ist so nah am Wunsch wie möglich. Kommt der Wunsch schon an, bleibt er.
TEST(Kontrast, MitKontrastGehtNurSoWeitWieNoetig) {
  const TRgb Hervorhebung{0x30, 0x8C, 0xC6};  // Fusion
  const TRgb Fenster{0xEF, 0xEF, 0xEF};
  const TRgb Text{0x00, 0x00, 0x00};
  for (const double Ziel : {3.0, 4.5, 7.0}) {
    const TRgb F = MitKontrast(Hervorhebung, Text, {Fenster, Weiss}, Ziel);
    EXPECT_GE(Kontrastverhaeltnis(F, Fenster), Ziel);
    EXPECT_GE(Kontrastverhaeltnis(F, Weiss), Ziel);
    bool Frueher = false;
    for (int i = 0; i <= 100; ++i) {
      const TRgb G = Gemischt(Hervorhebung, Text, i / 100.0);
      if (G.Rot == F.Rot && G.Gruen == F.Gruen && G.Blau == F.Blau) break;
      Frueher = Frueher ||
                (Kontrastverhaeltnis(G, Fenster) >= Ziel && Kontrastverhaeltnis(G, Weiss) >= Ziel);
    }
    EXPECT_FALSE(Frueher) << Ziel;
  }
  const TRgb Schon{0x00, 0x40, 0x80};
  const TRgb Bleibt = MitKontrast(Schon, Text, {Weiss}, 4.5);
  EXPECT_EQ(Bleibt.Rot, Schon.Rot);
  EXPECT_EQ(Bleibt.Blau, Schon.Blau);
  // Auf dunklem Grund geht es zur hellen Textfarbe hin.
  const TRgb Dunkel{0x20, 0x20, 0x20};
  EXPECT_GE(Kontrastverhaeltnis(MitKontrast({0x30, 0x30, 0x60}, Weiss, {Dunkel}, 4.5), Dunkel),
            4.5);
}

}  // namespace
