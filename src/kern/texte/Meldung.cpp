/*
 * Builds display text from a template and its values at the moment of showing. Uebersetzt passes a
 * non-empty message to the translator or, without one, to DeutscherText, which fills the template
 * through Einsetzen and then recurses into the appended sentences. Decimal marks in the values
 * stay neutral until HaengeAn replaces them.
 */
#include "texte/Meldung.h"

#include <cstring>

bool TMeldung::operator==(const TMeldung& Andere) const {
  return std::strcmp(Kontext, Andere.Kontext) == 0 && std::strcmp(Vorlage, Andere.Vorlage) == 0 &&
         Werte == Andere.Werte && Anhang == Andere.Anhang;
}

TMeldung TZelle::Meldung() const {
  return {"", "%1", {Inhalt}};
}

namespace {

void HaengeAn(std::string& Ziel, std::string_view Wert, char Dezimaltrenner) {
  // Each pass copies the text before a mark, writes the separator and drops both from the view, so
  // "2", mark, "5" with ',' becomes "2,5".
  for (std::size_t Marke = Wert.find(Dezimalmarke); Marke != std::string_view::npos;
       Marke = Wert.find(Dezimalmarke)) {
    Ziel += Wert.substr(0, Marke);
    Ziel += Dezimaltrenner;
    Wert.remove_prefix(Marke + Dezimalmarke.size());
  }
  Ziel += Wert;
}

}  // namespace

std::string Einsetzen(std::string_view Vorlage, const std::vector<std::string>& Werte,
                      char Dezimaltrenner) {
  std::string Ergebnis;
  Ergebnis.reserve(Vorlage.size());
  for (std::size_t i = 0; i < Vorlage.size(); ++i) {
    const char c = Vorlage[i];
    if (c != '%' || i + 1 == Vorlage.size()) {
      Ergebnis += c;
      continue;
    }
    const char n = Vorlage[i + 1];
    if (n == '%') {
      Ergebnis += '%';
      ++i;
    } else if (n >= '1' && n <= '9') {
      const auto Index = static_cast<std::size_t>(n - '1');
      // A placeholder without a value vanishes: "%3" with two values adds nothing.
      if (Index < Werte.size()) HaengeAn(Ergebnis, Werte[Index], Dezimaltrenner);
      ++i;
    } else {
      Ergebnis += c;
    }
  }
  return Ergebnis;
}

std::string DeutscherText(const TMeldung& Meldung) {
  if (Meldung.Vorlage == nullptr) return {};
  std::string Text = Einsetzen(Meldung.Vorlage, Meldung.Werte);
  for (const TMeldung& Satz : Meldung.Anhang)
    Text.append(" ").append(DeutscherText(Satz));
  return Text;
}

std::string Uebersetzt(const TUebersetzer& T, const TMeldung& M) {
  if (M.Leer()) return {};
  return T ? T(M) : DeutscherText(M);
}
