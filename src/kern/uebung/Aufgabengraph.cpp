#include "uebung/Aufgabengraph.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "algorithmen/Faerbung.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Topologisch.h"
#include "algorithmen/Zusammenhang.h"
#include "analysen/Begruendung.h"
#include "graph/Graphabfragen.h"
#include "uebung/Zufall.h"

namespace {

using TPaar = std::pair<int, int>;  // zwei Plätze, erster < zweiter; gleich: eine Schlinge

bool Kreuzen(const TPaar& e, const TPaar& f) {
  const auto [a, b] = e;
  const auto [c, d] = f;
  if (a == b || c == d) return false;  // Schlingen liegen außen
  return (a < c && c < b && b < d) || (c < a && a < d && d < b);
}

TGraph AusPaaren(int n, std::vector<TPaar> Paare) {
  std::sort(Paare.begin(), Paare.end());
  TGraph G;
  G.AnzKnoten = n;
  for (int i = 1; i <= n; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  G.AnzKanten = static_cast<int>(Paare.size());
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TPaar& P = Paare[static_cast<std::size_t>(k - 1)];
    G.Kanten[k] = {G.Knoten[P.first], G.Knoten[P.second]};
  }
  return G;
}

std::vector<int> Gradfolge(const TGraph& G) {
  std::vector<int> Grad(static_cast<std::size_t>(G.AnzKnoten), 0);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    ++Grad[static_cast<std::size_t>(G.Kanten[k].Knoten1 - 'A')];
    ++Grad[static_cast<std::size_t>(G.Kanten[k].Knoten2 - 'A')];
  }
  return Grad;
}

bool Zusammenhaengend(const TGraph& G) {
  const TMatrix M = G.Adjazenzmatrix();
  std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
  std::vector<int> Offen{1};
  Erreicht[1] = true;
  int Anzahl = 1;
  while (!Offen.empty()) {
    const int p = Offen.back();
    Offen.pop_back();
    for (int q = 1; q <= G.AnzKnoten; ++q) {
      if (M[p][q] > 0 && !Erreicht[static_cast<std::size_t>(q)]) {
        Erreicht[static_cast<std::size_t>(q)] = true;
        ++Anzahl;
        Offen.push_back(q);
      }
    }
  }
  return Anzahl == G.AnzKnoten;
}

int Ungerade(const std::vector<int>& Grad) {
  return static_cast<int>(std::count_if(Grad.begin(), Grad.end(), [](int g) { return g % 2; }));
}

int Groesster(const std::vector<int>& Grad) {
  return *std::max_element(Grad.begin(), Grad.end());
}

// Ob alle Seiten des Vielecks da sind; dann wäre der Hamiltonkreis nur der Rand des Bildes.
bool MitRand(const TGraph& G) {
  const TMatrix M = G.Adjazenzmatrix();
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (M[i][i % G.AnzKnoten + 1] == 0) return false;
  }
  return true;
}

// Die Hamiltonsuche in --steps bleibt kurz, damit die Lösung auf ein Blatt passt.
constexpr std::int64_t LaengsteHamiltonsuche = 30;

bool Passt(const TGraph& G, TBedarf Bedarf, bool Ja) {
  if (Bedarf == TBedarf::Azyklisch) {
    return G.Gerichtet && TopologischeReihenfolge(G).Vollstaendig() &&
           Passt(OhneRichtung(G), TBedarf::Zusammenhaengend, Ja);
  }
  if (!Zusammenhaengend(G)) return false;
  const std::vector<int> Grad = Gradfolge(G);
  switch (Bedarf) {
    case TBedarf::Zusammenhaengend:
      return Groesster(Grad) >= 3;
    case TBedarf::Matrix:
    case TBedarf::Gewichtet:
      return true;
    case TBedarf::Eulerkreis:
      return Ungerade(Grad) == 0 && Groesster(Grad) >= 4;
    case TBedarf::Eulerweg:
      return Ungerade(Grad) == 2 && Groesster(Grad) >= 3;
    case TBedarf::EulerFrage:
      return Ja ? Ungerade(Grad) == 0 && Groesster(Grad) >= 4
                : Ungerade(Grad) == 2 || Ungerade(Grad) == 4;
    case TBedarf::Hamiltonkreis:
      return !MitRand(G) && HamiltonWeg(G).Liste.Anzahl > 0 &&
             ZaehleHamiltonsuche(G).Wege <= LaengsteHamiltonsuche;
    case TBedarf::Faerbung:
      return Faerbe(G).Farbzahl >= 3;
    case TBedarf::Bruecken:
      return G.AnzKanten >= G.AnzKnoten && !Zerlege(G).Bruecken.empty();
    case TBedarf::Azyklisch:
      break;
  }
  return false;
}

// So viele Kanten, wie der Bedarf bei n Knoten verlangt; ohne Kreuzung gehen höchstens 2n - 3.
TPaar Kantenzahl(TBedarf Bedarf, int n) {
  const int Rand = 2 * n - 3;
  switch (Bedarf) {
    case TBedarf::Zusammenhaengend:
    case TBedarf::Azyklisch:
      return {n, std::min(Rand, n + 3)};
    case TBedarf::Matrix:
      return {n - 1, n + 2};
    case TBedarf::Eulerkreis:
    case TBedarf::EulerFrage:
      // Mit 2n - 3 Kanten ist das Vieleck ganz zerlegt; bei fünf Knoten hat es dann immer
      // ungerade Grade.
      return {n + 1, std::min(Rand - 1, n + 4)};
    case TBedarf::Eulerweg:
      return {n, std::min(Rand, n + 3)};
    case TBedarf::Hamiltonkreis:
      // Dichter hätte die vollständige Suche (die Lösung auf dem Blatt) zu viele Wege.
      return {n + 1, std::min(Rand, n + 3)};
    case TBedarf::Gewichtet:
    case TBedarf::Faerbung:
      return {n + 1, Rand};
    case TBedarf::Bruecken:
      return {n, n + 2};
  }
  return {n, n};
}

// Zufällige Paare, jedes nur, wenn das Bild dabei höchstens Erlaubt Kreuzungen bekommt.
std::vector<TPaar> Kandidat(TZufall& Z, int n, int m, int Erlaubt) {
  std::vector<TPaar> Alle;
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b)
      Alle.emplace_back(a, b);
  }
  for (std::size_t i = Alle.size(); i > 1; --i)
    std::swap(Alle[i - 1], Alle[static_cast<std::size_t>(Z.Unter(static_cast<int>(i)))]);
  std::vector<TPaar> Gewaehlt;
  int Kreuzt = 0;
  for (const TPaar& P : Alle) {
    if (static_cast<int>(Gewaehlt.size()) == m) break;
    int Neu = 0;
    for (const TPaar& Q : Gewaehlt)
      Neu += Kreuzen(P, Q) ? 1 : 0;
    if (Kreuzt + Neu > Erlaubt) continue;
    Kreuzt += Neu;
    Gewaehlt.push_back(P);
  }
  return Gewaehlt;
}

// Falls der Zufall nichts Passendes findet: ein Vieleck mit Sehnen, das die Eigenschaft hat.
std::vector<TPaar> Ersatz(TBedarf Bedarf, int n, bool Ja) {
  std::vector<TPaar> Paare;
  for (int i = 1; i < n; ++i)
    Paare.emplace_back(i, i + 1);
  Paare.emplace_back(1, n);
  const bool Kreis = Bedarf == TBedarf::Eulerkreis || (Bedarf == TBedarf::EulerFrage && Ja);
  if (Kreis) {
    Paare.insert(Paare.end(), {{1, 3}, {3, 5}, {1, 5}});
  } else if (Bedarf == TBedarf::Hamiltonkreis) {
    // Ohne die Seite AB und mit zwei Sehnen, die sich kreuzen: A-C-B-D-...-A.
    Paare.erase(Paare.begin());
    Paare.insert(Paare.end(), {{1, 3}, {2, 4}});
  } else if (Bedarf == TBedarf::Bruecken) {
    // Ein Dreieck mit einem Schwanz: A–B–C–A, dann C–D–E–...
    Paare.clear();
    // Einzeln angehängt: die Liste auf einmal meldet GCC 12 in Release fälschlich als
    // Überlauf (-Wstringop-overflow).
    Paare.emplace_back(1, 2);
    Paare.emplace_back(2, 3);
    Paare.emplace_back(1, 3);
    for (int i = 3; i < n; ++i)
      Paare.emplace_back(i, i + 1);
  } else {
    Paare.emplace_back(1, 3);
  }
  return Paare;
}

// Pfeile ohne Kreis: Jeder Knoten bekommt einen zufälligen Rang, jede Kante zeigt vom kleineren
// zum größeren. So steht die Liste der Knoten selten schon in einer erlaubten Reihenfolge.
void Richte(TGraph& G, TZufall& Z) {
  std::vector<int> Rang(static_cast<std::size_t>(G.AnzKnoten) + 1, 0);
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Rang[static_cast<std::size_t>(i)] = i;
  for (int i = G.AnzKnoten; i > 1; --i)
    std::swap(Rang[static_cast<std::size_t>(i)], Rang[static_cast<std::size_t>(Z.Zwischen(1, i))]);
  G.Gerichtet = true;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    TKante& K = G.Kanten[k];
    if (Rang[static_cast<std::size_t>(K.Knoten1 - 'A' + 1)] >
        Rang[static_cast<std::size_t>(K.Knoten2 - 'A' + 1)])
      std::swap(K.Knoten1, K.Knoten2);
  }
}

void Gewichte(TGraph& G, TZufall& Z) {
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {1000 * Z.Zwischen(1, 9), true};
}

}  // namespace

int Kreuzungen(const TGraph& G) {
  std::vector<TPaar> Paare;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    int a = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
    int b = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
    if (a > b) std::swap(a, b);
    Paare.emplace_back(a, b);
  }
  int Anzahl = 0;
  for (std::size_t i = 0; i < Paare.size(); ++i) {
    for (std::size_t j = i + 1; j < Paare.size(); ++j)
      Anzahl += Kreuzen(Paare[i], Paare[j]) ? 1 : 0;
  }
  return Anzahl;
}

bool ErfuelltBedarf(const TGraph& G, TBedarf Bedarf) {
  if (G.AnzKnoten < 2) return false;
  if (Bedarf == TBedarf::EulerFrage) return Passt(G, Bedarf, true) || Passt(G, Bedarf, false);
  return Passt(G, Bedarf, true);
}

TGraph Aufgabengraph(TBedarf Bedarf, std::uint32_t Nummer, int Gruppe) {
  // Größe und Art hängen nur von Nummer und Bedarf ab, damit beide Gruppen gleich schwer sind.
  TZufall Groesse(Saat(Nummer, static_cast<std::uint64_t>(Bedarf), 0x4711));
  const int n = Groesse.Zwischen(5, 8);
  const auto [Wenigste, Meiste] = Kantenzahl(Bedarf, n);
  int m = Groesse.Zwischen(Wenigste, Meiste);
  const bool Ja = Groesse.Unter(2) == 0;
  const bool Schlinge = Bedarf == TBedarf::Matrix && Groesse.Unter(3) == 0;
  const int Erlaubt = Bedarf == TBedarf::Hamiltonkreis ? 2 : 0;
  const TGraph Andere = Gruppe > 0 ? Aufgabengraph(Bedarf, Nummer, 0) : TGraph();
  // Gleich schwer: so viele Kanten, wie Gruppe A am Ende bekam.
  if (Gruppe > 0) m = Andere.AnzKanten - (Schlinge ? 1 : 0);
  TZufall Z(Saat(Nummer, static_cast<std::uint64_t>(Bedarf), 1000 + static_cast<unsigned>(Gruppe)));
  TGraph G;
  bool Gefunden = false;
  // Manche Zahl von Kanten geht ohne Kreuzung nicht (sechs Knoten, acht Kanten, alle Grade
  // gerade); dann nach und nach eine weniger. Gruppe B sucht länger mit der Zahl von Gruppe A,
  // die es ja gibt.
  const int Stufe = Gruppe > 0 ? 20000 : 400;
  for (int Versuch = 0; Versuch < 10 * Stufe && !Gefunden; ++Versuch) {
    const int Kanten = std::max(Wenigste, m - Versuch / Stufe);
    std::vector<TPaar> Paare = Kandidat(Z, n, Kanten, Erlaubt);
    if (static_cast<int>(Paare.size()) < Kanten) continue;
    if (Schlinge) {
      const int p = Z.Zwischen(1, n);
      Paare.emplace_back(p, p);
    }
    G = AusPaaren(n, std::move(Paare));
    if (Bedarf == TBedarf::Azyklisch) Richte(G, Z);
    Gefunden = Passt(G, Bedarf, Ja) && (Gruppe == 0 || !(G == Andere));
  }
  if (!Gefunden) {
    G = AusPaaren(n, Ersatz(Bedarf, n, Ja));
    if (Bedarf == TBedarf::Azyklisch) Richte(G, Z);
  }
  if (Bedarf == TBedarf::Gewichtet) Gewichte(G, Z);
  return G;
}

TGraph Uebungsgraph(TBedarf Bedarf, std::uint32_t Nummer) {
  if (Nummer > NummernGruppeB) return Aufgabengraph(Bedarf, Nummer - NummernGruppeB, 1);
  return Aufgabengraph(Bedarf, Nummer, 0);
}

std::uint32_t Uebungsnummer(std::uint32_t Nummer, int Gruppe) {
  // Ein Blatt mit einer Nummer nahe der größten hat Aufgaben darüber: die übt man nicht.
  if (Nummer < 1 || Nummer > GroessteAufgabe || Gruppe < 0 || Gruppe > 1) return 0;
  return Gruppe == 0 ? Nummer : NummernGruppeB + Nummer;
}
