#include "dateien/Lagedatei.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "texte/Zahlformat.h"

namespace {

constexpr int Stellen = 4;
// Weiter draußen liegt kein Ort, den man im Fenster hinziehen könnte; so etwas ist Unsinn. Im
// Quadrat von -10 bis 11, also Lagegrenze in Kreiseinheiten.
constexpr double Grenze = (Lagegrenze - 1) / 2;

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Trennt an Leerzeichen und Tabulatoren.
std::vector<std::string_view> Woerter(std::string_view Text) {
  std::vector<std::string_view> Ergebnis;
  std::size_t i = 0;
  while (i < Text.size()) {
    while (i < Text.size() && (Text[i] == ' ' || Text[i] == '\t'))
      ++i;
    const std::size_t Anfang = i;
    while (i < Text.size() && Text[i] != ' ' && Text[i] != '\t')
      ++i;
    if (i > Anfang) Ergebnis.push_back(Text.substr(Anfang, i - Anfang));
  }
  return Ergebnis;
}

}  // namespace

std::string Lagezahl(double Kreiseinheit) {
  // Für jede Zahl sicher, auch NaN und unendlich: nie außerhalb dessen, was der Leser nimmt. Mit
  // Punkt wie die Gewichte der Kanten: dieselbe Liste ergibt in jeder Sprache dieselbe Datei.
  const double Quadrat =
      std::isnan(Kreiseinheit) ? 0.5 : std::clamp((Kreiseinheit + 1) / 2, -Grenze, 1 + Grenze);
  return Kurzzahl(Quadrat, Stellen);
}

std::optional<double> WertDerLagezahl(std::string_view Text) {
  bool Negativ = false;
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
    Negativ = Text.front() == '-';
    Text.remove_prefix(1);
  }
  std::int64_t Ziffern = 0;
  int Nachkomma = 0;
  int Anzahl = 0;
  bool Komma = false;
  for (const char c : Text) {
    if (c == ',' || c == '.') {
      if (Komma) return std::nullopt;
      Komma = true;
    } else if (IstZiffer(c)) {
      if (++Anzahl > 12) return std::nullopt;
      Ziffern = Ziffern * 10 + (c - '0');
      if (Komma) ++Nachkomma;
    } else {
      return std::nullopt;
    }
  }
  if (Anzahl == 0) return std::nullopt;
  double Quadrat = static_cast<double>(Ziffern) / std::pow(10.0, Nachkomma);
  if (Negativ) Quadrat = -Quadrat;
  if (Quadrat < -Grenze || Quadrat > 1 + Grenze) return std::nullopt;
  return 2 * Quadrat - 1;
}

std::string Lageblock(const TGraph& G, const TLage& Lage) {
  bool Fest = false;
  for (int i = 1; i <= G.AnzKnoten && !Fest; ++i)
    Fest = Lage.Ort(i, G.Knoten[i]) != nullptr;
  if (!Fest) return {};
  // Alle Knoten, auch die auf dem Kreis: so sieht das Bild nach dem Öffnen gleich aus, und
  // doppelte Namen bekommen ihre Zeilen in ihrer Folge.
  TBlock Block{std::string(Lageschluessel), {}};
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TPunkt P = Ort(Lage, G, i);
    std::string Zeile(1, G.Knoten[i]);
    Zeile += ' ' + Lagezahl(P.x) + ' ' + Lagezahl(P.y);
    Block.Zeilen.push_back(std::move(Zeile));
  }
  return Blocktext(Block);
}

TLage LiesLage(const std::vector<TBlock>& Liste, const TGraph& G) {
  TLage Lage;
  const TBlock* Block = FindeBlock(Liste, Lageschluessel);
  if (Block == nullptr) return Lage;
  for (const std::string& Zeile : Block->Zeilen) {
    // Das Zeichen ist das erste Byte, wie in der Knotenliste; es darf selbst ein Leerzeichen sein.
    if (Zeile.size() < 2 || Zeile[1] != ' ') continue;
    const std::vector<std::string_view> Zahlen = Woerter(std::string_view(Zeile).substr(2));
    if (Zahlen.size() != 2) continue;
    const std::optional<double> x = WertDerLagezahl(Zahlen[0]);
    const std::optional<double> y = WertDerLagezahl(Zahlen[1]);
    if (!x || !y) continue;
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      if (G.Knoten[i] == Zeile[0] && Lage.Ort(i, Zeile[0]) == nullptr) {
        Lage.Setze(i, Zeile[0], {*x, *y});
        break;
      }
    }
  }
  return Lage;
}
