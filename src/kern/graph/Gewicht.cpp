/*
 * Turns the text behind an edge's two characters into a weight in whole thousandths and back
 * again, with integers throughout so that nothing is rounded. Reading strips the blanks, then
 * takes sign, digits and an optional fraction, and gives nothing as soon as a part doesn't fit.
 * The two writers share one routine and differ only in the decimal separator they hand it.
 */
#include "graph/Gewicht.h"

#include "texte/Meldung.h"

namespace {

bool Leerraum(char c) {
  return c == ' ' || c == '\t';
}

bool Ziffer(char c) {
  return c >= '0' && c <= '9';
}

// Die Nachkommastellen hinter dem Trenner, in Tausendsteln; nichts, wenn es keine Ziffern oder
// mehr als drei sind.
std::optional<std::int64_t> Bruchteil(std::string_view Bruch) {
  if (Bruch.empty() || Bruch.size() > GewichtStellen) return std::nullopt;
  std::int64_t Wert = 0;
  // The first digit counts 100 thousandths, the next 10, the last 1, so "25" gives 200 + 50 = 250.
  std::int64_t Stelle = 100;
  for (char c : Bruch) {
    if (!Ziffer(c)) return std::nullopt;
    Wert += (c - '0') * Stelle;
    Stelle /= 10;
  }
  return Wert;
}

}  // namespace

std::optional<std::int64_t> LiesGewicht(std::string_view Rest) {
  if (Rest.size() > GewichtTextLaenge || Rest.empty() || !Leerraum(Rest.front())) {
    return std::nullopt;
  }
  while (!Rest.empty() && Leerraum(Rest.front()))
    Rest.remove_prefix(1);
  while (!Rest.empty() && Leerraum(Rest.back()))
    Rest.remove_suffix(1);
  const bool Negativ = !Rest.empty() && Rest.front() == '-';
  if (Negativ) Rest.remove_prefix(1);
  std::int64_t Ganz = 0;
  std::size_t i = 0;
  for (; i < Rest.size() && Ziffer(Rest[i]); ++i) {
    Ganz = Ganz * 10 + (Rest[i] - '0');
    if (Ganz > GroesstesGewicht) return std::nullopt;  // auch lange Nullenfolgen laufen nie über
  }
  if (i == 0) return std::nullopt;
  std::int64_t Wert = Ganz * 1000;
  if (i < Rest.size()) {
    if (Rest[i] != ',' && Rest[i] != '.') return std::nullopt;
    const std::optional<std::int64_t> Bruch = Bruchteil(Rest.substr(i + 1));
    if (!Bruch) return std::nullopt;
    Wert += *Bruch;
  }
  // The loop above only keeps Ganz small enough for the product to fit; the real limit applies
  // here, with the fraction included: "1000000,001" gives 1,000,000,001 and is refused.
  if (Wert > GroesstesGewicht) return std::nullopt;
  return Negativ ? -Wert : Wert;
}

std::optional<std::int64_t> LiesGewicht(std::u32string_view Rest) {
  if (Rest.size() > GewichtTextLaenge) return std::nullopt;
  std::string Ascii;
  for (char32_t c : Rest) {
    // Must come before the cast, which would otherwise shrink U+0131 to the digit '1'.
    if (c > 0x7F) return std::nullopt;
    Ascii += static_cast<char>(c);
  }
  return LiesGewicht(std::string_view(Ascii));
}

namespace {

std::string Dezimaltext(std::int64_t Tausendstel, std::string_view Dezimaltrenner) {
  const auto Muster = static_cast<std::uint64_t>(Tausendstel);
  // Negating as unsigned stays defined even for the smallest std::int64_t.
  const std::uint64_t Betrag = Tausendstel < 0 ? std::uint64_t{0} - Muster : Muster;
  std::string Text = Tausendstel < 0 ? "-" : "";
  Text += std::to_string(Betrag / 1000);
  const std::uint64_t Rest = Betrag % 1000;
  if (Rest != 0) {
    // Adding 1000 keeps leading zeros: 50 becomes "1050", then "050", and is trimmed to "05".
    std::string Bruch = std::to_string(1000 + Rest).substr(1);
    while (Bruch.back() == '0')
      Bruch.pop_back();
    Text += Dezimaltrenner;
    Text += Bruch;
  }
  return Text;
}

}  // namespace

std::string Gewichtstext(std::int64_t Tausendstel, char Dezimaltrenner) {
  return Dezimaltext(Tausendstel, std::string_view(&Dezimaltrenner, 1));
}

std::string Gewichtswert(std::int64_t Tausendstel) {
  return Dezimaltext(Tausendstel, Dezimalmarke);
}
