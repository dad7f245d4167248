#pragma once

#include <filesystem>
#include <string_view>

#include "Bytequelle.h"

// Eine Datei des Betriebssystems zum Lesen; Fehler werden als EInOutError geworfen.
class TDateiquelle : public TBytequelle {
 public:
  explicit TDateiquelle(const std::filesystem::path& Name);
  ~TDateiquelle() override;
  TDateiquelle(const TDateiquelle&) = delete;
  TDateiquelle& operator=(const TDateiquelle&) = delete;

  std::size_t Lies(char* Ziel, std::size_t Max) override;

 private:
  int Fd = -1;
};

// Schreibt über eine temporäre Datei im selben Ordner und benennt sie erst am Ende um:
// schlägt etwas fehl, bleibt die alte Datei unberührt. Symbolische Verweise bleiben Verweise.
void SchreibeErsetzend(const std::filesystem::path& Name, std::string_view Inhalt);
