/*
 * Draws the focus frame as a child of the window that lies over its other widgets. The
 * application's focus signal picks the target, and an event filter on the target and its ancestors
 * calls for a new placement when one of them moves, resizes, shows or hides. Placement sets
 * geometry and mask, so painting just fills the rectangle.
 */
#include "Fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

#include "qt/Stilfarben.h"

TFokusrahmen::TFokusrahmen(QWidget* Fenster) : QWidget(Fenster) {
  setObjectName(QStringLiteral("Fokusrahmen"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Neu) { Folge(Neu); });
}

void TFokusrahmen::Folge(QWidget* Neu) {
  // Nur Elemente dieses Fensters; ein Menü oder ein anderes Fenster lässt den Rahmen stehen,
  // bis der Fokus wieder hier ist.
  if (Neu != nullptr && Neu->window() != window()) return;
  if (Neu == Umrahmt) return;
  // Beobachte walks up from Umrahmt, so the old chain must be released before Umrahmt changes.
  Beobachte(false);
  Umrahmt = Neu;
  Beobachte(true);
  Lege();
}

// Der Rahmen muss mit dem Element wandern, auch wenn ein Elternteil sich bewegt (Teiler).
void TFokusrahmen::Beobachte(bool An) {
  for (QWidget* W = Umrahmt; W != nullptr && W != parentWidget(); W = W->parentWidget()) {
    if (An) {
      W->installEventFilter(this);
    } else {
      W->removeEventFilter(this);
    }
  }
}

void TFokusrahmen::Lege() {
  if (!Umrahmt || !Umrahmt->isVisible()) {
    hide();
    return;
  }
  // Rand is 1 + 2 = 3: an element of 100x20 at (10,10) gets a frame of 106x26 at (7,7). The mask
  // cuts out the inner 102x22, which leaves the gap of 1 pixel uncovered.
  const int Rand = Luecke + Breite;
  const QRect Innen(Umrahmt->mapTo(parentWidget(), QPoint(0, 0)), Umrahmt->size());
  const QRect Aussen = Innen.adjusted(-Rand, -Rand, Rand, Rand);
  setGeometry(Aussen);
  const QRect Lokal = rect();
  setMask(QRegion(Lokal).subtracted(QRegion(Lokal.adjusted(Breite, Breite, -Breite, -Breite))));
  raise();
  show();
  update();
}

bool TFokusrahmen::eventFilter(QObject* Objekt, QEvent* E) {
  switch (E->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
      Lege();
      break;
    case QEvent::Destroy:
      if (Objekt == Umrahmt) hide();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(Objekt, E);
}

void TFokusrahmen::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.setPen(Qt::NoPen);
  P.setBrush(Fokusfarbe(palette()));
  P.drawRect(rect());
}
