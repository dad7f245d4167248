#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Faerbung.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseFaerbung.h"
#include "aufzeichnung/Protokoll.h"
#include "ausgabe/ErgebnisJson.h"
#include "dateien/Graphtext.h"
#include "graph/Graphabfragen.h"

namespace {

// Nachbarschaft unmittelbar aus den Kantenzeilen, ohne die Matrix des Programms: zwei
// verschiedene Plätze, deren Zeichen eine Zeile verbindet; eine Schlinge an einem Platz.
struct TNachbarn {
  // Compares every row with every ordered pair of places, so a name that occurs twice gives both
  // places the edge. With nodes AAB, row AB marks the pairs 0-2 and 1-2 and their mirror images,
  // at indexes 2, 5, 6 and 7. A row with a character that is no node matches nothing.
  explicit TNachbarn(const TGraph& G) : n(G.AnzKnoten), Kante(n * n, false), Schlinge(false) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      const TKante& K = G.Kanten[k];
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          const char a = G.Knoten[i + 1];
          const char b = G.Knoten[j + 1];
          if (!((K.Knoten1 == a && K.Knoten2 == b) || (K.Knoten1 == b && K.Knoten2 == a))) continue;
          // Row AA on nodes AAB does two things: it sets Schlinge at indexes 0 and 1 and marks the
          // two places as neighbours of one another.
          if (i == j) Schlinge = true;
          if (i != j) Kante[static_cast<std::size_t>(i * n + j)] = true;
        }
      }
    }
  }
  // Has to stay declared before Kante: members are initialised in declaration order, and the size
  // of Kante is computed from n.
  int n;
  std::vector<bool> Kante;
  bool Schlinge;
  [[nodiscard]] bool Benachbart(int i, int j) const {
    return Kante[static_cast<std::size_t>((i - 1) * n + (j - 1))];
  }
  // Ob die Farben je Platz [i - 1] benachbarten Plätzen verschiedene Farben geben.
  [[nodiscard]] bool Richtig(const std::vector<int>& Farben) const {
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        if (Benachbart(i, j) && Farben[std::size_t(i - 1)] == Farben[std::size_t(j - 1)])
          return false;
      }
    }
    return true;
  }
};

// Die kleinste Farbzahl durch Aufzählen aller Färbungen bis auf die Namen der Farben (jede
// Zerlegung der Plätze in Klassen): die kleinste Zahl von Klassen ohne Kante darin.
int FarbzahlDurchAufzaehlen(const TNachbarn& N) {
  // Zero stands for no colouring at all. Faerbe must report the same number, since the test
  // compares Farbzahl before it leaves the impossible case.
  if (N.Schlinge) return 0;
  // One colour per place works once loops are ruled out, so n is a valid upper bound. For n = 0
  // the recursion ends at once and the result stays 0.
  int Beste = N.n;
  std::vector<int> Farbe(static_cast<std::size_t>(N.n), 0);
  // The lambda receives itself as Selbst, because a lambda held in an auto variable cannot refer
  // to that variable inside its own initialiser.
  const auto Weiter = [&](auto&& Selbst, int i, int Benutzt) -> void {
    if (i == N.n) {
      std::vector<int> F(Farbe.begin(), Farbe.end());
      if (N.Richtig(F)) Beste = std::min(Beste, Benutzt);
      return;
    }
    // A place may join a class already in use or open exactly one new class, so renamed colourings
    // are not visited again. Three places give 111, 112, 121, 122 and 123, five instead of 27; ten
    // places, the largest case here, give 115975.
    for (int c = 1; c <= Benutzt + 1; ++c) {
      Farbe[static_cast<std::size_t>(i)] = c;
      Selbst(Selbst, i + 1, std::max(Benutzt, c));
    }
  };
  Weiter(Weiter, 0, 0);
  return Beste;
}

// Die größte Menge paarweise benachbarter Plätze, über alle Teilmengen; bei Gleichstand die
// erste in aufsteigender Folge der Plätze.
std::vector<int> ErsteGroessteClique(const TNachbarn& N) {
  std::vector<int> Beste;
  for (unsigned Menge = 1; Menge < (1U << N.n); ++Menge) {
    bool Paarweise = true;
    std::vector<int> Plaetze;
    for (int i = 1; i <= N.n; ++i) {
      if ((Menge >> (i - 1) & 1U) == 0) continue;
      Plaetze.push_back(i);
      for (int j = i + 1; j <= N.n; ++j) {
        if ((Menge >> (j - 1) & 1U) != 0 && !N.Benachbart(i, j)) Paarweise = false;
      }
    }
    if (Paarweise &&
        (Plaetze.size() > Beste.size() || (Plaetze.size() == Beste.size() && Plaetze < Beste)))
      Beste = Plaetze;
  }
  return Beste;
}
// Die kleinste Farbzahl ohne Suche: Mit k Farben geht es, wenn es k unabhängige Mengen gibt,
// die alle Plätze decken; deren Zahl gibt die Siebformel aus den unabhängigen Teilmengen jeder
// Menge (Björklund, Husfeldt, Koivisto), hier modulo zweier Primzahlen. Anders als über die
// Teilmengen unten genügen dafür 2^n Schritte je Farbzahl: schnell genug bis 18 Knoten.
int FarbzahlUeberSiebformel(const TNachbarn& N) {
  if (N.Schlinge) return 0;
  const int n = N.n;
  const std::size_t Mengen = std::size_t{1} << n;
  std::vector<std::uint32_t> Nachbarn(static_cast<std::size_t>(n), 0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (N.Benachbart(i, j)) Nachbarn[std::size_t(i - 1)] |= 1u << (j - 1);
    }
  }
  std::vector<std::uint64_t> Unabhaengig(Mengen, 1);
  for (std::size_t S = 1; S < Mengen; ++S) {
    const int v = std::countr_zero(S);
    Unabhaengig[S] =
        Unabhaengig[S & ~(std::size_t{1} << v)] +
        Unabhaengig[S & ~(std::size_t{1} << v) & ~std::size_t{Nachbarn[std::size_t(v)]}];
  }
  for (int k = 1; k <= n; ++k) {
    bool Geht = false;
    for (const std::uint64_t p : {1000000007ull, 998244353ull}) {
      std::uint64_t Summe = 0;
      for (std::size_t S = 0; S < Mengen; ++S) {
        std::uint64_t Potenz = 1;
        for (int e = 0; e < k; ++e)
          Potenz = Potenz * (Unabhaengig[S] % p) % p;
        const bool Minus = (n - std::popcount(S)) % 2 != 0;
        Summe = (Summe + (Minus ? p - Potenz : Potenz)) % p;
      }
      Geht = Geht || Summe != 0;
    }
    if (Geht) return k;
  }
  return n;
}

int Cliquenzahl(const TNachbarn& N) {
  return static_cast<int>(ErsteGroessteClique(N).size());
}

// Ein Graph wie vom Schüler, von dem die Schlingen an Knoten meist entfernt sind; Schlingen an
// Zeichen ohne Knoten (XX) bleiben, sie zählen nicht.
TGraph Faerbbar(std::mt19937& Zufall, int n, int m, bool Dicht) {
  const TGraph Roh = Dicht ? Zufallsgraph(Zufall, n, m) : WilderGraph(Zufall, n, m);
  std::vector<std::string> Kanten;
  // Drawn once per graph, not per loop: about 15 percent of the graphs keep their loops, which
  // lets the random test reach the case without a colouring.
  const bool SchlingenWeg = std::bernoulli_distribution(0.85)(Zufall);
  for (int k = 1; k <= Roh.AnzKanten; ++k) {
    const TKante& K = Roh.Kanten[k];
    if (SchlingenWeg && K.Knoten1 == K.Knoten2 && IstKnoten(Roh, K.Knoten1)) continue;
    Kanten.push_back({K.Knoten1, K.Knoten2});
  }
  std::string Knoten;
  for (int i = 1; i <= Roh.AnzKnoten; ++i)
    Knoten += Roh.Knoten[i];
  return Graph(Knoten, Kanten);
}

// Die chromatische Zahl über Teilmengen: Chi(S) = 1 + das kleinste Chi(S ohne U) über die
// unabhängigen Mengen U, die den kleinsten Platz von S enthalten. Unabhängig von Reihe, Schranke
// und Suche des Programms, schnell genug für zehn Knoten.
int FarbzahlUeberTeilmengen(const TNachbarn& N) {
  const unsigned Alle = (1U << N.n) - 1;
  std::vector<bool> Unabhaengig(Alle + 1, true);
  for (unsigned S = 1; S <= Alle; ++S) {
    const int v = std::countr_zero(S) + 1;
    const unsigned Rest = S & (S - 1);
    bool Frei = Unabhaengig[Rest];
    for (int u = 1; u <= N.n && Frei; ++u) {
      if (((Rest >> (u - 1)) & 1U) != 0 && N.Benachbart(v, u)) Frei = false;
    }
    Unabhaengig[S] = Frei;
  }
  std::vector<int> Chi(Alle + 1, 0);
  for (unsigned S = 1; S <= Alle; ++S) {
    const unsigned Kleinster = S & (~S + 1);
    Chi[S] = N.n + 1;
    // Jede Teilmenge U von S ohne den kleinsten Platz, dazu der kleinste.
    const unsigned Ohne = S ^ Kleinster;
    for (unsigned U = Ohne;; U = (U - 1) & Ohne) {
      if (Unabhaengig[U | Kleinster]) Chi[S] = std::min(Chi[S], 1 + Chi[S ^ (U | Kleinster)]);
      if (U == 0) break;
    }
  }
  return Chi[Alle];
}

// Neun und zehn Knoten, jede Dichte: dort muss die genaue Suche zurückgehen, und jede Farbe,
// die sie beim Zurückgehen stehen ließe, verböte später eine Färbung, die es gibt.
TEST(Faerbung, GenauWieUeberTeilmengenAufNeunUndZehnKnoten) {
  std::mt19937 Zufall(9010);
  const std::string Namen = "ABCDEFGHIJ";
  for (int Runde = 0; Runde < 400; ++Runde) {
    const int n = 9 + Runde % 2;
    const double Dichte = 0.25 + 0.5 * static_cast<double>(Runde % 20) / 19;
    std::bernoulli_distribution Kante(Dichte);
    std::vector<std::string> Kanten;
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        if (Kante(Zufall))
          Kanten.push_back(
              {Namen[static_cast<std::size_t>(a)], Namen[static_cast<std::size_t>(b)]});
      }
    }
    const TGraph G = Graph(Namen.substr(0, static_cast<std::size_t>(n)), Kanten);
    SCOPED_TRACE(testing::Message() << "Runde " << Runde << ": " << Graphtext(G));
    const TNachbarn N(G);
    const TFaerbung F = Faerbe(G);
    ASSERT_EQ(F.Farbzahl, FarbzahlUeberTeilmengen(N));
    EXPECT_TRUE(N.Richtig(F.Farben));
  }
}

// Auf Zufallsgraphen mit Mehrfachkanten, losen Enden, doppelten Namen und getrennten Teilen:
// die kleinste Zahl wie beim Aufzählen, beide Färbungen richtig, der Grund stimmt.
TEST(Faerbung, WieDurchAufzaehlen) {
  std::mt19937 Zufall(1307);
  std::set<TFarbgrund> Gesehen;
  for (int Runde = 0; Runde < 600; ++Runde) {
    const int n = Runde % 11;
    const bool Dicht = Runde % 3 == 0;
    // Zehn Knoten dicht: dort liegen die Graphen ohne einfachen Grund (vier Farben ohne K4).
    const int m = n == 10 && Dicht ? std::uniform_int_distribution<int>(18, 32)(Zufall)
                                   : std::uniform_int_distribution<int>(0, 2 * n)(Zufall);
    const TGraph G = Faerbbar(Zufall, std::max(n, Dicht ? 1 : 0), m, Dicht);
    SCOPED_TRACE(testing::Message() << "Runde " << Runde << ": " << Graphtext(G));
    const TNachbarn N(G);
    const TFaerbung F = Faerbe(G);
    Gesehen.insert(F.Grund);
    ASSERT_EQ(F.Moeglich, !N.Schlinge);
    ASSERT_EQ(F.Farbzahl, FarbzahlDurchAufzaehlen(N));
    if (!F.Moeglich) {
      EXPECT_EQ(F.Grund, TFarbgrund::Schlinge);
      EXPECT_TRUE(F.Farben.empty());
      continue;
    }
    if (G.AnzKnoten == 0) continue;
    ASSERT_EQ(F.Farben.size(), std::size_t(G.AnzKnoten));
    EXPECT_TRUE(N.Richtig(F.Farben));
    EXPECT_TRUE(N.Richtig(F.Gierig));
    EXPECT_EQ(*std::ranges::max_element(F.Farben), F.Farbzahl);
    EXPECT_EQ(*std::ranges::max_element(F.Gierig), F.GierigeZahl);
    EXPECT_GE(F.GierigeZahl, F.Farbzahl);
    // Welsh–Powell: Reihe nach Nachbarzahl absteigend, bei Gleichstand nach Platz; Farbe für
    // Farbe gefärbt gibt dasselbe wie "jeder Knoten die kleinste Farbe, die kein früherer
    // Nachbar hat".
    std::vector<int> Sortiert = F.Reihenfolge;
    std::ranges::sort(Sortiert, [&](int a, int b) {
      int Na = 0;
      int Nb = 0;
      for (int j = 1; j <= G.AnzKnoten; ++j) {
        Na += N.Benachbart(a, j) ? 1 : 0;
        Nb += N.Benachbart(b, j) ? 1 : 0;
      }
      return Na != Nb ? Na > Nb : a < b;
    });
    EXPECT_EQ(F.Reihenfolge, Sortiert);
    for (std::size_t p = 0; p < F.Reihenfolge.size(); ++p) {
      const int v = F.Reihenfolge[p];
      std::vector<bool> Belegt(std::size_t(G.AnzKnoten) + 2, false);
      for (std::size_t q = 0; q < p; ++q) {
        if (N.Benachbart(v, F.Reihenfolge[q]))
          Belegt[std::size_t(F.Gierig[std::size_t(F.Reihenfolge[q] - 1)])] = true;
      }
      int Kleinste = 1;
      while (Belegt[std::size_t(Kleinste)])
        ++Kleinste;
      EXPECT_EQ(F.Gierig[std::size_t(v - 1)], Kleinste) << "Platz " << v;
    }
    // Der Grund zeigt, was er behauptet.
    switch (F.Grund) {
      case TFarbgrund::OhneKante:
        EXPECT_EQ(F.Farbzahl, 1);
        break;
      case TFarbgrund::Zweiteilig: {
        EXPECT_EQ(F.Farbzahl, 2);
        const TKante& K = G.Kanten[F.Kante];
        EXPECT_TRUE(K.Knoten1 != K.Knoten2 && IstKnoten(G, K.Knoten1) && IstKnoten(G, K.Knoten2));
        break;
      }
      case TFarbgrund::Clique:
        EXPECT_EQ(static_cast<int>(F.Zeugen.size()), F.Farbzahl);
        EXPECT_EQ(F.Zeugen, ErsteGroessteClique(N));
        break;
      case TFarbgrund::UngeraderKreis: {
        EXPECT_EQ(F.Farbzahl, 3);
        EXPECT_EQ(F.Zeugen.size() % 2, 1U);
        EXPECT_GE(F.Zeugen.size(), 5U);  // ein Dreieck wäre eine Clique
        std::vector<int> Einmal = F.Zeugen;
        std::ranges::sort(Einmal);
        EXPECT_EQ(std::ranges::adjacent_find(Einmal), Einmal.end());
        for (std::size_t a = 0; a < F.Zeugen.size(); ++a)
          EXPECT_TRUE(N.Benachbart(F.Zeugen[a], F.Zeugen[(a + 1) % F.Zeugen.size()]));
        break;
      }
      case TFarbgrund::Suche:
        EXPECT_GE(F.Farbzahl, 4);
        EXPECT_LT(Cliquenzahl(N), F.Farbzahl);
        EXPECT_GT(F.Versuche, 0);
        break;
      default:
        ADD_FAILURE() << "Grund " << static_cast<int>(F.Grund);
    }
  }
  // Die Zufallsgraphen treffen jeden Grund.
  EXPECT_EQ(Gesehen.size(), 7U) << testing::PrintToString(Gesehen);
}

// Von 11 bis 18 Knoten, dünn bis dicht: die kleinste Zahl wie über die Teilmengen, die Färbung
// richtig, die Clique die erste größte.
TEST(Faerbung, WieUeberTeilmengenBisAchtzehnKnoten) {
  std::mt19937 Zufall(2718);
  for (int Runde = 0; Runde < 60; ++Runde) {
    const int n = 11 + Runde % 8;
    const int m = std::uniform_int_distribution<int>(n, n * (n - 1) / 3)(Zufall);
    const TGraph G = Faerbbar(Zufall, n, m, true);
    SCOPED_TRACE(testing::Message() << "Runde " << Runde << ": " << Graphtext(G));
    const TNachbarn N(G);
    const TFaerbung F = Faerbe(G);
    ASSERT_EQ(F.Farbzahl, FarbzahlUeberSiebformel(N));
    if (!F.Moeglich) continue;
    EXPECT_TRUE(N.Richtig(F.Farben));
    if (F.Grund == TFarbgrund::Clique) {
      EXPECT_EQ(F.Zeugen, ErsteGroessteClique(N));
    }
  }
}

struct TFarbfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  int Gierig;
  int Farbzahl;
  TFarbgrund Grund;
  std::vector<int> Farben;  // was das Bild zeigt
  const char* Text;         // die Meldung
};

void PrintTo(const TFarbfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Farbfaelle : public testing::TestWithParam<TFarbfall> {};

TEST_P(Farbfaelle, MeldungUndFarben) {
  const TFarbfall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  const TFaerbung R = Faerbe(G);
  EXPECT_EQ(R.GierigeZahl, F.Gierig);
  EXPECT_EQ(R.Farbzahl, F.Farbzahl);
  EXPECT_EQ(R.Grund, F.Grund);
  const TAnalyseergebnis E = Analysiere(G, TArt("faerbung"));
  EXPECT_EQ(NutzlastVon<TFarbergebnis>(E).Farben, F.Farben);
  EXPECT_EQ(E.Bild.Farben, F.Farben);
  EXPECT_EQ(NutzlastVon<TFarbergebnis>(E).Farbzahl, F.Farbzahl);
  EXPECT_EQ(*E.Antwort, F.Grund != TFarbgrund::Schlinge);
  EXPECT_EQ(DeutscherText(E.Text), F.Text);
}

// In Rad5, F has five neighbours and comes first with colour 1. A and C then get 2, B and D get 3,
// and E, next to A, D and F, needs 4, which gives {2, 3, 2, 3, 4, 1}.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Farbfaelle,
    testing::Values(
        TFarbfall{"Leer",
                  "",
                  {},
                  0,
                  0,
                  TFarbgrund::KeineKnoten,
                  {},
                  "Der Graph hat keine Knoten: Es gibt nichts zu färben."},
        TFarbfall{"OhneKante",
                  "AB",
                  {},
                  1,
                  1,
                  TFarbgrund::OhneKante,
                  {1, 1},
                  "Welsh–Powell färbt alle Knoten mit Farbe 1: Keine Kante verbindet zwei von "
                  "ihnen."},
        // Kanten und Schlingen zu Zeichen, die kein Knoten sind, zählen nicht.
        TFarbfall{"LoseEnden",
                  "AB",
                  {"AX", "XX", " B"},
                  1,
                  1,
                  TFarbgrund::OhneKante,
                  {1, 1},
                  "Welsh–Powell färbt alle Knoten mit Farbe 1: Keine Kante verbindet zwei von "
                  "ihnen."},
        TFarbfall{"Schlinge",
                  "AB",
                  {"AB", "BB"},
                  0,
                  0,
                  TFarbgrund::Schlinge,
                  {},
                  "Nein, es gibt keine Färbung: Die Schlinge BB verbindet B mit sich selbst."},
        TFarbfall{"Mehrfachkanten",
                  "AB",
                  {"AB", "BA", "AB"},
                  2,
                  2,
                  TFarbgrund::Zweiteilig,
                  {1, 2},
                  "Welsh–Powell färbt mit 2 Farben, und weniger gehen nicht: {A}, {B} in den "
                  "Farben 1, 2."},
        // Zwei Plätze A berühren beide die Kante AB, aber einander nicht: gleiche Farbe.
        TFarbfall{"DoppelterName",
                  "AAB",
                  {"AB"},
                  2,
                  2,
                  TFarbgrund::Zweiteilig,
                  {2, 2, 1},
                  "Welsh–Powell färbt mit 2 Farben, und weniger gehen nicht: {B}, {A₁, A₂} in "
                  "den Farben 1, 2."},
        // Mit doppeltem Namen verbindet AA die beiden Plätze, ist aber an jedem eine Schlinge.
        TFarbfall{"DoppelterNameMitSchlinge",
                  "AAB",
                  {"AA"},
                  0,
                  0,
                  TFarbgrund::Schlinge,
                  {},
                  "Nein, es gibt keine Färbung: Die Schlinge AA verbindet A mit sich selbst."},
        TFarbfall{"Fuenfeck",
                  "ABCDE",
                  {"AB", "BC", "CD", "DE", "EA"},
                  3,
                  3,
                  TFarbgrund::UngeraderKreis,
                  {1, 2, 1, 2, 3},
                  "Welsh–Powell färbt mit 3 Farben, und weniger gehen nicht: {A, C}, {B, D}, {E} "
                  "in den Farben 1, 2, 3."},
        TFarbfall{"K4",
                  "ABCD",
                  {"AB", "AC", "AD", "BC", "BD", "CD"},
                  4,
                  4,
                  TFarbgrund::Clique,
                  {1, 2, 3, 4},
                  "Welsh–Powell färbt mit 4 Farben, und weniger gehen nicht: {A}, {B}, {C}, {D} "
                  "in den Farben 1, 2, 3, 4."},
        // Das Rad um ein Fünfeck: kein K4, und doch vier Farben.
        TFarbfall{"Rad5",
                  "ABCDEF",
                  {"AB", "BC", "CD", "DE", "EA", "FA", "FB", "FC", "FD", "FE"},
                  4,
                  4,
                  TFarbgrund::Suche,
                  {2, 3, 2, 3, 4, 1},
                  "Welsh–Powell färbt mit 4 Farben, und weniger gehen nicht: {F}, {A, C}, {B, D}, "
                  "{E} in den Farben 1, 2, 3, 4."},
        // Die Krone auf sechs Knoten (ein Sechseck), verschränkt benannt: Welsh–Powell färbt
        // A und B gleich und braucht drei Farben; zwei genügen.
        TFarbfall{"Krone",
                  "ABCDEF",
                  {"AD", "AF", "CB", "CF", "EB", "ED"},
                  3,
                  2,
                  TFarbgrund::Zweiteilig,
                  {1, 2, 1, 2, 1, 2},
                  "Welsh–Powell braucht 3 Farben; die kleinste Zahl ist 2: {A, C, E}, {B, D, F} "
                  "in den Farben 1, 2 (im Bild)."}),
    [](const testing::TestParamInfo<TFarbfall>& I) { return std::string(I.param.Name); });

struct TGrundsatzfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  const char* Begruendung;
};

void PrintTo(const TGrundsatzfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Farbgruende : public testing::TestWithParam<TGrundsatzfall> {};

// Jeder Grund mit seinem Zeugen beim Namen.
TEST_P(Farbgruende, Begruendung) {
  const TGrundsatzfall& F = GetParam();
  const TAnalyseergebnis E = Analysiere(Graph(F.Knoten, F.Kanten), TArt("faerbung"));
  EXPECT_EQ(DeutscherText(E.Begruendung), F.Begruendung);
}

// The texts depend on the order of nodes and rows. Zweiteilig names CA, the first row in its list,
// and spells it as the row does, although A comes before C among the nodes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Farbgruende,
    testing::Values(
        TGrundsatzfall{
            "Schlinge",
            "AB",
            {"AB", "BB"},
            "Die Schlinge BB verbindet B mit sich selbst. Eine Färbung gibt benachbarten "
            "Knoten verschiedene Farben; B müsste also eine andere Farbe tragen als B "
            "selbst. Mit einer Schlinge gibt es keine Färbung."},
        TGrundsatzfall{
            "Zweiteilig",
            "ABCD",
            {"CA", "AB", "CD"},
            "Zwei Farben genügen: Der Graph ist zweiteilig mit den Seiten {A, D} und {B, "
            "C}; jede Kante verbindet die beiden Seiten. Eine Farbe genügt nicht, denn CA "
            "verbindet zwei Knoten."},
        TGrundsatzfall{
            "Clique",
            "ABCDE",
            {"AB", "BC", "CA", "CD", "DE"},
            "3 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. "
            "Weniger gehen nicht: A, B, C sind paarweise benachbart und brauchen 3 "
            "verschiedene Farben."},
        // Der kürzeste ungerade Kreis, nicht der erste: das Fünfeck, nicht das Siebeneck.
        TGrundsatzfall{
            "KuerzesterKreis",
            "ABCDEFGH",
            {"AB", "BC", "CD", "DE", "EF", "FG", "GA", "DH", "HG"},
            "Drei Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben "
            "Farbe. Zwei genügen nicht: D → E → F → G → H → D ist ein Kreis aus 5 Knoten. "
            "Mit zwei Farben müssten sie sich entlang des Kreises abwechseln, und bei einer "
            "ungeraden Zahl von Knoten geht das nicht auf."},
        TGrundsatzfall{
            "Suche",
            "ABCDEF",
            {"AB", "BC", "CD", "DE", "EA", "FA", "FB", "FC", "FD", "FE"},
            "4 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. "
            "Weniger gehen nicht: Eine vollständige Suche hat jede Möglichkeit geprüft, die "
            "Knoten mit 3 Farben zu färben (5 Suchschritte); bei jeder tragen zwei Nachbarn "
            "dieselbe Farbe. 4 paarweise benachbarte Knoten, die das einfacher zeigten, "
            "gibt es hier nicht."}),
    [](const testing::TestParamInfo<TGrundsatzfall>& I) { return std::string(I.param.Name); });

// Die Schritte der Krone: Welsh–Powell Farbe für Farbe, dann die Suche mit zwei Farben; die
// Tabelle führt die Reihe mit der aktuellen Zeile, das Bild die bisherigen Farben.
TEST(Faerbung, SchritteDerKrone) {
  const TGraph G = Graph("ABCDEF", {"AD", "AF", "CB", "CF", "EB", "ED"});
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("faerbung"));
  const std::vector<std::string> Texte = Schritttexte(E);
  ASSERT_EQ(Texte.size(), 16U);
  EXPECT_EQ(Texte[0],
            "Welsh–Powell ordnet die Knoten nach der Zahl ihrer Nachbarn, absteigend, bei "
            "Gleichstand in der Folge der Liste: A\u00a0(2), B\u00a0(2), C\u00a0(2), D\u00a0(2), "
            "E\u00a0(2), F\u00a0(2). "
            "Mehrfachkanten zählen dabei einmal.");
  EXPECT_EQ(Texte[1], "Farbe 1: A ist der erste ungefärbte Knoten der Reihe und bekommt Farbe 1.");
  EXPECT_EQ(Texte[2], "B hat keinen Nachbarn mit Farbe 1 und bekommt sie auch.");
  EXPECT_EQ(Texte[3], "C bekommt Farbe 1 nicht: Sein Nachbar B hat sie schon.");
  EXPECT_EQ(Texte[13],
            "Welsh–Powell ist fertig: 3 Farben. Weniger als 2 gehen sicher nicht; ob es mit "
            "weniger als 3 geht, klärt eine vollständige Suche ab 2 Farben.");
  EXPECT_EQ(Texte[14],
            "Geht es mit 2 Farben? Die Suche färbt die Knoten in derselben Reihe und findet nach "
            "9 Suchschritten eine Färbung mit 2 Farben (im Bild).");
  EXPECT_EQ(E.Schritte[3].Art, TSchrittart::Abgelehnt);
  EXPECT_EQ(E.Schritte[3].Von, 3);
  EXPECT_EQ(E.Schritte[3].Kante, 3);  // CB, die Kante zum Nachbarn mit Farbe 1
  const TTabelle& T = E.Schritte[3].Bild.Tabelle;
  EXPECT_EQ(T.Markiert, 3);
  EXPECT_EQ(T.Zeilen[0], (std::vector<TZelle>{"A", "2", "1"}));
  EXPECT_EQ(T.Zeilen[2], (std::vector<TZelle>{"C", "2", ""}));
  EXPECT_EQ(E.Schritte[3].Bild.Farben, (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(E.Schritte[13].Bild.Farben, (std::vector<int>{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(E.Schritte[14].Bild.Farben, NutzlastVon<TFarbergebnis>(E).Farben);
  EXPECT_EQ(E.Schritte[15].Art, TSchrittart::Begruendung);
  // Das Ergebnis zeigt beide Färbungen in der Tabelle, die kleinste im Bild.
  EXPECT_EQ(E.Bild.Tabelle.Kopf.size(), 4U);
  EXPECT_EQ(E.Bild.Tabelle.Zeilen[4], (std::vector<TZelle>{"E", "2", "3", "1"}));
}

// B has two neighbours and goes first with colour 1, then both places A get 2. Only substrings are
// compared, so other fields may change, but farben has to stay directly before farbzahl.
TEST(Faerbung, Json) {
  const TGraph G = Graph("AAB", {"AB"});
  const std::string Json =
      ErgebnisAlsJson(AnalysiereSchrittweise(G, TArt("faerbung")), DeutscherText);
  EXPECT_NE(Json.find("\"farben\":[2,2,1],\"farbzahl\":2"), std::string::npos) << Json;
  EXPECT_NE(Json.find("\"antwort\":true"), std::string::npos) << Json;
}

}  // namespace
