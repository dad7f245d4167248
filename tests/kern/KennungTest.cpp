/*
 * Checks that the path searches name the edge row and, where known, the places behind their steps,
 * and that the analyses word and draw their results to match. A step consists of two characters
 * plus a TSchrittkennung; rows and places count from 1, and 0 stands for a place left open. The
 * parameterised test runs each search in two forms, as a free function returning a TWeg and as a
 * method of TGraph, and compares the lists step by step. The later tests send fixed graphs through
 * Analysiere and check texts, captions, arrows and marks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "Graphen.h"
#include "algorithmen/Euler.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"
#include "aufzeichnung/Ergebnis.h"

namespace {

// Jeder Schritt nennt eine Kantenzeile mit genau seinen beiden Zeichen, und bekannte Plätze
// tragen die Zeichen des Schritts.
void PruefeKennung(const TGraph& G, const TWeg& Weg) {
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
    const TKante& S = Weg.Liste.Kanten[j];
    const TSchrittkennung& K = Weg.Kennung[j];
    // The two range checks must come before the row is looked up in G.Kanten. A fatal failure ends
    // only this helper; the calling test goes on and still compares the lists.
    ASSERT_GE(K.Kante, 1) << j;
    ASSERT_LE(K.Kante, G.AnzKanten) << j;
    const TKante& Zeile = G.Kanten[K.Kante];
    // A step BA may rest on a row written AB, so both orders count.
    EXPECT_TRUE((Zeile.Knoten1 == S.Knoten1 && Zeile.Knoten2 == S.Knoten2) ||
                (Zeile.Knoten1 == S.Knoten2 && Zeile.Knoten2 == S.Knoten1))
        << j;
    if (K.Von != 0) {
      EXPECT_EQ(G.Knoten[K.Von], S.Knoten1) << j;
    }
    if (K.Nach != 0) {
      EXPECT_EQ(G.Knoten[K.Nach], S.Knoten2) << j;
    }
  }
}

struct TWegsuche {
  const char* Name;
  std::function<TWeg(const TGraph&)> Suche;
  std::function<TKantenliste(const TGraph&)> Methode;
  bool PlaetzeBekannt;  // die Suchen über die Matrix kennen ihre Plätze immer
};

// GoogleTest finds this overload by argument type and prints the name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const TWegsuche& S, std::ostream* Aus) {
  *Aus << S.Name;
}

class Kennung : public testing::TestWithParam<TWegsuche> {};

TEST_P(Kennung, PasstZuDenZeichenUndZurMethode) {
  std::mt19937 Zufall(1234);
  std::uniform_int_distribution<int> Knoten(1, MaxKnoten);
  std::uniform_int_distribution<int> Kanten(0, 30);
  std::vector<TGrundfall> Faelle = Grundfaelle();
  // Both changes can meet in one graph, for instance at n = 15. The guards matter: a single node
  // has no second one to share its name with, and Kanten can draw 0, which leaves no row 1 to
  // alter.
  for (int n = 0; n < 300; ++n) {
    TGraph G = Zufallsgraph(Zufall, Knoten(Zufall), Kanten(Zufall));
    if (n % 3 == 0 && G.AnzKnoten > 1) G.Knoten[G.AnzKnoten] = G.Knoten[1];  // doppelter Name
    if (n % 5 == 0 && G.AnzKanten > 0) G.Kanten[1].Knoten2 = 'X';            // loses Ende
    Faelle.push_back({"zufall", G});
  }
  for (const TGrundfall& F : Faelle) {
    SCOPED_TRACE(F.Name);
    const TWeg Weg = GetParam().Suche(F.G);
    PruefeKennung(F.G, Weg);
    const TKantenliste Liste = GetParam().Methode(F.G);
    // This has to be fatal, because the loop below reads both lists up to the same count.
    ASSERT_EQ(Weg.Liste.Anzahl, Liste.Anzahl);
    for (int j = 1; j <= Liste.Anzahl; ++j)
      EXPECT_EQ(Weg.Liste.Kanten[j], Liste.Kanten[j]);
    // Eulerkreis skips the last check, since it may leave places at 0.
    if (!GetParam().PlaetzeBekannt) continue;
    for (int j = 1; j <= Weg.Liste.Anzahl; ++j) {
      EXPECT_NE(Weg.Kennung[j].Von, 0);
      EXPECT_NE(Weg.Kennung[j].Nach, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Suchen, Kennung,
    testing::Values(TWegsuche{"Eulerkreis", [](const TGraph& G) { return EulerkreisWeg(G); },
                              [](const TGraph& G) { return G.FindeEulerkreis(); }, false},
                    TWegsuche{"Tiefensuche", [](const TGraph& G) { return TiefensucheWeg(G); },
                              [](const TGraph& G) { return G.Tiefensuche(); }, true},
                    TWegsuche{"Breitensuche", [](const TGraph& G) { return BreitensucheWeg(G); },
                              [](const TGraph& G) { return G.Breitensuche(); }, true},
                    TWegsuche{"Hamilton", [](const TGraph& G) { return HamiltonWeg(G); },
                              [](const TGraph& G) { return G.Hamilton(); }, true}),
    [](const testing::TestParamInfo<TWegsuche>& I) { return std::string(I.param.Name); });

TEST(Kennung, EulerkreisNimmtJedeZeileEinmalAuchBeiDoppelterKante) {
  const TWeg Weg = EulerkreisWeg(Beispielgraph());
  std::vector<int> Zeilen;
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Zeilen.push_back(Weg.Kennung[j].Kante);
  // The circuit takes the rows in its own order, so they are sorted before the comparison. BC and
  // CB lie on two rows with the same characters; naming one of them twice would pass
  // PruefeKennung, but here a number would appear twice and another would be missing.
  std::sort(Zeilen.begin(), Zeilen.end());
  EXPECT_EQ(Zeilen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(Kennung, DoppelterNameSindZweiPlaetze) {
  // A, B, A mit der Kante AB: die Tiefensuche erreicht beide A über dieselbe Zeile.
  const TWeg Weg = TiefensucheWeg(Graph("ABA", {"AB"}));
  ASSERT_EQ(Weg.Liste.Anzahl, 2);
  // The numbers are Kante, Von and Nach: row 1 from place 1 to place 2, then the same row from
  // place 2 to place 3. By characters alone the second step, BA, would look like a return to the
  // first A.
  EXPECT_EQ(Weg.Kennung[1], (TSchrittkennung{1, 1, 2}));
  EXPECT_EQ(Weg.Kennung[2], (TSchrittkennung{1, 2, 3}));
  // Im Eulerkreis ist ein doppelter Name keinem Platz eindeutig zuzuordnen.
  const TWeg Kreis = EulerkreisWeg(Graph("ABA", {"AB", "BA"}));
  ASSERT_EQ(Kreis.Liste.Anzahl, 2);
  // The first step leaves an A, which could be place 1 or 3, so Von is 0; B exists once and is
  // place 2.
  EXPECT_EQ(Kreis.Kennung[1].Von, 0);
  EXPECT_EQ(Kreis.Kennung[1].Nach, 2);
}

TEST(Analyse, BildNummeriertDieSchritteDerMeldung) {
  const TAnalyseergebnis E = Analysiere(Beispielgraph(), TArt("eulerkreis"));
  EXPECT_EQ(DeutscherText(E.Text), "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");
  EXPECT_EQ(DeutscherText(E.Bild.Unterschrift), "Eulerkreis: AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");
  ASSERT_EQ(E.Bild.Pfeile.size(), 10u);
  // Pfeile counts from 0 but the steps count from 1, so arrow j carries the number j + 1, and that
  // number is also the index into E.Weg.
  for (std::size_t j = 0; j < E.Bild.Pfeile.size(); ++j) {
    const TPfeil& P = E.Bild.Pfeile[j];
    EXPECT_EQ(P.Nummer, static_cast<int>(j) + 1);
    EXPECT_EQ(P.Von, E.Weg->Liste.Kanten[P.Nummer].Knoten1);
    EXPECT_EQ(P.Kante, E.Weg->Kennung[P.Nummer].Kante);
  }
  // Alle zehn Kanten gehören zum Kreis.
  EXPECT_EQ(std::count(E.Bild.Kanten.begin(), E.Bild.Kanten.end(), TKantenart::Betont), 10);
}

TEST(Analyse, TiefensucheBetontBaumkantenUndBlasstDenRest) {
  const TAnalyseergebnis E = Analysiere(Beispielgraph(), TArt("tiefensuche"));
  EXPECT_EQ(DeutscherText(E.Text), "AB, BC, CE, EF, FD, ");
  EXPECT_EQ(DeutscherText(E.Bild.Unterschrift), "Tiefensuche ab A");
  // The marks follow the rows of the edge list, not the steps: rows 1, 5, 8, 9 and 10 carry the
  // five tree edges.
  const std::vector<TKantenart> Erwartet{TKantenart::Betont, TKantenart::Blass,  TKantenart::Blass,
                                         TKantenart::Blass,  TKantenart::Betont, TKantenart::Blass,
                                         TKantenart::Blass,  TKantenart::Betont, TKantenart::Betont,
                                         TKantenart::Betont};
  EXPECT_EQ(E.Bild.Kanten, Erwartet);  // BC zweimal: nur die erste Zeile ist Baumkante
  // C cannot be reached from A, so the search starts again there and the caption names two roots.
  EXPECT_EQ(DeutscherText(
                Analysiere(Graph("ABCD", {"AB", "CD"}), TArt("breitensuche")).Bild.Unterschrift),
            "Breitensuche ab A, C");
}

// Die Unterschrift nennt die Wurzeln wie die Schritte: das Leerzeichen als ␣, doppelte Namen mit
// der Nummer ihres Platzes.
struct TWurzelfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Unterschrift;
};

void PrintTo(const TWurzelfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Wurzeln : public testing::TestWithParam<TWurzelfall> {};

TEST_P(Wurzeln, HeissenWieInDenSchritten) {
  const TWurzelfall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  EXPECT_EQ(DeutscherText(Analysiere(G, TArt("tiefensuche")).Bild.Unterschrift), F.Unterschrift);
}

// In "ABA" with AB the search reaches B and then the second A from place 1, so one root remains;
// it keeps its subscript because the name still occurs twice.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Wurzeln,
    testing::Values(TWurzelfall{"Leerzeichen", " B", {}, "Tiefensuche ab ␣, B"},
                    TWurzelfall{"DoppelterName", "AA", {}, "Tiefensuche ab A₁, A₂"},
                    TWurzelfall{"DoppelterNameErreicht", "ABA", {"AB"}, "Tiefensuche ab A₁"},
                    TWurzelfall{"Steuerzeichen", "\tB", {}, "Tiefensuche ab ␉, B"}),
    [](const testing::TestParamInfo<TWurzelfall>& I) { return std::string(I.param.Name); });

TEST(Analyse, ExistenzMarkiertUngeradeKnotenUndLoseEnden) {
  const TAnalyseergebnis Nein = Analysiere(Graph("ABC", {"AB", "BC", "CX"}), TArt("existenz"));
  EXPECT_EQ(DeutscherText(Nein.Text), "Nein, es gibt keinen Eulerkreis!");
  // The loose end counts towards the degree of C: BC and CX make 2, so C is even and stays normal.
  // A has only AB and is odd.
  EXPECT_EQ(Nein.Bild.Knoten, (std::vector<TKnotenart>{TKnotenart::Ungerade, TKnotenart::Normal,
                                                       TKnotenart::Normal}));
  ASSERT_EQ(Nein.Bild.Enden.size(), 1u);
  EXPECT_EQ(Nein.Bild.Enden[0].Zeichen, 'X');
  const TAnalyseergebnis Ja = Analysiere(Beispielgraph(), TArt("existenz"));
  EXPECT_EQ(Ja.Bild.Kanten, std::vector<TKantenart>(10, TKantenart::Betont));
  EXPECT_TRUE(Analysiere(Beispielgraph(), TArt("adjazenzliste")).Bild.Leer());
}

TEST(Analyse, SteuerzeichenErscheinenAlsSinnbild) {
  EXPECT_EQ(DeutscherText(Analysiere(Graph("A", {"A"}), TArt("tiefensuche")).Text), "");
  // With two nodes a single row is enough for the circuit, which uses it there and back.
  EXPECT_EQ(DeutscherText(Analysiere(Graph("\tB", {"\tB"}), TArt("hamilton")).Text), "␉B-B␉-");
  EXPECT_EQ(DeutscherText(Analysiere(Graph("\tB", {"\tB"}), TArt("adjazenzliste")).Text),
            "␉: B\nB: ␉");
}

}  // namespace
