#pragma once

#include <cstdint>
#include <string>

#include "algorithmen/Vorrat.h"
#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"

class TProtokoll;

// Die Hamiltonsuche mit Kennung; TGraph::Hamilton gibt davon die Liste zurück.
TWeg HamiltonWeg(const TGraph& G);
// Dieselbe Suche mit Aufzeichnung ihrer Schritte; das Ergebnis ist genau das ohne.
TWeg HamiltonWeg(const TGraph& G, TProtokoll& P);

// Was die Hamiltonsuche (die eine, wie sie auch aufgezeichnet wird) gezählt hat: wie oft sie
// einen Weg ab Knoten 1 betritt und wie viele davon sie abschneidet, weil sie zu keinem Kreis
// mehr führen können.
struct THamiltonzaehlung {
  std::int64_t Wege = 0;
  std::int64_t Abgeschnitten = 0;
};
THamiltonzaehlung ZaehleHamiltonsuche(const TGraph& G);
// HamiltonWeg mit Aufzeichnung; Zaehlung erhält, was die Suche dabei gezählt hat.
TWeg HamiltonWeg(const TGraph& G, TProtokoll& P, THamiltonzaehlung& Zaehlung);
// Wie viele verschiedene Hamiltonkreise es gibt: Kreise als Folgen von Plätzen, gleich, wo sie
// beginnen und in welcher Richtung sie laufen; Mehrfachkanten zählen nicht extra. Ein Knoten
// mit Schlinge und zwei verbundene Knoten haben je einen. Bis Zaehlgrenze Knoten genau, über
// die Teilmengen gezählt; darüber zählt die Suche höchstens Kreisgrenze Kreise in höchstens
// Zaehlwege Wegen.
constexpr int Zaehlgrenze = 17;
constexpr std::int64_t Kreisgrenze = 1000;
constexpr std::int64_t Zaehlwege = 5'000'000;
THamiltonkreiszahl AnzahlHamiltonkreise(const TGraph& G);
// Ein Kreis durch alle Knoten als Folge der Plätze Pfad[1 .. AnzKnoten] beim Namen, zurück zum
// ersten: "A → C → B → A".
std::string Kreisfolge(const TGraph& G, const TFeld<int, MaxKnoten>& Pfad);
