#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Graphen.h"
#include "analysen/Analyse.h"
#include "ausgabe/ErgebnisJson.h"

namespace {

// Die Tafel selbst: was Menü, Tasten und Befehlszeile aus ihr bauen, muss eindeutig sein.
TEST(Analysetafel, NamenTastenUndRaengeEindeutig) {
  ASSERT_GE(Analysen().size(), 8U);
  std::set<std::string> Schluessel;
  std::set<std::string> Objekte;
  std::set<std::string> Tasten;
  std::set<std::pair<TMenue, int>> Raenge;
  for (const TAnalyse* A : Analysen()) {
    SCOPED_TRACE(A->Schluessel);
    EXPECT_TRUE(Schluessel.insert(A->Schluessel).second);
    EXPECT_TRUE(Objekte.insert(A->Objektname).second);
    // An empty shortcut means none and may occur many times, so it stays out of the set.
    if (*A->Taste != '\0') {
      EXPECT_TRUE(Tasten.insert(A->Taste).second);
    }
    // A rank has to be unique only within its menu, hence the pair.
    EXPECT_TRUE(Raenge.insert({A->Menue, A->Rang}).second);
    EXPECT_NE(A->Fuehre, nullptr);
    EXPECT_FALSE(A->Titel.Leer());
    EXPECT_FALSE(A->Hilfe.Leer());
    EXPECT_NE(std::string(A->Schrittzaehler.Vorlage).find("%2"), std::string::npos);
    // Pointers are compared: the lookup must return the entry of the table, not an equal copy.
    EXPECT_EQ(AnalyseNach(A->Schluessel), A);
    const auto Menue =
        std::find_if(Analysemenues().begin(), Analysemenues().end(),
                     [&](const TMenuebeschreibung& M) { return M.Menue == A->Menue; });
    EXPECT_NE(Menue, Analysemenues().end());
  }
  EXPECT_EQ(AnalyseNach("gibtesnicht"), nullptr);
  // Geordnet nach Menü, darin nach Rang.
  EXPECT_TRUE(std::is_sorted(Analysen().begin(), Analysen().end(),
                             [](const TAnalyse* a, const TAnalyse* b) {
                               return std::pair(a->Menue, a->Rang) < std::pair(b->Menue, b->Rang);
                             }));
}

struct TStartfall {
  const char* Name;
  TArt Art;
  TAufruf Aufruf;
  const char* Text;
};

class Startknoten : public testing::TestWithParam<TStartfall> {};

// Ein Baum ab dem Start, dann ab jedem unbesuchten Platz aufsteigend; ohne Wahl ab dem ersten.
TEST_P(Startknoten, TraversierungBeginntDort) {
  // From place 3 depth-first goes C, B, A, D and then takes up E, giving CB, BA, AD, EF;
  // breadth-first takes both neighbours of C first, giving CB, CD, BA, EF.
  const TStartfall& F = GetParam();
  const TGraph G = Graph("ABCDEF", {"AB", "BC", "CD", "AD", "EF"});
  const TAnalyseergebnis E = Analysiere(G, F.Art, F.Aufruf);
  EXPECT_EQ(DeutscherText(E.Text), F.Text);
  // A start outside 1 to 6 is reported as 0, so 9 gives the same result as no choice.
  EXPECT_EQ(E.Aufruf.Start, F.Aufruf.Start >= 1 && F.Aufruf.Start <= 6 ? F.Aufruf.Start : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Startknoten,
    testing::Values(TStartfall{"TiefeOhneWahl", "tiefensuche", {}, "AB, BC, CD, EF, "},
                    TStartfall{"TiefeAbC", "tiefensuche", {3, 0}, "CB, BA, AD, EF, "},
                    TStartfall{"TiefeAbF", "tiefensuche", {6, 0}, "FE, AB, BC, CD, "},
                    TStartfall{"BreiteAbC", "breitensuche", {3, 0}, "CB, CD, BA, EF, "},
                    TStartfall{"UngueltigWieOhne", "tiefensuche", {9, 0}, "AB, BC, CD, EF, "}),
    [](const testing::TestParamInfo<TStartfall>& I) { return std::string(I.param.Name); });

// Ein kleiner Prüfer für JSON: Objekte, Felder, Zeichenketten, Zahlen, true/false/null.
class TJsonPruefer {
 public:
  // Only a view is kept; the string must outlive the checker.
  explicit TJsonPruefer(std::string_view T) : Text(T) {}
  bool Gueltig() {
    Wert();
    Leer();
    return Gut && Stelle == Text.size();
  }

 private:
  std::string_view Text;
  std::size_t Stelle = 0;
  // Once false it stays false, because Wert stops before it could assign it anew.
  bool Gut = true;

  void Leer() {
    while (Stelle < Text.size() && std::isspace(static_cast<unsigned char>(Text[Stelle])))
      ++Stelle;
  }
  // Skips white space even when the character does not match; the character itself is consumed
  // only on a match.
  bool Nimm(char c) {
    Leer();
    if (Stelle < Text.size() && Text[Stelle] == c) {
      ++Stelle;
      return true;
    }
    return false;
  }
  void Zeichenkette() {
    if (!Nimm('"')) {
      Gut = false;
      return;
    }
    while (Stelle < Text.size() && Text[Stelle] != '"') {
      if (static_cast<unsigned char>(Text[Stelle]) < 0x20) Gut = false;
      // A backslash takes the next character with it, so an escaped quote does not end the string.
      // If the text ends in a backslash, Stelle passes the end and the closing Nimm fails.
      Stelle += Text[Stelle] == '\\' ? 2 : 1;
    }
    Gut = Gut && Nimm('"');
  }
  void Wert() {
    Leer();
    if (!Gut || Stelle >= Text.size()) {
      Gut = false;
      return;
    }
    const char c = Text[Stelle];
    if (c == '{' || c == '[') {
      ++Stelle;
      const char Zu = c == '{' ? '}' : ']';
      // Empty brackets end here. After a comma a value is required: in [1,] the inner Wert meets
      // the bracket, collects an empty word and fails.
      if (Nimm(Zu)) return;
      do {
        if (c == '{') {
          Zeichenkette();
          Gut = Gut && Nimm(':');
        }
        Wert();
      } while (Gut && Nimm(','));
      Gut = Gut && Nimm(Zu);
    } else if (c == '"') {
      Zeichenkette();
    } else {
      const std::size_t Anfang = Stelle;
      while (Stelle < Text.size() &&
             std::string_view("-+.0123456789eEtruefalsn").find(Text[Stelle]) !=
                 std::string_view::npos)
        ++Stelle;
      const std::string_view Wort = Text.substr(Anfang, Stelle - Anfang);
      // A number is recognised by its last digit: 1e5 passes, 1. does not.
      Gut = !Wort.empty() && (Wort == "true" || Wort == "false" || Wort == "null" ||
                              std::isdigit(static_cast<unsigned char>(Wort.back())));
    }
  }
};

// Jede Analyse der Tafel gibt auf jedem Grundfall gültiges JSON mit den Pflichtfeldern; der Text
// ist genau die Meldung.
TEST(Analysetafel, JsonJederAnalyse) {
  for (TGrundfall F : Grundfaelle()) {
    for (const TAnalyse* A : Analysen()) {
      SCOPED_TRACE(std::string(F.Name) + " " + A->Schluessel);
      // Wer nur gerichtete Graphen nimmt, bekommt den Grundfall gerichtet; das JSON sagt es.
      F.G.Gerichtet = !NimmtAn(*A, F.G);
      const TAnalyseergebnis E = AnalysiereSchrittweise(F.G, *A);
      const std::string Json = ErgebnisAlsJson(E, DeutscherText);
      EXPECT_TRUE(TJsonPruefer(Json).Gueltig()) << Json;
      for (const char* Feld : {"analyse", "text", "antwort", "begruendung", "schritte"})
        EXPECT_NE(Json.find(std::string("\"").append(Feld).append("\":")), std::string::npos)
            << Feld;
      EXPECT_EQ(Json.find("\"text\":" + JsonText(E.MitMeldung() ? DeutscherText(E.Text) : "")),
                Json.find("\"text\":"));
      EXPECT_EQ(Json.find("\"gerichtet\":true") != std::string::npos, F.G.Gerichtet);
    }
  }
}

// Zahlen im JSON so, wie ein Leser der Datei sie schreibt, mit Punkt und jeder Null, die zählt:
// 2,05 ist 2.05 (nicht 2.5), 0,005 ist 0.005. Die Erwartung steht hier als Text, nicht aus dem
// Formatierer, den auch das JSON nimmt.
TEST(Analysetafel, JsonZahlenMitJederStelle) {
  const TGraph G = Graph("ABCD", {"AB 2,05", "BC 0,005", "AC 10", "CD 0,5", "BD 7"});
  struct TFall {
    const char* Analyse;
    TAufruf Aufruf;
    const char* Erwartet;
  };
  for (const TFall& F : {
           TFall{"dijkstra", {1, 4}, "\"gewicht\":2.555,\"distanzen\":[0,2.05,2.055,2.555]"},
           TFall{"kruskal", {}, "\"gewicht\":2.555"},
           TFall{"prim", {}, "\"gewicht\":2.555"},
       }) {
    SCOPED_TRACE(F.Analyse);
    const std::string Json =
        ErgebnisAlsJson(Analysiere(G, TArt(F.Analyse), F.Aufruf), DeutscherText);
    EXPECT_NE(Json.find(F.Erwartet), std::string::npos) << Json;
  }
}

TEST(Analysetafel, JsonTextMaskiert) {
  EXPECT_EQ(JsonText("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\nd\\u0001\"");
  EXPECT_EQ(JsonText("Ä→"), "\"Ä→\"");
  // Ein Byte, das kein UTF-8 ist, wird U+FFFD; der Text bleibt gültig.
  EXPECT_EQ(JsonText("\xff"), "\"\xEF\xBF\xBD\"");
}

}  // namespace
