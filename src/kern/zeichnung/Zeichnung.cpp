#include "zeichnung/Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "graph/Gewicht.h"
#include "texte/Zahlformat.h"
#include "texte/Zeichen.h"
#include "zeichnung/Formbau.h"
#include "zeichnung/Schriftmass.h"
#include "zeichnung/Tafelsatz.h"

namespace {

// ---- Formen -------------------------------------------------------------------------------------

TForm Kurvenform(TRolle R, const TLinie& L, TFarbe Farbe, double Breite) {
  TForm F;
  F.Art = TFormart::Pfad;
  F.Rolle = R;
  F.Kurve = true;
  F.P = {L.P0, L.P1, L.P2, L.P3};
  F.Punktzahl = 4;
  F.Linie = Farbe;
  F.Strichbreite = Breite;
  F.RundeEnden = true;
  F.Kante = L.Kante;
  return F;
}

void Stricheln(TForm& F, double Strich, double Luecke) {
  F.Strich = Strich;
  F.Luecke = Luecke;
  F.RundeEnden = false;
}

// ---- Stil der Kanten und Knoten ---------------------------------------------------------

TRolle Kantenrolle(TKantenart A) {
  switch (A) {
    case TKantenart::Betont:
      return TRolle::KanteBetont;
    case TKantenart::Blass:
      return TRolle::KanteBlass;
    case TKantenart::Aktuell:
      return TRolle::KanteAktuell;
    case TKantenart::Abgelehnt:
      return TRolle::KanteAbgelehnt;
    case TKantenart::Normal:
      break;
  }
  return TRolle::Kante;
}

TFarbe Linienfarbe(TKantenart A) {
  switch (A) {
    case TKantenart::Betont:
      return TFarbe::Betont;
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return TFarbe::Blass;
    case TKantenart::Aktuell:
      return TFarbe::Aktuell;
    case TKantenart::Normal:
      break;
  }
  return TFarbe::Kante;
}

// Schrift auf einem Schild in der Farbe der Linie.
TFarbe SchriftAufLinie(TKantenart A) {
  switch (A) {
    case TKantenart::Betont:
      return TFarbe::AufBetont;
    case TKantenart::Aktuell:
      return TFarbe::AufAktuell;
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return TFarbe::Schwarz;
    case TKantenart::Normal:
      break;
  }
  return TFarbe::Hintergrund;
}

double Linienbreite(TKantenart A, double r) {
  switch (A) {
    case TKantenart::Betont:
      return std::max(2.5, 0.15 * r);
    case TKantenart::Blass:
      return std::max(1.0, 0.055 * r);
    case TKantenart::Abgelehnt:
      return std::max(1.3, 0.075 * r);
    case TKantenart::Aktuell:
      return std::max(3.0, 0.19 * r);
    case TKantenart::Normal:
      break;
  }
  return std::max(1.3, 0.075 * r);
}

TForm Kantenform(const TLinie& L, TKantenart A, double r) {
  TForm F = Kurvenform(Kantenrolle(A), L, Linienfarbe(A), Linienbreite(A, r));
  // Verworfen heißt gestrichelt: so ist es auch ohne Farbe von "übrig" zu unterscheiden.
  if (A == TKantenart::Abgelehnt) Stricheln(F, 4 * F.Strichbreite, 3 * F.Strichbreite);
  return F;
}

TForm Pfeilspitze(TPunkt M, TPunkt d, double r, TFarbe Farbe) {
  const TPunkt n{-d.y, d.x};
  const double Laenge = 0.5 * r;
  const double Breite = 0.3 * r;
  const auto Ort = [&](double Vor, double Quer) {
    return TPunkt{M.x + d.x * Vor * Laenge + n.x * Quer, M.y + d.y * Vor * Laenge + n.y * Quer};
  };
  TForm F;
  F.Art = TFormart::Pfad;
  F.Rolle = TRolle::Pfeilspitze;
  F.P = {Ort(0.55, 0), Ort(-0.45, Breite), Ort(-0.25, 0), Ort(-0.45, -Breite)};
  F.Punktzahl = 4;
  F.Geschlossen = true;
  F.Flaeche = Farbe;
  return F;
}

// Die Spitze eines Pfeils im gerichteten Graphen: sie berührt den Rand des Ziels, in der Farbe
// ihrer Linie; betonte Linien haben eine größere, damit die Richtung auch am Beamer zu sehen ist.
TForm Kantenspitze(const TLinie& L, TKantenart A, double r) {
  const TPunkt d = Kurvenrichtung(L, L.Spitze);
  const bool Breit = A == TKantenart::Betont || A == TKantenart::Aktuell;
  const double s = (Breit ? 1.2 : 1.0) * r;
  // Pfeilspitze legt die Spitze 0,55 halbe Längen vor ihre Mitte.
  TForm F = Pfeilspitze(Kurvenpunkt(L, L.Spitze) - d * (0.275 * s), d, s, Linienfarbe(A));
  F.Rolle = TRolle::Kantenspitze;
  F.Kante = L.Kante;
  return F;
}

struct TKnotenstil {
  TRolle Rolle = TRolle::Knoten;
  TFarbe Flaeche = TFarbe::Knotenflaeche;
  TFarbe Rand = TFarbe::Knotenrand;
  TFarbe Schrift = TFarbe::Text;
  double Randbreite = 1;
  bool Gestrichelt = false;
  bool Doppelrand = false;  // besucht, fertig: ein zweiter Ring innen, auch ohne Farbe zu sehen
  bool Aussenring = false;  // geprüft: ein gestrichelter Ring außen, auch ohne Farbe zu sehen
};

TKnotenstil Knotenstil(TKnotenart A, int Farbe, double r) {
  TKnotenstil S;
  S.Randbreite = std::max(1.5, 0.085 * r);
  switch (A) {
    case TKnotenart::Besucht:
    case TKnotenart::Fertig:
      S.Rolle = A == TKnotenart::Fertig ? TRolle::KnotenFertig : TRolle::KnotenBesucht;
      S.Flaeche = TFarbe::Besucht;
      S.Schrift = TFarbe::AufBesucht;
      S.Doppelrand = true;
      break;
    case TKnotenart::Vorlaeufig:
      S.Rolle = TRolle::KnotenVorlaeufig;
      S.Gestrichelt = true;
      break;
    case TKnotenart::Aktuell:
      // Dicker Rand: von "besucht" auch im Graudruck zu unterscheiden.
      S.Rolle = TRolle::KnotenAktuell;
      S.Flaeche = TFarbe::Aktuell;
      S.Schrift = TFarbe::AufAktuell;
      S.Randbreite = std::max(3.0, 0.2 * r);
      break;
    case TKnotenart::Geprueft:
      // Weiß mit breitem Rand und einem Ring außen: weder gefüllt wie "aktuell" noch mit dem
      // inneren Ring von "fertig", und in Blau, das neben Orange und Grün jeder unterscheidet.
      S.Rolle = TRolle::KnotenGeprueft;
      S.Rand = TFarbe::Betont;
      S.Randbreite = std::max(3.0, 0.16 * r);
      S.Aussenring = true;
      break;
    case TKnotenart::Hervorgehoben:
      // Ein breiter Rand in der Farbe des Ergebnisses: die Füllung bleibt der Färbung.
      S.Rand = TFarbe::Betont;
      S.Randbreite = std::max(3.0, 0.2 * r);
      break;
    case TKnotenart::Blass:
      // Dünner Rand und graue Schrift, die noch lesbar bleibt.
      S.Rolle = TRolle::KnotenBlass;
      S.Rand = TFarbe::Blass;
      S.Schrift = TFarbe::Nebentext;
      S.Randbreite = std::max(1.0, 0.045 * r);
      break;
    case TKnotenart::Ungerade:
    case TKnotenart::Normal:
      break;
  }
  if (Farbe > 0) {
    S.Flaeche = Klassenfarbe(Farbe);
    S.Schrift = SchriftAuf(TPalette::Hell()(S.Flaeche));
  }
  return S;
}

// Ein Knoten: Scheibe, Rand, Name; eine Farbe zeigt dazu ihre Nummer unter dem Namen.
void Knotenformen(std::vector<TForm>& F, TPunkt M, double r, const TKnotenstil& S,
                  const std::string& Name, int Platz, int Farbe) {
  TForm Scheibe = Kreisform(S.Rolle, M, r, S.Rand, S.Flaeche, S.Randbreite);
  if (S.Gestrichelt) Stricheln(Scheibe, 0.32 * r, 0.2 * r);
  Scheibe.Platz = Platz;
  F.push_back(Scheibe);
  if (S.Doppelrand) {
    F.push_back(Kreisform(S.Rolle, M, 0.78 * r, S.Rand, TFarbe::Keine, std::max(1.0, 0.05 * r)));
    F.back().Platz = Platz;
  }
  if (S.Aussenring) {
    TForm Ring = Kreisform(S.Rolle, M, 1.28 * r, S.Rand, TFarbe::Keine, std::max(1.5, 0.09 * r));
    Stricheln(Ring, 0.3 * r, 0.18 * r);
    Ring.Platz = Platz;
    F.push_back(Ring);
  }
  // Die Sinnbilder der Steuerzeichen gibt es nur in gewöhnlichen Schnitten, nicht fett, und
  // sie sind in ihrer Schrift klein gezeichnet.
  const bool Sinnbild = Name.size() == 3 && static_cast<unsigned char>(Name[0]) == 0xE2 &&
                        static_cast<unsigned char>(Name[1]) == 0x90;
  const double Groesse = Sinnbild ? 1.8 * r : 1.0 * r;
  if (Farbe > 0) {
    F.push_back(MittigerText(TRolle::Knotenname, {M.x, M.y - 0.2 * r}, Name, 0.8 * Groesse,
                             !Sinnbild, S.Schrift, 1.3 * r));
    F.back().Platz = Platz;
    F.push_back(MittigerText(TRolle::Farbnummer, {M.x, M.y + 0.5 * r}, std::to_string(Farbe),
                             0.46 * r, true, S.Schrift, 1.0 * r));
  } else {
    F.push_back(MittigerText(TRolle::Knotenname, M, Name, Groesse, !Sinnbild, S.Schrift, 1.6 * r));
  }
  F.back().Platz = Platz;
}

// Ein Schild mit Nummer: ein Rechteck mit kleinen Ecken in der Farbe der Linie, mit einem Saum
// im Grund, der es von Linien darunter abhebt. Die Gradzahl ist dagegen rund.
void Nummernschild(std::vector<TForm>& F, TPunkt M, double b, double h, const std::string& Text,
                   TFarbe Grund, TFarbe Schrift, int Kante) {
  const double s = 0.08 * h;
  F.push_back(Rechteckform(TRolle::Schrittnummer, M.x - b / 2 - s, M.y - h / 2 - s, b + 2 * s,
                           h + 2 * s, 0.2 * h + s, TFarbe::Keine, TFarbe::Hintergrund, 0));
  F.push_back(Rechteckform(TRolle::Schrittnummer, M.x - b / 2, M.y - h / 2, b, h, 0.2 * h,
                           TFarbe::Keine, Grund, 0));
  F.push_back(
      MittigerText(TRolle::Schrittnummer, M, Text, Nummernschrift(h), true, Schrift, b - 0.2 * h));
  for (std::size_t i = F.size() - 3; i < F.size(); ++i)
    F[i].Kante = Kante;
}

// Ein Gewicht: eine Pille im Grund mit dünnem Rand, die Zahl gewöhnlich gesetzt.
void Gewichtsschild(std::vector<TForm>& F, TPunkt M, double b, double h, const std::string& Text,
                    int Kante) {
  F.push_back(Rechteckform(TRolle::Gewicht, M.x - b / 2, M.y - h / 2, b, h, h / 2,
                           TFarbe::Nebentext, TFarbe::Hintergrund, std::max(0.8, 0.06 * h)));
  F.push_back(
      MittigerText(TRolle::Gewicht, M, Text, Gewichtsschrift(h), false, TFarbe::Text, b - 0.3 * h));
  F[F.size() - 2].Kante = Kante;
  F.back().Kante = Kante;
}

// Was neben einem Knoten steht: im ungerichteten Graphen der Grad, hervorgehoben, wenn er
// ungerade ist; im gerichteten "Eingangsgrad/Ausgangsgrad", hervorgehoben, wenn sie sich
// unterscheiden. Beides ist, was ein Eulerkreis an diesem Knoten verlangt.
struct TGradschild {
  std::string Text;
  bool Markiert = false;
};
TGradschild Gradschild(bool Gerichtet, int Grad, int Eingang, int Ausgang) {
  if (!Gerichtet) return {std::to_string(Grad), Grad % 2 != 0};
  return {std::to_string(Eingang) + "/" + std::to_string(Ausgang), Eingang != Ausgang};
}

// Hervorgehobene Gradzahlen stehen in einer runden Scheibe mit Rand, die übrigen schlicht grau.
void Gradformen(std::vector<TForm>& F, TPunkt Ort, const TGradschild& Schild, double r) {
  const std::string& Text = Schild.Text;
  if (!Schild.Markiert) {
    F.push_back(MittigerText(TRolle::Grad, Ort, Text, 0.5 * r, false, TFarbe::Nebentext));
    return;
  }
  const double Groesse = 0.45 * r;
  const double Radius = std::max(0.36 * r, Textbreite(Text, Groesse, true) / 2 + 0.1 * r);
  F.push_back(Kreisform(TRolle::GradUngerade, Ort, Radius + 0.06 * r, TFarbe::Keine,
                        TFarbe::Hintergrund, 0));
  F.push_back(Kreisform(TRolle::GradUngerade, Ort, Radius, TFarbe::Knotenrand, TFarbe::Ungerade,
                        std::max(0.8, 0.04 * r)));
  F.push_back(MittigerText(TRolle::GradUngerade, Ort, Text, Groesse, true, TFarbe::AufUngerade));
}

void Markenformen(std::vector<TForm>& F, TPunkt M, double Radius, double Breite) {
  TForm Marke = Kreisform(TRolle::LosesEnde, M, Radius, TFarbe::Text, TFarbe::Hintergrund, Breite);
  Stricheln(Marke, 3 * Breite, 2 * Breite);
  F.push_back(Marke);
}

// ---- Legende ------------------------------------------------------------------------------

// Breite des Musters eines Eintrags, in Zeilenhöhen.
double Musterbreite(const TLegendeneintrag& E) {
  if (E.Muster == TMuster::Farben) return 1.3 * static_cast<double>(E.Farben.size()) - 0.3;
  return 2.0;
}

double Eintragsbreite(const TLegendeneintrag& E, double Textbreite, double h) {
  return (Musterbreite(E) + 0.6) * h + Textbreite;
}

// Zeilen der Legende bei gegebenen Breiten der Einträge (mit Abstand 1,5 h dazwischen).
std::vector<std::vector<std::size_t>> Legendenzeilen(const std::vector<double>& Breiten, double h,
                                                     double Innen) {
  std::vector<std::vector<std::size_t>> Z(1);
  double x = 0;
  for (std::size_t i = 0; i < Breiten.size(); ++i) {
    const double b = Breiten[i] + 1.5 * h;
    if (x > 0 && x + b > Innen) {
      Z.emplace_back();
      x = 0;
    }
    Z.back().push_back(i);
    x += b;
  }
  return Z;
}

// Das Muster eines Eintrags in seinem Feld (Musterbreite Zeilenhöhen breit) um die Mitte.
void Musterformen(std::vector<TForm>& F, const TLegendeneintrag& E, double x, double Mitte,
                  double lh, char Trenner) {
  const std::size_t Anfang = F.size();
  const double f = 0.8 * lh;  // Höhe des Feldes
  const TPunkt M{x + lh, Mitte};
  switch (E.Muster) {
    case TMuster::Linie:
    case TMuster::Pfeil: {
      TLinie L;
      L.P0 = {x, Mitte};
      L.P3 = {x + 2 * lh, Mitte};
      L.P1 = L.P0;
      L.P2 = L.P3;
      F.push_back(Kantenform(L, E.Kante, f));
      if (E.Muster == TMuster::Pfeil)
        F.push_back(Pfeilspitze(M, {1, 0}, 1.5 * f, Linienfarbe(E.Kante)));
      break;
    }
    case TMuster::Knoten: {
      TKnotenstil S = Knotenstil(E.Knoten, 0, 0.6 * f);
      if (E.OhneFuellung) S.Flaeche = TFarbe::Knotenflaeche;
      Knotenformen(F, M, 0.6 * f, S, "", 0, 0);
      F.pop_back();  // ohne Namen
      break;
    }
    case TMuster::Schrittnummer:
      Nummernschild(F, M, Nummernbreite("1", 1.2 * f), 1.2 * f, "1", TFarbe::Betont,
                    TFarbe::AufBetont, 0);
      break;
    case TMuster::Gewicht: {
      const std::string T = std::string("2") + Trenner + "5";
      Gewichtsschild(F, M, Gewichtsbreite(T, 1.1 * f), 1.1 * f, T, 0);
      break;
    }
    case TMuster::Gradzahl:
      Gradformen(F, M, Gradschild(E.Gerichtet, 4, 2, 2), 1.8 * f);
      break;
    case TMuster::Gradmarke:
      Gradformen(F, M, Gradschild(E.Gerichtet, 3, 2, 1), 1.8 * f);
      break;
    case TMuster::Marke:
      Markenformen(F, M, 0.6 * f, 1.2);
      break;
    case TMuster::Farben:
      for (std::size_t i = 0; i < E.Farben.size(); ++i) {
        const TPunkt C{x + 0.5 * lh + 1.3 * lh * static_cast<double>(i), Mitte};
        const int Farbe = E.Farben[i];
        const TKnotenstil S = Knotenstil(TKnotenart::Normal, Farbe, 0.5 * lh);
        F.push_back(Kreisform(TRolle::Legende, C, 0.5 * lh, TFarbe::Knotenrand, S.Flaeche, 1.2));
        F.push_back(MittigerText(TRolle::Legende, C, std::to_string(Farbe), 0.55 * lh, true,
                                 S.Schrift, 0.85 * lh));
      }
      break;
  }
  for (std::size_t i = Anfang; i < F.size(); ++i) {
    F[i].Rolle = TRolle::Legende;
    F[i].Kante = 0;
    F[i].Platz = 0;
  }
}

// ---- Aufteilung ---------------------------------------------------------------------------

struct TMasse {
  double Rand = 8;
  double Grundschrift = 12;
  double Legendenschrift = 11;
  double Innen = 1;
};

TMasse Masse(double W, double H) {
  TMasse M;
  M.Rand = std::clamp(std::min(W, H) * 0.025, 6.0, 20.0);
  M.Grundschrift = std::clamp(H * 0.032, 12.0, 26.0);
  M.Legendenschrift = std::max(11.0, 0.72 * M.Grundschrift);
  M.Innen = std::max(1.0, W - 2 * M.Rand);
  return M;
}

struct TUnterschriftsatz {
  std::vector<std::string> Zeilen;
  double Groesse = 12;
  double Hoehe = 0;
};

// Lange Wege brechen an ihren Bindestrichen um; mehr als drei Zeilen machen die Schrift kleiner.
TUnterschriftsatz SetzeUnterschrift(const std::string& Text, const TMasse& M) {
  TUnterschriftsatz S;
  S.Groesse = M.Grundschrift;
  S.Hoehe = Zeilenhoehe(M.Grundschrift);
  if (Text.empty()) return S;
  for (double Pixel = M.Grundschrift;; Pixel -= 1) {
    S.Groesse = Pixel;
    S.Zeilen = Umbrechen(Text, Pixel, true, M.Innen);
    if (S.Zeilen.size() <= 3 || Pixel <= 10) break;
  }
  S.Hoehe = std::max(S.Hoehe, static_cast<double>(S.Zeilen.size()) * Zeilenhoehe(S.Groesse));
  return S;
}

// Eine Tabelle Runde für Runde hat viele Spalten: sie darf breiter werden als die Daten.
double Tafelanteil(const TBildzustand& Z) {
  return Z.Tabelle.Kopf.size() > 4 ? 0.45 : 0.34;
}

// Die Tafel in der kleinsten Schrift, solange sie so in 0,7 der Breite und in die Höhe passt,
// sonst kleiner, bis sie passt: lieber klein als abgeschnitten.
TTafelsatz PassendeTafel(const TBildzustand& Z, const TUebersetzer& Text, double ls,
                         std::pair<double, double> Platz, double Kleinste) {
  const double W = Platz.first;
  const double Hoehe = Platz.second;
  const double lh = Zeilenhoehe(ls);
  const double Hoechstbreite = Tafelanteil(Z) * W - 2 * lh;
  // Wie viel größer die Tafel ist als ihr Platz (unter 1: zu groß).
  const auto Anteil = [&](const TTafelsatz& T) {
    return std::min(0.7 * W / (T.Breite + 2 * lh), Hoehe / (T.Hoehe + 1.2 * lh));
  };
  // Die Zeilen über der Tabelle bleiben in ihrer Schrift: so braucht es mehr als einen Versuch.
  double Schrift = Kleinste;
  TTafelsatz T = SetzeTafel(Z, Text, ls, Hoechstbreite, Schrift);
  for (int Versuch = 0; Versuch < 4 && Anteil(T) < 1; ++Versuch) {
    Schrift *= 0.98 * Anteil(T);
    T = SetzeTafel(Z, Text, ls, Hoechstbreite, Schrift);
  }
  return Anteil(T) < 1 ? SetzeTafel(Z, Text, ls, Hoechstbreite) : T;
}

double Legendenhoehe(std::size_t Zeilen, double h) {
  return static_cast<double>(Zeilen) * 1.4 * h;
}

void Ablehnungsformen(TZeichnung& Z, const TZeichenangaben& A) {
  const double W = Z.Breite;
  const double H = Z.Hoehe;
  const double Kurz = std::min(W, H);
  const double Breite = std::min(W * 0.85, 42.0 * std::clamp(Kurz * 0.032, 13.0, 22.0));
  const double Haupt = std::clamp(Kurz * 0.034, 13.0, 22.0);
  const double Neben = std::clamp(Kurz * 0.026, 11.0, 17.0);
  const std::vector<std::string> T = Umbrechen(A.Ablehnung, Haupt, true, Breite);
  const std::vector<std::string> N = A.AblehnungHinweis.empty()
                                         ? std::vector<std::string>{}
                                         : Umbrechen(A.AblehnungHinweis, Neben, false, Breite);
  const double Luft = Zeilenhoehe(Haupt);
  const double TH = static_cast<double>(T.size()) * Zeilenhoehe(Haupt);
  const double NH = static_cast<double>(N.size()) * Zeilenhoehe(Neben);
  const double Hoehe = TH + (N.empty() ? 0 : NH + Luft / 2);
  const double x = (W - Breite) / 2;
  const double y = (H - Hoehe) / 2;
  // Ein Balken links zeigt, dass hier statt des Bildes eine Meldung steht.
  Z.Formen.push_back(Rechteckform(TRolle::Ablehnung, x - Luft, y, 0.25 * Luft, Hoehe, 0,
                                  TFarbe::Keine, TFarbe::Aktuell, 0));
  for (std::size_t i = 0; i < T.size(); ++i) {
    Z.Formen.push_back(Textform(
        TRolle::Ablehnung, {x, y + static_cast<double>(i) * Zeilenhoehe(Haupt) + Oberlaenge(Haupt)},
        T[i], Haupt, true, TFarbe::Text));
  }
  for (std::size_t i = 0; i < N.size(); ++i) {
    Z.Formen.push_back(Textform(
        TRolle::AblehnungHinweis,
        {x, y + TH + Luft / 2 + static_cast<double>(i) * Zeilenhoehe(Neben) + Oberlaenge(Neben)},
        N[i], Neben, false, TFarbe::Nebentext));
  }
}

}  // namespace

std::vector<std::string> Gewichtstexte(const TGraph& G, char Trenner) {
  std::vector<std::string> T;
  if (!G.HatGewichte()) return T;
  for (int k = 1; k <= G.AnzKanten; ++k)
    T.push_back(Gewichtstext(G.Gewichte[k].Tausendstel, Trenner));
  return T;
}

TLaufbedarf Laufbedarf(const TGraph& G, const std::vector<const TBildzustand*>& Lauf,
                       const TUebersetzer& Text) {
  constexpr std::size_t Hoechstens = 40;
  TLaufbedarf B;
  std::set<std::string> Unterschriften;
  std::set<std::vector<double>> Legenden;
  const double h = Zeilenhoehe(1);
  for (const TBildzustand* Z : Lauf) {
    B.TafelEm = std::max(B.TafelEm, Tafelbreite(*Z, Text, 1));
    B.TafelAnteil = std::max(B.TafelAnteil, Tafelanteil(*Z));
    Unterschriften.insert(Uebersetzt(Text, Z->Unterschrift));
    // Mit Grad: das ist die längere Legende, so reicht der Platz auch ohne.
    std::vector<double> Breiten;
    for (const TLegendeneintrag& E : Legendeneintraege(G, *Z, true))
      Breiten.push_back(Eintragsbreite(E, Textbreite(Uebersetzt(Text, E.Text), 1), h));
    if (Legenden.size() < Hoechstens) Legenden.insert(Breiten);
  }
  B.Unterschriften.assign(Unterschriften.begin(), Unterschriften.end());
  std::stable_sort(B.Unterschriften.begin(), B.Unterschriften.end(),
                   [](const std::string& a, const std::string& b) {
                     return Textbreite(a, 1, true) > Textbreite(b, 1, true);
                   });
  if (B.Unterschriften.size() > Hoechstens) B.Unterschriften.resize(Hoechstens);
  B.Legenden.assign(Legenden.begin(), Legenden.end());
  return B;
}

namespace {

// Die Legende gesetzt: ihre Einträge, deren Texte und Breiten, verteilt auf Zeilen.
struct TLegendensatz {
  std::vector<TLegendeneintrag> Eintraege;
  std::vector<std::string> Texte;
  std::vector<double> Breiten;
  std::vector<std::vector<std::size_t>> Zeilen;
};

TLegendensatz SetzeLegende(const TGraph& G, const TBildzustand& Z, const TZeichenangaben& A,
                           const TMasse& M) {
  const double ls = M.Legendenschrift;
  const double lh = Zeilenhoehe(ls);
  TLegendensatz L;
  L.Eintraege = Legendeneintraege(G, Z, A.MitGrad);
  for (const TLegendeneintrag& E : L.Eintraege) {
    L.Texte.push_back(Uebersetzt(A.Text, E.Text));
    L.Breiten.push_back(Eintragsbreite(E, Textbreite(L.Texte.back(), ls), lh));
  }
  L.Zeilen = Legendenzeilen(L.Breiten, lh, M.Innen);
  return L;
}

// Wie viel Platz Legende, Unterschrift und Tafel bekommen: mindestens eine Zeile, im Lauf so
// viel wie sein größter Schritt, so rückt das Bild nicht, wenn ein Befehl sein Ergebnis
// einzeichnet oder ein Schritt eine längere Legende hat. Reserviert der Lauf eine Tafel, bleibt
// ihr Platz frei, auch wenn dieser Stand keine hat.
struct TRandbedarf {
  std::size_t Legendenzeilen = 0;
  double Unterschrifthoehe = 0;
  double Tafelbreite = 0;
};

TRandbedarf Randbedarf(const TZeichenangaben& A, const TMasse& M, double W, TRandbedarf B) {
  if (A.Lauf == nullptr) return B;
  const double ls = M.Legendenschrift;
  const double lh = Zeilenhoehe(ls);
  for (const std::vector<double>& L : A.Lauf->Legenden) {
    std::vector<double> Breiten(L);
    for (double& b : Breiten)
      b *= ls;
    B.Legendenzeilen = std::max(B.Legendenzeilen, Legendenzeilen(Breiten, lh, M.Innen).size());
  }
  for (const std::string& U : A.Lauf->Unterschriften)
    B.Unterschrifthoehe = std::max(B.Unterschrifthoehe, SetzeUnterschrift(U, M).Hoehe);
  if (A.Lauf->TafelEm > 0 && A.TafelImBild)
    B.Tafelbreite =
        std::max(B.Tafelbreite, std::min(A.Lauf->TafelAnteil * W, A.Lauf->TafelEm * ls + 2 * lh));
  return B;
}

// Die Kanten in Schichten (Hervorgehobenes liegt oben) und die Spitzen der Pfeile.
void Kantenformen(const TZeichnung& Bild, const TBildzustand& Z, std::vector<TForm>& F) {
  const TGeometrie& Geo = Bild.Geo;
  const double r = Geo.Knotenradius;
  for (TKantenart Schicht : {TKantenart::Blass, TKantenart::Abgelehnt, TKantenart::Normal,
                             TKantenart::Betont, TKantenart::Aktuell}) {
    for (const TLinie& L : Geo.Linien) {
      if (Z.Kantenart(L.Kante) != Schicht) continue;
      F.push_back(Kantenform(L, Schicht, r));
      if (Geo.Gerichtet) F.push_back(Kantenspitze(L, Schicht, r));
    }
  }
  for (const TPfeilort& O : Bild.Pfeile) {
    const TLinie& L = Geo.Linien[O.Linie];
    TPunkt d = Kurvenrichtung(L, O.t);
    if (!O.Vorwaerts) d = {-d.x, -d.y};
    F.push_back(Pfeilspitze(Kurvenpunkt(L, O.t), d, r, Linienfarbe(Z.Kantenart(L.Kante))));
    F.back().Kante = L.Kante;
  }
}

// Lose Enden als gestrichelte Marken mit ihrem Zeichen, dann die Knoten.
void EndenUndKnoten(const TGeometrie& Geo, const TBildzustand& Z, std::vector<TForm>& F) {
  const double r = Geo.Knotenradius;
  for (const TEndeort& E : Geo.Enden) {
    if (Z.Endeart(E.Zeichen) == TKnotenart::Ungerade) {
      F.push_back(Kreisform(TRolle::UngeraderRing, E.Mitte, Geo.Enderadius + 0.14 * r,
                            TFarbe::Ungerade, TFarbe::Keine, 0.22 * r));
    }
    Markenformen(F, E.Mitte, Geo.Enderadius, std::max(1.2, 0.06 * r));
    F.push_back(MittigerText(TRolle::Endename, E.Mitte, Bildzeichen(E.Zeichen), 0.8 * r, false,
                             TFarbe::Text, 1.6 * Geo.Enderadius));
  }
  for (const TKnotenort& K : Geo.Knoten) {
    const TKnotenart Art = Z.Knotenart(K.Platz);
    if (Art == TKnotenart::Ungerade) {
      // Ein Ring außen, damit der Knoten selbst lesbar bleibt.
      F.push_back(Kreisform(TRolle::UngeraderRing, K.Mitte, 1.16 * r, TFarbe::Ungerade,
                            TFarbe::Keine, 0.24 * r));
      F.back().Platz = K.Platz;
    }
    const int Farbe = Z.Farbe(K.Platz);
    Knotenformen(F, K.Mitte, r, Knotenstil(Art, Farbe, r), Bildzeichen(K.Zeichen), K.Platz, Farbe);
  }
}

// Gradzahlen, Gewichte und die Nummern der Schritte.
// Gradmass: so groß wie der Knotenradius, auf Papier größer für die Mindestschrift.
void Schildformen(const TZeichnung& Bild, const TBildzustand& Z, bool MitGrad, double Gradmass,
                  std::vector<TForm>& F) {
  const TGeometrie& Geo = Bild.Geo;
  const double r = Gradmass;
  if (MitGrad) {
    for (const TKnotenort& K : Geo.Knoten) {
      const std::size_t Anfang = F.size();
      Gradformen(F, K.Gradort, Gradschild(Geo.Gerichtet, K.Grad, K.Eingang, K.Ausgang), r);
      for (std::size_t i = Anfang; i < F.size(); ++i)
        F[i].Platz = K.Platz;
    }
    for (const TEndeort& E : Geo.Enden)
      Gradformen(F, E.Gradort, Gradschild(Geo.Gerichtet, E.Grad, E.Eingang, E.Ausgang), r);
  }
  for (const TGewichtsort& O : Bild.Gewichte)
    Gewichtsschild(F, O.Mitte, O.Breite, O.Hoehe, O.Text, Geo.Linien[O.Linie].Kante);
  for (const TPfeilort& O : Bild.Pfeile) {
    const TLinie& L = Geo.Linien[O.Linie];
    const TKantenart Art = Z.Kantenart(L.Kante);
    Nummernschild(F, O.Schild, O.Breite, O.Hoehe, std::to_string(O.Nummer), Linienfarbe(Art),
                  SchriftAufLinie(Art), L.Kante);
  }
}

// Die Zeilen der Legende mittig: erst verteilen, dann zeichnen.
void Legendenformen(const TLegendensatz& L, const TRechteck& Feld, const TMasse& M,
                    char Dezimaltrenner, std::vector<TForm>& F) {
  const double ls = M.Legendenschrift;
  const double lh = Zeilenhoehe(ls);
  for (std::size_t z = 0; z < L.Zeilen.size(); ++z) {
    double Summe = 0;
    for (std::size_t i : L.Zeilen[z])
      Summe += L.Breiten[i] + 1.5 * lh;
    double x = Feld.x + Feld.Breite / 2 - (Summe - 1.5 * lh) / 2;
    const double y = Feld.y + static_cast<double>(z) * 1.4 * lh + 0.2 * lh;
    for (std::size_t i : L.Zeilen[z]) {
      const TLegendeneintrag& E = L.Eintraege[i];
      Musterformen(F, E, x, y + 0.5 * lh, lh, Dezimaltrenner);
      F.push_back(Textform(TRolle::Legende,
                           {x + (Musterbreite(E) + 0.6) * lh, y + 0.5 * lh + Mittenversatz(ls)},
                           L.Texte[i], ls, false, TFarbe::Text));
      x += L.Breiten[i] + 1.5 * lh;
    }
  }
}

}  // namespace

TZeichnung BaueZeichnung(const TGraph& G, const TBildzustand& Z, const TLage& Lage,
                         const TZeichenangaben& A) {
  TZeichnung Bild;
  const double W = std::max(1.0, A.Breite);
  const double H = std::max(1.0, A.Hoehe);
  Bild.Breite = W;
  Bild.Hoehe = H;
  Bild.Formen.reserve(64 + 8 * static_cast<std::size_t>(G.AnzKanten));
  Bild.Formen.push_back(
      Rechteckform(TRolle::Hintergrund, 0, 0, W, H, 0, TFarbe::Keine, TFarbe::Hintergrund, 0));
  if (!A.Ablehnung.empty()) {
    Ablehnungsformen(Bild, A);
    return Bild;
  }
  TMasse M = Masse(W, H);
  M.Grundschrift = std::max(M.Grundschrift, A.Mindestschrift);
  M.Legendenschrift = std::max(M.Legendenschrift, A.Mindestschrift);
  const double ls = M.Legendenschrift;
  const double lh = Zeilenhoehe(ls);
  double Unten = H - M.Rand;
  const double Kleinste = std::max(A.Mindestschrift, KleinsteBildschrift);

  const TLegendensatz Legende = SetzeLegende(G, Z, A, M);
  Bild.Unterschrift = Uebersetzt(A.Text, Z.Unterschrift);
  const TUnterschriftsatz Satz = SetzeUnterschrift(Bild.Unterschrift, M);
  TRandbedarf B = Randbedarf(A, M, W, {Legende.Zeilen.size(), Satz.Hoehe, 0});
  const double LH = Legendenhoehe(B.Legendenzeilen, lh);
  const TRechteck Legendenfeld{M.Rand, Unten - LH, M.Innen, LH};
  Unten -= LH + 0.4 * M.Rand;
  const TRechteck Unterschriftfeld{M.Rand, Unten - B.Unterschrifthoehe, M.Innen,
                                   B.Unterschrifthoehe};
  Unten -= B.Unterschrifthoehe + 0.5 * M.Rand;
  // Steht die Tafel neben dem Bild (die Seite auf dem Telefon), bekommt der Graph ihren Platz.
  const TTafelsatz Tafel =
      A.TafelImBild ? PassendeTafel(Z, A.Text, ls, {W, Unten - M.Rand}, Kleinste) : TTafelsatz{};
  // Passt sie nicht einmal klein gesetzt, bekommt sie den Platz, den sie braucht: gekürzte Köpfe
  // und Werte liest niemand.
  if (!Tafel.Leer())
    B.Tafelbreite = std::max(B.Tafelbreite, std::min(0.7 * W, Tafel.Breite + 2 * lh));
  double Rechts = W - M.Rand;
  if (B.Tafelbreite > 0) {
    if (!Tafel.Leer()) {
      Bild.Tafelfeld = {Rechts - B.Tafelbreite, M.Rand, B.Tafelbreite,
                        std::min(Unten - M.Rand, Tafel.Hoehe + 1.2 * lh)};
    }
    Rechts -= B.Tafelbreite + M.Rand;
  }

  Bild.Grafik = {M.Rand, M.Rand, std::max(1.0, Rechts - M.Rand), std::max(1.0, Unten - M.Rand)};
  // Unvergrößert zählt der Abstand der Knoten nicht: dort passt der übliche Radius immer.
  const double Abstand = A.Vergroesserung > 1 ? KleinsterKnotenabstand(G, Lage) : 2;
  Bild.Geo = BerechneGeometrie(
      G, Lage, Bild.Grafik,
      A.Knotenradius > 0 ? A.Knotenradius
                         : Knotenradius(Bild.Grafik, Abstand, A.Vergroesserung, G.AnzKnoten),
      Kleinste, A.Ausschnitt);
  const double r = Bild.Geo.Knotenradius;
  TSchildmasse SM;
  SM.Fest = A.Mindestschrift > 0;
  // Gewichte, Nummern und Gradzahlen nie kleiner als die kleinste Schrift; auf dem Schirm auch
  // nicht in der kleineren Wahl der Schilder (80 %), auf Papier gibt es die nicht.
  const double Wahl = SM.Fest ? 1 : 0.8;
  SM.Nummernhoehe = std::max(0.84 * r, Kleinste / (Wahl * Nummernschrift(1)));
  SM.Gewichtshoehe = std::max(0.72 * r, Kleinste / (Wahl * Gewichtsschrift(1)));
  // Gradzahlen stehen in 0,45 r bis 0,5 r: sie wachsen mit einem größeren Maß.
  const double Gradmass = std::max(r, Kleinste / 0.45);
  // Wo Grade stehen könnten, bleibt frei, auch wenn dieses Bild sie nicht zeigt: so liegen die
  // Schilder bei jedem Befehl an denselben Orten.
  SM.MitGrad = A.MitGrad;
  TSchilder Schilder = LegeSchilder(Bild.Geo, Z.Pfeile, Gewichtstexte(G, A.Dezimaltrenner), SM);
  Bild.Pfeile = std::move(Schilder.Pfeile);
  Bild.Gewichte = std::move(Schilder.Gewichte);
  std::vector<TForm>& F = Bild.Formen;
  Kantenformen(Bild, Z, F);
  EndenUndKnoten(Bild.Geo, Z, F);
  Schildformen(Bild, Z, A.MitGrad && !Z.OhneGrade, Gradmass, F);
  for (std::size_t i = 0; i < Satz.Zeilen.size(); ++i) {
    F.push_back(
        Textform(TRolle::Unterschrift,
                 {W / 2, Unterschriftfeld.y + static_cast<double>(i) * Zeilenhoehe(Satz.Groesse) +
                             Oberlaenge(Satz.Groesse)},
                 Satz.Zeilen[i], Satz.Groesse, true, TFarbe::Text, TAnker::Mitte));
  }
  Legendenformen(Legende, Legendenfeld, M, A.Dezimaltrenner, F);
  if (Bild.Tafelfeld.Breite > 0) {
    Tafelformen(F, Tafel, Bild.Tafelfeld, ls);
    for (const TTafelzeile& T : Tafel.Zeilen)
      Bild.Tafelzeilen.push_back(T.Text);
  }
  return Bild;
}
