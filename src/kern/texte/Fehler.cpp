/*
 * Supplies the texts of input and output errors: a few codes have a fixed wording, the others are
 * shown by number.
 */
#include "texte/Fehler.h"

#include <string>

namespace {
TMeldung Nummerntext(int Nummer) {
  return {KERN_TEXT("Datei", "Ein-/Ausgabefehler %1"), {std::to_string(Nummer)}};
}

TMeldung Tabellentext(int Code) {
  switch (Code) {
    case Fehlercode::DateiNichtGefunden:
      return {KERN_TEXT("Datei", "Datei nicht gefunden"), {}};
    case Fehlercode::UngueltigerName:
      return {KERN_TEXT("Datei", "Ungültiger Dateiname"), {}};
    case Fehlercode::ZuVieleOffen:
      return {KERN_TEXT("Datei", "Zu viele offene Dateien"), {}};
    case Fehlercode::ZugriffVerweigert:
      return {KERN_TEXT("Datei", "Dateizugriff verweigert"), {}};
    case Fehlercode::UngueltigeZahl:
      return {KERN_TEXT("Datei", "Ungültige Zahl"), {}};
    // The program's own codes without an entry, such as 201, land here too, so only the
    // Erlaeuterung can tell the user more.
    default:
      return Nummerntext(Code);
  }
}
}  // namespace

EInOutError::EInOutError(int Code, TMeldung Erlaeuterung)
    : EGraphFehler(Code, Tabellentext(Code), std::move(Erlaeuterung)) {}

// The three values select the constructor that takes a finished text and never consults
// Tabellentext.
EInOutError EInOutError::Systemfehler(int Nummer, TMeldung Erlaeuterung) {
  return {Nummer, Nummerntext(Nummer), std::move(Erlaeuterung)};
}
