#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graph/Nachbarschaft.h"

// Je Menge von Plätzen eine Maske von Plätzen, für Suchen, die sich merken, was von einer Lage
// (besuchte Menge, aktueller Knoten) aus schon geklärt ist. Bis 16 Plätze ein Eintrag je Menge
// (höchstens 256 KiB); darüber eine Streutafel, die bis 2^20 Mengen wächst (8 MiB) und dann
// nichts mehr aufnimmt: Die Suche prüft eine Lage, die sie nicht fand, eben noch einmal. Eine
// volle Tafel über 2^26 Mengen wären 256 MiB je Suche.
class TMengentafel {
 public:
  explicit TMengentafel(int Plaetze) : Direkt(Plaetze <= DirektBits) {
    if (Direkt) {
      Werte.assign(std::size_t{1} << Plaetze, 0);
    } else {
      Schluessel.assign(Anfangsgroesse, 0);
      Werte.assign(Anfangsgroesse, 0);
    }
  }

  // Die Maske zu Menge; 0, wenn nichts gemerkt ist. Die leere Menge merkt die Streutafel nie.
  [[nodiscard]] TMaske operator[](TMaske Menge) const {
    if (Direkt) return Werte[Menge];
    const std::size_t i = Suche(Menge);
    return Schluessel[i] == Menge ? Werte[i] : 0;
  }

  void Setze(TMaske Menge, TMaske Bits) {
    if (Direkt) {
      Werte[Menge] |= Bits;
      return;
    }
    if (Menge == 0) return;
    std::size_t i = Suche(Menge);
    if (Schluessel[i] != Menge) {
      if (2 * (Belegt + 1) > Schluessel.size()) {
        if (Schluessel.size() >= Hoechstgroesse) return;  // voll: nicht mehr merken
        Wachse();
        i = Suche(Menge);
      }
      Schluessel[i] = Menge;
      ++Belegt;
    }
    Werte[i] |= Bits;
  }

 private:
  static constexpr int DirektBits = 16;
  static constexpr std::size_t Anfangsgroesse = std::size_t{1} << 12;
  static constexpr std::size_t Hoechstgroesse = std::size_t{1} << 21;  // halb voll: 2^20 Mengen

  // Der Eintrag der Menge oder der freie, an dem sie stünde (offene Adressierung).
  [[nodiscard]] std::size_t Suche(TMaske Menge) const {
    const std::size_t Maske = Schluessel.size() - 1;
    // Fibonacci-Streuung: die oberen Bits des Produkts mischen alle Plätze der Menge.
    std::size_t i =
        static_cast<std::size_t>((std::uint64_t{Menge} * 0x9E3779B97F4A7C15u) >> 40) & Maske;
    while (Schluessel[i] != 0 && Schluessel[i] != Menge)
      i = (i + 1) & Maske;
    return i;
  }

  void Wachse() {
    std::vector<TMaske> AlteSchluessel(Schluessel.size() * 2, 0);
    std::vector<TMaske> AlteWerte(Werte.size() * 2, 0);
    AlteSchluessel.swap(Schluessel);
    AlteWerte.swap(Werte);
    for (std::size_t k = 0; k < AlteSchluessel.size(); ++k) {
      if (AlteSchluessel[k] == 0) continue;
      const std::size_t i = Suche(AlteSchluessel[k]);
      Schluessel[i] = AlteSchluessel[k];
      Werte[i] = AlteWerte[k];
    }
  }

  bool Direkt;
  std::vector<TMaske> Schluessel;  // 0: frei
  std::vector<TMaske> Werte;
  std::size_t Belegt = 0;
};
