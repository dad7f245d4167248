// Laufzeit der Analysen auf den schwersten Graphen, die zehn Knoten und hundert Kanten erlauben.
#include <benchmark/benchmark.h>

#include <string>

#include "algorithmen/Euler.h"
#include "algorithmen/Traversierung.h"
#include "analysen/Analyse.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/U_Graph.h"

namespace {

constexpr int Hundert = 100;  // Kanten, die ein Graph bis 2024 höchstens hatte

TGraph Leer(int AnzKnoten) {
  TGraph G;
  G.AnzKnoten = AnzKnoten;
  for (int i = 1; i <= AnzKnoten; ++i)
    G.Knoten[i] = static_cast<char>('A' + i - 1);
  return G;
}

void Kante(TGraph& G, int a, int b) {
  ++G.AnzKanten;
  G.Kanten[G.AnzKanten] = TKante{G.Knoten[a], G.Knoten[b]};
}

TGraph Vollstaendig(int Von, int Bis, TGraph G) {
  for (int a = Von; a <= Bis; ++a) {
    for (int b = a + 1; b <= Bis; ++b)
      Kante(G, a, b);
  }
  return G;
}

// K10 mit 45 Kanten, aufgefüllt mit Mehrfachkanten auf volle hundert.
TGraph VollstaendigHundert() {
  TGraph G = Vollstaendig(1, AltePlatzzahl, Leer(AltePlatzzahl));
  for (int k = 1; G.AnzKanten < Hundert; ++k) {
    ++G.AnzKanten;
    G.Kanten[G.AnzKanten] = G.Kanten[k];
  }
  return G;
}

// Knoten 1 hängt nur an Knoten 2, die Knoten 2 .. 10 sind vollständig verbunden: kein Kreis.
TGraph OhneKreis() {
  TGraph G = Leer(AltePlatzzahl);
  Kante(G, 1, 2);
  return Vollstaendig(2, AltePlatzzahl, G);
}

// Vollständig bipartit mit vier und sechs Knoten: ungleiche Seiten, also kein Kreis.
TGraph Bipartit() {
  TGraph G = Leer(AltePlatzzahl);
  for (int a = 1; a <= 6; ++a) {
    for (int b = 7; b <= 10; ++b)
      Kante(G, a, b);
  }
  return G;
}

// Eulersch mit hundert Kanten: ein geschlossener Weg, der oft drehen muss.
TGraph EulerHundert() {
  TGraph G = Leer(AltePlatzzahl);
  int Hier = 1;
  for (int k = 1; k < Hundert; ++k) {
    const int Weiter = 1 + (Hier * 7 + k) % AltePlatzzahl;
    Kante(G, Hier, Weiter);
    Hier = Weiter;
  }
  Kante(G, Hier, 1);
  return G;
}

// Offen: hundert Kanten, ein Zug von Knoten 1 zu einem anderen, also zwei ungerade Knoten.
TGraph EulerwegHundert() {
  TGraph G = EulerHundert();
  G.Kanten[G.AnzKanten] = TKante{G.Kanten[G.AnzKanten].Knoten1, G.Knoten[5]};
  return G;
}

// Kein Hamiltonkreis: Knoten 3 und 4 hängen nur an 1 und 2, die Knoten 5 .. 10 sind
// untereinander vollständig und ebenfalls an 1 und 2. Früher ohne einfachen Grund (die
// Begründung zählte alle Wege der vollständigen Suche); heute erzwingen 3 und 4 den kleinen Kreis
// 1-3-2-4-1, und gesucht wird nicht.
TGraph OhneEinfachenGrund() {
  TGraph G = Leer(AltePlatzzahl);
  for (int b = 3; b <= AltePlatzzahl; ++b) {
    Kante(G, 1, b);
    Kante(G, 2, b);
  }
  return Vollstaendig(5, AltePlatzzahl, G);
}

template <class F>
void Miss(benchmark::State& State, const TGraph& G, F Analyse) {
  for (auto _ : State) {
    auto Ergebnis = Analyse(G);
    benchmark::DoNotOptimize(Ergebnis);
  }
}

void Hamilton_Vollstaendig10(benchmark::State& S) {
  Miss(S, Vollstaendig(1, AltePlatzzahl, Leer(AltePlatzzahl)),
       [](const TGraph& G) { return G.Hamilton(); });
}
void Hamilton_OhneKreis(benchmark::State& S) {
  Miss(S, OhneKreis(), [](const TGraph& G) { return G.Hamilton(); });
}
void Hamilton_Bipartit4x6(benchmark::State& S) {
  Miss(S, Bipartit(), [](const TGraph& G) { return G.Hamilton(); });
}
void Tiefensuche_Hundert(benchmark::State& S) {
  Miss(S, VollstaendigHundert(), [](const TGraph& G) { return G.Tiefensuche(); });
}
void Breitensuche_Hundert(benchmark::State& S) {
  Miss(S, VollstaendigHundert(), [](const TGraph& G) { return G.Breitensuche(); });
}
void Adjazenzmatrix_Hundert(benchmark::State& S) {
  Miss(S, VollstaendigHundert(), [](const TGraph& G) { return G.Adjazenzmatrix(); });
}
void Eulerkreis_Hundert(benchmark::State& S) {
  Miss(S, EulerHundert(), [](const TGraph& G) { return G.FindeEulerkreis(); });
}

// Nur die Frage, ohne den Weg: Grade und Zusammenhang über hundert Kanten.
void Existenz_Hundert(benchmark::State& S) {
  Miss(S, EulerHundert(), [](const TGraph& G) { return G.ExistenzEulerkreis(); });
}

void Eulerweg_Hundert(benchmark::State& S) {
  Miss(S, EulerwegHundert(), [](const TGraph& G) { return EulerwegWeg(G); });
}

// Mit Aufzeichnung: alle Schritte samt Bild und Tafel, höchstens bis zur Grenze von 5000.
void MissSchritte(benchmark::State& State, const TGraph& G, const char* Art) {
  std::size_t Schritte = 0;
  for (auto _ : State) {
    auto Ergebnis = AnalysiereSchrittweise(G, *AnalyseNach(Art));
    Schritte = Ergebnis.Schritte.size();
    benchmark::DoNotOptimize(Ergebnis);
  }
  State.counters["Schritte"] = static_cast<double>(Schritte);
}

void Schritte_Hamilton_Vollstaendig10(benchmark::State& S) {
  MissSchritte(S, Vollstaendig(1, AltePlatzzahl, Leer(AltePlatzzahl)), "hamilton");
}
void Schritte_Hamilton_OhneKreis(benchmark::State& S) {
  MissSchritte(S, OhneKreis(), "hamilton");
}
void Schritte_Eulerkreis_Hundert(benchmark::State& S) {
  MissSchritte(S, EulerHundert(), "eulerkreis");
}
void Schritte_Eulerweg_Hundert(benchmark::State& S) {
  MissSchritte(S, EulerwegHundert(), "eulerweg");
}
void Schritte_Existenz_Hundert(benchmark::State& S) {
  MissSchritte(S, VollstaendigHundert(), "existenz");
}
void Schritte_Adjazenzmatrix_Hundert(benchmark::State& S) {
  MissSchritte(S, VollstaendigHundert(), "adjazenzmatrix");
}
void Schritte_Tiefensuche_Hundert(benchmark::State& S) {
  MissSchritte(S, VollstaendigHundert(), "tiefensuche");
}
void Schritte_Breitensuche_Hundert(benchmark::State& S) {
  MissSchritte(S, VollstaendigHundert(), "breitensuche");
}
void Analyse_Hamilton_OhneKreis(benchmark::State& S) {
  Miss(S, OhneKreis(), [](const TGraph& G) { return Analysiere(G, *AnalyseNach("hamilton")); });
}

// Mit Kreis zählt die Begründung die verschiedenen Hamiltonkreise: auf K10 alle 181.440.
void Analyse_Hamilton_Vollstaendig10(benchmark::State& S) {
  Miss(S, Vollstaendig(1, AltePlatzzahl, Leer(AltePlatzzahl)),
       [](const TGraph& G) { return Analysiere(G, *AnalyseNach("hamilton")); });
}

void Analyse_Hamilton_OhneEinfachenGrund(benchmark::State& S) {
  Miss(S, OhneEinfachenGrund(),
       [](const TGraph& G) { return Analysiere(G, *AnalyseNach("hamilton")); });
}
void Schritte_Hamilton_OhneEinfachenGrund(benchmark::State& S) {
  MissSchritte(S, OhneEinfachenGrund(), "hamilton");
}

}  // namespace

BENCHMARK(Hamilton_Vollstaendig10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hamilton_OhneKreis)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hamilton_Bipartit4x6)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tiefensuche_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Breitensuche_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Adjazenzmatrix_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerkreis_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Existenz_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerweg_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Analyse_Hamilton_OhneKreis)->Unit(benchmark::kMicrosecond);
BENCHMARK(Analyse_Hamilton_Vollstaendig10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Analyse_Hamilton_OhneEinfachenGrund)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Hamilton_Vollstaendig10)->Unit(benchmark::kMillisecond);
BENCHMARK(Schritte_Hamilton_OhneKreis)->Unit(benchmark::kMillisecond);
BENCHMARK(Schritte_Hamilton_OhneEinfachenGrund)->Unit(benchmark::kMillisecond);
BENCHMARK(Schritte_Eulerkreis_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Eulerweg_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Existenz_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Adjazenzmatrix_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Tiefensuche_Hundert)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schritte_Breitensuche_Hundert)->Unit(benchmark::kMicrosecond);
