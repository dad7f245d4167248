#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "Graphen.h"
#include "Hamiltonreferenz.h"
#include "WildeGraphen.h"
#include "algorithmen/Hamilton.h"
#include "analysen/Analyse.h"
#include "analysen/Begruendung.h"
#include "aufzeichnung/Ergebnis.h"
#include "graph/Graphabfragen.h"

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

namespace {

std::vector<int> Plaetze(const TWeg& W) {
  std::vector<int> P;
  for (int j = 1; j <= W.Liste.Anzahl; ++j)
    P.push_back(W.Kennung[j].Von);
  return P;
}

// Derselbe Kreis wie die Referenz, Platz für Platz, und jeder Schritt auf der ersten Zeile
// zwischen seinen Plätzen; die Zahl der verschiedenen Kreise dazu.
void PruefeWieReferenz(const TGraph& G) {
  const THamiltonreferenz R = Hamiltonreferenz(G);
  const TWeg W = HamiltonWeg(G);
  ASSERT_EQ(Plaetze(W), R.Letzter);
  for (int j = 1; j <= W.Liste.Anzahl; ++j) {
    const TSchrittkennung& K = W.Kennung[j];
    ASSERT_EQ(K.Nach, j < W.Liste.Anzahl ? W.Kennung[j + 1].Von : 1);
    ASSERT_EQ(W.Liste.Kanten[j], (TKante{G.Knoten[K.Von], G.Knoten[K.Nach]}));
    ASSERT_EQ(K.Kante, ErsteKante(G, G.Knoten[K.Von], G.Knoten[K.Nach]));
  }
  ASSERT_EQ(Text(G.Hamilton(), "-"), Text(W.Liste, "-"));
  ASSERT_EQ(AnzahlHamiltonkreise(G),
            (THamiltonkreiszahl{G.AnzKnoten >= 3 ? R.Kreise / 2 : R.Kreise}));
}

// Größere Graphen bis 20 Knoten, von dünn (wenige Kreise, lange Suchen) bis dicht: derselbe
// Kreis wie über die Teilmengen; bis 16 Knoten und dünn zählt die Suche durch alle Anordnungen
// dieselben Kreise wie das Programm über die Teilmengen.
TEST(Hamilton, WieUeberTeilmengenBisZwanzigKnoten) {
  std::mt19937 Zufall(2627);
  int MitKreis = 0;
  for (int Runde = 0; Runde < 160; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = 11 + Runde % 10;
    const double Grad =
        std::uniform_real_distribution<double>(2.2, Runde % 4 == 0 ? 12 : 5)(Zufall);
    std::string Namen;
    for (int i = 0; i < n; ++i)
      Namen += static_cast<char>('A' + i);
    std::vector<std::string> Kanten;
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        if (std::bernoulli_distribution(Grad / (n - 1))(Zufall))
          Kanten.push_back({Namen[std::size_t(a)], Namen[std::size_t(b)]});
      }
    }
    std::shuffle(Kanten.begin(), Kanten.end(), Zufall);
    const TGraph G = Graph(Namen, Kanten);
    const std::vector<int> Erwartet = KreisUeberTeilmengen(G);
    ASSERT_EQ(Plaetze(HamiltonWeg(G)), Erwartet);
    MitKreis += Erwartet.empty() ? 0 : 1;
    if (n <= 16 && Grad < 4) {
      ASSERT_EQ(AnzahlHamiltonkreise(G), THamiltonkreiszahl{Hamiltonreferenz(G).Kreise / 2});
    }
  }
  EXPECT_GT(MitKreis, 30);
  EXPECT_LT(MitKreis, 130);
}

// Über 17 Knoten zählt das Programm nur bis zu einer Grenze: K20 hat 19!/2 Kreise.
TEST(Hamilton, UeberDerZaehlgrenzeMehrAls) {
  std::string Namen = "ABCDEFGHIJKLMNOPQRST";
  std::vector<std::string> Kanten;
  for (std::size_t a = 0; a < Namen.size(); ++a) {
    for (std::size_t b = a + 1; b < Namen.size(); ++b)
      Kanten.push_back({Namen[a], Namen[b]});
  }
  EXPECT_EQ(AnzahlHamiltonkreise(Graph(Namen, Kanten)),
            (THamiltonkreiszahl{Kreisgrenze, TZaehlart::MehrAls}));
  // Ein Kreis durch 20 Knoten hat genau einen.
  Kanten.clear();
  for (std::size_t a = 0; a < Namen.size(); ++a)
    Kanten.push_back({Namen[a], Namen[(a + 1) % Namen.size()]});
  EXPECT_EQ(AnzahlHamiltonkreise(Graph(Namen, Kanten)), THamiltonkreiszahl{1});
}

// Wilde Eingaben: doppelte Namen, Schlingen, Leerzeichen, das Zeichen 0, lose Enden.
TEST(Hamilton, WieDieReferenzAufWildenGraphen) {
  std::mt19937 Zufall(9090);
  for (int Runde = 0; Runde < 1500; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = Runde % 11;
    const int m = std::uniform_int_distribution<int>(0, Runde % 3 == 0 ? MaxKanten : 3 * n)(Zufall);
    PruefeWieReferenz(WilderGraph(Zufall, n, m));
  }
}

// Die schweren Familien, jede auch mit vertauschten Plätzen: so liegt der Kreis, das Blatt
// oder die kleine Seite an jeder Stelle der Liste.
TEST(Hamilton, WieDieReferenzAufSchwerenGraphen) {
  std::mt19937 Zufall(17);
  for (const TSchwererGraph& F : SchwereGraphen()) {
    SCOPED_TRACE(F.Name);
    PruefeWieReferenz(F.G);
    // K10 und K9 sehen mit jeder Vertauschung gleich aus; ihre Referenz ist die teuerste.
    if (F.G.AnzKanten >= 36) continue;
    std::string Namen = "ABCDEFGHIJ";
    for (int Runde = 0; Runde < 6; ++Runde) {
      std::shuffle(Namen.begin(), Namen.end(), Zufall);
      TGraph G = F.G;
      for (int i = 1; i <= G.AnzKnoten; ++i)
        G.Knoten[i] = Namen[std::size_t(G.Knoten[i] - 'A')];
      PruefeWieReferenz(G);
    }
  }
}

// Abgeschnitten wird nur, was zu keinem Kreis mehr führt; die Schritte zeigen die Suche so,
// wie sie läuft: jeder neue Zweig an einem Knoten geht zu einem kleineren Platz als der vorige.
TEST(Hamilton, SchnitteTreffenNurWegeOhneKreis) {
  std::mt19937 Zufall(23);
  std::vector<TGraph> Graphen;
  for (const TSchwererGraph& F : SchwereGraphen())
    Graphen.push_back(F.G);
  // Hier kommt die Suche auf einem zweiten Weg zu denselben besuchten Knoten und demselben Ende.
  Graphen.push_back(
      Graph("ABCDEFG", {"AB", "AD", "AF", "AG", "BC", "BG", "CD", "CE", "CF", "CG", "DE", "FG"}));
  // Hier zerfallen die unbesuchten Knoten, ohne dass ein Knoten zu wenige freie Nachbarn hat.
  Graphen.push_back(Graph("ABCDEFG", {"AB", "AC", "AE", "AF", "AG", "BC", "BF", "BG", "CF", "DE",
                                      "DF", "DG", "EF", "FG"}));
  for (int Runde = 0; Runde < 300; ++Runde)
    Graphen.push_back(WilderGraph(Zufall, 3 + Runde % 8, 4 + Runde % 30));
  std::set<TSchrittart> Gesehen;
  std::vector<std::string> Saetze;
  for (std::size_t r = 0; r < Graphen.size(); ++r) {
    SCOPED_TRACE(r);
    const TGraph& G = Graphen[r];
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("hamilton"));
    const THamiltonreferenz R = Hamiltonreferenz(G);
    std::vector<int> Pfad{1};
    std::vector<int> Zuletzt(std::size_t(MaxKnoten) + 1, MaxKnoten + 1);
    for (const TSchritt& S : E.Schritte) {
      Gesehen.insert(S.Art);
      if (S.Art == TSchrittart::Schritt) {
        const auto Ab = std::find(Pfad.begin(), Pfad.end(), S.Von);
        ASSERT_NE(Ab, Pfad.end());
        for (auto It = Ab + 1; It != Pfad.end(); ++It)
          Zuletzt[std::size_t(*It)] = MaxKnoten + 1;  // fertige Zweige vergessen ihre Folge
        Pfad.erase(Ab + 1, Pfad.end());
        ASSERT_LT(S.Nach, Zuletzt[std::size_t(S.Von)]);
        Zuletzt[std::size_t(S.Von)] = S.Nach;
        Pfad.push_back(S.Nach);
      } else if (S.Art == TSchrittart::Abgeschnitten) {
        Saetze.push_back(DeutscherText(S.Text));
        ASSERT_EQ(S.Von, Pfad.back());
        ASSERT_EQ(Hamiltonreferenz(G, Pfad).Kreise, 0) << DeutscherText(S.Text);
      } else if (S.Art == TSchrittart::Vorpruefung) {
        ASSERT_EQ(R.Kreise, 0);
      } else if (S.Art == TSchrittart::Kreis) {
        ASSERT_EQ(Pfad, R.Letzter);  // der erste gefundene ist der letzte der Referenz
      }
    }
  }
  for (const TSchrittart A :
       {TSchrittart::Abgeschnitten, TSchrittart::Vorpruefung, TSchrittart::Kreis})
    EXPECT_TRUE(Gesehen.contains(A)) << static_cast<int>(A);
  // Jeder Grund zum Abschneiden kommt vor (die Sätze beginnen mit ihm).
  for (const char* Grund :
       {"Abgeschnitten: Keiner der", "Abgeschnitten: Die unbesuchten", "hat aber nur noch einen",
        "hat nur noch die beiden Enden", "ist aber ein Ende des Wegs", "aber nur zwei Kanten",
        "untereinander nicht verbunden", "stand die Suche schon einmal"})
    EXPECT_TRUE(std::any_of(Saetze.begin(), Saetze.end(), [&](const std::string& S) {
      return S.find(Grund) != std::string::npos;
    })) << Grund;
}

struct TKreiszahl {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::int64_t Anzahl;
};

void PrintTo(const TKreiszahl& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Kreiszahlen : public testing::TestWithParam<TKreiszahl> {};

TEST_P(Kreiszahlen, VerschiedeneKreise) {
  const TKreiszahl& F = GetParam();
  EXPECT_EQ(AnzahlHamiltonkreise(Graph(F.Knoten, F.Kanten)), THamiltonkreiszahl{F.Anzahl});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Kreiszahlen,
    testing::Values(
        TKreiszahl{"Leer", "", {}, 0}, TKreiszahl{"EinKnoten", "A", {}, 0},
        TKreiszahl{"Schlinge", "A", {"AA", "AA"}, 1}, TKreiszahl{"ZweiKnoten", "AB", {"BA"}, 1},
        TKreiszahl{"ZweiKnotenDoppelt", "AB", {"AB", "BA"}, 1},
        TKreiszahl{"DreieckMitMehrfachkante", "ABC", {"AB", "AB", "BC", "CA", "CC"}, 1},
        TKreiszahl{"K4", "ABCD", Vollstaendig("ABCD"), 3},
        TKreiszahl{"K5", "ABCDE", Vollstaendig("ABCDE"), 12},
        TKreiszahl{"K33", "ABCDEF", {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}, 6},
        TKreiszahl{"Wuerfel",
                   "ABCDEFGH",
                   {"AB", "BC", "CD", "DA", "EF", "FG", "GH", "HE", "AE", "BF", "CG", "DH"},
                   6},
        TKreiszahl{"K10", "ABCDEFGHIJ", Vollstaendig("ABCDEFGHIJ"), 181440},
        TKreiszahl{"Pfad", "ABC", {"AB", "BC"}, 0}),
    [](const testing::TestParamInfo<TKreiszahl>& I) { return std::string(I.param.Name); });

}  // namespace
