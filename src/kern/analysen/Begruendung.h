#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Eulerlage.h"
#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Warum es einen Eulerkreis gibt oder nicht (für Prüfe Existenz und Finde Eulerkreis).
TMeldung BegruendungEulerkreis(const TEulerlage& L);
// Warum es einen Eulerweg gibt oder nicht.
TMeldung BegruendungEulerweg(const TEulerlage& L);
// Die Meldung von Finde Eulerweg, wenn es keinen gibt: die Antwort samt kurzem Grund.
TMeldung KeinEulerwegText(const TEulerlage& L);

// Der stärkste einfache Grund, der gilt, in dieser Folge geprüft.
enum class THamiltongrund : std::uint8_t {
  Gefunden,                // es gibt einen Kreis
  KeineKnoten,             // ohne Knoten kein Kreis
  EinKnotenOhneSchlinge,   // ein Knoten: nur eine Schlinge wäre ein Kreis
  ZweiOhneKante,           // zwei Knoten: nur eine Kante hin und zurück wäre ein Kreis
  WenigerAlsZweiNachbarn,  // ein Knoten mit weniger als zwei verschiedenen Nachbarn
  NichtZusammenhaengend,
  Schnittknoten,     // ohne diesen Knoten zerfällt der Graph
  BipartitUngleich,  // zwei Seiten, jede Kante wechselt die Seite, ungleich groß
  Schnittmenge,      // ohne diese k Knoten (k ≥ 2) zerfällt der Graph in mehr als k Teile
  // Knoten mit nur zwei Nachbarn erzwingen ihre beiden Kanten:
  ErzwungenUeberlastet,  // drei oder mehr an einem Knoten, der im Kreis nur zwei hat
  ErzwungenerKreis,      // sie schließen einen Kreis, der nicht alle Knoten erreicht
  ZuVieleUnverbundene,   // Knoten ohne Kante untereinander, deren Nachbarn den Kreis nicht tragen
  VollstaendigeSuche,
};

struct THamiltonlage {
  THamiltongrund Grund = THamiltongrund::VollstaendigeSuche;
  int Platz = 0;              // der Knoten des Grundes (Nachbarn, Schnittknoten)
  std::vector<int> Nachbarn;  // bei WenigerAlsZweiNachbarn
  // Plätze der Teile bzw. der beiden Seiten; bei ErzwungenUeberlastet die Knoten mit nur zwei
  // Nachbarn an Platz; bei ErzwungenerKreis der Kreis in seiner Folge und die übrigen; bei
  // ZuVieleUnverbundene die Menge und ihre Nachbarn
  std::vector<std::vector<int>> Teile;
  int Kanten = 0;         // bei ZuVieleUnverbundene: so viele Kanten tragen die Nachbarn höchstens
  std::int64_t Wege = 0;  // bei VollstaendigeSuche: Wege der Suche ab Knoten 1
};

// Sucht den Grund zur Antwort des Programms; HatKreis ist diese Antwort. Die einfachen Gründe
// sind die, mit denen auch die Suche vorab aufgibt. Wege: die Wege der Suche, wenn sie schon
// gezählt sind; sonst zählt sie sie selbst, falls nötig.
THamiltonlage Hamiltonlage(const TGraph& G, bool HatKreis,
                           std::optional<std::int64_t> Wege = std::nullopt);
TMeldung BegruendungHamilton(const TGraph& G, const THamiltonlage& L, const TWeg& Kreis);
