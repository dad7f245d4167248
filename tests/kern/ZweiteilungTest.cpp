#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseZweiteilung.h"
#include "ausgabe/ErgebnisJson.h"

namespace {

// Benachbart unmittelbar aus den Kantenzeilen, ohne Masken und Matrix des Programms: zwei
// Plätze, deren Zeichen eine Zeile verbindet; eine Schlinge, wenn es derselbe Platz ist.
struct TNachbarn {
  explicit TNachbarn(const TGraph& G) : n(G.AnzKnoten), A(static_cast<std::size_t>(n * n)) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      const TKante& K = G.Kanten[k];
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          if ((K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j]) ||
              (K.Knoten1 == G.Knoten[j] && K.Knoten2 == G.Knoten[i]))
            A[Stelle(i, j)] = true;
        }
      }
    }
  }
  int n;
  std::vector<bool> A;
  [[nodiscard]] std::size_t Stelle(int i, int j) const {
    return static_cast<std::size_t>((i - 1) * n + (j - 1));
  }
  [[nodiscard]] bool Benachbart(int i, int j) const { return A[Stelle(i, j)]; }
};

// Zweiteilig durch Aufzählen aller 2^n Aufteilungen: eine, in der jede Nachbarschaft die Seite
// wechselt (eine Schlinge wechselt sie nie).
bool ZweiteiligDurchAufzaehlen(const TNachbarn& N) {
  for (unsigned Aufteilung = 0; Aufteilung < (1U << N.n); ++Aufteilung) {
    bool Gut = true;
    for (int i = 1; i <= N.n && Gut; ++i) {
      for (int j = 1; j <= N.n && Gut; ++j)
        Gut =
            !N.Benachbart(i, j) || ((Aufteilung >> (i - 1)) & 1U) != ((Aufteilung >> (j - 1)) & 1U);
    }
    if (Gut) return true;
  }
  return false;
}

// Die Länge des kürzesten ungeraden Kreises: das kleinste ungerade k, für das ein geschlossener
// Weg der Länge k besteht (die Diagonale der k-ten Potenz der Nachbarschaft); jeder kürzeste
// geschlossene Weg ungerader Länge ist ein Kreis. 0, wenn es keinen gibt.
int KuerzesterUngeraderDurchPotenzen(const TNachbarn& N) {
  std::vector<bool> Potenz = N.A;  // Wege der Länge 1
  for (int k = 1; k <= N.n; k += 2) {
    for (int i = 1; i <= N.n; ++i) {
      if (Potenz[N.Stelle(i, i)]) return k;
    }
    for (int Mal = 0; Mal < 2; ++Mal) {
      std::vector<bool> Weiter(Potenz.size());
      for (int i = 1; i <= N.n; ++i) {
        for (int j = 1; j <= N.n; ++j) {
          for (int m = 1; m <= N.n && !Weiter[N.Stelle(i, j)]; ++m)
            Weiter[N.Stelle(i, j)] = Potenz[N.Stelle(i, m)] && N.Benachbart(m, j);
        }
      }
      Potenz = Weiter;
    }
  }
  return 0;
}

// Was die Analyse sagt, hält an ihrem eigenen Beleg: zwei Seiten, über die jede Nachbarschaft
// wechselt, oder ein Kreis, dessen Knoten der Reihe nach benachbart und verschieden sind, mit
// ungerader Länge und so kurz wie nur möglich.
void PruefeBeleg(const TGraph& G) {
  const TNachbarn N(G);
  const TAnalyseergebnis E = Analysiere(G, TArt("zweiteilung"));
  const TZweiteilungsergebnis& Z = NutzlastVon<TZweiteilungsergebnis>(E);
  ASSERT_TRUE(E.Antwort.has_value());
  ASSERT_EQ(*E.Antwort, ZweiteiligDurchAufzaehlen(N));
  if (*E.Antwort) {
    ASSERT_EQ(Z.Seiten.size(), static_cast<std::size_t>(G.AnzKnoten));
    EXPECT_TRUE(Z.Kreis.empty());
    for (int i = 1; i <= N.n; ++i) {
      const int Seite = Z.Seiten[static_cast<std::size_t>(i - 1)];
      ASSERT_TRUE(Seite == 1 || Seite == 2);
      for (int j = 1; j <= N.n; ++j) {
        if (N.Benachbart(i, j)) {
          EXPECT_NE(Seite, Z.Seiten[static_cast<std::size_t>(j - 1)]);
        }
      }
    }
    return;
  }
  EXPECT_TRUE(Z.Seiten.empty());
  ASSERT_EQ(static_cast<int>(Z.Kreis.size()), KuerzesterUngeraderDurchPotenzen(N));
  for (std::size_t a = 0; a < Z.Kreis.size(); ++a) {
    EXPECT_TRUE(N.Benachbart(Z.Kreis[a], Z.Kreis[(a + 1) % Z.Kreis.size()]));
    for (std::size_t b = a + 1; b < Z.Kreis.size(); ++b)
      EXPECT_NE(Z.Kreis[a], Z.Kreis[b]);
  }
}

TEST(Zweiteilung, WieAufzaehlenAufZufallsgraphen) {
  std::mt19937 Zufall(7101);
  for (int Runde = 0; Runde < 1500; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = Runde % 11;
    // Wenige Kanten geben oft zweiteilige Graphen, viele fast nie.
    const int m = std::uniform_int_distribution<int>(0, Runde % 3 == 0 ? 25 : 2 * n)(Zufall);
    PruefeBeleg(WilderGraph(Zufall, n, m));
  }
  // Ohne Schlingen, damit jeder Nein-Fall einen Kreis sucht: bis zehn Knoten, dünn bis dicht.
  for (int Runde = 0; Runde < 1500; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = 2 + Runde % 9;
    std::uniform_int_distribution<int> Platz(0, n - 1);
    std::vector<std::string> Kanten;
    const int m = std::uniform_int_distribution<int>(1, n + Runde % 7)(Zufall);
    while (static_cast<int>(Kanten.size()) < m) {
      const int a = Platz(Zufall);
      const int b = Platz(Zufall);
      if (a != b) Kanten.push_back({static_cast<char>('A' + a), static_cast<char>('A' + b)});
    }
    PruefeBeleg(Graph(std::string("ABCDEFGHIJ").substr(0, static_cast<std::size_t>(n)), Kanten));
  }
  for (const TGrundfall& F : Grundfaelle()) {
    SCOPED_TRACE(F.Name);
    PruefeBeleg(F.G);
  }
}

struct TFall {
  const char* Name;
  TGraph G;
  const char* Text;  // genau die Meldung
  const char* Json;  // die eigenen Felder
};

TEST(Zweiteilung, MeldungBegruendungUndJson) {
  const std::vector<TFall> Faelle{
      {"Viereck", Graph("ABCD", {"AB", "BC", "CD", "DA"}),
       "Ja, der Graph ist zweiteilig: {A, C} und {B, D}.", "\"seiten\":[1,2,1,2],\"kreis\":[]"},
      // Der kürzeste ungerade Kreis, nicht der erste Widerspruch der Suche.
      {"Fuenfeck mit Dreieck", Graph("ABCDE", {"AB", "BC", "CD", "DE", "EA", "CE"}),
       "Nein, der Graph ist nicht zweiteilig: Kreis C → D → E → C.",
       "\"seiten\":[],\"kreis\":[3,4,5]"},
      {"Fuenfeck", Graph("ABCDE", {"AB", "BC", "CD", "DE", "EA"}),
       "Nein, der Graph ist nicht zweiteilig: Kreis A → B → C → D → E → A.",
       "\"seiten\":[],\"kreis\":[1,2,3,4,5]"},
      {"Schlinge", Graph("AB", {"AB", "BB"}), "Nein, der Graph ist nicht zweiteilig: Schlinge BB.",
       "\"seiten\":[],\"kreis\":[2]"},
      // Eine Schlinge an einem losen Ende und Kanten dorthin verbinden keinen Platz.
      {"Loses Ende", Graph("AB", {"AB", "XX", "AX"}), "Ja, der Graph ist zweiteilig: {A} und {B}.",
       "\"seiten\":[1,2],\"kreis\":[]"},
      // Jeder Teil beginnt mit seinem ersten Knoten auf Seite 1.
      {"Zwei Teile", Graph("ABCD", {"AB", "DC"}),
       "Ja, der Graph ist zweiteilig: {A, C} und {B, D}.", "\"seiten\":[1,2,1,2],\"kreis\":[]"},
      {"Ohne Kanten", Graph("AB", {}), "Ja, der Graph ist zweiteilig: {A, B} und {}.",
       "\"seiten\":[1,1],\"kreis\":[]"},
      {"Leer", Graph("", {}), "Der Graph hat keine Knoten.", "\"seiten\":[],\"kreis\":[]"},
  };
  for (const TFall& F : Faelle) {
    SCOPED_TRACE(F.Name);
    const TAnalyseergebnis E = AnalysiereSchrittweise(F.G, TArt("zweiteilung"));
    EXPECT_EQ(DeutscherText(E.Text), F.Text);
    EXPECT_FALSE(E.Begruendung.Leer());
    const std::string Json = ErgebnisAlsJson(E, DeutscherText);
    EXPECT_NE(Json.find(F.Json), std::string::npos) << Json;
    // Der letzte Schritt ist die Begründung, davor steht jede Seite, die ein Knoten bekommt.
    ASSERT_FALSE(E.Schritte.empty());
    EXPECT_EQ(E.Schritte.back().Text, E.Begruendung);
  }
}

// Die Schritte der Suche: je Teil ein Anfang, je Knoten seine Nachbarn, beim ersten Widerspruch
// ist Schluss; die Kante des Widerspruchs steht im Schritt.
TEST(Zweiteilung, SchritteBisZumWiderspruch) {
  const TGraph G = Graph("ABCDE", {"AB", "BC", "CD", "DE", "EA", "CE"});
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("zweiteilung"));
  std::vector<std::string> Texte;
  for (const TSchritt& S : E.Schritte)
    Texte.push_back(DeutscherText(S.Text));
  ASSERT_EQ(Texte.size(), 6U);
  EXPECT_EQ(Texte[0], "A hat noch keine Seite und kommt auf Seite 1.");
  EXPECT_EQ(Texte[1], "Die Nachbarn von A ohne Seite kommen auf Seite 2: B, E.");
  EXPECT_EQ(Texte[2], "Die Nachbarn von B ohne Seite kommen auf Seite 1: C.");
  EXPECT_EQ(Texte[3], "Die Nachbarn von C ohne Seite kommen auf Seite 2: D.");
  EXPECT_EQ(Texte[4],
            "D und E sind benachbart und liegen beide auf Seite 2: Diese Kante wechselt die Seite "
            "nicht.");
  EXPECT_EQ(E.Schritte[4].Kante, 4);
  EXPECT_EQ(E.Schritte[4].Von, 4);
  EXPECT_EQ(E.Schritte[4].Nach, 5);
}

}  // namespace
