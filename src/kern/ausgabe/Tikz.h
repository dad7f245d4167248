#pragma once

#include <string>
#include <string_view>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Zeichnung.h"

struct TTikzAngaben {
  std::string Unterschrift;  // UTF-8, wie das Bild sie zeigt; leer: keine
  bool MitGrad = true;
  bool MitLegende = false;  // die Legende des Bildes unter der Unterschrift
  bool MitTafel = true;     // die Tafel (Daten und Tabelle) rechts neben dem Bild
  bool TafelUnten = false;  // die Tafel unter dem Bild (ohne Unterschrift und Legende)
  char Dezimaltrenner = ',';
  TUebersetzer Text;   // für die Legende; leer: deutsch
  double Breite = 14;  // cm; das Seitenverhältnis folgt dem Bild auf dem Schirm
  double Hoehe = 10;
};

// Ein eigenständiges LaTeX-Dokument (pdflatex, UTF-8) mit einer tikzpicture aus derselben
// Geometrie wie das Bild: \node n1 .. n10 je Platz, ein \draw je Kantenzeile in der Reihenfolge
// der Liste mit ihren Gewichten als Beschriftung, das Ergebnis im Stil "ergebnis" mit den
// Nummern der Schritte an den Orten, die auch das Bild ihnen gibt, und rechts daneben die Tafel
// als \node (tafel) mit einer tabular, durchgestrichenen und umrahmten Werten wie im Bild.
std::string TikzDokument(const TGraph& G, const TLage& Lage, const TBildzustand& Bild,
                         const TTikzAngaben& Angaben);

// Ein Knotenzeichen (Latin-1) als TeX: Sonderzeichen maskiert, Leerzeichen sichtbar,
// Steuerzeichen als Kürzel in einer Schrift, die es in jeder Größe gibt.
std::string TexZeichen(char Zeichen);
// Ein UTF-8-Text als TeX, Zeichen für Zeichen wie TexZeichen, Leerzeichen bleiben Leerzeichen.
std::string TexText(std::string_view Utf8);
