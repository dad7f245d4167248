#pragma once

#include <vector>

#include "graph/U_Graph.h"

// Der Grad eines Zeichens, wie die Eulerfragen ihn zählen: eine Schlinge zählt zweimal.
struct TGrad {
  char Zeichen = 0;
  int Grad = 0;
  bool IstKnoten = false;  // sonst ein loses Kantenende (kein Knoten der Liste)
  int Schlingen = 0;
};

// Was die Antworten zu Eulerkreis und Eulerweg bestimmt.
struct TEulerlage {
  int AnzKanten = 0;
  // Jedes Zeichen einmal: erst die Knoten in der Folge der Plätze, dann die losen Enden in der
  // Folge, in der die Kanten sie nennen.
  std::vector<TGrad> Grade;
  std::vector<TGrad> Ungerade;  // in derselben Folge
  // Die Teile, in die die Kanten zerfallen, als Zeichenmengen (Folge wie bei Grade), geordnet
  // nach ihrem ersten Zeichen. Knoten ohne Kante gehören zu keinem Teil.
  std::vector<std::vector<char>> Teile;

  [[nodiscard]] bool Zusammenhaengend() const { return Teile.size() <= 1; }
  [[nodiscard]] bool HatEulerkreis() const {
    return AnzKanten <= 0 || (Ungerade.empty() && Zusammenhaengend());
  }
  [[nodiscard]] bool HatEulerweg() const {
    return AnzKanten <= 0 || (Ungerade.size() <= 2 && Zusammenhaengend());
  }
};

// Die eine Zählung von Graden und Teilen; auch TGraph::ExistenzEulerkreis antwortet aus ihr.
TEulerlage Eulerlage(const TGraph& G);
