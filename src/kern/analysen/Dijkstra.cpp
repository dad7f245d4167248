// Kürzeste Wege nach Dijkstra, wie an der Tafel: je Runde wird der Knoten mit der kleinsten
// vorläufigen Distanz fertig, dann wird jeder Nachbar geprüft, ob der Weg über ihn kürzer ist.
#include "analysen/Dijkstra.h"

#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Analyse.h"
#include "analysen/Rundentafel.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "texte/Json.h"

namespace {

// Der Stand des Algorithmus; Beobachter lesen ihn, ändern ihn nie. Die Tafel Runde für Runde
// gehört dazu: Sie steht auch im Ergebnis ohne Aufzeichnung.
struct TDijkstra {
  TDijkstra(const TGraph& G, int Start) : Graph(G), Wahl(LeichtesteKanten(G)), Start(Start) {}

  // Held by reference, so the graph must outlive this state and must not change during the run.
  const TGraph& Graph;
  // Wahl[u][v] is the row of the edge to use from u to v, and 0 means there is none. Working it
  // out once spares the main loop a search through parallel edges.
  TKantenwahl Wahl;
  int Start;
  // In thousandths, the unit of the weights, so sums and comparisons stay in whole numbers. A
  // value counts only where Erreicht is true: the initial 0 does not mean distance 0.
  TFeld<std::int64_t, MaxKnoten> Distanz{};
  TFeld<bool, MaxKnoten> Erreicht{};
  // Once set, it is not taken back, and the node's distance and predecessor stay as they are.
  TFeld<bool, MaxKnoten> Fertig{};
  TFeld<int, MaxKnoten> Vorgaenger{};  // Platz, 0: keiner
  // Changes together with Vorgaenger; both stay 0 for the start and for nodes not reached.
  TFeld<int, MaxKnoten> Ueber{};       // Kantenzeile vom Vorgänger her
  TRundentafel Runden;

  // Der Knoten mit der kleinsten vorläufigen Distanz; bei gleicher der erste Platz.
  [[nodiscard]] int Naechster() const {
    // The local Wahl hides the member of the same name. It holds a place, and 0 stands for no
    // candidate yet.
    int Wahl = 0;
    for (int i = 1; i <= Graph.AnzKnoten; ++i) {
      // The strict comparison settles ties: if places 2 and 4 both have 5000, place 2 stays
      // chosen. Nodes not yet reached are left out, as their stored 0 would otherwise win.
      if (Erreicht[i] && !Fertig[i] && (Wahl == 0 || Distanz[i] < Distanz[Wahl])) Wahl = i;
    }
    return Wahl;
  }

  // Meldet dem Beobachter jeden Schritt: Beginn, Fertig, jede Prüfung eines Nachbarn (ob sie
  // verbessert oder nicht), Ende.
  template <class TBeobachter>
  void Laufe(TBeobachter& B) {
    // The start must be reached with distance 0 before the loop, or Naechster finds no candidate
    // and the run ends at once.
    Distanz[Start] = 0;
    Erreicht[Start] = true;
    Runden.Beginne(Graph.AnzKnoten, Start);
    B.Beginn(*this);
    // Each round finishes one node, so there are at most AnzKnoten rounds. Nodes that cannot be
    // reached are never chosen; the loop ends when Naechster returns 0.
    for (int u = Naechster(); u != 0; u = Naechster()) {
      // Set before the observer is told, so its picture already counts u as finished, and before
      // the neighbours are checked. Treating this distance as final holds only while no weight is
      // negative.
      Fertig[u] = true;
      Runden.Fertig(u);
      B.Fertig(*this, u);
      for (int v = 1; v <= Graph.AnzKnoten; ++v) {
        const int k = Wahl[u][v];
        // Eine Schlinge führt nie weiter; von Kanten zwischen u und v zählt die leichteste.
        if (v == u || k == 0 || Fertig[v]) continue;
        // Example: Distanz[u] = 2000 and a weight of 8000 give 10000. If v already has 9000 it
        // keeps its distance; if it has 12000, or has not been reached, it takes the new one.
        const std::int64_t Neu = Distanz[u] + Graph.Gewichte[k].Tausendstel;
        // Nur echt kürzer: ein gleich langer Weg ersetzt den zuerst gefundenen nicht.
        if (Erreicht[v] && Neu >= Distanz[v]) {
          B.Beibehalten(*this, u, v, k);
          continue;
        }
        // The old distance has to be saved before it is overwritten. An empty value means v is
        // reached for the first time, which the record shows as ∞.
        const std::optional<std::int64_t> Alt =
            Erreicht[v] ? std::optional<std::int64_t>(Distanz[v]) : std::nullopt;
        // All four fields are updated before the observer is called, because Verbesserung reads
        // the new distance, predecessor and edge from this state.
        Distanz[v] = Neu;
        Erreicht[v] = true;
        Vorgaenger[v] = u;
        Ueber[v] = k;
        Runden.Setze(v, Neu);
        B.Verbesserung(*this, v, Alt);
      }
    }
    B.Ende(*this);
  }
};

// Ohne Aufzeichnung: jeder Aufruf fällt beim Übersetzen weg.
struct TStill {
  // Must offer the same calls as TAufzeichnung, since Laufe takes either one as its template
  // argument.
  void Beginn(const TDijkstra&) {}
  void Fertig(const TDijkstra&, int) {}
  void Beibehalten(const TDijkstra&, int, int, int) {}
  void Verbesserung(const TDijkstra&, int, const std::optional<std::int64_t>&) {}
  void Ende(const TDijkstra&) {}
};

// Der Weg vom Start zum Platz über die Vorgänger, als Schritte in Gehrichtung.
TWeg WegZu(const TDijkstra& D, int Ziel) {
  std::vector<int> Folge;
  // Walks backwards from the target, so the target must have been reached; otherwise the
  // predecessor is 0 and the chain does not lead to the start. If target and start are the same,
  // the path stays empty.
  for (int i = Ziel; i != D.Start; i = D.Vorgaenger[i])
    Folge.push_back(i);
  TWeg Weg;
  // Reversing restores the walking direction. With D reached from B and B from the start A, Folge
  // is D, B, and the steps become A to B, then B to D.
  for (auto It = Folge.rbegin(); It != Folge.rend(); ++It) {
    const int Nach = *It;
    const int Von = D.Vorgaenger[Nach];
    Weg.Anhaengen(TKante{D.Graph.Knoten[Von], D.Graph.Knoten[Nach]}, {D.Ueber[Nach], Von, Nach});
  }
  return Weg;
}

// Die Tafel der Schule, Runde für Runde; markiert ist die Zeile des Knotens, um den es geht.
TTabelle Tafel(const TDijkstra& D, int Markiert) {
  // Moves the predecessors from places counted from 1 to a list counted from 0: place i lands at
  // index i - 1, while the values themselves remain places.
  std::vector<int> Vorgaenger;
  for (int i = 1; i <= D.Graph.AnzKnoten; ++i)
    Vorgaenger.push_back(D.Vorgaenger[i]);
  return D.Runden.Tabelle(D.Graph, Vorgaenger, Markiert);
}

// Fertige Knoten, vorläufige, der aktuelle (dessen Kanten geprüft werden) und der geprüfte
// Nachbar; die Kanten von den Vorgängern her betont, die geprüfte Kante als aktueller Schritt.
TBildzustand Stand(const TDijkstra& D, int Aktuell, int Geprueft, int Kante) {
  // The layers are painted in order, and later ones win: first the general state, then the current
  // node, the checked neighbour and the checked edge. The argument 0 skips a layer.
  TBildzustand B = Grundbild(D.Graph);
  B.Ergebnisname = {KERN_TEXT("Dijkstra", "Kante vom Vorgänger")};
  for (int i = 1; i <= D.Graph.AnzKnoten; ++i) {
    const auto p = static_cast<std::size_t>(i - 1);
    if (D.Erreicht[i]) B.Knoten[p] = D.Fertig[i] ? TKnotenart::Fertig : TKnotenart::Vorlaeufig;
    // Edge rows count from 1, the picture's edges from 0. Vorgaenger gives one edge per reached
    // node, so together these edges form the tree of shortest paths found so far.
    if (D.Ueber[i] != 0) B.Kanten[static_cast<std::size_t>(D.Ueber[i] - 1)] = TKantenart::Betont;
  }
  // The current node is already marked finished in the state; this replaces that colour while its
  // edges are being checked.
  if (Aktuell != 0) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
  if (Geprueft != 0) B.Knoten[static_cast<std::size_t>(Geprueft - 1)] = TKnotenart::Geprueft;
  if (Kante != 0) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
  B.Daten = {Rundenerklaerung()};
  // While a neighbour is being checked, its row is the one that may change, so it takes precedence
  // over the current node.
  B.Tabelle = Tafel(D, Geprueft != 0 ? Geprueft : Aktuell);
  return B;
}

// Mit Aufzeichnung: je Ereignis ein Schritt mit Satz und Tafel.
struct TAufzeichnung {
  TProtokoll& P;

  void Schreibe(const TDijkstra& D, TSchrittart Art, int Von, int Nach, int Kante, TMeldung Text) {
    // Asked first, so that no picture or table is built for a step that would not be recorded.
    if (!P.NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Kante = Kante;
    S.Von = Von;
    S.Nach = Nach;
    S.Text = std::move(Text);
    // At the start and when a node is finished, the sentence is about Nach, so Nach is shown as
    // the current node. In a check, Von is the current node and Nach the neighbour.
    S.Bild = Art == TSchrittart::Fertig || Art == TSchrittart::Start ? Stand(D, Nach, 0, Kante)
                                                                     : Stand(D, Von, Nach, Kante);
    P.Neu(std::move(S));
  }

  void Beginn(const TDijkstra& D) {
    Schreibe(D, TSchrittart::Start, 0, D.Start, 0,
             {KERN_TEXT("Dijkstra",
                        "Start bei %1: %1 hat die Distanz 0, alle anderen Knoten ∞ (noch nicht "
                        "erreicht)."),
              {Platzname(D.Graph, D.Start)}});
  }

  void Fertig(const TDijkstra& D, int u) {
    // The start has no predecessor and no edge leading to it, so the general sentence with "über
    // %3" would have to name place 0.
    if (u == D.Start) {
      Schreibe(
          D, TSchrittart::Fertig, 0, u, 0,
          {KERN_TEXT("Dijkstra", "%1 ist fertig: Distanz 0, der Start."), {Platzname(D.Graph, u)}});
      return;
    }
    Schreibe(
        D, TSchrittart::Fertig, D.Vorgaenger[u], u, D.Ueber[u],
        {KERN_TEXT("Dijkstra", "%1 ist fertig: kleinste vorläufige Distanz %2, über %3."),
         {Platzname(D.Graph, u), Gewichtswert(D.Distanz[u]), Platzname(D.Graph, D.Vorgaenger[u])}});
  }

  // "D bleibt 9, denn 2 + 8 = 10 ist nicht kürzer": auch eine Prüfung, die nichts ändert.
  void Beibehalten(const TDijkstra& D, int u, int v, int k) {
    // The checked edge k has to be passed in: Ueber[v] still belongs to the older path that v
    // keeps.
    const std::int64_t w = D.Graph.Gewichte[k].Tausendstel;
    Schreibe(D, TSchrittart::Beibehalten, u, v, k,
             {KERN_TEXT("Dijkstra",
                        "%1 bleibt %2, denn %3 + %4 = %5 ist nicht kürzer (über %6 mit %7)."),
              {Platzname(D.Graph, v), Gewichtswert(D.Distanz[v]), Gewichtswert(D.Distanz[u]),
               Gewichtswert(w), Gewichtswert(D.Distanz[u] + w), Platzname(D.Graph, u),
               Kantenname(D.Graph, k)}});
  }

  void Verbesserung(const TDijkstra& D, int v, const std::optional<std::int64_t>& Alt) {
    // The state is already updated, so the current node can be read back as the predecessor of v.
    // Only the old distance is gone from it and comes in as Alt.
    const int u = D.Vorgaenger[v];
    // %4 + %5 = %2 holds because Distanz[v] was set to exactly this sum. If Distanz[u] is 2000,
    // the edge weighs 3000 and v had 7000, the sentence reads as 5 instead of 7, because 2 + 3 =
    // 5.
    const std::vector<std::string> Werte{Platzname(D.Graph, v),
                                         Gewichtswert(D.Distanz[v]),
                                         Alt ? Gewichtswert(*Alt) : "\u221e",
                                         Gewichtswert(D.Distanz[u]),
                                         Gewichtswert(D.Graph.Gewichte[D.Ueber[v]].Tausendstel),
                                         Platzname(D.Graph, u),
                                         Kantenname(D.Graph, D.Ueber[v])};
    Schreibe(
        D, TSchrittart::Verbesserung, u, v, D.Ueber[v],
        {KERN_TEXT("Dijkstra", "%1: %2 statt %3, denn %4 + %5 = %2 ist kürzer (über %6 mit %7)."),
         Werte});
  }

  // Nothing is written here, because the closing step shows the picture of the result, which
  // Fuehre can build only after the run.
  void Ende(const TDijkstra&) {}
};

std::vector<std::string> Unerreichbare(const TDijkstra& D) {
  std::vector<std::string> Namen;
  for (int i = 1; i <= D.Graph.AnzKnoten; ++i) {
    if (!D.Erreicht[i]) Namen.push_back(Platzname(D.Graph, i));
  }
  return Namen;
}

// "B 2 (A), C 3 (B)": jeder erreichte Knoten außer dem Start mit Distanz und Vorgänger.
std::string Distanzliste(const TDijkstra& D) {
  std::vector<std::string> Teile;
  for (int i = 1; i <= D.Graph.AnzKnoten; ++i) {
    // The start is left out because it has no predecessor to put in the brackets.
    if (i == D.Start || !D.Erreicht[i]) continue;
    Teile.push_back(Platzname(D.Graph, i) + " " + Gewichtswert(D.Distanz[i]) + " (" +
                    Platzname(D.Graph, D.Vorgaenger[i]) + ")");
  }
  return Aufzaehlung(Teile);
}

std::string Knotenfolge(const TGraph& G, const TWeg& Weg, int Start) {
  // The start goes in first, since the steps of the path contribute only the node they lead to. An
  // empty path therefore gives just the start.
  std::vector<std::string> Namen{Platzname(G, Start)};
  for (int j = 1; j <= Weg.Liste.Anzahl; ++j)
    Namen.push_back(Platzname(G, Weg.Kennung[j].Nach));
  return Verbunden(Namen, "\u2013");
}

TMeldung Ergebnistext(const TDijkstra& D, int Ziel, const TAnalyseergebnis& E) {
  const std::vector<std::string> Fehlende = Unerreichbare(D);
  // Whether any node besides the start was reached; the 1 counts the start. With 5 nodes and 4
  // missing, 5 < 5 is false; with 3 missing, 4 < 5 is true.
  const bool Andere = static_cast<int>(Fehlende.size()) + 1 < D.Graph.AnzKnoten;
  const std::string Start = Platzname(D.Graph, D.Start);
  const std::string Liste = Distanzliste(D);
  const std::string Fehlt = Aufzaehlung(Fehlende);
  // Comes before the reached case, which would also apply to the start and would describe a path
  // without steps.
  if (Ziel == D.Start) {
    return {KERN_TEXT("Dijkstra", "Start und Ziel sind beide %1: der Weg hat die Länge 0."),
            {Start}};
  }
  // Fuehre fills E.Weg under this same condition before it calls this function, so the path can be
  // read below without a further test.
  if (Ziel != 0 && D.Erreicht[Ziel]) {
    const std::vector<std::string> Werte{Start,
                                         Platzname(D.Graph, Ziel),
                                         Knotenfolge(D.Graph, *E.Weg, D.Start),
                                         Gewichtswert(D.Distanz[Ziel]),
                                         Liste,
                                         Fehlt};
    return Fehlende.empty()
               ? TMeldung{KERN_TEXT("Dijkstra",
                                    "Kürzester Weg von %1 nach %2: %3, Länge %4. Alle kürzesten "
                                    "Wege ab %1 (Distanz und Vorgänger): %5."),
                          Werte}
               : TMeldung{
                     KERN_TEXT("Dijkstra",
                               "Kürzester Weg von %1 nach %2: %3, Länge %4. Alle kürzesten "
                               "Wege ab %1 (Distanz und Vorgänger): %5. Nicht erreichbar: %6."),
                     Werte};
  }
  if (Ziel != 0) {
    const std::vector<std::string> Werte{Start, Platzname(D.Graph, Ziel), Liste, Fehlt};
    return Andere ? TMeldung{KERN_TEXT("Dijkstra",
                                       "Von %1 führt kein Weg nach %2. Kürzeste Wege ab %1 "
                                       "(Distanz und Vorgänger): %3. Nicht erreichbar: %4."),
                             Werte}
                  : TMeldung{KERN_TEXT("Dijkstra",
                                       "Von %1 führt kein Weg nach %2; von %1 aus ist überhaupt "
                                       "kein anderer Knoten erreichbar."),
                             Werte};
  }
  // No target from here on. If nothing else was reached, an empty list of missing nodes means that
  // the start is the only node.
  if (!Andere) {
    return Fehlende.empty()
               ? TMeldung{KERN_TEXT("Dijkstra", "%1 ist der einzige Knoten: Distanz 0."), {Start}}
               : TMeldung{KERN_TEXT("Dijkstra",
                                    "Von %1 aus ist kein anderer Knoten erreichbar. Nicht "
                                    "erreichbar: %2."),
                          {Start, Fehlt}};
  }
  return Fehlende.empty()
             ? TMeldung{KERN_TEXT("Dijkstra", "Kürzeste Wege ab %1 (Distanz und Vorgänger): %2."),
                        {Start, Liste}}
             : TMeldung{KERN_TEXT("Dijkstra",
                                  "Kürzeste Wege ab %1 (Distanz und Vorgänger): %2. Nicht "
                                  "erreichbar: %3."),
                        {Start, Liste, Fehlt}};
}

// Das Bild des Ergebnisses: ohne Ziel der Baum der kürzesten Wege, mit Ziel der Weg dorthin
// als nummerierte Pfeile.
TBildzustand Ergebnisbild(const TDijkstra& D, int Ziel, const TAnalyseergebnis& E) {
  // With three zeros no node or edge is singled out, which leaves the finished nodes and the tree.
  TBildzustand B = Stand(D, 0, 0, 0);
  B.Tabelle.Markiert = Ziel;
  const std::string Start = Platzname(D.Graph, D.Start);
  if (Ziel == 0) {
    B.Unterschrift = {KERN_TEXT("Dijkstra", "Kürzeste Wege ab %1"), {Start}};
    return B;
  }
  const std::string Zielname = Platzname(D.Graph, Ziel);
  // The target was not reached. The tree stays visible and shows how far the start does reach.
  if (!E.Weg) {
    B.Unterschrift = {KERN_TEXT("Dijkstra", "Kein Weg von %1 nach %2"), {Start, Zielname}};
    return B;
  }
  B.Unterschrift = {KERN_TEXT("Dijkstra", "Kürzester Weg von %1 nach %2: Länge %3"),
                    {Start, Zielname, Gewichtswert(*E.Gewicht)}};
  B.Ergebnisname = {KERN_TEXT("Dijkstra", "kürzester Weg")};
  // The tree's edges are highlighted in the same way as the path will be, so they are reset first;
  // otherwise the path could not be told apart from the branches.
  for (TKantenart& A : B.Kanten) {
    if (A == TKantenart::Betont) A = TKantenart::Normal;
  }
  for (int j = 1; j <= E.Weg->Liste.Anzahl; ++j)
    B.Kanten[static_cast<std::size_t>(E.Weg->Kennung[j].Kante - 1)] = TKantenart::Betont;
  B.Pfeile = Pfeile(*E.Weg);
  return B;
}

TAnalyseergebnis Fuehre(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  // Runs before the search, which adds up the weights without checking them itself.
  PruefeGewichte(G);
  TAnalyseergebnis E;
  if (G.AnzKnoten <= 0) {
    E.Text = {KERN_TEXT("Dijkstra", "Der Graph hat keine Knoten: es gibt keinen Start.")};
    E.Bild.Unterschrift = E.Text;
    if (P != nullptr) P->Schluss({TSchrittart::Ende, 0, 0, 0, E.Text, E.Bild});
    return E;
  }
  const int Ziel = A.Ziel;  // 0: keins; Analysiere hat es geprüft
  TDijkstra D(G, Startplatz(G, A));
  // Both branches run the same search and differ only in the observer, so the result is the same
  // with and without a record.
  if (P != nullptr) {
    TAufzeichnung Aufzeichnung{*P};
    D.Laufe(Aufzeichnung);
  } else {
    TStill Still;
    D.Laufe(Still);
  }
  TDistanzergebnis Distanzen;
  // The lists leave the state's counting from 1: place i is stored at index i - 1. A node not
  // reached gets an empty distance, since a 0 would look like the start.
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    Distanzen.Distanzen.push_back(D.Erreicht[i] ? std::optional<std::int64_t>(D.Distanz[i])
                                                : std::nullopt);
    Distanzen.Vorgaenger.push_back(D.Vorgaenger[i]);
  }
  E.Nutzlast = std::move(Distanzen);
  // Path and length are set together, and the picture reads the length wherever there is a path.
  // If the target is the start, the path is empty and the length 0.
  if (Ziel != 0 && D.Erreicht[Ziel]) {
    E.Weg = WegZu(D, Ziel);
    E.Gewicht = D.Distanz[Ziel];
  }
  // Text and picture read the path and length from E, so both must come after the block above.
  E.Text = Ergebnistext(D, Ziel, E);
  E.Bild = Ergebnisbild(D, Ziel, E);
  // The closing step explains why the search stopped, while E.Text gives the answer; the two share
  // the picture.
  if (P != nullptr) {
    const std::vector<std::string> Fehlende = Unerreichbare(D);
    TSchritt S;
    S.Art = TSchrittart::Ende;
    S.Text = Fehlende.empty()
                 ? TMeldung{KERN_TEXT("Dijkstra",
                                      "Kein Knoten hat mehr eine vorläufige Distanz: alle sind "
                                      "fertig.")}
                 : TMeldung{KERN_TEXT("Dijkstra",
                                      "Kein Knoten hat mehr eine vorläufige Distanz. Nicht "
                                      "erreichbar, Distanz ∞: %1."),
                            {Aufzaehlung(Fehlende)}};
    S.Bild = E.Bild;
    P->Schluss(std::move(S));
  }
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  const TDistanzergebnis& D = NutzlastVon<TDistanzergebnis>(E);
  // Distances are written with the file's decimal separator. A node not reached becomes null,
  // which keeps it distinct from distance 0.
  O.Feld("distanzen", JsonReihe(D.Distanzen, [](const std::optional<std::int64_t>& Distanz) {
           return Distanz ? Gewichtstext(*Distanz, DateiDezimaltrenner) : std::string("null");
         }));
  O.Feld("vorgaenger", JsonReihe(D.Vorgaenger, JsonPlatz));
}

const TAnalyse Eintrag{
    .Schluessel = "dijkstra",
    .Objektname = "MI_Dijkstra",
    .Menue = TMenue::Wege,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "&Kürzeste Wege (Dijkstra)")},
    .Taste = "Ctrl+9",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Kürzeste Wege ab dem Startknoten (sonst dem ersten), Runde für Runde in "
                        "der Tabelle: je Runde die vorläufigen Distanzen, verbesserte "
                        "durchgestrichen, endgültige im Kasten, dazu der Vorgänger; mit Ziel der "
                        "Weg dorthin und seine Länge. "
                        "Ohne Gewichte zählt jede Kante 1. Bei gleicher Distanz ist der Knoten "
                        "weiter oben in der Liste zuerst fertig.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Dijkstra: Schritt %1 von %2")},
    .Parameter = TParameter::StartZiel,
    .Antwort = TAntwortart::Distanzen,
    .Fuehre = Fuehre,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
};
// Must stay below Eintrag: objects at namespace scope in one source file are initialised in order
// of definition, so the entry is complete when it is handed over.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
