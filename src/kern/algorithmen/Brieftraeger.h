#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graph/U_Graph.h"

// Das Briefträgerproblem (route inspection) wie in den Prüfungen: Jede Kante mindestens einmal,
// geschlossen oder von einem Start zu einem anderen Ende. Die Knoten ungeraden Grades werden
// paarweise durch kürzeste Wege (Dijkstra) verbunden, jede Paarung geprüft; die Wege der besten
// werden wiederholt. Gerechnet wird mit Zeichen wie beim Eulerkreis: Plätze mit demselben Namen
// sind eine Ecke. Gewichte ab 0, jede Kante endet an einem Knoten der Liste.

// So viele Ecken paart das Verfahren höchstens: 945 Paarungen, jede geprüft und gezeigt. Bei
// zwölf wären es 10.395, bei 26 fast acht Billionen; das hielte Fenster und Seite an.
constexpr std::size_t MaxZuPaaren = 10;

// Ein kürzester Weg zwischen zwei Ecken: die Kantenzeilen in Gehrichtung und die Ecken, mit
// beiden Enden.
struct TBriefweg {
  int Von = 0;  // Ecken: Stelle in TBrieftraeger::Zeichen
  int Nach = 0;
  std::int64_t Laenge = 0;
  std::vector<int> Kanten;
  std::vector<int> Folge;
};

// Eine Paarung der ungeraden Ecken; Paare als Stellen in TBrieftraeger::Wege.
struct TPaarung {
  std::vector<int> Wege;
  std::int64_t Summe = 0;
};

// Ein Schritt der Route über eine Kantenzeile.
struct TRoutenschritt {
  int Kante = 0;
  int Von = 0;  // Ecken
  int Nach = 0;
};

struct TBrieftraeger {
  std::vector<char> Zeichen;  // die Ecken: die Knotenzeichen in der Folge der Plätze, je einmal
  std::vector<int> Grad;      // je Ecke; eine Schlinge zählt zweimal
  std::vector<int> Ungerade;  // die Ecken, die gepaart werden, in der Folge der Ecken
  std::int64_t Kantensumme = 0;
  std::vector<TBriefweg> Wege;        // je Paar ungerader Ecken (i < j) in der Folge der Paare
  std::vector<TPaarung> Paarungen;    // jede Paarung, in der Folge der Prüfungstabelle
  std::vector<int> Beste;             // die Paarungen mit der kleinsten Summe, aufsteigend
  std::vector<int> Wiederholt;        // [k - 1]: so oft wird Kantenzeile k ein zweites Mal gegangen
  std::int64_t Laenge = 0;            // Kantensumme plus die Summe der besten Paarung
  std::vector<TRoutenschritt> Route;  // ab dem Start, über jede Kante und jede Wiederholung

  [[nodiscard]] const TPaarung& Gewaehlt() const {
    return Paarungen[static_cast<std::size_t>(Beste.front())];
  }
};

// Was der Briefträger meldet; diese Fassung tut nichts.
struct TStillerBrieftraeger {
  void Ungerade(const TBrieftraeger& /*B*/) {}
  void Weg(const TBrieftraeger& /*B*/, int /*w*/) {}
  void Paarung(const TBrieftraeger& /*B*/, int /*p*/) {}
  void Beste(const TBrieftraeger& /*B*/) {}
};

// Die Ecke eines Zeichens, -1 wenn es keins der Knoten ist.
int Ecke(const TBrieftraeger& B, char Zeichen);

// Grade, Ecken und Kantensumme. Ist EndEcke nicht StartEcke, zählen beide für die Paarung
// umgekehrt (eine offene Route); Ungerade sind danach die zu paarenden Ecken.
TBrieftraeger BrieftraegerAnfang(const TGraph& G, int StartEcke, int EndEcke);
// Kürzeste Wege zwischen allen Paaren der zu paarenden Ecken.
void BrieftraegerWege(const TGraph& G, TBrieftraeger& B);
// Alle Paarungen der zu paarenden Ecken in der Folge der Tabelle (erste Ecke mit jeder
// späteren, dann der Rest ebenso).
void BrieftraegerPaarungen(TBrieftraeger& B);
// Die Wiederholungen der ersten besten Paarung, die Länge und die Route ab StartEcke, ein
// Eulerzug im Graphen mit den Wiederholungen (bei einem anderen Ende endet er dort).
void BrieftraegerRoute(const TGraph& G, TBrieftraeger& B, int StartEcke);

// Das ganze Verfahren; die Kanten müssen zusammenhängen und an Knoten enden.
template <class TBeobachter>
TBrieftraeger Brieftraeger(const TGraph& G, int StartEcke, int EndEcke, TBeobachter& Beob) {
  TBrieftraeger B = BrieftraegerAnfang(G, StartEcke, EndEcke);
  Beob.Ungerade(B);
  BrieftraegerWege(G, B);
  for (int w = 0; w < static_cast<int>(B.Wege.size()); ++w)
    Beob.Weg(B, w);
  BrieftraegerPaarungen(B);
  for (int p = 0; p < static_cast<int>(B.Paarungen.size()); ++p)
    Beob.Paarung(B, p);
  BrieftraegerRoute(G, B, StartEcke);
  Beob.Beste(B);
  return B;
}

// Die kleinste Summe einer Paarung der Ecken Menge (gerade viele), aus den Wegen von B; 0 für
// keine Ecke.
std::int64_t BestePaarungssumme(const TBrieftraeger& B, const std::vector<int>& Menge);
