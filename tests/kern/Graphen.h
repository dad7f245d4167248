#pragma once

#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysen/Analysetafel.h"
#include "graph/U_Graph.h"

// Eine Zelle in einer Meldung der Prüfung, wie sie deutsch erscheint.
inline void PrintTo(const TZelle& Zelle, std::ostream* Aus) {
  *Aus << '"' << DeutscherText(Zelle.Meldung()) << '"';
}

// Eine Analyse der Tafel beim Namen der Befehlszeile, für Tabellen von Prüffällen; ein
// unbekannter Name bricht die Prüfung ab.
struct TArt {
  TArt(const char* Schluessel);  // NOLINT(google-explicit-constructor): so lesen sich Tabellen
  operator const TAnalyse&() const { return *Analyse; }  // NOLINT(google-explicit-constructor)
  bool operator==(const TArt&) const = default;
  const TAnalyse* Analyse;
};

// Graph aus einer Zeichenkette von Knoten und einer Liste von Kanten aus je zwei Zeichen, wie in
// der Liste der Kanten mit Gewicht dahinter: "AB 2,5".
TGraph Graph(std::string_view Knoten, std::initializer_list<std::string_view> Kanten);
TGraph Graph(std::string_view Knoten, const std::vector<std::string>& Kanten);

// Der Beispielgraph des Fensters.
TGraph Beispielgraph();

struct TGrundfall {
  const char* Name;
  TGraph G;
};
// Die Fälle, die jede Analyse überstehen muss: leer, ein Knoten, Schlinge, unzusammenhängend.
std::vector<TGrundfall> Grundfaelle();

// Zufallsgraph auf den Knoten A, B, ... mit Schlingen und Mehrfachkanten.
TGraph Zufallsgraph(std::mt19937& Zufall, int AnzKnoten, int AnzKanten);

// Gibt jeder Kantenzeile ein zufälliges Gewicht: oft ganze Zahlen bis 9, manchmal 0, manchmal
// mit Tausendsteln, manchmal keins (dann wiegt sie 1).
void Zufallsgewichte(std::mt19937& Zufall, TGraph& G);

std::string Text(const TKantenliste& Liste, std::string_view Trenner);

// Die Sätze der Schritte, auf Deutsch.
std::vector<std::string> Schritttexte(const TAnalyseergebnis& E);
