/*
 * Tests the shortest-path analysis on undirected graphs with weights from 0 upwards. Small fixed
 * graphs pin down the German message, the result fields, the recorded steps with their table, and
 * the refusal of negative weights. Random graphs are then compared with distances that
 * Nachgerechnet works out on its own. Every run goes through Analysiere, or through
 * AnalysiereSchrittweise where the steps matter, and both return a TAnalyseergebnis. Nodes and
 * edges are numbered from 1 but the result vectors from 0, hence the many "- 1"; distances are
 * integers in thousandths, so 7 appears as 7000.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "analysen/Analyse.h"
#include "analysen/Dijkstra.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"

namespace {

// Erst nach main gefragt: vorher ist die Tafel noch nicht vollständig angemeldet.
TArt Dijkstra() {
  return {"dijkstra"};
}

// Das Beispiel vieler Lehrbücher: sechs Orte, neun Straßen.
TGraph Stadtplan() {
  // The order of both lists matters: tests below name nodes by place (A = 1 to F = 6) and edges by
  // row (AB = 1, BC = 4, CF = 7, EF = 9). Moving an entry changes those numbers and, where
  // distances tie, possibly the order in which nodes are finished.
  return Graph("ABCDEF",
               {"AB 7", "AC 9", "AF 14", "BC 10", "BD 15", "CD 11", "CF 2", "DE 6", "EF 9"});
}

// One row of the message table. The members are filled by position, so their order must match the
// entries below.
struct TWegfall {
  // Becomes the last part of the test name, so it has to be unique and made only of characters
  // that gtest allows there, which rules out spaces and hyphens.
  const char* Name;
  TGraph G;
  // Start and target as places. A target of 0 asks for the paths to all nodes, as in {4, 0}; with
  // {} the start is the first place as well.
  TAufruf Aufruf;
  const char* Text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TWegfall. It
// makes a failing case show its name instead of a generic dump of the struct.
void PrintTo(const TWegfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class DijkstraErgebnis : public testing::TestWithParam<TWegfall> {};

// Compares the whole sentence, so wording, punctuation and number format are fixed along with the
// path.
TEST_P(DijkstraErgebnis, Meldung) {
  EXPECT_EQ(DeutscherText(Analysiere(GetParam().G, Dijkstra(), GetParam().Aufruf).Text),
            GetParam().Text);
}

// Some cases turn on one number. In GleichstandErsterPlatz, B and C both have distance 1; B is
// finished first and gives D 1 + 1 = 2, and the equal offer through C does not replace it. In
// NullUndBruch the detour 0 + 2,5 beats the direct 2.501 by one thousandth, and comma and point
// are both read as decimal marks. In GetrennteTeile the edge AX names a node that does not exist
// and leaves the result unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DijkstraErgebnis,
    testing::Values(
        TWegfall{"StadtplanMitZiel",
                 Stadtplan(),
                 {1, 5},
                 "Kürzester Weg von A nach E: A–C–F–E, Länge 20. Alle kürzesten Wege ab A "
                 "(Distanz und Vorgänger): B 7 (A), C 9 (A), D 20 (C), E 20 (F), F 11 (C)."},
        TWegfall{"StadtplanAbD",
                 Stadtplan(),
                 {4, 0},
                 "Kürzeste Wege ab D (Distanz und Vorgänger): A 20 (C), B 15 (D), C 11 (D), "
                 "E 6 (D), F 13 (C)."},
        // Gleich lang: der erste Platz ist zuerst fertig, und sein Weg bleibt.
        TWegfall{"GleichstandErsterPlatz",
                 Graph("ABCD", {"AB 1", "AC 1", "CD 1", "BD 1"}),
                 {1, 4},
                 "Kürzester Weg von A nach D: A–B–D, Länge 2. Alle kürzesten Wege ab A "
                 "(Distanz und Vorgänger): B 1 (A), C 1 (A), D 2 (B)."},
        // Von Mehrfachkanten zählt die leichteste; Schlingen helfen nie.
        TWegfall{"MehrfachkanteUndSchlinge",
                 Graph("AB", {"AB 5", "AA 0", "BA 2", "BB 0", "AB 3"}),
                 {1, 2},
                 "Kürzester Weg von A nach B: A–B, Länge 2. Alle kürzesten Wege ab A (Distanz "
                 "und Vorgänger): B 2 (A)."},
        TWegfall{"NullUndBruch",
                 Graph("ABC", {"AB 0", "BC 2,5", "AC 2.501"}),
                 {},
                 "Kürzeste Wege ab A (Distanz und Vorgänger): B 0 (A), C 2,5 (B)."},
        TWegfall{"OhneGewichteZaehltJedeKante",
                 Graph("ABCDE", {"AB", "BC", "CD", "DE", "EA"}),
                 {},
                 "Kürzeste Wege ab A (Distanz und Vorgänger): B 1 (A), C 2 (B), D 2 (E), E 1 "
                 "(A)."},
        TWegfall{"GetrennteTeile",
                 Graph("ABCD", {"AB 3", "CD 1", "AX 1"}),
                 {},
                 "Kürzeste Wege ab A (Distanz und Vorgänger): B 3 (A). Nicht erreichbar: C, D."},
        TWegfall{"ZielUnerreichbar",
                 Graph("ABCD", {"AB 3", "CD 1"}),
                 {1, 4},
                 "Von A führt kein Weg nach D. Kürzeste Wege ab A (Distanz und Vorgänger): B 3 "
                 "(A). Nicht erreichbar: C, D."},
        TWegfall{"Abgeschnitten",
                 Graph("ABC", {"BC 3", "AA 1"}),
                 {1, 3},
                 "Von A führt kein Weg nach C; von A aus ist überhaupt kein anderer Knoten "
                 "erreichbar."},
        TWegfall{"ZielIstStart",
                 Graph("AB", {"AB 2"}),
                 {2, 2},
                 "Start und Ziel sind beide B: der Weg hat die Länge 0."},
        TWegfall{"EinKnoten", Graph("A", {"AA 4"}), {}, "A ist der einzige Knoten: Distanz 0."},
        TWegfall{"Allein",
                 Graph("ABC", {"BC"}),
                 {},
                 "Von A aus ist kein anderer Knoten erreichbar. Nicht erreichbar: B, C."},
        TWegfall{"Leer", TGraph(), {}, "Der Graph hat keine Knoten: es gibt keinen Start."}),
    [](const testing::TestParamInfo<TWegfall>& I) { return std::string(I.param.Name); });

// Das Ergebnis als Felder: Distanzen und Vorgänger je Platz, der Weg als Kantenzeilen.
TEST(Dijkstra, FelderDesErgebnisses) {
  const TAnalyseergebnis E = Analysiere(Stadtplan(), Dijkstra(), {1, 5});
  using D = std::optional<std::int64_t>;
  // Ordered by place, A to F. The entries are optional so that "not reachable" differs from the
  // distance 0 of the start.
  EXPECT_EQ(NutzlastVon<TDistanzergebnis>(E).Distanzen,
            (std::vector<D>{0, 7000, 9000, 20000, 20000, 11000}));
  // Predecessors are places, not indices: the 6 for E means F, and F's 3 means C. Reading back
  // from E gives E, F, C, A.
  EXPECT_EQ(NutzlastVon<TDistanzergebnis>(E).Vorgaenger, (std::vector<int>{0, 1, 1, 3, 6, 3}));
  ASSERT_TRUE(E.Weg.has_value());
  ASSERT_EQ(E.Weg->Liste.Anzahl, 3);
  // Each entry is edge row, from, to: {7, 3, 6} walks CF from C to F. The last one, {9, 6, 5},
  // runs along EF from F to E, so the direction comes from the path and not from the spelling of
  // the edge.
  const std::vector<TSchrittkennung> Weg{{2, 1, 3}, {7, 3, 6}, {9, 6, 5}};
  for (int j = 1; j <= 3; ++j)
    EXPECT_EQ(E.Weg->Kennung[j], Weg[static_cast<std::size_t>(j - 1)]) << j;
  EXPECT_EQ(E.Gewicht, 20000);
  // Gezeichnet: der Weg betont und nummeriert, fertige Knoten, die Tafel ohne Markierung am Ziel.
  EXPECT_EQ(E.Bild.Pfeile.size(), 3U);
  EXPECT_EQ(E.Bild.Kantenart(7), TKantenart::Betont);
  EXPECT_EQ(E.Bild.Kantenart(1), TKantenart::Normal);
  EXPECT_EQ(E.Bild.Knotenart(4), TKnotenart::Fertig);
  EXPECT_EQ(E.Bild.Tabelle.Markiert, 5);

  // C cannot be reached here. Its predecessor is 0 just like that of the start, so only the empty
  // distance tells the two apart; path and total weight are missing altogether.
  const TAnalyseergebnis Getrennt = Analysiere(Graph("ABC", {"AB 2"}), Dijkstra(), {1, 3});
  EXPECT_EQ(NutzlastVon<TDistanzergebnis>(Getrennt).Distanzen,
            (std::vector<D>{0, 2000, std::nullopt}));
  EXPECT_EQ(NutzlastVon<TDistanzergebnis>(Getrennt).Vorgaenger, (std::vector<int>{0, 1, 0}));
  EXPECT_FALSE(Getrennt.Weg.has_value());
  EXPECT_FALSE(Getrennt.Gewicht.has_value());
}

// Die Schritte wie an der Tafel: jedes Fertigwerden und jede Prüfung eines Nachbarn, auch die,
// die nichts ändert ("C bleibt 9, denn 7 + 10 = 17 ist nicht kürzer").
TEST(Dijkstra, SchritteWieAnDerTafel) {
  // The expected list shows the order rules. Neighbours are checked by ascending place, finished
  // ones are skipped (B does not check A again), and of D and E, both at 20, the lower place is
  // finished first.
  const TAnalyseergebnis E = AnalysiereSchrittweise(Stadtplan(), Dijkstra(), {1, 5});
  EXPECT_EQ(Schritttexte(E),
            (std::vector<std::string>{
                "Start bei A: A hat die Distanz 0, alle anderen Knoten ∞ (noch nicht erreicht).",
                "A ist fertig: Distanz 0, der Start.",
                "B: 7 statt ∞, denn 0 + 7 = 7 ist kürzer (über A mit AB).",
                "C: 9 statt ∞, denn 0 + 9 = 9 ist kürzer (über A mit AC).",
                "F: 14 statt ∞, denn 0 + 14 = 14 ist kürzer (über A mit AF).",
                "B ist fertig: kleinste vorläufige Distanz 7, über A.",
                "C bleibt 9, denn 7 + 10 = 17 ist nicht kürzer (über B mit BC).",
                "D: 22 statt ∞, denn 7 + 15 = 22 ist kürzer (über B mit BD).",
                "C ist fertig: kleinste vorläufige Distanz 9, über A.",
                "D: 20 statt 22, denn 9 + 11 = 20 ist kürzer (über C mit CD).",
                "F: 11 statt 14, denn 9 + 2 = 11 ist kürzer (über C mit CF).",
                "F ist fertig: kleinste vorläufige Distanz 11, über C.",
                "E: 20 statt ∞, denn 11 + 9 = 20 ist kürzer (über F mit EF).",
                "D ist fertig: kleinste vorläufige Distanz 20, über C.",
                "E bleibt 20, denn 20 + 6 = 26 ist nicht kürzer (über D mit DE).",
                "E ist fertig: kleinste vorläufige Distanz 20, über F.",
                "Kein Knoten hat mehr eine vorläufige Distanz: alle sind fertig.",
            }));
  // "C bleibt 9": B wird abgearbeitet (aktuell), C geprüft, BC ist der Schritt.
  const TSchritt& Bleibt = E.Schritte[6];
  EXPECT_EQ(Bleibt.Art, TSchrittart::Beibehalten);
  EXPECT_EQ(Bleibt.Von, 2);
  EXPECT_EQ(Bleibt.Nach, 3);
  EXPECT_EQ(Bleibt.Kante, 4);
  EXPECT_EQ(Bleibt.Bild.Knotenart(2), TKnotenart::Aktuell);
  EXPECT_EQ(Bleibt.Bild.Knotenart(3), TKnotenart::Geprueft);
  EXPECT_EQ(Bleibt.Bild.Kantenart(4), TKantenart::Aktuell);
  EXPECT_EQ(Bleibt.Bild.Tabelle.Markiert, 3);
  // Nach "F: 11 statt 14": die Tafel Runde für Runde, überholte Werte durchgestrichen, die
  // fertigen im Kasten, die Zeile von F markiert.
  const TSchritt& S = E.Schritte[10];
  EXPECT_EQ(S.Art, TSchrittart::Verbesserung);
  EXPECT_EQ(S.Kante, 7);
  EXPECT_EQ(S.Von, 3);
  EXPECT_EQ(S.Nach, 6);
  const TTabelle& T = S.Bild.Tabelle;
  EXPECT_EQ(T.Markiert, 6);
  std::vector<std::string> Kopf;
  for (const TMeldung& M : T.Kopf)
    Kopf.push_back(DeutscherText(M));
  // One numbered column per finished node: so far A, B and C.
  EXPECT_EQ(Kopf, (std::vector<std::string>{"Knoten", "1", "2", "3", "Vorgänger"}));
  // A column holds the values at the end of its round, here while C's round is still running. D
  // reads ∞ after A, 22 after B and 20 after C. Once a node is finished its later cells stay
  // empty, as with A and B.
  EXPECT_EQ(T.Zeilen, (std::vector<std::vector<TZelle>>{{"A", "0", "", "", "–"},
                                                        {"B", "7", "7", "", "A"},
                                                        {"C", "9", "9", "9", "A"},
                                                        {"D", "∞", "22", "20", "C"},
                                                        {"E", "∞", "∞", "∞", "–"},
                                                        {"F", "14", "14", "11", "C"}}));
  using Z = TZellart;
  const Z N = Z::Normal;
  // A node is boxed in the column of the round that finishes it: A in 1, B in 2, C in 3. Only a
  // number that was later beaten is struck out, so F loses 14 in both columns, while D's ∞ and C's
  // repeated 9 stay normal.
  EXPECT_EQ(T.Zellarten, (std::vector<std::vector<Z>>{{N, Z::Endgueltig, N, N, N},
                                                      {N, N, Z::Endgueltig, N, N},
                                                      {N, N, N, Z::Endgueltig, N},
                                                      {N, N, Z::Gestrichen, N, N},
                                                      {N, N, N, N, N},
                                                      {N, Z::Gestrichen, Z::Gestrichen, N, N}}));
  EXPECT_EQ(S.Bild.Knotenart(3), TKnotenart::Aktuell);
  EXPECT_EQ(S.Bild.Knotenart(6), TKnotenart::Geprueft);
  // D has a value but is not finished, whereas E below is still at ∞ and therefore drawn as
  // normal.
  EXPECT_EQ(S.Bild.Knotenart(4), TKnotenart::Vorlaeufig);
  EXPECT_EQ(S.Bild.Knotenart(2), TKnotenart::Fertig);
  EXPECT_EQ(S.Bild.Knotenart(5), TKnotenart::Normal);
  EXPECT_EQ(S.Bild.Kantenart(7), TKantenart::Aktuell);
  EXPECT_EQ(S.Bild.Kantenart(6), TKantenart::Betont);  // CD: von D's Vorgänger her
  EXPECT_EQ(S.Bild.Kantenart(3), TKantenart::Normal);  // AF: ersetzt
  // Das Ergebnis hat die ganze Tafel, mit und ohne Aufzeichnung dieselbe.
  EXPECT_EQ(E.Bild.Tabelle, Analysiere(Stadtplan(), Dijkstra(), {1, 5}).Bild.Tabelle);
  // Six rounds, one for each node reached, plus the name and predecessor columns.
  EXPECT_EQ(E.Bild.Tabelle.Kopf.size(), 8U);
}

TEST(Dijkstra, UnerreichbareNenntDerLetzteSchritt) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(Graph("ABCD", {"AB 3", "CD 1"}), Dijkstra());
  ASSERT_FALSE(E.Schritte.empty());
  EXPECT_EQ(DeutscherText(E.Schritte.back().Text),
            "Kein Knoten hat mehr eine vorläufige Distanz. Nicht erreichbar, Distanz ∞: C, D.");
}

// Ein negatives Gewicht lehnt die Analyse mit der Kante und ihrer Zeile ab, mit oder ohne
// Aufzeichnung; auch wenn die Kante abseits liegt.
TEST(Dijkstra, LehntNegativeGewichteAb) {
  // CC is a loop and could never lie on a shortest path, yet it has to be refused.
  const TGraph G = Graph("ABC", {"AB 2", "BC", "CC -0,5"});
  for (const bool Schritte : {false, true}) {
    try {
      (void)(Schritte ? AnalysiereSchrittweise(G, Dijkstra()) : Analysiere(G, Dijkstra()));
      // Reached only if the call returned without throwing.
      ADD_FAILURE() << "keine Ablehnung";
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NegativesGewicht);
      EXPECT_STREQ(F.what(),
                   "Kante 3 der Liste (CC) hat das negative Gewicht -0,5; mit Gewichten rechnet "
                   "das Programm nur ab 0");
      EXPECT_FALSE(F.Hinweis.Leer());
    }
  }
}

// Kürzeste Distanzen unabhängig nachgerechnet: Bellman-Ford über alle Kantenzeilen, samt
// Schlingen und Mehrfachkanten, Kanten zwischen allen Plätzen gleichen Namens.
std::vector<std::optional<std::int64_t>> Nachgerechnet(const TGraph& G, int Start) {
  std::vector<std::optional<std::int64_t>> D(static_cast<std::size_t>(G.AnzKnoten));
  D[static_cast<std::size_t>(Start - 1)] = 0;
  // A shortest path needs at most AnzKnoten - 1 edges, so this many rounds are enough even if each
  // round settles only one more edge.
  for (int Runde = 0; Runde < G.AnzKnoten; ++Runde) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      // Edges name their ends by letter, so all pairs of places have to be tried. With two nodes
      // called A, an edge AB joins both to B, and a loop AA joins the two to each other.
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        for (int j = 1; j <= G.AnzKnoten; ++j) {
          const TKante& K = G.Kanten[k];
          const bool Passt = (K.Knoten1 == G.Knoten[i] && K.Knoten2 == G.Knoten[j]) ||
                             (K.Knoten2 == G.Knoten[i] && K.Knoten1 == G.Knoten[j]);
          auto& Von = D[static_cast<std::size_t>(i - 1)];
          auto& Nach = D[static_cast<std::size_t>(j - 1)];
          // An empty distance means not reached yet, and nothing can be passed on from there.
          if (!Passt || !Von) continue;
          const std::int64_t Neu = *Von + G.Gewichte[k].Tausendstel;
          if (!Nach || Neu < *Nach) Nach = Neu;
        }
      }
    }
  }
  return D;
}

// Zufällige Multigraphen mit Gewichten (auch 0 und Tausendstel, Schlingen, Mehrfachkanten,
// getrennte Teile, doppelte Namen): die Distanzen stimmen, jeder Vorgänger liegt auf einem
// kürzesten Weg, der Weg zum Ziel ist einer und wiegt, was er sagt; fertig werden die Knoten
// in wachsender Distanz.
TEST(Dijkstra, WieNachgerechnetAufZufallsgraphen) {
  // A fixed seed gives the generator the same sequence in every run.
  std::mt19937 Zufall(1913);
  for (int Runde = 0; Runde < 600; ++Runde) {
    SCOPED_TRACE(Runde);
    // Sizes cycle from 1 up to MaxKnoten, so the single node and the full graph both occur.
    const int n = 1 + Runde % MaxKnoten;
    TGraph G = Runde % 3 == 0 ? WilderGraph(Zufall, n, Runde % 40)
                              : Zufallsgraph(Zufall, n, Runde % 4 == 1 ? n - 1 : Runde % 100);
    Zufallsgewichte(Zufall, G);
    // Both places stay within 1 to n. Dividing by 7 lets the target move more slowly than the
    // start, which varies the pairs; the two may also coincide.
    const int Start = 1 + Runde % n;
    const int Ziel = 1 + (Runde / 7) % n;
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, Dijkstra(), {Start, Ziel});
    ASSERT_EQ(NutzlastVon<TDistanzergebnis>(E).Distanzen, Nachgerechnet(G, Start));
    for (int v = 1; v <= n; ++v) {
      const int p = NutzlastVon<TDistanzergebnis>(E).Vorgaenger[static_cast<std::size_t>(v - 1)];
      const auto& Dv = NutzlastVon<TDistanzergebnis>(E).Distanzen[static_cast<std::size_t>(v - 1)];
      // The start and unreachable nodes have no predecessor. Past this point Dv holds a value.
      if (v == Start || !Dv) {
        ASSERT_EQ(p, 0) << v;
        continue;
      }
      // p is used as a place and as index p - 1 below, so 0 must be ruled out first.
      ASSERT_GE(p, 1);
      // Eine Kante zwischen p und v, über die die Distanz genau stimmt.
      bool Traegt = false;
      // With parallel edges it is enough that one of them fits. In the Stadtplan, E passes through
      // F because 11 + 9 = 20.
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante& K = G.Kanten[k];
        const bool Passt = (K.Knoten1 == G.Knoten[p] && K.Knoten2 == G.Knoten[v]) ||
                           (K.Knoten2 == G.Knoten[p] && K.Knoten1 == G.Knoten[v]);
        Traegt =
            Traegt ||
            (Passt && *NutzlastVon<TDistanzergebnis>(E).Distanzen[static_cast<std::size_t>(p - 1)] +
                              G.Gewichte[k].Tausendstel ==
                          *Dv);
      }
      ASSERT_TRUE(Traegt) << v;
    }
    const auto& DZiel =
        NutzlastVon<TDistanzergebnis>(E).Distanzen[static_cast<std::size_t>(Ziel - 1)];
    // A path exists exactly when the target has a distance, including when target and start are
    // the same.
    ASSERT_EQ(E.Weg.has_value(), DZiel.has_value());
    if (E.Weg) {
      ASSERT_EQ(E.Gewicht, DZiel);
      // Walks the path from the start: each edge must begin where the previous one ended, the last
      // must end at the target, and the weights must add up to the reported distance, like 9 + 2 +
      // 9 = 20 in the Stadtplan.
      std::int64_t Summe = 0;
      int Ort = Start;
      for (int j = 1; j <= E.Weg->Liste.Anzahl; ++j) {
        const TSchrittkennung& K = E.Weg->Kennung[j];
        ASSERT_EQ(K.Von, Ort);
        Summe += G.Gewichte[K.Kante].Tausendstel;
        Ort = K.Nach;
      }
      ASSERT_EQ(Ort, Ziel);
      ASSERT_EQ(Summe, *DZiel);
    }
    std::int64_t Zuletzt = 0;
    int Fertige = 0;
    for (const TSchritt& S : E.Schritte) {
      if (S.Art != TSchrittart::Fertig) continue;
      const std::int64_t d =
          *NutzlastVon<TDistanzergebnis>(E).Distanzen[static_cast<std::size_t>(S.Nach - 1)];
      // Equal distances are allowed, since ties and edges of weight 0 finish nodes at the same
      // value.
      ASSERT_GE(d, Zuletzt);
      Zuletzt = d;
      ++Fertige;
    }
    int Erreichte = 0;
    for (const auto& d : NutzlastVon<TDistanzergebnis>(E).Distanzen)
      Erreichte += d ? 1 : 0;
    // The number of finishing steps must match the number of nodes with a distance, the start
    // included.
    ASSERT_EQ(Fertige, Erreichte);
    // Nach jedem Fertigwerden wird jeder noch nicht fertige Nachbar genau einmal geprüft,
    // ob es etwas verbessert oder nicht; und im Kasten der Tafel steht die Distanz.
    std::vector<bool> Fertig(static_cast<std::size_t>(n) + 1, false);
    std::vector<int> Geprueft;
    int u = 0;
    // Checks the round of u that has just ended. It captures by reference and so sees the current
    // u, Geprueft and Fertig; u = 0 means that no round has begun. It returns nothing because
    // ASSERT_EQ leaves by a plain return.
    const auto PruefeRunde = [&] {
      if (u == 0) return;
      std::vector<int> Erwartet;
      // Collects the expected neighbours by ascending place, each once however many edges lead to
      // it. The comparison therefore also fixes the order of the checks, and v != u leaves out
      // loops on the node itself.
      for (int v = 1; v <= n; ++v) {
        bool Nachbar = false;
        for (int k = 1; k <= G.AnzKanten; ++k) {
          const TKante& K = G.Kanten[k];
          Nachbar = Nachbar || (v != u && ((K.Knoten1 == G.Knoten[u] && K.Knoten2 == G.Knoten[v]) ||
                                           (K.Knoten2 == G.Knoten[u] && K.Knoten1 == G.Knoten[v])));
        }
        if (Nachbar && !Fertig[static_cast<std::size_t>(v)]) Erwartet.push_back(v);
      }
      ASSERT_EQ(Geprueft, Erwartet) << "Runde von " << u;
    };
    for (const TSchritt& S : E.Schritte) {
      if (S.Art == TSchrittart::Fertig || S.Art == TSchrittart::Ende) {
        // This has to come before the three lines below. In the Stadtplan, A's round expects B, C
        // and F; if B were already marked as finished, it would be missing from that list. The
        // Ende step triggers the check for the last finished node, which no further finishing step
        // follows.
        PruefeRunde();
        Geprueft.clear();
        u = S.Nach;
        if (u != 0) Fertig[static_cast<std::size_t>(u)] = true;
      } else if (S.Art == TSchrittart::Verbesserung || S.Art == TSchrittart::Beibehalten) {
        // Between two finishing steps, only the node finished last may offer new distances.
        ASSERT_EQ(S.Von, u);
        Geprueft.push_back(S.Nach);
      }
    }
    const TTabelle& T = E.Bild.Tabelle;
    const auto& Distanzen = NutzlastVon<TDistanzergebnis>(E).Distanzen;
    for (int v = 1; v <= n; ++v) {
      const auto& Zeile = T.Zeilen[static_cast<std::size_t>(v - 1)];
      // A reachable node must be boxed exactly once, with its final distance as the text, and an
      // unreachable one never. The loop covers the whole row, so a box in the name or predecessor
      // column would be noticed too.
      int Kaesten = 0;
      for (std::size_t s = 0; s < Zeile.size(); ++s) {
        if (T.Zellart(static_cast<std::size_t>(v - 1), s) != TZellart::Endgueltig) continue;
        ++Kaesten;
        ASSERT_EQ(Zeile[s], TZelle(Gewichtswert(*Distanzen[static_cast<std::size_t>(v - 1)])));
      }
      ASSERT_EQ(Kaesten, Distanzen[static_cast<std::size_t>(v - 1)] ? 1 : 0) << v;
    }
  }
}

}  // namespace
