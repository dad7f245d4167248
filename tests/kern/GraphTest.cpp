/*
 * Checks that a new TGraph has zero counts and blanks in all places, and that TFeld maps index 1
 * to Daten[0], asserting outside its range in debug builds.
 */
#include <gtest/gtest.h>

#include "graph/U_Graph.h"

TEST(Graph, NeuIstLeerMitLeerzeichenInAllenPlaetzen) {
  const TGraph G;
  EXPECT_EQ(G.AnzKnoten, 0);
  EXPECT_EQ(G.AnzKanten, 0);
  for (int i = 1; i <= MaxKnoten; ++i)
    EXPECT_EQ(G.Knoten[i], ' ') << i;
  for (int k = 1; k <= MaxKanten; ++k)
    EXPECT_EQ(G.Kanten[k], (TKante{' ', ' '})) << k;
}

TEST(Graph, FelderZaehlenAbEins) {
  TFeld<int, 3> F;
  F[1] = 10;
  F[3] = 30;
  EXPECT_EQ(F.Daten[0], 10);
  EXPECT_EQ(F.Daten[2], 30);
#ifndef NDEBUG
  EXPECT_DEATH(F[0] = 1, "");
  EXPECT_DEATH(F[4] = 1, "");
#endif
}
