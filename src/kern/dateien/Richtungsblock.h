#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dateien/Bloecke.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Der Block "Gerichtet" der Graphdatei: eine Schlüsselzeile ohne Zeilen dahinter. Mit ihm ist
// jede Kantenzeile AB der Pfeil von A nach B. Ein Leser, der den Block nicht kennt, liest
// dieselben Kanten ungerichtet; darum steht er nur in der Datei eines gerichteten Graphen.
inline constexpr std::string_view Richtungsschluessel = "Gerichtet";

// Der Block samt Schlüsselzeile mit CR LF, wenn der Graph gerichtet ist; sonst leer.
std::string Richtungsblock(const TGraph& G);

// Was die Blöcke einer Datei über die Richtung sagen.
struct TRichtung {
  bool Gerichtet = false;
  // Ein beschädigter Block (Zeilen, wo keine hingehören) lässt den Graphen ungerichtet; das sagt
  // diese Warnung. Leer, wenn alles in Ordnung ist.
  TMeldung Warnung;
};

// Nie ein Fehler: ohne Block ist der Graph ungerichtet, wie in jeder älteren Datei.
TRichtung LiesRichtung(const std::vector<TBlock>& Bloecke);
