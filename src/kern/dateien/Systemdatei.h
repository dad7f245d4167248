#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "dateien/Bytequelle.h"

// Liest eine gewöhnliche Datei. Geräte, Pipes, Sockets und Dateien aus /proc und /sys werden
// abgelehnt, bevor das Lesen blockieren oder nie enden könnte; Fehler als EInOutError mit einer
// deutschen Erläuterung.
class TDateiquelle : public TBytequelle {
 public:
  explicit TDateiquelle(std::filesystem::path Name);
  ~TDateiquelle() override;
  TDateiquelle(const TDateiquelle&) = delete;
  TDateiquelle& operator=(const TDateiquelle&) = delete;

  std::size_t Lies(char* Ziel, std::size_t Max) override;
  [[nodiscard]] std::uint64_t Groesse() const override { return Bytes; }

 private:
  std::filesystem::path Name;
  int Fd = -1;
  std::uint64_t Bytes = 0;
};

// Schreibt über eine neue Datei im selben Ordner und benennt sie erst am Ende um: schlägt
// etwas fehl, bleibt die alte Datei unberührt. Symbolische Verweise bleiben Verweise; Geräte
// und Pipes werden direkt beschrieben, ohne auf einen Leser zu warten; wer liest, bekommt
// alles. Nur wenn der Ordner keine neue Datei zulässt oder (Sticky-Bit) eine fremde nicht
// ersetzen lässt, die Datei selbst aber beschreibbar ist, wird sie an Ort und Stelle
// überschrieben; dieser eine Weg ist nicht atomar. Vorher räumt es eigene Reste früherer,
// abgebrochener Speicherungen im Ordner weg (.graphen-XXXXXX, die kein laufendes Speichern mehr
// sperrt).
// Nach /proc und /sys wird nie geschrieben.
void SchreibeErsetzend(const std::filesystem::path& Name, std::string_view Inhalt);

// Schreibt alles auf die Standardausgabe (die Befehlszeile: --help, --steps). Misslingt das,
// etwa weil sie nach /dev/full führt oder ihr Leser sie schloss, ist das EInOutError mit dem
// Grund; ein SIGPIPE beendet das Programm dabei nicht.
void SchreibeStandardausgabe(std::string_view Inhalt);

// Einmal beim Programmstart: eine zu große Datei soll ein Schreibfehler sein (27) und das
// Programm nicht beenden (SIGXFSZ).
void RichteDateizugriffEin();
