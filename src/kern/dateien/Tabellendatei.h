#pragma once

#include <string_view>
#include <vector>

#include "dateien/Knotennamen.h"
#include "graph/U_Graph.h"

// Ein Graph aus einer Tabelle (CSV oder TSV): eine Adjazenz- oder Gewichtsmatrix, mit oder ohne
// Kopfzeile und Kopfspalte, oder eine Kantenliste "von,nach[,Gewicht]".
//
// Matrix: "-", "–", "∞", eine leere Zelle oder 0 heißt keine Kante. Sind alle Einträge 0 oder 1,
// ist es eine Adjazenzmatrix (Kanten ohne Gewicht), sonst eine Gewichtsmatrix (jede andere Zahl
// ist das Gewicht ihrer Kante). Die Diagonale gibt Schlingen. Die Matrix muss symmetrisch sein,
// oder eines ihrer Dreiecke ganz leer (eine Entfernungstafel). Eine Matrix ohne Kopf benennt
// ihre Knoten 1, 2, 3 ... (also A, B, C ...).
//
// Kantenliste: je Zeile zwei Namen und wahlweise ein Gewicht; eine Zeile mit nur einem Namen
// ist ein Knoten ohne Kante. Eine erste Zeile wie "von,nach,Gewicht" ist die Überschrift.
//
// Dezimalzahlen mit Komma oder Punkt; trennt das Komma die Zellen, steht ein Dezimalkomma in
// Anführungszeichen ("2,5"), sonst trennen Semikolon oder Tabulator.

// Mehr liest Graphen aus keiner Tabelle: ein Graph mit 10 Knoten und 100 Kanten braucht einen
// Bruchteil davon, auch mit langen Namen.
constexpr std::size_t MaxTabellenbytes = std::size_t{64} * 1024;

struct TTabellengraph {
  TGraph Graph;
  std::vector<TKnotenname> Namen;  // je Knoten, in der Reihenfolge der Knoten
};

// Ob ein Dateianfang eine Tabelle ist und keine Graphdatei: die erste Zeile mit Inhalt hat
// Tabulator, Semikolon oder Komma und ist nicht bloß eine Anzahl.
bool SiehtAusWieTabelle(std::string_view Anfang);

// Liest die ganze Tabelle (UTF-8, mit oder ohne Kennung, oder Latin-1). Wirft EInOutError mit
// dem ersten Problem: zu viele Knoten oder Kanten, doppelte Namen, Kanten zu Knoten, die der
// Kopf nicht nennt, eine unsymmetrische Matrix, ungleich lange Zeilen, keine Zahl.
TTabellengraph LiesTabelle(std::string_view Text);
