#pragma once

#include <array>
#include <cstdint>

#include "Ergebnis.h"
#include "U_Graph.h"

// Je Platz die Plätze seiner Nachbarn als Bitmaske (Bit i - 1 für Platz i), über alle zehn
// Plätze wie die Adjazenzmatrix: auch freie, deren Leerzeichen zu Kanten mit Leerzeichen passt.
using TMaske = std::uint16_t;
using TNachbarmasken = TFeld<TMaske, MaxKnoten>;

constexpr TMaske Platzbit(int Platz) {
  return static_cast<TMaske>(1u << (Platz - 1));
}
// Wie viele Plätze die Maske nennt. Eine Tafel statt std::popcount: ohne POPCNT im Befehlssatz
// der Grundausstattung ruft der Übersetzer dafür eine Bibliotheksfunktion auf.
inline constexpr std::array<std::uint8_t, 1u << MaxKnoten> Bitzahlen = [] {
  std::array<std::uint8_t, 1u << MaxKnoten> T{};
  for (std::size_t m = 1; m < T.size(); ++m)
    T[m] = static_cast<std::uint8_t>(T[m >> 1] + (m & 1u));
  return T;
}();
constexpr int Anzahl(TMaske Plaetze) {
  return Bitzahlen[Plaetze & ((1u << MaxKnoten) - 1u)];
}

// Die Plätze 1 .. n.
constexpr TMaske Ersteplaetze(int n) {
  return static_cast<TMaske>((1u << n) - 1u);
}

// Je Zeichen die Plätze, die es tragen, über alle zehn Plätze.
std::array<TMaske, AnzZeichen> Zeichenplaetze(const TGraph& G);

// Ein Durchgang über die Kanten: eine Tafel vom Zeichen zu den Plätzen, die es tragen, und jede
// Kante verbindet alle Plätze ihres einen Endes mit allen ihres anderen.
TNachbarmasken Nachbarmasken(const TGraph& G);

// Zusätzlich je Paar von Plätzen die erste Kantenzeile zwischen ihren Zeichen (wie ErsteKante),
// aus demselben Durchgang.
struct TNachbarschaft {
  TNachbarmasken Masken;
  TFeld<TFeld<std::int8_t, MaxKnoten>, MaxKnoten> ErsteZeile;
};
TNachbarschaft NachbarschaftMitZeilen(const TGraph& G);
