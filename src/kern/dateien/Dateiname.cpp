#include "dateien/Dateiname.h"

#include <cstdio>

#include "dateien/Kodierung.h"

namespace {

// Unsichtbare Zeichen, die Text umstellen oder umbrechen: ein Name könnte damit etwa
// "gnp.txt" als "txt.png" zeigen.
bool IstVerstellend(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Code(const char* Form, unsigned Wert) {
  char Puffer[16];
  std::snprintf(Puffer, sizeof Puffer, Form, Wert);
  return Puffer;
}

// Die Länge der gültigen UTF-8-Folge ab i (0: keine) und ihr Codepunkt.
std::size_t Folge(std::string_view Bytes, std::size_t i, char32_t& Zeichen) {
  std::u32string Eines;
  for (std::size_t Laenge = 1; Laenge <= 4 && i + Laenge <= Bytes.size(); ++Laenge) {
    const std::string_view Teil = Bytes.substr(i, Laenge);
    if (GiltAlsUtf8(Teil) || (Laenge == 1 && static_cast<unsigned char>(Teil[0]) < 0x80)) {
      ErsteZeichen(Teil, 1, Eines);
      Zeichen = Eines.empty() ? 0 : Eines[0];
      return Laenge;
    }
  }
  return 0;
}

// Wie das Zeichen ab i erscheint; leer, wenn es bleibt, wie es ist.
std::string Umschrift(std::string_view Bytes, std::size_t i, std::size_t& Laenge) {
  char32_t c = 0;
  Laenge = Folge(Bytes, i, c);
  if (Laenge == 0) {
    Laenge = 1;
    return Code("\\x%02X", static_cast<unsigned char>(Bytes[i]));
  }
  if (c < 0x20 || c == 0x7F) return Code("\\x%02X", static_cast<unsigned>(c));
  if (IstVerstellend(c)) return Code("\\u%04X", static_cast<unsigned>(c));
  return {};
}

}  // namespace

std::string Dateinamentext(std::string_view Bytes) {
  bool Umschreiben = false;
  for (std::size_t i = 0, n = 0; i < Bytes.size() && !Umschreiben; i += n)
    Umschreiben = !Umschrift(Bytes, i, n).empty();
  if (!Umschreiben) return std::string(Bytes);
  std::string Text;
  for (std::size_t i = 0, n = 0; i < Bytes.size(); i += n) {
    const std::string Anders = Umschrift(Bytes, i, n);
    if (!Anders.empty()) {
      Text += Anders;
    } else if (Bytes[i] == '\\') {
      Text += "\\\\";
    } else {
      Text += Bytes.substr(i, n);
    }
  }
  return Text;
}
