/*
 * Tests the exercises on Euler and Hamilton tours, graph search and the adjacency matrix, along
 * with the wording, the input parser and the counters around them. For the tours, brute force
 * lists all complete solutions of small random graphs, and a move must be accepted exactly when
 * the moves so far plus this one begin such a solution. Search and matrix are compared with the
 * results of the analyses instead. Tables of typed moves then fix the German replies, and the
 * final test follows the hints through generated tasks to the end.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Eulerlage.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Begruendung.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Uebung.h"

namespace {

// Each byte becomes one character, which is right only for ASCII; the typed moves in the tables
// keep to that.
std::u32string U32(std::string_view Ascii) {
  return {Ascii.begin(), Ascii.end()};
}

// Names the edge without a direction: Platz and Vorgaenger keep their defaults, and the checker
// has to work out which way it is walked.
TZug Kantenzug(int k) {
  TZug Z;
  Z.Kante = k;
  return Z;
}

TZug Knotenzug(int p) {
  TZug Z;
  Z.Platz = p;
  return Z;
}

bool Beruehrt(const TGraph& G, int k, int p) {
  return EindeutigerPlatz(G, G.Kanten[k].Knoten1) == p ||
         EindeutigerPlatz(G, G.Kanten[k].Knoten2) == p;
}

int Andere(const TGraph& G, int k, int p) {
  // Expects k to touch p. For a loop both ends are p, so p itself comes back and the walk stays
  // where it is.
  const int a = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
  const int b = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
  return a == p ? b : a;
}

// Alle Wege über jede Kante genau einmal ab Start, ohne jede Regel durchprobiert; Kreis: nur
// die, die in Start enden. Jeder Weg als Folge seiner Kantenzeilen.
void AlleEulerwege(const TGraph& G, int Hier, int Start, bool Kreis, std::vector<bool>& Benutzt,
                   std::vector<int>& Weg, std::set<std::vector<int>>& Alle) {
  // The walk is complete once every row is used. A circuit must also have returned to Start; an
  // open walk may end anywhere.
  if (static_cast<int>(Weg.size()) == G.AnzKanten) {
    if (!Kreis || Hier == Start) Alle.insert(Weg);
    return;
  }
  for (int k = 1; k <= G.AnzKanten; ++k) {
    // Rows, not names, identify the edges, so two parallel edges give two different walks.
    if (Benutzt[static_cast<std::size_t>(k)] || !Beruehrt(G, k, Hier)) continue;
    // Mark, descend, unmark: Benutzt and Weg are shared by the whole recursion and must be as
    // before when the next edge is tried.
    Benutzt[static_cast<std::size_t>(k)] = true;
    Weg.push_back(k);
    AlleEulerwege(G, Andere(G, k, Hier), Start, Kreis, Benutzt, Weg, Alle);
    Weg.pop_back();
    Benutzt[static_cast<std::size_t>(k)] = false;
  }
}

std::set<std::vector<int>> Anfaenge(const std::set<std::vector<int>>& Ganze) {
  std::set<std::vector<int>> A;
  for (const std::vector<int>& W : Ganze) {
    // Includes both the empty beginning and the whole walk: {2, 5} yields {}, {2} and {2, 5}. The
    // empty one tests the first move, the whole one that nothing is accepted after the end.
    for (std::size_t n = 0; n <= W.size(); ++n)
      A.insert(std::vector<int>(W.begin(), W.begin() + static_cast<std::ptrdiff_t>(n)));
  }
  return A;
}

// Jede Folge, die sich zu einem ganzen Weg fortsetzen lässt, und nur sie, erlaubt der Prüfer:
// an jedem Anfang jede Kante gegen das Durchprobieren. Der Anfang wird angeklickt.
void VergleicheMitDurchprobieren(const TAnalyse& A, const TGraph& G, int Start, bool Kreis) {
  // One element more than there are edges, since rows count from 1.
  std::vector<bool> Benutzt(static_cast<std::size_t>(G.AnzKanten) + 1, false);
  std::vector<int> Weg;
  std::set<std::vector<int>> Ganze;
  AlleEulerwege(G, Start, Start, Kreis, Benutzt, Weg, Ganze);
  // Without a solution there would be no beginnings to test, and the comparison would pass without
  // checking anything.
  ASSERT_FALSE(Ganze.empty());
  const std::set<std::vector<int>> Moeglich = Anfaenge(Ganze);
  for (const std::vector<int>& Anfang : Moeglich) {
    TUebung U(A, G);
    // Choosing the start first fixes the direction of the first edge. Otherwise the checker could
    // also read it the other way round, which the enumeration from Start does not cover.
    ASSERT_TRUE(U.Ziehe(Knotenzug(Start)).Erlaubt);
    for (const int k : Anfang)
      ASSERT_TRUE(U.Ziehe(Kantenzug(k)).Erlaubt);
    EXPECT_EQ(U.Fertig(), static_cast<int>(Anfang.size()) == G.AnzKanten);
    // Offers used edges and edges elsewhere in the graph as well. They are refused because no
    // beginning in Moeglich contains them at this point.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      std::vector<int> Weiter = Anfang;
      Weiter.push_back(k);
      EXPECT_EQ(U.Pruefer().Pruefe(Kantenzug(k)).Erlaubt, Moeglich.count(Weiter) > 0)
          << "nach " << Anfang.size() << " Kanten, Kante " << k;
    }
  }
}

// Jeder Eulerkreis kleiner Zufallsgraphen (mit Schlingen und Mehrfachkanten) wird angenommen,
// von jedem Anfang aus, und jeder Zug, der keinen mehr zulässt, abgelehnt.
TEST(UebungEuler, KreiseWieDurchprobieren) {
  std::mt19937 Zufall(16);
  for (int Fall = 0; Fall < 60; ++Fall) {
    const TGraph G = Eulerscher(Zufall, 2 + Fall % 4, 2 + Fall % 8, false);
    SCOPED_TRACE(Text(G.FindeEulerkreis(), "-"));
    for (int s = 1; s <= G.AnzKnoten; ++s) {
      // A node without edges cannot start a circuit. The enumeration would find nothing there and
      // the assertion on Ganze would fail, so such starts are left out.
      bool MitKante = false;
      for (int k = 1; k <= G.AnzKanten; ++k)
        MitKante = MitKante || Beruehrt(G, k, s);
      if (MitKante) VergleicheMitDurchprobieren(TArt("eulerkreis"), G, s, true);
    }
  }
}

TEST(UebungEuler, WegeWieDurchprobieren) {
  std::mt19937 Zufall(61);
  int Offene = 0;
  for (int Fall = 0; Fall < 40; ++Fall) {
    const TGraph G = Eulerscher(Zufall, 3 + Fall % 3, 2 + Fall % 6, true);
    const TEulerlage L = Eulerlage(G);
    // An open Euler walk needs exactly two nodes of odd degree. Other graphs are skipped, and the
    // count at the end makes sure that enough remain.
    if (L.Ungerade.size() != 2) continue;
    ++Offene;
    // The walk has to begin at one odd node and end at the other, so both are tried as the start.
    for (const TGrad& Gr : L.Ungerade)
      VergleicheMitDurchprobieren(TArt("eulerweg"), G, EindeutigerPlatz(G, Gr.Zeichen), false);
  }
  EXPECT_GE(Offene, 10);
}

// Ohne gewählten Anfang darf der Kreis überall beginnen; meint der Schüler die erste Kante
// andersherum, zeigt das die zweite.
TEST(UebungEuler, ErsteKanteInBeideRichtungen) {
  // Two triangles that share C. The rows are 1 AB, 2 BC, 3 CA, 4 CD, 5 DE and 6 EC.
  const TGraph G = Graph("ABCDE", {"AB", "BC", "CA", "CD", "DE", "EC"});
  TUebung U(TArt("eulerkreis"), G);
  EXPECT_TRUE(U.Ziehe(Kantenzug(4)).Erlaubt);  // CD: der Kreis beginnt bei C
  EXPECT_TRUE(U.Ziehe(Kantenzug(2)).Erlaubt);  // BC: also doch D → C → B
  // From B the walk continues B → A → C → E, and DE then closes the circuit at D, which is the
  // start since the second edge turned the first one round.
  for (const int k : {1, 3, 6})
    EXPECT_TRUE(U.Ziehe(Kantenzug(k)).Erlaubt) << k;
  EXPECT_EQ(DeutscherText(U.Ziehe(Kantenzug(5)).Text),
            "Richtig: über ED nach D. Alle Kanten sind benutzt.");
  EXPECT_TRUE(U.Fertig());
  // Reading the first edge the other way round must not be charged to the student.
  EXPECT_EQ(U.Fehler(), 0);
}

// Hamiltonkreise: alle durchprobiert, jeder angenommen, jeder Irrweg sofort abgelehnt.
void AlleHamiltonkreise(const TMatrix& M, int n, std::vector<int>& Weg, std::uint32_t Besucht,
                        std::set<std::vector<int>>& Alle) {
  // Weg leaves out the start, which is always place 1. An empty Weg therefore means that the walk
  // still stands there.
  const int Hier = Weg.empty() ? 1 : Weg.back();
  if (static_cast<int>(Weg.size()) == n - 1) {
    // Closing needs an entry back to 1, and the final 1 becomes part of the sequence. Small cases
    // follow the same rule: with n = 2 a single edge gives {2, 1}, with n = 1 only a loop gives
    // {1}.
    if (M[Hier][1] > 0) {
      Weg.push_back(1);
      Alle.insert(Weg);
      Weg.pop_back();
    }
    return;
  }
  for (int p = 2; p <= n; ++p) {
    // Bit p of Besucht marks place p as visited, so n must stay below 32.
    if ((Besucht & (1u << p)) != 0 || M[Hier][p] == 0) continue;
    Weg.push_back(p);
    AlleHamiltonkreise(M, n, Weg, Besucht | (1u << p), Alle);
    Weg.pop_back();
  }
}

TEST(UebungHamilton, KreiseWieDurchprobieren) {
  std::mt19937 Zufall(8);
  int Mit = 0;
  for (int Fall = 0; Fall < 120; ++Fall) {
    // n runs from 1 to 6, with at least n and up to n + 6 asked for as edges, so that circuits
    // turn up often enough.
    const int n = 1 + Fall % 6;
    const TGraph G = Zufallsgraph(Zufall, n, n + Fall % 7);
    std::set<std::vector<int>> Ganze;
    std::vector<int> Weg;
    // The 2 is bit 1: place 1 counts as visited from the outset, because the circuit starts there.
    AlleHamiltonkreise(G.Adjazenzmatrix(), n, Weg, 2, Ganze);
    // Die Analyse und das Durchprobieren sind sich einig, ob es einen Kreis gibt.
    ASSERT_EQ(HamiltonWeg(G).Liste.Anzahl > 0, !Ganze.empty()) << Fall;
    if (Ganze.empty()) continue;
    ++Mit;
    const std::set<std::vector<int>> Moeglich = Anfaenge(Ganze);
    for (const std::vector<int>& Anfang : Moeglich) {
      TUebung U(TArt("hamilton"), G);
      for (const int p : Anfang)
        ASSERT_TRUE(U.Ziehe(Knotenzug(p)).Erlaubt);
      // Complete only with the return to place 1. Having visited all nodes is not enough.
      EXPECT_EQ(U.Fertig(), Ganze.count(Anfang) > 0);
      // Starts at 1 so that the return is offered in every state; it may be accepted only as the
      // last move.
      for (int p = 1; p <= n; ++p) {
        std::vector<int> Weiter = Anfang;
        Weiter.push_back(p);
        EXPECT_EQ(U.Pruefer().Pruefe(Knotenzug(p)).Erlaubt, Moeglich.count(Weiter) > 0)
            << "Fall " << Fall << ", Knoten " << p;
      }
    }
  }
  // Makes sure that enough graphs had a circuit and that the test did not mostly skip its cases.
  EXPECT_GE(Mit, 30);
}

// Tiefen- und Breitensuche: In jedem Stand nimmt der Prüfer genau einen Knoten an, und die
// Folge der angenommenen ergibt genau die Baumkanten der Analyse, ab jedem Start; gerichtet
// entlang der Pfeile und nur bis zu den erreichbaren Knoten.
TEST(UebungSuche, GenauDieFolgeDerAnalyse) {
  std::mt19937 Zufall(3);
  for (int Fall = 0; Fall < 120; ++Fall) {
    const int n = 1 + Fall % 8;
    TGraph G = Zufallsgraph(Zufall, n, Fall % 11);
    // Odd cases are directed, so both kinds run through the same checks.
    G.Gerichtet = Fall % 2 == 1;
    for (const bool Tief : {true, false}) {
      for (int Start = 1; Start <= n; ++Start) {
        TUebung U(TArt(Tief ? "tiefensuche" : "breitensuche"), G, {Start, 0});
        int Schritte = 0;
        while (!U.Fertig()) {
          // A limit against an endless loop: with at most 8 nodes and one move for each new node,
          // 20 steps are never needed.
          ASSERT_LT(++Schritte, 20);
          // Both searches take the nodes in the order of the list, so there is no choice: exactly
          // one place may be accepted, and the next step plays the hint and needs it to be
          // accepted too.
          int Angenommen = 0;
          for (int p = 1; p <= n; ++p)
            Angenommen += U.Pruefer().Pruefe(Knotenzug(p)).Erlaubt ? 1 : 0;
          ASSERT_EQ(Angenommen, 1);
          const std::optional<TZug> T = U.Pruefer().Tipp();
          ASSERT_TRUE(T.has_value());
          ASSERT_TRUE(U.Ziehe(*T).Erlaubt);
        }
        const TWeg Baum = Tief ? TiefensucheWeg(G, Start) : BreitensucheWeg(G, Start);
        // The tree edges of the analysis in the order in which it found them, rows counted from 1.
        // The comparison below therefore covers order as well as content.
        std::vector<TSchrittkennung> Erwartet;
        for (int j = 1; j <= Baum.Liste.Anzahl; ++j)
          Erwartet.push_back(Baum.Kennung[j]);
        std::vector<TSchrittkennung> Gezogen;
        for (const TZug& Z : U.Zugfolge()) {
          // A move without a predecessor starts a new tree. It has no tree edge and so no
          // counterpart in the analysis.
          if (Z.Vorgaenger != 0) Gezogen.push_back({Z.Kante, Z.Vorgaenger, Z.Platz});
        }
        EXPECT_EQ(Gezogen, Erwartet) << "Fall " << Fall << ", Start " << Start;
        // In an undirected graph every node except the start is visited, new trees included, which
        // makes n - 1 moves. In a directed graph the search ends with the reachable nodes, so
        // there are as many moves as tree edges.
        EXPECT_EQ(U.Zuege(), G.Gerichtet ? static_cast<int>(Erwartet.size()) : n - 1);
      }
    }
  }
}

// Die Baumkante gilt wie ihr Knoten; eine andere Kante zum richtigen Knoten nicht.
TEST(UebungSuche, BaumkanteStattKnoten) {
  // The search from A goes A, B, C, D. Once B is visited it stands on top, so C is reached over BC
  // (row 2), although AC (row 3) leads to the same node.
  const TGraph G = Graph("ABCD", {"AB", "BC", "AC", "CD"});
  TUebung U(TArt("tiefensuche"), G);
  EXPECT_TRUE(U.Ziehe(Kantenzug(1)).Erlaubt);    // AB
  const TUrteil Falsch = U.Ziehe(Kantenzug(3));  // AC statt BC
  EXPECT_FALSE(Falsch.Erlaubt);
  EXPECT_EQ(DeutscherText(Falsch.Text),
            "Der nächste Knoten ist C, aber die Suche kommt von B dorthin, nicht von A: Die "
            "Baumkante ist BC.");
  EXPECT_TRUE(U.Ziehe(Kantenzug(2)).Erlaubt);
  // After the refusal the exercise goes on unchanged: BC and then D are still accepted, and edge
  // and node moves may be mixed.
  EXPECT_TRUE(U.Ziehe(Knotenzug(4)).Erlaubt);
  EXPECT_TRUE(U.Fertig());
}

// Die Matrix: jede Zelle, 0 wie 1, genau dann richtig, wenn es die Analyse so einträgt; gerichtet
// mit Zeile = von.
TEST(UebungMatrix, JedeZelleWieDieAnalyse) {
  std::mt19937 Zufall(5);
  for (int Fall = 0; Fall < 60; ++Fall) {
    const int n = 1 + Fall % 6;
    TGraph G = Zufallsgraph(Zufall, n, Fall % 9);
    G.Gerichtet = Fall % 2 == 1;
    const TMatrix M = G.Adjazenzmatrix();
    TUebung U(TArt("adjazenzmatrix"), G);
    for (int z = 1; z <= n; ++z) {
      for (int s = 1; s <= n; ++s) {
        // 2 is the tempting entry for a double edge. The table case MatrixZaehltNicht explains its
        // refusal: two rows BC still make 1.
        for (const int Wert : {0, 1, 2}) {
          TZug Z;
          Z.Zeile = z;
          Z.Platz = s;
          Z.Wert = Wert;
          EXPECT_EQ(U.Pruefer().Pruefe(Z).Erlaubt, Wert == M[z][s]);
        }
      }
    }
    // Pruefe only asks and enters nothing, so the matrix is still empty here. The hints fill it
    // cell by cell until none is left.
    while (const std::optional<TZug> T = U.Pruefer().Tipp())
      ASSERT_TRUE(U.Ziehe(*T).Erlaubt);
    EXPECT_TRUE(U.Fertig());
    // One move per cell, zeros included, so n = 3 takes 9 moves.
    EXPECT_EQ(U.Zuege(), n * n);
  }
}

// One row of the table: a graph, the moves leading up to a state, and one move that is refused
// there with exactly this text.
struct TRuegefall {
  const char* Name;
  const char* Analyse;
  TGraph G;
  std::vector<const char*> Vorher;  // getippte Züge, die gelten
  const char* Zug;
  const char* Text;  // was der letzte Zug sagt
  // Whether the refusal counts as a mistake. It is false for input that is no real attempt, such
  // as an unknown node or a click on a node where an edge is due.
  bool Fehler;
};

class Gruende : public testing::TestWithParam<TRuegefall> {};

// Was ein abgelehnter Zug dem Schüler sagt, in seinen Worten.
TEST_P(Gruende, InDenWortenDesSchuelers) {
  const TRuegefall& F = GetParam();
  TUebung U(TArt(F.Analyse), F.G);
  // If a move of the preparation were refused, the final reply would belong to another state, so
  // the test stops there.
  for (const char* Z : F.Vorher)
    ASSERT_TRUE(U.Tippe(U32(Z)).Erlaubt) << Z;
  const TUrteil Urteil = U.Tippe(U32(F.Zug));
  EXPECT_FALSE(Urteil.Erlaubt);
  EXPECT_EQ(DeutscherText(Urteil.Text), F.Text);
  EXPECT_EQ(Urteil.Fehler, F.Fehler);
  // Everything before was accepted, so the counter shows the last move alone.
  EXPECT_EQ(U.Fehler(), F.Fehler ? 1 : 0);
  // A refused move is not entered. A chosen start is: in GewaehlterAnfang the typed C already
  // counts as one move.
  EXPECT_EQ(U.Zuege(), static_cast<int>(F.Vorher.size()));
}

// Two triangles that meet at C. After AB and BC, going over CA would finish the first triangle at
// A and leave CD, DE and EC out of reach.
const TGraph Schleife = Graph("ABCDE", {"AB", "BC", "CA", "CD", "DE", "EC"});
// The degrees are A 3, B 3, C 4, D 4 and E 2. Only A and B are odd, so an Euler walk must begin at
// one of them.
const TGraph Nikolaus = Graph("ABCDE", {"AB", "AC", "AD", "BC", "BD", "CD", "CE", "DE"});

// The names become test names and must be unique and free of spaces and punctuation. The graphs
// are chosen so that exactly the reason in question applies. In HamiltonEinNachbar the walk A, B,
// E has used up B, so C, adjacent to B and D only, keeps one neighbour. In HamiltonSackgasse the
// walk A, C leaves B and D, which are not adjacent. In BreiteErstVorn A still has the unvisited
// neighbour E after B and C, so D has to wait.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gruende,
    testing::Values(
        TRuegefall{"SchonBenutzt",
                   "eulerkreis",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {"AB"},
                   "BA",
                   "AB ist schon benutzt.",
                   true},
        TRuegefall{"NichtAmKnoten",
                   "eulerkreis",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {"AB"},
                   "CA",
                   "CA beginnt nicht bei B: Der Weg steht gerade in B. Weiter geht es nur über "
                   "eine freie Kante an B: BC.",
                   true},
        TRuegefall{"Bruecke",
                   "eulerkreis",
                   Schleife,
                   {"AB", "BC"},
                   "CA",
                   "Von C führen noch die freien Kanten CD, CE weiter; wenn du jetzt über CA nach "
                   "A gehst, bleiben CD, DE, EC übrig, und der Kreis kann nicht mehr alle Kanten "
                   "enthalten.",
                   true},
        TRuegefall{"BrueckeEinzeln",
                   "eulerweg",
                   Graph("ABC", {"AB", "BB", "BC"}),
                   {"AB"},
                   "BC",
                   "Von B führt noch die freie Kante BB weiter; wenn du jetzt über BC nach C "
                   "gehst, bleibt BB übrig, und der Weg kann nicht mehr alle Kanten enthalten.",
                   true},
        TRuegefall{"GewaehlterAnfang",
                   "eulerkreis",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {"C"},
                   "AB",
                   "AB beginnt nicht bei C: Der Weg beginnt bei C, den du als Anfang gewählt "
                   "hast. Einen anderen Anfang wählst du mit einem Klick auf seinen Knoten.",
                   true},
        TRuegefall{"WegAnGeradem",
                   "eulerweg",
                   Nikolaus,
                   {},
                   "C",
                   "Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden Grades, A oder "
                   "B; C hat geraden Grad 4.",
                   true},
        TRuegefall{"WegMitFalscherKante",
                   "eulerweg",
                   Nikolaus,
                   {},
                   "CE",
                   "Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden Grades, A oder "
                   "B; CE berührt keinen von beiden.",
                   true},
        TRuegefall{"KnotenStattKante",
                   "eulerkreis",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {"AB"},
                   "C",
                   "Klicke eine Kante an: Der Weg steht in B und geht nur über Kanten weiter. "
                   "Den Anfang wählst du vor der ersten Kante.",
                   false},
        TRuegefall{"KeineKante",
                   "eulerkreis",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {},
                   "AX",
                   "»X« ist kein Knoten des Graphen.",
                   false},
        TRuegefall{"TiefeReihenfolge",
                   "tiefensuche",
                   Graph("ABCD", {"AB", "AC", "BD"}),
                   {},
                   "C",
                   "Von A aus sind B und C noch unbesucht; B kommt zuerst, weil er in der Liste "
                   "der Knoten vor C steht.",
                   true},
        TRuegefall{"TiefeZurueck",
                   "tiefensuche",
                   Graph("ABCDE", {"AB", "BC", "AD", "DE"}),
                   {"B", "C"},
                   "E",
                   "C, B haben keinen unbesuchten Nachbarn mehr, also geht die Tiefensuche zurück "
                   "zu A. Von A geht es weiter, und E ist kein Nachbar von A.",
                   true},
        TRuegefall{"TiefeNochNichtZurueck",
                   "tiefensuche",
                   Graph("ABCD", {"AB", "BC", "AD"}),
                   {"B"},
                   "D",
                   "Noch nicht zurück: B hat noch einen unbesuchten Nachbarn. Die Tiefensuche "
                   "geht erst zurück, wenn der oberste Knoten des Stapels keinen mehr hat.",
                   true},
        TRuegefall{"SchonBesucht",
                   "tiefensuche",
                   Graph("ABC", {"AB", "BC"}),
                   {"B"},
                   "A",
                   "A ist schon besucht.",
                   true},
        TRuegefall{"NeuerBaum",
                   "tiefensuche",
                   Graph("ABCD", {"AB", "CD"}),
                   {"B"},
                   "D",
                   "Von den besuchten Knoten aus ist kein unbesuchter mehr erreichbar: Ein "
                   "neuer Baum beginnt beim ersten unbesuchten Knoten der Liste, C.",
                   true},
        TRuegefall{"BreiteSchlange",
                   "breitensuche",
                   Graph("ABCDE", {"AB", "AC", "BD", "CE"}),
                   {"B", "C"},
                   "E",
                   "A hat keinen unbesuchten Nachbarn mehr und verlässt die Schlange; vorn steht "
                   "jetzt B, und E ist kein Nachbar von B.",
                   true},
        TRuegefall{"BreiteErstVorn",
                   "breitensuche",
                   Graph("ABCDE", {"AB", "AC", "AE", "BD", "CE"}),
                   {"B", "C"},
                   "D",
                   "Erst kommen alle unbesuchten Nachbarn von A dran, der vorn in der Schlange "
                   "steht; D ist ein Nachbar von B, der weiter hinten steht.",
                   true},
        TRuegefall{"HamiltonOhneKante",
                   "hamilton",
                   Graph("ABCD", {"AB", "BC", "CD", "DA", "AC"}),
                   {"B"},
                   "D",
                   "Zwischen B und D gibt es keine Kante.",
                   true},
        TRuegefall{"HamiltonZuFrueh",
                   "hamilton",
                   Graph("ABCD", {"AB", "BC", "CD", "DA", "AC"}),
                   {"B"},
                   "A",
                   "Zurück nach A geht es erst, wenn alle Knoten besucht sind; noch unbesucht: "
                   "C, D.",
                   true},
        TRuegefall{"HamiltonSackgasse",
                   "hamilton",
                   Graph("ABCD", {"AB", "BC", "CD", "DA", "AC"}),
                   {},
                   "C",
                   "Von C aus führt kein Weg mehr durch die übrigen Knoten (B, D) zurück nach A; "
                   "so wird kein Hamiltonkreis daraus.",
                   true},
        TRuegefall{"HamiltonEinNachbar",
                   "hamilton",
                   Graph("ABCDE", {"AB", "BC", "CD", "DE", "EA", "BE", "BD"}),
                   {"B"},
                   "E",
                   "Nach E hätte C nur noch einen möglichen Nachbarn, D; ein Kreis braucht an C "
                   "zwei, einen hinein und einen hinaus.",
                   true},
        TRuegefall{"HamiltonBesucht",
                   "hamilton",
                   Graph("ABC", {"AB", "BC", "CA"}),
                   {"B"},
                   "B",
                   "Du stehst schon in B.",
                   false},
        TRuegefall{"MatrixFehlendeEins",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "AB 0",
                   "AB verbindet A und B: In Zeile A, Spalte B steht 1.",
                   true},
        TRuegefall{"MatrixFalscheEins",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "AC 1",
                   "Zwischen A und C gibt es keine Kante: In Zeile A, Spalte C steht 0.",
                   true},
        TRuegefall{"MatrixSchlinge",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "BB 0",
                   "Die Schlinge BB verbindet B mit sich selbst: Auf der Diagonale bei B steht 1.",
                   true},
        TRuegefall{"MatrixOhneSchlinge",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "AA 1",
                   "A hat keine Schlinge: Auf der Diagonale bei A steht 0.",
                   true},
        TRuegefall{"MatrixZaehltNicht",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "CB 2",
                   "In der Adjazenzmatrix stehen nur 0 und 1; auch mehrere Kanten zwischen C und "
                   "B ergeben 1.",
                   true},
        // Eine andere Zahl ist ein Vertipper: Er zählt nicht und sagt, was erwartet wird.
        TRuegefall{"MatrixVertippt",
                   "adjazenzmatrix",
                   Graph("ABC", {"AB", "BB", "BC", "BC"}),
                   {},
                   "AB 2",
                   "In die Adjazenzmatrix gehört 0 oder 1: Tippe »AB 1«, wenn eine Kante A und "
                   "B verbindet, sonst »AB 0«.",
                   false},
        TRuegefall{"MatrixSchonDa",
                   "adjazenzmatrix",
                   Graph("AB", {"AB"}),
                   {"AB 1"},
                   "AB 1",
                   "In Zeile A, Spalte B steht schon 1.",
                   false}),
    [](const testing::TestParamInfo<TRuegefall>& I) { return std::string(I.param.Name); });

// Builds the graph as usual and then turns every edge into an arrow from its first to its second
// letter: "CA" leads from C to A.
TGraph Pfeile(std::string_view Knoten, std::initializer_list<std::string_view> Kanten) {
  TGraph G = Graph(Knoten, Kanten);
  G.Gerichtet = true;
  return G;
}

// Im gerichteten Graphen nennen die Gründe die Richtung der Pfeile.
INSTANTIATE_TEST_SUITE_P(
    Pfeile, Gruende,
    testing::Values(
        TRuegefall{"MatrixVertauscht",
                   "adjazenzmatrix",
                   Pfeile("ABC", {"AB", "BC"}),
                   {},
                   "BA 1",
                   "Der Pfeil A→B führt von A nach B, nicht von B nach A: Er steht in Zeile A, "
                   "Spalte B. In Zeile B, Spalte A steht 0.",
                   true},
        TRuegefall{"MatrixFehlt",
                   "adjazenzmatrix",
                   Pfeile("ABC", {"AB", "BC"}),
                   {},
                   "AB 0",
                   "Der Pfeil A→B führt von A nach B: In Zeile A, Spalte B steht 1.",
                   true},
        TRuegefall{"TiefeGegenDenPfeil",
                   "tiefensuche",
                   Pfeile("ABC", {"AB", "CA", "BC"}),
                   {},
                   "C",
                   "Der Pfeil zwischen A und C führt von C nach A, nicht von A weg: Die Suche "
                   "folgt den Pfeilen nur in ihrer Richtung. Als Nächster kommt B.",
                   true},
        TRuegefall{"PfeilVomUnbesuchten",
                   "breitensuche",
                   Pfeile("ABC", {"AB", "CA", "BC"}),
                   {},
                   "CA",
                   "Der Pfeil C→A geht von C aus, und C ist noch nicht besucht: Die Suche folgt "
                   "nur Pfeilen, die bei einem besuchten Knoten beginnen.",
                   true},
        TRuegefall{"GegenpfeilGetippt",
                   "breitensuche",
                   Pfeile("ABC", {"AB", "CA", "BC"}),
                   {},
                   "AC",
                   "Der Pfeil C→A geht von C aus, und C ist noch nicht besucht: Die Suche folgt "
                   "nur Pfeilen, die bei einem besuchten Knoten beginnen.",
                   true},
        TRuegefall{"ZurueckOhnePfeil",
                   "tiefensuche",
                   Pfeile("ABCD", {"AB", "AC", "BD"}),
                   {"B", "D"},
                   "A",
                   "A ist schon besucht.",
                   true},
        TRuegefall{"VoraussetzungFehlt",
                   "topologisch",
                   Pfeile("ABC", {"AB", "BC"}),
                   {"A"},
                   "C",
                   "C kann noch nicht kommen: Der Pfeil B→C führt von B zu C, und B steht noch "
                   "nicht in der Reihenfolge.",
                   true},
        TRuegefall{"PfeilStattKnoten",
                   "topologisch",
                   Pfeile("ABC", {"AB", "BC"}),
                   {},
                   "AB",
                   "Nenne einen Knoten, keinen Pfeil: Welcher Knoten kommt als Nächster?",
                   false}),
    [](const testing::TestParamInfo<TRuegefall>& I) { return std::string(I.param.Name); });

// One typed text with the way it is to be read. The move is expected either in full or, if the
// text is not readable, together with the reason.
struct TLesefall {
  const char* Name;
  // Decides how the text is read. "D" is a whole move for Knoten and Distanz, but would be
  // incomplete as an edge.
  TZugart Art;
  const char* Text;
  std::optional<TZug> Zug;  // leer: kein Zug
  const char* Grund;        // dann dieser
};

class Lesen : public testing::TestWithParam<TLesefall> {};

TEST_P(Lesen, GetippteZuege) {
  const TLesefall& F = GetParam();
  // The rows are 1 AB, 2 BC and 3 CD, the places A to D are 1 to 4. The expected moves in the
  // table refer to these numbers.
  const TGraph G = Graph("ABCD", {"AB", "BC", "CD"});
  // Always a depth-first search, whatever F.Art says: only the reading is tested here, not whether
  // the move would be allowed.
  const TUebung U(TArt("tiefensuche"), G);
  TMeldung Grund;
  // LiesZug returns no move for unreadable text and puts the reason into Grund. The reason is only
  // compared when no move is expected.
  const std::optional<TZug> Z = LiesZug(U.Pruefer(), G, F.Art, U32(F.Text), Grund);
  EXPECT_EQ(Z, F.Zug);
  if (!F.Zug) {
    EXPECT_EQ(DeutscherText(Grund), F.Grund);
  }
}

// In a matrix move Zeile is the row and Platz the column: Zug(0, 3, 0, 1, 1) is the entry 1 in row
// A, column C.
TZug Zug(int Kante, int Platz, int Vorgaenger = 0, int Zeile = 0, int Wert = 0,
         std::int64_t Distanz = 0) {
  TZug Z;
  Z.Kante = Kante;
  Z.Platz = Platz;
  Z.Vorgaenger = Vorgaenger;
  Z.Zeile = Zeile;
  Z.Wert = Wert;
  Z.Distanz = Distanz;
  return Z;
}

TZug Distanzzug(int Platz, int Vorgaenger, std::int64_t Distanz) {
  TZug Z = Zug(0, Platz, Vorgaenger, 0, 0, Distanz);
  // Tells a stated distance of 0 from none at all: "A 0 -" carries the flag, while "D" alone
  // merely names a node.
  Z.MitDistanz = true;
  return Z;
}

// The order of the letters sets the direction: "D-C" finds row 3 but leads to C (3) with the
// predecessor D (4). Distances are read into thousandths with comma or point, so 2,5 becomes 2500
// and 2.25 becomes 2250. Case, spaces and a sign between the parts make no difference.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Lesen,
    testing::Values(
        TLesefall{"Kante", TZugart::Kante, "AB", Zug(1, 2, 1), ""},
        TLesefall{"KanteKleinMitLeerzeichen", TZugart::Kante, " b c ", Zug(2, 3, 2), ""},
        TLesefall{"KanteMitStrich", TZugart::Kante, "D-C", Zug(3, 3, 4), ""},
        TLesefall{"Knoten", TZugart::Knoten, "c", Zug(0, 3), ""},
        TLesefall{"KeineKante", TZugart::Kante, "AC", std::nullopt,
                  "Zwischen A und C gibt es keine Kante."},
        TLesefall{"KeinKnoten", TZugart::Knoten, "X", std::nullopt,
                  "»X« ist kein Knoten des Graphen."},
        TLesefall{"ZuLang", TZugart::Kante, "ABC", std::nullopt,
                  "Tippe eine Kante als ihre beiden Knoten, etwa AB."},
        TLesefall{"Leer", TZugart::Knoten, "  ", std::nullopt, "Tippe zuerst deinen Zug ein."},
        TLesefall{"Zelle", TZugart::Zelle, "AC 1", Zug(0, 3, 0, 1, 1), ""},
        TLesefall{"ZelleOhneLeerzeichen", TZugart::Zelle, "ac0", Zug(0, 3, 0, 1, 0), ""},
        TLesefall{"ZelleMitGleich", TZugart::Zelle, "A C = 1", Zug(0, 3, 0, 1, 1), ""},
        TLesefall{"ZelleOhneSpalte", TZugart::Zelle, "A 1", std::nullopt,
                  "Tippe Zeile, Spalte und Eintrag, etwa »AC 1« für Zeile A, Spalte C."},
        TLesefall{"Distanz", TZugart::Distanz, "D 5 C", Distanzzug(4, 3, 5000), ""},
        TLesefall{"NurDerKnoten", TZugart::Distanz, "D", Zug(0, 4), ""},
        TLesefall{"DistanzAmStart", TZugart::Distanz, "A 0 -", Distanzzug(1, 0, 0), ""},
        TLesefall{"DistanzMitKomma", TZugart::Distanz, "D 2,5 C", Distanzzug(4, 3, 2500), ""},
        TLesefall{"DistanzMitPunkt", TZugart::Distanz, "D 2.25 C", Distanzzug(4, 3, 2250), ""},
        TLesefall{"DistanzOhneZahl", TZugart::Distanz, "D x C", std::nullopt,
                  "Tippe den Knoten, seine Distanz und seinen Vorgänger, etwa »D 5 C« (am Start "
                  "»A 0 -«)."},
        TLesefall{"Farbe", TZugart::Farbe, "D 2", Zug(0, 4, 0, 0, 2), ""},
        TLesefall{"FarbeOhneNull", TZugart::Farbe, "D 0", std::nullopt,
                  "Tippe einen Knoten und seine Farbe als Zahl, etwa »D 2«."}),
    [](const testing::TestParamInfo<TLesefall>& I) { return std::string(I.param.Name); });

// Zähler, Rückgängig, Tipp und die Zusammenfassung am Ende.
TEST(Uebung, ZaehltUndFasstZusammen) {
  // A triangle with the rows 1 AB, 2 BC and 3 CA, walked from A. The counts checked at the end
  // come from this one run, so the order of the calls matters.
  TUebung U(TArt("eulerkreis"), Graph("ABC", {"AB", "BC", "CA"}));
  EXPECT_TRUE(U.Tippe(U"AB").Erlaubt);
  EXPECT_FALSE(U.Tippe(U"AB").Erlaubt);  // schon benutzt: ein Fehler
  EXPECT_FALSE(U.Tippe(U"AX").Erlaubt);  // kein Knoten: kein Fehler
  // A hint is counted and shown but not played: BC still has to be typed afterwards.
  const TUrteil T = U.Tipp();
  EXPECT_EQ(DeutscherText(T.Text), "Tipp: Weiter über BC nach C.");
  // Der gezeigte Tipp steht im Bild, bis zum nächsten Zug.
  EXPECT_EQ(U.Bild().Kantenart(2), TKantenart::Aktuell);
  EXPECT_TRUE(U.Tippe(U"BC").Erlaubt);
  EXPECT_EQ(U.Bild().Kantenart(2), TKantenart::Betont);
  // Takes back the move but not the mistake or the hint. That is why the final line reads 3 moves,
  // 1 mistake and 1 hint, although BC was typed twice.
  EXPECT_TRUE(U.Zuruecknehmen());
  EXPECT_EQ(U.Zuege(), 1);
  EXPECT_EQ(U.Bild().Kantenart(2), TKantenart::Normal);
  EXPECT_TRUE(U.Tippe(U"BC").Erlaubt);
  // The summary stays empty until the exercise is finished; here CA is still to come.
  EXPECT_TRUE(U.Zusammenfassung().empty());
  EXPECT_TRUE(U.Tippe(U"CA").Erlaubt);
  EXPECT_TRUE(U.Fertig());
  EXPECT_EQ(DeutscherText(U.Zaehlerstand()), "Züge: 3, Fehler: 1, Tipps: 1");
  EXPECT_EQ(Zusammenfassungstext(U.Zusammenfassung(), DeutscherText),
            "Geschafft: alle 3 Kanten, 1 Fehler, 1 Tipp.");
  // One arrow for each edge walked.
  EXPECT_EQ(U.Bild().Pfeile.size(), 3U);
  // Nach dem Ende zählt nichts mehr.
  EXPECT_FALSE(U.Tippe(U"AB").Erlaubt);
  EXPECT_EQ(U.Fehler(), 1);
  // No hint is given after the end, and the attempt does not raise the counter.
  EXPECT_FALSE(U.Tipp().Erlaubt);
  EXPECT_EQ(U.Tipps(), 1);
  // Zuruecknehmen returns false once nothing is left, which ends the loop. It also leads out of
  // the finished state.
  while (U.Zuruecknehmen()) {
  }
  EXPECT_EQ(U.Zuege(), 0);
  EXPECT_FALSE(U.Fertig());
}

// A graph that does not suit the exercise, with the message the constructor has to give for it.
struct TUntauglich {
  const char* Name;
  const char* Analyse;
  TGraph G;
  const char* Text;
};

class Untauglich : public testing::TestWithParam<TUntauglich> {};

// Ein Graph, an dem die Übung nicht geht, sagt warum, mit einer Begründung darunter.
TEST_P(Untauglich, SagtWarum) {
  const TUntauglich& F = GetParam();
  try {
    // The check happens in the constructor, so no exercise with an unsuitable graph ever comes
    // into being. The next line is reached only if it accepted the graph.
    const TUebung U(TArt(F.Analyse), F.G);
    FAIL() << "angenommen";
  } catch (const EGraphFehler& Fehler) {
    // All cases share one error code and differ only in the message. A caller can therefore
    // recognise the situation without reading the text.
    EXPECT_EQ(Fehler.ErrorCode, Fehlercode::NichtZuUeben);
    EXPECT_EQ(DeutscherText(Fehler.Meldung), F.Text);
    EXPECT_FALSE(Fehler.Hinweis.Leer());
  }
}

// Each graph violates one requirement. In OhneEulerweg the star has degrees 3, 1, 1 and 1, so four
// odd nodes where at most two are allowed. In LosesEnde the edge BX names a node that is not in
// the list, and in OhneUebung the graph is fine but the analysis has no exercise.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Untauglich,
    testing::Values(
        TUntauglich{"OhneEulerkreis", "eulerkreis", Graph("ABC", {"AB", "BC"}),
                    "Dieser Graph hat keinen Eulerkreis; „Neue Aufgabe“ erzeugt einen, der "
                    "einen hat"},
        TUntauglich{"OhneEulerweg", "eulerweg", Graph("ABCD", {"AB", "AC", "AD"}),
                    "Dieser Graph hat keinen Eulerweg; „Neue Aufgabe“ erzeugt einen, der einen "
                    "hat"},
        TUntauglich{"OhneKanten", "eulerkreis", Graph("AB", {}),
                    "Dieser Graph hat keine Kanten; es gibt nichts zu durchlaufen"},
        TUntauglich{"OhneHamiltonkreis", "hamilton", Graph("ABC", {"AB", "BC"}),
                    "Dieser Graph hat keinen Hamiltonkreis; „Neue Aufgabe“ erzeugt einen, der "
                    "einen hat"},
        TUntauglich{"Leer", "tiefensuche", TGraph(),
                    "Zum Üben braucht der Graph mindestens einen Knoten"},
        TUntauglich{"DoppelterName", "adjazenzmatrix", Graph("ABA", {"AB"}),
                    "Zum Üben braucht jeder Knoten einen eigenen Namen; A steht mehrmals in der "
                    "Liste der Knoten"},
        TUntauglich{"LosesEnde", "breitensuche", Graph("AB", {"AB", "BX"}),
                    "Zum Üben muss jede Kante zwei Knoten der Liste verbinden; BX nennt X, und X "
                    "ist kein Knoten"},
        TUntauglich{"OhneUebung", "adjazenzliste", Graph("AB", {"AB"}),
                    "Zu »adjazenzliste« gibt es keine Übung"}),
    [](const testing::TestParamInfo<TUntauglich>& I) { return std::string(I.param.Name); });

// Jede Übung der Tafel: an erzeugten Aufgaben führen ihre Tipps ohne Fehler zum Ziel.
TEST(Uebungstafel, TippsFuehrenZumZiel) {
  // Goes through the list of exercises itself, so an exercise added there is tested here without
  // further work.
  const std::vector<const TAnalyse*> Liste = Uebungen();
  // Keeps the test from passing on an empty or shortened list.
  ASSERT_GE(Liste.size(), 6U);
  for (const TAnalyse* A : Liste) {
    SCOPED_TRACE(A->Schluessel);
    EXPECT_NE(DeutscherText(AufgabeZu(*A)->Titel).find('&'), std::string::npos);
    EXPECT_FALSE(AufgabeZu(*A)->Hilfe.Leer());
    for (std::uint32_t Nummer = 1; Nummer <= 25; ++Nummer) {
      // The graph is generated from the needs of the exercise and a number. It must meet them,
      // because the constructor of TUebung throws for an unsuitable graph.
      const TGraph G = Aufgabengraph(AufgabeZu(*A)->Bedarf, Nummer);
      EXPECT_FALSE(AufgabeZu(*A)->Blatttext(G, {}).Leer());
      TUebung U(*A, G);
      EXPECT_FALSE(U.Auftrag().Leer());
      int Zuege = 0;
      while (!U.Fertig()) {
        // The exercise only returns its hint as a verdict with text. The move itself comes from
        // the checker, and playing it is what moves the loop on.
        const TUrteil T = U.Tipp();
        ASSERT_TRUE(T.Erlaubt);
        ASSERT_TRUE(U.Pruefer().Tipp().has_value());
        ASSERT_TRUE(U.Ziehe(*U.Pruefer().Tipp()).Erlaubt) << Nummer;
        // Stops the test if the hints go on without reaching the end.
        ASSERT_LT(++Zuege, 200);
      }
      // Following the hints must never count as a mistake, and the finished exercise must have a
      // summary.
      EXPECT_EQ(U.Fehler(), 0);
      EXPECT_FALSE(U.Zusammenfassung().empty());
    }
  }
}

}  // namespace
