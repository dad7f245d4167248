#pragma once

#include <QObject>
#include <QPointF>

class TZeichenflaeche;

// Was der Benutzer im Bild anklickt, ohne zu ziehen: ein Knoten oder eine Kante. Die Übung hört
// nur hierauf; eine Auswahl mit der Tastatur im Bild meldet sich über dieselben Einträge
// (MeldeKnoten, MeldeKante), so bleibt die Übung unabhängig davon, wie gewählt wird.
class TBildauswahl : public QObject {
  Q_OBJECT

 public:
  explicit TBildauswahl(TZeichenflaeche* Flaeche);

 public slots:
  void MeldeKnoten(int Platz) { emit KnotenAngeklickt(Platz); }
  void MeldeKante(int Kante) { emit KanteAngeklickt(Kante); }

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
