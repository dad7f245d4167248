#pragma once

#include <vector>

// Was die Zweiteilung über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast); im
// JSON "seiten" und "kreis".
struct TZweiteilungsergebnis {
  std::vector<int> Seiten;  // [i - 1] je Platz 1 oder 2; leer, wenn der Graph nicht zweiteilig ist
  // Ein kürzester Kreis ungerader Länge als Folge seiner Plätze, bei einer Schlinge ihr Platz
  // allein; leer, wenn der Graph zweiteilig ist.
  std::vector<int> Kreis;
};
