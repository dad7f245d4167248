#pragma once

#include <string_view>
#include <vector>

#include "graph/U_Graph.h"
#include "texte/Meldung.h"
#include "zeichnung/Geometrie.h"

// Ein klassischer Graph mit dem, was man an ihm lernt.
struct TBeispiel {
  TMeldung Titel;                        // Menüeintrag, mit & vor der Zugriffstaste
  TMeldung Lehrpunkt;                    // kurz, für Statuszeile und Tooltip
  const char* Datei;                     // Name der Graphdatei im Ordner beispiele/
  std::string_view Knoten;               // ein Zeichen je Knoten
  std::vector<std::string_view> Kanten;  // je zwei Zeichen, dahinter vielleicht ein Gewicht
  // Die Orte, an denen man den Graphen kennt (das Haus, der Würfel), in Kreiseinheiten je
  // Knoten; leer: der Kreis.
  std::vector<TPunkt> Orte = {};
  // Die Kantenzeilen sind Pfeile (Einbahnstraßen, Voraussetzungen).
  bool Gerichtet = false;
};

// Die Beispiele in der Folge des Menüs.
const std::vector<TBeispiel>& Beispiele();

TGraph Beispielgraph(const TBeispiel& Beispiel);
// Die Lage des Bildes für das Beispiel: seine Orte, für jeden Knoten fest.
TLage Beispiellage(const TBeispiel& Beispiel);
