/*
 * Determines, per character, the degrees that decide whether an Euler circuit or path exists, and
 * splits the edges into connected parts. A union-find built from the edges comes first; then each
 * character is listed once, and that list drives both the choice of deviating characters and the
 * numbering of the parts.
 */
#include "algorithmen/Eulerlage.h"

#include <array>
#include <utility>

#include "graph/Graphabfragen.h"

namespace {

// Gerichtet: genau zwei weichen ab, am einen beginnt ein Pfeil mehr, am anderen endet einer mehr.
std::optional<std::pair<TGrad, TGrad>> Wegenden(const std::vector<TGrad>& Ungerade) {
  if (Ungerade.size() != 2) return std::nullopt;
  TGrad a = Ungerade[0];
  TGrad b = Ungerade[1];
  // Puts the character with the surplus of outgoing arrows first, so the pair reads start, end.
  // Differences above one fail below: out 2, in 0 against out 0, in 2 gives no pair.
  if (a.Ausgang < a.Eingang) std::swap(a, b);
  if (a.Ausgang == a.Eingang + 1 && b.Eingang == b.Ausgang + 1) return std::pair{a, b};
  return std::nullopt;
}

}  // namespace

TEulerlage Eulerlage(const TGraph& G) {
  TEulerlage L;
  L.Gerichtet = G.Gerichtet;
  L.AnzKanten = G.AnzKanten;
  const std::array<int, AnzZeichen> Grad = Grade(G);
  const TRichtungsgrade R = Richtungsgrade(G);
  std::array<int, AnzZeichen> Schlingen{};
  std::array<std::size_t, AnzZeichen> Wurzel{};
  for (std::size_t c = 0; c < AnzZeichen; ++c)
    Wurzel[c] = c;
  // Halbiert die Wege zur Wurzel beim Suchen, damit lange Ketten kurz bleiben.
  const auto Finde = [&Wurzel](std::size_t x) {
    while (Wurzel[x] != x) {
      Wurzel[x] = Wurzel[Wurzel[x]];
      x = Wurzel[x];
    }
    return x;
  };
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const std::size_t a = Zeichenindex(G.Kanten[k].Knoten1);
    const std::size_t b = Zeichenindex(G.Kanten[k].Knoten2);
    if (a == b) ++Schlingen[a];
    // Direction is ignored here, so parts of a directed graph are only weakly connected. A loop
    // sets a root to itself.
    Wurzel[Finde(a)] = Finde(b);
  }
  std::array<bool, AnzZeichen> Gesehen{};
  const auto Nimm = [&](char c, bool IstKnoten) {
    const std::size_t i = Zeichenindex(c);
    if (Gesehen[i]) return;
    Gesehen[i] = true;
    L.Grade.push_back({c, Grad[i], IstKnoten, Schlingen[i], R.Eingang[i], R.Ausgang[i]});
  };
  // Nodes must come before edge ends, because the first entry for a character fixes IstKnoten.
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Nimm(G.Knoten[i], true);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    Nimm(G.Kanten[k].Knoten1, false);
    Nimm(G.Kanten[k].Knoten2, false);
  }
  std::array<int, AnzZeichen> TeilNummer{};
  // Zero is a valid part number, so -1 marks a root without one.
  TeilNummer.fill(-1);
  for (const TGrad& Gr : L.Grade) {
    if (G.Gerichtet ? Gr.Eingang != Gr.Ausgang : Gr.Grad % 2 != 0) L.Ungerade.push_back(Gr);
    if (Gr.Grad == 0) continue;  // ein Knoten ohne Kante gehört zu keinem Teil
    int& Nummer = TeilNummer[Finde(Zeichenindex(Gr.Zeichen))];
    if (Nummer < 0) {
      Nummer = static_cast<int>(L.Teile.size());
      L.Teile.emplace_back();
    }
    L.Teile[static_cast<std::size_t>(Nummer)].push_back(Gr.Zeichen);
  }
  if (G.Gerichtet) L.Wegenden = Wegenden(L.Ungerade);
  return L;
}
