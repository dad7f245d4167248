/*
 * Watches the mouse events of a TZeichenflaeche and reports a plain left click on a node or an
 * edge. A press stores place and validity, and the matching release decides whether it was a click
 * or a drag.
 */
#include "Bildklick.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "Graphbild.h"

TBildklick::TBildklick(TZeichenflaeche* F) : QObject(F), Flaeche(F) {
  setObjectName(QStringLiteral("Bildklick"));
  // Nur zuhören: Ziehen, Kontextmenü und Wahl des Startknotens bleiben, wie sie sind.
  F->installEventFilter(this);
}

bool TBildklick::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  if (Ziel != Flaeche) return false;
  if (Ereignis->type() == QEvent::MouseButtonPress) {
    const auto* E = static_cast<QMouseEvent*>(Ereignis);
    Gedrueckt = E->button() == Qt::LeftButton && E->modifiers() == Qt::NoModifier;
    Druckort = E->position();
  } else if (Ereignis->type() == QEvent::MouseButtonRelease && Gedrueckt) {
    // Cleared before the checks, so each press counts for one release at most.
    Gedrueckt = false;
    const auto* E = static_cast<QMouseEvent*>(Ereignis);
    const QPointF d = E->position() - Druckort;
    if (E->button() != Qt::LeftButton ||
        std::hypot(d.x(), d.y()) >= QApplication::startDragDistance()) {
      return false;
    }
    if (!Flaeche->Inhalt().Ablehnung.isEmpty()) return false;
    const TGeometrie& Geo = Flaeche->Szene().Geo;
    // The tolerance grows with the nodes but never falls below 5: radius 20 gives 4.4 and so 5,
    // radius 50 gives 11.
    const TTreffer T =
        Treffe(Geo, {E->position().x(), E->position().y()}, std::max(5.0, 0.22 * Geo.Knotenradius));
    if (T.Art == TTreffer::TArt::Knoten) emit KnotenAngeklickt(T.Platz);
    if (T.Art == TTreffer::TArt::Kante) emit KanteAngeklickt(T.Kante);
  }
  return false;
}
