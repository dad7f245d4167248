#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphen.h"
#include "zeichnung/Auswahl.h"

namespace {

constexpr TTeilart K = TTeilart::Knoten;
constexpr TTeilart E = TTeilart::Kante;
constexpr TTeilart L = TTeilart::Ende;
constexpr TTeilart T = TTeilart::Tafel;

// Drei Knoten, zwei Kanten, ein loses Ende, zwei Zeilen der Tafel.
const TTeilzahlen Zahlen{3, 2, 1, 2};

std::vector<TAuswahl> Weg(TTeilzahlen Z, int Richtung, int Schritte) {
  std::vector<TAuswahl> W;
  TAuswahl A;
  for (int i = 0; i < Schritte; ++i) {
    A = Naechster(Z, A, Richtung);
    W.push_back(A);
  }
  return W;
}

// Pfeil runter geht durch alle Teile in ihrer Folge und bleibt am Ende stehen; hoch beginnt
// hinten. Stelle und TeilAnStelle sind einander umgekehrt.
TEST(Auswahl, PfeileGehenDurchAlleTeileUndBleibenAmEnde) {
  const std::vector<TAuswahl> Runter = Weg(Zahlen, 1, 10);
  const std::vector<TAuswahl> Erwartet{{K, 1}, {K, 2}, {K, 3}, {E, 1}, {E, 2},
                                       {L, 1}, {T, 1}, {T, 2}, {T, 2}, {T, 2}};
  EXPECT_EQ(Runter, Erwartet);
  const std::vector<TAuswahl> Hoch = Weg(Zahlen, -1, 3);
  EXPECT_EQ(Hoch, (std::vector<TAuswahl>{{T, 2}, {T, 1}, {L, 1}}));
  for (int i = 0; i < Zahlen.Summe(); ++i)
    EXPECT_EQ(Stelle(Zahlen, TeilAnStelle(Zahlen, i)), i);
  EXPECT_EQ(Stelle(Zahlen, {E, 3}), -1);  // gibt es nicht
  EXPECT_TRUE(Naechster({}, {}, 1).Leer());
  EXPECT_EQ(Naechster(Zahlen, {E, 7}, 1), (TAuswahl{K, 1}));  // was es nicht gibt, gilt als nichts
}

struct TArtsprung {
  const char* Name;
  TTeilzahlen Z;
  TAuswahl Von;
  int Richtung;
  TAuswahl Nach;
};

class Artsprung : public testing::TestWithParam<TArtsprung> {};

TEST_P(Artsprung, SpringtZurNaechstenArtDieEsGibt) {
  const TArtsprung& F = GetParam();
  EXPECT_EQ(NaechsteArt(F.Z, F.Von, F.Richtung), F.Nach);
}

INSTANTIATE_TEST_SUITE_P(
    Auswahl, Artsprung,
    testing::Values(TArtsprung{"Knoten_zu_Kanten", Zahlen, {K, 2}, 1, {E, 1}},
                    TArtsprung{"Kanten_zurueck_zu_Knoten", Zahlen, {E, 2}, -1, {K, 1}},
                    TArtsprung{"ohne_Kanten_zu_den_Enden", {2, 0, 1, 0}, {K, 1}, 1, {L, 1}},
                    TArtsprung{"letzte_Art_bleibt", {2, 0, 1, 0}, {L, 1}, 1, {L, 1}},
                    TArtsprung{"nichts_gewaehlt_erste_Art", Zahlen, {}, 1, {K, 1}},
                    TArtsprung{"nichts_gewaehlt_zurueck_letzte", Zahlen, {}, -1, {T, 1}},
                    TArtsprung{"leeres_Bild", {}, {}, 1, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Ein Zeichen wählt den Knoten dieses Namens; gleich benannte der Reihe nach, dann wieder
// vorn; ohne genauen Treffer einer, der bis auf Groß- und Kleinschreibung passt.
TEST(Auswahl, ZeichenWaehltKnotenDesNamens) {
  const TGraph G = Graph("AbAc", {"AB"});
  EXPECT_EQ(KnotenNamens(G, {}, 'A'), (TAuswahl{K, 1}));
  EXPECT_EQ(KnotenNamens(G, {K, 1}, 'A'), (TAuswahl{K, 3}));
  EXPECT_EQ(KnotenNamens(G, {K, 3}, 'A'), (TAuswahl{K, 1}));
  EXPECT_EQ(KnotenNamens(G, {E, 1}, 'A'), (TAuswahl{K, 1}));
  EXPECT_EQ(KnotenNamens(G, {}, 'B'), (TAuswahl{K, 2}));  // b heißt fast B
  EXPECT_EQ(KnotenNamens(G, {}, 'a'), (TAuswahl{K, 1}));
  EXPECT_TRUE(KnotenNamens(G, {}, 'X').Leer());
  EXPECT_TRUE(KnotenNamens(TGraph(), {}, 'A').Leer());
}

struct TNachfuehrung {
  const char* Name;
  TGraph Neu;
  TAuswahl Vorher;
  bool Bleibt;
};

class Nachfuehrung : public testing::TestWithParam<TNachfuehrung> {};

// Nach einer Änderung der Listen bleibt die Auswahl nur, wo sie noch dasselbe zeigt.
TEST_P(Nachfuehrung, BleibtNurBeimSelbenTeil) {
  const TGraph Alt = Graph("ABC", {"AB", "BX"});
  const TNachfuehrung& F = GetParam();
  const TTeilzahlen Z{F.Neu.AnzKnoten, F.Neu.AnzKanten, 1, 0};
  const TAuswahl A = Nachgefuehrt(Alt, F.Neu, Z, F.Vorher);
  EXPECT_EQ(A, F.Bleibt ? F.Vorher : TAuswahl{});
}

INSTANTIATE_TEST_SUITE_P(
    Auswahl, Nachfuehrung,
    testing::Values(
        TNachfuehrung{"Knoten_neuer_Knoten_dahinter", Graph("ABCD", {"AB", "BX"}), {K, 2}, true},
        TNachfuehrung{"Knoten_anderes_Zeichen", Graph("AXC", {"AB", "BX"}), {K, 2}, false},
        TNachfuehrung{"Knoten_entfernt", Graph("AB", {"AB", "BX"}), {K, 3}, false},
        TNachfuehrung{"Kante_bleibt", Graph("ABC", {"AB", "BX", "CA"}), {E, 2}, true},
        TNachfuehrung{"Kante_geaendert", Graph("ABC", {"AB", "BY"}), {E, 2}, false},
        TNachfuehrung{"Ende_bei_gleichem_Graphen", Graph("ABC", {"AB", "BX"}), {L, 1}, true},
        TNachfuehrung{"Ende_bei_Aenderung", Graph("ABCD", {"AB", "BX"}), {L, 1}, false},
        TNachfuehrung{"nichts", Graph("ABC", {"AB", "BX"}), {}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
