#include <gtest/gtest.h>

#include <string>

#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "graph/Listen.h"

using namespace std::string_literals;

namespace {

const std::string Kopf = "2\r\nA\r\nB\r\n---------------------\r\n";

TGraphdatei Lies(const std::string& Inhalt) {
  TSpeicherquelle Quelle(Inhalt);
  return LiesGraphdatei(Quelle);
}

std::vector<std::string> Hinweise(const std::vector<TMeldung>& Meldungen) {
  std::vector<std::string> Texte;
  for (const TMeldung& M : Meldungen)
    Texte.push_back(DeutscherText(M));
  return Texte;
}

struct TRestfall {
  std::string Zeile;    // die Kantenzeile der Datei
  std::string Hinweis;  // was der Leser dazu sagt (Zeile 6 der Datei)
};

// Was eine Kantenzeile hinter ihren Zeichen trägt, ohne dass der Leser es als Gewicht nimmt,
// wiegt 1 wie in jeder älteren Fassung, aber nie still: eine Zahl mit zu vielen Stellen oder
// zu groß sagt genau das, alles andere, dass es keine Zahl für ein Gewicht ist.
TEST(Kantenrest, DerLeserSagtWasErUebergeht) {
  const std::string Nachkomma =
      "ein Gewicht hat höchstens drei Nachkommastellen; die Kante wiegt 1";
  const std::string Betrag = "ein Gewicht hat höchstens den Betrag 1.000.000; die Kante wiegt 1";
  const auto KeineZahl = [](const std::string& Wort) {
    return "»" + Wort + "« ist keine Zahl, die ein Gewicht sein kann (etwa 7, 2,5 oder 2.5); " +
           "die Kante wiegt 1";
  };
  const std::vector<TRestfall> Faelle{
      {"AB 1e9", KeineZahl("1e9")},
      {"AB 0,0001", Nachkomma},
      {"AB 1000000,001", Betrag},
      {"AB 999999.9999", Nachkomma},
      {"AB -2000000", Betrag},
      {"AB 5,", KeineZahl("5,")},
      {"AB ,5", KeineZahl(",5")},
      {"AB 1.2.3", KeineZahl("1.2.3")},
      {"AB nan", KeineZahl("nan")},
      {"AB  inf ", KeineZahl("inf")},
      {"ABC", ""},
      {"AB " + std::string(40, '7'), Betrag},
  };
  for (const TRestfall& F : Faelle) {
    SCOPED_TRACE(F.Zeile);
    const TGraphdatei D = Lies(Kopf + "2\r\n" + F.Zeile + "\r\nBA 2\r\n");
    EXPECT_EQ(D.Graph.Gewichte[1], TGewicht{});
    EXPECT_EQ(D.Graph.Gewichte[2], (TGewicht{2000, true}));
    const std::string Zitat = F.Zeile.size() > 24 ? F.Zeile.substr(0, 24) + "…" : F.Zeile;
    const std::string Erwartet = F.Hinweis.empty()
                                     ? "Zeile 6 der Datei: »ABC« hat mehr als zwei Zeichen; nur "
                                       "AB zählt"
                                     : "Zeile 6 der Datei: »" + Zitat + "«: " + F.Hinweis;
    EXPECT_EQ(Hinweise(D.Hinweise), std::vector<std::string>{Erwartet});
    // Die Liste zeigt die Zeile, wie sie in der Datei steht.
    std::u32string Zeile;
    for (const char c : F.Zeile)
      Zeile += static_cast<char32_t>(c);
    EXPECT_EQ(Kantenlistenzeilen(D.Graph, D.Reste, ','), (TEingabezeilen{Zeile, U"BA 2"}));
  }
  // Leerraum allein ist keinen Hinweis wert.
  EXPECT_TRUE(Lies(Kopf + "1\r\nAB  \t\r\n").Hinweise.empty());
}

// Was der Leser übergeht, schreibt Speichern wieder: eine Datei, die das Programm nicht
// bearbeitet hat, bleibt Byte für Byte, auch in UTF-8 mit Zeichen jenseits von Latin-1 und mit
// der Lage dahinter.
TEST(Kantenrest, UeberstehtSpeichernByteFuerByte) {
  const std::vector<std::string> Dateien{
      Kopf + "4\r\nAB 1e9\r\nABC\r\nBA 0,0001\r\nAA 2.5\r\n",
      "\xEF\xBB\xBF" + Kopf + "2\r\nAB 5 \xE2\x82\xAC\r\nB\xC3\xA4\r\n",
      Kopf + "1\r\nAB \xE4x\r\nLage\r\nA 0 0\r\nB 1 1\r\n",
      Kopf + "1\r\nAB\x01\r\n",
  };
  for (const std::string& Inhalt : Dateien) {
    SCOPED_TRACE(Inhalt);
    const TGraphdatei D = Lies(Inhalt);
    EXPECT_EQ(Dateitext(D.Graph, D.Lage, D.Reste), Inhalt);
  }
}

// Ungültiges UTF-8 mitten im Rest einer Datei mit Kennung zählt Byte für Byte; abgeschnitten
// bliebe "AB 2 " stehen, und nach dem Speichern wöge die Kante 2.
TEST(Kantenrest, UngueltigesUtf8BleibtRest) {
  for (const std::string& Rest : {" 2 \xF6x"s,
                                  " 2\r\xF6\xC4"
                                  "A"s,
                                  " 3 \xC3"s}) {
    SCOPED_TRACE(Rest);
    const TGraphdatei D = Lies("\xEF\xBB\xBF" + Kopf + "1\r\nAB" + Rest + "\r\n");
    const TGraphdatei E = Lies(Dateitext(D.Graph, D.Lage, D.Reste));
    EXPECT_FALSE(E.Graph.Gewichte[1].Angegeben);
    EXPECT_EQ(E.Graph, D.Graph);
    EXPECT_EQ(E.Reste, D.Reste);
  }
}

// Was die Listen tragen, schreibt Speichern so, dass Öffnen dieselben Zeilen zurückgibt; was eine
// Datei nicht halten kann, lässt es weg, und der Hinweis der Liste sagt das vorher.
TEST(Kantenrest, AusDenListenUndZurueck) {
  const TEingabezeilen Kanten{U"AB 1e9", U"AB€", U"BA", U"AB 2,5", U"AB  "};
  const TEingabe E = LiesEingabe({U"A", U"B"}, Kanten);
  const TGraphdatei D = Lies(Dateitext(E.Graph, {}, E.Reste));
  EXPECT_EQ(Kantenlistenzeilen(D.Graph, D.Reste, ','), Kanten);
  const std::u32string Lang = U"AB " + std::u32string(MaxKantenrest, U'x');
  const TEingabe Zulang = LiesEingabe({U"A", U"B"}, {Lang, U"AB x\x1a"});
  EXPECT_EQ(Hinweise(Zulang.Hinweise),
            (std::vector<std::string>{
                "Zeile 1 der Liste der Kanten: »AB xxxxxxxxxxxxxxxxxxxxx…«: hinter AB stehen mehr "
                "als 1000 Zeichen; sie zählen nicht, und Speichern schreibt nur AB",
                "Zeile 2 der Liste der Kanten: »AB x␚«: hinter AB steht das Steuerzeichen U+001A, "
                "das eine Graphdatei nicht halten kann; was dort steht, zählt nicht, und Speichern "
                "schreibt nur AB"}));
  EXPECT_EQ(Dateitext(Zulang.Graph, {}, Zulang.Reste), Kopf + "2\r\nAB\r\nAB\r\n");
  // Eine zu lange Zeile in einer Datei sagt dasselbe.
  const TGraphdatei Lange = Lies(Kopf + "1\r\nAB " + std::string(2000, 'x') + "\r\n");
  ASSERT_EQ(Lange.Hinweise.size(), 1U);
  EXPECT_NE(DeutscherText(Lange.Hinweise[0]).find("mehr als 1000 Zeichen"), std::string::npos);
  EXPECT_EQ(Dateitext(Lange.Graph, {}, Lange.Reste), Kopf + "1\r\nAB\r\n");
}

}  // namespace
