#include "Systemdatei.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Fehler.h"

namespace fs = std::filesystem;

namespace {

enum class TVorgang { Lesen, Schreiben };

constexpr int MaxVerweise = 40;  // so viele folgt auch der Kern von Linux
constexpr int Versuche = 100;    // zufällige Namen, bis einer frei ist

std::string Text(const fs::path& Name) {
  return Name.string();
}

fs::path Ordner(const fs::path& Name) {
  const fs::path Eltern = Name.parent_path();
  return Eltern.empty() ? fs::path(".") : Eltern;
}

bool IstOrdner(const fs::path& Name) {
  struct stat St {};
  return ::stat(Name.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

// Die Kurzbezeichnung des Systems, etwa "EIO": in jeder Sprache gleich und nachschlagbar.
std::string Fehlername(int Nummer) {
  const char* Name = ::strerrorname_np(Nummer);
  return Name != nullptr ? Name : "errno " + std::to_string(Nummer);
}

TMeldung Systemhinweis(int Nummer, const fs::path& Name) {
  const std::vector<std::string> W{Text(Name), Fehlername(Nummer), std::to_string(Nummer)};
  switch (Nummer) {
    case EIO:
      return {KERN_TEXT("Datei",
                        "Der Datenträger meldet bei »%1« einen Ein-/Ausgabefehler (%2): die "
                        "Datei oder der Datenträger ist beschädigt oder nicht erreichbar."),
              W};
    case ENOSPC:
      return {KERN_TEXT("Datei", "Auf dem Datenträger von »%1« ist kein Platz mehr frei (%2)."), W};
    case EDQUOT:
      return {KERN_TEXT("Datei",
                        "Der Speicherplatz, der Ihnen auf dem Datenträger von »%1« zusteht, ist "
                        "aufgebraucht (%2)."),
              W};
    case EFBIG:
      return {KERN_TEXT("Datei", "»%1« würde größer, als das System einer Datei erlaubt (%2)."), W};
    case EROFS:
      return {
          KERN_TEXT("Datei", "»%1« liegt auf einem Datenträger, der nur gelesen werden kann (%2)."),
          W};
    case ENAMETOOLONG:
      return {KERN_TEXT("Datei", "Der Name »%1« ist für das System zu lang (%2)."), W};
    case ELOOP:
      return {KERN_TEXT("Datei",
                        "»%1« führt über mehr als 40 symbolische Verweise hintereinander oder im "
                        "Kreis (%2)."),
              W};
    case ENXIO:
      return {KERN_TEXT("Datei",
                        "»%1« hat kein Gegenüber (%2): eine benannte Pipe, aus der gerade kein "
                        "Programm liest, oder ein Gerät, das fehlt."),
              W};
    case EAGAIN:
      return {KERN_TEXT("Datei",
                        "»%1« nimmt gerade keine Daten an (%2); versuchen Sie es später noch "
                        "einmal."),
              W};
    case EPIPE:
      return {KERN_TEXT("Datei",
                        "Das Programm, das aus »%1« gelesen hat, hat die Pipe geschlossen (%2)."),
              W};
    case EBUSY:
    case ETXTBSY:
      return {KERN_TEXT("Datei", "»%1« ist gerade belegt (%2)."), W};
    default:
      return {KERN_TEXT("Datei", "Das Betriebssystem meldet bei »%1« den Fehler %3 (%2)."), W};
  }
}

// Nur Datei fehlt, Ordner fehlt, zu viele offene Dateien und Zugriff verweigert bekommen die
// festen Texte der Codes 2 bis 5; jeder andere Fehler des Systems behält seine Nummer.
[[noreturn]] void Wirf(int Fehler, TVorgang Vorgang, const fs::path& Name) {
  const std::vector<std::string> W{Text(Name), Fehlername(Fehler)};
  switch (Fehler) {
    case ENOENT:
      // Fehlt schon ein Ordner des Pfades, ist der Name ungültig, sonst fehlt nur die Datei.
      if (Vorgang == TVorgang::Lesen && IstOrdner(Ordner(Name))) {
        throw EInOutError(Fehlercode::DateiNichtGefunden,
                          {KERN_TEXT("Datei", "Im Ordner »%1« gibt es keine Datei »%2«."),
                           {Text(Ordner(Name)), Name.filename().string()}});
      }
      throw EInOutError(
          Fehlercode::UngueltigerName,
          {KERN_TEXT("Datei", "Den Ordner »%1« gibt es nicht."), {Text(Ordner(Name))}});
    case ENOTDIR:
      throw EInOutError(Fehlercode::UngueltigerName,
                        {KERN_TEXT("Datei",
                                   "Ein Teil des Pfades »%1« ist eine Datei, wo ein Ordner "
                                   "stehen müsste."),
                         W});
    case EMFILE:
    case ENFILE:
      throw EInOutError(Fehlercode::ZuVieleOffen,
                        {KERN_TEXT("Datei",
                                   "Es sind zu viele Dateien zugleich geöffnet (%2); schließen Sie "
                                   "andere Programme und versuchen Sie es noch einmal."),
                         W});
    case EACCES:
      throw EInOutError(
          Fehlercode::ZugriffVerweigert,
          Vorgang == TVorgang::Lesen
              ? TMeldung{KERN_TEXT("Datei",
                                   "Sie dürfen »%1« nicht lesen: Ihnen fehlt das Recht für die "
                                   "Datei oder für einen Ordner auf dem Weg dorthin."),
                         W}
              : TMeldung{KERN_TEXT("Datei",
                                   "Sie dürfen »%1« nicht schreiben: Ihnen fehlt das Recht für "
                                   "die Datei oder für einen Ordner auf dem Weg dorthin."),
                         W});
    case EPERM:
      throw EInOutError(Fehlercode::ZugriffVerweigert,
                        {KERN_TEXT("Datei",
                                   "Das System verbietet diesen Zugriff auf »%1« (%2), etwa weil "
                                   "die Datei unveränderlich ist."),
                         W});
    case EISDIR:
      throw EInOutError(Fehlercode::ZugriffVerweigert,
                        {KERN_TEXT("Datei", "»%1« ist ein Ordner, keine Datei."), W});
    default:
      throw EInOutError::Systemfehler(Fehler, Systemhinweis(Fehler, Name));
  }
}

// Geöffnet wird nur eine gewöhnliche Datei; ein Ordner bleibt "File access denied".
[[noreturn]] void WirfKeineDatei(mode_t Art, const fs::path& Name) {
  if (S_ISDIR(Art)) Wirf(EISDIR, TVorgang::Lesen, Name);
  const std::vector<std::string> W{Text(Name)};
  TMeldung Meldung{KERN_TEXT("Datei", "»%1« ist keine gewöhnliche Datei"), W};
  if (S_ISCHR(Art) || S_ISBLK(Art)) {
    Meldung = {KERN_TEXT("Datei", "»%1« ist ein Gerät und keine Datei"), W};
  } else if (S_ISFIFO(Art)) {
    Meldung = {KERN_TEXT("Datei", "»%1« ist eine benannte Pipe und keine Datei"), W};
  } else if (S_ISSOCK(Art)) {
    Meldung = {KERN_TEXT("Datei", "»%1« ist ein Socket und keine Datei"), W};
  }
  throw EInOutError(Fehlercode::KeineDatei, std::move(Meldung),
                    {KERN_TEXT("Datei",
                               "Geöffnet werden nur gewöhnliche Dateien: aus einem Gerät oder "
                               "einer Pipe könnte das Lesen blockieren oder nie enden."),
                     {}});
}

// Wohin keine Graphdatei geschrieben wird: Sockets, Festplatten und Ähnliches.
[[noreturn]] void WirfUnbeschreibbar(mode_t Art, const fs::path& Name) {
  const std::vector<std::string> W{Text(Name)};
  throw EInOutError(
      Fehlercode::KeinGeraet,
      S_ISBLK(Art)
          ? TMeldung{KERN_TEXT("Datei",
                               "»%1« ist ein Blockgerät, etwa eine Festplatte; dorthin schreibt "
                               "das Programm keine Graphdatei."),
                     W}
      : S_ISSOCK(Art)
          ? TMeldung{KERN_TEXT("Datei",
                               "»%1« ist ein Socket; dorthin lässt sich keine Graphdatei "
                               "schreiben."),
                     W}
          : TMeldung{KERN_TEXT("Datei",
                               "»%1« ist keine gewöhnliche Datei, kein Gerät und keine Pipe; "
                               "dorthin lässt sich keine Graphdatei schreiben."),
                     W});
}

class TDeskriptor {
 public:
  explicit TDeskriptor(int Offen) : Fd(Offen) {}
  ~TDeskriptor() {
    if (Fd >= 0) ::close(Fd);
  }
  TDeskriptor(const TDeskriptor&) = delete;
  TDeskriptor& operator=(const TDeskriptor&) = delete;

  // Manche Dateisysteme (NFS) melden Schreibfehler erst beim Schließen.
  void Schliessen(const fs::path& Name) {
    const int Alt = Fd;
    Fd = -1;
    if (::close(Alt) != 0) Wirf(errno, TVorgang::Schreiben, Name);
  }

  int Fd;
};

// Eine Pipe ohne Leser soll ein Schreibfehler sein (EPIPE), kein Signal, das das Programm
// beendet. SIGPIPE gilt dem schreibenden Faden: er sperrt es und holt ein eigenes ab.
class TOhneSigpipe {
 public:
  TOhneSigpipe() {
    sigemptyset(&Pipe);
    sigaddset(&Pipe, SIGPIPE);
    sigset_t Wartend;
    sigpending(&Wartend);
    SchonWartend = sigismember(&Wartend, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &Pipe, &Vorher);
  }
  ~TOhneSigpipe() {
    sigset_t Wartend;
    sigpending(&Wartend);
    if (!SchonWartend && sigismember(&Wartend, SIGPIPE) == 1) {
      const timespec Sofort{};
      sigtimedwait(&Pipe, nullptr, &Sofort);
    }
    pthread_sigmask(SIG_SETMASK, &Vorher, nullptr);
  }
  TOhneSigpipe(const TOhneSigpipe&) = delete;
  TOhneSigpipe& operator=(const TOhneSigpipe&) = delete;

 private:
  sigset_t Pipe{};
  sigset_t Vorher{};
  bool SchonWartend = false;
};

void SchreibeAlles(int Fd, std::string_view Inhalt, const fs::path& Name) {
  while (!Inhalt.empty()) {
    const ssize_t n = ::write(Fd, Inhalt.data(), Inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Wirf(errno, TVorgang::Schreiben, Name);
    }
    Inhalt.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Blockierend(int Fd) {
  const int Flags = ::fcntl(Fd, F_GETFL);
  if (Flags >= 0) ::fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
}

// Folgt Verweisen bis zur eigentlichen Datei, damit der Verweis selbst erhalten bleibt.
// Eine längere Kette lehnt auch das Lesen ab; dann wird nichts berührt.
fs::path Verweisziel(fs::path Name) {
  for (int i = 0;; ++i) {
    struct stat St {};
    if (::lstat(Name.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return Name;
    if (i == MaxVerweise) Wirf(ELOOP, TVorgang::Schreiben, Name);
    std::error_code Fehler;
    const fs::path Ziel = fs::read_symlink(Name, Fehler);
    if (Fehler) return Name;
    Name = Ziel.is_relative() ? Ordner(Name) / Ziel : Ziel;
  }
}

// Geräte und Pipes haben keinen Inhalt, der verloren ginge: sie werden direkt beschrieben.
// O_NONBLOCK bleibt gesetzt: eine Pipe ohne Leser oder eine volle Pipe ist ein Fehler
// (ENXIO, EAGAIN), kein Warten ohne Ende.
void SchreibeDirekt(const fs::path& Name, std::string_view Inhalt) {
  TDeskriptor D(::open(Name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (D.Fd < 0) Wirf(errno, TVorgang::Schreiben, Name);
  struct stat St {};
  if (::fstat(D.Fd, &St) != 0) Wirf(errno, TVorgang::Schreiben, Name);
  if (!S_ISCHR(St.st_mode) && !S_ISFIFO(St.st_mode)) WirfUnbeschreibbar(St.st_mode, Name);
  {
    const TOhneSigpipe Ohne;
    SchreibeAlles(D.Fd, Inhalt, Name);
  }
  D.Schliessen(Name);
}

// Nur wenn im Ordner keine neue Datei entstehen darf, die Datei selbst aber beschreibbar ist
// (eine Klassenablage): dann wird sie an Ort und Stelle überschrieben. Nicht atomar.
void SchreibeAnOrt(const fs::path& Ziel, std::string_view Inhalt) {
  TDeskriptor D(::open(Ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (D.Fd < 0) Wirf(errno, TVorgang::Schreiben, Ziel);
  struct stat St {};
  if (::fstat(D.Fd, &St) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
  if (!S_ISREG(St.st_mode)) WirfUnbeschreibbar(St.st_mode, Ziel);
  Blockierend(D.Fd);
  if (::ftruncate(D.Fd, 0) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
  SchreibeAlles(D.Fd, Inhalt, Ziel);
  if (::fsync(D.Fd) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
  D.Schliessen(Ziel);
}

std::string Zufallsname(const fs::path& ImOrdner) {
  static constexpr std::string_view Zeichen =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 Zufall{std::random_device{}()};
  std::string Name = ".graphen-";
  for (int i = 0; i < 6; ++i)
    Name += Zeichen[Zufall() % Zeichen.size()];
  return (ImOrdner / Name).string();
}

// Die neue Fassung im Ordner des Ziels. Zuerst ohne Namen (O_TMPFILE): ein Speichern, das
// mittendrin endet, hinterlässt dann nichts. Sonst mit zufälligem Namen, den der Destruktor
// wieder löscht. Der Modus gilt samt umask und Vorgaberechten des Ordners, die das System
// anwendet; so muss das Programm die umask nie ändern, um sie zu erfahren.
class TNeueDatei {
 public:
  TNeueDatei(const fs::path& ImOrdner, mode_t Modus, bool OhneNamen)
      : Ordnername(ImOrdner), Unbenannt(OhneNamen) {
    if (Unbenannt) {
      Fd = ::open(ImOrdner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, Modus);
      if (Fd < 0) Fehler = errno;
      return;
    }
    for (int i = 0; i < Versuche; ++i) {
      std::string Versuch = Zufallsname(ImOrdner);
      Fd = ::open(Versuch.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOCTTY, Modus);
      if (Fd >= 0) {
        Name = std::move(Versuch);
        return;
      }
      if (errno != EEXIST) break;
    }
    Fehler = errno;
  }
  ~TNeueDatei() {
    if (Fd >= 0) ::close(Fd);
    if (!Name.empty()) ::unlink(Name.c_str());
  }
  TNeueDatei(const TNeueDatei&) = delete;
  TNeueDatei& operator=(const TNeueDatei&) = delete;

  // Gibt der namenlosen Datei erst jetzt einen Namen; false, wenn das ohne /proc nicht geht.
  bool Benennen(const fs::path& Ziel) {
    if (!Unbenannt) return true;
    const std::string Quelle = "/proc/self/fd/" + std::to_string(Fd);
    for (int i = 0; i < Versuche; ++i) {
      std::string Versuch = Zufallsname(Ordnername);
      if (::linkat(AT_FDCWD, Quelle.c_str(), AT_FDCWD, Versuch.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        Name = std::move(Versuch);
        return true;
      }
      if (errno == EEXIST) continue;
      // Ohne /proc gibt es den Weg nicht; fehlt stattdessen der Ordner, meldet das der
      // Versuch mit Namen.
      if (errno == ENOENT) return false;
      Wirf(errno, TVorgang::Schreiben, Ziel);
    }
    Wirf(EEXIST, TVorgang::Schreiben, Ziel);
  }

  void Schliessen(const fs::path& Ziel) {
    const int Alt = Fd;
    Fd = -1;
    if (::close(Alt) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
  }

  void ErsetzeDurchMich(const fs::path& Ziel) {
    if (::rename(Name.c_str(), Ziel.c_str()) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
    Name.clear();
  }

  int Fd = -1;
  int Fehler = 0;  // errno, wenn Fd < 0

 private:
  fs::path Ordnername;
  bool Unbenannt;
  std::string Name;  // solange die Datei einen Namen hat, der wieder weg muss
};

bool OhneNamenUnmoeglich(int Fehler) {
  // EOPNOTSUPP: das Dateisystem kann es nicht; EISDIR, EINVAL: ein Kern ohne O_TMPFILE.
  return Fehler == EOPNOTSUPP || Fehler == EISDIR || Fehler == EINVAL;
}

void OrdnerSichern(const fs::path& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);  // nur zur Sicherheit; die Datei ist schon geschrieben
  ::close(Fd);
}

// Eine gewöhnliche Datei (Alt) oder eine neue (Alt == nullptr) ersetzen.
void ErsetzeGewoehnlich(const fs::path& Ziel, const struct stat* Alt, std::string_view Inhalt) {
  const fs::path ImOrdner = Ordner(Ziel);
  for (const bool OhneNamen : {true, false}) {
    // Die alte Datei darf privat sein: bis zum eigenen fchmod liest niemand mit.
    TNeueDatei Neu(ImOrdner, Alt != nullptr ? 0600 : 0666, OhneNamen);
    if (Neu.Fd < 0) {
      if (OhneNamen && OhneNamenUnmoeglich(Neu.Fehler)) continue;
      if (Neu.Fehler == EACCES || Neu.Fehler == EPERM) {
        if (Alt != nullptr) return SchreibeAnOrt(Ziel, Inhalt);
        throw EInOutError(
            Fehlercode::ZugriffVerweigert,
            {KERN_TEXT("Datei", "Im Ordner »%1« dürfen Sie keine neuen Dateien anlegen."),
             {Text(ImOrdner)}});
      }
      Wirf(Neu.Fehler, TVorgang::Schreiben, Ziel);
    }
    if (Alt != nullptr) {
      // Der Besitzer bleibt, wenn der Verwalter eine fremde Datei speichert; erst danach die
      // Rechte, denn fchown löscht Set-User-ID.
      if (::geteuid() == 0) {
        [[maybe_unused]] const int Egal = ::fchown(Neu.Fd, Alt->st_uid, Alt->st_gid);
      }
      if (::fchmod(Neu.Fd, Alt->st_mode & 07777) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
    }
    SchreibeAlles(Neu.Fd, Inhalt, Ziel);
    if (::fsync(Neu.Fd) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
    if (!Neu.Benennen(Ziel)) continue;
    Neu.Schliessen(Ziel);
    Neu.ErsetzeDurchMich(Ziel);
    OrdnerSichern(ImOrdner);
    return;
  }
}

}  // namespace

TDateiquelle::TDateiquelle(fs::path Dateiname) : Name(std::move(Dateiname)) {
  // Ein Gerät wird gar nicht erst geöffnet: schon das Öffnen kann bei manchen etwas auslösen.
  struct stat Vorab {};
  if (::stat(Name.c_str(), &Vorab) == 0 && !S_ISREG(Vorab.st_mode)) {
    WirfKeineDatei(Vorab.st_mode, Name);
  }
  // O_NONBLOCK, damit eine Pipe, die erst jetzt an die Stelle trat, das Öffnen nicht anhält.
  Fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Fd < 0) Wirf(errno, TVorgang::Lesen, Name);
  // Wirft der Konstruktor, schließt kein Destruktor: darum hier.
  struct stat St {};
  if (::fstat(Fd, &St) != 0) {
    const int Fehler = errno;
    ::close(std::exchange(Fd, -1));
    Wirf(Fehler, TVorgang::Lesen, Name);
  }
  if (!S_ISREG(St.st_mode)) {
    ::close(std::exchange(Fd, -1));
    WirfKeineDatei(St.st_mode, Name);
  }
  Blockierend(Fd);
  Bytes = static_cast<std::uint64_t>(St.st_size);
}

TDateiquelle::~TDateiquelle() {
  if (Fd >= 0) ::close(Fd);
}

std::size_t TDateiquelle::Lies(char* Ziel, std::size_t Max) {
  for (;;) {
    const ssize_t n = ::read(Fd, Ziel, Max);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) Wirf(errno, TVorgang::Lesen, Name);
  }
}

void SchreibeErsetzend(const fs::path& Name, std::string_view Inhalt) {
  // Zuerst, was das System selbst am Ende aller Verweise findet, wie beim Lesen: so gilt
  // dieselbe Grenze von 40 Verweisen, und /proc/self/fd/N zu einer Pipe ist eine Pipe.
  struct stat Gefolgt {};
  const bool Da = ::stat(Name.c_str(), &Gefolgt) == 0;
  if (!Da && errno != ENOENT) Wirf(errno, TVorgang::Schreiben, Name);
  if (Da && !S_ISREG(Gefolgt.st_mode)) {
    if (S_ISDIR(Gefolgt.st_mode)) Wirf(EISDIR, TVorgang::Schreiben, Name);
    if (S_ISCHR(Gefolgt.st_mode) || S_ISFIFO(Gefolgt.st_mode)) return SchreibeDirekt(Name, Inhalt);
    WirfUnbeschreibbar(Gefolgt.st_mode, Name);
  }

  const fs::path Ziel = Verweisziel(Name);
  struct stat Alt {};
  const bool Vorhanden = ::stat(Ziel.c_str(), &Alt) == 0;
  if (!Vorhanden && errno != ENOENT) Wirf(errno, TVorgang::Schreiben, Ziel);
  if (Da && (!Vorhanden || Alt.st_dev != Gefolgt.st_dev || Alt.st_ino != Gefolgt.st_ino)) {
    // Etwa /proc/self/fd/N einer gelöschten Datei: ihr Name führt nicht mehr zu ihr.
    throw EInOutError(Fehlercode::KeinGeraet,
                      {KERN_TEXT("Datei",
                                 "»%1« führt zu einer Datei, die unter keinem Namen mehr zu "
                                 "erreichen ist; speichern Sie unter einem anderen Namen."),
                       {Text(Name)}});
  }
  if (Vorhanden && !S_ISREG(Alt.st_mode)) WirfUnbeschreibbar(Alt.st_mode, Ziel);
  // Das Umbenennen fragt nur den Ordner; eine schreibgeschützte Datei bleibt aber geschützt.
  if (Vorhanden && ::faccessat(AT_FDCWD, Ziel.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno != EACCES) Wirf(errno, TVorgang::Schreiben, Ziel);
    throw EInOutError(Fehlercode::ZugriffVerweigert,
                      {KERN_TEXT("Datei",
                                 "»%1« ist schreibgeschützt; Sie dürfen die Datei lesen, aber "
                                 "nicht ändern."),
                       {Text(Ziel)}});
  }
  ErsetzeGewoehnlich(Ziel, Vorhanden ? &Alt : nullptr, Inhalt);
}

void RichteDateizugriffEin() {
  ::signal(SIGXFSZ, SIG_IGN);
}
