#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "Anzeige.h"
#include "Dokument.h"
#include "Graphbild.h"
#include "Memo.h"
#include "aufzeichnung/Bildzustand.h"
#include "graph/Eingabe.h"
#include "zeichnung/Geometrie.h"

// Hält das Bild und die beiden Listen zusammen: jede Änderung der Listen zeichnet das Bild neu,
// jede Bearbeitung im Bild wird eine Änderung der Listen, als ein Schritt im Rückgängig des
// Dokuments. Dabei bleiben alle übrigen Knoten, wo sie zu sehen sind.
class TBildsteuerung : public QObject {
  Q_OBJECT

 public:
  TBildsteuerung(TMemo* Knoten, TMemo* Kanten, TGraphbild* Bild, TDokument& Dokument,
                 TAnzeige& Anzeige, QWidget* Fenster);

  // Das Ergebnis eines Befehls, berechnet auf dem Graphen G, den er aus den Listen las, mit den
  // Schritten seines Laufs.
  void ZeigeErgebnis(const TGraph& G, const TBildzustand& Z,
                     const std::vector<TSchritt>& Schritte = {});
  // Nimmt das Ergebnis aus dem Bild, auch wenn die Listen denselben Graphen ergeben (ein neues
  // Dokument).
  void LoescheErgebnis();
  // Was die Listen jetzt ergeben; leer, wenn sie abgelehnt sind.
  const std::optional<TEingabe>& Eingabe() const { return Jetzt; }

 signals:
  // Der Graph der Listen ist ein anderer als zuvor (oder sie ergeben keinen mehr).
  void GraphGeaendert();

 private:
  void Aktualisiere();
  void NeuerKnoten(TPunkt Kreisort);
  void NeuerKnotenAmKreis();
  void NeueKante(TEndpunkt Von, TEndpunkt Nach);
  void EntferneKnoten(int Platz, bool MitKanten);
  void EntferneKante(int Kante);
  // Prüft die Listen, wie sie nach der Bearbeitung wären; wirft die übliche Ablehnung.
  void PruefeNeu(const QStringList& Knotenzeilen, const QStringList& Kantenzeilen) const;
  void Bearbeite(const std::function<void()>& Bearbeitung);

  TMemo* M_Knoten;
  TMemo* M_Kanten;
  TGraphbild* PB_Graph;
  TDokument& Dokument;
  TAnzeige& Anzeige;
  QWidget* Fenster;
  std::optional<TEingabe> Jetzt;
  std::optional<TGraph> Ergebnisgraph;  // der Graph, zu dem das gezeigte Ergebnis gehört
};
