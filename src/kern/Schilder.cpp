/*
 * Finds places for weight labels, arrow tips and arrow numbers on a drawing whose nodes and lines
 * are already fixed. TBelegung holds what is taken: circles, lines as polylines, and the labels
 * and tips laid so far. LegeSchilder tries places along each line, asks TBelegung how much room
 * each leaves, takes the first with at least zero and failing that the roomiest, then lays it so
 * that later ones keep clear. Weights come before arrows, so the order of laying decides who gives
 * way.
 */
#include "Schilder.h"

#include <algorithm>
#include <cmath>

#include "Schriftmass.h"

namespace {

TPunkt operator+(TPunkt a, TPunkt b) {
  return {a.x + b.x, a.y + b.y};
}
TPunkt operator-(TPunkt a, TPunkt b) {
  return {a.x - b.x, a.y - b.y};
}
TPunkt operator*(TPunkt a, double s) {
  return {a.x * s, a.y * s};
}
double Laenge(TPunkt a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

// Ein achsenparalleles Rechteck um seine Mitte.
struct TKasten {
  TPunkt M;
  double b = 0;
  double h = 0;
};

// Abstand zweier Kästen; negativ, wenn sie sich überlappen.
double Luecke(const TKasten& a, const TKasten& c) {
  // The larger of the two axis gaps, since boxes overlap only if both are negative. Boxes 10 wide
  // and 4 high, 12 apart in x and level in y, give max(2, -4) = 2. For boxes apart on both axes
  // this is less than the true distance.
  return std::max(std::fabs(a.M.x - c.M.x) - (a.b + c.b) / 2,
                  std::fabs(a.M.y - c.M.y) - (a.h + c.h) / 2);
}

// With the centre inside the box the result is the negative way to the nearest side, less r;
// outside it is the straight distance less r: dx = 3, dy = 4, r = 2 gives 3. A radius of 0
// measures a point.
double Luecke(const TKasten& a, TPunkt c, double r) {
  const double dx = std::fabs(c.x - a.M.x) - a.b / 2;
  const double dy = std::fabs(c.y - a.M.y) - a.h / 2;
  if (dx <= 0 && dy <= 0) return std::max(dx, dy) - r;
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) - r;
}

double AbstandZurStrecke(TPunkt p, TPunkt a, TPunkt b) {
  const TPunkt d = b - a;
  const double q = d.x * d.x + d.y * d.y;
  // Clamping keeps the foot of the perpendicular on the segment. If both ends coincide, q is 0 and
  // the distance to a is taken instead of dividing.
  const double t = q > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / q, 0.0, 1.0) : 0;
  return Laenge(p - (a + d * t));
}

// Schneidet die Strecke den Kasten (Liang–Barsky)?
bool Schneidet(TPunkt a, TPunkt b, const TKasten& K) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - (K.M.x - K.b / 2), (K.M.x + K.b / 2) - a.x, a.y - (K.M.y - K.h / 2),
                       (K.M.y + K.h / 2) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    // t0 is the latest entry and t1 the earliest exit; once they cross, no piece is left inside.
    // Mere touching counts as a hit.
    if (t0 > t1) return false;
  }
  return true;
}

double Luecke(const TKasten& K, TPunkt a, TPunkt b) {
  if (Schneidet(a, b, K)) return 0;
  // Without a crossing, the shortest distance starts at an end of the segment or at a corner of
  // the box, so these six measurements suffice.
  double d = std::min(Luecke(K, a, 0), Luecke(K, b, 0));
  for (double sx : {-0.5, 0.5}) {
    for (double sy : {-0.5, 0.5})
      d = std::min(d, AbstandZurStrecke({K.M.x + sx * K.b, K.M.y + sy * K.h}, a, b));
  }
  return d;
}

constexpr int Teile = 16;

struct TZug {
  std::vector<TPunkt> Punkte;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // Hülle
};

TZug Zug(const TLinie& L) {
  TZug Z;
  Z.x0 = Z.y0 = 1e300;
  Z.x1 = Z.y1 = -1e300;
  for (int s = 0; s <= Teile; ++s) {
    const TPunkt P = Kurvenpunkt(L, static_cast<double>(s) / Teile);
    Z.Punkte.push_back(P);
    Z.x0 = std::min(Z.x0, P.x);
    Z.y0 = std::min(Z.y0, P.y);
    Z.x1 = std::max(Z.x1, P.x);
    Z.y1 = std::max(Z.y1, P.y);
  }
  return Z;
}

// Was ein neues Schild meiden muss.
class TBelegung {
 public:
  // Geo is kept by reference and must outlive this object. Zuege has the order of Geo.Linien, so
  // one index serves both.
  TBelegung(const TGeometrie& Geo, bool MitGrad) : Geo(Geo) {
    for (const TLinie& L : Geo.Linien)
      Zuege.push_back(Zug(L));
    for (const TKnotenort& K : Geo.Knoten) {
      Kreise.push_back({K.Mitte, Geo.Knotenradius});
      if (MitGrad) Kreise.push_back({K.Gradort, 0.45 * Geo.Knotenradius});
    }
    for (const TEndeort& E : Geo.Enden) {
      Kreise.push_back({E.Mitte, Geo.Enderadius});
      if (MitGrad) Kreise.push_back({E.Gradort, 0.45 * Geo.Knotenradius});
    }
  }

  // Wie viel Luft der Kasten hat, nachdem jeder Nachbar seinen Abstand bekommen hat; ab 0 passt
  // er. Eigene ist die Linie, zu der er gehört (sie zählt nicht, wenn er auf ihr sitzt).
  // Fremde Linien halten Linienabstand: so steht eine Nummer näher an ihrer eigenen Linie als an
  // jeder anderen.
  [[nodiscard]] double Spielraum(const TKasten& K, bool Nummer, std::size_t Eigene,
                                 bool EigeneMeiden, double Linienabstand, double Schranke) const {
    const double h = K.h;
    const TRechteck& F = Geo.Flaeche;
    double s = std::min({K.M.x - K.b / 2 - F.x, F.x + F.Breite - (K.M.x + K.b / 2),
                         K.M.y - K.h / 2 - F.y, F.y + F.Hoehe - (K.M.y + K.h / 2)});
    for (const TKreis& C : Kreise)
      s = std::min(s, Luecke(K, C.M, C.r) - 0.15 * h);
    for (const TGelegt& G : Gelegt) {
      const double Abstand = Nummer && G.Nummer ? 1.3 * h : 0.25 * h;
      s = std::min(s, Luecke(K, G.K) - Abstand);
    }
    for (const TKreis& C : Spitzen)
      s = std::min(s, Luecke(K, C.M, C.r) - 0.05 * h);
    // s can only fall, so once it is no longer above Schranke the place cannot win and the
    // measuring stops. The result is then just an upper bound for the true room.
    for (std::size_t l = 0; l < Zuege.size() && s > Schranke; ++l) {
      if (l == Eigene && !EigeneMeiden) continue;
      const TZug& Z = Zuege[l];
      const double Abstand = l == Eigene ? 0.1 * h : Linienabstand;
      // A line farther away than this cannot lower s: with s = 2 and Abstand = 1 only gaps below 3
      // matter, so the hull test spares the piecewise measuring.
      const double Rand = s + Abstand;
      if (K.M.x + K.b / 2 + Rand < Z.x0 || K.M.x - K.b / 2 - Rand > Z.x1 ||
          K.M.y + K.h / 2 + Rand < Z.y0 || K.M.y - K.h / 2 - Rand > Z.y1) {
        continue;
      }
      for (std::size_t i = 1; i < Z.Punkte.size() && s > Schranke; ++i)
        s = std::min(s, Luecke(K, Z.Punkte[i - 1], Z.Punkte[i]) - Abstand);
    }
    return s;
  }

  // Wie viel Luft eine Pfeilspitze auf ihrer Linie hat: sie sitzt nicht auf einer Kreuzung und
  // unter keinem Schild.
  [[nodiscard]] double Spitzenraum(TPunkt P, double r, std::size_t Eigene, double h,
                                   double Schranke) const {
    double s = 1e300;
    for (const TGelegt& G : Gelegt)
      s = std::min(s, Luecke(G.K, P, r) - 0.05 * h);
    for (const TKnotenort& K : Geo.Knoten)
      s = std::min(s, Laenge(P - K.Mitte) - Geo.Knotenradius - r);
    for (std::size_t l = 0; l < Zuege.size() && s > Schranke; ++l) {
      if (l == Eigene) continue;
      const TZug& Z = Zuege[l];
      if (P.x + r + s < Z.x0 || P.x - r - s > Z.x1 || P.y + r + s < Z.y0 || P.y - r - s > Z.y1)
        continue;
      for (std::size_t i = 1; i < Z.Punkte.size(); ++i)
        s = std::min(s, AbstandZurStrecke(P, Z.Punkte[i - 1], Z.Punkte[i]) - r);
    }
    return s;
  }

  void Lege(const TKasten& K, bool Nummer) { Gelegt.push_back({K, Nummer}); }
  void LegeSpitze(TPunkt P, double r) { Spitzen.push_back({P, r}); }

 private:
  struct TKreis {
    TPunkt M;
    double r = 0;
  };
  struct TGelegt {
    TKasten K;
    bool Nummer = false;
  };
  const TGeometrie& Geo;
  std::vector<TZug> Zuege;
  std::vector<TKreis> Kreise;
  std::vector<TKreis> Spitzen;
  std::vector<TGelegt> Gelegt;
};

// Stellen entlang der Kurve, die mittlere zuerst.
std::vector<double> Stellen(double Mitte, double Spanne) {
  std::vector<double> T{Mitte};
  for (int i = 1; i <= 4; ++i) {
    for (double Seite : {-1.0, 1.0}) {
      const double t = Mitte + Seite * Spanne * i / 4;
      // Places close to the ends drop out, but Mitte itself stays in any case, so the list is
      // never empty. Mitte 0.5 and Spanne 0.3 give 0.5, 0.425, 0.575 and so on to 0.2 and 0.8.
      if (t > 0.12 && t < 0.88) T.push_back(t);
    }
  }
  return T;
}

// Auf welcher Seite einer Linie Beschriftungen stehen: außen am Bogen, bei einer Geraden rechts.
double Seite(const TLinie& L) {
  return L.Biegung < 0 ? -1 : 1;
}

TPunkt Neben(const TLinie& L, double t, double Abstand) {
  const TPunkt P = Kurvenpunkt(L, t);
  const TPunkt r = Kurvenrichtung(L, t);
  // A quarter turn of the direction: (1, 0) becomes (0, 1). A negative Abstand leads to the other
  // side.
  return P + TPunkt{-r.y, r.x} * Abstand;
}

}  // namespace

double Nummernschrift(double h) {
  return 0.62 * h;
}

double Nummernbreite(const std::string& Text, double h) {
  return std::max(h, Textbreite(Text, Nummernschrift(h), true) + 0.45 * h);
}

double Gewichtsschrift(double h) {
  return 0.7 * h;
}

double Gewichtsbreite(const std::string& Text, double h) {
  return std::max(h, Textbreite(Text, Gewichtsschrift(h)) + 0.5 * h);
}

TSchilder LegeSchilder(const TGeometrie& Geo, const std::vector<TPfeil>& Pfeile,
                       const std::vector<std::string>& Gewichte, const TSchildmasse& M) {
  TSchilder S;
  TBelegung Belegung(Geo, M.MitGrad);
  const double r = Geo.Knotenradius;

  // Ein Schild: der erste Ort mit genug Luft, sonst der mit der meisten.
  struct TWahl {
    TKasten K;
    double t = 0.5;
    double Luft = -1e300;
  };
  const auto Waehle = [](TWahl& Beste, const TKasten& K, double t, double Luft) {
    // The small margin lets the earlier place win a tie. The return value tells whether the best
    // so far has enough room, which ends the search.
    if (Luft > Beste.Luft + 1e-9) Beste = {K, t, Luft};
    return Beste.Luft >= 0;
  };

  if (!Gewichte.empty()) {
    const double h = M.Gewichtshoehe;
    for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
      const TLinie& L = Geo.Linien[l];
      const auto k = static_cast<std::size_t>(L.Kante - 1);
      // Kante counts from 1; a 0 would wrap to a huge index and is skipped here as well.
      if (k >= Gewichte.size() || Gewichte[k].empty()) continue;
      const std::string& Text = Gewichte[k];
      const double b = Gewichtsbreite(Text, h);
      TWahl Beste;
      const auto Versuche = [&](TPunkt Mitte, double t, bool AufDerLinie) {
        const TKasten K{Mitte, b, h};
        return Waehle(Beste, K, t,
                      Belegung.Spielraum(K, false, l, !AufDerLinie, 0.1 * h, Beste.Luft));
      };
      bool Fertig = false;
      if (L.Art == TLinienart::Schlinge) {
        // Vor der Spitze, weit genug, dass das Schild die Schlinge nicht berührt.
        const double Abstand = 0.5 * std::hypot(b, h) + 0.15 * h;
        for (double t : {0.5, 0.38, 0.62}) {
          if ((Fertig = Versuche(Beschriftungsort(L, t, Abstand), t, false))) break;
        }
      } else {
        // Auf der Linie, wie im Schulbuch; geht das nirgends, daneben.
        for (double t : Stellen(0.5, 0.3)) {
          if ((Fertig = Versuche(Kurvenpunkt(L, t), t, true))) break;
        }
        // Beste still holds the best place on the line, so one beside it wins only with more room.
        for (double Abstand : {0.5 * h + 0.35 * r, -(0.5 * h + 0.35 * r)}) {
          for (double t : Stellen(0.5, 0.3)) {
            if (Fertig) break;
            Fertig = Versuche(Neben(L, t, Seite(L) * Abstand), t, false);
          }
        }
      }
      // Laid even when the room is negative: a weight with text is never left out for lack of
      // space.
      Belegung.Lege(Beste.K, false);
      S.Gewichte.push_back({l, Beste.t, Beste.K.M, b, h, Text});
    }
  }

  // Die Pfeile: einer je passende Linie der Kantenzeile.
  std::vector<int> JeLinie(Geo.Linien.size(), 0);
  for (const TPfeil& P : Pfeile) {
    for (std::size_t l : Geo.LinienDerKante(P.Kante)) {
      const TLinie& L = Geo.Linien[l];
      // Sind die Plätze bekannt, gilt der Pfeil nur für die Linie zwischen ihnen.
      const auto Beruehrt = [&](int Platz) {
        return Platz == 0 || L.Von.Platz == Platz || L.Nach.Platz == Platz;
      };
      if (!Beruehrt(P.VonPlatz) || !Beruehrt(P.NachPlatz)) continue;
      // Slot 0 means unknown; then only the character at the start of the line tells the
      // direction.
      const bool Vorwaerts =
          P.VonPlatz != 0 ? L.Von.Platz == P.VonPlatz : Geo.Zeichen(L.Von) == P.Von;
      TPfeilort O;
      O.Linie = l;
      O.Vorwaerts = Vorwaerts || L.Art == TLinienart::Schlinge;
      O.Nummer = P.Nummer;
      S.Pfeile.push_back(O);
      // The count has to be complete before the next loop, which spreads the arrows of a line by
      // it.
      ++JeLinie[l];
    }
  }
  // Bei sehr vielen Pfeilen (doppelte Namen vervielfachen sie) nur die erste Wahl, damit das
  // Bild beim Tippen nicht stehen bleibt.
  const bool Suchen = S.Pfeile.size() * Geo.Linien.size() <= 40000;
  const double h = M.Nummernhoehe;
  const double Spitze = 0.3 * r;
  const double Fremdabstand = 0.45 * r + 0.6 * h;
  std::vector<int> Gesetzt(Geo.Linien.size(), 0);
  for (TPfeilort& O : S.Pfeile) {
    const TLinie& L = Geo.Linien[O.Linie];
    const int n = JeLinie[O.Linie];
    // Three arrows on a line sit around 0.25, 0.5 and 0.75 and may each shift by 0.1, so their
    // ranges do not overlap; a lone one sits at 0.5 and may shift by 0.3.
    const double Mitte = static_cast<double>(++Gesetzt[O.Linie]) / (n + 1);
    const double Spanne = 0.3 / n;
    const std::string Text = std::to_string(O.Nummer);
    const double b = Nummernbreite(Text, h);
    TWahl Beste;
    const auto Versuche = [&](TPunkt Ort, double t) {
      const TKasten K{Ort, b, h};
      double Luft = Belegung.Spielraum(K, true, O.Linie, true, Fremdabstand, Beste.Luft);
      // The tip sits at the same t on the curve, so number and tip must both fit and the tighter
      // one counts. If the box alone is no better than the best, the tip needs no test.
      if (Luft > Beste.Luft) {
        Luft = std::min(Luft, Belegung.Spitzenraum(Kurvenpunkt(L, t), Spitze, O.Linie, h, Luft));
      }
      return Waehle(Beste, K, t, Luft);
    };
    if (L.Art == TLinienart::Schlinge) {
      bool Fertig = false;
      for (double Abstand : {0.55 * std::hypot(b, h), 0.55 * std::hypot(b, h) + 0.5 * h}) {
        for (double t : Stellen(Mitte, Spanne)) {
          if (Fertig) break;
          Fertig = Versuche(Beschriftungsort(L, t, Abstand), t);
          // Without the search the first place is taken, whether or not it has room; Beste starts
          // so low that this place fills it.
          if (!Suchen) Fertig = true;
        }
      }
    } else {
      bool Fertig = false;
      const double Nah = 0.5 * h + 0.45 * r;
      const double Weit = Nah + 0.45 * h;
      const bool Gerade = L.Art == TLinienart::Gerade;
      for (double Abstand : {Nah, Weit, -Nah, -Weit}) {
        // Ein Bogen trägt seine Nummer außen, wo die Nachbarbögen nicht sind.
        if (Abstand < 0 && !Gerade) continue;
        for (double t : Stellen(Mitte, Spanne)) {
          if (Fertig) break;
          Fertig = Versuche(Neben(L, t, Seite(L) * Abstand), t);
          if (!Suchen) Fertig = true;
        }
      }
    }
    O.t = Beste.t;
    O.Schild = Beste.K.M;
    O.Breite = b;
    O.Hoehe = h;
    Belegung.Lege(Beste.K, true);
    // The tip is remembered at the place finally chosen, not at one merely tried, so that later
    // numbers keep off it.
    Belegung.LegeSpitze(Kurvenpunkt(L, O.t), Spitze);
  }
  return S;
}
