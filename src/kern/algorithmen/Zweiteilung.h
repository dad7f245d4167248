#pragma once

#include <array>
#include <bit>
#include <vector>

#include "graph/Nachbarschaft.h"

// Die eine Zweifärbung: zwei Seiten, zwischen denen jede Kante verläuft, oder ein Kreis
// ungerader Länge, der sie verbietet. Hamiltons Vorprüfung, die Färbung und die Analyse
// Zweiteilung fragen hier. N über die Plätze 1 .. n, ohne Schlingen (ein Platz ist nicht sein
// eigener Nachbar).

struct TZweiteilung {
  bool Zweiteilig = true;
  // Je Teil des Graphen liegt sein kleinster Platz auf Seite 0, jeder Nachbar eines Platzes auf
  // der anderen. Nicht zweiteilig: unvollständig, bis zur ersten Kante innerhalb einer Seite.
  std::array<TMaske, 2> Seiten{};
};

// Inline: Hamiltons Vorprüfung läuft vor jeder Suche.
inline TZweiteilung Zweiteilung(const TNachbarmasken& N, int n) {
  TZweiteilung Z;
  const TMaske Alle = Ersteplaetze(n);
  while (Z.Zweiteilig) {
    const auto Frei = static_cast<TMaske>(Alle & ~(Z.Seiten[0] | Z.Seiten[1]));
    if (Frei == 0) break;
    auto Offen = static_cast<TMaske>(Frei & (~Frei + 1u));  // der kleinste freie Platz
    Z.Seiten[0] |= Offen;
    while (Offen != 0 && Z.Zweiteilig) {
      const int v = std::countr_zero(Offen) + 1;
      Offen = static_cast<TMaske>(Offen & (Offen - 1));
      const std::size_t s = (Z.Seiten[0] & Platzbit(v)) != 0 ? 0 : 1;
      Z.Zweiteilig = (N[v] & Z.Seiten[s]) == 0;  // sonst eine Kante innerhalb einer Seite
      const auto Neu = static_cast<TMaske>(N[v] & Alle & ~(Z.Seiten[0] | Z.Seiten[1]));
      Z.Seiten[1 - s] |= Neu;
      Offen |= Neu;
    }
  }
  return Z;
}

// Ein kürzester Kreis ungerader Länge als Folge seiner Plätze; leer, wenn der Graph zweiteilig
// ist. Gesucht wird in Breite ab jedem Platz der Reihe nach; von gleich langen gilt der erste.
std::vector<int> KuerzesterUngeraderKreis(const TNachbarmasken& N, int n);
