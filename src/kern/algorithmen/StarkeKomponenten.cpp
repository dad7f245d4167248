/*
 * Splits a directed graph into its strongly connected components by one depth-first search that
 * keeps a node stack beside the recursion. The public function builds a single-use search object
 * and runs it: the outer loop starts a search at each node still without a number, and the
 * recursion numbers nodes, lowers Low and pops a component whenever a node turns out to be its
 * root. Numbers, Low values, stack and found components are shared members from which the step
 * pictures are drawn, so each state change comes before the step that reports it.
 */
#include "algorithmen/StarkeKomponenten.h"

#include <algorithm>
#include <bit>
#include <string>

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "graph/Nachbarschaft.h"

namespace {

class TTarjan {
 public:
  // Members initialise in declaration order, so n has to stay declared above the vectors that take
  // their size from it. A 0 in Entdeckt means undiscovered, which works because numbering starts
  // at 1.
  TTarjan(const TGraph& G, TProtokoll* P)
      : G(G),
        n(G.AnzKnoten),
        Nach(Nachbarmasken(G)),
        P(P),
        Entdeckt(static_cast<std::size_t>(n), 0),
        Low(static_cast<std::size_t>(n), 0),
        AufStapel(static_cast<std::size_t>(n), false) {}

  TStarkeZerlegung Fuehre() {
    Schreibe(TSchrittart::Start, 0, 0, 0,
             {KERN_TEXT("Schritte",
                        "Tarjan: Eine Tiefensuche entlang der Pfeile gibt jedem Knoten eine "
                        "Entdeckungsnummer und legt ihn auf den Stapel. Low ist die kleinste "
                        "Nummer, die er über Pfeile zu Knoten erreicht, die noch auf dem Stapel "
                        "liegen. Ist Low gleich seiner Nummer, bildet alles bis zu ihm auf dem "
                        "Stapel eine starke Komponente.")});
    for (int s = 1; s <= n; ++s) {
      if (Nummer(s) != 0) continue;
      // Besuche expects a node that already has its number and lies on the stack, so Entdecke runs
      // first, here as in the recursion.
      Entdecke(s);
      Schreibe(TSchrittart::Start, s, 0, 0,
               {KERN_TEXT("Schritte",
                          "%1 ist noch unentdeckt: eine Suche beginnt dort, %1 bekommt die "
                          "Nummer %2 und kommt auf den Stapel."),
                {Name(s), std::to_string(Nummer(s))}});
      Besuche(s);
    }
    TStarkeZerlegung Z;
    // Each component is already sorted and no place is in two of them, so the lexicographic
    // comparison is decided by the first place: {4}, {1, 3}, {2} becomes {1, 3}, {2}, {4}.
    // Komponente must be filled after this, since its numbers are positions in the sorted list.
    std::sort(Gefunden.begin(), Gefunden.end());
    Z.Komponenten = Gefunden;
    Z.Komponente.assign(static_cast<std::size_t>(n), 0);
    for (std::size_t c = 0; c < Z.Komponenten.size(); ++c) {
      for (const int v : Z.Komponenten[c])
        Z.Komponente[static_cast<std::size_t>(v - 1)] = static_cast<int>(c) + 1;
    }
    Z.Entdeckt = Entdeckt;
    Z.Low = Low;
    return Z;
  }

 private:
  const TGraph& G;
  int n;
  TNachbarmasken Nach;
  TProtokoll* P;
  std::vector<int> Entdeckt;
  std::vector<int> Low;
  std::vector<bool> AufStapel;
  std::vector<int> Stapel;
  std::vector<std::vector<int>> Gefunden;
  int Zaehler = 0;

  int& Nummer(int v) { return Entdeckt[static_cast<std::size_t>(v - 1)]; }
  int& Niedrig(int v) { return Low[static_cast<std::size_t>(v - 1)]; }
  [[nodiscard]] std::string Name(int v) const { return Platzname(G, v); }
  [[nodiscard]] int Pfeil(int v, int w) const { return ErsteKante(G, G.Knoten[v], G.Knoten[w]); }

  void Entdecke(int v) {
    Nummer(v) = Niedrig(v) = ++Zaehler;
    Stapel.push_back(v);
    AufStapel[static_cast<std::size_t>(v - 1)] = true;
  }

  void Besuche(int v) {
    // Takes the set bits from the lowest up: m &= m - 1 clears the bit just handled, so a mask
    // 0b0110 yields w = 2, then w = 3.
    for (TMaske m = Nach[v] & Ersteplaetze(n); m != 0; m &= m - 1) {
      const int w = std::countr_zero(m) + 1;
      const int k = Pfeil(v, w);
      if (Nummer(w) == 0) {
        Entdecke(w);
        Schreibe(TSchrittart::Entdeckt, v, w, k,
                 {KERN_TEXT("Schritte",
                            "Von %1 über %2 nach %3: %3 bekommt die Nummer %4 und kommt auf den "
                            "Stapel."),
                  {Name(v), Kantenname(G, k), Name(w), std::to_string(Nummer(w))}});
        Besuche(w);
        const int Vorher = Niedrig(v);
        Niedrig(v) = std::min(Niedrig(v), Niedrig(w));
        Schreibe(
            TSchrittart::Rueckkehr, v, w, k,
            Niedrig(v) < Vorher
                ? TMeldung{KERN_TEXT("Schritte",
                                     "Zurück von %1 nach %2: Low von %2 wird %3, das Low "
                                     "von %1."),
                           {Name(w), Name(v), std::to_string(Niedrig(v))}}
                : TMeldung{KERN_TEXT("Schritte", "Zurück von %1 nach %2: Low von %2 bleibt %3."),
                           {Name(w), Name(v), std::to_string(Niedrig(v))}});
      } else if (AufStapel[static_cast<std::size_t>(w - 1)]) {
        // Uses the number of w, not its Low. With arrows 1→2→3→1, node 3 gets Low 1 here, node 2
        // takes over that 1 on the way back, and only node 1 ends with Low equal to its number. A
        // loop at v changes nothing, as Low never exceeds the node's own number.
        const int Vorher = Niedrig(v);
        Niedrig(v) = std::min(Niedrig(v), Nummer(w));
        Schreibe(TSchrittart::Uebersprungen, v, w, k,
                 Niedrig(v) < Vorher
                     ? TMeldung{KERN_TEXT("Schritte",
                                          "Der Pfeil %1 führt zu %2, das noch auf dem Stapel "
                                          "liegt: Low von %3 wird %4."),
                                {Kantenname(G, k), Name(w), Name(v), std::to_string(Niedrig(v))}}
                     : TMeldung{KERN_TEXT("Schritte",
                                          "Der Pfeil %1 führt zu %2, das noch auf dem Stapel "
                                          "liegt: Low von %3 bleibt %4."),
                                {Kantenname(G, k), Name(w), Name(v), std::to_string(Niedrig(v))}});
      } else {
        // w has a number but has left the stack, so no path leads from it back to v. Taking its
        // number into Low could keep v from being recognised as the root of its own component.
        Schreibe(TSchrittart::Uebersprungen, v, w, k,
                 {KERN_TEXT("Schritte",
                            "Der Pfeil %1 führt zu %2, das schon zu einer fertigen Komponente "
                            "gehört: übergangen."),
                  {Kantenname(G, k), Name(w)}});
      }
    }
    // With a smaller Low, v belongs to a component whose root was discovered earlier; it stays on
    // the stack until that root collects it.
    if (Niedrig(v) != Nummer(v)) return;
    std::vector<int> Teil;
    // 0 is no place, so the loop runs at least once; it ends after v itself is popped. v is still
    // on the stack here, so back() never meets an empty one.
    for (int w = 0; w != v;) {
      w = Stapel.back();
      Stapel.pop_back();
      AufStapel[static_cast<std::size_t>(w - 1)] = false;
      Teil.push_back(w);
    }
    std::sort(Teil.begin(), Teil.end());
    Gefunden.push_back(Teil);
    Schreibe(TSchrittart::Gefunden, v, 0, 0,
             {KERN_TEXT("Schritte",
                        "Low von %1 ist gleich seiner Nummer %2: Vom Stapel bis %1 kommt die "
                        "starke Komponente %3."),
              {Name(v), std::to_string(Nummer(v)),
               std::string("{").append(Platznamen(G, Teil)).append("}")}});
  }

  void Schreibe(TSchrittart Art, int Von, int NachPlatz, int Kante, TMeldung Text) {
    if (P == nullptr || !P->NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Von = Von;
    S.Nach = NachPlatz;
    S.Kante = Kante;
    S.Text = std::move(Text);
    S.Bild = Bild(Art == TSchrittart::Entdeckt ? NachPlatz : Von, Kante);
    P->Neu(std::move(S));
  }

  // Die Komponenten so weit in ihren Farben, die Knoten auf dem Stapel besucht, der aktuelle,
  // und die Tafel Knoten | Entdeckt | Low | auf dem Stapel.
  [[nodiscard]] TBildzustand Bild(int Aktuell, int Kante) const {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "angesehener Pfeil")};
    B.Farben.assign(static_cast<std::size_t>(n), 0);
    for (std::size_t c = 0; c < Gefunden.size(); ++c) {
      for (const int v : Gefunden[c])
        B.Farben[static_cast<std::size_t>(v - 1)] = static_cast<int>(c) + 1;
    }
    for (const int v : Stapel)
      B.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Besucht;
    // Painted last, over Besucht, as the current node can be on the stack itself; 0 stands for no
    // current node.
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    B.Tabelle.Kopf = {{KERN_TEXT("Schritte", "Knoten")},
                      {KERN_TEXT("Schritte", "Entdeckt")},
                      {KERN_TEXT("Schritte", "Low")},
                      {KERN_TEXT("Schritte", "auf dem Stapel")}};
    B.Tabelle.Arten = {TSpaltenart::Wert, TSpaltenart::Wert, TSpaltenart::Wert,
                       TSpaltenart::Fertig};
    for (int i = 1; i <= n; ++i) {
      const auto z = static_cast<std::size_t>(i - 1);
      const bool Da = Entdeckt[z] != 0;
      B.Tabelle.Zeilen.push_back({Name(i), Da ? std::to_string(Entdeckt[z]) : "",
                                  Da ? std::to_string(Low[z]) : "", AufStapel[z] ? "\u2713" : ""});
    }
    B.Tabelle.Markiert = Aktuell;
    B.Daten = {{KERN_TEXT("Schritte", "Stapel (unten … oben): %1"), {Platznamen(G, Stapel)}},
               {KERN_TEXT("Schritte", "Starke Komponenten: %1"), {Platzmengen(G, Gefunden)}}};
    return B;
  }
};

}  // namespace

TStarkeZerlegung StarkeKomponenten(const TGraph& G, TProtokoll* P) {
  return TTarjan(G, P).Fuehre();
}
