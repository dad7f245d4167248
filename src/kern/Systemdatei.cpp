#include "Systemdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Fehler.h"

namespace fs = std::filesystem;

namespace {

// Die Bedingungen mit eigener Meldung; alles andere behält die Nummer des Systems.
int Dateicode(int Fehler) {
  switch (Fehler) {
    case ENOTDIR:
      return Fehlercode::UngueltigerName;
    case EMFILE:
    case ENFILE:
      return Fehlercode::ZuVieleOffen;
    case EACCES:
    case EPERM:
    case EISDIR:
      return Fehlercode::ZugriffVerweigert;
    default:
      return Fehler;
  }
}

fs::path Ordner(const fs::path& Name) {
  const fs::path Eltern = Name.parent_path();
  return Eltern.empty() ? fs::path(".") : Eltern;
}

bool IstOrdner(const fs::path& Name) {
  struct stat St {};
  return ::stat(Name.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

[[noreturn]] void WirfBeimOeffnen(int Fehler, const fs::path& Name) {
  if (Fehler == ENOENT) {
    // Fehlt schon ein Ordner des Pfades, ist der Name ungültig, sonst fehlt nur die Datei.
    throw EInOutError(IstOrdner(Ordner(Name)) ? Fehlercode::DateiNichtGefunden
                                              : Fehlercode::UngueltigerName);
  }
  throw EInOutError(Dateicode(Fehler));
}

[[noreturn]] void WirfBeimSchreiben(int Fehler) {
  throw EInOutError(Fehler == ENOENT ? Fehlercode::UngueltigerName : Dateicode(Fehler));
}

void SchreibeAlles(int Fd, std::string_view Inhalt) {
  while (!Inhalt.empty()) {
    const ssize_t n = ::write(Fd, Inhalt.data(), Inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      WirfBeimSchreiben(errno);
    }
    Inhalt.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Folgt Verweisen bis zur eigentlichen Datei, damit der Verweis selbst erhalten bleibt.
fs::path Verweisziel(fs::path Name) {
  constexpr int MaxVerweise = 40;
  for (int i = 0; i < MaxVerweise; ++i) {
    struct stat St {};
    if (::lstat(Name.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) break;
    std::error_code Fehler;
    fs::path Ziel = fs::read_symlink(Name, Fehler);
    if (Fehler) break;
    Name = Ziel.is_relative() ? Ordner(Name) / Ziel : Ziel;
  }
  return Name;
}

mode_t NeueRechte() {
  const mode_t Maske = ::umask(0);
  ::umask(Maske);
  return static_cast<mode_t>(0666) & ~Maske;
}

// Geräte und Pipes werden direkt beschrieben; sie haben keinen Inhalt, der verloren ginge.
void SchreibeDirekt(const fs::path& Name, std::string_view Inhalt) {
  const int Fd = ::open(Name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) WirfBeimSchreiben(errno);
  try {
    SchreibeAlles(Fd, Inhalt);
  } catch (...) {
    ::close(Fd);
    throw;
  }
  if (::close(Fd) != 0) WirfBeimSchreiben(errno);
}

class TTemporaereDatei {
 public:
  explicit TTemporaereDatei(const fs::path& ImOrdner) {
    std::string Muster = (ImOrdner / ".graphen-XXXXXX").string();
    Fd = ::mkostemp(Muster.data(), O_CLOEXEC);
    if (Fd < 0) WirfBeimSchreiben(errno);
    Name = Muster;
  }
  ~TTemporaereDatei() {
    if (Fd >= 0) ::close(Fd);
    if (!Name.empty()) ::unlink(Name.c_str());
  }
  TTemporaereDatei(const TTemporaereDatei&) = delete;
  TTemporaereDatei& operator=(const TTemporaereDatei&) = delete;

  int Deskriptor() const { return Fd; }

  void Schliessen() {
    const int Alt = Fd;
    Fd = -1;
    // Auch wenn fsync scheitert, wird geschlossen; gemeldet wird der erste Fehler.
    const int Sync = ::fsync(Alt) == 0 ? 0 : errno;
    const int Schluss = ::close(Alt) == 0 ? 0 : errno;
    if (Sync != 0 || Schluss != 0) WirfBeimSchreiben(Sync != 0 ? Sync : Schluss);
  }

  void ErsetzeDurchMich(const fs::path& Ziel) {
    if (::rename(Name.c_str(), Ziel.c_str()) != 0) WirfBeimSchreiben(errno);
    Name.clear();
  }

 private:
  int Fd = -1;
  std::string Name;
};

void OrdnerSichern(const fs::path& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);  // nur zur Sicherheit; die Datei ist schon geschrieben
  ::close(Fd);
}

}  // namespace

int OeffneZumLesen(const fs::path& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) WirfBeimOeffnen(errno, Name);
  struct stat St {};
  const bool Gelesen = ::fstat(Fd, &St) == 0;
  const int Fehler = Gelesen ? EISDIR : errno;
  if (!Gelesen || S_ISDIR(St.st_mode)) {
    ::close(Fd);
    throw EInOutError(Dateicode(Fehler));
  }
  return Fd;
}

TDateiquelle::TDateiquelle(int OffeneDatei) : Fd(OffeneDatei) {}

TDateiquelle::~TDateiquelle() {
  if (Fd >= 0) ::close(Fd);
}

std::size_t TDateiquelle::Lies(char* Ziel, std::size_t Max) {
  for (;;) {
    const ssize_t n = ::read(Fd, Ziel, Max);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw EInOutError(Dateicode(errno));
  }
}

void SchreibeErsetzend(const fs::path& Name, std::string_view Inhalt) {
  const fs::path Ziel = Verweisziel(Name);
  struct stat Alt {};
  const bool Vorhanden = ::stat(Ziel.c_str(), &Alt) == 0;
  if (!Vorhanden && errno != ENOENT) WirfBeimSchreiben(errno);
  if (Vorhanden) {
    if (S_ISDIR(Alt.st_mode)) throw EInOutError(Fehlercode::ZugriffVerweigert);
    if (S_ISCHR(Alt.st_mode) || S_ISFIFO(Alt.st_mode)) return SchreibeDirekt(Ziel, Inhalt);
    if (!S_ISREG(Alt.st_mode)) throw EInOutError(Fehlercode::KeinGeraet);
    // Das Umbenennen fragt nur den Ordner; eine schreibgeschützte Datei bleibt aber geschützt.
    if (::faccessat(AT_FDCWD, Ziel.c_str(), W_OK, AT_EACCESS) != 0) WirfBeimSchreiben(errno);
  }

  TTemporaereDatei Neu(Ordner(Ziel));
  if (::fchmod(Neu.Deskriptor(), Vorhanden ? (Alt.st_mode & 07777) : NeueRechte()) != 0) {
    WirfBeimSchreiben(errno);
  }
  if (Vorhanden && ::geteuid() == 0) {
    // Der Besitzer bleibt, wenn der Verwalter eine fremde Datei speichert.
    [[maybe_unused]] const int Egal = ::fchown(Neu.Deskriptor(), Alt.st_uid, Alt.st_gid);
  }
  SchreibeAlles(Neu.Deskriptor(), Inhalt);
  Neu.Schliessen();
  Neu.ErsetzeDurchMich(Ziel);
  OrdnerSichern(Ordner(Ziel));
}
