#pragma once

#include <stdexcept>
#include <string>

// Die eine Fehlerart, die den Kern verlässt: Code und Meldung (UTF-8, ohne Schlusspunkt).
class EGraphFehler : public std::runtime_error {
 public:
  EGraphFehler(int Code, const std::string& Meldung)
      : std::runtime_error(Meldung), ErrorCode(Code) {}
  int ErrorCode;
};

// Ein- und Ausgabefehler der Graphdatei; die Codes folgen der gewohnten Tabelle.
class EInOutError : public EGraphFehler {
 public:
  explicit EInOutError(int Code);
  EInOutError(int Code, const std::string& Meldung) : EGraphFehler(Code, Meldung) {}
};

// Codes der Fehler, die das Programm selbst erkennt.
namespace Fehlercode {
constexpr int DateiNichtGefunden = 2;
constexpr int UngueltigerName = 3;
constexpr int ZuVieleOffen = 4;
constexpr int ZugriffVerweigert = 5;
constexpr int KeinGeraet = 105;
constexpr int UngueltigeZahl = 106;
// Eigene Codes für Inhalte, die der Graph nicht aufnehmen kann.
constexpr int ZeileFehlt = 100;
constexpr int ZuGross = 201;
constexpr int ZeichenUngueltig = 202;
}  // namespace Fehlercode
