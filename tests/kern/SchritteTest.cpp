/*
 * Checks that recording the steps of an analysis changes nothing in its result, and that the steps
 * tell truly what the algorithm did. One helper runs the analyses that accept a graph twice, with
 * and without recording, and compares the results part by part; random, directed and weighted
 * graphs are fed through it. Further tests replay the recorded steps into a path, a forest or a
 * search and compare that with the result. The rest pins down the German sentences, the limit on
 * recorded steps and the data shown beside the picture. Places and edge lines count from 1, with 0
 * for none, while the vectors in a picture count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "algorithmen/Euler.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"
#include "analysen/Begruendung.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Json.h"
#include "zeichnung/Geometrie.h"

namespace {

::testing::AssertionResult GleicherWeg(const TWeg& a, const TWeg& b) {
  // The lengths are compared first, so the loop below reads only entries that both paths have.
  if (a.Liste.Anzahl != b.Liste.Anzahl) {
    return ::testing::AssertionFailure()
           << "Anzahl " << a.Liste.Anzahl << " statt " << b.Liste.Anzahl;
  }
  for (int j = 1; j <= a.Liste.Anzahl; ++j) {
    // Parallel lines can have the same ends, so comparing the edges alone could miss a swap. The
    // Kennung also carries the line number and the places travelled between.
    if (!(a.Liste.Kanten[j] == b.Liste.Kanten[j]) || !(a.Kennung[j] == b.Kennung[j]))
      return ::testing::AssertionFailure() << "Schritt " << j << " verschieden";
  }
  return ::testing::AssertionSuccess();
}

// Two pictures are equal when caption, result name, arrows, marks, data, table and colours agree.
// Arrows and loose ends go through projections that turn each one into a tuple or pair of its
// fields; ranges::equal then compares these in order and also fails on different lengths.
bool GleichesBild(const TBildzustand& a, const TBildzustand& b) {
  const auto Pfeil = [](const TPfeil& P) {
    return std::tuple(P.Kante, P.Von, P.Nach, P.VonPlatz, P.NachPlatz, P.Nummer);
  };
  const auto Ende = [](const TEndeart& E) { return std::pair(E.Zeichen, E.Art); };
  return a.Unterschrift == b.Unterschrift && a.Ergebnisname == b.Ergebnisname &&
         std::ranges::equal(a.Pfeile, b.Pfeile, {}, Pfeil, Pfeil) && a.Kanten == b.Kanten &&
         a.Knoten == b.Knoten && std::ranges::equal(a.Enden, b.Enden, {}, Ende, Ende) &&
         a.Daten == b.Daten && a.Tabelle == b.Tabelle && a.Farben == b.Farben;
}

// Die Nutzlast eines Ergebnisses, wie ihre Analyse sie ins JSON schreibt.
std::string Eigenes(const TAnalyseergebnis& E) {
  // An analysis without fields of its own leaves the object empty in both runs, so the comparison
  // of the two texts still holds.
  TJsonObjekt O;
  if (E.Analyse->Jsonfelder != nullptr) E.Analyse->Jsonfelder(E, O);
  return O.Fertig();
}

// Mit Aufzeichnung kommt genau heraus, was ohne herauskommt, für jede Analyse der Tafel und
// jeden Start und jedes Ziel: Text, Antwort, Weg samt Kennung, Gitter, Distanzen, Farben,
// Teile, Bild und Begründung; der letzte Schritt zeigt das Bild des Ergebnisses.
void PruefeGleichesErgebnis(const TGraph& G, const TAufruf& Aufruf = {}) {
  // The ASSERT macros leave only this function when they fail. A caller's loop therefore goes on
  // with its next round, and the SCOPED_TRACE lines name the round and the analysis.
  for (const TAnalyse* A : Analysen()) {
    SCOPED_TRACE(A->Schluessel);
    // An analysis that does not accept this graph is passed over, so the same helper serves
    // directed, weighted and empty graphs.
    if (!NimmtAn(*A, G)) continue;
    const TAnalyseergebnis Ohne = Analysiere(G, *A, Aufruf);
    const TAnalyseergebnis Mit = AnalysiereSchrittweise(G, *A, Aufruf);
    // The plain run must not leave any steps behind; they belong to the recorded run alone.
    ASSERT_TRUE(Ohne.Schritte.empty());
    // Nur was keine Schritte hat, zeigt nur einen Text.
    ASSERT_EQ(Mit.Schritte.empty(), A->Antwort == TAntwortart::Text);
    ASSERT_EQ(Mit.Analyse, A);
    ASSERT_EQ(Mit.Aufruf, Ohne.Aufruf);
    ASSERT_EQ(Mit.Text, Ohne.Text);
    ASSERT_EQ(Mit.Antwort, Ohne.Antwort);
    ASSERT_EQ(Mit.Weg.has_value(), Ohne.Weg.has_value());
    // Both sides were just found to agree on whether there is a path, so one test is enough before
    // both are dereferenced.
    if (Ohne.Weg) {
      ASSERT_TRUE(GleicherWeg(*Mit.Weg, *Ohne.Weg));
    }
    ASSERT_EQ(Mit.Gitter, Ohne.Gitter);
    ASSERT_EQ(Mit.Gewicht, Ohne.Gewicht);
    // Was nur diese Analyse findet (Distanzen, Farben, Teile, ...), so wie sie es schreibt.
    ASSERT_EQ(Eigenes(Mit), Eigenes(Ohne));
    ASSERT_TRUE(GleichesBild(Mit.Bild, Ohne.Bild));
    ASSERT_EQ(Mit.Begruendung, Ohne.Begruendung);
    // Wer Ja oder Nein sagt, sagt auch warum (andere auch, etwa warum eine Tafel fertig ist).
    if (Ohne.Antwort) {
      ASSERT_FALSE(Ohne.Begruendung.Leer());
    }
    // Without steps there is no last one, and back() on an empty vector is undefined.
    if (Mit.Schritte.empty()) continue;
    ASSERT_TRUE(GleichesBild(Mit.Schritte.back().Bild, Ohne.Bild));
    if (Ohne.Antwort) {
      // Where there is a yes or no, the closing step carries the very same reason as the plain
      // result, so a reader who follows the steps ends with the same explanation.
      ASSERT_EQ(Mit.Schritte.back().Art, TSchrittart::Begruendung);
      ASSERT_EQ(Mit.Schritte.back().Text, Ohne.Begruendung);
    }
    for (const TSchritt& S : Mit.Schritte) {
      ASSERT_FALSE(S.Text.Leer());
      // Jeder Schritt ist zeichenbar: Arten je Kantenzeile und je Platz, Pfeile auf Zeilen.
      ASSERT_TRUE(S.Bild.Kanten.empty() || S.Bild.Kanten.size() == std::size_t(G.AnzKanten));
      // An empty vector means that the picture marks no nodes. Otherwise it needs one entry per
      // place, because the entry for place i is read at index i - 1.
      ASSERT_TRUE(S.Bild.Knoten.empty() || S.Bild.Knoten.size() == std::size_t(G.AnzKnoten));
      ASSERT_TRUE(S.Bild.Farben.empty() || S.Bild.Farben.size() == std::size_t(G.AnzKnoten));
      for (const TPfeil& P : S.Bild.Pfeile)
        ASSERT_TRUE(P.Kante >= 1 && P.Kante <= G.AnzKanten);
      // 0 is allowed here and in the next line because some steps concern no edge or no node, such
      // as the summary at the end.
      ASSERT_TRUE(S.Kante >= 0 && S.Kante <= G.AnzKanten);
      ASSERT_TRUE(S.Von >= 0 && S.Von <= G.AnzKnoten && S.Nach >= 0 && S.Nach <= G.AnzKnoten);
    }
  }
}

TEST(Schritte, MitAufzeichnungDasselbeErgebnis) {
  std::mt19937 Zufall(2024);
  for (int Runde = 0; Runde < 400; ++Runde) {
    SCOPED_TRACE(Runde);
    // Runs through 0 to 8 nodes, so the empty graph comes up in every ninth round.
    const int n = Runde % 9;
    // Every fifth round may use the whole edge list up to MaxKanten; the others stay at 14 lines
    // or fewer, where missing edges and separate parts are more likely.
    const int m = Runde % 5 == 0 ? std::uniform_int_distribution<int>(0, MaxKanten)(Zufall)
                                 : std::uniform_int_distribution<int>(0, 14)(Zufall);
    const TGraph G = WilderGraph(Zufall, n, m);
    // Start und Ziel zufällig, auch außerhalb der Plätze: das gilt als nicht gewählt.
    std::uniform_int_distribution<int> Platz(-1, n + 1);
    // Values inside braces are evaluated from left to right, so the start is drawn before the
    // target and the seed gives the same pairs each time. With n = 3 the draws run from -1 to 4,
    // of which 1 to 3 are real places.
    PruefeGleichesErgebnis(G, {Platz(Zufall), Platz(Zufall)});
  }
  // The named basic cases run without a chosen start or target, which the random rounds hit only
  // by chance.
  for (const TGrundfall& F : Grundfaelle()) {
    SCOPED_TRACE(F.Name);
    PruefeGleichesErgebnis(F.G);
  }
}

// Ebenso auf gerichteten Graphen, mit Schlingen, Mehrfachpfeilen, losen Enden und Gewichten.
TEST(Schritte, MitAufzeichnungDasselbeErgebnisGerichtet) {
  std::mt19937 Zufall(2626);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = Runde % 9;
    TGraph G = WilderGraph(Zufall, n, std::uniform_int_distribution<int>(0, 16)(Zufall));
    // Only even rounds get weights, so directed graphs are compared both with and without them.
    if (Runde % 2 == 0) Zufallsgewichte(Zufall, G);
    // The direction is set last, on the finished graph; which analyses then take part is left to
    // NimmtAn in the helper.
    G.Gerichtet = true;
    std::uniform_int_distribution<int> Platz(-1, n + 1);
    PruefeGleichesErgebnis(G, {Platz(Zufall), Platz(Zufall)});
  }
}

// Ebenso mit Gewichten, auch 0 und Tausendsteln, die die Analysen mit Gewichten lesen.
TEST(Schritte, MitAufzeichnungDasselbeErgebnisMitGewichten) {
  std::mt19937 Zufall(2025);
  for (int Runde = 0; Runde < 200; ++Runde) {
    SCOPED_TRACE(Runde);
    // Goes through each node count from 0 up to and including MaxKnoten, hence the + 1 in the
    // modulus.
    const int n = Runde % (MaxKnoten + 1);
    TGraph G = WilderGraph(Zufall, n, std::uniform_int_distribution<int>(0, 2 * n + 10)(Zufall));
    Zufallsgewichte(Zufall, G);
    // Here the draw stays between 0 and n, so it gives a real place or no choice, but nothing
    // outside the list.
    std::uniform_int_distribution<int> Platz(0, n);
    PruefeGleichesErgebnis(G, {Platz(Zufall), Platz(Zufall)});
  }
}

// Zehn Knoten, dicht: die aufgezeichnete Suche ist die vollständige, die schnelle bricht ab.
TEST(Schritte, HamiltonAufgezeichnetGleichSchnell) {
  std::mt19937 Zufall(77);
  for (int Runde = 0; Runde < 40; ++Runde) {
    // The number of edges runs from 18 to 41 and starts again at 18 in round 24, so sparse and
    // dense graphs both occur.
    const TGraph G = Zufallsgraph(Zufall, 10, 18 + Runde % 24);
    TProtokoll P;
    // The overload with a protocol and the one without must return the same circuit, with the same
    // lines in the same order.
    ASSERT_TRUE(GleicherWeg(HamiltonWeg(G, P), HamiltonWeg(G))) << "Runde " << Runde;
  }
}

// Liest die Folge der Kantenzeilen aus den Schritten nach: Gehen hängt an, Drehen schiebt den
// ersten Eintrag ans Ende, die Hilfskante ist 0, der Schnitt nimmt sie heraus.
std::vector<int> NachgespielterWeg(const std::vector<TSchritt>& Schritte) {
  std::vector<int> Weg;
  for (const TSchritt& S : Schritte) {
    switch (S.Art) {
      case TSchrittart::Schritt:
        Weg.push_back(S.Kante);
        break;
      case TSchrittart::Hilfskante:
        // Real lines count from 1, so 0 cannot be mistaken for one of them when the cut looks for
        // it.
        Weg.push_back(0);
        break;
      case TSchrittart::Drehung:
        EXPECT_FALSE(Weg.empty());
        // EXPECT only reports and does not leave the function, and ASSERT cannot be used in a
        // function that returns a value. This line keeps front() and the rotation away from an
        // empty path.
        if (Weg.empty()) break;
        EXPECT_EQ(S.Kante, Weg.front());
        std::rotate(Weg.begin(), Weg.begin() + 1, Weg.end());
        break;
      case TSchrittart::Schnitt: {
        // A Hilfskante step must have come before, since the cut looks for its 0. What stands
        // behind it moves to the front: 4, 0, 7 becomes 7, 4. If the 0 is still the first entry,
        // as in 0, 1, 2, the rest simply stays in order as 1, 2.
        const auto Hilf = std::find(Weg.begin(), Weg.end(), 0);
        std::vector<int> Neu(Hilf + 1, Weg.end());
        Neu.insert(Neu.end(), Weg.begin(), Hilf);
        Weg = Neu;
        break;
      }
      // Start, dead end, check and closing steps only explain; they leave the path as it is.
      default:
        break;
    }
  }
  return Weg;
}

// Reads the line numbers from the result in the same form that the replay builds, so the two
// vectors can be compared directly.
std::vector<int> Kantenfolge(const TWeg& W) {
  std::vector<int> Folge;
  for (int j = 1; j <= W.Liste.Anzahl; ++j)
    Folge.push_back(W.Kennung[j].Kante);
  return Folge;
}

TEST(Schritte, EulerSchritteErgebenDenWeg) {
  std::mt19937 Zufall(31);
  // Counts the rotations over all rounds. Without the check at the end, graphs that never lead
  // into a dead end would let this test pass without trying the rotation at all.
  int MitDrehung = 0;
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const bool Offen = Runde % 2 == 1;
    // The graph is built to have the circuit, or in odd rounds the open path, so a result without
    // a path is an error here. It has 2 to 9 nodes and asks for 1 to 60 edges.
    const TGraph G = Eulerscher(Zufall, 2 + Runde % 8, 1 + Runde % 60, Offen);
    const TArt Art = Offen ? TArt("eulerweg") : TArt("eulerkreis");
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, Art);
    ASSERT_TRUE(E.Weg.has_value());
    ASSERT_EQ(NachgespielterWeg(E.Schritte), Kantenfolge(*E.Weg));
    bool Sackgasse = false;
    for (const TSchritt& S : E.Schritte) {
      // Gedreht wird nur in einer Sackgasse, und jedes Bild zeigt die benutzten Kanten.
      if (S.Art == TSchrittart::Drehung) {
        ASSERT_TRUE(Sackgasse);
      }
      // A rotation keeps the flag set because the next node may have no free edge either and
      // another rotation may follow. Any other step clears it.
      Sackgasse = S.Art == TSchrittart::Sackgasse || S.Art == TSchrittart::Drehung;
      MitDrehung += S.Art == TSchrittart::Drehung ? 1 : 0;
      if (S.Art == TSchrittart::Schritt) {
        // S.Kante counts lines from 1, the vector from 0. The edge just walked must be the one
        // marked as current.
        ASSERT_EQ(S.Bild.Kanten[std::size_t(S.Kante - 1)], TKantenart::Aktuell);
      }
    }
  }
  EXPECT_GT(MitDrehung, 50);
}

TEST(Schritte, TraversierungSchritteErgebenDenWald) {
  std::mt19937 Zufall(5);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const TGraph G = WilderGraph(Zufall, 1 + Runde % MaxKnoten, Runde % 60);
    const TMatrix M = G.Adjazenzmatrix();
    // Both searches go through the same checks: they differ in the order of their steps, but each
    // must find every node once and record its tree edges in result order.
    for (const bool Tief : {true, false}) {
      const TAnalyseergebnis E =
          AnalysiereSchrittweise(G, Tief ? TArt("tiefensuche") : TArt("breitensuche"));
      // Indexed by place, so slot 0 stays unused.
      std::vector<bool> Besucht(std::size_t(G.AnzKnoten) + 1, false);
      int Baumkante = 0;
      int Fertig = 0;
      // Starts below the first place, so a first root at place 1 passes the strict comparison.
      int Wurzel = 0;
      for (const TSchritt& S : E.Schritte) {
        switch (S.Art) {
          case TSchrittart::Start:
            ASSERT_GT(S.Von, Wurzel);  // Wurzeln aufsteigend, jede unbesucht
            ASSERT_FALSE(Besucht[std::size_t(S.Von)]);
            Wurzel = S.Von;
            Besucht[std::size_t(S.Von)] = true;
            break;
          case TSchrittart::Schritt:
            ++Baumkante;
            // The tree edge counted here and the entry in the path must match one by one,
            // including the direction from parent to child.
            ASSERT_EQ(S.Von, E.Weg->Kennung[Baumkante].Von);
            ASSERT_EQ(S.Nach, E.Weg->Kennung[Baumkante].Nach);
            ASSERT_FALSE(Besucht[std::size_t(S.Nach)]);
            Besucht[std::size_t(S.Nach)] = true;
            break;
          case TSchrittart::Uebersprungen:
            // Angesehen wird nur eine Kante, die es gibt, zu einem schon besuchten Knoten.
            ASSERT_GT(M[S.Von][S.Nach], 0);
            ASSERT_TRUE(Besucht[std::size_t(S.Nach)]);
            break;
          case TSchrittart::Rueckkehr:
          // The depth search reports a node as it leaves the stack, the breadth search as it
          // leaves the queue. Both are counted together, as only one of the two kinds fits each
          // search.
          case TSchrittart::Entnahme:
            ++Fertig;
            break;
          default:
            break;
        }
      }
      ASSERT_EQ(Baumkante, E.Weg->Liste.Anzahl);
      ASSERT_EQ(Fertig, G.AnzKnoten);  // jeder Knoten verlässt Stapel bzw. Schlange einmal
    }
  }
}

// Die Schritte spielen die eine Suche nach: jede Verlängerung am Weg, jeder Schnitt gezählt, der
// Kreis am Ende ist das Ergebnis; die Zähler stimmen auch über die Grenze der Aufzeichnung hinaus.
TEST(Schritte, HamiltonSchritteSindDieSuche) {
  std::mt19937 Zufall(8);
  for (int Runde = 0; Runde < 300; ++Runde) {
    SCOPED_TRACE(Runde);
    const TGraph G = WilderGraph(Zufall, 1 + Runde % 10, Runde % 40);
    const TMatrix M = G.Adjazenzmatrix();
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("hamilton"));
    // These counts come from a separate run without steps and serve as the reference for the
    // recorded one.
    const THamiltonzaehlung Z = ZaehleHamiltonsuche(G);
    // With room for only ten single steps most searches outgrow the protocol. The path and both
    // counters must still be those of the whole search, so counting cannot depend on what is still
    // being recorded.
    TProtokoll Knapp(10);
    THamiltonzaehlung Gezaehlt;
    const TWeg Knapper = HamiltonWeg(G, Knapp, Gezaehlt);
    ASSERT_TRUE(GleicherWeg(Knapper, *E.Weg));
    ASSERT_EQ(Gezaehlt.Wege, Z.Wege);
    ASSERT_EQ(Gezaehlt.Abgeschnitten, Z.Abgeschnitten);
    // The search starts at place 1, and the list holds places, not characters.
    std::vector<int> Pfad{1};
    std::int64_t Verlaengerungen = 0;
    std::int64_t Schnitte = 0;
    std::vector<int> Kreis;
    for (const TSchritt& S : E.Schritte) {
      // The search ends with the first circuit, so only the closing step and the reason may follow
      // it.
      ASSERT_TRUE(Kreis.empty() || S.Art == TSchrittart::Ende || S.Art == TSchrittart::Begruendung);
      if (S.Art == TSchrittart::Schritt) {
        ++Verlaengerungen;
        // Going back has no step of its own: the next extension simply starts further up the path.
        // With the path A, G, F, C and a step from G to C, everything behind G is dropped and C is
        // added, which leaves A, G, C.
        const auto Ab = std::find(Pfad.begin(), Pfad.end(), S.Von);
        ASSERT_NE(Ab, Pfad.end());  // verlängert wird am Weg, nach dem Zurückgehen
        Pfad.erase(Ab + 1, Pfad.end());
        ASSERT_EQ(std::count(Pfad.begin(), Pfad.end(), S.Nach), 0);
        ASSERT_GT(M[S.Von][S.Nach], 0);
        // Parallel edges make no difference to the search, so a step names the first line in the
        // list that joins the two nodes.
        ASSERT_EQ(S.Kante, ErsteKante(G, G.Knoten[S.Von], G.Knoten[S.Nach]));
        Pfad.push_back(S.Nach);
      } else if (S.Art == TSchrittart::Abgeschnitten) {
        ++Schnitte;
      } else if (S.Art == TSchrittart::Kreis) {
        ASSERT_EQ(Pfad.size(), std::size_t(G.AnzKnoten));
        // The last node must have an edge back to place 1. For a single node this is the entry on
        // the diagonal, so it needs a loop.
        ASSERT_GT(M[Pfad.back()][1], 0);
        Kreis = Pfad;
      }
    }
    const bool Vorab = std::any_of(E.Schritte.begin(), E.Schritte.end(), [](const TSchritt& S) {
      return S.Art == TSchrittart::Vorpruefung;
    });
    // The check before the search and the search itself exclude each other: either a simple reason
    // rules the circuit out and no path is counted, or at least the path of A alone is.
    ASSERT_EQ(Vorab, Z.Wege == 0);
    // Each extension makes one new path, and the path consisting of the first node alone counts as
    // well. The triangle has two extensions, A to C and C to B, and so 3 paths.
    ASSERT_EQ(Vorab ? 0 : Verlaengerungen + 1, Z.Wege);
    ASSERT_EQ(Schnitte, Z.Abgeschnitten);
    std::vector<int> Ergebnis;
    for (int j = 1; j <= E.Weg->Liste.Anzahl; ++j)
      Ergebnis.push_back(E.Weg->Kennung[j].Von);
    // Also covers the search without success: no Kreis step leaves the list empty, and then the
    // result must not hold an edge either.
    ASSERT_EQ(Ergebnis, Kreis);  // gezeigt wird der Kreis, bei dem die Suche endet
  }
}

// Ein Weg, ein Kreis: der letzte Schritt zählt in der Einzahl.
TEST(Schritte, HamiltonZaehltInDerEinzahl) {
  // Each pair holds a graph and the sentence of its Ende step. With one edge AB the paths are A
  // and A, B, so two are counted, and the circuit goes out and back over the same edge. In the
  // square, D is taken before B because the neighbours are tried from the highest place down.
  const std::pair<TGraph, const char*> Faelle[] = {
      {Graph("A", {}), "Die Suche ist fertig: 1 Weg ab A geprüft, kein Kreis gefunden."},
      {Graph("A", {"AA"}),
       "Die Suche ist fertig: 1 Weg ab A geprüft. Gezeigt wird der Kreis, den sie gefunden hat: "
       "A → A."},
      {Graph("AB", {"AB"}),
       "Die Suche ist fertig: 2 Wege ab A geprüft. Gezeigt wird der Kreis, den sie zuerst "
       "gefunden hat: A → B → A."},
      {Graph("AB", {}), "Die Suche ist fertig: 1 Weg ab A geprüft, kein Kreis gefunden."},
      // Ohne Schnitte nennt der Satz keine; vor der Suche zählt er keine Wege.
      {Graph("ABCD", {"AB", "BC", "CD", "DA"}),
       "Die Suche ist fertig: 4 Wege ab A geprüft. Gezeigt wird der Kreis, den sie zuerst "
       "gefunden hat: A → D → C → B → A."},
      {Graph("ABC", {"AB", "BC"}), "Damit steht ohne Suche fest: Es gibt keinen Hamiltonkreis."},
  };
  for (const auto& [G, Erwartet] : Faelle) {
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("hamilton"));
    // Finds the step by its kind, not by its index, because the number of steps before it differs
    // from graph to graph.
    const auto Ende = std::ranges::find(E.Schritte, TSchrittart::Ende, &TSchritt::Art);
    ASSERT_NE(Ende, E.Schritte.end()) << Erwartet;
    EXPECT_EQ(DeutscherText(Ende->Text), Erwartet);
  }
}

// Über der Grenze zählt die Suche nur noch; eine Zusammenfassung nennt die richtigen Zahlen und
// das Ergebnis bleibt dasselbe.
TEST(Schritte, AufzeichnungBleibtBegrenzt) {
  // The complete graph on ten nodes, built from its 45 pairs. Any order of the nodes is a circuit
  // here, so the order of choice alone decides the result: from A straight to J and then down to
  // B.
  const TGraph K10 = Graph("ABCDEFGHIJ", [] {
    std::vector<std::string> K;
    for (char a = 'A'; a <= 'J'; ++a)
      for (char b = static_cast<char>(a + 1); b <= 'J'; ++b)
        K.push_back({a, b});
    return K;
  }());
  EXPECT_EQ(Text(AnalysiereSchrittweise(K10, TArt("hamilton")).Weg->Liste, "-"),
            "AJ-JI-IH-HG-GF-FE-ED-DC-CB-BA-");
  // The Petersen graph has no Hamilton circuit although each node has three neighbours. The search
  // therefore has to run to its end and makes far more steps than the limit of 20 lets through.
  const TGraph Petersen = Graph("ABCDEFGHIJ", {"AB", "BC", "CD", "DE", "EA", "AF", "BG", "CH", "DI",
                                               "EJ", "FH", "HJ", "JG", "GI", "IF"});
  const THamiltonzaehlung Z = ZaehleHamiltonsuche(Petersen);
  const TAnalyseergebnis Knapp = AnalysiereSchrittweise(Petersen, TArt("hamilton"), {}, 20);
  ASSERT_EQ(Knapp.Schritte.size(), 20u + 3u);  // Zusammenfassung, Ende, Begründung
  ASSERT_EQ(Knapp.Schritte[20].Art, TSchrittart::Ausgelassen);
  // Starts at 1 for the path of A alone, which is counted although no Schritt step stands for it.
  // Extensions and cuts among the first 20 steps are then subtracted from the totals to get the
  // numbers that the summary gives for the rest.
  std::int64_t Wege = 1;
  std::int64_t Schnitte = 0;
  for (std::size_t i = 0; i < 20; ++i) {
    Wege += Knapp.Schritte[i].Art == TSchrittart::Schritt ? 1 : 0;
    Schnitte += Knapp.Schritte[i].Art == TSchrittart::Abgeschnitten ? 1 : 0;
  }
  EXPECT_EQ(DeutscherText(Knapp.Schritte[20].Text),
            "Hier endet die Aufzeichnung der Einzelschritte. Danach prüfte die Suche noch " +
                Zahltext(Z.Wege - Wege) + " weitere Wege und schnitt " +
                Zahltext(Z.Abgeschnitten - Schnitte) + " weitere ab; insgesamt " +
                Zahltext(Z.Wege) + " Wege, " + Zahltext(Z.Abgeschnitten) + " davon abgeschnitten.");
  // The reason must not suffer from the limit: it equals that of the run without recording.
  EXPECT_EQ(Knapp.Begruendung, Analysiere(Petersen, TArt("hamilton")).Begruendung);

  // Dieselbe Grenze gilt für jede Analyse; darüber steht ein allgemeiner Hinweis.
  std::mt19937 Zufall(3);
  // Uses the full edge list, so the steps of the circuit are sure to exceed the limit of 20.
  const TGraph Gross = Eulerscher(Zufall, 10, MaxKanten, false);
  const TAnalyseergebnis Voll = AnalysiereSchrittweise(Gross, TArt("eulerkreis"));
  const TAnalyseergebnis KnappEuler = AnalysiereSchrittweise(Gross, TArt("eulerkreis"), {}, 20);
  EXPECT_TRUE(GleicherWeg(*KnappEuler.Weg, *Voll.Weg));
  EXPECT_EQ(KnappEuler.Schritte.size(), 20u + 3u);  // Hinweis, Ende, Begründung
  EXPECT_EQ(KnappEuler.Schritte[20].Art, TSchrittart::Ausgelassen);
}

struct TSchrittfall {
  const char* Name;
  TArt Art;
  // Each character is one node, and its position gives the place, starting with 1.
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::vector<std::string> Texte;  // die Sätze der Schritte in ihrer Folge
};

// GoogleTest prints this name when a case fails; without the overload it would show the raw bytes
// of the struct.
void PrintTo(const TSchrittfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Schrittfolgen : public testing::TestWithParam<TSchrittfall> {};

TEST_P(Schrittfolgen, WieDerAlgorithmusVorgeht) {
  const TSchrittfall& F = GetParam();
  // Compares the whole list of sentences, so a missing, additional or swapped step fails just as a
  // changed word does.
  EXPECT_EQ(Schritttexte(AnalysiereSchrittweise(Graph(F.Knoten, F.Kanten), F.Art)), F.Texte);
}

// Some numbers in the sentences can be checked by hand. In the existence case the loop AA gives A
// two and AB one more, so its degree is 3. In the long Hamilton case 13 extensions and the path of
// A alone make 14 paths. In the matrix case with the space, node A is paired with the 8 free
// places 3 to 10 in both directions, which makes 16 entries. The order of the edge lines matters
// for the Euler cases, since the path takes the last free line first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Schrittfolgen,
    testing::Values(
        // Der Weg AC, CB, BA schließt sich bei A; zweimal drehen, dann geht es bei B weiter.
        TSchrittfall{"EulerkreisMitDrehungen",
                     TArt("eulerkreis"),
                     "ABCDE",
                     {"BD", "DE", "EB", "AB", "BC", "CA"},
                     {("Zuerst die Prüfung: Alle Knoten haben geraden Grad, und alle Kanten hängen "
                       "zusammen, also gibt es einen Eulerkreis."),
                      ("Der Weg beginnt beim ersten Knoten, A. Von den freien Kanten am aktuellen "
                       "Knoten nimmt er jeweils die letzte der Liste."),
                      "Von A über AC nach C.", "Von C über CB nach B.", "Von B über BA nach A.",
                      "Sackgasse: An A ist keine Kante mehr frei.",
                      "Drehen: Der erste Schritt AC rückt ans Ende, der Weg steht jetzt in C.",
                      "Auch an C ist keine Kante frei.",
                      "Drehen: Der erste Schritt CB rückt ans Ende, der Weg steht jetzt in B.",
                      "Von B über BE nach E.", "Von E über ED nach D.", "Von D über DB nach B.",
                      "Alle Kanten sind benutzt: Der Eulerkreis ist fertig.",
                      "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen."}},
        TSchrittfall{"EulerwegMitHilfskante",
                     TArt("eulerweg"),
                     "ABC",
                     {"AB", "BC"},
                     {("Zuerst die Prüfung: Genau A und C haben ungeraden Grad, und alle Kanten "
                       "hängen zusammen, also gibt es einen Eulerweg von A nach C."),
                      ("Gedacht kommt eine Hilfskante von C nach A dazu und steht als erster "
                       "Schritt im Weg: So haben alle Knoten geraden Grad, und es geht weiter wie "
                       "beim Eulerkreis. Der Weg steht in A; von den freien Kanten nimmt er "
                       "jeweils die letzte der Liste."),
                      "Von A über AB nach B.", "Von B über BC nach C.",
                      ("Alle Kanten sind benutzt. Die Hilfskante [CA] fällt weg: Der Eulerweg "
                       "beginnt hinter ihr in A und endet vor ihr in C."),
                      ("Genau A und C haben ungeraden Grad, und alle Kanten hängen zusammen: Der "
                       "Eulerweg beginnt in A und endet in C.")}},
        TSchrittfall{
            "ExistenzMitSchlingeUndLosemEnde",
            TArt("existenz"),
            "AB",
            {"AA", "AB", "BX"},
            {"A hat Grad 3: ungerade. Jede Schlinge zählt zweimal.", "B hat Grad 2: gerade.",
             "Das lose Kantenende X (kein Knoten der Liste) hat Grad 1: ungerade.",
             "Alle Kanten hängen zusammen: {A, B, X}.",
             ("Ungeraden Grad haben: A (3), X (1); darunter lose Kantenenden, die keine "
              "Knoten der Liste sind: X. Ein Eulerkreis braucht an jedem Knoten geraden "
              "Grad. Weil genau zwei ungerade sind und alle Kanten zusammenhängen, gibt "
              "es aber einen Eulerweg von A nach X (Finde Eulerweg).")}},
        TSchrittfall{"TiefensucheMitStapel",
                     TArt("tiefensuche"),
                     "ABC",
                     {"AB", "CA"},
                     {("Neuer Baum ab A, dem ersten unbesuchten Knoten: A ist besucht und kommt "
                       "auf den Stapel."),
                      ("Von A über AB nach B: Baumkante. B ist jetzt besucht und liegt oben auf "
                       "dem Stapel."),
                      "Von B aus führt BA zu A, schon besucht: übergangen.",
                      ("B hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen: "
                       "zurück zu A."),
                      ("Von A über AC nach C: Baumkante. C ist jetzt besucht und liegt oben auf "
                       "dem Stapel."),
                      "Von C aus führt CA zu A, schon besucht: übergangen.",
                      ("C hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen: "
                       "zurück zu A."),
                      ("A hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen; der "
                       "Stapel ist leer, der Baum ab A ist fertig."),
                      "Alle Knoten sind besucht. Baumkanten in ihrer Folge: AB, AC."}},
        TSchrittfall{"BreitensucheMitSchlange",
                     TArt("breitensuche"),
                     "ABC",
                     {"BC", "AB"},
                     {("Neuer Baum ab A, dem ersten unbesuchten Knoten: A ist besucht und kommt "
                       "in die Schlange."),
                      ("A kommt vorn aus der Schlange; seine Nachbarn werden der Reihe nach "
                       "angesehen."),
                      ("Von A über AB nach B: Baumkante. B ist jetzt besucht und kommt hinten in "
                       "die Schlange."),
                      ("B kommt vorn aus der Schlange; seine Nachbarn werden der Reihe nach "
                       "angesehen."),
                      "Von B aus führt BA zu A, schon besucht: übergangen.",
                      ("Von B über BC nach C: Baumkante. C ist jetzt besucht und kommt hinten in "
                       "die Schlange."),
                      ("C kommt vorn aus der Schlange; seine Nachbarn werden der Reihe nach "
                       "angesehen."),
                      "Von C aus führt CB zu B, schon besucht: übergangen.",
                      "Alle Knoten sind besucht. Baumkanten in ihrer Folge: AB, BC."}},
        TSchrittfall{"HamiltonDreieck",
                     TArt("hamilton"),
                     "ABC",
                     {"AB", "BC", "CA"},
                     {("Die Suche beginnt bei A, dem ersten Knoten. Sie nimmt die Nachbarn von "
                       "der höchsten Stelle der Liste abwärts und hört beim ersten Kreis auf: Es "
                       "ist der, den das Programm zeigt. Einen Weg, der zu keinem Kreis mehr "
                       "führen kann, schneidet sie ab."),
                      "Von A über AC nach C.", "Von C über CB nach B.",
                      ("Kreis gefunden: A → C → B → A. Weil die Suche die Nachbarn von der "
                       "höchsten Stelle abwärts nimmt, ist er der erste in dieser Folge; die "
                       "Suche endet hier."),
                      ("Die Suche ist fertig: 3 Wege ab A geprüft. Gezeigt wird der Kreis, den "
                       "sie zuerst gefunden hat: A → C → B → A."),
                      ("A → C → B → A besucht jeden Knoten genau einmal und kehrt über die Kante "
                       "BA zu A zurück. Es ist der einzige Hamiltonkreis; die Suche nimmt die "
                       "Nachbarn von der höchsten Stelle abwärts und zeigt ihn in der Richtung, "
                       "in der sie ihn so zuerst findet.")}},
        // Abgeschnitten wird, wo ein Knoten nur noch die Enden des Wegs hat und wo die Suche einen
        // Stand schon kennt; der Kreis, bei dem sie endet, ist der größte.
        TSchrittfall{
            "HamiltonMitSchnitten",
            TArt("hamilton"),
            "ABCDEFG",
            {"AB", "AD", "AF", "AG", "BC", "BG", "CD", "CE", "CF", "CG", "DE", "FG"},
            {("Die Suche beginnt bei A, dem ersten Knoten. Sie nimmt die Nachbarn von der höchsten "
              "Stelle der Liste abwärts und hört beim ersten Kreis auf: Es ist der, den das "
              "Programm zeigt. Einen Weg, der zu keinem Kreis mehr führen kann, schneidet sie ab."),
             "Von A über AG nach G.",
             "Von G über GF nach F.",
             "Von F über FC nach C.",
             ("Abgeschnitten: B hat nur noch die beiden Enden des Wegs, C und A, als freie "
              "Nachbarn. Der Kreis schlösse sich über B, bevor er D, E erreicht."),
             "Zurück bis G, dann über GC nach C.",
             ("Abgeschnitten: B hat nur noch die beiden Enden des Wegs, C und A, als freie "
              "Nachbarn. Der Kreis schlösse sich über B, bevor er D, E, F erreicht."),
             "Zurück bis G, dann über GB nach B.",
             "Von B über BC nach C.",
             ("Abgeschnitten: F hat nur noch die beiden Enden des Wegs, C und A, als freie "
              "Nachbarn. Der Kreis schlösse sich über F, bevor er D, E erreicht."),
             "Zurück bis A, dann über AF nach F.",
             "Von F über FG nach G.",
             "Von G über GC nach C.",
             ("Abgeschnitten: Mit denselben besuchten Knoten (A, C, F, G) stand die Suche schon "
              "einmal in C, auf einem anderen Weg; von dort führte keiner zum Kreis, und der Rest "
              "ist derselbe."),
             "Zurück bis G, dann über GB nach B.",
             "Von B über BC nach C.",
             "Von C über CE nach E.",
             "Von E über ED nach D.",
             ("Kreis gefunden: A → F → G → B → C → E → D → A. Weil die Suche die Nachbarn von der "
              "höchsten Stelle abwärts nimmt, ist er der erste in dieser Folge; die Suche endet "
              "hier."),
             ("Die Suche ist fertig: 14 Wege ab A geprüft, 4 davon abgeschnitten. Gezeigt wird der "
              "Kreis, den sie zuerst gefunden hat: A → F → G → B → C → E → D → A."),
             ("A → F → G → B → C → E → D → A besucht jeden Knoten genau einmal und kehrt über die "
              "Kante DA zu A zurück. Es gibt 2 verschiedene Hamiltonkreise; die Suche nimmt die "
              "Nachbarn von der höchsten Stelle abwärts und zeigt den ersten, den sie so "
              "findet.")}},
        // Ein einfacher Grund schließt den Kreis schon vor der Suche aus.
        TSchrittfall{"HamiltonVorab",
                     TArt("hamilton"),
                     "ABC",
                     {"AB", "BC", "CC"},
                     {("Vor der Suche: A hat nur einen Nachbarn, B; ein Hamiltonkreis braucht an "
                       "jedem Knoten zwei verschiedene."),
                      "Damit steht ohne Suche fest: Es gibt keinen Hamiltonkreis.",
                      ("A hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten über "
                       "eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
                       "Schlingen und Mehrfachkanten helfen dabei nicht.")}},
        // Schlinge, Mehrfachkante und loses Ende sagen je, was sie mit der Matrix tun.
        TSchrittfall{"MatrixSchlingeMehrfachLosesEnde",
                     TArt("adjazenzmatrix"),
                     "AB",
                     {"AA", "AB", "BA", "AX"},
                     {("Alle Einträge beginnen mit 0. Jede Kantenzeile setzt die Einträge ihrer "
                       "beiden Knoten auf 1, in beiden Richtungen."),
                      "Schlinge AA setzt [A, A] auf der Diagonale auf 1.",
                      "Kante AB setzt [A, B], [B, A] auf 1.",
                      ("Kante BA ist eine Mehrfachkante und ändert nichts: Bei [A, B], [B, A] "
                       "steht schon 1; die Matrix zählt keine Kanten."),
                      ("Kante AX trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste "
                       "(fehlend: X)."),
                      ("Alle Kantenzeilen sind eingetragen; jeder andere Eintrag bleibt 0. Das "
                       "Gitter zeigt die Zeilen und Spalten der Knoten der Liste.")}},
        // Das Leerzeichen der Kante passt zu den freien Plätzen 3 .. 10.
        TSchrittfall{"MatrixLeerzeichenFreiePlaetze",
                     TArt("adjazenzmatrix"),
                     "AB",
                     {"A "},
                     {("Alle Einträge beginnen mit 0. Jede Kantenzeile setzt die Einträge ihrer "
                       "beiden Knoten auf 1, in beiden Richtungen."),
                      ("Kante A␣ trägt ins Gitter nichts ein: Nicht jedes Ende ist ein Knoten der "
                       "Liste (fehlend: ␣). Ihr Leerzeichen passt aber zu freien Plätzen: 16 "
                       "Einträge, die das Gitter nicht zeigt, werden 1."),
                      ("Alle Kantenzeilen sind eingetragen; jeder andere Eintrag bleibt 0. Das "
                       "Gitter zeigt die Zeilen und Spalten der Knoten der Liste.")}}),
    [](const testing::TestParamInfo<TSchrittfall>& I) { return std::string(I.param.Name); });

// Sätze und Bild nennen jeden Knoten gleich; auch NBSP und SHY bleiben im Satz sichtbar.
TEST(Schritte, NennenKnotenWieDasBild) {
  // The counter is an int because a char could not reach 256 and the loop would not end. Every
  // byte value is compared, including control characters and the upper half.
  for (int c = 0; c < 256; ++c)
    ASSERT_EQ(Zeichenname(static_cast<char>(c)), Bildzeichen(static_cast<char>(c))) << c;
  // Two nodes with one byte each, joined by a single edge, so both have degree 1 and each gets a
  // sentence with its name.
  const auto Schritte =
      AnalysiereSchrittweise(Graph("\xa0\xad", {"\xa0\xad"}), TArt("existenz")).Schritte;
  // Must stop the test when it fails, since the next lines read the first two steps by index.
  ASSERT_GE(Schritte.size(), 2u);
  EXPECT_EQ(DeutscherText(Schritte[0].Text), "NBSP hat Grad 1: ungerade.");
  EXPECT_EQ(DeutscherText(Schritte[1].Text), "SHY hat Grad 1: ungerade.");
}

// Der Satz zum Anfang des Eulerkreises nennt die Regel, nach der der Anfang gewählt ist.
struct TStartfall {
  const char* Name;
  std::string Knoten;
  std::vector<std::string> Kanten;
  // Only the part that differs between the cases; the test adds the shared ending before it
  // compares.
  std::string Satz;  // ohne den gemeinsamen Schluss über die letzte freie Kante
  // The result text, in which each edge is written in the direction of travel and followed by a
  // hyphen.
  std::string Weg;
};

void PrintTo(const TStartfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Startsaetze : public testing::TestWithParam<TStartfall> {};

TEST_P(Startsaetze, NennenDieGewaehlteRegel) {
  const TStartfall& F = GetParam();
  const TGraph G = Graph(F.Knoten, F.Kanten);
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("eulerkreis"));
  const auto Start = std::ranges::find(E.Schritte, TSchrittart::Start, &TSchritt::Art);
  // Stops here if there is no start step, because the iterator is dereferenced right below.
  ASSERT_NE(Start, E.Schritte.end());
  EXPECT_EQ(
      DeutscherText(Start->Text),
      F.Satz + " Von den freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste.");
  EXPECT_EQ(DeutscherText(E.Text), F.Weg);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Startsaetze,
    testing::Values(
        TStartfall{"ErsterKnoten",
                   "ABC",
                   {"AB", "BC", "CA"},
                   "Der Weg beginnt beim ersten Knoten, A.",
                   "AC-CB-BA-"},
        TStartfall{"ErsterMitKante",
                   "DABC",
                   {"AB", "BC", "CA"},
                   "Der erste Knoten hat keine Kante; der Weg beginnt bei A, dem ersten Knoten "
                   "mit einer.",
                   "AC-CB-BA-"},
        // B steht auf zwei Plätzen und ist doch ein Knoten der Liste.
        TStartfall{"ErsterMitKanteDoppelt",
                   "ABB",
                   {"BB"},
                   "Der erste Knoten hat keine Kante; der Weg beginnt bei B, dem ersten Knoten "
                   "mit einer.",
                   "BB-"},
        TStartfall{"ErstesEnde",
                   "AB",
                   {"XY", "YX"},
                   "Kein Knoten der Liste hat eine Kante; der Weg beginnt am ersten Ende der "
                   "ersten Kante, X.",
                   "XY-YX-"},
        // Ohne Knoten beginnt der Weg beim Leerzeichen des freien ersten Platzes, nicht bei X.
        TStartfall{"FreierPlatz",
                   "",
                   {"X ", " X"},
                   "Die Liste hat keine Knoten; der erste Platz ist frei, und sein Leerzeichen "
                   "passt zu einer Kante. Der Weg beginnt dort, bei ␣.",
                   " X-X -"}),
    [](const testing::TestParamInfo<TStartfall>& I) { return std::string(I.param.Name); });

// Die Tafel neben dem Bild hält, was der Algorithmus hält.
TEST(Schritte, TafelZeigtStapelSchlangeUndTeilkreis) {
  const TGraph G = Beispielgraph();
  // Turns the data lines of one step into German sentences, so that the comparisons below can be
  // read as they appear beside the picture.
  const auto Tafel = [](const TSchritt& S) {
    std::vector<std::string> Zeilen;
    for (const TMeldung& M : S.Bild.Daten)
      Zeilen.push_back(DeutscherText(M));
    return Zeilen;
  };
  const auto Tief = AnalysiereSchrittweise(G, TArt("tiefensuche")).Schritte;
  // Nach der fünften Baumkante: der Stapel ist der Pfad A, B, C, E, F, D.
  const auto Fuenfte = std::ranges::find_if(
      Tief, [](const TSchritt& S) { return S.Art == TSchrittart::Schritt && S.Nach == 4; });
  // The search looks for the step that reaches place 4, which is D; without one there is nothing
  // to dereference.
  ASSERT_NE(Fuenfte, Tief.end());
  EXPECT_EQ(Tafel(*Fuenfte), (std::vector<std::string>{"Stapel (unten … oben): A, B, C, E, F, D",
                                                       "Besucht: A, B, C, D, E, F",
                                                       "Baumkanten: AB, BC, CE, EF, FD"}));
  const auto Breit = AnalysiereSchrittweise(G, TArt("breitensuche")).Schritte;
  // Index 5 follows from the order of the steps: start, A taken from the queue, then AB, AC, AD
  // and AE. A has already left the queue, so it is missing there but still counts as visited.
  EXPECT_EQ(Tafel(Breit[5]),
            (std::vector<std::string>{"Schlange (vorn … hinten): B, C, D, E",
                                      "Besucht: A, B, C, D, E", "Baumkanten: AB, AC, AD, AE"}));
  // The same graph as in the case with rotations above. Its steps are check, start, AC, CB, BA,
  // dead end, rotation, second dead end and second rotation, so index 8 is the moment after the
  // second rotation.
  const auto Kreis = AnalysiereSchrittweise(Graph("ABCDE", {"BD", "DE", "EB", "AB", "BC", "CA"}),
                                            TArt("eulerkreis"))
                         .Schritte;
  // Nach der zweiten Drehung: der Teilkreis steht in B, drei Kanten sind frei.
  EXPECT_EQ(Tafel(Kreis[8]), (std::vector<std::string>{"Weg: BA-AC-CB-", "Freie Kanten: BD, DE, EB",
                                                       "Aktueller Knoten: B"}));
  // One arrow for each edge walked so far; the three free edges have none.
  EXPECT_EQ(Kreis[8].Bild.Pfeile.size(), 3u);
  EXPECT_EQ(Kreis[8].Bild.Pfeile[0].Kante, 4);  // BA ist Kantenzeile 4 und jetzt Schritt 1
  // Index 1 is place 2, so B, where the path stands after the rotation, is marked as the current
  // node.
  EXPECT_EQ(Kreis[8].Bild.Knoten[1], TKnotenart::Aktuell);
}

}  // namespace
