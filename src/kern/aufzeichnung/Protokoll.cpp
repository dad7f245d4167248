/*
 * Records the steps of an algorithm and provides the wording and base pictures that analyses use
 * to describe them. TProtokoll collects steps until it is full, then merely counts them, and
 * Schluss accounts for the uncounted rest before the final step. The text functions build on each
 * other: Zeichenname and Platzname name single items, Verbunden joins them, and Aufzaehlung and
 * Mengen add the form for lists and sets.
 */
#include "aufzeichnung/Protokoll.h"

#include "aufzeichnung/Ergebnis.h"
#include "graph/Graphabfragen.h"
#include "texte/Zeichen.h"

void TProtokoll::Neu(TSchritt S) {
  // A full log drops the step but counts it, so that Schluss can tell how many are not shown.
  if (Voll()) {
    ++Uebrig;
    return;
  }
  Liste.push_back(std::move(S));
}

void TProtokoll::Zusammenfassung(TSchritt S) {
  Zusammengefasst = true;
  Liste.push_back(std::move(S));
}

void TProtokoll::Schluss(TSchritt S) {
  // The note is added only if steps were dropped and no summary already covers them. With 200
  // steps in the list and 35 dropped it names 200 and 35; the size is read before the note itself
  // is appended.
  if (Uebrig > 0 && !Zusammengefasst) {
    TSchritt Hinweis;
    Hinweis.Art = TSchrittart::Ausgelassen;
    Hinweis.Text = {KERN_TEXT("Schritte",
                              "Hier endet die Aufzeichnung nach %1 Schritten; %2 weitere Schritte "
                              "liefen wie beschrieben, ohne einzeln gezeigt zu werden."),
                    {std::to_string(Liste.size()), std::to_string(Uebrig)}};
    // Reuses the last recorded picture so the display does not jump while the note is shown.
    Hinweis.Bild = Liste.empty() ? TBildzustand{} : Liste.back().Bild;
    Zusammengefasst = true;
    Liste.push_back(std::move(Hinweis));
  }
  // Appended without asking Voll, so the final step is kept even when the log is full.
  Liste.push_back(std::move(S));
}

std::string Zeichenname(char Zeichen) {
  return Namenszeichen(Zeichen);
}

std::string Platzname(const TGraph& G, int Platz) {
  const char Zeichen = G.Knoten[Platz];
  std::string Name = Zeichenname(Zeichen);
  // The plain name is enough if the character leads back to this very place. Otherwise the place
  // number follows as subscript digits: two nodes A on places 1 and 12 become A₁ and A₁₂.
  if (EindeutigerPlatz(G, Zeichen) == Platz) return Name;
  // Tiefgestellte Ziffern U+2080 .. U+2089.
  for (const char Ziffer : std::to_string(Platz))
    Name += Utf8(0x2080 + static_cast<char32_t>(Ziffer - '0'));
  return Name;
}

std::string Kantenname(const TGraph& G, int k) {
  // Ein Pfeil zeigt seine Richtung auch im Satz; ein Bildschirmleser sagt den Pfeil mit.
  return Zeichenname(G.Kanten[k].Knoten1) + (G.Gerichtet ? "→" : "") +
         Zeichenname(G.Kanten[k].Knoten2);
}

std::string Verbunden(const std::vector<std::string>& Teile, std::string_view Trenner) {
  std::string Text;
  for (std::size_t i = 0; i < Teile.size(); ++i) {
    if (i > 0) Text += Trenner;
    Text += Teile[i];
  }
  return Text;
}

std::string Aufzaehlung(const std::vector<std::string>& Teile) {
  // An empty list reads as a dash, so a sentence such as "Brücken: %1" does not end in nothing.
  return Teile.empty() ? "\u2013" : Verbunden(Teile, ", ");
}

std::string Zahltext(std::int64_t Zahl) {
  std::string Ziffern = std::to_string(Zahl < 0 ? -Zahl : Zahl);
  // Numbers of up to four digits stay ungrouped: 1234 remains, 12345 becomes 12.345. Working from
  // the right keeps the remaining positions valid, as in 1234567, 1234.567, 1.234.567.
  if (Ziffern.size() > 4) {
    for (auto i = static_cast<std::ptrdiff_t>(Ziffern.size()) - 3; i > 0; i -= 3)
      Ziffern.insert(static_cast<std::size_t>(i), 1, '.');
  }
  return Zahl < 0 ? "-" + Ziffern : Ziffern;
}

std::string Umklammert(char Auf, std::string_view Innen, char Zu) {
  std::string Text(1, Auf);
  Text += Innen;
  Text += Zu;
  return Text;
}

std::string Mengen(const std::vector<std::vector<std::string>>& Teile) {
  std::vector<std::string> Klammern;
  Klammern.reserve(Teile.size());
  for (const auto& T : Teile)
    Klammern.push_back(Umklammert('{', Verbunden(T, ", "), '}'));
  // Uses Verbunden rather than Aufzaehlung, so no sets at all give an empty text, not a dash.
  return Verbunden(Klammern, ", ");
}

std::string Zeichenmengen(const std::vector<std::vector<char>>& Teile) {
  std::vector<std::vector<std::string>> Namen;
  for (const auto& T : Teile) {
    Namen.emplace_back();
    for (const char c : T)
      Namen.back().push_back(Zeichenname(c));
  }
  return Mengen(Namen);
}

std::string Platznamen(const TGraph& G, const std::vector<int>& Plaetze) {
  std::vector<std::string> Namen;
  Namen.reserve(Plaetze.size());
  for (const int i : Plaetze)
    Namen.push_back(Platzname(G, i));
  return Aufzaehlung(Namen);
}

std::string Platzmengen(const TGraph& G, const std::vector<std::vector<int>>& Teile) {
  std::vector<std::vector<std::string>> Namen;
  Namen.reserve(Teile.size());
  for (const auto& T : Teile) {
    Namen.emplace_back();
    for (const int i : T)
      Namen.back().push_back(Platzname(G, i));
  }
  return Mengen(Namen);
}

std::string Baumkantentext(const TWeg& Baum) {
  std::vector<std::string> Teile;
  Teile.reserve(static_cast<std::size_t>(Baum.Liste.Anzahl));
  for (int j = 1; j <= Baum.Liste.Anzahl; ++j) {
    const TKante& K = Baum.Liste.Kanten[j];
    // Names come from the characters alone, in step direction, so places sharing a character look
    // the same here.
    Teile.push_back(Zeichenname(K.Knoten1) + Zeichenname(K.Knoten2));
  }
  return Aufzaehlung(Teile);
}

std::string Zellenliste(const TGraph& G, const std::vector<std::pair<int, int>>& Zellen) {
  std::vector<std::string> Teile;
  Teile.reserve(Zellen.size());
  for (const auto& [i, j] : Zellen)
    Teile.push_back(Umklammert('[', Platzname(G, i) + ", " + Platzname(G, j), ']'));
  return Aufzaehlung(Teile);
}

std::string Kantennamen(const TGraph& G, const std::vector<int>& Kanten) {
  std::vector<std::string> Namen;
  Namen.reserve(Kanten.size());
  for (const int k : Kanten)
    Namen.push_back(Kantenname(G, k));
  return Aufzaehlung(Namen);
}

TBildzustand Grundbild(const TGraph& G) {
  TBildzustand Bild;
  // Both lists get their full size at once because callers write into them by index; an empty list
  // would also mean normal, but could not be written to.
  Bild.Kanten.assign(static_cast<std::size_t>(G.AnzKanten), TKantenart::Normal);
  Bild.Knoten.assign(static_cast<std::size_t>(G.AnzKnoten), TKnotenart::Normal);
  return Bild;
}

void MarkiereZeichen(const TGraph& G, TBildzustand& Bild, char Zeichen, TKnotenart Art) {
  // Several places may carry the same character, and all of them are marked. If there is none, the
  // character is treated as a loose edge end.
  bool Gefunden = false;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] != Zeichen) continue;
    Bild.Knoten[static_cast<std::size_t>(i - 1)] = Art;
    Gefunden = true;
  }
  if (Gefunden) return;
  // An existing entry is changed rather than a second one added, because TBildzustand::Endeart
  // returns the first match and would not see the newer one.
  for (TEndeart& E : Bild.Enden) {
    if (E.Zeichen == Zeichen) {
      E.Art = Art;
      return;
    }
  }
  Bild.Enden.push_back({Zeichen, Art});
}
