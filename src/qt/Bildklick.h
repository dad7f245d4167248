#pragma once

#include <QObject>
#include <QPointF>

class TZeichenflaeche;

// Was der Benutzer im Bild anklickt, ohne zu ziehen: ein Knoten oder eine Kante, als Zug einer
// Übung. Die Auswahl des Bildes (TBildauswahl) folgt auch den Pfeiltasten und taugt darum nicht
// als Zug.
class TBildklick : public QObject {
  Q_OBJECT

 public:
  explicit TBildklick(TZeichenflaeche* Flaeche);

 signals:
  void KnotenAngeklickt(int Platz);
  void KanteAngeklickt(int Kante);

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

 private:
  TZeichenflaeche* Flaeche;
  QPointF Druckort;
  bool Gedrueckt = false;
};
