#pragma once

#include <cstdint>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Was ein Eintrag der Legende vorführt.
enum class TMuster : std::uint8_t {
  Linie,          // eine Kante in ihrer Art
  Pfeil,          // dazu eine Pfeilspitze
  Knoten,         // eine Scheibe in ihrer Art
  Schrittnummer,  // das Schild einer Nummer
  Gewicht,        // das Schild eines Gewichts
  Gradzahl,       // eine gerade Gradzahl
  Gradmarke,      // die Scheibe einer ungeraden Gradzahl
  Marke,          // ein loses Kantenende
  Farben,         // die Farben einer Färbung mit ihren Nummern
};

struct TLegendeneintrag {
  TMuster Muster = TMuster::Linie;
  TKantenart Kante = TKantenart::Normal;
  TKnotenart Knoten = TKnotenart::Normal;
  std::vector<int> Farben;  // bei Farben: die Nummern, aufsteigend
  // Bei Knoten: ohne die Füllung ihrer Art, denn im Bild füllt sie die Farbe der Färbung oder des
  // Teils; es bleibt, woran man die Art auch so erkennt (Rand, Strich).
  bool OhneFuellung = false;
  // Bei Gradzahl und Gradmarke: im gerichteten Graphen "Eingangsgrad/Ausgangsgrad".
  bool Gerichtet = false;
  TMeldung Text;

  bool operator==(const TLegendeneintrag&) const = default;
};

// Die Legende nennt nur, was im Bild vorkommt, in fester Reihenfolge; Bild und TikZ teilen sie.
std::vector<TLegendeneintrag> Legendeneintraege(const TGraph& G, const TBildzustand& Z,
                                                bool MitGrad);
