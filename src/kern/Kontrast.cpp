/*
 * Measures the contrast of two colours as WCAG defines it and moves a wished colour towards a
 * fallback until it stands out from each given background. Channels are made linear and weighted
 * to a luminance from 0 to 1; two luminances give a ratio from 1 to 21.
 */
#include "Kontrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(std::uint8_t Kanal) {
  const double c = Kanal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Kanal(double a, double b, double t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

bool Reicht(TRgb F, std::initializer_list<TRgb> Gruende, double Verhaeltnis) {
  return std::all_of(Gruende.begin(), Gruende.end(),
                     [&](TRgb G) { return Kontrastverhaeltnis(F, G) >= Verhaeltnis; });
}

}  // namespace

double RelativeHelligkeit(TRgb F) {
  return 0.2126 * Linear(F.Rot) + 0.7152 * Linear(F.Gruen) + 0.0722 * Linear(F.Blau);
}

double Kontrastverhaeltnis(TRgb a, TRgb b) {
  const double La = RelativeHelligkeit(a);
  const double Lb = RelativeHelligkeit(b);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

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
  // Reached only if Ausweg itself, already tried at i = 100, misses the ratio, so the result may
  // fall short of Verhaeltnis.
  return Ausweg;
}
