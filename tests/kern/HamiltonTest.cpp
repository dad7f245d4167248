#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "Graphen.h"

namespace {

struct THamiltonfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Kreis;  // leer: kein Hamiltonkreis
};

void PrintTo(const THamiltonfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

std::vector<std::string> Vollstaendig(const std::string& Knoten) {
  std::vector<std::string> Kanten;
  for (std::size_t a = 0; a < Knoten.size(); ++a) {
    for (std::size_t b = a + 1; b < Knoten.size(); ++b)
      Kanten.push_back({Knoten[a], Knoten[b]});
  }
  return Kanten;
}

class HamiltonBeispiele : public testing::TestWithParam<THamiltonfall> {};

TEST_P(HamiltonBeispiele, GroessterKreis) {
  const THamiltonfall& F = GetParam();
  EXPECT_EQ(Text(Graph(F.Knoten, F.Kanten).Hamilton(), "-"), F.Kreis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HamiltonBeispiele,
    testing::Values(THamiltonfall{"Beispiel",
                                  "ABCDEF",
                                  {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
                                  "AD-DF-FE-EC-CB-BA-"},
                    THamiltonfall{"ZweiKnoten", "AB", {"AB"}, "AB-BA-"},
                    THamiltonfall{"ZweiKnotenUmgekehrt", "AB", {"BA"}, "AB-BA-"},
                    THamiltonfall{"ZweiKnotenOhneKante", "AB", {}, ""},
                    THamiltonfall{"EinKnoten", "A", {}, ""},
                    THamiltonfall{"EinKnotenMitSchlinge", "A", {"AA"}, "AA-"},
                    THamiltonfall{"Leer", "", {}, ""},
                    // Ohne Knoten kein Kreis, auch nicht über eine Kante aus zwei Leerzeichen.
                    THamiltonfall{"LeerMitLeerzeichenkante", "", {"  "}, ""},
                    THamiltonfall{"Dreieck", "ABC", {"AB", "BC", "CA"}, "AC-CB-BA-"},
                    THamiltonfall{"Vollstaendig4", "ABCD", Vollstaendig("ABCD"), "AD-DC-CB-BA-"},
                    THamiltonfall{"Quadrat", "ABCD", {"AB", "BC", "CD", "DA"}, "AD-DC-CB-BA-"},
                    THamiltonfall{"Pfad", "ABC", {"AB", "BC"}, ""},
                    THamiltonfall{"SternUmA", "ABCD", {"AB", "AC", "AD"}, ""},
                    THamiltonfall{"AOhneKante", "ABCD", {"BC", "CD", "DB"}, ""},
                    THamiltonfall{"Vollstaendig10", "ABCDEFGHIJ", Vollstaendig("ABCDEFGHIJ"),
                                  "AJ-JI-IH-HG-GF-FE-ED-DC-CB-BA-"}),
    [](const testing::TestParamInfo<THamiltonfall>& I) { return std::string(I.param.Name); });

// Die vollständige Suche, Schritt für Schritt wie beschrieben: jeder gefundene Kreis
// ersetzt den vorigen, das Ergebnis ist der letzte.
class TVollstaendigeSuche {
 public:
  explicit TVollstaendigeSuche(const TGraph& G) : Graph(G), Matrix(G.Adjazenzmatrix()) {}

  TKantenliste Ergebnis() {
    Suche(1);
    return Kreis;
  }

 private:
  void Suche(int v) {
    Besucht[v] = true;
    bool Alle = true;
    for (int u = 1; u <= Graph.AnzKnoten; ++u)
      Alle = Alle && Besucht[u];
    if (Alle) {
      if (Matrix[v][1] > 0) {
        Kreis = Weg;
        ++Kreis.Anzahl;
        Kreis.Kanten[Kreis.Anzahl] = TKante{Graph.Knoten[v], Graph.Knoten[1]};
      }
    } else {
      for (int u = 1; u <= Graph.AnzKnoten; ++u) {
        if (Matrix[v][u] > 0 && !Besucht[u]) {
          ++Weg.Anzahl;
          Weg.Kanten[Weg.Anzahl] = TKante{Graph.Knoten[v], Graph.Knoten[u]};
          Suche(u);
          --Weg.Anzahl;
        }
      }
    }
    Besucht[v] = false;
  }

  const TGraph& Graph;
  TMatrix Matrix;
  TFeld<bool, MaxKnoten> Besucht;
  TKantenliste Weg;
  TKantenliste Kreis;
};

// Alle Anordnungen der Knoten, die mit Platz 1 beginnen; die größte mit Kreis gewinnt.
std::string DurchAnordnungen(const TGraph& G) {
  const TMatrix M = G.Adjazenzmatrix();
  std::vector<int> Folge(static_cast<std::size_t>(G.AnzKnoten));
  std::iota(Folge.begin(), Folge.end(), 1);
  std::string Bester;
  do {
    bool Kreis = true;
    for (std::size_t k = 0; k < Folge.size() && Kreis; ++k) {
      Kreis = M[Folge[k]][Folge[(k + 1) % Folge.size()]] > 0;
    }
    if (!Kreis) continue;
    std::string Text;
    for (std::size_t k = 0; k < Folge.size(); ++k) {
      Text += G.Knoten[Folge[k]];
      Text += G.Knoten[Folge[(k + 1) % Folge.size()]];
      Text += '-';
    }
    Bester = Text;  // die Anordnungen kommen aufsteigend, die letzte ist die größte
  } while (std::next_permutation(Folge.begin() + 1, Folge.end()));
  return Bester;
}

TGraph DichterZufallsgraph(std::mt19937& Zufall, int AnzKnoten) {
  // Dichte zwischen dünn und fast vollständig, damit Kreise und Nicht-Kreise vorkommen.
  const double Dichte = std::uniform_real_distribution<double>(0.2, 0.95)(Zufall);
  std::vector<std::string> Kanten;
  std::string Namen;
  for (int i = 0; i < AnzKnoten; ++i)
    Namen += static_cast<char>('A' + i);
  for (int a = 0; a < AnzKnoten; ++a) {
    for (int b = a; b < AnzKnoten && Kanten.size() < MaxKanten; ++b) {
      if (std::bernoulli_distribution(a == b ? 0.1 : Dichte)(Zufall)) {
        Kanten.push_back({Namen[static_cast<std::size_t>(b)], Namen[static_cast<std::size_t>(a)]});
      }
    }
  }
  return Graph(Namen, Kanten);
}

TEST(Hamilton, WieAlleAnordnungenBisAchtKnoten) {
  std::mt19937 Zufall(1234);
  int MitKreis = 0;
  for (int Runde = 0; Runde < 400; ++Runde) {
    const TGraph G = DichterZufallsgraph(Zufall, 1 + Runde % 8);
    const std::string Erwartet = DurchAnordnungen(G);
    ASSERT_EQ(Text(G.Hamilton(), "-"), Erwartet) << "Runde " << Runde;
    MitKreis += Erwartet.empty() ? 0 : 1;
  }
  EXPECT_GT(MitKreis, 100);
  EXPECT_LT(MitKreis, 390);
}

TEST(Hamilton, WieVollstaendigeSucheBisZehnKnoten) {
  std::mt19937 Zufall(5678);
  for (int Runde = 0; Runde < 300; ++Runde) {
    const TGraph G = DichterZufallsgraph(Zufall, 1 + Runde % 10);
    ASSERT_EQ(Text(G.Hamilton(), "-"), Text(TVollstaendigeSuche(G).Ergebnis(), "-"))
        << "Runde " << Runde;
  }
  // Doppelte Namen: die Plätze zählen, nicht die Zeichen.
  const TGraph Doppelt = Graph("ABAB", {"AB", "BA"});
  EXPECT_EQ(Text(Doppelt.Hamilton(), "-"), Text(TVollstaendigeSuche(Doppelt).Ergebnis(), "-"));
  for (const TGrundfall& F : Grundfaelle()) {
    if (F.G.AnzKnoten == 0) continue;  // dort weicht das Programm bewusst ab
    EXPECT_EQ(Text(F.G.Hamilton(), "-"), Text(TVollstaendigeSuche(F.G).Ergebnis(), "-")) << F.Name;
  }
}

}  // namespace
