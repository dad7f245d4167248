/*
 * Turns the fixed places of a TLage into lines of text and back. Reading takes each line through a
 * chain of number parsers that share one pointer, and a line that fails at any step is dropped
 * without stopping the rest.
 */
#include "dateien/Lagespeicher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "graph/U_Graph.h"

namespace {

// Eine ganze Zahl am Anfang von Rest, danach Leerraum oder das Ende; Rest rückt dahinter.
std::optional<long> Ganzzahl(const char*& Rest) {
  char* Ende = nullptr;
  errno = 0;
  const long Wert = std::strtol(Rest, &Ende, 10);
  // errno catches numbers too large for long, which strtol would otherwise return clamped.
  if (Ende == Rest || errno != 0 || (*Ende != ' ' && *Ende != '\0')) return std::nullopt;
  Rest = Ende;
  return Wert;
}

std::optional<double> Kommazahl(const char*& Rest) {
  char* Ende = nullptr;
  const double Wert = std::strtod(Rest, &Ende);
  if (Ende == Rest || (*Ende != ' ' && *Ende != '\0')) return std::nullopt;
  Rest = Ende;
  return Wert;
}

// Eine Zeile "Platz Zeichen x y", sonst nichts.
void LiesZeile(const std::string& Zeile, TLage& Lage) {
  const char* Rest = Zeile.c_str();
  const std::optional<long> Platz = Ganzzahl(Rest);
  // Each number is read only if the one before it succeeded, so y alone tells whether all four are
  // there.
  const std::optional<long> Zeichen = Platz ? Ganzzahl(Rest) : std::nullopt;
  const std::optional<double> x = Zeichen ? Kommazahl(Rest) : std::nullopt;
  const std::optional<double> y = x ? Kommazahl(Rest) : std::nullopt;
  if (!y || *Rest != '\0') return;
  // Checked while still long, since the casts below could turn an excessive value into a valid
  // one.
  if (*Platz < 1 || *Platz > MaxKnoten || *Zeichen < 0 || *Zeichen > 255) return;
  Lage.Setze(static_cast<int>(*Platz), static_cast<char>(static_cast<unsigned char>(*Zeichen)),
             {*x, *y});
}

}  // namespace

std::string Lagetext(const TLage& Lage) {
  std::string Text;
  for (const TFesterOrt& O : Lage.Feste) {
    char Zeile[96];
    // 17 significant digits bring back exactly the same double. The code goes through unsigned
    // char, so 0xE4 is written as 228, not as a negative number that LiesZeile would drop.
    std::snprintf(Zeile, sizeof Zeile, "%d %d %.17g %.17g\n", O.Platz,
                  static_cast<int>(static_cast<unsigned char>(O.Zeichen)), O.Ort.x, O.Ort.y);
    Text += Zeile;
  }
  return Text;
}

TLage AusLagetext(std::string_view Text) {
  TLage Lage;
  while (!Text.empty()) {
    const std::size_t Ende = Text.find('\n');
    LiesZeile(std::string(Text.substr(0, Ende)), Lage);
    if (Ende == std::string_view::npos) break;
    Text.remove_prefix(Ende + 1);
  }
  return Lage;
}
