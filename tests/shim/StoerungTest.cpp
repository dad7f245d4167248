// Fehler, die sich nicht echt herstellen lassen, über die Zwischenschicht Stoerung.h; dazu,
// was das Programm beim Start einrichtet.
#include "Stoerung.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Graphen.h"
#include "texte/Fehler.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& Name) {
  std::ifstream Datei(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& Name, const std::string& Text) {
  std::ofstream(Name, std::ios::binary) << Text;
}

const std::string AlterInhalt = "1\r\nQ\r\n---------------------\r\n1\r\nQQ\r\n";

class Gestoert : public testing::Test {
 protected:
  void SetUp() override {
    std::string Muster = (fs::temp_directory_path() / "graphen-stoerung-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Muster.data()), nullptr);
    Ordner = Muster;
  }
  void TearDown() override {
    StoerungAus();
    std::error_code Egal;
    fs::remove_all(Ordner, Egal);
  }

  std::vector<std::string> Eintraege() const {
    std::vector<std::string> Namen;
    for (const auto& E : fs::directory_iterator(Ordner))
      Namen.push_back(E.path().filename());
    std::sort(Namen.begin(), Namen.end());
    return Namen;
  }

  fs::path Ordner;
};

struct TStoerfall {
  const char* Name;
  TStoerstelle Stelle;
  int Fehler;
  bool Laden;
  int Code;
  const char* Meldung;
  const char* Hinweisteil;
};

void PrintTo(const TStoerfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Systemfehler : public Gestoert, public testing::WithParamInterface<TStoerfall> {};

// Ein Fehler des Systems nennt dessen Nummer, auch wenn sie einem Code der Tabelle gleicht
// (EIO ist 5 wie "Dateizugriff verweigert"); die alte Datei bleibt, und nichts bleibt liegen.
TEST_P(Systemfehler, NenntDieNummerUndErhaeltDieAlteDatei) {
  const TStoerfall& F = GetParam();
  const fs::path Name = Ordner / "g.txt";
  Schreibe(Name, AlterInhalt);
  StoerungSetze(F.Stelle, F.Fehler, Ordner.c_str());
  try {
    if (F.Laden) {
      TGraph().Laden(Name);
    } else {
      Beispielgraph().Speichern(Name);
    }
    FAIL() << "kein Fehler";
  } catch (const EInOutError& Fehler) {
    EXPECT_EQ(Fehler.ErrorCode, F.Code);
    EXPECT_STREQ(Fehler.what(), F.Meldung);
    EXPECT_NE(DeutscherText(Fehler.Hinweis).find(F.Hinweisteil), std::string::npos)
        << DeutscherText(Fehler.Hinweis);
  }
  StoerungAus();
  EXPECT_EQ(Inhalt(Name), AlterInhalt);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"g.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Systemfehler,
    testing::Values(
        TStoerfall{"LesenEIO", StoerRead, EIO, true, 5, "Ein-/Ausgabefehler 5",
                   "Ein-/Ausgabefehler (EIO)"},
        TStoerfall{"SchreibenEIO", StoerWrite, EIO, false, 5, "Ein-/Ausgabefehler 5", "(EIO)"},
        TStoerfall{"FsyncEIO", StoerFsync, EIO, false, 5, "Ein-/Ausgabefehler 5", "(EIO)"},
        TStoerfall{"SchliessenEIO", StoerClose, EIO, false, 5, "Ein-/Ausgabefehler 5", "(EIO)"},
        TStoerfall{"UmbenennenEIO", StoerRename, EIO, false, 5, "Ein-/Ausgabefehler 5", "(EIO)"},
        TStoerfall{"PlatteVoll", StoerWrite, ENOSPC, false, 28, "Ein-/Ausgabefehler 28",
                   "kein Platz mehr frei (ENOSPC)"},
        TStoerfall{"BenennenPlatteVoll", StoerLinkat, ENOSPC, false, 28, "Ein-/Ausgabefehler 28",
                   "(ENOSPC)"},
        TStoerfall{"KontingentErschoepft", StoerFsync, EDQUOT, false, 122, "Ein-/Ausgabefehler 122",
                   "aufgebraucht (EDQUOT)"},
        // Eine der vier benannten Bedingungen behält den Text der Tabelle.
        TStoerfall{"Unveraenderlich", StoerRename, EPERM, false, 5, "Dateizugriff verweigert",
                   "verbietet"}),
    [](const testing::TestParamInfo<TStoerfall>& I) { return std::string(I.param.Name); });

struct TRueckfall {
  const char* Name;
  TStoerstelle Stelle;
  int Fehler;
};

void PrintTo(const TRueckfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class OhneNamenloseDatei : public Gestoert, public testing::WithParamInterface<TRueckfall> {};

// Kann das Dateisystem keine namenlose Datei oder fehlt /proc, dient eine benannte als Ersatz:
// gespeichert wird trotzdem, mit den üblichen Rechten, und nichts bleibt liegen.
TEST_P(OhneNamenloseDatei, SpeichertUeberBenannteDatei) {
  StoerungSetze(GetParam().Stelle, GetParam().Fehler, Ordner.c_str());
  const mode_t Vorher = ::umask(022);
  Beispielgraph().Speichern(Ordner / "neu.txt");
  Schreibe(Ordner / "alt.txt", AlterInhalt);
  fs::permissions(Ordner / "alt.txt", fs::perms::owner_read | fs::perms::owner_write);
  Beispielgraph().Speichern(Ordner / "alt.txt");
  ::umask(Vorher);
  EXPECT_EQ(Inhalt(Ordner / "neu.txt").size(), 88u);
  EXPECT_EQ(Inhalt(Ordner / "alt.txt").size(), 88u);
  EXPECT_EQ(fs::status(Ordner / "neu.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(fs::status(Ordner / "alt.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"alt.txt", "neu.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, OhneNamenloseDatei,
    testing::Values(TRueckfall{"DateisystemOhneOTmpfile", StoerTmpfile, EOPNOTSUPP},
                    TRueckfall{"KernOhneOTmpfile", StoerTmpfile, EISDIR},
                    TRueckfall{"OhneProc", StoerLinkat, ENOENT}),
    [](const testing::TestParamInfo<TRueckfall>& I) { return std::string(I.param.Name); });

// Hat der Kindprozess eine Datei unter Ordner offen? Dann steckt er im Speichern.
bool HatDateiOffen(pid_t Kind, const fs::path& Ordner) {
  std::error_code Fehler;
  for (const auto& E : fs::directory_iterator("/proc/" + std::to_string(Kind) + "/fd", Fehler)) {
    const fs::path Ziel = fs::read_symlink(E.path(), Fehler);
    if (!Fehler && Ziel.parent_path() == Ordner) return true;
  }
  return false;
}

// Ein Speichern, das mitten im fsync mit kill -9 endet, hinterlässt keine Datei: die neue
// Fassung hat bis kurz vor dem Umbenennen keinen Namen.
TEST_F(Gestoert, AbgebrochenesSpeichernHinterlaesstNichts) {
  const fs::path Name = Ordner / "g.txt";
  Schreibe(Name, AlterInhalt);
  const pid_t Kind = ::fork();
  ASSERT_GE(Kind, 0);
  if (Kind == 0) {
    StoerungHalteAn(StoerFsync, Ordner.c_str());
    try {
      Beispielgraph().Speichern(Name);
    } catch (...) {
    }
    ::_exit(0);
  }
  const auto Frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!HatDateiOffen(Kind, Ordner) && std::chrono::steady_clock::now() < Frist)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool ImSpeichern = HatDateiOffen(Kind, Ordner);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // bis in fsync hinein
  ::kill(Kind, SIGKILL);
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  ASSERT_TRUE(ImSpeichern) << "das Kind kam nicht bis zum Speichern";
  EXPECT_TRUE(WIFSIGNALED(Status));
  EXPECT_EQ(Inhalt(Name), AlterInhalt);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"g.txt"});
}

// Die Rechte einer neuen Datei folgen der umask, ohne dass das Programm sie je ändert: in
// einem Programm mit mehreren Fäden gälte eine kurz auf 0 gesetzte umask auch für die anderen.
class NeueDatei : public Gestoert, public testing::WithParamInterface<std::pair<mode_t, mode_t>> {};

TEST_P(NeueDatei, RechteNachUmaskOhneSieZuAendern) {
  const auto [Maske, Rechte] = GetParam();
  const mode_t Vorher = ::umask(Maske);
  const int Aufrufe = StoerungUmaskAufrufe();
  Beispielgraph().Speichern(Ordner / "neu.txt");
  const int Danach = StoerungUmaskAufrufe();
  ::umask(Vorher);
  EXPECT_EQ(Danach, Aufrufe);
  struct stat St {};
  ASSERT_EQ(::stat((Ordner / "neu.txt").c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, Rechte);
}

INSTANTIATE_TEST_SUITE_P(Masken, NeueDatei,
                         testing::Values(std::pair<mode_t, mode_t>{022, 0644},
                                         std::pair<mode_t, mode_t>{077, 0600},
                                         std::pair<mode_t, mode_t>{002, 0664}));

// Im Ordner mit Sticky-Bit lässt sich die fremde Datei nicht ersetzen; scheitert auch das
// Schreiben an Ort und Stelle, nennt die Meldung beides: den Ordner und den Grund des Systems.
TEST_F(Gestoert, StickyOrdnerUndGescheitertesUeberschreiben) {
  if (::geteuid() != 0) GTEST_SKIP() << "braucht den Verwalter, um als nobody zu speichern";
  fs::permissions(Ordner, fs::perms::all | fs::perms::sticky_bit);
  const fs::path Name = Ordner / "g.txt";
  Schreibe(Name, AlterInhalt);
  fs::permissions(Name, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                           fs::perms::others_exec));
  int Rohr[2];
  ASSERT_EQ(::pipe(Rohr), 0);
  const pid_t Kind = ::fork();
  ASSERT_GE(Kind, 0);
  if (Kind == 0) {
    ::close(Rohr[0]);
    std::string Text = "kein Wechsel zu nobody";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      StoerungSetze(StoerFtruncate, EIO, Ordner.c_str());
      try {
        Beispielgraph().Speichern(Name);
        Text = "kein Fehler";
      } catch (const EInOutError& F) {
        Text = std::to_string(F.ErrorCode) + ": " + F.what() + " | " + DeutscherText(F.Hinweis);
      }
    }
    [[maybe_unused]] const ssize_t n = ::write(Rohr[1], Text.data(), Text.size());
    ::_exit(0);
  }
  ::close(Rohr[1]);
  std::string Text;
  char Puffer[512];
  for (ssize_t n; (n = ::read(Rohr[0], Puffer, sizeof Puffer)) > 0;)
    Text.append(Puffer, static_cast<std::size_t>(n));
  ::close(Rohr[0]);
  ::waitpid(Kind, nullptr, 0);
  if (Text == "kein Wechsel zu nobody") GTEST_SKIP() << Text;
  EXPECT_EQ(Text.substr(0, Text.find(" | ")),
            "5: Im Ordner »" + Ordner.string() +
                "« (mit Sticky-Bit, wie /tmp) darf nur ihr Besitzer die Datei »g.txt« ersetzen, "
                "und an Ort und Stelle überschreiben ließ sie sich auch nicht");
  EXPECT_NE(Text.find("Ein-/Ausgabefehler (EIO)"), std::string::npos) << Text;
  EXPECT_EQ(Inhalt(Name), AlterInhalt);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"g.txt"});
}

#ifdef GRAPHEN_PROGRAMM
// Das Programm überlebt eine Ausgabe, die über die Dateigrenze (SIGXFSZ) ginge: "graphen
// --version" schreibt in eine Datei, die höchstens 4 Bytes groß werden darf.
TEST_F(Gestoert, ProgrammUeberlebtDieDateigrenze) {
  const fs::path Ausgabe = Ordner / "version.txt";
  const pid_t Kind = ::fork();
  ASSERT_GE(Kind, 0);
  if (Kind == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const int Fd = ::open(Ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const rlimit Grenze{4, 4};
    if (Fd < 0 || ::dup2(Fd, 1) < 0 || ::setrlimit(RLIMIT_FSIZE, &Grenze) != 0) ::_exit(120);
    ::execl(GRAPHEN_PROGRAMM, "graphen", "--version", static_cast<char*>(nullptr));
    ::_exit(121);
  }
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  ASSERT_FALSE(WIFSIGNALED(Status)) << "beendet durch Signal " << WTERMSIG(Status);
  ASSERT_TRUE(WIFEXITED(Status));
  EXPECT_LT(WEXITSTATUS(Status), 120);
  EXPECT_EQ(Inhalt(Ausgabe), "Grap");
}
#endif

}  // namespace
