/*
 * Checks two queries that an editor of graphs needs: which edges belong to the node at a given
 * place, and which character a new node can take. Each table row builds its graph from a string of
 * node names and a list of edge strings, runs one query and compares the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphen.h"
#include "graph/Bildbearbeitung.h"

namespace {

struct TKantenfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  int Platz;
  std::vector<int> Erwartet;
};

void PrintTo(const TKantenfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class KantenDesPlatzesFall : public testing::TestWithParam<TKantenfall> {};

// Places and edge numbers count from 1. In "ABC" place 2 is B, so AB, CB, the loop BB and BA give
// 1, 2, 3, 5, while AC is skipped. In "ABA" place 1 yields nothing because A also stands at place
// 3; a place outside the list yields an empty result, not an error.
TEST_P(KantenDesPlatzesFall, JedeZeileMitSeinemZeichenAusserBeiDoppeltemNamen) {
  const TKantenfall& F = GetParam();
  EXPECT_EQ(KantenDesPlatzes(Graph(F.Knoten, F.Kanten), F.Platz), F.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KantenDesPlatzesFall,
    testing::Values(
        // Schlinge und beide Schreibweisen, jede Zeile einmal.
        TKantenfall{"EigeneKanten", "ABC", {"AB", "CB", "BB", "AC", "BA"}, 2, {1, 2, 3, 5}},
        TKantenfall{"LosesEndeZaehltMit", "AB", {"AX", "BX"}, 1, {1}},
        TKantenfall{"OhneKanten", "ABC", {"AB"}, 3, {}},
        TKantenfall{"DoppelterName", "ABA", {"AB", "AA"}, 1, {}},
        TKantenfall{"DoppelterNameAndererPlatz", "ABA", {"AB", "AA"}, 2, {1}},
        TKantenfall{"PlatzAusserhalb", "AB", {"AB"}, 3, {}},
        TKantenfall{"PlatzNull", "AB", {"AB"}, 0, {}}),
    [](const testing::TestParamInfo<TKantenfall>& Info) { return std::string(Info.param.Name); });

struct TFreifall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  char Erwartet;
};

void PrintTo(const TFreifall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class FreiesZeichenFall : public testing::TestWithParam<TFreifall> {};

// An edge alone is enough to use up a letter: with nodes ABC and edge AD the answer is E, not D.
TEST_P(FreiesZeichenFall, ErsterUngenannterGrossbuchstabeSonstErsterOhneKnoten) {
  const TFreifall& F = GetParam();
  EXPECT_EQ(FreiesZeichen(Graph(F.Knoten, F.Kanten)), F.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FreiesZeichenFall,
    testing::Values(TFreifall{"Leer", "", {}, 'A'}, TFreifall{"Luecke", "BAD", {}, 'C'},
                    TFreifall{"KanteNenntD", "ABC", {"AB", "AD"}, 'E'},
                    TFreifall{"Kleinbuchstaben", "abc", {"ab"}, 'A'},
                    // Alle Großbuchstaben genannt: dann der erste, der kein Knoten ist.
                    TFreifall{"AlleGenannt",
                              "ABCDEFGHIJ",
                              {"KL", "MN", "OP", "QR", "ST", "UV", "WX", "YZ"},
                              'K'}),
    [](const testing::TestParamInfo<TFreifall>& Info) { return std::string(Info.param.Name); });

}  // namespace
