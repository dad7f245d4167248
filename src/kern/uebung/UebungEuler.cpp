/*
 * Lets a learner walk an Euler circuit or an Euler trail edge by edge and judges each step before
 * it is taken. A factory first turns away graphs without edges or without the wanted walk, then
 * builds a TEulerpruefer, whose flag Offen separates trail from circuit. After construction only
 * Ziehe changes the state, and it relies on the move having passed Pruefe in that same state. Both
 * read the direction of an edge through Richtung, so judgement and move agree. The tasks at the
 * end tie sheet texts and factories to their keys.
 */
#include <string>
#include <vector>

#include "algorithmen/Eulerlage.h"
#include "analysen/Begruendung.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Eulerkreis und Eulerweg: Der Schüler geht Kante für Kante. Erlaubt ist jede freie Kante am
// aktuellen Knoten, nach der alle übrigen Kanten noch erreichbar sind (die Brückenregel von
// Fleury, genau gefasst); dann lässt sich der Weg immer zu Ende gehen, sonst nie.
class TEulerpruefer final : public TPruefer {
 public:
  // The tables count from 1 like the edges and places of G, hence the sizes with + 1; slot 0 stays
  // idle. Degrees and the list of odd nodes must be complete before IstAnfang is asked, because it
  // reads both.
  TEulerpruefer(const TGraph& Graph, const TAufruf& A, bool Offen) : TPruefer(Graph), Offen(Offen) {
    const auto n = static_cast<std::size_t>(G.AnzKanten) + 1;
    Ende1.assign(n, 0);
    Ende2.assign(n, 0);
    Benutzt.assign(n, false);
    Grad.assign(static_cast<std::size_t>(G.AnzKnoten) + 1, 0);
    for (int k = 1; k <= G.AnzKanten; ++k) {
      Ende1[Index(k)] = EindeutigerPlatz(G, G.Kanten[k].Knoten1);
      Ende2[Index(k)] = EindeutigerPlatz(G, G.Kanten[k].Knoten2);
      // A loop has both ends at the same place, so the two increments hit one entry and the parity
      // stays right. The triangle AB, BC, CA gives the degrees 2, 2, 2 and leaves Ungerade empty.
      ++Grad[Index(Ende1[Index(k)])];
      ++Grad[Index(Ende2[Index(k)])];
    }
    for (int p = 1; p <= G.AnzKnoten; ++p) {
      if (Grad[Index(p)] % 2 != 0) Ungerade.push_back(p);
    }
    // A requested start counts only if the walk can begin there, otherwise the loop takes the
    // first suitable place. With the edges AB, AC and twice BC the degrees are 2, 3, 3; for a
    // trail a request for A yields 0 here and the loop picks B.
    Start = A.Start >= 1 && IstAnfang(A.Start) ? A.Start : 0;
    for (int p = 1; Start == 0 && p <= G.AnzKnoten; ++p) {
      if (IstAnfang(p)) Start = p;
    }
    Aktuell = Start;
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    if (!Offen) {
      return {KERN_TEXT("Uebung",
                        "Finde einen Eulerkreis: Klicke die Kanten der Reihe nach an oder tippe "
                        "sie ein (etwa AB). Der Kreis beginnt bei %1; einen anderen Anfang wählst "
                        "du vor der ersten Kante mit einem Klick auf einen Knoten."),
              {Name(Start)}};
    }
    // A graph with an Euler trail has either no odd node or exactly two, and the factory has made
    // sure of the trail. That is why the text after this branch can say that all degrees are even.
    if (Ungerade.size() == 2) {
      return {KERN_TEXT("Uebung",
                        "Finde einen Eulerweg: Er benutzt jede Kante genau einmal und beginnt bei "
                        "einem der beiden Knoten ungeraden Grades, %1 oder %2. Klicke die Kanten "
                        "der Reihe nach an oder tippe sie ein (etwa AB)."),
              {Name(Ungerade[0]), Name(Ungerade[1])}};
    }
    return {KERN_TEXT("Uebung",
                      "Finde einen Eulerweg: Er benutzt jede Kante genau einmal. Alle Knoten "
                      "haben geraden Grad, also endet er, wo er beginnt. Klicke die Kanten der "
                      "Reihe nach an oder tippe sie ein (etwa AB)."),
            {}};
  }

  // Judges a move without changing anything. The order of the tests matters: a number outside 1 to
  // AnzKanten is read as a click on a node, a used edge is turned away before a direction is
  // sought for it, and Uebrig needs the starting end that only Richtung supplies.
  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    if (Z.Kante < 1 || Z.Kante > G.AnzKanten) return PruefeKnoten(Z.Platz);
    const int k = Z.Kante;
    if (Benutzt[Index(k)]) {
      return {false, {KERN_TEXT("Uebung", "%1 ist schon benutzt."), {Kantenname(G, k)}}, true};
    }
    const TRichtung R = Richtung(Z);
    if (R.Von == 0) return {false, R.Einwand, true};
    // Example with the edges AB, BC, CA, AD, DE, EA after the step from B to A: going on to C
    // reaches only C and B, so AD, DE and EA come back and the step is refused. Going to D instead
    // leaves nothing behind.
    const std::vector<int> Abgeschnitten = Uebrig(k, R.Von);
    if (!Abgeschnitten.empty()) return {false, Bruecke(k, R.Von, Abgeschnitten), true};
    const std::vector<std::string> W{Schritt(k, R.Von), Name(Andere(k, R.Von))};
    // AnzBenutzt does not yet contain the edge under test, hence the + 1.
    if (AnzBenutzt + 1 == G.AnzKanten) {
      return {true,
              {KERN_TEXT("Uebung", "Richtig: über %1 nach %2. Alle Kanten sind benutzt."), W}};
    }
    return {true, {KERN_TEXT("Uebung", "Richtig: über %1 nach %2."), W}};
  }

  // Carries out a move that Pruefe has allowed. Nothing is tested again here, so a refused move
  // with Von 0 would be recorded as if 0 were a place.
  void Ziehe(const TZug& Z) override {
    if (Z.Kante < 1 || Z.Kante > G.AnzKanten) {
      // Pruefe allows a node click only while Folge is empty, so no recorded step can be left that
      // starts somewhere else.
      Start = Aktuell = Z.Platz;
      StartGewaehlt = true;
      return;
    }
    // Has to be read before Benutzt, Aktuell and Folge change, because Richtung decides by them.
    const TRichtung R = Richtung(Z);
    if (R.Drehen) {
      // Der erste Schritt andersherum: Der Weg begann am anderen Ende der ersten Kante.
      std::swap(Folge.front().Von, Folge.front().Nach);
      // Aktuell needs no correction here, since it is set below from R.Von, the old start. After
      // the step from A to B, edge AC turns the first step into B to A, makes B the start and then
      // leads from A to C.
      Start = Folge.front().Von;
    }
    // Only the first edge can fix the start. Richtung looks at AnfangFrei only while Folge holds a
    // single step, so the flag needs no reset later.
    if (Folge.empty()) {
      Start = R.Von;
      AnfangFrei = R.Frei;
    }
    const int k = Z.Kante;
    Benutzt[Index(k)] = true;
    ++AnzBenutzt;
    Aktuell = Andere(k, R.Von);
    Folge.push_back({k, R.Von, Aktuell});
  }

  // Offers the free edge with the lowest number at the current place that cuts nothing off, which
  // is the same condition Pruefe applies. Vorgaenger has two uses: Tipptext takes the direction
  // from it, and for a first edge ErsteRichtung treats the start as stated, so it is not turned
  // round later.
  [[nodiscard]] std::optional<TZug> Tipp() const override {
    if (Fertig()) return std::nullopt;
    for (const int k : Freie(Aktuell)) {
      if (Uebrig(k, Aktuell).empty())
        return TZug{.Kante = k, .Platz = Andere(k, Aktuell), .Vorgaenger = Aktuell};
    }
    return std::nullopt;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    return {KERN_TEXT("Uebung", "Tipp: Weiter über %1 nach %2."),
            {Schritt(Z.Kante, Z.Vorgaenger), Name(Z.Platz)}};
  }

  // Counting is enough, without comparing Aktuell and Start: where all degrees are even, a walk
  // that uses each edge once must end where it began.
  [[nodiscard]] bool Fertig() const override { return AnzBenutzt == G.AnzKanten; }

  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Uebung", "dein Weg")};
    TWeg Weg;
    std::string Text;
    // Places and edges count from 1, the lists of the picture from 0, hence the - 1 below. Each
    // step adds its two names and a hyphen, so a finished triangle reads AB-BC-CA-, the form the
    // worksheet asks for.
    for (const TSchrittkennung& S : Folge) {
      Weg.Anhaengen(TKante{G.Knoten[S.Von], G.Knoten[S.Nach]}, S);
      B.Kanten[Index(S.Kante - 1)] = TKantenart::Betont;
      Text += Schritt(S.Kante, S.Von) + "-";
    }
    B.Pfeile = Pfeile(Weg);
    if (Aktuell >= 1) B.Knoten[Index(Aktuell - 1)] = TKnotenart::Aktuell;
    std::vector<std::string> Frei;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (!Benutzt[Index(k)]) Frei.push_back(Kantenname(G, k));
    }
    B.Unterschrift =
        Text.empty() ? (Offen ? TMeldung{KERN_TEXT("Uebung", "Eulerweg ab %1"), {Name(Start)}}
                              : TMeldung{KERN_TEXT("Uebung", "Eulerkreis ab %1"), {Name(Start)}})
                     : TMeldung{KERN_TEXT("Uebung", "Dein Weg: %1"), {Text}};
    B.Daten = {{KERN_TEXT("Uebung", "Dein Weg: %1"), {Text.empty() ? "\u2013" : Text}},
               {KERN_TEXT("Uebung", "Freie Kanten: %1"), {Aufzaehlung(Frei)}},
               {KERN_TEXT("Uebung", "Du stehst in %1"), {Name(Aktuell)}}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    if (G.AnzKanten == 1) return {KERN_TEXT("Uebung", "Geschafft: die eine Kante")};
    return {KERN_TEXT("Uebung", "Geschafft: alle %1 Kanten"), {std::to_string(G.AnzKanten)}};
  }

  // Getippt "AB": die erste freie Kante zwischen beiden, sonst die erste.
  [[nodiscard]] int KanteZwischen(int a, int b) const override {
    // With two parallel edges between A and B, typing AB takes the lower number first and the
    // other one the next time. When none is free the base class decides, so that Pruefe can still
    // name the edge as used.
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (!Benutzt[Index(k)] && Verbindet(G.Kanten[k], G.Knoten[a], G.Knoten[b])) return k;
    }
    return TPruefer::KanteZwischen(a, b);
  }

 private:
  bool Offen;
  std::vector<int> Ende1;  // [k] Platz des ersten Zeichens von Kante k
  std::vector<int> Ende2;
  std::vector<int> Grad;  // [p], eine Schlinge zählt zweimal
  // Odd places in ascending order. Behind the factories the list is empty for a circuit and holds
  // none or two for a trail; the messages that read entries 0 and 1 depend on this.
  std::vector<int> Ungerade;
  std::vector<bool> Benutzt;  // [k]
  int AnzBenutzt = 0;
  int Start = 0;
  // Where the walk stands; equal to Start until the first edge is taken.
  int Aktuell = 0;
  // Der Anfang kam von selbst aus der ersten Kante, ohne dass der Schüler ihn wählte; dann darf
  // die zweite Kante zeigen, dass er die erste andersherum meinte.
  bool AnfangFrei = false;
  bool StartGewaehlt = false;  // der Schüler hat den Anfang angeklickt
  // The steps in walking order. Its length tells Richtung whether a move is the first edge, the
  // second or a later one.
  std::vector<TSchrittkennung> Folge;

  // The direction read from a move. Drehen asks Ziehe to reverse the first recorded step, and Frei
  // says that the start was only inferred from the edge.
  struct TRichtung {
    int Von = 0;  // 0: der Zug geht nicht; dann steht der Grund in Einwand
    bool Drehen = false;
    bool Frei = false;
    TMeldung Einwand;
  };

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  // Die Kante in Gehrichtung: "CD" von C nach D.
  [[nodiscard]] std::string Schritt(int k, int Von) const {
    return Name(Von) + Name(Andere(k, Von));
  }
  [[nodiscard]] bool Beruehrt(int k, int p) const {
    return Ende1[Index(k)] == p || Ende2[Index(k)] == p;
  }
  // Needs p to be an end of k, since for another place it would simply return the first end. For a
  // loop both ends are equal and the walk stays at p.
  [[nodiscard]] int Andere(int k, int p) const {
    return Ende1[Index(k)] == p ? Ende2[Index(k)] : Ende1[Index(k)];
  }
  // A node without edges does not qualify. In a circuit, or in a trail without odd nodes, each
  // other node does; with two odd nodes only those two do. So the end of an edge can fail here
  // only when Ungerade is filled.
  [[nodiscard]] bool IstAnfang(int p) const {
    if (p < 1 || p > G.AnzKnoten || Grad[Index(p)] == 0) return false;
    return !Offen || Ungerade.empty() || Grad[Index(p)] % 2 != 0;
  }

  [[nodiscard]] std::vector<int> Freie(int p) const {
    std::vector<int> F;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (!Benutzt[Index(k)] && Beruehrt(k, p)) F.push_back(k);
    }
    return F;
  }

  // Die freien Kanten, die nach dem Schritt über k von Von aus nicht mehr erreichbar wären;
  // Belegt: welche Kanten schon benutzt sind.
  [[nodiscard]] std::vector<int> Uebrig(int k, int Von) const { return Uebrig(k, Von, Benutzt); }
  // Searches from the far end of k over edges that are neither k nor marked in Belegt. A place is
  // marked when it enters the worklist, so it enters once and the search ends even on cycles. An
  // empty result means that the step leaves every other free edge within reach.
  [[nodiscard]] std::vector<int> Uebrig(int k, int Von, const std::vector<bool>& Belegt) const {
    std::vector<bool> Erreicht(static_cast<std::size_t>(G.AnzKnoten) + 1, false);
    std::vector<int> Offenliste{Andere(k, Von)};
    Erreicht[Index(Offenliste.back())] = true;
    while (!Offenliste.empty()) {
      const int p = Offenliste.back();
      Offenliste.pop_back();
      for (int e = 1; e <= G.AnzKanten; ++e) {
        if (e == k || Belegt[Index(e)] || !Beruehrt(e, p)) continue;
        const int q = Andere(e, p);
        if (!Erreicht[Index(q)]) {
          Erreicht[Index(q)] = true;
          Offenliste.push_back(q);
        }
      }
    }
    std::vector<int> Liste;
    for (int e = 1; e <= G.AnzKanten; ++e) {
      // Looking at one end is enough: if either end of a free edge is reached, the search has gone
      // over that edge and reached the other as well.
      if (e != k && !Belegt[Index(e)] && !Erreicht[Index(Ende1[Index(e)])]) Liste.push_back(e);
    }
    return Liste;
  }

  // Der erste Schritt: ohne Schritt wählt die erste Kante den Anfang, wenn er zu ihr passt; wer
  // den Anfang angeklickt hat, bleibt bei ihm.
  [[nodiscard]] TRichtung ErsteRichtung(const TZug& Z) const {
    const int k = Z.Kante;
    TRichtung R;
    // True only if neither a click nor the move itself named the start.
    R.Frei = !StartGewaehlt && Z.Vorgaenger == 0;
    // A start named in the move wins if it lies on the edge, can begin the walk and does not
    // contradict a clicked start. Otherwise the current Start is tried.
    if (Z.Vorgaenger >= 1 && Beruehrt(k, Z.Vorgaenger) && IstAnfang(Z.Vorgaenger) &&
        (!StartGewaehlt || Z.Vorgaenger == Start)) {
      R.Von = Z.Vorgaenger;
    } else if (Beruehrt(k, Start)) {
      R.Von = Start;
    } else if (StartGewaehlt) {
      R.Einwand = {KERN_TEXT("Uebung",
                             "%1 beginnt nicht bei %2: Der Weg beginnt bei %2, den du als "
                             "Anfang gewählt hast. Einen anderen Anfang wählst du mit einem "
                             "Klick auf seinen Knoten."),
                   {Kantenname(G, k), Name(Start)}};
      return R;
    } else {
      // Von selbst: das erste Ende, das ein Anfang sein kann und nichts abschneidet.
      for (const int p : {Ende1[Index(k)], Ende2[Index(k)]}) {
        if (R.Von == 0 && IstAnfang(p) && Uebrig(k, p, Benutzt).empty()) R.Von = p;
      }
      // Second choice is an end that can begin the walk but cuts something off. Pruefe then
      // explains what would be left over, instead of claiming that the edge misses both odd nodes.
      for (const int p : {Ende1[Index(k)], Ende2[Index(k)]}) {
        if (R.Von == 0 && IstAnfang(p)) R.Von = p;
      }
    }
    // Reached only in a trail with two odd nodes, because in the other cases each end of an edge
    // passes IstAnfang. Both entries of Ungerade therefore exist.
    if (R.Von == 0) {
      R.Einwand = {KERN_TEXT("Uebung",
                             "Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden "
                             "Grades, %1 oder %2; %3 berührt keinen von beiden."),
                   {Name(Ungerade[0]), Name(Ungerade[1]), Kantenname(G, k)}};
    }
    return R;
  }

  [[nodiscard]] TRichtung Richtung(const TZug& Z) const {
    const int k = Z.Kante;
    TRichtung R;
    if (Folge.empty()) return ErsteRichtung(Z);
    // Going on from the current place comes before any turning. A second parallel edge AB after
    // the step from A to B thus leads back to A and does not reverse the first step.
    if (Beruehrt(k, Aktuell)) {
      R.Von = Aktuell;
      return R;
    }
    // Die zweite Kante zeigt, dass die erste andersherum gemeint war: Sie beginnt am Anfang,
    // nicht am Ende der ersten. Das gilt, wenn der erste Schritt andersherum erlaubt war.
    const TSchrittkennung& Erster = Folge.front();
    // A loop has no other way round and is left out. IstAnfang(Aktuell) keeps a trail from being
    // turned towards an even node: with A and D odd, the step from A to B cannot become one that
    // starts at B.
    if (Folge.size() == 1 && AnfangFrei && Erster.Von != Erster.Nach && Beruehrt(k, Start) &&
        IstAnfang(Aktuell)) {
      std::vector<bool> Vorher = Benutzt;
      Vorher[Index(Erster.Kante)] = false;
      // The reversed first step has to pass the same reachability test as any step, because Pruefe
      // goes on to test only the new edge.
      if (Uebrig(Erster.Kante, Aktuell, Vorher).empty()) {
        R.Von = Start;
        R.Drehen = true;
        return R;
      }
    }
    std::vector<std::string> Weiter;
    for (const int e : Freie(Aktuell))
      Weiter.push_back(Schritt(e, Aktuell));
    R.Einwand = {KERN_TEXT("Uebung",
                           "%1 beginnt nicht bei %2: Der Weg steht gerade in %2. Weiter geht es "
                           "nur über eine freie Kante an %2: %3."),
                 {Kantenname(G, k), Name(Aktuell), Aufzaehlung(Weiter)}};
    return R;
  }

  // Ein Klick auf einen Knoten wählt vor der ersten Kante den Anfang.
  [[nodiscard]] TUrteil PruefeKnoten(int p) const {
    if (p < 1 || p > G.AnzKnoten) return {};
    if (!Folge.empty()) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Klicke eine Kante an: Der Weg steht in %1 und geht nur über Kanten "
                         "weiter. Den Anfang wählst du vor der ersten Kante."),
               {Name(Aktuell)}},
              false};
    }
    if (IstAnfang(p))
      return {true, {KERN_TEXT("Uebung", "Der Weg beginnt jetzt bei %1."), {Name(p)}}};
    if (Grad[Index(p)] == 0) {
      return {
          false,
          {KERN_TEXT("Uebung", "%1 hat keine Kante; der Weg beginnt bei einem Knoten mit Kanten."),
           {Name(p)}},
          true};
    }
    // What remains is a node of even degree above 0 in a trail with two odd nodes, so entries 0
    // and 1 can be read.
    return {false,
            {KERN_TEXT("Uebung",
                       "Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden Grades, %1 "
                       "oder %2; %3 hat geraden Grad %4."),
             {Name(Ungerade[0]), Name(Ungerade[1]), Name(p), std::to_string(Grad[Index(p)])}},
            true};
  }

  // Warum der Schritt über k von Von aus nicht geht: Er schnitte die Kanten Abgeschnitten ab.
  [[nodiscard]] TMeldung Bruecke(int k, int Von, const std::vector<int>& Abgeschnitten) const {
    // Lists only edges that would themselves be allowed, so a learner who follows the message is
    // not refused again.
    std::vector<std::string> Weiter;
    for (const int e : Freie(Von)) {
      if (e != k && Uebrig(e, Von).empty()) Weiter.push_back(Schritt(e, Von));
    }
    std::vector<std::string> Rest;
    for (const int e : Abgeschnitten)
      Rest.push_back(Kantenname(G, e));
    const std::vector<std::string> W{Name(Von), Aufzaehlung(Weiter), Schritt(k, Von),
                                     Name(Andere(k, Von)), Aufzaehlung(Rest)};
    // The number of ways on and the number of edges left over each change a verb, and circuit or
    // trail changes the noun, which gives eight full sentences. All take the same values from W in
    // the same order: place, ways on, refused step, its target, edges left over.
    const bool EineAndere = Weiter.size() == 1;
    const bool EinRest = Rest.size() == 1;
    if (!Offen) {
      if (EineAndere && EinRest) {
        return {KERN_TEXT("Uebung",
                          "Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 "
                          "nach %4 gehst, bleibt %5 übrig, und der Kreis kann nicht mehr alle "
                          "Kanten enthalten."),
                W};
      }
      if (EineAndere) {
        return {KERN_TEXT("Uebung",
                          "Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 "
                          "nach %4 gehst, bleiben %5 übrig, und der Kreis kann nicht mehr alle "
                          "Kanten enthalten."),
                W};
      }
      if (EinRest) {
        return {KERN_TEXT("Uebung",
                          "Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 "
                          "nach %4 gehst, bleibt %5 übrig, und der Kreis kann nicht mehr alle "
                          "Kanten enthalten."),
                W};
      }
      return {KERN_TEXT("Uebung",
                        "Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 "
                        "nach %4 gehst, bleiben %5 übrig, und der Kreis kann nicht mehr alle "
                        "Kanten enthalten."),
              W};
    }
    if (EineAndere && EinRest) {
      return {KERN_TEXT("Uebung",
                        "Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach "
                        "%4 gehst, bleibt %5 übrig, und der Weg kann nicht mehr alle Kanten "
                        "enthalten."),
              W};
    }
    if (EineAndere) {
      return {KERN_TEXT("Uebung",
                        "Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach "
                        "%4 gehst, bleiben %5 übrig, und der Weg kann nicht mehr alle Kanten "
                        "enthalten."),
              W};
    }
    if (EinRest) {
      return {KERN_TEXT("Uebung",
                        "Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 "
                        "nach %4 gehst, bleibt %5 übrig, und der Weg kann nicht mehr alle Kanten "
                        "enthalten."),
              W};
    }
    return {KERN_TEXT("Uebung",
                      "Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 nach "
                      "%4 gehst, bleiben %5 übrig, und der Weg kann nicht mehr alle Kanten "
                      "enthalten."),
            W};
  }
};

// Leaves by exception in every case, so the callers need no return after it.
[[noreturn]] void Untauglich(TMeldung Text, TMeldung Grund) {
  throw EGraphFehler(Fehlercode::NichtZuUeben, std::move(Text), std::move(Grund));
}

void PruefeKanten(const TGraph& G) {
  PruefeUebbar(G);
  // Without an edge no node has a degree above 0, and the constructor would find no start.
  if (G.AnzKanten == 0) {
    Untauglich(
        {KERN_TEXT("Uebung", "Dieser Graph hat keine Kanten; es gibt nichts zu durchlaufen")},
        {KERN_TEXT("Uebung", "„Neue Aufgabe“ erzeugt einen Graphen, der passt.")});
  }
}

// Establishes what TEulerpruefer builds on: with a circuit in the graph Ungerade stays empty and a
// start is found. The flag false selects the circuit rules and texts.
std::unique_ptr<TPruefer> Eulerkreispruefer(const TGraph& G, const TAufruf& A) {
  PruefeKanten(G);
  const TEulerlage L = Eulerlage(G);
  if (!L.HatEulerkreis()) {
    Untauglich({KERN_TEXT("Uebung",
                          "Dieser Graph hat keinen Eulerkreis; „Neue Aufgabe“ erzeugt einen, der "
                          "einen hat")},
               BegruendungEulerkreis(L));
  }
  return std::make_unique<TEulerpruefer>(G, A, false);
}

// Same path as for the circuit, but two odd nodes are allowed here, and the flag true makes
// IstAnfang restrict the start to them.
std::unique_ptr<TPruefer> Eulerwegpruefer(const TGraph& G, const TAufruf& A) {
  PruefeKanten(G);
  const TEulerlage L = Eulerlage(G);
  if (!L.HatEulerweg()) {
    Untauglich({KERN_TEXT("Uebung",
                          "Dieser Graph hat keinen Eulerweg; „Neue Aufgabe“ erzeugt einen, der "
                          "einen hat")},
               BegruendungEulerweg(L));
  }
  return std::make_unique<TEulerpruefer>(G, A, true);
}

TMeldung ExistenzBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe", "Hat der Graph einen Eulerkreis? Begründe.")};
}

TMeldung EulerkreisBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Finde einen Eulerkreis und gib ihn als Folge seiner Kanten an, etwa "
                    "AB-BC-CA-.")};
}

TMeldung EulerwegBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Finde einen Eulerweg: einen Weg, der jede Kante genau einmal benutzt. Bei "
                    "welchen Knoten kann er beginnen, und warum?")};
}

}  // namespace

// Sets no Pruefer, so this question comes with a sheet text alone and is not walked step by step.
const TAufgabe ExistenzAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Eulerkreis: ja oder nein?")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Auf dem Arbeitsblatt: Hat der Graph einen Eulerkreis? Mit Begründung.")},
    .Bedarf = TBedarf::EulerFrage,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 4,
    .Blatttext = ExistenzBlatt,
};
const TAufgabenanmeldung ExistenzAngemeldet("existenz", ExistenzAufgabe);

const TAufgabe EulerkreisAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Eulerkreis finden")},
    .Hilfe = {KERN_TEXT(
        "Aufgabe",
        "Du gehst selbst einen Eulerkreis, Kante für Kante; Graphen prüft jeden Schritt.")},
    .Bedarf = TBedarf::Eulerkreis,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 3,
    .Blatttext = EulerkreisBlatt,
    .Pruefer = Eulerkreispruefer,
};
const TAufgabenanmeldung EulerkreisAngemeldet("eulerkreis", EulerkreisAufgabe);

const TAufgabe EulerwegAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Euler&weg finden")},
    .Hilfe = {KERN_TEXT(
        "Aufgabe",
        "Du gehst selbst einen Eulerweg, Kante für Kante; Graphen prüft jeden Schritt.")},
    .Bedarf = TBedarf::Eulerweg,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 4,
    .Blatttext = EulerwegBlatt,
    .Pruefer = Eulerwegpruefer,
};
const TAufgabenanmeldung EulerwegAngemeldet("eulerweg", EulerwegAufgabe);
