#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Analysetafel.h"

// Was Kruskal und Prim gemeinsam haben: Teile des Graphen, das Ergebnis und die Tafel.

// Wie viele Teile die Plätze bilden, wenn nur Platzkanten sie verbinden (ein Platz ohne Kante
// ist ein Teil für sich).
int AnzahlTeile(const TGraph& G);

// Die Teile als Mengen von Plätzen: "{A, B}, {C}"; Teil[i] nennt den Teil von Platz i.
std::string Teiletext(const TGraph& G, const TFeld<int, MaxKnoten>& Teil);

// Hängt die Platzkante an den Baum; Von ist der Platz, von dem der Schritt ausgeht.
void NimmInBaum(const TGraph& G, TWeg& Baum, const TPlatzkante& K, int Von);

// Die Tafel neben dem Bild: Baumkanten, Gewicht bisher und was die Analyse dazu hält.
std::vector<TMeldung> Baumtafel(const TGraph& G, const TWeg& Baum, std::int64_t Gewicht);

// Das Bild eines Schritts: die Baumkanten bisher betont.
TBildzustand Baumschrittbild(const TGraph& G, const TWeg& Baum);

// Text, Bild, Baum und Gewicht des Ergebnisses: ein minimaler Spannbaum oder, bei mehreren
// Teilen, ein minimaler Spannwald. Mit Pfeilen zeigt das Bild die Richtung, in der ein Baum
// wächst (Prim); ohne nur die Kanten (Kruskal).
TAnalyseergebnis Spannbaumergebnis(const TGraph& G, const TWeg& Baum, std::int64_t Gewicht,
                                   TMeldung Unterschrift, bool MitPfeilen);
