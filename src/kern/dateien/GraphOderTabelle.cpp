#include <algorithm>
#include <cstring>
#include <string>

#include "dateien/Graphdatei.h"
#include "dateien/Tabellendatei.h"
#include "texte/Fehler.h"

namespace {

// Gibt erst den schon gelesenen Anfang, dann den Rest der Quelle: so liest der Leser der
// Graphdatei, als hätte niemand hineingesehen.
class TVorspannquelle : public TBytequelle {
 public:
  TVorspannquelle(std::string_view Anfang, TBytequelle& Rest) : Vorspann(Anfang), Quelle(Rest) {}
  std::size_t Lies(char* Ziel, std::size_t Max) override {
    if (Vorspann.empty()) return Quelle.Lies(Ziel, Max);
    const std::size_t n = std::min(Max, Vorspann.size());
    std::memcpy(Ziel, Vorspann.data(), n);
    Vorspann.remove_prefix(n);
    return n;
  }
  [[nodiscard]] std::uint64_t Groesse() const override { return Quelle.Groesse(); }

 private:
  std::string_view Vorspann;
  TBytequelle& Quelle;
};

// Höchstens Max Bytes vom Anfang der Quelle.
std::string Anfang(TBytequelle& Quelle, std::size_t Max) {
  std::string Bytes(Max, '\0');
  std::size_t Gelesen = 0;
  while (Gelesen < Max) {
    const std::size_t n = Quelle.Lies(Bytes.data() + Gelesen, Max - Gelesen);
    if (n == 0) break;
    Gelesen += n;
  }
  Bytes.resize(Gelesen);
  return Bytes;
}

TGraphdatei AusTabelle(TTabellengraph Tabelle) {
  TGraphdatei Datei;
  Datei.Graph = Tabelle.Graph;
  Datei.Art = TDateiart::Tabelle;
  if (Umbenannt(Tabelle.Namen)) {
    Datei.Hinweise.push_back(
        {KERN_TEXT("Datei", "Knoten aus der Tabelle: %1"), {Zuordnungstext(Tabelle.Namen)}});
  }
  Datei.Namen = std::move(Tabelle.Namen);
  return Datei;
}

}  // namespace

TGraphdatei LiesGraphOderTabelle(TBytequelle& Quelle, const TLeseverlauf& Verlauf) {
  // Ein Byte mehr, als eine Tabelle haben darf: so erkennt LiesTabelle eine zu große.
  const std::string Bytes = Anfang(Quelle, MaxTabellenbytes + 1);
  if (SiehtAusWieTabelle(Bytes)) return AusTabelle(LiesTabelle(Bytes));
  TVorspannquelle Ganz(Bytes, Quelle);
  return LiesGraphdatei(Ganz, Verlauf);
}
