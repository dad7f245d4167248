/*
 * Checks on real files that SchreibeAusgaben refuses a set of targets as a whole before it writes
 * the first one. Each test gets a fresh temporary folder with a small graph file as the input;
 * Ablehnung runs the call there and returns the refusal, and the tests then read the folder to see
 * what was really written.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dateien/Ausgabedateien.h"
#include "texte/Fehler.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps \r\n as it is on disk. A file that cannot be opened gives an empty string.
std::string Inhalt(const fs::path& Name) {
  std::ifstream Datei(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

class Ausgabedateien : public testing::Test {
 protected:
  void SetUp() override {
    std::string Muster = (fs::temp_directory_path() / "graphen-ausgabe-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so Ordner may take the path only after the
    // call.
    ASSERT_NE(::mkdtemp(Muster.data()), nullptr);
    Ordner = Muster;
    std::ofstream(Ordner / "graph.txt", std::ios::binary) << "2\r\nA\r\nB\r\n";
  }
  void TearDown() override { fs::remove_all(Ordner); }

  // Die Meldung, mit der das Schreiben ablehnt; leer, wenn es schrieb.
  std::string Ablehnung(const std::vector<std::string>& Namen, const std::string& Genannt) {
    // Each file's content names its target, so a written file can be told from an old one and from
    // its neighbours.
    std::vector<TAusgabedatei> Dateien;
    for (const std::string& Name : Namen)
      Dateien.push_back({Ordner / Name, "neu " + Name});
    try {
      // The empty path among the inputs must match no target: the last case below expects writing
      // to succeed despite it.
      SchreibeAusgaben(Dateien, Ordner / Genannt, {Ordner / "graph.txt", fs::path()});
      return {};
    } catch (const EGraphFehler& F) {
      EXPECT_EQ(F.ErrorCode, Fehlercode::UngueltigerName);
      return F.what();
    }
  }

  fs::path Ordner;
};

// Kein Ziel eines Befehls ersetzt seine Eingabe, unter welchem Namen auch immer, und auch dann
// nicht, wenn erst eine spätere Datei desselben Befehls sie träfe: dann ist noch nichts
// geschrieben.
TEST_F(Ausgabedateien, ErsetztNieDieEingabe) {
  // The link's target is relative to the folder of the link. The hard link below has no path
  // leading to graph.txt, so comparing resolved names would not reveal it.
  fs::create_symlink("graph.txt", Ordner / "verweis.tex");
  fs::create_hard_link(Ordner / "graph.txt", Ordner / "blatt-2.txt");
  // The folder must exist, or the path ./unter/../graph.txt would not resolve.
  fs::create_directory(Ordner / "unter");
  struct TFall {
    std::vector<std::string> Namen;
    std::string Genannt;
    std::string Meldung;  // Anfang; leer: geschrieben
  };
  // If the refused file is the one named in the command, the message names it alone, without its
  // folders; otherwise it names both.
  const std::vector<TFall> Faelle{
      {{"graph.txt"}, "graph.txt", "»graph.txt« ist die Graphdatei selbst"},
      {{"./unter/../graph.txt"}, "./unter/../graph.txt", "»graph.txt« ist die Graphdatei selbst"},
      {{"verweis.tex"}, "verweis.tex", "»verweis.tex« ist die Graphdatei selbst"},
      {{"blatt-1.txt", "blatt-2.txt", "blatt.pdf"},
       "blatt.pdf",
       "Zu »blatt.pdf« gehört die Datei »blatt-2.txt«, und sie ist die Graphdatei selbst"},
      {{"blatt-1.txt", "blatt.tex", "blatt.pdf"}, "blatt.pdf", ""},
  };
  for (const TFall& F : Faelle) {
    SCOPED_TRACE(F.Namen.front() + " … " + F.Genannt);
    const std::string Meldung = Ablehnung(F.Namen, F.Genannt);
    // Compares only the beginning. An empty expectation would match any message here, so the next
    // check is needed to tell writing from refusal.
    EXPECT_EQ(Meldung.substr(0, F.Meldung.size()), F.Meldung);
    EXPECT_EQ(Meldung.empty(), F.Meldung.empty()) << Meldung;
    EXPECT_EQ(Inhalt(Ordner / "graph.txt"), "2\r\nA\r\nB\r\n");
    // blatt-1.txt stands before the hard link in its list, so finding it after a refusal would
    // mean that writing had begun too early. It is removed for the next case.
    EXPECT_EQ(fs::exists(Ordner / "blatt-1.txt"), F.Meldung.empty());
    fs::remove(Ordner / "blatt-1.txt");
  }
  EXPECT_EQ(Inhalt(Ordner / "blatt.pdf"), "neu blatt.pdf");
}

// Zwei Ziele, die dieselbe Datei sind, ersetzten einander: auch das wird nichts.
TEST_F(Ausgabedateien, ZweiZieleSindNieDieselbeDatei) {
  // The temporary stream closes at the end of the statement, so "alt" is on disk before the call.
  std::ofstream(Ordner / "blatt.tex") << "alt";
  fs::create_symlink("blatt.tex", Ordner / "blatt-1.txt");
  EXPECT_NE(Ablehnung({"blatt-1.txt", "blatt.tex"}, "blatt.tex").find("sind dieselbe Datei"),
            std::string::npos);
  // Writing blatt-1.txt would go through the link into blatt.tex; the old content shows that
  // neither target was written.
  EXPECT_EQ(Inhalt(Ordner / "blatt.tex"), "alt");
}

}  // namespace
