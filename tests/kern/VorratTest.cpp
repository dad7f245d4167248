#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "Graphen.h"
#include "algorithmen/Vorrat.h"
#include "analysen/Analysetafel.h"
#include "aufzeichnung/Laufwache.h"

namespace {

// 26 Knoten, 78 Kanten: die Hamiltonsuche prüft über 300.000 Wege, bis sie einen Kreis findet,
// die Aufzeichnung ist nach 5000 Schritten voll.
TGraph Langsam() {
  return Graph("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
               {"AF", "AG", "AR", "AU", "BD", "BE", "BG", "BL", "BX", "CE", "CG", "CI", "CR",
                "CS", "CV", "CZ", "DH", "DI", "DX", "EF", "EL", "EP", "EQ", "EW", "FP", "FQ",
                "FS", "GI", "GK", "GP", "GT", "GU", "GV", "HJ", "HK", "HL", "HP", "HQ", "HU",
                "IP", "IS", "IZ", "JT", "JW", "JY", "JZ", "KM", "KQ", "KR", "KY", "MP", "MR",
                "MY", "NX", "NY", "OU", "OX", "OY", "PU", "PV", "QR", "QT", "QX", "QY", "RS",
                "RX", "RZ", "SU", "SW", "TW", "TZ", "UY", "UZ", "VX", "VZ", "WY", "WZ", "XZ"});
}

// Dieselben Kanten als Pfeile in beide Richtungen: die Suche entlang der Pfeile ist ebenso lang.
TGraph LangsamGerichtet() {
  TGraph G = Langsam();
  const int m = G.AnzKanten;
  for (int k = 1; k <= m; ++k) {
    G.Kanten[m + k] = TKante{G.Kanten[k].Knoten2, G.Kanten[k].Knoten1};
    G.Gewichte[m + k] = G.Gewichte[k];
  }
  G.AnzKanten = 2 * m;
  G.Gerichtet = true;
  return G;
}

// Ein Graph mit 16 Knoten und vier Farben ohne K4 (ein Rad um einen Fünfzehnerkreis), dazu
// Sehnen: Die genaue Färbung sucht, ob es mit drei geht.
TGraph Rad() {
  const std::string Namen = "ABCDEFGHIJKLMNOP";
  std::vector<std::string> Kanten;
  for (std::size_t i = 0; i < 15; ++i) {
    Kanten.push_back({Namen[i], Namen[(i + 1) % 15]});
    Kanten.push_back({Namen[i], 'P'});
  }
  return Graph(Namen, Kanten);
}

std::vector<std::string> Texte(const TAnalyseergebnis& E) {
  std::vector<std::string> T = Schritttexte(E);
  T.push_back(DeutscherText(E.Text));
  T.push_back(DeutscherText(E.Begruendung));
  return T;
}

// Vorgerechnet zeigt die Analyse genau, was sie ohne Vorrat zeigte: dieselben Schritte bis zur
// Grenze der Aufzeichnung, dieselbe Zusammenfassung danach, dasselbe Ergebnis.
TEST(Vorrat, VorgerechnetWieOhne) {
  for (const char* Schluessel : {"hamilton", "faerbung"}) {
    for (const TGraph& G : {Langsam(), Rad()}) {
      SCOPED_TRACE(Schluessel);
      const TAnalyse& A = TArt(Schluessel);
      ASSERT_TRUE(BrauchtVorrechnen(G, A));
      VergissVorrat();
      const TAnalyseergebnis Ohne = AnalysiereSchrittweise(G, A);
      VergissVorrat();
      Vorrechnen(G, A);
      ASSERT_TRUE(Vorrat(G).Hamilton.has_value() || Vorrat(G).Farben.has_value());
      const TAnalyseergebnis Mit = AnalysiereSchrittweise(G, A);
      EXPECT_EQ(Texte(Mit), Texte(Ohne));
      EXPECT_EQ(Mit.Bild.Farben, Ohne.Bild.Farben);
      EXPECT_EQ(Mit.Weg.has_value(), Ohne.Weg.has_value());
    }
  }
  // Entlang der Pfeile ebenso.
  const TGraph Pfeile = LangsamGerichtet();
  ASSERT_TRUE(BrauchtVorrechnen(Pfeile, TArt("hamilton")));
  VergissVorrat();
  const TAnalyseergebnis Ohne = AnalysiereSchrittweise(Pfeile, TArt("hamilton"));
  VergissVorrat();
  Vorrechnen(Pfeile, TArt("hamilton"));
  ASSERT_TRUE(Vorrat(Pfeile).Hamilton.has_value());
  const TAnalyseergebnis Mit = AnalysiereSchrittweise(Pfeile, TArt("hamilton"));
  EXPECT_EQ(Texte(Mit), Texte(Ohne));
  EXPECT_EQ(Mit.Weg.has_value(), Ohne.Weg.has_value());
  EXPECT_GT(Mit.Schritte.size(), TProtokoll::Standardgrenze);
  // Die Aufzeichnung der langsamen Suche ist voll: der Weg über den Vorrat ist geprüft.
  EXPECT_GT(AnalysiereSchrittweise(Langsam(), TArt("hamilton")).Schritte.size(),
            TProtokoll::Standardgrenze);
}

// Der Vorrat als Text, wie ihn der Worker der Seite schickt, ergibt denselben Vorrat; ein
// verdorbener Text ändert nichts.
TEST(Vorrat, AlsTextZurueck) {
  const TGraph G = Langsam();
  VergissVorrat();
  Vorrechnen(G, TArt("hamilton"));
  Vorrechnen(G, TArt("faerbung"));
  const TVorrat Vorher = Vorrat(G);
  ASSERT_TRUE(Vorher.Hamilton && Vorher.Kreise && Vorher.Farben);
  const std::string Text = Vorratstext(G);
  VergissVorrat();
  NimmVorrat(G, Text);
  EXPECT_EQ(Vorrat(G), Vorher);
  VergissVorrat();
  for (const std::string& Verdorben :
       {std::string("H 1 2"), std::string("K 5 7\n"), std::string("X 1\n"),
        Text.substr(0, Text.size() / 2) + "x"}) {
    NimmVorrat(G, Verdorben);
    EXPECT_EQ(Vorrat(G), TVorrat{}) << Verdorben;
  }
  // Kleine Graphen nehmen den Vorrat nicht: sie antworten sofort.
  EXPECT_FALSE(MitVorrat(Graph("ABC", {"AB", "BC", "CA"})));
}

// Die Wache eines Fadens hört die Schritte und bricht ab, wenn sie es verlangt. Ganz: auch die
// vollständige Suche mit Fortschritt (entlang der Pfeile nur der Abbruch, die Suche ist lang).
void WacheBrichtAbUndHoertZu(const TGraph& G, bool Ganz) {
  std::atomic<bool> Abbruch{true};
  TLaufwache Wache;
  Wache.Abbruch = &Abbruch;
  {
    VergissVorrat();
    const TWachposten Posten(Wache);
    try {
      Vorrechnen(G, TArt("hamilton"));
      ADD_FAILURE() << "nicht abgebrochen";
    } catch (const ELaufAbgebrochen& A) {
      EXPECT_GE(A.Schritte, Laufwache::Block);
    }
  }
  EXPECT_FALSE(Vorrat(G).Hamilton.has_value());
  if (!Ganz) return;
  Abbruch = false;
  std::vector<std::int64_t> Gehoert;
  Wache.Fortschritt = [&](std::int64_t n) { Gehoert.push_back(n); };
  {
    const TWachposten Posten(Wache);
    Vorrechnen(G, TArt("hamilton"));
  }
  ASSERT_GT(Gehoert.size(), 10U);
  EXPECT_TRUE(std::is_sorted(Gehoert.begin(), Gehoert.end()));
  EXPECT_TRUE(Vorrat(G).Hamilton.has_value());
  // Abgebrochen gibt es kein Ergebnis, nur die Meldung.
  const TAnalyseergebnis E = Abgebrochen(G, TArt("hamilton"), 12345);
  EXPECT_EQ(DeutscherText(E.Text),
            "Abgebrochen nach 12.345 Suchschritten: Diese Analyse hat kein Ergebnis. Ein "
            "kleinerer Graph oder einer mit weniger Kanten ist schneller fertig.");
  EXPECT_FALSE(E.Antwort.has_value());
  EXPECT_FALSE(E.Weg.has_value());
}

TEST(Vorrat, WacheBrichtAbUndHoertZu) {
  for (const TGraph& G : {Langsam(), LangsamGerichtet()}) {
    SCOPED_TRACE(G.Gerichtet ? "gerichtet" : "ungerichtet");
    WacheBrichtAbUndHoertZu(G, !G.Gerichtet);
  }
}

}  // namespace
