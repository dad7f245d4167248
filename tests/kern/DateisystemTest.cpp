#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "Fehler.h"
#include "Graphen.h"

namespace fs = std::filesystem;

namespace {

constexpr int Unbekannt = 254;
constexpr int KeinWechsel = 253;

std::string Inhalt(const fs::path& Name) {
  std::ifstream Datei(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& Name, const std::string& Text) {
  std::ofstream(Name, std::ios::binary) << Text;
}

// Fehlercode eines Aufrufs, 0 bei Erfolg.
int Code(const std::function<void()>& Aufruf) {
  try {
    Aufruf();
    return 0;
  } catch (const EInOutError& Fehler) {
    return Fehler.ErrorCode;
  } catch (...) {
    return Unbekannt;
  }
}

// Führt den Aufruf in einem Kindprozess aus, als Benutzer nobody, wenn wir Verwalter sind:
// der Verwalter übergeht Dateirechte, und die Prüfung zeigte sonst nichts.
int ImKind(const std::function<int()>& Aufruf, bool AlsNobody) {
  const pid_t Kind = ::fork();
  if (Kind == 0) {
    if (AlsNobody && ::geteuid() == 0) {
      const gid_t Gruppe = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(Gruppe) != 0 || ::setuid(65534) != 0) {
        ::_exit(KeinWechsel);
      }
    }
    ::_exit(Aufruf() & 0xFF);
  }
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : Unbekannt;
}

class Dateisystem : public testing::Test {
 protected:
  void SetUp() override {
    std::string Muster = (fs::temp_directory_path() / "graphen-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Muster.data()), nullptr);
    Ordner = Muster;
    // Auch nobody muss hier arbeiten dürfen.
    fs::permissions(Ordner, fs::perms::all);
  }
  void TearDown() override {
    std::error_code Egal;
    fs::permissions(Ordner, fs::perms::all, Egal);
    fs::remove_all(Ordner, Egal);
  }

  static int AlsNobody(const std::function<int()>& Aufruf) { return ImKind(Aufruf, true); }

  std::vector<std::string> Eintraege() const {
    std::vector<std::string> Namen;
    for (const auto& E : fs::directory_iterator(Ordner))
      Namen.push_back(E.path().filename());
    std::sort(Namen.begin(), Namen.end());
    return Namen;
  }

  fs::path Ordner;
};

TEST_F(Dateisystem, SpeichernUndLadenBeispielgraph) {
  const fs::path Name = Ordner / "beispiel.txt";
  Beispielgraph().Speichern(Name);
  EXPECT_EQ(fs::file_size(Name), 88u);
  TGraph G;
  G.Laden(Name);
  EXPECT_EQ(G.AnzKnoten, 6);
  EXPECT_EQ(G.AnzKanten, 10);
  EXPECT_EQ(G.Knoten, Beispielgraph().Knoten);
  EXPECT_EQ(G.Kanten, Beispielgraph().Kanten);

  TGraph().Speichern(Name);  // ersetzt ohne Rückfrage
  EXPECT_EQ(Inhalt(Name), "0\r\n---------------------\r\n0\r\n");
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"beispiel.txt"});  // keine Reste
}

struct TFehlerfall {
  const char* Name;
  bool Speichern;
  std::function<fs::path(const fs::path& Ordner)> Pfad;
  int Code;
  std::string Meldung;
};

void PrintTo(const TFehlerfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Dateifehler : public Dateisystem, public testing::WithParamInterface<TFehlerfall> {};

TEST_P(Dateifehler, CodeUndMeldung) {
  const TFehlerfall& F = GetParam();
  const fs::path Pfad = F.Pfad(Ordner);
  try {
    if (F.Speichern) {
      Beispielgraph().Speichern(Pfad);
    } else {
      TGraph().Laden(Pfad);
    }
    FAIL() << "kein Fehler";
  } catch (const EInOutError& Fehler) {
    EXPECT_EQ(Fehler.ErrorCode, F.Code);
    EXPECT_STREQ(Fehler.what(), F.Meldung.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Dateifehler,
    testing::Values(
        TFehlerfall{"LadenFehlendeDatei", false, [](const fs::path& O) { return O / "fehlt.txt"; },
                    2, "File not found"},
        TFehlerfall{"LadenFehlenderOrdner", false,
                    [](const fs::path& O) { return O / "fehlt" / "g.txt"; }, 3, "Invalid filename"},
        TFehlerfall{"SpeichernFehlenderOrdner", true,
                    [](const fs::path& O) { return O / "fehlt" / "g.txt"; }, 3, "Invalid filename"},
        TFehlerfall{"LadenOrdnerAlsDatei", false, [](const fs::path& O) { return O; }, 5,
                    "File access denied"},
        TFehlerfall{"SpeichernOrdnerAlsDatei", true, [](const fs::path& O) { return O; }, 5,
                    "File access denied"},
        TFehlerfall{"DateiAlsOrdner", false,
                    [](const fs::path& O) {
                      Schreibe(O / "datei", "");
                      return O / "datei" / "g.txt";
                    },
                    3, "Invalid filename"},
        TFehlerfall{"NameZuLang", true, [](const fs::path& O) { return O / std::string(300, 'n'); },
                    36, "I/O error 36"},
        TFehlerfall{"UngueltigeZahl", false,
                    [](const fs::path& O) {
                      Schreibe(O / "g.txt", "6x\r\n");
                      return O / "g.txt";
                    },
                    106, "Invalid numeric input"}),
    [](const testing::TestParamInfo<TFehlerfall>& I) { return std::string(I.param.Name); });

TEST_F(Dateisystem, SchreibgeschuetzteDateiBleibtUnveraendert) {
  const fs::path Name = Ordner / "alt.txt";
  Schreibe(Name, "alter Inhalt");
  fs::permissions(Name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int Ergebnis = AlsNobody([&] { return Code([&] { Beispielgraph().Speichern(Name); }); });
  if (Ergebnis == KeinWechsel) GTEST_SKIP() << "Wechsel zu nobody misslang; Rechte ungeprüft";
  EXPECT_EQ(Ergebnis, 5);
  EXPECT_EQ(Inhalt(Name), "alter Inhalt");
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"alt.txt"});
}

TEST_F(Dateisystem, OrdnerOhneSchreibrecht) {
  fs::permissions(Ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  const int Ergebnis =
      AlsNobody([&] { return Code([&] { Beispielgraph().Speichern(Ordner / "n.txt"); }); });
  if (Ergebnis == KeinWechsel) GTEST_SKIP() << "Wechsel zu nobody misslang; Rechte ungeprüft";
  EXPECT_EQ(Ergebnis, 5);
  EXPECT_TRUE(Eintraege().empty());
}

TEST_F(Dateisystem, UnlesbareDatei) {
  const fs::path Name = Ordner / "geheim.txt";
  Schreibe(Name, "0\r\n");
  fs::permissions(Name, fs::perms::owner_read | fs::perms::owner_write);
  const int Ergebnis = AlsNobody([&] { return Code([&] { TGraph().Laden(Name); }); });
  if (Ergebnis == KeinWechsel) GTEST_SKIP() << "Wechsel zu nobody misslang; Rechte ungeprüft";
  EXPECT_EQ(Ergebnis, 5);
}

TEST_F(Dateisystem, ZuVieleOffeneDateien) {
#ifdef GRAPHEN_SANITIZE
  // Ohne freien Deskriptor kann UBSan den Typ der Ausnahme nicht prüfen und bricht ab.
  GTEST_SKIP() << "läuft nur im Bau ohne Sanitizer";
#endif
  const fs::path Name = Ordner / "g.txt";
  Beispielgraph().Speichern(Name);
  const int Ergebnis = ImKind(
      [&] {
        const rlimit Grenze{3, 3};  // nur die drei Standardkanäle
        if (::setrlimit(RLIMIT_NOFILE, &Grenze) != 0) return Unbekannt;
        return Code([&] { TGraph().Laden(Name); });
      },
      false);
  EXPECT_EQ(Ergebnis, 4);
}

// Die Platte läuft voll, während die neue Datei geschrieben wird: die alte bleibt Byte für Byte.
TEST_F(Dateisystem, MisslungenesSpeichernErhaeltAlteDatei) {
  const fs::path Name = Ordner / "wichtig.txt";
  const std::string Alt = "1\r\nQ\r\n---------------------\r\n1\r\nQQ\r\n";
  Schreibe(Name, Alt);
  const TGraph Gross = Graph("ABCDEFGHIJ", std::vector<std::string>(100, "AJ"));
  const int Ergebnis = ImKind(
      [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit Grenze{64, 64};  // kleiner als die neue Datei
        if (::setrlimit(RLIMIT_FSIZE, &Grenze) != 0) return Unbekannt;
        try {
          Gross.Speichern(Name);
          return 0;
        } catch (const EInOutError& Fehler) {
          return std::string(Fehler.what()) == "I/O error 27" ? Fehler.ErrorCode : Unbekannt;
        }
      },
      false);
  EXPECT_EQ(Ergebnis, 27);  // EFBIG
  EXPECT_EQ(Inhalt(Name), Alt);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"wichtig.txt"});  // die temporäre ist weg
}

TEST_F(Dateisystem, VerweisBleibtVerweisUndRechteBleiben) {
  fs::create_directory(Ordner / "echt");
  const fs::path Ziel = Ordner / "echt" / "g.txt";
  Schreibe(Ziel, "alt");
  fs::permissions(Ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path Verweis = Ordner / "verweis.txt";
  fs::create_symlink(fs::path("echt") / "g.txt", Verweis);

  Beispielgraph().Speichern(Verweis);
  EXPECT_TRUE(fs::is_symlink(Verweis));
  EXPECT_EQ(Inhalt(Ziel).size(), 88u);
  EXPECT_EQ(fs::status(Ziel).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Dateisystem, NeueDateiBekommtUeblicheRechte) {
  const mode_t Alt = ::umask(022);
  Beispielgraph().Speichern(Ordner / "neu.txt");
  ::umask(Alt);
  EXPECT_EQ(fs::status(Ordner / "neu.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// Ein Gerät wird beschrieben, nicht ersetzt.
TEST_F(Dateisystem, GeraetBleibtGeraet) {
  Beispielgraph().Speichern("/dev/null");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
