#include "texte/Json.h"

#include <cstdio>

namespace {

// Wie viele Bytes die UTF-8-Folge ab i lang ist; 0, wenn dort keine vollständige beginnt.
std::size_t Folgenlaenge(std::string_view Utf8, std::size_t i) {
  const auto c = static_cast<unsigned char>(Utf8[i]);
  const std::size_t Laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  bool Gut = Laenge > 0 && c <= 0xF4 && i + Laenge <= Utf8.size();
  for (std::size_t k = 1; Gut && k < Laenge; ++k)
    Gut = (static_cast<unsigned char>(Utf8[i + k]) & 0xC0) == 0x80;
  return Gut ? Laenge : 0;
}

}  // namespace

std::string JsonText(std::string_view Utf8) {
  std::string Text = "\"";
  for (std::size_t i = 0; i < Utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(Utf8[i]);
    if (c == '"' || c == '\\') {
      Text += '\\';
      Text += static_cast<char>(c);
    } else if (c == '\n') {
      Text += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      char Maske[8];
      std::snprintf(Maske, sizeof Maske, "\\u%04x", c);
      Text += Maske;
    } else if (c < 0x80) {
      Text += static_cast<char>(c);
    } else {
      // Eine vollständige UTF-8-Folge bleibt, wie sie ist; alles andere wird U+FFFD.
      const std::size_t Laenge = Folgenlaenge(Utf8, i);
      if (Laenge > 0) {
        Text.append(Utf8.substr(i, Laenge));
        i += Laenge - 1;
      } else {
        Text += "\xEF\xBF\xBD";
      }
    }
  }
  return Text + "\"";
}
