#pragma once

#include <vector>

#include "graph/U_Graph.h"

class TProtokoll;

// Eine topologische Reihenfolge nach Kahn: Jeder Pfeil führt von einem früheren zu einem späteren
// Knoten. Die Schlange beginnt mit den Knoten ohne eingehenden Pfeil in der Folge der Liste; wer
// vorn herauskommt, steht als Nächster in der Reihenfolge, seine Pfeile fallen weg, und wessen
// Eingangsgrad dabei 0 wird, kommt hinten hinein, in der Folge der Pfeile in der Liste. Bleiben
// Knoten übrig, liegen sie auf Kreisen; dann nennt Kreis einen davon. Gezählt werden Pfeile
// zwischen Knoten der Liste; einer zu einem Zeichen, das kein Knoten ist, führt nirgends hin.
struct TTopologie {
  std::vector<int> Reihenfolge;  // Plätze; vollständig, wenn es eine Reihenfolge gibt
  // Ein Kreis als Folge seiner Plätze (der letzte führt zum ersten zurück), mit der Kantenzeile
  // je Schritt; leer, wenn es eine Reihenfolge gibt.
  std::vector<int> Kreis;
  std::vector<int> Kreiskanten;
  [[nodiscard]] bool Vollstaendig() const { return Kreis.empty(); }
};
// Mit Protokoll zeichnet sie jeden Schritt auf: Eingangsgrade, Schlange, Reihenfolge.
TTopologie TopologischeReihenfolge(const TGraph& G, TProtokoll* P = nullptr);
