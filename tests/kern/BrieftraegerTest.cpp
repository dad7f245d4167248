#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "analysen/Analyse.h"
#include "analysen/AnalyseBrieftraeger.h"
#include "texte/Fehler.h"

namespace {

TArt Brieftraeger() {
  return {"brieftraeger"};
}

const TBrieftraegerergebnis& Nutzlast(const TAnalyseergebnis& E) {
  return NutzlastVon<TBrieftraegerergebnis>(E);
}

// Das Lehrbuchbeispiel: vier ungerade Knoten A, B, C, D, drei Paarungen.
TGraph Viereck() {
  return Graph("ABCDE", {"AB 8", "AC 6", "AD 4", "BC 5", "BE 3", "CD 7", "CE 2", "DE 9"});
}

TEST(Brieftraeger, ViereckWieInDerPruefung) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(Viereck(), Brieftraeger());
  EXPECT_EQ(DeutscherText(E.Text),
            "Beste Paarung AD + BE, wiederholt: AD, BE. Kürzeste geschlossene Route, 44 + 7 = 51 "
            "lang: A–B–C–A–D–C–E–B–E–D–A. Darf sie an einem anderen Knoten enden, bleibt AD "
            "ungepaart: Länge 47.");
  const std::vector<std::string> S = Schritttexte(E);
  ASSERT_EQ(S.size(), 12U);
  EXPECT_EQ(S[0],
            "Alle Kanten zusammen wiegen 44. Zu paaren sind die Knoten ungeraden Grades: A, B, D, "
            "E. An jedem muss die Route eine Kante wiederholen.");
  // Gleich lang über C und direkt: der zuerst gefundene Weg bleibt.
  EXPECT_EQ(S[6], "Kürzester Weg von D nach E (Dijkstra): D–E, Länge 9.");
  // Die drei Paarungen der Prüfung, in ihrer Folge.
  EXPECT_EQ(S[7], "Paarung AB + DE: 8 + 9 = 17.");
  EXPECT_EQ(S[8], "Paarung AD + BE: 4 + 3 = 7.");
  EXPECT_EQ(S[9], "Paarung AE + BD: 8 + 12 = 20.");
  EXPECT_EQ(
      S[10],
      "Am kürzesten ist AD + BE mit 7. Wiederholt werden AD, BE: Die Route ist 44 + 7 = 51 lang.");
  // Die Tafel: jede Paarung mit ihrer Summe, die beste im Kasten; im Bild die wiederholten
  // Kanten betont, die Route nummeriert (zehn Schritte, AD und BE je zweimal).
  const TTabelle& T = E.Bild.Tabelle;
  ASSERT_EQ(T.Zeilen.size(), 3U);
  EXPECT_EQ(T.Zeilen[1], (std::vector<TZelle>{"AD + BE", "4 + 3 = 7"}));
  EXPECT_EQ(T.Zellart(1, 0), TZellart::Hervorgehoben);
  EXPECT_EQ(T.Zellart(0, 0), TZellart::Normal);
  EXPECT_EQ(E.Bild.Kantenart(3), TKantenart::Betont);  // AD
  EXPECT_EQ(E.Bild.Kantenart(1), TKantenart::Normal);  // AB
  EXPECT_EQ(E.Bild.Pfeile.size(), 10U);
  EXPECT_EQ(E.Bild.Knotenart(3), TKnotenart::Normal);  // C: gerader Grad
  EXPECT_EQ(E.Bild.Knotenart(4), TKnotenart::Ungerade);
  EXPECT_EQ(E.Gewicht, 51000);
  EXPECT_EQ(Nutzlast(E).OffenLaenge, 47000);

  // Mit Ziel: von A nach D bleiben A und D ungepaart, nur BE wird wiederholt.
  const TAnalyseergebnis Offen = Analysiere(Viereck(), Brieftraeger(), {1, 4});
  EXPECT_EQ(DeutscherText(Offen.Text),
            "Beste Paarung BE, wiederholt: BE. Kürzeste Route, 44 + 3 = 47 lang: "
            "A–B–C–A–D–C–E–B–E–D.");
}

// Gleich kurze Paarungen: die Begründung nennt alle, denn jede ist eine richtige Antwort.
TEST(Brieftraeger, GleichKurzePaarungenNenntDieBegruendung) {
  const TAnalyseergebnis E =
      Analysiere(Graph("ABCD", {"AB 1", "BC 1", "CD 1", "DA 1"}), Brieftraeger(), {});
  EXPECT_EQ(DeutscherText(E.Begruendung),
            "Jeder Knoten hat geraden Grad: Ein Eulerkreis geht jede Kante genau einmal, kürzer "
            "geht es nicht.");
  const TAnalyseergebnis K4 = Analysiere(
      Graph("ABCD", {"AB 1", "AC 1", "AD 1", "BC 1", "BD 1", "CD 1"}), Brieftraeger(), {});
  EXPECT_EQ(DeutscherText(K4.Begruendung),
            "Die wiederholten Kanten verbinden die zu paarenden Knoten paarweise, jedes Paar "
            "höchstens so kurz wie sein kürzester Weg. Von allen 3 Paarungen ist keine kürzer "
            "als AB + CD (2); ebenso kurz und ebenso richtig: AC + BD, AD + BC.");
}

// Unabhängig nachgerechnet: die Entfernungen zwischen Zeichen nach Floyd–Warshall, die
// ungeraden Knoten aus den Graden, die beste Paarung durch Ausprobieren aller Paarungen.
struct TNachrechnung {
  std::string Zeichen;
  std::vector<std::vector<std::int64_t>> D;
};

TNachrechnung Entfernungen(const TGraph& G) {
  TNachrechnung N;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (N.Zeichen.find(G.Knoten[i]) == std::string::npos) N.Zeichen += G.Knoten[i];
  }
  const std::size_t n = N.Zeichen.size();
  const std::int64_t Weit = std::numeric_limits<std::int64_t>::max() / 4;
  N.D.assign(n, std::vector<std::int64_t>(n, Weit));
  for (std::size_t i = 0; i < n; ++i)
    N.D[i][i] = 0;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const std::size_t a = N.Zeichen.find(G.Kanten[k].Knoten1);
    const std::size_t b = N.Zeichen.find(G.Kanten[k].Knoten2);
    N.D[a][b] = std::min(N.D[a][b], G.Gewichte[k].Tausendstel);
    N.D[b][a] = std::min(N.D[b][a], G.Gewichte[k].Tausendstel);
  }
  for (std::size_t m = 0; m < n; ++m) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j)
        N.D[i][j] = std::min(N.D[i][j], N.D[i][m] + N.D[m][j]);
    }
  }
  return N;
}

std::int64_t KleinstePaarung(const TNachrechnung& N, std::vector<std::size_t> Rest) {
  if (Rest.empty()) return 0;
  const std::size_t a = Rest.back();
  Rest.pop_back();
  std::int64_t Beste = std::numeric_limits<std::int64_t>::max();
  for (std::size_t j = 0; j < Rest.size(); ++j) {
    std::vector<std::size_t> Ohne = Rest;
    Ohne.erase(Ohne.begin() + static_cast<std::ptrdiff_t>(j));
    Beste = std::min(Beste, N.D[a][Rest[j]] + KleinstePaarung(N, Ohne));
  }
  return Beste;
}

// Ein zusammenhängender Multigraph auf den ersten Knoten (ein Baum, dann beliebige Kanten,
// auch Schlingen und Mehrfachkanten); die übrigen Knoten ohne Kante.
TGraph Zusammenhaengend(std::mt19937& Zufall, int n, int MitKanten, int Mehr) {
  std::vector<std::string> Kanten;
  for (int i = 1; i < MitKanten; ++i) {
    const int j = std::uniform_int_distribution<int>(0, i - 1)(Zufall);
    Kanten.push_back({static_cast<char>('A' + i), static_cast<char>('A' + j)});
  }
  std::uniform_int_distribution<int> Knoten(0, MitKanten - 1);
  for (int m = 0; m < Mehr; ++m)
    Kanten.push_back(
        {static_cast<char>('A' + Knoten(Zufall)), static_cast<char>('A' + Knoten(Zufall))});
  std::string Namen;
  for (int i = 0; i < n; ++i)
    Namen += static_cast<char>('A' + i);
  return Graph(Namen, Kanten);
}

// Auf zufälligen Graphen: die Länge ist die Kantensumme plus die beste Paarung, nachgerechnet,
// offen wie geschlossen; die Route geht jede Kante so oft, wie sie sagt, am Stück vom Start zum
// Ende, und wiegt die Länge; die Tafel hat alle Paarungen, die besten im Kasten.
TEST(Brieftraeger, WieNachgerechnetAufZufallsgraphen) {
  std::mt19937 Zufall(4242);
  for (int Runde = 0; Runde < 400; ++Runde) {
    SCOPED_TRACE(Runde);
    const int n = 1 + Runde % 10;
    const int MitKanten = std::max(1, n - Runde % 3);
    TGraph G = Zusammenhaengend(Zufall, n, MitKanten, Runde % 12);
    if (G.AnzKanten == 0) continue;
    Zufallsgewichte(Zufall, G);
    const int Start = 1 + Runde % MitKanten;
    const int Ziel = Runde % 2 == 0 ? 0 : 1 + (Runde / 3) % MitKanten;
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, Brieftraeger(), {Start, Ziel});
    const TBrieftraegerergebnis& R = Nutzlast(E);
    ASSERT_TRUE(R.Geloest) << DeutscherText(E.Text);
    const TBrieftraeger& B = R.Verfahren;
    const TNachrechnung N = Entfernungen(G);
    std::vector<int> Grad(N.Zeichen.size(), 0);
    std::int64_t Summe = 0;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      for (const char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
        const std::size_t e = N.Zeichen.find(c);
        ASSERT_LT(e, Grad.size());
        ++Grad[e];
      }
      Summe += G.Gewichte[k].Tausendstel;
    }
    const std::size_t s = N.Zeichen.find(G.Knoten[Start]);
    const std::size_t z = Ziel == 0 ? s : N.Zeichen.find(G.Knoten[Ziel]);
    std::vector<std::size_t> Ungerade;
    for (std::size_t e = 0; e < Grad.size(); ++e) {
      if ((Grad[e] % 2 == 1) != (s != z && (e == s || e == z))) Ungerade.push_back(e);
    }
    ASSERT_EQ(B.Laenge, Summe + KleinstePaarung(N, Ungerade));
    ASSERT_EQ(E.Gewicht, B.Laenge);
    std::size_t Paarungen = 1;
    for (std::size_t m = Ungerade.size(); m > 1; m -= 2)
      Paarungen *= m - 1;
    ASSERT_EQ(B.Paarungen.size(), Paarungen);
    // Die Route: am Stück, jede Kante 1 + Wiederholt mal, zusammen die Länge.
    std::vector<int> Gegangen(static_cast<std::size_t>(G.AnzKanten), 0);
    std::int64_t Gewicht = 0;
    std::size_t Hier = s;
    for (const TRoutenschritt& Sch : B.Route) {
      ASSERT_EQ(static_cast<std::size_t>(Sch.Von), Hier);
      const TKante& K = G.Kanten[Sch.Kante];
      const char a = N.Zeichen[Hier];
      const char b = N.Zeichen[static_cast<std::size_t>(Sch.Nach)];
      ASSERT_TRUE((K.Knoten1 == a && K.Knoten2 == b) || (K.Knoten1 == b && K.Knoten2 == a));
      ++Gegangen[static_cast<std::size_t>(Sch.Kante - 1)];
      Gewicht += G.Gewichte[Sch.Kante].Tausendstel;
      Hier = static_cast<std::size_t>(Sch.Nach);
    }
    ASSERT_EQ(Hier, z);
    ASSERT_EQ(Gewicht, B.Laenge);
    for (int k = 1; k <= G.AnzKanten; ++k)
      ASSERT_EQ(Gegangen[static_cast<std::size_t>(k - 1)],
                1 + B.Wiederholt[static_cast<std::size_t>(k - 1)])
          << k;
    ASSERT_EQ(E.Weg.has_value(), B.Route.size() <= static_cast<std::size_t>(MaxKanten));
    // Ohne Ziel: das Paar, das ungepaart bleibt, spart am meisten.
    if (Ziel == 0 && Ungerade.size() >= 2) {
      std::int64_t Offen = std::numeric_limits<std::int64_t>::max();
      for (std::size_t i = 0; i < Ungerade.size(); ++i) {
        for (std::size_t j = i + 1; j < Ungerade.size(); ++j) {
          if (Ungerade[i] != s && Ungerade[j] != s) continue;
          std::vector<std::size_t> Rest;
          for (const std::size_t e : Ungerade) {
            if (e != Ungerade[i] && e != Ungerade[j]) Rest.push_back(e);
          }
          Offen = std::min(Offen, Summe + KleinstePaarung(N, Rest));
        }
      }
      if (Offen != std::numeric_limits<std::int64_t>::max()) {
        ASSERT_EQ(R.OffenLaenge, Offen);
      }
    }
  }
}

// Der vollständige Graph auf n Knoten A, B, …: bei geradem n ist jeder Knoten ungerade.
TGraph Vollstaendig(int n) {
  std::string Namen;
  std::vector<std::string> Kanten;
  for (int a = 0; a < n; ++a) {
    Namen += static_cast<char>('A' + a);
    for (int b = a + 1; b < n; ++b)
      Kanten.push_back({static_cast<char>('A' + a), static_cast<char>('A' + b)});
  }
  return Graph(Namen, Kanten);
}

// Was sich nicht lösen lässt, sagt die Meldung; nie eine falsche Route.
TEST(Brieftraeger, Hindernisse) {
  const struct {
    TGraph G;
    TAufruf Aufruf;
    const char* Text;
  } Faelle[] = {
      {Graph("ABCD", {"AB 1", "CD 2"}),
       {},
       "Keine Route geht über alle Kanten: Sie zerfallen in 2 getrennte Teile ({A, B}, {C, D})."},
      {Graph("AB", {"AB 1", "BX 2"}),
       {},
       "Kante 2 der Liste (BX) endet an X, das kein Knoten der Liste ist: Der Briefträger geht nur "
       "zwischen Knoten."},
      {Graph("ABC", {"AB 1"}),
       {1, 3},
       "C liegt an keiner Kante: Eine Route über alle Kanten kann dort nicht beginnen oder enden."},
      {Graph("AB", {}), {}, "Der Graph hat keine Kanten: Es gibt nichts abzugehen."},
      {Vollstaendig(12),
       {},
       "12 Knoten sind zu paaren, das ergäbe 10.395 Paarungen: zu viele, um jede zu prüfen und zu "
       "zeigen. Der Briefträger paart höchstens 10 Knoten (945 Paarungen)."},
      {Vollstaendig(26),
       {},
       "26 Knoten sind zu paaren, das ergäbe 7.905.853.580.625 Paarungen: zu viele, um jede zu "
       "prüfen und zu zeigen. Der Briefträger paart höchstens 10 Knoten (945 Paarungen)."},
  };
  for (const auto& F : Faelle) {
    const TAnalyseergebnis E = AnalysiereSchrittweise(F.G, Brieftraeger(), F.Aufruf);
    EXPECT_EQ(DeutscherText(E.Text), F.Text);
    EXPECT_FALSE(Nutzlast(E).Geloest);
    EXPECT_FALSE(E.Weg.has_value());
  }
  try {
    (void)Analysiere(Graph("AB", {"AB -1"}), Brieftraeger());
    ADD_FAILURE() << "keine Ablehnung";
  } catch (const EGraphFehler& F) {
    EXPECT_EQ(F.ErrorCode, Fehlercode::NegativesGewicht);
  }
}

// K10: alle zehn Knoten ungerade, 945 Paarungen, alle gleich kurz. Die Tafel zeigt 15, die
// Begründung nennt fünf der gleich kurzen und zählt den Rest.
TEST(Brieftraeger, ZehnUngeradeKnoten) {
  std::vector<std::string> Kanten;
  for (char a = 'A'; a <= 'J'; ++a) {
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b)
      Kanten.push_back({a, b});
  }
  const TAnalyseergebnis E = AnalysiereSchrittweise(Graph("ABCDEFGHIJ", Kanten), Brieftraeger());
  EXPECT_EQ(Nutzlast(E).Verfahren.Paarungen.size(), 945U);
  EXPECT_EQ(E.Gewicht, 50000);
  EXPECT_EQ(E.Bild.Tabelle.Zeilen.size(), 15U);
  ASSERT_EQ(E.Bild.Daten.size(), 1U);
  EXPECT_EQ(DeutscherText(E.Bild.Daten[0]),
            "Je Paarung der ungeraden Knoten die Summe der kürzesten Wege; von 945 Paarungen die "
            "15 kürzesten, im Kasten die kürzeste.");
  EXPECT_NE(DeutscherText(E.Begruendung).find("und 939 weitere."), std::string::npos);
}

}  // namespace
