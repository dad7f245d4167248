#pragma once

#include <vector>

// Was die Färbung über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast); im
// JSON "farben" und "farbzahl".
struct TFarbergebnis {
  std::vector<int> Farben;  // [i - 1] je Platz, Farben ab 1
  int Farbzahl = 0;
};
