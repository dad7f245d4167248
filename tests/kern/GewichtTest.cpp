/*
 * Pins down how a weight is read from the rest of an edge line and how it is written back as text,
 * with integer thousandths on both sides so that results compare exactly. Tables of cases fix the
 * accepted forms, the limits and the printed forms. The byte and the Unicode overload of the
 * reader are held to the same answers. A closing round trip feeds the writer's output back into
 * the reader.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "graph/Gewicht.h"

namespace {

struct TGewichtfall {
  std::string Rest;  // hinter den beiden Zeichen der Kantenzeile
  // Empty means "no weight", which differs from a weight of zero: " 0" expects 0, "" expects
  // nullopt.
  std::optional<std::int64_t> Tausendstel;
};

// GoogleTest finds this by argument-dependent lookup; the quotes make leading and trailing blanks
// visible in a failure.
void PrintTo(const TGewichtfall& F, std::ostream* Aus) {
  *Aus << '"' << F.Rest << '"';
}

class Gewichtzeile : public testing::TestWithParam<TGewichtfall> {};

TEST_P(Gewichtzeile, WirdGenauGelesenOderIstKeinGewicht) {
  EXPECT_EQ(LiesGewicht(std::string_view(GetParam().Rest)), GetParam().Tausendstel);
  // Die Liste der Kanten liest denselben Rest als Unicode gleich.
  std::u32string Unicode(GetParam().Rest.begin(), GetParam().Rest.end());
  // Widening char by char is valid only because each case is ASCII; a UTF-8 sequence would be
  // split into separate code points, so such input is tested on its own below.
  EXPECT_EQ(LiesGewicht(std::u32string_view(Unicode)), GetParam().Tausendstel);
}

// Both ends of the range count as valid: " 1000000" gives 1'000'000'000, one thousandth more gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Formen, Gewichtzeile,
    testing::Values(
        TGewichtfall{" 7", 7000}, TGewichtfall{" 2,5", 2500}, TGewichtfall{" 2.5", 2500},
        TGewichtfall{"\t3", 3000}, TGewichtfall{"   4  \t", 4000}, TGewichtfall{" 0", 0},
        TGewichtfall{" 0,001", 1}, TGewichtfall{" 1,250", 1250}, TGewichtfall{" 007", 7000},
        TGewichtfall{" 1.000", 1000},  // Tausenderpunkte gibt es nicht
        TGewichtfall{" 1000000", 1'000'000'000}, TGewichtfall{" 1000000,000", 1'000'000'000},
        TGewichtfall{" -3", -3000}, TGewichtfall{" -0,5", -500}, TGewichtfall{" -0", 0},
        TGewichtfall{" -1000000", -1'000'000'000},
        TGewichtfall{std::string(" ").append(29, '0').append("9"), 9000},  // 31 Zeichen: passt
        // kein Gewicht: die Zeile wiegt 1, der Rest bleibt wie heute ohne Bedeutung
        TGewichtfall{"", std::nullopt}, TGewichtfall{"7", std::nullopt},
        TGewichtfall{"C", std::nullopt}, TGewichtfall{" x", std::nullopt},
        TGewichtfall{" ", std::nullopt}, TGewichtfall{" 2,", std::nullopt},
        TGewichtfall{" ,5", std::nullopt}, TGewichtfall{" 2,5555", std::nullopt},
        TGewichtfall{" 1000000,001", std::nullopt}, TGewichtfall{" 1000001", std::nullopt},
        TGewichtfall{" -1000000,001", std::nullopt},
        TGewichtfall{" 99999999999999999999999", std::nullopt}, TGewichtfall{" +3", std::nullopt},
        TGewichtfall{" - 3", std::nullopt}, TGewichtfall{" 2,5,1", std::nullopt},
        TGewichtfall{" 2 5", std::nullopt}, TGewichtfall{" 1e3", std::nullopt},
        TGewichtfall{" 7 km", std::nullopt}, TGewichtfall{" 0x10", std::nullopt},
        TGewichtfall{" " + std::string(31, '0') + "9", std::nullopt}));  // 33 Zeichen: zu lang

TEST(Gewichtzeile, NurAsciiZiffernZaehlen) {
  EXPECT_EQ(LiesGewicht(std::u32string_view(U" \u0667")), std::nullopt);   // arabische Sieben
  EXPECT_EQ(LiesGewicht(std::u32string_view(U" \u22123")), std::nullopt);  // Minuszeichen
  EXPECT_EQ(LiesGewicht(std::u32string_view(U"\u00a03")), std::nullopt);  // geschütztes Leerzeichen
}

struct TTextfall {
  std::int64_t Tausendstel;
  const char* Komma;
  const char* Punkt;
};

class Gewichtstext : public testing::TestWithParam<TTextfall> {};

TEST_P(Gewichtstext, OhneUeberfluessigeNullen) {
  // The leading :: is needed because the fixture class of the same name hides the function here.
  EXPECT_EQ(::Gewichtstext(GetParam().Tausendstel, ','), GetParam().Komma);
  EXPECT_EQ(::Gewichtstext(GetParam().Tausendstel, '.'), GetParam().Punkt);
}

// Only trailing zeros go: 2050 leaves the remainder 050, hence "2,05". Sums may exceed the limit
// that holds for reading.
INSTANTIATE_TEST_SUITE_P(
    Zahlen, Gewichtstext,
    testing::Values(TTextfall{0, "0", "0"}, TTextfall{7000, "7", "7"},
                    TTextfall{2500, "2,5", "2.5"}, TTextfall{2050, "2,05", "2.05"},
                    TTextfall{1, "0,001", "0.001"}, TTextfall{10010, "10,01", "10.01"},
                    TTextfall{-3000, "-3", "-3"}, TTextfall{-250, "-0,25", "-0.25"},
                    TTextfall{1'000'000'000, "1000000", "1000000"},
                    // Summen von 100 Kanten
                    TTextfall{100'000'000'000, "100000000", "100000000"}));

// Was das Programm schreibt, liest es genau zurück, mit beiden Trennern.
TEST(Gewichtstext, LiestSichGenauZurueck) {
  std::mt19937 Zufall(13);
  std::uniform_int_distribution<std::int64_t> Wert(-GroesstesGewicht, GroesstesGewicht);
  for (int Runde = 0; Runde < 2000; ++Runde) {
    // The second half stays within ±19999, since % keeps the sign: -1234567 becomes -14567,
    // written "-14,567". This favours small values with decimals.
    const std::int64_t w = Runde < 1000 ? Wert(Zufall) : Wert(Zufall) % 20000;
    for (char Trenner : {',', '.'}) {
      const std::string Text = ::Gewichtstext(w, Trenner);
      // The blank is required, as the reader rejects a bare "7".
      ASSERT_EQ(LiesGewicht(std::string_view(" " + Text)), w) << Text;
    }
  }
}

}  // namespace
