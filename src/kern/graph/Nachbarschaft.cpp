#include "graph/Nachbarschaft.h"
#include "graph/Graphabfragen.h"

#include <bit>

std::array<TMaske, AnzZeichen> Zeichenplaetze(const TGraph& G) {
  std::array<TMaske, AnzZeichen> Plaetze{};
  for (int i = 1; i <= Platzzahl(G); ++i)
    Plaetze[Zeichenindex(G.Knoten[i])] |= Platzbit(i);
  return Plaetze;
}

namespace {

// Meist trägt jedes Ende genau einen Platz; die Schleife läuft dann einmal.
void Verbinde(TNachbarmasken& N, TMaske Von, TMaske Nach) {
  for (TMaske m = Von; m != 0; m = static_cast<TMaske>(m & (m - 1)))
    N[std::countr_zero(m) + 1] |= Nach;
}

}  // namespace

TNachbarmasken Nachbarmasken(const TGraph& G) {
  TStillerMaskenbeobachter Still;
  return Nachbarmasken(G, Still);
}

TNachbarschaft NachbarschaftMitZeilen(const TGraph& G) {
  const std::array<TMaske, AnzZeichen> Plaetze = Zeichenplaetze(G);
  TNachbarschaft N;
  // Rückwärts, damit die erste Zeile zuletzt schreibt und stehen bleibt.
  for (int k = G.AnzKanten; k >= 1; --k) {
    const TMaske a = Plaetze[Zeichenindex(G.Kanten[k].Knoten1)];
    const TMaske b = Plaetze[Zeichenindex(G.Kanten[k].Knoten2)];
    if (a == 0 || b == 0) continue;  // ein loses Ende verbindet nichts
    if ((a & (a - 1)) == 0 && (b & (b - 1)) == 0) {
      // Der häufige Fall: jedes Ende ist genau ein Platz.
      const int i = std::countr_zero(a) + 1;
      const int j = std::countr_zero(b) + 1;
      N.Masken[i] |= b;
      N.Masken[j] |= a;
      N.ErsteZeile[i][j] = N.ErsteZeile[j][i] = static_cast<std::int16_t>(k);
      continue;
    }
    Verbinde(N.Masken, a, b);
    Verbinde(N.Masken, b, a);
    for (TMaske x = a; x != 0; x = static_cast<TMaske>(x & (x - 1))) {
      const int i = std::countr_zero(x) + 1;
      for (TMaske y = b; y != 0; y = static_cast<TMaske>(y & (y - 1))) {
        const int j = std::countr_zero(y) + 1;
        N.ErsteZeile[i][j] = static_cast<std::int16_t>(k);
        N.ErsteZeile[j][i] = static_cast<std::int16_t>(k);
      }
    }
  }
  return N;
}
