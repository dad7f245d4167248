#pragma once

#include <cstdint>
#include <filesystem>

// Woran man erkennt, dass eine Datei seit dem Öffnen oder Speichern ein anderer geschrieben hat:
// ein anderer Inhalt bekommt eine neue Änderungszeit, eine ersetzte Datei eine neue Nummer.
struct TDateistand {
  bool Vorhanden = false;
  std::uint64_t Geraet = 0;
  std::uint64_t Nummer = 0;
  std::int64_t Groesse = 0;
  std::int64_t Sekunden = 0;
  std::int64_t Nanosekunden = 0;

  bool operator==(const TDateistand&) const = default;
};

// Der Stand der Datei, der ein Name folgt; nicht vorhanden, wenn es sie nicht gibt oder sie
// sich nicht befragen lässt.
TDateistand Dateistand(const std::filesystem::path& Name);
