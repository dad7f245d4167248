#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"
#include "uebung/Uebungen.h"

namespace {

// Dijkstra wie an der Tafel: Der Schüler nennt Runde für Runde den Knoten, der fertig wird, mit
// seiner Distanz und seinem Vorgänger. Fertig werden darf jeder Knoten mit der kleinsten
// vorläufigen Distanz (bei Gleichstand jeder von ihnen); Vorgänger ist jeder fertige Nachbar,
// über den ein kürzester Weg führt.
class TDijkstrapruefer final : public TPruefer {
 public:
  TDijkstrapruefer(const TGraph& Graph, const TAufruf& A)
      : TPruefer(Graph), Wahl(LeichtesteKanten(Graph)) {
    Start = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
    const auto n = static_cast<std::size_t>(G.AnzKnoten) + 1;
    IstFertig.assign(n, false);
    Distanz.assign(n, 0);
    Vorgaenger.assign(n, 0);
  }

  [[nodiscard]] TMeldung Auftrag() const override {
    return {KERN_TEXT("Uebung",
                      "Führe Dijkstra ab %1 durch: Nenne Runde für Runde den Knoten, der fertig "
                      "wird, mit seiner Distanz und seinem Vorgänger. Klicke ihn an und tippe "
                      "Distanz und Vorgänger, oder tippe alles, etwa »D 5 C«; zuerst »%1 0 -«."),
            {Name(Start)}};
  }

  [[nodiscard]] TUrteil Pruefe(const TZug& Z) const override {
    const int p = Z.Platz;
    if (Z.Kante != 0 || p < 1 || p > G.AnzKnoten) {
      return {false,
              {KERN_TEXT("Uebung", "Nenne einen Knoten mit Distanz und Vorgänger, etwa »D 5 C«.")}};
    }
    const std::string d = Gewichtswert(Z.Distanz);
    if (Folge.empty()) {
      if (p != Start) {
        return {false,
                {KERN_TEXT("Uebung",
                           "Dijkstra beginnt beim Startknoten %1: Er wird als Erster fertig, mit "
                           "der Distanz 0."),
                 {Name(Start)}},
                true};
      }
      if (Z.Distanz != 0 || Z.Vorgaenger != 0) {
        return {
            false,
            {KERN_TEXT("Uebung", "Der Start %1 hat die Distanz 0 und keinen Vorgänger: »%1 0 -«."),
             {Name(Start)}},
            true};
      }
      return {true, {KERN_TEXT("Uebung", "Richtig: %1 ist fertig mit der Distanz 0."), {Name(p)}}};
    }
    if (IstFertig[Index(p)]) {
      return {false,
              {KERN_TEXT("Uebung", "%1 ist schon fertig, mit der Distanz %2."),
               {Name(p), Gewichtswert(Distanz[Index(p)])}},
              true};
    }
    const std::optional<std::int64_t> t = Vorlaeufig(p);
    if (!t) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 ist noch nicht erreicht: Von keinem fertigen Knoten führt eine Kante "
                         "zu %1."),
               {Name(p)}},
              true};
    }
    const int q = Kleinster();
    if (*t > *Vorlaeufig(q)) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%1 ist noch nicht fertig: %2 hat die kleinere vorläufige Distanz %3."),
               {Name(p), Name(q), Gewichtswert(*Vorlaeufig(q))}},
              true};
    }
    if (Z.Distanz != *t) {
      const int u = Ueber(p, *t);
      return {false,
              {KERN_TEXT("Uebung",
                         "Die vorläufige Distanz von %1 ist %2, nicht %3: über %4 sind es %5 + "
                         "%6."),
               {Name(p), Gewichtswert(*t), d, Name(u), Gewichtswert(Distanz[Index(u)]),
                Gewichtswert(Gewicht(u, p))}},
              true};
    }
    const int v = Z.Vorgaenger;
    if (v < 1 || v > G.AnzKnoten) {
      return {false,
              {KERN_TEXT("Uebung", "Nenne auch den Vorgänger von %1, etwa »%1 %2 %3«."),
               {Name(p), d, Name(Ueber(p, *t))}},
              false};
    }
    if (!IstFertig[Index(v)]) {
      return {false,
              {KERN_TEXT("Uebung",
                         "%2 ist noch nicht fertig und kann nicht der Vorgänger von %1 sein."),
               {Name(p), Name(v)}},
              true};
    }
    if (v == p || Wahl[v][p] == 0) {
      return {false,
              {KERN_TEXT("Uebung", "Zwischen %2 und %1 gibt es keine Kante."), {Name(p), Name(v)}},
              true};
    }
    if (Distanz[Index(v)] + Gewicht(v, p) != *t) {
      return {false,
              {KERN_TEXT("Uebung",
                         "Über %2 wären es %3 + %4 = %5, nicht %6: %2 ist nicht der Vorgänger "
                         "auf einem kürzesten Weg nach %1."),
               {Name(p), Name(v), Gewichtswert(Distanz[Index(v)]), Gewichtswert(Gewicht(v, p)),
                Gewichtswert(Distanz[Index(v)] + Gewicht(v, p)), d}},
              true};
    }
    return {true,
            {KERN_TEXT("Uebung", "Richtig: %1 ist fertig mit der Distanz %2, über %3."),
             {Name(p), d, Name(v)}}};
  }

  void Ziehe(const TZug& Z) override {
    const auto p = Index(Z.Platz);
    IstFertig[p] = true;
    Distanz[p] = Z.Distanz;
    Vorgaenger[p] = Z.Vorgaenger;
    Folge.push_back(Z.Platz);
  }

  [[nodiscard]] std::optional<TZug> Tipp() const override {
    if (Abgeschlossen()) return std::nullopt;
    TZug Z;
    if (Folge.empty()) {
      Z.Platz = Start;
      return Z;
    }
    Z.Platz = Kleinster();
    Z.Distanz = *Vorlaeufig(Z.Platz);
    Z.Vorgaenger = Ueber(Z.Platz, Z.Distanz);
    Z.Kante = 0;
    return Z;
  }

  [[nodiscard]] TMeldung Tipptext(const TZug& Z) const override {
    if (Z.Vorgaenger == 0) {
      return {KERN_TEXT("Uebung", "Tipp: Zuerst wird der Start %1 fertig, mit der Distanz 0."),
              {Name(Z.Platz)}};
    }
    return {KERN_TEXT("Uebung", "Tipp: Als Nächstes wird %1 fertig, mit der Distanz %2 über %3."),
            {Name(Z.Platz), Gewichtswert(Z.Distanz), Name(Z.Vorgaenger)}};
  }

  [[nodiscard]] bool Fertig() const override { return Abgeschlossen(); }

  // Die Tafel zeigt nur, was der Schüler schon weiß: die fertigen Zeilen.
  [[nodiscard]] TBildzustand Bild() const override {
    TBildzustand B = Grundbild(G);
    B.Ergebnisname = {KERN_TEXT("Dijkstra", "Kante vom Vorgänger")};
    B.Tabelle.Kopf = {{KERN_TEXT("Dijkstra", "Knoten")},
                      {KERN_TEXT("Dijkstra", "Distanz")},
                      {KERN_TEXT("Dijkstra", "Vorgänger")},
                      {KERN_TEXT("Dijkstra", "fertig")}};
    B.Tabelle.Arten = {TSpaltenart::Wert, TSpaltenart::Wert, TSpaltenart::Vorgaenger,
                       TSpaltenart::Fertig};
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      const bool f = IstFertig[Index(i)];
      const int v = Vorgaenger[Index(i)];
      B.Tabelle.Zeilen.push_back({Name(i), f ? Gewichtswert(Distanz[Index(i)]) : std::string(),
                                  f ? (v != 0 ? Name(v) : "\u2013") : std::string(),
                                  f ? "\u2713" : ""});
      if (f) B.Knoten[Index(i - 1)] = TKnotenart::Fertig;
      if (f && v != 0) B.Kanten[Index(Wahl[v][i] - 1)] = TKantenart::Betont;
    }
    if (!Folge.empty()) {
      B.Knoten[Index(Folge.back() - 1)] = TKnotenart::Aktuell;
      B.Tabelle.Markiert = Folge.back();
    }
    B.Unterschrift = {KERN_TEXT("Uebung", "Dijkstra ab %1: %2 von %3 Knoten fertig"),
                      {Name(Start), std::to_string(Folge.size()), std::to_string(G.AnzKnoten)}};
    return B;
  }

  [[nodiscard]] TMeldung Geschafft() const override {
    return {KERN_TEXT("Uebung", "Geschafft: alle kürzesten Wege ab %1"), {Name(Start)}};
  }

 private:
  TKantenwahl Wahl;
  int Start = 1;
  std::vector<bool> IstFertig;
  std::vector<std::int64_t> Distanz;
  std::vector<int> Vorgaenger;
  std::vector<int> Folge;  // die fertigen Knoten in ihrer Folge

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  [[nodiscard]] std::int64_t Gewicht(int u, int v) const {
    return G.Gewichte[Wahl[u][v]].Tausendstel;
  }

  // Die vorläufige Distanz: über den besten fertigen Nachbarn; leer: noch nicht erreicht.
  [[nodiscard]] std::optional<std::int64_t> Vorlaeufig(int v) const {
    std::optional<std::int64_t> Beste;
    for (const int u : Folge) {
      if (u == v || Wahl[u][v] == 0) continue;
      const std::int64_t d = Distanz[Index(u)] + Gewicht(u, v);
      if (!Beste || d < *Beste) Beste = d;
    }
    return Beste;
  }

  // Der erste fertige Knoten (in der Folge, in der sie fertig wurden), über den v die Distanz d
  // hat, wie das Programm den Vorgänger wählt.
  [[nodiscard]] int Ueber(int v, std::int64_t d) const {
    for (const int u : Folge) {
      if (u != v && Wahl[u][v] != 0 && Distanz[Index(u)] + Gewicht(u, v) == d) return u;
    }
    return 0;
  }

  // Der erste noch nicht fertige Knoten mit der kleinsten vorläufigen Distanz; 0: keiner.
  [[nodiscard]] int Kleinster() const {
    int Wahlplatz = 0;
    std::optional<std::int64_t> Beste;
    for (int v = 1; v <= G.AnzKnoten; ++v) {
      if (IstFertig[Index(v)]) continue;
      const std::optional<std::int64_t> t = Vorlaeufig(v);
      if (t && (!Beste || *t < *Beste)) {
        Beste = t;
        Wahlplatz = v;
      }
    }
    return Wahlplatz;
  }

  [[nodiscard]] bool Abgeschlossen() const { return !Folge.empty() && Kleinster() == 0; }
};

std::unique_ptr<TPruefer> Dijkstrapruefer(const TGraph& G, const TAufruf& A) {
  PruefeUebbar(G);
  PruefeGewichte(G);
  return std::make_unique<TDijkstrapruefer>(G, A);
}

TMeldung DijkstraBlatt(const TGraph& G, const TAufruf& A) {
  const int s = A.Start >= 1 && A.Start <= G.AnzKnoten ? A.Start : 1;
  return {KERN_TEXT("Aufgabe",
                    "Bestimme mit Dijkstra die kürzesten Wege ab %1: Fülle die Tabelle aus, "
                    "Distanz und Vorgänger je Knoten, und nummeriere, in welcher Folge die "
                    "Knoten fertig werden."),
          {G.AnzKnoten > 0 ? Zeichenname(G.Knoten[s]) : std::string()}};
}

}  // namespace

const TAufgabe DijkstraAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Dijkstra durchführen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Du führst Dijkstra selbst durch: Runde für Runde der Knoten, der fertig "
                        "wird, mit Distanz und Vorgänger; Graphen prüft jede Runde.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Distanz,
    .Raum = TAntwortraum::Tabelle,
    .Zeilen = 0,
    .Blatttext = DijkstraBlatt,
    .Pruefer = Dijkstrapruefer,
    .Tabellenkopf = {{KERN_TEXT("Dijkstra", "Knoten")},
                     {KERN_TEXT("Dijkstra", "Distanz")},
                     {KERN_TEXT("Dijkstra", "Vorgänger")},
                     {KERN_TEXT("Dijkstra", "fertig")}},
};
const TAufgabenanmeldung DijkstraAngemeldet("dijkstra", DijkstraAufgabe);
