#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "Graphen.h"
#include "WildeGraphen.h"
#include "analysen/Analyse.h"
#include "aufzeichnung/Ergebnis.h"
#include "ausgabe/Vorlesen.h"
#include "texte/Fehler.h"
#include "uebung/Uebung.h"

namespace {

// Wie Fenster und Seite eine Beschreibung zusammensetzen, hier mit den deutschen Vorlagen.
std::string Satz(const TBeschreibung& B) {
  return Vorlesesatz(B, DeutscherText);
}

struct TSprechfall {
  const char* Name;
  const char* Text;
  const char* Gesprochen;
};

class Sprechbar : public testing::TestWithParam<TSprechfall> {};

// Wege und Kantenlisten, die als Silben klängen ("ae ef fd"), werden zu Knoten; alles andere
// bleibt Wort für Wort.
TEST_P(Sprechbar, WegeAlsKnotenfolge) {
  EXPECT_EQ(::Sprechbar(GetParam().Text), GetParam().Gesprochen);
}

INSTANTIATE_TEST_SUITE_P(
    Vorlesen, Sprechbar,
    testing::Values(TSprechfall{"Eulerkreis", "AE-EF-FD-DA-", "A, E, F, D, A"},
                    TSprechfall{"eine_Kante", "AB-", "A, B"},
                    TSprechfall{"Umlaute_und_Leerzeichen", "ÄB-B␣-", "Ä, B, ␣"},
                    TSprechfall{"Baumkanten", "AB, BC, CE, ", "A B, B C, C E"},
                    TSprechfall{"Baumkanten_mit_Komma", "AB, AC,", "A B, A C"},
                    TSprechfall{"unterbrochen_bleibt", "AB-CD-", "AB-CD-"},
                    TSprechfall{"Knotenliste_bleibt", "A, B, C", "A, B, C"},
                    TSprechfall{"Satz_bleibt", "Nein, es gibt keinen Eulerkreis!",
                                "Nein, es gibt keinen Eulerkreis!"},
                    TSprechfall{"Kante_im_Satz_bleibt", "AB", "AB"}, TSprechfall{"leer", "", ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Jeder gesprochene Eulerkreis eines Zufallsgraphen ist eine Folge von Knoten, in der je zwei
// benachbarte eine Kante des Kreises sind, und er endet, wo er beginnt.
TEST(Vorlesen, GesprochenerEulerkreisIstDerKreis) {
  std::mt19937 Zufall(19);
  int Geprueft = 0;
  for (int Runde = 0; Runde < 40; ++Runde) {
    const TGraph G = Eulerscher(Zufall, 2 + Runde % 8, 2 + Runde % 17, false);
    const TAnalyseergebnis E = Analysiere(G, TArt("eulerkreis"));
    if (!E.Weg || E.Weg->Liste.Anzahl == 0) continue;
    ++Geprueft;
    const std::string Gesprochen = DeutscherText(::Sprechbar(E.Text));
    std::vector<std::string> Knoten;
    for (std::size_t p = 0;;) {
      const std::size_t q = Gesprochen.find(", ", p);
      Knoten.push_back(Gesprochen.substr(p, q - p));
      if (q == std::string::npos) break;
      p = q + 2;
    }
    ASSERT_EQ(static_cast<int>(Knoten.size()), E.Weg->Liste.Anzahl + 1) << Gesprochen;
    EXPECT_EQ(Knoten.front(), Knoten.back());
    for (int j = 1; j <= E.Weg->Liste.Anzahl; ++j) {
      const TKante& K = E.Weg->Liste.Kanten[j];
      EXPECT_EQ(Knoten[static_cast<std::size_t>(j - 1)], std::string(1, K.Knoten1));
      EXPECT_EQ(Knoten[static_cast<std::size_t>(j)], std::string(1, K.Knoten2));
    }
  }
  EXPECT_EQ(Geprueft, 40);
}

// Die Beschreibungen aus einem Bildzustand: Grad (eine Schlinge zählt zweimal), ungerade,
// Zustand des Algorithmus, Zeile der Liste, Schlinge, Gewicht, Nummern der Pfeile.
TEST(Vorlesen, KnotenUndKantenAusDemBildzustand) {
  const TGraph G = Graph("ABCA", {"AB", "BC", "BC", "CC", "AX"});
  TBildzustand Z = Grundbild(G);
  Z.Knoten[1] = TKnotenart::Besucht;
  Z.Knoten[2] = TKnotenart::Aktuell;
  Z.Kanten[1] = TKantenart::Betont;
  Z.Kanten[4] = TKantenart::Blass;
  Z.Ergebnisname = {KERN_TEXT("Analyse", "Schritt des Eulerkreises")};
  Z.Pfeile = {{2, 'B', 'C', 2, 3, 8}};
  Z.Farben = {0, 0, 2, 0};
  EXPECT_EQ(Satz(Knotenbeschreibung(G, Z, 2)), "Knoten B, Grad 3, ungerade, besucht");
  EXPECT_EQ(Satz(Knotenbeschreibung(G, Z, 3)), "Knoten C, Grad 4, aktuell, Farbe 2");
  // Zwei Plätze heißen A: mit tiefgestellter Nummer, und beide haben den Grad des Zeichens.
  EXPECT_EQ(Satz(Knotenbeschreibung(G, Z, 4)), "Knoten A₄, Grad 2");
  EXPECT_EQ(Satz(Kantenbeschreibung(G, Z, 2, 7)),
            "Kante BC, Zeile 7, Schritt des Eulerkreises, Nummer 8");
  EXPECT_EQ(Satz(Kantenbeschreibung(G, Z, 4, 0)), "Kante CC, Zeile 4, Schlinge");
  EXPECT_EQ(Satz(Kantenbeschreibung(G, Z, 5, 0)), "Kante AX, Zeile 5, nicht im Ergebnis");
  EXPECT_TRUE(Knotenbeschreibung(G, Z, 5).empty());
  EXPECT_TRUE(Kantenbeschreibung(G, Z, 0, 0).empty());

  TGraph Gewogen = Graph("AB", {"AB"});
  Gewogen.Gewichte[1] = {2500, true};
  EXPECT_EQ(Satz(Kantenbeschreibung(Gewogen, {}, 1, 1)), "Kante AB, Zeile 1, Gewicht 2,5");
}

// Lose Enden, die Tafel neben dem Bild und die Tabelle: alles, was das Bild zeigt, hat einen
// Satz, und die Teilzahlen zählen genau diese Teile.
TEST(Vorlesen, EndenTafelUndTabelle) {
  const TGraph G = Graph("AB", {"AB", "AX", "BX", "BY"});
  const TGeometrie Geo = BerechneGeometrie(G, {}, {0, 0, 400, 300}, 20);
  TBildzustand Z = Grundbild(G);
  Z.Daten = {{KERN_TEXT("Schritte", "Weg: %1"), {"AB-BX-"}}};
  Z.Tabelle.Kopf = {{KERN_TEXT("Vorlesen", "Knoten %1"), {""}}, {"", "Distanz"}};
  Z.Tabelle.Zeilen = {{"A", "0"}, {"B", ""}};
  Z.Tabelle.Markiert = 2;
  const TTeilzahlen T = Teilzahlen(G, Geo, Z);
  EXPECT_EQ(T.Knoten, 2);
  EXPECT_EQ(T.Kanten, 4);
  EXPECT_EQ(T.Enden, 2);
  EXPECT_EQ(T.Tafel, 3);
  EXPECT_EQ(Satz(Endebeschreibung(Geo, Z, 1)), "X ist kein Knoten, Grad 2");
  EXPECT_EQ(Satz(Endebeschreibung(Geo, Z, 2)), "Y ist kein Knoten, Grad 1, ungerade");
  EXPECT_EQ(Satz(Tafelbeschreibung(Z, 1)), "Weg: A, B, X");
  EXPECT_EQ(Satz(Tafelbeschreibung(Z, 3)), "Knoten  B, Distanz leer, aktuelle Zeile");
  for (int i = 0; i < T.Summe(); ++i)
    EXPECT_FALSE(Teilbeschreibung(G, Geo, Z, {}, TeilAnStelle(T, i)).empty()) << i;
  EXPECT_TRUE(Tafelbeschreibung(Z, 4).empty());
  EXPECT_EQ(DeutscherText(Zellname("B", "C", "2")), "B–C: 2");
}

// Ein Zeichen, das eine Sprachausgabe überginge oder nur als Zeichen nennte: "∞", "✓" und ein
// Strich, der allein für einen Wert steht. Ein Strich zwischen Wörtern (Welsh–Powell, "gefunden
// – Brücken") ist keiner.
std::string Zeichen(const std::string& Text) {
  for (const char* Z : {"\u221e", "\u2713"}) {
    if (Text.find(Z) != std::string::npos) return Z;
  }
  const std::string Strich = "\u2013";
  const auto Wortzeichen = [&](std::size_t i) {
    return i < Text.size() && (std::isalnum(static_cast<unsigned char>(Text[i])) != 0 ||
                               static_cast<unsigned char>(Text[i]) >= 0x80 || Text[i] == ')');
  };
  for (std::size_t p = Text.find(Strich); p != std::string::npos; p = Text.find(Strich, p + 1)) {
    const std::size_t Nach = p + Strich.size();
    const bool Zwischen = p > 0 && Wortzeichen(p - 1) && Wortzeichen(Nach);
    const bool Satzstrich = p > 1 && Text[p - 1] == ' ' && Wortzeichen(p - 2) &&
                            Nach + 1 < Text.size() && Text[Nach] == ' ' && Wortzeichen(Nach + 1);
    if (!Zwischen && !Satzstrich) return Strich;
  }
  return {};
}

// Jede Ansage eines Schritts und jede Zeile der Tafel, in jeder Analyse: Wörter statt Zeichen.
// Im Stadtplan mit einem fernen Knoten ist etwas unendlich weit, ohne Vorgänger, nicht fertig.
TEST(Vorlesen, WoerterStattZeichen) {
  TGraph G = Graph("ABCDEFGH", {"AB 2,5", "AC 2", "AD 9,75", "BC 1", "BD 5", "CD 8", "CE 2,25",
                                "DE 2", "DF 6,5", "EF 2", "EG 6", "FG 3,125"});
  int Zeilen = 0;
  for (const TAnalyse* A : Analysen()) {
    TAnalyseergebnis E;
    try {
      E = AnalysiereSchrittweise(G, *A, {});
    } catch (const EGraphFehler&) {
      continue;  // braucht einen anderen Graphen
    }
    EXPECT_EQ(Zeichen(Gesprochen(E.Text, DeutscherText)), "") << A->Schluessel;
    for (std::size_t i = 0; i < E.Schritte.size(); ++i) {
      const TSchritt& S = E.Schritte[i];
      const std::string Satz = Gesprochen(S.Text, DeutscherText);
      EXPECT_EQ(Zeichen(Satz), "") << A->Schluessel << ", Schritt " << i + 1 << ": " << Satz;
      const int Tafel = static_cast<int>(S.Bild.Daten.size() + S.Bild.Tabelle.Zeilen.size());
      for (int z = 1; z <= Tafel; ++z, ++Zeilen) {
        const std::string Zeile = ::Satz(Tafelbeschreibung(S.Bild, z));
        EXPECT_EQ(Zeichen(Zeile), "") << A->Schluessel << ", Schritt " << i + 1 << ": " << Zeile;
      }
    }
  }
  EXPECT_GT(Zeilen, 100);
  // Dijkstra am Anfang: der Start und der ferne Knoten H (die erste Zeile der Tafel erklärt die
  // Tabelle); am Ende Runde für Runde, was durchgestrichen und was endgültig ist, ohne die
  // leeren Zellen nach dem Fertigwerden.
  const TAnalyseergebnis D = AnalysiereSchrittweise(G, TArt("dijkstra"), {1, 0});
  const TBildzustand& Start = D.Schritte.front().Bild;
  EXPECT_EQ(Satz(Tafelbeschreibung(Start, 2)),
            "Knoten A, Runde 1: 0, kein Vorgänger, aktuelle Zeile");
  EXPECT_EQ(Satz(Tafelbeschreibung(Start, 9)), "Knoten H, Runde 1: unendlich, kein Vorgänger");
  EXPECT_EQ(Satz(Tafelbeschreibung(D.Schritte.back().Bild, 3)),
            "Knoten B, Runde 1: 2,5, Runde 2: 2,5, Runde 3: 2,5 endgültig, Vorgänger A");
  // Beim Üben: die Zellen, die der Schüler noch eintragen muss.
  TUebung U(TArt("dijkstra"), G, {1, 0});
  const TUrteil Erster = U.Tippe(U"A");
  ASSERT_TRUE(Erster.Erlaubt) << DeutscherText(Erster.Text);
  EXPECT_EQ(Satz(Tafelbeschreibung(U.Bild(), 3)),
            "Knoten B, Runde 1: noch einzutragen, kein Vorgänger");
  EXPECT_EQ(Gesprochen(D.Schritte.front().Text, DeutscherText),
            "Start bei A: A hat die Distanz 0, alle anderen Knoten unendlich (noch nicht "
            "erreicht).");
}

}  // namespace
