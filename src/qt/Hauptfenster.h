#pragma once

#include <QString>
#include <memory>

#include "analysen/Analysetafel.h"
#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

class QDockWidget;
class QWidget;
class TBildsteuerung;
class TGraphbild;
class TKnotenwahl;

// Was die Steuerungen (Üben, Arbeitsblatt) vom Hauptfenster brauchen, und nur das: das Bild,
// die Wahl der Knoten, den Rand der Ansicht, eine Aufgabe öffnen, einen Lauf zeigen. So binden
// sie das Fenster nicht ein und greifen nicht in seine Steuerelemente.
class THauptfenster {
 public:
  THauptfenster() = default;
  THauptfenster(const THauptfenster&) = delete;
  THauptfenster& operator=(const THauptfenster&) = delete;
  virtual ~THauptfenster() = default;

  // Eltern der Meldungen und Leisten.
  [[nodiscard]] virtual QWidget& Fenster() = 0;
  // Eine Leiste an den rechten Rand, die Vergrößerung und Präsentation mitnehmen.
  virtual void LegeAnDenRand(QDockWidget* Leiste) = 0;
  [[nodiscard]] virtual TGraphbild& Bild() = 0;
  [[nodiscard]] virtual TBildsteuerung& Bildsteuerung() = 0;
  [[nodiscard]] virtual TKnotenwahl& Knotenwahl() = 0;

  // Der Graph der Listen; wirft EGraphFehler, wenn sie keinen ergeben.
  [[nodiscard]] virtual std::unique_ptr<TGraph> Graph() const = 0;
  // Die Lage der Knoten im Bild und die Datei des Dokuments (leer: keine).
  [[nodiscard]] virtual TLage Lage() const = 0;
  [[nodiscard]] virtual QString Datei() const = 0;

  // Eine erzeugte Aufgabe als neues Dokument; false, wenn der Benutzer abbricht.
  virtual bool AufgabeOeffnen(const TGraph& Graph) = 0;
  // Ein Lauf in Bild und Schrittleiste, ohne Meldungsfenster.
  virtual void LaufZeigen(const TGraph& Graph, TAnalyseergebnis& Ergebnis) = 0;
};
