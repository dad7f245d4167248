/*
 * Splits a graph into its connected parts and finds bridges and cut vertices with one depth-first
 * search, which gives each place a discovery number and a low value. TZerleger runs the search and
 * reports its steps to an observer fixed at compile time: a silent one for the bare result, or
 * TSchreiber, which records text and picture. An edge row joins signs, and a sign can stand on
 * several places, so one row may draw several lines; such rows are decided after the search by
 * leaving them out and counting the parts with TeileOhne. The Zerfall functions use the same count
 * to show what a removal splits.
 */
#include "algorithmen/Zusammenhang.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"

namespace {

// Wie viele Linien eine Kantenzeile im Bild hat: ein Paar verschiedener Plätze je Kombination
// ihrer Zeichen.
int Linienzahl(const TGraph& G, int k) {
  // Only pairs with i < j are visited, so a line counts once. With the signs A, B, B on three
  // places, a row A-B has 2 lines.
  int Zahl = 0;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    for (int j = i + 1; j <= G.AnzKnoten; ++j) {
      if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) ++Zahl;
    }
  }
  return Zahl;
}

// Ob eine andere Zeile dieselben beiden Zeichen verbindet, also dieselben Linien hat.
bool HatZwilling(const TGraph& G, int k) {
  for (int j = 1; j <= G.AnzKanten; ++j) {
    // If row k is left out, the twin still draws the same lines. Neither of the two can then be a
    // bridge.
    if (j != k && Verbindet(G.Kanten[j], G.Kanten[k].Knoten1, G.Kanten[k].Knoten2)) return true;
  }
  return false;
}

// Was die Zerlegung weiß; Beobachter lesen es, ändern es aber nicht.
struct TZerlegestand {
  explicit TZerlegestand(const TGraph& G) : Graph(G), n(G.AnzKnoten) {
    for (int k = 1; k <= G.AnzKanten; ++k) {
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          // Filled in both directions so that Besuche can read the neighbours of v from row v.
          // Pairs with i == j are left out, so loops play no part in the search.
          if (i != j && Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j])) ++Linien[i][j];
        }
      }
    }
  }

  // Only a reference: the graph must outlive the state and must not change during the search.
  const TGraph& Graph;
  int n;
  TFeld<TFeld<int, MaxKnoten>, MaxKnoten> Linien;  // Kantenzeilen zwischen zwei Plätzen
  TFeld<int, MaxKnoten> Entdeckt;                  // 0: noch nicht entdeckt
  // The smallest discovery number that the subtree of a place reaches with at most one line
  // outside the tree; final once Besuche has returned for that place.
  TFeld<int, MaxKnoten> Low;
  // 0 marks a root, which works because places count from 1.
  TFeld<int, MaxKnoten> Vorgaenger;
  TFeld<int, MaxKnoten> Teil;  // Nummer des Teils ab 1
  // Runs on across all parts, so a discovery number occurs only once in the whole graph.
  int Zeit = 0;
  std::vector<int> Pfad;  // der Weg der Tiefensuche von der Wurzel zum aktuellen Platz
  TZerlegung Z;
};

// Die Ereignisse der Zerlegung. Diese Fassung tut nichts; ohne Aufzeichnung streicht der
// Übersetzer jeden Aufruf.
struct TStillerBeobachter {
  // TZerleger calls the observer by its concrete type, so nothing here needs to be virtual. A
  // method that TSchreiber did not define, or defined under another name, would fall back to the
  // empty one without an error.
  void Wurzel(const TZerlegestand& /*S*/, int /*Platz*/) {}
  void Baumkante(const TZerlegestand& /*S*/, int /*Von*/, int /*Nach*/) {}
  void Rueckkante(const TZerlegestand& /*S*/, int /*Von*/, int /*Nach*/, int /*AlterLow*/) {}
  // Nach ist fertig, die Suche ist zurück bei Von; Bruecke: die Linie dazwischen ist eine.
  void Zurueck(const TZerlegestand& /*S*/, int /*Nach*/, int /*Von*/, int /*AlterLow*/,
               int /*Bruecke*/, bool /*NeuerSchnittknoten*/) {}
  void TeilFertig(const TZerlegestand& /*S*/, int /*Wurzel*/, int /*Kinder*/) {}
  void Mehrfachlinie(const TZerlegestand& /*S*/, int /*Kante*/, bool /*Bruecke*/) {}
};

// Der eine Algorithmus; der Beobachter erfährt jeden Schritt.
template <class TBeobachter>
class TZerleger {
 public:
  TZerleger(const TGraph& G, TBeobachter& B) : S(G), B(B) {}

  // Meant for one call per object, because the state is not reset. Low decides cut vertices and
  // single-line rows first; rows with several lines follow, since they need the finished number of
  // parts for comparison.
  TZerlegung Fuehre() {
    const TGraph& G = S.Graph;
    std::vector<bool> Bruecke(static_cast<std::size_t>(G.AnzKanten) + 1, false);
    std::vector<bool> Schnitt(static_cast<std::size_t>(S.n) + 1, false);
    for (int s = 1; s <= S.n; ++s) {
      if (S.Entdeckt[s] != 0) continue;
      // The new part must exist before Entdecke, which appends to the last part and takes the
      // current count as the part's number.
      S.Z.Teile.emplace_back();
      Entdecke(s, 0);
      B.Wurzel(S, s);
      const int Kinder = Besuche(s, Bruecke, Schnitt);
      // The root needs its own rule: nothing is discovered before it in its part, so the Low test
      // would hold for each child. Two children mean that no line joins their subtrees, or the
      // second would have been reached from the first. In a star with root 1 and leaves 2 and 3,
      // Kinder is 2 and 1 is a cut vertex.
      if (Kinder >= 2) Schnitt[static_cast<std::size_t>(s)] = true;
      std::sort(S.Z.Teile.back().begin(), S.Z.Teile.back().end());
      B.TeilFertig(S, s, Kinder);
    }
    for (int i = 1; i <= S.n; ++i) {
      if (Schnitt[static_cast<std::size_t>(i)]) S.Z.Schnittknoten.push_back(i);
    }
    // Eine Zeile mit mehreren Linien fällt mit allen zugleich weg; das sieht Low nicht.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      // Single-line rows were already decided in Besuche, and a row without lines or with a twin
      // cannot split anything.
      if (Linienzahl(G, k) < 2 || HatZwilling(G, k)) continue;
      // Leaving out a row can only raise the number of parts. If the graph has 2 parts and 3
      // remain without row k, k is a bridge; if 2 remain, it is not.
      Bruecke[static_cast<std::size_t>(k)] = TeileOhne(G, k, 0).size() > S.Z.Teile.size();
      B.Mehrfachlinie(S, k, Bruecke[static_cast<std::size_t>(k)]);
    }
    // Collecting by index puts the bridges in ascending order, whatever order the search found
    // them in.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (Bruecke[static_cast<std::size_t>(k)]) S.Z.Bruecken.push_back(k);
    }
    for (int i = 1; i <= S.n; ++i) {
      // The result counts from 0: place i stands at index i - 1.
      S.Z.Entdeckt.push_back(S.Entdeckt[i]);
      S.Z.Low.push_back(S.Low[i]);
      S.Z.Vorgaenger.push_back(S.Vorgaenger[i]);
    }
    return S.Z;
  }

 private:
  TZerlegestand S;
  TBeobachter& B;

  void Entdecke(int v, int Von) {
    // Counting up first makes 1 the smallest number, so 0 stays free for undiscovered places. Low
    // starts at the place's own number and can only fall from there.
    S.Entdeckt[v] = S.Low[v] = ++S.Zeit;
    S.Vorgaenger[v] = Von;
    S.Teil[v] = static_cast<int>(S.Z.Teile.size());
    S.Z.Teile.back().push_back(v);
    // Besuche takes this entry off again at its end, so each Entdecke must be followed by exactly
    // one Besuche for the same place.
    S.Pfad.push_back(v);
  }

  // Gibt die Zahl der Kinder im Baum zurück.
  int Besuche(int v, std::vector<bool>& Bruecke, std::vector<bool>& Schnitt) {
    int Kinder = 0;
    // Ascending order makes the tree, the numbers and the recorded steps the same on each run. The
    // recursion goes one level deeper per tree edge, at most as deep as the graph has places.
    for (int w = 1; w <= S.n; ++w) {
      if (w == v || S.Linien[v][w] == 0) continue;
      if (S.Entdeckt[w] == 0) {
        ++Kinder;
        // Comes before the report, so the observer already sees the number and predecessor of w.
        Entdecke(w, v);
        B.Baumkante(S, v, w);
        Besuche(w, Bruecke, Schnitt);
        const int Alt = S.Low[v];
        // Passes on what the subtree of w reaches. In the triangle 1, 2, 3 the line from 3 to 1
        // sets Low[3] to 1; on the way back Low[2] becomes 1 as well, so there is neither a bridge
        // nor a cut vertex.
        S.Low[v] = std::min(S.Low[v], S.Low[w]);
        // Low[w] > Entdeckt[v]: die Linie vw ist die einzige; nur eine Zeile mit genau dieser
        // einen Linie ist damit eine Brücke, sonst entscheidet das Weglassen am Ende.
        int Linie = 0;
        // On the path 1-2-3, Low[3] = 3 is greater than Entdeckt[2] = 2, so nothing from 3 gets
        // back to 2 except this line. With two rows between them, the second would have lowered
        // Low[3] to 2 and the test would fail.
        if (S.Low[w] > S.Entdeckt[v]) {
          const int k = ErsteKante(S.Graph, S.Graph.Knoten[v], S.Graph.Knoten[w]);
          if (Linienzahl(S.Graph, k) == 1) {
            Linie = k;
            Bruecke[static_cast<std::size_t>(k)] = true;
          }
        }
        bool Neu = false;
        if (S.Vorgaenger[v] != 0 && S.Low[w] >= S.Entdeckt[v] &&
            !Schnitt[static_cast<std::size_t>(v)]) {
          Schnitt[static_cast<std::size_t>(v)] = true;
          Neu = true;
        }
        B.Zurueck(S, w, v, Alt, Linie, Neu);
      } else if (S.Entdeckt[w] < S.Entdeckt[v] && (w != S.Vorgaenger[v] || S.Linien[v][w] >= 2)) {
        // Reached only for places discovered earlier, so such a line counts from its later end
        // alone. The predecessor counts only when at least two rows join the pair; otherwise the
        // tree edge itself would pass for a way back and hide each bridge.
        const int Alt = S.Low[v];
        // Takes the discovery number of w, not its Low. Low[w] may already lead past w, and using
        // it would hide that w is a cut vertex.
        S.Low[v] = std::min(S.Low[v], S.Entdeckt[w]);
        B.Rueckkante(S, v, w, Alt);
      }
    }
    // Taken off only after all neighbours, so that the reports in the loop show v still on the
    // path.
    S.Pfad.pop_back();
    return Kinder;
  }
};

// Schreibt die Schritte auf: jeder mit Satz und Bild, die Tabelle Knoten | Entdeckt | Low |
// Vorgänger mit der Zeile des aktuellen Platzes, in der Tafel der Weg der Suche und was sie
// bisher gefunden hat.
class TSchreiber : public TStillerBeobachter {
 public:
  // Rows and places count from 1, so 0, 0 leaves nothing out. A graph without places has no parts
  // and also counts as whole.
  TSchreiber(TProtokoll& P, const TGraph& G) : P(P), Ganz(TeileOhne(G, 0, 0).size() <= 1) {}

  void Wurzel(const TZerlegestand& S, int s) {
    Schreibe(S, TSchrittart::Start, s, 0,
             {KERN_TEXT("Schritte",
                        "Neuer Teil ab %1, dem ersten unentdeckten Knoten: Entdeckt(%1) = "
                        "Low(%1) = %2."),
              {Platzname(S.Graph, s), std::to_string(S.Entdeckt[s])}});
  }

  void Baumkante(const TZerlegestand& S, int v, int w) {
    const TGraph& G = S.Graph;
    Schreibe(
        S, TSchrittart::Entdeckt, w, ErsteKante(G, G.Knoten[v], G.Knoten[w]),
        {KERN_TEXT("Schritte", "Von %1 über %2 nach %3: Baumkante. Entdeckt(%3) = Low(%3) = %4."),
         {Platzname(G, v), Zeichenname(G.Knoten[v]) + Zeichenname(G.Knoten[w]), Platzname(G, w),
          std::to_string(S.Entdeckt[w])}},
        v);
  }

  void Rueckkante(const TZerlegestand& S, int v, int w, int Alt) {
    const TGraph& G = S.Graph;
    // The entries fill %1 to %6 in this order for all four texts; the two in which Low stays do
    // not use %6.
    const std::vector<std::string> W{
        Platzname(G, v),     Zeichenname(G.Knoten[v]) + Zeichenname(G.Knoten[w]),
        Platzname(G, w),     std::to_string(S.Entdeckt[w]),
        std::to_string(Alt), std::to_string(S.Low[v])};
    // The search reports the predecessor only when a second row joins the pair, which is why the
    // text speaks of a second edge.
    const bool Vorgaenger = w == S.Vorgaenger[v];
    TMeldung Text;
    if (Vorgaenger && S.Low[v] < Alt) {
      Text = {KERN_TEXT("Schritte",
                        "Eine zweite Kante %2 führt von %1 zurück zu seinem Vorgänger %3 mit "
                        "Entdeckt(%3) = %4: Low(%1) sinkt von %5 auf %6."),
              W};
    } else if (Vorgaenger) {
      Text = {KERN_TEXT("Schritte",
                        "Eine zweite Kante %2 führt von %1 zurück zu seinem Vorgänger %3 mit "
                        "Entdeckt(%3) = %4: Low(%1) bleibt %5."),
              W};
    } else if (S.Low[v] < Alt) {
      Text = {KERN_TEXT("Schritte",
                        "%2 führt von %1 zurück zum schon entdeckten %3 mit Entdeckt(%3) = %4: "
                        "Low(%1) sinkt von %5 auf %6."),
              W};
    } else {
      Text = {KERN_TEXT("Schritte",
                        "%2 führt von %1 zurück zum schon entdeckten %3 mit Entdeckt(%3) = %4: "
                        "Low(%1) bleibt %5."),
              W};
    }
    Schreibe(S, TSchrittart::Uebersprungen, v, ErsteKante(G, G.Knoten[v], G.Knoten[w]),
             std::move(Text), w);
  }

  void Zurueck(const TZerlegestand& S, int w, int v, int Alt, int Bruecke, bool Schnitt) {
    const TGraph& G = S.Graph;
    const std::vector<std::string> W{Platzname(G, w), std::to_string(S.Low[w]), Platzname(G, v),
                                     std::to_string(Alt), std::to_string(S.Entdeckt[v])};
    // Low[v] is already updated when this runs, so the comparison with the old value chooses
    // between falling and staying. One return can give up to three steps: this one, then a bridge,
    // then a cut vertex.
    Schreibe(S, TSchrittart::Rueckkehr, v, ErsteKante(G, G.Knoten[v], G.Knoten[w]),
             S.Low[v] < Alt ? TMeldung{KERN_TEXT("Schritte",
                                                 "%1 ist fertig mit Low(%1) = %2. Zurück bei "
                                                 "%3: Low(%3) sinkt von %4 auf %2."),
                                       W}
                            : TMeldung{KERN_TEXT("Schritte",
                                                 "%1 ist fertig mit Low(%1) = %2. Zurück bei "
                                                 "%3: Low(%3) bleibt %4."),
                                       W},
             w);
    if (Bruecke != 0) {
      // Entered before Schreibe, because the picture lists the findings so far and should include
      // this one.
      Bruecken.push_back(Bruecke);
      std::vector<std::string> WB = W;
      // Continues the shared list: the bridge becomes %6 and the pieces %7. In the cut vertex text
      // below, %6 stands for the pieces instead.
      WB.push_back(Kantenname(G, Bruecke));
      WB.push_back(Platzmengen(G, ZerfallOhneKante(G, Bruecke)));
      Schreibe(S, TSchrittart::Gefunden, v, Bruecke,
               Ganz ? TMeldung{KERN_TEXT("Schritte",
                                         "Low(%1) = %2 > Entdeckt(%3) = %5: Aus "
                                         "dem Teilbaum ab %1 führt außer %6 keine Kante zu %3 "
                                         "oder weiter zurück. %6 ist eine Brücke: Ohne %6 "
                                         "zerfällt der Graph in %7."),
                               WB}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Low(%1) = %2 > Entdeckt(%3) = %5: Aus "
                                         "dem Teilbaum ab %1 führt außer %6 keine Kante zu %3 "
                                         "oder weiter zurück. %6 ist eine Brücke: Ohne %6 "
                                         "zerfällt ihr Teil in %7."),
                               WB},
               w);
    }
    if (Schnitt) {
      Schnittknoten.push_back(v);
      std::vector<std::string> WS = W;
      WS.push_back(Platzmengen(G, ZerfallOhnePlatz(G, v)));
      Schreibe(S, TSchrittart::Gefunden, v, 0,
               Ganz ? TMeldung{KERN_TEXT("Schritte",
                                         "Low(%1) = %2 ≥ Entdeckt(%3) = %5: Aus dem "
                                         "Teilbaum ab %1 führt keine Kante an %3 "
                                         "vorbei weiter zurück. %3 ist ein Schnittknoten: Ohne "
                                         "%3 zerfällt der Graph in %6."),
                               WS}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Low(%1) = %2 ≥ Entdeckt(%3) = %5: Aus dem "
                                         "Teilbaum ab %1 führt keine Kante an %3 "
                                         "vorbei weiter zurück. %3 ist ein Schnittknoten: Ohne "
                                         "%3 zerfällt sein Teil in %6."),
                               WS},
               w);
    }
  }

  void TeilFertig(const TZerlegestand& S, int s, int Kinder) {
    const TGraph& G = S.Graph;
    if (Kinder < 2) {
      Schreibe(S, TSchrittart::Gefunden, s, 0,
               {KERN_TEXT("Schritte",
                          "Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat höchstens ein Kind "
                          "im Baum und ist darum kein Schnittknoten."),
                {Platzname(G, s), Platzmengen(G, {S.Z.Teile.back()})}});
      return;
    }
    // The root is entered here because Zurueck never reports it as a cut vertex.
    Schnittknoten.push_back(s);
    const std::vector<std::string> W{Platzname(G, s), Platzmengen(G, {S.Z.Teile.back()}),
                                     std::to_string(Kinder),
                                     Platzmengen(G, ZerfallOhnePlatz(G, s))};
    Schreibe(S, TSchrittart::Gefunden, s, 0,
             Ganz ? TMeldung{KERN_TEXT("Schritte",
                                       "Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat %3 "
                                       "Kinder im Baum, und zwischen ihren Teilbäumen gibt es "
                                       "keine Kante: %1 ist ein Schnittknoten. Ohne %1 zerfällt "
                                       "der Graph in %4."),
                             W}
                  : TMeldung{KERN_TEXT("Schritte",
                                       "Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat %3 "
                                       "Kinder im Baum, und zwischen ihren Teilbäumen gibt es "
                                       "keine Kante: %1 ist ein Schnittknoten. Ohne %1 zerfällt "
                                       "sein Teil in %4."),
                             W});
  }

  void Mehrfachlinie(const TZerlegestand& S, int k, bool Bruecke) {
    const TGraph& G = S.Graph;
    if (!Bruecke) {
      // The current place is 0 because the decision concerns a row and not a place; Bild then
      // highlights only the edge.
      Schreibe(S, TSchrittart::Abgelehnt, 0, k,
               {KERN_TEXT("Schritte",
                          "Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen auf mehreren "
                          "Plätzen steht; Low prüft nur einzelne Linien. Ohne %1 hängt ihr Teil "
                          "noch zusammen: %1 ist keine Brücke."),
                {Kantenname(G, k)}});
      return;
    }
    Bruecken.push_back(k);
    const std::vector<std::string> W{Kantenname(G, k), Platzmengen(G, ZerfallOhneKante(G, k))};
    Schreibe(S, TSchrittart::Gefunden, 0, k,
             Ganz ? TMeldung{KERN_TEXT("Schritte",
                                       "Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen "
                                       "auf mehreren Plätzen steht; Low prüft nur einzelne "
                                       "Linien. %1 ist eine Brücke: Ohne %1 zerfällt der Graph "
                                       "in %2."),
                             W}
                  : TMeldung{KERN_TEXT("Schritte",
                                       "Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen "
                                       "auf mehreren Plätzen steht; Low prüft nur einzelne "
                                       "Linien. %1 ist eine Brücke: Ohne %1 zerfällt ihr Teil in "
                                       "%2."),
                             W});
  }

 private:
  TProtokoll& P;
  bool Ganz;  // der Graph hängt zusammen; dann zerfällt "der Graph", sonst "ihr Teil"
  std::vector<int> Bruecken;       // bisher gefunden, in ihrer Folge
  std::vector<int> Schnittknoten;  // ebenso

  void Schreibe(const TZerlegestand& S, TSchrittart Art, int Aktuell, int Kante, TMeldung Text,
                int Zweiter = 0) {
    // Saves building the picture when the protocol takes no step. The lists of findings still
    // grow, since the callers fill them beforehand.
    if (!P.NimmtAuf()) return;
    TSchritt Schritt;
    Schritt.Art = Art;
    Schritt.Von = Aktuell;
    Schritt.Nach = Zweiter;
    Schritt.Kante = Kante;
    Schritt.Text = std::move(Text);
    Schritt.Bild = Bild(S, Aktuell, Kante);
    P.Neu(std::move(Schritt));
  }

  // Teile in ihren Farben, soweit entdeckt; Baumkanten betont; die Tabelle der Suche.
  TBildzustand Bild(const TZerlegestand& S, int Aktuell, int Kante) const {
    const TGraph& G = S.Graph;
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "Baumkante")};
    // Colour 0 stays with undiscovered places, because part numbers start at 1.
    B.Farben.assign(static_cast<std::size_t>(S.n), 0);
    std::vector<int> Entdeckt;
    std::vector<int> Low;
    std::vector<int> Vorgaenger;
    for (int i = 1; i <= S.n; ++i) {
      Entdeckt.push_back(S.Entdeckt[i]);
      Low.push_back(S.Low[i]);
      Vorgaenger.push_back(S.Vorgaenger[i]);
      if (S.Entdeckt[i] == 0) continue;
      const auto z = static_cast<std::size_t>(i - 1);
      B.Farben[z] = S.Teil[i];
      B.Knoten[z] = TKnotenart::Besucht;
      if (S.Vorgaenger[i] != 0) {
        // A place's tree edge is looked up again through its predecessor, so the picture needs no
        // list of tree edges of its own.
        const int k = ErsteKante(G, G.Knoten[S.Vorgaenger[i]], G.Knoten[i]);
        if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
      }
    }
    // Set after the loop, or the current place and edge would be overwritten as visited and
    // emphasised.
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    B.Tabelle = Suchtabelle(G, Entdeckt, Low, Vorgaenger);
    B.Tabelle.Markiert = Aktuell;
    B.Daten = {{KERN_TEXT("Schritte", "Weg der Suche: %1"), {Platznamen(G, S.Pfad)}},
               {KERN_TEXT("Schritte", "Brücken: %1"), {Kantennamen(G, Bruecken)}},
               {KERN_TEXT("Schritte", "Schnittknoten: %1"), {Platznamen(G, Schnittknoten)}}};
    return B;
  }
};

}  // namespace

TTabelle Suchtabelle(const TGraph& G, const std::vector<int>& Entdeckt, const std::vector<int>& Low,
                     const std::vector<int>& Vorgaenger) {
  TTabelle T;
  T.Kopf = {{KERN_TEXT("Schritte", "Knoten")},
            {KERN_TEXT("Schritte", "Entdeckt")},
            {KERN_TEXT("Schritte", "Low")},
            {KERN_TEXT("Schritte", "Vorgänger")}};
  T.Arten = {TSpaltenart::Wert, TSpaltenart::Wert, TSpaltenart::Wert, TSpaltenart::Vorgaenger};
  for (std::size_t z = 0; z < Entdeckt.size(); ++z) {
    const int i = static_cast<int>(z) + 1;
    // An undiscovered place gets empty cells instead of zeros. A root shows its numbers and a dash
    // as predecessor, so the two cases can be told apart.
    const bool Da = Entdeckt[z] != 0;
    T.Zeilen.push_back({Platzname(G, i), Da ? std::to_string(Entdeckt[z]) : "",
                        Da ? std::to_string(Low[z]) : "",
                        !Da                  ? ""
                        : Vorgaenger[z] != 0 ? Platzname(G, Vorgaenger[z])
                                             : "\u2013"});
  }
  return T;
}

TZerlegung Zerlege(const TGraph& G, TProtokoll* P) {
  if (P == nullptr) {
    // Needs a name, because TZerleger keeps only a reference to it. Observers get the state as
    // const, so both branches give the same result.
    TStillerBeobachter Still;
    return TZerleger<TStillerBeobachter>(G, Still).Fuehre();
  }
  TSchreiber Schreiber(*P, G);
  return TZerleger<TSchreiber>(G, Schreiber).Fuehre();
}

std::vector<std::vector<int>> TeileOhne(const TGraph& G, int OhneKante, int OhnePlatz) {
  const int n = G.AnzKnoten;
  // Union-find over the places: at first each is its own root, and each line joins two groups.
  // Index 0 stays unused.
  std::vector<int> Wurzel(static_cast<std::size_t>(n) + 1);
  std::iota(Wurzel.begin(), Wurzel.end(), 0);
  const auto Finde = [&Wurzel](int x) {
    // Hangs each visited place onto its grandparent, which shortens later searches. With the chain
    // 1 to 2 to 3, Finde(1) sets Wurzel[1] to 3 and returns 3.
    while (Wurzel[static_cast<std::size_t>(x)] != x)
      x = Wurzel[static_cast<std::size_t>(x)] =
          Wurzel[static_cast<std::size_t>(Wurzel[static_cast<std::size_t>(x)])];
    return x;
  };
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (k == OhneKante) continue;
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        // The omitted place joins nothing, so places linked only through it stay apart.
        if (i == OhnePlatz || j == OhnePlatz) continue;
        if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j]))
          Wurzel[static_cast<std::size_t>(Finde(i))] = Finde(j);
      }
    }
  }
  std::vector<std::vector<int>> Teile;
  std::vector<int> Nummer(static_cast<std::size_t>(n) + 1, -1);
  for (int i = 1; i <= n; ++i) {
    if (i == OhnePlatz) continue;
    // A reference, so that numbering a new part is also remembered for the later places with the
    // same root.
    int& Nr = Nummer[static_cast<std::size_t>(Finde(i))];
    if (Nr < 0) {
      Nr = static_cast<int>(Teile.size());
      Teile.emplace_back();
    }
    Teile[static_cast<std::size_t>(Nr)].push_back(i);
  }
  return Teile;
}

namespace {

// Die Teile ohne etwas, die zum alten Teil von Platz gehören.
std::vector<std::vector<int>> ImTeilVon(const TGraph& G, int Platz,
                                        std::vector<std::vector<int>> Ohne) {
  std::vector<int> Alt;
  // Searches the unchanged graph, because an omitted place no longer appears in Ohne and its old
  // part could not be found there.
  for (const auto& T : TeileOhne(G, 0, 0)) {
    if (std::find(T.begin(), T.end(), Platz) != T.end()) Alt = T;
  }
  // One place per piece is enough: a removal only splits, so a piece lies wholly inside one old
  // part. Pieces are never empty, which front() relies on.
  std::erase_if(Ohne, [&Alt](const std::vector<int>& T) {
    return std::find(Alt.begin(), Alt.end(), T.front()) == Alt.end();
  });
  return Ohne;
}

}  // namespace

std::vector<std::vector<int>> ZerfallOhneKante(const TGraph& G, int Kante) {
  int Platz = 0;
  // Any place with one of the two signs will do: where both occur, the row joins all their places
  // into one part.
  for (int i = 1; i <= G.AnzKnoten && Platz == 0; ++i) {
    const TKante& K = G.Kanten[Kante];
    if (K.Knoten1 == G.Knoten[i] || K.Knoten2 == G.Knoten[i]) Platz = i;
  }
  // Without such a place the row draws no line, so there is no part to split.
  if (Platz == 0) return {};
  return ImTeilVon(G, Platz, TeileOhne(G, Kante, 0));
}

std::vector<std::vector<int>> ZerfallOhnePlatz(const TGraph& G, int Platz) {
  // On the path 1-2-3 with a separate place 4, leaving out 2 gives {1}, {3} and {4}; {4} is
  // dropped because it was not in the part of 2.
  return ImTeilVon(G, Platz, TeileOhne(G, 0, Platz));
}
