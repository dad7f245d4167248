/*
 * Turns a graph, its geometry and the picture state into phrases for a screen reader, and those
 * phrases into one spoken sentence. Teilbeschreibung chooses the describing function by the kind
 * of the selected part; the result is a list of phrases, each a list of messages that are still
 * untranslated. Vorlesesatz passes every message to Gesprochen, which first makes the values
 * speakable with Sprechbar and only then calls the translator. Nothing is remembered between
 * calls. Part numbers count from 1, and a number out of range gives an empty description.
 */
#include "ausgabe/Vorlesen.h"

#include <cstdint>

#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"

namespace {

// Shared by both stages: Zellangabe compares predecessor cells with it and puts it in for an empty
// cell, and Gesprochen looks for it in the values of a message. All of them must mean the same
// character.
constexpr const char* Strich = "\u2013";  // leer, keiner
constexpr std::string_view Unendlich = "\u221e";

// Wraps a single message as a phrase of its own. KERN_TEXT supplies both Kontext and Vorlage, so
// calls appear to pass one argument fewer.
TAngabe Wort(const char* Kontext, const char* Vorlage, std::vector<std::string> Werte = {}) {
  return {TMeldung{Kontext, Vorlage, std::move(Werte)}};
}

// Die Codepunkte eines UTF-8-Texts, jeder als eigener Text.
std::vector<std::string> Zeichenweise(std::string_view Text) {
  std::vector<std::string> Zeichen;
  for (std::size_t i = 0; i < Text.size();) {
    const auto c = static_cast<unsigned char>(Text[i]);
    // The lead byte gives the length of the character: "ä" is C3 A4, and C3 lies below E0, so n is
    // 2. The bytes are not validated; substr shortens a sequence cut off at the end, and i then
    // passes the size and ends the loop.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    Zeichen.emplace_back(Text.substr(i, n));
    i += n;
  }
  return Zeichen;
}

// Text an Trenner geteilt; ein leeres letztes Stück (hinter dem letzten Trenner) fällt weg.
std::vector<std::string_view> Geteilt(std::string_view Text, std::string_view Trenner) {
  // The pieces are views into Text, so the string behind it must outlive them. Trenner must not be
  // empty, because find would then return 0 each time and the loop would not end.
  std::vector<std::string_view> Teile;
  for (;;) {
    const std::size_t p = Text.find(Trenner);
    if (p == std::string_view::npos) break;
    Teile.push_back(Text.substr(0, p));
    Text.remove_prefix(p + Trenner.size());
  }
  if (!Text.empty()) Teile.push_back(Text);
  return Teile;
}

// Jedes Stück genau zwei Zeichen: eine Folge von Kanten.
bool Kantenfolge(const std::vector<std::string_view>& Teile,
                 std::vector<std::vector<std::string>>& Kanten) {
  // No pieces means no edges. Sprechbar relies on this when it calls front() on the result.
  if (Teile.empty()) return false;
  for (std::string_view T : Teile) {
    std::vector<std::string> Z = Zeichenweise(T);
    // Kanten may already hold the pieces before the failing one, so a caller that tries again has
    // to clear it first.
    if (Z.size() != 2) return false;
    Kanten.push_back(std::move(Z));
  }
  return true;
}

}  // namespace

TTeilzahlen Teilzahlen(const TGraph& G, const TGeometrie& Geo, const TBildzustand& Z) {
  TTeilzahlen T;
  T.Knoten = G.AnzKnoten;
  T.Kanten = G.AnzKanten;
  T.Enden = static_cast<int>(Geo.Enden.size());
  // Data lines and table rows are numbered as one run, the same numbering that Tafelbeschreibung
  // takes apart again.
  T.Tafel = static_cast<int>(Z.Daten.size() + Z.Tabelle.Zeilen.size());
  return T;
}

namespace {

// Der Grad eines Zeichens, wie das Bild ihn zeigt: ungerichtet "Grad 3, ungerade", gerichtet
// "Eingangsgrad 2, Ausgangsgrad 1", was sich unterscheidet, hört man an den beiden Zahlen.
void Gradangaben(TBeschreibung& B, const TGraph& G, char Zeichen) {
  if (G.Gerichtet) {
    const TRichtungsgrade R = Richtungsgrade(G);
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Eingangsgrad %1"),
                     {std::to_string(R.Eingang[Zeichenindex(Zeichen)])}));
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Ausgangsgrad %1"),
                     {std::to_string(R.Ausgang[Zeichenindex(Zeichen)])}));
    return;
  }
  const int Grad = Grade(G)[Zeichenindex(Zeichen)];
  B.push_back(Wort(KERN_TEXT("Vorlesen", "Grad %1"), {std::to_string(Grad)}));
  if (Grad % 2 != 0) B.push_back(Wort(KERN_TEXT("Vorlesen", "ungerade")));
}

}  // namespace

TBeschreibung Knotenbeschreibung(const TGraph& G, const TBildzustand& Z, int Platz) {
  // Must come before the access to G.Knoten, which is indexed by the place itself, from 1.
  if (Platz < 1 || Platz > G.AnzKnoten) return {};
  TBeschreibung B{Wort(KERN_TEXT("Vorlesen", "Knoten %1"), {Platzname(G, Platz)})};
  Gradangaben(B, G, G.Knoten[Platz]);
  switch (Z.Knotenart(Platz)) {
    case TKnotenart::Besucht:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "besucht")));
      break;
    case TKnotenart::Aktuell:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "aktuell")));
      break;
    case TKnotenart::Vorlaeufig:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "vorläufig")));
      break;
    case TKnotenart::Fertig:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "fertig")));
      break;
    case TKnotenart::Geprueft:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "wird geprüft")));
      break;
    case TKnotenart::Blass:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "nicht im Ergebnis")));
      break;
    case TKnotenart::Hervorgehoben:
      // A name set for the result replaces the general wording.
      B.push_back(Z.Knotenergebnis.Leer() ? Wort(KERN_TEXT("Vorlesen", "im Ergebnis"))
                                          : TAngabe{Z.Knotenergebnis});
      break;
    case TKnotenart::Ungerade:  // sagt schon der Grad
    case TKnotenart::Normal:
      break;
  }
  if (const int Farbe = Z.Farbe(Platz); Farbe > 0)
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Farbe %1"), {std::to_string(Farbe)}));
  return B;
}

TBeschreibung Kantenbeschreibung(const TGraph& G, const TBildzustand& Z, int Kante, int Zeile) {
  // Kante alone indexes the graph and is checked here; Zeile is only spoken, and anything not
  // above 0 is replaced by Kante.
  if (Kante < 1 || Kante > G.AnzKanten) return {};
  const TKante& K = G.Kanten[Kante];
  // Im gerichteten Graphen hört man die Richtung, nicht nur die beiden Zeichen.
  TBeschreibung B{
      G.Gerichtet ? Wort(KERN_TEXT("Vorlesen", "Pfeil von %1 nach %2"),
                         {Zeichenname(K.Knoten1), Zeichenname(K.Knoten2)})
                  : Wort(KERN_TEXT("Vorlesen", "Kante %1"), {Kantenname(G, Kante)}),
      Wort(KERN_TEXT("Vorlesen", "Zeile %1"), {std::to_string(Zeile > 0 ? Zeile : Kante)})};
  if (K.Knoten1 == K.Knoten2) B.push_back(Wort(KERN_TEXT("Vorlesen", "Schlinge")));
  if (G.HatGewichte()) {
    B.push_back(
        Wort(KERN_TEXT("Vorlesen", "Gewicht %1"), {Gewichtswert(G.Gewichte[Kante].Tausendstel)}));
  }
  switch (Z.Kantenart(Kante)) {
    case TKantenart::Betont:
      B.push_back(Z.Ergebnisname.Leer() ? Wort(KERN_TEXT("Vorlesen", "im Ergebnis"))
                                        : TAngabe{Z.Ergebnisname});
      break;
    case TKantenart::Aktuell:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "aktueller Schritt")));
      break;
    case TKantenart::Blass:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "nicht im Ergebnis")));
      break;
    case TKantenart::Abgelehnt:
      B.push_back(Wort(KERN_TEXT("Vorlesen", "verworfen")));
      break;
    case TKantenart::Normal:
      break;
  }
  // An edge can carry several numbers, so they are collected in the order of Z.Pfeile. With 2 and
  // 5 the plural form is used, with just one number the singular, and with none nothing is said.
  std::vector<std::string> Nummern;
  for (const TPfeil& P : Z.Pfeile) {
    if (P.Kante == Kante) Nummern.push_back(std::to_string(P.Nummer));
  }
  if (Nummern.size() == 1) {
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Nummer %1"), Nummern));
  } else if (!Nummern.empty()) {
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Nummern %1"), {Aufzaehlung(Nummern)}));
  }
  return B;
}

TBeschreibung Endebeschreibung(const TGeometrie& Geo, const TBildzustand& Z, int Ende) {
  if (Ende < 1 || Ende > static_cast<int>(Geo.Enden.size())) return {};
  // Parts count from 1, the vector from 0. The degrees come from the geometry here, not from the
  // graph as in Gradangaben.
  const TEndeort& E = Geo.Enden[static_cast<std::size_t>(Ende - 1)];
  TBeschreibung B{Wort(KERN_TEXT("Vorlesen", "%1 ist kein Knoten"), {Zeichenname(E.Zeichen)})};
  if (Geo.Gerichtet) {
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Eingangsgrad %1"), {std::to_string(E.Eingang)}));
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Ausgangsgrad %1"), {std::to_string(E.Ausgang)}));
  } else {
    B.push_back(Wort(KERN_TEXT("Vorlesen", "Grad %1"), {std::to_string(E.Grad)}));
    if (E.Grad % 2 != 0) B.push_back(Wort(KERN_TEXT("Vorlesen", "ungerade")));
  }
  if (Z.Endeart(E.Zeichen) == TKnotenart::Aktuell)
    B.push_back(Wort(KERN_TEXT("Vorlesen", "aktuell")));
  return B;
}

// Was die Art einer Zelle dem Bildschirmleser sagt; gewöhnlich nichts.
TMeldung Zellartwort(TZellart Art) {
  switch (Art) {
    case TZellart::Gestrichen:
      return {KERN_TEXT("Vorlesen", "durchgestrichen")};
    case TZellart::Endgueltig:
      return {KERN_TEXT("Vorlesen", "endgültig")};
    case TZellart::Offen:
      return {KERN_TEXT("Vorlesen", "noch einzutragen")};
    case TZellart::Hervorgehoben:
      return {KERN_TEXT("Vorlesen", "hervorgehoben")};
    case TZellart::Normal:
      break;
  }
  // The empty message stands for "nothing to say"; Zellangabe tests for it and adds no word to the
  // phrase.
  return {};
}

namespace {

// Was ein Vorleser über die Zelle s der Tabellenzeile r sagt.
TAngabe Zellangabe(const TTabelle& T, std::size_t r, std::size_t s) {
  const TZelle& Zelle = T.Zeilen[r][s];
  // Arten may be shorter than the row; columns beyond its end count as plain values.
  const TSpaltenart Art = s < T.Arten.size() ? T.Arten[s] : TSpaltenart::Wert;
  if (Art == TSpaltenart::Fertig) {
    // Only whether the cell is empty matters, not what it contains.
    return Zelle.Leer() ? Wort(KERN_TEXT("Vorlesen", "fertig: nein"))
                        : Wort(KERN_TEXT("Vorlesen", "fertig: ja"));
  }
  if (Art == TSpaltenart::Runde) {
    // Das Fragezeichen einer offenen Zelle sagt das Wort dafür.
    const TZellart Zart = T.Zellart(r, s);
    // The column index serves as the round number: the cell at s = 3 is announced as "Runde 3:".
    // Inserting a column before the rounds would shift the spoken numbers.
    TAngabe A{TMeldung{KERN_TEXT("Vorlesen", "Runde %1:"), {std::to_string(s)}}};
    if (Zart != TZellart::Offen) A.push_back(Zelle.Meldung());
    if (const TMeldung W = Zellartwort(Zart); !W.Leer()) A.push_back(W);
    return A;
  }
  if (Art == TSpaltenart::Vorgaenger && Zelle == TZelle(Strich))
    return Wort(KERN_TEXT("Vorlesen", "kein Vorgänger"));
  TAngabe A;
  if (s < T.Kopf.size()) A.push_back(T.Kopf[s]);
  // An empty cell gets the dash, so that a value still follows the heading.
  A.push_back(Zelle.Leer() ? TZelle(Strich).Meldung() : Zelle.Meldung());
  if (const TMeldung W = Zellartwort(T.Zellart(r, s)); !W.Leer()) A.push_back(W);
  return A;
}

}  // namespace

TBeschreibung Tafelbeschreibung(const TBildzustand& Z, int Zeile) {
  if (Zeile < 1) return {};
  const auto i = static_cast<std::size_t>(Zeile - 1);
  if (i < Z.Daten.size()) return {TAngabe{Sprechbar(Z.Daten[i])}};
  // Cannot wrap below zero, since i is at least Daten.size() here. With 2 data lines, Zeile 4
  // gives i = 3 and r = 1, the second table row.
  const std::size_t r = i - Z.Daten.size();
  if (r >= Z.Tabelle.Zeilen.size()) return {};
  TBeschreibung B;
  const std::vector<TZelle>& Zellen = Z.Tabelle.Zeilen[r];
  for (std::size_t s = 0; s < Zellen.size(); ++s) {
    // Eine leere Zelle einer Runde sagt nichts.
    const bool Runde = s < Z.Tabelle.Arten.size() && Z.Tabelle.Arten[s] == TSpaltenart::Runde;
    if (Runde && Zellen[s].Leer()) continue;
    B.push_back(Zellangabe(Z.Tabelle, r, s));
  }
  // Markiert counts table rows from 1, without the data lines, so the value 0 matches no row.
  if (Z.Tabelle.Markiert == static_cast<int>(r) + 1)
    B.push_back(Wort(KERN_TEXT("Vorlesen", "aktuelle Zeile")));
  return B;
}

TBeschreibung Teilbeschreibung(const TGraph& G, const TGeometrie& Geo, const TBildzustand& Z,
                               const std::vector<int>& KantenZeile, TAuswahl A) {
  switch (A.Art) {
    case TTeilart::Knoten:
      return Knotenbeschreibung(G, Z, A.Nummer);
    case TTeilart::Kante: {
      // A number outside the list yields 0, which makes Kantenbeschreibung speak the edge number
      // instead; whether the edge exists is checked there.
      const int Zeile = A.Nummer >= 1 && A.Nummer <= static_cast<int>(KantenZeile.size())
                            ? KantenZeile[static_cast<std::size_t>(A.Nummer - 1)]
                            : 0;
      return Kantenbeschreibung(G, Z, A.Nummer, Zeile);
    }
    case TTeilart::Ende:
      return Endebeschreibung(Geo, Z, A.Nummer);
    case TTeilart::Tafel:
      return Tafelbeschreibung(Z, A.Nummer);
    case TTeilart::Nichts:
      break;
  }
  return {};
}

std::string Sprechbar(std::string_view Text) {
  // Ein Weg: Kanten mit "-" dazwischen (und dahinter), jede beginnt, wo die vorige endet.
  std::vector<std::vector<std::string>> Kanten;
  // Without the test for "-", a plain value such as "AB" would be taken for a path with one edge
  // and spelt out.
  if (Text.find('-') != std::string_view::npos && Kantenfolge(Geteilt(Text, "-"), Kanten)) {
    bool Zusammen = true;
    // "AB-CD" splits into two valid pairs, but B is not C, so it is no path; having no ", "
    // either, it comes back unchanged. A single edge is connected in any case.
    for (std::size_t i = 1; i < Kanten.size(); ++i)
      Zusammen = Zusammen && Kanten[i - 1][1] == Kanten[i][0];
    if (Zusammen) {
      // The first start, then the end of every edge: n edges give n + 1 nodes, and shared nodes
      // are not spoken twice.
      std::vector<std::string> Knoten{Kanten.front()[0]};
      for (const auto& K : Kanten)
        Knoten.push_back(K[1]);
      return Verbunden(Knoten, ", ");
    }
  }
  // Kanten mit ", " dazwischen: jede als ihre beiden Knoten, nicht als Silbe gelesen.
  Kanten.clear();
  std::string_view Ohne = Text;
  while (!Ohne.empty() && (Ohne.back() == ' ' || Ohne.back() == ','))
    Ohne.remove_suffix(1);
  // A trimmed separator at the end also marks a list: "AB, " is spoken as "A B", while "AB" alone
  // stays as it is.
  const bool Liste = Ohne.size() < Text.size() || Ohne.find(", ") != std::string_view::npos;
  if (Liste && Kantenfolge(Geteilt(Ohne, ", "), Kanten)) {
    std::vector<std::string> Paare;
    for (const auto& K : Kanten)
      Paare.push_back(K[0] + " " + K[1]);
    return Verbunden(Paare, ", ");
  }
  return std::string(Text);
}

TMeldung Sprechbar(TMeldung M) {
  // Only values are rewritten, never the template, and attached messages are handled by the same
  // function at any depth.
  for (std::string& W : M.Werte)
    W = Sprechbar(W);
  for (TMeldung& Satz : M.Anhang)
    Satz = Sprechbar(std::move(Satz));
  return M;
}

std::string Gesprochen(const TMeldung& M, const TUebersetzer& Text) {
  // The values are treated before translation, because in the finished text they can no longer be
  // told apart from the words of the template.
  TMeldung S = Sprechbar(M);
  const std::string Leer = Text({KERN_TEXT("Vorlesen", "leer")});
  // Ein Strich für sich, auch in einer Reihe ("– 2,5 –", eine Zeile der Gewichtsmatrix).
  for (std::string& W : S.Werte) {
    // Only a piece that is nothing but the dash is replaced: "– 2,5 –" becomes "leer 2,5 leer",
    // whereas "A–B" keeps its dash.
    std::vector<std::string> Teile;
    for (std::string_view T : Geteilt(W, " "))
      Teile.emplace_back(T == Strich ? std::string_view(Leer) : T);
    // Values without a dash are left alone, because Geteilt drops a trailing space and joining the
    // pieces again would lose it.
    if (W.find(Strich) != std::string::npos) W = Verbunden(Teile, " ");
  }
  std::string T = Text(S);
  const std::string Wort = Text({KERN_TEXT("Vorlesen", "unendlich")});
  // Works on the translated text, so the sign is also found where the template contains it. The
  // search resumes behind the inserted word; otherwise a translation that itself contains the sign
  // would be replaced forever.
  for (std::size_t p = T.find(Unendlich); p != std::string::npos;
       p = T.find(Unendlich, p + Wort.size()))
    T.replace(p, Unendlich.size(), Wort);
  return T;
}

std::string Vorlesesatz(const TBeschreibung& B, const TUebersetzer& Text) {
  std::vector<std::string> Angaben;
  // For example, the phrases {"Runde 2:", "5", "endgültig"} and {"aktuelle Zeile"} become "Runde
  // 2: 5 endgültig, aktuelle Zeile".
  for (const TAngabe& A : B) {
    std::vector<std::string> Woerter;
    for (const TMeldung& M : A)
      Woerter.push_back(Gesprochen(M, Text));
    Angaben.push_back(Verbunden(Woerter, " "));
  }
  return Verbunden(Angaben, ", ");
}

TMeldung Zellname(const std::string& Zeile, const std::string& Spalte, const std::string& Wert) {
  // The dash between row and column belongs to the template, so Gesprochen leaves it in place; an
  // entry that is only a dash is a value and is spoken as "leer".
  return {KERN_TEXT("Vorlesen", "%1–%2: %3"), {Zeile, Spalte, Wert}};
}
