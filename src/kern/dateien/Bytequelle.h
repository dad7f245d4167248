#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Woher der Leser seine Bytes holt: eine Datei oder, für Prüfungen, der Speicher.
class TBytequelle {
 public:
  virtual ~TBytequelle() = default;
  // Liest höchstens Max Bytes; 0 heißt Ende. Fehler werden als EInOutError geworfen.
  virtual std::size_t Lies(char* Ziel, std::size_t Max) = 0;
  // Wie viele Bytes die Quelle insgesamt hat, für die Fortschrittsanzeige; 0: unbekannt.
  [[nodiscard]] virtual std::uint64_t Groesse() const { return 0; }
};

class TSpeicherquelle : public TBytequelle {
 public:
  explicit TSpeicherquelle(std::string_view Inhalt) : Rest(Inhalt), Gesamt(Inhalt.size()) {}
  std::size_t Lies(char* Ziel, std::size_t Max) override {
    const std::size_t n = Max < Rest.size() ? Max : Rest.size();
    if (n > 0) std::memcpy(Ziel, Rest.data(), n);
    Rest.remove_prefix(n);
    return n;
  }
  [[nodiscard]] std::uint64_t Groesse() const override { return Gesamt; }

 private:
  std::string_view Rest;
  std::uint64_t Gesamt;
};
