/*
 * Counts steps per thread and, after each block of 4096, lets the active guard abort by exception
 * or hear the total.
 */
#include "aufzeichnung/Laufwache.h"

namespace {

thread_local const TLaufwache* Aktiv = nullptr;
thread_local std::int64_t Gezaehlt = 0;

}  // namespace

TWachposten::TWachposten(const TLaufwache& Wache) : Vorher(Aktiv) {
  Aktiv = &Wache;
  Gezaehlt = 0;
  Laufwache::Bis = Laufwache::Block;
}

TWachposten::~TWachposten() {
  Aktiv = Vorher;
}

void Laufwache::Frage() {
  // Adds the steps really taken: 4096 when Bis has reached 0.
  Gezaehlt += Block - Bis;
  Bis = Block;
  if (Aktiv == nullptr) return;
  if (Aktiv->Abbruch != nullptr && Aktiv->Abbruch->load(std::memory_order_relaxed))
    throw ELaufAbgebrochen(Gezaehlt);
  if (Aktiv->Fortschritt) Aktiv->Fortschritt(Gezaehlt);
}
