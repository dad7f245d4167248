// Der Kern der Seite als Maschinencode: dieselben C-Funktionen (web/kern/Schnittstelle.cpp),
// die die Seite im Browser als WebAssembly ruft, gemessen wie dort. web/messen.mjs stellt beides
// nebeneinander; darum misst dieses Programm genau so wie das Skript im Browser: je Messung
// so viele Aufrufe, dass ein Durchgang mindestens 30 ms dauert, sieben Durchgänge, der Median.
//   seitenkern KNOTENDATEI KANTENDATEI BREITE HOEHE
// Ausgabe: eine Zeile JSON, Millisekunden je Aufruf.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysen/Analysetafel.h"

extern "C" {
const char* gr_listen(const char* Knoten, const char* Kanten);
const char* gr_analyse(const char* Schluessel, int Start, int Ziel);
const char* gr_bild(double Breite, double Hoehe, double Vergroesserung);
}

namespace {

double Jetzt() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Millisekunden je Aufruf, wie miss() in web/messen.mjs.
double Miss(const std::function<void()>& Aufruf) {
  int Anzahl = 1;
  for (;;) {
    const double Anfang = Jetzt();
    for (int i = 0; i < Anzahl; ++i)
      Aufruf();
    if (Jetzt() - Anfang >= 30) break;
    Anzahl *= 2;
  }
  std::vector<double> Zeiten;
  for (int d = 0; d < 7; ++d) {
    const double Anfang = Jetzt();
    for (int i = 0; i < Anzahl; ++i)
      Aufruf();
    Zeiten.push_back((Jetzt() - Anfang) / Anzahl);
  }
  std::sort(Zeiten.begin(), Zeiten.end());
  return Zeiten[Zeiten.size() / 2];
}

std::string Lies(const char* Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  std::ostringstream Inhalt;
  Inhalt << Datei.rdbuf();
  return Inhalt.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("Aufruf: seitenkern KNOTENDATEI KANTENDATEI BREITE HOEHE\n", stderr);
    return 2;
  }
  const std::string Knoten = Lies(argv[1]);
  const std::string Kanten = Lies(argv[2]);
  const double Breite = std::stod(argv[3]);
  const double Hoehe = std::stod(argv[4]);
  // Ein Tastendruck: die Listen lesen und das Bild zeichnen, wie die Seite bei jedem; abwechselnd
  // mit einem Zeichen hinter der letzten Kante und ohne, wie das Tippen in web/messen.mjs.
  const std::string Getippt = Kanten.substr(0, Kanten.find_last_not_of('\n') + 1) + "x\n";
  bool Mit = false;
  const double Taste = Miss([&] {
    Mit = !Mit;
    gr_listen(Knoten.c_str(), (Mit ? Getippt : Kanten).c_str());
    gr_bild(Breite, Hoehe, 1);
  });
  gr_listen(Knoten.c_str(), Kanten.c_str());
  std::string Json = "{\"tastendruck\":" + std::to_string(Taste);
  for (const TAnalyse* A : Analysen()) {
    const double ms = Miss([&] { gr_analyse(A->Schluessel, 1, 10); });
    Json += ",\"" + std::string(A->Schluessel) + "\":" + std::to_string(ms);
  }
  Json += "}";
  std::puts(Json.c_str());
  return 0;
}
