#pragma once

#include <QLabel>
#include <QSlider>
#include <QString>
#include <QToolButton>
#include <functional>

// Ein Knopf, der an- und ausgeschaltet wird (Abspielen). Für Bildschirmleser ein Knopf mit dem
// Zustand "gedrückt", kein Ankreuzfeld, wie Qt einen umschaltbaren QToolButton sonst nennt.
class TUmschaltknopf : public QToolButton {
  Q_OBJECT

 public:
  explicit TUmschaltknopf(QWidget* Eltern = nullptr);
};

// Ein Regler, dessen Stellung ein Bildschirmleser als das liest, was sie bedeutet: als Zahl
// (Wert, etwa 0,5 Schritte je Sekunde) und als Wortlaut ("1 Schritt pro Sekunde").
class TSprechenderRegler : public QSlider {
  Q_OBJECT

 public:
  explicit TSprechenderRegler(Qt::Orientation Richtung, QWidget* Eltern = nullptr);

  // Ohne Angabe gilt die Stellung selbst.
  void SetzeBedeutung(std::function<double(int)> Wert, std::function<QString(int)> Wortlaut);
  [[nodiscard]] double Wert(int Stellung) const;
  [[nodiscard]] QString Wortlaut(int Stellung) const;
  // Die Stellung, deren Wert w am nächsten liegt.
  [[nodiscard]] int Stellung(double w) const;

 private:
  std::function<double(int)> Wertfunktion;
  std::function<QString(int)> Wortlautfunktion;
};

// Ein Text, den Bildschirmleser als Text lesen (Zeichen für Zeichen, Wort für Wort) und den
// man mit der Tastatur erreicht und markiert; sein Name ist der Text selbst.
class TLesetext : public QLabel {
  Q_OBJECT

 public:
  explicit TLesetext(QWidget* Eltern = nullptr);
};
