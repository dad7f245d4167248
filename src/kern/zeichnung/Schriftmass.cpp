#include "zeichnung/Schriftmass.h"

#include <algorithm>
#include <utility>

#include "texte/Zeichen.h"
#include "zeichnung/Schrifttafel.h"

namespace {

constexpr double Geviert = 2048;
constexpr double Versalhoehe = 1493 / Geviert;  // DejaVu Sans
constexpr int Unbekannt = 1300;                 // etwa ein "n"

int Vorschub(char32_t c, bool Fett) {
  const auto Wahl = [Fett](const TVorschub& V) { return Fett ? V.Fett : V.Normal; };
  if (c >= 0x20 && c < 0x7F) return Wahl(Latin1Vorschub[c - 0x20]);
  if (c == 0xAD) return 0;  // die weiche Trennung zeichnet niemand, solange nicht getrennt wird
  if (c >= 0xA0 && c <= 0xFF) return Wahl(Latin1Vorschub[c - 0xA0 + 0x5F]);
  const TWeitererVorschub* Ende = WeitererVorschub + WeitereVorschuebe;
  const TWeitererVorschub* W = std::lower_bound(
      WeitererVorschub, Ende, c,
      [](const TWeitererVorschub& V, char32_t Gesucht) { return V.Zeichen < Gesucht; });
  if (W != Ende && W->Zeichen == c) return Wahl(W->Breite);
  // Steuerzeichen haben keine Breite; sie erscheinen im Bild nie roh.
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
  return Unbekannt;
}

}  // namespace

std::u32string Codepunkte(std::string_view Text) {
  std::u32string C;
  C.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const auto b = static_cast<unsigned char>(Text[i]);
    int Folge = 0;
    char32_t Wert = b;
    if (b >= 0xF0 && b < 0xF8) {
      Folge = 3;
      Wert = b & 0x07;
    } else if (b >= 0xE0 && b < 0xF0) {
      Folge = 2;
      Wert = b & 0x0F;
    } else if (b >= 0xC0 && b < 0xE0) {
      Folge = 1;
      Wert = b & 0x1F;
    }
    bool Gueltig = b < 0x80 || Folge > 0;
    for (int f = 1; Gueltig && f <= Folge; ++f) {
      const std::size_t j = i + static_cast<std::size_t>(f);
      Gueltig = j < Text.size() && (static_cast<unsigned char>(Text[j]) & 0xC0) == 0x80;
      if (Gueltig) Wert = (Wert << 6) | (static_cast<unsigned char>(Text[j]) & 0x3F);
    }
    if (!Gueltig) {
      C.push_back(b);
      ++i;
      continue;
    }
    C.push_back(Wert);
    i += static_cast<std::size_t>(Folge) + 1;
  }
  return C;
}

double Textbreite(std::string_view Utf8, double Groesse, bool Fett) {
  long Summe = 0;
  bool Einfach = true;
  for (char c : Utf8)
    Einfach = Einfach && static_cast<unsigned char>(c) < 0x80;
  if (Einfach) {
    // Der häufige Fall ohne Zerlegen: Zahlen, Namen, Legende.
    for (char c : Utf8)
      Summe += Vorschub(static_cast<unsigned char>(c), Fett);
  } else {
    for (char32_t c : Codepunkte(Utf8))
      Summe += Vorschub(c, Fett);
  }
  return static_cast<double>(Summe) / Geviert * Groesse;
}

double Oberlaenge(double Groesse) {
  return SchriftOben / Geviert * Groesse;
}

double Unterlaenge(double Groesse) {
  return SchriftUnten / Geviert * Groesse;
}

double Zeilenhoehe(double Groesse) {
  return Oberlaenge(Groesse) + Unterlaenge(Groesse);
}

double Mittenversatz(double Groesse) {
  return Versalhoehe / 2 * Groesse;
}

namespace {

// Ein Wort samt dem, was ihm folgt: ein Leerzeichen (fällt am Zeilenende weg) oder nichts (nach
// einem Bindestrich).
struct TWort {
  std::string Text;
  bool Leerzeichen = false;
};

std::vector<TWort> Woerter(const std::string& Text) {
  std::vector<TWort> W(1);
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    // Vor einer Klammer bricht keine Zeile: "DE (2)" bleibt beisammen.
    if (c == ' ' && (i + 1 >= Text.size() || Text[i + 1] != '(')) {
      W.back().Leerzeichen = true;
      W.emplace_back();
      continue;
    }
    W.back().Text += c;
    if (c == '-') W.emplace_back();
  }
  return W;
}

// Wie viel vom Anfang der Zeile in die Breite passt, mindestens ein Zeichen; dazu, wie viele
// Zeichen es sind.
std::pair<std::string, std::size_t> PassenderAnfang(const std::u32string& C, double Groesse,
                                                    bool Fett, double Breite) {
  std::string Anfang;
  std::size_t Passt = 0;
  for (std::size_t i = 0; i < C.size(); ++i) {
    const std::string Mehr = Anfang + Utf8(C[i]);
    if (i > 0 && Textbreite(Mehr, Groesse, Fett) > Breite) break;
    Anfang = Mehr;
    Passt = i + 1;
  }
  return {Anfang, Passt};
}

}  // namespace

std::vector<std::string> Umbrechen(const std::string& Text, double Groesse, bool Fett,
                                   double Breite) {
  std::vector<std::string> Zeilen;
  std::string Zeile;
  bool Luecke = false;  // zwischen Zeile und nächstem Wort steht ein Leerzeichen
  for (const TWort& W : Woerter(Text)) {
    const std::string Laenger = Zeile + (Luecke ? " " : "") + W.Text;
    if (!Zeile.empty() && Textbreite(Laenger, Groesse, Fett) > Breite) {
      Zeilen.push_back(Zeile);
      Zeile = W.Text;
    } else {
      Zeile = Laenger;
    }
    // Ein Wort, das allein zu breit ist, bricht zwischen Zeichen.
    while (Textbreite(Zeile, Groesse, Fett) > Breite) {
      const std::u32string C = Codepunkte(Zeile);
      const auto [Anfang, Passt] = PassenderAnfang(C, Groesse, Fett, Breite);
      if (Passt >= C.size()) break;
      Zeilen.push_back(Anfang);
      Zeile = Zeile.substr(Anfang.size());
    }
    Luecke = W.Leerzeichen;
  }
  if (!Zeile.empty() || Zeilen.empty()) Zeilen.push_back(Zeile);
  return Zeilen;
}
