#pragma once

#include <QMetaType>
#include <QObject>

#include "zeichnung/Auswahl.h"

Q_DECLARE_METATYPE(TAuswahl)

// Was im Bild ausgewählt ist, für alle, die es wissen wollen: das Bild zeichnet den Ring,
// Bildschirmleser lesen den Teil vor, andere (etwa Übungen) hören auf Geaendert.
class TBildauswahl : public QObject {
  Q_OBJECT

 public:
  explicit TBildauswahl(QObject* Eltern = nullptr) : QObject(Eltern) {}

  [[nodiscard]] TAuswahl Auswahl() const { return Jetzt; }
  void Setze(TAuswahl A) {
    if (A == Jetzt) return;
    Jetzt = A;
    emit Geaendert(Jetzt);
  }
  void Leeren() { Setze({}); }

 signals:
  void Geaendert(TAuswahl Neu);

 private:
  TAuswahl Jetzt;
};
