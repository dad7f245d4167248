/*
 * Finds a cycle through all places of a graph, records how it was found and counts how many such
 * cycles exist. One search, THamiltonsuche, reports its progress to an observer, which may be
 * silent, recording or counting, and which can end the search through the result of Kreis or by
 * throwing. Counts for up to Zaehlgrenze places come from a table over subsets instead. Places are
 * numbered from 1, and place p sits at bit p - 1 of a mask. For graphs that MitVorrat accepts,
 * results are looked up in the store first and put there after a fresh run, so a recorded run can
 * stop once its protocol is full and the outcome is known.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "algorithmen/Hamilton.h"
#include "algorithmen/Hamiltonsuche.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Laufwache.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/U_Graph.h"

namespace {

// Der Kreis aus der Folge der Plätze (Pfad[0] ist Platz 1), mit der Kante zurück zum ersten.
TWeg KreisAusPfad(const TGraph& G, const TNachbarschaft& N, const std::vector<int>& Pfad) {
  TWeg Kreis;
  const std::size_t n = Pfad.size();
  for (std::size_t k = 0; k < n; ++k) {
    const int Von = Pfad[k];
    // The modulo closes the cycle: after the last place comes Pfad[0] again. With a single place
    // Von and Nach are both that place, so the edge is its loop.
    const int Nach = Pfad[(k + 1) % n];
    Kreis.Anhaengen(TKante{G.Knoten[Von], G.Knoten[Nach]}, {N.ErsteZeile[Von][Nach], Von, Nach});
  }
  return Kreis;
}

template <class S>
THamiltonvorrat Ausgang(const S& Suche, bool Gefunden) {
  // The path is copied only after a success, since otherwise Suche.Pfad holds no complete cycle.
  // Suche.Pfad counts from 1, V.Pfad from 0; the recording HamiltonWeg shifts it back the other
  // way.
  THamiltonvorrat V{Gefunden, {}, Suche.Wege, Suche.Abschnitte};
  for (int k = 1; Gefunden && k <= Suche.Graph().n; ++k)
    V.Pfad.push_back(Suche.Pfad[k]);
  return V;
}

// Die Suche ohne Aufzeichnung, auf großen Graphen aus dem Vorrat oder in ihn.
THamiltonvorrat StummeSuche(const TGraph& G, const TNachbarmasken& Masken) {
  const bool Gross = MitVorrat(G);
  if (Gross) {
    // A stored failure is a result too: the test asks whether an entry exists, not whether a cycle
    // was found, so a graph without a cycle is not searched again.
    if (const TVorrat V = Vorrat(G); V.Hamilton) return *V.Hamilton;
  }
  const THamiltongraph H = Hamiltongraph(Masken, G.AnzKnoten);
  THamiltonstumm B;
  THamiltonsuche Suche(H, B);
  const bool Gefunden = Suche.Suche();
  const THamiltonvorrat V = Ausgang(Suche, Gefunden);
  if (Gross) MerkeHamilton(G, V);
  return V;
}

// Zählt jeden Kreis und sucht weiter, bis Kreisgrenze überschritten ist oder Zaehlwege Wege
// geprüft sind: so findet dieselbe Suche alle Kreise ab Platz 1.
struct TKreiszaehler : THamiltonstumm {
  // Thrown to leave the search from the middle of a path, because Verlaengert has no return value
  // to stop it with. ZaehleKreise catches it and still reads the counters of the search.
  struct TGenug {};
  // True lets the search go on after a cycle. With Kreisgrenze 1000, 2000 finds give 2001 / 2 =
  // 1000 and continue; 2001 finds give 1001 and stop, as more than 1000 different cycles are then
  // certain.
  template <class S>
  bool Kreis(const S& Suche, int /*v*/) {
    // Jeder Kreis kommt in beiden Richtungen; gefunden sind mindestens halb so viele.
    return (Suche.Kreise + 1) / 2 <= Kreisgrenze;
  }
  template <class S>
  void Verlaengert(const S& Suche, int /*v*/, int /*u*/) {
    if (Suche.Wege > Zaehlwege) throw TGenug{};
  }
};

// Die Kreise über die Teilmengen: Wege[m][j] zählt die Wege ab Platz 1, die genau die Plätze
// der Menge m (Bit j - 2 für Platz j) durchlaufen und bei Platz j enden.
std::int64_t KreiseUeberTeilmengen(const THamiltongraph& H) {
  // Needs n >= 3, because the halving at the end assumes two directions per cycle; ZaehleKreise
  // handles smaller graphs itself. Example with a triangle: r = 2, the sets {2} and {3} each start
  // with one path, each is extended to {2, 3}, the two full paths both close to place 1, and 2 / 2
  // = 1 cycle.
  const int n = H.n;
  const int r = n - 1;  // die Plätze 2 .. n
  const std::size_t Mengen = std::size_t{1} << r;
  // One row of r counters per subset. At 17 places that is 65536 * 16 entries, about 8 MiB, and
  // doubling with each further place. The counts stay within 64 bits: the complete graph on 17
  // places has 16! full paths, about 2.1 * 10^13.
  std::vector<std::int64_t> Wege(Mengen * static_cast<std::size_t>(r), 0);
  // Inside this function j counts from 0 and means place j + 2. Shifting by one drops the bit of
  // place 1, so bit 0 of the result is place 2 and matches the bits of m.
  const auto Nachbarn = [&](int j) { return static_cast<TMaske>(H.Nachbarn[j + 2] >> 1); };
  const auto Feld = [&](std::size_t m, int j) -> std::int64_t& {
    return Wege[m * static_cast<std::size_t>(r) + static_cast<std::size_t>(j)];
  };
  const auto VomStart = static_cast<TMaske>(H.Nachbarn[1] >> 1);
  for (int j = 0; j < r; ++j) {
    // Paths of one step: just the neighbours of place 1 get a start value, and everything else
    // grows out of these cells.
    if ((VomStart >> j) & 1u) Feld(std::size_t{1} << j, j) = 1;
  }
  const TMaske Alle = Ersteplaetze(r);
  // Ascending order matters: an extension adds a bit to m, so it writes to a larger index. When m
  // is reached, its row has received all its contributions and is final.
  for (std::size_t m = 1; m < Mengen; ++m) {
    Rechenschritt();
    for (auto Enden = static_cast<TMaske>(m); Enden != 0; Enden &= Enden - 1) {
      const int j = std::countr_zero(Enden);
      const std::int64_t Hier = Feld(m, j);
      if (Hier == 0) continue;
      // Taking out the bits of m keeps a path from entering a place twice; a loop at j drops out
      // the same way, as j is in m.
      for (TMaske Weiter = Nachbarn(j) & Alle & ~static_cast<TMaske>(m); Weiter != 0;
           Weiter &= Weiter - 1) {
        const int k = std::countr_zero(Weiter);
        Feld(m | (std::size_t{1} << k), k) += Hier;
      }
    }
  }
  std::int64_t Kreise = 0;
  for (int j = 0; j < r; ++j) {
    // A path through all places counts as a cycle only if its end is a neighbour of place 1.
    if ((VomStart >> j) & 1u) Kreise += Feld(Mengen - 1, j);
  }
  return Kreise / 2;  // jeder Kreis in beiden Richtungen
}

THamiltonkreiszahl ZaehleKreise(const TGraph& G) {
  const THamiltongraph H = Hamiltongraph(Nachbarmasken(G), G.AnzKnoten);
  if (H.n <= 0) return {};
  // One and two places are settled by hand. A single place needs a loop. Two connected places make
  // one cycle, which runs the same in both directions; the subset count would find it once and
  // halve it to 0.
  if (H.n == 1) return {H.Schlinge ? 1 : 0};
  if (H.n == 2) return {(H.Nachbarn[1] & Platzbit(2)) != 0 ? 1 : 0};
  if (H.n <= Zaehlgrenze) return {KreiseUeberTeilmengen(H)};
  TKreiszaehler B;
  THamiltonsuche Suche(H, B);
  try {
    Suche.Suche();
  } catch (const TKreiszaehler::TGenug&) {
    // The search broke off, so some cycles may have been seen in one direction only. Rounding up
    // gives the safe lower bound: 7 finds belong to at least 4 different cycles.
    return {(Suche.Kreise + 1) / 2, TZaehlart::Mindestens};
  }
  // The search ended without the exception, either because Kreis stopped it or because it was
  // exhausted. The first case shows in the same expression that Kreis tests; in the second each
  // cycle was found in both directions, and plain halving is exact.
  if ((Suche.Kreise + 1) / 2 > Kreisgrenze) return {Kreisgrenze, TZaehlart::MehrAls};
  return {Suche.Kreise / 2};
}

std::string Namensliste(const TGraph& G, TMaske Plaetze) {
  std::vector<std::string> Namen;
  // m & (m - 1) clears the lowest set bit, so the names come in ascending order of places. Mask
  // 0b1010 names place 2, then place 4. An empty mask leaves the list empty.
  for (TMaske m = Plaetze; m != 0; m = static_cast<TMaske>(m & (m - 1)))
    Namen.push_back(Platzname(G, std::countr_zero(m) + 1));
  return Aufzaehlung(Namen);
}

std::string Maskenmengen(const TGraph& G, const TMaskenfeld& Teile, int Anzahl) {
  std::vector<std::vector<std::string>> Namen;
  // The parts are counted from 1, as Teile and the preliminary check supply them; entry 0 is not
  // read.
  for (int t = 1; t <= Anzahl; ++t) {
    Namen.emplace_back();
    for (TMaske m = Teile[t]; m != 0; m = static_cast<TMaske>(m & (m - 1)))
      Namen.back().push_back(Platzname(G, std::countr_zero(m) + 1));
  }
  return Mengen(Namen);
}

// Zeichnet die Suche Schritt für Schritt auf, bis das Protokoll voll ist; danach zählt sie nur
// noch, und die Zusammenfassung am Ende nennt, was danach noch geschah.
// Die Aufzeichnung ist voll, und was die Suche danach fände, ist schon bekannt.
struct TAufzeichnungVoll {};

// Observer that turns each event of the search into a step with text and picture. The methods for
// single steps first ask Aufzeichnen; Vorab, Beginn and Ende write without asking. It keeps
// references to graph, neighbourhood, masks and protocol, which must therefore outlive it, and it
// never changes the course of the search except by ending it, at the first cycle or when the
// protocol is full and the result known.
class THamiltonaufzeichnung {
 public:
  THamiltonaufzeichnung(const TGraph& G, const TNachbarschaft& N, const THamiltongraph& H,
                        TProtokoll& P, bool RestBekannt)
      : G(G), N(N), H(H), P(P), RestBekannt(RestBekannt) {
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Namen[i] = Platzname(G, i);
  }

  template <class S>
  void Vorab(const S& /*Suche*/, const THamiltonvorpruefung& V) {
    TSchritt Sch;
    Sch.Art = TSchrittart::Vorpruefung;
    Sch.Von = V.Platz;
    Sch.Text = Vorabsatz(V);
    Sch.Bild = Grundbild(G);
    // Not every reason points to a single place, hence the check. Places count from 1, the entries
    // of the picture from 0.
    if (V.Platz >= 1) Sch.Bild.Knoten[static_cast<std::size_t>(V.Platz - 1)] = TKnotenart::Aktuell;
    P.Neu(std::move(Sch));
  }

  template <class S>
  void Beginn(const S& Suche) {
    TSchritt Sch;
    Sch.Art = TSchrittart::Start;
    Sch.Von = 1;
    Sch.Text = {KERN_TEXT("Schritte",
                          "Die Suche beginnt bei %1, dem ersten Knoten. Sie nimmt die Nachbarn "
                          "von der höchsten Stelle der Liste abwärts und hört beim ersten Kreis "
                          "auf: Es ist der, den das Programm zeigt. Einen Weg, der zu keinem "
                          "Kreis mehr führen kann, schneidet sie ab."),
                {Namen[1]}};
    // Depth 0 draws no path yet, so place 1 is highlighted by hand afterwards.
    Sch.Bild = Bild(Suche, 0, 0, 0);
    Sch.Bild.Knoten[0] = TKnotenart::Aktuell;
    P.Neu(std::move(Sch));
  }

  template <class S>
  void Verlaengert(const S& Suche, int v, int u) {
    // The flag is read and cleared before the step is written: it belongs to this one extension.
    // Several steps back in a row set it repeatedly and so appear as a single "Zurück bis" in the
    // next text.
    const bool War = Zurueckgegangen;
    Zurueckgegangen = false;
    if (!Aufzeichnen(Suche)) return;
    const int Kante = N.ErsteZeile[v][u];
    const std::vector<std::string> W{Namen[v], Zeichenname(G.Knoten[v]) + Zeichenname(G.Knoten[u]),
                                     Namen[u]};
    TSchritt Sch;
    Sch.Art = TSchrittart::Schritt;
    Sch.Kante = Kante;
    Sch.Von = v;
    Sch.Nach = u;
    Sch.Text = War ? TMeldung{KERN_TEXT("Schritte", "Zurück bis %1, dann über %2 nach %3."), W}
                   : TMeldung{KERN_TEXT("Schritte", "Von %1 über %2 nach %3."), W};
    Sch.Bild = Bild(Suche, Suche.Tiefe, Kante, 0);
    P.Neu(std::move(Sch));
  }

  template <class S>
  void Sackgasse(const S& Suche, int v) {
    if (!Aufzeichnen(Suche)) return;
    Schreibe(Suche, TSchrittart::Sackgasse, v,
             {KERN_TEXT("Schritte", "Sackgasse in %1: kein unbesuchter Nachbar."), {Namen[v]}});
  }

  template <class S>
  void KeinSchluss(const S& Suche, int v) {
    if (!Aufzeichnen(Suche)) return;
    Schreibe(Suche, TSchrittart::KeinSchluss, v,
             {KERN_TEXT("Schritte",
                        "Alle Knoten sind besucht, aber keine Kante führt von %1 zurück nach %2."),
              {Namen[v], Namen[1]}});
  }

  template <class S>
  bool Kreis(const S& Suche, int v) {
    // Both exits return false, so the search ends at the first cycle whether or not the step still
    // fits into the protocol. The counting observer returns true here to go on.
    if (!Aufzeichnen(Suche)) return false;
    const int Kante = N.ErsteZeile[v][1];
    TSchritt Sch;
    Sch.Art = TSchrittart::Kreis;
    Sch.Kante = Kante;
    Sch.Von = v;
    Sch.Nach = 1;
    Sch.Text = {KERN_TEXT("Schritte",
                          "Kreis gefunden: %1. Weil die Suche die Nachbarn von der höchsten "
                          "Stelle abwärts nimmt, ist er der erste in dieser Folge; die Suche "
                          "endet hier."),
                {Kreisfolge(G, Suche.Pfad)}};
    // Passing the edge as Schluss as well adds the arrow back to place 1; passing it as Kante
    // highlights it as the current one.
    Sch.Bild = Bild(Suche, Suche.Tiefe, Kante, Kante);
    P.Neu(std::move(Sch));
    return false;
  }

  template <class S>
  void Abgeschnitten(const S& Suche, const TSchnitt& Schnitt) {
    if (!Aufzeichnen(Suche)) return;
    const auto Offen = static_cast<TMaske>(Ersteplaetze(G.AnzKnoten) & ~Suche.Besucht);
    const TNachbarmasken& M = Suche.Graph().Nachbarn;
    const int u = Suche.Pfad[Suche.Tiefe];
    // Free are the places that can still take an edge of the cycle: the unvisited ones, the
    // current end u and the start, whose bit is 1u. The texts about free neighbours intersect with
    // this mask.
    const auto Frei = static_cast<TMaske>(Offen | Platzbit(u) | 1u);
    const int w = Schnitt.Platz;
    TMeldung Text;
    switch (Schnitt.Grund) {
      case THamiltonschnitt::SchonGesehen:
        Text = {
            KERN_TEXT("Schritte",
                      "Abgeschnitten: Mit denselben besuchten Knoten (%1) stand die Suche schon "
                      "einmal in %2, auf einem anderen Weg; von dort führte keiner zum Kreis, "
                      "und der Rest ist derselbe."),
            {Namensliste(G, Suche.Besucht), Namen[u]}};
        break;
      case THamiltonschnitt::Keiner:
      case THamiltonschnitt::KeinRueckweg:
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: Keiner der unbesuchten Knoten (%1) ist Nachbar von %2; "
                          "der Weg käme nicht zum Start zurück."),
                {Namensliste(G, Offen), Namen[1]}};
        break;
      case THamiltonschnitt::ZuWenigeNachbarn:
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: %1 ist noch unbesucht, hat aber nur noch einen "
                          "freien Nachbarn (unbesucht oder ein Ende des Wegs): %2. Ein Kreis "
                          "braucht an %1 zwei."),
                {Namen[w], Namensliste(G, static_cast<TMaske>(M[w] & Frei))}};
        break;
      case THamiltonschnitt::Kurzschluss:
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: %1 hat nur noch die beiden Enden des Wegs, %2 und %3, "
                          "als freie Nachbarn. Der Kreis schlösse sich über %1, bevor er %4 "
                          "erreicht."),
                {Namen[w], Namen[u], Namen[1],
                 Namensliste(G, static_cast<TMaske>(Offen & ~Platzbit(w)))}};
        break;
      case THamiltonschnitt::EndeUeberlastet:
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: %1 haben je nur noch zwei freie Nachbarn, darunter %2, "
                          "und müssten im Kreis alle an %2 hängen. %2 ist aber ein Ende des Wegs "
                          "und hat nur noch eine Kante frei."),
                {Namensliste(G, Schnitt.Menge), Namen[w]}};
        break;
      case THamiltonschnitt::Ueberlastet:
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: %1 haben je nur noch zwei freie Nachbarn, darunter %2, "
                          "und müssten im Kreis alle an %2 hängen. Im Kreis hat %2 aber nur zwei "
                          "Kanten."),
                {Namensliste(G, Schnitt.Menge), Namen[w]}};
        break;
      case THamiltonschnitt::ZuVieleUnverbundene:
        // The count behind the text: each place of the set needs two edges, and as the set has no
        // edges inside, all go to the free neighbours. Three such places need 6; with one
        // unvisited neighbour and both ends of the path, 2 + 1 + 1 = 4 are available.
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: %1 sind untereinander nicht verbunden und brauchen im "
                          "Kreis zusammen %2 Kanten zu ihren freien Nachbarn %3. Die tragen aber "
                          "höchstens %4: ein unbesuchter Knoten zwei, ein Ende des Wegs eine."),
                {Namensliste(G, Schnitt.Menge), std::to_string(2 * std::popcount(Schnitt.Menge)),
                 Namensliste(G, Schnitt.Nachbarn), std::to_string(Schnitt.Kanten)}};
        break;
      case THamiltonschnitt::Zwangskreis:  // beide nur vor der Suche, als Erzwungen und
      case THamiltonschnitt::Zerlegt:      // als Schnittmenge
      case THamiltonschnitt::Zerfallen: {
        TMaskenfeld T;
        // The parts are worked out again here just for the text, which happens only for steps that
        // are really recorded.
        const int Anzahl = Teile(M, Offen, &T);
        Text = {KERN_TEXT("Schritte",
                          "Abgeschnitten: Die unbesuchten Knoten zerfallen in %1 getrennte Teile: "
                          "%2. Der Rest des Kreises müsste sie in einem Zug durchlaufen."),
                {std::to_string(Anzahl), Maskenmengen(G, T, Anzahl)}};
        break;
      }
    }
    Schreibe(Suche, TSchrittart::Abgeschnitten, u, std::move(Text));
  }

  template <class S>
  void Zurueck(const S& /*Suche*/, int /*v*/) {
    // No step of its own; the next extension mentions the return.
    Zurueckgegangen = true;
  }

  template <class S>
  void Ende(const S& Suche, bool Gefunden) {
    // Without places there is no place 1 to name, so this case must leave before the texts below
    // use Namen[1].
    if (G.AnzKnoten <= 0) {
      TSchritt Sch;
      Sch.Art = TSchrittart::Ende;
      Sch.Text = {KERN_TEXT("Schritte", "Der Graph hat keine Knoten: Die Suche beginnt gar nicht."),
                  {}};
      Sch.Bild = Grundbild(G);
      P.Schluss(std::move(Sch));
      return;
    }
    // Depth and closing edge share this value: a found cycle is drawn in full with its way back,
    // while 0 draws neither path nor closing arrow. Without a cycle Suche.Pfad is thus not read
    // here.
    const int Tiefe = Gefunden ? G.AnzKnoten : 0;
    const std::string Wege = Zahltext(Suche.Wege);
    const std::string Schnitte = Zahltext(Suche.Abschnitte);
    // Recording stopped early, so the summary goes in before the final step. It names differences:
    // with 400 paths at the last recorded step and 1000 in total it reports 600 more. This also
    // holds when the totals were taken from the store.
    if (!Aktiv) {
      TSchritt Sch;
      Sch.Art = TSchrittart::Ausgelassen;
      Sch.Text = {KERN_TEXT("Schritte",
                            "Hier endet die Aufzeichnung der Einzelschritte. Danach prüfte die "
                            "Suche noch %1 weitere Wege und schnitt %2 weitere ab; insgesamt %3 "
                            "Wege, %4 davon abgeschnitten."),
                  {Zahltext(Suche.Wege - WegeBeiGrenze),
                   Zahltext(Suche.Abschnitte - SchnitteBeiGrenze), Wege, Schnitte}};
      Sch.Bild = Bild(Suche, Tiefe, 0, Tiefe);
      P.Zusammenfassung(std::move(Sch));
    }
    TSchritt Sch;
    Sch.Art = TSchrittart::Ende;
    // No path entered means the preliminary check has already decided. This must come first,
    // because the branches below speak of paths that were tested.
    if (Suche.Wege == 0) {
      Sch.Text = {
          KERN_TEXT("Schritte", "Damit steht ohne Suche fest: Es gibt keinen Hamiltonkreis."), {}};
    } else if (Suche.Wege == 1 && Gefunden) {
      // Ein Weg in der Einzahl: nur bei einem Knoten, und dort schneidet die Suche nie.
      Sch.Text = {KERN_TEXT("Schritte",
                            "Die Suche ist fertig: 1 Weg ab %1 geprüft. Gezeigt wird der Kreis, "
                            "den sie gefunden hat: %2."),
                  {Namen[1], Kreisfolge(G, Suche.Pfad)}};
    } else if (Suche.Wege == 1) {
      Sch.Text = {
          KERN_TEXT("Schritte", "Die Suche ist fertig: 1 Weg ab %1 geprüft, kein Kreis gefunden."),
          {Namen[1]}};
    } else if (Gefunden && Suche.Abschnitte == 0) {
      Sch.Text = {KERN_TEXT("Schritte",
                            "Die Suche ist fertig: %1 Wege ab %2 geprüft. Gezeigt wird der Kreis, "
                            "den sie zuerst gefunden hat: %3."),
                  {Wege, Namen[1], Kreisfolge(G, Suche.Pfad)}};
    } else if (Gefunden) {
      Sch.Text = {KERN_TEXT("Schritte",
                            "Die Suche ist fertig: %1 Wege ab %2 geprüft, %3 davon abgeschnitten. "
                            "Gezeigt wird der Kreis, den sie zuerst gefunden hat: %4."),
                  {Wege, Namen[1], Schnitte, Kreisfolge(G, Suche.Pfad)}};
    } else if (Suche.Abschnitte == 0) {
      Sch.Text = {KERN_TEXT("Schritte",
                            "Die Suche ist fertig: %1 Wege ab %2 geprüft, kein Kreis gefunden."),
                  {Wege, Namen[1]}};
    } else {
      Sch.Text = {KERN_TEXT("Schritte",
                            "Die Suche ist fertig: %1 Wege ab %2 geprüft, %3 davon abgeschnitten, "
                            "kein Kreis gefunden."),
                  {Wege, Namen[1], Schnitte}};
    }
    Sch.Bild = Suche.Wege == 0 ? Grundbild(G) : Bild(Suche, Tiefe, 0, Tiefe);
    P.Schluss(std::move(Sch));
  }

 private:
  const TGraph& G;
  const TNachbarschaft& N;
  const THamiltongraph& H;
  TProtokoll& P;
  // Names by place, filled once in the constructor, because nearly every step needs them.
  TFeld<std::string, MaxKnoten> Namen;
  bool RestBekannt;                // das Ergebnis steht im Vorrat
  bool Aktiv = true;               // zeichnet noch auf
  bool Zurueckgegangen = false;    // seit dem letzten Schritt ging die Suche zurück
  std::int64_t WegeBeiGrenze = 0;  // Stand beim letzten aufgezeichneten Schritt
  std::int64_t SchnitteBeiGrenze = 0;

  // Ob der nächste Schritt aufgezeichnet wird. Bis zur Grenze merkt es sich den Stand jedes
  // aufgezeichneten Schritts; die Zusammenfassung nennt, was nach dem letzten noch geschah.
  template <class S>
  bool Aufzeichnen(const S& Suche) {
    if (!Aktiv) return false;
    if (P.Voll()) {
      // Cleared before the exception, so that Ende, called afterwards, sees that steps are missing
      // and writes the summary. Without a known result the search has to run on in silence, since
      // its outcome and its totals are still needed.
      Aktiv = false;
      if (RestBekannt) throw TAufzeichnungVoll{};
      return false;
    }
    WegeBeiGrenze = Suche.Wege;
    SchnitteBeiGrenze = Suche.Abschnitte;
    return true;
  }

  TMeldung Vorabsatz(const THamiltonvorpruefung& V) const {
    switch (V.Grund) {
      case THamiltonvorab::WenigerAlsZweiNachbarn:
        if (V.Nachbarn == 0) {
          return {KERN_TEXT("Schritte",
                            "Vor der Suche: %1 hat keinen Nachbarn; ein Hamiltonkreis braucht an "
                            "jedem Knoten zwei verschiedene."),
                  {Namen[V.Platz]}};
        }
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: %1 hat nur einen Nachbarn, %2; ein Hamiltonkreis "
                          "braucht an jedem Knoten zwei verschiedene."),
                {Namen[V.Platz], Namensliste(G, V.Nachbarn)}};
      case THamiltonvorab::NichtZusammenhaengend:
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: Der Graph zerfällt in %1 getrennte Teile: %2; ein "
                          "Hamiltonkreis müsste alle Knoten verbinden."),
                {std::to_string(V.AnzTeile), Maskenmengen(G, V.Teile, V.AnzTeile)}};
      case THamiltonvorab::Schnittknoten:
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: Ohne %1 zerfällt der Graph in %2 Teile: %3; ohne einen "
                          "seiner Knoten bliebe von einem Hamiltonkreis ein Weg durch alle "
                          "übrigen."),
                {Namen[V.Platz], std::to_string(V.AnzTeile), Maskenmengen(G, V.Teile, V.AnzTeile)}};
      case THamiltonvorab::Schnittmenge:
        // Exactly two places get a sentence of their own. The lowest bit gives the first, the bit
        // width the second: for mask 0b10010 these are places 2 and 5.
        if (Anzahl(V.Nachbarn) == 2) {
          return {KERN_TEXT("Schritte",
                            "Vor der Suche: Ohne %1 und %2 zerfällt der Graph in %3 Teile: %4; von "
                            "einem Hamiltonkreis blieben ohne die beiden höchstens zwei Wege."),
                  {Namen[std::countr_zero(V.Nachbarn) + 1], Namen[std::bit_width(V.Nachbarn)],
                   std::to_string(V.AnzTeile), Maskenmengen(G, V.Teile, V.AnzTeile)}};
        }
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: Ohne %1 zerfällt der Graph in %2 Teile: %3; von einem "
                          "Hamiltonkreis blieben ohne diese %4 Knoten höchstens %4 Wege."),
                {Namensliste(G, V.Nachbarn), std::to_string(V.AnzTeile),
                 Maskenmengen(G, V.Teile, V.AnzTeile), std::to_string(Anzahl(V.Nachbarn))}};
      case THamiltonvorab::BipartitUngleich:
        // Here the parts are the two sides of the graph. A cycle alternating between them visits
        // equally many on each, so 3 and 4 places cannot work.
        return {
            KERN_TEXT("Schritte",
                      "Vor der Suche: Jede Kante zwischen zwei verschiedenen Knoten verbindet "
                      "die Seiten %1 und %2, und die sind ungleich groß (%3 und %4); ein "
                      "Hamiltonkreis wechselt bei jedem Schritt die Seite."),
            {Namensliste(G, V.Teile[1]), Namensliste(G, V.Teile[2]),
             std::to_string(std::popcount(V.Teile[1])), std::to_string(std::popcount(V.Teile[2]))}};
      case THamiltonvorab::Erzwungen:
        return Erzwungensatz(V);
      case THamiltonvorab::Keiner:
        break;
    }
    return {};
  }

  TMeldung Erzwungensatz(const THamiltonvorpruefung& V) const {
    const TSchnitt& R = V.Rest;
    const TNachbarmasken& M = H.Nachbarn;
    switch (R.Grund) {
      case THamiltonschnitt::Ueberlastet:
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: %1 haben je nur zwei Nachbarn, darunter %2; ein "
                          "Hamiltonkreis müsste alle ihre Kanten nehmen, also %3 an %2. Im Kreis "
                          "hat %2 aber nur zwei."),
                {Namensliste(G, R.Menge), Namen[R.Platz], std::to_string(std::popcount(R.Menge))}};
      case THamiltonschnitt::Zwangskreis: {
        // R.Menge holds all places of the premature cycle, but not all of them need be forced.
        // Only those with exactly two neighbours give the reason, so they are picked out for the
        // first part of the sentence.
        TMaske Gezwungen = 0;
        for (TMaske m = R.Menge; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
          const int x = std::countr_zero(m) + 1;
          if (std::popcount(M[x]) == 2) Gezwungen |= Platzbit(x);
        }
        const TFeld<int, MaxKnoten> Folge = Zwangsfolge(M, R.Menge);
        std::vector<std::string> Kreis;
        for (int k = 1; k <= std::popcount(R.Menge); ++k)
          Kreis.push_back(Namen[Folge[k]]);
        // The first place is repeated to show the cycle closed.
        Kreis.push_back(Namen[Folge[1]]);
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: %1 haben je nur zwei Nachbarn; ein Hamiltonkreis müsste "
                          "beide Kanten jedes von ihnen nehmen. Diese schließen aber schon den "
                          "Kreis %2, der %3 auslässt."),
                {Namensliste(G, Gezwungen), Verbunden(Kreis, " \u2192 "),
                 Namensliste(G, static_cast<TMaske>(Ersteplaetze(G.AnzKnoten) & ~R.Menge))}};
      }
      default:
        // Remaining case: a set without edges inside. Before the search no path has used up an
        // edge, so the text grants every neighbour two, unlike the one in Abgeschnitten, where an
        // end of the path has one.
        return {KERN_TEXT("Schritte",
                          "Vor der Suche: %1 sind untereinander nicht verbunden und brauchen im "
                          "Kreis zusammen %2 Kanten zu ihren Nachbarn %3. Die tragen aber "
                          "höchstens %4, denn jeder Knoten hat im Kreis nur zwei Kanten."),
                {Namensliste(G, R.Menge), std::to_string(2 * std::popcount(R.Menge)),
                 Namensliste(G, R.Nachbarn), std::to_string(R.Kanten)}};
    }
  }

  template <class S>
  void Schreibe(const S& Suche, TSchrittart Art, int v, TMeldung Text) {
    TSchritt Sch;
    Sch.Art = Art;
    Sch.Von = v;
    Sch.Text = std::move(Text);
    // For events without a new edge: the path as it stands, with no edge highlighted and no way
    // back.
    Sch.Bild = Bild(Suche, Suche.Tiefe, 0, 0);
    P.Neu(std::move(Sch));
  }

  // Der Weg mit nummerierten Pfeilen (Tiefe 0: kein Weg), mit Schluss auch die Kante zurück,
  // und die Tafel.
  template <class S>
  TBildzustand Bild(const S& Suche, int Tiefe, int Kante, int Schluss) const {
    TBildzustand B = Grundbild(G);
    B.Pfeile.reserve(static_cast<std::size_t>(G.AnzKnoten));
    B.Ergebnisname = {KERN_TEXT("Schritte", "Weg der Suche"), {}};
    // Draws one numbered arrow of the path. For the path 1, 4, 2 these are 1 to 4 as number 1 and
    // 4 to 2 as number 2; the closing arrow 2 to 1 gets number 3, the depth. Without an edge line
    // there is nothing to colour, but the arrow is still added.
    const auto Pfeil = [&](int a, int b, int Nummer) {
      const int k = N.ErsteZeile[a][b];
      if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
      B.Pfeile.push_back({k, G.Knoten[a], G.Knoten[b], a, b, Nummer});
    };
    std::vector<std::string> Weg;
    TMaske Drin = 0;
    for (int k = 1; k <= Tiefe; ++k) {
      const int v = Suche.Pfad[k];
      if (k > 1) Pfeil(Suche.Pfad[k - 1], v, k - 1);
      B.Knoten[static_cast<std::size_t>(v - 1)] = TKnotenart::Besucht;
      Weg.push_back(Namen[v]);
      Drin |= Platzbit(v);
    }
    if (Schluss != 0) {
      Pfeil(Suche.Pfad[Tiefe], 1, Tiefe);
      Weg.push_back(Namen[1]);
    }
    // Must follow the loop and the closing arrow: these mark edges as Betont and places as
    // Besucht, and the current edge and the current place overwrite that.
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    if (Tiefe >= 1) B.Knoten[static_cast<std::size_t>(Suche.Pfad[Tiefe] - 1)] = TKnotenart::Aktuell;
    // Computed from the path drawn, not from Suche.Besucht, so that table and picture agree even
    // at depth 0, where all places count as unvisited.
    const auto Offen = static_cast<TMaske>(Ersteplaetze(G.AnzKnoten) & ~Drin);
    B.Daten = {
        {KERN_TEXT("Schritte", "Weg: %1"), {Weg.empty() ? "\u2013" : Verbunden(Weg, " \u2192 ")}},
        {KERN_TEXT("Schritte", "Unbesucht: %1"), {Namensliste(G, Offen)}},
        {KERN_TEXT("Schritte", "Geprüfte Wege: %1, abgeschnitten: %2"),
         {Zahltext(Suche.Wege), Zahltext(Suche.Abschnitte)}}};
    return B;
  }
};

}  // namespace

TWeg HamiltonWeg(const TGraph& G) {
  const TNachbarschaft N = NachbarschaftMitZeilen(G);
  const THamiltonvorrat V = StummeSuche(G, N.Masken);
  // An empty TWeg means that there is no cycle.
  return V.Gefunden ? KreisAusPfad(G, N, V.Pfad) : TWeg{};
}

TWeg HamiltonWeg(const TGraph& G, TProtokoll& P) {
  THamiltonzaehlung Zaehlung;
  return HamiltonWeg(G, P, Zaehlung);
}

TWeg HamiltonWeg(const TGraph& G, TProtokoll& P, THamiltonzaehlung& Zaehlung) {
  const TNachbarschaft N = NachbarschaftMitZeilen(G);
  const THamiltongraph H = Hamiltongraph(N.Masken, G.AnzKnoten);
  // Steht das Ergebnis schon im Vorrat, endet die Suche, sobald die Aufzeichnung voll ist: Was
  // sie danach noch fände, sagt der Vorrat.
  std::optional<THamiltonvorrat> Bekannt;
  if (MitVorrat(G)) Bekannt = Vorrat(G).Hamilton;
  // The recorder learns whether a stored result exists. That decides whether it may throw, and so
  // guarantees that Bekannt is filled in the handler below.
  THamiltonaufzeichnung B(G, N, H, P, Bekannt.has_value());
  THamiltonsuche Suche(H, B);
  THamiltonvorrat V;
  try {
    // Ausgang receives the search by reference and reads its counters and path in its body, after
    // Suche.Suche() has returned.
    V = Ausgang(Suche, Suche.Suche());
  } catch (const TAufzeichnungVoll&) {
    V = *Bekannt;
    // Ende takes totals and path from the search object, which still holds the state of the
    // interruption. The stored values are put in first, the path shifted to start at 1; then Ende
    // is called by hand, as the exception left the search before its end.
    Suche.Wege = V.Wege;
    Suche.Abschnitte = V.Abschnitte;
    for (std::size_t k = 0; k < V.Pfad.size(); ++k)
      Suche.Pfad[static_cast<int>(k) + 1] = V.Pfad[k];
    B.Ende(Suche, V.Gefunden);
  }
  // Stored only if nothing was known before; a run ended by the exception has its values from
  // there anyway.
  if (MitVorrat(G) && !Bekannt) MerkeHamilton(G, V);
  Zaehlung = {V.Wege, V.Abschnitte};
  return V.Gefunden ? KreisAusPfad(G, N, V.Pfad) : TWeg{};
}

THamiltonzaehlung ZaehleHamiltonsuche(const TGraph& G) {
  const THamiltonvorrat V = StummeSuche(G, Nachbarmasken(G));
  return {V.Wege, V.Abschnitte};
}

THamiltonkreiszahl AnzahlHamiltonkreise(const TGraph& G) {
  if (!MitVorrat(G)) return ZaehleKreise(G);
  // The number of cycles is a separate entry of the store: a cycle already found does not mean
  // that the cycles have been counted.
  if (const TVorrat V = Vorrat(G); V.Kreise) return *V.Kreise;
  const THamiltonkreiszahl Z = ZaehleKreise(G);
  MerkeKreise(G, Z);
  return Z;
}

std::string Kreisfolge(const TGraph& G, const TFeld<int, MaxKnoten>& Pfad) {
  std::vector<std::string> Namen;
  // Needs at least one place, since the start is appended again at the end. A single place gives
  // "A → A".
  for (int k = 1; k <= G.AnzKnoten; ++k)
    Namen.push_back(Platzname(G, Pfad[k]));
  Namen.push_back(Platzname(G, Pfad[1]));
  return Verbunden(Namen, " \u2192 ");
}

TKantenliste TGraph::Hamilton() const {
  // Keeps the list of edges and drops the line and place numbers that KreisAusPfad attached to
  // them.
  return HamiltonWeg(*this).Liste;
}
