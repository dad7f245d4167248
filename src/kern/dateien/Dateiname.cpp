#include "dateien/Dateiname.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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

// Je Zeichen des Namens, wie es erscheint: ein gültiges Zeichen wie es ist, sonst seine Folge.
// Eine Folge bleibt so ganz, auch wenn der Name gekürzt wird.
std::vector<std::string> Zeichenfolgen(std::string_view Bytes) {
  bool Umschreiben = false;
  for (std::size_t i = 0, n = 0; i < Bytes.size() && !Umschreiben; i += n)
    Umschreiben = !Umschrift(Bytes, i, n).empty();
  std::vector<std::string> Teile;
  for (std::size_t i = 0, n = 0; i < Bytes.size(); i += n) {
    std::string Anders = Umschrift(Bytes, i, n);
    if (!Anders.empty()) {
      Teile.push_back(std::move(Anders));
    } else if (Umschreiben && Bytes[i] == '\\') {
      Teile.emplace_back("\\\\");
    } else {
      Teile.emplace_back(Bytes.substr(i, n));
    }
  }
  return Teile;
}

std::string Verbunden(const std::vector<std::string>& Teile, std::size_t Von, std::size_t Bis) {
  std::string Text;
  for (std::size_t i = Von; i < Bis && i < Teile.size(); ++i)
    Text += Teile[i];
  return Text;
}

// Wie viele Zeichen ein Text zeigt: \xE4 sind vier, ä ist eines.
std::size_t Zeichenzahl(std::string_view Text) {
  return static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Bis wohin die Teile ab Von in Platz Zeichen passen.
std::size_t VorneBis(const std::vector<std::string>& Teile, std::size_t Von, std::size_t Platz) {
  std::size_t Bis = Von;
  while (Bis < Teile.size() && Zeichenzahl(Teile[Bis]) <= Platz) {
    Platz -= Zeichenzahl(Teile[Bis]);
    ++Bis;
  }
  return Bis;
}

// Ab wo die letzten Teile in Platz Zeichen passen, nicht vor Von.
std::size_t HintenAb(const std::vector<std::string>& Teile, std::size_t Von, std::size_t Platz) {
  std::size_t Ab = Teile.size();
  while (Ab > Von && Zeichenzahl(Teile[Ab - 1]) <= Platz) {
    Platz -= Zeichenzahl(Teile[Ab - 1]);
    --Ab;
  }
  return Ab;
}

// Die Teile ab Von in höchstens Max Zeichen: Anfang und Ende bleiben, die Mitte wird zu "…".
std::string InDerMitteGekuerzt(const std::vector<std::string>& Teile, std::size_t Von,
                               std::size_t Max) {
  const std::string Ganz = Verbunden(Teile, Von, Teile.size());
  if (Zeichenzahl(Ganz) <= Max) return Ganz;
  const std::size_t Vorn = VorneBis(Teile, Von, (Max - 1) / 2);
  const std::string Anfang = Verbunden(Teile, Von, Vorn);
  const std::size_t Hinten = HintenAb(Teile, Vorn, Max - 1 - Zeichenzahl(Anfang));
  return Anfang + "\u2026" + Verbunden(Teile, Hinten, Teile.size());
}

}  // namespace

std::string Dateinamentext(std::string_view Bytes) {
  const std::vector<std::string> Teile = Zeichenfolgen(Bytes);
  const std::string Ganz = Verbunden(Teile, 0, Teile.size());
  if (Zeichenzahl(Ganz) <= MaxNamenszeichen) return Ganz;
  // Der Anfang sagt, wo die Datei liegt, der Dateiname, welche es ist; die Mitte weicht.
  std::size_t Name = Teile.size();
  while (Name > 0 && Teile[Name - 1] != "/")
    --Name;
  if (Name == 0) return InDerMitteGekuerzt(Teile, 0, MaxNamenszeichen);
  const std::string Dateiteil = InDerMitteGekuerzt(Teile, Name, MaxNamenszeichen / 2);
  // Der Anfang, "…", der Schrägstrich vor dem Namen und der Name.
  const std::size_t Vorn = MaxNamenszeichen - Zeichenzahl(Dateiteil) - 2;
  if (Zeichenzahl(Verbunden(Teile, 0, Name - 1)) <= Vorn)
    return Verbunden(Teile, 0, Name) + Dateiteil;
  return Verbunden(Teile, 0, VorneBis(Teile, 0, Vorn)) + "\u2026/" + Dateiteil;
}
