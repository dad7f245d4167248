/*
 * Presents a node colouring as text, reasoning, picture, table and JSON. Faerbe computes
 * everything once, and the helpers only read its TFaerbung: the greedy colouring, the smallest one
 * and the reason why fewer colours fail. Faerbung assembles the parts in a fixed order, since the
 * base picture must exist before colours and emphasised edges are written into it. Places and edge
 * numbers count from 1, whereas the vectors indexed by them start at 0.
 */
#include "analysen/AnalyseFaerbung.h"

#include "algorithmen/Faerbung.h"
#include "analysen/Analyse.h"
#include "graph/Graphabfragen.h"
#include "texte/Json.h"

namespace {

// Die Knoten je Farbe, in der Folge der Plätze: [c - 1] hat Farbe c.
std::vector<std::vector<int>> Klassen(const std::vector<int>& Farben, int Farbzahl) {
  // Each colour must lie between 1 and Farbzahl, because colour minus 1 is used as an unchecked
  // index. Farben {1, 2, 1} with Farbzahl 2 gives {{1, 3}, {2}}; a colour nobody has leaves an
  // empty class.
  std::vector<std::vector<int>> K(static_cast<std::size_t>(Farbzahl));
  for (std::size_t i = 0; i < Farben.size(); ++i)
    K[static_cast<std::size_t>(Farben[i] - 1)].push_back(static_cast<int>(i) + 1);
  return K;
}

// "1, 2, 3"
std::string Farbnummern(int Farbzahl) {
  std::vector<std::string> Teile;
  for (int c = 1; c <= Farbzahl; ++c)
    Teile.push_back(std::to_string(c));
  return Aufzaehlung(Teile);
}

TMeldung Ergebnistext(const TGraph& G, const TFaerbung& F) {
  // Comes before the classes are built, so an impossible colouring never reaches Klassen. F.Kante
  // has to be a valid edge number here, as it indexes G.Kanten directly.
  if (!F.Moeglich) {
    return {KERN_TEXT("Analyse",
                      "Nein, es gibt keine Färbung: Die Schlinge %1 verbindet %2 mit sich selbst."),
            {Kantenname(G, F.Kante), Zeichenname(G.Kanten[F.Kante].Knoten1)}};
  }
  if (G.AnzKnoten <= 0) {
    return {KERN_TEXT("Analyse", "Der Graph hat keine Knoten: Es gibt nichts zu färben.")};
  }
  const auto K = Klassen(F.Farben, F.Farbzahl);
  if (F.Farbzahl == 1) {
    return {KERN_TEXT("Analyse",
                      "Welsh–Powell färbt alle Knoten mit Farbe 1: Keine Kante verbindet zwei "
                      "von ihnen.")};
  }
  // The order is tied to the placeholders: %1 greedy number, %2 smallest number, %3 node sets, %4
  // colour numbers. The first text below leaves out %2 because both numbers are equal there.
  const std::vector<std::string> W{std::to_string(F.GierigeZahl), std::to_string(F.Farbzahl),
                                   Platzmengen(G, K), Farbnummern(F.Farbzahl)};
  if (F.GierigeZahl == F.Farbzahl) {
    return {KERN_TEXT("Analyse",
                      "Welsh–Powell färbt mit %1 Farben, und weniger gehen nicht: %3 in den "
                      "Farben %4."),
            W};
  }
  return {KERN_TEXT("Analyse",
                    "Welsh–Powell braucht %1 Farben; die kleinste Zahl ist %2: %3 in den Farben "
                    "%4 (im Bild)."),
          W};
}

TMeldung Begruendung(const TGraph& G, const TFaerbung& F) {
  const std::string Zahl = std::to_string(F.Farbzahl);
  // The case Suche leaves the switch and gets the text at the end, as would a value not listed
  // here.
  switch (F.Grund) {
    case TFarbgrund::KeineKnoten:
      return {KERN_TEXT("Begruendung", "Der Graph hat keine Knoten; es gibt nichts zu färben.")};
    case TFarbgrund::Schlinge:
      return {KERN_TEXT("Begruendung",
                        "Die Schlinge %1 verbindet %2 mit sich selbst. Eine Färbung gibt "
                        "benachbarten Knoten verschiedene Farben; %2 müsste also eine andere "
                        "Farbe tragen als %2 selbst. Mit einer Schlinge gibt es keine Färbung."),
              {Kantenname(G, F.Kante), Zeichenname(G.Kanten[F.Kante].Knoten1)}};
    case TFarbgrund::OhneKante:
      return {KERN_TEXT("Begruendung",
                        "Eine Farbe genügt: Keine Kante verbindet zwei verschiedene Knoten.")};
    case TFarbgrund::Zweiteilig: {
      // The fixed 2 guarantees that K[0] and K[1] exist; it requires that this reason comes with
      // colours 1 and 2 only.
      const auto K = Klassen(F.Farben, 2);
      return {KERN_TEXT("Begruendung",
                        "Zwei Farben genügen: Der Graph ist zweiteilig mit den Seiten %1 und %2; "
                        "jede Kante verbindet die beiden Seiten. Eine Farbe genügt nicht, denn "
                        "%3 verbindet zwei Knoten."),
              {Platzmengen(G, {K[0]}), Platzmengen(G, {K[1]}), Kantenname(G, F.Kante)}};
    }
    case TFarbgrund::Clique:
      return {KERN_TEXT("Begruendung",
                        "%1 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben "
                        "Farbe. Weniger gehen nicht: %2 sind paarweise benachbart und brauchen "
                        "%1 verschiedene Farben."),
              {Zahl, Platznamen(G, F.Zeugen)}};
    case TFarbgrund::UngeraderKreis: {
      std::vector<std::string> Folge;
      for (const int v : F.Zeugen)
        Folge.push_back(Platzname(G, v));
      // Repeats the first node so that the cycle reads as closed: witnesses 1, 4, 2 are shown as
      // 1, 4, 2, 1, while the count in the text stays 3. The list must not be empty.
      Folge.push_back(Platzname(G, F.Zeugen.front()));
      return {KERN_TEXT("Begruendung",
                        "Drei Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben "
                        "Farbe. Zwei genügen nicht: %1 ist ein Kreis aus %2 Knoten. Mit zwei "
                        "Farben müssten sie sich entlang des Kreises abwechseln, und bei einer "
                        "ungeraden Zahl von Knoten geht das nicht auf."),
              {Verbunden(Folge, " → "), std::to_string(F.Zeugen.size())}};
    }
    case TFarbgrund::Suche:
      break;
  }
  return {KERN_TEXT("Begruendung",
                    "%1 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben "
                    "Farbe. Weniger gehen nicht: Eine vollständige Suche hat jede Möglichkeit "
                    "geprüft, die Knoten mit %2 Farben zu färben (%3 Suchschritte); bei jeder "
                    "tragen zwei Nachbarn dieselbe Farbe. %1 paarweise benachbarte Knoten, die "
                    "das einfacher zeigten, gibt es hier nicht."),
          {Zahl, std::to_string(F.Farbzahl - 1), Zahltext(F.Versuche)}};
}

// Die Kanten des Grundes betont: die Schlinge, die Clique, der ungerade Kreis.
void Zeugenbild(const TGraph& G, const TFaerbung& F, TBildzustand& Bild) {
  // Edge 3 lands in slot 2; numbers below 1 are ignored. Bild.Kanten must already have a slot for
  // each edge, as nothing is resized here.
  const auto Betone = [&](int k) {
    if (k >= 1) Bild.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
  };
  // Witnesses are places, so they are translated into the entries of G.Knoten before the edge is
  // looked up.
  const auto Verbindung = [&](int a, int b) { Betone(ErsteKante(G, G.Knoten[a], G.Knoten[b])); };
  switch (F.Grund) {
    case TFarbgrund::Schlinge:
      for (int k = 1; k <= G.AnzKanten; ++k) {
        const TKante& K = G.Kanten[k];
        // Emphasises all loops at existing nodes, not just the one in F.Kante that the texts name.
        if (K.Knoten1 == K.Knoten2 && IstKnoten(G, K.Knoten1)) {
          Betone(k);
          MarkiereZeichen(G, Bild, K.Knoten1, TKnotenart::Aktuell);
        }
      }
      Bild.Ergebnisname = {KERN_TEXT("Analyse", "Schlinge")};
      break;
    case TFarbgrund::Clique:
      for (std::size_t a = 0; a < F.Zeugen.size(); ++a) {
        // Starting at a + 1 visits each pair once: 4 witnesses give 6 edges.
        for (std::size_t b = a + 1; b < F.Zeugen.size(); ++b)
          Verbindung(F.Zeugen[a], F.Zeugen[b]);
      }
      Bild.Ergebnisname = {KERN_TEXT("Analyse", "Kante der Clique")};
      break;
    case TFarbgrund::UngeraderKreis:
      for (std::size_t a = 0; a < F.Zeugen.size(); ++a)
        Verbindung(F.Zeugen[a], F.Zeugen[(a + 1) % F.Zeugen.size()]);
      Bild.Ergebnisname = {KERN_TEXT("Analyse", "Kante des ungeraden Kreises")};
      break;
    default:
      break;
  }
}

// Die Reihe von Welsh–Powell mit ihren Farben und, wenn das Bild eine andere Färbung zeigt,
// auch deren Farben.
TTabelle Farbtabelle(const TGraph& G, const TFaerbung& F) {
  TTabelle T;
  // Controls the fourth column in the header and in each row alike, so both keep the same width.
  const bool Anders = F.Farben != F.Gierig;
  T.Kopf = {{KERN_TEXT("Schritte", "Knoten")},
            {KERN_TEXT("Schritte", "Nachbarn")},
            Anders ? TMeldung{KERN_TEXT("Schritte", "Welsh–Powell")}
                   : TMeldung{KERN_TEXT("Schritte", "Farbe")}};
  if (Anders) T.Kopf.push_back({KERN_TEXT("Schritte", "im Bild")});
  for (const int v : F.Reihenfolge) {
    const auto i = static_cast<std::size_t>(v - 1);
    T.Zeilen.push_back(
        {Platzname(G, v), std::to_string(F.Nachbarzahl[i]), std::to_string(F.Gierig[i])});
    if (Anders) T.Zeilen.back().push_back(std::to_string(F.Farben[i]));
  }
  return T;
}

TAnalyseergebnis Faerbung(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  // Passes this very function on for a directed graph; everything below therefore runs only on
  // undirected ones.
  if (G.Gerichtet) {
    return OhneRichtungen(G, A, P, Faerbung,
                          {KERN_TEXT("Analyse",
                                     "Die Färbung sieht von den Richtungen ab: Jeder Pfeil "
                                     "verbindet seine beiden Knoten wie eine Kante.")});
  }
  const TFaerbung F = Faerbe(G, P);
  TAnalyseergebnis E;
  E.Antwort = F.Moeglich;
  E.Text = Ergebnistext(G, F);
  E.Begruendung = Begruendung(G, F);
  // Stored before the early returns, so that Jsonfelder finds its payload even for a loop or an
  // empty graph.
  E.Nutzlast = TFarbergebnis{F.Farben, F.Farbzahl};
  // Replaces the whole picture, so it must precede the colours and the emphasised edges.
  E.Bild = Grundbild(G);
  E.Bild.Farben = F.Farben;
  Zeugenbild(G, F, E.Bild);
  if (!F.Moeglich) {
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Keine Färbung: Schlinge %1"),
                           {Kantenname(G, F.Kante)}};
    return E;
  }
  // An empty graph keeps its text and reasoning but gets no caption, table or colour list.
  if (G.AnzKnoten <= 0) return E;
  const std::vector<std::string> W{std::to_string(F.GierigeZahl), std::to_string(F.Farbzahl)};
  if (F.Farbzahl == 1) {
    E.Bild.Unterschrift = {KERN_TEXT("Analyse", "Färbung mit einer Farbe")};
  } else if (F.GierigeZahl == F.Farbzahl) {
    E.Bild.Unterschrift = {
        KERN_TEXT("Analyse", "Färbung mit %1 Farben (Welsh–Powell; weniger gehen nicht)"), W};
  } else {
    E.Bild.Unterschrift = {
        KERN_TEXT("Analyse", "Welsh–Powell braucht %1 Farben; im Bild eine Färbung mit %2"), W};
  }
  E.Bild.Tabelle = Farbtabelle(G, F);
  const auto K = Klassen(F.Farben, F.Farbzahl);
  for (std::size_t c = 0; c < K.size(); ++c) {
    E.Bild.Daten.push_back(
        {KERN_TEXT("Schritte", "Farbe %1: %2"), {std::to_string(c + 1), Platznamen(G, K[c])}});
  }
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  // The requested type must match the one Faerbung stores in Nutzlast.
  const TFarbergebnis& F = NutzlastVon<TFarbergebnis>(E);
  O.Feld("farben", JsonGanzzahlen(F.Farben));
  O.Feld("farbzahl", std::to_string(F.Farbzahl));
}

const TAnalyse Eintrag{
    .Schluessel = "faerbung",
    .Objektname = "MI_Faerbung",
    .Menue = TMenue::Eigenschaften,
    .Rang = 10,
    .Titel = {KERN_TEXT("Analysen", "&Färbung")},
    .Taste = "F7",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Färbt die Knoten nach Welsh–Powell (nach Zahl der Nachbarn absteigend, "
                        "bei Gleichstand in der Folge der Liste) und nennt die kleinste Zahl der "
                        "Farben mit Begründung; das Bild zeigt eine Färbung mit dieser kleinsten "
                        "Zahl. Eine Schlinge macht jede Färbung unmöglich.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Färbung: Schritt %1 von %2")},
    .Parameter = TParameter::Keine,
    .Antwort = TAntwortart::Faerbung,
    .Fuehre = Faerbung,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
    .Langwierig = true,
};
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
