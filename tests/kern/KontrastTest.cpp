#include <gtest/gtest.h>

#include "zeichnung/Kontrast.h"

namespace {

constexpr TRgb Weiss{255, 255, 255};

// Die gefundene Farbe reicht gegen jeden Grund, und ein Hundertstel weniger Weg reichte nicht:
// sie ist so nah am Wunsch wie möglich. Kommt der Wunsch schon an, bleibt er.
TEST(MitKontrast, GehtNurSoWeitWieNoetig) {
  const TRgb Hervorhebung{0x30, 0x8C, 0xC6};  // Fusion
  const TRgb Fenster{0xEF, 0xEF, 0xEF};
  const TRgb Text{0x00, 0x00, 0x00};
  for (const double Ziel : {3.0, 4.5, 7.0}) {
    const TRgb F = MitKontrast(Hervorhebung, Text, {Fenster, Weiss}, Ziel);
    EXPECT_GE(Kontrast(F, Fenster), Ziel);
    EXPECT_GE(Kontrast(F, Weiss), Ziel);
    bool Frueher = false;
    for (int i = 0; i <= 100; ++i) {
      const TRgb G = Gemischt(Hervorhebung, Text, i / 100.0);
      if (G.Rot == F.Rot && G.Gruen == F.Gruen && G.Blau == F.Blau) break;
      Frueher = Frueher || (Kontrast(G, Fenster) >= Ziel && Kontrast(G, Weiss) >= Ziel);
    }
    EXPECT_FALSE(Frueher) << Ziel;
  }
  const TRgb Schon{0x00, 0x40, 0x80};
  const TRgb Bleibt = MitKontrast(Schon, Text, {Weiss}, 4.5);
  EXPECT_EQ(Bleibt.Rot, Schon.Rot);
  EXPECT_EQ(Bleibt.Blau, Schon.Blau);
  // Auf dunklem Grund geht es zur hellen Textfarbe hin.
  const TRgb Dunkel{0x20, 0x20, 0x20};
  EXPECT_GE(Kontrast(MitKontrast({0x30, 0x30, 0x60}, Weiss, {Dunkel}, 4.5), Dunkel), 4.5);
}

}  // namespace
