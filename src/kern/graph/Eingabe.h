#pragma once

#include <string>
#include <vector>

#include "graph/Kantenrest.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Zeilen, wie der Benutzer sie getippt hat (beliebige Unicode-Zeichen).
using TEingabezeilen = std::vector<std::u32string>;

// Der Graph aus den beiden Listen, dazu woher jeder Platz und jede Kante stammt und was an der
// Eingabe auffällt (gültig, aber vermutlich nicht gemeint).
struct TEingabe {
  TGraph Graph;
  std::vector<int> KnotenZeile;  // [i - 1]: Zeile im Memo (ab 1, leere mitgezählt) von Knoten i
  std::vector<int> KantenZeile;  // [k - 1]: Zeile im Memo von Kante k
  TKantenreste Reste;            // [k - 1]: was Kante k hinter ihren Zeichen trägt, ohne Gewicht
  std::vector<TMeldung> Hinweise;
};

// Liest die beiden Listen; leere Zeilen zählen nicht. Wirft EGraphFehler, wenn zu viele
// Zeilen da sind oder ein verwendetes Zeichen nicht in Latin-1 liegt oder U+001A ist.
TEingabe LiesEingabe(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen);
