#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "graph/Graphabfragen.h"
#include "graph/U_Graph.h"

// Je Platz die Plätze seiner Nachbarn als Bitmaske (Bit i - 1 für Platz i), über alle Plätze
// (Platzzahl) wie die Adjazenzmatrix: auch freie, deren Leerzeichen zu Kanten mit Leerzeichen
// passt.
using TMaske = std::uint32_t;
static_assert(MaxKnoten <= 32, "eine Maske trägt jeden Platz");
using TNachbarmasken = TFeld<TMaske, MaxKnoten>;

constexpr TMaske Platzbit(int Platz) {
  return static_cast<TMaske>(1u << (Platz - 1));
}
// Wie viele Plätze die Maske nennt. Eine Tafel statt std::popcount: ohne POPCNT im Befehlssatz
// der Grundausstattung ruft der Übersetzer dafür eine Bibliotheksfunktion auf. Die Tafel deckt
// 13 Bits, zwei Blicke die 26 Plätze; zehn Plätze brauchen nur den ersten.
constexpr int Tafelbits = 13;
static_assert(2 * Tafelbits >= MaxKnoten);
inline constexpr std::array<std::uint8_t, 1u << Tafelbits> Bitzahlen = [] {
  std::array<std::uint8_t, 1u << Tafelbits> T{};
  for (std::size_t m = 1; m < T.size(); ++m)
    T[m] = static_cast<std::uint8_t>(T[m >> 1] + (m & 1u));
  return T;
}();
constexpr int Anzahl(TMaske Plaetze) {
  constexpr TMaske Unten = (1u << Tafelbits) - 1u;
  return Bitzahlen[Plaetze & Unten] + Bitzahlen[(Plaetze >> Tafelbits) & Unten];
}

// Die Plätze 1 .. n.
constexpr TMaske Ersteplaetze(int n) {
  return static_cast<TMaske>((1u << n) - 1u);
}

// Je Zeichen die Plätze, die es tragen, über alle Plätze (Platzzahl).
std::array<TMaske, AnzZeichen> Zeichenplaetze(const TGraph& G);

// Was ein Durchgang über die Kanten meldet: je Zeile, welche Plätze eine Kantenzeile neu
// dazunimmt und welche schon da waren, und das Ende jeder Zeile. Diese Fassung tut nichts; der
// Übersetzer streicht die Aufrufe samt dem, was nur für sie berechnet wird.
struct TStillerMaskenbeobachter {
  void Zeile(int /*Platz*/, TMaske /*Neu*/, TMaske /*Schon*/) {}
  void KanteFertig(const TNachbarmasken& /*N*/, int /*Kante*/) {}
};

// Ein Durchgang über die Kanten: eine Tafel vom Zeichen zu den Plätzen, die es tragen, und jede
// Kante verbindet alle Plätze ihres einen Endes mit allen ihres anderen. Die Adjazenzmatrix und
// ihre Schritte kommen aus genau diesem Durchgang.
template <class TBeobachter>
TNachbarmasken Nachbarmasken(const TGraph& G, TBeobachter& B) {
  const std::array<TMaske, AnzZeichen> Plaetze = Zeichenplaetze(G);
  TNachbarmasken N;
  // Die Zeilen der Plätze in Von bekommen die Plätze in Nach.
  const auto Verbinde = [&](TMaske Von, TMaske Nach) {
    for (TMaske m = Von; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int i = std::countr_zero(m) + 1;
      B.Zeile(i, static_cast<TMaske>(Nach & ~N[i]), static_cast<TMaske>(Nach & N[i]));
      N[i] |= Nach;
    }
  };
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TMaske a = Plaetze[Zeichenindex(G.Kanten[k].Knoten1)];
    const TMaske b = Plaetze[Zeichenindex(G.Kanten[k].Knoten2)];
    // Verschiedene Zeichen tragen verschiedene Plätze; eine Schlinge trägt sich nur einmal ein.
    Verbinde(a, b);
    // Im gerichteten Graphen führt die Zeile AB nur von A nach B: die Masken nennen Nachfolger.
    if (a != b && !G.Gerichtet) Verbinde(b, a);
    B.KanteFertig(N, k);
  }
  return N;
}
TNachbarmasken Nachbarmasken(const TGraph& G);

// Zusätzlich je Paar von Plätzen die erste Kantenzeile zwischen ihren Zeichen (wie ErsteKante),
// aus demselben Durchgang.
struct TNachbarschaft {
  TNachbarmasken Masken;
  TFeld<TFeld<std::int16_t, MaxKnoten>, MaxKnoten> ErsteZeile;
};
TNachbarschaft NachbarschaftMitZeilen(const TGraph& G);
