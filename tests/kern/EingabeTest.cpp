#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eingabe.h"
#include "Meldung.h"
#include "Zeichen.h"

namespace {

struct THinweisfall {
  const char* Name;
  TEingabezeilen Knoten;
  TEingabezeilen Kanten;
  std::vector<std::string> Hinweise;
};

void PrintTo(const THinweisfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Hinweise : public testing::TestWithParam<THinweisfall> {};

TEST_P(Hinweise, NennenZeileUndGrund) {
  const THinweisfall& F = GetParam();
  std::vector<std::string> Texte;
  for (const TMeldung& M : LiesEingabe(F.Knoten, F.Kanten).Hinweise)
    Texte.push_back(DeutscherText(M));
  EXPECT_EQ(Texte, F.Hinweise);
}

const TEingabezeilen ABC{U"A", U"B", U"C"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Hinweise,
    testing::Values(
        THinweisfall{"SaubereEingabe", ABC, {U"AB", U"", U"BC", U"CC", U"BC"}, {}},
        THinweisfall{"FuehrendesLeerzeichen",
                     ABC,
                     {U"AB", U" BA"},
                     {"Zeile 2 der Liste der Kanten: »␣BA« beginnt mit einem Leerzeichen",
                      "Zeile 2 der Liste der Kanten: »␣BA« hat mehr als zwei Zeichen; nur ␣B "
                      "zählt"}},
        THinweisfall{"ZweiLeerzeichen",
                     ABC,
                     {U"  "},
                     {"Zeile 1 der Liste der Kanten: »␣␣« besteht aus zwei Leerzeichen, einer "
                      "Schlinge an einem Leerzeichen"}},
        THinweisfall{
            "LeerzeichenAlsZweitesZeichen",
            ABC,
            {U"A "},
            {"Zeile 1 der Liste der Kanten: »A␣« hat ein Leerzeichen als zweites Zeichen"}},
        THinweisfall{"UnbekanntesEnde",
                     ABC,
                     {U"", U"AX"},
                     {"Zeile 2 der Liste der Kanten: »AX«: X steht nicht in der Liste der Knoten"}},
        THinweisfall{"BeideEndenUnbekannt",
                     ABC,
                     {U"XY"},
                     {"Zeile 1 der Liste der Kanten: »XY«: weder X noch Y steht in der Liste der "
                      "Knoten"}},
        THinweisfall{"SchlingeAnUnbekanntem",
                     ABC,
                     {U"XX"},
                     {"Zeile 1 der Liste der Kanten: »XX«: X steht nicht in der Liste der Knoten"}},
        THinweisfall{"EinZeichen",
                     ABC,
                     {U"B"},
                     {"Zeile 1 der Liste der Kanten: »B« hat nur ein Zeichen; das zweite Ende "
                      "fehlt; es zählt als das Zeichen mit dem Code 0"}},
        THinweisfall{
            "DreiZeichen",
            ABC,
            {U"ABC"},
            {"Zeile 1 der Liste der Kanten: »ABC« hat mehr als zwei Zeichen; nur AB zählt"}},
        THinweisfall{"KnotenDoppelt",
                     {U"A", U"", U"B", U"A"},
                     {},
                     {"Zeile 4 der Liste der Knoten: A steht schon in Zeile 1; beide Plätze "
                      "berühren dieselben Kanten"}},
        THinweisfall{"LangeKnotenzeile",
                     {U"Ahorn"},
                     {},
                     {"Zeile 1 der Liste der Knoten: »Ahorn« hat mehr als ein Zeichen; nur A "
                      "zählt"}},
        THinweisfall{"KnotenMitLeerzeichen",
                     {U" A"},
                     {},
                     {"Zeile 1 der Liste der Knoten: »␣A« beginnt mit einem Leerzeichen; der "
                      "Knoten heißt wie ein freier Platz"}},
        // Steuerzeichen erscheinen als Sinnbild, lange Zeilen gekürzt.
        THinweisfall{"SteuerzeichenUndLaenge",
                     {U"A"},
                     {U"A\tBCDEFGHIJKLMNOPQRSTUVWXYZ"},
                     {"Zeile 1 der Liste der Kanten: »A␉BCDEFGHIJKLMNOPQRSTUVW…« hat mehr als zwei "
                      "Zeichen; nur A␉ zählt",
                      "Zeile 1 der Liste der Kanten: »A␉BCDEFGHIJKLMNOPQRSTUVW…«: ␉ steht nicht in "
                      "der Liste der Knoten"}}),
    [](const testing::TestParamInfo<THinweisfall>& I) { return std::string(I.param.Name); });

TEST(Eingabe, MerktSichDieZeileJedesPlatzesUndJederKante) {
  const TEingabe E = LiesEingabe({U"", U"A", U"", U"B"}, {U"AB", U"", U"", U"BA"});
  EXPECT_EQ(E.KnotenZeile, (std::vector<int>{2, 4}));
  EXPECT_EQ(E.KantenZeile, (std::vector<int>{1, 4}));
  EXPECT_EQ(E.Graph.AnzKanten, 2);
}

struct TZeichenfall {
  char Zeichen;
  const char* Angezeigt;
};

class Anzeigezeichen : public testing::TestWithParam<TZeichenfall> {};

TEST_P(Anzeigezeichen, SteuerzeichenSindNieUnsichtbar) {
  EXPECT_EQ(::Anzeigezeichen(GetParam().Zeichen), GetParam().Angezeigt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Anzeigezeichen,
                         testing::Values(TZeichenfall{'A', "A"}, TZeichenfall{' ', " "},
                                         TZeichenfall{'\0', "␀"}, TZeichenfall{'\t', "␉"},
                                         TZeichenfall{'\x1f', "␟"}, TZeichenfall{'\x7f', "␡"},
                                         TZeichenfall{'\x85', "‹85›"}, TZeichenfall{'\xe4', "ä"},
                                         TZeichenfall{'\xff', "ÿ"}));

struct TEinsetzfall {
  const char* Vorlage;
  std::vector<std::string> Werte;
  const char* Ergebnis;
};

class Einsetzen : public testing::TestWithParam<TEinsetzfall> {};

TEST_P(Einsetzen, SetztJedenWertEinmalEin) {
  EXPECT_EQ(::Einsetzen(GetParam().Vorlage, GetParam().Werte), GetParam().Ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Einsetzen,
    testing::Values(
        TEinsetzfall{"Von %1 über %2 nach %3", {"A", "AC", "C"}, "Von A über AC nach C"},
        TEinsetzfall{"%2 vor %1", {"x", "y"}, "y vor x"},
        // Ein Wert, der selbst wie ein Platzhalter aussieht, bleibt wörtlich.
        TEinsetzfall{"%1 und %2", {"%2", "B"}, "%2 und B"},
        TEinsetzfall{"100%% von %1", {"A"}, "100% von A"},
        TEinsetzfall{"fehlt: %3", {"A"}, "fehlt: "}, TEinsetzfall{"Ende %", {}, "Ende %"}));

}  // namespace
