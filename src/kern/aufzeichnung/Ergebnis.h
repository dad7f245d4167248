#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"

// Woher ein Schritt eines Ergebnisses stammt: die Kantenzeile und, wo bekannt, die Plätze.
// So zeigen Text, Bild und Schritte dieselbe Kante, auch bei BC zweimal oder doppelten Namen.
struct TSchrittkennung {
  int Kante = 0;  // Kante k (1 .. AnzKanten); 0, wenn keine Zeile zugeordnet ist
  int Von = 0;    // Platz, den der Schritt verlässt; 0, wenn kein Platz eindeutig ist
  int Nach = 0;   // Platz, den der Schritt erreicht; ebenso

  bool operator==(const TSchrittkennung&) const = default;
};

// Ein Ergebnis der Wegsuchen: die Zeichen, wie die Meldung sie zeigt, und je Schritt die Kennung.
struct TWeg {
  TKantenliste Liste;
  TFeld<TSchrittkennung, MaxKanten> Kennung;

  void Anhaengen(TKante Schritt, TSchrittkennung K) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = Schritt;
    Kennung[Liste.Anzahl] = K;
  }
};

// Je Schritt ein Pfeil auf seiner Kantenzeile, nummeriert wie die Schritte der Meldung.
std::vector<TPfeil> Pfeile(const TWeg& Weg);

// Felder über alle Zeichen: Knotennamen sind Bytes, Zeichenindex ist ihre Stelle darin.
constexpr std::size_t AnzZeichen = 256;
constexpr std::size_t Zeichenindex(char c) {
  return static_cast<unsigned char>(c);
}
// Grad je Zeichen, wie der Eulerkreis zählt: jedes Kantenende zählt, eine Schlinge zweimal.
std::array<int, AnzZeichen> Grade(const TGraph& G);

// Ob ein Platz der Liste dieses Zeichen trägt; sonst ist es ein loses Kantenende.
bool IstKnoten(const TGraph& G, char Zeichen);
// Der einzige Platz mit diesem Zeichen, sonst 0 (kein Platz oder mehrere).
int EindeutigerPlatz(const TGraph& G, char Zeichen);
// Ob die Kante die beiden Zeichen verbindet, in beliebiger Richtung.
inline bool Verbindet(const TKante& K, char a, char b) {
  return (K.Knoten1 == a && K.Knoten2 == b) || (K.Knoten1 == b && K.Knoten2 == a);
}
// Die erste Kantenzeile zwischen den beiden Zeichen, in beliebiger Richtung; 0, wenn keine.
int ErsteKante(const TGraph& G, char a, char b);

// Die Hamiltonsuche mit Kennung; TGraph::Hamilton gibt davon die Liste zurück.
TWeg HamiltonWeg(const TGraph& G);

class TProtokoll;
// Dieselbe Suche mit Aufzeichnung ihrer Schritte; das Ergebnis ist genau das ohne.
TWeg HamiltonWeg(const TGraph& G, TProtokoll& P);
// Die Adjazenzmatrix mit Aufzeichnung, Kantenzeile für Kantenzeile. Der Schlussschritt hat kein
// eigenes Bild: AnalysiereSchrittweise gibt ihm das des Ergebnisses.
TMatrix Adjazenzmatrix(const TGraph& G, TProtokoll& P);
