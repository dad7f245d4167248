#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "Analyse.h"
#include "Begruendung.h"
#include "Euler.h"
#include "Graphen.h"
#include "Traversierung.h"
#include "WildeGraphen.h"

namespace {

// Unabhängige Nachrechnung auf der Kantenliste selbst: Grade, Teile und, durch Ausprobieren
// aller Kantenfolgen, ob es einen Eulerkreis oder Eulerweg gibt und zwischen welchen Enden.
struct TEulerProbe {
  std::map<char, int> Grad;
  std::set<std::set<char>> Teile;
  bool Kreis = false;
  std::set<std::pair<char, char>> WegEnden;  // (Anfang, Ende) jedes Wegs über alle Kanten

  explicit TEulerProbe(const TGraph& G) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      Grad[G.Kanten[k].Knoten1] += 1;
      Grad[G.Kanten[k].Knoten2] += 1;
    }
    std::set<char> Offen;
    for (const auto& [c, g] : Grad)
      Offen.insert(c);
    while (!Offen.empty()) {
      std::set<char> Teil{*Offen.begin()};
      for (bool Mehr = true; Mehr;) {
        Mehr = false;
        for (int k = 1; k <= G.AnzKanten; ++k) {
          const char a = G.Kanten[k].Knoten1;
          const char b = G.Kanten[k].Knoten2;
          if (Teil.contains(a) != Teil.contains(b)) {
            Teil.insert(a);
            Teil.insert(b);
            Mehr = true;
          }
        }
      }
      for (const char c : Teil)
        Offen.erase(c);
      Teile.insert(Teil);
    }
    std::vector<bool> Benutzt(std::size_t(G.AnzKanten) + 1, false);
    const std::function<void(char, char, int)> Gehe = [&](char Start, char Hier, int Rest) {
      if (Rest == 0) {
        WegEnden.insert({Start, Hier});
        Kreis = Kreis || Start == Hier;
        return;
      }
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante& K = G.Kanten[k];
        if (Benutzt[std::size_t(k)] || (K.Knoten1 != Hier && K.Knoten2 != Hier)) continue;
        Benutzt[std::size_t(k)] = true;
        Gehe(Start, K.Knoten1 == Hier ? K.Knoten2 : K.Knoten1, Rest - 1);
        Benutzt[std::size_t(k)] = false;
      }
    };
    for (const auto& [c, g] : Grad)
      Gehe(c, c, G.AnzKanten);
  }
};

std::string Klartext(const TMeldung& M) {
  return DeutscherText(M);
}

bool Enthaelt(const std::string& Text, const std::string& Teil) {
  return Text.find(Teil) != std::string::npos;
}

// Kleine Zufallsgraphen mit losen Enden, Schlingen und Mehrfachkanten: Die Antworten stimmen mit
// dem Ausprobieren überein, und jede Begründung nennt, was das Ausprobieren findet.
TEST(Begruendung, EulerStimmtMitAusprobieren) {
  std::mt19937 Zufall(4711);
  int Faelle[4] = {};  // Kreis ja, Weg ja ohne Kreis, zerfallen, zu viele ungerade
  for (int Runde = 0; Runde < 900; ++Runde) {
    SCOPED_TRACE(Runde);
    const TGraph G = Runde % 3 == 0 ? Eulerscher(Zufall, 2 + Runde % 5, 1 + Runde % 8, Runde % 2)
                                    : WilderGraph(Zufall, Runde % 6, 2 + Runde % 8);
    const TEulerProbe Probe(G);
    const TEulerlage L = Eulerlage(G);
    const bool Kreis = G.AnzKanten == 0 || Probe.Kreis;
    const bool Weg = G.AnzKanten == 0 || !Probe.WegEnden.empty();
    ASSERT_EQ(L.HatEulerkreis(), Kreis);
    ASSERT_EQ(L.HatEulerweg(), Weg);
    ASSERT_EQ(*Analysiere(G, TArt("existenz")).Antwort, Kreis);
    ASSERT_EQ(*Analysiere(G, TArt("eulerkreis")).Antwort, Kreis);
    ASSERT_EQ(*Analysiere(G, TArt("eulerweg")).Antwort, Weg);
    // Grade und Teile wie nachgezählt; lose Enden sind die Zeichen ohne Platz.
    std::set<std::pair<char, int>> Ungerade;
    for (const auto& [c, g] : Probe.Grad) {
      if (g % 2 != 0) Ungerade.insert({c, g});
    }
    std::set<std::pair<char, int>> Genannt;
    for (const TGrad& Gr : L.Ungerade) {
      Genannt.insert({Gr.Zeichen, Gr.Grad});
      bool IstKnoten = false;
      for (int i = 1; i <= G.AnzKnoten; ++i)
        IstKnoten = IstKnoten || G.Knoten[i] == Gr.Zeichen;
      ASSERT_EQ(Gr.IstKnoten, IstKnoten);
    }
    ASSERT_EQ(Genannt, Ungerade);
    std::set<std::set<char>> Teile;
    for (const auto& T : L.Teile)
      Teile.insert(std::set<char>(T.begin(), T.end()));
    ASSERT_EQ(Teile, Probe.Teile);

    const std::string Kreisgrund = Klartext(BegruendungEulerkreis(L));
    const std::string Weggrund = Klartext(BegruendungEulerweg(L));
    for (const auto& [c, g] : Ungerade) {
      const std::string Nennung = Zeichenname(c) + "\u00a0(" + std::to_string(g) + ")";
      ASSERT_TRUE(Enthaelt(Kreisgrund, Nennung)) << Kreisgrund;
      if (Ungerade.size() > 2) {
        ASSERT_TRUE(Enthaelt(Weggrund, Nennung)) << Weggrund;
      }
    }
    if (Probe.Teile.size() > 1) {
      const std::string Anzahl = std::to_string(Probe.Teile.size()) + " getrennte Teile";
      ASSERT_TRUE(Enthaelt(Kreisgrund, Anzahl)) << Kreisgrund;
      ASSERT_TRUE(Enthaelt(Weggrund, Anzahl)) << Weggrund;
    }
    if (Kreis) {
      ++Faelle[0];
    } else if (Weg) {
      // Zwei ungerade und zusammenhängend: der genannte Eulerweg existiert wirklich.
      ++Faelle[1];
      const char u = L.Ungerade.at(0).Zeichen;
      const char v = L.Ungerade.at(1).Zeichen;
      ASSERT_TRUE(Probe.WegEnden.contains({u, v}));
      ASSERT_TRUE(
          Enthaelt(Kreisgrund, "Eulerweg von " + Zeichenname(u) + " nach " + Zeichenname(v)))
          << Kreisgrund;
    } else {
      ++Faelle[Probe.Teile.size() > 1 ? 2 : 3];
    }
  }
  for (const int Anzahl : Faelle)
    EXPECT_GT(Anzahl, 30) << Faelle[0] << " " << Faelle[1] << " " << Faelle[2] << " " << Faelle[3];
}

// Die Nachbarschaft aus der Kantenliste, über die Plätze 1 .. AnzKnoten (Zeichen verglichen).
struct THamiltonProbe {
  int n;
  std::vector<std::vector<bool>> Nb;

  explicit THamiltonProbe(const TGraph& G)
      : n(G.AnzKnoten), Nb(std::size_t(n) + 1, std::vector<bool>(std::size_t(n) + 1, false)) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          const TKante& K = G.Kanten[k];
          if (K.Knoten1 == G.Knoten[a] && K.Knoten2 == G.Knoten[b])
            Nb[std::size_t(a)][std::size_t(b)] = Nb[std::size_t(b)][std::size_t(a)] = true;
        }
      }
    }
  }
  bool Verbunden(int a, int b) const { return a != b && Nb[std::size_t(a)][std::size_t(b)]; }

  // Gibt es nach den Regeln des Programms einen Kreis ab Platz 1?
  bool Kreis() const {
    if (n == 0) return false;
    if (n == 1) return Nb[1][1];
    if (n == 2) return Verbunden(1, 2);
    std::vector<int> Folge(static_cast<std::size_t>(n));
    std::iota(Folge.begin(), Folge.end(), 1);
    do {
      bool Ok = true;
      for (std::size_t k = 0; k < Folge.size() && Ok; ++k)
        Ok = Verbunden(Folge[k], Folge[(k + 1) % Folge.size()]);
      if (Ok) return true;
    } while (std::next_permutation(Folge.begin() + 1, Folge.end()));
    return false;
  }

  // Die Teile ohne Platz Ohne, je als Menge; über wiederholtes Vereinigen der Kanten.
  std::set<std::set<int>> Teile(int Ohne) const {
    std::vector<int> Marke(std::size_t(n) + 1);
    std::iota(Marke.begin(), Marke.end(), 0);
    for (bool Mehr = true; Mehr;) {
      Mehr = false;
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          if (a == Ohne || b == Ohne || !Verbunden(a, b)) continue;
          const int m = std::min(Marke[std::size_t(a)], Marke[std::size_t(b)]);
          if (Marke[std::size_t(a)] != m || Marke[std::size_t(b)] != m) {
            Marke[std::size_t(a)] = Marke[std::size_t(b)] = m;
            Mehr = true;
          }
        }
      }
    }
    std::map<int, std::set<int>> Nach;
    for (int v = 1; v <= n; ++v) {
      if (v != Ohne) Nach[Marke[std::size_t(v)]].insert(v);
    }
    std::set<std::set<int>> Ergebnis;
    for (const auto& [m, T] : Nach)
      Ergebnis.insert(T);
    return Ergebnis;
  }

  // Alle Färbungen mit Platz 1 auf Seite 0: eine, bei der jede Kante außer Schlingen die Seite
  // wechselt; leer, wenn es keine gibt.
  std::optional<std::set<std::set<int>>> Seiten() const {
    for (unsigned Maske = 0; Maske < (1u << n); Maske += 2) {
      bool Ok = true;
      for (int a = 1; a <= n && Ok; ++a) {
        for (int b = 1; b <= n && Ok; ++b) {
          if (Verbunden(a, b)) Ok = ((Maske >> (a - 1)) & 1u) != ((Maske >> (b - 1)) & 1u);
        }
      }
      if (!Ok) continue;
      std::set<int> Null;
      std::set<int> Eins;
      for (int v = 1; v <= n; ++v)
        ((Maske >> (v - 1)) & 1u ? Eins : Null).insert(v);
      return std::set<std::set<int>>{Null, Eins};
    }
    return std::nullopt;
  }

  // Wie viele einfache Wege ab Platz 1 es gibt, der Weg aus Platz 1 allein mitgezählt.
  std::int64_t Wege() const {
    std::vector<bool> Auf(std::size_t(n) + 1, false);
    const std::function<std::int64_t(int, int)> Zaehle = [&](int v, int Laenge) {
      std::int64_t Summe = 1;
      Auf[std::size_t(v)] = true;
      if (Laenge < n) {
        for (int u = 1; u <= n; ++u) {
          if (!Auf[std::size_t(u)] && Verbunden(v, u)) Summe += Zaehle(u, Laenge + 1);
        }
      }
      Auf[std::size_t(v)] = false;
      return Summe;
    };
    return Zaehle(1, 1);
  }
};

std::set<std::set<int>> AlsMengen(const std::vector<std::vector<int>>& Teile) {
  std::set<std::set<int>> M;
  for (const auto& T : Teile)
    M.insert(std::set<int>(T.begin(), T.end()));
  return M;
}

// Graphen, bei denen die späten Gründe vorkommen: zwei Kreise mit einem gemeinsamen Knoten
// (Schnittknoten), zwei ungleiche Seiten (bipartit), K2,m mit Kanten auf der großen Seite, aber
// zwei Knoten nur an den beiden kleinen (weder einfacher Grund noch Kreis), zwei getrennte Kreise
// und gleich große Seiten ohne Kreis.
TGraph Gebauter(std::mt19937& Zufall, int Art) {
  const auto Zahl = [&Zufall](int a, int b) { return std::uniform_int_distribution(a, b)(Zufall); };
  std::string Namen = "ABCDEFGHIJ";
  std::shuffle(Namen.begin(), Namen.end(), Zufall);
  std::vector<std::string> Kanten;
  const auto Kante = [&](int a, int b) {
    Kanten.push_back({Namen[std::size_t(a)], Namen[std::size_t(b)]});
  };
  int n = 0;
  if (Art == 0) {
    const int Links = Zahl(3, 5);
    n = Links + Zahl(2, 4);
    for (int i = 0; i < Links; ++i)
      Kante(i, (i + 1) % Links);
    for (int i = Links - 1; i < n; ++i)
      Kante(i, i + 1 < n ? i + 1 : Links - 1);
  } else if (Art == 1) {
    const int Klein = Zahl(2, 4);
    n = Klein + Zahl(Klein + 1, 6);
    for (int b = Klein; b < n; ++b) {
      Kante(b % Klein, b);
      Kante((b + 1) % Klein, b);
    }
  } else if (Art == 2) {
    n = Zahl(6, 9);
    for (int b = 2; b < n; ++b) {
      Kante(0, b);
      Kante(1, b);
    }
    for (int Extra = Zahl(1, 4); Extra > 0; --Extra)
      Kante(Zahl(4, n - 1), Zahl(4, n - 1));
  } else if (Art == 4) {
    // Drei oder vier Wege der Länge 3 zwischen u und v: bipartit mit gleich großen Seiten,
    // ohne Schnittknoten, und doch kein Kreis, denn ein Kreis nähme nur zwei der Wege.
    const int Wege = Zahl(3, 4);
    n = 2 + 2 * Wege;
    for (int w = 0; w < Wege; ++w) {
      Kante(0, 2 + 2 * w);
      Kante(2 + 2 * w, 3 + 2 * w);
      Kante(3 + 2 * w, 1);
    }
  } else {
    const int Links = Zahl(3, 5);
    n = Links + Zahl(3, 4);
    for (int i = 0; i < n; ++i)
      Kante(i, i + 1 == Links ? 0 : i + 1 == n ? Links : i + 1);
  }
  std::shuffle(Kanten.begin(), Kanten.end(), Zufall);
  return Graph(Namen.substr(0, std::size_t(n)), Kanten);
}

// Jeder genannte Grund stimmt, und vor ihm gilt keiner der stärkeren.
// Die verschiedenen Kreise, von Hand über alle Folgen ab Platz 1: jede Richtung einmal.
TEST(Begruendung, AnzahlHamiltonkreiseStimmtMitAusprobieren) {
  std::mt19937 Zufall(41);
  for (int Runde = 0; Runde < 300; ++Runde) {
    const int n = 1 + static_cast<int>(Zufall() % 7);
    const TGraph G = WilderGraph(Zufall, n, static_cast<int>(Zufall() % 16));
    const THamiltonProbe Probe(G);
    std::int64_t Erwartet = 0;
    if (n == 1) {
      Erwartet = Probe.Nb[1][1] ? 1 : 0;
    } else if (n == 2) {
      Erwartet = Probe.Verbunden(1, 2) ? 1 : 0;
    } else {
      std::vector<int> Folge(static_cast<std::size_t>(n));
      std::iota(Folge.begin(), Folge.end(), 1);
      std::int64_t Gerichtet = 0;
      do {
        bool Ok = true;
        for (std::size_t k = 0; k < Folge.size() && Ok; ++k)
          Ok = Probe.Verbunden(Folge[k], Folge[(k + 1) % Folge.size()]);
        Gerichtet += Ok ? 1 : 0;
      } while (std::next_permutation(Folge.begin() + 1, Folge.end()));
      Erwartet = Gerichtet / 2;
    }
    ASSERT_EQ(AnzahlHamiltonkreise(G), Erwartet) << Runde;
  }
  EXPECT_EQ(AnzahlHamiltonkreise(
                Graph("ABCDE", {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"})),
            12);  // K5: 4! / 2
}

TEST(Begruendung, HamiltonStimmtMitAusprobieren) {
  std::mt19937 Zufall(1001);
  std::map<THamiltongrund, int> Gesehen;
  for (int Runde = 0; Runde < 1200; ++Runde) {
    SCOPED_TRACE(Runde);
    const int m = Runde % 9;
    const TGraph G = Runde % 4 == 0   ? WilderGraph(Zufall, m, Runde % 20)
                     : Runde % 4 == 1 ? Gebauter(Zufall, (Runde / 4) % 5)
                                      : Zufallsgraph(Zufall, m, m == 0 ? 0 : m + Runde % 13);
    const int n = G.AnzKnoten;
    const THamiltonProbe Probe(G);
    const TAnalyseergebnis E = Analysiere(G, TArt("hamilton"));
    const THamiltonlage L = Hamiltonlage(G, *E.Antwort);
    ++Gesehen[L.Grund];
    ASSERT_EQ(*E.Antwort, Probe.Kreis());
    ASSERT_EQ(L.Grund == THamiltongrund::Gefunden, Probe.Kreis());
    if (n <= 2 || L.Grund == THamiltongrund::Gefunden) {
      if (!Probe.Kreis()) {
        ASSERT_EQ(L.Grund, n == 0   ? THamiltongrund::KeineKnoten
                           : n == 1 ? THamiltongrund::EinKnotenOhneSchlinge
                                    : THamiltongrund::ZweiOhneKante);
      }
      continue;
    }
    // Die Gründe der Reihe nach: wer ihn nicht nennt, für den darf er nicht gelten.
    int Wenige = 0;
    for (int v = 1; v <= n && Wenige == 0; ++v) {
      int Anzahl = 0;
      for (int u = 1; u <= n; ++u)
        Anzahl += Probe.Verbunden(v, u) ? 1 : 0;
      if (Anzahl < 2) Wenige = v;
    }
    if (Wenige != 0) {
      ASSERT_EQ(L.Grund, THamiltongrund::WenigerAlsZweiNachbarn);
      ASSERT_EQ(L.Platz, Wenige);
      for (const int u : L.Nachbarn)
        ASSERT_TRUE(Probe.Verbunden(Wenige, u));
      continue;
    }
    const auto Teile = Probe.Teile(0);
    if (Teile.size() > 1) {
      ASSERT_EQ(L.Grund, THamiltongrund::NichtZusammenhaengend);
      ASSERT_EQ(AlsMengen(L.Teile), Teile);
      continue;
    }
    int Schnitt = 0;
    for (int v = 1; v <= n && Schnitt == 0; ++v) {
      if (Probe.Teile(v).size() > 1) Schnitt = v;
    }
    if (Schnitt != 0) {
      ASSERT_EQ(L.Grund, THamiltongrund::Schnittknoten);
      ASSERT_EQ(L.Platz, Schnitt);
      ASSERT_EQ(AlsMengen(L.Teile), Probe.Teile(Schnitt));
      continue;
    }
    const auto Seiten = Probe.Seiten();
    if (Seiten && Seiten->begin()->size() * 2 != std::size_t(n)) {
      ASSERT_EQ(L.Grund, THamiltongrund::BipartitUngleich);
      ASSERT_EQ(AlsMengen(L.Teile), *Seiten);
      continue;
    }
    ASSERT_EQ(L.Grund, THamiltongrund::VollstaendigeSuche);
    ASSERT_EQ(L.Wege, Probe.Wege());
    ASSERT_TRUE(Enthaelt(Klartext(E.Begruendung), "hat " + Zahltext(L.Wege) + " Wege ab"));
  }
  for (const auto Grund : {THamiltongrund::Gefunden, THamiltongrund::WenigerAlsZweiNachbarn,
                           THamiltongrund::NichtZusammenhaengend, THamiltongrund::Schnittknoten,
                           THamiltongrund::BipartitUngleich, THamiltongrund::VollstaendigeSuche}) {
    EXPECT_GE(Gesehen[Grund], 5) << static_cast<int>(Grund);
  }
}

struct TBegruendungsfall {
  const char* Name;
  TArt Art;
  std::string Knoten;
  std::vector<std::string> Kanten;
  std::string Begruendung;
};

void PrintTo(const TBegruendungsfall& F, std::ostream* Aus) {
  *Aus << F.Name;
}

class Begruendungen : public testing::TestWithParam<TBegruendungsfall> {};

TEST_P(Begruendungen, KurzUndRichtig) {
  const TBegruendungsfall& F = GetParam();
  EXPECT_EQ(Klartext(Analysiere(Graph(F.Knoten, F.Kanten), F.Art).Begruendung), F.Begruendung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Begruendungen,
    testing::Values(
        TBegruendungsfall{"EulerkreisJa",
                          TArt("existenz"),
                          "ABC",
                          {"AB", "BC", "CA"},
                          "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen."},
        TBegruendungsfall{
            "EulerkreisOhneKanten",
            TArt("eulerkreis"),
            "AB",
            {},
            "Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg "
            "zählt als Eulerkreis."},
        TBegruendungsfall{
            "NikolausKeinKreis",
            TArt("eulerkreis"),
            "ABCDE",
            {"AB", "BC", "CD", "DA", "AC", "BD", "CE", "DE"},
            "Ungeraden Grad haben: A (3), B (3). Ein Eulerkreis braucht an jedem Knoten "
            "geraden Grad. Weil genau zwei ungerade sind und alle Kanten zusammenhängen, "
            "gibt es aber einen Eulerweg von A nach B (Finde Eulerweg)."},
        TBegruendungsfall{
            "ZweiDreiecke",
            TArt("existenz"),
            "ABCDEF",
            {"AB", "BC", "CA", "DE", "EF", "FD"},
            "Alle Knoten haben geraden Grad, aber die Kanten zerfallen in 2 getrennte "
            "Teile: {A, B, C}, {D, E, F}. Ein Eulerkreis müsste alle Kanten in einem Zug "
            "durchlaufen."},
        TBegruendungsfall{
            "UngeradeUndGetrennt",
            TArt("eulerkreis"),
            "ABCD",
            {"AB", "CD"},
            "Ungeraden Grad haben: A (1), B (1), C (1), D (1). Ein Eulerkreis braucht an "
            "jedem Knoten geraden Grad. Außerdem zerfallen die Kanten in 2 getrennte "
            "Teile: {A, B}, {C, D}."},
        TBegruendungsfall{"KoenigsbergKeinWeg",
                          TArt("eulerweg"),
                          "KNSL",
                          {"KN", "KN", "KS", "KS", "KL", "NL", "SL"},
                          "Ungeraden Grad haben: K (5), N (3), S (3), L (3). Ein Eulerweg erlaubt "
                          "höchstens zwei Knoten mit ungeradem Grad, seinen Anfang und sein Ende."},
        TBegruendungsfall{
            "EulerwegZwischenDenUngeraden",
            TArt("eulerweg"),
            "ABC",
            {"AB", "BC"},
            "Genau A und C haben ungeraden Grad, und alle Kanten hängen zusammen: Der "
            "Eulerweg beginnt in A und endet in C."},
        TBegruendungsfall{"EulerwegIstKreis",
                          TArt("eulerweg"),
                          "AB",
                          {"AB", "BA"},
                          "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen: Der "
                          "Eulerweg ist hier ein Eulerkreis, er endet, wo er beginnt."},
        TBegruendungsfall{"EulerwegGetrennt",
                          TArt("eulerweg"),
                          "ABCD",
                          {"AB", "BA", "CD", "DC"},
                          "Die Kanten zerfallen in 2 getrennte Teile: {A, B}, {C, D}. Ein Eulerweg "
                          "müsste alle Kanten in einem Zug durchlaufen."},
        TBegruendungsfall{
            "HamiltonGefunden",
            TArt("hamilton"),
            "ABCDEF",
            {"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"},
            "A → D → F → E → C → B → A besucht jeden Knoten genau einmal und kehrt über "
            "die Kante BA zu A zurück. Es gibt 2 verschiedene Hamiltonkreise; die Suche nimmt "
            "die Nachbarn in aufsteigender Folge, findet jeden zweimal, einmal in jeder "
            "Richtung, und zeigt den zuletzt gefundenen."},
        // Ein Kreis und derselbe rückwärts sind einer.
        TBegruendungsfall{"HamiltonEinziger",
                          TArt("hamilton"),
                          "ABC",
                          {"AB", "BC", "CA", "CA"},
                          "A → C → B → A besucht jeden Knoten genau einmal und kehrt über die "
                          "Kante BA zu A zurück. Es ist der einzige Hamiltonkreis; die Suche "
                          "nimmt die Nachbarn in aufsteigender Folge, findet ihn zweimal, einmal "
                          "in jeder Richtung, und zeigt den zuletzt gefundenen."},
        TBegruendungsfall{"HamiltonK4",
                          TArt("hamilton"),
                          "ABCD",
                          {"AB", "AC", "AD", "BC", "BD", "CD"},
                          "A → D → C → B → A besucht jeden Knoten genau einmal und kehrt über "
                          "die Kante BA zu A zurück. Es gibt 3 verschiedene Hamiltonkreise; die "
                          "Suche nimmt die Nachbarn in aufsteigender Folge, findet jeden zweimal, "
                          "einmal in jeder Richtung, und zeigt den zuletzt gefundenen."},
        // Die Antwort AB-BA- bleibt; der Grund widerspricht sich nicht.
        TBegruendungsfall{"HamiltonZweiKnoten",
                          TArt("hamilton"),
                          "AB",
                          {"BA", "AA"},
                          "Bei zwei Knoten zählt das Programm die eine Kante zwischen A und B, "
                          "hin und zurück, als Hamiltonkreis. Im strengen Sinn braucht ein "
                          "Hamiltonkreis mindestens drei Knoten oder zwei verschiedene Kanten."},
        TBegruendungsfall{"HamiltonZweiKnotenZweiKanten",
                          TArt("hamilton"),
                          "AB",
                          {"AB", "BA"},
                          "Bei zwei Knoten bilden zwei verschiedene Kanten zwischen A und B einen "
                          "Kreis durch beide: hin über die eine, zurück über die andere."},
        TBegruendungsfall{
            "HamiltonEinKnotenOhneSchlinge",
            TArt("hamilton"),
            "A",
            {"AB"},
            "Bei einem einzigen Knoten wäre nur eine Schlinge an A ein Hamiltonkreis, "
            "und A hat keine."},
        TBegruendungsfall{"HamiltonOhneKnoten",
                          TArt("hamilton"),
                          "",
                          {"  "},
                          "Der Graph hat keine Knoten, also auch keinen Kreis durch alle Knoten."},
        // Schlinge und Mehrfachkanten helfen nicht: A und C haben nur den Nachbarn B.
        TBegruendungsfall{
            "BlattTrotzSchlinge",
            TArt("hamilton"),
            "ABC",
            {"AB", "BC", "CB", "CC", "AB"},
            "A hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten über "
            "eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
            "Schlingen und Mehrfachkanten helfen dabei nicht."},
        TBegruendungsfall{
            "DoppelterName",
            TArt("hamilton"),
            "ABA",
            {"AB"},
            "A₁ hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten über "
            "eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
            "Schlingen und Mehrfachkanten helfen dabei nicht."},
        TBegruendungsfall{"ZweiDreieckeHamilton",
                          TArt("hamilton"),
                          "ABCDEF",
                          {"AB", "BC", "CA", "DE", "EF", "FD"},
                          "Der Graph zerfällt in 2 getrennte Teile: {A, B, C}, {D, E, F}. Ein "
                          "Hamiltonkreis müsste alle Knoten verbinden."},
        TBegruendungsfall{
            "Fliege",
            TArt("hamilton"),
            "ABCDE",
            {"AB", "BC", "CA", "CD", "DE", "EC"},
            "Ohne C zerfällt der Graph in 2 Teile: {A, B}, {D, E}. Nimmt man aus einem "
            "Hamiltonkreis einen Knoten heraus, bleibt ein Weg durch alle übrigen; die "
            "übrigen müssten also zusammenhängen."},
        TBegruendungsfall{
            "K23MitSchlinge",
            TArt("hamilton"),
            "ABCDE",
            {"AC", "AD", "AE", "BC", "BD", "BE", "EE"},
            "Jede Kante außer den Schlingen verbindet die Seiten {A, B} und {C, D, E}. "
            "Ein Hamiltonkreis wechselt bei jedem Schritt die Seite und braucht daher auf "
            "beiden gleich viele Knoten; hier sind es 2 und 3."},
        // Bipartit, aber mit gleich großen Seiten: das ist kein Grund, es bleibt die Suche.
        TBegruendungsfall{"DreiWegeGleicheSeiten",
                          TArt("hamilton"),
                          "UVABCDEF",
                          {"UA", "AB", "BV", "UC", "CD", "DV", "UE", "EF", "FV"},
                          "Die vollständige Suche hat 22 Wege ab U geprüft; keiner schließt sich "
                          "zum Kreis."},
        TBegruendungsfall{
            "Petersen",
            TArt("hamilton"),
            "ABCDEFGHIJ",
            {"AB", "BC", "CD", "DE", "EA", "AF", "BG", "CH", "DI", "EJ", "FH", "HJ", "JG", "GI",
             "IF"},
            "Die vollständige Suche hat 274 Wege ab A geprüft; keiner schließt sich zum "
            "Kreis."}),
    [](const testing::TestParamInfo<TBegruendungsfall>& I) { return std::string(I.param.Name); });

}  // namespace
