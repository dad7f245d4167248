#include "zeichnung/Farbtafel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TRgb Rgb(std::uint32_t Wert) {
  return {static_cast<std::uint8_t>(Wert >> 16), static_cast<std::uint8_t>(Wert >> 8),
          static_cast<std::uint8_t>(Wert)};
}

// Okabe–Ito ohne Schwarz und drei Farben nach Paul Tol für Färbungen mit bis zu zehn Farben; die
// Nummer im Knoten unterscheidet sie ohnehin. Orange, Grün und Zinnober zuletzt: So heißen schon
// ungerader Grad, besucht und aktuell, und die üblichen Färbungen mit bis zu vier Farben sollen
// damit nicht zu verwechseln sein.
constexpr std::array<TRgb, AnzahlKlassen> Klassen{
    Rgb(0x56B4E9), Rgb(0xF0E442), Rgb(0xCC79A7), Rgb(0x0072B2), Rgb(0xDDCC77),
    Rgb(0x882255), Rgb(0x332288), Rgb(0x009E73), Rgb(0xE69F00), Rgb(0xD55E00)};

void SetzeKlassen(TPalette& P) {
  for (int i = 0; i < AnzahlKlassen; ++i)
    P[Klassenfarbe(i + 1)] = Klassen[static_cast<std::size_t>(i)];
}

double Linear(std::uint8_t Kanal) {
  const double c = Kanal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Leuchtdichte(TRgb F) {
  return 0.2126 * Linear(F.Rot) + 0.7152 * Linear(F.Gruen) + 0.0722 * Linear(F.Blau);
}

// Heller wie QColor::lighter: der Hellwert (HSV) mal Faktor; über 255 geht es ins Weiße.
TRgb Heller(TRgb F, double Faktor) {
  const double Groesster = std::max({F.Rot, F.Gruen, F.Blau});
  if (Groesster == 0) {
    const auto g = static_cast<std::uint8_t>(std::clamp(std::lround(Faktor - 1), 0L, 255L));
    return {g, g, g};
  }
  double v = Groesster * Faktor;
  double Entsaettigung = 0;
  if (v > 255) {
    Entsaettigung = std::min(1.0, (v - 255) / 255);
    v = 255;
  }
  const auto Kanal = [&](std::uint8_t c) {
    const double Neu = c / Groesster * v;
    return static_cast<std::uint8_t>(std::lround(Neu + (255 - Neu) * Entsaettigung));
  };
  return {Kanal(F.Rot), Kanal(F.Gruen), Kanal(F.Blau)};
}

}  // namespace

TFarbe Klassenfarbe(int Nummer) {
  const int i = ((std::max(1, Nummer) - 1) % AnzahlKlassen);
  return static_cast<TFarbe>(static_cast<int>(TFarbe::Klasse1) + i);
}

TPalette TPalette::Hell() {
  TPalette P;
  P[TFarbe::Keine] = Rgb(0xFFFFFF);
  P[TFarbe::Hintergrund] = Rgb(0xFFFFFF);
  P[TFarbe::Text] = Rgb(0x1A1A1A);
  P[TFarbe::Nebentext] = Rgb(0x5C5C5C);
  P[TFarbe::Kante] = Rgb(0x404040);
  P[TFarbe::Blass] = Rgb(0x8C8C8C);  // heller als #8C8C8C hätte weniger als 3 : 1
  P[TFarbe::Betont] = Rgb(0x0072B2);
  P[TFarbe::AufBetont] = Rgb(0xFFFFFF);
  P[TFarbe::Aktuell] = Rgb(0xC24F00);  // Zinnoberrot, dunkler: Weiß darauf 4,8 : 1
  P[TFarbe::AufAktuell] = Rgb(0xFFFFFF);
  P[TFarbe::Ungerade] = Rgb(0xB97F00);  // Orange, dunkler: 3,4 : 1 gegen Weiß
  P[TFarbe::AufUngerade] = Rgb(0x000000);
  P[TFarbe::Besucht] = Rgb(0x009E73);  // Blaugrün
  P[TFarbe::AufBesucht] = Rgb(0x000000);
  P[TFarbe::Knotenflaeche] = Rgb(0xFFFFFF);
  P[TFarbe::Knotenrand] = Rgb(0x1A1A1A);
  P[TFarbe::Tafel] = Rgb(0xF2F2F2);
  P[TFarbe::Tafelrand] = Rgb(0x8C8C8C);
  P[TFarbe::Markiert] = Rgb(0xFFE08A);
  P[TFarbe::Schwarz] = Rgb(0x000000);
  P[TFarbe::Weiss] = Rgb(0xFFFFFF);
  SetzeKlassen(P);
  return P;
}

TPalette TPalette::Dunkel(TRgb Grund) {
  TPalette P;
  P[TFarbe::Keine] = Grund;
  P[TFarbe::Hintergrund] = Grund;
  P[TFarbe::Text] = Rgb(0xF0F0F0);
  P[TFarbe::Nebentext] = Rgb(0xBEBEBE);
  P[TFarbe::Kante] = Rgb(0xC8C8C8);
  P[TFarbe::Blass] = Rgb(0x8A8A8A);
  P[TFarbe::Betont] = Rgb(0x56B4E9);  // Himmelblau: auf Dunkel heller als Blau
  P[TFarbe::AufBetont] = Rgb(0x000000);
  P[TFarbe::Aktuell] = Rgb(0xE36C1A);
  P[TFarbe::AufAktuell] = Rgb(0x000000);
  P[TFarbe::Ungerade] = Rgb(0xE69F00);
  P[TFarbe::AufUngerade] = Rgb(0x000000);
  P[TFarbe::Besucht] = Rgb(0x009E73);
  P[TFarbe::AufBesucht] = Rgb(0x000000);
  P[TFarbe::Knotenflaeche] = Heller(Grund, 1.35);
  P[TFarbe::Knotenrand] = Rgb(0xF0F0F0);
  P[TFarbe::Tafel] = Heller(Grund, 1.4);
  P[TFarbe::Tafelrand] = Rgb(0x8A8A8A);
  P[TFarbe::Markiert] = Rgb(0x6B5300);
  P[TFarbe::Schwarz] = Rgb(0x000000);
  P[TFarbe::Weiss] = Rgb(0xFFFFFF);
  SetzeKlassen(P);
  return P;
}

TPalette TPalette::Fuer(TRgb Grund) {
  // Wie QColor::lightness: Mittel aus größtem und kleinstem Kanal.
  const int Helligkeit = (std::max({Grund.Rot, Grund.Gruen, Grund.Blau}) +
                          std::min({Grund.Rot, Grund.Gruen, Grund.Blau})) /
                         2;
  return Helligkeit < 128 ? Dunkel(Grund) : Hell();
}

double Kontrast(TRgb a, TRgb b) {
  const double x = Leuchtdichte(a);
  const double y = Leuchtdichte(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TFarbe SchriftAuf(TRgb Grund) {
  return Kontrast(Grund, Rgb(0x000000)) >= Kontrast(Grund, Rgb(0xFFFFFF)) ? TFarbe::Schwarz
                                                                          : TFarbe::Weiss;
}

std::string Hexfarbe(TRgb F) {
  static constexpr char Ziffern[] = "0123456789abcdef";
  std::string T = "#";
  for (std::uint8_t c : {F.Rot, F.Gruen, F.Blau}) {
    T += Ziffern[c >> 4];
    T += Ziffern[c & 15];
  }
  return T;
}
