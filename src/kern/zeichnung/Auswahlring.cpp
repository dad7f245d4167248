/*
 * Works out where a selected part lies and appends shapes that outline it to the finished drawing.
 * Teilfeld gives the box, from which Teilmitte takes its centre and the ring its size for nodes,
 * loose ends and the table. Edges are traced along their curves instead: cut free of the circles
 * at both ends, then framed by two shifted curves and two caps. The geometry must be filled in
 * before, because the sizes come from it.
 */
#include "zeichnung/Auswahlring.h"

#include <algorithm>
#include <cmath>

#include "zeichnung/Formbau.h"

namespace {

TPunkt Plus(TPunkt a, TPunkt b, double f = 1) {
  return {a.x + f * b.x, a.y + f * b.y};
}

TPunkt Zwischen(TPunkt a, TPunkt b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

TRechteck Kreisfeld(TPunkt Mitte, double r) {
  return {Mitte.x - r, Mitte.y - r, 2 * r, 2 * r};
}

// Das Stück t0 .. t1 einer Bézierkurve, nach de Casteljau.
std::array<TPunkt, 4> Teilkurve(const TLinie& L, double t0, double t1) {
  // Splits the curve at t by repeated interpolation; first is the part before t, second the part
  // after it.
  const auto Teile = [](std::array<TPunkt, 4> P, double t) {
    const TPunkt a = Zwischen(P[0], P[1], t), b = Zwischen(P[1], P[2], t),
                 c = Zwischen(P[2], P[3], t);
    const TPunkt d = Zwischen(a, b, t), e = Zwischen(b, c, t);
    const TPunkt m = Zwischen(d, e, t);
    return std::pair{std::array<TPunkt, 4>{P[0], a, d, m}, std::array<TPunkt, 4>{m, e, c, P[3]}};
  };
  const std::array<TPunkt, 4> Hinten = Teile({L.P0, L.P1, L.P2, L.P3}, t0).second;
  // Hinten runs from 0 to 1 again, so t1 has to be rescaled: t0 = 0.2 and t1 = 0.8 give 0.6 / 0.8
  // = 0.75. At t0 = 1 the division would be by zero.
  return Teile(Hinten, t0 >= 1 ? 0 : (t1 - t0) / (1 - t0)).first;
}

// Wo die Kurve den Kreis um ihr Ende verlässt: von vorn (Richtung +1) oder von hinten.
double Austritt(const TLinie& L, TPunkt Mitte, double r, bool Vorn) {
  // Tries steps of a hundredth. If no point lies outside the circle the result is 0.5; when both
  // ends do this, t1 <= t0 and the caller draws no band.
  for (int i = 1; i < 100; ++i) {
    const double t = Vorn ? i / 100.0 : 1 - i / 100.0;
    if (Abstand(Kurvenpunkt(L, t), Mitte) > r) return t;
  }
  return 0.5;
}

double Radius(const TGeometrie& Geo, TEndpunkt E) {
  return E.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius;
}

// Halbe Breite des Bandes um eine Kante.
double Bandbreite(const TGeometrie& Geo) {
  return 0.55 * Geo.Knotenradius;
}

}  // namespace

TRechteck Teilfeld(const TZeichnung& Z, TAuswahl A) {
  const TGeometrie& Geo = Z.Geo;
  const auto i = static_cast<std::size_t>(A.Nummer - 1);
  switch (A.Art) {
    case TTeilart::Knoten:
      if (A.Nummer >= 1 && i < Geo.Knoten.size())
        return Kreisfeld(Geo.Knoten[i].Mitte, Geo.Knotenradius);
      break;
    case TTeilart::Ende:
      if (A.Nummer >= 1 && i < Geo.Enden.size())
        return Kreisfeld(Geo.Enden[i].Mitte, Geo.Enderadius);
      break;
    case TTeilart::Kante: {
      // The bounds start inverted, so the first point sets them; an edge without lines leaves x1 <
      // x0 and gets the empty field. A Bézier curve stays within the hull of its control points,
      // so the box encloses it but may be larger.
      double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
      for (std::size_t l : Geo.LinienDerKante(A.Nummer)) {
        const TLinie& L = Geo.Linien[l];
        for (TPunkt P : {L.P0, L.P1, L.P2, L.P3}) {
          x0 = std::min(x0, P.x);
          y0 = std::min(y0, P.y);
          x1 = std::max(x1, P.x);
          y1 = std::max(y1, P.y);
        }
      }
      if (x1 >= x0) return {x0, y0, x1 - x0, y1 - y0};
      break;
    }
    case TTeilart::Tafel:
      return Z.Tafelfeld;
    case TTeilart::Nichts:
      break;
  }
  return {};
}

TPunkt Teilmitte(const TZeichnung& Z, TAuswahl A) {
  if (A.Art == TTeilart::Kante) {
    const std::vector<std::size_t> Linien = Z.Geo.LinienDerKante(A.Nummer);
    if (!Linien.empty()) return Kurvenpunkt(Z.Geo.Linien[Linien.front()], 0.5);
  }
  const TRechteck F = Teilfeld(Z, A);
  // A part without a field gets the middle of the whole drawing, so callers still have a usable
  // place.
  if (F.Breite <= 0 && F.Hoehe <= 0) return {Z.Breite / 2, Z.Hoehe / 2};
  return {F.x + F.Breite / 2, F.y + F.Hoehe / 2};
}

void HaengeAuswahlringAn(TZeichnung& Z, TAuswahl A) {
  if (A.Leer() || (Z.Geo.Knoten.empty() && Z.Geo.Linien.empty() && Z.Tafelfeld.Breite <= 0)) return;
  const TGeometrie& Geo = Z.Geo;
  const double r = Geo.Knotenradius;
  const double b = std::max(2.0, 0.11 * r);
  // Jede Form zweimal: erst der Saum, dann der Strich.
  const auto Zweimal = [&](TForm F) {
    F.Rolle = TRolle::Auswahl;
    F.Flaeche = TFarbe::Keine;
    // Saum is copied before the dash lengths are set, so it stays unbroken; being 2 wider, it
    // shows 1 on each side of the stroke.
    TForm Saum = F;
    Saum.Linie = TFarbe::Hintergrund;
    Saum.Strichbreite = b + 2;
    Z.Formen.push_back(Saum);
    F.Linie = TFarbe::Text;
    F.Strichbreite = b;
    F.Strich = 2.5 * b;
    F.Luecke = 1.5 * b;
    Z.Formen.push_back(F);
  };
  const auto Strecke = [&](TPunkt a, TPunkt e) {
    TForm F;
    F.Art = TFormart::Pfad;
    F.P = {a, e, {}, {}};
    F.Punktzahl = 2;
    Zweimal(F);
  };
  switch (A.Art) {
    case TTeilart::Knoten:
    case TTeilart::Ende: {
      const TRechteck F = Teilfeld(Z, A);
      if (F.Breite <= 0) return;
      const TPunkt Mitte{F.x + F.Breite / 2, F.y + F.Hoehe / 2};
      Zweimal(Kreisform(TRolle::Auswahl, Mitte, F.Breite / 2 + 0.38 * r, TFarbe::Text,
                        TFarbe::Keine, b));
      break;
    }
    case TTeilart::Kante:
      for (std::size_t l : Geo.LinienDerKante(A.Nummer)) {
        const TLinie& L = Geo.Linien[l];
        if (L.Art == TLinienart::Schlinge) {
          const TPunkt Spitze = Kurvenpunkt(L, 0.5);
          // The circle has to enclose the whole loop: with P0 and Spitze 50 apart and r = 20, its
          // centre lies 30 from P0 and its radius is 30 + 9 = 39, which reaches 19 past Spitze.
          const TPunkt Mitte = Zwischen(L.P0, Spitze, 0.6);
          Zweimal(Kreisform(TRolle::Auswahl, Mitte, 0.6 * Abstand(L.P0, Spitze) + 0.45 * r,
                            TFarbe::Text, TFarbe::Keine, b));
          continue;
        }
        // Ein Band beiderseits der Linie, von Knotenrand zu Knotenrand.
        const double t0 = Austritt(L, L.P0, 1.1 * Radius(Geo, L.Von), true);
        const double t1 = Austritt(L, L.P3, 1.1 * Radius(Geo, L.Nach), false);
        if (t1 <= t0) continue;
        const std::array<TPunkt, 4> K = Teilkurve(L, t0, t1);
        const TPunkt R0 = Kurvenrichtung(L, t0);
        const TPunkt R1 = Kurvenrichtung(L, t1);
        const double d = Bandbreite(Geo);
        for (const double Seite : {1.0, -1.0}) {
          // The curve direction turned by 90 degrees, once to each side. The first two control
          // points move with the start normal and the last two with the end normal, so the side
          // follows the bend approximately.
          const TPunkt N0{-R0.y * Seite * d, R0.x * Seite * d};
          const TPunkt N1{-R1.y * Seite * d, R1.x * Seite * d};
          TForm F;
          F.Art = TFormart::Pfad;
          F.Kurve = true;
          F.P = {Plus(K[0], N0), Plus(K[1], N0), Plus(K[2], N1), Plus(K[3], N1)};
          F.Punktzahl = 4;
          Zweimal(F);
        }
        // The caps use the same offsets as the sides, so their corners meet exactly.
        Strecke(Plus(K[0], {-R0.y * d, R0.x * d}), Plus(K[0], {R0.y * d, -R0.x * d}));
        Strecke(Plus(K[3], {-R1.y * d, R1.x * d}), Plus(K[3], {R1.y * d, -R1.x * d}));
      }
      break;
    case TTeilart::Tafel: {
      const TRechteck T = Z.Tafelfeld;
      if (T.Breite <= 0) return;
      const double Rand = 0.15 * r;
      Zweimal(Rechteckform(TRolle::Auswahl, T.x - Rand, T.y - Rand, T.Breite + 2 * Rand,
                           T.Hoehe + 2 * Rand, 0.2 * r, TFarbe::Text, TFarbe::Keine, b));
      break;
    }
    case TTeilart::Nichts:
      break;
  }
}
