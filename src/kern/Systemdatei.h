#pragma once

#include <filesystem>
#include <string_view>

#include "Bytequelle.h"

// Öffnet eine vorhandene Datei zum Lesen; wirft EInOutError.
int OeffneZumLesen(const std::filesystem::path& Name);

// Liest aus einer geöffneten Datei und schließt sie am Ende; Fehler als EInOutError.
class TDateiquelle : public TBytequelle {
 public:
  explicit TDateiquelle(int OffeneDatei);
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
