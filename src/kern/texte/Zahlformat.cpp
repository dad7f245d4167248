#include "texte/Zahlformat.h"

#include <cmath>
#include <cstdint>

namespace {

// Ganzzahl und Nachkommastellen einer nicht negativen Zahl in Einheiten von 10^-Stellen.
std::string Ziffern(std::uint64_t Einheiten, int Stellen, bool Kurz, char Trenner) {
  std::uint64_t Teiler = 1;
  for (int i = 0; i < Stellen; ++i)
    Teiler *= 10;
  std::string T = std::to_string(Einheiten / Teiler);
  std::string Rest = std::to_string(Einheiten % Teiler);
  Rest.insert(0, static_cast<std::size_t>(Stellen) - Rest.size(), '0');
  if (Kurz) {
    while (!Rest.empty() && Rest.back() == '0')
      Rest.pop_back();
  }
  if (!Rest.empty()) T += Trenner + Rest;
  return T;
}

std::string Zahl(double Wert, int Stellen, bool Kurz) {
  if (!std::isfinite(Wert)) return "0";
  double Skala = 1;
  for (int i = 0; i < Stellen; ++i)
    Skala *= 10;
  const double Gerundet = std::round(std::fabs(Wert) * Skala);
  // Größer wird im Bild nichts; die Grenze hält die Umwandlung in eine Ganzzahl sicher.
  const auto Einheiten = static_cast<std::uint64_t>(std::fmin(Gerundet, 1e15));
  const std::string T = Ziffern(Einheiten, Stellen, Kurz, '.');
  return Wert < 0 && Einheiten != 0 ? "-" + T : T;
}

}  // namespace

std::string Festkomma(double Wert, int Stellen) {
  return Zahl(Wert, Stellen, false);
}

std::string Kurzzahl(double Wert, int Stellen) {
  return Zahl(Wert, Stellen, true);
}
