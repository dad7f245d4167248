#include <gtest/gtest.h>

#include <string>

#include "Fehler.h"
#include "Graphen.h"
#include "Graphtext.h"
#include "Zahlwort.h"

using namespace std::string_literals;

namespace {

struct TZahlfall {
  std::string Wort;
  std::optional<int32_t> Wert;
};

void PrintTo(const TZahlfall& F, std::ostream* Aus) {
  *Aus << '"' << F.Wort << '"';
}

class Zahlwort : public testing::TestWithParam<TZahlfall> {};

TEST_P(Zahlwort, Wert) {
  EXPECT_EQ(WertDerZahl(GetParam().Wort), GetParam().Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Zahlwort,
    testing::Values(TZahlfall{"6", 6}, TZahlfall{"+6", 6}, TZahlfall{"06", 6}, TZahlfall{"$6", 6},
                    TZahlfall{"x6", 6}, TZahlfall{"X6", 6}, TZahlfall{"0x6", 6},
                    TZahlfall{"0X6", 6}, TZahlfall{"$a", 10}, TZahlfall{"0xFf", 255},
                    TZahlfall{"-7", -7}, TZahlfall{"-0", 0}, TZahlfall{"2147483647", 2147483647},
                    TZahlfall{"-2147483648", INT32_MIN},
                    TZahlfall{"00000000000000000000000000000007", 7}, TZahlfall{"$FFFFFFFF", -1},
                    TZahlfall{"$80000000", INT32_MIN}, TZahlfall{"0x00000000000FFFFFFFF", -1},
                    // ungültig
                    TZahlfall{"2147483648", std::nullopt}, TZahlfall{"-2147483649", std::nullopt},
                    TZahlfall{"99999999999999999999", std::nullopt}, TZahlfall{"6x", std::nullopt},
                    TZahlfall{"-$6", std::nullopt}, TZahlfall{"+0x6", std::nullopt},
                    TZahlfall{"$", std::nullopt}, TZahlfall{"0x", std::nullopt},
                    TZahlfall{"x", std::nullopt}, TZahlfall{"$100000000", std::nullopt},
                    TZahlfall{"+", std::nullopt}, TZahlfall{"-", std::nullopt},
                    TZahlfall{"$G", std::nullopt}, TZahlfall{"1e3", std::nullopt},
                    TZahlfall{"", std::nullopt}));

// Ergebnis als Text "Knoten|Kante Kante ..." oder "Fehler <Code>: <Meldung>".
std::string Lies(const std::string& Inhalt) {
  try {
    TSpeicherquelle Quelle(Inhalt);
    const TGraph G = LiesGraphtext(Quelle);
    std::string Text;
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Text += G.Knoten[i];
    Text += '|';
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (k > 1) Text += ' ';
      Text += G.Kanten[k].Knoten1;
      Text += G.Kanten[k].Knoten2;
    }
    return Text;
  } catch (const EInOutError& Fehler) {
    return "Fehler " + std::to_string(Fehler.ErrorCode) + ": " + Fehler.what();
  }
}

struct TDateifall {
  const char* Name;
  std::string Inhalt;
  std::string Ergebnis;
};

void PrintTo(const TDateifall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Graphdatei : public testing::TestWithParam<TDateifall> {};

TEST_P(Graphdatei, Lesen) {
  EXPECT_EQ(Lies(GetParam().Inhalt), GetParam().Ergebnis);
}

const std::string Trenner = "---------------------";
const std::string Ungueltig = "Fehler 106: Invalid numeric input";

INSTANTIATE_TEST_SUITE_P(
    Faelle, Graphdatei,
    testing::Values(
        TDateifall{"Beispiel",
                   "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n" + Trenner +
                       "\r\n10\r\nAB\r\nAC\r\nAD\r\n"
                       "AE\r\nBC\r\nBC\r\nBE\r\nCE\r\nDF\r\nEF\r\n",
                   "ABCDEF|AB AC AD AE BC BC BE CE DF EF"},
        TDateifall{"NurLF", "2\nA\nB\n" + Trenner + "\n1\nAB\n", "AB|AB"},
        TDateifall{"OhneLetztesZeilenende", "2\r\nA\r\nB\r\n-\r\n1\r\nAB", "AB|AB"},
        TDateifall{"LeereDatei", "", "|"}, TDateifall{"NurNull", "0\r\n", "|"},
        TDateifall{"LeerzeilenVorDenAnzahlen",
                   "\r\n  \t\r\n2\r\nA\r\nB\r\n\r\n\r\n \r\n1\r\nAB\r\n", "AB|AB"},
        TDateifall{"TextHinterDerAnzahl", "6 Knoten\nA\nB\nC\nD\nE\nF\nirgendwas\n0\n", "ABCDEF|"},
        TDateifall{"TrennzeileLeer", "1\nA\n\n1\nAA\n", "A|AA"},
        TDateifall{"LangeZeilen", "2\nAhorn\n" + std::string(300, 'B') + "\n-\n2\nABC\nA\n",
                   "AB|AB "s + "A\0"s},
        TDateifall{"LeerzeichenAlsKnoten", "1\n \n-\n0\n", " |"},
        TDateifall{"DreissigNullenUndSieben", std::string(32, '0') + "7\n-\n1\nAB\n", "|AB"},
        TDateifall{"NegativeAnzahlen", "-3\nA\n-5\nAB\n", "|"},
        TDateifall{"EndeNachDenKnoten", "2\nA\nB\n", "AB|"},
        TDateifall{"EndeNachDerTrennzeile", "2\nA\nB\n" + Trenner + "\n", "AB|"},
        TDateifall{"OhneTrennzeileMitKanten", "1\nA\n1\nAB\n", Ungueltig},
        TDateifall{"OhneTrennzeileOhneKanten", "1\nA\n0\n", "A|"},
        TDateifall{"EinKnotenZuviel", "3\nA\nB\n" + Trenner + "\n1\nAB\n", Ungueltig},
        TDateifall{"ZeilenNachDenKanten", "1\nA\n-\n1\nAA\nBB\nCC\n", "A|AA"},
        TDateifall{"Hexadezimal", "$2\nA\nB\n-\n0x1\nAB\n", "AB|AB"},
        TDateifall{"SechsX", "6x\n", Ungueltig}, TDateifall{"ZuGross", "2147483648\n", Ungueltig},
        TDateifall{"CRmitten", "1\nA\r\r\n-\n1\nA\rB\n", "A|AB"},
        TDateifall{"NurCRistKeinZeilenende", "1\rA\n-\n0\n", "-|"},
        TDateifall{"StrgZBeendetDieDatei",
                   "2\nA\nB\n-\n1\nAB\x1a"
                   "CD\n",
                   "AB|AB"},
        TDateifall{"StrgZInDerAnzahl", "1\x1a\nA\n",
                   "Fehler 100: Die Datei endet vor Zeile 2, "
                   "in der Knoten 1 von 1 stehen müsste"},
        TDateifall{"StrgZAmAnfang",
                   "\x1a"
                   "2\nA\nB\n",
                   "|"},
        // Inhalte, die der Graph nicht fasst, werden abgelehnt.
        TDateifall{"ElfKnoten", "11\nA\nB\n",
                   "Fehler 201: Die Datei nennt 11 Knoten; ein Graph hat höchstens 10 Knoten"},
        TDateifall{"HunderteinsKanten", "1\nA\n-\n$65\nAA\n",
                   "Fehler 201: Die Datei nennt 101 Kanten; ein Graph hat höchstens 100 Kanten"},
        TDateifall{"LeereKnotenzeile", "3\nA\n\nC\n-\n0\n",
                   "Fehler 100: Zeile 3 der Datei ist leer; dort muss Knoten 2 von 3 stehen"},
        TDateifall{"NurCRalsKante", "1\nA\n-\n2\nAA\n\r\n",
                   "Fehler 100: Zeile 6 der Datei ist leer; dort muss Kante 2 von 2 stehen"},
        TDateifall{"FehlendeKante", "\n\n1\nA\n-\n3\nAA\nAA",
                   "Fehler 100: Die Datei endet vor Zeile 9, in der Kante 3 von 3 stehen müsste"},
        TDateifall{"FehlenderKnoten", "2\nA\n",
                   "Fehler 100: Die Datei endet vor Zeile 3, in der Knoten 2 von 2 stehen "
                   "müsste"}),
    [](const testing::TestParamInfo<TDateifall>& I) { return std::string(I.param.Name); });

// Lesen und Schreiben über die Grundfälle und Zufallsgraphen: dieselben Zählungen und Plätze.
TEST(Graphdatei, GeschriebenesLiestSichGleichZurueck) {
  std::vector<TGraph> Graphen;
  for (const TGrundfall& F : Grundfaelle())
    Graphen.push_back(F.G);
  std::mt19937 Zufall(3);
  for (int Runde = 0; Runde < 50; ++Runde)
    Graphen.push_back(Zufallsgraph(Zufall, 10, 100));
  for (const TGraph& G : Graphen) {
    const std::string Text = Graphtext(G);
    TSpeicherquelle Quelle(Text);
    const TGraph Zurueck = LiesGraphtext(Quelle);
    EXPECT_EQ(Zurueck.AnzKnoten, G.AnzKnoten);
    EXPECT_EQ(Zurueck.AnzKanten, G.AnzKanten);
    EXPECT_EQ(Zurueck.Knoten, G.Knoten);
    EXPECT_EQ(Zurueck.Kanten, G.Kanten);
  }
}

TEST(Graphdatei, SchreibtGenauDieseBytes) {
  const std::string Beispiel = Graphtext(Beispielgraph());
  EXPECT_EQ(Beispiel.size(), 88u);
  EXPECT_EQ(Beispiel,
            "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
            "AB\r\nAC\r\nAD\r\nAE\r\nBC\r\nBC\r\nBE\r\nCE\r\nDF\r\nEF\r\n");
  EXPECT_EQ(Graphtext(TGraph()), "0\r\n---------------------\r\n0\r\n");
  EXPECT_EQ(Graphtext(TGraph()).size(), 29u);
  EXPECT_EQ(Graphtext(Graph(" ", {"A"})), "1\r\n \r\n---------------------\r\n1\r\nA\0\r\n"s);
}

// Blockgrenzen des Lesers: eine Zeile, die länger als ein Block ist, wird ganz übersprungen.
TEST(Graphdatei, ZeilenUeberBlockgrenzen) {
  for (std::size_t Laenge : {65535u, 65536u, 65537u, 200000u}) {
    const std::string Inhalt =
        "2\n" + std::string(Laenge, 'X') + "\n" + std::string(Laenge, '\r') + "Y\n-\n1\nXY\n";
    EXPECT_EQ(Lies(Inhalt), "XY|XY") << Laenge;
  }
}

}  // namespace
