#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Floyd.h"
#include "aufzeichnung/Bildzustand.h"

// Was Floyd über die gemeinsamen Felder hinaus findet (TAnalyseergebnis::Nutzlast); im JSON
// "entfernungen" (je Zeile von, je Spalte nach, null: kein Weg) und "routen" (der erste Knoten
// der Route, null auf der Diagonale). Das Gitter zeigt dieselbe Tafel der kürzesten Entfernungen.
struct TFloydergebnis {
  TFloydtafeln Tafeln;
};

// Die Distanz- und die Routentabelle nebeneinander, wie in der Prüfung: je Knoten eine Zeile,
// links die Distanzen, rechts die Routen. Hervorgehoben sind die Zellen, deren Platz in Neu steht
// ([Index], leer: keine); markiert die Zeile Markiert. Auch die Übung zeigt sie so.
TTabelle Floydtabelle(const TGraph& G, const TFloydtafeln& T, const std::vector<bool>& Neu,
                      int Markiert);

// Eine Zelle der Distanztabelle: "–" auf der Diagonale, "∞" ohne Weg, sonst die Entfernung.
std::string Distanzzelle(const TFloydtafeln& T, int i, int j);
