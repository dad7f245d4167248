#pragma once

#include <string>
#include <string_view>
#include <vector>

// Eine Tabelle als Text (CSV oder TSV, etwa aus einer Tabellenkalkulation kopiert) in Zellen.
// Das Trennzeichen wählt die erste Zeile: Tabulator, wenn sie einen hat, sonst Semikolon, sonst
// Komma. Eine Zelle in doppelten Anführungszeichen darf das Trennzeichen enthalten ("2,5" bei
// Komma als Trennzeichen); "" darin ist ein Anführungszeichen. Leerzeichen um eine Zelle zählen
// nicht, leere Zeilen auch nicht.

// Länger ist keine Zelle: ein Name oder eine Zahl, nie ein Absatz.
constexpr std::size_t MaxZellenbytes = 200;

struct TTabellenzeile {
  long Zeile = 0;  // in der Datei, ab 1
  std::vector<std::string> Zellen;
};

struct TTabellenzellen {
  char Trennzeichen = ',';
  std::vector<TTabellenzeile> Zeilen;
};

// Das Trennzeichen, das die erste Zeile mit Inhalt nahelegt; 0, wenn sie keines enthält.
char Trennzeichen(std::string_view Text);

// Wirft EInOutError bei einem offenen Anführungszeichen oder einer zu langen Zelle. Der Text
// ist UTF-8 ohne Kennung; höchstens MaxZeilen Zeilen und MaxSpalten Zellen je Zeile.
TTabellenzellen Tabellenzellen(std::string_view Text, std::size_t MaxZeilen,
                               std::size_t MaxSpalten);
