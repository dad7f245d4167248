/*
 * Locates a selected part of the scene and draws a dashed ring around it. Nodes, loose ends and
 * the table row have simple fields, while an edge gets an outline computed from its curves. The
 * same lookup serves the ring and the point for a context menu, and a part that does not exist
 * yields an empty field instead of an error.
 */
#include "Auswahlring.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>

namespace {

QPointF Q(TPunkt P) {
  return {P.x, P.y};
}

// Every line is a single cubic Bézier curve with P0 and P3 as its ends.
QPainterPath Pfad(const TLinie& L) {
  QPainterPath W(Q(L.P0));
  W.cubicTo(Q(L.P1), Q(L.P2), Q(L.P3));
  return W;
}

QRectF Kreisfeld(TPunkt Mitte, double r) {
  return {Mitte.x - r, Mitte.y - r, 2 * r, 2 * r};
}

// Der Umriss um die Linien einer Kante, ohne die Knoten an ihren Enden.
QPainterPath Kantenumriss(const TGeometrie& Geo, int Kante) {
  QPainterPathStroker Strich;
  Strich.setWidth(1.1 * Geo.Knotenradius);
  Strich.setCapStyle(Qt::RoundCap);
  Strich.setJoinStyle(Qt::RoundJoin);
  QPainterPath Umriss;
  QPainterPath Knoten;
  for (std::size_t i : Geo.LinienDerKante(Kante)) {
    const TLinie& L = Geo.Linien[i];
    // An edge can have several lines; uniting their outlines avoids inner borders where they
    // overlap.
    Umriss = Umriss.united(Strich.createStroke(Pfad(L)));
    for (TEndpunkt E : {L.Von, L.Nach}) {
      // A positive Platz means a node, anything else a loose end with its own radius. The 5
      // percent extra keeps the outline clear of the circle's border.
      const double r = E.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius;
      Knoten.addEllipse(Kreisfeld(Geo.Ort(E), 1.05 * r));
    }
  }
  // Subtracted only after all lines are united, otherwise a later line could cover a node again.
  return Umriss.subtracted(Knoten);
}

}  // namespace

QRectF Teilfeld(const TSzene& S, TAuswahl A) {
  const TGeometrie& Geo = S.Geo;
  // Numbers count from 1. A 0 becomes a huge index here and fails the range checks below.
  const auto i = static_cast<std::size_t>(A.Nummer - 1);
  switch (A.Art) {
    case TTeilart::Knoten:
      if (i < Geo.Knoten.size()) return Kreisfeld(Geo.Knoten[i].Mitte, Geo.Knotenradius);
      break;
    case TTeilart::Kante:
      if (!Geo.LinienDerKante(A.Nummer).empty()) {
        return Kantenumriss(Geo, A.Nummer).boundingRect();
      }
      break;
    case TTeilart::Ende:
      if (i < Geo.Enden.size()) return Kreisfeld(Geo.Enden[i].Mitte, Geo.Enderadius);
      break;
    case TTeilart::Tafel:
      return S.Tafelfeld;
    case TTeilart::Nichts:
      break;
  }
  return {};
}

QPointF Teilmitte(const TSzene& S, TAuswahl A) {
  if (A.Art == TTeilart::Kante) {
    const std::vector<std::size_t> Linien = S.Geo.LinienDerKante(A.Nummer);
    // The middle of the curve itself; the centre of the surrounding field could lie beside a bent
    // edge.
    if (!Linien.empty()) return Q(Kurvenpunkt(S.Geo.Linien[Linien.front()], 0.5));
  }
  const QRectF Feld = Teilfeld(S, A);
  return Feld.isValid() ? Feld.center() : QRectF(QPointF(0, 0), S.Groesse).center();
}

void ZeichneAuswahl(QPainter& P, const TSzene& S, const TBildinhalt& I, const TFarben& F) {
  const TAuswahl A = I.Auswahl;
  if (A.Leer() || !I.Ablehnung.isEmpty()) return;
  const TGeometrie& Geo = S.Geo;
  const double r = Geo.Knotenradius;
  // Grows with the nodes but stays at least 2: a radius of 20 gives 2.2.
  const double Breite = std::max(2.0, 0.11 * r);
  QPainterPath Ring;
  switch (A.Art) {
    case TTeilart::Knoten:
    case TTeilart::Ende: {
      const QRectF Feld = Teilfeld(S, A);
      if (!Feld.isValid()) return;
      // With a node radius of 20 the ring runs at 27.6, leaving a visible gap.
      const double Radius = Feld.width() / 2 + 0.38 * r;
      Ring.addEllipse(Feld.center(), Radius, Radius);
      break;
    }
    case TTeilart::Kante:
      Ring = Kantenumriss(Geo, A.Nummer);
      break;
    case TTeilart::Tafel:
      if (S.Tafelfeld.isEmpty()) return;
      Ring.addRoundedRect(S.Tafelfeld.adjusted(-0.15 * r, -0.15 * r, 0.15 * r, 0.15 * r), 0.2 * r,
                          0.2 * r);
      break;
    case TTeilart::Nichts:
      return;
  }
  P.save();
  P.setRenderHint(QPainter::Antialiasing);
  P.setBrush(Qt::NoBrush);
  // Gestrichelt: so verwechselt ihn niemand mit einem Rand, einer Kante oder dem Ring der
  // ungeraden Knoten, auch ohne Farbe.
  P.setPen(QPen(F.Hintergrund, Breite + 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  // The solid base goes first and is 2 units wider, so it shows 1 unit on both sides and through
  // the gaps of the dashes.
  P.drawPath(Ring);
  QPen Strich(F.Text, Breite, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
  // Dash lengths count in pen widths: at width 2 that is 5 units drawn and 3 left out.
  Strich.setDashPattern({2.5, 1.5});
  P.setPen(Strich);
  P.drawPath(Ring);
  P.restore();
}
