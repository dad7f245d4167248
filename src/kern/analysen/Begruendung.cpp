/*
 * Puts into words why a graph has an Euler circuit, an Euler trail or a Hamilton circuit, or why
 * it has none. The Euler texts read a finished TEulerlage and choose a template by the number of
 * odd degrees and by whether the edges hang together; directed graphs go to counterparts of their
 * own. For Hamilton there are two stages: Hamiltonlage determines the reason, from the smallest
 * graphs through the preliminary check to the full search, and BegruendungHamilton words it. Both
 * share THamiltonlage, whose Platz, Nachbarn and Teile change their meaning with Grund, so the two
 * must be changed together.
 */
#include "analysen/Begruendung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "algorithmen/Eulerlage.h"
#include "algorithmen/Hamilton.h"
#include "algorithmen/Hamiltonsuche.h"
#include "analysen/BegruendungGerichtet.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"

namespace {

// "B (3), D (1)": die ungeraden Zeichen mit ihrem Grad.
std::string MitGraden(const std::vector<TGrad>& Grade) {
  std::vector<std::string> Teile;
  Teile.reserve(Grade.size());
  // Ein geschütztes Leerzeichen hält Name und Grad in einer Zeile der Meldung zusammen.
  for (const TGrad& G : Grade)
    Teile.push_back(Zeichenname(G.Zeichen) + "\u00a0(" + std::to_string(G.Grad) + ")");
  return Aufzaehlung(Teile);
}

// Die losen Enden unter ihnen; leer, wenn es keine gibt.
std::string LoseEnden(const std::vector<TGrad>& Grade) {
  // An empty result is also the signal by which MitEnden chooses the template without loose ends.
  std::vector<std::string> Teile;
  for (const TGrad& G : Grade) {
    if (!G.IstKnoten) Teile.push_back(Zeichenname(G.Zeichen));
  }
  return Verbunden(Teile, ", ");
}

// Wie viele verschiedene andere Plätze Nachbarn von v sind.
int AnzNachbarn(const TGraph& G, int v) {
  // Counting bits of the mask means that several parallel edges to the same place count once. The
  // masks are built anew on each call.
  return std::popcount(Hamiltongraph(Nachbarmasken(G), G.AnzKnoten).Nachbarn[v]);
}

// Wählt zwischen der Vorlage ohne und der mit losen Enden (%4 nennt sie).
TMeldung MitEnden(const TMeldung& Ohne, const TMeldung& Mit, const std::string& Enden) {
  TMeldung M = Enden.empty() ? Ohne : Mit;
  // Padding to four values puts the loose ends at %4 no matter how many the template brought:
  // {Ungerade} becomes {Ungerade, "", "", Enden}. Templates may therefore use %1 to %3 freely, but
  // a fourth value of their own would be overwritten.
  M.Werte.resize(4);
  M.Werte[3] = Enden;
  return M;
}

}  // namespace

TMeldung BegruendungEulerkreis(const TEulerlage& L) {
  // Without edges the direction makes no difference, so this is settled before the directed texts
  // branch off.
  if (L.AnzKanten <= 0) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg "
                      "zählt als Eulerkreis."),
            {}};
  }
  if (L.Gerichtet) return BegruendungEulerkreisGerichtet(L);
  const std::string Ungerade = MitGraden(L.Ungerade);
  const std::string Enden = LoseEnden(L.Ungerade);
  const std::string AnzTeile = std::to_string(L.Teile.size());
  const std::string Teile = Zeichenmengen(L.Teile);
  if (L.Ungerade.empty() && L.Zusammenhaengend()) {
    return {KERN_TEXT("Begruendung",
                      "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen."),
            {}};
  }
  if (L.Ungerade.empty()) {
    return {KERN_TEXT("Begruendung",
                      "Alle Knoten haben geraden Grad, aber die Kanten zerfallen in %1 getrennte "
                      "Teile: %2. Ein Eulerkreis müsste alle Kanten in einem Zug durchlaufen."),
            {AnzTeile, Teile}};
  }
  // From here on there is at least one odd degree. If the edges also fall apart, both obstacles
  // are named, and the hint at an Euler trail is left out because a trail needs connected edges
  // too.
  if (!L.Zusammenhaengend()) {
    return MitEnden(
        {KERN_TEXT("Begruendung",
                   "Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten "
                   "geraden Grad. Außerdem zerfallen die Kanten in %2 getrennte "
                   "Teile: %3."),
         {Ungerade, AnzTeile, Teile}},
        {KERN_TEXT(
             "Begruendung",
             "Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste "
             "sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad. "
             "Außerdem zerfallen die Kanten in %2 getrennte Teile: %3."),
         {Ungerade, AnzTeile, Teile}},
        Enden);
  }
  // The edges hang together here, so two odd degrees are exactly the condition for an Euler trail.
  // It must start and end at those two, which is why they appear again as %2 and %3.
  if (L.Ungerade.size() == 2) {
    const std::vector<std::string> W{Ungerade, Zeichenname(L.Ungerade[0].Zeichen),
                                     Zeichenname(L.Ungerade[1].Zeichen)};
    return MitEnden(
        {KERN_TEXT("Begruendung",
                   "Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten "
                   "geraden Grad. Weil genau zwei ungerade sind und alle Kanten "
                   "zusammenhängen, gibt es aber einen Eulerweg von %2 nach %3 "
                   "(Finde Eulerweg)."),
         W},
        {KERN_TEXT(
             "Begruendung",
             "Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste "
             "sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad. "
             "Weil genau zwei ungerade sind und alle Kanten zusammenhängen, "
             "gibt es aber einen Eulerweg von %2 nach %3 (Finde Eulerweg)."),
         W},
        Enden);
  }
  // What remains is connected with more than two odd degrees. Their number is even in an
  // undirected graph, so there are at least four.
  return MitEnden(
      {KERN_TEXT("Begruendung",
                 "Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten "
                 "geraden Grad, und auch einen Eulerweg gibt es nicht: Er erlaubt "
                 "höchstens zwei ungerade."),
       {Ungerade}},
      {KERN_TEXT("Begruendung",
                 "Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste "
                 "sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad, und auch "
                 "einen Eulerweg gibt es nicht: Er erlaubt höchstens zwei ungerade."),
       {Ungerade}},
      Enden);
}

// Gives the reason for a yes as well as for a no, and the order of the cases carries the meaning.
// The two connected cases with zero or two odd degrees are the positive ones and go first;
// whatever comes after them explains why there is no trail.
TMeldung BegruendungEulerweg(const TEulerlage& L) {
  if (L.AnzKanten <= 0) {
    return {KERN_TEXT("Begruendung",
                      "Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg "
                      "zählt als Eulerweg."),
            {}};
  }
  if (L.Gerichtet) return BegruendungEulerwegGerichtet(L);
  const std::string Ungerade = MitGraden(L.Ungerade);
  const std::string Enden = LoseEnden(L.Ungerade);
  const std::string AnzTeile = std::to_string(L.Teile.size());
  const std::string Teile = Zeichenmengen(L.Teile);
  if (L.Zusammenhaengend() && L.Ungerade.empty()) {
    return {KERN_TEXT("Begruendung",
                      "Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen: Der "
                      "Eulerweg ist hier ein Eulerkreis, er endet, wo er beginnt."),
            {}};
  }
  if (L.Zusammenhaengend() && L.Ungerade.size() == 2) {
    return {KERN_TEXT("Begruendung",
                      "Genau %1 und %2 haben ungeraden Grad, und alle Kanten hängen zusammen: Der "
                      "Eulerweg beginnt in %1 und endet in %2."),
            {Zeichenname(L.Ungerade[0].Zeichen), Zeichenname(L.Ungerade[1].Zeichen)}};
  }
  // Here the edges are known to fall apart: connected graphs with zero or two odd degrees have
  // returned above, and a single odd degree cannot occur, as the sum of all degrees is even. The
  // odd ones are not mentioned because they would be no obstacle by themselves.
  if (L.Ungerade.size() <= 2) {
    return {KERN_TEXT("Begruendung",
                      "Die Kanten zerfallen in %1 getrennte Teile: %2. Ein Eulerweg müsste alle "
                      "Kanten in einem Zug durchlaufen."),
            {AnzTeile, Teile}};
  }
  // More than two odd degrees from here on. If the edges hang together, that is the sole obstacle;
  // otherwise the last text names both.
  if (L.Zusammenhaengend()) {
    return MitEnden(
        {KERN_TEXT("Begruendung",
                   "Ungeraden Grad haben: %1. Ein Eulerweg erlaubt höchstens zwei "
                   "Knoten mit ungeradem Grad, seinen Anfang und sein Ende."),
         {Ungerade}},
        {KERN_TEXT(
             "Begruendung",
             "Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste "
             "sind: %4. Ein Eulerweg erlaubt höchstens zwei Knoten mit "
             "ungeradem Grad, seinen Anfang und sein Ende."),
         {Ungerade}},
        Enden);
  }
  return MitEnden(
      {KERN_TEXT("Begruendung",
                 "Ungeraden Grad haben: %1; ein Eulerweg erlaubt höchstens zwei. "
                 "Außerdem zerfallen die Kanten in %2 getrennte Teile: %3."),
       {Ungerade, AnzTeile, Teile}},
      {KERN_TEXT("Begruendung",
                 "Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste "
                 "sind: %4. Ein Eulerweg erlaubt höchstens zwei. Außerdem zerfallen die "
                 "Kanten in %2 getrennte Teile: %3."),
       {Ungerade, AnzTeile, Teile}},
      Enden);
}

// Meant for a graph that has no Euler trail; this is not checked again. On that condition, at most
// two odd degrees leave just one explanation, edges that fall apart. The parts are counted here
// but not listed, unlike in BegruendungEulerweg.
TMeldung KeinEulerwegText(const TEulerlage& L) {
  if (L.Gerichtet) return KeinEulerwegTextGerichtet(L);
  const std::string Ungerade = MitGraden(L.Ungerade);
  const std::string AnzTeile = std::to_string(L.Teile.size());
  if (L.Ungerade.size() <= 2) {
    return {KERN_TEXT("Analyse",
                      "Nein, es gibt keinen Eulerweg! Die Kanten zerfallen in %1 getrennte Teile."),
            {AnzTeile}};
  }
  if (L.Zusammenhaengend()) {
    return {KERN_TEXT("Analyse",
                      "Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: %1; erlaubt sind "
                      "höchstens zwei."),
            {Ungerade}};
  }
  return {KERN_TEXT("Analyse",
                    "Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: %1; erlaubt sind "
                    "höchstens zwei. Außerdem zerfallen die Kanten in %2 getrennte Teile."),
          {Ungerade, AnzTeile}};
}

namespace {

std::vector<int> Plaetze(TMaske Menge) {
  std::vector<int> P;
  // m & (m - 1) clears the lowest set bit, so the loop runs once per place and not once per
  // possible position. 0b1010 yields place 2, becomes 0b1000, yields place 4 and ends.
  for (TMaske m = Menge; m != 0; m = static_cast<TMaske>(m & (m - 1)))
    P.push_back(std::countr_zero(m) + 1);
  return P;
}

}  // namespace

// HatKreis is the caller's finding and is taken as it stands. Wege is the number of paths from a
// search that has already run; if it is absent and the full search turns out to be the reason, the
// paths are counted here.
THamiltonlage Hamiltonlage(const TGraph& G, bool HatKreis, std::optional<std::int64_t> Wege) {
  THamiltonlage L;
  const int n = G.AnzKnoten;
  if (HatKreis) {
    L.Grund = THamiltongrund::Gefunden;
    return L;
  }
  if (n <= 0) {
    L.Grund = THamiltongrund::KeineKnoten;
    return L;
  }
  // One and two vertices must be handled before the preliminary check. With two vertices each has
  // at most one other neighbour, yet an edge there and back counts as a circuit in this program,
  // so the reason of too few neighbours would contradict the answer.
  if (n == 1) {
    L.Grund = THamiltongrund::EinKnotenOhneSchlinge;
    L.Platz = 1;
    return L;
  }
  if (n == 2) {
    L.Grund = THamiltongrund::ZweiOhneKante;
    return L;
  }
  const THamiltongraph H = Hamiltongraph(Nachbarmasken(G), n);
  const THamiltonvorpruefung V = Vorpruefung(H.Nachbarn, n);
  // Place and parts are taken over before the reason is known. The forced cases below replace the
  // parts with their own, and some reasons use neither.
  L.Platz = V.Platz;
  for (int t = 1; t <= V.AnzTeile; ++t)
    L.Teile.push_back(Plaetze(V.Teile[t]));
  switch (V.Grund) {
    case THamiltonvorab::WenigerAlsZweiNachbarn:
      L.Grund = THamiltongrund::WenigerAlsZweiNachbarn;
      L.Nachbarn = Plaetze(V.Nachbarn);
      return L;
    case THamiltonvorab::NichtZusammenhaengend:
      L.Grund = THamiltongrund::NichtZusammenhaengend;
      return L;
    case THamiltonvorab::Schnittknoten:
      L.Grund = THamiltongrund::Schnittknoten;
      return L;
    case THamiltonvorab::Schnittmenge:
      L.Grund = THamiltongrund::Schnittmenge;
      L.Nachbarn = Plaetze(V.Nachbarn);
      return L;
    case THamiltonvorab::BipartitUngleich:
      L.Grund = THamiltongrund::BipartitUngleich;
      return L;
    case THamiltonvorab::Erzwungen:
      // A forced case carries a second reason with sets of its own in V.Rest; the values copied
      // above from V do not describe it.
      switch (V.Rest.Grund) {
        case THamiltonschnitt::Ueberlastet:
          L.Grund = THamiltongrund::ErzwungenUeberlastet;
          L.Platz = V.Rest.Platz;
          // Teile[0] holds the places with just two neighbours that all need an edge to Platz.
          // Their number is later shown as the number of edges required there.
          L.Teile.assign({Plaetze(V.Rest.Menge)});
          break;
        case THamiltonschnitt::Zwangskreis: {
          L.Grund = THamiltongrund::ErzwungenerKreis;
          // A mask has no order, but the text wants the circuit in the sequence in which it is
          // walked. Folge counts from 1 and is read for as many entries as the mask has bits.
          const TFeld<int, MaxKnoten> Folge = Zwangsfolge(H.Nachbarn, V.Rest.Menge);
          L.Teile.assign(2, {});
          for (int k = 1; k <= std::popcount(V.Rest.Menge); ++k)
            L.Teile[0].push_back(Folge[k]);
          // The second part is the rest of the graph, which the forced circuit misses. With five
          // vertices and the mask 0b00111 it is {4, 5}.
          L.Teile[1] = Plaetze(static_cast<TMaske>(Ersteplaetze(n) & ~V.Rest.Menge));
          break;
        }
        default:
          // Teile[0] are the places not joined to one another, Teile[1] their neighbours, and
          // Kanten the number of circuit edges those neighbours can take. BegruendungHamilton
          // relies on this order.
          L.Grund = THamiltongrund::ZuVieleUnverbundene;
          L.Teile.assign({Plaetze(V.Rest.Menge), Plaetze(V.Rest.Nachbarn)});
          L.Kanten = V.Rest.Kanten;
          break;
      }
      return L;
    case THamiltonvorab::Keiner:
      break;
  }
  // Reached when the preliminary check found nothing, so the number of paths tried is the
  // remaining evidence. The count is repeated just when the caller did not bring it along.
  L.Grund = THamiltongrund::VollstaendigeSuche;
  L.Wege = Wege ? *Wege : ZaehleHamiltonsuche(G).Wege;
  return L;
}

namespace {

// Wie viele Kantenzeilen die Plätze a und b verbinden.
int Verbindungen(const TGraph& G, int a, int b) {
  // Counts rows of the edge list, not neighbours: two parallel edges give 2, which the case of two
  // vertices in Gefundengrund depends on.
  int n = 0;
  for (int k = 1; k <= G.AnzKanten; ++k)
    n += Verbindet(G.Kanten[k], G.Knoten[a], G.Knoten[b]) ? 1 : 0;
  return n;
}

// Der Grund zu einem gefundenen Kreis: Folge, Schlusskante und Start in W, dazu, wie viele
// Kreise es gibt.
TMeldung KreisGefunden(const THamiltonkreiszahl& Z, std::vector<std::string> W) {
  // W must arrive with exactly three values, the sequence, the closing edge and the start. The
  // number of circuits thereby becomes %4 and the counting limit %5; with more or fewer values the
  // placeholders would shift. Texts without %5 leave the limit unused.
  W.push_back(Zahltext(Z.Anzahl));
  W.push_back(std::to_string(Zaehlgrenze));
  switch (Z.Art) {
    case TZaehlart::MehrAls:
      return {KERN_TEXT("Begruendung",
                        "%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 "
                        "zurück. Es gibt mehr als %4 verschiedene Hamiltonkreise (über %5 Knoten "
                        "zählt das Programm nicht weiter); die Suche nimmt die Nachbarn von der "
                        "höchsten Stelle abwärts und zeigt den ersten, den sie so findet."),
              W};
    case TZaehlart::Mindestens:
      return {KERN_TEXT("Begruendung",
                        "%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 "
                        "zurück. Es gibt mindestens %4 verschiedene Hamiltonkreise (über %5 "
                        "Knoten zählt das Programm nur eine Weile); die Suche nimmt die Nachbarn "
                        "von der höchsten Stelle abwärts und zeigt den ersten, den sie so findet."),
              W};
    // An exact count leaves the switch, because the wording below still depends on whether it is 1
    // or more.
    case TZaehlart::Genau:
      break;
  }
  if (Z.Anzahl == 1) {
    return {KERN_TEXT("Begruendung",
                      "%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 "
                      "zurück. Es ist der einzige Hamiltonkreis; die Suche nimmt die Nachbarn von "
                      "der höchsten Stelle abwärts und zeigt ihn in der Richtung, in der sie ihn "
                      "so zuerst findet."),
            W};
  }
  return {KERN_TEXT("Begruendung",
                    "%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 "
                    "zurück. Es gibt %4 verschiedene Hamiltonkreise; die Suche nimmt die Nachbarn "
                    "von der höchsten Stelle abwärts und zeigt den ersten, den sie so findet."),
          W};
}

// Der gefundene Kreis in der Folge der Suche, und ob er der einzige ist.
TMeldung Gefundengrund(const TGraph& G, const TWeg& Kreis) {
  const auto Name = [&G](int Platz) { return Platzname(G, Platz); };
  // One and two vertices are answered from the graph alone, without reading Kreis. The general
  // text would not fit: with two vertices it depends on whether there is a second edge for the way
  // back.
  if (G.AnzKnoten == 1) {
    return {KERN_TEXT("Begruendung",
                      "Bei einem einzigen Knoten zählt die Schlinge an %1 als "
                      "Hamiltonkreis."),
            {Name(1)}};
  }
  if (G.AnzKnoten == 2) {
    // Die Antwort bleibt; der Grund sagt, wann sie nur eine Festlegung des Programms ist.
    if (Verbindungen(G, 1, 2) >= 2) {
      return {KERN_TEXT("Begruendung",
                        "Bei zwei Knoten bilden zwei verschiedene Kanten zwischen %1 und %2 "
                        "einen Kreis durch beide: hin über die eine, zurück über die "
                        "andere."),
              {Name(1), Name(2)}};
    }
    return {KERN_TEXT("Begruendung",
                      "Bei zwei Knoten zählt das Programm die eine Kante zwischen %1 und %2, "
                      "hin und zurück, als Hamiltonkreis. Im strengen Sinn braucht ein "
                      "Hamiltonkreis mindestens drei Knoten oder zwei verschiedene Kanten."),
            {Name(1), Name(2)}};
  }
  // Taking the starting place of each step gives the circuit without repeating its beginning. The
  // steps 1 to 3, 3 to 2 and 2 to 1 become the sequence 1, 3, 2.
  TFeld<int, MaxKnoten> Pfad;
  for (int j = 1; j <= Kreis.Liste.Anzahl; ++j)
    Pfad[j] = Kreis.Kennung[j].Von;
  const std::string Folge = Kreisfolge(G, Pfad);
  // The last step is the closing edge that leads back to the start. The start is named as place 1,
  // so the circuit handed in has to begin there.
  const int Letzte = Kreis.Liste.Anzahl;
  const std::string Schluss = Zeichenname(Kreis.Liste.Kanten[Letzte].Knoten1) +
                              Zeichenname(Kreis.Liste.Kanten[Letzte].Knoten2);
  return KreisGefunden(AnzahlHamiltonkreise(G), {Folge, Schluss, Name(1)});
}

TMeldung Schnittmengengrund(const TGraph& G, const THamiltonlage& L) {
  const auto Name = [&G](int Platz) { return Platzname(G, Platz); };
  // Two removed places get a wording of their own that names them singly. The general text uses
  // the number of removed places as the limit: with three removed and four parts, it says that at
  // most three paths could remain.
  if (L.Nachbarn.size() == 2) {
    return {KERN_TEXT("Begruendung",
                      "Ohne %1 und %2 zerfällt der Graph in %3 Teile: %4. Nimmt man aus einem "
                      "Hamiltonkreis zwei Knoten heraus, bleiben höchstens zwei Wege durch "
                      "alle übrigen; mehr als zwei Teile kann es also nicht geben."),
            {Name(L.Nachbarn[0]), Name(L.Nachbarn[1]), std::to_string(L.Teile.size()),
             Platzmengen(G, L.Teile)}};
  }
  return {KERN_TEXT("Begruendung",
                    "Ohne %1 zerfällt der Graph in %2 Teile: %3. Nimmt man aus einem "
                    "Hamiltonkreis %4 Knoten heraus, bleiben höchstens %4 Wege durch alle "
                    "übrigen; mehr als %4 Teile kann es also nicht geben."),
          {Platznamen(G, L.Nachbarn), std::to_string(L.Teile.size()), Platzmengen(G, L.Teile),
           std::to_string(L.Nachbarn.size())}};
}

TMeldung Bipartitgrund(const TGraph& G, const THamiltonlage& L) {
  const TMatrix M = G.Adjazenzmatrix();
  // A loop joins a vertex to itself and cannot be part of a circuit through several vertices, so
  // the argument holds regardless. The sentence that every edge joins the two sides would be
  // untrue, however, hence the second wording.
  bool Schlinge = false;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Schlinge = Schlinge || M[i][i] > 0;
  // Both sides must be present in Teile, the first at 0 and the second at 1. Their sizes follow as
  // %3 and %4 in the same order.
  const std::vector<std::string> W{Platzmengen(G, {L.Teile[0]}), Platzmengen(G, {L.Teile[1]}),
                                   std::to_string(L.Teile[0].size()),
                                   std::to_string(L.Teile[1].size())};
  if (Schlinge) {
    return {KERN_TEXT("Begruendung",
                      "Jede Kante außer den Schlingen verbindet die Seiten %1 und %2. Ein "
                      "Hamiltonkreis wechselt bei jedem Schritt die Seite und braucht daher "
                      "auf beiden gleich viele Knoten; hier sind es %3 und %4."),
            W};
  }
  return {KERN_TEXT("Begruendung",
                    "Jede Kante verbindet die Seiten %1 und %2. Ein Hamiltonkreis wechselt "
                    "bei jedem Schritt die Seite und braucht daher auf beiden gleich viele "
                    "Knoten; hier sind es %3 und %4."),
          W};
}

TMeldung Zwangskreisgrund(const TGraph& G, const THamiltonlage& L) {
  const auto Name = [&G](int Platz) { return Platzname(G, Platz); };
  std::vector<std::string> Kreis;
  std::vector<std::string> Zwei;
  for (const int v : L.Teile[0]) {
    Kreis.push_back(Name(v));
    // Just the places with exactly two neighbours force their edges, so they alone support the
    // argument. Others may lie on the circuit too: if it runs through 1, 2 and 3 and place 3 has
    // more neighbours, %1 names 1 and 2 while %2 shows all three.
    if (AnzNachbarn(G, v) == 2) Zwei.push_back(Name(v));
  }
  // Repeating the first place closes the circuit in the text. Teile[0] must already be in walking
  // order and must not be empty.
  Kreis.push_back(Name(L.Teile[0].front()));
  std::vector<std::string> Rest;
  for (const int v : L.Teile[1])
    Rest.push_back(Name(v));
  return {KERN_TEXT("Begruendung",
                    "%1 haben je nur zwei Nachbarn. Ein Hamiltonkreis erreicht und verlässt "
                    "jeden Knoten über zwei Kanten, müsste also beide Kanten jedes von ihnen "
                    "nehmen. Diese Kanten schließen aber schon den Kreis %2, der %3 auslässt."),
          {Aufzaehlung(Zwei), Verbunden(Kreis, " \u2192 "), Aufzaehlung(Rest)}};
}

}  // namespace

// Words the reason that Hamiltonlage found; both calls need the same graph, because L stores
// places and the names are read from G here. Kreis is used just for Gefunden, so it may be empty
// for the other reasons.
TMeldung BegruendungHamilton(const TGraph& G, const THamiltonlage& L, const TWeg& Kreis) {
  const auto Name = [&G](int Platz) { return Platzname(G, Platz); };
  switch (L.Grund) {
    case THamiltongrund::Gefunden:
      return Gefundengrund(G, Kreis);
    case THamiltongrund::KeineKnoten:
      return {KERN_TEXT("Begruendung",
                        "Der Graph hat keine Knoten, also auch keinen Kreis durch alle Knoten."),
              {}};
    case THamiltongrund::EinKnotenOhneSchlinge:
      return {KERN_TEXT("Begruendung",
                        "Bei einem einzigen Knoten wäre nur eine Schlinge an %1 ein "
                        "Hamiltonkreis, und %1 hat keine."),
              {Name(1)}};
    case THamiltongrund::ZweiOhneKante:
      return {KERN_TEXT("Begruendung",
                        "Bei zwei Knoten wäre schon eine Kante hin und zurück ein Hamiltonkreis, "
                        "aber %1 und %2 sind nicht verbunden."),
              {Name(1), Name(2)}};
    case THamiltongrund::WenigerAlsZweiNachbarn:
      // The same reason covers zero neighbours and one. Without the split, front() would be called
      // on an empty list for an isolated vertex.
      if (L.Nachbarn.empty()) {
        return {KERN_TEXT("Begruendung",
                          "%1 hat keinen Nachbarn. Ein Hamiltonkreis erreicht jeden Knoten über "
                          "eine Kante und verlässt ihn über eine andere zu einem anderen "
                          "Nachbarn; Schlingen und Mehrfachkanten helfen dabei nicht."),
                {Name(L.Platz)}};
      }
      return {KERN_TEXT("Begruendung",
                        "%1 hat nur einen Nachbarn, %2. Ein Hamiltonkreis erreicht jeden Knoten "
                        "über eine Kante und verlässt ihn über eine andere zu einem anderen "
                        "Nachbarn; Schlingen und Mehrfachkanten helfen dabei nicht."),
              {Name(L.Platz), Name(L.Nachbarn.front())}};
    case THamiltongrund::NichtZusammenhaengend:
      return {KERN_TEXT("Begruendung",
                        "Der Graph zerfällt in %1 getrennte Teile: %2. Ein Hamiltonkreis müsste "
                        "alle Knoten verbinden."),
              {std::to_string(L.Teile.size()), Platzmengen(G, L.Teile)}};
    case THamiltongrund::Schnittknoten:
      return {KERN_TEXT("Begruendung",
                        "Ohne %1 zerfällt der Graph in %2 Teile: %3. Nimmt man aus einem "
                        "Hamiltonkreis einen Knoten heraus, bleibt ein Weg durch alle übrigen; "
                        "die übrigen müssten also zusammenhängen."),
              {Name(L.Platz), std::to_string(L.Teile.size()), Platzmengen(G, L.Teile)}};
    case THamiltongrund::Schnittmenge:
      return Schnittmengengrund(G, L);
    case THamiltongrund::BipartitUngleich:
      return Bipartitgrund(G, L);
    case THamiltongrund::ErzwungenUeberlastet: {
      // The size of this list is also the number of edges that would have to meet at Platz, one
      // from each vertex. With three such vertices the text sets three required edges against the
      // two that a circuit allows.
      std::vector<std::string> Zwei;
      for (const int v : L.Teile[0])
        Zwei.push_back(Name(v));
      return {KERN_TEXT("Begruendung",
                        "%1 haben je nur zwei Nachbarn, darunter %2. Ein Hamiltonkreis erreicht "
                        "und verlässt jeden Knoten über zwei Kanten und müsste darum alle ihre "
                        "Kanten nehmen, also %3 Kanten an %2; an %2 liegen im Kreis aber nur "
                        "zwei."),
              {Aufzaehlung(Zwei), Name(L.Platz), std::to_string(L.Teile[0].size())}};
    }
    case THamiltongrund::ErzwungenerKreis:
      return Zwangskreisgrund(G, L);
    case THamiltongrund::ZuVieleUnverbundene:
      // Each unconnected place needs two edges to the outside, hence twice their number: four
      // places need 8. Three neighbours with two circuit edges each offer room for at most 6, so
      // the circuit cannot exist.
      return {KERN_TEXT("Begruendung",
                        "%1 sind untereinander nicht verbunden. In einem Hamiltonkreis hätte "
                        "jeder von ihnen zwei Kanten zu Knoten außerhalb, zusammen %2; die "
                        "müssten alle bei %3 enden. Dort ist aber nur Platz für %4: Jeder Knoten "
                        "hat im Kreis zwei Kanten, und keiner mehr, als er Nachbarn unter %1 hat."),
              {Platznamen(G, L.Teile[0]), std::to_string(2 * L.Teile[0].size()),
               Platznamen(G, L.Teile[1]), std::to_string(L.Kanten)}};
    // This reason leaves the switch for the text at the end, so that the function returns a
    // message on this path as well. L.Wege is filled by Hamiltonlage for this reason alone.
    case THamiltongrund::VollstaendigeSuche:
      break;
  }
  return {KERN_TEXT("Begruendung",
                    "Die vollständige Suche hat %1 Wege ab %2 geprüft; keiner schließt sich zum "
                    "Kreis."),
          {Zahltext(L.Wege), Name(1)}};
}
