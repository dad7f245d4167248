/*
 * Mixes colours channel by channel and walks from Wunsch to Ausweg until one mix contrasts enough
 * with all grounds.
 */
#include "zeichnung/Kontrast.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t Kanal(double a, double b, double t) {
  // Rounding precedes clamping, so a t beyond 1 cannot wrap the byte: 200 towards 250 at t = 2
  // gives 300, stored as 255.
  return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

bool Reicht(TRgb F, std::initializer_list<TRgb> Gruende, double Verhaeltnis) {
  return std::all_of(Gruende.begin(), Gruende.end(),
                     [&](TRgb G) { return Kontrast(F, G) >= Verhaeltnis; });
}

}  // namespace

TRgb Gemischt(TRgb a, TRgb b, double t) {
  return {Kanal(a.Rot, b.Rot, t), Kanal(a.Gruen, b.Gruen, t), Kanal(a.Blau, b.Blau, t)};
}

TRgb MitKontrast(TRgb Wunsch, TRgb Ausweg, std::initializer_list<TRgb> Gruende,
                 double Verhaeltnis) {
  // In Hundertsteln: fein genug, dass die Farbe kaum dunkler wird als nötig.
  for (int i = 0; i <= 100; ++i) {
    const TRgb F = Gemischt(Wunsch, Ausweg, i / 100.0);
    if (Reicht(F, Gruende, Verhaeltnis)) return F;
  }
  return Ausweg;
}
