/*
 * Records a file's identity, size and modification time through stat, as a value to compare later.
 */
#include "dateien/Dateistand.h"

#include <sys/stat.h>

TDateistand Dateistand(const std::filesystem::path& Name) {
  struct stat Info {};
  TDateistand Stand;
  // The defaults stay on failure, so two failed lookups compare equal.
  if (::stat(Name.c_str(), &Info) != 0) return Stand;
  Stand.Vorhanden = true;
  Stand.Geraet = static_cast<std::uint64_t>(Info.st_dev);
  Stand.Nummer = static_cast<std::uint64_t>(Info.st_ino);
  Stand.Groesse = static_cast<std::int64_t>(Info.st_size);
  Stand.Sekunden = static_cast<std::int64_t>(Info.st_mtim.tv_sec);
  Stand.Nanosekunden = static_cast<std::int64_t>(Info.st_mtim.tv_nsec);
  return Stand;
}
