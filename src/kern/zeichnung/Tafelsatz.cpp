/*
 * Turns the lines and table of a picture state into a measured panel and then into drawable forms.
 * SetzeTafel translates and wraps the lines, sizes the table and records fonts, column widths and
 * heights in a TTafelsatz; Tafelformen later reads these values to place everything in a given
 * field. The two must be called in that order and with the same font size, because the layout
 * stores the table's font but not that of the lines. Tafelbreite and Tafeltexte are separate entry
 * points that give the unwrapped width and the plain texts.
 */
#include "zeichnung/Tafelsatz.h"

#include <algorithm>

#include "texte/Zeichen.h"
#include "zeichnung/Formbau.h"
#include "zeichnung/Schriftmass.h"

namespace {

// Folgezeilen rücken um die Breite von vier Leerzeichen ein.
double Einzug(double Schrift) {
  // Used for wrapping, for measuring and for drawing continuation lines; all three must use the
  // same indent, or lines would run past the computed width.
  return Textbreite("    ", Schrift);
}

constexpr const char* Marke = "\u25B6";  // vor der markierten Zeile, auch ohne Farbe zu sehen

// Um einen Wert im Kasten bleibt so viel Luft, in Vielfachen der Schrift.
constexpr double Kastenluft = 0.25;

// Eine Zelle im Feld (x, y: links oben; Breite samt Abstand zur nächsten Spalte): ein überholter
// Wert grau und waagrecht durchgestrichen, ein endgültiger fett im Kasten, ein offener als
// graues Fragezeichen.
void Zellformen(std::vector<TForm>& F, const std::string& Text, TZellart Art, const TRechteck& Feld,
                double s, TRolle R, bool Fett) {
  const double Mitte = Feld.y + Feld.Hoehe / 2;
  const double x = Feld.x + (ImKasten(Art) ? Kastenluft * s : 0);
  const bool Dick = Fett || ImKasten(Art);
  const TFarbe Farbe =
      Art == TZellart::Gestrichen || Art == TZellart::Offen ? TFarbe::Nebentext : TFarbe::Text;
  F.push_back(Textform(R, {x, Mitte + Mittenversatz(s)}, Text, s, Dick, Farbe));
  // Measured in the same weight as the text was set, since the strike line and the box take their
  // length from it.
  const double b = Textbreite(Text, s, Dick);
  if (Art == TZellart::Gestrichen) {
    TForm Strich;
    Strich.Art = TFormart::Pfad;
    Strich.Rolle = TRolle::Gestrichen;
    Strich.P[0] = {x - 0.1 * s, Mitte};
    Strich.P[1] = {x + b + 0.1 * s, Mitte};
    Strich.Punktzahl = 2;
    Strich.Linie = TFarbe::Text;
    // The stroke never gets thinner than 1: at s = 9 the factor gives 0.81 and 1 is used, at s =
    // 20 it gives 1.8.
    Strich.Strichbreite = std::max(1.0, 0.09 * s);
    F.push_back(Strich);
  } else if (ImKasten(Art)) {
    const double h = 1.15 * s;
    // The box starts at the field's edge while the text starts Kastenluft * s further in, so both
    // sides get equal air. With s = 12 the text sits 3 in and the box is 6 wider than the text.
    F.push_back(Rechteckform(TRolle::Endwert, Feld.x, Mitte - h / 2, b + 2 * Kastenluft * s, h,
                             0.12 * s, TFarbe::Text, TFarbe::Keine, std::max(1.0, 0.08 * s)));
  }
}

// Each column width except the last already contains the gap to its neighbour, so adding up
// Spalten leads from cell to cell and ends at Breite.
struct TTabellenmass {
  std::vector<double> Spalten;
  double Breite = 0;
};

// Everything is measured in bold, even cells later drawn in normal weight, so the column widths
// don't depend on which row is marked. Rows may differ in length; the longest row or the header
// sets the column count.
TTabellenmass Tabellenmass(const std::vector<std::string>& Kopf,
                           const std::vector<std::vector<std::string>>& Zellen,
                           const std::vector<std::vector<TZellart>>& Arten, double s) {
  TTabellenmass M;
  std::size_t n = Kopf.size();
  for (const auto& Z : Zellen)
    n = std::max(n, Z.size());
  M.Spalten.assign(n, 0);
  for (std::size_t j = 0; j < Kopf.size(); ++j)
    M.Spalten[j] = Textbreite(Kopf[j], s, true);
  for (std::size_t i = 0; i < Zellen.size(); ++i) {
    const auto& Z = Zellen[i];
    for (std::size_t j = 0; j < Z.size(); ++j) {
      // Arten may have fewer rows or cells than Zellen; a cell without an entry counts as unboxed.
      const bool Kasten = i < Arten.size() && j < Arten[i].size() && ImKasten(Arten[i][j]);
      M.Spalten[j] =
          std::max(M.Spalten[j], Textbreite(Z[j], s, true) + (Kasten ? 2 * Kastenluft * s : 0));
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    // With s = 10 and contents 10, 20 and 30 wide, the columns become 19, 29 and 30, and Breite is
    // 78.
    M.Spalten[j] += j + 1 < n ? 0.9 * s : 0;
    M.Breite += M.Spalten[j];
  }
  return M;
}

std::vector<std::string> Kopftexte(const TTabelle& T, const TUebersetzer& Text) {
  std::vector<std::string> K;
  for (const TMeldung& M : T.Kopf)
    K.push_back(Uebersetzt(Text, M));
  return K;
}

// Die Zellen in der Sprache des Bildes: ein Gewicht mit Komma oder Punkt.
std::vector<std::vector<std::string>> Zelltexte(const TTabelle& T, const TUebersetzer& Text) {
  std::vector<std::vector<std::string>> Z;
  for (const std::vector<TZelle>& Zeile : T.Zeilen) {
    Z.emplace_back();
    for (const TZelle& Zelle : Zeile)
      Z.back().push_back(Uebersetzt(Text, Zelle.Meldung()));
  }
  return Z;
}

}  // namespace

TTafeltexte Tafeltexte(const TBildzustand& Z, const TUebersetzer& Text) {
  TTafeltexte T;
  for (const TMeldung& M : Z.Daten)
    T.Zeilen.push_back(Uebersetzt(Text, M));
  if (!Z.Tabelle.Leer()) {
    T.Kopf = Kopftexte(Z.Tabelle, Text);
    T.Zellen = Zelltexte(Z.Tabelle, Text);
    T.Zellarten = Z.Tabelle.Zellarten;
    T.Markiert = Z.Tabelle.Markiert;
  }
  return T;
}

namespace {

// Lange Zeilen (ein Weg durch zehn Knoten) brechen um, statt abgeschnitten zu werden;
// Folgezeilen sind schmaler um ihren Einzug.
std::vector<std::string> Zeilenteile(const std::string& Zeile, double s, double Hoechstbreite) {
  // This first pass only decides where the first line ends. The remainder is wrapped again below,
  // because its lines lose the indent's width.
  std::vector<std::string> Teile = Umbrechen(Zeile, s, false, Hoechstbreite);
  if (Teile.size() > 1) {
    // substr throws if it starts beyond the end, hence the std::min.
    std::string Rest = Zeile.substr(std::min(Zeile.size(), Teile[0].size()));
    // Umbrechen drops the space at a break, so it is still at the front of the rest and would add
    // to the indent.
    while (!Rest.empty() && Rest.front() == ' ')
      Rest.erase(0, 1);
    std::vector<std::string> Weiter = Umbrechen(Rest, s, false, Hoechstbreite - Einzug(s));
    Teile.resize(1);
    Teile.insert(Teile.end(), Weiter.begin(), Weiter.end());
  }
  return Teile;
}

// Die Tabelle unter den Zeilen.
void SetzeTabelle(const TTabelle& Tabelle, const TUebersetzer& Text, double s, double Hoechstbreite,
                  double Kleinste, TTafelsatz& T) {
  T.Kopf = Kopftexte(Tabelle, Text);
  T.Zellen = Zelltexte(Tabelle, Text);
  T.Zellarten = Tabelle.Zellarten;
  T.Markiert = Tabelle.Markiert;
  // Zu breit: kleiner setzen, bis die Tabelle passt, höchstens auf 45 % und nie unter die
  // kleinste Schrift. Gekürzt wird nichts, kein Kopf und kein Wert: lieber wird die Tafel
  // breiter als die Hoechstbreite.
  double ts = s;
  TTabellenmass M = Tabellenmass(T.Kopf, T.Zellen, T.Zellarten, ts);
  if (M.Breite > Hoechstbreite) {
    // Text, gaps and box air all scale with the font, so one division finds the fitting size. For
    // s = 12, width 400 and limit 300 that is 9; with Kleinste = 10 it stays at 10 and the table
    // is about 333 wide. The outer std::min prevents enlarging when Kleinste exceeds s.
    ts = std::min(s, std::max({0.45 * s, Kleinste, s * Hoechstbreite / M.Breite}));
    M = Tabellenmass(T.Kopf, T.Zellen, T.Zellarten, ts);
  }
  T.Tabellenschrift = ts;
  T.Spalten = M.Spalten;
  T.Tabellenzeile = 1.3 * Zeilenhoehe(ts);
  T.Breite = std::max(T.Breite, M.Breite);
  // Tafelformen adds the same half line before the table; change both together.
  if (!T.Zeilen.empty()) T.Hoehe += 0.5 * T.Zeilenabstand;
  T.Hoehe += static_cast<double>(T.Zellen.size() + (T.Kopf.empty() ? 0 : 1)) * T.Tabellenzeile;
}

}  // namespace

TTafelsatz SetzeTafel(const TBildzustand& Z, const TUebersetzer& Text, double s,
                      double Hoechstbreite, double Kleinste) {
  TTafelsatz T;
  T.Zeilenabstand = Zeilenhoehe(s);
  // A narrow picture can make the caller's limit negative; this keeps it positive for wrapping and
  // for scaling the table.
  Hoechstbreite = std::max(Hoechstbreite, 4 * s);
  for (const TMeldung& M : Z.Daten) {
    const std::vector<std::string> Teile = Zeilenteile(Uebersetzt(Text, M), s, Hoechstbreite);
    for (std::size_t i = 0; i < Teile.size(); ++i) {
      T.Zeilen.push_back({Teile[i], i > 0});
      T.Breite = std::max(T.Breite, Textbreite(Teile[i], s) + (i > 0 ? Einzug(s) : 0));
    }
  }
  T.Hoehe = static_cast<double>(T.Zeilen.size()) * T.Zeilenabstand;
  if (!Z.Tabelle.Leer()) SetzeTabelle(Z.Tabelle, Text, s, Hoechstbreite, Kleinste, T);
  return T;
}

// The result is proportional to s, so Laufbedarf can measure with s = 1 and scale later.
double Tafelbreite(const TBildzustand& Z, const TUebersetzer& Text, double s) {
  double b = 0;
  for (const TMeldung& M : Z.Daten)
    b = std::max(b, Textbreite(Uebersetzt(Text, M), s));
  if (!Z.Tabelle.Leer())
    b = std::max(b, Tabellenmass(Kopftexte(Z.Tabelle, Text), Zelltexte(Z.Tabelle, Text),
                                 Z.Tabelle.Zellarten, s)
                        .Breite);
  return b;
}

void Tafelformen(std::vector<TForm>& F, const TTafelsatz& T, const TRechteck& Feld, double s) {
  const double lh = Zeilenhoehe(s);
  F.push_back(Rechteckform(TRolle::Tafel, Feld.x, Feld.y, Feld.Breite, Feld.Hoehe, 0.4 * lh,
                           TFarbe::Tafelrand, TFarbe::Tafel, 1));
  const double Links = Feld.x + lh;
  const double Unten = Feld.y + Feld.Hoehe;
  double y = Feld.y + 0.6 * lh;
  for (const TTafelzeile& Z : T.Zeilen) {
    // Drawing stops at the first line that would cross the lower edge, which also leaves out the
    // table.
    if (y + lh > Unten) return;
    F.push_back(Textform(TRolle::Tafeltext,
                         {Links + (Z.Folgezeile ? Einzug(s) : 0), y + Oberlaenge(s)}, Z.Text, s,
                         false, TFarbe::Text));
    y += T.Zeilenabstand;
  }
  if (T.Kopf.empty() && T.Zellen.empty()) return;
  if (!T.Zeilen.empty()) y += 0.5 * T.Zeilenabstand;
  const double ts = T.Tabellenschrift;
  const double zh = T.Tabellenzeile;
  const auto Zeile = [&](const std::vector<std::string>& Zellen, TRolle R, bool Fett,
                         std::size_t Nummer) {
    double x = Links;
    for (std::size_t j = 0; j < Zellen.size() && j < T.Spalten.size(); ++j) {
      const TZellart Art = Nummer < T.Zellarten.size() && j < T.Zellarten[Nummer].size()
                               ? T.Zellarten[Nummer][j]
                               : TZellart::Normal;
      Zellformen(F, Zellen[j], Art, {x, y, T.Spalten[j], zh}, ts, R, Fett);
      x += T.Spalten[j];
    }
  };
  if (!T.Kopf.empty()) {
    if (y + zh > Unten) return;
    // Passing Zellarten.size() as the row number is out of range on purpose: header cells then
    // count as Normal.
    Zeile(T.Kopf, TRolle::Tabellenkopf, true, T.Zellarten.size());
    y += zh;
    TForm Strich;
    Strich.Art = TFormart::Pfad;
    Strich.Rolle = TRolle::Tabellenkopf;
    Strich.P[0] = {Links, y};
    Strich.P[1] = {Links + T.Breite, y};
    Strich.Punktzahl = 2;
    Strich.Linie = TFarbe::Tafelrand;
    Strich.Strichbreite = 1;
    F.push_back(Strich);
  }
  for (std::size_t i = 0; i < T.Zellen.size(); ++i) {
    if (y + zh > Unten) return;
    // Markiert counts from 1, so 0 matches no row.
    const bool Markiert = static_cast<int>(i) + 1 == T.Markiert;
    if (Markiert) {
      // Grund, fette Schrift und eine Marke davor: die Zeile ist auch im Graudruck zu finden.
      F.push_back(Rechteckform(TRolle::MarkierteZeile, Links - 0.75 * lh, y,
                               T.Breite + 0.75 * lh + 0.3 * ts, zh, 0.2 * zh, TFarbe::Keine,
                               TFarbe::Markiert, 0));
      F.push_back(MittigerText(TRolle::MarkierteZeile, {Links - 0.4 * lh, y + zh / 2}, Marke,
                               0.6 * ts, false, TFarbe::Text));
    }
    Zeile(T.Zellen[i], Markiert ? TRolle::MarkierteZeile : TRolle::Tabellenzeile, Markiert, i);
    y += zh;
  }
}
