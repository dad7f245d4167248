#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"

// Dijkstra Runde für Runde, wie an der Tafel und in den Kästen der Prüfung: je Knoten eine Zeile,
// je Runde eine Spalte mit der vorläufigen Distanz nach dieser Runde. Ein Wert, den eine spätere
// Runde verbessert, ist durchgestrichen; in der Runde, in der ein Knoten fertig wird, steht seine
// Distanz im Kasten, danach nichts mehr. Zeilen je Knoten passen neben das Bild (höchstens zehn)
// und lesen sich von links nach rechts wie die Kästen der Prüfung; die Spalten sind die Zeilen
// der Tabelle im Schulbuch. Analyse und Übung füllen sie gleich.
class TRundentafel {
 public:
  // Die erste Runde: der Start mit 0, alle anderen ∞.
  void Beginne(int Knoten, int Start);
  // Eine neue Runde, in der Platz u fertig wird; die Werte der vorigen gelten weiter. In der
  // ersten Runde wird nur u fertig.
  void Fertig(int u);
  // Die vorläufige Distanz von v in der laufenden Runde.
  void Setze(int v, std::int64_t Distanz);
  // Beim Üben: die Zelle von v in der laufenden Runde ist noch einzutragen.
  void Offen(int v, bool Ja);

  [[nodiscard]] int Runden() const { return static_cast<int>(Spalten.size()); }
  // Der Platz, der in Runde r (ab 1) fertig wurde; 0: keiner.
  [[nodiscard]] int FertigIn(int r) const;
  // Die Distanz von v, wie sie zuletzt eingetragen ist; leer: ∞.
  [[nodiscard]] std::optional<std::int64_t> Zuletzt(int v) const;

  // Die Tabelle: Knoten | 1 | 2 | ... | Vorgänger ([Platz - 1], 0: keiner).
  [[nodiscard]] TTabelle Tabelle(const TGraph& G, const std::vector<int>& Vorgaenger,
                                 int Markiert) const;

 private:
  std::vector<std::vector<std::optional<std::int64_t>>> Spalten;  // [Runde - 1][Platz - 1]
  std::vector<int> Fertige;                                       // [Runde - 1]
  std::vector<std::vector<bool>> Offene;                          // [Runde - 1][Platz - 1]
  bool ErsteOffen = false;  // die erste Runde wartet noch auf ihren Knoten
};

// Was die Tafel über der Tabelle erklärt.
TMeldung Rundenerklaerung();
