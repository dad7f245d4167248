/*
 * Runs a practice session on a graph, in which each move is judged before it takes effect. A
 * registry links the key of an analysis to its task, and the task's factory builds the checker
 * that holds the state of the solution. Typed text is first split into words, then read as a move
 * according to the kind of move expected, and from there takes the same path as any other move.
 * The session keeps the accepted moves, because undo builds a new checker and replays them. Graphs
 * are tested before a checker is built, and unsuitable ones are refused with an exception.
 */
#include "uebung/Uebung.h"

#include <string>
#include <string_view>
#include <utility>

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"

// Takes places in the list of nodes, not names, so both must already be valid. The result is the
// number of an edge, or 0 if there is none; the second search runs only in a directed graph.
int TPruefer::KanteZwischen(int a, int b) const {
  // Getippt meint "AB" im gerichteten Graphen den Pfeil von A nach B; gibt es nur BA, ist es
  // dieser, damit der Prüfer die Richtung erklären kann.
  const int k = ErsteKante(G, G.Knoten[a], G.Knoten[b]);
  return k != 0 || !G.Gerichtet ? k : ErsteKante(G, G.Knoten[b], G.Knoten[a]);
}

namespace {

// Die angemeldeten Aufgaben beim Namen ihrer Analyse, in der Folge ihrer Anmeldung.
std::vector<std::pair<std::string_view, const TAufgabe*>>& Aufgaben() {
  // A static inside a function is built on the first call. Registrations made while other static
  // objects are being initialised therefore find a finished list, whatever the order of the source
  // files.
  static std::vector<std::pair<std::string_view, const TAufgabe*>> Liste;
  return Liste;
}

}  // namespace

// Only a view of the key and the address of the task are stored, so both must live as long as the
// registry is used.
TAufgabenanmeldung::TAufgabenanmeldung(const char* Schluessel, const TAufgabe& A) {
  Aufgaben().emplace_back(Schluessel, &A);
}

// If a key was registered twice, the first registration wins. An unknown key gives nullptr, which
// callers use as the sign that there is no task.
const TAufgabe* AufgabeZu(const TAnalyse& A) {
  for (const auto& [Schluessel, Aufgabe] : Aufgaben()) {
    if (Schluessel == A.Schluessel) return Aufgabe;
  }
  return nullptr;
}

std::string Uebungsname(const TAnalyse& A) {
  return std::string("MI_Ueben_") + A.Schluessel;
}

// Keeps the order of Analysen and takes only tasks with a checker; Blattaufgaben also takes those
// without one, which can be printed but not practised.
std::vector<const TAnalyse*> Uebungen() {
  std::vector<const TAnalyse*> Liste;
  for (const TAnalyse* A : Analysen()) {
    const TAufgabe* Aufgabe = AufgabeZu(*A);
    if (Aufgabe != nullptr && Aufgabe->Pruefer != nullptr) Liste.push_back(A);
  }
  return Liste;
}

std::vector<const TAnalyse*> Blattaufgaben() {
  std::vector<const TAnalyse*> Liste;
  for (const TAnalyse* A : Analysen()) {
    if (AufgabeZu(*A) != nullptr) Liste.push_back(A);
  }
  return Liste;
}

namespace {

// Never returns, so the tests that call it need no return or else after a refusal.
[[noreturn]] void NichtUebbar(TMeldung Grund) {
  throw EGraphFehler(Fehlercode::NichtZuUeben, std::move(Grund),
                     {KERN_TEXT("Uebung", "„Neue Aufgabe“ erzeugt einen Graphen, der passt.")});
}

}  // namespace

// Edges name their ends by character, so a name must lead to exactly one place. That is why the
// nodes are checked before the edges. The first violation found is the one reported.
void PruefeUebbar(const TGraph& G) {
  if (G.AnzKnoten < 1) {
    NichtUebbar({KERN_TEXT("Uebung", "Zum Üben braucht der Graph mindestens einen Knoten")});
  }
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (EindeutigerPlatz(G, G.Knoten[i]) != i) {
      NichtUebbar({KERN_TEXT("Uebung",
                             "Zum Üben braucht jeder Knoten einen eigenen Namen; %1 steht "
                             "mehrmals in der Liste der Knoten"),
                   {Zeichenname(G.Knoten[i])}});
    }
  }
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (const char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      if (!IstKnoten(G, c)) {
        NichtUebbar({KERN_TEXT("Uebung",
                               "Zum Üben muss jede Kante zwei Knoten der Liste verbinden; %1 nennt "
                               "%2, und %2 ist kein Knoten"),
                     {Kantenname(G, k), Zeichenname(c)}});
      }
    }
  }
}

TUebung::TUebung(const TAnalyse& Analyse, const TGraph& Graph, const TAufruf& Aufruf)
    : A(&Analyse), G(Graph), Aufgerufen(Aufruf) {
  const TAufgabe* Aufgabe = AufgabeZu(*A);
  if (Aufgabe == nullptr || Aufgabe->Pruefer == nullptr) {
    NichtUebbar({KERN_TEXT("Uebung", "Zu »%1« gibt es keine Übung"), {A->Schluessel}});
  }
  // Must come before the factory call below, so that a checker starts only with unique node names
  // and edges whose ends exist.
  PruefeUebbar(G);
  if (G.Gerichtet && !Aufgabe->Gerichtet) {
    NichtUebbar({KERN_TEXT("Uebung", "Diese Übung gibt es nur für ungerichtete Graphen")});
  }
  // Places outside the list become 0: with 5 nodes, 3 stays 3 and 7 becomes 0. The adjusted pair
  // is stored, since Zuruecknehmen starts its new checker from it.
  const auto Platz = [&](int p) { return p >= 1 && p <= G.AnzKnoten ? p : 0; };
  Aufgerufen = {Platz(Aufruf.Start), Platz(Aufruf.Ziel)};
  P = Aufgabe->Pruefer(G, Aufgerufen);
}

TUrteil TUebung::Ziehe(const TZug& Z) {
  if (P->Fertig()) {
    return {false,
            {KERN_TEXT("Uebung",
                       "Die Aufgabe ist schon gelöst. „Neue Aufgabe“ gibt eine neue, "
                       "„Rückgängig“ nimmt deinen letzten Zug zurück.")},
            false};
  }
  // Judging and applying are separate steps: a refused move never reaches the checker's Ziehe.
  // Gezogen thus holds exactly the accepted moves in their order. A refusal raises the error count
  // only if the verdict marks it as an error.
  TUrteil U = P->Pruefe(Z);
  if (U.Erlaubt) {
    P->Ziehe(Z);
    Gezogen.push_back(Z);
    // An accepted move makes the hint out of date; after a refused one it stays in the picture.
    GezeigterTipp.reset();
  } else if (U.Fehler) {
    ++AnzFehler;
  }
  return U;
}

TUrteil TUebung::Tippe(std::u32string_view Eingabe) {
  TMeldung Grund;
  // Input that cannot be read as a move returns here with its reason and never reaches Ziehe, so a
  // typing slip leaves the error count alone.
  const std::optional<TZug> Z = LiesZug(*P, G, Zugart(), Eingabe, Grund);
  if (!Z) return {false, Grund, false};
  return Ziehe(*Z);
}

TUrteil TUebung::Tipp() {
  const std::optional<TZug> T = P->Tipp();
  if (!T) return {false, {KERN_TEXT("Uebung", "Die Aufgabe ist gelöst; es gibt keinen Zug mehr.")}};
  // Every hint given counts, even if the same one is asked for twice. The move is only shown, not
  // made.
  ++AnzTipps;
  GezeigterTipp = T;
  return {true, P->Tipptext(*T)};
}

bool TUebung::Zuruecknehmen() {
  if (Gezogen.empty()) return false;
  // After three moves the third is dropped and the first two are replayed. They go straight to the
  // checker's Ziehe without a new verdict, which requires that a fresh checker reaches the same
  // state from the same moves. The counts of errors and hints are not reduced.
  Gezogen.pop_back();
  // Von vorn, mit allen Zügen außer dem letzten: So braucht kein Prüfer ein eigenes Rückgängig.
  P = AufgabeZu(*A)->Pruefer(G, Aufgerufen);
  for (const TZug& Z : Gezogen)
    P->Ziehe(Z);
  GezeigterTipp.reset();
  return true;
}

TMeldung TUebung::Zaehlerstand() const {
  return {KERN_TEXT("Uebung", "Züge: %1, Fehler: %2, Tipps: %3"),
          {std::to_string(Zuege()), std::to_string(AnzFehler), std::to_string(AnzTipps)}};
}

std::vector<TMeldung> TUebung::Zusammenfassung() const {
  // An unfinished exercise has no summary. Afterwards the number of errors is always mentioned,
  // even when it is none, but hints only if some were used.
  if (!P->Fertig()) return {};
  std::vector<TMeldung> Teile{P->Geschafft()};
  const std::vector<std::string> F{std::to_string(AnzFehler)};
  Teile.push_back(AnzFehler == 0   ? TMeldung{KERN_TEXT("Uebung", "ohne Fehler")}
                  : AnzFehler == 1 ? TMeldung{KERN_TEXT("Uebung", "1 Fehler")}
                                   : TMeldung{KERN_TEXT("Uebung", "%1 Fehler"), F});
  if (AnzTipps == 1) Teile.push_back({KERN_TEXT("Uebung", "1 Tipp")});
  if (AnzTipps > 1) Teile.push_back({KERN_TEXT("Uebung", "%1 Tipps"), {std::to_string(AnzTipps)}});
  return Teile;
}

TBildzustand TUebung::Bild() const {
  TBildzustand B = P->Bild();
  B.OhneGrade = !A->ZeigtGrade;
  if (GezeigterTipp && GezeigterTipp->Kante >= 1 && GezeigterTipp->Kante <= G.AnzKanten) {
    // The checker may return fewer entries than there are edges, so the list is brought to full
    // length before the write. Edges count from 1 and the list from 0: a hint for edge 3 marks
    // entry 2.
    B.Kanten.resize(static_cast<std::size_t>(G.AnzKanten), TKantenart::Normal);
    B.Kanten[static_cast<std::size_t>(GezeigterTipp->Kante - 1)] = TKantenart::Aktuell;
  }
  return B;
}

std::string Zusammenfassungstext(const std::vector<TMeldung>& Teile,
                                 const std::function<std::string(const TMeldung&)>& Text) {
  std::string Satz;
  for (const TMeldung& M : Teile)
    Satz += (Satz.empty() ? "" : ", ") + Text(M);
  // Two parts "a" and "b" become "a, b."; without parts the result stays empty instead of being a
  // lone full stop.
  return Satz.empty() ? Satz : Satz + ".";
}

namespace {

bool Leerraum(char32_t c) {
  // Besides space and tab, these are the no-break space and the wide ideographic space.
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}

std::vector<std::u32string> Woerter(std::u32string_view Text) {
  std::vector<std::u32string> W;
  std::u32string Wort;
  for (const char32_t c : Text) {
    if (Leerraum(c)) {
      // Runs of spaces give no empty words: " D  5 " becomes "D" and "5". The clear below is
      // needed because a string that was moved from has no specified content.
      if (!Wort.empty()) W.push_back(std::move(Wort));
      Wort.clear();
    } else {
      Wort += c;
    }
  }
  if (!Wort.empty()) W.push_back(std::move(Wort));
  return W;
}

// Klein- und Großbuchstaben in Latin-1, für Knoten, die klein getippt werden.
char32_t Gross(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  // In Latin-1 these small letters lie 0x20 above their capitals, so 0xE4 (ä) becomes 0xC4 (Ä).
  // 0xF7 is the division sign and not a letter; 0xFF is left out because its capital lies outside
  // Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

// Der Platz eines getippten Zeichens: genau, sonst ohne Unterschied der Schreibweise, wenn nur
// ein Knoten passt.
int Knotenplatz(const TGraph& G, char32_t c) {
  // Without this limit the cast would cut off the upper bits, and U+0141 would pass as 0x41, the
  // letter A. The exact match comes first, so that with nodes "a" and "A" each can still be typed.
  if (c <= 0xFF) {
    const int p = EindeutigerPlatz(G, static_cast<char>(c));
    if (p > 0) return p;
  }
  int Gefunden = 0;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    // The cast to unsigned char keeps names from 0x80 upwards comparable where char is signed; a
    // negative value would turn into a huge char32_t.
    if (Gross(static_cast<unsigned char>(G.Knoten[i])) != Gross(c)) continue;
    if (Gefunden != 0) return 0;
    Gefunden = i;
  }
  return Gefunden;
}

bool Ziffer(char32_t c) {
  return c >= '0' && c <= '9';
}

// Eine Zahl mit Komma oder Punkt als Tausendstel; leer, wenn es keine ist.
std::optional<std::int64_t> Zahl(std::u32string_view W) {
  if (W.empty()) return std::nullopt;
  std::int64_t Ganz = 0;
  std::int64_t Bruch = 0;
  int Stellen = 0;
  bool Nachkomma = false;
  bool Ziffern = false;
  for (const char32_t c : W) {
    // Only the first separator is accepted; a second one fails the digit test below, and so does a
    // minus sign.
    if ((c == ',' || c == '.') && !Nachkomma) {
      Nachkomma = true;
      continue;
    }
    if (!Ziffer(c)) return std::nullopt;
    Ziffern = true;
    if (!Nachkomma) {
      Ganz = Ganz * 10 + (c - '0');
      // Checked after every digit, so Ganz can never grow far enough to overflow, however long the
      // input is. Digits after the third decimal place are dropped, not rounded.
      if (Ganz > 1'000'000'000) return std::nullopt;
    } else if (Stellen < 3) {
      Bruch = Bruch * 10 + (c - '0');
      ++Stellen;
    }
  }
  if (!Ziffern) return std::nullopt;
  // Fills up to three places: "1,5" has Ganz 1 and Bruch 5, which becomes 500, so the result is
  // 1500.
  while (Stellen < 3) {
    Bruch *= 10;
    ++Stellen;
  }
  return Ganz * 1000 + Bruch;
}

// Die getippten Zeichen als Knoten; trennt "A-B" wie "AB".
std::u32string Knotenzeichen(const std::vector<std::u32string>& W) {
  std::u32string Z;
  for (const std::u32string& Wort : W)
    Z += Wort;
  // Only a dash between exactly two characters is removed; 0x2013 is the en dash. Since the words
  // were joined first, "A - B" works as well.
  if (Z.size() == 3 && (Z[1] == '-' || Z[1] == 0x2013)) Z.erase(1, 1);
  return Z;
}

}  // namespace

namespace {

// Liest getippte Züge einer Art; was keinen Zug nennt, erklärt Grund.
class TZuglesung {
 public:
  TZuglesung(const TPruefer& P, const TGraph& G, TZugart Art, TMeldung& Grund)
      : P(P), G(G), Art(Art), Grund(Grund) {}

  // Der Wert am Ende: bei einer Zelle der Eintrag, sonst die Farbe oder die Distanz; bei der
  // Distanz davor der Vorgänger. Beide verlassen die Wörter.
  void TrenneWerte(std::vector<std::u32string>& W, std::u32string& Wert,
                   std::u32string& Vorgaenger) const {
    // Needs at least one word, which LiesZug ensures. "AC 1" gives the value "1" and leaves "AC".
    if (Art == TZugart::Zelle || Art == TZugart::Farbe) {
      if (W.size() >= 2) {
        Wert = W.back();
        W.pop_back();
      } else if (!W[0].empty() && Ziffer(W[0].back())) {
        // Value and name typed together: for "D2" the last character that is no digit is at 0, so
        // the cut is at 1 and gives "D" and "2". If there are only digits, all of them become the
        // value and the word is left empty.
        std::u32string& E = W[0];
        const std::size_t Ende = E.find_last_not_of(U"0123456789");
        const std::size_t Ab = Ende == std::u32string::npos ? 0 : Ende + 1;
        Wert = E.substr(Ab);
        E.erase(Ab);
      }
      // Comes after the value is removed, so that "AC=1", "AC: 1" and "AC = 1" all leave "AC".
      if (!W.empty() && !W.back().empty() && (W.back().back() == '=' || W.back().back() == ':'))
        W.back().pop_back();
    } else if (Art == TZugart::Distanz) {
      // The second test must follow the first and not be its else: "D 5 C" first gives up "C",
      // then has two words left and gives up "5".
      if (W.size() == 3) {
        Vorgaenger = W.back();
        W.pop_back();
      }
      if (W.size() == 2) {
        Wert = W.back();
        W.pop_back();
      }
    }
  }

  std::optional<TZug> Lies(const std::u32string& Z, const std::u32string& Wert,
                           const std::u32string& Vorgaenger) const {
    switch (Art) {
      case TZugart::Kante:
      case TZugart::Knoten:
        return KanteOderKnoten(Z);
      case TZugart::Zelle:
        return Zelle(Z, Wert);
      case TZugart::Farbe:
        return Farbe(Z, Wert);
      case TZugart::Distanz:
        return Distanz(Z, Wert, Vorgaenger);
    }
    return std::nullopt;
  }

 private:
  const TPruefer& P;
  const TGraph& G;
  TZugart Art;
  // The const methods can still write through this reference; a failed reading leaves its
  // explanation here.
  TMeldung& Grund;

  // Sets the reason itself when the result is 0, so callers only have to give up.
  [[nodiscard]] int Platz(char32_t c) const {
    const int p = Knotenplatz(G, c);
    if (p == 0) {
      Grund = {KERN_TEXT("Uebung", "»%1« ist kein Knoten des Graphen."),
               {Zitat(std::u32string(1, c))}};
    }
    return p;
  }

  [[nodiscard]] std::optional<TZug> KanteOderKnoten(const std::u32string& Z) const {
    TZug Zug;
    if (Z.size() == 1) {
      Zug.Platz = Platz(Z[0]);
      if (Zug.Platz == 0) return std::nullopt;
      return Zug;
    }
    if (Z.size() == 2) {
      const int a = Platz(Z[0]);
      // If the first character is no node, the second is not looked up, so the reason names the
      // first one.
      const int b = a == 0 ? 0 : Platz(Z[1]);
      if (b == 0) return std::nullopt;
      // In a directed graph this may be the arrow from b to a. The move still keeps the typed
      // order below, which lets a checker notice the difference.
      Zug.Kante = P.KanteZwischen(a, b);
      if (Zug.Kante == 0) {
        Grund = {KERN_TEXT("Uebung", "Zwischen %1 und %2 gibt es keine Kante."),
                 {Zeichenname(G.Knoten[a]), Zeichenname(G.Knoten[b])}};
        return std::nullopt;
      }
      // Getippt hat eine Kante eine Richtung: von a nach b.
      Zug.Vorgaenger = a;
      Zug.Platz = b;
      return Zug;
    }
    Grund = Art == TZugart::Kante
                ? TMeldung{KERN_TEXT("Uebung", "Tippe eine Kante als ihre beiden Knoten, etwa AB.")}
                : TMeldung{KERN_TEXT("Uebung",
                                     "Tippe einen Knoten, etwa B, oder eine Kante "
                                     "dorthin, etwa AB.")};
    return std::nullopt;
  }

  [[nodiscard]] std::optional<TZug> Zelle(const std::u32string& Z,
                                          const std::u32string& Wert) const {
    TZug Zug;
    const std::optional<std::int64_t> Eintrag = Zahl(Wert);
    // Zahl counts in thousandths, so the remainder test admits whole numbers only: "1" is 1000 and
    // passes, "1,5" is 1500 and is refused.
    if (Z.size() != 2 || !Eintrag || *Eintrag % 1000 != 0) {
      Grund = {KERN_TEXT("Uebung",
                         "Tippe Zeile, Spalte und Eintrag, etwa »AC 1« für Zeile A, Spalte C.")};
      return std::nullopt;
    }
    Zug.Zeile = Platz(Z[0]);
    Zug.Platz = Zug.Zeile == 0 ? 0 : Platz(Z[1]);
    if (Zug.Platz == 0) return std::nullopt;
    Zug.Wert = static_cast<int>(*Eintrag / 1000);
    return Zug;
  }

  [[nodiscard]] std::optional<TZug> Farbe(const std::u32string& Z,
                                          const std::u32string& Wert) const {
    TZug Zug;
    const std::optional<std::int64_t> Farbe = Zahl(Wert);
    // The lower limit of 1000 excludes colour 0. "D 2" is read as 2000 and stored as 2.
    if (Z.size() != 1 || !Farbe || *Farbe % 1000 != 0 || *Farbe < 1000) {
      Grund = {KERN_TEXT("Uebung", "Tippe einen Knoten und seine Farbe als Zahl, etwa »D 2«.")};
      return std::nullopt;
    }
    Zug.Platz = Platz(Z[0]);
    if (Zug.Platz == 0) return std::nullopt;
    Zug.Wert = static_cast<int>(*Farbe / 1000);
    return Zug;
  }

  [[nodiscard]] std::optional<TZug> Distanz(const std::u32string& Z, const std::u32string& Wert,
                                            const std::u32string& Vorgaenger) const {
    TZug Zug;
    const std::optional<std::int64_t> Distanz = Zahl(Wert);
    const bool OhneVorgaenger = Vorgaenger.empty() || Vorgaenger == U"-" ||
                                Vorgaenger == U"\u2013" || Vorgaenger == U"\u2014";
    // A node alone is a valid move as well; MitDistanz then keeps its default.
    if (Z.size() == 1 && Wert.empty()) {
      Zug.Platz = Platz(Z[0]);
      if (Zug.Platz == 0) return std::nullopt;
      return Zug;
    }
    if (Z.size() != 1 || !Distanz || (!OhneVorgaenger && Vorgaenger.size() != 1)) {
      Grund = {KERN_TEXT("Uebung",
                         "Tippe den Knoten, seine Distanz und seinen Vorgänger, etwa »D 5 C« "
                         "(am Start »A 0 -«).")};
      return std::nullopt;
    }
    Zug.Platz = Platz(Z[0]);
    if (Zug.Platz == 0) return std::nullopt;
    // Unlike the entry of a cell, the distance stays in thousandths: "D 2,5 C" stores 2500.
    // MitDistanz tells a typed 0, as in "A 0 -", from no distance at all.
    Zug.Distanz = *Distanz;
    Zug.MitDistanz = true;
    if (!OhneVorgaenger) {
      Zug.Vorgaenger = Platz(Vorgaenger[0]);
      if (Zug.Vorgaenger == 0) return std::nullopt;
    }
    return Zug;
  }
};

}  // namespace

std::optional<TZug> LiesZug(const TPruefer& P, const TGraph& G, TZugart Art,
                            std::u32string_view Text, TMeldung& Grund) {
  std::vector<std::u32string> W = Woerter(Text);
  if (W.empty()) {
    Grund = {KERN_TEXT("Uebung", "Tippe zuerst deinen Zug ein.")};
    return std::nullopt;
  }
  const TZuglesung Lesung(P, G, Art, Grund);
  std::u32string Wert;
  std::u32string Vorgaenger;
  // Must run before Knotenzeichen, because it takes the value and predecessor out of W; otherwise
  // their characters would be joined to the node names.
  Lesung.TrenneWerte(W, Wert, Vorgaenger);
  return Lesung.Lies(Knotenzeichen(W), Wert, Vorgaenger);
}
