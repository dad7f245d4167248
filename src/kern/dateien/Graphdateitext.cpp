#include <string>
#include <vector>

#include "dateien/Bloecke.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Kodierung.h"
#include "dateien/Lagedatei.h"

// Graphdatei und Lage aus Bytes und zurück, ohne Dateisystem: so teilen Fenster und Browser
// denselben Leser und Schreiber.

TGraphdatei LiesGraphdatei(TBytequelle& Quelle, const TLeseverlauf& Verlauf) {
  std::vector<std::string> Nachspann;
  TGraphdatei Datei;
  Datei.Graph = LiesGraphtext(Quelle, Verlauf, &Nachspann);
  Datei.Lage = LiesLage(Bloecke(Nachspann), Datei.Graph);
  return Datei;
}

std::string Dateitext(const TGraph& Graph, const TLage& Lage) {
  const std::string Text = Graphtext(Graph);
  const std::string Block = Lageblock(Graph, Lage);
  // In der Kodierung, die Graphtext gewählt hat: mit Kennung ist alles UTF-8.
  if (Text.starts_with(Utf8Kennung)) return Text + Utf8AusLatin1(Block);
  return Text + Block;
}
