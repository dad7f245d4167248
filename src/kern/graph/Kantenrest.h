#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Was eine Kantenzeile hinter ihren beiden Zeichen trägt, ohne ein Gewicht zu sein ("ABC",
// "AB 1e9", "AB 0,0001"). Es zählt nicht, wie in jeder älteren Fassung, gehört aber zum
// Dokument: Öffnen zeigt es in der Liste, Speichern schreibt es wieder, damit nichts still
// verloren geht. [k - 1] gehört zu Kante k; leer: nichts (auch bei einem Gewicht).
using TKantenreste = std::vector<std::u32string>;

// Länger schreibt Speichern einen Rest nicht; eine Datei liest davon höchstens eins mehr.
constexpr std::size_t MaxKantenrest = 1000;

// Ob Speichern den Rest so schreiben kann, dass Öffnen ihn zurückgibt: nicht zu lang, ohne die
// Zeichen, die eine Zeile (CR, LF) oder die Datei (Strg-Z) beenden.
bool SchreibbarerRest(std::u32string_view Rest);

// Woher eine Zeile stammt, für den Wortlaut des Hinweises.
enum class TZeilenquelle : std::uint8_t { Liste, Datei };

// Der Hinweis zu einem Rest: Zeile ist die Nummer in Liste oder Datei, Text die ganze Zeile
// (für das Zitat), Kante ihre beiden Zeichen. Leer, wenn es nichts zu sagen gibt (nur
// Leerraum).
std::optional<TMeldung> Resthinweis(TZeilenquelle Quelle, long Zeile, std::u32string_view Text,
                                    std::u32string_view Rest, const TKante& Kante);
