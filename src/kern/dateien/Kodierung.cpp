/*
 * Checks bytes for valid UTF-8, decodes the first characters of a text and converts Latin-1 to
 * UTF-8. The checker is a state machine: a lead byte sets how many continuation bytes are open and
 * the range of the next one. This state outlives a call, so data may arrive in pieces; Ende must
 * follow the last piece, or a sequence cut off there goes unnoticed.
 */
#include "dateien/Kodierung.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Wie viele Bytes vor Daten + n liegen, die alle unter 0x80 sind, gezählt ab Anfang.
std::size_t AsciiLaenge(const char* Daten, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Große Dateien sind meist ASCII: 64 Bytes je Schritt, bis eines das hohe Bit hat.
  for (; i + 64 <= n; i += 64) {
    const auto* p = reinterpret_cast<const __m128i*>(Daten + i);
    const __m128i Alle = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                                      _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
    // i stays at the start of this block, so the byte loop below finds the exact place of the
    // first high byte.
    if (_mm_movemask_epi8(Alle) != 0) break;
  }
#endif
  while (i < n && static_cast<unsigned char>(Daten[i]) < 0x80)
    ++i;
  return i;
}

}  // namespace

void TUtf8Pruefer::Pruefe(const char* Daten, std::size_t n) {
  std::size_t i = 0;
  while (Ok && i < n) {
    if (Offen == 0) {
      // Skipping is allowed only between sequences: an ASCII byte inside an open one must reach
      // Folgebyte and fail there.
      i += AsciiLaenge(Daten + i, n - i);
      if (i == n) return;
    }
    const auto c = static_cast<unsigned char>(Daten[i++]);
    if (Offen > 0) {
      Folgebyte(c);
    } else {
      Anfangsbyte(c);
    }
  }
}

void TUtf8Pruefer::Folgebyte(unsigned char c) {
  if (c < Unten || c > Oben) {
    Ok = false;
    return;
  }
  // Only the first continuation byte can have a narrowed range; the rest get the full one again.
  Unten = 0x80;
  Oben = 0xBF;
  if (--Offen == 0) Mehrbyte = true;
}

// Die Grenzen des ersten Folgebytes schließen zu lange Formen, Ersatzzeichen (U+D800 ..
// U+DFFF) und alles über U+10FFFF aus.
void TUtf8Pruefer::Anfangsbyte(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) {
    Offen = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    Offen = 2;
    if (c == 0xE0) Unten = 0xA0;
    if (c == 0xED) Oben = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    Offen = 3;
    if (c == 0xF0) Unten = 0x90;
    if (c == 0xF4) Oben = 0x8F;
  } else {
    Ok = false;
  }
}

void TUtf8Pruefer::Ende() {
  if (Offen > 0) Ok = false;
}

bool GiltAlsUtf8(std::string_view Text) {
  TUtf8Pruefer P;
  P.Pruefe(Text.data(), Text.size());
  P.Ende();
  return P.IstUtf8();
}

bool ErsteZeichen(std::string_view Utf8, std::size_t Max, std::u32string& Zeichen) {
  Zeichen.clear();
  std::size_t i = 0;
  while (Zeichen.size() < Max && i < Utf8.size()) {
    const auto c = static_cast<unsigned char>(Utf8[i]);
    int Laenge = 1;
    if (c >= 0xF0) {
      Laenge = 4;
    } else if (c >= 0xE0) {
      Laenge = 3;
    } else if (c >= 0xC0) {
      Laenge = 2;
    }
    const std::string_view Folge = Utf8.substr(i, static_cast<std::size_t>(Laenge));
    TUtf8Pruefer Pruefer;
    Pruefer.Pruefe(Folge.data(), Folge.size());
    Pruefer.Ende();
    // A sequence cut off by the end of the text comes out shorter than Laenge. Gueltig is asked,
    // not IstUtf8, which is false for a lone ASCII byte.
    if (Folge.size() != static_cast<std::size_t>(Laenge) || !Pruefer.Gueltig()) return false;
    // The mask strips the length bits of the lead byte: C3 A4 gives 3, then 3 << 6 | 0x24 = 0xE4.
    char32_t Wert = Laenge == 1 ? c : c & (0x7F >> Laenge);
    for (std::size_t k = 1; k < Folge.size(); ++k)
      Wert = (Wert << 6) | (static_cast<unsigned char>(Folge[k]) & 0x3F);
    Zeichen += Wert;
    i += Folge.size();
  }
  return true;
}

std::string Utf8AusLatin1(std::string_view Latin1) {
  std::string Text;
  Text.reserve(Latin1.size() * 2);
  for (const char Byte : Latin1) {
    const auto c = static_cast<unsigned char>(Byte);
    if (c < 0x80) {
      Text += Byte;
    } else {
      // 0xE4 becomes C3 A4.
      Text += static_cast<char>(0xC0 | (c >> 6));
      Text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return Text;
}
