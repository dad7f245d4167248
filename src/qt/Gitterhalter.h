#pragma once

#include <QWidget>

#include "Gitter.h"

// Trägt das Gitter und lässt seine Zellen mitwachsen, wenn Platz ist (ab der festen Größe von
// 20 Pixeln bis 40), damit die Matrix auch am Beamer lesbar bleibt.
class TGitterhalter : public QWidget {
  Q_OBJECT

 public:
  TGitterhalter(TGitter* Gitter, int Zellgroesse, QWidget* Eltern = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* E) override;

 private:
  TGitter* SG;
  int Kleinste;
  int Jetzt;
};
