#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "graph/U_Graph.h"

// Floyds Algorithmus, wie ihn die Prüfungen verlangen: eine Distanztabelle und eine Routentabelle,
// in Durchgang k darf der Weg zusätzlich über den k-ten Knoten führen. Auf den Plätzen 1 .. n;
// im gerichteten Graphen zählt jeder Pfeil nur in seiner Richtung, sonst jede Kante in beiden.
// Schlingen führen nie weiter, von Mehrfachkanten zählt die leichteste. Gewichte ab 0.

// Kein Weg: "∞" in der Tabelle.
constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max();

struct TFloydtafeln {
  int n = 0;
  // [(i - 1) * n + (j - 1)]: die kürzeste bisher bekannte Entfernung von i nach j (auf der
  // Diagonale 0) und der Knoten, zu dem man von i aus zuerst geht (auf der Diagonale 0). Am
  // Anfang steht in der Routentabelle jeder Zelle der Knoten ihrer Spalte, wie in der Prüfung.
  std::vector<std::int64_t> Distanzen;
  std::vector<int> Routen;

  [[nodiscard]] std::int64_t Distanz(int i, int j) const { return Distanzen[Index(i, j)]; }
  [[nodiscard]] int Route(int i, int j) const { return Routen[Index(i, j)]; }
  [[nodiscard]] std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>((i - 1) * n + (j - 1));
  }
  bool operator==(const TFloydtafeln&) const = default;
};

// Die Tafeln vor dem ersten Durchgang: je Paar die leichteste Kante (Pfeil von i nach j).
TFloydtafeln Anfangstafeln(const TGraph& G);

// Die Kantenzeile, über die die Route von a zum Nachbarn b geht: die leichteste zwischen beiden
// (im gerichteten Graphen der leichteste Pfeil von a nach b); 0, wenn keine.
int Routenkante(const TGraph& G, int a, int b);

// Die Plätze der Route von i nach j, gelesen aus der Routentabelle, mit i und j; leer, wenn es
// keinen Weg gibt. Bei i == j nur i.
std::vector<int> Routenfolge(const TFloydtafeln& T, int i, int j);

// Was Floyd meldet; diese Fassung tut nichts.
//   Durchgang(k, T)              Durchgang k beginnt (über Platz k)
//   Kuerzer(k, i, j, Alt, T)     die Zelle (i, j) wird über k kürzer; Alt war ihr Wert
//   Ende(k, Geaendert, T)        Durchgang k ist fertig, Geaendert Zellen wurden kürzer
struct TStillerFloyd {
  void Durchgang(int /*k*/, const TFloydtafeln& /*T*/) {}
  void Kuerzer(int /*k*/, int /*i*/, int /*j*/, std::int64_t /*Alt*/, const TFloydtafeln& /*T*/) {}
  void Ende(int /*k*/, int /*Geaendert*/, const TFloydtafeln& /*T*/) {}
};

// Die Durchgänge k = 1 .. n; in jedem Zeile für Zeile, Spalte für Spalte. Nur ein echt kürzerer
// Weg ersetzt den bisherigen; dann übernimmt die Zelle die Route von i nach k.
template <class TBeobachter>
TFloydtafeln Floyd(const TGraph& G, TBeobachter& B) {
  TFloydtafeln T = Anfangstafeln(G);
  const int n = T.n;
  for (int k = 1; k <= n; ++k) {
    B.Durchgang(k, T);
    int Geaendert = 0;
    for (int i = 1; i <= n; ++i) {
      const std::int64_t Hin = T.Distanz(i, k);
      if (i == k || Hin == KeinWeg) continue;
      for (int j = 1; j <= n; ++j) {
        const std::int64_t Weiter = T.Distanz(k, j);
        if (j == k || j == i || Weiter == KeinWeg) continue;
        const std::size_t z = T.Index(i, j);
        if (Hin + Weiter >= T.Distanzen[z]) continue;
        const std::int64_t Alt = T.Distanzen[z];
        T.Distanzen[z] = Hin + Weiter;
        T.Routen[z] = T.Route(i, k);
        ++Geaendert;
        B.Kuerzer(k, i, j, Alt, T);
      }
    }
    B.Ende(k, Geaendert, T);
  }
  return T;
}

inline TFloydtafeln Floyd(const TGraph& G) {
  TStillerFloyd B;
  return Floyd(G, B);
}
