/*
 * Follows worksheet orders through the whole chain: a task list and a number become an order,
 * ErstelleArbeitsblaetter turns the order into one sheet per group, and ArbeitsblattTex sets all
 * sheets as one TeX text. Graphs, numbers and solution lines are compared with what the exercise
 * and analysis functions give for the same input, so that paper and program agree. Orders that
 * cannot be met must end in an EGraphFehler, whose German text is compared in full.
 */
#include <gtest/gtest.h>

#include <string>

#include "Graphen.h"
#include "aufzeichnung/Protokoll.h"
#include "ausgabe/Loesung.h"
#include "texte/Fehler.h"
#include "uebung/Arbeitsblatt.h"
#include "uebung/Aufgabengraph.h"

namespace {

// Leaves the order's graph unset, so the sheets get graphs generated from the number; a test that
// wants its own graph sets it afterwards.
TBlattauftrag Auftrag(const char* Liste, std::uint32_t Nummer, int Gruppen = 1) {
  TBlattauftrag A;
  A.Analysen = LiesAufgabenliste(Liste);
  A.Nummer = Nummer;
  A.Gruppen = Gruppen;
  return A;
}

std::string Tex(const TBlattauftrag& A) {
  return ArbeitsblattTex(ErstelleArbeitsblaetter(A, DeutscherText), DeutscherText);
}

// Dieselbe Nummer gibt Byte für Byte dasselbe Blatt, eine andere ein anderes.
TEST(Arbeitsblatt, NummerGibtDasBlatt) {
  const char* Alle =
      "existenz,eulerkreis,eulerweg,adjazenzmatrix,adjazenzliste,tiefensuche,"
      "breitensuche,hamilton";
  // Both sides build the sheets from scratch, so anything carried over from one run to the next
  // would show as a difference.
  EXPECT_EQ(Tex(Auftrag(Alle, 4711, 2)), Tex(Auftrag(Alle, 4711, 2)));
  EXPECT_NE(Tex(Auftrag(Alle, 4711)), Tex(Auftrag(Alle, 4712)));
}

// Aufgabe i hat den Graphen der Übung Nummer + i - 1, die Lösung ist die von --steps, und im
// TeX steht jede ihrer Zeilen; Gruppe B hat andere, gleich große Graphen.
TEST(Arbeitsblatt, AufgabenUndLoesungen) {
  const std::vector<TArbeitsblatt> B =
      ErstelleArbeitsblaetter(Auftrag("eulerkreis, tiefensuche,hamilton", 300, 2), DeutscherText);
  ASSERT_EQ(B.size(), 2U);
  EXPECT_EQ(B[0].Gruppe, 'A');
  EXPECT_EQ(B[1].Gruppe, 'B');
  const std::string T = ArbeitsblattTex(B, DeutscherText);
  for (std::size_t i = 0; i < 3; ++i) {
    const TBlattaufgabe& A = B[0].Aufgaben[i];
    const TBlattaufgabe& Z = B[1].Aufgaben[i];
    // For i = 2 group A has exercise 302 and group B 100302.
    EXPECT_EQ(A.Uebungsnummer, 300 + i);
    // Auch Gruppe B übt ihren Graphen im Programm, unter 100000 mehr.
    EXPECT_EQ(Z.Uebungsnummer, 100300 + i);
    // The graph is reached in two ways, by the order's number and by the exercise number kept in
    // the task; both must agree, or the printed number would lead a pupil to another graph.
    EXPECT_EQ(A.Graph,
              Aufgabengraph(AufgabeZu(*A.Analyse)->Bedarf, static_cast<std::uint32_t>(300 + i)));
    EXPECT_EQ(A.Graph, Uebungsgraph(AufgabeZu(*A.Analyse)->Bedarf, A.Uebungsnummer));
    EXPECT_EQ(Z.Graph, Uebungsgraph(AufgabeZu(*Z.Analyse)->Bedarf, Z.Uebungsnummer));
    EXPECT_NE(T.find("zum Üben im Programm: Aufgabe " + std::to_string(Z.Uebungsnummer)),
              std::string::npos);
    EXPECT_FALSE(A.Graph == Z.Graph);
    EXPECT_EQ(A.Graph.AnzKanten, Z.Graph.AnzKanten);
    // Compares the whole list, so a missing, additional or reordered line fails too.
    EXPECT_EQ(A.Zeilen, Loesungszeilen(AnalysiereSchrittweise(A.Graph, *A.Analyse), DeutscherText));
    EXPECT_NE(T.find(BlattTex(DeutscherText(A.Auftrag))), std::string::npos);
    // The TeX holds the masked form of each line, so the search text has to go through BlattTex as
    // well.
    for (const std::string& Zeile : Z.Zeilen)
      EXPECT_NE(T.find(BlattTex(Zeile)), std::string::npos) << Zeile;
  }
  // With start position 0, rfind can only match at the very beginning, so this asks whether the
  // last line starts with the reason.
  EXPECT_EQ(B[0].Aufgaben[0].Zeilen.back().rfind("Begründung: ", 0), 0U);
}

// Mit einem Graphen nimmt jede Aufgabe ihn, auch ein Graph ohne Eulerkreis für "eulerkreis":
// Die Lösung sagt dann, warum es keinen gibt.
TEST(Arbeitsblatt, GraphAusDerDatei) {
  // The number 1 has no effect on the tasks here: with a given graph they carry exercise number 0.
  TBlattauftrag A = Auftrag("eulerkreis,adjazenzmatrix", 1);
  A.Graph = Graph("ABC", {"AB", "BC"});
  const std::vector<TArbeitsblatt> B = ErstelleArbeitsblaetter(A, DeutscherText);
  ASSERT_EQ(B.size(), 1U);
  for (const TBlattaufgabe& T : B[0].Aufgaben) {
    EXPECT_EQ(T.Graph, *A.Graph);
    EXPECT_EQ(T.Uebungsnummer, 0U);
  }
  // The edges AB and BC give the degrees A 1, B 2, C 1, hence exactly two odd nodes and a trail
  // from A to C.
  EXPECT_EQ(B[0].Aufgaben[0].Zeilen.back(),
            "Begründung: Ungeraden Grad haben: A\u00a0(1), C\u00a0(1). Ein Eulerkreis braucht an "
            "jedem Knoten geraden Grad. Weil genau zwei ungerade sind und alle Kanten "
            "zusammenhängen, gibt es aber einen Eulerweg von A nach C (Finde Eulerweg).");
  const std::string T = ArbeitsblattTex(B, DeutscherText);
  // Die leere Matrix zum Ausfüllen und die volle in der Lösung.
  EXPECT_NE(T.find("\\textbf{A} &  &  & \\\\"), std::string::npos);
  // B is joined to A and C but not to itself, hence 1, 0, 1; the blank row A above can only come
  // from the matrix to be filled in.
  EXPECT_NE(T.find("\\textbf{B} & 1 & 0 & 1\\\\"), std::string::npos);
}

// Text may contain %1, which the test replaces with the keys of all tasks a sheet can have.
struct TBlattfehler {
  const char* Name;
  const char* Liste;
  int Gruppen;
  bool MitGraph;
  const char* Text;
};

class Blattfehler : public testing::TestWithParam<TBlattfehler> {};

TEST_P(Blattfehler, SagtWasNichtGeht) {
  const TBlattfehler& F = GetParam();
  // Reading the list is inside the try block too, so a refusal counts whether it comes from there
  // or from creating the sheets.
  try {
    TBlattauftrag A;
    A.Analysen = LiesAufgabenliste(F.Liste);
    A.Gruppen = F.Gruppen;
    if (F.MitGraph) A.Graph = Graph("AB", {"AB"});
    (void)ErstelleArbeitsblaetter(A, DeutscherText);
    FAIL() << "angenommen";
  } catch (const EGraphFehler& E) {
    // The names are taken from Blattaufgaben() in its order, so a new task needs no change to the
    // expected texts.
    std::vector<std::string> Namen;
    for (const TAnalyse* A : Blattaufgaben())
      Namen.emplace_back(A->Schluessel);
    EXPECT_EQ(DeutscherText(E.Meldung), Einsetzen(F.Text, {Verbunden(Namen, ", ")}));
  }
}

// The list " , " has a separator but no name and counts as empty. Two groups are allowed in
// themselves; they are refused only together with a graph.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Blattfehler,
    testing::Values(
        TBlattfehler{"Unbekannt", "eulerkreis,rundreise", 1, false,
                     "Zu »rundreise« gibt es keine Aufgabe; möglich sind: %1"},
        TBlattfehler{"Leer", " , ", 1, false, "Es fehlen die Aufgaben; möglich sind: %1"},
        TBlattfehler{"DreiGruppen", "eulerkreis", 3, false,
                     "Ein Blatt gibt es für eine oder zwei Gruppen, nicht 3"},
        TBlattfehler{"GruppenMitDatei", "eulerkreis", 2, true,
                     "Mit einer Graphdatei bekämen beide Gruppen denselben Graphen; zwei Gruppen "
                     "gehen nur mit erzeugten Graphen"}),
    [](const testing::TestParamInfo<TBlattfehler>& I) { return std::string(I.param.Name); });

TEST(Arbeitsblatt, ZeichenDerMathematik) {
  EXPECT_EQ(BlattTex("A \u2192 B, \u221e, 5 \u2264 7"),
            "A $\\rightarrow$ B,{} $\\infty$,{} 5 $\\le$ 7");
  // Unmasked, % would start a TeX comment and swallow the rest of the line, and & would be read as
  // a column separator.
  EXPECT_EQ(BlattTex("50 % & #"), "50 \\% \\& \\#");
}

}  // namespace
