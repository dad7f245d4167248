#pragma once

#include <vector>

// Was die topologische Sortierung über die gemeinsamen Felder hinaus findet
// (TAnalyseergebnis::Nutzlast); im JSON "reihenfolge" und "kreis".
struct TTopologieergebnis {
  std::vector<int> Reihenfolge;  // Plätze; leer, wenn es keine Reihenfolge gibt
  std::vector<int> Kreis;        // Plätze eines Kreises, der es verhindert; sonst leer
};
