// Das Briefträgerproblem: die kürzeste Route über jede Kante, mit der Tabelle der Paarungen der
// ungeraden Knoten wie in der Prüfung, und die Route als Eulerkreis mit den Wiederholungen.
#include "analysen/AnalyseBrieftraeger.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "algorithmen/Eulerlage.h"
#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Analyse.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"
#include "texte/Json.h"

namespace {

// Mehr Zeilen zeigt die Tafel nicht; bei acht und mehr ungeraden Knoten die kürzesten.
constexpr std::size_t Tafelzeilen = 15;

// Ecke is an index from 0 into B.Zeichen, not a place of the graph, which counts from 1.
std::string Name(const TBrieftraeger& B, int Ecke) {
  return Zeichenname(B.Zeichen[static_cast<std::size_t>(Ecke)]);
}

// Translates a corner back into the first place that carries its character; 0 means there is none.
int Platz(const TGraph& G, const TBrieftraeger& B, int Ecke) {
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] == B.Zeichen[static_cast<std::size_t>(Ecke)]) return i;
  }
  return 0;
}

std::string Folgetext(const TBrieftraeger& B, const std::vector<int>& Folge) {
  std::vector<std::string> Namen;
  for (const int e : Folge)
    Namen.push_back(Name(B, e));
  return Verbunden(Namen, "\u2013");
}

// "AD + BC"
std::string Paarungstext(const TBrieftraeger& B, const TPaarung& P) {
  // P.Wege holds indices into B.Wege, so each pair is named by the two ends of its path.
  std::vector<std::string> Paare;
  for (const int w : P.Wege) {
    const TBriefweg& W = B.Wege[static_cast<std::size_t>(w)];
    Paare.push_back(Name(B, W.Von) + Name(B, W.Nach));
  }
  // A pairing without pairs shows as a dash instead of an empty cell.
  return Paare.empty() ? std::string("\u2013") : Verbunden(Paare, " + ");
}

// "4 + 7 = 11"
std::string Summentext(const TBrieftraeger& B, const TPaarung& P) {
  std::vector<std::string> Teile;
  for (const int w : P.Wege)
    Teile.push_back(Gewichtswert(B.Wege[static_cast<std::size_t>(w)].Laenge));
  // With one path or none there is nothing to add up, so the sum stands alone: "4", not "4 = 4".
  if (Teile.size() <= 1) return Gewichtswert(P.Summe);
  return Verbunden(Teile, " + ") + " = " + Gewichtswert(P.Summe);
}

// Unfolds the counts per edge line into a list in which a line appears as often as it is repeated:
// counts 0, 2, 1 become 2, 2, 3.
std::vector<int> Wiederholte(const TBrieftraeger& B) {
  std::vector<int> Kanten;
  for (std::size_t k = 0; k < B.Wiederholt.size(); ++k) {
    for (int m = 0; m < B.Wiederholt[k]; ++m)
      Kanten.push_back(static_cast<int>(k) + 1);
  }
  return Kanten;
}

// Die Tafel der Paarungen bis zur Zeile Bis (ausschließlich); mit Beste die kürzesten im Kasten.
// Bei mehr als Tafelzeilen Paarungen die kürzesten, in ihrer Folge.
TTabelle Paarungstafel(const TBrieftraeger& B, std::size_t Bis, bool MitBesten) {
  std::vector<std::size_t> Zeilen;
  for (std::size_t p = 0; p < Bis; ++p)
    Zeilen.push_back(p);
  // Six corners give 5 · 3 = 15 pairings, which all still fit; eight give 7 · 5 · 3 = 105, and the
  // selection begins.
  if (Zeilen.size() > Tafelzeilen) {
    // Bei gleicher Summe die frühere; so bleibt jede Tafel eines Schritts ein Stück der nächsten.
    const auto Kuerzer = [&B](std::size_t a, std::size_t b) {
      // The index as second key makes the order unambiguous, so equal sums cannot change the
      // selection from one call to the next.
      return std::pair(B.Paarungen[a].Summe, a) < std::pair(B.Paarungen[b].Summe, b);
    };
    const auto Ende = Zeilen.begin() + static_cast<std::ptrdiff_t>(Tafelzeilen);
    // Only the first fifteen need sorting; what lies behind them is cut off straight away.
    std::partial_sort(Zeilen.begin(), Ende, Zeilen.end(), Kuerzer);
    Zeilen.resize(Tafelzeilen);
    // Back to the order of the indices, so the table lists pairings in the sequence in which they
    // were formed and not by length.
    std::sort(Zeilen.begin(), Zeilen.end());
  }
  TTabelle T;
  T.Kopf = {{KERN_TEXT("Brieftraeger", "Paarung")}, {KERN_TEXT("Brieftraeger", "Summe")}};
  for (const std::size_t p : Zeilen) {
    const TPaarung& P = B.Paarungen[p];
    T.Zeilen.push_back({Paarungstext(B, P), Summentext(B, P)});
    // B.Beste can hold several indices, so all pairings of equal minimal length are boxed, not
    // just the chosen one.
    const bool Best = MitBesten && std::find(B.Beste.begin(), B.Beste.end(), static_cast<int>(p)) !=
                                       B.Beste.end();
    const TZellart A = Best ? TZellart::Hervorgehoben : TZellart::Normal;
    T.Zellarten.push_back({A, A});
    // In a step's table the newest pairing, Bis - 1, is marked by its row number counted from 1.
    // If it was cut from the selection, no row is marked.
    if (p + 1 == Bis && !MitBesten) T.Markiert = static_cast<int>(T.Zeilen.size());
  }
  return T;
}

// Uses the same limit as Paarungstafel, so the explanation speaks of a selection exactly when the
// table shows one.
TMeldung Tafelerklaerung(const TBrieftraeger& B) {
  if (B.Paarungen.size() > Tafelzeilen) {
    return {KERN_TEXT("Brieftraeger",
                      "Je Paarung der ungeraden Knoten die Summe der kürzesten Wege; von %1 "
                      "Paarungen die %2 kürzesten, im Kasten die kürzeste."),
            {std::to_string(B.Paarungen.size()), std::to_string(Tafelzeilen)}};
  }
  return {KERN_TEXT("Brieftraeger",
                    "Je Paarung der ungeraden Knoten die Summe der kürzesten Wege; im Kasten die "
                    "kürzeste.")};
}

// Corners are marked by character through MarkiereZeichen, since B knows no places.
void MarkiereEcken(const TGraph& G, const TBrieftraeger& B, TBildzustand& Bild) {
  for (const int e : B.Ungerade)
    MarkiereZeichen(G, Bild, B.Zeichen[static_cast<std::size_t>(e)], TKnotenart::Ungerade);
}

// Edge numbers count from 1. A line that occurs several times, as in the list from Wiederholte,
// just receives the same mark again. Bild.Kanten must already cover every edge.
void BetoneKanten(const std::vector<int>& Kanten, TBildzustand& Bild, TKantenart Art) {
  for (const int k : Kanten)
    Bild.Kanten[static_cast<std::size_t>(k - 1)] = Art;
}

// Schreibt die Schritte: die ungeraden Knoten, jeden kürzesten Weg, jede Paarung, die beste.
class TSchreiber {
 public:
  // Keeps references only, so graph and protocol must outlive the writer. Fuehre creates one per
  // run and passes it to Brieftraeger as the observer.
  TSchreiber(const TGraph& G, TProtokoll& P) : G(G), P(P) {}

  void Ungerade(const TBrieftraeger& B) {
    std::vector<std::string> Namen;
    for (const int e : B.Ungerade)
      Namen.push_back(Name(B, e));
    // Each step starts from a fresh base picture and marks the corners anew, so nothing from the
    // step before shines through.
    TBildzustand Bild = Grundbild(G);
    MarkiereEcken(G, B, Bild);
    Bild.Knotenergebnis = {KERN_TEXT("Brieftraeger", "zu paaren")};
    const std::vector<std::string> W{Gewichtswert(B.Kantensumme), Aufzaehlung(Namen)};
    Schreibe(TSchrittart::Grad, std::move(Bild),
             B.Ungerade.empty()
                 ? TMeldung{KERN_TEXT("Brieftraeger",
                                      "Alle Kanten zusammen wiegen %1. Kein Knoten ist zu paaren: "
                                      "Ein Eulerzug geht jede Kante genau einmal.")}
                 : TMeldung{KERN_TEXT("Brieftraeger",
                                      "Alle Kanten zusammen wiegen %1. Zu paaren sind die Knoten "
                                      "ungeraden Grades: %2. An jedem muss die Route eine Kante "
                                      "wiederholen."),
                            W});
  }

  void Weg(const TBrieftraeger& B, int w) {
    const TBriefweg& W = B.Wege[static_cast<std::size_t>(w)];
    TBildzustand Bild = Grundbild(G);
    MarkiereEcken(G, B, Bild);
    // The path's edges get the mark for the current step; Beste and Ergebnisbild use the one for
    // emphasis, which sets the final choice apart.
    BetoneKanten(W.Kanten, Bild, TKantenart::Aktuell);
    Bild.Ergebnisname = {KERN_TEXT("Brieftraeger", "kürzester Weg")};
    Schreibe(TSchrittart::Schritt, std::move(Bild),
             {KERN_TEXT("Brieftraeger", "Kürzester Weg von %1 nach %2 (Dijkstra): %3, Länge %4."),
              {Name(B, W.Von), Name(B, W.Nach), Folgetext(B, W.Folge), Gewichtswert(W.Laenge)}});
  }

  // Bei mehr Paarungen, als die Tafel zeigt, nur die, die kürzer sind als alle vor ihnen.
  void Paarung(const TBrieftraeger& B, int p) {
    const TPaarung& Pa = B.Paarungen[static_cast<std::size_t>(p)];
    // Without odd corners the pairing has no paths, and there is nothing to show.
    if (Pa.Wege.empty()) return;
    // The comparison has to come before Bisher is updated. With more than fifteen pairings and the
    // sums 12, 14, 11, the first and the third get a step and the second is left out.
    const bool Kuerzer = p == 0 || Pa.Summe < Bisher;
    if (Kuerzer) Bisher = Pa.Summe;
    if (B.Paarungen.size() > Tafelzeilen && !Kuerzer) return;
    TBildzustand Bild = Grundbild(G);
    MarkiereEcken(G, B, Bild);
    for (const int w : Pa.Wege)
      BetoneKanten(B.Wege[static_cast<std::size_t>(w)].Kanten, Bild, TKantenart::Aktuell);
    Bild.Ergebnisname = {KERN_TEXT("Brieftraeger", "Weg der Paarung")};
    Bild.Daten = {Tafelerklaerung(B)};
    // The table reaches up to and including pairing p. If only improvements are shown, p is
    // shorter than all before it and therefore certain to be among the fifteen rows.
    Bild.Tabelle = Paarungstafel(B, static_cast<std::size_t>(p) + 1, false);
    Schreibe(
        TSchrittart::Verbesserung, std::move(Bild),
        {KERN_TEXT("Brieftraeger", "Paarung %1: %2."), {Paarungstext(B, Pa), Summentext(B, Pa)}});
  }

  void Beste(const TBrieftraeger& B) {
    // Nothing is repeated when no corner needs pairing, so there is no choice to report.
    if (B.Ungerade.empty()) return;
    TBildzustand Bild = Grundbild(G);
    MarkiereEcken(G, B, Bild);
    // Wiederholte covers the edges of all paths of the chosen pairing; an edge used by several
    // still shows once in the picture, while the text below names it as often as it is repeated.
    BetoneKanten(Wiederholte(B), Bild, TKantenart::Betont);
    Bild.Ergebnisname = {KERN_TEXT("Brieftraeger", "wiederholte Kante")};
    Bild.Daten = {Tafelerklaerung(B)};
    Bild.Tabelle = Paarungstafel(B, B.Paarungen.size(), true);
    // The figures add up in the sentence: edges of 20 in total and a best pairing of 11 give "20 +
    // 11 = 31".
    Schreibe(
        TSchrittart::Fertig, std::move(Bild),
        {KERN_TEXT("Brieftraeger",
                   "Am kürzesten ist %1 mit %2. Wiederholt werden %3: Die Route ist %4 + %2 "
                   "= %5 lang."),
         {Paarungstext(B, B.Gewaehlt()), Gewichtswert(B.Gewaehlt().Summe),
          Kantennamen(G, Wiederholte(B)), Gewichtswert(B.Kantensumme), Gewichtswert(B.Laenge)}});
  }

 private:
  const TGraph& G;
  TProtokoll& P;
  // The first pairing sets this whatever its value, because p == 0 counts as shorter; the initial
  // 0 is never compared.
  std::int64_t Bisher = 0;  // die kürzeste Summe der Paarungen bis hier

  void Schreibe(TSchrittart Art, TBildzustand Bild, TMeldung Text) {
    // Once the protocol takes no more, the step is dropped here; the calculation goes on
    // unaffected.
    if (!P.NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    S.Text = std::move(Text);
    S.Bild = std::move(Bild);
    P.Neu(std::move(S));
  }
};

// Die Route als Weg der Meldung; nur, solange sie in eine Kantenliste passt.
std::optional<TWeg> Routenweg(const TGraph& G, const TBrieftraeger& B) {
  // Repeated edges can make the route longer than the edge list of the graph, and a TWeg holds at
  // most MaxKanten. Beyond that the route survives in text and arrows only.
  if (B.Route.size() > static_cast<std::size_t>(MaxKanten)) return std::nullopt;
  TWeg W;
  for (const TRoutenschritt& S : B.Route) {
    const char a = B.Zeichen[static_cast<std::size_t>(S.Von)];
    const char b = B.Zeichen[static_cast<std::size_t>(S.Nach)];
    // The path entry keeps both the pair of characters and the line of the edge, so parallel edges
    // between the same nodes remain distinguishable.
    W.Anhaengen(TKante{a, b}, {S.Kante, EindeutigerPlatz(G, a), EindeutigerPlatz(G, b)});
  }
  return W;
}

// Unlike Routenweg this has no upper limit. An edge that is walked twice receives two arrows.
std::vector<TPfeil> Routenpfeile(const TGraph& G, const TBrieftraeger& B) {
  std::vector<TPfeil> P;
  for (const TRoutenschritt& S : B.Route) {
    const char a = B.Zeichen[static_cast<std::size_t>(S.Von)];
    const char b = B.Zeichen[static_cast<std::size_t>(S.Nach)];
    // P.size() is read before the arrow is added, so the numbering begins at 1 and follows the
    // route.
    P.push_back({S.Kante, a, b, EindeutigerPlatz(G, a), EindeutigerPlatz(G, b),
                 static_cast<int>(P.size()) + 1});
  }
  return P;
}

std::string Routentext(const TBrieftraeger& B) {
  std::vector<int> Folge;
  for (const TRoutenschritt& S : B.Route) {
    // Only the first step contributes its start; after that each end is the next start. Steps A to
    // B and B to C give A, B, C.
    if (Folge.empty()) Folge.push_back(S.Von);
    Folge.push_back(S.Nach);
  }
  return Folgetext(B, Folge);
}

// Bis zu fünf der Paarungen, die ebenso kurz sind wie die gewählte: "AB + CD, AC + BD".
constexpr std::size_t Genannt = 5;
std::string Gleichkurze(const TBrieftraeger& B) {
  std::vector<std::string> T;
  // Starts at 1 because Beste[0] is taken as the chosen pairing, which the message names
  // separately.
  for (std::size_t i = 1; i < B.Beste.size() && T.size() < Genannt; ++i)
    T.push_back(Paarungstext(B, B.Paarungen[static_cast<std::size_t>(B.Beste[i])]));
  return Aufzaehlung(T);
}

// Distinguishes by corners to pair first: without any, every edge is walked once and the wording
// depends only on whether the route is open. Otherwise the number of equally short pairings
// decides between the three remaining texts.
TMeldung Begruendung(const TBrieftraeger& B, bool Offen) {
  if (B.Ungerade.empty()) {
    return Offen ? TMeldung{KERN_TEXT("Brieftraeger",
                                      "Nur Start und Ende haben ungeraden Grad: Ein Eulerweg "
                                      "zwischen ihnen geht jede Kante genau einmal, kürzer geht "
                                      "es nicht.")}
                 : TMeldung{KERN_TEXT("Brieftraeger",
                                      "Jeder Knoten hat geraden Grad: Ein Eulerkreis geht jede "
                                      "Kante genau einmal, kürzer geht es nicht.")};
  }
  // One is deducted for the chosen pairing and five for those named. Nine shortest ones leave 9 -
  // 5 - 1 = 3 further; the condition keeps the unsigned subtraction from wrapping.
  const std::size_t Weitere = B.Beste.size() > Genannt + 1 ? B.Beste.size() - Genannt - 1 : 0;
  // One argument list serves all three texts; each refers by number to what it needs, and %4 and
  // %5 go unused when there is no tie.
  const std::vector<std::string> W{std::to_string(B.Paarungen.size()),
                                   Paarungstext(B, B.Gewaehlt()), Gewichtswert(B.Gewaehlt().Summe),
                                   Gleichkurze(B), std::to_string(Weitere)};
  if (Weitere > 0) {
    return {KERN_TEXT("Brieftraeger",
                      "Die wiederholten Kanten verbinden die zu paarenden Knoten paarweise, jedes "
                      "Paar höchstens so kurz wie sein kürzester Weg. Von allen %1 Paarungen ist "
                      "keine kürzer als %2 (%3); ebenso kurz und ebenso richtig: %4 und %5 "
                      "weitere."),
            W};
  }
  return B.Beste.size() > 1
             ? TMeldung{KERN_TEXT("Brieftraeger",
                                  "Die wiederholten Kanten verbinden die zu paarenden Knoten "
                                  "paarweise, jedes Paar höchstens so kurz wie sein kürzester "
                                  "Weg. Von allen %1 Paarungen ist keine kürzer als %2 (%3); "
                                  "ebenso kurz und ebenso richtig: %4."),
                        W}
             : TMeldung{KERN_TEXT("Brieftraeger",
                                  "Die wiederholten Kanten verbinden die zu paarenden Knoten "
                                  "paarweise, jedes Paar höchstens so kurz wie sein kürzester "
                                  "Weg. Von allen %1 Paarungen ist %2 die kürzeste (%3): Keine "
                                  "Route ist kürzer."),
                        W};
}

// Ohne gewähltes Ziel: welches Paar ungepaart bleibt, wenn die Route an einem anderen Knoten
// enden darf (mit gewähltem Start eines, das ihn enthält), und wie lang sie dann ist.
void OffeneVariante(const TGraph& G, const TAufruf& A, int Start, TBrieftraegerergebnis& R) {
  const TBrieftraeger& B = R.Verfahren;
  // At least one pair is required, as otherwise no pair could be left unpaired.
  if (B.Ungerade.size() < 2) return;
  // -1 means that no candidate has been found yet; real lengths are not compared before the first
  // one is set.
  std::int64_t Beste = -1;
  for (const TBriefweg& W : B.Wege) {
    // With a chosen start, only pairs that contain it count. If that start has even degree, no
    // pair does, and OffenVon stays 0.
    if (A.Start != 0 && W.Von != Start && W.Nach != Start) continue;
    std::vector<int> Rest;
    for (const int e : B.Ungerade) {
      if (e != W.Von && e != W.Nach) Rest.push_back(e);
    }
    // Leaving a pair out saves its path: what remains is the sum of all edges plus the best
    // pairing of the others. With A, B, C, D and edges of 20, leaving out AB costs 20 plus the
    // path from C to D.
    const std::int64_t L = B.Kantensumme + BestePaarungssumme(B, Rest);
    // On equal length the earlier pair stays, so the answer follows the order of B.Wege.
    if (Beste >= 0 && L >= Beste) continue;
    Beste = L;
    R.OffenVon = Platz(G, B, W.Von);
    R.OffenNach = Platz(G, B, W.Nach);
  }
  if (Beste >= 0) R.OffenLaenge = Beste;
}

TMeldung Loesungstext(const TGraph& G, const TBrieftraegerergebnis& R, bool Offen) {
  const TBrieftraeger& B = R.Verfahren;
  const std::string Route = Routentext(B);
  const std::string Laenge = Gewichtswert(B.Laenge);
  if (B.Ungerade.empty()) {
    return {KERN_TEXT("Brieftraeger",
                      "Keine Kante wird wiederholt: Die kürzeste Route ist %1 lang: %2."),
            {Laenge, Route}};
  }
  // Both texts below count on this order. %7 and %8 stand together without a space and name the
  // unpaired pair, such as AB.
  const std::vector<std::string> W{Paarungstext(B, B.Gewaehlt()),
                                   Kantennamen(G, Wiederholte(B)),
                                   Gewichtswert(B.Kantensumme),
                                   Gewichtswert(B.Gewaehlt().Summe),
                                   Laenge,
                                   Route,
                                   R.OffenVon != 0 ? Platzname(G, R.OffenVon) : std::string(),
                                   R.OffenNach != 0 ? Platzname(G, R.OffenNach) : std::string(),
                                   Gewichtswert(R.OffenLaenge)};
  // A fixed target or a missing variant leads to the short text, which ends at %6; the remaining
  // arguments are then placeholders without effect.
  if (Offen || R.OffenVon == 0) {
    return {KERN_TEXT("Brieftraeger",
                      "Beste Paarung %1, wiederholt: %2. Kürzeste Route, %3 + %4 = %5 lang: %6."),
            W};
  }
  return {KERN_TEXT("Brieftraeger",
                    "Beste Paarung %1, wiederholt: %2. Kürzeste geschlossene Route, %3 + %4 = %5 "
                    "lang: %6. Darf sie an einem anderen Knoten enden, bleibt %7%8 ungepaart: "
                    "Länge %9."),
          W};
}

// Was vor dem Verfahren scheitern kann, als Meldung; leer: es kann beginnen.
TMeldung Hindernis(const TGraph& G, const TEulerlage& L) {
  // The edge ends are checked before the connection, because the steps after this look up corners
  // and rely on every end being a node.
  for (int k = 1; k <= G.AnzKanten; ++k) {
    for (const char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      if (IstKnoten(G, c)) continue;
      return {KERN_TEXT("Brieftraeger",
                        "Kante %1 der Liste (%2) endet an %3, das kein Knoten der Liste ist: Der "
                        "Briefträger geht nur zwischen Knoten."),
              {std::to_string(k), Kantenname(G, k), Zeichenname(c)}};
    }
  }
  if (!L.Zusammenhaengend()) {
    return {KERN_TEXT("Brieftraeger",
                      "Keine Route geht über alle Kanten: Sie zerfallen in %1 getrennte Teile "
                      "(%2)."),
            {std::to_string(L.Teile.size()), Zeichenmengen(L.Teile)}};
  }
  return {};
}

// Mehr zu paarende Knoten, als sich jede Paarung prüfen lässt; leer, wenn es geht.
TMeldung ZuVieleZuPaaren(const TGraph& G, int Start, int Ende) {
  // Counts with the given ends, since start and target of an open route influence which corners
  // need a partner.
  const std::size_t k = BrieftraegerAnfang(G, Start, Ende).Ungerade.size();
  if (k <= MaxZuPaaren) return {};
  // The first corner has k - 1 possible partners, the next free one k - 3, and so on. Twelve
  // corners give 11 · 9 · 7 · 5 · 3 = 10395.
  std::int64_t Paarungen = 1;  // (k - 1) · (k - 3) · … · 1
  for (std::size_t f = k - 1; f > 1; f -= 2)
    Paarungen *= static_cast<std::int64_t>(f);
  return {KERN_TEXT("Brieftraeger",
                    "%1 Knoten sind zu paaren, das ergäbe %2 Paarungen: zu viele, um jede zu "
                    "prüfen und zu zeigen. Der Briefträger paart höchstens %3 Knoten (945 "
                    "Paarungen)."),
          {std::to_string(k), Zahltext(Paarungen), std::to_string(MaxZuPaaren)}};
}

// Builds a refusal as an ordinary result instead of an exception, with the text also serving as
// caption.
TAnalyseergebnis Abgelehnt(TMeldung Text, TProtokoll* P) {
  TAnalyseergebnis E;
  E.Text = std::move(Text);
  E.Bild.Unterschrift = E.Text;
  // An empty payload of the right type is needed even here, because Jsonfelder fetches it from
  // every result of this analysis.
  E.Nutzlast = TBrieftraegerergebnis{};
  // Begruendung stays empty, so AnalysiereSchrittweise adds nothing after this step.
  if (P != nullptr) P->Schluss({TSchrittart::Ende, 0, 0, 0, E.Text, E.Bild});
  return E;
}

TBildzustand Ergebnisbild(const TGraph& G, const TBrieftraegerergebnis& R, bool Offen) {
  const TBrieftraeger& B = R.Verfahren;
  TBildzustand Bild = Grundbild(G);
  MarkiereEcken(G, B, Bild);
  Bild.Knotenergebnis = {KERN_TEXT("Brieftraeger", "zu paaren")};
  BetoneKanten(Wiederholte(B), Bild, TKantenart::Betont);
  Bild.Ergebnisname = {KERN_TEXT("Brieftraeger", "wiederholte Kante (zwei Nummern)")};
  // Numbers every step of the route, so an emphasised edge carries one number for each time it is
  // walked.
  Bild.Pfeile = Routenpfeile(G, B);
  // Without corners to pair, the table would hold nothing but a dash, so it is omitted together
  // with its explanation.
  if (!B.Ungerade.empty()) {
    Bild.Daten = {Tafelerklaerung(B)};
    Bild.Tabelle = Paarungstafel(B, B.Paarungen.size(), true);
  }
  Bild.Unterschrift =
      Offen ? TMeldung{KERN_TEXT("Brieftraeger", "Kürzeste Route: Länge %1"),
                       {Gewichtswert(B.Laenge)}}
            : TMeldung{KERN_TEXT("Brieftraeger", "Kürzeste geschlossene Route: Länge %1"),
                       {Gewichtswert(B.Laenge)}};
  return Bild;
}

TAnalyseergebnis Fuehre(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  PruefeGewichte(G);
  // Has to precede the access to G.Knoten below: an edge exists from here on, and Hindernis then
  // ensures that its ends are nodes, so the list is not empty.
  if (G.AnzKanten <= 0) {
    return Abgelehnt(
        {KERN_TEXT("Brieftraeger", "Der Graph hat keine Kanten: Es gibt nichts abzugehen.")}, P);
  }
  const TEulerlage L = Eulerlage(G);
  if (TMeldung H = Hindernis(G, L); !H.Leer()) return Abgelehnt(std::move(H), P);
  // A trial run of the preparation alone, with 0 for both ends, used only to translate characters
  // into corners and to read their degrees.
  const TBrieftraeger Probe = BrieftraegerAnfang(G, 0, 0);
  // Not const, as a corner without edges is replaced further down. That search moves upwards and
  // wraps round: of four corners, 3 is followed by 0. It ends because some corner has an edge.
  int Start = Ecke(Probe, G.Knoten[Startplatz(G, A)]);
  const int Ende = A.Ziel != 0 ? Ecke(Probe, G.Knoten[A.Ziel]) : Start;
  // Fixed before Start can move, so a closed route stays closed. Corners are compared by
  // character, so a target with the same character as the start also means a closed route.
  const bool Offen = Ende != Start;
  for (const int e : {Start, Ende}) {
    // Only an open route is refused over an end without edges; a closed one may begin elsewhere.
    if (Probe.Grad[static_cast<std::size_t>(e)] > 0 || !Offen) continue;
    return Abgelehnt({KERN_TEXT("Brieftraeger",
                                "%1 liegt an keiner Kante: Eine Route über alle Kanten kann "
                                "dort nicht beginnen oder enden."),
                      {Name(Probe, e)}},
                     P);
  }
  // Ein Start ohne Kante: die geschlossene Route beginnt am ersten Knoten mit einer.
  while (Probe.Grad[static_cast<std::size_t>(Start)] == 0)
    Start = (Start + 1) % static_cast<int>(Probe.Zeichen.size());
  // For a closed route both ends take the Start that may just have moved, which is why Ende is not
  // passed in directly. The check comes before the full procedure, which goes through every
  // pairing.
  if (TMeldung Z = ZuVieleZuPaaren(G, Start, Offen ? Ende : Start); !Z.Leer())
    return Abgelehnt(std::move(Z), P);
  TBrieftraegerergebnis R;
  // Both branches run the same calculation with the same ends; only the observer differs, and the
  // silent one records nothing.
  if (P != nullptr) {
    TSchreiber S(G, *P);
    R.Verfahren = Brieftraeger(G, Start, Offen ? Ende : Start, S);
  } else {
    TStillerBrieftraeger S;
    R.Verfahren = Brieftraeger(G, Start, Offen ? Ende : Start, S);
  }
  // Marks the payload as solved; refusals never get here, and their length is written as null.
  R.Geloest = true;
  // Resolves each corner to its place once, so that Jsonfelder manages without the graph.
  for (int e = 0; e < static_cast<int>(R.Verfahren.Zeichen.size()); ++e)
    R.Ecken.push_back(Platz(G, R.Verfahren, e));
  // With a target the ends are settled, so the alternative is sought only for a closed route. It
  // must be in R before Loesungstext reads it.
  if (!Offen) OffeneVariante(G, A, Start, R);
  TAnalyseergebnis E;
  E.Text = Loesungstext(G, R, Offen);
  E.Begruendung = Begruendung(R.Verfahren, Offen);
  E.Bild = Ergebnisbild(G, R, Offen);
  // If the route does not fit, E.Weg keeps its default, while the arrows in E.Bild still show the
  // whole route.
  if (std::optional<TWeg> W = Routenweg(G, R.Verfahren)) E.Weg = std::move(W);
  E.Gewicht = R.Verfahren.Laenge;
  // R is moved away here, so everything that reads it has to stand above this line.
  E.Nutzlast = std::move(R);
  return E;
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  const TBrieftraegerergebnis& R = NutzlastVon<TBrieftraegerergebnis>(E);
  const TBrieftraeger& B = R.Verfahren;
  // Numbers use the decimal separator for files, not the display format of Gewichtswert.
  const auto Zahl = [](std::int64_t t) { return Gewichtstext(t, DateiDezimaltrenner); };
  // Corners count from 0 and mean nothing outside the procedure; the output therefore names places
  // via R.Ecken.
  const auto Platzzahl = [&R](int e) { return JsonPlatz(R.Ecken[static_cast<std::size_t>(e)]); };
  O.Feld("laenge", R.Geloest ? Zahl(B.Laenge) : std::string("null"));
  O.Feld("ungerade", JsonReihe(B.Ungerade, Platzzahl));
  const std::vector<TPaarung> Keine;
  // Without odd corners an empty list is written, not a pairing that contains no pairs.
  O.Feld("paarungen", JsonReihe(B.Ungerade.empty() ? Keine : B.Paarungen, [&](const TPaarung& P) {
           TJsonObjekt Paarung;
           Paarung.Feld("paare", JsonReihe(P.Wege, [&](int w) {
                          const TBriefweg& W = B.Wege[static_cast<std::size_t>(w)];
                          return std::string("[") + Platzzahl(W.Von) + "," + Platzzahl(W.Nach) +
                                 "]";
                        }));
           Paarung.Feld("summe", Zahl(P.Summe));
           return Paarung.Fertig();
         }));
  // An edge that is repeated twice appears twice in this list.
  O.Feld("wiederholt", JsonReihe(Wiederholte(B), JsonPlatz));
  // The field is absent when no open variant was found or sought.
  if (R.OffenVon != 0) {
    TJsonObjekt Offen;
    Offen.Feld("ungepaart", "[" + JsonPlatz(R.OffenVon) + "," + JsonPlatz(R.OffenNach) + "]");
    Offen.Feld("laenge", Zahl(R.OffenLaenge));
    O.Feld("offen", Offen.Fertig());
  }
}

const TAnalyse Eintrag{
    .Schluessel = "brieftraeger",
    .Objektname = "MI_Brieftraeger",
    .Menue = TMenue::Eulerkreis,
    .Rang = 40,
    .Titel = {KERN_TEXT("Analysen", "&Briefträger (Route über alle Kanten)")},
    .Taste = "",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Die kürzeste Route, die jede Kante mindestens einmal geht: die Knoten "
                        "ungeraden Grades, jede Paarung mit der Summe ihrer kürzesten Wege "
                        "(Dijkstra) in der Tafel, die beste, die Kanten, die wiederholt werden, "
                        "und die Route als Eulerkreis mit ihnen. Mit Zielknoten die Route vom "
                        "Start dorthin; ohne sagt die Meldung, welches Paar ungepaart bleibt, "
                        "wenn die Route woanders enden darf.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Briefträger: Schritt %1 von %2")},
    .Parameter = TParameter::StartZiel,
    .Antwort = TAntwortart::Weg,
    .Fuehre = Fuehre,
    .Jsonfelder = Jsonfelder,
    .ZeigtGrade = true,  // die ungeraden Grade entscheiden, was wiederholt wird
};
// Defined after Eintrag, so the entry is fully initialised before its registration.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace
