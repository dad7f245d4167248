#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Was Dijkstra über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast); im JSON
// "distanzen" und "vorgaenger".
struct TDistanzergebnis {
  // [i - 1] je Platz: Distanz in Tausendsteln, leer: unerreichbar; Vorgänger als Platz, 0: keiner.
  std::vector<std::optional<std::int64_t>> Distanzen;
  std::vector<int> Vorgaenger;
};
