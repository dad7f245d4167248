#pragma once

#include <cstdint>

#include "graph/U_Graph.h"
#include "uebung/Uebung.h"

// "Neue Aufgabe": ein frischer Graph mit der Eigenschaft, die eine Aufgabe braucht, 5 bis 8
// Knoten A, B, C, ... Dieselbe Nummer gibt auf jedem Gerät denselben Graphen; so bekommt eine
// ganze Klasse mit "Aufgabe 4711" dieselbe Aufgabe. Die Knoten stehen auf dem Kreis des Bildes
// in der Folge der Liste, und die Kanten kreuzen sich dort nicht (bei Hamiltonkreisen höchstens
// zweimal): So sieht der Graph im Fenster, auf dem Arbeitsblatt und geöffnet aus seiner Datei
// gleich und lesbar aus. Gruppe 1 gibt einen anderen Graphen mit ebenso vielen Knoten und Kanten
// und derselben Eigenschaft, für die Gruppe B eines Arbeitsblatts.
TGraph Aufgabengraph(TBedarf Bedarf, std::uint32_t Nummer, int Gruppe = 0);

// Die größte Nummer einer Aufgabe; "Neue Aufgabe" wählt aus 1000 .. 9999, damit man sie leicht
// ansagen kann.
constexpr std::uint32_t GroessteAufgabe = 99999;

// Zum Üben hat auch der Graph der Gruppe B eine Nummer: die der Gruppe A plus diese (Aufgabe
// 4711 der Gruppe B übt man als Aufgabe 104711).
constexpr std::uint32_t NummernGruppeB = 100000;
constexpr std::uint32_t GroessteUebungsnummer = NummernGruppeB + GroessteAufgabe;

// Der Graph von "Neue Aufgabe" mit dieser Nummer: bis GroessteAufgabe der der Gruppe A, darüber
// der der Gruppe B.
TGraph Uebungsgraph(TBedarf Bedarf, std::uint32_t Nummer);
// Die Nummer, unter der man den Graphen einer Gruppe (0: A, 1: B) übt; 0: keine.
std::uint32_t Uebungsnummer(std::uint32_t Nummer, int Gruppe);

// Wie oft sich zwei Kanten kreuzen, wenn die Knoten in der Folge ihrer Plätze auf dem Kreis
// stehen: Zwei Sehnen kreuzen sich genau dann, wenn ihre Enden auf dem Kreis abwechseln.
int Kreuzungen(const TGraph& G);

// Ob G die Eigenschaft hat, die der Bedarf nennt (EulerFrage: jede Antwort passt).
bool ErfuelltBedarf(const TGraph& G, TBedarf Bedarf);
