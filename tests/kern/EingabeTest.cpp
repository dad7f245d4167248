/*
 * Checks the way from typed node and edge lines to a graph, its hints and their display text.
 * LiesEingabe turns two lists of lines into a graph, the line numbers behind it and a list of
 * messages, which DeutscherText renders before they are compared. The lower tests take the text
 * helpers on their own: how a single character is shown and how values enter a template. Most
 * tests are tables of cases run through one parameterised body, so a new case usually needs just a
 * new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/Eingabe.h"
#include "graph/Gewicht.h"
#include "texte/Meldung.h"
#include "texte/Zeichen.h"

namespace {

struct THinweisfall {
  // Becomes the suffix of the test name through the lambda at the end of the table, so it must be
  // unique there and consist of ASCII letters, digits or underscores.
  const char* Name;
  TEingabezeilen Knoten;
  TEingabezeilen Kanten;
  // The full German texts in the order they are reported; an empty list demands that the input
  // raises no hint at all.
  std::vector<std::string> Hinweise;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// a dump of the struct's bytes.
void PrintTo(const THinweisfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Hinweise : public testing::TestWithParam<THinweisfall> {};

TEST_P(Hinweise, NennenZeileUndGrund) {
  const THinweisfall& F = GetParam();
  std::vector<std::string> Texte;
  for (const TMeldung& M : LiesEingabe(F.Knoten, F.Kanten).Hinweise)
    Texte.push_back(DeutscherText(M));
  // Compares whole lists, so a missing, additional, reordered or reworded hint fails alike.
  EXPECT_EQ(Texte, F.Hinweise);
}

// Three clean node lines shared by the edge cases; they raise no hints themselves, so whatever
// such a case reports comes from its edge lines.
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
        // Ein Gewicht hinter den beiden Zeichen ist kein überzähliges Zeichen.
        THinweisfall{"Gewichte", ABC, {U"AB 7", U"BC\t2,5", U"CA 0.125  ", U"AA 0"}, {}},
        THinweisfall{
            "KeinGewicht",
            ABC,
            {U"AB x", U"BC 2,5555"},
            {"Zeile 1 der Liste der Kanten: »AB x«: »x« ist keine Zahl, die ein Gewicht sein "
             "kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1",
             "Zeile 2 der Liste der Kanten: »BC 2,5555«: ein Gewicht hat höchstens drei "
             "Nachkommastellen; die Kante wiegt 1"}},
        THinweisfall{"NegativesGewicht",
                     ABC,
                     {U"", U"AB -3"},
                     {"Zeile 2 der Liste der Kanten: »AB -3« hat ein negatives Gewicht; Analysen "
                      "mit Gewichten lehnen den Graphen ab"}},
        THinweisfall{"GewichtAnUnbekanntem",
                     ABC,
                     {U"AX 3"},
                     {"Zeile 1 der Liste der Kanten: »AX 3«: X steht nicht in der Liste der "
                      "Knoten"}},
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

// Jede Kantenzeile trägt ihr Gewicht genau, wie getippt; ohne Zahl wiegt sie 1.
TEST(Eingabe, GewichteJeKantenzeile) {
  // Eight lines give seven edges, as the empty one drops out. The lone "A" remains an edge
  // although its second end is missing.
  const TEingabe E = LiesEingabe(
      {U"A", U"B"}, {U"AB 7", U"", U"BA 2,5", U"AB", U"AB x", U"BB -0.25", U"A", U"AB 1000001"});
  const TGraph& G = E.Graph;
  // Must stop the test on failure, because the loop below indexes Erwartet by edge number and a
  // larger count would read past its end.
  ASSERT_EQ(G.AnzKanten, 7);
  // Weights are whole thousandths, so 2,5 is 2500 and -0.25 is -250. The flag tells a typed weight
  // from the default: no number, the unreadable "x" and 1000001 all end as 1000 with false.
  const std::vector<TGewicht> Erwartet{{7000, true}, {2500, true},  {1000, false}, {1000, false},
                                       {-250, true}, {1000, false}, {1000, false}};
  // Edges count from 1 in the graph, the expected values from 0, hence k - 1.
  for (int k = 1; k <= G.AnzKanten; ++k)
    EXPECT_EQ(G.Gewichte[k], Erwartet[static_cast<std::size_t>(k - 1)]) << k;
  EXPECT_TRUE(G.HatGewichte());
  // Default weights don't make a graph weighted, and neither does an unreadable one such as "AA
  // x".
  EXPECT_FALSE(LiesEingabe({U"A"}, {U"AA", U"AA x"}).Graph.HatGewichte());
}

struct TZeichenfall {
  char Zeichen;
  const char* Angezeigt;
};

// Shares its name with the function under test and hides it inside this namespace; the call below
// therefore needs the leading ::.
class Anzeigezeichen : public testing::TestWithParam<TZeichenfall> {};

TEST_P(Anzeigezeichen, SteuerzeichenSindNieUnsichtbar) {
  EXPECT_EQ(::Anzeigezeichen(GetParam().Zeichen), GetParam().Angezeigt);
}

// Codes follow Latin-1: 0xE4 becomes ä, while 0x85, a control code without a picture of its own,
// appears as hex in angle quotes. A space stays a space here, although the hints above show it as
// ␣.
INSTANTIATE_TEST_SUITE_P(Faelle, Anzeigezeichen,
                         testing::Values(TZeichenfall{'A', "A"}, TZeichenfall{' ', " "},
                                         TZeichenfall{'\0', "␀"}, TZeichenfall{'\t', "␉"},
                                         TZeichenfall{'\x1f', "␟"}, TZeichenfall{'\x7f', "␡"},
                                         TZeichenfall{'\x85', "‹85›"}, TZeichenfall{'\xe4', "ä"},
                                         TZeichenfall{'\xff', "ÿ"}));

struct TEinsetzfall {
  const char* Vorlage;
  // Werte[0] belongs to %1, Werte[1] to %2 and so on; the template may use them in another order.
  std::vector<std::string> Werte;
  const char* Ergebnis;
};

class Einsetzen : public testing::TestWithParam<TEinsetzfall> {};

TEST_P(Einsetzen, SetztJedenWertEinmalEin) {
  EXPECT_EQ(::Einsetzen(GetParam().Vorlage, GetParam().Werte), GetParam().Ergebnis);
}

// Replacement has to be a single pass: with the values "%2" and "B", replacing one after the other
// would turn "%1 und %2" into "B und B". A number without a value becomes empty text, %% gives one
// percent sign, and a lone % at the end stays.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Einsetzen,
    testing::Values(
        TEinsetzfall{"Von %1 über %2 nach %3", {"A", "AC", "C"}, "Von A über AC nach C"},
        TEinsetzfall{"%2 vor %1", {"x", "y"}, "y vor x"},
        // Ein Wert, der selbst wie ein Platzhalter aussieht, bleibt wörtlich.
        TEinsetzfall{"%1 und %2", {"%2", "B"}, "%2 und B"},
        TEinsetzfall{"100%% von %1", {"A"}, "100% von A"},
        TEinsetzfall{"fehlt: %3", {"A"}, "fehlt: "}, TEinsetzfall{"Ende %", {}, "Ende %"}));

// Gewichte in Meldungen: das Trennzeichen wählt erst die Anzeige, nur in den Werten.
TEST(Einsetzen, DezimalmarkeWirdZumTrennerDerSprache) {
  const std::vector<std::string> Werte{Gewichtswert(2500), Gewichtswert(-1125), Gewichtswert(7000)};
  // The mark at the end belongs to the template, not to a value, and must therefore survive both
  // calls unchanged.
  const std::string Vorlage = "%1; %2 und %3" + std::string(Dezimalmarke);
  EXPECT_EQ(::Einsetzen(Vorlage, Werte), "2,5; -1,125 und 7" + std::string(Dezimalmarke));
  EXPECT_EQ(::Einsetzen(Vorlage, Werte, '.'), "2.5; -1.125 und 7" + std::string(Dezimalmarke));
  // 250 thousandths read 0,25: the closing zero is dropped, the leading one kept.
  EXPECT_EQ(DeutscherText({KERN_TEXT("Pruefung", "Distanz %1"), {Gewichtswert(250)}}),
            "Distanz 0,25");
}

}  // namespace
