#pragma once

#include <cstdint>

// Ein kleiner Zufallsgenerator (SplitMix64): dieselbe Saat gibt auf jeder Plattform und mit jeder
// Standardbibliothek dieselbe Folge. std::uniform_int_distribution verspricht das nicht, und
// eine Aufgabennummer soll in der ganzen Klasse denselben Graphen geben, auch im Browser.
class TZufall {
 public:
  explicit TZufall(std::uint64_t Saat) : Zustand(Saat) {}

  std::uint64_t Naechste() {
    std::uint64_t z = (Zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Gleich verteilt in 0 .. n - 1 (n >= 1): Werte aus dem unvollständigen letzten Block werden
  // verworfen, damit kein Rest bevorzugt wird.
  int Unter(int n) {
    const auto Grenze = static_cast<std::uint64_t>(n);
    const std::uint64_t Verworfen = (0 - Grenze) % Grenze;  // 2^64 mod n
    std::uint64_t x = Naechste();
    while (x < Verworfen)
      x = Naechste();
    return static_cast<int>(x % Grenze);
  }

  // Gleich verteilt in a .. b, beide eingeschlossen (a <= b).
  int Zwischen(int a, int b) { return a + Unter(b - a + 1); }

 private:
  std::uint64_t Zustand;
};

// Mischt mehrere Zahlen zu einer Saat, in der jede Zahl zählt.
inline std::uint64_t Saat(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0) {
  TZufall Z(a * 0xD1B54A32D192ED03ULL ^ b * 0x8CB92BA72F3D8DD7ULL ^ c * 0xABC98388FB8FAC03ULL);
  return Z.Naechste();
}
