#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "analysen/Analyse.h"
#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"

namespace {

TArt Gewichtsmatrix() {
  return {"gewichtsmatrix"};
}

// Die Zeilen des Gitters, wie --steps sie auf Deutsch zeigt: die Köpfe, dann je Zeile eine.
std::vector<std::string> Zeilen(const TAnalyseergebnis& E) {
  std::vector<std::string> Z;
  for (const std::string& Zeile : Gitterzeilen(*E.Gitter))
    Z.push_back(Einsetzen("%1", {Zeile}));
  return Z;
}

struct TMatrixfall {
  const char* Name;
  TGraph G;
  std::vector<std::string> Zeilen;
};

void PrintTo(const TMatrixfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class GewichtsmatrixGitter : public testing::TestWithParam<TMatrixfall> {};

TEST_P(GewichtsmatrixGitter, Zeilen) {
  const TAnalyseergebnis E = Analysiere(GetParam().G, Gewichtsmatrix());
  ASSERT_TRUE(E.Gitter.has_value());
  EXPECT_FALSE(E.MitMeldung());
  EXPECT_EQ(Zeilen(E), GetParam().Zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GewichtsmatrixGitter,
    testing::Values(
        // Von Mehrfachkanten die leichteste, Schlingen auf der Diagonale, lose Enden nirgends.
        TMatrixfall{"Gewichtet",
                    Graph("ABC", {"AB 3", "BC 2,5", "BA 1", "CC 4", "AX 2", "CA 0"}),
                    {"   A   B   C", "A: –   1   0", "B: 1   – 2,5", "C: 0 2,5   4"}},
        TMatrixfall{"OhneGewichteWiegtJedeKante1",
                    Graph("ABC", {"AB", "AB", "BB"}),
                    {"   A B C", "A: – 1 –", "B: 1 1 –", "C: – – –"}},
        TMatrixfall{
            "EinKnotenMitSchlingen", Graph("A", {"AA 7", "AA 0,125"}), {"       A", "A: 0,125"}},
        // Zwei Plätze mit demselben Namen teilen ihre Kanten, wie in der Adjazenzmatrix.
        TMatrixfall{"DoppelterName",
                    Graph("AAB", {"AA 2", "AB 5"}),
                    {"   A A B", "A: 2 2 5", "A: 2 2 5", "B: 5 5 –"}},
        TMatrixfall{"Leer", TGraph(), {}}),
    [](const testing::TestParamInfo<TMatrixfall>& I) { return std::string(I.param.Name); });

// Das Gitter ist das der Adjazenzmatrix: zehn Köpfe, freie Zellen leer; im Bild die Zeilen,
// deren Gewicht in der Matrix steht, betont, die schwereren oder gleich schweren blass.
TEST(Gewichtsmatrix, GitterUndBild) {
  const TAnalyseergebnis E =
      Analysiere(Graph("AB", {"AB 2", "AB 2", "BA 1,5", "AX 1"}), Gewichtsmatrix());
  ASSERT_EQ(E.Gitter->Kopf.size(), 10U);
  EXPECT_EQ(E.Gitter->Kopf[2], " ");
  EXPECT_EQ(E.Gitter->Sichtbar, 2U);
  EXPECT_EQ(E.Gitter->Zellen[0][1], "1" + std::string(Dezimalmarke) + "5");
  EXPECT_EQ(E.Gitter->Zellen[0][2], "");
  EXPECT_EQ(E.Bild.Kanten, (std::vector<TKantenart>{TKantenart::Blass, TKantenart::Blass,
                                                    TKantenart::Betont, TKantenart::Blass}));
}

TEST(Gewichtsmatrix, SchritteJeKantenzeile) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(
      Graph("ABC", {"AB 3", "BB 1", "AB 2", "BA 5", "BA 2", "CX 4"}), Gewichtsmatrix());
  EXPECT_EQ(Schritttexte(E),
            (std::vector<std::string>{
                "Alle Einträge beginnen mit „–“: keine Kante. Jede Kantenzeile trägt ihr Gewicht "
                "bei ihren beiden Knoten ein, in beiden Richtungen; steht dort schon ein Gewicht, "
                "bleibt das leichtere.",
                "Kante AB trägt 3 bei [A, B], [B, A] ein.",
                "Kante BB trägt 1 bei [B, B] ein.",
                "Kante AB ist leichter als 3: Bei [A, B], [B, A] steht jetzt 2, denn von "
                "Mehrfachkanten zählt die leichteste.",
                "Kante BA (5) ändert nichts: Bei [A, B], [B, A] steht schon 2, nicht schwerer.",
                "Kante BA (2) ändert nichts: Bei [A, B], [B, A] steht schon 2, nicht schwerer.",
                "Kante CX trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste.",
                "Alle Kantenzeilen sind eingetragen; wo „–“ bleibt, verbindet keine Kante die "
                "beiden Knoten.",
            }));
  // Nach der dritten Zeile: die Tafel mit dem neuen Stand, die Zeile aktuell, die früheren betont.
  const TSchritt& S = E.Schritte[3];
  EXPECT_EQ(S.Kante, 3);
  EXPECT_EQ(S.Bild.Kantenart(3), TKantenart::Aktuell);
  EXPECT_EQ(S.Bild.Kantenart(1), TKantenart::Betont);
  std::vector<std::string> Tafel;
  for (const TMeldung& M : S.Bild.Daten)
    Tafel.push_back(DeutscherText(M));
  EXPECT_EQ(Tafel, (std::vector<std::string>{"A: – 2 –", "B: 2 1 –", "C: – – –"}));
}

// Zwei Plätze mit einem Namen: eine Zeile trägt in alle Zellen zwischen den Namen ein.
TEST(Gewichtsmatrix, EineZeileInMehrereZellen) {
  const TAnalyseergebnis E =
      AnalysiereSchrittweise(Graph("AAB", {"AB 4", "BA 3"}), Gewichtsmatrix());
  ASSERT_EQ(E.Schritte.size(), 4U);
  EXPECT_EQ(DeutscherText(E.Schritte[1].Text),
            "Kante AB trägt 4 bei [A₁, B], [A₂, B], [B, A₁], [B, A₂] ein.");
  EXPECT_EQ(DeutscherText(E.Schritte[2].Text),
            "Kante BA ist leichter als 4: Bei [A₁, B], [A₂, B], [B, A₁], [B, A₂] steht jetzt 3, "
            "denn von Mehrfachkanten zählt die leichteste.");
}

TEST(Gewichtsmatrix, LehntNegativeGewichteAb) {
  EXPECT_THROW((void)Analysiere(Graph("AB", {"AB -1"}), Gewichtsmatrix()), EGraphFehler);
}

// Auf Zufallsgraphen: jede Zelle ist das kleinste Gewicht der Zeilen zwischen den beiden Knoten,
// "–" genau dort, wo die Adjazenzmatrix 0 hat; mit und ohne Aufzeichnung gleich.
TEST(Gewichtsmatrix, WieNachgerechnet) {
  std::mt19937 Zufall(99);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = 1 + Runde % MaxKnoten;
    TGraph G =
        Runde % 2 == 0 ? WilderGraph(Zufall, n, Runde % 50) : Zufallsgraph(Zufall, n, Runde % 100);
    Zufallsgewichte(Zufall, G);
    const TAnalyseergebnis E = Analysiere(G, Gewichtsmatrix());
    const TMatrix M = G.Adjazenzmatrix();
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        std::optional<std::int64_t> Kleinstes;
        for (int k = 1; k <= G.AnzKanten; ++k) {
          if (!Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) continue;
          if (!Kleinstes || G.Gewichte[k].Tausendstel < *Kleinstes)
            Kleinstes = G.Gewichte[k].Tausendstel;
        }
        const TZelle& Zelle =
            E.Gitter->Zellen[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        ASSERT_EQ(Zelle, TZelle(Kleinstes ? Gewichtswert(*Kleinstes) : "–")) << i << "," << j;
        ASSERT_EQ(Zelle == TZelle("–"), M[i][j] == 0);
      }
    }
    ASSERT_EQ(AnalysiereSchrittweise(G, Gewichtsmatrix()).Gitter, E.Gitter);
  }
}

}  // namespace
