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

// Was die Zweifärbung meldet; diese Fassung tut nichts, der Übersetzer streicht die Aufrufe.
//   Beginn(Platz)                 ein neuer Teil beginnt, Platz kommt auf Seite 0
//   Nachbarn(Platz, Seite, Neu)   die noch freien Nachbarn Neu kommen auf die andere Seite
//   Widerspruch(Platz, Seite, Gleich)  Nachbarn auf derselben Seite: nicht zweiteilig
struct TStilleZweiteilung {
  void Beginn(int /*Platz*/) {}
  void Nachbarn(int /*Platz*/, std::size_t /*Seite*/, TMaske /*Neu*/) {}
  void Widerspruch(int /*Platz*/, std::size_t /*Seite*/, TMaske /*Gleich*/) {}
};

// Inline: Hamiltons Vorprüfung läuft vor jeder Suche. Jeder Teil ab seinem kleinsten Platz; in
// einem Teil geht es beim kleinsten Platz weiter, dessen Seite feststeht.
template <class TBeobachter>
TZweiteilung Zweiteilung(const TNachbarmasken& N, int n, TBeobachter& B) {
  TZweiteilung Z;
  const TMaske Alle = Ersteplaetze(n);
  while (Z.Zweiteilig) {
    const auto Frei = static_cast<TMaske>(Alle & ~(Z.Seiten[0] | Z.Seiten[1]));
    if (Frei == 0) break;
    auto Offen = static_cast<TMaske>(Frei & (~Frei + 1u));  // der kleinste freie Platz
    Z.Seiten[0] |= Offen;
    B.Beginn(std::countr_zero(Offen) + 1);
    while (Offen != 0 && Z.Zweiteilig) {
      const int v = std::countr_zero(Offen) + 1;
      Offen = static_cast<TMaske>(Offen & (Offen - 1));
      const std::size_t s = (Z.Seiten[0] & Platzbit(v)) != 0 ? 0 : 1;
      const auto Gleich = static_cast<TMaske>(N[v] & Z.Seiten[s]);
      Z.Zweiteilig = Gleich == 0;  // sonst eine Kante innerhalb einer Seite
      if (!Z.Zweiteilig) {
        B.Widerspruch(v, s, Gleich);
        break;
      }
      const auto Neu = static_cast<TMaske>(N[v] & Alle & ~(Z.Seiten[0] | Z.Seiten[1]));
      Z.Seiten[1 - s] |= Neu;
      Offen |= Neu;
      B.Nachbarn(v, s, Neu);
    }
  }
  return Z;
}
inline TZweiteilung Zweiteilung(const TNachbarmasken& N, int n) {
  TStilleZweiteilung B;
  return Zweiteilung(N, n, B);
}

// Ein kürzester Kreis ungerader Länge als Folge seiner Plätze; leer, wenn der Graph zweiteilig
// ist. Gesucht wird in Breite ab jedem Platz der Reihe nach; von gleich langen gilt der erste.
std::vector<int> KuerzesterUngeraderKreis(const TNachbarmasken& N, int n);
