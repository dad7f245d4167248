#pragma once

#include <string>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "zeichnung/Geometrie.h"

// Wo ein nummerierter Pfeil eines Bildzustands sitzt: auf welcher Linie, an welcher Stelle der
// Kurve (dort die Spitze) und ob er in ihrer Richtung (von Von nach Nach) läuft; daneben das
// Schild mit seiner Nummer.
struct TPfeilort {
  std::size_t Linie = 0;
  double t = 0.5;
  bool Vorwaerts = true;
  int Nummer = 0;
  TPunkt Schild;  // Mitte des Nummernschilds
  double Breite = 0;
  double Hoehe = 0;
};

// Das Gewicht einer Linie, als Schild auf ihr (bei einer Schlinge vor ihrer Spitze).
struct TGewichtsort {
  std::size_t Linie = 0;
  double t = 0.5;
  TPunkt Mitte;
  double Breite = 0;
  double Hoehe = 0;
  std::string Text;
};

// Größen der Schilder in den Einheiten der Geometrie; ihre Breite folgt aus dem Textmaß.
struct TSchildmasse {
  double Nummernhoehe = 1;
  double Gewichtshoehe = 1;
  bool MitGrad = true;  // die Gradzahlen bleiben frei
  bool Fest = false;    // auf Papier: nie kleiner, auch wo ein Schild nirgends frei liegt
};

// Schriftgröße und Breite eines Nummern- oder Gewichtsschilds der Höhe h.
double Nummernschrift(double h);
double Nummernbreite(const std::string& Text, double h);
double Gewichtsschrift(double h);
double Gewichtsbreite(const std::string& Text, double h);

struct TSchilder {
  std::vector<TGewichtsort> Gewichte;
  std::vector<TPfeilort> Pfeile;
};

// Legt zuerst die Gewichte (Gewichte[k - 1] je Kantenzeile; leer: keine), dann die Nummern
// der Pfeile in ihrer Folge. Jedes Schild sucht entlang seiner eigenen Linie einen Ort, der
// Knoten, Gradzahlen, fremden Linien und den schon gelegten Schildern ausweicht; Nummern halten
// zueinander mehr Abstand, damit "4" und "7" an einer Kreuzung nicht als "4 7" zu lesen sind.
// Gewichte hängen nur vom Graphen ab und stehen darum in jedem Schritt an derselben Stelle.
TSchilder LegeSchilder(const TGeometrie& Geo, const std::vector<TPfeil>& Pfeile,
                       const std::vector<std::string>& Gewichte, const TSchildmasse& Masse);
