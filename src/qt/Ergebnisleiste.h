#pragma once

#include <QFrame>
#include <QScrollArea>
#include <QString>
#include <QToolButton>

#include "Ansage.h"
#include "Bedienung.h"

// Das Ergebnis eines Befehls über dem Bild, wie in der Seite: ein Streifen im Fenster, kein
// Meldungsfenster. Er verdeckt nie einen Knoten und verlangt keinen Klick; der Text lässt sich
// markieren und kopieren (Strg+C), Tab erreicht ihn, und ein Bildschirmleser hört ihn, wenn er
// erscheint. Der Streifen hält immer Platz für zwei Zeilen frei, auch leer, damit das Bild nicht
// springt; ein längeres Ergebnis bekommt so viele Zeilen, wie es braucht (höchstens fünf, der
// Rest rollt).
class TErgebnisleiste : public QFrame {
  Q_OBJECT

 public:
  explicit TErgebnisleiste(QWidget* Eltern = nullptr);

  // Gesprochen hört ein Bildschirmleser statt des Texts (leer: den Text), etwa einen Weg als
  // Folge seiner Knoten.
  void Zeige(const QString& Text, const QString& Gesprochen = {});
  void Leeren();
  [[nodiscard]] QString Text() const { return LB_Ergebnis->text(); }
  [[nodiscard]] TAnsage* Ansage() const { return Ansager; }

  TLesetext* LB_Ergebnis;
  QToolButton* BT_Schliessen;

 protected:
  void paintEvent(QPaintEvent* Ereignis) override;
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;
  void resizeEvent(QResizeEvent* Ereignis) override;

 private:
  [[nodiscard]] int BenoetigteZeilen() const;
  void PasseHoeheAn();

  QScrollArea* Rolle;
  TAnsage* Ansager;
  int Zeilen = 2;  // so viele Zeilen hält der Streifen frei
};
