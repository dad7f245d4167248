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
