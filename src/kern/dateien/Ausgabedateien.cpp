/*
 * Refuses a set of output files before any is written if one would replace an input or an earlier
 * output, then writes them in order. Paths are turned into device and inode numbers, so two names
 * for one file compare equal. The inputs are collected first; each target is then held against
 * them and against the targets before it. The first clash ends the run with an EGraphFehler.
 */
#include "dateien/Ausgabedateien.h"

#include <sys/stat.h>

#include <optional>

#include "dateien/Dateiname.h"
#include "dateien/Systemdatei.h"
#include "texte/Fehler.h"

namespace fs = std::filesystem;

namespace {

// Wer eine Datei ist, gleich unter welchem Namen: Gerät und Inode am Ende aller Verweise.
struct TIdentitaet {
  dev_t Geraet = 0;
  ino_t Inode = 0;
  bool operator==(const TIdentitaet&) const = default;
};

// An empty path, a failed stat and anything but a regular file all give nullopt, which the callers
// take as nothing to protect.
std::optional<TIdentitaet> Identitaet(const fs::path& Name) {
  struct stat St {};
  if (Name.empty() || ::stat(Name.c_str(), &St) != 0) return std::nullopt;
  // Geräte und Pipes werden beschrieben, nicht ersetzt: dort geht kein Inhalt verloren.
  if (!S_ISREG(St.st_mode)) return std::nullopt;
  return TIdentitaet{St.st_dev, St.st_ino};
}

std::string Name(const fs::path& Pfad) {
  return Dateinamentext(Pfad.filename().native());
}

[[noreturn]] void WirfEingabe(const fs::path& Ziel, const fs::path& Genannt,
                              const fs::path& Eingabe) {
  // Compares spelling only, without asking the disk: ./a.txt equals a.txt, but a link to it does
  // not. If blatt.pdf was named and blatt-2.txt hits the input, the second message names both.
  const bool Selbst = Ziel.lexically_normal() == Genannt.lexically_normal();
  TMeldung Meldung =
      Selbst ? TMeldung{KERN_TEXT("Ausgabe",
                                  "»%1« ist die Graphdatei selbst; wählen Sie einen anderen "
                                  "Namen, sonst ginge der Graph verloren"),
                        {Name(Ziel)}}
             : TMeldung{KERN_TEXT("Ausgabe",
                                  "Zu »%2« gehört die Datei »%1«, und sie ist die Graphdatei "
                                  "selbst; wählen Sie einen anderen Namen, sonst ginge der Graph "
                                  "verloren"),
                        {Name(Ziel), Name(Genannt)}};
  TMeldung Hinweis;
  // The hint stays empty when target and input are spelled alike, since the message then says
  // enough.
  if (Ziel.lexically_normal() != Eingabe.lexically_normal()) {
    Hinweis = {KERN_TEXT("Ausgabe",
                         "»%1« und die Graphdatei »%2« sind dieselbe Datei, über einen "
                         "symbolischen Verweis oder eine harte Verknüpfung."),
               {Dateinamentext(Ziel.native()), Dateinamentext(Eingabe.native())}};
  }
  throw EGraphFehler(Fehlercode::UngueltigerName, std::move(Meldung), std::move(Hinweis));
}

[[noreturn]] void WirfDoppelt(const fs::path& Erstes, const fs::path& Zweites) {
  throw EGraphFehler(Fehlercode::UngueltigerName,
                     {KERN_TEXT("Ausgabe",
                                "»%1« und »%2« sind dieselbe Datei; die zweite ersetzte die "
                                "erste. Wählen Sie einen anderen Namen"),
                      {Dateinamentext(Erstes.native()), Dateinamentext(Zweites.native())}});
}

}  // namespace

void PruefeAusgabeziele(const std::vector<fs::path>& Ziele, const fs::path& Genannt,
                        const std::vector<fs::path>& Eingaben) {
  // The pointers lead into Eingaben, and those in Schon into Ziele; both belong to the caller and
  // outlive these lists.
  std::vector<std::pair<TIdentitaet, const fs::path*>> Geschuetzt;
  for (const fs::path& Eingabe : Eingaben) {
    if (const auto I = Identitaet(Eingabe)) Geschuetzt.emplace_back(*I, &Eingabe);
  }
  std::vector<std::pair<TIdentitaet, const fs::path*>> Schon;
  for (const fs::path& Ziel : Ziele) {
    const auto I = Identitaet(Ziel);
    if (!I) continue;  // neu: keine Eingabe, keines der anderen Ziele
    for (const auto& [Eingabe, Pfad] : Geschuetzt) {
      if (Eingabe == *I) WirfEingabe(Ziel, Genannt, *Pfad);
    }
    for (const auto& [Anderes, Pfad] : Schon) {
      if (Anderes == *I) WirfDoppelt(*Pfad, Ziel);
    }
    // Entered only after both checks, so a target never meets itself. With existing files a, b, a
    // the third target finds the first.
    Schon.emplace_back(*I, &Ziel);
  }
}

void SchreibeAusgaben(const std::vector<TAusgabedatei>& Dateien, const fs::path& Genannt,
                      const std::vector<fs::path>& Eingaben) {
  std::vector<fs::path> Ziele;
  Ziele.reserve(Dateien.size());
  for (const TAusgabedatei& D : Dateien)
    Ziele.push_back(D.Name);
  PruefeAusgabeziele(Ziele, Genannt, Eingaben);
  for (const TAusgabedatei& D : Dateien)
    SchreibeErsetzend(D.Name, D.Inhalt);
}
