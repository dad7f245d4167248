/*
 * Pins down the text format in which graphs are stored, from single number words to whole files.
 * Tables feed byte strings through the helpers Lies, Gewichte and Erlaeuterung, which run
 * LiesGraphtext and flatten the graph or the caught EInOutError into one string, so a row can
 * state good and failing input alike. Writing is checked against exact bytes and by reading the
 * result back. Two byte sources defined here count what the reader takes, one for the limit on
 * leading blank space, the other for progress and abort.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <tuple>

#include "Graphen.h"
#include "dateien/Graphtext.h"
#include "dateien/Zahlwort.h"
#include "graph/Listen.h"
#include "texte/Fehler.h"

using namespace std::string_literals;

namespace {

struct TZahlfall {
  std::string Wort;
  // An empty optional means that the word is not a number; it is distinct from the value 0, which
  // "-0" yields.
  std::optional<int32_t> Wert;
};

void PrintTo(const TZahlfall& F, std::ostream* Aus) {
  *Aus << '"' << F.Wort << '"';
}

class Zahlwort : public testing::TestWithParam<TZahlfall> {};

TEST_P(Zahlwort, Wert) {
  EXPECT_EQ(WertDerZahl(GetParam().Wort), GetParam().Wert);
}

// Hexadecimal words are taken as 32-bit patterns, so $80000000 is INT32_MIN and $FFFFFFFF is -1,
// while $100000000 needs a 33rd bit and is refused. Leading zeros do not count towards that width.
// Decimal words must fit the signed range, and a sign goes with decimal digits only: -7 is valid,
// -$6 is not.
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
  // Only EInOutError becomes text here; another exception type leaves the helper and fails the
  // test.
  try {
    TSpeicherquelle Quelle(Inhalt);
    const TGraph G = LiesGraphtext(Quelle);
    std::string Text;
    // Nodes and edges are numbered from 1 up to and including their count.
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Text += G.Knoten[i];
    Text += '|';
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (k > 1) Text += ' ';
      // Both end characters are appended even when the line held just one. The second is then a
      // zero byte, which is why such rows expect "A\0"s with the s suffix; a plain literal would
      // be cut off at the zero.
      Text += G.Kanten[k].Knoten1;
      Text += G.Kanten[k].Knoten2;
    }
    return Text;
  } catch (const EInOutError& Fehler) {
    return "Fehler " + std::to_string(Fehler.ErrorCode) + ": " + Fehler.what();
  }
}

// Shared by several suites below. What Ergebnis holds depends on the suite: the text from Lies,
// the edge lines from Gewichte, or the hint from Erlaeuterung.
struct TDateifall {
  // Becomes the suffix of the test name, so GoogleTest needs it to be unique within its suite and
  // made of letters and digits.
  const char* Name;
  std::string Inhalt;
  std::string Ergebnis;
};

void PrintTo(const TDateifall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

// The plain TEST(Graphdatei, ...) cases further down do not use this fixture. They form a suite of
// their own, since the parameterised one carries the prefix Faelle/.
class Graphdatei : public testing::TestWithParam<TDateifall> {};

TEST_P(Graphdatei, Lesen) {
  EXPECT_EQ(Lies(GetParam().Inhalt), GetParam().Ergebnis);
}

const std::string Trenner = "---------------------";
const std::string Ungueltig = "Fehler 106: Ungültige Zahl";

// The reader goes strictly by position: count, nodes, one separator line of any content, count,
// edges. With "3\nA\nB\n", the dashes, "1" and "AB", the dashes become the third node, "1" passes
// as the separator, and AB fails as the edge count. A file may end after the last node or after
// the separator and then has no edges, but ending within the announced nodes or edges is error
// 100. Of a node line the first character counts, of an edge line the first two, with carriage
// returns left out. 32 zeros and a 7 give 0 nodes.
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
        TDateifall{"NegativeKnotenzahl", "-3\nA\n-5\nAB\n", Ungueltig},
        TDateifall{"NegativeKantenzahl", "1\nA\n-\n-1\n", Ungueltig},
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
        // Auch eine Datei einer künftigen Fassung mit mehr Knoten: Fehler, nie ein Teil davon.
        TDateifall{"SiebenundzwanzigKnoten", "27\nA\nB\n",
                   "Fehler 201: Die Datei nennt 27 Knoten; ein Graph hat höchstens 26 Knoten"},
        TDateifall{"VierhunderteinsKanten", "1\nA\n-\n$191\nAA\n",
                   "Fehler 201: Die Datei nennt 401 Kanten; ein Graph hat höchstens 400 Kanten"},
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

// UTF-8 oder Latin-1: UTF-8 mit Kennung (BOM) oder wenn alles Gelesene gültiges UTF-8 mit
// einem Mehrbytezeichen ist; ein Knoten bleibt ein Latin-1-Zeichen.
const std::string Kennung = "\xEF\xBB\xBF";

class Kodierung : public testing::TestWithParam<TDateifall> {};

// The results are Latin-1 bytes whatever the input encoding was, so Ä is expected as the single
// byte C4 in both triangle rows.
TEST_P(Kodierung, Lesen) {
  EXPECT_EQ(Lies(GetParam().Inhalt), GetParam().Ergebnis);
}

// One invalid byte turns the whole text into Latin-1, even after the node has been seen: 70000
// filler bytes push E4 beyond the first 65536 bytes, and the node is still C3, the first byte of
// what looked like Ä. A stray byte after the last edge has the same effect. With the byte order
// mark the encoding is fixed, so the same invalid byte is error 202 instead. Valid UTF-8 beyond
// U+00FF is refused too, because a node holds one Latin-1 character.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kodierung,
    testing::Values(
        // Ein Dreieck Ä, B, C, wie ein heutiger Editor es speichert.
        TDateifall{"Utf8Dreieck",
                   "3\n\xC3\x84\nB\nC\n-\n3\n\xC3\x84"
                   "B\nBC\nC\xC3\x84\n",
                   "\xC4"
                   "BC|\xC4"
                   "B BC C\xC4"},
        TDateifall{"Latin1Dreieck",
                   "3\n\xC4\nB\nC\n-\n3\n\xC4"
                   "B\nBC\nC\xC4\n",
                   "\xC4"
                   "BC|\xC4"
                   "B BC C\xC4"},
        TDateifall{"KennungNurAscii", Kennung + "1\nA\n-\n1\nAA\n", "A|AA"},
        TDateifall{"KennungUndUmlaut", Kennung + "1\n\xC3\xA4\n-\n0\n", "\xE4|"},
        TDateifall{"NurKennung", Kennung, "|"},
        TDateifall{"Utf8EinZeichenAlsKante", "1\n\xC3\x84\n-\n1\n\xC3\x84\r\n", "\xC4|\xC4\0"s},
        TDateifall{"Utf8NurImUebrigenText", "2 Kn\xC3\xB6ten\nA\nB\n-\n0\n", "AB|"},
        // Ein ungültiges Byte irgendwo im Gelesenen: Latin-1, Byte für Byte.
        TDateifall{"UngueltigesUtf8IstLatin1", "2\n\xC3\x84\n\xE4\n-\n0\n", "\xC3\xE4|"},
        TDateifall{"UngueltigesErstImZweitenBlock",
                   "1\n\xC3\x84" + std::string(70000, 'x') + "\xE4\n-\n0\n", "\xC3|"},
        TDateifall{"UngueltigInDerAnzahlzeile", "1 Kn\xF6ten\n\xC3\x84\n-\n0\n", "\xC3|"},
        TDateifall{"UngueltigHinterDenKanten", "1\n\xC3\x84\n-\n0\n\xE4", "\xC3|"},
        TDateifall{"UeberlangeFormIstLatin1", "1\n\xC0\x80\n-\n0\n", "\xC0|"},
        TDateifall{"ErsatzzeichenIstLatin1", "1\n\xED\xA0\x80\n-\n0\n", "\xED|"},
        TDateifall{"AbgebrochenAmEndeIstLatin1", "1\n\xC3\x84\n-\n0\n\xC3", "\xC3|"},
        TDateifall{"Ausserhalb", "1\n\xE2\x82\xAC\n-\n0\n",
                   "Fehler 202: Zeile 2 der Datei enthält das Zeichen „€“ (U+20AC); Knoten können "
                   "nur Zeichen aus Latin-1 (U+0000 bis U+00FF) als Namen haben"},
        TDateifall{"AusserhalbInDerKante", "1\nA\n-\n1\nA\xF0\x9F\x98\x80\n",
                   "Fehler 202: Zeile 5 der Datei enthält das Zeichen „\xF0\x9F\x98\x80“ "
                   "(U+1F600); Knoten können nur Zeichen aus Latin-1 (U+0000 bis U+00FF) als Namen "
                   "haben"},
        TDateifall{"KennungMitUngueltigem", Kennung + "1\n\xE4\n-\n0\n",
                   "Fehler 202: Zeile 2 der Datei ist kein gültiges UTF-8, obwohl die Datei mit "
                   "der Kennung für UTF-8 (BOM) beginnt"},
        TDateifall{"Utf16",
                   "\xFF\xFE"
                   "1\0\n\0A\0\n\0"s,
                   "Fehler 106: Die Datei ist in UTF-16 geschrieben; Graphen liest Graphdateien "
                   "in UTF-8 oder Latin-1"}),
    [](const testing::TestParamInfo<TDateifall>& I) { return std::string(I.param.Name); });

// Vor der Anzahl der Knoten darf höchstens 1 MiB Leerraum stehen; vor der Anzahl der Kanten
// gilt keine Grenze.
const std::string KeineGraphdatei =
    "Fehler 106: Das ist keine Graphdatei: ihr erstes Megabyte nennt keine Anzahl der Knoten";

// A suite of its own for the limit, which lies at 1 << 20 = 1048576 bytes.
class Anfangsgrenze : public testing::TestWithParam<TDateifall> {};

TEST_P(Anfangsgrenze, Lesen) {
  EXPECT_EQ(Lies(GetParam().Inhalt), GetParam().Ergebnis);
}

// Exactly 1048576 blank bytes still pass, one more fails. The byte order mark counts as part of
// them: 3 bytes plus 1048573 blanks reach the limit without crossing it. Zero bytes are blank
// space as well, so 3 MiB of them are refused before the node count yet skipped before the edge
// count.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Anfangsgrenze,
    testing::Values(
        TDateifall{"EinMiBLeerzeilen", std::string(1 << 20, '\n') + "1\nA\n-\n0\n", "A|"},
        TDateifall{"EinMiBUndEinByte", std::string((1 << 20) + 1, ' ') + "1\nA\n-\n0\n",
                   KeineGraphdatei},
        TDateifall{"NurNullbytes", std::string(3 << 20, '\0'), KeineGraphdatei},
        TDateifall{"NachDerKennung", Kennung + std::string((1 << 20) - 3, ' ') + "0\n", "|"},
        TDateifall{"VorDerKantenzahlOhneGrenze",
                   "1\nA\n-\n" + std::string(3 << 20, '\0') + "1\nAA\n", "A|AA"}),
    [](const testing::TestParamInfo<TDateifall>& I) { return std::string(I.param.Name); });

// Liefert Größe Nullbytes, ohne sie zu halten, und zählt, wie viel gelesen wurde.
class TNullquelle : public TBytequelle {
 public:
  // Both members start at the same value, but only Rest shrinks; Gesamt must stay fixed because
  // Groesse reports the full size during reading.
  explicit TNullquelle(std::uint64_t Bytes) : Rest(Bytes), Gesamt(Bytes) {}
  std::size_t Lies(char* Ziel, std::size_t Max) override {
    // Compares in 64 bits before narrowing: the cast is reached only when Rest is below Max and
    // therefore fits into size_t.
    const std::size_t n = Rest < Max ? static_cast<std::size_t>(Rest) : Max;
    std::memset(Ziel, 0, n);
    Rest -= n;
    Gelesen += n;
    // Once Rest is used up this returns 0, the sign that the source has ended.
    return n;
  }
  [[nodiscard]] std::uint64_t Groesse() const override { return Gesamt; }
  // Public so that the test can check afterwards how many bytes were handed out.
  std::uint64_t Gelesen = 0;

 private:
  std::uint64_t Rest;
  std::uint64_t Gesamt;
};

// 5 GB Nullbytes waren 11 Sekunden lang ein leerer Graph; jetzt endet das Lesen nach dem
// ersten Megabyte.
TEST(Anfangsgrenze, LiestNichtWeiterAlsNoetig) {
  // The braces make the shift 64 bits wide. 5 << 30 is 5368709120, which does not fit into a
  // 32-bit int.
  TNullquelle Quelle(std::uint64_t{5} << 30);
  try {
    LiesGraphtext(Quelle);
    // FAIL also returns from the test, so the check of the bytes read below runs only after the
    // expected exception.
    FAIL() << "kein Fehler";
  } catch (const EInOutError& Fehler) {
    EXPECT_EQ(Fehler.ErrorCode, 106);
    EXPECT_NE(DeutscherText(Fehler.Hinweis).find("mehr als 1 MiB"), std::string::npos);
  }
  // The reader fetches whole blocks and may overshoot the limit by one of them: 1048576 + 65536 =
  // 1114112 bytes at most.
  EXPECT_LE(Quelle.Gelesen, (std::uint64_t{1} << 20) + 64 * 1024);
}

// Lesen und Schreiben über die Grundfälle und Zufallsgraphen: dieselben Zählungen und Plätze.
TEST(Graphdatei, GeschriebenesLiestSichGleichZurueck) {
  std::vector<TGraph> Graphen;
  for (const TGrundfall& F : Grundfaelle())
    Graphen.push_back(F.G);
  // The fixed seed repeats the same sequence of random numbers on each run, so a failing graph can
  // be reproduced.
  std::mt19937 Zufall(3);
  for (int Runde = 0; Runde < 50; ++Runde)
    Graphen.push_back(Zufallsgraph(Zufall, 10, 100));
  for (const TGraph& G : Graphen) {
    const std::string Text = Graphtext(G);
    TSpeicherquelle Quelle(Text);
    const TGraph Zurueck = LiesGraphtext(Quelle);
    // Comparing part by part shows which one differs. Weights are not compared here; the
    // Gewichtsdatei suite covers them.
    EXPECT_EQ(Zurueck.AnzKnoten, G.AnzKnoten);
    EXPECT_EQ(Zurueck.AnzKanten, G.AnzKanten);
    EXPECT_EQ(Zurueck.Knoten, G.Knoten);
    EXPECT_EQ(Zurueck.Kanten, G.Kanten);
  }
}

TEST(Graphdatei, SchreibtGenauDieseBytes) {
  const std::string Beispiel = Graphtext(Beispielgraph());
  // 3 bytes for the node count, 6 × 3 for the nodes, 21 dashes and a line end make 23, 4 for "10",
  // 10 × 4 for the edges: 3 + 18 + 23 + 4 + 40 = 88.
  EXPECT_EQ(Beispiel.size(), 88u);
  EXPECT_EQ(Beispiel,
            "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
            "AB\r\nAC\r\nAD\r\nAE\r\nBC\r\nBC\r\nBE\r\nCE\r\nDF\r\nEF\r\n");
  // The separator and the second count are written even for an empty graph: 3 + 23 + 3 = 29 bytes.
  EXPECT_EQ(Graphtext(TGraph()), "0\r\n---------------------\r\n0\r\n");
  EXPECT_EQ(Graphtext(TGraph()).size(), 29u);
  // The missing second end is written as a zero byte. The s suffix keeps that byte in the expected
  // text, which would otherwise stop at "A".
  EXPECT_EQ(Graphtext(Graph(" ", {"A"})), "1\r\n \r\n---------------------\r\n1\r\nA\0\r\n"s);
  // Latin-1 bleibt Latin-1, auch mit Umlauten.
  EXPECT_EQ(Graphtext(Graph("\xE4", {"\xE4\xE4"})),
            "1\r\n\xE4\r\n---------------------\r\n1\r\n\xE4\xE4\r\n");
  // Nur wo Latin-1 sich als UTF-8 läse (Ã und ¤ ergäben ä), schreibt es UTF-8 mit Kennung.
  const std::string Mehrdeutig = Graphtext(Graph("A", {"\xC3\xA4"}));
  // As Latin-1 the edge would be the bytes C3 A4, which a reader takes for the single character ä.
  // In UTF-8 each of the two characters gets its own pair, C3 83 and C2 A4, and the mark in front
  // settles the encoding. The pair E4 E4 above is not valid UTF-8 and needs none of this.
  EXPECT_EQ(Mehrdeutig,
            "\xEF\xBB\xBF"
            "1\r\nA\r\n---------------------\r\n1\r\n\xC3\x83\xC2\xA4\r\n");
  EXPECT_EQ(Lies(Mehrdeutig), "A|\xC3\xA4");
}

// Blockgrenzen des Lesers: eine Zeile, die länger als ein Block ist, wird ganz übersprungen.
TEST(Graphdatei, ZeilenUeberBlockgrenzen) {
  // The lengths lie just below, at and above one block of 65536 bytes; the last spans several
  // blocks.
  for (std::size_t Laenge : {65535u, 65536u, 65537u, 200000u}) {
    // The second node line starts with a long run of carriage returns. They must be skipped across
    // the block edge as well, so that Y and not a carriage return becomes the node.
    const std::string Inhalt =
        "2\n" + std::string(Laenge, 'X') + "\n" + std::string(Laenge, '\r') + "Y\n-\n1\nXY\n";
    EXPECT_EQ(Lies(Inhalt), "XY|XY") << Laenge;
  }
}

// Die Kantenzeilen mit Gewicht (Punkt), durch | getrennt, oder der Fehler.
std::string Gewichte(const std::string& Inhalt) {
  try {
    TSpeicherquelle Quelle(Inhalt);
    std::string Text;
    // The separator passed in is a point, so the expected texts show 2.5 even where the file had
    // 2,5.
    for (const std::string& Zeile : KantenZeilen(LiesGraphtext(Quelle), '.'))
      Text += (Text.empty() ? "" : "|") + Zeile;
    return Text;
  } catch (const EInOutError& Fehler) {
    return "Fehler " + std::to_string(Fehler.ErrorCode) + ": " + Fehler.what();
  }
}

class Gewichtsdatei : public testing::TestWithParam<TDateifall> {};

TEST_P(Gewichtsdatei, GewichteDerKantenzeilen) {
  // The common head supplies the nodes A and B and the separator line, so each row begins with its
  // edge count. Ends that are not in the node list, such as Ä, are still read.
  EXPECT_EQ(Gewichte("2\r\nA\r\nB\r\n" + Trenner + "\r\n" + GetParam().Inhalt),
            GetParam().Ergebnis);
}

// A weight needs blank space after the two ends, may use comma or point and has at most three
// decimals. Whatever does not qualify leaves the edge without a weight and raises no error: "AB7"
// lacks the space, 2,5555 has four decimals. Blank space is not unlimited either: 31 spaces and a
// digit after ÄÄ still give 1, while 40 spaces, before or after the digit, give none.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gewichtsdatei,
    testing::Values(
        TDateifall{"Formen", "4\r\nAB 7\r\nBA 2,5\r\nAA\t2.125\r\nBB 0\r\n",
                   "AB 7|BA 2.5|AA 2.125|BB 0"},
        TDateifall{"OhneZahl", "2\r\nAB\r\nBA\r\n", "AB|BA"},
        TDateifall{"LeerraumUndCR", "3\nAB   7 \t\r\nAB 1\r\r\nA\rB 3\r\n", "AB 7|AB 1|AB 3"},
        TDateifall{"NegativWieGeschrieben", "1\nAB -0,5\n", "AB -0.5"},
        TDateifall{"OhneLetztesZeilenende", "1\nAB 12", "AB 12"},
        TDateifall{"StrgZBeendetDieZahl",
                   "1\nAB 12\x1a"
                   "34\n",
                   "AB 12"},
        // Alles andere dahinter bleibt ohne Bedeutung, wie bisher.
        TDateifall{"KeinGewicht", "5\nABC 7\nAB x\nAB 2,5555\nAB7\nAB 1000001\n", "AB|AB|AB|AB|AB"},
        TDateifall{"LaengerAlsEinGewicht",
                   "2\nAB" + std::string(40, ' ') + "7\nAB 7" + std::string(40, ' ') + "\n",
                   "AB|AB"},
        TDateifall{"EinZeichen", "1\nA\n", "A"s + '\0'},
        // In UTF-8 steht das Gewicht hinter den beiden Zeichen, nicht hinter zwei Bytes.
        TDateifall{"Utf8",
                   "3\n\xC3\x84"
                   "B 7\nB\xC3\x84 2,5\n\xC3\x84\xC3\x84" +
                       std::string(31, ' ') + "1\n",
                   "\xC4"
                   "B 7|B\xC4 2.5|\xC4\xC4 1"},
        TDateifall{"Utf8LaengerAlsEinGewicht", "1\n\xC3\x84\xC3\x84" + std::string(40, ' ') + "7\n",
                   "\xC4\xC4"}),
    [](const testing::TestParamInfo<TDateifall>& I) { return std::string(I.param.Name); });

// Ein Gewicht über eine Blockgrenze des Lesers hinweg, an jeder Stelle der Zeile.
TEST(Gewichtsdatei, UeberBlockgrenzen) {
  const std::string Anfang = "1\nA";
  const std::string Zeile = "AA 12,5\r\n";
  // The head has 3 characters and "\n-\n1\n" has 5, so 65528 - j fillers put the edge line at
  // offset 65536 - j. For j = 0 the line begins exactly at the block edge, for j = 9, its full
  // length, it ends there; the values between split it at each inner position.
  for (std::size_t j = 0; j <= Zeile.size(); ++j) {
    // Die Knotenzeile füllt den Block, bis Stelle j der Kantenzeile an seiner Grenze liegt.
    const std::string Inhalt =
        Anfang + std::string(65536 - Anfang.size() - 5 - j, 'x') + "\n-\n1\n" + Zeile;
    // Guards the arithmetic above: if a piece changed its length, the line would no longer meet
    // the block edge and the test would prove nothing.
    ASSERT_EQ(Inhalt.find(Zeile), 65536 - j);
    EXPECT_EQ(Gewichte(Inhalt), "AA 12.5") << j;
  }
}

// Gewichte schreibt die Datei mit Punkt, in jeder Sprache; ohne Gewicht bleibt die Zeile, wie sie
// immer war.
TEST(Gewichtsdatei, SchreibtGenauDieseBytes) {
  // An edge given without a weight keeps its bare line, so BA stays distinct from an edge with
  // weight 0.
  EXPECT_EQ(Graphtext(Graph("AB", {"AB 7", "BA", "AA 2,5", "BB -0,125", "AB 1"})),
            "2\r\nA\r\nB\r\n---------------------\r\n5\r\nAB 7\r\nBA\r\nAA 2.5\r\n"
            "BB -0.125\r\nAB 1\r\n");
  // The first two spaces are the ends of the edge, the third separates them from the weight 3.
  // Trimming the line would destroy the edge.
  EXPECT_EQ(Graphtext(Graph("A ", {"   3"})),
            "2\r\nA\r\n \r\n---------------------\r\n1\r\n   3\r\n");
}

TEST(Gewichtsdatei, GeschriebenesLiestSichGleichZurueck) {
  std::mt19937 Zufall(5);
  for (int Runde = 0; Runde < 100; ++Runde) {
    // The first number runs from 1 to MaxKnoten and starts over, while the second grows to 99 × 4
    // = 396, just under the 400 edges a graph can hold.
    TGraph G = Zufallsgraph(Zufall, 1 + Runde % MaxKnoten, Runde * 4);
    Zufallsgewichte(Zufall, G);
    const std::string Text = Graphtext(G);
    TSpeicherquelle Quelle(Text);
    EXPECT_EQ(LiesGraphtext(Quelle), G) << Text;
  }
}

// Die deutsche Erläuterung unter einem Dateifehler sagt, was wo erwartet wurde und was dort
// stand (gekürzt, Steuerzeichen sichtbar).
std::string Erlaeuterung(const std::string& Inhalt) {
  // Works like Lies but returns the longer hint instead of what(). Input that reads without error
  // gives "kein Fehler", so a row whose error has vanished shows up as a plain mismatch.
  try {
    TSpeicherquelle Quelle(Inhalt);
    LiesGraphtext(Quelle);
    return "kein Fehler";
  } catch (const EInOutError& Fehler) {
    return DeutscherText(Fehler.Hinweis);
  }
}

class Dateihinweis : public testing::TestWithParam<TDateifall> {};

TEST_P(Dateihinweis, SagtWasWoErwartetWurde) {
  EXPECT_EQ(Erlaeuterung(GetParam().Inhalt), GetParam().Ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Dateihinweis,
    testing::Values(
        TDateifall{"KnotenzahlFehlt", "vm\r\nA\r\n",
                   "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »vm«."},
        TDateifall{"KnotenzahlNachLeerzeilen", "\r\n\r\n  q1\r\n",
                   "Zeile 3 muss die Anzahl der Knoten nennen; gefunden: »q1«."},
        TDateifall{"EinKnotenZuviel", "3\r\nA\r\nB\r\n" + Trenner + "\r\n1\r\nAB\r\n",
                   "Zeile 6 muss nach der Trennzeile die Anzahl der Kanten nennen; gefunden: "
                   "»AB«."},
        TDateifall{"LangesWortGekuerzt", std::string(40, 'q') + "\n",
                   "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »" +
                       std::string(20, 'q') + "…«."},
        TDateifall{"SteuerzeichenSichtbar", "\xe4\x7f\x85\n",
                   "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »ä␡‹85›«."},
        TDateifall{"ZitatAusUtf8", "\xC3\xA4x\n",
                   "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »äx«."},
        TDateifall{"LangesUtf8WortGekuerzt",
                   std::string(20, 'q') + "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\n",
                   "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »" +
                       std::string(20, 'q') + "…«."},
        TDateifall{"ZuVieleKanten", "0\n-\n\n 500\n", "Die Anzahl steht in Zeile 4 der Datei."},
        TDateifall{"LeereKnotenzeile", "\n3\nA\n\nC\n",
                   "Zeile 2 nennt 3 Knoten; danach steht jeder auf einer eigenen Zeile, die nicht "
                   "leer ist."},
        TDateifall{"KeineKnotenzeile", "2\n",
                   "Zeile 1 nennt 2 Knoten, danach folgt aber keine Zeile mehr."},
        TDateifall{"EineKnotenzeile", "2\nA",
                   "Zeile 1 nennt 2 Knoten, danach folgt aber nur eine Zeile."},
        TDateifall{"DreiVonVierKanten", "1\nA\n-\n4\nAA\nAA\nAA\n",
                   "Zeile 4 nennt 4 Kanten, danach folgen aber nur 3 Zeilen."},
        // Eine negative Anzahl nennt ihre eigene Zeile, nicht eine spätere, die der Leser
        // danach für eine Anzahl hielte.
        TDateifall{"NegativeKnotenzahl", "\n-3\nA\nB\n",
                   "Zeile 2 nennt »-3« als Anzahl der Knoten; eine Anzahl kann nicht negativ "
                   "sein."},
        TDateifall{"NegativeKantenzahl", "1\nA\n-\n$FFFFFFFF\nAA\n",
                   "Zeile 4 nennt »$FFFFFFFF« als Anzahl der Kanten; eine Anzahl kann nicht "
                   "negativ sein."}),
    [](const testing::TestParamInfo<TDateifall>& I) { return std::string(I.param.Name); });

// Läufe aus Leerraum vor einer Anzahl werden blockweise übersprungen. Jede Länge um die
// Blockgrenzen und jede Art Leerraum muss genau an derselben Stelle enden und dieselben
// Zeilen zählen wie Byte für Byte.
using TLeerraum = std::tuple<std::size_t, std::string>;
class Leerraum : public testing::TestWithParam<TLeerraum> {};

TEST_P(Leerraum, EndetVorDemWortUndZaehltDieZeilen) {
  const auto& [Laenge, Muster] = GetParam();
  std::string Lauf;
  // Repeats the pattern and cuts it at the exact length, possibly in the middle: length 1 of
  // "\r\n" is a lone carriage return.
  for (std::size_t i = 0; i < Laenge; ++i)
    Lauf += Muster[i % Muster.size()];
  const auto Zeilen = 1 + std::count(Lauf.begin(), Lauf.end(), '\n');
  EXPECT_EQ(Erlaeuterung(Lauf + "!x\n"),
            (Zeilen == 1 ? "Die erste Zeile" : "Zeile " + std::to_string(Zeilen)) +
                " muss die Anzahl der Knoten nennen; gefunden: »!x«.");
  // The same run stands before both counts, so the second search starts at a different offset
  // within the block. The longest run, 300000 bytes, stays below the 1 MiB limit before the node
  // count.
  EXPECT_EQ(Lies(Lauf + "2\nA\nB\n-\n" + Lauf + "1\r\nAB"), "AB|AB");
}

// Combine pairs each of the 12 lengths with each of the 6 patterns, 72 cases in all. The last
// pattern is 64 bytes long, so its line ends recur at the same place in each group of 64 bytes.
INSTANTIATE_TEST_SUITE_P(
    Laengen, Leerraum,
    testing::Combine(testing::Values(0, 1, 15, 16, 63, 64, 65, 4032, 4033, 65536, 65537, 300000),
                     testing::Values(" "s, "\n"s, "\0"s, "\r\n"s, " \t\v\f\r\n\x01\x1f "s,
                                     std::string(62, ' ') + "\r\n")));

// Die Grenze des Leerraums: ' ' gehört dazu, alles darüber (auch Bytes ab 0x80) beginnt ein
// Wort, und Strg-Z mitten im Leerraum beendet die Datei.
TEST(Leerraum, GrenzenDesUeberspringens) {
  const std::string Lauf(100, ' ');
  EXPECT_EQ(Erlaeuterung(Lauf + "!\n"),
            "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »!«.");
  EXPECT_EQ(Erlaeuterung(Lauf + "\x80\n"),
            "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »‹80›«.");
  EXPECT_EQ(Erlaeuterung(Lauf + "\xff\n"),
            "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »ÿ«.");
  // Ctrl-Z lies beyond the first 65536 bytes here. What follows it is ignored, and with no count
  // before it the result is an empty graph, not an error.
  EXPECT_EQ(Lies(std::string(70000, '\n') + "\x1a" + "1\nA\n"), "|");
}

// Eine Quelle, die zählt, wie oft gelesen wird, in kleinen Stücken.
class TZaehlquelle : public TSpeicherquelle {
 public:
  using TSpeicherquelle::TSpeicherquelle;
  std::size_t Lies(char* Ziel, std::size_t Max) override {
    // Counts calls, not bytes, including a call that would return nothing; the test relies on this
    // to notice a needless read.
    ++Aufrufe;
    return TSpeicherquelle::Lies(Ziel, Max);
  }
  int Aufrufe = 0;
};

// Der Leser meldet nach jedem Block, wie weit er ist, und hört nach einem Abbruch sofort auf,
// ohne noch einmal zu lesen.
TEST(Leseverlauf, MeldetFortschrittUndHoertAufAbbruch) {
  // 300000 blanks and 8 further bytes fill four blocks of 65536 and part of a fifth, which is why
  // at least five reports are expected below.
  const std::string Inhalt = std::string(300000, ' ') + "1\nA\n-\n0\n";
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Meldungen;
  TLeseverlauf Verlauf;
  Verlauf.Fortschritt = [&](std::uint64_t Gelesen, std::uint64_t Gesamt) {
    Meldungen.emplace_back(Gelesen, Gesamt);
  };
  TZaehlquelle Ganz(Inhalt);
  EXPECT_EQ(LiesGraphtext(Ganz, Verlauf).AnzKnoten, 1);
  // One report for each read. Together with the strict growth checked below this rules out an
  // extra read that merely finds the end, since it would repeat the previous position.
  ASSERT_EQ(Meldungen.size(), static_cast<std::size_t>(Ganz.Aufrufe));
  ASSERT_GE(Meldungen.size(), 5u);
  for (std::size_t i = 1; i < Meldungen.size(); ++i)
    EXPECT_GT(Meldungen[i].first, Meldungen[i - 1].first);
  EXPECT_EQ(Meldungen.back(),
            (std::pair<std::uint64_t, std::uint64_t>{Inhalt.size(), Inhalt.size()}));

  // 0 sets the flag before reading starts and expects no read at all; 2 sets it from within the
  // second report and expects no third read.
  for (const int AbbruchNach : {0, 2}) {
    std::atomic<bool> Abbruch{AbbruchNach == 0};
    TLeseverlauf Abbrechend;
    // The reader gets a pointer to the flag, so it sees a change made while it is running.
    Abbrechend.Abbruch = &Abbruch;
    int Bloecke = 0;
    Abbrechend.Fortschritt = [&](std::uint64_t, std::uint64_t) {
      // Bloecke is raised before the comparison and so never equals 0; in that round the flag has
      // to be set from the start.
      if (++Bloecke == AbbruchNach) Abbruch = true;
    };
    TZaehlquelle Teil(Inhalt);
    EXPECT_THROW(LiesGraphtext(Teil, Abbrechend), ELesenAbgebrochen);
    EXPECT_EQ(Teil.Aufrufe, AbbruchNach) << AbbruchNach;
  }
}

}  // namespace
