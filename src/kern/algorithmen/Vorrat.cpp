/*
 * Keeps the results of slow searches for the graphs stored last, and turns one graph's results
 * into text and back so that a second instance can take them over. The storing functions and
 * NimmVorrat go through EintragVon, which finds or creates the entry and moves it to the end;
 * Vorrat only copies an entry out and leaves the order as it is. Sperre guards the shared list.
 * EintragVon does not lock by itself, so its callers hold the lock until they have written through
 * the returned reference.
 */
#include "algorithmen/Vorrat.h"

#include <charconv>
#include <mutex>
#include <utility>

namespace {

constexpr std::size_t Plaetze = 4;  // so viele Graphen hält der Vorrat

struct TEintrag {
  TGraph Graph;
  TVorrat Vorrat;
};

std::mutex Sperre;
std::vector<TEintrag> Eintraege;  // der jüngste zuletzt

// Der Eintrag von G, neu angelegt oder nach hinten gerückt.
TVorrat& EintragVon(const TGraph& G) {
  for (std::size_t i = 0; i < Eintraege.size(); ++i) {
    if (Eintraege[i].Graph == G) {
      // Moved out before the erase, which shifts the later entries forward and would end this
      // one's life.
      TEintrag E = std::move(Eintraege[i]);
      Eintraege.erase(Eintraege.begin() + static_cast<std::ptrdiff_t>(i));
      Eintraege.push_back(std::move(E));
      return Eintraege.back().Vorrat;
    }
  }
  // The front entry has gone longest without a store: with A, B, C, D held, a store for E drops A,
  // even if A was just read.
  if (Eintraege.size() >= Plaetze) Eintraege.erase(Eintraege.begin());
  Eintraege.push_back({G, {}});
  return Eintraege.back().Vorrat;
}

void Zahlen(std::string& T, std::initializer_list<std::int64_t> Werte) {
  for (const std::int64_t W : Werte) {
    T += ' ';
    T += std::to_string(W);
  }
}

void Reihe(std::string& T, const std::vector<int>& Werte) {
  for (const int W : Werte) {
    T += ' ';
    T += std::to_string(W);
  }
  // Ends the line, so Reihe comes after Zahlen; an empty list still gets its line break.
  T += '\n';
}

// Die Zahlen einer Zeile hinter ihrem Kennbuchstaben; leer, wenn eine keine ist.
std::optional<std::vector<std::int64_t>> LiesZahlen(std::string_view Zeile) {
  std::vector<std::int64_t> Werte;
  std::size_t i = 1;
  while (i < Zeile.size()) {
    if (Zeile[i] == ' ') {
      ++i;
      continue;
    }
    std::int64_t W = 0;
    const auto [Ende, Fehler] = std::from_chars(Zeile.data() + i, Zeile.data() + Zeile.size(), W);
    // A number must end at a space or at the line's end, so 12x is refused instead of being read
    // as 12. A number too large for 64 bits is refused too.
    if (Fehler != std::errc() || (Ende != Zeile.data() + Zeile.size() && *Ende != ' '))
      return std::nullopt;
    Werte.push_back(W);
    i = static_cast<std::size_t>(Ende - Zeile.data());
  }
  return Werte;
}

std::vector<int> Plaetzeab(const std::vector<std::int64_t>& W, std::size_t Ab) {
  std::vector<int> P;
  for (std::size_t i = Ab; i < W.size(); ++i)
    P.push_back(static_cast<int>(W[i]));
  return P;
}

// Eine Zeile des Vorratstexts; false, wenn sie nicht passt.
bool LiesZeile(std::string_view Zeile, TVorrat& V) {
  const auto W = LiesZahlen(Zeile);
  if (!W || Zeile.empty()) return false;
  switch (Zeile[0]) {
    case 'H':
      // Three fixed numbers, then the path: H 1 5 7 1 2 3 gives Gefunden true, Wege 5, Abschnitte
      // 7 and the path 1, 2, 3.
      if (W->size() < 3) return false;
      V.Hamilton = THamiltonvorrat{(*W)[0] != 0, Plaetzeab(*W, 3), (*W)[1], (*W)[2]};
      return true;
    case 'K':
      // The range is checked before the cast, because TZaehlart has only the values 0 to 2.
      if (W->size() != 2 || (*W)[1] < 0 || (*W)[1] > 2) return false;
      V.Kreise = THamiltonkreiszahl{(*W)[0], static_cast<TZaehlart>((*W)[1])};
      return true;
    case 'F':
      if (W->size() < 3) return false;
      // The first F line creates the list and later ones append, so the searches keep their order
      // in the text.
      if (!V.Farben) V.Farben.emplace();
      V.Farben->push_back({static_cast<int>((*W)[0]), (*W)[1] != 0, (*W)[2], Plaetzeab(*W, 3)});
      return true;
    default:
      return false;
  }
}

}  // namespace

bool MitVorrat(const TGraph& G) {
  return G.AnzKnoten > Sofortgrenze;
}

TVorrat Vorrat(const TGraph& G) {
  const std::lock_guard<std::mutex> Halt(Sperre);
  for (const TEintrag& E : Eintraege) {
    if (E.Graph == G) return E.Vorrat;
  }
  return {};
}

void MerkeHamilton(const TGraph& G, const THamiltonvorrat& V) {
  const std::lock_guard<std::mutex> Halt(Sperre);
  EintragVon(G).Hamilton = V;
}

void MerkeKreise(const TGraph& G, const THamiltonkreiszahl& Z) {
  const std::lock_guard<std::mutex> Halt(Sperre);
  EintragVon(G).Kreise = Z;
}

void MerkeFarben(const TGraph& G, const std::vector<TFarbsuche>& F) {
  const std::lock_guard<std::mutex> Halt(Sperre);
  EintragVon(G).Farben = F;
}

void VergissVorrat() {
  const std::lock_guard<std::mutex> Halt(Sperre);
  Eintraege.clear();
}

std::string Vorratstext(const TGraph& G) {
  // Works on a copy. Vorrat takes the lock itself, and the mutex is not recursive, so it must not
  // be held here.
  const TVorrat V = Vorrat(G);
  std::string T;
  if (V.Hamilton) {
    T += 'H';
    Zahlen(T, {V.Hamilton->Gefunden ? 1 : 0, V.Hamilton->Wege, V.Hamilton->Abschnitte});
    Reihe(T, V.Hamilton->Pfad);
  }
  if (V.Kreise) {
    T += 'K';
    Zahlen(T, {V.Kreise->Anzahl, static_cast<std::int64_t>(V.Kreise->Art)});
    T += '\n';
  }
  if (V.Farben) {
    for (const TFarbsuche& F : *V.Farben) {
      T += 'F';
      Zahlen(T, {F.Farben, F.Gefunden ? 1 : 0, F.Schritte});
      Reihe(T, F.Faerbung);
    }
  }
  return T;
}

void NimmVorrat(const TGraph& G, std::string_view Text) {
  // Lines are collected here first, so a bad line leaves the shared list untouched.
  TVorrat V;
  while (!Text.empty()) {
    const std::size_t Ende = Text.find('\n');
    if (!LiesZeile(Text.substr(0, Ende), V)) return;
    Text = Ende == std::string_view::npos ? std::string_view() : Text.substr(Ende + 1);
  }
  const std::lock_guard<std::mutex> Halt(Sperre);
  TVorrat& Ziel = EintragVon(G);
  // Results that the text does not contain keep their stored value.
  if (V.Hamilton) Ziel.Hamilton = V.Hamilton;
  if (V.Kreise) Ziel.Kreise = V.Kreise;
  if (V.Farben) Ziel.Farben = V.Farben;
}
