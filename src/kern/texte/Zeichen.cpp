/*
 * Turns single characters and whole texts into UTF-8 that stays visible on display. Sinnbild
 * decides how a code point appears; Anzeigezeichen feeds it Latin-1 bytes, and the two quoting
 * functions feed it Unicode text cut to a maximum length. Utf8 does the encoding beneath them.
 */
#include "texte/Zeichen.h"

#include <cstdio>

namespace {
constexpr char32_t SinnbildNull = 0x2400;
constexpr char32_t SinnbildEntfernen = 0x2421;

std::string Sinnbild(char32_t c) {
  // The symbols lie in the same order as the control codes, so the tab, 9, becomes U+2409.
  if (c < 0x20) return Utf8(SinnbildNull + c);
  if (c == 0x7F) return Utf8(SinnbildEntfernen);
  if (c >= 0x80 && c <= 0x9F) {
    char Puffer[16];
    std::snprintf(Puffer, sizeof Puffer, "\u2039%02X\u203A", static_cast<unsigned>(c));
    return Puffer;
  }
  return Utf8(c);
}
}  // namespace

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string Anzeigezeichen(char Zeichen) {
  // Where char is signed, 0xE4 is negative and would widen to 0xFFFFFFE4 without this cast.
  return Sinnbild(static_cast<unsigned char>(Zeichen));
}

std::string Namenszeichen(char Zeichen) {
  const auto c = static_cast<unsigned char>(Zeichen);
  if (c == ' ') return "\u2423";
  if (c == 0xA0) return "NBSP";
  if (c == 0xAD) return "SHY";
  return Anzeigezeichen(Zeichen);
}

std::string Anzeigetext(std::string_view Latin1) {
  std::string Text;
  for (char c : Latin1)
    Text += Anzeigezeichen(c);
  return Text;
}

std::string Zitat(std::u32string_view Text, std::size_t MaxZeichen) {
  std::string Ergebnis;
  const bool Gekuerzt = Text.size() > MaxZeichen;
  for (char32_t c : Text.substr(0, MaxZeichen))
    Ergebnis += Sinnbild(c);
  if (Gekuerzt) Ergebnis += "\u2026";
  return Ergebnis;
}

std::string Hinweiszitat(std::u32string_view Text, std::size_t Zaehlend, std::size_t MaxZeichen) {
  std::string Ergebnis;
  const bool Gekuerzt = Text.size() > MaxZeichen;
  const std::u32string_view Gezeigt = Text.substr(0, MaxZeichen);
  // With "A B 5" and Zaehlend 3, the blank at index 1 becomes ␣ and the one at index 3 stays.
  for (std::size_t i = 0; i < Gezeigt.size(); ++i)
    Ergebnis += Gezeigt[i] == U' ' && i < Zaehlend ? std::string("\u2423") : Sinnbild(Gezeigt[i]);
  if (Gekuerzt) Ergebnis += "\u2026";
  return Ergebnis;
}

std::string Codepunkt(char32_t c) {
  char Puffer[16];
  std::snprintf(Puffer, sizeof Puffer, "U+%04X", static_cast<unsigned>(c));
  return Puffer;
}
