#pragma once

#include <cstdint>

// Vorschubbreiten von DejaVu Sans in 1/2048 Geviert, normal und fett (Schrifttafel.cpp,
// erzeugt von skripte/schrifttafel.py). Nur Schriftmass.cpp liest sie.
struct TVorschub {
  std::uint16_t Normal = 0;
  std::uint16_t Fett = 0;
};

struct TWeitererVorschub {
  char32_t Zeichen = 0;
  TVorschub Breite;
};

extern const TVorschub Latin1Vorschub[191];
extern const TWeitererVorschub WeitererVorschub[];  // nach Zeichen aufsteigend
extern const int WeitereVorschuebe;
extern const int SchriftOben;   // Oberlänge (hhea) in 1/2048 Geviert
extern const int SchriftUnten;  // Unterlänge, positiv
