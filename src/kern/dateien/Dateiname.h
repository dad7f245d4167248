#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Ein Dateiname (die Bytes des Systems), wie Meldungen ihn zeigen, als UTF-8: Gültige
// UTF-8-Zeichen bleiben, wie sie sind. Was ein Terminal oder Fenster steuern oder den Namen
// verstellen könnte, erscheint als Folge aus Rückstrich und Code: Steuerzeichen und Bytes,
// die kein UTF-8 sind, als \x1B oder \xE4, C1-Steuerzeichen, Zeichen der Schreibrichtung und
// Zeilentrenner als \u202E. Steht so eine Folge im Namen, wird ein Rückstrich darin zu \\, damit
// der Text eindeutig bleibt. Ein Name über MaxNamenszeichen Zeichen wird in der Mitte gekürzt:
// sein Anfang und der Dateiname (selbst höchstens halb so lang, sonst ebenso gekürzt) bleiben,
// dazwischen steht "…". So sprengt kein Name eine Meldung, einen Titel oder ein Menü.
std::string Dateinamentext(std::string_view Bytes);

constexpr std::size_t MaxNamenszeichen = 100;
