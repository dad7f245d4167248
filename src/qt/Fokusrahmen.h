#pragma once

#include <QPointer>
#include <QWidget>

// Ein Rahmen von 2 Pixeln um das Element mit dem Fokus, gleich für alle Elemente eines
// Fensters: Listen, Gitter, Auswahlfelder, Regler, Schrittleiste. Die Stile zeigen den Fokus
// oft kaum (das Eingabefeld gar nicht, das Gitter mit 1,1:1); dieser Rahmen hat gegen Fenster
// und Feld mindestens 3:1. Er liegt außen um das Element und fängt keine Maus.
class TFokusrahmen : public QWidget {
  Q_OBJECT

 public:
  // Fenster: das Hauptfenster; der Rahmen folgt dem Fokus in ihm.
  explicit TFokusrahmen(QWidget* Fenster);

  [[nodiscard]] QWidget* Ziel() const { return Umrahmt; }
  // Abstand und Breite des Rahmens außen um das Element.
  static constexpr int Breite = 2;
  static constexpr int Luecke = 1;

 protected:
  void paintEvent(QPaintEvent* E) override;
  bool eventFilter(QObject* Objekt, QEvent* E) override;

 private:
  void Folge(QWidget* Neu);
  void Lege();
  void Beobachte(bool An);

  QPointer<QWidget> Umrahmt;
};
