/*
 * Looks for a round trip along the arrows that visits each node once, by depth-first search with
 * backtracking over bit masks, and can record the steps as it goes. A pre-check runs first and
 * ends the work if it finds a reason against a cycle; small graphs also get an exact count,
 * independent of the search. Otherwise the path is seeded with place 1 before the search runs or
 * its result is taken from the store. Path, depth and visited mask are shared state: the closing
 * pictures and the returned cycle are read from them, so both ways must leave them in the same
 * form.
 */
#include "algorithmen/HamiltonGerichtet.h"

#include <bit>
#include <string>
#include <vector>

#include "algorithmen/Vorrat.h"
#include "aufzeichnung/Laufwache.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "graph/Nachbarschaft.h"

namespace {

// Bis zu so vielen Knoten zählt die Begründung die Kreise über Teilmengen; darüber wären es
// zu viele Teilmengen für einen Tastendruck.
constexpr int ZaehlbarBis = 16;

// Pfad[1 .. Tiefe] is the current path, and Besucht holds exactly those places as bits; whoever
// changes one must change the other. G is only referenced and must outlive the search.
struct TRichtungssuche {
  const TGraph& G;
  int n;
  TNachbarmasken Nach;  // je Platz die Nachfolger
  TNachbarmasken Vor;   // je Platz die Vorgänger
  TFeld<int, MaxKnoten> Pfad{};
  int Tiefe = 0;
  TMaske Besucht = 0;
  // Counts entries into Suche, including those that are cut off at once.
  std::int64_t Wege = 0;
  TProtokoll* P;
  bool Gefunden = false;
  bool RestBekannt = false;  // das Ergebnis steht im Vorrat: nach der letzten Aufzeichnung aufhören
  struct TAufzeichnungVoll {};

  TRichtungssuche(const TGraph& G, TProtokoll* P)
      : G(G), n(G.AnzKnoten), Nach(Nachbarmasken(G)), P(P) {
    // Vor is Nach transposed: an arrow from 2 to 5 sets the bit of place 2 in Vor[5]. Bits beyond
    // n are dropped here, so Vor can later be used without a mask, while Nach still needs one.
    for (int i = 1; i <= n; ++i) {
      for (TMaske m = Nach[i] & Ersteplaetze(n); m != 0; m &= m - 1)
        Vor[std::countr_zero(m) + 1] |= Platzbit(i);
    }
  }

  [[nodiscard]] std::string Name(int p) const { return Platzname(G, p); }
  [[nodiscard]] int Pfeil(int a, int b) const { return ErsteKante(G, G.Knoten[a], G.Knoten[b]); }

  // Bild und Tafel: der Weg als nummerierte Pfeile, der aktuelle Knoten, die unbesuchten.
  [[nodiscard]] TBildzustand Bild(int Aktuell, int Kante) const {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "Pfeil des Wegs")};
    TWeg W;
    std::vector<std::string> Folge;
    for (int j = 1; j <= Tiefe; ++j) {
      const int v = Pfad[j];
      Folge.push_back(Name(v));
      B.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Besucht;
      if (j > 1) {
        const int k = Pfeil(Pfad[j - 1], v);
        W.Anhaengen(TKante{G.Knoten[Pfad[j - 1]], G.Knoten[v]}, {k, Pfad[j - 1], v});
        if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
      }
    }
    B.Pfeile = Pfeile(W);
    // Set after the loop because the current node usually lies on the path too and would otherwise
    // stay marked as merely visited; the same holds for the edge below.
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    std::vector<int> Frei;
    for (int i = 1; i <= n; ++i) {
      if ((Besucht & Platzbit(i)) == 0) Frei.push_back(i);
    }
    B.Daten = {{KERN_TEXT("Schritte", "Weg: %1"), {Aufzaehlung(Folge)}},
               {KERN_TEXT("Schritte", "Unbesucht: %1"), {Platznamen(G, Frei)}}};
    return B;
  }

  void Schreibe(TSchrittart Art, int Von, int NachPlatz, int Kante, TMeldung Text) {
    if (P == nullptr) return;
    if (!P->NimmtAuf()) {
      // Thrown through all levels of the recursion, since further searching would yield neither
      // steps nor news. Without a known result the search must go on silently to find one.
      if (RestBekannt) throw TAufzeichnungVoll{};
      return;
    }
    TSchritt S;
    S.Art = Art;
    S.Von = Von;
    S.Nach = NachPlatz;
    S.Kante = Kante;
    S.Text = std::move(Text);
    // A step without a target stays where it is, so Von is drawn as the current node.
    S.Bild = Bild(NachPlatz != 0 ? NachPlatz : Von, Kante);
    P->Neu(std::move(S));
  }

  // Ein freier Knoten, der keinen Pfeil mehr von einem freien her (oder vom Ende des Wegs)
  // bekommen oder keinen mehr zu einem freien (oder zum Anfang) geben kann: 0, wenn keiner.
  [[nodiscard]] std::pair<int, bool> Abgeschnitten(int Ende) const {
    // A necessary condition only: passing it does not promise a cycle. The bool is true if the
    // arrow in is missing, false if the arrow out is.
    const TMaske Frei = Ersteplaetze(n) & ~Besucht;
    for (TMaske m = Frei; m != 0; m &= m - 1) {
      const int w = std::countr_zero(m) + 1;
      // Loops are masked out, as they never lead on. Example: path 1, 2 of three nodes, so only 3
      // is free; then 3 needs the arrow from 2 here and the arrow to 1 in the next line.
      if ((Vor[w] & (Frei | Platzbit(Ende)) & ~Platzbit(w)) == 0) return {w, true};
      if ((Nach[w] & (Frei | Platzbit(Pfad[1])) & ~Platzbit(w)) == 0) return {w, false};
    }
    return {0, false};
  }

  // Expects v as Pfad[Tiefe], already marked in Besucht. Without a cycle it returns with Tiefe and
  // Besucht as it found them; with one it leaves the full path standing.
  void Suche(int v) {
    Rechenschritt();
    ++Wege;
    if (Tiefe == n) {
      // With a single node this is reached at once, and the closing arrow is its loop.
      const int k = Pfeil(v, Pfad[1]);
      if (k >= 1) {
        Gefunden = true;
        Schreibe(TSchrittart::Kreis, v, Pfad[1], k,
                 {KERN_TEXT("Schritte",
                            "Alle Knoten sind besucht, und der Pfeil %1 führt zurück nach %2: "
                            "ein Hamiltonkreis."),
                  {Kantenname(G, k), Name(Pfad[1])}});
        return;
      }
      Schreibe(TSchrittart::KeinSchluss, v, 0, 0,
               {KERN_TEXT("Schritte",
                          "Alle Knoten sind besucht, aber von %1 führt kein Pfeil zurück nach %2."),
                {Name(v), Name(Pfad[1])}});
      return;
    }
    if (const auto [w, Hinein] = Abgeschnitten(v); w != 0) {
      Schreibe(TSchrittart::Abgeschnitten, v, 0, 0,
               Hinein ? TMeldung{KERN_TEXT("Schritte",
                                           "Dieser Weg führt zu keinem Kreis: Zu %1 führt kein "
                                           "Pfeil mehr von einem unbesuchten Knoten oder von %2."),
                                 {Name(w), Name(v)}}
                      : TMeldung{KERN_TEXT("Schritte",
                                           "Dieser Weg führt zu keinem Kreis: Von %1 führt kein "
                                           "Pfeil mehr zu einem unbesuchten Knoten oder nach %2."),
                                 {Name(w), Name(Pfad[1])}});
      return;
    }
    bool Weiter = false;
    // The mask is computed once and stays valid, because each branch without a cycle restores
    // Besucht. Clearing the lowest bit takes the successors in ascending order of place.
    for (TMaske m = Nach[v] & Ersteplaetze(n) & ~Besucht; m != 0 && !Gefunden; m &= m - 1) {
      const int w = std::countr_zero(m) + 1;
      Weiter = true;
      Pfad[++Tiefe] = w;
      Besucht |= Platzbit(w);
      const int k = Pfeil(v, w);
      Schreibe(
          TSchrittart::Schritt, v, w, k,
          {KERN_TEXT("Schritte", "Von %1 über %2 nach %3."), {Name(v), Kantenname(G, k), Name(w)}});
      Suche(w);
      // Must come before the undoing below, or the cycle found would be taken apart on the way
      // back.
      if (Gefunden) return;
      Besucht &= ~Platzbit(w);
      --Tiefe;
    }
    // Possible even though the check above passed: if the free nodes 3 and 4 point at each other,
    // both have an arrow in and out, yet v may reach neither.
    if (!Weiter) {
      Schreibe(TSchrittart::Sackgasse, v, 0, 0,
               {KERN_TEXT("Schritte", "Von %1 führt kein Pfeil zu einem unbesuchten Knoten."),
                {Name(v)}});
    }
  }

  // Was ohne Suche gegen einen Kreis spricht; leer, wenn nichts.
  [[nodiscard]] TMeldung Vorpruefung() const {
    if (n <= 0) return {KERN_TEXT("Begruendung", "Der Graph hat keine Knoten.")};
    if (n == 1) {
      // Decided apart from the rest, because the tests below ignore loops and would reject this
      // one-node cycle.
      if ((Nach[1] & Platzbit(1)) != 0) return {};
      return {KERN_TEXT("Begruendung",
                        "Ein einzelner Knoten bildet nur mit einer Schlinge einen Kreis, und %1 "
                        "hat keine."),
              {Name(1)}};
    }
    for (int i = 1; i <= n; ++i) {
      if ((Vor[i] & ~Platzbit(i)) == 0) {
        return {KERN_TEXT("Begruendung",
                          "Zu %1 führt kein Pfeil von einem anderen Knoten; ein Hamiltonkreis "
                          "müsste dort ankommen."),
                {Name(i)}};
      }
      if ((Nach[i] & ~Platzbit(i) & Ersteplaetze(n)) == 0) {
        return {KERN_TEXT("Begruendung",
                          "Von %1 führt kein Pfeil zu einem anderen Knoten; ein Hamiltonkreis "
                          "müsste dort weitergehen."),
                {Name(i)}};
      }
    }
    // Spreads from place 1 layer by layer; Neu holds only nodes not seen before, so it runs empty
    // after at most n rounds.
    const auto Erreichbar = [&](const TNachbarmasken& Richtung) {
      TMaske Gesehen = Platzbit(1);
      for (TMaske Neu = Gesehen; Neu != 0;) {
        TMaske Naechste = 0;
        for (TMaske m = Neu; m != 0; m &= m - 1)
          Naechste |= Richtung[std::countr_zero(m) + 1];
        Naechste &= Ersteplaetze(n) & ~Gesehen;
        Gesehen |= Naechste;
        Neu = Naechste;
      }
      return Gesehen;
    };
    const TMaske Hin = Erreichbar(Nach);
    // Over the predecessors the same walk gives the nodes that can reach place 1. If both masks
    // are full, any node reaches any other by way of place 1, so two walks suffice.
    const TMaske Zurueck = Erreichbar(Vor);
    for (int i = 2; i <= n; ++i) {
      if ((Hin & Platzbit(i)) == 0) {
        return {KERN_TEXT("Begruendung",
                          "Von %1 aus führt kein Weg über Pfeile nach %2; ein Hamiltonkreis "
                          "verbände jeden Knoten mit jedem."),
                {Name(1), Name(i)}};
      }
      if ((Zurueck & Platzbit(i)) == 0) {
        return {KERN_TEXT("Begruendung",
                          "Von %2 aus führt kein Weg über Pfeile zurück nach %1; ein "
                          "Hamiltonkreis verbände jeden Knoten mit jedem."),
                {Name(1), Name(i)}};
      }
    }
    return {};
  }

  // Kreise durch alle Knoten, gleich, wo sie beginnen: Wege ab Platz 1 über jede Teilmenge.
  [[nodiscard]] std::int64_t Kreise() const {
    // The sum at the end starts at place 2 and would miss the loop of a single node.
    if (n == 1) return (Nach[1] & Platzbit(1)) != 0 ? 1 : 0;
    const std::size_t Mengen = std::size_t{1} << n;
    // Grows with 2^n times n: at 16 nodes it is 1,048,576 entries of 8 bytes, or 8 MiB. The
    // largest count there, 15! in a complete graph, needs more than 32 bits.
    std::vector<std::int64_t> Zahl(Mengen * static_cast<std::size_t>(n), 0);
    const auto Feld = [&](TMaske M, int v) -> std::int64_t& {
      return Zahl[M * static_cast<std::size_t>(n) + static_cast<std::size_t>(v - 1)];
    };
    // Starting only at place 1 counts a cycle once instead of once per starting node.
    Feld(Platzbit(1), 1) = 1;
    // Odd masks are those containing place 1. Adding a node makes the mask larger, so in ascending
    // order an entry is complete before it is read.
    for (TMaske M = 1; M < Mengen; M += 2) {
      for (int v = 1; v <= n; ++v) {
        const std::int64_t z = Feld(M, v);
        if (z == 0) continue;
        for (TMaske m = Nach[v] & Ersteplaetze(n) & ~M; m != 0; m &= m - 1) {
          const int w = std::countr_zero(m) + 1;
          Feld(M | Platzbit(w), w) += z;
        }
      }
    }
    std::int64_t Summe = 0;
    // Only full paths with an arrow back to place 1 count. With three nodes and all six arrows,
    // the ends 2 and 3 give one path each, so the sum is 2: opposite directions are different
    // cycles.
    for (int v = 2; v <= n; ++v) {
      if ((Nach[v] & Platzbit(1)) != 0) Summe += Feld(static_cast<TMaske>(Mengen - 1), v);
    }
    return Summe;
  }
};

// Auf großen Graphen rechnet die Oberfläche die Suche zuerst im Hintergrund (mit Abbrechen) in
// den Vorrat; danach nimmt die Analyse das Ergebnis von dort, statt im Faden der Oberfläche noch
// einmal zu suchen, und die Aufzeichnung hört auf, wenn sie voll ist.
void SucheMitVorrat(TRichtungssuche& S) {
  const bool Gross = MitVorrat(S.G);
  const std::optional<THamiltonvorrat> Bekannt =
      Gross ? Vorrat(S.G).Hamilton : std::optional<THamiltonvorrat>();
  // Must be set before the search, as Schreibe decides by it whether to break off.
  S.RestBekannt = Bekannt.has_value();
  // A known result spares the search only if nothing is recorded; otherwise it runs again to
  // produce the steps.
  if (!Bekannt || S.P != nullptr) {
    try {
      S.Suche(1);
    } catch (const TRichtungssuche::TAufzeichnungVoll&) {
      S.Gefunden = false;  // gleich aus dem Vorrat
    }
  }
  // If the recording did not fill up, the search ran to its end and its own state stands.
  if (Bekannt && (S.P == nullptr || S.P->Voll())) {
    S.Gefunden = Bekannt->Gefunden;
    S.Wege = Bekannt->Wege;
    // The state a completed search would leave: the whole path, or back at place 1 alone. The
    // closing pictures therefore do not depend on where the result came from.
    S.Tiefe = S.Gefunden ? S.n : 1;
    S.Besucht = S.Gefunden ? Ersteplaetze(S.n) : Platzbit(1);
    const std::vector<int>& Pfad = Bekannt->Pfad;
    for (int j = 1; S.Gefunden && j <= S.n && j <= static_cast<int>(Pfad.size()); ++j)
      S.Pfad[j] = Pfad[static_cast<std::size_t>(j - 1)];
    return;
  }
  if (!Gross) return;
  THamiltonvorrat V{S.Gefunden, {}, S.Wege, 0};
  for (int j = 1; S.Gefunden && j <= S.n; ++j)
    V.Pfad.push_back(S.Pfad[j]);
  MerkeHamilton(S.G, V);
}

}  // namespace

THamiltonrichtung HamiltonGerichtet(const TGraph& G, TProtokoll* P) {
  TRichtungssuche S(G, P);
  THamiltonrichtung R;
  R.Grund = S.Vorpruefung();
  // Done even if a reason is already known. Outside this range Anzahl stays empty, which means not
  // counted, not zero.
  if (G.AnzKnoten >= 1 && G.AnzKnoten <= ZaehlbarBis) R.Anzahl = S.Kreise();
  if (!R.Grund.Leer()) {
    if (P != nullptr) {
      TSchritt Sch;
      Sch.Art = TSchrittart::Vorpruefung;
      Sch.Text = {KERN_TEXT("Schritte",
                            "Schon vor der Suche steht fest, dass es keinen Hamiltonkreis gibt "
                            "(der Grund steht am Ende).")};
      Sch.Bild = Grundbild(G);
      P->Neu(std::move(Sch));
    }
    return R;
  }
  S.Pfad[1] = 1;
  S.Tiefe = 1;
  S.Besucht = Platzbit(1);
  // Needs the path seeded above for its picture. RestBekannt is still false here, so this call
  // cannot throw TAufzeichnungVoll, which is caught only around the search.
  S.Schreibe(TSchrittart::Start, 1, 0, 0,
             {KERN_TEXT("Schritte",
                        "Die Suche beginnt bei %1 und geht den Pfeilen nach; von jedem Knoten "
                        "nimmt sie die Nachfolger in der Folge der Liste."),
              {S.Name(1)}});
  SucheMitVorrat(S);
  R.Wege = S.Wege;
  if (P != nullptr && P->Voll()) {
    // Ohne Zahl der ausgelassenen Schritte: aus dem Vorrat ist sie nicht bekannt, und die
    // Aufzeichnung sieht mit und ohne Vorrat gleich aus. Die Wege nennt der Schluss.
    TSchritt Sch;
    Sch.Art = TSchrittart::Ausgelassen;
    Sch.Text = {KERN_TEXT("Schritte",
                          "Hier endet die Aufzeichnung nach %1 Schritten; die Suche ging weiter "
                          "wie beschrieben, ohne jeden Schritt einzeln zu zeigen."),
                {std::to_string(P->Schritte().size())}};
    Sch.Bild = S.Bild(0, 0);
    P->Zusammenfassung(std::move(Sch));
  }
  if (P != nullptr) {
    TSchritt Sch;
    Sch.Art = TSchrittart::Ende;
    Sch.Text = S.Gefunden ? TMeldung{KERN_TEXT("Schritte",
                                               "Die Suche hört beim ersten Kreis auf; sie hat "
                                               "dafür %1 Wege betreten.")}
                          : TMeldung{KERN_TEXT("Schritte",
                                               "Jeder Weg ab %2 ist geprüft (%1 Wege): Keiner "
                                               "besucht alle Knoten und kehrt zurück.")};
    // Serves both texts: %1 is the number of paths, %2 the start, which only the text without a
    // cycle names.
    Sch.Text.Werte = {Zahltext(S.Wege), S.Name(1)};
    Sch.Bild = S.Bild(0, 0);
    P->Schluss(std::move(Sch));
  }
  if (S.Gefunden) {
    for (int j = 1; j <= G.AnzKnoten; ++j) {
      const int a = S.Pfad[j];
      // Wraps from the last place to the first: with 4 nodes, j = 3 gives 4 and j = 4 gives 1.
      // With one node it gives 1 again, the loop.
      const int b = S.Pfad[j % G.AnzKnoten + 1];
      R.Kreis.Anhaengen(TKante{G.Knoten[a], G.Knoten[b]}, {S.Pfeil(a, b), a, b});
    }
  }
  return R;
}
