#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/Bloecke.h"
#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

// Der Block "Lage" der Graphdatei hält fest, wo der Benutzer Knoten hingesetzt hat. Je Knoten
// eine Zeile, in der Folge der Knotenliste: das Zeichen des Knotens, ein Leerzeichen, dann x und
// y im Einheitsquadrat, das der Kreis der Knoten ausfüllt (0 0 links oben, 1 1 rechts unten),
// mit Dezimalpunkt (gelesen wird auch das Komma) und höchstens vier Nachkommastellen, etwa
// "A 0.15 0.925".
inline constexpr std::string_view Lageschluessel = "Lage";

// Der Block samt Schlüsselzeile, mit CR LF, sobald ein Knoten einen festen Ort hat, dann für
// alle Knoten (die übrigen, wo der Kreis sie zeigt); sonst leer. So bleibt eine Datei ohne Lage
// Byte für Byte, wie sie ohne diesen Block war.
std::string Lageblock(const TGraph& G, const TLage& Lage);

// Die Lage aus den Blöcken einer Datei. Jede Zeile gilt dem ersten Knoten mit ihrem Zeichen, der
// noch keinen Ort hat; eine Zeile, die das nicht ergibt, zählt nicht. Nie ein Fehler: ohne
// Block, oder für Knoten ohne gültige Zeile, gilt der Kreis.
TLage LiesLage(const std::vector<TBlock>& Bloecke, const TGraph& G);

// Eine Koordinate des Blocks: Kreiseinheit (Kreis mit Radius 1 um 0) nach Einheitsquadrat und
// als Text, und zurück; leer, wenn der Text keine Zahl im erlaubten Bereich ist.
std::string Lagezahl(double Kreiseinheit);
std::optional<double> WertDerLagezahl(std::string_view Text);
