#include <gtest/gtest.h>

#include <string>

#include "dateien/Dateiname.h"

namespace {

struct TNamensfall {
  // Also serves as the gtest case name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* Name;
  std::string Bytes;
  std::string Text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TNamensfall.
void PrintTo(const TNamensfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Dateinamen : public testing::TestWithParam<TNamensfall> {};

// Was ein Terminal steuert oder einen Namen verstellt, erscheint als Folge; alles andere bleibt.
TEST_P(Dateinamen, ErscheinenSichtbarUndEindeutig) {
  EXPECT_EQ(Dateinamentext(GetParam().Bytes), GetParam().Text);
}

// Some literals are split because a hex escape swallows all hex digits after it: \x9F directly
// followed by e would read as \x9Fe.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Dateinamen,
    testing::Values(TNamensfall{"Gewoehnlich", "/home/lehrer/graph.txt", "/home/lehrer/graph.txt"},
                    TNamensfall{"Umlaute",
                                "Gr\xC3\xA4\xC3\x9F"
                                "e \xE2\x82\xAC.txt",
                                "Gr\xC3\xA4\xC3\x9F"
                                "e \xE2\x82\xAC.txt"},
                    TNamensfall{"RueckstrichOhneFolge", "a\\b.txt", "a\\b.txt"},
                    // Der Angriff aus dem Terminal: ESC ] 0 ; Titel BEL setzt den Fenstertitel.
                    TNamensfall{"Terminalfolge", "x\x1b]0;PWNED\a.txt", "x\\x1B]0;PWNED\\x07.txt"},
                    TNamensfall{"Zeilenumbruch", "a\nb", "a\\x0Ab"},
                    TNamensfall{"Entfernen", "a\x7f", "a\\x7F"},
                    TNamensfall{"Latin1Byte", "graph\xE4.txt", "graph\\xE4.txt"},
                    TNamensfall{"AbgebrochenesUtf8", "a\xC3", "a\\xC3"},
                    TNamensfall{"C1Steuerzeichen",
                                "a\xC2\x9B"
                                "b",
                                "a\\u009Bb"},
                    TNamensfall{"Schreibrichtung", "txt\xE2\x80\xAE.exe", "txt\\u202E.exe"},
                    TNamensfall{"RueckstrichMitFolge", "a\\x\x01", "a\\\\x\\x01"}),
    [](const testing::TestParamInfo<TNamensfall>& I) { return std::string(I.param.Name); });

// Ein langer Name weicht in der Mitte: der Anfang des Pfades und der Dateiname bleiben, eine
// Folge wie \xE4 wird nie zerschnitten, und keine Meldung wird länger als ein paar Zeilen.
TEST(Dateinamen, LangeNamenWerdenInDerMitteGekuerzt) {
  const auto Zeichen = [](const std::string& Text) {
    std::size_t n = 0;
    for (const char c : Text)
      n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
  };
  const std::string Tief = "/home/lehrer/" + std::string(3000, 'x') + "/klasse7b.txt";
  EXPECT_EQ(Dateinamentext(Tief),
            "/home/lehrer/" + std::string(MaxNamenszeichen - 14 - 13, 'x') + "…/klasse7b.txt");
  EXPECT_EQ(Zeichen(Dateinamentext(Tief)), MaxNamenszeichen);
  // Ein langer Dateiname behält Anfang und Endung.
  const std::string Langer = "/tmp/" + std::string(200, 'a') + ".txt";
  const std::string Text = Dateinamentext(Langer);
  EXPECT_EQ(Text.substr(0, 6), "/tmp/a");
  EXPECT_EQ(Text.substr(Text.size() - 5), "a.txt");
  EXPECT_NE(Text.find("…"), std::string::npos);
  EXPECT_LE(Zeichen(Text), MaxNamenszeichen);
  // Ohne Schrägstrich (ein Argument der Befehlszeile) ebenso; Folgen bleiben ganz und zählen
  // mit allen Zeichen, die sie zeigen.
  std::string Bytes;
  for (int i = 0; i < 400; ++i)
    Bytes += "\xE4";
  const std::string Folgen = Dateinamentext(Bytes);
  EXPECT_EQ(Zeichen(Folgen), 12 * 4 + 1 + 12 * 4);
  EXPECT_EQ(Folgen.substr(0, 8), "\\xE4\\xE4");
  EXPECT_EQ(Folgen.substr(Folgen.size() - 4), "\\xE4");
  // Bis zur Grenze bleibt jeder Name ganz.
  EXPECT_EQ(Dateinamentext(std::string(MaxNamenszeichen, 'y')), std::string(MaxNamenszeichen, 'y'));
}

}  // namespace
