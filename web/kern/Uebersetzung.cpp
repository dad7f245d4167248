/*
 * Turns German source texts into English through a sorted table built into the program, and
 * assembles messages from them. One flag, initially German, steers both lookup and decimal
 * separator, so texts fetched before a switch keep their old language. Messages translate their
 * template first, then fill in values.
 */
#include "Uebersetzung.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct TEintrag {
  const char* Kontext;
  const char* Quelle;
  const char* Kommentar;
  const char* Text;
};

// Beim Bau aus translations/graphen_en.ts erzeugt, nach Bytes geordnet.
constexpr TEintrag Englisch[] = {
#include "Englisch.inc"
};

bool Englischsprachig = false;

// The table must be sorted by this same key order, or the binary search misses entries.
int Vergleiche(const TEintrag& E, const char* Kontext, const char* Quelle, const char* Kommentar) {
  if (const int k = std::strcmp(E.Kontext, Kontext)) return k;
  if (const int q = std::strcmp(E.Quelle, Quelle)) return q;
  return std::strcmp(E.Kommentar, Kommentar);
}

}  // namespace

void SetzeEnglisch(bool E) {
  Englischsprachig = E;
}

bool IstEnglisch() {
  return Englischsprachig;
}

std::string Uebersetze(const char* Kontext, const char* Quelle, const char* Kommentar) {
  if (Quelle == nullptr) return {};
  if (!Englischsprachig) return Quelle;
  // The 0 is a dummy; the lambda captures the real key.
  const auto* Ort =
      std::lower_bound(std::begin(Englisch), std::end(Englisch), 0, [&](const TEintrag& E, int) {
        return Vergleiche(E, Kontext, Quelle, Kommentar != nullptr ? Kommentar : "") < 0;
      });
  // An entry with empty text falls back to the German source.
  if (Ort != std::end(Englisch) &&
      Vergleiche(*Ort, Kontext, Quelle, Kommentar != nullptr ? Kommentar : "") == 0 &&
      *Ort->Text != '\0') {
    return Ort->Text;
  }
  return Quelle;
}

std::string Meldungstext(const TMeldung& M) {
  if (M.Leer()) return {};
  std::string Text = Einsetzen(Uebersetze(M.Kontext, M.Vorlage), M.Werte, Dezimaltrenner());
  for (const TMeldung& Satz : M.Anhang)
    Text.append(" ").append(Meldungstext(Satz));
  return Text;
}

char Dezimaltrenner() {
  // Wie im Fenster: nach der Sprache der Texte.
  return Englischsprachig ? '.' : ',';
}
