#include "Graphdatei.h"

#include <vector>

#include "Bloecke.h"
#include "Graphtext.h"
#include "Lagedatei.h"
#include "Systemdatei.h"
#include "U_Graph.h"

TGraph LadeGraph(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf) {
  TDateiquelle Quelle(Dateiname);
  return LiesGraphtext(Quelle, Verlauf);
}

TGraphdatei LadeGraphdatei(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf) {
  TDateiquelle Quelle(Dateiname);
  return LiesGraphdatei(Quelle, Verlauf);
}

TGraphdatei LiesGraphdatei(TBytequelle& Quelle, const TLeseverlauf& Verlauf) {
  std::vector<std::string> Nachspann;
  TGraphdatei Datei;
  Datei.Graph = LiesGraphtext(Quelle, Verlauf, &Nachspann);
  Datei.Lage = LiesLage(Bloecke(Nachspann), Datei.Graph);
  return Datei;
}

std::string Dateitext(const TGraph& Graph, const TLage& Lage) {
  return Graphtext(Graph) + Lageblock(Graph, Lage);
}

void SpeichereGraphdatei(const std::filesystem::path& Dateiname, const TGraph& Graph,
                         const TLage& Lage) {
  SchreibeErsetzend(Dateiname, Dateitext(Graph, Lage));
}

void TGraph::Laden(const std::filesystem::path& Dateiname) {
  // Erst nach dem ganzen Lesen übernehmen: ein Fehler lässt den Graphen, wie er war.
  *this = LadeGraph(Dateiname, {});
}

void TGraph::Speichern(const std::filesystem::path& Dateiname) const {
  SchreibeErsetzend(Dateiname, Graphtext(*this));
}
