#pragma once

#include <array>
#include <cassert>

// Feld mit Indizes 1 .. N, damit der Code wie die Algorithmen liest.
template <class T, int N>
struct TFeld {
  std::array<T, N> Daten{};

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return Daten[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return Daten[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int Groesse() { return N; }

  bool operator==(const TFeld&) const = default;
};
