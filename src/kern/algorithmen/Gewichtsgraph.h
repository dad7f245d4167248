#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/Feld.h"
#include "graph/U_Graph.h"

// Was die Analysen mit Gewichten gemeinsam brauchen: Kanten zwischen Plätzen samt Gewicht.
// Tragen mehrere Plätze dasselbe Zeichen, verbindet eine Kantenzeile jeden von ihnen, wie in
// der Adjazenzmatrix; Kanten an losen Enden verbinden keinen Platz.

// Eine Kantenzeile zwischen zwei Plätzen.
struct TPlatzkante {
  int Kante = 0;  // Kantenzeile 1 .. AnzKanten
  int Von = 0;    // Platz, Von <= Nach; im gerichteten Graphen der Anfang des Pfeils
  int Nach = 0;
  std::int64_t Gewicht = 0;  // in Tausendsteln

  bool operator==(const TPlatzkante&) const = default;
};

// Alle Platzkanten in der Folge der Kantenzeilen, je Zeile nach Plätzen; Schlingen (Von ==
// Nach) eingeschlossen.
std::vector<TPlatzkante> Platzkanten(const TGraph& G);

// Je Paar von Plätzen die leichteste Kantenzeile, bei gleichem Gewicht die erste; 0: keine.
// Auf der Diagonale die leichteste Schlinge. Im gerichteten Graphen [Von][Nach] der leichteste
// Pfeil von Von nach Nach.
using TKantenwahl = TFeld<TFeld<int, MaxKnoten>, MaxKnoten>;
TKantenwahl LeichtesteKanten(const TGraph& G);

// Lehnt einen Graphen mit negativem Gewicht ab: EGraphFehler, der die erste solche Kantenzeile
// nennt. Jede Analyse mit Gewichten fragt das zuerst.
void PruefeGewichte(const TGraph& G);

// Gewicht einer Kantenzeile in Klammern für Schritte: "BC (2)".
std::string KanteMitGewicht(const TGraph& G, int k);
