/*
 * Searches a graph depth first or breadth first and returns the tree edges in the order they were
 * found. Wald opens a tree at each place still unvisited and runs Besuche or Breitendurchlauf from
 * it; both take new places through Baumkante, which stores the edge and marks the place. With
 * recording, Schreibe makes a step with a picture out of the current members, so Besucht, Ergebnis
 * and Vorrat must be up to date before it is called. Nothing resets Besucht or Ergebnis, so an
 * object serves one call of Wald.
 */
#include "Ergebnis.h"
#include "Protokoll.h"
#include "U_Graph.h"

namespace {

// Zustand einer einzelnen Traversierung; lebt nur während des Aufrufs. Mit = false ist die
// schnelle Fassung: alles Aufzeichnen fällt beim Übersetzen weg.
template <bool Mit>
struct TTraversierung {
  // The matrix is computed once here, while the graph is only referred to and has to outlive the
  // object. P may be null for Mit = false, because only the recording parts use it.
  TTraversierung(const TGraph& G, TProtokoll* P) : Graph(G), Matrix(G.Adjazenzmatrix()), P(P) {}

  const TGraph& Graph;
  TMatrix Matrix;
  TFeld<bool, MaxKnoten> Besucht;
  TWeg Ergebnis;
  TProtokoll* P;
  // Nur beim Aufzeichnen: Stapel der Tiefensuche bzw. Schlange der Breitensuche.
  TFeld<int, MaxKnoten> Vorrat;
  // The valid part of Vorrat runs from VorratAnfang to VorratEnde, both included; it is empty when
  // the start lies behind the end. A stack moves only the end, a queue both.
  int VorratAnfang = 1;
  int VorratEnde = 0;
  bool Tief = true;

  void Baumkante(int Von, int Nach) {
    const char a = Graph.Knoten[Von];
    const char b = Graph.Knoten[Nach];
    // The edge is stored in walking direction: a row BA walked from A becomes AB. ErsteKante
    // searches by the two characters, so parallel edges all yield the same row.
    Ergebnis.Anhaengen(TKante{a, b}, {ErsteKante(Graph, a, b), Von, Nach});
    // Marked when found, not when taken out; otherwise the breadth-first search could queue a
    // place twice.
    Besucht[Nach] = true;
  }

  // Expects a to be marked already. Besucht is read again for each i, because the calls in between
  // change it: in a triangle 1 leads to 2 and 2 to 3, and back in 1 place 3 is skipped. The depth
  // is at most the number of nodes.
  void Besuche(int a) {
    for (int i = 1; i <= Graph.AnzKnoten; ++i) {
      if (!Besucht[i] && Matrix[a][i] > 0) {
        Baumkante(a, i);
        if constexpr (Mit) {
          // Pushed before the step is written, so that its picture already shows the new place on
          // the stack.
          Vorrat[++VorratEnde] = i;
          Schreibe(TSchrittart::Schritt, a, i,
                   {KERN_TEXT("Schritte",
                              "Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht und liegt "
                              "oben auf dem Stapel."),
                    Namen(a, i)});
        }
        Besuche(i);
      } else if constexpr (Mit) {
        // In an undirected graph the edge back to the parent also ends up here, since the matrix
        // holds it in both directions.
        if (Matrix[a][i] > 0) Uebergehe(a, i);
      }
    }
    if constexpr (Mit) {
      // All deeper calls have taken off their own entry, so a is on top again. Once it is removed,
      // the top entry is the place the search returns to.
      --VorratEnde;
      if (VorratEnde >= 1) {
        Schreibe(TSchrittart::Rueckkehr, a, 0,
                 {KERN_TEXT("Schritte",
                            "%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel "
                            "genommen: zurück zu %2."),
                  {Platzname(Graph, a), Platzname(Graph, Vorrat[VorratEnde])}});
      } else {
        Schreibe(TSchrittart::Rueckkehr, a, 0,
                 {KERN_TEXT("Schritte",
                            "%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel "
                            "genommen; der Stapel ist leer, der Baum ab %1 ist fertig."),
                  {Platzname(Graph, a)}});
      }
    }
  }

  // Each place is marked when it is appended and so enters at most once, which is why MaxKnoten
  // entries are enough.
  void Breitendurchlauf(int Wurzel) {
    TFeld<int, MaxKnoten> Schlange;
    int Kopf = 1;
    int Ende = 1;
    Schlange[Ende] = Wurzel;
    while (Kopf <= Ende) {
      const int a = Schlange[Kopf++];
      if constexpr (Mit) {
        // Moves in step with Kopf: both begin at 1 for every tree. It moves before the step is
        // written, so a is shown as the current node and no longer as waiting.
        ++VorratAnfang;
        Schreibe(TSchrittart::Entnahme, a, 0,
                 {KERN_TEXT("Schritte",
                            "%1 kommt vorn aus der Schlange; seine Nachbarn werden der Reihe "
                            "nach angesehen."),
                  {Platzname(Graph, a)}});
      }
      for (int i = 1; i <= Graph.AnzKnoten; ++i) {
        if (!Besucht[i] && Matrix[a][i] > 0) {
          Baumkante(a, i);
          Schlange[++Ende] = i;
          if constexpr (Mit) {
            Vorrat[++VorratEnde] = i;
            Schreibe(TSchrittart::Schritt, a, i,
                     {KERN_TEXT("Schritte",
                                "Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht und "
                                "kommt hinten in die Schlange."),
                      Namen(a, i)});
          }
        } else if constexpr (Mit) {
          if (Matrix[a][i] > 0) Uebergehe(a, i);
        }
      }
    }
  }

  // Jeder noch unbesuchte Platz beginnt einen neuen Baum, in aufsteigender Folge.
  TWeg Wald(void (TTraversierung::*Durchlauf)(int)) {
    for (int s = 1; s <= Graph.AnzKnoten; ++s) {
      if (!Besucht[s]) {
        // Both runs rely on a marked root; unmarked, it could be reached from its own tree and get
        // a tree edge. Roots have none, so 5 nodes in 2 trees give 3 edges.
        Besucht[s] = true;
        if constexpr (Mit) {
          // A finished queue leaves its start behind its end, so both bounds are set anew for each
          // tree.
          VorratAnfang = 1;
          VorratEnde = 1;
          Vorrat[1] = s;
          Schreibe(TSchrittart::Start, s, 0,
                   Tief ? TMeldung{KERN_TEXT("Schritte",
                                             "Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 "
                                             "ist besucht und kommt auf den Stapel."),
                                   {Platzname(Graph, s)}}
                        : TMeldung{KERN_TEXT("Schritte",
                                             "Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 "
                                             "ist besucht und kommt in die Schlange."),
                                   {Platzname(Graph, s)}});
        }
        (this->*Durchlauf)(s);
      }
    }
    if constexpr (Mit) Fertig();
    return Ergebnis;
  }

  // The order matches the texts: %1 is the start, %2 the edge, %3 the target.
  std::vector<std::string> Namen(int a, int i) const {
    // Die Kante in Gehrichtung, wie der Schritt sie nimmt.
    return {Platzname(Graph, a), Zeichenname(Graph.Knoten[a]) + Zeichenname(Graph.Knoten[i]),
            Platzname(Graph, i)};
  }

  // Eine Kante, deren Ende schon besucht ist: angesehen und übergangen.
  void Uebergehe(int a, int i) {
    Schreibe(TSchrittart::Uebersprungen, a, i,
             a == i ? TMeldung{KERN_TEXT("Schritte",
                                         "Die Schlinge %2 an %1 führt zu %1 selbst, schon "
                                         "besucht: übergangen."),
                               Namen(a, i)}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Von %1 aus führt %2 zu %3, schon besucht: übergangen."),
                               Namen(a, i)});
  }

  // Bypasses Schreibe and its limit, so the closing step is handed over even when the protocol is
  // full.
  void Fertig() {
    TSchritt S;
    S.Art = TSchrittart::Ende;
    S.Text = Graph.AnzKnoten <= 0
                 ? TMeldung{KERN_TEXT("Schritte", "Der Graph hat keine Knoten: nichts zu tun."), {}}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Alle Knoten sind besucht. Baumkanten in ihrer Folge: %1."),
                            {Baumkantentext()}};
    // Ohne Bild: als letzter Schritt zeigt er das Bild des Ergebnisses (AnalysiereSchrittweise).
    P->Schluss(std::move(S));
  }

  std::string Baumkantentext() const {
    std::vector<std::string> Teile;
    for (int j = 1; j <= Ergebnis.Liste.Anzahl; ++j) {
      const TKante& K = Ergebnis.Liste.Kanten[j];
      Teile.push_back(Zeichenname(K.Knoten1) + Zeichenname(K.Knoten2));
    }
    return Aufzaehlung(Teile);
  }

  void Schreibe(TSchrittart Art, int Von, int Nach, TMeldung Text) {
    // A full protocol only notes the skipped step. The picture is not built, but the search itself
    // goes on and its result stays the same.
    if (P->Voll()) {
      P->Uebergehe();
      return;
    }
    TSchritt S;
    S.Art = Art;
    S.Von = Von;
    S.Nach = Nach;
    // Nach = 0 marks a step without an edge, and S.Kante then keeps its initial value. Bild below
    // reads S.Kante, so it must be set first.
    if (Nach != 0) S.Kante = ErsteKante(Graph, Graph.Knoten[Von], Graph.Knoten[Nach]);
    S.Text = std::move(Text);
    // Nach einer Baumkante steht die Tiefensuche schon im erreichten Knoten.
    const bool Weiter = Tief && Art == TSchrittart::Schritt;
    S.Bild = Bild(Weiter ? Nach : Von, S.Kante);
    P->Neu(std::move(S));
  }

  // Baumkanten nummeriert, besuchte Knoten, der aktuelle, und die Tafel mit Stapel oder
  // Schlange und der Menge der besuchten Knoten.
  TBildzustand Bild(int Aktuell, int Kante) const {
    TBildzustand B = Grundbild(Graph);
    B.Ergebnisname = {KERN_TEXT("Schritte", "Baumkante"), {}};
    // The order of the layers counts: tree edges first, then the current edge over them; likewise
    // visited nodes first, then the current node. Places and rows count from 1, the vectors of the
    // picture from 0.
    for (int j = 1; j <= Ergebnis.Liste.Anzahl; ++j) {
      const int k = Ergebnis.Kennung[j].Kante;
      if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
    }
    B.Pfeile = Pfeile(Ergebnis);
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    std::vector<std::string> Besuchte;
    for (int i = 1; i <= Graph.AnzKnoten; ++i) {
      if (!Besucht[i]) continue;
      B.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Besucht;
      Besuchte.push_back(Platzname(Graph, i));
    }
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    std::vector<std::string> Vorn;
    // Places already taken from the queue lie before VorratAnfang and are left out: bounds 2 and 3
    // list two waiting places.
    for (int j = VorratAnfang; j <= VorratEnde; ++j)
      Vorn.push_back(Platzname(Graph, Vorrat[j]));
    B.Daten = {
        Tief ? TMeldung{KERN_TEXT("Schritte", "Stapel (unten … oben): %1"), {Aufzaehlung(Vorn)}}
             : TMeldung{KERN_TEXT("Schritte", "Schlange (vorn … hinten): %1"), {Aufzaehlung(Vorn)}},
        {KERN_TEXT("Schritte", "Besucht: %1"), {Aufzaehlung(Besuchte)}},
        {KERN_TEXT("Schritte", "Baumkanten: %1"), {Baumkantentext()}}};
    return B;
  }
};

}  // namespace

TWeg TiefensucheWeg(const TGraph& G) {
  return TTraversierung<false>(G, nullptr).Wald(&TTraversierung<false>::Besuche);
}

TWeg BreitensucheWeg(const TGraph& G) {
  return TTraversierung<false>(G, nullptr).Wald(&TTraversierung<false>::Breitendurchlauf);
}

TWeg TiefensucheWeg(const TGraph& G, TProtokoll& P) {
  TTraversierung<true> T(G, &P);
  return T.Wald(&TTraversierung<true>::Besuche);
}

TWeg BreitensucheWeg(const TGraph& G, TProtokoll& P) {
  TTraversierung<true> T(G, &P);
  // Has to be set before Wald, because texts, current node and table depend on it. The fast
  // version can leave it alone, since nothing reads it there.
  T.Tief = false;
  return T.Wald(&TTraversierung<true>::Breitendurchlauf);
}

TKantenliste TGraph::Tiefensuche() const {
  return TiefensucheWeg(*this).Liste;
}

TKantenliste TGraph::Breitensuche() const {
  return BreitensucheWeg(*this).Liste;
}
