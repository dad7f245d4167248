#pragma once

#include <string>
#include <string_view>
#include <vector>

// Hinter der letzten Kantenzeile darf eine Graphdatei Blöcke tragen, die ein Leser, der nach der
// letzten Kante aufhört, nie sieht. Ein Block beginnt mit seiner Schlüsselzeile (nur Buchstaben,
// etwa "Lage") und reicht bis zur nächsten Schlüsselzeile oder zum Ende. Was vor dem ersten
// Schlüssel steht, zählt nicht; einen unbekannten Block übergeht der Leser.
struct TBlock {
  std::string Schluessel;
  std::vector<std::string> Zeilen;  // ohne Zeilenende
};

// Zwei bis 32 Buchstaben A–Z, a–z; Leerzeichen und Tabulatoren dahinter zählen nicht.
bool IstSchluesselzeile(std::string_view Zeile);

// Teilt die Zeilen hinter der letzten Kante in Blöcke.
std::vector<TBlock> Bloecke(const std::vector<std::string>& Nachspann);

// Der erste Block mit diesem Schlüssel; nullptr, wenn es keinen gibt.
const TBlock* FindeBlock(const std::vector<TBlock>& Bloecke, std::string_view Schluessel);

// Ein Block, wie er in der Datei steht: Schlüssel und Zeilen, je mit CR LF.
std::string Blocktext(const TBlock& Block);
