#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>

// Eine lange Rechnung (Hamiltonsuche, genaue Färbung) läuft außerhalb des Fadens der Oberfläche;
// die Wache dieses Fadens sagt ihr, ob sie abbrechen soll, und hört, wie weit sie ist. Die Suchen
// melden jeden Schritt mit Rechenschritt(); ohne Wache (Befehlszeile, kleine Graphen) kostet das
// einen Zähler.
struct TLaufwache {
  const std::atomic<bool>* Abbruch = nullptr;
  // Im rechnenden Faden, nach jedem Block von Schritten: alle Schritte bisher.
  std::function<void(std::int64_t Schritte)> Fortschritt;
};

// Die Rechnung wurde über TLaufwache::Abbruch beendet; es gibt kein Ergebnis.
class ELaufAbgebrochen : public std::exception {
 public:
  explicit ELaufAbgebrochen(std::int64_t Schritte) : Schritte(Schritte) {}
  [[nodiscard]] const char* what() const noexcept override { return "Rechnung abgebrochen"; }
  std::int64_t Schritte;
};

// Stellt die Wache für diesen Faden, solange das Objekt lebt.
class TWachposten {
 public:
  explicit TWachposten(const TLaufwache& Wache);
  ~TWachposten();
  TWachposten(const TWachposten&) = delete;
  TWachposten& operator=(const TWachposten&) = delete;

 private:
  const TLaufwache* Vorher;
};

namespace Laufwache {
inline constexpr int Block = 1 << 12;
// Die Schritte bis zur nächsten Frage an die Wache, je Faden.
inline thread_local int Bis = Block;
void Frage();
}  // namespace Laufwache

// Ein Schritt einer langen Rechnung; wirft ELaufAbgebrochen, wenn die Wache es verlangt.
inline void Rechenschritt() {
  if (--Laufwache::Bis <= 0) Laufwache::Frage();
}
