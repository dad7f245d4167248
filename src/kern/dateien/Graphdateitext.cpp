#include <string>
#include <vector>

#include "dateien/Bloecke.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Kodierung.h"
#include "dateien/Lagedatei.h"
#include "dateien/Richtungsblock.h"

// Graphdatei und Lage aus Bytes und zurück, ohne Dateisystem: so teilen Fenster und Browser
// denselben Leser und Schreiber.

TGraphdatei LiesGraphdatei(TBytequelle& Quelle, const TLeseverlauf& Verlauf) {
  std::vector<std::string> Nachspann;
  TBeiwerk Beiwerk;
  TGraphdatei Datei;
  Datei.Graph = LiesGraphtext(Quelle, Verlauf, &Nachspann, &Beiwerk);
  const std::vector<TBlock> Liste = Bloecke(Nachspann);
  const TRichtung Richtung = LiesRichtung(Liste);
  Datei.Graph.Gerichtet = Richtung.Gerichtet;
  if (!Richtung.Warnung.Leer()) Datei.Warnungen.push_back(Richtung.Warnung);
  Datei.Lage = LiesLage(Liste, Datei.Graph);
  Datei.Reste = std::move(Beiwerk.Reste);
  Datei.Hinweise = std::move(Beiwerk.Hinweise);
  return Datei;
}

std::string Dateitext(const TGraph& Graph, const TLage& Lage, const TKantenreste& Reste) {
  const std::string Text = Graphtext(Graph, Reste);
  // Die Richtung vor der Lage: so steht, was den Graphen ändert, vor dem, was nur das Bild ändert.
  const std::string Block = Richtungsblock(Graph) + Lageblock(Graph, Lage);
  // In der Kodierung, die Graphtext gewählt hat: mit Kennung ist alles UTF-8.
  if (Text.starts_with(Utf8Kennung)) return Text + Utf8AusLatin1(Block);
  return Text + Block;
}
