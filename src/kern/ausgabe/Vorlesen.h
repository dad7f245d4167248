#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"
#include "zeichnung/Auswahl.h"
#include "zeichnung/Geometrie.h"

// Was ein Bildschirmleser über das Bild sagt: je Knoten, Kante, losem Ende und Zeile der Tafel
// ein kurzer Satz aus dem Bildzustand, etwa "Knoten B, Grad 3, ungerade, besucht". Fenster und
// Web-Oberfläche setzen ihn gleich zusammen: die Wörter einer Angabe mit Leerzeichen, die
// Angaben mit ", " – jedes Wort für sich übersetzt.
using TAngabe = std::vector<TMeldung>;
using TBeschreibung = std::vector<TAngabe>;

// Wie viele Knoten, Kanten, lose Enden und Zeilen der Tafel das Bild hat.
TTeilzahlen Teilzahlen(const TGraph& G, const TGeometrie& Geo, const TBildzustand& Z);

TBeschreibung Knotenbeschreibung(const TGraph& G, const TBildzustand& Z, int Platz);
// Zeile: die Zeile der Kante in der Liste (leere mitgezählt); 0: wie die Kantenzeile.
TBeschreibung Kantenbeschreibung(const TGraph& G, const TBildzustand& Z, int Kante, int Zeile);
TBeschreibung Endebeschreibung(const TGeometrie& Geo, const TBildzustand& Z, int Ende);
// Die Zeilen der Tafel: erst, was der Algorithmus sich merkt (Stapel, Schlange, ...), dann die
// Zeilen der Tabelle, jede Zelle mit ihrer Überschrift.
TBeschreibung Tafelbeschreibung(const TBildzustand& Z, int Zeile);
// Irgendein Teil; KantenZeile wie TEingabe::KantenZeile (leer: Zeile = Kantenzeile).
TBeschreibung Teilbeschreibung(const TGraph& G, const TGeometrie& Geo, const TBildzustand& Z,
                               const std::vector<int>& KantenZeile, TAuswahl A);

// Wege und Kantenfolgen, wie ein Sprachausgabe sie verständlich vorliest: "AC-CB-BA-" als
// Knotenfolge "A, C, B, A", Baumkanten "AB, BC, " als "A B, B C"; anderes bleibt, wie es ist.
// Die Meldung selbst zeigt weiter die Kurzform.
std::string Sprechbar(std::string_view Text);
// Dasselbe für jeden Wert einer Meldung.
TMeldung Sprechbar(TMeldung M);

// Eine Meldung, wie eine Sprachausgabe sie hören soll: die Werte sprechbar, ein Strich für sich
// in einem Wert als "leer" und "∞" als "unendlich" – ein Strich fiele beim Vorlesen weg, "nicht
// fertig" klänge wie "fertig".
std::string Gesprochen(const TMeldung& M, const TUebersetzer& Text);
// Eine Beschreibung als Satz, wie Fenster und Seite sie vorlesen: jedes Wort gesprochen
// übersetzt, Wörter mit Leerzeichen, Angaben mit ", " verbunden.
std::string Vorlesesatz(const TBeschreibung& B, const TUebersetzer& Text);

// Eine Zelle der Adjazenzmatrix: "B–C: 1" (Zeile, Spalte, Eintrag).
TMeldung Zellname(const std::string& Zeile, const std::string& Spalte, const std::string& Wert);
