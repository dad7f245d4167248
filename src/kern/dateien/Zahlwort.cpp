/*
 * Turns a word into a 32-bit integer by choosing the base from its prefix; both number readers
 * check every digit and cap the length before they compute, so unfit input gives nullopt and never
 * a partial value.
 */
#include "dateien/Zahlwort.h"

#include <cstdint>

namespace {

int Hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view OhneFuehrendeNullen(std::string_view Ziffern) {
  while (Ziffern.size() > 1 && Ziffern.front() == '0')
    Ziffern.remove_prefix(1);
  return Ziffern;
}

std::optional<int32_t> Hexadezimal(std::string_view Ziffern) {
  if (Ziffern.empty()) return std::nullopt;
  for (char c : Ziffern) {
    if (Hexziffer(c) < 0) return std::nullopt;
  }
  // Leading zeros go before the length check and so do not count: 0x00000000FF is 255. Eight
  // digits fill the 32 bits, and the cast turns FFFFFFFF into -1.
  Ziffern = OhneFuehrendeNullen(Ziffern);
  if (Ziffern.size() > 8) return std::nullopt;
  uint32_t Muster = 0;
  for (char c : Ziffern)
    Muster = Muster * 16 + static_cast<uint32_t>(Hexziffer(c));
  return static_cast<int32_t>(Muster);
}

std::optional<int32_t> Dezimal(std::string_view Wort) {
  bool Negativ = false;
  if (!Wort.empty() && (Wort.front() == '+' || Wort.front() == '-')) {
    Negativ = Wort.front() == '-';
    Wort.remove_prefix(1);
  }
  if (Wort.empty()) return std::nullopt;
  for (char c : Wort) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Wort = OhneFuehrendeNullen(Wort);
  // Ten digits at most keep Betrag well inside int64_t. The range is tested with the sign applied,
  // so -2147483648 passes and 2147483648 does not.
  if (Wort.size() > 10) return std::nullopt;
  int64_t Betrag = 0;
  for (char c : Wort)
    Betrag = Betrag * 10 + (c - '0');
  const int64_t Wert = Negativ ? -Betrag : Betrag;
  if (Wert < INT32_MIN || Wert > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(Wert);
}

}  // namespace

std::optional<int32_t> WertDerZahl(std::string_view Wort) {
  if (Wort.starts_with("0x") || Wort.starts_with("0X")) return Hexadezimal(Wort.substr(2));
  if (Wort.starts_with('$') || Wort.starts_with('x') || Wort.starts_with('X')) {
    return Hexadezimal(Wort.substr(1));
  }
  return Dezimal(Wort);
}
