/*
 * Solves the route inspection problem: the shortest walk that uses every edge at least once,
 * closed or from one corner to another. The calls build on each other through the fields of B:
 * BrieftraegerAnfang finds the odd corners, BrieftraegerWege the shortest paths between them,
 * BrieftraegerPaarungen the cheapest pairings, and BrieftraegerRoute repeats the paths of the
 * chosen one and lays the walk. A corner is a distinct character, so equal names in the list are
 * one corner. Each edge end must be in the list and the odd corners must be reachable from each
 * other. Lengths are whole thousandths, so equal sums compare exactly.
 */
#include "algorithmen/Brieftraeger.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t Unendlich = std::numeric_limits<std::int64_t>::max();

// Die Kantenzeilen, die an einer Ecke liegen, in der Folge der Liste; eine Schlinge einmal.
std::vector<std::vector<int>> Anliegend(const TGraph& G, const TBrieftraeger& B) {
  std::vector<std::vector<int>> A(B.Zeichen.size());
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int a = Ecke(B, G.Kanten[k].Knoten1);
    const int b = Ecke(B, G.Kanten[k].Knoten2);
    A[static_cast<std::size_t>(a)].push_back(k);
    // A loop has a == b and would otherwise be listed twice at its corner.
    if (b != a) A[static_cast<std::size_t>(b)].push_back(k);
  }
  return A;
}

// For a loop the result is Hier itself.
int Andere(const TGraph& G, const TBrieftraeger& B, int k, int Hier) {
  const int a = Ecke(B, G.Kanten[k].Knoten1);
  return a == Hier ? Ecke(B, G.Kanten[k].Knoten2) : a;
}

// Dijkstra über die Ecken; nur ein echt kürzerer Weg ersetzt den zuerst gefundenen, bei
// gleicher Distanz wird die Ecke zuerst fertig, die weiter vorn steht.
TBriefweg KuerzesterWeg(const TGraph& G, const TBrieftraeger& B,
                        const std::vector<std::vector<int>>& A, int Von, int Nach) {
  const std::size_t n = B.Zeichen.size();
  std::vector<std::int64_t> D(n, Unendlich);
  std::vector<int> Ueber(n, 0);
  std::vector<bool> Fertig(n, false);
  D[static_cast<std::size_t>(Von)] = 0;
  for (;;) {
    int u = -1;
    for (std::size_t i = 0; i < n; ++i) {
      // Corners not yet reached are left out, so nothing is ever added to Unendlich. The strict
      // comparison keeps the corner further forward when distances are equal.
      if (!Fertig[i] && D[i] != Unendlich && (u < 0 || D[i] < D[static_cast<std::size_t>(u)]))
        u = static_cast<int>(i);
    }
    // Once Nach is the nearest open corner its distance is final, as long as no weight is
    // negative.
    if (u < 0 || u == Nach) break;
    Fertig[static_cast<std::size_t>(u)] = true;
    for (const int k : A[static_cast<std::size_t>(u)]) {
      const auto v = static_cast<std::size_t>(Andere(G, B, k, u));
      const std::int64_t Neu = D[static_cast<std::size_t>(u)] + G.Gewichte[k].Tausendstel;
      // Loops drop out here, because their other end is the corner just finished. Of two parallel
      // edges with equal weight the first in the list stays.
      if (Fertig[v] || Neu >= D[v]) continue;
      D[v] = Neu;
      Ueber[v] = k;
    }
  }
  TBriefweg W{Von, Nach, D[static_cast<std::size_t>(Nach)], {}, {Nach}};
  // Goes back from Nach over the edge by which each corner was reached. Ueber is 0 for a corner
  // without a path, so Nach has to be reachable.
  for (int Hier = Nach; Hier != Von;) {
    const int k = Ueber[static_cast<std::size_t>(Hier)];
    W.Kanten.push_back(k);
    Hier = Andere(G, B, k, Hier);
    W.Folge.push_back(Hier);
  }
  std::reverse(W.Kanten.begin(), W.Kanten.end());
  // Folge holds one corner more than Kanten has edges: two edges give three corners.
  std::reverse(W.Folge.begin(), W.Folge.end());
  return W;
}

int Wegstelle(const TBrieftraeger& B, int a, int b) {
  for (std::size_t w = 0; w < B.Wege.size(); ++w) {
    const TBriefweg& W = B.Wege[w];
    // Each path is stored in one direction only, so both are compared.
    if ((W.Von == a && W.Nach == b) || (W.Von == b && W.Nach == a)) return static_cast<int>(w);
  }
  return -1;
}

// Jede Paarung der Ecken Rest: die erste mit jeder späteren, der Rest ebenso.
template <class TFund>
void Paare(const TBrieftraeger& B, std::vector<int>& Rest, std::vector<int>& Bisher, TFund Fund) {
  // An empty remainder completes a pairing, so an empty set yields exactly one, the empty pairing.
  // Four corners give 3 pairings, six give 15. With an odd number one corner is left without a
  // partner and Fund is never called.
  if (Rest.empty()) {
    Fund(Bisher);
    return;
  }
  const int Erste = Rest.front();
  for (std::size_t j = 1; j < Rest.size(); ++j) {
    const int Partner = Rest[j];
    std::vector<int> Uebrig;
    for (std::size_t r = 1; r < Rest.size(); ++r) {
      if (r != j) Uebrig.push_back(Rest[r]);
    }
    // Bisher is shared by all levels and shortened again after the call, so Fund must copy what it
    // wants to keep. The index needs the paths from BrieftraegerWege.
    Bisher.push_back(Wegstelle(B, Erste, Partner));
    Paare(B, Uebrig, Bisher, Fund);
    Bisher.pop_back();
  }
}

std::int64_t Summe(const TBrieftraeger& B, const std::vector<int>& Wege) {
  std::int64_t S = 0;
  for (const int w : Wege)
    S += B.Wege[static_cast<std::size_t>(w)].Laenge;
  return S;
}

}  // namespace

int Ecke(const TBrieftraeger& B, char Zeichen) {
  const auto It = std::find(B.Zeichen.begin(), B.Zeichen.end(), Zeichen);
  return It == B.Zeichen.end() ? -1 : static_cast<int>(It - B.Zeichen.begin());
}

TBrieftraeger BrieftraegerAnfang(const TGraph& G, int StartEcke, int EndEcke) {
  TBrieftraeger B;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (Ecke(B, G.Knoten[i]) < 0) B.Zeichen.push_back(G.Knoten[i]);
  }
  B.Grad.assign(B.Zeichen.size(), 0);
  B.Wiederholt.assign(static_cast<std::size_t>(G.AnzKanten), 0);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    // A loop adds 2 to its corner, because both ends lead there.
    ++B.Grad[static_cast<std::size_t>(Ecke(B, G.Kanten[k].Knoten1))];
    ++B.Grad[static_cast<std::size_t>(Ecke(B, G.Kanten[k].Knoten2))];
    B.Kantensumme += G.Gewichte[k].Tausendstel;
  }
  for (int e = 0; e < static_cast<int>(B.Zeichen.size()); ++e) {
    // Ein anderes Ende macht Start und Ende für die Paarung ungerade (oder gerade).
    const bool Umgedreht = StartEcke != EndEcke && (e == StartEcke || e == EndEcke);
    // For a path A-B-C the degrees are 1, 2, 1. A closed walk pairs A with C and repeats both
    // edges; from A to C both are flipped, none is odd and nothing is repeated. Flipping two
    // corners keeps the number of odd ones even.
    if ((B.Grad[static_cast<std::size_t>(e)] % 2 == 1) != Umgedreht) B.Ungerade.push_back(e);
  }
  return B;
}

void BrieftraegerWege(const TGraph& G, TBrieftraeger& B) {
  const auto A = Anliegend(G, B);
  for (std::size_t i = 0; i < B.Ungerade.size(); ++i) {
    // Each pair once: four odd corners give six paths.
    for (std::size_t j = i + 1; j < B.Ungerade.size(); ++j)
      B.Wege.push_back(KuerzesterWeg(G, B, A, B.Ungerade[i], B.Ungerade[j]));
  }
}

void BrieftraegerPaarungen(TBrieftraeger& B) {
  std::vector<int> Rest = B.Ungerade;
  std::vector<int> Bisher;
  Paare(B, Rest, Bisher, [&B](const std::vector<int>& Wege) {
    B.Paarungen.push_back({Wege, Summe(B, Wege)});
  });
  std::int64_t Kleinste = Unendlich;
  for (const TPaarung& P : B.Paarungen)
    Kleinste = std::min(Kleinste, P.Summe);
  for (std::size_t p = 0; p < B.Paarungen.size(); ++p) {
    // All pairings with the smallest sum are kept. Without odd corners this is the empty pairing
    // with sum 0.
    if (B.Paarungen[p].Summe == Kleinste) B.Beste.push_back(static_cast<int>(p));
  }
}

// Only the sum is sought, so no pairing is stored in B. Menge needs an even number of corners with
// stored paths between them; for an odd number the result stays Unendlich.
std::int64_t BestePaarungssumme(const TBrieftraeger& B, const std::vector<int>& Menge) {
  std::vector<int> Rest = Menge;
  std::vector<int> Bisher;
  std::int64_t Kleinste = Menge.empty() ? 0 : Unendlich;
  Paare(B, Rest, Bisher,
        [&](const std::vector<int>& Wege) { Kleinste = std::min(Kleinste, Summe(B, Wege)); });
  return Kleinste;
}

void BrieftraegerRoute(const TGraph& G, TBrieftraeger& B, int StartEcke) {
  // Die Kanten des Zugs: jede Zeile, dann jede Wiederholung noch einmal.
  std::vector<int> Zug;
  for (int k = 1; k <= G.AnzKanten; ++k)
    Zug.push_back(k);
  for (const int w : B.Gewaehlt().Wege) {
    for (const int k : B.Wege[static_cast<std::size_t>(w)].Kanten) {
      // Zug now holds a repeated row several times: rows 1 to 3 with 2 repeated give 1 2 3 2. From
      // here on the position in Zug tells the copies apart.
      ++B.Wiederholt[static_cast<std::size_t>(k - 1)];
      Zug.push_back(k);
    }
  }
  B.Laenge = B.Kantensumme + B.Gewaehlt().Summe;
  std::vector<std::vector<int>> Bei(B.Zeichen.size());  // Stellen in Zug je Ecke
  for (std::size_t z = 0; z < Zug.size(); ++z) {
    const int a = Ecke(B, G.Kanten[Zug[z]].Knoten1);
    const int b = Ecke(B, G.Kanten[Zug[z]].Knoten2);
    Bei[static_cast<std::size_t>(a)].push_back(static_cast<int>(z));
    if (b != a) Bei[static_cast<std::size_t>(b)].push_back(static_cast<int>(z));
  }
  // Hierholzer: gehen, solange an der Ecke eine Kante frei ist (die erste der Liste), sonst
  // die Ecke in den Zug legen und zurück.
  std::vector<bool> Benutzt(Zug.size(), false);
  // Each pointer only moves forward, so used edges at a corner are passed over once and not
  // searched again at every visit.
  std::vector<std::size_t> Zeiger(B.Zeichen.size(), 0);
  std::vector<std::pair<int, int>> Stapel{{StartEcke, 0}};  // Ecke, Stelle in Zug + 1
  std::vector<std::pair<int, int>> Fertig;
  while (!Stapel.empty()) {
    const int v = Stapel.back().first;
    auto& Z = Zeiger[static_cast<std::size_t>(v)];
    const auto& Liste = Bei[static_cast<std::size_t>(v)];
    while (Z < Liste.size() && Benutzt[static_cast<std::size_t>(Liste[Z])])
      ++Z;
    // No free edge is left here, so the corner is final. Corners are collected from the end of the
    // walk backwards, and detours from earlier corners fall into place.
    if (Z == Liste.size()) {
      Fertig.push_back(Stapel.back());
      Stapel.pop_back();
      continue;
    }
    const int z = Liste[Z];
    // The position is marked, not the row, so that a repetition of the same edge stays free.
    Benutzt[static_cast<std::size_t>(z)] = true;
    Stapel.emplace_back(Andere(G, B, Zug[static_cast<std::size_t>(z)], v), z + 1);
  }
  std::reverse(Fertig.begin(), Fertig.end());
  // The first entry is the start, which has 0 and no edge. Each later entry carries the edge that
  // leads to it from the one before.
  for (std::size_t s = 1; s < Fertig.size(); ++s) {
    B.Route.push_back({Zug[static_cast<std::size_t>(Fertig[s].second - 1)], Fertig[s - 1].first,
                       Fertig[s].first});
  }
}
