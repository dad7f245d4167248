#pragma once

#include <array>
#include <cstddef>

#include "graph/U_Graph.h"

// Fragen an den Graphen, die Analysen, Bild und Listen gleich beantworten.

// Felder über alle Zeichen: Knotennamen sind Bytes, Zeichenindex ist ihre Stelle darin.
constexpr std::size_t AnzZeichen = 256;
constexpr std::size_t Zeichenindex(char c) {
  return static_cast<unsigned char>(c);
}
// Grad je Zeichen, wie der Eulerkreis zählt: jedes Kantenende zählt, eine Schlinge zweimal.
std::array<int, AnzZeichen> Grade(const TGraph& G);
// In einem gerichteten Graphen je Zeichen die Pfeile, die dort enden (Eingangsgrad) und die dort
// beginnen (Ausgangsgrad); eine Schlinge zählt bei beiden einmal. Zusammen sind sie Grade(G).
struct TRichtungsgrade {
  std::array<int, AnzZeichen> Eingang{};
  std::array<int, AnzZeichen> Ausgang{};
};
TRichtungsgrade Richtungsgrade(const TGraph& G);

// Ob ein Platz der Liste dieses Zeichen trägt; sonst ist es ein loses Kantenende.
bool IstKnoten(const TGraph& G, char Zeichen);
// Der einzige Platz mit diesem Zeichen, sonst 0 (kein Platz oder mehrere).
int EindeutigerPlatz(const TGraph& G, char Zeichen);
// Ob die Kante die beiden Zeichen verbindet, in beliebiger Richtung.
inline bool Verbindet(const TKante& K, char a, char b) {
  return (K.Knoten1 == a && K.Knoten2 == b) || (K.Knoten1 == b && K.Knoten2 == a);
}
// Die erste Kantenzeile zwischen den beiden Zeichen, in beliebiger Richtung; im gerichteten
// Graphen der erste Pfeil von a nach b. 0, wenn keine.
int ErsteKante(const TGraph& G, char a, char b);
// Ob die Kantenzeile von a nach b führt: im gerichteten Graphen nur als Pfeil AB, sonst in
// beliebiger Richtung.
inline bool FuehrtVon(const TGraph& G, const TKante& K, char a, char b) {
  return G.Gerichtet ? K.Knoten1 == a && K.Knoten2 == b : Verbindet(K, a, b);
}
// Derselbe Graph ohne Richtungen: für alles, was nur fragt, was verbunden ist (Färbung,
// Zweiteilung, Brücken, Anordnung im Bild).
TGraph OhneRichtung(TGraph G);
