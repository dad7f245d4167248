#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Zusammenhang.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseZusammenhang.h"
#include "aufzeichnung/Protokoll.h"
#include "ausgabe/ErgebnisJson.h"
#include "dateien/Graphtext.h"
#include "zeichnung/Legende.h"

namespace {

// Die Teile durch Ausbreiten, unmittelbar aus den Kantenzeilen: Zwei verschiedene Plätze hängen
// an einer Zeile, wenn sie deren beide Zeichen tragen. Ohne die Zeile OhneKante und ohne den
// Platz OhnePlatz; jeder Teil aufsteigend, nach erstem Platz.
std::vector<std::vector<int>> TeileDurchAusbreiten(const TGraph& G, int OhneKante = 0,
                                                   int OhnePlatz = 0) {
  const int n = G.AnzKnoten;
  std::vector<int> Teil(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::vector<int>> Teile;
  for (int s = 1; s <= n; ++s) {
    if (s == OhnePlatz || Teil[std::size_t(s)] != 0) continue;
    Teile.push_back({s});
    Teil[std::size_t(s)] = static_cast<int>(Teile.size());
    for (bool Weiter = true; Weiter;) {
      Weiter = false;
      for (int k = 1; k <= G.AnzKanten; ++k) {
        if (k == OhneKante) continue;
        const TKante& K = G.Kanten[k];
        for (int a = 1; a <= n; ++a) {
          for (int b = 1; b <= n; ++b) {
            if (a == b || a == OhnePlatz || b == OhnePlatz) continue;
            if (!(K.Knoten1 == G.Knoten[a] && K.Knoten2 == G.Knoten[b])) continue;
            const int ta = Teil[std::size_t(a)];
            const int tb = Teil[std::size_t(b)];
            if ((ta == 0) == (tb == 0)) continue;
            const int Neu = ta == 0 ? a : b;
            Teil[std::size_t(Neu)] = ta + tb;
            Teile.back().push_back(Neu);
            Weiter = true;
          }
        }
      }
    }
    std::ranges::sort(Teile.back());
  }
  return Teile;
}

// Auf Zufallsgraphen mit Schlingen, Mehrfachkanten (auch umgekehrt), losen Enden, doppelten
// Namen und getrennten Teilen: Teile wie durch Ausbreiten, Brücken und Schnittknoten wie durch
// Weglassen jeder einzelnen Kante und jedes einzelnen Knotens.
TEST(Zusammenhang, WieDurchWeglassen) {
  std::mt19937 Zufall(4711);
  int MitBruecke = 0;
  int MitSchnittknoten = 0;
  for (int Runde = 0; Runde < 500; ++Runde) {
    const int n = Runde % (MaxKnoten + 1);
    const int m = std::uniform_int_distribution<int>(0, Runde % 4 == 0 ? 60 : n + 4)(Zufall);
    const TGraph G =
        Runde % 3 == 0 ? Zufallsgraph(Zufall, std::max(n, 1), m) : WilderGraph(Zufall, n, m);
    SCOPED_TRACE(testing::Message() << "Runde " << Runde << ": " << Graphtext(G));
    const TZerlegung Z = Zerlege(G);
    const auto Teile = TeileDurchAusbreiten(G);
    ASSERT_EQ(Z.Teile, Teile);
    std::vector<int> Bruecken;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (TeileDurchAusbreiten(G, k, 0).size() > Teile.size()) Bruecken.push_back(k);
    }
    EXPECT_EQ(Z.Bruecken, Bruecken);
    std::vector<int> Schnittknoten;
    for (int v = 1; v <= G.AnzKnoten; ++v) {
      if (TeileDurchAusbreiten(G, 0, v).size() > Teile.size()) Schnittknoten.push_back(v);
    }
    EXPECT_EQ(Z.Schnittknoten, Schnittknoten);
    MitBruecke += Bruecken.empty() ? 0 : 1;
    MitSchnittknoten += Schnittknoten.empty() ? 0 : 1;
    // Die Nummern der Suche: jede einmal, Low nie größer, eine Wurzel je Teil.
    std::vector<int> Nummern = Z.Entdeckt;
    std::ranges::sort(Nummern);
    for (std::size_t i = 0; i < Nummern.size(); ++i)
      EXPECT_EQ(Nummern[i], static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < Z.Low.size(); ++i)
      EXPECT_LE(Z.Low[i], Z.Entdeckt[i]);
    EXPECT_EQ(std::ranges::count(Z.Vorgaenger, 0), static_cast<std::ptrdiff_t>(Teile.size()));
    // Die Begründungen nennen die Teile ohne die Brücke: mehr als einer, alle zusammen der Teil.
    for (const int k : Z.Bruecken) {
      const auto Zerfall = ZerfallOhneKante(G, k);
      EXPECT_GE(Zerfall.size(), 2U);
    }
  }
  EXPECT_GT(MitBruecke, 100);
  EXPECT_GT(MitSchnittknoten, 100);
}

struct TZerlegefall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::vector<std::vector<int>> Teile;
  std::vector<int> Bruecken;
  std::vector<int> Schnittknoten;
  const char* Text;
};

void PrintTo(const TZerlegefall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Zerlegefaelle : public testing::TestWithParam<TZerlegefall> {};

TEST_P(Zerlegefaelle, TeileBrueckenSchnittknoten) {
  const TZerlegefall& F = GetParam();
  const TAnalyseergebnis E = Analysiere(Graph(F.Knoten, F.Kanten), TArt("zusammenhang"));
  EXPECT_EQ(NutzlastVon<TZerlegungsergebnis>(E).Komponenten, F.Teile);
  EXPECT_EQ(NutzlastVon<TZerlegungsergebnis>(E).Bruecken, F.Bruecken);
  EXPECT_EQ(NutzlastVon<TZerlegungsergebnis>(E).Schnittknoten, F.Schnittknoten);
  EXPECT_EQ(*E.Antwort, F.Teile.size() <= 1);
  EXPECT_EQ(DeutscherText(E.Text), F.Text);
  // Im Bild: jeder Teil in seiner Farbe, die Brücken betont.
  for (std::size_t t = 0; t < F.Teile.size(); ++t) {
    for (const int i : F.Teile[t])
      EXPECT_EQ(E.Bild.Farbe(i), static_cast<int>(t) + 1);
  }
  for (int k = 1; k <= static_cast<int>(F.Kanten.size()); ++k) {
    EXPECT_EQ(E.Bild.Kantenart(k) == TKantenart::Betont, std::ranges::count(F.Bruecken, k) == 1)
        << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zerlegefaelle,
    testing::Values(
        TZerlegefall{"Leer", "", {}, {}, {}, {}, "Der Graph hat keine Knoten."},
        TZerlegefall{"EinKnoten",
                     "A",
                     {},
                     {{1}},
                     {},
                     {},
                     "Der Graph hängt zusammen. Brücken: –. Schnittknoten: –."},
        TZerlegefall{"Pfad",
                     "ABC",
                     {"AB", "BC"},
                     {{1, 2, 3}},
                     {1, 2},
                     {2},
                     "Der Graph hängt zusammen. Brücken: AB, BC. Schnittknoten: B."},
        TZerlegefall{"Dreieck",
                     "ABC",
                     {"AB", "BC", "CA"},
                     {{1, 2, 3}},
                     {},
                     {},
                     "Der Graph hängt zusammen. Brücken: –. Schnittknoten: –."},
        // Zwei Dreiecke an C: ein Schnittknoten ohne Brücke.
        TZerlegefall{"Schleife",
                     "ABCDE",
                     {"AB", "BC", "CA", "CD", "DE", "EC"},
                     {{1, 2, 3, 4, 5}},
                     {},
                     {3},
                     "Der Graph hängt zusammen. Brücken: –. Schnittknoten: C."},
        // Von Mehrfachkanten ist keine eine Brücke, auch nicht umgekehrt geschrieben.
        TZerlegefall{"Mehrfachkante",
                     "ABC",
                     {"AB", "BA", "BC"},
                     {{1, 2, 3}},
                     {3},
                     {2},
                     "Der Graph hängt zusammen. Brücken: BC. Schnittknoten: B."},
        // Eine Schlinge ist nie eine Brücke.
        TZerlegefall{"Schlinge",
                     "AB",
                     {"AA", "AB", "BB"},
                     {{1, 2}},
                     {2},
                     {},
                     "Der Graph hängt zusammen. Brücken: AB. Schnittknoten: –."},
        // Kanten zu Zeichen ohne Knoten verbinden nichts.
        TZerlegefall{"LoseEnden",
                     "ABC",
                     {"AX", "XB", "BC"},
                     {{1}, {2, 3}},
                     {3},
                     {},
                     "Der Graph zerfällt in 2 Teile: {A}, {B, C}. Brücken: BC. Schnittknoten: –."},
        TZerlegefall{"Koenigsberg",
                     "KNSL",
                     {"KN", "KN", "KS", "KS", "KL", "NL", "SL"},
                     {{1, 2, 3, 4}},
                     {},
                     {},
                     "Der Graph hängt zusammen. Brücken: –. Schnittknoten: –."},
        // Beide A berühren AB: ohne B hängen sie nicht mehr zusammen, ohne AB zerfällt alles.
        TZerlegefall{"DoppelterName",
                     "AAB",
                     {"AB"},
                     {{1, 2, 3}},
                     {1},
                     {3},
                     "Der Graph hängt zusammen. Brücken: AB. Schnittknoten: B."},
        // AB und AC haben je zwei Linien (A₁B, A₂B) auf einem Kreis A₁-B-A₂-C; trotzdem ist
        // ohne AB B allein: Brücken, die Low an einzelnen Linien nicht sieht.
        TZerlegefall{"DoppelterNameImKreis",
                     "AABC",
                     {"AB", "AC"},
                     {{1, 2, 3, 4}},
                     {1, 2},
                     {},
                     "Der Graph hängt zusammen. Brücken: AB, AC. Schnittknoten: –."},
        // Bei doppeltem Namen verbindet AA die beiden Plätze, wie im Bild und in der Matrix.
        TZerlegefall{"SchlingeZwischenGleichen",
                     "AAB",
                     {"AA"},
                     {{1, 2}, {3}},
                     {1},
                     {},
                     "Der Graph zerfällt in 2 Teile: {A₁, A₂}, {B}. Brücken: AA. Schnittknoten: "
                     "–."}),
    [](const testing::TestParamInfo<TZerlegefall>& I) { return std::string(I.param.Name); });

// Die Tiefensuche auf A-B-C-D mit dem Dreieck B, C, D: Nummern, Low und die Begründung jeder
// Brücke und jedes Schnittknotens in den Schritten.
TEST(Zusammenhang, SchritteMitEntdecktUndLow) {
  const TGraph G = Graph("ABCDE", {"AB", "BC", "CD", "DB", "DE"});
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("zusammenhang"));
  std::vector<std::string> Gefunden;
  for (const TSchritt& S : E.Schritte) {
    if (S.Art == TSchrittart::Gefunden) Gefunden.push_back(DeutscherText(S.Text));
  }
  EXPECT_EQ(Gefunden, (std::vector<std::string>{
                          "Low(E) = 5 > Entdeckt(D) = 4: Aus dem Teilbaum ab E führt außer DE "
                          "keine Kante zu D oder weiter zurück. DE ist eine Brücke: Ohne DE "
                          "zerfällt der Graph in {A, B, C, D}, {E}.",
                          "Low(E) = 5 ≥ Entdeckt(D) = 4: Aus dem Teilbaum ab E führt keine Kante "
                          "an D vorbei weiter zurück. D ist ein Schnittknoten: Ohne D zerfällt "
                          "der Graph in {A, B, C}, {E}.",
                          "Low(C) = 2 ≥ Entdeckt(B) = 2: Aus dem Teilbaum ab C führt keine Kante "
                          "an B vorbei weiter zurück. B ist ein Schnittknoten: Ohne B zerfällt "
                          "der Graph in {A}, {C, D, E}.",
                          "Low(B) = 2 > Entdeckt(A) = 1: Aus dem Teilbaum ab B führt außer AB "
                          "keine Kante zu A oder weiter zurück. AB ist eine Brücke: Ohne AB "
                          "zerfällt der Graph in {A}, {B, C, D, E}.",
                          "Der Teil ab A ist fertig: {A, B, C, D, E}. Die Wurzel A hat höchstens "
                          "ein Kind im Baum und ist darum kein Schnittknoten."}));
  // Der Rückweg DB senkt Low(D) auf die Nummer von B; die Tabelle markiert D.
  const auto Rueck = std::ranges::find(E.Schritte, TSchrittart::Uebersprungen, &TSchritt::Art);
  ASSERT_NE(Rueck, E.Schritte.end());
  EXPECT_EQ(DeutscherText(Rueck->Text),
            "DB führt von D zurück zum schon entdeckten B mit Entdeckt(B) = 2: Low(D) sinkt von 4 "
            "auf 2.");
  EXPECT_EQ(Rueck->Kante, 4);
  EXPECT_EQ(Rueck->Bild.Tabelle.Markiert, 4);
  EXPECT_EQ(Rueck->Bild.Tabelle.Zeilen[3], (std::vector<TZelle>{"D", "4", "2", "C"}));
  EXPECT_EQ(Rueck->Bild.Tabelle.Zeilen[4], (std::vector<TZelle>{"E", "", "", ""}));
  EXPECT_EQ(E.Bild.Tabelle.Zeilen[0], (std::vector<TZelle>{"A", "1", "1", "–"}));
  EXPECT_EQ(DeutscherText(E.Begruendung),
            "Der Graph hängt zusammen: Die Tiefensuche ab A erreicht jeden Knoten. Brücken, jede "
            "mit den Teilen, in die er ohne sie zerfällt: AB → {A}, {B, C, D, E}; DE → {A, B, C, "
            "D}, {E}. Schnittknoten ebenso: B → {A}, {C, D, E}; D → {A, B, C}, {E}.");
}

// Eine zweite Kante zum Vorgänger zählt als Weg zurück.
TEST(Zusammenhang, ZweiteKanteZumVorgaenger) {
  const TAnalyseergebnis E =
      AnalysiereSchrittweise(Graph("AB", {"AB", "BA"}), TArt("zusammenhang"));
  const auto Rueck = std::ranges::find(E.Schritte, TSchrittart::Uebersprungen, &TSchritt::Art);
  ASSERT_NE(Rueck, E.Schritte.end());
  EXPECT_EQ(DeutscherText(Rueck->Text),
            "Eine zweite Kante BA führt von B zurück zu seinem Vorgänger A mit Entdeckt(A) = 1: "
            "Low(B) sinkt von 2 auf 1.");
  EXPECT_TRUE(NutzlastVon<TZerlegungsergebnis>(E).Bruecken.empty());
}

// Im Ergebnis tragen die Schnittknoten einen breiten Rand, und die Legende nennt sie so; die
// Füllung bleibt die Farbe ihres Teils.
TEST(Zusammenhang, SchnittknotenImBild) {
  const TAnalyseergebnis E =
      Analysiere(Graph("ABCD", {"AB", "BC", "CA", "CD"}), TArt("zusammenhang"));
  ASSERT_EQ(NutzlastVon<TZerlegungsergebnis>(E).Schnittknoten, std::vector<int>{3});
  EXPECT_EQ(E.Bild.Knotenart(3), TKnotenart::Hervorgehoben);
  EXPECT_EQ(E.Bild.Knotenart(1), TKnotenart::Normal);
  EXPECT_GT(E.Bild.Farbe(3), 0);
  const auto L = Legendeneintraege(Graph("ABCD", {"AB", "BC", "CA", "CD"}), E.Bild, true);
  EXPECT_NE(std::ranges::find(L, std::string("Schnittknoten"),
                              [](const TLegendeneintrag& T) { return DeutscherText(T.Text); }),
            L.end());
}

TEST(Zusammenhang, Json) {
  const TGraph G = Graph("ABCD", {"AB", "BC", "CA", "DD"});
  const std::string Json =
      ErgebnisAlsJson(AnalysiereSchrittweise(G, TArt("zusammenhang")), DeutscherText);
  EXPECT_NE(Json.find("\"komponenten\":[[1,2,3],[4]],\"bruecken\":[],\"schnittknoten\":[]"),
            std::string::npos)
      << Json;
  EXPECT_NE(Json.find("\"antwort\":false"), std::string::npos) << Json;
}

}  // namespace
