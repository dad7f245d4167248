/*
 * Builds three small Qt widgets: a toggle button, a slider that maps each position to a value and
 * a wording through two stored functions, and a label that can be reached and selected by
 * keyboard.
 */
#include "Bedienung.h"

#include <cmath>

TUmschaltknopf::TUmschaltknopf(QWidget* Eltern) : QToolButton(Eltern) {
  setCheckable(true);
}

TSprechenderRegler::TSprechenderRegler(Qt::Orientation Richtung, QWidget* Eltern)
    : QSlider(Richtung, Eltern) {}

void TSprechenderRegler::SetzeBedeutung(std::function<double(int)> Wert,
                                        std::function<QString(int)> Wortlaut) {
  Wertfunktion = std::move(Wert);
  Wortlautfunktion = std::move(Wortlaut);
}

double TSprechenderRegler::Wert(int Stellung) const {
  return Wertfunktion ? Wertfunktion(Stellung) : Stellung;
}

QString TSprechenderRegler::Wortlaut(int Stellung) const {
  return Wortlautfunktion ? Wortlautfunktion(Stellung) : QString::number(Stellung);
}

int TSprechenderRegler::Stellung(double w) const {
  int Beste = minimum();
  // Tries each position, so Wertfunktion need not be linear or rising. The strict comparison keeps
  // the lower position on a tie: with values equal to positions, 2.5 gives 2.
  for (int s = minimum(); s <= maximum(); ++s) {
    if (std::abs(Wert(s) - w) < std::abs(Wert(Beste) - w)) Beste = s;
  }
  return Beste;
}

TLesetext::TLesetext(QWidget* Eltern) : QLabel(Eltern) {
  setTextFormat(Qt::PlainText);
  // Mit der Tastatur markierbar heißt auch: Tab erreicht ihn.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
}
