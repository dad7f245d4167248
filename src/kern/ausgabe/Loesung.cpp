#include "ausgabe/Loesung.h"

#include "analysen/Analyse.h"

namespace {

// Eine Zeile bleibt eine Zeile, auch wenn ein Text einen Umbruch enthielte.
std::string Einzeilig(std::string Text) {
  for (char& c : Text) {
    if (c == '\n') c = ' ';
  }
  return Text;
}

}  // namespace

std::vector<std::string> Loesungszeilen(const TAnalyseergebnis& E, const TUebersetzer& Text) {
  std::vector<std::string> Zeilen;
  int Nummer = 0;
  for (const TSchritt& S : E.Schritte) {
    // Die Begründung bekommt ihre eigene Zeile am Ende.
    if (S.Art == TSchrittart::Begruendung) continue;
    Zeilen.push_back(std::to_string(++Nummer) + ". " + Einzeilig(Text(S.Text)));
  }
  const std::string Ergebnis = Text(E.Text);
  Zeilen.push_back(Text({KERN_TEXT("Schrittausgabe", "Ergebnis:")}) +
                   (Ergebnis.empty() ? "" : " " + Ergebnis));
  if (E.Gitter) {
    for (std::string& Zeile : Gitterzeilen(*E.Gitter, Text))
      Zeilen.push_back(std::move(Zeile));
  }
  if (!E.Begruendung.Leer()) {
    Zeilen.push_back(Text({KERN_TEXT("Schrittausgabe", "Begründung: ")}) +
                     Einzeilig(Text(E.Begruendung)));
  }
  return Zeilen;
}
