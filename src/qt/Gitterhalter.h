#pragma once

#include <QLabel>
#include <QWidget>

#include "Gitter.h"

// Trägt das Gitter unter seiner Beschriftung und lässt seine Zellen mitwachsen, wenn Platz ist
// (ab der festen Größe von 20 Pixeln bis 40, vergrößert entsprechend mehr), damit die Matrix
// auch am Beamer lesbar bleibt.
class TGitterhalter : public QWidget {
  Q_OBJECT

 public:
  TGitterhalter(TGitter* Gitter, int Zellgroesse, QWidget* Eltern = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Die kleinste Zelle wächst mit der Schrift des Fensters (Vergrößerung für den Beamer).
  void SetzeVergroesserung(double Faktor);
  // Nach einer neuen Größe des Gitters (SetzeGroesse): Zellen und Platz neu.
  void GitterGewachsen();
  // Über dem Gitter: was es zeigt, auch solange es leer ist.
  QLabel* Beschriftung() const { return Titel; }

 protected:
  void resizeEvent(QResizeEvent* E) override;

 private:
  void PasseZellenAn(bool Immer);
  [[nodiscard]] int Titelhoehe() const;

  TGitter* SG;
  QLabel* Titel;
  int Grund;  // die kleinste Zelle ohne Vergrößerung
  int Kleinste;
  int Jetzt;
};
