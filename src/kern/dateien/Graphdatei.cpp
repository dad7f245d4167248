#include "dateien/Graphdatei.h"

#include "dateien/Graphtext.h"
#include "dateien/Systemdatei.h"
#include "graph/U_Graph.h"

TGraph LadeGraph(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf) {
  // Mit den Blöcken: die Richtung gehört zum Graphen, nicht nur die Kanten.
  return LadeGraphdatei(Dateiname, Verlauf).Graph;
}

TGraphdatei LadeGraphdatei(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf) {
  TDateiquelle Quelle(Dateiname);
  return LiesGraphOderTabelle(Quelle, Verlauf);
}

void SpeichereGraphdatei(const std::filesystem::path& Dateiname, const TGraph& Graph,
                         const TLage& Lage, const TKantenreste& Reste) {
  SchreibeErsetzend(Dateiname, Dateitext(Graph, Lage, Reste));
}

void TGraph::Laden(const std::filesystem::path& Dateiname) {
  // Erst nach dem ganzen Lesen übernehmen: ein Fehler lässt den Graphen, wie er war.
  *this = LadeGraph(Dateiname, {});
}

void TGraph::Speichern(const std::filesystem::path& Dateiname) const {
  SchreibeErsetzend(Dateiname, Dateitext(*this, {}));
}
