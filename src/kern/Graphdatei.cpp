#include "Graphdatei.h"

#include "Graphtext.h"
#include "Systemdatei.h"
#include "U_Graph.h"

TGraph LadeGraph(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf) {
  TDateiquelle Quelle(Dateiname);
  return LiesGraphtext(Quelle, Verlauf);
}

void TGraph::Laden(const std::filesystem::path& Dateiname) {
  // Erst nach dem ganzen Lesen übernehmen: ein Fehler lässt den Graphen, wie er war.
  *this = LadeGraph(Dateiname, {});
}

void TGraph::Speichern(const std::filesystem::path& Dateiname) const {
  SchreibeErsetzend(Dateiname, Graphtext(*this));
}
