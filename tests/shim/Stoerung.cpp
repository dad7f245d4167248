// Die Aufrufe der Zwischenschicht; die echten holt dlsym(RTLD_NEXT) aus der libc.
#include "Stoerung.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// One disturbance as stored for a single place. Ordner limits it to paths below that folder, and
// Fehler 0 means the real call still runs, perhaps after a wait.
struct TStoerung {
  bool Aktiv = false;
  int Fehler = 0;
  bool Anhalten = false;
  int Verzoegerung = 0;  // ms, nur für read
  std::string Ordner;
};

// Guards Stoerungen. Irgendeine is read without it, so undisturbed calls need neither the lock nor
// a path lookup.
std::mutex Sperre;
std::array<TStoerung, StoerStellen> Stoerungen;
std::atomic<bool> Irgendeine{false};
std::atomic<int> UmaskAufrufe{0};

// Calling the function by name here would reach the wrapper again. T must match the real signature
// exactly, since the cast checks nothing.
template <typename T>
T Echt(const char* Name) {
  return reinterpret_cast<T>(::dlsym(RTLD_NEXT, Name));
}

// Compares the text from its start, so "/tmp/x/g.txt" lies under "/tmp/x", while a relative
// "g.txt" does not. An empty Ordner matches nothing.
bool Unter(const std::string& Pfad, const std::string& Ordner) {
  return !Ordner.empty() && Pfad.compare(0, Ordner.size(), Ordner) == 0;
}

// Asks the kernel for the path behind the descriptor. readlink adds no terminator, so n sets the
// length; on failure the empty result matches no folder and the call passes undisturbed.
std::string PfadVon(int Fd) {
  std::array<char, 4096> Puffer{};
  const std::string Eintrag = "/proc/self/fd/" + std::to_string(Fd);
  const ssize_t n = ::readlink(Eintrag.c_str(), Puffer.data(), Puffer.size() - 1);
  return n > 0 ? std::string(Puffer.data(), static_cast<std::size_t>(n)) : std::string();
}

// Was an Stelle für diesen Pfad gilt; leer, wenn nichts gestört ist.
TStoerung Fuer(TStoerstelle Stelle, const std::string& Pfad) {
  if (!Irgendeine.load()) return {};
  std::lock_guard<std::mutex> Halt(Sperre);
  const TStoerung& S = Stoerungen[Stelle];
  if (!S.Aktiv || !Unter(Pfad, S.Ordner)) return {};
  // Returns a copy, so the lock is already released when Stoere waits or hangs; otherwise one
  // halted call would block all others and StoerungAus.
  return S;
}

TStoerung FuerDeskriptor(TStoerstelle Stelle, int Fd) {
  if (!Irgendeine.load()) return {};
  return Fuer(Stelle, PfadVon(Fd));
}

// Wendet die Störung an: true, wenn der Aufruf mit errno scheitern soll.
bool Stoere(const TStoerung& S) {
  if (!S.Aktiv) return false;
  if (S.Anhalten) {
    for (;;)
      std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  if (S.Verzoegerung > 0) std::this_thread::sleep_for(std::chrono::milliseconds(S.Verzoegerung));
  if (S.Fehler == 0) return false;
  // Set last, because the sleep before it could change errno.
  errno = S.Fehler;
  return true;
}

// Each place holds one disturbance; a later one replaces it, folder included.
void Setze(TStoerstelle Stelle, const TStoerung& S) {
  std::lock_guard<std::mutex> Halt(Sperre);
  Stoerungen[Stelle] = S;
  Irgendeine = true;
}

// O_TMPFILE consists of several bits, one shared with O_DIRECTORY, so all of them must be set.
// Opening a plain directory therefore does not count.
bool MitModus(int Flags) {
  return (Flags & O_CREAT) != 0 || (Flags & O_TMPFILE) == O_TMPFILE;
}

int Oeffne(const char* Name, int Flags, mode_t Modus) {
  static const auto Original = Echt<int (*)(const char*, int, ...)>("open");
  if ((Flags & O_TMPFILE) == O_TMPFILE && Stoere(Fuer(StoerTmpfile, Name))) return -1;
  return Original(Name, Flags, Modus);
}

}  // namespace

extern "C" {

void StoerungSetze(TStoerstelle Stelle, int Fehler, const char* Ordner) {
  Setze(Stelle, TStoerung{true, Fehler, false, 0, Ordner});
}

void StoerungHalteAn(TStoerstelle Stelle, const char* Ordner) {
  Setze(Stelle, TStoerung{true, 0, true, 0, Ordner});
}

void StoerungVerzoegereLesen(const char* Ordner, int Millisekunden) {
  Setze(StoerRead, TStoerung{true, 0, false, Millisekunden, Ordner});
}

// Leaves the umask count alone, and does not release a call already halted, which works on its own
// copy.
void StoerungAus(void) {
  std::lock_guard<std::mutex> Halt(Sperre);
  Stoerungen = {};
  Irgendeine = false;
}

// The count is never reset, so compare readings from before and after the code in question.
int StoerungUmaskAufrufe(void) {
  return UmaskAufrufe.load();
}

int fsync(int Fd) {
  static const auto Original = Echt<int (*)(int)>("fsync");
  if (Stoere(FuerDeskriptor(StoerFsync, Fd))) return -1;
  return Original(Fd);
}

ssize_t write(int Fd, const void* Daten, size_t n) {
  static const auto Original = Echt<ssize_t (*)(int, const void*, size_t)>("write");
  if (Stoere(FuerDeskriptor(StoerWrite, Fd))) return -1;
  return Original(Fd, Daten, n);
}

ssize_t read(int Fd, void* Ziel, size_t n) {
  static const auto Original = Echt<ssize_t (*)(int, void*, size_t)>("read");
  if (Stoere(FuerDeskriptor(StoerRead, Fd))) return -1;
  return Original(Fd, Ziel, n);
}

int close(int Fd) {
  static const auto Original = Echt<int (*)(int)>("close");
  // Must come before the real close, after which the descriptor no longer leads to a path.
  const TStoerung S = FuerDeskriptor(StoerClose, Fd);
  const int Ergebnis = Original(Fd);
  if (Stoere(S)) return -1;
  return Ergebnis;
}

int open(const char* Name, int Flags, ...) {
  mode_t Modus = 0;
  // The caller passes a mode only with these flags; reading a missing argument would be undefined.
  if (MitModus(Flags)) {
    va_list Weitere;
    va_start(Weitere, Flags);
    Modus = static_cast<mode_t>(va_arg(Weitere, unsigned));
    va_end(Weitere);
  }
  return Oeffne(Name, Flags, Modus);
}

int open64(const char* Name, int Flags, ...) {
  mode_t Modus = 0;
  if (MitModus(Flags)) {
    va_list Weitere;
    va_start(Weitere, Flags);
    Modus = static_cast<mode_t>(va_arg(Weitere, unsigned));
    va_end(Weitere);
  }
  return Oeffne(Name, Flags, Modus);
}

int linkat(int AltOrdner, const char* Alt, int NeuOrdner, const char* Neu, int Flags) {
  static const auto Original = Echt<int (*)(int, const char*, int, const char*, int)>("linkat");
  // The new name decides, exactly as passed; Alt and the folder descriptors play no part.
  if (Stoere(Fuer(StoerLinkat, Neu))) return -1;
  return Original(AltOrdner, Alt, NeuOrdner, Neu, Flags);
}

int rename(const char* Alt, const char* Neu) {
  static const auto Original = Echt<int (*)(const char*, const char*)>("rename");
  if (Stoere(Fuer(StoerRename, Neu))) return -1;
  return Original(Alt, Neu);
}

int ftruncate(int Fd, off_t Laenge) {
  static const auto Original = Echt<int (*)(int, off_t)>("ftruncate");
  if (Stoere(FuerDeskriptor(StoerFtruncate, Fd))) return -1;
  return Original(Fd, Laenge);
}

// Shares its place with ftruncate, so one setting covers both variants.
int ftruncate64(int Fd, off64_t Laenge) {
  static const auto Original = Echt<int (*)(int, off64_t)>("ftruncate64");
  if (Stoere(FuerDeskriptor(StoerFtruncate, Fd))) return -1;
  return Original(Fd, Laenge);
}

// Only counted, never disturbed.
mode_t umask(mode_t Maske) {
  static const auto Original = Echt<mode_t (*)(mode_t)>("umask");
  ++UmaskAufrufe;
  return Original(Maske);
}

}  // extern "C"
