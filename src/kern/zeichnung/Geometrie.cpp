#include "zeichnung/Geometrie.h"

#include "graph/Graphabfragen.h"
#include "texte/Zeichen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ZuBogen = Pi / 180;
// TikZ setzt bei "bend" die Stützpunkte um 0,3915 mal den Abstand der Enden hinaus;
// das Bild rechnet genauso, damit beide gleich biegen.
constexpr double Stuetzanteil = 0.3915;
// Die Mitte einer solchen Kurve liegt um 3/4 des seitlichen Stützversatzes neben der Geraden.
constexpr double Mittenanteil = 0.75 * Stuetzanteil;
constexpr double GroessteBiegung = 70;  // Grad; darüber laufen die Bögen aus dem Bild
constexpr double Rand = 2.3;            // Knotenradien zwischen Kreis und Flächenrand
constexpr double Endeabstand = 2.4;     // Knotenradien zwischen Kreis und losen Enden
constexpr double Schlingenweite = 3.3;  // Radien bis zu den Stützpunkten einer Schlinge
constexpr double Schlingenoeffnung = 28;
// Eine Kurve bleibt in der Hülle ihrer Stützpunkte: Schlingen im Abstand 2 * Öffnung berühren
// sich nicht.
constexpr double Schlingenbedarf = 2 * Schlingenoeffnung + 6;
constexpr int Faecherbreite = 3;  // mehr Schlingen nebeneinander liefen am Kreis entlang

TPunkt Richtung(double Winkel) {
  return {std::cos(Winkel * ZuBogen), std::sin(Winkel * ZuBogen)};
}
double Winkel(TPunkt v) {
  return std::atan2(v.y, v.x) / ZuBogen;
}
// Auf [0, 360).
double Normiert(double w) {
  w = std::fmod(w, 360);
  return w < 0 ? w + 360 : w;
}
// Kleinster Abstand zweier Winkel, 0 .. 180.
double Winkelabstand(double a, double b) {
  const double d = Normiert(a - b);
  return std::min(d, 360 - d);
}
double Runde(double Wert, double Schritt) {
  return std::round(Wert / Schritt) * Schritt;
}

struct TLuecke {
  double Mitte = 0;  // Winkel der Winkelhalbierenden
  double Weite = 360;
};

// Die weiteste freie Richtung zwischen den gegebenen Richtungen; fast gleich weite Lücken
// entscheidet die Nähe zur bevorzugten Richtung (nach außen).
TLuecke WeitesteLuecke(std::vector<double> Richtungen, double Bevorzugt) {
  if (Richtungen.empty()) return {Bevorzugt, 360};
  for (double& r : Richtungen)
    r = Normiert(r);
  std::sort(Richtungen.begin(), Richtungen.end());
  TLuecke Beste{0, -1};
  double BesterAbstand = 0;
  for (std::size_t i = 0; i < Richtungen.size(); ++i) {
    const double Anfang = Richtungen[i];
    const double Ende = i + 1 < Richtungen.size() ? Richtungen[i + 1] : Richtungen[0] + 360;
    const TLuecke L{Normiert(Anfang + (Ende - Anfang) / 2), Ende - Anfang};
    const double Abstand = Winkelabstand(L.Mitte, Bevorzugt);
    if (L.Weite > Beste.Weite + 1 || (L.Weite > Beste.Weite - 1 && Abstand < BesterAbstand)) {
      Beste = L;
      BesterAbstand = Abstand;
    }
  }
  return Beste;
}

// Rangfolge der Endpunkte, damit "BC" und "CB" dieselbe Gruppe und Richtung haben.
int Rang(TEndpunkt E) {
  return E.Platz > 0 ? E.Platz : MaxKnoten + E.Ende;
}

TLinie Bogen(TPunkt A, TPunkt B, double Versatz) {
  TLinie L;
  const double d = Laenge(B - A);
  L.P0 = A;
  L.P3 = B;
  if (d > 1e-9) {
    const double Grenze = std::sin(GroessteBiegung * ZuBogen);
    const double s = std::clamp(Versatz / (Mittenanteil * d), -Grenze, Grenze);
    L.Biegung = Runde(std::asin(s) / ZuBogen, 0.1);
  }
  if (L.Biegung == 0) {
    L.Art = TLinienart::Gerade;
    L.P1 = A + (B - A) * (1.0 / 3);
    L.P2 = A + (B - A) * (2.0 / 3);
    return L;
  }
  L.Art = TLinienart::Bogen;
  const double a = Winkel(B - A);
  const double c = Stuetzanteil * d;
  L.P1 = A + Richtung(a + L.Biegung) * c;
  L.P2 = B + Richtung(a + 180 - L.Biegung) * c;
  return L;
}

void Umdrehen(TLinie& L) {
  std::swap(L.P0, L.P3);
  std::swap(L.P1, L.P2);
  L.Biegung = -L.Biegung;
}

// Wo die Linie im Abstand aus ihrem Anfang (sonst ihrem Ende) tritt; tut sie es nie, ihr
// anderes Ende.
TPunkt Austritt(const TLinie& L, bool Anfang, double Abstand) {
  const TPunkt Ort = Anfang ? L.P0 : L.P3;
  for (int s = 1; s <= 32; ++s) {
    const TPunkt P = Kurvenpunkt(L, Anfang ? s / 32.0 : 1 - s / 32.0);
    if (Laenge(P - Ort) >= Abstand) return P;
  }
  return Anfang ? L.P3 : L.P0;
}

// Richtungen, in denen Linien den Endpunkt verlassen, gemessen dort, wo sie im Abstand aus
// dem Knoten treten: ein stark gebogener kurzer Bogen beginnt steil, läuft aber woandershin.
std::vector<double> Abgaenge(const std::vector<TLinie>& Linien, TEndpunkt E, double Abstand) {
  std::vector<double> R;
  for (const TLinie& L : Linien) {
    if (L.Art == TLinienart::Schlinge || Laenge(L.P3 - L.P0) < 1e-9) continue;
    for (const bool Anfang : {true, false}) {
      if (!((Anfang ? L.Von : L.Nach) == E)) continue;
      R.push_back(Winkel(Austritt(L, Anfang, Abstand) - (Anfang ? L.P0 : L.P3)));
    }
  }
  return R;
}

double NachAussen(TPunkt Ort, TPunkt Mitte) {
  const TPunkt v = Ort - Mitte;
  return Laenge(v) < 1e-9 ? -90 : Winkel(v);
}

// Schlingen an einem Endpunkt: bis zu drei nebeneinander in der weitesten Lücke, mehr
// ineinander geschachtelt, die innersten kleiner.
void LegeSchlingen(std::vector<TLinie>& Linien, const std::vector<std::size_t>& Schlingen,
                   TEndpunkt E, TPunkt Ort, double Radius, TPunkt Mitte) {
  const TLuecke L = WeitesteLuecke(Abgaenge(Linien, E, 1.5 * Radius), NachAussen(Ort, Mitte));
  const int n = static_cast<int>(Schlingen.size());
  const double Nutzbar = L.Weite >= 360 ? 360 : std::max(0.0, L.Weite - 24);
  const int Spalten =
      std::clamp(static_cast<int>(Nutzbar / Schlingenbedarf), 1, std::min(n, Faecherbreite));
  const int Stufen = (n + Spalten - 1) / Spalten;
  const double Innen = Stufen > 1 ? 0.75 * Schlingenweite : Schlingenweite;
  const double Aussen = Stufen > 1 ? 1.3 * Schlingenweite : Schlingenweite;
  for (int q = 0; q < n; ++q) {
    TLinie& S = Linien[Schlingen[static_cast<std::size_t>(q)]];
    const int Spalte = q % Spalten;
    const int Stufe = q / Spalten;
    S.Art = TLinienart::Schlinge;
    S.Richtung = Normiert(L.Mitte + (Spalte - (Spalten - 1) / 2.0) * Schlingenbedarf);
    S.Oeffnung = Schlingenoeffnung;
    S.Weite = Radius * (Stufen > 1 ? Innen + (Aussen - Innen) * Stufe / (Stufen - 1) : Innen);
    S.P0 = Ort;
    S.P3 = Ort;
    S.P1 = Ort + Richtung(S.Richtung + S.Oeffnung) * S.Weite;
    S.P2 = Ort + Richtung(S.Richtung - S.Oeffnung) * S.Weite;
  }
}

// Die Gradzahl steht so weit neben ihrem Knoten, dass auch die kleinste Schrift ihn nicht
// berührt, und nimmt mindestens so viel Platz ein.
double Gradabstand(double Ueblich, double Rand, double Kleinste) {
  return std::max(Ueblich, Rand + 1.1 * Kleinste);
}

double Gradgroesse(double r, double Kleinste) {
  return std::max(0.45 * r, 0.6 * Kleinste);
}

// Die Gradzahl in die freieste Richtung, nach Linien und Schlingen.
TPunkt Gradort(const std::vector<TLinie>& Linien, TEndpunkt E, TPunkt Ort, double Abstand,
               TPunkt Mitte) {
  std::vector<double> R = Abgaenge(Linien, E, Abstand);
  for (const TLinie& L : Linien) {
    if (L.Art != TLinienart::Schlinge || !(L.Von == E)) continue;
    for (double d : {-L.Oeffnung - 12, 0.0, L.Oeffnung + 12})
      R.push_back(L.Richtung + d);
  }
  // Gerade nach außen, wenn dort Platz ist: so stehen die Zahlen ruhig am Kreis.
  const double Aussen = NachAussen(Ort, Mitte);
  bool Frei = true;
  for (double r : R)
    Frei = Frei && Winkelabstand(r, Aussen) >= 40;
  return Ort + Richtung(Frei ? Aussen : WeitesteLuecke(R, Aussen).Mitte) * Abstand;
}

// Wo die Kurve von außen in den Kreis um ihr Ende tritt: zuerst in Schritten vom Ende zurück bis
// draußen, dann genau halbiert. Auch eine Schlinge, die am selben Ort beginnt, tritt so an ihrem
// Ende wieder ein.
double Eintritt(const TLinie& L, double Radius) {
  const auto Drinnen = [&](double t) { return Laenge(Kurvenpunkt(L, t) - L.P3) < Radius; };
  constexpr int Schritte = 64;
  double Innen = 1;
  double Aussen = -1;
  for (int s = Schritte - 1; s >= 0; --s) {
    const double t = static_cast<double>(s) / Schritte;
    if (!Drinnen(t)) {
      Aussen = t;
      break;
    }
    Innen = t;
  }
  if (Aussen < 0) return 1;  // ganz in der Scheibe: kein Ort für eine Spitze
  for (int i = 0; i < 20; ++i) {
    const double t = (Innen + Aussen) / 2;
    (Drinnen(t) ? Innen : Aussen) = t;
  }
  return Aussen;
}

// Verteilt die losen Enden auf einem Ring: jedes möglichst nahe seiner Wunschrichtung,
// benachbarte mindestens Abstand (Grad) auseinander.
std::vector<double> VerteileAufRing(const std::vector<double>& Wunsch, double Abstand) {
  const std::size_t m = Wunsch.size();
  std::vector<std::size_t> Folge(m);
  for (std::size_t i = 0; i < m; ++i)
    Folge[i] = i;
  std::stable_sort(Folge.begin(), Folge.end(), [&](std::size_t a, std::size_t b) {
    return Normiert(Wunsch[a]) < Normiert(Wunsch[b]);
  });
  std::vector<double> W(m);
  for (std::size_t i = 0; i < m; ++i)
    W[i] = Normiert(Wunsch[Folge[i]]);
  if (m > 1 && static_cast<double>(m) * Abstand >= 360) {
    for (std::size_t i = 0; i < m; ++i)
      W[i] = W[0] + 360.0 * static_cast<double>(i) / static_cast<double>(m);
  } else if (m > 1) {
    for (int Durchgang = 0; Durchgang < 200; ++Durchgang) {
      bool Verschoben = false;
      for (std::size_t i = 0; i < m; ++i) {
        const std::size_t j = (i + 1) % m;
        const double Luecke = j == 0 ? W[0] + 360 - W[i] : W[j] - W[i];
        if (Luecke >= Abstand - 1e-9) continue;
        const double Fehlt = (Abstand - Luecke) / 2;
        W[i] -= Fehlt;
        W[j] += Fehlt;
        Verschoben = true;
      }
      if (!Verschoben) break;
    }
  }
  std::vector<double> Ergebnis(m);
  for (std::size_t i = 0; i < m; ++i)
    Ergebnis[Folge[i]] = W[i];
  return Ergebnis;
}

}  // namespace

bool GueltigerOrt(TPunkt Ort) {
  // Auch NaN fällt hier heraus: jeder Vergleich mit ihm ist falsch.
  return std::fabs(Ort.x) <= Lagegrenze && std::fabs(Ort.y) <= Lagegrenze;
}

bool TLage::Setze(int Platz, char Zeichen, TPunkt Ort) {
  if (!GueltigerOrt(Ort)) return false;
  for (TFesterOrt& F : Feste) {
    if (F.Platz == Platz) {
      F = {Platz, Zeichen, Ort};
      return true;
    }
  }
  Feste.push_back({Platz, Zeichen, Ort});
  return true;
}

const TPunkt* TLage::Ort(int Platz, char Zeichen) const {
  for (const TFesterOrt& F : Feste) {
    if (F.Platz == Platz && F.Zeichen == Zeichen) return &F.Ort;
  }
  return nullptr;
}

void TLage::Abgleichen(const TGraph& G) {
  std::erase_if(Feste, [&](const TFesterOrt& F) {
    return F.Platz < 1 || F.Platz > G.AnzKnoten || G.Knoten[F.Platz] != F.Zeichen;
  });
}

TPunkt Kreisort(int Platz, int Anzahl) {
  if (Anzahl <= 0) return {};
  return Richtung(-90 + 360.0 * (Platz - 1) / Anzahl);
}

TPunkt Ort(const TLage& Lage, const TGraph& G, int Platz) {
  if (const TPunkt* P = Lage.Ort(Platz, G.Knoten[Platz])) return *P;
  return Kreisort(Platz, G.AnzKnoten);
}

TPunkt TGeometrie::Ort(TEndpunkt E) const {
  if (E.Platz >= 1 && E.Platz <= static_cast<int>(Knoten.size())) {
    return Knoten[static_cast<std::size_t>(E.Platz - 1)].Mitte;
  }
  if (E.Ende >= 1 && E.Ende <= static_cast<int>(Enden.size())) {
    return Enden[static_cast<std::size_t>(E.Ende - 1)].Mitte;
  }
  return Mitte;
}

char TGeometrie::Zeichen(TEndpunkt E) const {
  if (E.Platz >= 1 && E.Platz <= static_cast<int>(Knoten.size())) {
    return Knoten[static_cast<std::size_t>(E.Platz - 1)].Zeichen;
  }
  if (E.Ende >= 1 && E.Ende <= static_cast<int>(Enden.size())) {
    return Enden[static_cast<std::size_t>(E.Ende - 1)].Zeichen;
  }
  return 0;
}

TPunkt TGeometrie::AlsKreiseinheit(TPunkt Bildpunkt) const {
  return (Bildpunkt - Mitte) * (1 / Massstab);
}

TPunkt TGeometrie::AlsBildpunkt(TPunkt Kreispunkt) const {
  return Mitte + Kreispunkt * Massstab;
}

TPunkt TGeometrie::InDerFlaeche(TPunkt P) const {
  const double R = std::min({Rand * Knotenradius, Flaeche.Breite / 2, Flaeche.Hoehe / 2});
  return {std::clamp(P.x, Flaeche.x + R, Flaeche.x + Flaeche.Breite - R),
          std::clamp(P.y, Flaeche.y + R, Flaeche.y + Flaeche.Hoehe - R)};
}

std::vector<std::size_t> TGeometrie::LinienDerKante(int Kante) const {
  std::vector<std::size_t> Ergebnis;
  for (std::size_t i = 0; i < Linien.size(); ++i) {
    if (Linien[i].Kante == Kante) Ergebnis.push_back(i);
  }
  return Ergebnis;
}

std::string Bildzeichen(char Zeichen) {
  return Namenszeichen(Zeichen);
}

TRechteck Knotenausdehnung(const TGraph& G, const TLage& Lage) {
  if (G.AnzKnoten < 1) return {};
  TPunkt Min = Ort(Lage, G, 1);
  TPunkt Max = Min;
  for (int i = 2; i <= G.AnzKnoten; ++i) {
    const TPunkt P = Ort(Lage, G, i);
    Min = {std::min(Min.x, P.x), std::min(Min.y, P.y)};
    Max = {std::max(Max.x, P.x), std::max(Max.y, P.y)};
  }
  return {Min.x, Min.y, Max.x - Min.x, Max.y - Min.y};
}

double KleinsterKnotenabstand(const TGraph& G, const TLage& Lage) {
  double Kleinster = 2;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TPunkt P = Ort(Lage, G, i);
    for (int j = 1; j < i; ++j)
      Kleinster = std::min(Kleinster, Laenge(P - Ort(Lage, G, j)));
  }
  return Kleinster;
}

double Knotenradius(const TRechteck& Flaeche, double Knotenabstand, double Vergroesserung,
                    int Knoten) {
  const double m = std::min(Flaeche.Breite, Flaeche.Hoehe);
  const double Ueblich = 0.055 * m;
  // Vergrößert soll am Beamer der Knoten wachsen, nicht nur die Schrift daneben. Grenzen: die
  // Mitten der beiden nächsten Knoten bleiben 1/0,6 Durchmesser auseinander (ihr Abstand
  // a·(m/2 − Rand·r) ≥ 2r/0,6, a in Radien des Kreises), und der Radius bleibt unter 0,075 der
  // Fläche.
  constexpr double Anteil = 0.6;
  const auto Nachbarn = [&](double a) {
    a = std::max(a, 0.0);
    return Anteil * a * m / (2 * (2 + Anteil * a * Rand));
  };
  const double Hoechst = std::max(Ueblich, std::min(0.075 * m, Nachbarn(Knotenabstand)));
  double r = std::min(Ueblich * Vergroesserung, Hoechst);
  // Bis zehn Knoten passt der übliche Radius auf den Kreis. Mehr Knoten schrumpfen, bis zwei
  // Nachbarn auf ihm ebenso getrennt bleiben.
  if (Knoten > AltePlatzzahl) r = std::min(r, Nachbarn(2 * std::sin(Pi / Knoten)));
  return std::clamp(r, 8.0, 40.0);
}

namespace {

using TEndpunkte = std::array<std::vector<TEndpunkt>, 256>;

// Endpunkte je Zeichen: alle Plätze mit diesem Zeichen, sonst ein loses Ende.
TEndpunkte Endpunkte(const TGraph& G, const std::array<int, 256>& Grad, TGeometrie& Geo) {
  TEndpunkte E;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    E[Zeichenindex(G.Knoten[i])].push_back({i, 0});
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      auto& Z = E[Zeichenindex(c)];
      if (!Z.empty()) continue;
      Geo.Enden.push_back({c, {}, Grad[Zeichenindex(c)], {}});
      Z.push_back({0, static_cast<int>(Geo.Enden.size())});
    }
  }
  return E;
}

// Die Linien jeder Kantenzeile: ein Paar je passender Kombination der Endpunkte.
void LegeLinien(const TGraph& G, const TEndpunkte& Endpunkte, TGeometrie& Geo) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const char a = G.Kanten[k].Knoten1;
    const char b = G.Kanten[k].Knoten2;
    const auto& A = Endpunkte[Zeichenindex(a)];
    const auto& B = Endpunkte[Zeichenindex(b)];
    for (std::size_t i = 0; i < A.size(); ++i) {
      for (std::size_t j = a == b ? i : 0; j < B.size(); ++j) {
        TLinie L;
        L.Kante = k;
        L.Von = A[i];
        L.Nach = B[j];
        Geo.Linien.push_back(L);
      }
    }
  }
}

// Je losem Ende die Richtungen der Knoten, an denen es hängt (summiert), und die anderen losen
// Enden, mit denen es eine Linie teilt.
struct TEndnachbarn {
  std::vector<TPunkt> Summe;
  std::vector<std::vector<int>> Nachbarenden;
};

TEndnachbarn Endnachbarn(const TGeometrie& Geo) {
  const std::size_t m = Geo.Enden.size();
  TEndnachbarn N{std::vector<TPunkt>(m), std::vector<std::vector<int>>(m)};
  std::vector<TPunkt>& Summe = N.Summe;
  std::vector<std::vector<int>>& Nachbarenden = N.Nachbarenden;
  for (const TLinie& L : Geo.Linien) {
    for (const auto& [E, Anderes] : {std::pair{L.Von, L.Nach}, std::pair{L.Nach, L.Von}}) {
      if (E.Ende == 0) continue;
      const auto e = static_cast<std::size_t>(E.Ende - 1);
      if (Anderes.Platz > 0) {
        const TPunkt v = Geo.Ort(Anderes) - Geo.Mitte;
        if (Laenge(v) > 1e-9) Summe[e] = Summe[e] + v * (1 / Laenge(v));
      } else if (Anderes.Ende != E.Ende) {
        Nachbarenden[e].push_back(Anderes.Ende - 1);
      }
    }
  }
  return N;
}

// Der Winkel, in dem jedes lose Ende gern läge: in Richtung der Knoten, an denen es hängt; ein
// Ende ohne Knoten folgt einem benachbarten Ende, sonst unten.
std::vector<double> Endwuensche(const TGeometrie& Geo) {
  const std::size_t m = Geo.Enden.size();
  const auto [Summe, Nachbarenden] = Endnachbarn(Geo);
  std::vector<double> Wunsch(m, 90);
  std::vector<bool> Bekannt(m, false);
  for (std::size_t e = 0; e < m; ++e) {
    if (Laenge(Summe[e]) > 1e-6) {
      Wunsch[e] = Winkel(Summe[e]);
      Bekannt[e] = true;
    }
  }
  for (int Durchgang = 0; Durchgang < 2; ++Durchgang) {
    for (std::size_t e = 0; e < m; ++e) {
      if (Bekannt[e]) continue;
      const auto Gefunden =
          std::find_if(Nachbarenden[e].begin(), Nachbarenden[e].end(),
                       [&](int f) { return Bekannt[static_cast<std::size_t>(f)]; });
      if (Gefunden == Nachbarenden[e].end()) continue;
      Wunsch[e] = Wunsch[static_cast<std::size_t>(*Gefunden)] + 1;
      Bekannt[e] = true;
    }
  }
  return Wunsch;
}

// Lose Enden auf einen Ring außerhalb der Knoten, jedes nahe den Knoten, an denen es hängt.
void LegeLoseEnden(TGeometrie& Geo, double Kreis) {
  const std::size_t m = Geo.Enden.size();
  if (m == 0) return;
  const std::vector<double> Wunsch = Endwuensche(Geo);
  const double Radius = Geo.Knotenradius;
  const double Ring = Kreis + Endeabstand * Radius;
  const double Sehne = 2 * Geo.Enderadius + 0.8 * Radius;
  const double Abstand = 2 * std::asin(std::min(1.0, Sehne / (2 * Ring))) / ZuBogen;
  const std::vector<double> W = VerteileAufRing(Wunsch, Abstand);
  for (std::size_t e = 0; e < m; ++e)
    Geo.Enden[e].Mitte = Geo.Mitte + Richtung(W[e]) * Ring;
}

// Gerade und Bögen: k Linien zwischen denselben Enden mit Versatz (i - (k - 1) / 2) * Schritt.
void LegeBoegen(TGeometrie& Geo, const std::vector<std::size_t>& Gruppe) {
  const double Radius = Geo.Knotenradius;
  const TLinie& Erste = Geo.Linien[Gruppe[0]];
  const bool Vorwaerts = Rang(Erste.Von) < Rang(Erste.Nach);
  const TPunkt A = Geo.Ort(Vorwaerts ? Erste.Von : Erste.Nach);
  const TPunkt B = Geo.Ort(Vorwaerts ? Erste.Nach : Erste.Von);
  const auto k = static_cast<double>(Gruppe.size());
  const double Hoechst = Mittenanteil * Laenge(B - A) * std::sin(GroessteBiegung * ZuBogen);
  const double Schritt = k > 1 ? std::min(1.1 * Radius, 2 * Hoechst / (k - 1)) : 0;
  for (std::size_t i = 0; i < Gruppe.size(); ++i) {
    TLinie& L = Geo.Linien[Gruppe[i]];
    const TLinie B0 = Bogen(A, B, (static_cast<double>(i) - (k - 1) / 2) * Schritt);
    L.Art = B0.Art;
    L.Biegung = B0.Biegung;
    L.P0 = B0.P0;
    L.P1 = B0.P1;
    L.P2 = B0.P2;
    L.P3 = B0.P3;
    if (Rang(L.Von) > Rang(L.Nach)) Umdrehen(L);
  }
}

// Die Linien zwischen denselben Enden als Gruppen von Bögen, die Schlingen je Ort.
void LegeKurven(TGeometrie& Geo) {
  std::vector<std::vector<std::size_t>> Gruppen;
  std::map<std::pair<int, int>, std::size_t> Gruppe_je_Paar;
  std::vector<std::vector<std::size_t>> Schlingen;
  std::vector<TEndpunkt> SchlingenOrt;
  std::map<int, std::size_t> Schlingen_je_Ort;
  for (std::size_t l = 0; l < Geo.Linien.size(); ++l) {
    const TLinie& L = Geo.Linien[l];
    if (L.Von == L.Nach) {
      const auto [Pos, Neu] = Schlingen_je_Ort.try_emplace(Rang(L.Von), Schlingen.size());
      if (Neu) {
        SchlingenOrt.push_back(L.Von);
        Schlingen.emplace_back();
      }
      Schlingen[Pos->second].push_back(l);
      continue;
    }
    const auto [Pos, Neu] =
        Gruppe_je_Paar.try_emplace(std::minmax(Rang(L.Von), Rang(L.Nach)), Gruppen.size());
    if (Neu) Gruppen.emplace_back();
    Gruppen[Pos->second].push_back(l);
  }
  for (const auto& Gruppe : Gruppen)
    LegeBoegen(Geo, Gruppe);
  for (std::size_t s = 0; s < Schlingen.size(); ++s) {
    const TEndpunkt E = SchlingenOrt[s];
    LegeSchlingen(Geo.Linien, Schlingen[s], E, Geo.Ort(E),
                  E.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius, Geo.Mitte);
  }
}

// Im gerichteten Graphen: Eingangs- und Ausgangsgrad je Knoten und Ende, und wo jede Linie in
// den Rand ihres Ziels tritt (dort sitzt ihre Spitze).
void LegeRichtungen(const TGraph& G, TGeometrie& Geo) {
  const TRichtungsgrade R = Richtungsgrade(G);
  for (TKnotenort& K : Geo.Knoten) {
    K.Eingang = R.Eingang[Zeichenindex(K.Zeichen)];
    K.Ausgang = R.Ausgang[Zeichenindex(K.Zeichen)];
  }
  for (TEndeort& E : Geo.Enden) {
    E.Eingang = R.Eingang[Zeichenindex(E.Zeichen)];
    E.Ausgang = R.Ausgang[Zeichenindex(E.Zeichen)];
  }
  for (TLinie& L : Geo.Linien)
    L.Spitze = Eintritt(L, L.Nach.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius);
}

// Legt alles bei gegebenem Maßstab: Knoten, lose Enden, Linien, Schlingen, Gradzahlen.
TGeometrie Lege(const TGraph& G, const std::vector<TPunkt>& Orte, const TRechteck& Flaeche,
                double Radius, double Kleinstschrift, TPunkt Mitte, double Massstab) {
  TGeometrie Geo;
  Geo.Gerichtet = G.Gerichtet;
  Geo.Flaeche = Flaeche;
  Geo.Knotenradius = Radius;
  Geo.Kleinstschrift = Kleinstschrift;
  Geo.Enderadius = 0.7 * Radius;
  Geo.Mitte = Mitte;
  Geo.Massstab = Massstab;
  const std::array<int, 256> Grad = Grade(G);
  double Kreis = Geo.Massstab;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TPunkt P = Geo.AlsBildpunkt(Orte[static_cast<std::size_t>(i - 1)]);
    Geo.Knoten.push_back({i, G.Knoten[i], P, Grad[Zeichenindex(G.Knoten[i])], P});
    Kreis = std::max(Kreis, Laenge(P - Geo.Mitte));
  }
  LegeLinien(G, Endpunkte(G, Grad, Geo), Geo);
  LegeLoseEnden(Geo, Kreis);
  LegeKurven(Geo);
  if (Geo.Gerichtet) LegeRichtungen(G, Geo);
  for (TKnotenort& K : Geo.Knoten)
    K.Gradort = Gradort(Geo.Linien, {K.Platz, 0}, K.Mitte,
                        Gradabstand(1.7 * Radius, Radius, Geo.Kleinstschrift), Geo.Mitte);
  for (std::size_t e = 0; e < Geo.Enden.size(); ++e) {
    TEndeort& E = Geo.Enden[e];
    E.Gradort = Gradort(
        Geo.Linien, {0, static_cast<int>(e) + 1}, E.Mitte,
        Gradabstand(Geo.Enderadius + 0.55 * Radius, Geo.Enderadius, Geo.Kleinstschrift), Geo.Mitte);
  }
  return Geo;
}

// Was das Bild einnimmt: Knoten und Marken samt Gradzahl, Linien samt den Nummern, die neben
// ihnen stehen können. So ändert ein gezeigtes Ergebnis den Maßstab nicht.
TRechteck Ausdehnung(const TGeometrie& Geo) {
  double x0 = 1e300;
  double y0 = 1e300;
  double x1 = -1e300;
  double y1 = -1e300;
  const auto Nimm = [&](TPunkt P, double Radius) {
    x0 = std::min(x0, P.x - Radius);
    y0 = std::min(y0, P.y - Radius);
    x1 = std::max(x1, P.x + Radius);
    y1 = std::max(y1, P.y + Radius);
  };
  const double r = Geo.Knotenradius;
  for (const TKnotenort& K : Geo.Knoten) {
    Nimm(K.Mitte, r);
    Nimm(K.Gradort, Gradgroesse(r, Geo.Kleinstschrift));
  }
  for (const TEndeort& E : Geo.Enden) {
    Nimm(E.Mitte, Geo.Enderadius);
    Nimm(E.Gradort, Gradgroesse(r, Geo.Kleinstschrift));
  }
  for (const TLinie& L : Geo.Linien) {
    if (L.Art == TLinienart::Gerade) continue;
    for (int s = 1; s < 8; ++s)
      Nimm(Kurvenpunkt(L, s / 8.0), 0.1 * r);
    Nimm(Beschriftungsort(L, 0.5, 0.8 * r), 0.5 * r);
  }
  if (x0 > x1) return {Geo.Mitte.x, Geo.Mitte.y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TGeometrie BerechneGeometrie(const TGraph& G, const TLage& Lage, const TRechteck& Flaeche,
                             double Radius, double Kleinstschrift, const TRechteck& Ausschnitt) {
  const int n = G.AnzKnoten;
  // Maßstab: der Kreis füllt die Fläche bis auf den Rand; liegen gezogene Knoten außerhalb,
  // wird alles so verkleinert, dass sie hineinpassen.
  const TPunkt FlaechenMitte{Flaeche.x + Flaeche.Breite / 2, Flaeche.y + Flaeche.Hoehe / 2};
  const double Randbreite = Rand * Radius;
  const double Sx = std::max(Flaeche.Breite / 2 - Randbreite, Radius);
  const double Sy = std::max(Flaeche.Hoehe / 2 - Randbreite, Radius);
  const double S0 = std::min(Sx, Sy);
  std::vector<TPunkt> Orte;
  double MinX = -1;
  double MaxX = 1;
  double MinY = -1;
  double MaxY = 1;
  for (int i = 1; i <= n; ++i) {
    const TPunkt P = Ort(Lage, G, i);
    Orte.push_back(P);
    MinX = std::min(MinX, P.x);
    MaxX = std::max(MaxX, P.x);
    MinY = std::min(MinY, P.y);
    MaxY = std::max(MaxY, P.y);
  }
  const bool Passt =
      std::max(-MinX, MaxX) * S0 <= Sx + 1e-9 && std::max(-MinY, MaxY) * S0 <= Sy + 1e-9;
  double Massstab = S0;
  TPunkt Mitte = FlaechenMitte;
  if (Passt && (Ausschnitt.Breite > 0 || Ausschnitt.Hoehe > 0)) {
    // Höchstens dreimal so groß: eng beieinander gezogene Knoten werden kein Riesenbild.
    const auto Fuellt = [](double Platz, double Ausdehnung) {
      return Ausdehnung > 1e-9 ? 2 * Platz / Ausdehnung : 1e300;
    };
    const double Voll = std::min(Fuellt(Sx, Ausschnitt.Breite), Fuellt(Sy, Ausschnitt.Hoehe));
    Massstab = std::clamp(Voll, S0, 3 * S0);
    const TPunkt Ausschnittsmitte{Ausschnitt.x + Ausschnitt.Breite / 2,
                                  Ausschnitt.y + Ausschnitt.Hoehe / 2};
    Mitte = FlaechenMitte - Ausschnittsmitte * Massstab;
  } else if (!Passt) {
    Massstab = std::min({S0, 2 * Sx / (MaxX - MinX), 2 * Sy / (MaxY - MinY)});
    Mitte = FlaechenMitte - TPunkt{(MinX + MaxX) / 2, (MinY + MaxY) / 2} * Massstab;
  }
  // Der Rand reicht für Knoten und Gradzahlen. Ragen Schlingen, Bögen oder lose Enden hinaus,
  // wird das Bild kleiner, bis es passt, und rückt dabei in die Mitte der Fläche; was schon
  // passt, bleibt, wo es ist, damit das Bild beim Tippen nicht springt.
  TGeometrie Geo = Lege(G, Orte, Flaeche, Radius, Kleinstschrift, Mitte, Massstab);
  for (int Versuch = 0; Versuch < 6; ++Versuch) {
    const TRechteck B = Ausdehnung(Geo);
    const double Hinaus = std::max({Flaeche.x - B.x, B.x + B.Breite - (Flaeche.x + Flaeche.Breite),
                                    Flaeche.y - B.y, B.y + B.Hoehe - (Flaeche.y + Flaeche.Hoehe)});
    if (Hinaus <= 0.01 * Radius || Massstab <= Radius) break;
    const double Zuviel = std::max({B.Breite - Flaeche.Breite, B.Hoehe - Flaeche.Hoehe, 0.0});
    const double Neu = std::max(Radius, Massstab - 0.55 * Zuviel - 0.02 * Radius);
    const TPunkt Inhaltsmitte{B.x + B.Breite / 2, B.y + B.Hoehe / 2};
    Mitte = FlaechenMitte - (Inhaltsmitte - Mitte) * (Neu / Massstab);
    Massstab = Neu;
    Geo = Lege(G, Orte, Flaeche, Radius, Kleinstschrift, Mitte, Massstab);
  }
  return Geo;
}

TPunkt Kurvenpunkt(const TLinie& L, double t) {
  const double u = 1 - t;
  return L.P0 * (u * u * u) + L.P1 * (3 * u * u * t) + L.P2 * (3 * u * t * t) + L.P3 * (t * t * t);
}

TPunkt Kurvenrichtung(const TLinie& L, double t) {
  const double u = 1 - t;
  TPunkt d =
      (L.P1 - L.P0) * (3 * u * u) + (L.P2 - L.P1) * (6 * u * t) + (L.P3 - L.P2) * (3 * t * t);
  if (Laenge(d) < 1e-12) d = L.P3 - L.P0;
  if (Laenge(d) < 1e-12) return {1, 0};
  return d * (1 / Laenge(d));
}

TPunkt Beschriftungsort(const TLinie& L, double t, double Abstand) {
  const TPunkt P = Kurvenpunkt(L, t);
  if (L.Art == TLinienart::Schlinge) {
    TPunkt v = P - L.P0;
    if (Laenge(v) < 1e-9) v = Richtung(L.Richtung);
    return P + v * (Abstand / Laenge(v));
  }
  const TPunkt r = Kurvenrichtung(L, t);
  const TPunkt Rechts{-r.y, r.x};
  return P + Rechts * (L.Biegung < 0 ? -Abstand : Abstand);
}

namespace {

// Die Kurve als Streckenzug, für Abstände.
std::vector<TPunkt> Streckenzug(const TLinie& L, int Teile) {
  std::vector<TPunkt> Z;
  for (int s = 0; s <= Teile; ++s)
    Z.push_back(Kurvenpunkt(L, static_cast<double>(s) / Teile));
  return Z;
}

double Abstand(const std::vector<TPunkt>& Zug, TPunkt P) {
  double Bester = 1e300;
  for (std::size_t i = 1; i < Zug.size(); ++i) {
    const TPunkt a = Zug[i - 1];
    const TPunkt d = Zug[i] - a;
    const double q = d.x * d.x + d.y * d.y;
    const double t =
        q > 0 ? std::clamp(((P.x - a.x) * d.x + (P.y - a.y) * d.y) / q, 0.0, 1.0) : 0.0;
    const TPunkt v = P - (a + d * t);
    Bester = std::min(Bester, v.x * v.x + v.y * v.y);
  }
  return std::sqrt(Bester);
}

}  // namespace

TTreffer Treffe(const TGeometrie& Geo, TPunkt Punkt, double Toleranz) {
  TTreffer T;
  for (auto K = Geo.Knoten.rbegin(); K != Geo.Knoten.rend(); ++K) {
    if (Laenge(Punkt - K->Mitte) <= Geo.Knotenradius) {
      T.Art = TTreffer::TArt::Knoten;
      T.Platz = K->Platz;
      return T;
    }
  }
  for (std::size_t e = Geo.Enden.size(); e-- > 0;) {
    if (Laenge(Punkt - Geo.Enden[e].Mitte) <= Geo.Enderadius) {
      T.Art = TTreffer::TArt::Ende;
      T.Ende = static_cast<int>(e) + 1;
      return T;
    }
  }
  // Bei gleichem Abstand gewinnt die später gezeichnete Linie.
  double Bester = Toleranz;
  for (const TLinie& L : Geo.Linien) {
    const double d = Abstand(Streckenzug(L, 32), Punkt);
    if (d <= Bester) {
      Bester = d;
      T.Art = TTreffer::TArt::Kante;
      T.Kante = L.Kante;
    }
  }
  return T;
}
