#pragma once

#include <vector>

// Was der Zusammenhang über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast);
// im JSON "komponenten", "bruecken" und "schnittknoten".
struct TZerlegungsergebnis {
  std::vector<std::vector<int>> Komponenten;  // Plätze je Teil
  std::vector<int> Bruecken;                  // Kantenzeilen
  std::vector<int> Schnittknoten;             // Plätze
};
