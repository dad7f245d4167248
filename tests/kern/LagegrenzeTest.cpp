#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Graphen.h"
#include "dateien/Graphdatei.h"
#include "dateien/Lagedatei.h"
#include "dateien/Lagespeicher.h"
#include "zeichnung/Anordnung.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Unendlich = std::numeric_limits<double>::infinity();

// Jeder Ort, der in den Kern kommt (Datei, Speicher des Browsers, Ziehen, Tastatur, Anordnen),
// geht durch TLage::Setze: nur endlich und innerhalb dessen, was die Datei halten kann.
TEST(Lagegrenze, SetzeNimmtNurOrteDieDieDateiHaelt) {
  struct TFall {
    TPunkt Ort;
    bool Gesetzt;
  };
  const std::vector<TFall> Faelle{
      {{0, 0}, true},      {{Lagegrenze, -Lagegrenze}, true}, {{NaN, 0.5}, false},
      {{0.5, NaN}, false}, {{Unendlich, 0}, false},           {{0, -Unendlich}, false},
      {{1e300, 0}, false}, {{0, Lagegrenze + 1e-9}, false},   {{-22, 0}, false},
  };
  for (const TFall& F : Faelle) {
    SCOPED_TRACE(std::to_string(F.Ort.x) + " " + std::to_string(F.Ort.y));
    TLage L;
    L.Setze(1, 'A', {0.25, 0.5});
    EXPECT_EQ(L.Setze(1, 'A', F.Ort), F.Gesetzt);
    const TPunkt* P = L.Ort(1, 'A');
    ASSERT_NE(P, nullptr);
    // Verworfen: der Platz bleibt, wo er war.
    EXPECT_EQ(P->x, F.Gesetzt ? F.Ort.x : 0.25);
    EXPECT_EQ(P->y, F.Gesetzt ? F.Ort.y : 0.5);
    EXPECT_EQ(TLage().Setze(2, 'B', F.Ort), F.Gesetzt);
  }
}

// Die Zahl der Datei entsteht für jede Eingabe sicher und liest sich im erlaubten Bereich zurück
// (vorher: llround(NaN) und "A -922337203685477.5808").
TEST(Lagegrenze, LagezahlFuerJedeZahl) {
  for (const double Wert : {NaN, Unendlich, -Unendlich, 1e300, -1e300, 1e18, 21.0, -21.0}) {
    SCOPED_TRACE(Wert);
    const std::string Text = Lagezahl(Wert);
    const std::optional<double> Zurueck = WertDerLagezahl(Text);
    ASSERT_TRUE(Zurueck.has_value()) << Text;
    EXPECT_LE(std::fabs(*Zurueck), Lagegrenze);
  }
  EXPECT_EQ(Lagezahl(0.7), "0.85");
  EXPECT_EQ(Lagezahl(-1.00001), "0");
}

// Der Leser der Seite für ihren Speicher und ihr Rückgängig: nur ganze Zeilen mit vier Zahlen
// und einem gültigen Ort, was immer im Speicher des Browsers steht. Was er schreibt, liest er
// genau zurück.
TEST(Lagegrenze, SpeicherDerSeite) {
  const TLage L = AusLagetext(
      "1 65 nan 0.5\n2 66 inf 0\n3 67 1e300 0.2\n4 68 0.25 -0.5\n5 69 0.5\n6 70 0.1 0.2 0.3\n"
      "7 71 0.1 0.2x\n27 72 0 0\n0 73 0 0\n8 300 0 0\n9 74 -21 21\n");
  ASSERT_EQ(L.Feste.size(), 2U);
  EXPECT_EQ(L.Feste[0].Platz, 4);
  EXPECT_EQ(L.Feste[0].Zeichen, 'D');
  EXPECT_EQ(L.Feste[0].Ort.x, 0.25);
  EXPECT_EQ(L.Feste[0].Ort.y, -0.5);
  EXPECT_EQ(L.Feste[1].Platz, 9);
  // Eine Zeile ohne y nimmt sich keine Zahl der nächsten.
  EXPECT_EQ(AusLagetext("5 69 0.5\n6 70 0.1 0.2\n").Feste.size(), 1U);
  TLage Genau;
  Genau.Setze(3, '\xe4', {1.0 / 3, -2.0 / 7});
  Genau.Setze(1, '\0', {-20.999999999, 1e-300});
  const TLage Zurueck = AusLagetext(Lagetext(Genau));
  ASSERT_EQ(Zurueck.Feste.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Zurueck.Feste[i].Platz, Genau.Feste[i].Platz);
    EXPECT_EQ(Zurueck.Feste[i].Zeichen, Genau.Feste[i].Zeichen);
    EXPECT_EQ(Zurueck.Feste[i].Ort.x, Genau.Feste[i].Ort.x);
    EXPECT_EQ(Zurueck.Feste[i].Ort.y, Genau.Feste[i].Ort.y);
  }
}

// Was die Seite aus einem verdorbenen Speicher übernimmt, erreicht weder "Schöner anordnen"
// noch die Datei: die Knoten bleiben auf dem Kreis, die Datei ohne Block Lage.
TEST(Lagegrenze, VerdorbenerSpeicherErreichtDieDateiNie) {
  const TGraph G = Graph("ABC", {"AB", "BC"});
  TLage L = AusLagetext("1 65 nan 0.75\n2 66 1e300 0\n");
  L.Abgleichen(G);
  EXPECT_TRUE(L.Leer());
  EXPECT_EQ(Dateitext(G, L), Graphtext(G));
  const TLage Angeordnet = SchoenerAnordnen(G, L);
  for (const TFesterOrt& F : Angeordnet.Feste)
    EXPECT_TRUE(GueltigerOrt(F.Ort));
}

}  // namespace
