#include "texte/Fehler.h"

#include <string>

namespace {
TMeldung Nummerntext(int Nummer) {
  return {KERN_TEXT("Datei", "I/O error %1"), {std::to_string(Nummer)}};
}

TMeldung Tabellentext(int Code) {
  switch (Code) {
    case Fehlercode::DateiNichtGefunden:
      return {KERN_TEXT("Datei", "File not found"), {}};
    case Fehlercode::UngueltigerName:
      return {KERN_TEXT("Datei", "Invalid filename"), {}};
    case Fehlercode::ZuVieleOffen:
      return {KERN_TEXT("Datei", "Too many open files"), {}};
    case Fehlercode::ZugriffVerweigert:
      return {KERN_TEXT("Datei", "File access denied"), {}};
    case Fehlercode::UngueltigeZahl:
      return {KERN_TEXT("Datei", "Invalid numeric input"), {}};
    default:
      return Nummerntext(Code);
  }
}
}  // namespace

EInOutError::EInOutError(int Code, TMeldung Erlaeuterung)
    : EGraphFehler(Code, Tabellentext(Code), std::move(Erlaeuterung)) {}

EInOutError EInOutError::Systemfehler(int Nummer, TMeldung Erlaeuterung) {
  return {Nummer, Nummerntext(Nummer), std::move(Erlaeuterung)};
}
