#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Analyse.h"
#include "Begruendung.h"
#include "Beispiele.h"
#include "Graphdatei.h"
#include "Graphen.h"
#include "Graphtext.h"

namespace {

// Der Ordner beispiele/ im Quellbaum, von dieser Datei aus gesehen.
std::filesystem::path Ordner() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "beispiele";
}

std::string Inhalt(const std::filesystem::path& Datei) {
  std::ifstream Ein(Datei, std::ios::binary);
  std::ostringstream Text;
  Text << Ein.rdbuf();
  return Text.str();
}

// Die Dateien in beispiele/ sind genau das, was das Programm selbst schreibt, samt der Gestalt
// des Menüs (ohne eigene Gestalt ohne Block Lage). Neu schreiben:
// GRAPHEN_BEISPIELE_SCHREIBEN=1 build/tests/kern_tests --gtest_filter='Beispiele.*'
TEST(Beispiele, DateienWieVomProgrammGeschrieben) {
  const bool Schreiben = std::getenv("GRAPHEN_BEISPIELE_SCHREIBEN") != nullptr;
  for (const TBeispiel& B : Beispiele()) {
    SCOPED_TRACE(B.Datei);
    const TGraph G = Beispielgraph(B);
    const TLage L = Beispiellage(B);
    if (Schreiben) SpeichereGraphdatei(Ordner() / B.Datei, G, L);
    EXPECT_EQ(Inhalt(Ordner() / B.Datei), Dateitext(G, L));
    EXPECT_EQ(Inhalt(Ordner() / B.Datei).starts_with(Graphtext(G) + "Lage\r\n"), !L.Leer());
    const TGraphdatei Gelesen = LadeGraphdatei(Ordner() / B.Datei);
    EXPECT_EQ(Gelesen.Graph, G);
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      EXPECT_NEAR(Ort(Gelesen.Lage, G, i).x, Ort(L, G, i).x, 1e-9) << i;
      EXPECT_NEAR(Ort(Gelesen.Lage, G, i).y, Ort(L, G, i).y, 1e-9) << i;
    }
    // Ein Leser, der nach der letzten Kante aufhört, liest denselben Graphen.
    TGraph Alt;
    Alt.Laden(Ordner() / B.Datei);
    EXPECT_EQ(Alt, G);
  }
  std::set<std::string> Dateien;
  for (const auto& Eintrag : std::filesystem::directory_iterator(Ordner()))
    Dateien.insert(Eintrag.path().filename().string());
  EXPECT_EQ(Dateien.size(), Beispiele().size());  // keine übrig gebliebene Datei
}

TEST(Beispiele, ZugriffstastenUndNamenEindeutig) {
  std::set<char> Tasten;
  std::set<std::string> Dateien;
  for (const TBeispiel& B : Beispiele()) {
    const std::string Titel = B.Titel.Vorlage;
    const std::size_t Stelle = Titel.find('&');
    ASSERT_NE(Stelle, std::string::npos) << Titel;
    ASSERT_LT(Stelle + 1, Titel.size());
    EXPECT_TRUE(Tasten.insert(static_cast<char>(std::tolower(Titel[Stelle + 1]))).second) << Titel;
    EXPECT_TRUE(Dateien.insert(B.Datei).second);
    EXPECT_FALSE(B.Lehrpunkt.Leer());
  }
  EXPECT_EQ(Beispiele().size(), 8u);
}

struct TLehrpunkt {
  const char* Datei;
  bool Eulerkreis;
  bool Eulerweg;
  THamiltongrund Hamilton;
};

void PrintTo(const TLehrpunkt& F, std::ostream* Aus) {
  *Aus << F.Datei;
}

class Lehrpunkte : public testing::TestWithParam<TLehrpunkt> {};

// Jedes Beispiel zeigt, wofür es im Menü steht.
TEST_P(Lehrpunkte, StimmenMitDenAnalysen) {
  const TLehrpunkt& F = GetParam();
  const auto B = std::ranges::find_if(
      Beispiele(), [&F](const TBeispiel& E) { return std::string(E.Datei) == F.Datei; });
  ASSERT_NE(B, Beispiele().end());
  const TGraph G = Beispielgraph(*B);
  EXPECT_EQ(*Analysiere(G, TArt("eulerkreis")).Antwort, F.Eulerkreis);
  EXPECT_EQ(*Analysiere(G, TArt("eulerweg")).Antwort, F.Eulerweg);
  const bool Kreis = *Analysiere(G, TArt("hamilton")).Antwort;
  EXPECT_EQ(Hamiltonlage(G, Kreis).Grund, F.Hamilton);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lehrpunkte,
    testing::Values(
        TLehrpunkt{"haus-vom-nikolaus.txt", false, true, THamiltongrund::Gefunden},
        TLehrpunkt{"koenigsberger-bruecken.txt", false, false, THamiltongrund::Gefunden},
        TLehrpunkt{"vollstaendig-k5.txt", true, true, THamiltongrund::Gefunden},
        TLehrpunkt{"bipartit-k33.txt", false, false, THamiltongrund::Gefunden},
        TLehrpunkt{"wuerfel.txt", false, false, THamiltongrund::Gefunden},
        TLehrpunkt{"petersen.txt", false, false, THamiltongrund::VollstaendigeSuche},
        TLehrpunkt{"baum.txt", false, false, THamiltongrund::WenigerAlsZweiNachbarn},
        TLehrpunkt{"zwei-dreiecke.txt", false, false, THamiltongrund::NichtZusammenhaengend}),
    [](const testing::TestParamInfo<TLehrpunkt>& I) {
      std::string Name = I.param.Datei;
      Name = Name.substr(0, Name.find('.'));
      std::erase(Name, '-');
      return Name;
    });

}  // namespace

// Eine eigene Gestalt hat einen Ort je Knoten, alle verschieden und im Bild.
TEST(Beispiele, GestaltPasstZumGraphen) {
  for (const TBeispiel& B : Beispiele()) {
    SCOPED_TRACE(B.Datei);
    if (B.Orte.empty()) continue;
    ASSERT_EQ(B.Orte.size(), B.Knoten.size());
    const TLage Lage = Beispiellage(B);
    const TGraph G = Beispielgraph(B);
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      const TPunkt P = Ort(Lage, G, i);
      EXPECT_LE(std::abs(P.x), 1.0);
      EXPECT_LE(std::abs(P.y), 1.0);
      for (int j = 1; j < i; ++j) {
        const TPunkt Q = Ort(Lage, G, j);
        EXPECT_GT(std::hypot(P.x - Q.x, P.y - Q.y), 0.3) << i << " " << j;
      }
    }
  }
}
