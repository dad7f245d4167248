#pragma once

#include <cstdint>

struct TRgb {
  std::uint8_t Rot = 0;
  std::uint8_t Gruen = 0;
  std::uint8_t Blau = 0;
};

// Die Farben der hellen Fassung nach Okabe und Ito, für Farbfehlsichtige unterscheidbar. Schirm,
// Bilddateien und TikZ nehmen sie von hier, damit sie nicht auseinanderlaufen.
namespace Hellfarben {
inline constexpr TRgb Betont{0x00, 0x72, 0xB2};    // Blau
inline constexpr TRgb Aktuell{0xD5, 0x5E, 0x00};   // Zinnoberrot
inline constexpr TRgb Ungerade{0xE6, 0x9F, 0x00};  // Orange
inline constexpr TRgb Besucht{0xBF, 0xE6, 0xD9};   // Blaugrün, aufgehellt
}  // namespace Hellfarben
