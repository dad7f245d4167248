#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Graphen.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseFaerbung.h"
#include "analysen/Begruendung.h"
#include "dateien/Beispiele.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"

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
    const std::string Block = G.Gerichtet ? "Gerichtet\r\n" : "";
    EXPECT_EQ(Inhalt(Ordner() / B.Datei).starts_with(Graphtext(G) + Block + "Lage\r\n"), !L.Leer());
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
  EXPECT_EQ(Beispiele().size(), 13u);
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

const TBeispiel& BeispielAus(const char* Datei) {
  return *std::ranges::find_if(Beispiele(),
                               [&](const TBeispiel& B) { return std::string(B.Datei) == Datei; });
}

// Der Stadtplan: der kürzeste Weg von A nach G ist der Umweg über alle Orte, und unterwegs
// verbessert Dijkstra mehrmals eine schon gefundene Distanz – die Übung der Tafel.
TEST(Beispiele, StadtplanZeigtDijkstra) {
  const TGraph G = Beispielgraph(BeispielAus("stadtplan.txt"));
  ASSERT_TRUE(G.HatGewichte());
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("dijkstra"), {1, 7});
  EXPECT_EQ(DeutscherText(E.Text),
            "Kürzester Weg von A nach G: A–C–B–D–E–F–G, Länge 15. Alle kürzesten Wege ab A "
            "(Distanz und Vorgänger): B 3 (C), C 2 (A), D 8 (B), E 10 (D), F 12 (E), G 15 (F).");
  int Ersetzt = 0;
  for (const TSchritt& S : E.Schritte)
    Ersetzt +=
        S.Art == TSchrittart::Verbesserung && DeutscherText(S.Text).find("∞") == std::string::npos
            ? 1
            : 0;
  EXPECT_GE(Ersetzt, 5);
}

// Das Stromnetz: Kruskal und Prim finden dieselben Kosten, Kruskal lehnt unterwegs einen Kreis
// ab und braucht die teuersten Leitungen nicht mehr anzusehen.
TEST(Beispiele, StromnetzZeigtSpannbaeume) {
  const TGraph G = Beispielgraph(BeispielAus("stromnetz.txt"));
  const TAnalyseergebnis K = AnalysiereSchrittweise(G, TArt("kruskal"));
  EXPECT_EQ(DeutscherText(K.Text), "Minimaler Spannbaum: BC, AB, DE, DF, BD; Gewicht 12.");
  EXPECT_EQ(Analysiere(G, TArt("prim")).Gewicht, K.Gewicht);
  bool Kreis = false;
  for (const TSchritt& S : K.Schritte)
    Kreis = Kreis || S.Art == TSchrittart::Abgelehnt;
  EXPECT_TRUE(Kreis);
  EXPECT_NE(DeutscherText(K.Schritte.back().Text).find("braucht es nicht mehr"), std::string::npos);
}

// Die Einbahnstraßen: hin und zurück sind verschiedene Wege verschieden lang.
TEST(Beispiele, EinbahnstrassenHinUndZurueck) {
  const TGraph G = Beispielgraph(BeispielAus("einbahnstrassen.txt"));
  ASSERT_TRUE(G.Gerichtet);
  EXPECT_EQ(*Analysiere(G, TArt("dijkstra"), {1, 6}).Gewicht, 9000);
  EXPECT_EQ(*Analysiere(G, TArt("dijkstra"), {6, 1}).Gewicht, 8000);
  EXPECT_TRUE(DeutscherText(Analysiere(G, TArt("dijkstra"), {6, 1}).Text)
                  .starts_with("Kürzester Weg von F nach A: F–E–D–A, Länge 8."));
}

// Die Kurse: Kahn findet eine Reihenfolge, die Liste der Knoten ist keine.
TEST(Beispiele, KurseTopologisch) {
  const TGraph G = Beispielgraph(BeispielAus("kurse.txt"));
  ASSERT_TRUE(G.Gerichtet);
  const TAnalyseergebnis E = Analysiere(G, TArt("topologisch"));
  EXPECT_TRUE(*E.Antwort);
  EXPECT_EQ(DeutscherText(E.Text), "Eine topologische Reihenfolge: Z, B, T, G, P, F, Q, D.");
}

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

// Die Landkarte zeigt, warum vier Farben nötig sind: vier Länder grenzen paarweise aneinander.
TEST(Beispiele, LandkarteBrauchtVierFarben) {
  const auto B = std::ranges::find_if(
      Beispiele(), [](const TBeispiel& E) { return std::string(E.Datei) == "landkarte.txt"; });
  ASSERT_NE(B, Beispiele().end());
  const TAnalyseergebnis E = Analysiere(Beispielgraph(*B), TArt("faerbung"));
  EXPECT_EQ(NutzlastVon<TFarbergebnis>(E).Farbzahl, 4);
  EXPECT_EQ(DeutscherText(E.Begruendung),
            "4 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. Weniger "
            "gehen nicht: D, B, L, F sind paarweise benachbart und brauchen 4 verschiedene "
            "Farben.");
}
