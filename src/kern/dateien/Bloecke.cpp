/*
 * Splits the lines after the last edge into keyed blocks, finds one by its key and turns a block
 * back into text. IstSchluesselzeile alone decides where a block starts, so a content line of 2 to
 * 32 letters opens a new one.
 */
#include "dateien/Bloecke.h"

namespace {

bool IstBuchstabe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view OhneLeerraumHinten(std::string_view Zeile) {
  while (!Zeile.empty() && (Zeile.back() == ' ' || Zeile.back() == '\t'))
    Zeile.remove_suffix(1);
  return Zeile;
}

}  // namespace

bool IstSchluesselzeile(std::string_view Zeile) {
  Zeile = OhneLeerraumHinten(Zeile);
  if (Zeile.size() < 2 || Zeile.size() > 32) return false;
  for (const char c : Zeile) {
    if (!IstBuchstabe(c)) return false;
  }
  return true;
}

std::vector<TBlock> Bloecke(const std::vector<std::string>& Nachspann) {
  std::vector<TBlock> Ergebnis;
  for (const std::string& Zeile : Nachspann) {
    if (IstSchluesselzeile(Zeile)) {
      // Stored without trailing blanks because FindeBlock compares exactly: "Lage " is found as
      // "Lage", while "lage" is a different key.
      Ergebnis.push_back({std::string(OhneLeerraumHinten(Zeile)), {}});
    } else if (!Ergebnis.empty()) {
      Ergebnis.back().Zeilen.push_back(Zeile);
    }
  }
  return Ergebnis;
}

const TBlock* FindeBlock(const std::vector<TBlock>& Liste, std::string_view Schluessel) {
  for (const TBlock& B : Liste) {
    if (B.Schluessel == Schluessel) return &B;
  }
  return nullptr;
}

std::string Blocktext(const TBlock& Block) {
  std::string Text = Block.Schluessel + "\r\n";
  for (const std::string& Zeile : Block.Zeilen)
    Text += Zeile + "\r\n";
  return Text;
}
