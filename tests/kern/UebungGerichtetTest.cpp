#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "algorithmen/Topologisch.h"
#include "dateien/Beispiele.h"
#include "texte/Fehler.h"
#include "uebung/Arbeitsblatt.h"
#include "uebung/Uebung.h"

// Üben auf Pfeilen: Matrix, Suchen, Dijkstra und die topologische Reihenfolge im gerichteten
// Graphen, mit den Gründen, die ein Schüler dort braucht.

namespace {

TGraph Pfeile(std::string_view Knoten, std::initializer_list<std::string_view> Kanten) {
  TGraph G = Graph(Knoten, Kanten);
  G.Gerichtet = true;
  return G;
}

std::u32string U32(std::string_view Ascii) {
  return {Ascii.begin(), Ascii.end()};
}

TZug Knotenzug(int p) {
  TZug Z;
  Z.Platz = p;
  return Z;
}

// Die topologische Reihenfolge gibt es nur mit Pfeilen und ohne Kreis; sonst sagt die Übung warum.
TEST(UebungTopologisch, UntauglichMitGrund) {
  for (const auto& [G, Text] : std::vector<std::pair<TGraph, std::string>>{
           {Graph("ABC", {"AB", "BC"}),
            "Eine topologische Reihenfolge gibt es nur in einem gerichteten Graphen"},
           {Pfeile("ABCD", {"AB", "BC", "CD", "DB"}),
            "Der Graph hat den Kreis B → C → D → B: Keine Reihenfolge stellt jeden seiner Knoten "
            "hinter den vorigen"}}) {
    try {
      const TUebung U(TArt("topologisch"), G);
      ADD_FAILURE() << "angenommen: " << Text;
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::NichtZuUeben);
      EXPECT_EQ(DeutscherText(F.Meldung), Text);
      EXPECT_FALSE(F.Hinweis.Leer());
    }
  }
}

// Auf zufälligen Graphen ohne Kreis nimmt die Übung genau die Folgen an, in denen jeder Pfeil
// vorwärts zeigt (alle Folgen durchprobiert), und ihre Tipps ergeben die Reihenfolge nach Kahn.
TEST(UebungTopologisch, GenauDieErlaubtenFolgen) {
  std::mt19937 Zufall(26);
  for (int Fall = 0; Fall < 40; ++Fall) {
    const int n = 1 + Fall % 5;
    std::vector<std::string> Kanten;
    for (int k = 0; k < Fall % 8; ++k) {
      int a = std::uniform_int_distribution<int>(1, n)(Zufall);
      int b = std::uniform_int_distribution<int>(1, n)(Zufall);
      if (a == b) continue;
      if (a > b) std::swap(a, b);
      // Vorwärts in einer gemischten Folge der Namen: ohne Kreis, aber nicht alphabetisch.
      Kanten.push_back(std::string{static_cast<char>('A' + n - a), static_cast<char>('A' + n - b)});
    }
    TGraph G = Graph(std::string("ABCDE").substr(0, static_cast<std::size_t>(n)), Kanten);
    G.Gerichtet = true;
    std::vector<int> Folge(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      Folge[static_cast<std::size_t>(i)] = i + 1;
    do {
      std::vector<int> Stelle(static_cast<std::size_t>(n) + 1);
      for (int i = 0; i < n; ++i)
        Stelle[static_cast<std::size_t>(Folge[static_cast<std::size_t>(i)])] = i;
      bool Vorwaerts = true;
      for (int k = 1; k <= G.AnzKanten; ++k) {
        Vorwaerts =
            Vorwaerts && Stelle[static_cast<std::size_t>(G.Kanten[k].Knoten1 - 'A' + 1)] <
                             Stelle[static_cast<std::size_t>(G.Kanten[k].Knoten2 - 'A' + 1)];
      }
      TUebung U(TArt("topologisch"), G);
      bool Angenommen = true;
      for (const int p : Folge)
        Angenommen = Angenommen && U.Ziehe(Knotenzug(p)).Erlaubt;
      EXPECT_EQ(Angenommen && U.Fertig(), Vorwaerts) << "Fall " << Fall;
    } while (std::next_permutation(Folge.begin(), Folge.end()));
    TUebung U(TArt("topologisch"), G);
    std::vector<int> Getippt;
    while (const std::optional<TZug> T = U.Pruefer().Tipp()) {
      ASSERT_TRUE(U.Ziehe(*T).Erlaubt);
      Getippt.push_back(T->Platz);
    }
    EXPECT_EQ(Getippt, TopologischeReihenfolge(G).Reihenfolge) << "Fall " << Fall;
  }
}

// Gerichtet endet die Suche bei den erreichbaren Knoten und sagt, wie viele es nicht sind.
TEST(UebungSuche, GerichtetNurDieErreichbaren) {
  TUebung U(TArt("breitensuche"), Pfeile("ABCD", {"AB", "CA", "DC"}));
  EXPECT_TRUE(U.Tippe(U32("AB")).Erlaubt);
  EXPECT_TRUE(U.Fertig());
  EXPECT_EQ(Zusammenfassungstext(U.Zusammenfassung(), DeutscherText),
            "Geschafft: alle 2 Knoten, die von A aus entlang der Pfeile erreichbar sind, in der "
            "richtigen Reihenfolge; 2 nicht erreichbar, ohne Fehler.");
}

// Dijkstra auf den Einbahnstraßen: von F zurück nach A geht es über E und D, Distanz 8; die
// Tipps kommen ohne Fehler dorthin.
TEST(UebungDijkstra, EntlangDerEinbahnstrassen) {
  const auto B = std::ranges::find_if(Beispiele(), [](const TBeispiel& E) {
    return std::string(E.Datei) == "einbahnstrassen.txt";
  });
  ASSERT_NE(B, Beispiele().end());
  TUebung U(TArt("dijkstra"), Beispielgraph(*B), {6, 1});
  std::int64_t NachA = -1;
  while (const std::optional<TZug> T = U.Pruefer().Tipp()) {
    ASSERT_TRUE(U.Ziehe(*T).Erlaubt);
    if (T->MitDistanz && T->Platz == 1) NachA = T->Distanz;
  }
  EXPECT_TRUE(U.Fertig());
  EXPECT_EQ(U.Fehler(), 0);
  EXPECT_EQ(NachA, 8000);
}

// Auf dem Arbeitsblatt bekommt die topologische Reihenfolge erzeugte Graphen mit Pfeilen ohne
// Kreis, in beiden Gruppen, und die Lösung nennt eine Reihenfolge.
TEST(UebungTopologisch, ArbeitsblattMitPfeilen) {
  TBlattauftrag Auftrag;
  Auftrag.Analysen = LiesAufgabenliste("topologisch,tiefensuche");
  Auftrag.Nummer = 4711;
  Auftrag.Gruppen = 2;
  for (const TArbeitsblatt& B : ErstelleArbeitsblaetter(Auftrag, DeutscherText)) {
    const TBlattaufgabe& T = B.Aufgaben.front();
    EXPECT_TRUE(T.Graph.Gerichtet);
    EXPECT_TRUE(T.Loesung.Antwort.value_or(false));
    EXPECT_FALSE(B.Aufgaben.back().Graph.Gerichtet);
  }
}

}  // namespace
