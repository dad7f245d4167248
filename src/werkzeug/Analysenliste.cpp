// Die Liste der Analysen im README, aus der Tafel: Name für die Befehlszeile, Menü und Befehl,
// Taste, Start und Ziel und die Felder, die eine Analyse über die gemeinsamen hinaus ins JSON
// schreibt. Die Felder stammen aus Läufen auf den Beispielen, so wie --json sie ausgibt.
//   Analysenliste --schreibe README.md   ersetzt den Block zwischen den Marken
//   Analysenliste --pruefe README.md     scheitert, wenn der Block nicht dem der Tafel gleicht
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysen/Analysetafel.h"
#include "ausgabe/ErgebnisJson.h"
#include "dateien/Beispiele.h"

namespace {

constexpr std::string_view Anfang =
    "<!-- Die Analysen, erzeugt aus ihrer Tafel: cmake --build build --target graphen_readme -->";
constexpr std::string_view Ende = "<!-- Ende der Analysen -->";

// Die Felder, die jedes Ergebnis hat; sie nennt der Text davor.
const std::set<std::string> Gemeinsam{"analyse", "gerichtet", "text",     "antwort", "begruendung",
                                      "start",   "ziel",      "schritte", "hinweise"};

std::string OhneZugriffstaste(std::string Text) {
  std::string Ohne;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&' && i + 1 < Text.size()) ++i;
    Ohne += Text[i];
  }
  while (!Ohne.empty() && Ohne.back() == '.')
    Ohne.pop_back();
  return Ohne;
}

// Die Namen der Felder eines JSON-Objekts auf oberster Ebene, in ihrer Folge.
std::vector<std::string> Feldnamen(const std::string& Json) {
  std::vector<std::string> Namen;
  int Tiefe = 0;
  for (std::size_t i = 0; i < Json.size(); ++i) {
    const char c = Json[i];
    if (c == '"') {
      std::size_t Schluss = i + 1;
      while (Json[Schluss] != '"')
        Schluss += Json[Schluss] == '\\' ? 2 : 1;
      if (Tiefe == 1 && Json[Schluss + 1] == ':')
        Namen.push_back(Json.substr(i + 1, Schluss - i - 1));
      i = Schluss;
    } else if (c == '{' || c == '[') {
      ++Tiefe;
    } else if (c == '}' || c == ']') {
      --Tiefe;
    }
  }
  return Namen;
}

// Die eigenen Felder einer Analyse über alle Beispiele, ungerichtet und gerichtet, soweit sie
// sie nimmt, Start beim ersten Knoten, Ziel beim letzten, in der Folge, in der das JSON sie
// schreibt.
std::vector<std::string> EigeneFelder(const TAnalyse& A) {
  std::vector<std::string> Felder;
  std::vector<TGraph> Graphen;
  for (const TBeispiel& B : Beispiele()) {
    TGraph G = Beispielgraph(B);
    for (const bool Gerichtet : {false, true}) {
      G.Gerichtet = Gerichtet;
      if (NimmtAn(A, G)) Graphen.push_back(G);
    }
  }
  for (const TGraph& G : Graphen) {
    const TAnalyseergebnis E = Analysiere(G, A, {1, G.AnzKnoten});
    std::size_t Stelle = 0;
    for (const std::string& Name : Feldnamen(ErgebnisAlsJson(E, DeutscherText))) {
      if (Gemeinsam.contains(Name)) continue;
      const auto Da = std::find(Felder.begin(), Felder.end(), Name);
      if (Da == Felder.end()) {
        Felder.insert(Felder.begin() + static_cast<std::ptrdiff_t>(Stelle), Name);
        ++Stelle;
      } else {
        Stelle = static_cast<std::size_t>(Da - Felder.begin()) + 1;
      }
    }
  }
  return Felder;
}

// Die Taste, wie das README sie schreibt: Strg+2.
std::string Taste(std::string T) {
  for (const auto& [Englisch, Deutsch] : {std::pair{"Ctrl+", "Strg+"}, {"Shift+", "Umschalt+"}}) {
    const std::size_t Stelle = T.find(Englisch);
    if (Stelle != std::string::npos) T.replace(Stelle, std::string_view(Englisch).size(), Deutsch);
  }
  return T;
}

std::string Block() {
  std::string Text = std::string(Anfang) + "\n\n";
  Text +=
      "| Name | Menü → Befehl | Taste | Start, Ziel | gerichtete Graphen | weitere Felder im "
      "JSON |\n";
  Text += "|---|---|---|---|---|---|\n";
  for (const TAnalyse* A : Analysen()) {
    std::string Menue;
    for (const TMenuebeschreibung& M : Analysemenues()) {
      if (M.Menue == A->Menue) Menue = OhneZugriffstaste(DeutscherText(M.Titel));
    }
    const char* Parameter = A->Parameter == TParameter::StartZiel ? "`--von`, `--nach`"
                            : A->Parameter == TParameter::Start   ? "`--von`"
                                                                  : "";
    std::string Felder;
    for (const std::string& F : EigeneFelder(*A))
      Felder += (Felder.empty() ? "`" : ", `") + F + "`";
    const char* Richtung = A->NurGerichtet ? "nur" : A->Gerichtet ? "ja" : "nein";
    Text += "| `" + std::string(A->Schluessel) + "` | " + Menue + " → " +
            OhneZugriffstaste(DeutscherText(A->Titel)) + " | " + Taste(A->Taste) + " | " +
            Parameter + " | " + Richtung + " | " + Felder + " |\n";
  }
  return Text + "\n" + std::string(Ende);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Art = argc == 3 ? argv[1] : "";
  if (Art != "--schreibe" && Art != "--pruefe") {
    std::cerr << "Aufruf: Analysenliste --schreibe|--pruefe README.md\n";
    return 2;
  }
  std::ifstream Datei(argv[2], std::ios::binary);
  const std::string Alt((std::istreambuf_iterator<char>(Datei)), std::istreambuf_iterator<char>());
  const std::size_t Von = Alt.find(Anfang);
  const std::size_t Bis = Alt.find(Ende);
  if (Von == std::string::npos || Bis == std::string::npos || Bis < Von) {
    std::cerr << argv[2] << ": die Marken der Analysenliste fehlen\n";
    return 1;
  }
  const std::string Neu = Alt.substr(0, Von) + Block() + Alt.substr(Bis + Ende.size());
  if (Art == "--pruefe") {
    if (Neu == Alt) return 0;
    std::cerr << argv[2] << ": die Liste der Analysen folgt nicht der Tafel. So wäre sie richtig:\n"
              << Block() << "\nNeu schreiben: cmake --build build --target graphen_readme\n";
    return 1;
  }
  if (Neu != Alt) std::ofstream(argv[2], std::ios::binary) << Neu;
  return 0;
}
