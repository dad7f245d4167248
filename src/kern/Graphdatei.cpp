#include "Graphtext.h"
#include "Systemdatei.h"
#include "U_Graph.h"

void TGraph::Laden(const std::filesystem::path& Dateiname) {
  TDateiquelle Quelle(OeffneZumLesen(Dateiname));
  // Erst nach dem ganzen Lesen übernehmen: ein Fehler lässt den Graphen, wie er war.
  *this = LiesGraphtext(Quelle);
}

void TGraph::Speichern(const std::filesystem::path& Dateiname) const {
  SchreibeErsetzend(Dateiname, Graphtext(*this));
}
