#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "analysen/Analysetafel.h"
#include "graph/U_Graph.h"
#include "qt/Ansage.h"

// Start und Ziel der Analysen, die einen Knoten nehmen (Tiefensuche ab …, Dijkstra von … nach
// …): zwei kleine Auswahlfelder neben der Schrittleiste, mit der Tastatur erreichbar. Ein Klick
// auf einen Knoten im Bild wählt den Start, Umschalt+Klick das Ziel. Ohne Wahl beginnt eine
// Analyse beim ersten Knoten und hat kein Ziel.
//
// Den Wert eines Auswahlfelds liest Orca unter Qt 6.4 nicht (ohne Schnittstelle für die Auswahl):
// Er steht darum in der Beschriftung ("Zielknoten: B"), die Orca beim Fokus spricht, und jede
// Wahl wird angesagt.
class TKnotenwahl : public QWidget {
  Q_OBJECT

 public:
  explicit TKnotenwahl(QWidget* Eltern = nullptr);

  // Die Knoten des Graphen der Listen; eine Wahl bleibt, solange ihr Platz dasselbe Zeichen trägt.
  void SetzeGraph(const TGraph& G);
  void WaehleStart(int Platz);
  void WaehleZiel(int Platz);
  [[nodiscard]] TAufruf Aufruf() const;

  QComboBox* CB_Start;
  QComboBox* CB_Ziel;

 signals:
  void Geaendert();

 private:
  static void Fuelle(QComboBox* Feld, const TGraph& G, const QString& Ohne);
  static void Waehle(QComboBox* Feld, int Platz);
  static int Platz(const QComboBox* Feld);
  void Benenne();

  TAnsage* Ansager;

  QLabel* LB_Start;
  QLabel* LB_Ziel;
  TGraph Graph;
};
