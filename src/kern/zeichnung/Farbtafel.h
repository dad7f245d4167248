#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TRgb {
  std::uint8_t Rot = 0;
  std::uint8_t Gruen = 0;
  std::uint8_t Blau = 0;

  bool operator==(const TRgb&) const = default;
};

// Die Farben, die eine Zeichnung nennt. Welche RGB-Werte sie haben, sagt erst die Palette (hell
// oder dunkel); so zeichnen Schirm, Bilddateien, TikZ und die Seite im Browser dieselben Rollen.
enum class TFarbe : std::uint8_t {
  Keine,  // kein Strich, keine Füllung
  Hintergrund,
  Text,
  Nebentext,  // Gradzahlen, Hinweise
  Kante,
  Blass,  // übrige und verworfene Kanten, blasse Knoten
  Betont,
  AufBetont,  // Schrift auf Betont
  Aktuell,
  AufAktuell,
  Ungerade,
  AufUngerade,
  Besucht,
  AufBesucht,
  Knotenflaeche,
  Knotenrand,
  Tafel,
  Tafelrand,
  Markiert,  // die markierte Zeile der Tabelle
  Schwarz,
  Weiss,
  // Die Farben einer Färbung oder der Teile eines Graphen; darüber steht immer ihre Nummer.
  Klasse1,
  Klasse2,
  Klasse3,
  Klasse4,
  Klasse5,
  Klasse6,
  Klasse7,
  Klasse8,
  Klasse9,
  Klasse10,
};
inline constexpr int AnzahlFarben = static_cast<int>(TFarbe::Klasse10) + 1;
inline constexpr int AnzahlKlassen = 10;

// Farbe 1, 2, ... einer Färbung; nach 10 beginnt sie von vorn.
TFarbe Klassenfarbe(int Nummer);

// Nach Okabe und Ito, für Farbfehlsichtige unterscheidbar, wo nötig dunkler, damit Schrift
// mindestens 4,5 : 1 und Linien mindestens 3 : 1 gegen ihren Grund haben.
struct TPalette {
  std::array<TRgb, AnzahlFarben> Werte{};

  [[nodiscard]] TRgb operator()(TFarbe F) const { return Werte[static_cast<std::size_t>(F)]; }
  TRgb& operator[](TFarbe F) { return Werte[static_cast<std::size_t>(F)]; }
  bool operator==(const TPalette&) const = default;

  static TPalette Hell();
  // Für dunkle Umgebungen, mit dem Grund des Fensters.
  static TPalette Dunkel(TRgb Hintergrund);
  // Hell oder dunkel, je nach Helligkeit des Grundes.
  static TPalette Fuer(TRgb Hintergrund);
};

// Kontrastverhältnis nach WCAG 2 (1 .. 21).
double Kontrast(TRgb a, TRgb b);
// Schwarz oder Weiß, was auf dem Grund besser lesbar ist.
TFarbe SchriftAuf(TRgb Grund);
// "#0072b2"
std::string Hexfarbe(TRgb F);
