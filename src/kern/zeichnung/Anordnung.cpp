#include "zeichnung/Anordnung.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Kürzeste Wege in Kanten zwischen den Plätzen; Kanten an Zeichen mit mehreren Plätzen
// verbinden jeden davon.
std::vector<std::vector<double>> Abstaende(const TGraph& G) {
  const auto n = static_cast<std::size_t>(G.AnzKnoten);
  constexpr double Fern = 1e9;
  std::vector<std::vector<double>> d(n, std::vector<double>(n, Fern));
  for (std::size_t i = 0; i < n; ++i)
    d[i][i] = 0;
  const TMatrix M = G.Adjazenzmatrix();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i != j && M[static_cast<int>(i) + 1][static_cast<int>(j) + 1] != 0) d[i][j] = 1;
    }
  }
  for (std::size_t m = 0; m < n; ++m) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j)
        d[i][j] = std::min(d[i][j], d[i][m] + d[m][j]);
    }
  }
  // Getrennte Teile stehen einen Schritt weiter auseinander als die fernsten verbundenen.
  double Groesster = 1;
  for (const auto& Zeile : d) {
    for (double x : Zeile) {
      if (x < Fern) Groesster = std::max(Groesster, x);
    }
  }
  for (auto& Zeile : d) {
    for (double& x : Zeile) {
      if (x >= Fern) x = Groesster + 1;
    }
  }
  return d;
}

}  // namespace

TLage SchoenerAnordnen(const TGraph& G, const TLage& Lage) {
  const auto n = static_cast<std::size_t>(G.AnzKnoten);
  std::vector<TPunkt> X(n);
  for (std::size_t i = 0; i < n; ++i)
    X[i] = Ort(Lage, G, static_cast<int>(i) + 1);
  if (n >= 3) {
    const auto d = Abstaende(G);
    // Die Kantenlänge so, dass der Anfang schon etwa passt.
    double SummeOrt = 0;
    double SummeWeg = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        SummeOrt += std::hypot(X[i].x - X[j].x, X[i].y - X[j].y);
        SummeWeg += d[i][j];
      }
    }
    const double Einheit = SummeOrt > 1e-9 ? SummeOrt / SummeWeg : 1;
    // Gauß-Seidel-Schritte der Majorisierung mit Gewichten 1 / d²; wann sie enden, hängt nur
    // von den Zahlen ab, nie von der Zeit.
    for (int Runde = 0; Runde < 300; ++Runde) {
      double Bewegung = 0;
      for (std::size_t i = 0; i < n; ++i) {
        double Gewichte = 0;
        TPunkt Neu;
        for (std::size_t j = 0; j < n; ++j) {
          if (i == j) continue;
          const double w = 1 / (d[i][j] * d[i][j]);
          double dx = X[i].x - X[j].x;
          double dy = X[i].y - X[j].y;
          double Abstand = std::hypot(dx, dy);
          if (Abstand < 1e-9) {
            // Aufeinanderliegende Knoten trennt eine feste, vom Platz abhängige Richtung.
            const double Winkel = 2.399963 * static_cast<double>(i + 1);
            dx = std::cos(Winkel);
            dy = std::sin(Winkel);
            Abstand = 1;
          }
          const double Soll = Einheit * d[i][j];
          Neu.x += w * (X[j].x + Soll * dx / Abstand);
          Neu.y += w * (X[j].y + Soll * dy / Abstand);
          Gewichte += w;
        }
        Neu.x /= Gewichte;
        Neu.y /= Gewichte;
        Bewegung = std::max(Bewegung, std::hypot(Neu.x - X[i].x, Neu.y - X[i].y));
        X[i] = Neu;
      }
      if (Bewegung < 1e-7 * Einheit) break;
    }
    // In den Einheitskreis um den Schwerpunkt.
    TPunkt Schwerpunkt;
    for (const TPunkt& P : X) {
      Schwerpunkt.x += P.x / static_cast<double>(n);
      Schwerpunkt.y += P.y / static_cast<double>(n);
    }
    double Weiteste = 0;
    for (TPunkt& P : X) {
      P = {P.x - Schwerpunkt.x, P.y - Schwerpunkt.y};
      Weiteste = std::max(Weiteste, std::hypot(P.x, P.y));
    }
    if (Weiteste > 1e-9) {
      for (TPunkt& P : X)
        P = {P.x / Weiteste, P.y / Weiteste};
    }
  }
  TLage Ergebnis;
  for (std::size_t i = 0; i < n; ++i) {
    const int Platz = static_cast<int>(i) + 1;
    Ergebnis.Setze(Platz, G.Knoten[Platz], X[i]);
  }
  return Ergebnis;
}
