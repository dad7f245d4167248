/*
 * Maps error codes to fixed English messages, so that an EInOutError can be thrown from a code
 * alone.
 */
#include "Fehler.h"

#include <string>

namespace {
std::string Meldungstext(int Code) {
  switch (Code) {
    case Fehlercode::DateiNichtGefunden:
      return "File not found";
    case Fehlercode::UngueltigerName:
      return "Invalid filename";
    case Fehlercode::ZuVieleOffen:
      return "Too many open files";
    case Fehlercode::ZugriffVerweigert:
      return "File access denied";
    case Fehlercode::UngueltigeZahl:
      return "Invalid numeric input";
    // Codes without a text of their own keep their number: 105 becomes "I/O error 105".
    default:
      return "I/O error " + std::to_string(Code);
  }
}
}  // namespace

EInOutError::EInOutError(int Code) : EGraphFehler(Code, Meldungstext(Code)) {}
