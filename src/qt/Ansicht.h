#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "Gitterhalter.h"
#include "Graphbild.h"

// Das Menü "Ansicht": der ganze Inhalt des Fensters größer oder kleiner (Listen, Gitter, Bild,
// Schrittleiste und Tafel zusammen), für den Beamer, und die Präsentation: nur Bild, Schritte
// und ihr Text, groß und auf dem ganzen Bildschirm. Beide Größen merkt sich das Programm.
//
// Widgets mit eigener Schrift tragen die Eigenschaft "Schriftfaktor" (ihre Schrift im
// Verhältnis zur Grundschrift), eigene Breiten "Mindestbreite", "Hoechstbreite",
// "Mindesthoehe" in Pixeln ohne Vergrößerung; die Ansicht vergrößert sie mit.
class TAnsicht : public QObject {
  Q_OBJECT

 public:
  // Inhalt wird vergrößert; Seite (Listen und Gitter) verschwindet in der Präsentation.
  TAnsicht(QMainWindow* Fenster, QWidget* Inhalt, QWidget* Seite, TGitterhalter* Gitter,
           TZeichenflaeche* Flaeche, QObject* Eltern = nullptr);

  // Legt das Menü hinter Vor in die Menüleiste.
  QMenu* ErzeugeMenue(QMenuBar* Leiste, QAction* Vor);

  [[nodiscard]] double Faktor() const;
  [[nodiscard]] bool Praesentation() const { return Vortrag; }
  // Das Ergebnis eines Befehls auch in einem Meldungsfenster, wie früher; sonst nur im Streifen
  // über dem Bild.
  [[nodiscard]] bool ErgebnisAlsMeldung() const;
  void Groesser();
  void Kleiner();
  void Normal();  // ohne Vergrößerung; in der Präsentation ihre übliche Größe
  void SetzePraesentation(bool An);
  // Ein Teil außerhalb des Inhalts, der mitwächst (die Leiste zum Üben); sofort angewandt.
  void NimmAuf(QWidget* Teil);

  // Die Stufen der Vergrößerung, von klein bis groß.
  static const std::vector<double>& Stufen();

 private:
  void Setze(double Neu);
  void Anwenden();
  void Vergroessere(QWidget* Wurzel, double z);

  QMainWindow* Fenster;
  QWidget* Inhalt;
  std::vector<QPointer<QWidget>> Weitere;
  QWidget* Seite;
  TGitterhalter* Gitter;
  TZeichenflaeche* Flaeche;
  double Normalfaktor = 1;
  double Vortragsfaktor = 1.5;
  bool Vortrag = false;
  Qt::WindowStates VorDemVortrag;
  QAction* MI_Praesentation = nullptr;
  QAction* MI_Kleiner = nullptr;
  QAction* MI_Groesser = nullptr;
  QAction* MI_ErgebnisAlsMeldung = nullptr;
};
