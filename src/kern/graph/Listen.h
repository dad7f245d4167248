#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graph/Eingabe.h"
#include "graph/U_Graph.h"

// Text aus Knotenzeichen: ein Byte je Zeichen, Latin-1.
using TLatin1Text = std::string;

// Baut den Graphen aus den beiden Listen; leere Zeilen zählen nicht.
// Wirft EGraphFehler wie LiesEingabe.
TGraph GraphAusZeilen(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen);

std::vector<TLatin1Text> KnotenZeilen(const TGraph& Graph);
// Eine Kante mit Gewicht als "AB 2,5", mit dem Dezimaltrenner der Sprache des Fensters.
std::vector<TLatin1Text> KantenZeilen(const TGraph& Graph, char Dezimaltrenner);
// Dieselben Zeilen, wie die Liste sie nach dem Öffnen zeigt: eine Kante ohne Gewicht mit ihrem
// Rest, wie er in der Datei steht ("AB 1e9").
TEingabezeilen Kantenlistenzeilen(const TGraph& Graph, const TKantenreste& Reste,
                                  char Dezimaltrenner);

// Je Eintrag die beiden Zeichen und danach der Trenner, auch hinter dem letzten.
TLatin1Text KantenlisteText(const TKantenliste& Liste, std::string_view Trenner);

// Eine Zeile je Knoten: "A: B, C"; Nachbarn in der Reihenfolge der Plätze, im gerichteten Graphen
// die Nachfolger (wohin ein Pfeil führt).
std::vector<TLatin1Text> AdjazenzlisteZeilen(const TGraph& Graph);
// Im gerichteten Graphen ebenso die Vorgänger (woher ein Pfeil kommt).
std::vector<TLatin1Text> VorgaengerZeilen(const TGraph& Graph);
// Dieselben Zeilen, durch Zeilenumbrüche getrennt.
TLatin1Text AdjazenzlisteText(const TGraph& Graph);
