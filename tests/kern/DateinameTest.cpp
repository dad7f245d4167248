#include <gtest/gtest.h>

#include <string>

#include "dateien/Dateiname.h"

namespace {

struct TNamensfall {
  const char* Name;
  std::string Bytes;
  std::string Text;
};

void PrintTo(const TNamensfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Dateinamen : public testing::TestWithParam<TNamensfall> {};

// Was ein Terminal steuert oder einen Namen verstellt, erscheint als Folge; alles andere bleibt.
TEST_P(Dateinamen, ErscheinenSichtbarUndEindeutig) {
  EXPECT_EQ(Dateinamentext(GetParam().Bytes), GetParam().Text);
}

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

}  // namespace
