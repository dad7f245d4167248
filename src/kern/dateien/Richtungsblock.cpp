/*
 * Writes the direction of a graph as a block with a key line only, and reads it back: no block
 * means undirected, a block with nothing but blank lines means directed, and any other content
 * means undirected with a warning that quotes the first such line.
 */
#include "dateien/Richtungsblock.h"

#include <algorithm>

#include "texte/Zeichen.h"

namespace {

bool IstLeer(const std::string& Zeile) {
  return std::all_of(Zeile.begin(), Zeile.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::string Richtungsblock(const TGraph& G) {
  if (!G.Gerichtet) return {};
  return Blocktext({std::string(Richtungsschluessel), {}});
}

TRichtung LiesRichtung(const std::vector<TBlock>& Liste) {
  const TBlock* Block = FindeBlock(Liste, Richtungsschluessel);
  if (Block == nullptr) return {};
  // Leere Zeilen hinter dem Schlüssel lässt ein Editor gern stehen; sie beschädigen nichts.
  const auto Fremd = std::find_if(Block->Zeilen.begin(), Block->Zeilen.end(),
                                  [](const std::string& Z) { return !IstLeer(Z); });
  if (Fremd == Block->Zeilen.end()) return {true, {}};
  std::u32string Zeile;
  // Each byte becomes the code point of the same value, as in Latin-1; without unsigned char, 0xE4
  // could be sign-extended to 0xFFFFFFE4.
  for (const char c : *Fremd)
    Zeile += static_cast<char32_t>(static_cast<unsigned char>(c));
  return {false,
          {KERN_TEXT("Graphdatei",
                     "Der Block „Gerichtet“ der Datei ist beschädigt: hinter seiner "
                     "Schlüsselzeile steht „%1“. Der Graph ist darum ungerichtet geöffnet; ist er "
                     "gerichtet gemeint, schalten Sie „gerichtet“ ein."),
           {Zitat(Zeile)}}};
}
