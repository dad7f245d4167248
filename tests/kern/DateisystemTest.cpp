#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "Graphen.h"
#include "dateien/Graphtext.h"
#include "dateien/Systemdatei.h"
#include "texte/Fehler.h"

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
  std::string Hinweisteil = {};  // was die deutsche Erläuterung darunter sagen muss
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
    const std::string Hinweis = DeutscherText(Fehler.Hinweis);
    EXPECT_FALSE(Hinweis.empty());
    EXPECT_NE(Hinweis.find(F.Hinweisteil), std::string::npos) << Hinweis;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Dateifehler,
    testing::Values(
        TFehlerfall{"LadenFehlendeDatei", false, [](const fs::path& O) { return O / "fehlt.txt"; },
                    2, "Datei nicht gefunden", "gibt es keine Datei »fehlt.txt«"},
        TFehlerfall{"LadenFehlenderOrdner", false,
                    [](const fs::path& O) { return O / "fehlt" / "g.txt"; }, 3,
                    "Ungültiger Dateiname", "fehlt« gibt es nicht"},
        TFehlerfall{"SpeichernFehlenderOrdner", true,
                    [](const fs::path& O) { return O / "fehlt" / "g.txt"; }, 3,
                    "Ungültiger Dateiname", "fehlt« gibt es nicht"},
        TFehlerfall{"LadenOrdnerAlsDatei", false, [](const fs::path& O) { return O; }, 5,
                    "Dateizugriff verweigert", "ist ein Ordner"},
        TFehlerfall{"SpeichernOrdnerAlsDatei", true, [](const fs::path& O) { return O; }, 5,
                    "Dateizugriff verweigert", "ist ein Ordner"},
        TFehlerfall{"DateiAlsOrdner", false,
                    [](const fs::path& O) {
                      Schreibe(O / "datei", "");
                      return O / "datei" / "g.txt";
                    },
                    3, "Ungültiger Dateiname", "wo ein Ordner stehen müsste"},
        TFehlerfall{"NameZuLang", true, [](const fs::path& O) { return O / std::string(300, 'n'); },
                    36, "Ein-/Ausgabefehler 36", "zu lang (ENAMETOOLONG)"},
        TFehlerfall{"UngueltigeZahl", false,
                    [](const fs::path& O) {
                      Schreibe(O / "g.txt", "6x\r\n");
                      return O / "g.txt";
                    },
                    106, "Ungültige Zahl", "gefunden: »6x«"},
        // Dateien des Kerns gelten wie Geräte: pagemap lieferte beim Lesen Hunderte Gigabytes,
        // mem nur EIO (dass EIO "Ein-/Ausgabefehler 5" heißt, prüft StoerungTest mit gestörtem
        // read).
        TFehlerfall{"LadenProcPagemap", false,
                    [](const fs::path&) { return fs::path("/proc/self/pagemap"); }, 203,
                    "»/proc/self/pagemap« liegt in einem Dateisystem des Kerns (wie /proc oder "
                    "/sys) und ist keine gewöhnliche Datei",
                    "sein Lesen kann nie enden"},
        TFehlerfall{"LadenProcMem", false,
                    [](const fs::path&) { return fs::path("/proc/self/mem"); }, 203,
                    "»/proc/self/mem« liegt in einem Dateisystem des Kerns (wie /proc oder /sys) "
                    "und ist keine gewöhnliche Datei",
                    "keinen festen Inhalt"},
        // /proc hat den Ordner, nimmt aber keine Datei an: das ist kein fehlender Ordner.
        TFehlerfall{"SpeichernInProc", true,
                    [](const fs::path&) { return fs::path("/proc/x.png"); }, 105,
                    "Ein-/Ausgabefehler 105", "»/proc/x.png« liegt in einem Dateisystem des Kerns"},
        TFehlerfall{"VerweisImKreis", true,
                    [](const fs::path& O) {
                      fs::create_symlink("b", O / "a");
                      fs::create_symlink("a", O / "b");
                      return O / "a";
                    },
                    40, "Ein-/Ausgabefehler 40", "im Kreis (ELOOP)"}),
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
        ::signal(SIGXFSZ, SIG_DFL);
        RichteDateizugriffEin();      // wie das Programm beim Start
        const rlimit Grenze{64, 64};  // kleiner als die neue Datei
        if (::setrlimit(RLIMIT_FSIZE, &Grenze) != 0) return Unbekannt;
        try {
          Gross.Speichern(Name);
          return 0;
        } catch (const EInOutError& Fehler) {
          return std::string(Fehler.what()) == "Ein-/Ausgabefehler 27" ? Fehler.ErrorCode
                                                                       : Unbekannt;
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

// Ergebnis eines Aufrufs als Text: "0" bei Erfolg, sonst "Code: Meldung | Erläuterung".
std::string Ergebnis(const std::function<void()>& Aufruf) {
  try {
    Aufruf();
    return "0";
  } catch (const EInOutError& Fehler) {
    return std::to_string(Fehler.ErrorCode) + ": " + Fehler.what() + " | " +
           DeutscherText(Fehler.Hinweis);
  } catch (...) {
    return "unbekannte Ausnahme";
  }
}

// Wie Ergebnis, aber in einem Kindprozess, den nach Sekunden ein Alarm beendet: ein Aufruf,
// der blockiert, lässt die Prüfung scheitern, statt sie anzuhalten.
std::string ImKindMitFrist(const std::function<void()>& Aufruf, bool AlsNobody = false,
                           unsigned Sekunden = 10) {
  int Rohr[2];
  if (::pipe(Rohr) != 0) return "keine Pipe";
  const pid_t Kind = ::fork();
  if (Kind == 0) {
    ::close(Rohr[0]);
    std::string Text = "kein Wechsel zu nobody";
    if (!AlsNobody || ::geteuid() != 0 ||
        (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)) {
      ::alarm(Sekunden);
      Text = Ergebnis(Aufruf);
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
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  if (WIFSIGNALED(Status)) {
    return WTERMSIG(Status) == SIGALRM ? "hängt" : "Signal " + std::to_string(WTERMSIG(Status));
  }
  return Text;
}

// Meldung bis " | " genau, von der Erläuterung nur das Kennzeichnende.
void PruefeErgebnis(const std::string& Ist, const std::string& Meldung,
                    const std::string& Hinweisteil) {
  const std::size_t Trenner = Ist.find(" | ");
  EXPECT_EQ(Ist.substr(0, Trenner), Meldung) << Ist;
  if (!Hinweisteil.empty()) {
    ASSERT_NE(Trenner, std::string::npos) << Ist;
    EXPECT_NE(Ist.find(Hinweisteil, Trenner), std::string::npos) << Ist;
  }
}

// Der i-te Verweis der Kette: v1, v2, ...
std::string Verweis(int i) {
  return std::string("v").append(std::to_string(i));
}

// Eine Kette aus Laenge Verweisen auf g.txt; der erste heißt v1.
fs::path Verweiskette(const fs::path& Ordner, int Laenge) {
  for (int i = Laenge; i >= 1; --i) {
    const std::string Ziel = i == Laenge ? "g.txt" : Verweis(i + 1);
    fs::create_symlink(Ziel, Ordner / Verweis(i));
  }
  return Ordner / "v1";
}

class Verweise : public Dateisystem, public testing::WithParamInterface<std::tuple<int, bool>> {};

// Laden und Speichern folgen gleich vielen Verweisen (40, wie der Kern); eine längere Kette
// lehnen beide mit demselben Fehler ab, und das Speichern berührt dann nichts.
TEST_P(Verweise, GleicheGrenzeBeimLadenUndSpeichern) {
  const auto [Laenge, Speichern] = GetParam();
  Schreibe(Ordner / "g.txt", "0\r\n");
  const fs::path Name = Verweiskette(Ordner, Laenge);
  const std::string Ist = Ergebnis([&, Speichern = Speichern] {
    if (Speichern) {
      Beispielgraph().Speichern(Name);
    } else {
      TGraph().Laden(Name);
    }
  });
  const bool Zulang = Laenge > 40;
  PruefeErgebnis(Ist, Zulang ? "40: Ein-/Ausgabefehler 40" : "0", Zulang ? "(ELOOP)" : "");
  EXPECT_EQ(Inhalt(Ordner / "g.txt").size(), Speichern && !Zulang ? 88u : 3u);
  for (int i = 1; i <= Laenge; ++i)
    EXPECT_TRUE(fs::is_symlink(Ordner / Verweis(i))) << i;
  EXPECT_EQ(Eintraege().size(), static_cast<std::size_t>(Laenge) + 1);
}

INSTANTIATE_TEST_SUITE_P(Ketten, Verweise,
                         testing::Combine(testing::Values(1, 40, 41), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& I) {
                           return "Laenge" + std::to_string(std::get<0>(I.param)) +
                                  (std::get<1>(I.param) ? "Speichern" : "Laden");
                         });

struct TSonderfall {
  const char* Name;
  // Legt das Ziel an; Leser bekommt ein offenes Leseende, wenn der Fall eines braucht.
  std::function<std::string(const fs::path& Ordner, int& Leser)> Vorbereiten;
  std::string Meldung;
  std::string Hinweisteil;
  mode_t ArtDanach = 0;  // was dort nach dem Speichern liegen muss; 0: nichts zu prüfen
};

void PrintTo(const TSonderfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

std::string Fifo(const fs::path& Ordner) {
  const fs::path Name = Ordner / "fifo";
  return ::mkfifo(Name.c_str(), 0666) == 0 ? Name.string() : "mkfifo misslang";
}

std::string Socket(const fs::path& Ordner) {
  const fs::path Name = Ordner / "socket";
  sockaddr_un Adresse{};
  Adresse.sun_family = AF_UNIX;
  std::strncpy(Adresse.sun_path, Name.c_str(), sizeof Adresse.sun_path - 1);
  const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ::bind(Fd, reinterpret_cast<const sockaddr*>(&Adresse), sizeof Adresse);
  ::close(Fd);
  return Name.string();
}

// Ein Rohr, dessen Leseende beim Leser bleibt; das Ziel ist sein Schreibende über /proc.
std::string Rohr(int& Leser, const char* Muster, bool LeserSchliessen) {
  int Enden[2];
  // Das Leseende blockiert nicht: kam nichts an, scheitert die Prüfung, statt zu warten.
  if (::pipe2(Enden, O_NONBLOCK) != 0) return "pipe misslang";
  Leser = Enden[0];
  if (LeserSchliessen) {
    ::close(Leser);
    Leser = -1;
  }
  return Muster + std::to_string(Enden[1]);
}

class Sonderdateien : public Dateisystem, public testing::WithParamInterface<TSonderfall> {
 protected:
  void TearDown() override {
    if (Leser >= 0) ::close(Leser);
    Dateisystem::TearDown();
  }
  int Leser = -1;
};

using SonderdateiLaden = Sonderdateien;

// Öffnen verlangt eine gewöhnliche Datei: ein Gerät oder eine Pipe wird sofort abgelehnt,
// mit einer Meldung, die sagt, was dort liegt, und nie gelesen (/dev/zero endet nie, eine
// Pipe ohne Schreiber hielte schon das Öffnen an).
TEST_P(SonderdateiLaden, WirdSofortAbgelehnt) {
  const TSonderfall& F = GetParam();
  const std::string Name = F.Vorbereiten(Ordner, Leser);
  std::string Meldung = F.Meldung;
  if (const auto Stelle = Meldung.find("%1"); Stelle != std::string::npos) {
    Meldung.replace(Stelle, 2, Name);
  }
  PruefeErgebnis(ImKindMitFrist([&] { TGraph().Laden(Name); }), Meldung, F.Hinweisteil);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SonderdateiLaden,
    testing::Values(
        TSonderfall{"DevZero", [](const fs::path&, int&) { return std::string("/dev/zero"); },
                    "203: »%1« ist ein Gerät und keine Datei", "nie enden"},
        TSonderfall{"DevNull", [](const fs::path&, int&) { return std::string("/dev/null"); },
                    "203: »%1« ist ein Gerät und keine Datei", "gewöhnliche Dateien"},
        TSonderfall{"FifoOhneSchreiber", [](const fs::path& O, int&) { return Fifo(O); },
                    "203: »%1« ist eine benannte Pipe und keine Datei", "blockieren"},
        TSonderfall{"VerweisAufFifo",
                    [](const fs::path& O, int&) {
                      Fifo(O);
                      fs::create_symlink("fifo", O / "g.txt");
                      return (O / "g.txt").string();
                    },
                    "203: »%1« ist eine benannte Pipe und keine Datei", "blockieren"},
        TSonderfall{"Socket", [](const fs::path& O, int&) { return Socket(O); },
                    "203: »%1« ist ein Socket und keine Datei", "gewöhnliche Dateien"},
        TSonderfall{"Rohr",
                    [](const fs::path&, int& L) { return Rohr(L, "/proc/self/fd/", false); },
                    "203: »%1« ist eine benannte Pipe und keine Datei", "blockieren"}),
    [](const testing::TestParamInfo<TSonderfall>& I) { return std::string(I.param.Name); });

using SonderdateiSpeichern = Sonderdateien;

// Geräte und Pipes werden direkt beschrieben, nie ersetzt, und ohne je zu blockieren. Die
// Ziele liegen im eigenen Ordner der Prüfung: ein Fehler benennt nie /dev/null um.
TEST_P(SonderdateiSpeichern, DirektUndOhneWarten) {
  const TSonderfall& F = GetParam();
  const std::string Name = F.Vorbereiten(Ordner, Leser);
  if (Name.rfind("übersprungen", 0) == 0) GTEST_SKIP() << Name;
  PruefeErgebnis(ImKindMitFrist([&] { Beispielgraph().Speichern(Name); }), F.Meldung,
                 F.Hinweisteil);
  if (Leser >= 0 && F.Meldung == "0") {
    std::string Gelesen(200, '\0');
    const ssize_t n = ::read(Leser, Gelesen.data(), Gelesen.size());
    EXPECT_EQ(n, 88);
  }
  if (F.ArtDanach != 0) {
    struct stat St {};
    ASSERT_EQ(::lstat(Name.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & S_IFMT, F.ArtDanach);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SonderdateiSpeichern,
    testing::Values(
        TSonderfall{"FifoMitLeser",
                    [](const fs::path& O, int& L) {
                      const std::string Name = Fifo(O);
                      L = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK);
                      return Name;
                    },
                    "0", "", S_IFIFO},
        TSonderfall{"FifoOhneLeser", [](const fs::path& O, int&) { return Fifo(O); },
                    "6: Ein-/Ausgabefehler 6", "kein Gegenüber (ENXIO)", S_IFIFO},
        TSonderfall{"RohrUeberProc",
                    [](const fs::path&, int& L) { return Rohr(L, "/proc/self/fd/", false); }, "0",
                    ""},
        TSonderfall{"RohrUeberDevFd",
                    [](const fs::path&, int& L) { return Rohr(L, "/dev/fd/", false); }, "0", ""},
        // Ohne Leser endete das Programm sonst durch SIGPIPE.
        TSonderfall{"RohrOhneLeser",
                    [](const fs::path&, int& L) { return Rohr(L, "/proc/self/fd/", true); },
                    "32: Ein-/Ausgabefehler 32", "die Pipe geschlossen (EPIPE)"},
        TSonderfall{"Socket", [](const fs::path& O, int&) { return Socket(O); },
                    "105: Ein-/Ausgabefehler 105", "ist ein Socket", S_IFSOCK},
        // Ein eigenes Nullgerät im Ordner der Prüfung, wenn der Verwalter eines anlegen darf.
        TSonderfall{"Zeichengeraet",
                    [](const fs::path& O, int&) {
                      const fs::path Name = O / "null";
                      if (::mknod(Name.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
                        return std::string("übersprungen: mknod darf hier kein Gerät anlegen");
                      }
                      return Name.string();
                    },
                    "0", "", S_IFCHR}),
    [](const testing::TestParamInfo<TSonderfall>& I) { return std::string(I.param.Name); });

// Speichern über /dev/stdout, wenn die Ausgabe eine Pipe ist: der Verweis führt zu
// "pipe:[N]", das kein Pfad ist; geschrieben wird trotzdem, wie in eine benannte Pipe.
TEST_F(Dateisystem, StandardausgabeAlsPipe) {
  int Enden[2];
  ASSERT_EQ(::pipe(Enden), 0);
  const std::string Ist = ImKindMitFrist([&] {
    ::dup2(Enden[1], 1);
    Beispielgraph().Speichern("/dev/stdout");
  });
  ::close(Enden[1]);
  std::string Gelesen(200, '\0');
  const ssize_t n = ::read(Enden[0], Gelesen.data(), Gelesen.size());
  ::close(Enden[0]);
  EXPECT_EQ(Ist, "0");
  EXPECT_EQ(n, 88);
}

struct TKlassenablage {
  const char* Name;
  fs::perms Rechte;  // der vorhandenen Datei; none: es gibt keine
  std::string Meldung;
  std::string Hinweisteil;
};

void PrintTo(const TKlassenablage& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Klassenablage : public Dateisystem, public testing::WithParamInterface<TKlassenablage> {};

// Ein Ordner, in dem nobody keine Dateien anlegen, eine vorhandene aber ändern darf: dann
// wird die Datei an Ort und Stelle überschrieben, und nur dann.
TEST_P(Klassenablage, SchreibtNurEineBeschreibbareDateiDirekt) {
  const TKlassenablage& F = GetParam();
  const fs::path Name = Ordner / "g.txt";
  ino_t Knoten = 0;
  if (F.Rechte != fs::perms::none) {
    Schreibe(Name, "alter Inhalt");
    fs::permissions(Name, F.Rechte);
    struct stat St {};
    ASSERT_EQ(::stat(Name.c_str(), &St), 0);
    Knoten = St.st_ino;
  }
  fs::permissions(Ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  const std::string Ist = ImKindMitFrist([&] { Beispielgraph().Speichern(Name); }, true);
  if (Ist == "kein Wechsel zu nobody") GTEST_SKIP() << "Wechsel zu nobody misslang";
  PruefeErgebnis(Ist, F.Meldung, F.Hinweisteil);
  if (F.Rechte == fs::perms::none) {
    EXPECT_TRUE(Eintraege().empty());
    return;
  }
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"g.txt"});
  EXPECT_EQ(Inhalt(Name), F.Meldung == "0" ? Graphtext(Beispielgraph()) : "alter Inhalt");
  struct stat St {};
  ASSERT_EQ(::stat(Name.c_str(), &St), 0);
  EXPECT_EQ(St.st_ino, Knoten);  // dieselbe Datei, kein Ersatz
  EXPECT_EQ(fs::status(Name).permissions(), F.Rechte);
}

const fs::perms AlleLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Klassenablage,
    testing::Values(TKlassenablage{"BeschreibbareDatei",
                                   AlleLesen | fs::perms::owner_write | fs::perms::group_write |
                                       fs::perms::others_write,
                                   "0", ""},
                    TKlassenablage{"SchreibgeschuetzteDatei", AlleLesen,
                                   "5: Dateizugriff verweigert", "ist schreibgeschützt"},
                    TKlassenablage{"NeueDatei", fs::perms::none, "5: Dateizugriff verweigert",
                                   "dürfen Sie keine neuen Dateien anlegen"}),
    [](const testing::TestParamInfo<TKlassenablage>& I) { return std::string(I.param.Name); });

// Ein Leser, der die Pipe in Stücken leert, mit Pausen dazwischen, bis ihr Schreiber schließt.
std::string LiesBisZumEnde(int Fd, std::size_t Stueck, int PauseMs) {
  std::string Gelesen;
  std::vector<char> Puffer(Stueck);
  const auto Frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < Frist) {
    pollfd Warten{Fd, POLLIN, 0};
    ::poll(&Warten, 1, 100);
    const ssize_t n = ::read(Fd, Puffer.data(), Puffer.size());
    if (n > 0) Gelesen.append(Puffer.data(), static_cast<std::size_t>(n));
    // 0 heißt erst dann Ende, wenn schon etwas kam: vorher gibt es noch keinen Schreiber.
    if (n == 0 && !Gelesen.empty()) break;
    if (PauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs));
  }
  return Gelesen;
}

class PipeMitLeser : public Dateisystem,
                     public testing::WithParamInterface<std::tuple<int, int>> {};

// Hat die Pipe einen Leser, bekommt er alles, auch weit über die 64 KiB hinaus, die eine Pipe
// fasst; früher endete das nach 65.536 Bytes mit EAGAIN.
TEST_P(PipeMitLeser, BekommtAlles) {
  const auto [Stueck, PauseMs] = GetParam();
  const std::string Name = Fifo(Ordner);
  const int Leser = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Leser, 0);
  std::string Bild(356190, 'x');
  for (std::size_t i = 0; i < Bild.size(); i += 1000)
    Bild[i] = static_cast<char>('a' + i / 1000 % 26);
  std::string Gelesen;
  std::thread Lesen([&, Stueck = Stueck, PauseMs = PauseMs] {
    Gelesen = LiesBisZumEnde(Leser, static_cast<std::size_t>(Stueck), PauseMs);
  });
  const std::string Ist = ImKindMitFrist([&] { SchreibeErsetzend(Name, Bild); });
  Lesen.join();
  ::close(Leser);
  EXPECT_EQ(Ist, "0");
  EXPECT_EQ(Gelesen.size(), Bild.size());
  EXPECT_TRUE(Gelesen == Bild);
}

INSTANTIATE_TEST_SUITE_P(Leser, PipeMitLeser,
                         testing::Values(std::tuple{65536, 0}, std::tuple{4096, 1}),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& I) {
                           return std::get<1>(I.param) == 0 ? std::string("Zuegig")
                                                            : std::string("Langsam");
                         });

// Ein Leser, der die Pipe offen hält, aber nichts mehr abnimmt: nach 5 Sekunden ein Fehler,
// der das sagt, statt ewig zu warten.
TEST_F(Dateisystem, PipeOhneAbnehmerGibtNachFristAuf) {
  const std::string Name = Fifo(Ordner);
  const int Leser = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Leser, 0);
  const std::string Ist =
      ImKindMitFrist([&] { SchreibeErsetzend(Name, std::string(300000, 'x')); });
  ::close(Leser);
  PruefeErgebnis(Ist, "11: Ein-/Ausgabefehler 11",
                 "5 Sekunden lang keine Daten angenommen (EAGAIN)");
}

// Im Ordner mit Sticky-Bit (1777, wie /tmp) lässt sich die Datei eines anderen nicht ersetzen
// (rename: EPERM), wohl aber beschreiben, wenn sie es erlaubt: dann an Ort und Stelle.
TEST_F(Dateisystem, FremdeDateiImStickyOrdner) {
  if (::geteuid() != 0) GTEST_SKIP() << "braucht den Verwalter, um als nobody zu speichern";
  fs::permissions(Ordner, fs::perms::all | fs::perms::sticky_bit);
  const fs::path Name = Ordner / "g.txt";
  Schreibe(Name, "alter Inhalt");
  fs::permissions(
      Name, AlleLesen | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  struct stat Vorher {};
  ASSERT_EQ(::stat(Name.c_str(), &Vorher), 0);
  const std::string Ist = ImKindMitFrist([&] { Beispielgraph().Speichern(Name); }, true);
  if (Ist == "kein Wechsel zu nobody") GTEST_SKIP() << "Wechsel zu nobody misslang";
  EXPECT_EQ(Ist, "0");
  EXPECT_EQ(Inhalt(Name), Graphtext(Beispielgraph()));
  struct stat Nachher {};
  ASSERT_EQ(::stat(Name.c_str(), &Nachher), 0);
  EXPECT_EQ(Nachher.st_ino, Vorher.st_ino);
  EXPECT_EQ(Nachher.st_uid, Vorher.st_uid);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"g.txt"});
}

// Eine Datei mit Alter in Sekunden, dem Besitzer uid (-1: wer prüft) und Art.
void Rest(const fs::path& Name, int AlterSekunden, uid_t Besitzer = static_cast<uid_t>(-1),
          bool Ordner = false) {
  if (Ordner) {
    fs::create_directory(Name);
  } else {
    Schreibe(Name, "halb geschrieben");
  }
  if (Besitzer != static_cast<uid_t>(-1)) {
    ASSERT_EQ(::lchown(Name.c_str(), Besitzer, Besitzer), 0);
  }
  const timespec Zeit{::time(nullptr) - AlterSekunden, 0};
  const timespec Zeiten[2] = {Zeit, Zeit};
  ASSERT_EQ(::utimensat(AT_FDCWD, Name.c_str(), Zeiten, AT_SYMLINK_NOFOLLOW), 0);
}

// Ein Speichern, das vor dem Ersetzen endete (kill -9), hinterließ .graphen-XXXXXX; jedes
// Speichern in den Ordner räumt eigene Reste weg, bevor es schreibt, auch ganz frische, aber nur
// solche, die kein laufendes Speichern mehr sperrt, und nur Dateien dieses Musters.
TEST_F(Dateisystem, SpeichernRaeumtEigeneVerlasseneResteWeg) {
  Rest(Ordner / ".graphen-Alt123", 120);
  Rest(Ordner / ".graphen-Neu456", 0);
  Rest(Ordner / ".graphen-Laenger7", 120);
  Rest(Ordner / ".graphen-Kurz5", 120);
  Rest(Ordner / "graphen-Ohne12", 120);
  Rest(Ordner / ".graphen-Ordner", 120, static_cast<uid_t>(-1), true);
  // Ein Speichern, das gerade schreibt, hält die Sperre seiner neuen Fassung.
  Rest(Ordner / ".graphen-Offen7", 120);
  const int Schreibend = ::open((Ordner / ".graphen-Offen7").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(Schreibend, 0);
  ASSERT_EQ(::flock(Schreibend, LOCK_EX), 0);
  std::vector<std::string> Bleiben{".graphen-Kurz5",  ".graphen-Laenger7",
                                   ".graphen-Offen7", ".graphen-Ordner",
                                   "g.txt",           "graphen-Ohne12"};
  if (::geteuid() == 0) {
    Rest(Ordner / ".graphen-Fremd1", 120, 65534);
    Bleiben.push_back(".graphen-Fremd1");
  }
  Beispielgraph().Speichern(Ordner / "g.txt");
  std::sort(Bleiben.begin(), Bleiben.end());
  EXPECT_EQ(Eintraege(), Bleiben);
  // Endet das Speichern, das ihn schrieb (wie bei kill -9), ist die Sperre frei: dann räumt ihn
  // das nächste Speichern weg, sofort.
  ::close(Schreibend);
  Beispielgraph().Speichern(Ordner / "h.txt");
  EXPECT_FALSE(fs::exists(Ordner / ".graphen-Offen7"));
}

// Die Standardausgabe der Befehlszeile: alles kommt an, oder ein Fehler nennt den Grund; ein
// geschlossener Leser beendet das Programm nicht durch SIGPIPE.
TEST_F(Dateisystem, StandardausgabeNenntDenGrund) {
  const std::string Text(100000, 'x');
  PruefeErgebnis(ImKindMitFrist([&] {
                   const int Voll = ::open("/dev/full", O_WRONLY);
                   ::dup2(Voll, STDOUT_FILENO);
                   SchreibeStandardausgabe(Text);
                 }),
                 "28: Ein-/Ausgabefehler 28", "ist kein Platz mehr frei (ENOSPC)");
  int Enden[2];
  ASSERT_EQ(::pipe(Enden), 0);
  ::close(Enden[0]);
  PruefeErgebnis(ImKindMitFrist([&] {
                   ::dup2(Enden[1], STDOUT_FILENO);
                   SchreibeStandardausgabe(Text);
                 }),
                 "32: Ein-/Ausgabefehler 32", "hat sie geschlossen (EPIPE)");
  ::close(Enden[1]);
}

// Ein Dateiname mit Steuerzeichen erscheint in der Meldung sichtbar, nie roh.
TEST_F(Dateisystem, NamenInMeldungenOhneSteuerzeichen) {
  const fs::path Name = Ordner / "x\x1b]0;PWNED\a.txt";
  const std::string Ist = Ergebnis([&] { TGraph().Laden(Name); });
  EXPECT_NE(Ist.find("»x\\x1B]0;PWNED\\x07.txt«"), std::string::npos) << Ist;
  EXPECT_EQ(Ist.find('\x1b'), std::string::npos);
}
}  // namespace
