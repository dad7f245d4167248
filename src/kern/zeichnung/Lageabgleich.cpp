/*
 * Carries fixed node places from one node list to the next. AngeglicheneLage pairs old slots with
 * new ones through Herkunft, pins the surviving nodes where the old picture had them, and then
 * asks FreierOrt for a place for each newcomer. AlleFest does the same pinning for a list that has
 * not changed.
 */
#include "zeichnung/Lageabgleich.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

bool GleicheKnoten(const TGraph& a, const TGraph& b) {
  if (a.AnzKnoten != b.AnzKnoten) return false;
  for (int i = 1; i <= a.AnzKnoten; ++i) {
    if (a.Knoten[i] != b.Knoten[i]) return false;
  }
  return true;
}

// Zu jedem Platz von Nachher der Platz von Vorher, aus dem er stammt (0: neu).
std::vector<int> Herkunft(const TGraph& Vorher, const TGraph& Nachher) {
  const int n = Vorher.AnzKnoten;
  const int m = Nachher.AnzKnoten;
  // L[i][j]: längste gemeinsame Folge der Plätze ab i und ab j.
  std::vector<std::vector<int>> L(static_cast<std::size_t>(n) + 2,
                                  std::vector<int>(static_cast<std::size_t>(m) + 2, 0));
  const auto Feld = [&](int i, int j) -> int& {
    return L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  };
  // Filled from the back, since each cell reads the next row and column; the extra zero row and
  // column stand for a list that has run out.
  for (int i = n; i >= 1; --i) {
    for (int j = m; j >= 1; --j) {
      Feld(i, j) = Vorher.Knoten[i] == Nachher.Knoten[j] ? Feld(i + 1, j + 1) + 1
                                                         : std::max(Feld(i + 1, j), Feld(i, j + 1));
    }
  }
  std::vector<int> Ergebnis(static_cast<std::size_t>(m) + 1, 0);
  int i = 1;
  int j = 1;
  // Before ABC, after AC: A pairs 1 with 1, then B against C compares 1 with 0 and skips B, so C
  // in slot 2 comes from slot 3.
  while (i <= n && j <= m) {
    if (Vorher.Knoten[i] == Nachher.Knoten[j]) {
      Ergebnis[static_cast<std::size_t>(j)] = i;
      ++i;
      ++j;
    } else if (Feld(i + 1, j) >= Feld(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return Ergebnis;
}

}  // namespace

TPunkt FreierOrt(const TLage& Lage) {
  constexpr int Stellen = 24;
  TPunkt Bester = Kreisort(1, Stellen);
  double Weiteste = -1;
  for (int k = 1; k <= Stellen; ++k) {
    const TPunkt P = Kreisort(k, Stellen);
    // With no fixed places this stays at the maximum for each spot, so the first spot wins.
    double Naechster = std::numeric_limits<double>::max();
    for (const TFesterOrt& F : Lage.Feste)
      Naechster = std::min(Naechster, Abstand(P, F.Ort));
    // Gleich weit: die frühere Stelle, von oben im Uhrzeigersinn.
    if (Naechster > Weiteste + 1e-9) {
      Weiteste = Naechster;
      Bester = P;
    }
  }
  return Bester;
}

TLage AlleFest(const TLage& Lage, const TGraph& G) {
  TLage Fest;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Fest.Setze(i, G.Knoten[i], Ort(Lage, G, i));
  return Fest;
}

TLage AngeglicheneLage(const TLage& Lage, const TGraph& Vorher, const TGraph& Nachher) {
  if (GleicheKnoten(Vorher, Nachher)) {
    TLage Gleich = Lage;
    Gleich.Abgleichen(Nachher);
    return Gleich;
  }
  TLage Neu;
  TLage Alt = Lage;
  Alt.Abgleichen(Vorher);
  if (Alt.Leer()) return Neu;
  const std::vector<int> Von = Herkunft(Vorher, Nachher);
  for (int j = 1; j <= Nachher.AnzKnoten; ++j) {
    const int i = Von[static_cast<std::size_t>(j)];
    if (i > 0) Neu.Setze(j, Nachher.Knoten[j], Ort(Alt, Vorher, i));
  }
  // A second pass, because FreierOrt measures against Neu: the survivors must be in it first, and
  // each newcomer placed pushes the next one away.
  for (int j = 1; j <= Nachher.AnzKnoten; ++j) {
    if (Von[static_cast<std::size_t>(j)] == 0) Neu.Setze(j, Nachher.Knoten[j], FreierOrt(Neu));
  }
  return Neu;
}

bool GleicheLage(const TLage& a, const TLage& b) {
  if (a.Feste.size() != b.Feste.size()) return false;
  for (const TFesterOrt& F : a.Feste) {
    const TPunkt* P = b.Ort(F.Platz, F.Zeichen);
    if (P == nullptr || !(*P == F.Ort)) return false;
  }
  return true;
}
