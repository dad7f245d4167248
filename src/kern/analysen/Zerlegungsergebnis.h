#pragma once

#include <vector>

// Was der Zusammenhang über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast);
// im JSON "komponenten", "bruecken" und "schnittknoten", im gerichteten Graphen dazu
// "starke_komponenten". Teile, Brücken und Schnittknoten sind dann die des Graphen ohne
// Richtungen (die schwachen Teile).
struct TZerlegungsergebnis {
  std::vector<std::vector<int>> Komponenten;        // Plätze je Teil
  std::vector<int> Bruecken;                        // Kantenzeilen
  std::vector<int> Schnittknoten;                   // Plätze
  std::vector<std::vector<int>> StarkeKomponenten;  // Plätze je Komponente; nur gerichtet
};
