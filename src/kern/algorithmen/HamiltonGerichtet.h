#pragma once

#include <cstdint>
#include <optional>

#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

class TProtokoll;

// Der Hamiltonkreis im gerichteten Graphen: ein Rundweg entlang der Pfeile, der jeden Knoten
// genau einmal besucht. Gesucht wird ab dem ersten Knoten, die Nachfolger in der Folge der
// Liste, und der erste gefundene Kreis ist das Ergebnis. Was schon vorher zeigt, dass es keinen
// gibt (ein Knoten ohne Pfeil hinein oder hinaus, einer, den kein Weg erreicht), steht als
// Grund fest, bevor gesucht wird.
struct THamiltonrichtung {
  TWeg Kreis;                          // leer: keiner
  TMeldung Grund;                      // warum es keinen gibt, ohne Suche; leer: gesucht
  std::int64_t Wege = 0;               // betretene Wege ab Knoten 1
  std::optional<std::int64_t> Anzahl;  // verschiedene Kreise, gleich, wo sie beginnen
};
THamiltonrichtung HamiltonGerichtet(const TGraph& G, TProtokoll* P = nullptr);
