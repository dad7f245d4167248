#pragma once

#include <cstdint>
#include <vector>

#include "algorithmen/Brieftraeger.h"

// Was der Briefträger über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast);
// im JSON "laenge" (die kürzeste Route; null, wenn es keine gibt), "ungerade" (die gepaarten
// Knoten), "paarungen" (je Paarung die Knotenpaare und die Summe), "wiederholt" (die
// Kantenzeilen, die ein zweites Mal gegangen werden) und "offen" (ohne gewähltes Ziel: das Paar,
// das ungepaart bleibt, wenn die Route woanders enden darf, und ihre Länge).
struct TBrieftraegerergebnis {
  bool Geloest = false;
  TBrieftraeger Verfahren;
  std::vector<int> Ecken;  // [Ecke]: ihr erster Platz
  int OffenVon = 0;        // Plätze; 0: keine offene Variante
  int OffenNach = 0;
  std::int64_t OffenLaenge = 0;
};
