/*
 * Builds a closed or open walk that uses every edge of a graph once, and can record how that
 * happens step by step. A build first asks Eulerlage whether such a walk exists, then TEulerbau
 * walks along unused edges and rotates the path at dead ends until all edges are used. The growing
 * path and the used flags live in one TBaustand, which observers receive as a const reference
 * after each change. The observer type is a template parameter: a silent one or TEulerschreiber,
 * which turns events into protocol steps with text and picture. The functions at the end choose
 * between them by whether a protocol pointer was passed. The recorded existence check is separate
 * from the build, yet draws its answer from the same Eulerlage.
 */
#include <cstdint>

#include "algorithmen/Euler.h"
#include "algorithmen/Eulerlage.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"
#include "graph/U_Graph.h"

namespace {

// Compares characters, not places, so two places with the same name count as the same vertex here.
// A loop matches on both ends but still yields a single true.
bool Beruehrt(const TKante& Kante, char Knoten) {
  return Kante.Knoten1 == Knoten || Kante.Knoten2 == Knoten;
}

// Ob der Weg über die Kante von Knoten weitergehen kann: im gerichteten Graphen nur, wenn der
// Pfeil dort beginnt.
bool Verlaesst(const TGraph& G, const TKante& Kante, char Knoten) {
  // By the time of this test Aktuell is the vertex the path stands on. An arrow AB can be left
  // from A but not from B, while an undirected edge AB can be left from either end.
  return G.Gerichtet ? Kante.Knoten1 == Knoten : Beruehrt(Kante, Knoten);
}

// Edges are numbered from 1, and with AnzKanten 0 the loop does not run, so the answer is false.
bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzKanten; ++k) {
    if (Beruehrt(G.Kanten[k], Knoten)) return true;
  }
  return false;
}

// Nach welcher Regel der Weg seinen Anfang wählt; der Satz dazu nennt genau diese.
enum class TStartregel : std::uint8_t { ErsterKnoten, ErsterMitKante, FreierPlatz, ErstesEnde };

// Only Zeichen steers the build; Regel serves to pick the matching sentence in Startsatz.
struct TStart {
  char Zeichen;
  TStartregel Regel;
};

// Knoten[1], sonst der erste Knoten mit einer Kante, sonst das erste Kantenende. Ohne Knoten
// ist Platz 1 frei; sein Leerzeichen zählt dann, sobald eine Kante es nennt.
TStart Startknoten(const TGraph& G) {
  if (HatKante(G, G.Knoten[1])) {
    return {G.Knoten[1], G.AnzKnoten >= 1 ? TStartregel::ErsterKnoten : TStartregel::FreierPlatz};
  }
  // Starts at 2 because place 1 was already tested above, whether it held a vertex or was free.
  for (int i = 2; i <= G.AnzKnoten; ++i) {
    if (HatKante(G, G.Knoten[i])) return {G.Knoten[i], TStartregel::ErsterMitKante};
  }
  // Reads edge 1 without a test, so the graph must have at least one edge. Eulerkreis returns
  // earlier when there are none.
  return {G.Kanten[1].Knoten1, TStartregel::ErstesEnde};
}

// The two directed variants are handled first because their wording speaks of arrows. Whatever is
// left goes through the switch, and the sentence after it serves ErstesEnde, so each path returns
// a text. W holds the one value that fills %1.
TMeldung Startsatz(TStart Start, bool Gerichtet) {
  const std::vector<std::string> W{Zeichenname(Start.Zeichen)};
  if (Gerichtet && Start.Regel == TStartregel::ErsterKnoten) {
    return {KERN_TEXT("Schritte",
                      "Der Weg beginnt beim ersten Knoten, %1. Von den freien Pfeilen, die vom "
                      "aktuellen Knoten ausgehen, nimmt er jeweils den letzten der Liste."),
            W};
  }
  if (Gerichtet && Start.Regel == TStartregel::ErsterMitKante) {
    return {KERN_TEXT("Schritte",
                      "Der erste Knoten hat keinen Pfeil; der Weg beginnt bei %1, dem ersten "
                      "Knoten mit einem. Von den freien Pfeilen, die vom aktuellen Knoten "
                      "ausgehen, nimmt er jeweils den letzten der Liste."),
            W};
  }
  switch (Start.Regel) {
    case TStartregel::ErsterKnoten:
      return {KERN_TEXT("Schritte",
                        "Der Weg beginnt beim ersten Knoten, %1. Von den freien Kanten am "
                        "aktuellen Knoten nimmt er jeweils die letzte der Liste."),
              W};
    case TStartregel::ErsterMitKante:
      return {KERN_TEXT("Schritte",
                        "Der erste Knoten hat keine Kante; der Weg beginnt bei %1, dem ersten "
                        "Knoten mit einer. Von den freien Kanten am aktuellen Knoten nimmt er "
                        "jeweils die letzte der Liste."),
              W};
    case TStartregel::FreierPlatz:
      return {KERN_TEXT("Schritte",
                        "Die Liste hat keine Knoten; der erste Platz ist frei, und sein "
                        "Leerzeichen passt zu einer Kante. Der Weg beginnt dort, bei %1. Von den "
                        "freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste."),
              W};
    case TStartregel::ErstesEnde:
      break;
  }
  return {KERN_TEXT("Schritte",
                    "Kein Knoten der Liste hat eine Kante; der Weg beginnt am ersten Ende der "
                    "ersten Kante, %1. Von den freien Kanten am aktuellen Knoten nimmt er "
                    "jeweils die letzte der Liste."),
          W};
}

// Der Weg im Bau; beim Eulerweg steht die Hilfskante darin, daher ein Platz mehr als TWeg.
struct TBauweg {
  // Entries are used from index 1, so the extra slot is needed when all MaxKanten edges and the
  // helper step are in the path together.
  TFeld<TKante, MaxKanten + 1> Kanten;
  TFeld<TSchrittkennung, MaxKanten + 1> Kennung;
  // Number of entries and at the same time the index of the last one; 0 means an empty path.
  int Anzahl = 0;
  void Anhaengen(TKante Schritt, TSchrittkennung K) {
    // Raised before writing, so the first entry lands at index 1. There is no bounds test here:
    // the limit holds because Laufe appends an edge once at most and Eulerweg adds a single helper
    // step.
    ++Anzahl;
    Kanten[Anzahl] = Schritt;
    Kennung[Anzahl] = K;
  }
  // Die Einträge von ... bis als Ergebnis.
  [[nodiscard]] TWeg Teil(int Von, int Bis) const {
    // If Von is greater than Bis the result is an empty path. Eulerweg relies on this when the
    // helper step stands first or last, for instance with Teil(1, 0).
    TWeg Ergebnis;
    for (int j = Von; j <= Bis; ++j)
      Ergebnis.Anhaengen(Kanten[j], Kennung[j]);
    return Ergebnis;
  }
};

// Was der Bau weiß; Beobachter lesen es, ändern es aber nicht.
struct TBaustand {
  // Keeps a reference to the graph, not a copy, so the graph must outlive the build and stay
  // unchanged during it.
  explicit TBaustand(const TGraph& G) : G(G) {}
  const TGraph& G;
  TBauweg Weg;
  // Indexed by edge number from 1. AnzBenutzt is raised together with each flag set here; the
  // helper step has no flag and is not counted, otherwise Laufe would stop one edge early.
  TFeld<bool, MaxKanten> Benutzt;
  int AnzBenutzt = 0;
};

// Die Ereignisse von Eulerkreis und Eulerweg. Diese Fassung tut nichts; ohne Aufzeichnung
// streicht der Übersetzer jeden Aufruf.
struct TStillerEulerbeobachter {
  // The methods are not virtual: TEulerschreiber hides them by name, and the templates pick them
  // by the static type of the observer. A method missing or misspelled in a derived observer
  // therefore falls back to the silent one without a compiler error, and calls through a reference
  // to this base record nothing.
  void KeineKanten(const TGraph& /*G*/) {}
  void Vorpruefung(const TGraph& /*G*/, bool /*Existiert*/) {}
  void KeinEulerweg(const TGraph& /*G*/) {}
  void EulerwegZwischen(const TGraph& /*G*/, char /*u*/, char /*v*/) {}
  void Hilfskante(const TBaustand& /*S*/, char /*u*/, char /*v*/) {}
  void Start(const TBaustand& /*S*/, TStart /*Start*/) {}
  void Schritt(const TBaustand& /*S*/, char /*Von*/, char /*Nach*/) {}
  void Sackgasse(const TBaustand& /*S*/, char /*Aktuell*/, bool /*Erste*/) {}
  void Drehung(const TBaustand& /*S*/, const TKante& /*Erster*/, const TSchrittkennung& /*Kennung*/,
               char /*Aktuell*/) {}
  void Fertig(const TBaustand& /*S*/) {}
  void Schnitt(const TBaustand& /*S*/, const TWeg& /*Weg*/, char /*u*/, char /*v*/) {}
};

// Der Bau durch Gehen und Drehen: vom aktuellen Knoten über die freie Kante mit der höchsten
// Nummer; ohne freie Kante wandert der erste Schritt ans Ende.
template <class TBeobachter>
class TEulerbau {
 public:
  TEulerbau(const TGraph& G, TBeobachter& B) : S(G), B(B) {}

  // Public because Eulerweg puts the helper step into the path before Laufe and cuts the finished
  // path afterwards.
  TBaustand S;

  // Läuft, bis jede Kante benutzt ist; false, wenn das Drehen nie enden würde.
  bool Laufe(char Aktuell) {
    // Example with edges 1 CD, 2 DE, 3 EC, 4 AB, 5 BC, 6 CA, starting at A: edges 6, 5, 4 give AC
    // CB BA, and A has no free edge left. One rotation gives CB BA AC and moves on to C, where 3,
    // 2, 1 add CE ED DC. All six are used, and the circuit now begins at C instead of A.
    const TGraph& G = S.G;
    TBauweg& Weg = S.Weg;
    // Counts rotations since the last edge was taken. It tells when every vertex of the present
    // path has been tried in vain, and also whether a dead end is the first in a row.
    int DrehungenOhneSchritt = 0;
    while (S.AnzBenutzt < G.AnzKanten) {
      int Wahl = 0;
      for (int k = 1; k <= G.AnzKanten; ++k) {
        // Later hits overwrite earlier ones, so the highest free number wins. Stopping at the
        // first hit would build a different walk and contradict the sentences of Startsatz. Wahl
        // stays 0 if nothing is free, as edge numbers begin at 1.
        if (!S.Benutzt[k] && Verlaesst(G, G.Kanten[k], Aktuell)) Wahl = k;
      }
      if (Wahl > 0) {
        const TKante& Kante = G.Kanten[Wahl];
        // Gives the opposite end whichever way round the edge is listed; for a loop both ends are
        // equal and the path stays at Aktuell.
        const char Naechster = Kante.Knoten2 == Aktuell ? Kante.Knoten1 : Kante.Knoten2;
        // Stored in walking direction, not as listed: edge CA walked from A becomes AC. The
        // rotation and Fertig depend on this, because they read Knoten2 as the point of arrival.
        Weg.Anhaengen(TKante{Aktuell, Naechster},
                      {Wahl, EindeutigerPlatz(G, Aktuell), EindeutigerPlatz(G, Naechster)});
        S.Benutzt[Wahl] = true;
        ++S.AnzBenutzt;
        // Reported after the entry and the flag are set, so the observer finds the new step at the
        // end of the path and its edge no longer among the free ones.
        B.Schritt(S, Aktuell, Naechster);
        Aktuell = Naechster;
        // The path has grown and stands at a new vertex, so the search for a way out starts
        // afresh.
        DrehungenOhneSchritt = 0;
        continue;
      }
      // Ohne Ausweg würde das Drehen nie enden; dann gibt es keinen Kreis.
      const int n = Weg.Anzahl;
      // With an empty path there is nothing to rotate. After n rotations without a new step the n
      // entries are back in their old order and all their vertices were tried, so another round
      // could find nothing new.
      if (n == 0 || DrehungenOhneSchritt >= n) return false;
      B.Sackgasse(S, Aktuell, DrehungenOhneSchritt == 0);
      // Copies, not references: the shift below overwrites slot 1, and the observer still needs
      // the moved step afterwards.
      const TKante Erster = Weg.Kanten[1];
      const TSchrittkennung ErsteKennung = Weg.Kennung[1];
      for (int j = 1; j < n; ++j) {
        Weg.Kanten[j] = Weg.Kanten[j + 1];
        Weg.Kennung[j] = Weg.Kennung[j + 1];
      }
      Weg.Kanten[n] = Erster;
      Weg.Kennung[n] = ErsteKennung;
      // The moved step begins at the dead end only if the path is closed, that is, if its start
      // and its end are the same vertex. With balanced degrees a walk can get stuck only at its
      // start, which is why the callers check existence first; otherwise the rotated path would
      // have a gap.
      Aktuell = Erster.Knoten2;
      ++DrehungenOhneSchritt;
      B.Drehung(S, Erster, ErsteKennung, Aktuell);
    }
    return true;
  }

 private:
  TBeobachter& B;
};

// An empty path comes back for a graph without edges, for one without an Euler circuit, and when
// Laufe gives up. The result alone does not tell these apart; the first two are reported to the
// observer.
template <class TBeobachter>
TWeg Eulerkreis(const TGraph& G, TBeobachter& B) {
  if (G.AnzKanten <= 0) {
    B.KeineKanten(G);
    return {};
  }
  const bool Existiert = G.ExistenzEulerkreis();
  // Reported before the early return, so that a recording also contains the negative outcome.
  B.Vorpruefung(G, Existiert);
  if (!Existiert) return {};
  TEulerbau<TBeobachter> Bau(G, B);
  const TStart Start = Startknoten(G);
  B.Start(Bau.S, Start);
  // Fertig is left out on failure, since it announces that all edges are used.
  if (!Bau.Laufe(Start.Zeichen)) return {};
  B.Fertig(Bau.S);
  return Bau.S.Weg.Teil(1, Bau.S.Weg.Anzahl);
}

// Der Eulerweg: zwischen den beiden ungeraden Knoten u und v denkt man sich eine Hilfskante
// von v nach u als ersten Schritt; dann sind alle Grade gerade, und Gehen und Drehen bauen
// einen Kreis wie beim Eulerkreis. Ohne die Hilfskante bleibt ein Weg von u nach v.
template <class TBeobachter>
TWeg Eulerweg(const TGraph& G, TBeobachter& B) {
  // Handed on so that the report about missing edges comes from a single place.
  if (G.AnzKanten <= 0) return Eulerkreis(G, B);
  const TEulerlage L = Eulerlage(G);
  if (!L.HatEulerweg()) {
    B.KeinEulerweg(G);
    return {};
  }
  // Lauter gerade Grade: der Eulerweg ist der Eulerkreis, mit dessen Schritten.
  if (L.Ungerade.empty()) return Eulerkreis(G, B);
  // Gerichtet beginnt der Weg, wo ein Pfeil mehr beginnt, als endet.
  const char u = L.Wegenden ? L.Wegenden->first.Zeichen : L.Ungerade[0].Zeichen;
  // Directed graphs need the pair from Wegenden because the direction is fixed there. Undirected,
  // either odd vertex could be the start; taking them in list order makes the result repeatable.
  // Index 1 presumes that the checks above leave two odd vertices.
  const char v = L.Wegenden ? L.Wegenden->second.Zeichen : L.Ungerade[1].Zeichen;
  TEulerbau<TBeobachter> Bau(G, B);
  B.EulerwegZwischen(G, u, v);
  // Edge number 0 marks the helper step, as real edges begin at 1. It runs from v to u, so the
  // walk continues at u, and it must be in place before Laufe: a walk from u that gets stuck at v
  // then forms a closed path and can be rotated.
  Bau.S.Weg.Anhaengen(TKante{v, u}, {0, EindeutigerPlatz(G, v), EindeutigerPlatz(G, u)});
  B.Hilfskante(Bau.S, u, v);
  if (!Bau.Laufe(u)) return {};  // kommt bei geprüftem Zusammenhang nicht vor
  // Schnitt an der Hilfskante: was hinter ihr steht, dann was vor ihr stand.
  const TBauweg& Gebaut = Bau.S.Weg;
  // Rotations may have moved the helper step anywhere, so it has to be searched for. The loop ends
  // without a bound because entries are moved but never removed.
  int Stelle = 1;
  while (Gebaut.Kennung[Stelle].Kante != 0)
    ++Stelle;
  // The closed path is cut open at the helper step. With five entries and the helper at 3, the
  // order becomes 4, 5, 1, 2; entry 5 joins entry 1 because the circuit is closed.
  TWeg Weg = Gebaut.Teil(Stelle + 1, Gebaut.Anzahl);
  const TWeg Davor = Gebaut.Teil(1, Stelle - 1);
  for (int j = 1; j <= Davor.Liste.Anzahl; ++j)
    Weg.Anhaengen(Davor.Liste.Kanten[j], Davor.Kennung[j]);
  B.Schnitt(Bau.S, Weg, u, v);
  return Weg;
}

// Schreibt die Schritte auf, jeden mit dem Stand danach: benutzte Kanten mit ihren Nummern im
// Weg, die freien, der aktuelle Knoten.
class TEulerschreiber : public TStillerEulerbeobachter {
 public:
  explicit TEulerschreiber(TProtokoll& P) : P(P) {}

  void KeineKanten(const TGraph& G) {
    Vorweg(G, {KERN_TEXT("Schritte", "Der Graph hat keine Kanten: Der Weg bleibt leer."), {}});
  }

  void Vorpruefung(const TGraph& G, bool Existiert) {
    // Only the positive directed case needs its own wording. The negative sentence names neither
    // edges nor arrows, so it serves both kinds of graph.
    if (G.Gerichtet && Existiert) {
      Vorweg(G, {KERN_TEXT("Schritte",
                           "Zuerst die Prüfung: An jedem Knoten enden so viele Pfeile, wie dort "
                           "beginnen, und alle Pfeile hängen zusammen, also gibt es einen "
                           "Eulerkreis.")});
      return;
    }
    Vorweg(G, Existiert ? TMeldung{KERN_TEXT("Schritte",
                                             "Zuerst die Prüfung: Alle Knoten haben geraden Grad, "
                                             "und alle Kanten hängen zusammen, also gibt es einen "
                                             "Eulerkreis."),
                                   {}}
                        : TMeldung{KERN_TEXT("Schritte",
                                             "Zuerst die Prüfung: Es gibt keinen Eulerkreis (die "
                                             "Begründung steht am Ende), also baut das Programm "
                                             "keinen Weg."),
                                   {}});
  }

  void KeinEulerweg(const TGraph& G) {
    Vorweg(G, {KERN_TEXT("Schritte",
                         "Zuerst die Prüfung: Es gibt keinen Eulerweg (die Begründung steht am "
                         "Ende), also baut das Programm keinen."),
               {}});
  }

  void EulerwegZwischen(const TGraph& G, char u, char v) {
    // Assembled here rather than through Vorweg because u and v are marked in the picture, which
    // must happen between creating it and handing the step over.
    TSchritt S;
    S.Art = TSchrittart::Vorpruefung;
    S.Text = G.Gerichtet
                 ? TMeldung{KERN_TEXT("Schritte",
                                      "Zuerst die Prüfung: Bei %1 beginnt ein Pfeil mehr, als "
                                      "dort endet, bei %2 endet einer mehr, überall sonst gleich "
                                      "viele, und alle Pfeile hängen zusammen, also gibt es einen "
                                      "Eulerweg von %1 nach %2."),
                            {Zeichenname(u), Zeichenname(v)}}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Zuerst die Prüfung: Genau %1 und %2 haben ungeraden Grad, "
                                      "und alle Kanten hängen zusammen, also gibt es einen "
                                      "Eulerweg von %1 nach %2."),
                            {Zeichenname(u), Zeichenname(v)}};
    S.Bild = Grundbild(G);
    MarkiereZeichen(G, S.Bild, u, TKnotenart::Ungerade);
    MarkiereZeichen(G, S.Bild, v, TKnotenart::Ungerade);
    P.Neu(std::move(S));
  }

  void Hilfskante(const TBaustand& S, char u, char v) {
    // The values are passed as u, v although the helper runs from v to u; the texts make up for it
    // by writing from %2 to %1.
    if (S.G.Gerichtet) {
      Schreibe(S, S.Weg, TSchrittart::Hilfskante, u,
               {KERN_TEXT("Schritte",
                          "Gedacht kommt ein Hilfspfeil von %2 nach %1 dazu und steht als erster "
                          "Schritt im Weg: So enden an jedem Knoten so viele Pfeile, wie beginnen, "
                          "und es geht weiter wie beim Eulerkreis. Der Weg steht in %1; von den "
                          "freien Pfeilen, die vom aktuellen Knoten ausgehen, nimmt er jeweils "
                          "den letzten der Liste."),
                {Zeichenname(u), Zeichenname(v)}});
      return;
    }
    Schreibe(S, S.Weg, TSchrittart::Hilfskante, u,
             {KERN_TEXT("Schritte",
                        "Gedacht kommt eine Hilfskante von %2 nach %1 dazu und steht als "
                        "erster Schritt im Weg: So haben alle Knoten geraden Grad, und es geht "
                        "weiter wie beim Eulerkreis. Der Weg steht in %1; von den freien "
                        "Kanten nimmt er jeweils die letzte der Liste."),
              {Zeichenname(u), Zeichenname(v)}});
  }

  void Start(const TBaustand& S, TStart Start) {
    Schreibe(S, S.Weg, TSchrittart::Start, Start.Zeichen, Startsatz(Start, S.G.Gerichtet));
  }

  void Schritt(const TBaustand& S, char Von, char Nach) {
    // Nach is passed as the current vertex because the step is already in the path. Edge 6 of the
    // example in Laufe reads as AC in the text, or as A→C in a directed graph.
    Schreibe(S, S.Weg, TSchrittart::Schritt, Nach,
             {KERN_TEXT("Schritte", "Von %1 über %2 nach %3."),
              {Zeichenname(Von), Zeichenname(Von) + (S.G.Gerichtet ? "→" : "") + Zeichenname(Nach),
               Zeichenname(Nach)}});
  }

  void Sackgasse(const TBaustand& S, char Aktuell, bool Erste) {
    if (S.G.Gerichtet) {
      // Erste is true if an edge was taken since the last rotation. Later dead ends in the same
      // series get the shorter sentence with "auch".
      Schreibe(S, S.Weg, TSchrittart::Sackgasse, Aktuell,
               Erste ? TMeldung{KERN_TEXT("Schritte",
                                          "Sackgasse: Von %1 geht kein freier Pfeil mehr aus."),
                                {Zeichenname(Aktuell)}}
                     : TMeldung{KERN_TEXT("Schritte", "Auch von %1 geht kein freier Pfeil aus."),
                                {Zeichenname(Aktuell)}});
      return;
    }
    Schreibe(S, S.Weg, TSchrittart::Sackgasse, Aktuell,
             Erste ? TMeldung{KERN_TEXT("Schritte", "Sackgasse: An %1 ist keine Kante mehr frei."),
                              {Zeichenname(Aktuell)}}
                   : TMeldung{KERN_TEXT("Schritte", "Auch an %1 ist keine Kante frei."),
                              {Zeichenname(Aktuell)}});
  }

  void Drehung(const TBaustand& S, const TKante& Erster, const TSchrittkennung& Kennung,
               char Aktuell) {
    Schreibe(S, S.Weg, TSchrittart::Drehung, Aktuell,
             {KERN_TEXT("Schritte",
                        "Drehen: Der erste Schritt %1 rückt ans Ende, der Weg steht jetzt in "
                        "%2."),
              {Schrittname(Erster, Kennung), Zeichenname(Aktuell)}});
  }

  void Fertig(const TBaustand& S) {
    // The final vertex is not passed along, so it is read from the last entry. This needs a path
    // with at least one entry, which holds because Eulerkreis has sent graphs without edges away
    // before.
    Schreibe(S, S.Weg, TSchrittart::Ende, S.Weg.Kanten[S.Weg.Anzahl].Knoten2,
             S.G.Gerichtet
                 ? TMeldung{KERN_TEXT("Schritte",
                                      "Alle Pfeile sind benutzt: Der Eulerkreis ist fertig.")}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Alle Kanten sind benutzt: Der Eulerkreis ist fertig.")});
  }

  void Schnitt(const TBaustand& S, const TWeg& Weg, char u, char v) {
    // Das Bild zeigt den fertigen Weg, ohne die Hilfskante.
    TBauweg Fertig;
    // Copied back into a TBauweg because Schreibe accepts only that type. The state S still
    // supplies the list of free edges, which is empty by now.
    for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
      Fertig.Anhaengen(Weg.Liste.Kanten[j], Weg.Kennung[j]);
    const std::vector<std::string> W{Umklammert('[', Zeichenname(v) + Zeichenname(u), ']'),
                                     Zeichenname(u), Zeichenname(v)};
    Schreibe(S, Fertig, TSchrittart::Schnitt, v,
             S.G.Gerichtet
                 ? TMeldung{KERN_TEXT("Schritte",
                                      "Alle Pfeile sind benutzt. Der Hilfspfeil %1 fällt weg: Der "
                                      "Eulerweg beginnt hinter ihm in %2 und endet vor ihm in %3."),
                            W}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Alle Kanten sind benutzt. Die Hilfskante %1 fällt weg: Der "
                                      "Eulerweg beginnt hinter ihr in %2 und endet vor ihr in %3."),
                            W});
  }

 private:
  TProtokoll& P;

  // Ein Schritt vor dem Bau, mit dem Bild des Graphen.
  void Vorweg(const TGraph& G, TMeldung Text) {
    TSchritt S;
    S.Art = TSchrittart::Vorpruefung;
    S.Text = std::move(Text);
    S.Bild = Grundbild(G);
    P.Neu(std::move(S));
  }

  void Schreibe(const TBaustand& Stand, const TBauweg& Weg, TSchrittart Art, char Aktuell,
                TMeldung Text) {
    // Ende und Schnitt schließen ab und kommen auch über der Grenze in die Aufzeichnung.
    const bool Schluss = Art == TSchrittart::Ende || Art == TSchrittart::Schnitt;
    // Leaves before the picture is built, which saves walking through the whole path and edge list
    // for a step that would not be recorded.
    if (!Schluss && !P.NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Text = std::move(Text);
    const int n = Weg.Anzahl;
    // Schritt, Hilfskante und Drehung betreffen den Eintrag, der jetzt am Ende steht.
    if (Art == TSchrittart::Schritt || Art == TSchrittart::Hilfskante ||
        Art == TSchrittart::Drehung) {
      // These three kinds come after an entry was appended or moved to the end, so n is at least
      // 1. For the helper step Kante becomes 0.
      S.Kante = Weg.Kennung[n].Kante;
      S.Von = Weg.Kennung[n].Von;
      S.Nach = Weg.Kennung[n].Nach;
    } else {
      S.Von = EindeutigerPlatz(Stand.G, Aktuell);
    }
    S.Bild = Bild(Stand, Weg, Aktuell);
    // Must follow Bild, which marks all used edges alike; the newest one is then overwritten. Edge
    // numbers start at 1 and the picture's list at 0, hence the subtraction.
    if (Art == TSchrittart::Schritt && S.Kante >= 1) {
      S.Bild.Kanten[static_cast<std::size_t>(S.Kante - 1)] = TKantenart::Aktuell;
    }
    if (Schluss) {
      P.Schluss(std::move(S));
    } else {
      P.Neu(std::move(S));
    }
  }

  static TBildzustand Bild(const TBaustand& Stand, const TBauweg& Weg, char Aktuell) {
    const TGraph& G = Stand.G;
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Schritte", "benutzte Kante"), {}};
    TWeg Sichtbar;
    for (int j = 1; j <= Weg.Anzahl; ++j) {
      const TSchrittkennung& K = Weg.Kennung[j];
      // Without this skip the index below would be 0 - 1, which wraps to a huge value as
      // std::size_t. The text further down still names the helper step, because its loop runs over
      // all entries.
      if (K.Kante < 1) continue;  // die gedachte Hilfskante hat keine Linie und keinen Pfeil
      B.Kanten[static_cast<std::size_t>(K.Kante - 1)] = TKantenart::Betont;
      Sichtbar.Anhaengen(Weg.Kanten[j], K);
    }
    B.Pfeile = Pfeile(Sichtbar);
    MarkiereZeichen(G, B, Aktuell, TKnotenart::Aktuell);
    // Each entry is followed by a hyphen, the last one too: AC, CB, BA becomes "AC-CB-BA-". An
    // empty path, as at the start, is shown as a dash instead.
    std::string Text;
    for (int j = 1; j <= Weg.Anzahl; ++j)
      Text += Schrittname(Weg.Kanten[j], Weg.Kennung[j]) + "-";
    std::vector<std::string> Frei;
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (!Stand.Benutzt[k]) Frei.push_back(Kantenname(G, k));
    }
    B.Daten = {{KERN_TEXT("Schritte", "Weg: %1"), {Text.empty() ? "\u2013" : Text}},
               G.Gerichtet
                   ? TMeldung{KERN_TEXT("Schritte", "Freie Pfeile: %1"), {Aufzaehlung(Frei)}}
                   : TMeldung{KERN_TEXT("Schritte", "Freie Kanten: %1"), {Aufzaehlung(Frei)}},
               {KERN_TEXT("Schritte", "Aktueller Knoten: %1"), {Zeichenname(Aktuell)}}};
    return B;
  }

  // Ein Schritt des Wegs in Gehrichtung; die Hilfskante in eckigen Klammern.
  static std::string Schrittname(const TKante& S, const TSchrittkennung& K) {
    const std::string Name = Zeichenname(S.Knoten1) + Zeichenname(S.Knoten2);
    return K.Kante < 1 ? "[" + Name + "]" : Name;
  }
};

// Ein Zeichen im gerichteten Graphen, wie Prüfe Existenz es zählt: W nennt es und seine beiden
// Grade.
TMeldung Richtungsgradsatz(const TGrad& Gr, const std::vector<std::string>& W, bool Ungleich) {
  // W must hold three values in the order of the placeholders: name, in-degree, out-degree.
  if (!Gr.IstKnoten) {
    return Ungleich ? TMeldung{KERN_TEXT("Schritte",
                                         "Das lose Kantenende %1 (kein Knoten der Liste): "
                                         "Eingangsgrad %2, Ausgangsgrad %3 – verschieden."),
                               W}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "Das lose Kantenende %1 (kein Knoten der Liste): "
                                         "Eingangsgrad %2, Ausgangsgrad %3 – gleich."),
                               W};
  }
  return Ungleich
             ? TMeldung{KERN_TEXT("Schritte",
                                  "%1: Eingangsgrad %2, Ausgangsgrad %3 – verschieden."),
                        W}
             : TMeldung{KERN_TEXT("Schritte", "%1: Eingangsgrad %2, Ausgangsgrad %3 – gleich."), W};
}

// Dasselbe ungerichtet: W nennt das Zeichen und seinen Grad.
TMeldung Gradsatz(const TGrad& Gr, const std::vector<std::string>& W, bool Ungerade) {
  // The remark about loops is given for vertices of the list only; a loose end is described by its
  // own pair of sentences below, whatever loops it has.
  if (Gr.IstKnoten && Gr.Schlingen > 0) {
    return Ungerade ? TMeldung{KERN_TEXT("Schritte",
                                         "%1 hat Grad %2: ungerade. Jede Schlinge zählt "
                                         "zweimal."),
                               W}
                    : TMeldung{KERN_TEXT("Schritte",
                                         "%1 hat Grad %2: gerade. Jede Schlinge zählt zweimal."),
                               W};
  }
  if (Gr.IstKnoten) {
    return Ungerade ? TMeldung{KERN_TEXT("Schritte", "%1 hat Grad %2: ungerade."), W}
                    : TMeldung{KERN_TEXT("Schritte", "%1 hat Grad %2: gerade."), W};
  }
  return Ungerade ? TMeldung{KERN_TEXT("Schritte",
                                       "Das lose Kantenende %1 (kein Knoten der Liste) hat "
                                       "Grad %2: ungerade."),
                             W}
                  : TMeldung{KERN_TEXT("Schritte",
                                       "Das lose Kantenende %1 (kein Knoten der Liste) hat "
                                       "Grad %2: gerade."),
                             W};
}

}  // namespace

// Works the whole situation out anew on each call, so a caller that also needs the degrees or
// parts should keep a TEulerlage, as Eulerweg does.
bool TGraph::ExistenzEulerkreis() const {
  return Eulerlage(*this).HatEulerkreis();
}

bool ExistenzEulerkreis(const TGraph& G, TProtokoll& P) {
  if (G.AnzKanten <= 0) {
    TSchritt S;
    S.Art = TSchrittart::Start;
    S.Text = {KERN_TEXT("Schritte",
                        "Der Graph hat keine Kanten: Es gibt nichts zu prüfen, der leere Weg "
                        "zählt als Eulerkreis."),
              {}};
    S.Bild = Grundbild(G);
    P.Neu(std::move(S));
    return G.ExistenzEulerkreis();
  }
  const TEulerlage L = Eulerlage(G);
  std::vector<std::string> Tafel;
  // Carries the marks of vertices already judged from step to step. Each step works on a copy, so
  // its highlighted edges and current vertex do not leak into the next picture.
  TBildzustand Stand = Grundbild(G);
  for (const TGrad& Gr : L.Grade) {
    // In a directed graph this means unequal in- and out-degree, not an odd number: 1 in and 2 out
    // counts as true, 1 in and 1 out as false.
    const bool Ungerade = G.Gerichtet ? Gr.Eingang != Gr.Ausgang : Gr.Grad % 2 != 0;
    std::vector<std::string> W{Zeichenname(Gr.Zeichen), std::to_string(Gr.Grad)};
    // Replaces the total degree by the two directed ones. The new list copies W[0] before W is
    // overwritten.
    if (G.Gerichtet) W = {W[0], std::to_string(Gr.Eingang), std::to_string(Gr.Ausgang)};
    TMeldung Text = G.Gerichtet ? Richtungsgradsatz(Gr, W, Ungerade) : Gradsatz(Gr, W, Ungerade);
    // Grows by one entry per vertex, such as "A 4", or "A 1/2" for one incoming and two outgoing
    // arrows, so each step shows the table up to its own vertex.
    Tafel.push_back(W[0] + " " + W[1] + (G.Gerichtet ? "/" + W[2] : ""));
    TSchritt S;
    S.Art = TSchrittart::Grad;
    S.Von = EindeutigerPlatz(G, Gr.Zeichen);
    S.Text = std::move(Text);
    S.Bild = Stand;
    S.Bild.Ergebnisname = {KERN_TEXT("Schritte", "gezählte Kante"), {}};
    for (int k = 1; k <= G.AnzKanten; ++k) {
      if (Beruehrt(G.Kanten[k], Gr.Zeichen))
        S.Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Aktuell;
    }
    if (G.Gerichtet) S.Bild.Ergebnisname = {KERN_TEXT("Schritte", "gezählter Pfeil")};
    MarkiereZeichen(G, S.Bild, Gr.Zeichen, TKnotenart::Aktuell);
    S.Bild.Daten = {{KERN_TEXT("Schritte", "Grade: %1"), {Aufzaehlung(Tafel)}}};
    // Im Stand für die folgenden Schritte bleibt ein ungerader Knoten markiert.
    MarkiereZeichen(G, Stand, Gr.Zeichen, Ungerade ? TKnotenart::Ungerade : TKnotenart::Normal);
    P.Neu(std::move(S));
  }
  const std::string Teile = Zeichenmengen(L.Teile);
  TSchritt S;
  S.Art = TSchrittart::Zusammenhang;
  // Placeholder numbers must fit the vector passed with them: with W the parts are %2, while the
  // connected undirected sentence gets only the parts and calls them %1.
  const std::vector<std::string> W{std::to_string(L.Teile.size()), Teile};
  if (G.Gerichtet) {
    S.Text = L.Zusammenhaengend()
                 ? TMeldung{KERN_TEXT("Schritte", "Alle Pfeile hängen zusammen: %2."), W}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Die Pfeile zerfallen in %1 getrennte Teile: %2; aus einem "
                                      "Teil führt kein Pfeil in einen anderen."),
                            W};
  } else {
    S.Text =
        L.Zusammenhaengend()
            ? TMeldung{KERN_TEXT("Schritte", "Alle Kanten hängen zusammen: %1."), {Teile}}
            : TMeldung{KERN_TEXT("Schritte", "Die Kanten zerfallen in %1 getrennte Teile: %2."), W};
  }
  // Taken from the carried state, so the closing picture shows the unbalanced vertices without any
  // edge highlighted.
  S.Bild = Stand;
  S.Bild.Daten = {{KERN_TEXT("Schritte", "Grade: %1"), {Aufzaehlung(Tafel)}},
                  {KERN_TEXT("Schritte", "Teile: %1"), {Teile}}};
  P.Neu(std::move(S));
  return L.HatEulerkreis();
}

// Both branches build the same walk, since observers see the state as const and return nothing. A
// recording therefore changes what is reported, not the result.
TWeg EulerkreisWeg(const TGraph& G, TProtokoll* P) {
  if (P == nullptr) {
    TStillerEulerbeobachter Still;
    return Eulerkreis(G, Still);
  }
  TEulerschreiber Schreiber(*P);
  return Eulerkreis(G, Schreiber);
}

// When all degrees are even, the walk and its recording are those of the circuit, so the result
// then ends where it begins.
TWeg EulerwegWeg(const TGraph& G, TProtokoll* P) {
  if (P == nullptr) {
    TStillerEulerbeobachter Still;
    return Eulerweg(G, Still);
  }
  TEulerschreiber Schreiber(*P);
  return Eulerweg(G, Schreiber);
}

// Drops the edge numbers and places kept in Kennung. An empty list can mean a graph without edges
// or one without a circuit; ExistenzEulerkreis distinguishes the two.
TKantenliste TGraph::FindeEulerkreis() const {
  return EulerkreisWeg(*this).Liste;
}
