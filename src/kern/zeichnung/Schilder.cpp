#include "zeichnung/Schilder.h"

#include <algorithm>
#include <cmath>

#include "zeichnung/Schriftmass.h"

namespace {

// Ein achsenparalleles Rechteck um seine Mitte.
struct TKasten {
  TPunkt M;
  double b = 0;
  double h = 0;
};

// Abstand zweier Kästen; negativ, wenn sie sich überlappen.
double Luecke(const TKasten& a, const TKasten& c) {
  return std::max(std::fabs(a.M.x - c.M.x) - (a.b + c.b) / 2,
                  std::fabs(a.M.y - c.M.y) - (a.h + c.h) / 2);
}

double Luecke(const TKasten& a, TPunkt c, double r) {
  const double dx = std::fabs(c.x - a.M.x) - a.b / 2;
  const double dy = std::fabs(c.y - a.M.y) - a.h / 2;
  if (dx <= 0 && dy <= 0) return std::max(dx, dy) - r;
  const double x = std::max(dx, 0.0);
  const double y = std::max(dy, 0.0);
  return std::sqrt(x * x + y * y) - r;
}

double AbstandZurStrecke(TPunkt p, TPunkt a, TPunkt b) {
  const TPunkt d = b - a;
  const double q = d.x * d.x + d.y * d.y;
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
    if (t0 > t1) return false;
  }
  return true;
}

double Luecke(const TKasten& K, TPunkt a, TPunkt b) {
  if (Schneidet(a, b, K)) return 0;
  double d = std::min(Luecke(K, a, 0), Luecke(K, b, 0));
  for (double sx : {-0.5, 0.5}) {
    for (double sy : {-0.5, 0.5})
      d = std::min(d, AbstandZurStrecke({K.M.x + sx * K.b, K.M.y + sy * K.h}, a, b));
  }
  return d;
}

constexpr int Teile = 8;  // je Linie; genauer als ein Pixel bei den Bögen des Bildes

// Ein Raster über der Fläche: jede Zelle kennt, was in ihr liegt. So prüft ein Schild nur die
// Nachbarschaft, die seinen Abstand überhaupt unterschreiten kann, statt jeder Linie im Bild.
class TRaster {
 public:
  TRaster(const TRechteck& F, double Zelle)
      : x0(F.x),
        y0(F.y),
        Zelle(std::max(Zelle, 1e-9)),
        nx(Anzahl(F.Breite / this->Zelle)),
        ny(Anzahl(F.Hoehe / this->Zelle)),
        Zellen(static_cast<std::size_t>(nx * ny)) {}

  void Lege(int Nummer, double xa, double ya, double xb, double yb) {
    for (int j = Zeile(ya); j <= Zeile(yb); ++j) {
      for (int i = Spalte(xa); i <= Spalte(xb); ++i)
        Zellen[static_cast<std::size_t>(j * nx + i)].push_back(Nummer);
    }
  }
  // Ruft f für jede Nummer in den Zellen des Rechtecks, jede nur einmal.
  template <class F>
  void Jede(double xa, double ya, double xb, double yb, std::vector<int>& Marke, int Runde,
            F f) const {
    for (int j = Zeile(ya); j <= Zeile(yb); ++j) {
      for (int i = Spalte(xa); i <= Spalte(xb); ++i) {
        for (int n : Zellen[static_cast<std::size_t>(j * nx + i)]) {
          int& m = Marke[static_cast<std::size_t>(n)];
          if (m == Runde) continue;
          m = Runde;
          f(n);
        }
      }
    }
  }

 private:
  // Erst als Gleitkommazahl begrenzt: eine unendliche oder ungültige Zahl in int zu wandeln,
  // wäre undefiniert.
  static int Begrenzt(double v, int Groesste) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::floor(v), 0.0, double(Groesste)))
                            : 0;
  }
  static int Anzahl(double Zellen) { return Begrenzt(Zellen, 255) + 1; }
  [[nodiscard]] int Spalte(double x) const { return Begrenzt((x - x0) / Zelle, nx - 1); }
  [[nodiscard]] int Zeile(double y) const { return Begrenzt((y - y0) / Zelle, ny - 1); }

  double x0, y0, Zelle;
  int nx, ny;
  std::vector<std::vector<int>> Zellen;
};

// Was ein neues Schild meiden muss. Gemessen wird die Luft nur bis 0: mehr als genug zählt
// nicht, und so reicht es, die Nachbarschaft im Raster anzusehen.
class TBelegung {
 public:
  TBelegung(const TGeometrie& Geo, bool MitGrad)
      : Geo(Geo),
        Strecken(Geo.Flaeche, Geo.Knotenradius),
        Schilder(Geo.Flaeche, Geo.Knotenradius),
        Spitzen(Geo.Flaeche, Geo.Knotenradius) {
    for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
      TPunkt Vorige = Kurvenpunkt(Geo.Linien[l], 0);
      for (int s = 1; s <= Teile; ++s) {
        const TPunkt P = Kurvenpunkt(Geo.Linien[l], static_cast<double>(s) / Teile);
        const int n = static_cast<int>(Teilstrecken.size());
        Teilstrecken.push_back({Vorige, P, l});
        Strecken.Lege(n, std::min(Vorige.x, P.x), std::min(Vorige.y, P.y), std::max(Vorige.x, P.x),
                      std::max(Vorige.y, P.y));
        Vorige = P;
      }
    }
    Streckenmarke.assign(Teilstrecken.size(), 0);
    for (const TKnotenort& K : Geo.Knoten) {
      Kreise.push_back({K.Mitte, Geo.Knotenradius});
      if (MitGrad) Kreise.push_back({K.Gradort, 0.45 * Geo.Knotenradius});
    }
    for (const TEndeort& E : Geo.Enden) {
      Kreise.push_back({E.Mitte, Geo.Enderadius});
      if (MitGrad) Kreise.push_back({E.Gradort, 0.45 * Geo.Knotenradius});
    }
  }

  // Wie viel Luft der Kasten hat, nachdem jeder Nachbar seinen Abstand bekommen hat; 0 heißt:
  // er passt. Eigene ist die Linie, zu der er gehört (sie zählt nicht, wenn er auf ihr sitzt).
  // Fremde Linien halten Linienabstand: so steht eine Nummer näher an ihrer eigenen Linie als an
  // jeder anderen.
  [[nodiscard]] double Spielraum(const TKasten& K, bool Nummer, std::size_t Eigene,
                                 bool EigeneMeiden, double Linienabstand, double Schranke) {
    const double h = K.h;
    const TRechteck& F = Geo.Flaeche;
    // Was ein Schild verdeckt (Knoten, Gradzahl, anderes Schild, Spitze) wiegt zehnfach: lieber
    // etwas näher an einer fremden Linie als auf einem Knoten.
    constexpr double Hart = 10;
    double s = Hart * std::min({0.0, K.M.x - K.b / 2 - F.x, F.x + F.Breite - (K.M.x + K.b / 2),
                                K.M.y - K.h / 2 - F.y, F.y + F.Hoehe - (K.M.y + K.h / 2)});
    for (const TKreis& C : Kreise)
      s = std::min(s, Hart * (Luecke(K, C.M, C.r) - 0.15 * h));
    const double Weit =
        std::max(0.0, std::max({1.3 * h, Linienabstand, 0.3 * Geo.Knotenradius}) + s / Hart);
    const double xa = K.M.x - K.b / 2 - Weit;
    const double xb = K.M.x + K.b / 2 + Weit;
    const double ya = K.M.y - K.h / 2 - Weit;
    const double yb = K.M.y + K.h / 2 + Weit;
    ++Runde;
    Schilder.Jede(xa, ya, xb, yb, Schildmarke, Runde, [&](int n) {
      const TGelegt& G = Gelegt[static_cast<std::size_t>(n)];
      const double Abstand = Nummer && G.Nummer ? 1.3 * h : 0.25 * h;
      s = std::min(s, Hart * (Luecke(K, G.K) - Abstand));
    });
    Spitzen.Jede(xa, ya, xb, yb, Spitzenmarke, Runde, [&](int n) {
      const TKreis& C = Spitzenorte[static_cast<std::size_t>(n)];
      s = std::min(s, Hart * (Luecke(K, C.M, C.r) - 0.05 * h));
    });
    Strecken.Jede(xa, ya, xb, yb, Streckenmarke, Runde, [&](int n) {
      const TStrecke& T = Teilstrecken[static_cast<std::size_t>(n)];
      if (s < Schranke || (T.Linie == Eigene && !EigeneMeiden)) return;
      const double Abstand = T.Linie == Eigene ? 0.1 * h : Linienabstand;
      // Erst die umschließenden Rechtecke: die meisten Strecken sind damit schon weit genug.
      const double Quer = std::max(std::max(std::min(T.a.x, T.b.x) - (K.M.x + K.b / 2),
                                            (K.M.x - K.b / 2) - std::max(T.a.x, T.b.x)),
                                   std::max(std::min(T.a.y, T.b.y) - (K.M.y + K.h / 2),
                                            (K.M.y - K.h / 2) - std::max(T.a.y, T.b.y)));
      if (Quer - Abstand >= s) return;
      s = std::min(s, Luecke(K, T.a, T.b) - Abstand);
    });
    return s;
  }

  // Wie viel Luft eine Pfeilspitze auf ihrer Linie hat: sie sitzt nicht auf einer Kreuzung und
  // unter keinem Schild.
  [[nodiscard]] double Spitzenraum(TPunkt P, double r, std::size_t Eigene, double h,
                                   double Schranke) {
    constexpr double Hart = 10;  // eine Spitze unter einem Schild oder Knoten wiegt wie dort
    double s = 0;
    for (const TKnotenort& K : Geo.Knoten)
      s = std::min(s, Hart * (Laenge(P - K.Mitte) - Geo.Knotenradius - r));
    const double Weit = std::max(0.0, r + 0.05 * h + s / Hart);
    ++Runde;
    Schilder.Jede(P.x - Weit, P.y - Weit, P.x + Weit, P.y + Weit, Schildmarke, Runde, [&](int n) {
      s = std::min(s, Hart * (Luecke(Gelegt[static_cast<std::size_t>(n)].K, P, r) - 0.05 * h));
    });
    Strecken.Jede(P.x - Weit, P.y - Weit, P.x + Weit, P.y + Weit, Streckenmarke, Runde, [&](int n) {
      const TStrecke& T = Teilstrecken[static_cast<std::size_t>(n)];
      if (s < Schranke || T.Linie == Eigene) return;
      const double Quer =
          std::max(std::max(std::min(T.a.x, T.b.x) - P.x, P.x - std::max(T.a.x, T.b.x)),
                   std::max(std::min(T.a.y, T.b.y) - P.y, P.y - std::max(T.a.y, T.b.y)));
      if (Quer - r >= s) return;
      s = std::min(s, AbstandZurStrecke(P, T.a, T.b) - r);
    });
    return s;
  }

  void Lege(const TKasten& K, bool Nummer) {
    const int n = static_cast<int>(Gelegt.size());
    Gelegt.push_back({K, Nummer});
    Schildmarke.push_back(0);
    Schilder.Lege(n, K.M.x - K.b / 2, K.M.y - K.h / 2, K.M.x + K.b / 2, K.M.y + K.h / 2);
  }
  void LegeSpitze(TPunkt P, double r) {
    const int n = static_cast<int>(Spitzenorte.size());
    Spitzenorte.push_back({P, r});
    Spitzenmarke.push_back(0);
    Spitzen.Lege(n, P.x - r, P.y - r, P.x + r, P.y + r);
  }

 private:
  struct TKreis {
    TPunkt M;
    double r = 0;
  };
  struct TGelegt {
    TKasten K;
    bool Nummer = false;
  };
  struct TStrecke {
    TPunkt a, b;
    std::size_t Linie = 0;
  };
  const TGeometrie& Geo;
  TRaster Strecken;
  TRaster Schilder;
  TRaster Spitzen;
  std::vector<TStrecke> Teilstrecken;
  std::vector<TKreis> Kreise;
  std::vector<TKreis> Spitzenorte;
  std::vector<TGelegt> Gelegt;
  std::vector<int> Streckenmarke, Schildmarke, Spitzenmarke;
  int Runde = 0;
};

// Stellen entlang der Kurve, die mittlere zuerst.
// In dichten Bildern genügen wenige: dort findet sich selten ein ganz freier Ort, und jeder
// Versuch kostet einen Blick auf viele Linien.
std::vector<double> Stellen(double Mitte, double Spanne, int Stufen) {
  std::vector<double> T{Mitte};
  for (int i = 1; i <= Stufen; ++i) {
    for (double Seite : {-1.0, 1.0}) {
      const double t = Mitte + Seite * Spanne * i / Stufen;
      if (t > 0.12 && t < 0.88) T.push_back(t);
    }
  }
  return T;
}

// Auf welcher Seite einer Linie Beschriftungen stehen: außen am Bogen, bei einer Geraden rechts.
double Seite(const TLinie& L) {
  return L.Biegung < 0 ? -1 : 1;
}

double Kurvenlaenge(const TLinie& L) {
  double s = 0;
  TPunkt Vorige = Kurvenpunkt(L, 0);
  for (int i = 1; i <= 16; ++i) {
    const TPunkt P = Kurvenpunkt(L, i / 16.0);
    s += Laenge(P - Vorige);
    Vorige = P;
  }
  return s;
}

TPunkt Neben(const TLinie& L, double t, double Abstand) {
  const TPunkt P = Kurvenpunkt(L, t);
  const TPunkt r = Kurvenrichtung(L, t);
  return P + TPunkt{-r.y, r.x} * Abstand;
}

// Ein Schild: der erste Ort mit genug Luft, sonst der mit der meisten.
struct TWahl {
  TKasten K;
  double t = 0.5;
  double Luft = -1e300;

  // Nimmt den Ort, wenn er mehr Luft hat; true, sobald die Wahl genug Luft hat.
  bool Nimm(const TKasten& Kasten, double Stelle, double Spielraum) {
    if (Spielraum > Luft + 1e-9) *this = {Kasten, Stelle, Spielraum};
    return Luft >= 0;
  }
};

// Die Pfeile: einer je passende Linie der Kantenzeile; sind die Plätze bekannt, gilt der Pfeil
// nur für die Linie zwischen ihnen.
std::vector<TPfeilort> Pfeilorte(const TGeometrie& Geo, const std::vector<TPfeil>& Pfeile) {
  std::vector<TPfeilort> Orte;
  for (const TPfeil& P : Pfeile) {
    for (std::size_t l : Geo.LinienDerKante(P.Kante)) {
      const TLinie& L = Geo.Linien[l];
      const auto Beruehrt = [&](int Platz) {
        return Platz == 0 || L.Von.Platz == Platz || L.Nach.Platz == Platz;
      };
      if (!Beruehrt(P.VonPlatz) || !Beruehrt(P.NachPlatz)) continue;
      const bool Vorwaerts =
          P.VonPlatz != 0 ? L.Von.Platz == P.VonPlatz : Geo.Zeichen(L.Von) == P.Von;
      TPfeilort O;
      O.Linie = l;
      O.Vorwaerts = Vorwaerts || L.Art == TLinienart::Schlinge;
      O.Nummer = P.Nummer;
      Orte.push_back(O);
    }
  }
  return Orte;
}

// Legt die Schilder eines Bildes nacheinander in die Belegung.
class TSchildleger {
 public:
  TSchildleger(const TGeometrie& Geo, const TSchildmasse& M)
      : Geo(Geo),
        M(M),
        Belegung(Geo, M.MitGrad),
        r(Geo.Knotenradius),
        Dicht(Geo.Linien.size() > 40),
        Stufen(Dicht ? 2 : 4),
        Spitze(0.3 * Geo.Knotenradius) {}

  // Die Spitzen der Pfeile am Rand ihrer Ziele bleiben frei wie die der nummerierten Pfeile.
  void HalteSpitzenFrei() {
    for (const TLinie& L : Geo.Linien) {
      const TPunkt d = Kurvenrichtung(L, L.Spitze);
      Belegung.LegeSpitze(Kurvenpunkt(L, L.Spitze) - d * (0.25 * r), 0.32 * r);
    }
  }

  void LegeGewichte(const std::vector<std::string>& Gewichte, std::vector<TGewichtsort>& Orte) {
    for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
      const auto k = static_cast<std::size_t>(Geo.Linien[l].Kante - 1);
      if (k >= Gewichte.size() || Gewichte[k].empty()) continue;
      const std::string& Text = Gewichte[k];
      TWahl Beste = Gewichtswahl(l, Text, M.Gewichtshoehe);
      // Passt es nirgends, versucht es ein kleineres Schild; nicht in sehr dichten Bildern, wo
      // das selten hilft und die Zeit verdoppelte.
      if (Beste.Luft < 0 && !Dicht && !M.Fest) {
        const TWahl Kleiner = Gewichtswahl(l, Text, 0.8 * M.Gewichtshoehe);
        if (Kleiner.Luft > Beste.Luft) Beste = Kleiner;
      }
      Belegung.Lege(Beste.K, false);
      Orte.push_back({l, Beste.t, Beste.K.M, Beste.K.b, Beste.K.h, Text});
    }
  }

  void LegeNummern(std::vector<TPfeilort>& Orte) {
    std::vector<int> JeLinie(Geo.Linien.size(), 0);
    for (const TPfeilort& O : Orte)
      ++JeLinie[O.Linie];
    // Bei sehr vielen Pfeilen (doppelte Namen vervielfachen sie) nur die erste Wahl, damit das
    // Bild beim Tippen nicht stehen bleibt.
    Suchen = Orte.size() * Geo.Linien.size() <= 40000;
    std::vector<int> Gesetzt(Geo.Linien.size(), 0);
    for (TPfeilort& O : Orte) {
      const TLinie& L = Geo.Linien[O.Linie];
      const int n = JeLinie[O.Linie];
      const double Mitte = static_cast<double>(++Gesetzt[O.Linie]) / (n + 1);
      const double Spanne = 0.3 / n;
      const std::string Text = std::to_string(O.Nummer);
      TWahl Beste = Nummernwahl(O, Text, Mitte, Spanne, M.Nummernhoehe);
      // Passt es nirgends, versucht es ein kleineres Schild (wie bei den Gewichten).
      if (Beste.Luft < 0 && Suchen && !Dicht && !M.Fest) {
        const TWahl Kleiner = Nummernwahl(O, Text, Mitte, Spanne, 0.8 * M.Nummernhoehe);
        if (Kleiner.Luft > Beste.Luft) Beste = Kleiner;
      }
      O.t = Beste.t;
      O.Schild = Beste.K.M;
      O.Breite = Beste.K.b;
      O.Hoehe = Beste.K.h;
      Belegung.Lege(Beste.K, true);
      Belegung.LegeSpitze(Kurvenpunkt(L, O.t), Spitze);
    }
  }

 private:
  const TGeometrie& Geo;
  const TSchildmasse& M;
  TBelegung Belegung;
  double r;
  bool Dicht;
  int Stufen;
  double Spitze;
  bool Suchen = true;

  // Ein Gewichtsschild der Höhe h auf der Linie, wie im Schulbuch; geht das nirgends, daneben.
  TWahl Gewichtswahl(std::size_t l, const std::string& Text, double h) {
    const TLinie& L = Geo.Linien[l];
    const double b = Gewichtsbreite(Text, h);
    TWahl Beste;
    // Neben der Linie muss jede fremde weiter weg sein als die eigene.
    const auto Versuche = [&](TPunkt Mitte, double t, bool AufDerLinie, double Abstand = 0) {
      const TKasten K{Mitte, b, h};
      const double Fremd = AufDerLinie ? 0.1 * h : std::fabs(Abstand) - 0.5 * h + 0.3 * h;
      return Beste.Nimm(K, t, Belegung.Spielraum(K, false, l, !AufDerLinie, Fremd, Beste.Luft));
    };
    if (L.Art == TLinienart::Schlinge) {
      // Vor der Spitze, weit genug, dass das Schild die Schlinge nicht berührt.
      const double Abstand = 0.5 * std::hypot(b, h) + 0.15 * h;
      for (double t : {0.5, 0.38, 0.62}) {
        if (Versuche(Beschriftungsort(L, t, Abstand), t, false)) break;
      }
      return Beste;
    }
    bool Fertig = false;
    for (double t : Stellen(0.5, 0.3, Stufen)) {
      if ((Fertig = Versuche(Kurvenpunkt(L, t), t, true))) break;
    }
    const double Nah = 0.5 * h + 0.35 * r;
    for (double Abstand : {Nah, -Nah, Nah + 0.7 * h, -Nah - 0.7 * h}) {
      for (double t : Stellen(0.5, 0.3, Stufen)) {
        if (Fertig) break;
        Fertig = Versuche(Neben(L, t, Seite(L) * Abstand), t, false, Abstand);
      }
    }
    return Beste;
  }

  // Was ein Nummernschild bei seiner Suche weiß.
  struct TNummernsuche {
    const TPfeilort& O;
    const TLinie& L;
    double b;
    double h;
    double Fremdabstand;
    TWahl Beste;
  };

  // Neben der Linie halten fremde Linien mehr Abstand als die eigene; auf ihr genügt, dass
  // keine durch das Schild läuft.
  bool Versuche(TNummernsuche& N, TPunkt Ort, double t, bool AufDerLinie = false) {
    const TKasten K{Ort, N.b, N.h};
    double Luft = Belegung.Spielraum(K, true, N.O.Linie, !AufDerLinie,
                                     AufDerLinie ? 0.1 * N.h : N.Fremdabstand, N.Beste.Luft);
    if (Luft > N.Beste.Luft) {
      Luft =
          std::min(Luft, Belegung.Spitzenraum(Kurvenpunkt(N.L, t), Spitze, N.O.Linie, N.h, Luft));
    }
    return N.Beste.Nimm(K, t, Luft);
  }

  // Alle Orte für ein Nummernschild der Höhe h, der beste zuerst gefunden.
  TWahl Nummernwahl(const TPfeilort& O, const std::string& Text, double Mitte, double Spanne,
                    double h) {
    const double b = Nummernbreite(Text, h);
    TNummernsuche N{O, Geo.Linien[O.Linie], b, h, 0.45 * r + 0.6 * h, {}};
    if (N.L.Art == TLinienart::Schlinge) {
      bool Fertig = false;
      for (double Abstand : {0.55 * std::hypot(b, h), 0.55 * std::hypot(b, h) + 0.5 * h}) {
        for (double t : Stellen(Mitte, Spanne, Stufen)) {
          if (Fertig) break;
          Fertig = Versuche(N, Beschriftungsort(N.L, t, Abstand), t) || !Suchen;
        }
      }
      return N.Beste;
    }
    NebenDerLinie(N, Mitte, Spanne);
    return N.Beste;
  }

  void NebenDerLinie(TNummernsuche& N, double Mitte, double Spanne) {
    const double Nah = 0.5 * N.h + 0.45 * r;
    const double Weit = Nah + 0.45 * N.h;
    const bool Gerade = N.L.Art == TLinienart::Gerade;
    // Kurze Linien zwischen nahen Knoten brauchen ein Schild weiter draußen.
    const double Fern = Weit + 0.6 * N.h;
    bool Fertig = false;
    for (double Abstand : {Nah, -Nah, 0.0, Weit, -Weit, Fern, -Fern}) {
      // Ein Bogen trägt seine Nummer außen, wo die Nachbarbögen nicht sind.
      if (Abstand < 0 && !Gerade) continue;
      for (double t : Stellen(Mitte, Spanne, Stufen)) {
        if (Fertig) break;
        Fertig =
            Abstand == 0 ? AufDerLinie(N, t) : Versuche(N, Neben(N.L, t, Seite(N.L) * Abstand), t);
        Fertig = Fertig || !Suchen;
      }
    }
  }

  // Wo es daneben zu eng ist: das Schild auf der Linie, die Spitze gleich dahinter, sonst davor.
  bool AufDerLinie(TNummernsuche& N, double t) {
    const double Versatz = (N.b / 2 + 0.45 * r) / std::max(Kurvenlaenge(N.L), 1e-9);
    bool Fertig = false;
    for (const double Richtung : {1.0, -1.0}) {
      const double Spitzenort = t + (N.O.Vorwaerts ? Richtung : -Richtung) * Versatz;
      if (Fertig || Spitzenort < 0.1 || Spitzenort > 0.9) continue;
      Fertig = Versuche(N, Kurvenpunkt(N.L, t), Spitzenort, true);
    }
    return Fertig;
  }
};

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
  TSchildleger Leger(Geo, M);
  if (Geo.Gerichtet) Leger.HalteSpitzenFrei();
  if (!Gewichte.empty()) Leger.LegeGewichte(Gewichte, S.Gewichte);
  S.Pfeile = Pfeilorte(Geo, Pfeile);
  Leger.LegeNummern(S.Pfeile);
  return S;
}
