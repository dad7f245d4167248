#include "dateien/Systemdatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dateien/Dateiname.h"
#include "texte/Fehler.h"

namespace fs = std::filesystem;

namespace {

enum class TVorgang { Lesen, Schreiben };

constexpr int MaxVerweise = 40;    // so viele folgt auch der Kern von Linux
constexpr int Versuche = 100;      // zufällige Namen, bis einer frei ist
constexpr int WartezeitMs = 5000;  // so lange darf eine Pipe mit Leser keine Daten annehmen
constexpr std::string_view Restanfang = ".graphen-";
constexpr std::size_t Zufallszeichen = 6;

// Dateisysteme des Kerns (/proc, /sys und ihre Verwandten): ihre "Dateien" haben keinen festen
// Inhalt, melden oft die Größe 0 und können beim Lesen nie enden (/proc/self/pagemap).
bool IstKerndateisystem(const struct statfs& S) {
  switch (static_cast<unsigned long>(S.f_type)) {
    case 0x9fa0UL:      // proc
    case 0x62656572UL:  // sysfs
    case 0x64626720UL:  // debugfs
    case 0x74726163UL:  // tracefs
    case 0x73636673UL:  // securityfs
    case 0x27e0ebUL:    // cgroup
    case 0x63677270UL:  // cgroup2
    case 0x62656570UL:  // configfs
    case 0xde5e81e4UL:  // efivarfs
    case 0xcafe4a11UL:  // bpf
      return true;
    default:
      return false;
  }
}

bool ImKern(const fs::path& Name) {
  struct statfs S {};
  return ::statfs(Name.c_str(), &S) == 0 && IstKerndateisystem(S);
}

bool ImKern(int Fd) {
  struct statfs S {};
  return ::fstatfs(Fd, &S) == 0 && IstKerndateisystem(S);
}

// In Meldungen erscheint ein Name mit sichtbaren Steuerzeichen, nie roh.
std::string Text(const fs::path& Name) {
  return Dateinamentext(Name.native());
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
                           {Text(Ordner(Name)), Text(Name.filename())}});
      }
      if (Vorgang == TVorgang::Schreiben && IstOrdner(Ordner(Name))) {
        // Den Ordner gibt es; er lässt nur hier keine Datei entstehen.
        throw EInOutError(
            Fehlercode::UngueltigerName,
            {KERN_TEXT("Datei", "Im Ordner »%1« lässt sich keine Datei »%2« anlegen (%3)."),
             {Text(Ordner(Name)), Text(Name.filename()), Fehlername(Fehler)}});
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

// Eine Datei aus /proc oder /sys gilt wie ein Gerät.
[[noreturn]] void WirfKerndatei(const fs::path& Name) {
  throw EInOutError(Fehlercode::KeineDatei,
                    {KERN_TEXT("Datei",
                               "»%1« liegt in einem Dateisystem des Kerns (wie /proc oder /sys) "
                               "und ist keine gewöhnliche Datei"),
                     {Text(Name)}},
                    {KERN_TEXT("Datei",
                               "Geöffnet werden nur gewöhnliche Dateien: Was der Kern dort "
                               "anbietet, hat keinen festen Inhalt, und sein Lesen kann nie "
                               "enden."),
                     {}});
}

// Geöffnet wird nur eine gewöhnliche Datei; ein Ordner bleibt "Dateizugriff verweigert".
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

// Wohin keine Datei geschrieben wird: Sockets, Festplatten und Ähnliches.
[[noreturn]] void WirfUnbeschreibbar(mode_t Art, const fs::path& Name) {
  const std::vector<std::string> W{Text(Name)};
  throw EInOutError(
      Fehlercode::KeinGeraet,
      S_ISBLK(Art)
          ? TMeldung{KERN_TEXT("Datei",
                               "»%1« ist ein Blockgerät, etwa eine Festplatte; dorthin schreibt "
                               "das Programm keine Datei."),
                     W}
      : S_ISSOCK(Art)
          ? TMeldung{KERN_TEXT("Datei",
                               "»%1« ist ein Socket; dorthin lässt sich keine Datei schreiben."),
                     W}
          : TMeldung{KERN_TEXT("Datei",
                               "»%1« ist keine gewöhnliche Datei, kein Gerät und keine Pipe; "
                               "dorthin lässt sich keine Datei schreiben."),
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

// Wartet, bis Fd wieder Daten annimmt; false nach Wartezeit ms ohne Erfolg (-1: ohne Ende).
bool WarteAufPlatz(int Fd, int Wartezeit) {
  pollfd Warten{Fd, POLLOUT, 0};
  for (;;) {
    const int n = ::poll(&Warten, 1, Wartezeit);
    if (n >= 0) return n > 0;  // auch POLLERR und POLLHUP: das folgende write sagt, was ist
    if (errno != EINTR) return true;
  }
}

// Schreibt alles. Nimmt ein Ziel ohne Blockieren gerade nichts an (EAGAIN), wird gewartet,
// höchstens Wartezeit ms am Stück.
void SchreibeAlles(int Fd, std::string_view Inhalt, const fs::path& Name, int Wartezeit = 0) {
  while (!Inhalt.empty()) {
    const ssize_t n = ::write(Fd, Inhalt.data(), Inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && Wartezeit != 0) {
        if (WarteAufPlatz(Fd, Wartezeit)) continue;
        throw EInOutError::Systemfehler(
            EAGAIN,
            {KERN_TEXT("Datei",
                       "»%1« hat %2 Sekunden lang keine Daten angenommen (%3): Das Programm, das "
                       "daraus liest, liest nicht weiter."),
             {Text(Name), std::to_string(Wartezeit / 1000), Fehlername(EAGAIN)}});
      }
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
// Geöffnet wird ohne Blockieren: eine Pipe ohne Leser ist ein Fehler (ENXIO), kein Warten ohne
// Ende. Hat sie einen Leser, wird alles geschrieben; nur wenn er 5 Sekunden lang nichts mehr
// abnimmt, ist auch das ein Fehler.
void SchreibeDirekt(const fs::path& Name, std::string_view Inhalt) {
  TDeskriptor D(::open(Name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (D.Fd < 0) Wirf(errno, TVorgang::Schreiben, Name);
  struct stat St {};
  if (::fstat(D.Fd, &St) != 0) Wirf(errno, TVorgang::Schreiben, Name);
  if (!S_ISCHR(St.st_mode) && !S_ISFIFO(St.st_mode)) WirfUnbeschreibbar(St.st_mode, Name);
  {
    const TOhneSigpipe Ohne;
    SchreibeAlles(D.Fd, Inhalt, Name, WartezeitMs);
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
  std::string Name(Restanfang);
  for (std::size_t i = 0; i < Zufallszeichen; ++i)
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
      // Gesperrt, solange sie lebt: so erkennt RaeumeReste sie, sobald sie einen Namen hat.
      if (Fd >= 0) ::flock(Fd, LOCK_EX);
      return;
    }
    for (int i = 0; i < Versuche; ++i) {
      std::string Versuch = Zufallsname(ImOrdner);
      Fd = ::open(Versuch.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOCTTY, Modus);
      if (Fd >= 0) {
        // Zwischen Anlegen und Sperren kann ein anderes Speichern sie für einen Rest gehalten
        // und gelöscht haben: dann hat sie keinen Namen mehr, und ein neuer Versuch folgt.
        struct stat St {};
        if (::flock(Fd, LOCK_EX) == 0 && ::fstat(Fd, &St) == 0 && St.st_nlink == 0) {
          ::close(std::exchange(Fd, -1));
          continue;
        }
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

  // 0 oder errno.
  int ErsetzeDurchMich(const fs::path& Ziel) {
    if (::rename(Name.c_str(), Ziel.c_str()) != 0) return errno;
    Name.clear();
    return 0;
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

// Ein Name, wie ihn Zufallsname vergibt.
bool IstRestname(std::string_view Name) {
  if (Name.size() != Restanfang.size() + Zufallszeichen ||
      Name.substr(0, Restanfang.size()) != Restanfang) {
    return false;
  }
  for (const char c : Name.substr(Restanfang.size())) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Ob der Eintrag ein Rest ist, den niemand mehr schreibt: eine gewöhnliche Datei des Benutzers,
// deren Sperre frei ist. Jedes laufende Speichern hält die Sperre seiner neuen Fassung, bis sie
// ersetzt ist; endet es (kill -9, Absturz), gibt das System sie frei.
bool IstVerlassen(int Ordnerfd, const char* Name) {
  struct stat St {};
  if (::fstatat(Ordnerfd, Name, &St, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(St.st_mode) ||
      St.st_uid != ::geteuid()) {
    return false;
  }
  TDeskriptor D(::openat(Ordnerfd, Name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (D.Fd < 0 || ::flock(D.Fd, LOCK_EX | LOCK_NB) != 0) return false;
  // Noch dieselbe Datei unter dem Namen?
  struct stat Offen {};
  return ::fstat(D.Fd, &Offen) == 0 && Offen.st_ino == St.st_ino && Offen.st_dev == St.st_dev;
}

// Ein Speichern, das zwischen dem Benennen der neuen Fassung und dem Ersetzen endete (kill -9,
// Stromausfall), hinterlässt sie unter ihrem Zufallsnamen. Solche Reste räumt jedes Speichern in
// denselben Ordner weg, bevor es schreibt: nur gewöhnliche Dateien des Benutzers, die kein
// laufendes Speichern mehr sperrt. Was misslingt, bleibt liegen.
void RaeumeReste(const fs::path& ImOrdner) {
  DIR* Verzeichnis = ::opendir(ImOrdner.c_str());
  if (Verzeichnis == nullptr) return;
  const int Fd = ::dirfd(Verzeichnis);
  while (const dirent* Eintrag = ::readdir(Verzeichnis)) {
    if (IstRestname(Eintrag->d_name) && IstVerlassen(Fd, Eintrag->d_name)) {
      ::unlinkat(Fd, Eintrag->d_name, 0);
    }
  }
  ::closedir(Verzeichnis);
}

// Im Ordner mit Sticky-Bit (wie /tmp, Klassenablagen) ersetzt oder löscht eine Datei nur,
// wem sie oder der Ordner gehört; beschreiben darf sie, wer das Schreibrecht hat.
bool FremdImKlebrigenOrdner(const fs::path& ImOrdner, const struct stat& Alt) {
  struct stat Ordnerdaten {};
  if (::stat(ImOrdner.c_str(), &Ordnerdaten) != 0 || (Ordnerdaten.st_mode & S_ISVTX) == 0) {
    return false;
  }
  return Alt.st_uid != ::geteuid() && Ordnerdaten.st_uid != ::geteuid();
}

// Der Ausweg im Ordner mit Sticky-Bit; misslingt auch er, nennt die Meldung beides.
void SchreibeAnOrtStattErsetzen(const fs::path& Ziel, const fs::path& ImOrdner,
                                std::string_view Inhalt) {
  try {
    SchreibeAnOrt(Ziel, Inhalt);
  } catch (const EInOutError& Fehler) {
    throw EInOutError(Fehler.ErrorCode,
                      {KERN_TEXT("Datei",
                                 "Im Ordner »%1« (mit Sticky-Bit, wie /tmp) darf nur ihr Besitzer "
                                 "die Datei »%2« ersetzen, und an Ort und Stelle überschreiben "
                                 "ließ sie sich auch nicht"),
                       {Text(ImOrdner), Text(Ziel.filename())}},
                      Fehler.Hinweis.Leer() ? Fehler.Meldung : Fehler.Hinweis);
  }
}

// Die neue Datei ließ sich nicht anlegen: ohne Namen versucht es danach mit Namen (true);
// fehlt nur das Recht, im Ordner anzulegen, wird eine vorhandene Datei an Ort und Stelle
// überschrieben (false); sonst ein Fehler.
bool NochEinmal(const TNeueDatei& Neu, bool OhneNamen, const fs::path& Ziel,
                const fs::path& ImOrdner, const struct stat* Alt, std::string_view Inhalt) {
  if (OhneNamen && OhneNamenUnmoeglich(Neu.Fehler)) return true;
  if (Neu.Fehler == EACCES || Neu.Fehler == EPERM) {
    if (Alt != nullptr) {
      SchreibeAnOrt(Ziel, Inhalt);
      return false;
    }
    throw EInOutError(Fehlercode::ZugriffVerweigert,
                      {KERN_TEXT("Datei", "Im Ordner »%1« dürfen Sie keine neuen Dateien anlegen."),
                       {Text(ImOrdner)}});
  }
  Wirf(Neu.Fehler, TVorgang::Schreiben, Ziel);
}

// Der Besitzer bleibt, wenn der Verwalter eine fremde Datei speichert; erst danach die Rechte,
// denn fchown löscht Set-User-ID.
void UebernimmRechte(const TNeueDatei& Neu, const struct stat& Alt, const fs::path& Ziel) {
  if (::geteuid() == 0) {
    [[maybe_unused]] const int Egal = ::fchown(Neu.Fd, Alt.st_uid, Alt.st_gid);
  }
  if (::fchmod(Neu.Fd, Alt.st_mode & 07777) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
}

// Eine gewöhnliche Datei (Alt) oder eine neue (Alt == nullptr) ersetzen.
void ErsetzeGewoehnlich(const fs::path& Ziel, const struct stat* Alt, std::string_view Inhalt) {
  const fs::path ImOrdner = Ordner(Ziel);
  RaeumeReste(ImOrdner);
  for (const bool OhneNamen : {true, false}) {
    // Die alte Datei darf privat sein: bis zum eigenen fchmod liest niemand mit.
    TNeueDatei Neu(ImOrdner, Alt != nullptr ? 0600 : 0666, OhneNamen);
    if (Neu.Fd < 0) {
      if (NochEinmal(Neu, OhneNamen, Ziel, ImOrdner, Alt, Inhalt)) continue;
      return;
    }
    if (Alt != nullptr) UebernimmRechte(Neu, *Alt, Ziel);
    SchreibeAlles(Neu.Fd, Inhalt, Ziel);
    if (::fsync(Neu.Fd) != 0) Wirf(errno, TVorgang::Schreiben, Ziel);
    if (!Neu.Benennen(Ziel)) continue;
    Neu.Schliessen(Ziel);
    if (const int Fehler = Neu.ErsetzeDurchMich(Ziel); Fehler != 0) {
      // Eine fremde Datei im Ordner mit Sticky-Bit: EPERM, wie bei einer unveränderlichen.
      if (Fehler != EPERM || Alt == nullptr || !FremdImKlebrigenOrdner(ImOrdner, *Alt)) {
        Wirf(Fehler, TVorgang::Schreiben, Ziel);
      }
      SchreibeAnOrtStattErsetzen(Ziel, ImOrdner, Inhalt);
    }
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
  if (ImKern(Name)) WirfKerndatei(Name);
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
  if (ImKern(Fd)) {
    ::close(std::exchange(Fd, -1));
    WirfKerndatei(Name);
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
  if (ImKern(Vorhanden ? Ziel : Ordner(Ziel))) {
    throw EInOutError(Fehlercode::KeinGeraet,
                      {KERN_TEXT("Datei",
                                 "»%1« liegt in einem Dateisystem des Kerns (wie /proc oder /sys); "
                                 "dorthin schreibt das Programm keine Datei."),
                       {Text(Ziel)}});
  }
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

void SchreibeStandardausgabe(std::string_view Inhalt) {
  const TOhneSigpipe Ohne;
  while (!Inhalt.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, Inhalt.data(), Inhalt.size());
    if (n >= 0) {
      Inhalt.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    const int Fehler = errno;
    if (Fehler == EINTR) continue;
    // Ohne Blockieren geöffnet: warten wie jedes Programm, dessen Leser (etwa less) noch blättert.
    if ((Fehler == EAGAIN || Fehler == EWOULDBLOCK) && WarteAufPlatz(STDOUT_FILENO, -1)) continue;
    const std::vector<std::string> W{Fehlername(Fehler), std::to_string(Fehler)};
    switch (Fehler) {
      case ENOSPC:
        throw EInOutError::Systemfehler(
            Fehler,
            {KERN_TEXT("Datei", "Wohin die Standardausgabe führt, ist kein Platz mehr frei (%1)."),
             W});
      case EPIPE:
        throw EInOutError::Systemfehler(
            Fehler, {KERN_TEXT("Datei",
                               "Das Programm, das die Standardausgabe las, hat sie geschlossen "
                               "(%1)."),
                     W});
      case EBADF:
        throw EInOutError::Systemfehler(
            Fehler, {KERN_TEXT("Datei", "Die Standardausgabe ist geschlossen (%1)."), W});
      case EIO:
        throw EInOutError::Systemfehler(
            Fehler, {KERN_TEXT("Datei",
                               "Beim Schreiben der Standardausgabe meldet das Gerät einen "
                               "Ein-/Ausgabefehler (%1)."),
                     W});
      default:
        throw EInOutError::Systemfehler(
            Fehler, {KERN_TEXT("Datei",
                               "Das Betriebssystem meldet beim Schreiben der Standardausgabe den "
                               "Fehler %2 (%1)."),
                     W});
    }
  }
}

void RichteDateizugriffEin() {
  ::signal(SIGXFSZ, SIG_IGN);
}
