#include "zeichnung/Anordnung.h"

#include "graph/Graphabfragen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using TAbstaende = std::vector<std::vector<double>>;
constexpr double Fern = 1e9;

// Kürzeste Wege in Kanten zwischen den Plätzen (Floyd–Warshall); Kanten an Zeichen mit mehreren
// Plätzen verbinden jeden davon.
TAbstaende Wege(const TGraph& G) {
  const auto n = static_cast<std::size_t>(G.AnzKnoten);
  TAbstaende d(n, std::vector<double>(n, Fern));
  // Die Richtung zählt beim Anordnen nicht: nah sind Knoten, die ein Pfeil verbindet.
  const TMatrix M = OhneRichtung(G).Adjazenzmatrix();
  for (std::size_t i = 0; i < n; ++i) {
    d[i][i] = 0;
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
  return d;
}

// Die Wege, und getrennte Teile stehen einen Schritt weiter auseinander als die fernsten
// verbundenen.
TAbstaende Abstaende(const TGraph& G) {
  TAbstaende d = Wege(G);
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

// Die Kantenlänge so, dass der Anfang schon etwa passt.
double Einheit(const std::vector<TPunkt>& X, const TAbstaende& d) {
  double SummeOrt = 0;
  double SummeWeg = 0;
  for (std::size_t i = 0; i < X.size(); ++i) {
    for (std::size_t j = i + 1; j < X.size(); ++j) {
      SummeOrt += std::hypot(X[i].x - X[j].x, X[i].y - X[j].y);
      SummeWeg += d[i][j];
    }
  }
  return SummeOrt > 1e-9 ? SummeOrt / SummeWeg : 1;
}

// Der neue Ort des Platzes i + 1 nach einem Schritt der Majorisierung mit Gewichten 1 / d².
TPunkt Neuer(const std::vector<TPunkt>& X, const TAbstaende& d, double Einheit, std::size_t i) {
  double Gewichte = 0;
  TPunkt Neu;
  for (std::size_t j = 0; j < X.size(); ++j) {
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
  return Neu;
}

// Gauß-Seidel-Schritte der Majorisierung; wann sie enden, hängt nur von den Zahlen ab, nie von
// der Zeit.
void Majorisiere(std::vector<TPunkt>& X, const TAbstaende& d) {
  const double E = Einheit(X, d);
  for (int Runde = 0; Runde < 300; ++Runde) {
    double Bewegung = 0;
    for (std::size_t i = 0; i < X.size(); ++i) {
      const TPunkt Neu = Neuer(X, d, E, i);
      Bewegung = std::max(Bewegung, std::hypot(Neu.x - X[i].x, Neu.y - X[i].y));
      X[i] = Neu;
    }
    if (Bewegung < 1e-7 * E) break;
  }
}

// In den Einheitskreis um den Schwerpunkt.
void InDenEinheitskreis(std::vector<TPunkt>& X) {
  const auto n = static_cast<double>(X.size());
  TPunkt Schwerpunkt;
  for (const TPunkt& P : X) {
    Schwerpunkt.x += P.x / n;
    Schwerpunkt.y += P.y / n;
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

}  // namespace

TLage SchoenerAnordnen(const TGraph& G, const TLage& Lage) {
  const auto n = static_cast<std::size_t>(G.AnzKnoten);
  std::vector<TPunkt> X(n);
  for (std::size_t i = 0; i < n; ++i)
    X[i] = Ort(Lage, G, static_cast<int>(i) + 1);
  if (n >= 3) {
    Majorisiere(X, Abstaende(G));
    InDenEinheitskreis(X);
  }
  TLage Ergebnis;
  for (std::size_t i = 0; i < n; ++i) {
    const int Platz = static_cast<int>(i) + 1;
    Ergebnis.Setze(Platz, G.Knoten[Platz], X[i]);
  }
  return Ergebnis;
}
