#pragma once

#include <string_view>
#include <vector>

#include "Meldung.h"
#include "U_Graph.h"

// Ein klassischer Graph mit dem, was man an ihm lernt.
struct TBeispiel {
  TMeldung Titel;                        // Menüeintrag, mit & vor der Zugriffstaste
  TMeldung Lehrpunkt;                    // kurz, für Statuszeile und Tooltip
  const char* Datei;                     // Name der Graphdatei im Ordner beispiele/
  std::string_view Knoten;               // ein Zeichen je Knoten
  std::vector<std::string_view> Kanten;  // je zwei Zeichen
};

// Die Beispiele in der Folge des Menüs.
const std::vector<TBeispiel>& Beispiele();

TGraph Beispielgraph(const TBeispiel& Beispiel);
