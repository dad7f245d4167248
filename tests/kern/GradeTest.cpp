#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphen.h"
#include "analysen/Analysetafel.h"
#include "ausgabe/Tikz.h"
#include "uebung/Uebung.h"
#include "zeichnung/Zeichnung.h"

// Die Grade neben den Knoten gehören zu den Fragen nach Euler. Bei der Färbung sähe eine orange
// Scheibe mit "3" neben dem Knoten wie eine Farbe aus, bei Dijkstra, Kruskal und Prim stünde sie
// neben Distanzen und Gewichten: dort zeigt das Bild sie nicht, in keinem Schritt, keiner Übung
// und keiner TikZ-Datei.

namespace {

bool ZeigtGrade(const TGraph& G, const TBildzustand& Z) {
  const TZeichnung Bild = BaueZeichnung(G, Z, {}, {});
  for (const TForm& F : Bild.Formen) {
    if (F.Rolle == TRolle::Grad || F.Rolle == TRolle::GradUngerade) return true;
  }
  return false;
}

bool TikzZeigtGrade(const TGraph& G, const TBildzustand& Z) {
  TTikzAngaben A;
  A.MitLegende = true;
  return TikzDokument(G, {}, Z, A).find("\\node[grad") != std::string::npos;
}

bool IstEuler(const TAnalyse& A) {
  const std::string S = A.Schluessel;
  return S == "existenz" || S == "eulerkreis" || S == "eulerweg" || S == "brieftraeger";
}

class Grade : public testing::TestWithParam<const TAnalyse*> {};

TEST_P(Grade, NurBeiDenFragenNachEuler) {
  const TAnalyse& A = *GetParam();
  // Ungerade Grade und Gewichte: Es gäbe Scheiben zu zeigen.
  TGraph G = Graph("ABCDE", {"AB 2,5", "AC 1", "BC 3", "CD 2", "DE 1,5", "EC 4", "BD 2"});
  // Die topologische Sortierung nimmt nur Pfeile.
  G.Gerichtet = A.NurGerichtet;
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, A, {1, 5});
  EXPECT_EQ(ZeigtGrade(G, E.Bild), IstEuler(A));
  EXPECT_EQ(TikzZeigtGrade(G, E.Bild), IstEuler(A));
  for (const TSchritt& S : E.Schritte)
    ASSERT_EQ(ZeigtGrade(G, S.Bild), IstEuler(A)) << DeutscherText(S.Text);
  // Ohne Ergebnis, beim Tippen, stehen die Grade da: so sieht man die Antwort schon vorher.
  EXPECT_TRUE(ZeigtGrade(G, {}));
}

TEST_P(Grade, InDerUebungEbenso) {
  const TAnalyse& A = *GetParam();
  if (AufgabeZu(A) == nullptr || AufgabeZu(A)->Pruefer == nullptr) GTEST_SKIP();
  // Ein Kreis taugt für jede Übung außer dem Eulerweg, der braucht zwei ungerade Knoten.
  // Die topologische Reihenfolge braucht Pfeile ohne Kreis.
  const bool Offen = A.Schluessel == std::string("eulerweg") || A.NurGerichtet;
  TGraph G = Offen ? Graph("ABCD", {"AB 2", "BC 1", "CD 3"})
                   : Graph("ABCD", {"AB 2", "BC 1", "CD 3", "DA 1,5"});
  G.Gerichtet = A.NurGerichtet;
  const TUebung U(A, G);
  EXPECT_EQ(ZeigtGrade(G, U.Bild()), IstEuler(A));
}

std::string Name(const testing::TestParamInfo<const TAnalyse*>& Info) {
  return Info.param->Schluessel;
}

INSTANTIATE_TEST_SUITE_P(JedeAnalyse, Grade, testing::ValuesIn(Analysen()), Name);

}  // namespace
