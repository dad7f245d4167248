#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dateien/Graphtext.h"
#include "dateien/Knotennamen.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"
#include "zeichnung/Geometrie.h"

// Liest eine Graphdatei und meldet dabei den Fortschritt; TGraph::Laden ist dasselbe ohne
// Begleitung. Wirft EInOutError oder, nach einem Abbruch, ELesenAbgebrochen.
TGraph LadeGraph(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf);

// Woher ein Graph kam: aus einer Graphdatei oder aus einer Tabelle (Tabellendatei.h), die
// Speichern nie überschreiben darf, weil es etwas anderes schriebe.
enum class TDateiart { Graphdatei, Tabelle };

// Was eine Graphdatei hält: den Graphen (gerichtet mit dem Block "Gerichtet") und, aus dem Block
// "Lage", die Orte der Knoten.
struct TGraphdatei {
  TGraph Graph;
  TLage Lage;
  // Was beim Lesen auffiel, aber nicht hinderte (ein beschädigter Block "Gerichtet").
  std::vector<TMeldung> Warnungen;
  // Was Kantenzeilen ohne Bedeutung tragen, mit je einem Hinweis (Graphtext.h); Fenster und
  // Seite zeigen die Zeilen damit in der Liste und ihre Hinweise unter dem Bild.
  TKantenreste Reste;
  std::vector<TMeldung> Hinweise;
  TDateiart Art = TDateiart::Graphdatei;
  // Aus einer Tabelle: die Namen der Knoten dort, je Knoten; aus einer Graphdatei leer.
  std::vector<TKnotenname> Namen;
};

// Liest Graph und Lage; eine fehlende oder beschädigte Lage ist nie ein Fehler (der Kreis gilt),
// ein beschädigter Block "Gerichtet" eine Warnung.
TGraphdatei LiesGraphdatei(TBytequelle& Quelle, const TLeseverlauf& Verlauf = {});
// Liest eine Graphdatei oder, am Inhalt erkannt, eine Tabelle; die Zuordnung der Namen zu den
// Zeichen steht dann auch unter den Hinweisen.
TGraphdatei LiesGraphOderTabelle(TBytequelle& Quelle, const TLeseverlauf& Verlauf = {});
// Aus der Datei, mit LiesGraphOderTabelle.
TGraphdatei LadeGraphdatei(const std::filesystem::path& Dateiname,
                           const TLeseverlauf& Verlauf = {});
// Der Dateiinhalt: der Graph wie Graphtext, dahinter der Block "Gerichtet", wenn er gerichtet
// ist, und der Block "Lage", wenn Knoten feste Orte haben. Ein ungerichteter Graph ohne feste
// Orte ist so Byte für Byte, was ältere Fassungen schrieben. Mit den Resten der Kantenzeilen.
std::string Dateitext(const TGraph& Graph, const TLage& Lage, const TKantenreste& Reste = {});
// Schreibt ihn so, dass ein Fehler die alte Datei nie zerstört; wirft EInOutError.
void SpeichereGraphdatei(const std::filesystem::path& Dateiname, const TGraph& Graph,
                         const TLage& Lage, const TKantenreste& Reste = {});
