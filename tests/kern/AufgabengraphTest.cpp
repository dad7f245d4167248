#include <gtest/gtest.h>

#include <string>

#include "Graphen.h"
#include "dateien/Graphtext.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Zufall.h"

namespace {

// Dieselbe Folge wie SplitMix64 überall: für die Saat 0 die bekannten ersten Werte.
TEST(Zufall, FolgeWieSplitMix64) {
  TZufall Z(0);
  EXPECT_EQ(Z.Naechste(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(Z.Naechste(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(Z.Naechste(), 0x06C45D188009454FULL);
  TZufall W(4711);
  int Gesehen = 0;
  for (int i = 0; i < 2000; ++i) {
    const int x = W.Zwischen(3, 7);
    ASSERT_GE(x, 3);
    ASSERT_LE(x, 7);
    Gesehen |= 1 << x;
  }
  EXPECT_EQ(Gesehen, 0b11111000);
}

// Eine Nummer gibt auf jedem Gerät denselben Graphen: hier festgeschrieben, damit eine andere
// Standardbibliothek (der Browser baut mit libc++) ihn nicht unbemerkt ändert.
TEST(Aufgabengraph, NummerGibtImmerDenselbenGraphen) {
  EXPECT_EQ(Graphtext(Aufgabengraph(TBedarf::Eulerkreis, 4711)),
            "5\r\nA\r\nB\r\nC\r\nD\r\nE\r\n---------------------\r\n6\r\nAB\r\nAC\r\nBC\r\nCD\r\n"
            "CE\r\nDE\r\n");
  EXPECT_EQ(Aufgabengraph(TBedarf::Hamiltonkreis, 12), Aufgabengraph(TBedarf::Hamiltonkreis, 12));
  EXPECT_FALSE(Aufgabengraph(TBedarf::Hamiltonkreis, 12) ==
               Aufgabengraph(TBedarf::Hamiltonkreis, 13));
}

// Jeder Bedarf, viele Nummern: die Eigenschaft, 5 bis 8 Knoten, ein lesbares Bild; Gruppe B ist
// ein anderer Graph gleicher Größe mit derselben Eigenschaft.
TEST(Aufgabengraph, HatWasDieAufgabeBraucht) {
  for (const TBedarf B :
       {TBedarf::Zusammenhaengend, TBedarf::Matrix, TBedarf::Eulerkreis, TBedarf::Eulerweg,
        TBedarf::EulerFrage, TBedarf::Hamiltonkreis, TBedarf::Gewichtet, TBedarf::Azyklisch}) {
    int Ja = 0;
    for (std::uint32_t Nummer = 1; Nummer <= 120; ++Nummer) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(B) << "/" << Nummer);
      const TGraph A = Aufgabengraph(B, Nummer);
      const TGraph Z = Aufgabengraph(B, Nummer, 1);
      for (const TGraph* G : {&A, &Z}) {
        ASSERT_TRUE(ErfuelltBedarf(*G, B));
        EXPECT_GE(G->AnzKnoten, 5);
        EXPECT_LE(G->AnzKnoten, 8);
        EXPECT_LE(Kreuzungen(*G), B == TBedarf::Hamiltonkreis ? 2 : 0);
        EXPECT_EQ(G->HatGewichte(), B == TBedarf::Gewichtet);
        EXPECT_EQ(G->Gerichtet, B == TBedarf::Azyklisch);
      }
      EXPECT_FALSE(A == Z);
      EXPECT_EQ(A.AnzKnoten, Z.AnzKnoten);
      EXPECT_EQ(A.AnzKanten, Z.AnzKanten);
      if (B == TBedarf::EulerFrage) {
        EXPECT_EQ(A.ExistenzEulerkreis(), Z.ExistenzEulerkreis());
        Ja += A.ExistenzEulerkreis() ? 1 : 0;
      }
    }
    // Die Frage nach dem Eulerkreis hat mal die Antwort Ja, mal Nein.
    if (B == TBedarf::EulerFrage) {
      EXPECT_GT(Ja, 30);
      EXPECT_LT(Ja, 90);
    }
  }
}

TEST(Aufgabengraph, KreuzungenAufDemKreis) {
  EXPECT_EQ(Kreuzungen(Graph("ABCD", {"AC", "BD"})), 1);
  EXPECT_EQ(Kreuzungen(Graph("ABCD", {"AB", "BC", "CD", "DA", "AC"})), 0);
  EXPECT_EQ(Kreuzungen(Graph("ABCDE", {"AC", "BD", "CE", "DA", "EB"})), 5);  // Pentagramm
  EXPECT_EQ(Kreuzungen(Graph("ABC", {"AA", "AB", "AB"})), 0);
}

}  // namespace
