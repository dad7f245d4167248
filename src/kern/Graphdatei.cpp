/*
 * Connects graph files with the text format: loading wraps the file in a byte source for the
 * parser, saving builds the complete text and passes it to SchreibeErsetzend. The TGraphdatei
 * functions also carry the layout, stored as a block behind the edge lines, while TGraph::Laden
 * and Speichern handle the graph alone.
 */
#include "Graphdatei.h"

#include <vector>

#include "Bloecke.h"
#include "Graphtext.h"
#include "Kodierung.h"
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
  // The layout is read against the graph, so the graph must be parsed first; that call also fills
  // Nachspann.
  Datei.Lage = LiesLage(Bloecke(Nachspann), Datei.Graph);
  return Datei;
}

std::string Dateitext(const TGraph& Graph, const TLage& Lage) {
  const std::string Text = Graphtext(Graph);
  const std::string Block = Lageblock(Graph, Lage);
  // In der Kodierung, die Graphtext gewählt hat: mit Kennung ist alles UTF-8.
  if (Text.starts_with(Utf8Kennung)) return Text + Utf8AusLatin1(Block);
  // Without the marker the block is appended byte for byte.
  return Text + Block;
}

void SpeichereGraphdatei(const std::filesystem::path& Dateiname, const TGraph& Graph,
                         const TLage& Lage) {
  SchreibeErsetzend(Dateiname, Dateitext(Graph, Lage));
}

void TGraph::Laden(const std::filesystem::path& Dateiname) {
  // Erst nach dem ganzen Lesen übernehmen: ein Fehler lässt den Graphen, wie er war.
  *this = LadeGraph(Dateiname, {});
}

// Writes no layout block, so a layout in the replaced file is not carried over.
void TGraph::Speichern(const std::filesystem::path& Dateiname) const {
  SchreibeErsetzend(Dateiname, Graphtext(*this));
}
