#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/U_Graph.h"

// Der Grad eines Zeichens, wie die Eulerfragen ihn zählen: eine Schlinge zählt zweimal.
struct TGrad {
  char Zeichen = 0;
  int Grad = 0;
  bool IstKnoten = false;  // sonst ein loses Kantenende (kein Knoten der Liste)
  int Schlingen = 0;
  int Eingang = 0;  // im gerichteten Graphen: Pfeile, die hier enden
  int Ausgang = 0;  // und die hier beginnen
};

// Was die Antworten zu Eulerkreis und Eulerweg bestimmt.
struct TEulerlage {
  bool Gerichtet = false;
  int AnzKanten = 0;
  // Jedes Zeichen einmal: erst die Knoten in der Folge der Plätze, dann die losen Enden in der
  // Folge, in der die Kanten sie nennen.
  std::vector<TGrad> Grade;
  // In derselben Folge die Zeichen ungeraden Grads; im gerichteten Graphen die, an denen nicht so
  // viele Pfeile enden, wie beginnen.
  std::vector<TGrad> Ungerade;
  // Die Teile, in die die Kanten zerfallen, als Zeichenmengen (Folge wie bei Grade), geordnet
  // nach ihrem ersten Zeichen. Knoten ohne Kante gehören zu keinem Teil.
  std::vector<std::vector<char>> Teile;

  [[nodiscard]] bool Zusammenhaengend() const { return Teile.size() <= 1; }
  [[nodiscard]] bool HatEulerkreis() const {
    return AnzKanten <= 0 || (Ungerade.empty() && Zusammenhaengend());
  }
  [[nodiscard]] bool HatEulerweg() const {
    if (AnzKanten <= 0) return true;
    if (!Gerichtet) return Ungerade.size() <= 2 && Zusammenhaengend();
    return Zusammenhaengend() && (Ungerade.empty() || Wegenden.has_value());
  }
  // Im gerichteten Graphen Anfang und Ende eines Eulerwegs, der kein Kreis ist: genau zwei
  // Zeichen weichen ab, am einen beginnt ein Pfeil mehr, als endet, am anderen endet einer mehr.
  // Leer, wenn die Grade das nicht sind.
  std::optional<std::pair<TGrad, TGrad>> Wegenden;
};

// Die eine Zählung von Graden und Teilen; auch TGraph::ExistenzEulerkreis antwortet aus ihr.
TEulerlage Eulerlage(const TGraph& G);
