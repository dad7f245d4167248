/*
 * Computes a topological order by repeatedly removing nodes without incoming arrows, and names one
 * cycle when that gets stuck. The constructor counts the incoming arrows; the main loop takes
 * nodes from the queue, gives them their position and lowers the counts of their successors, which
 * brings new nodes into the queue. Nodes still without a position when the queue runs dry are the
 * input for the cycle search. The position list doubles as the mark for finished nodes, so the
 * removal, the cycle search and the pictures all read it.
 */
#include "algorithmen/Topologisch.h"

#include <algorithm>
#include <deque>
#include <string>

#include "algorithmen/Gewichtsgraph.h"
#include "aufzeichnung/Protokoll.h"

namespace {

class TKahn {
 public:
  TKahn(const TGraph& G, TProtokoll* P)
      : G(G),
        n(G.AnzKnoten),
        P(P),
        Pfeile(Platzkanten(G)),
        Grad(static_cast<std::size_t>(n) + 1, 0),
        Stelle(static_cast<std::size_t>(n) + 1, 0),
        Weg(Pfeile.size(), false) {
    // Parallel arrows count singly here and are taken off singly in Entferne, so a node with two
    // arrows from the same predecessor goes 2, 1, 0 and enters the queue once. Slot 0 of Grad and
    // Stelle stays unused, so places index them directly.
    for (const TPlatzkante& K : Pfeile)
      ++Grad[static_cast<std::size_t>(K.Nach)];
  }

  TTopologie Fuehre() {
    std::vector<int> Quellen;
    for (int i = 1; i <= n; ++i) {
      if (Grad[static_cast<std::size_t>(i)] == 0) Quellen.push_back(i);
    }
    Schlange.assign(Quellen.begin(), Quellen.end());
    Schreibe(TSchrittart::Start, 0, {},
             {KERN_TEXT("Schritte",
                        "Kahn: Jeder Knoten zählt die Pfeile, die in ihn führen (Eingangsgrad). "
                        "Wer keinen hat, kommt in die Schlange, in der Folge der Liste: %1."),
              {Platznamen(G, Quellen)}});
    while (!Schlange.empty()) {
      const int u = Schlange.front();
      Schlange.pop_front();
      T.Reihenfolge.push_back(u);
      // The position is the size after appending, so the first node gets 1 and 0 stays free for a
      // node not yet placed. It must be set before Entferne, whose step picture already shows it.
      Stelle[static_cast<std::size_t>(u)] = static_cast<int>(T.Reihenfolge.size());
      Entferne(u);
    }
    // A node on a cycle never gets down to 0. With 1→2, 2→3, 3→2 only node 1 is placed: the count
    // of 2 falls from 2 to 1, the queue is empty, and 1 < 3 calls the cycle search. It has to run
    // before Schluss, because Vollstaendig only asks whether Kreis is empty.
    if (static_cast<int>(T.Reihenfolge.size()) < n) FindeKreis();
    Schluss();
    return T;
  }

 private:
  const TGraph& G;
  int n;
  TProtokoll* P;
  std::vector<TPlatzkante> Pfeile;
  std::vector<int> Grad;    // [i] verbleibender Eingangsgrad
  std::vector<int> Stelle;  // [i] Stelle in der Reihenfolge, 0: noch nicht
  std::vector<bool> Weg;    // je Platzkante: fällt schon weg
  std::deque<int> Schlange;
  TTopologie T;

  void Entferne(int u) {
    std::vector<int> Neu;
    std::vector<int> Kanten;
    std::vector<std::string> Gesenkt;
    for (std::size_t p = 0; p < Pfeile.size(); ++p) {
      const TPlatzkante& K = Pfeile[p];
      if (K.Von != u || Weg[p]) continue;
      // Arrows are marked, not erased, so the indices of Pfeile and Weg keep matching and Bild can
      // still draw them pale.
      Weg[p] = true;
      Kanten.push_back(K.Kante);
      int& g = Grad[static_cast<std::size_t>(K.Nach)];
      // Eine Schlinge am eigenen Knoten hätte ihn nie in die Schlange gelassen.
      --g;
      Gesenkt.push_back(Platzname(G, K.Nach) + " " + std::to_string(g));
      if (g == 0 && Stelle[static_cast<std::size_t>(K.Nach)] == 0) {
        Neu.push_back(K.Nach);
        Schlange.push_back(K.Nach);
      }
    }
    const std::vector<std::string> W{Platzname(G, u), std::to_string(T.Reihenfolge.size()),
                                     Aufzaehlung(Gesenkt), Platznamen(G, Neu)};
    TMeldung Text =
        Kanten.empty()
            ? TMeldung{KERN_TEXT("Schritte",
                                 "%1 kommt vorn aus der Schlange und steht an Stelle %2 der "
                                 "Reihenfolge. Von %1 geht kein Pfeil aus."),
                       W}
        : Neu.empty()
            ? TMeldung{KERN_TEXT("Schritte",
                                 "%1 kommt vorn aus der Schlange und steht an Stelle %2 der "
                                 "Reihenfolge. Seine Pfeile fallen weg; die Eingangsgrade sinken: "
                                 "%3."),
                       W}
            : TMeldung{KERN_TEXT("Schritte",
                                 "%1 kommt vorn aus der Schlange und steht an Stelle %2 der "
                                 "Reihenfolge. Seine Pfeile fallen weg; die Eingangsgrade sinken: "
                                 "%3. Eingangsgrad 0 und neu hinten in der Schlange: %4."),
                       W};
    Schreibe(TSchrittart::Entnahme, u, Kanten, std::move(Text));
  }

  // Die übrigen Knoten haben alle noch einen Pfeil von einem übrigen her: rückwärts diesen
  // Pfeilen nach wiederholt sich ein Knoten, und von dort an ist es ein Kreis.
  void FindeKreis() {
    std::vector<int> Rueckweg;
    std::vector<int> Ueber;
    std::vector<int> Gesehen(static_cast<std::size_t>(n) + 1, -1);
    int v = 1;
    while (v <= n && Stelle[static_cast<std::size_t>(v)] != 0)
      ++v;
    // Each round records a new node, so after at most n rounds one repeats. The start may merely
    // lie downstream of a cycle; the nodes recorded before the repeated one are then left out by
    // Anfang.
    while (Gesehen[static_cast<std::size_t>(v)] < 0) {
      Gesehen[static_cast<std::size_t>(v)] = static_cast<int>(Rueckweg.size());
      Rueckweg.push_back(v);
      // Der erste übrige Pfeil hinein, in der Folge der Liste.
      const auto K = std::find_if(Pfeile.begin(), Pfeile.end(), [&](const TPlatzkante& X) {
        return X.Nach == v && Stelle[static_cast<std::size_t>(X.Von)] == 0;
      });
      // K needs no comparison with end(): the count of a remaining node is above 0 and the arrows
      // from placed nodes have been subtracted, so one from a remaining node must exist.
      Ueber.push_back(K->Kante);
      v = K->Von;
    }
    const auto Anfang = static_cast<std::size_t>(Gesehen[static_cast<std::size_t>(v)]);
    // Rückwärts gesammelt: umgedreht ist es der Kreis in Pfeilrichtung.
    for (std::size_t j = Rueckweg.size(); j-- > Anfang;) {
      T.Kreis.push_back(Rueckweg[j]);
      // Ueber[i] is the arrow into Rueckweg[i], so the arrow out of Rueckweg[j] is Ueber[j - 1];
      // for the node at Anfang it is the last one collected, which closed the circle. With
      // Rueckweg {2, 3} from the arrows 2→3 and 3→2, Kreis becomes {3, 2} with the arrows 3→2 and
      // 2→3.
      T.Kreiskanten.push_back(Ueber[j == Anfang ? Rueckweg.size() - 1 : j - 1]);
    }
    // Beim Knoten, der in der Liste am weitesten oben steht, beginnt er: so liest er sich leicht.
    const auto Erster = std::min_element(T.Kreis.begin(), T.Kreis.end()) - T.Kreis.begin();
    // Both lists turn by the same offset, so Kreiskanten[j] stays the arrow leaving Kreis[j].
    std::rotate(T.Kreis.begin(), T.Kreis.begin() + Erster, T.Kreis.end());
    std::rotate(T.Kreiskanten.begin(), T.Kreiskanten.begin() + Erster, T.Kreiskanten.end());
  }

  void Schluss() {
    // Unlike Schreibe, this does not ask NimmtAuf, so the closing step is handed over whenever
    // there is a protocol.
    if (P == nullptr) return;
    TSchritt S;
    S.Art = TSchrittart::Ende;
    if (T.Vollstaendig()) {
      S.Text = {KERN_TEXT("Schritte",
                          "Die Schlange ist leer, und jeder Knoten steht in der Reihenfolge: %1."),
                {Platznamen(G, T.Reihenfolge)}};
    } else {
      std::vector<int> Uebrig;
      for (int i = 1; i <= n; ++i) {
        if (Stelle[static_cast<std::size_t>(i)] == 0) Uebrig.push_back(i);
      }
      S.Text = {KERN_TEXT("Schritte",
                          "Die Schlange ist leer, aber in %1 führt noch je ein Pfeil: Sie liegen "
                          "auf Kreisen und bekommen nie Eingangsgrad 0."),
                {Platznamen(G, Uebrig)}};
    }
    S.Bild = Bild(0, {});
    P->Schluss(std::move(S));
  }

  void Schreibe(TSchrittart Art, int Von, const std::vector<int>& Kanten, TMeldung Text) {
    if (P == nullptr || !P->NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Von = Von;
    S.Text = std::move(Text);
    S.Bild = Bild(Von, Kanten);
    P->Neu(std::move(S));
  }

  // Die Reihenfolge so weit (fertige Knoten), die Schlange (vorläufige), weggefallene Pfeile
  // blass; die Tafel Knoten | Eingangsgrad | Stelle.
  [[nodiscard]] TBildzustand Bild(int Aktuell, const std::vector<int>& Kanten) const {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "fällt gerade weg")};
    for (std::size_t p = 0; p < Pfeile.size(); ++p) {
      if (Weg[p]) B.Kanten[static_cast<std::size_t>(Pfeile[p].Kante - 1)] = TKantenart::Blass;
    }
    // The arrows being removed are already marked in Weg, so they are painted after the pale ones;
    // likewise the current node comes after Fertig, since it has its position by now.
    for (const int k : Kanten)
      B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Aktuell;
    for (int i = 1; i <= n; ++i) {
      if (Stelle[static_cast<std::size_t>(i)] != 0)
        B.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Fertig;
    }
    for (const int v : Schlange)
      B.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Vorlaeufig;
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    B.Tabelle.Kopf = {{KERN_TEXT("Schritte", "Knoten")},
                      {KERN_TEXT("Schritte", "Eingangsgrad")},
                      {KERN_TEXT("Schritte", "Stelle")}};
    for (int i = 1; i <= n; ++i) {
      const int s = Stelle[static_cast<std::size_t>(i)];
      B.Tabelle.Zeilen.push_back({Platzname(G, i),
                                  std::to_string(Grad[static_cast<std::size_t>(i)]),
                                  s != 0 ? std::to_string(s) : ""});
    }
    B.Tabelle.Markiert = Aktuell;
    B.Daten = {{KERN_TEXT("Schritte", "Schlange (vorn … hinten): %1"),
                {Platznamen(G, std::vector<int>(Schlange.begin(), Schlange.end()))}},
               {KERN_TEXT("Schritte", "Reihenfolge: %1"), {Platznamen(G, T.Reihenfolge)}}};
    return B;
  }
};

}  // namespace

TTopologie TopologischeReihenfolge(const TGraph& G, TProtokoll* P) {
  return TKahn(G, P).Fuehre();
}
