#pragma once

#include <string>
#include <string_view>

// Ein Unicode-Zeichen als UTF-8.
std::string Utf8(char32_t Zeichen);

// Ein Knotenzeichen (Latin-1), wie das Programm es zeigt: Steuerzeichen erscheinen als ihr
// Unicode-Sinnbild (U+2400 + Code, "␉" für den Tabulator, "␀" für 0, "␡" für 127), damit sie
// nie unsichtbar sind; C1-Steuerzeichen (0x80 .. 0x9F) haben keines und erscheinen als ‹85›.
std::string Anzeigezeichen(char Zeichen);
// Ein Knotenzeichen als Name in Bild und Sätzen: wie Anzeigezeichen, dazu das Leerzeichen als ␣,
// geschütztes Leerzeichen und weiches Trennzeichen als NBSP und SHY, die sonst unsichtbar wären.
std::string Namenszeichen(char Zeichen);
// Ein Text aus Knotenzeichen, Zeichen für Zeichen wie Anzeigezeichen.
std::string Anzeigetext(std::string_view Latin1);
// Ein getippter Text (Unicode) zum Zitieren in Meldungen: Steuerzeichen als Sinnbild,
// höchstens MaxZeichen Zeichen, sonst gekürzt mit "…".
std::string Zitat(std::u32string_view Text, std::size_t MaxZeichen = 24);
// Wie Zitat, dazu ein Leerzeichen unter den ersten Zaehlend Zeichen (denen, die als Namen
// zählen) als ␣: in einem Hinweis darauf muss man es sehen; dahinter, vor einem Gewicht, bleibt
// es, wie es ist.
std::string Hinweiszitat(std::u32string_view Text, std::size_t Zaehlend,
                         std::size_t MaxZeichen = 24);
// Ein Codepunkt in der üblichen Schreibweise "U+20AC", mindestens vier Ziffern.
std::string Codepunkt(char32_t Zeichen);
