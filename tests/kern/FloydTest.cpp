#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Floyd.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseFloyd.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"

namespace {

TArt Floyd() {
  return {"floyd"};
}

// Der Stadtplan der Beispiele: sieben Orte, zwölf Straßen.
TGraph Stadtplan() {
  return Graph("ABCDEFG", {"AB 4", "AC 2", "AD 9", "BC 1", "BD 5", "CD 8", "CE 10", "DE 2", "DF 6",
                           "EF 2", "EG 6", "FG 3"});
}

const TFloydtafeln& Tafeln(const TAnalyseergebnis& E) {
  return NutzlastVon<TFloydergebnis>(E).Tafeln;
}

// Die Tafel der kürzesten Entfernungen, wie im Gitter und in --steps.
TEST(Floyd, StadtplanWieInDerPruefung) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(Stadtplan(), Floyd(), {1, 5});
  EXPECT_EQ(DeutscherText(E.Text),
            "Kürzeste Route von A nach E, aus der Routentabelle gelesen: A–C–B–D–E, Länge 10.");
  ASSERT_TRUE(E.Gitter.has_value());
  EXPECT_EQ(Gitterzeilen(*E.Gitter),
            (std::vector<std::string>{"    A  B  C D  E  F  G", "A:  –  3  2 8 10 12 15",
                                      "B:  3  –  1 5  7  9 12", "C:  2  1  – 6  8 10 13",
                                      "D:  8  5  6 –  2  4  7", "E: 10  7  8 2  –  2  5",
                                      "F: 12  9 10 4  2  –  3", "G: 15 12 13 7  5  3  –"}));
  // Die Routentabelle: der erste Knoten auf dem Weg, in Zeile A überall C.
  const TFloydtafeln& T = Tafeln(E);
  EXPECT_EQ(T.Routen[T.Index(1, 7)], 3);
  EXPECT_EQ(T.Routen[T.Index(3, 5)], 2);
  EXPECT_EQ(T.Routen[T.Index(7, 1)], 6);
  EXPECT_EQ(Routenfolge(T, 1, 5), (std::vector<int>{1, 3, 2, 4, 5}));
  ASSERT_TRUE(E.Weg.has_value());
  EXPECT_EQ(Text(E.Weg->Liste, "-"), "AC-CB-BD-DE-");
  EXPECT_EQ(E.Gewicht, 10000);
  EXPECT_EQ(E.Bild.Pfeile.size(), 4U);
  EXPECT_EQ(E.Bild.Kantenart(8), TKantenart::Betont);  // DE
  EXPECT_EQ(E.Bild.Kantenart(1), TKantenart::Normal);  // AB: nicht auf der Route

  // Je Durchgang ein Anfang, je kürzer gewordene Zelle ein Schritt, ein Durchgang ohne Änderung
  // sagt es; dann die Route, Zelle für Zelle gelesen, zuletzt die Begründung.
  const std::vector<std::string> S = Schritttexte(E);
  ASSERT_EQ(S.size(), 63U);
  EXPECT_EQ(S[2], "Der Durchgang über A ändert keine Zelle.");
  EXPECT_EQ(S[4],
            "Von C nach D über B: 1 + 5 = 6 ist kürzer als 8. Die Route von C nach D beginnt "
            "jetzt wie die nach B, mit B.");
  EXPECT_EQ(S[12],
            "Von D nach A über C: 6 + 2 = 8 ist kürzer als 9. Die Route von D nach A beginnt "
            "jetzt wie die nach C, mit B.");
  EXPECT_EQ(S[58], "Zeile A, Spalte E der Routentabelle: C, also zuerst nach C (AC).");
  EXPECT_EQ(S[61], "Zeile D, Spalte E der Routentabelle: E (DE), das Ziel ist erreicht.");
  // Im Schritt "D nach A über C": beide Tafeln nebeneinander, in diesem Durchgang geänderte
  // Zellen im Kasten (schon A nach B, A nach D, ...), die Zeile von D markiert.
  const TTabelle& Tab = E.Schritte[12].Bild.Tabelle;
  ASSERT_EQ(Tab.Kopf.size(), 16U);
  EXPECT_EQ(Tab.Markiert, 4);
  EXPECT_EQ(Tab.Zeilen[3], (std::vector<TZelle>{"D", "8", "5", "6", "–", "2", "6", "∞", "D", "B",
                                                "B", "B", "–", "E", "F", "G"}));
  EXPECT_EQ(Tab.Zellart(3, 1), TZellart::Hervorgehoben);
  EXPECT_EQ(Tab.Zellart(3, 9), TZellart::Hervorgehoben);
  EXPECT_EQ(Tab.Zellart(3, 2), TZellart::Normal);
  EXPECT_EQ(Tab.Zellart(0, 2), TZellart::Hervorgehoben);  // A nach B, eben über C
  EXPECT_EQ(Tab.Zellart(2, 3), TZellart::Normal);         // C nach D: im Durchgang davor
  EXPECT_EQ(E.Schritte[12].Bild.Knotenart(3), TKnotenart::Aktuell);
  EXPECT_EQ(E.Schritte[12].Bild.Knotenart(4), TKnotenart::Geprueft);
  // Mit und ohne Aufzeichnung dasselbe.
  const TAnalyseergebnis Still = Analysiere(Stadtplan(), Floyd(), {1, 5});
  EXPECT_EQ(Tafeln(Still), T);
  EXPECT_EQ(Still.Bild.Tabelle, E.Bild.Tabelle);
}

struct TFloydfall {
  const char* Name;
  TGraph G;
  TAufruf Aufruf;
  const char* Text;
};

void PrintTo(const TFloydfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class FloydMeldung : public testing::TestWithParam<TFloydfall> {};

TEST_P(FloydMeldung, Text) {
  EXPECT_EQ(DeutscherText(Analysiere(GetParam().G, Floyd(), GetParam().Aufruf).Text),
            GetParam().Text);
}

TGraph Einbahn() {
  TGraph G = Graph("ABC", {"AB 2", "BC 3", "CA 1"});
  G.Gerichtet = true;
  return G;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FloydMeldung,
    testing::Values(
        TFloydfall{"OhneZiel",
                   Graph("ABCD", {"AB 1", "BC 2,5", "CD 1", "AD 9"}),
                   {},
                   "Kürzeste Entfernungen ab A, mit der Route aus der Routentabelle: B 1 (A–B), "
                   "C 3,5 (A–B–C), D 4,5 (A–B–C–D)."},
        // Gleich lang: nur ein echt kürzerer Weg ersetzt die Kante.
        TFloydfall{"GleichLangBleibt",
                   Graph("ABC", {"AB 1", "BC 1", "AC 2"}),
                   {1, 3},
                   "Kürzeste Route von A nach C, aus der Routentabelle gelesen: A–C, Länge 2."},
        TFloydfall{"MehrfachkanteUndSchlinge",
                   Graph("AB", {"AB 5", "AA 0", "BA 2"}),
                   {1, 2},
                   "Kürzeste Route von A nach B, aus der Routentabelle gelesen: A–B, Länge 2."},
        TFloydfall{"Getrennt",
                   Graph("ABCD", {"AB 3", "CD 1"}),
                   {},
                   "Kürzeste Entfernungen ab A, mit der Route aus der Routentabelle: B 3 (A–B). "
                   "Nicht erreichbar: C, D."},
        TFloydfall{"ZielUnerreichbar",
                   Graph("ABCD", {"AB 3", "CD 1"}),
                   {1, 4},
                   "Von A führt kein Weg nach D: In der Distanztabelle steht ∞."},
        TFloydfall{
            "Allein", Graph("ABC", {"BC"}), {}, "Von A aus ist kein anderer Knoten erreichbar."},
        TFloydfall{"ZielIstStart",
                   Graph("AB", {"AB 2"}),
                   {2, 2},
                   "Start und Ziel sind beide B: Die Route hat die Länge 0."},
        TFloydfall{"EinKnoten", Graph("A", {"AA 4"}), {}, "A ist der einzige Knoten."},
        // Gerichtet zählt jeder Pfeil nur in seiner Richtung: von A nach C über B.
        TFloydfall{"GerichtetUmHerum",
                   Einbahn(),
                   {1, 3},
                   "Kürzeste Route von A nach C, aus der Routentabelle gelesen: A–B–C, Länge 5."},
        TFloydfall{"Leer", TGraph(), {}, "Der Graph hat keine Knoten: Die Tafel ist leer."}),
    [](const testing::TestParamInfo<TFloydfall>& I) { return std::string(I.param.Name); });

TEST(Floyd, LehntNegativeGewichteAb) {
  const TGraph G = Graph("ABC", {"AB 2", "BC -1"});
  for (const bool Schritte : {false, true}) {
    try {
      (void)(Schritte ? AnalysiereSchrittweise(G, Floyd()) : Analysiere(G, Floyd()));
      ADD_FAILURE() << "keine Ablehnung";
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NegativesGewicht);
    }
  }
}

// Unabhängig nachgerechnet: Bellman-Ford je Start über alle Kantenzeilen und alle Plätze mit
// ihren Zeichen; gerichtet nur vom ersten zum zweiten Zeichen.
std::vector<std::optional<std::int64_t>> Nachgerechnet(const TGraph& G, int Start) {
  std::vector<std::optional<std::int64_t>> D(static_cast<std::size_t>(G.AnzKnoten));
  D[static_cast<std::size_t>(Start - 1)] = 0;
  for (int Runde = 0; Runde < G.AnzKnoten; ++Runde) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      const TKante& K = G.Kanten[k];
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        for (int j = 1; j <= G.AnzKnoten; ++j) {
          const bool Vor = K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j];
          const bool Rueck = K.Knoten2 == G.Knoten[i] && K.Knoten1 == G.Knoten[j];
          const auto& Von = D[static_cast<std::size_t>(i - 1)];
          auto& Nach = D[static_cast<std::size_t>(j - 1)];
          if (!(Vor || (Rueck && !G.Gerichtet)) || !Von) continue;
          const std::int64_t Neu = *Von + G.Gewichte[k].Tausendstel;
          if (!Nach || Neu < *Nach) Nach = Neu;
        }
      }
    }
  }
  return D;
}

// Zufällige Multigraphen, ungerichtet, wild (doppelte Namen, lose Enden) und gerichtet: jede
// Zelle ist die nachgerechnete Entfernung; jede Route aus der Routentabelle ist ein Weg über
// Kanten in ihrer Richtung, der genau so lang ist; jeder Schritt "kürzer" hebt seine Zelle
// hervor, und ein Durchgang über k ändert nie Zeile oder Spalte von k.
TEST(Floyd, WieNachgerechnetAufZufallsgraphen) {
  std::mt19937 Zufall(2812);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = 1 + Runde % 10;
    TGraph G = Runde % 3 == 0 ? WilderGraph(Zufall, n, Runde % 30)
                              : Zufallsgraph(Zufall, n, Runde % 5 == 1 ? n - 1 : Runde % 40);
    Zufallsgewichte(Zufall, G);
    G.Gerichtet = Runde % 3 == 2;
    const int Ziel = 1 + (Runde / 7) % n;
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, Floyd(), {1, Ziel});
    const TFloydtafeln& T = Tafeln(E);
    ASSERT_EQ(T, Tafeln(Analysiere(G, Floyd(), {1, Ziel})));
    for (int i = 1; i <= n; ++i) {
      const auto Soll = Nachgerechnet(G, i);
      for (int j = 1; j <= n; ++j) {
        const auto& d = Soll[static_cast<std::size_t>(j - 1)];
        ASSERT_EQ(T.Distanz(i, j), d ? *d : KeinWeg) << i << " " << j;
        const std::vector<int> Folge = Routenfolge(T, i, j);
        ASSERT_EQ(Folge.empty(), !d.has_value());
        if (Folge.empty()) continue;
        ASSERT_EQ(Folge.front(), i);
        ASSERT_EQ(Folge.back(), j);
        std::int64_t Summe = 0;
        for (std::size_t s = 1; s < Folge.size(); ++s) {
          const int k = Routenkante(G, Folge[s - 1], Folge[s]);
          ASSERT_GE(k, 1);
          Summe += G.Gewichte[k].Tausendstel;
        }
        ASSERT_EQ(Summe, *d);
      }
    }
    if (E.Weg) {
      std::int64_t Summe = 0;
      int Ort = 1;
      for (int s = 1; s <= E.Weg->Liste.Anzahl; ++s) {
        ASSERT_EQ(E.Weg->Kennung[s].Von, Ort);
        Summe += G.Gewichte[E.Weg->Kennung[s].Kante].Tausendstel;
        Ort = E.Weg->Kennung[s].Nach;
      }
      ASSERT_EQ(Ort, Ziel);
      ASSERT_EQ(E.Gewicht, Summe);
    }
    int Durchgang = 0;
    for (const TSchritt& S : E.Schritte) {
      if (S.Art == TSchrittart::Start) Durchgang = S.Von;
      if (S.Art != TSchrittart::Verbesserung) continue;
      ASSERT_NE(S.Von, Durchgang);
      ASSERT_NE(S.Nach, Durchgang);
      ASSERT_EQ(S.Bild.Tabelle.Zellart(static_cast<std::size_t>(S.Von - 1),
                                       static_cast<std::size_t>(S.Nach)),
                TZellart::Hervorgehoben);
    }
  }
}

}  // namespace
