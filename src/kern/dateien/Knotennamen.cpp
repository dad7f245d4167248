#include "dateien/Knotennamen.h"

#include <algorithm>
#include <string>

#include "dateien/Kodierung.h"

namespace {

// Der erste Buchstabe eines Namens, groß, als Zeichen in Latin-1; 0, wenn er mit keinem beginnt.
unsigned char Anfangsbuchstabe(std::string_view Name) {
  std::u32string Erstes;
  if (Name.empty() || !ErsteZeichen(Name, 1, Erstes) || Erstes.empty()) return 0;
  const char32_t c = Erstes[0];
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c);
  // Umlaute und andere Buchstaben aus Latin-1 (ohne × und ÷, ohne ß und ÿ, die kein großes haben).
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return 0;
}

}  // namespace

std::optional<char> TKnotennamen::Vergeben(std::string_view Name) const {
  const auto Gefunden = std::find_if(Namen.begin(), Namen.end(),
                                     [&](const TKnotenname& K) { return K.Name == Name; });
  if (Gefunden == Namen.end()) return std::nullopt;
  return Gefunden->Zeichen;
}

std::optional<char> TKnotennamen::Zeichen(std::string_view Name, int Hoechstzahl) {
  if (const auto Alt = Vergeben(Name)) return Alt;
  if (static_cast<int>(Namen.size()) >= Hoechstzahl) return std::nullopt;
  const auto Frei = [this](unsigned char c) {
    return std::none_of(Namen.begin(), Namen.end(), [c](const TKnotenname& K) {
      return static_cast<unsigned char>(K.Zeichen) == c;
    });
  };
  unsigned char Wahl = Anfangsbuchstabe(Name);
  if (Wahl == 0 || !Frei(Wahl)) {
    // Der nächste freie Buchstabe hinter dem ersten, im Kreis durch A bis Z; für einen Namen ohne
    // Buchstaben am Anfang (etwa "1") ab A.
    const int Ab = Wahl >= 'A' && Wahl <= 'Z' ? Wahl - 'A' + 1 : 0;
    for (int i = 0; i < 26; ++i) {
      const auto c = static_cast<unsigned char>('A' + (Ab + i) % 26);
      if (Frei(c)) {
        Wahl = c;
        break;
      }
    }
  }
  Namen.push_back({static_cast<char>(Wahl), std::string(Name)});
  return Namen.back().Zeichen;
}

bool Umbenannt(const std::vector<TKnotenname>& Namen) {
  return std::any_of(Namen.begin(), Namen.end(), [](const TKnotenname& K) {
    return K.Name != Utf8AusLatin1(std::string_view(&K.Zeichen, 1));
  });
}

std::string Zuordnungstext(const std::vector<TKnotenname>& Namen) {
  std::string Text;
  for (const TKnotenname& K : Namen) {
    if (!Text.empty()) Text += ", ";
    Text += Utf8AusLatin1(std::string_view(&K.Zeichen, 1)) + " = " + K.Name;
  }
  return Text;
}
