/*
 * Lays items out from left to right and starts a new row when the next one no longer fits. Ordne
 * serves both questions Qt asks: heightForWidth runs it without moving anything, setGeometry runs
 * it again to place the items, so the announced height matches the real one. Empty items take
 * neither room nor gap.
 */
#include "Fliesszeile.h"

#include <QWidget>
#include <algorithm>

TFliesszeile::TFliesszeile(QWidget* Eltern, int Abstand) : QLayout(Eltern), Luecke(Abstand) {
  setContentsMargins(0, 0, 0, 0);
}

TFliesszeile::~TFliesszeile() {
  // The layout owns its items until takeAt hands one to the caller.
  qDeleteAll(Teile);
}

void TFliesszeile::addItem(QLayoutItem* Teil) {
  Teile.append(Teil);
}

void TFliesszeile::NimmZusammen(QLayout* Gruppe) {
  // Makes this layout the group's parent; addItem only appends to the list.
  addChildLayout(Gruppe);
  addItem(Gruppe);
}

int TFliesszeile::count() const {
  return static_cast<int>(Teile.size());
}

QLayoutItem* TFliesszeile::itemAt(int i) const {
  // Past the end value() gives nullptr, which callers of a QLayout expect.
  return Teile.value(i);
}

QLayoutItem* TFliesszeile::takeAt(int i) {
  return i >= 0 && i < Teile.size() ? Teile.takeAt(i) : nullptr;
}

Qt::Orientations TFliesszeile::expandingDirections() const {
  return {};
}

bool TFliesszeile::hasHeightForWidth() const {
  return true;
}

int TFliesszeile::heightForWidth(int Breite) const {
  return Ordne(QRect(0, 0, Breite, 0), false);
}

// So schmal wie der breiteste Teil, und dann so hoch, wie die Teile untereinander brauchen:
// Ein Fenster, das Qt auf seine kleinste Größe bringt, schneidet so nichts ab.
QSize TFliesszeile::minimumSize() const {
  int Breite = 0;
  for (const QLayoutItem* Teil : Teile) {
    if (!Teil->isEmpty()) Breite = std::max(Breite, Teil->sizeHint().width());
  }
  const QMargins R = contentsMargins();
  Breite += R.left() + R.right();
  return {Breite, heightForWidth(Breite)};
}

// Alle in einer Zeile.
QSize TFliesszeile::sizeHint() const {
  int Breite = 0;
  int Hoehe = 0;
  for (const QLayoutItem* Teil : Teile) {
    if (Teil->isEmpty()) continue;
    if (Breite > 0) Breite += Luecke;
    Breite += Teil->sizeHint().width();
    Hoehe = std::max(Hoehe, Teil->sizeHint().height());
  }
  const QMargins R = contentsMargins();
  return {Breite + R.left() + R.right(), Hoehe + R.top() + R.bottom()};
}

void TFliesszeile::setGeometry(const QRect& Feld) {
  QLayout::setGeometry(Feld);
  Ordne(Feld, true);
}

int TFliesszeile::Ordne(const QRect& Feld, bool Setzen) const {
  const QRect Innen = Feld.marginsRemoved(contentsMargins());
  int x = Innen.x();
  int y = Innen.y();
  int Zeilenhoehe = 0;
  for (QLayoutItem* Teil : Teile) {
    if (Teil->isEmpty()) continue;
    const QSize Groesse = Teil->sizeHint();
    // The first item of a row never wraps, however wide it is. right() is x + width - 1, hence the
    // + 1: at width 100 and gap 5, items of 40 and 55 share a row (45 + 55 = 100), while 56 would
    // wrap.
    if (x > Innen.x() && x + Groesse.width() > Innen.right() + 1) {
      x = Innen.x();
      y += Zeilenhoehe + Luecke;
      Zeilenhoehe = 0;
    }
    if (Setzen) {
      // Schmaler als sein Wunsch nur, wenn er allein nicht in die Zeile passt.
      const int Breite =
          std::min(Groesse.width(), std::max(Teil->minimumSize().width(), Innen.right() + 1 - x));
      Teil->setGeometry(QRect(QPoint(x, y), QSize(Breite, Groesse.height())));
    }
    x += Groesse.width() + Luecke;
    Zeilenhoehe = std::max(Zeilenhoehe, Groesse.height());
  }
  const QMargins R = contentsMargins();
  // y already holds the top margin; subtracting Feld.y() turns the position into a height.
  return y + Zeilenhoehe - Feld.y() + R.bottom();
}
