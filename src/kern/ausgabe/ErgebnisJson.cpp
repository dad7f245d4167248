#include "ausgabe/ErgebnisJson.h"

#include <cstdio>

#include "graph/Gewicht.h"

namespace {

// Eine Zahl aus Tausendsteln, so kurz wie genau und mit Punkt wie in der Graphdatei: 2500 ist
// 2.5, 7000 ist 7.
std::string Zahl(std::int64_t Tausendstel) {
  return Gewichtstext(Tausendstel, DateiDezimaltrenner);
}

std::string Platz(int p) {
  return p >= 1 ? std::to_string(p) : "null";
}

// Die Kantenzeilen eines Wegs oder Baums in ihrer Folge; ohne Zeile null.
std::string Kantenzeilen(const TWeg& Weg) {
  std::vector<int> Zeilen;
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Zeilen.push_back(Weg.Kennung[j].Kante);
  return JsonReihe(Zeilen, Platz);
}

}  // namespace

std::string JsonText(std::string_view Utf8) {
  std::string Text = "\"";
  for (std::size_t i = 0; i < Utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(Utf8[i]);
    if (c == '"' || c == '\\') {
      Text += '\\';
      Text += static_cast<char>(c);
    } else if (c == '\n') {
      Text += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      char Maske[8];
      std::snprintf(Maske, sizeof Maske, "\\u%04x", c);
      Text += Maske;
    } else if (c < 0x80) {
      Text += static_cast<char>(c);
    } else {
      // Eine vollständige UTF-8-Folge bleibt, wie sie ist; alles andere wird U+FFFD.
      const std::size_t Laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
      bool Gut = Laenge > 0 && c <= 0xF4 && i + Laenge <= Utf8.size();
      for (std::size_t k = 1; Gut && k < Laenge; ++k)
        Gut = (static_cast<unsigned char>(Utf8[i + k]) & 0xC0) == 0x80;
      if (Gut) {
        Text.append(Utf8.substr(i, Laenge));
        i += Laenge - 1;
      } else {
        Text += "\xEF\xBF\xBD";
      }
    }
  }
  return Text + "\"";
}

std::string ErgebnisAlsJson(const TAnalyseergebnis& E, const TUebersetzer& Text,
                            const std::vector<TMeldung>& Hinweise) {
  const TAntwortart Art = E.Analyse != nullptr ? E.Analyse->Antwort : TAntwortart::Text;
  TJsonObjekt O;
  O.Feld("analyse", JsonText(E.Analyse != nullptr ? E.Analyse->Schluessel : ""));
  // Nur bei gerichteten Graphen: das JSON eines ungerichteten bleibt Byte für Byte, wie es war.
  if (E.Gerichtet) O.Feld("gerichtet", "true");
  O.Feld("text", JsonText(E.MitMeldung() ? Text(E.Text) : std::string()));
  O.Feld("antwort", E.Antwort ? (*E.Antwort ? "true" : "false") : "null");
  O.Feld("begruendung", E.Begruendung.Leer() ? "null" : JsonText(Text(E.Begruendung)));
  O.Feld("start", Platz(E.Aufruf.Start));
  O.Feld("ziel", Platz(E.Aufruf.Ziel));
  O.Feld("schritte", JsonReihe(E.Schritte, [&](const TSchritt& S) {
           TJsonObjekt Schritt;
           Schritt.Feld("text", JsonText(Text(S.Text)));
           Schritt.Feld("kante", Platz(S.Kante));
           Schritt.Feld("von", Platz(S.Von));
           Schritt.Feld("nach", Platz(S.Nach));
           return Schritt.Fertig();
         }));
  if (E.Weg) O.Feld(Art == TAntwortart::Baum ? "baum" : "weg", Kantenzeilen(*E.Weg));
  if (E.Gewicht) O.Feld("gewicht", Zahl(*E.Gewicht));
  if (Art == TAntwortart::Distanzen) {
    O.Feld("distanzen", JsonReihe(E.Distanzen, [](const std::optional<std::int64_t>& D) {
             return D ? Zahl(*D) : std::string("null");
           }));
    O.Feld("vorgaenger", JsonReihe(E.Vorgaenger, Platz));
  }
  if (Art == TAntwortart::Faerbung) {
    O.Feld("farben", JsonGanzzahlen(E.Farben));
    O.Feld("farbzahl", std::to_string(E.Farbzahl));
  }
  if (Art == TAntwortart::Zerlegung) {
    O.Feld("komponenten", JsonReihe(E.Komponenten, JsonGanzzahlen));
    O.Feld("bruecken", JsonGanzzahlen(E.Bruecken));
    O.Feld("schnittknoten", JsonGanzzahlen(E.Schnittknoten));
  }
  if (E.Gitter) {
    // Zeilen, wie das Gitter sie zeigt: Zeile j hat in Spalte i die Zelle [i][j].
    const TGitterinhalt& G = *E.Gitter;
    std::vector<std::string> Kopf(G.Kopf.begin(),
                                  G.Kopf.begin() + static_cast<std::ptrdiff_t>(G.Sichtbar));
    std::vector<std::vector<TZelle>> Zeilen(G.Sichtbar);
    for (std::size_t j = 0; j < G.Sichtbar; ++j) {
      for (std::size_t i = 0; i < G.Sichtbar; ++i)
        Zeilen[j].push_back(G.Zellen[i][j]);
    }
    TJsonObjekt Gitter;
    Gitter.Feld("kopf", JsonReihe(Kopf, JsonText));
    Gitter.Feld("zeilen", JsonReihe(Zeilen, [&](const std::vector<TZelle>& Z) {
                  return JsonReihe(
                      Z, [&](const TZelle& Zelle) { return JsonText(Text(Zelle.Meldung())); });
                }));
    O.Feld("gitter", Gitter.Fertig());
  }
  O.Feld("hinweise", JsonReihe(Hinweise, [&](const TMeldung& M) { return JsonText(Text(M)); }));
  return O.Fertig();
}
