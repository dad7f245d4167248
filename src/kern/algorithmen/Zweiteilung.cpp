#include "algorithmen/Zweiteilung.h"

namespace {

bool Benachbart(const TNachbarmasken& N, int a, int b) {
  return (N[a] & Platzbit(b)) != 0;
}

// Breitensuche ab s: eine Kante zwischen zwei Plätzen gleicher Tiefe schließt mit den beiden
// Wegen zum letzten gemeinsamen Vorfahren einen einfachen Kreis ungerader Länge. Ein kürzerer
// als Bester ersetzt ihn.
void UngeraderKreisAb(const TNachbarmasken& N, int n, int s, std::vector<int>& Bester) {
  TFeld<int, MaxKnoten> Tiefe;
  TFeld<int, MaxKnoten> Vater;
  for (int v = 1; v <= n; ++v)
    Tiefe[v] = -1;
  std::vector<int> Schlange{s};
  Tiefe[s] = 0;
  for (std::size_t Kopf = 0; Kopf < Schlange.size(); ++Kopf) {
    const int a = Schlange[Kopf];
    for (int b = 1; b <= n; ++b) {
      if (!Benachbart(N, a, b) || Tiefe[b] >= 0) continue;
      Tiefe[b] = Tiefe[a] + 1;
      Vater[b] = a;
      Schlange.push_back(b);
    }
  }
  for (int u = 1; u <= n; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (Tiefe[u] < 0 || Tiefe[u] != Tiefe[v] || !Benachbart(N, u, v)) continue;
      std::vector<int> Hin{u};
      std::vector<int> Her{v};
      while (Hin.back() != Her.back()) {
        Hin.push_back(Vater[Hin.back()]);
        Her.push_back(Vater[Her.back()]);
      }
      // Vom Vorfahren hinab zu u, über uv zu v, hinauf bis vor den Vorfahren.
      std::vector<int> Kreis(Hin.rbegin(), Hin.rend());
      Kreis.insert(Kreis.end(), Her.begin(), Her.end() - 1);
      if (Bester.empty() || Kreis.size() < Bester.size()) Bester = std::move(Kreis);
    }
  }
}

}  // namespace

std::vector<int> KuerzesterUngeraderKreis(const TNachbarmasken& N, int n) {
  std::vector<int> Kreis;
  for (int s = 1; s <= n; ++s)
    UngeraderKreisAb(N, n, s, Kreis);
  return Kreis;
}
