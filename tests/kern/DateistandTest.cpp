/*
 * Checks that two snapshots of a file compare equal while nobody writes, and differ once it is
 * replaced or edited in place. The fixture writes a fresh file before each test and removes its
 * folder afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "dateien/Dateistand.h"
#include "dateien/Systemdatei.h"

namespace {

namespace fs = std::filesystem;

class Dateistand_ : public testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path Ordner = fs::temp_directory_path() / ("graphen-stand-" + std::to_string(::getpid()));
  fs::path Datei = Ordner / "g.txt";
  void SetUp() override {
    fs::create_directories(Ordner);
    SchreibeErsetzend(Datei, "1\r\nA\r\n");
  }
  void TearDown() override { fs::remove_all(Ordner); }
};

TEST_F(Dateistand_, GleichSolangeNiemandSchreibt) {
  const TDateistand Stand = Dateistand(Datei);
  EXPECT_TRUE(Stand.Vorhanden);
  EXPECT_EQ(Stand.Groesse, 6);
  EXPECT_EQ(Dateistand(Datei), Stand);
  // Lesen ändert nichts.
  std::ifstream(Datei).get();
  EXPECT_EQ(Dateistand(Datei), Stand);
}

TEST_F(Dateistand_, JedesSchreibenAendertIhn) {
  const TDateistand Stand = Dateistand(Datei);
  // Ersetzt wie beim Speichern, mit demselben Inhalt: eine neue Datei.
  SchreibeErsetzend(Datei, "1\r\nA\r\n");
  EXPECT_NE(Dateistand(Datei), Stand);
  // An Ort und Stelle, gleich lang: die Änderungszeit.
  const TDateistand Ersetzt = Dateistand(Datei);
  // Opening with in and out avoids truncation: four bytes are overwritten, the final \r\n stays,
  // and the size remains 6.
  std::ofstream(Datei, std::ios::binary | std::ios::in | std::ios::out) << "1\r\nB";
  // Moved by a full second, so the difference doesn't depend on how finely the file system records
  // time.
  fs::last_write_time(Datei, fs::last_write_time(Datei) + std::chrono::seconds(1));
  EXPECT_NE(Dateistand(Datei), Ersetzt);
  EXPECT_EQ(Dateistand(Datei).Nummer, Ersetzt.Nummer);
}

TEST_F(Dateistand_, FehlendeDatei) {
  EXPECT_FALSE(Dateistand(Ordner / "fehlt.txt").Vorhanden);
  fs::remove(Datei);
  EXPECT_FALSE(Dateistand(Datei).Vorhanden);
  // A missing file yields the default value, so two such snapshots compare equal.
  EXPECT_EQ(Dateistand(Datei), TDateistand{});
}

}  // namespace
