#pragma once

#include <cstdint>
#include <vector>

#include "graph/U_Graph.h"

class TProtokoll;

// Warum die kleinste Zahl der Farben nicht kleiner sein kann, als einfachster Grund, der gilt.
enum class TFarbgrund : std::uint8_t {
  KeineKnoten,     // nichts zu färben
  Schlinge,        // eine Schlinge an einem Knoten: keine Färbung
  OhneKante,       // keine Kante zwischen zwei Knoten: eine Farbe
  Zweiteilig,      // zwei Seiten; eine Kante verlangt zwei Farben
  Clique,          // so viele paarweise benachbarte Knoten wie Farben
  UngeraderKreis,  // drei Farben, weil ein Kreis ungerader Länge zwei nicht erlaubt
  Suche,           // sonst: jede Färbung mit einer Farbe weniger ist geprüft
};

// Was die Färbung herausfindet. Benachbart sind zwei verschiedene Plätze, deren Zeichen eine
// Kante verbindet, wie in der Adjazenzmatrix: Zwei Plätze mit demselben Zeichen berühren
// dieselben Kanten und sind nur durch eine Schlinge miteinander verbunden. Kanten zu Zeichen,
// die kein Knoten sind, zählen nicht.
struct TFaerbung {
  bool Moeglich = true;          // keine Schlinge an einem Knoten
  std::vector<int> Nachbarzahl;  // [i - 1] verschiedene Nachbarplätze
  std::vector<int> Reihenfolge;  // die Plätze in der Folge von Welsh–Powell
  std::vector<int> Gierig;       // [i - 1] Farbe nach Welsh–Powell, ab 1
  int GierigeZahl = 0;
  std::vector<int> Farben;  // [i - 1] eine Färbung mit der kleinsten Zahl; leer ohne Färbung
  int Farbzahl = 0;         // die kleinste Zahl
  TFarbgrund Grund = TFarbgrund::KeineKnoten;
  std::vector<int> Zeugen;    // Clique (aufsteigend) oder ungerader Kreis (in seiner Folge)
  int Kante = 0;              // Schlinge: ihre Zeile; Zweiteilig: eine Kante zwischen zwei Knoten
  std::int64_t Versuche = 0;  // Suche: Schritte der Suche mit Farbzahl - 1 Farben
};

// Welsh–Powell (Plätze nach Zahl der Nachbarn absteigend, bei Gleichstand nach Platz; Farbe für
// Farbe bekommt jeder ungefärbte Knoten der Reihe sie, wenn kein Nachbar sie hat), dann die
// kleinste Zahl: ab der einfachen unteren Schranke eine vollständige Suche in derselben Reihe.
// Mit Protokoll zeichnet sie jeden Schritt auf; das Ergebnis ist dasselbe.
TFaerbung Faerbe(const TGraph& G, TProtokoll* P = nullptr);
