/*
 * Converts a selection to a position in one running sequence of parts and back, so that stepping
 * through the picture is plain counting. For parts that exist, TeilAnStelle and Stelle undo each
 * other, and Naechster goes through both. NaechsteArt and KnotenNamens jump instead. Nothing is
 * stored here: the caller passes the counts and gets a new selection.
 */
#include "zeichnung/Auswahl.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Nichts is missing here, so Rang gives -1 for it.
constexpr std::array Folge{TTeilart::Knoten, TTeilart::Kante, TTeilart::Ende, TTeilart::Tafel};

int Rang(TTeilart Art) {
  for (std::size_t i = 0; i < Folge.size(); ++i) {
    if (Folge[i] == Art) return static_cast<int>(i);
  }
  return -1;
}

char Klein(char c) {
  // tolower needs a value in the range of unsigned char; a plain char may be negative.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

int TTeilzahlen::Anzahl(TTeilart Art) const {
  switch (Art) {
    case TTeilart::Knoten:
      return Knoten;
    case TTeilart::Kante:
      return Kanten;
    case TTeilart::Ende:
      return Enden;
    case TTeilart::Tafel:
      return Tafel;
    case TTeilart::Nichts:
      break;
  }
  return 0;
}

bool Gibt(const TTeilzahlen& Z, TAuswahl A) {
  return !A.Leer() && A.Nummer >= 1 && A.Nummer <= Z.Anzahl(A.Art);
}

TAuswahl TeilAnStelle(const TTeilzahlen& Z, int Stelle) {
  if (Stelle < 0) return {};
  for (TTeilart Art : Folge) {
    const int n = Z.Anzahl(Art);
    // With 3 nodes and 2 edges, Stelle 4 passes the nodes, leaves 4 - 3 = 1 and gives edge 2.
    if (Stelle < n) return {Art, Stelle + 1};
    Stelle -= n;
  }
  return {};
}

int Stelle(const TTeilzahlen& Z, TAuswahl A) {
  if (!Gibt(Z, A)) return -1;
  int Davor = 0;
  for (TTeilart Art : Folge) {
    if (Art == A.Art) return Davor + A.Nummer - 1;
    Davor += Z.Anzahl(Art);
  }
  return -1;
}

TAuswahl Naechster(const TTeilzahlen& Z, TAuswahl A, int Richtung) {
  const int n = Z.Summe();
  if (n == 0) return {};
  const int Jetzt = Stelle(Z, A);
  if (Jetzt < 0) return TeilAnStelle(Z, Richtung > 0 ? 0 : n - 1);
  return TeilAnStelle(Z, std::clamp(Jetzt + (Richtung > 0 ? 1 : -1), 0, n - 1));
}

TAuswahl NaechsteArt(const TTeilzahlen& Z, TAuswahl A, int Richtung) {
  const int Anzahl = static_cast<int>(Folge.size());
  // Without a valid selection r starts just outside Folge, so the first step lands on its first or
  // last kind.
  int r = Gibt(Z, A) ? Rang(A.Art) : (Richtung > 0 ? -1 : Anzahl);
  for (r += Richtung > 0 ? 1 : -1; r >= 0 && r<Anzahl; r += Richtung> 0 ? 1 : -1) {
    const TTeilart Art = Folge[static_cast<std::size_t>(r)];
    if (Z.Anzahl(Art) > 0) return {Art, 1};
  }
  return Gibt(Z, A) ? A : Naechster(Z, A, Richtung);
}

TAuswahl KnotenNamens(const TGraph& G, TAuswahl A, char Zeichen) {
  const int Ab = A.Art == TTeilart::Knoten ? A.Nummer : 0;
  for (const bool Genau : {true, false}) {
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      // The selected place comes last: with Ab = 2 of 4 nodes the order is 3, 4, 1, 2.
      const int p = (Ab + i - 1) % G.AnzKnoten + 1;
      const char c = G.Knoten[p];
      if (Genau ? c == Zeichen : Klein(c) == Klein(Zeichen)) return {TTeilart::Knoten, p};
    }
  }
  return {};
}

TAuswahl Nachgefuehrt(const TGraph& Alt, const TGraph& Neu, const TTeilzahlen& Z, TAuswahl A) {
  // Z must count the parts of Neu, since this check bounds the indices into Neu below.
  if (!Gibt(Z, A)) return {};
  switch (A.Art) {
    case TTeilart::Knoten:
      if (A.Nummer > Alt.AnzKnoten || Alt.Knoten[A.Nummer] != Neu.Knoten[A.Nummer]) return {};
      break;
    case TTeilart::Kante:
      if (A.Nummer > Alt.AnzKanten || !(Alt.Kanten[A.Nummer] == Neu.Kanten[A.Nummer])) return {};
      break;
    case TTeilart::Ende:
      // Die losen Enden ordnen sich bei jeder Änderung neu.
      if (!(Alt == Neu)) return {};
      break;
    case TTeilart::Tafel:
    case TTeilart::Nichts:
      break;
  }
  return A;
}
