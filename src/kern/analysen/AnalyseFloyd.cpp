// Floyds Algorithmus: die Tafel der kürzesten Entfernungen zwischen allen Paaren, Durchgang für
// Durchgang mit Distanz- und Routentabelle, und eine Route, aus der Routentabelle gelesen.
#include "analysen/AnalyseFloyd.h"

#include <string>
#include <vector>

#include "algorithmen/Gewichtsgraph.h"
#include "analysen/Analyse.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "texte/Json.h"

namespace {

// Shown on the diagonal of both tables in place of whatever T holds there.
const char* const Strich = "\u2013";

// Column heads are messages rather than plain strings, so the node name travels as the argument of
// a bare %1 pattern.
TMeldung Name(const TGraph& G, int Platz) {
  return {"", "%1", {Platzname(G, Platz)}};
}

TMeldung Tafelerklaerung() {
  return {KERN_TEXT("Floyd",
                    "Links die Distanzen, rechts die Routen (der erste Knoten auf dem Weg); im "
                    "Kasten: in diesem Durchgang kürzer.")};
}

// Die Plätze der Route als Text: "A–C–D".
std::string Folgetext(const TGraph& G, const std::vector<int>& Folge) {
  std::vector<std::string> Namen;
  for (const int p : Folge)
    Namen.push_back(Platzname(G, p));
  return Verbunden(Namen, "\u2013");
}

// Die Kanten der Route von i nach j als Weg in Gehrichtung; leer ohne Weg.
TWeg Routenweg(const TGraph& G, const TFloydtafeln& T, int i, int j) {
  // Turns the place sequence into edges by pairing each place with its predecessor: 1, 3, 4 gives
  // the steps 1 to 3 and 3 to 4. G.Knoten is indexed by the place itself, unlike the node and edge
  // lists of a picture, which start at 0.
  TWeg W;
  const std::vector<int> Folge = Routenfolge(T, i, j);
  // Starting at 1 and looking back means that an empty sequence or a single place adds no step,
  // without computing size() - 1 on an unsigned zero.
  for (std::size_t s = 1; s < Folge.size(); ++s) {
    const int a = Folge[s - 1];
    const int b = Folge[s];
    W.Anhaengen(TKante{G.Knoten[a], G.Knoten[b]}, {Routenkante(G, a, b), a, b});
  }
  return W;
}

// Recolours the edges of one route in a picture that already exists. B.Kanten is not resized here,
// so B must already have an entry per edge, as the pictures from Grundbild passed in here do.
void BetoneRoute(const TGraph& G, const TFloydtafeln& T, int i, int j, TBildzustand& B,
                 TKantenart Art) {
  const TWeg W = Routenweg(G, T, i, j);
  // The way counts its steps from 1 up to and including Anzahl, while B.Kanten counts from 0,
  // hence the k - 1 below.
  for (int s = 1; s <= W.Liste.Anzahl; ++s) {
    const int k = W.Kennung[s].Kante;
    // An edge number below 1 has no slot in B.Kanten and would index in front of the list, so such
    // a step is passed over.
    if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = Art;
  }
}

// Schreibt jeden Durchgang und jede Zelle, die kürzer wird, als Schritt mit beiden Tabellen.
class TSchreiber {
 public:
  // G and P are held by reference and must outlive the writer. Fuehre creates it just for the call
  // Floyd(G, Schreiber), which gets the object so that it can report passes and shortened cells.
  TSchreiber(const TGraph& G, TProtokoll& P) : G(G), P(P) {}

  // Opens pass k. T must still be in the state before the pass changes anything, because for k = 1
  // it is also shown as the initial table.
  void Durchgang(int k, const TFloydtafeln& T) {
    // Forgets the boxes of the previous pass, with one flag per cell (n = 4 gives 16). This has to
    // come before the first Schreibe, which hands Neu to the table.
    Neu.assign(static_cast<std::size_t>(T.n * T.n), false);
    // The first pass gets an extra step in front. It passes k = 0, so no node is highlighted as
    // the current one.
    if (k == 1) {
      Schreibe(TSchrittart::Start, 0, 0, 0, T,
               {KERN_TEXT("Floyd",
                          "Anfang: In der Distanztabelle steht je Paar das Gewicht der "
                          "leichtesten Kante, ∞ ohne Kante; in der Routentabelle steht in jeder "
                          "Zelle der Knoten ihrer Spalte.")});
    }
    Schreibe(TSchrittart::Start, k, 0, 0, T,
             {KERN_TEXT("Floyd",
                        "Durchgang %1 über %2: Jede Zelle prüft, ob der Weg über %2 kürzer ist. "
                        "Zeile und Spalte von %2 bleiben, wie sie sind."),
              {std::to_string(k), Platzname(G, k)}});
  }

  // Expects T to hold the new values already: the new distance is read from T and the old one
  // survives just in Alt. With 3 from i to k, 2 from k to j and Alt = 7 the text reads 3 + 2 = 5,
  // shorter than 7.
  void Kuerzer(int k, int i, int j, std::int64_t Alt, const TFloydtafeln& T) {
    // Set before Schreibe so that the cell is boxed in its own step; it stays boxed in the later
    // steps of the same pass.
    Neu[T.Index(i, j)] = true;
    // The order fixes the placeholders %1 to %8 of the text below. An Alt of KeinWeg is no
    // printable weight and appears as ∞.
    const std::vector<std::string> W{Platzname(G, i),
                                     Platzname(G, j),
                                     Platzname(G, k),
                                     Gewichtswert(T.Distanz(i, k)),
                                     Gewichtswert(T.Distanz(k, j)),
                                     Gewichtswert(T.Distanz(i, j)),
                                     Alt == KeinWeg ? "\u221e" : Gewichtswert(Alt),
                                     Platzname(G, T.Route(i, j))};
    Schreibe(TSchrittart::Verbesserung, k, i, j, T,
             {KERN_TEXT("Floyd",
                        "Von %1 nach %2 über %3: %4 + %5 = %6 ist kürzer als %7. Die Route von "
                        "%1 nach %2 beginnt jetzt wie die nach %3, mit %8."),
              W});
  }

  // A pass that shortened something has already been told by its improvement steps, so a closing
  // step is written just when the count of changes is zero.
  void Ende(int k, int Geaendert, const TFloydtafeln& T) {
    if (Geaendert > 0) return;
    Schreibe(TSchrittart::Beibehalten, k, 0, 0, T,
             {KERN_TEXT("Floyd", "Der Durchgang über %1 ändert keine Zelle."), {Platzname(G, k)}});
  }

 private:
  const TGraph& G;
  TProtokoll& P;
  std::vector<bool> Neu;

  // Common end of all steps. Zero means "none": the initial step passes k, i and j as 0, the start
  // and end of a pass set k alone, and an improvement sets all three.
  void Schreibe(TSchrittart Art, int k, int i, int j, const TFloydtafeln& T, TMeldung Text) {
    // Asked before the picture and both tables are built, since that work grows with the square of
    // the node count and would be wasted on a step that is not taken.
    if (!P.NimmtAuf()) return;
    TSchritt S;
    S.Art = Art;
    // An improvement runs from i to j; a step about a whole pass names k here and leaves Nach at
    // 0.
    S.Von = i != 0 ? i : k;
    S.Nach = j;
    S.Text = std::move(Text);
    S.Bild = Grundbild(G);
    if (k != 0) S.Bild.Knoten[static_cast<std::size_t>(k - 1)] = TKnotenart::Aktuell;
    // Testing i is enough, because the callers set i and j together or not at all.
    if (i != 0) {
      S.Bild.Knoten[static_cast<std::size_t>(i - 1)] = TKnotenart::Geprueft;
      S.Bild.Knoten[static_cast<std::size_t>(j - 1)] = TKnotenart::Geprueft;
      // T has been updated by now, so this colours the new route from i to j and not the one it
      // replaces.
      BetoneRoute(G, T, i, j, S.Bild, TKantenart::Aktuell);
      S.Bild.Ergebnisname = {KERN_TEXT("Floyd", "neue kürzeste Route")};
    }
    S.Bild.Daten = {Tafelerklaerung()};
    // The last argument marks row i, the row being changed; in steps about a whole pass it is 0
    // and marks no row.
    S.Bild.Tabelle = Floydtabelle(G, T, Neu, i);
    P.Neu(std::move(S));
  }
};

// Die Route von Start nach Ziel, Zelle für Zelle aus der Routentabelle gelesen.
void Routenschritte(const TGraph& G, const TFloydtafeln& T, int Start, int Ziel,
                    const TBildzustand& Bild, TProtokoll& P) {
  // The sequence 1, 3, 4 gives two steps: row 1, column 4 reads 3, then row 3, column 4 reads 4.
  // The column stays the target while the row moves on. A sequence with fewer than two places
  // writes nothing.
  const std::vector<int> Folge = Routenfolge(T, Start, Ziel);
  for (std::size_t s = 1; s < Folge.size(); ++s) {
    if (!P.NimmtAuf()) return;
    const int Hier = Folge[s - 1];
    TSchritt S;
    S.Art = TSchrittart::Schritt;
    S.Von = Hier;
    S.Nach = Folge[s];
    S.Kante = Routenkante(G, Hier, Folge[s]);
    const std::vector<std::string> W{Platzname(G, Hier), Platzname(G, Ziel), Platzname(G, Folge[s]),
                                     Kantenname(G, S.Kante)};
    // The hop that lands on the target gets the closing wording; both wordings share W, so its
    // order has to suit both.
    S.Text = Folge[s] == Ziel
                 ? TMeldung{KERN_TEXT("Floyd",
                                      "Zeile %1, Spalte %2 der Routentabelle: %3 (%4), das Ziel "
                                      "ist erreicht."),
                            W}
                 : TMeldung{KERN_TEXT("Floyd",
                                      "Zeile %1, Spalte %2 der Routentabelle: %3, also zuerst "
                                      "nach %3 (%4)."),
                            W};
    // Each step starts from a copy of the result picture. The row mark must follow the copy, which
    // would otherwise overwrite it with the mark on the start row.
    S.Bild = Bild;
    S.Bild.Tabelle.Markiert = Hier;
    P.Neu(std::move(S));
  }
}

std::vector<int> Unerreichbar(const TGraph& G, const TFloydtafeln& T, int Start) {
  std::vector<int> Fehlt;
  for (int j = 1; j <= G.AnzKnoten; ++j) {
    if (T.Distanz(Start, j) == KeinWeg) Fehlt.push_back(j);
  }
  return Fehlt;
}

// "B 3 (A–B), C 5 (A–B–C)": jeder erreichbare Knoten außer dem Start mit Entfernung und Route.
std::string Entfernungsliste(const TGraph& G, const TFloydtafeln& T, int Start) {
  std::vector<std::string> Teile;
  for (int j = 1; j <= G.AnzKnoten; ++j) {
    if (j == Start || T.Distanz(Start, j) == KeinWeg) continue;
    Teile.push_back(Platzname(G, j) + " " + Gewichtswert(T.Distanz(Start, j)) + " (" +
                    Folgetext(G, Routenfolge(T, Start, j)) + ")");
  }
  return Aufzaehlung(Teile);
}

// Ziel = 0 stands for "no target". The cases build on their order: start equal to target, target
// without a way, target with a route, and after that the list for all nodes.
TMeldung Ergebnistext(const TGraph& G, const TFloydtafeln& T, int Start, int Ziel) {
  const std::string S = Platzname(G, Start);
  if (Ziel == Start) {
    return {KERN_TEXT("Floyd", "Start und Ziel sind beide %1: Die Route hat die Länge 0."), {S}};
  }
  if (Ziel != 0 && T.Distanz(Start, Ziel) == KeinWeg) {
    return {KERN_TEXT("Floyd", "Von %1 führt kein Weg nach %2: In der Distanztabelle steht ∞."),
            {S, Platzname(G, Ziel)}};
  }
  if (Ziel != 0) {
    return {KERN_TEXT("Floyd",
                      "Kürzeste Route von %1 nach %2, aus der Routentabelle gelesen: %3, Länge "
                      "%4."),
            {S, Platzname(G, Ziel), Folgetext(G, Routenfolge(T, Start, Ziel)),
             Gewichtswert(T.Distanz(Start, Ziel))}};
  }
  const std::vector<int> Fehlt = Unerreichbar(G, T, Start);
  // Start is not among the missing places, so it is added back: with 4 nodes and 3 missing, 3 + 1
  // = 4 means that nothing is reachable. A single node would also satisfy this with 0 + 1 = 1, so
  // the second condition leaves it to the next line.
  if (static_cast<int>(Fehlt.size()) + 1 == G.AnzKnoten && G.AnzKnoten > 1) {
    return {KERN_TEXT("Floyd", "Von %1 aus ist kein anderer Knoten erreichbar."), {S}};
  }
  if (G.AnzKnoten == 1) return {KERN_TEXT("Floyd", "%1 ist der einzige Knoten."), {S}};
  // At least one other node is reachable here, so the list in %2 has an entry. %3 is filled in
  // both cases but appears just in the second wording.
  const std::vector<std::string> W{S, Entfernungsliste(G, T, Start), Platznamen(G, Fehlt)};
  return Fehlt.empty() ? TMeldung{KERN_TEXT("Floyd",
                                            "Kürzeste Entfernungen ab %1, mit der Route aus der "
                                            "Routentabelle: %2."),
                                  W}
                       : TMeldung{KERN_TEXT("Floyd",
                                            "Kürzeste Entfernungen ab %1, mit der Route aus der "
                                            "Routentabelle: %2. Nicht erreichbar: %3."),
                                  W};
}

// Needs a valid Start from 1 on, as it indexes with Start - 1; Fuehre returns early for a graph
// without nodes.
TBildzustand Ergebnisbild(const TGraph& G, const TFloydtafeln& T, int Start, int Ziel) {
  TBildzustand B = Grundbild(G);
  B.Daten = {{KERN_TEXT("Floyd",
                        "Nach dem letzten Durchgang: links die kürzesten Entfernungen, rechts die "
                        "Routen (der erste Knoten auf dem Weg).")}};
  // The empty list means no boxed cells. The start row is marked just when a target is given,
  // because the route is then read from there.
  B.Tabelle = Floydtabelle(G, T, {}, Ziel != 0 ? Start : 0);
  B.Knoten[static_cast<std::size_t>(Start - 1)] = TKnotenart::Hervorgehoben;
  B.Knotenergebnis = {KERN_TEXT("Floyd", "Start")};
  const std::string S = Platzname(G, Start);
  if (Ziel == 0) {
    B.Unterschrift = {KERN_TEXT("Floyd", "Kürzeste Entfernungen (Floyd), Routen ab %1"), {S}};
    B.Ergebnisname = {KERN_TEXT("Floyd", "Kante einer Route ab dem Start")};
    // Colours the union of the routes. Routes that share edges set the same kind again, so the
    // order of j does not matter.
    for (int j = 1; j <= G.AnzKnoten; ++j)
      BetoneRoute(G, T, Start, j, B, TKantenart::Betont);
    return B;
  }
  const TWeg W = Routenweg(G, T, Start, Ziel);
  if (W.Liste.Anzahl == 0) {
    B.Unterschrift = {KERN_TEXT("Floyd", "Kein Weg von %1 nach %2"), {S, Platzname(G, Ziel)}};
    return B;
  }
  B.Unterschrift = {KERN_TEXT("Floyd", "Route von %1 nach %2: Länge %3"),
                    {S, Platzname(G, Ziel), Gewichtswert(T.Distanz(Start, Ziel))}};
  B.Ergebnisname = {KERN_TEXT("Floyd", "Kante der Route")};
  BetoneRoute(G, T, Start, Ziel, B, TKantenart::Betont);
  B.Pfeile = Pfeile(W);
  return B;
}

// With or without a protocol the result fields are filled by the same code; P adds the steps. The
// order is: tables, texts, picture, route steps, and the payload last.
TAnalyseergebnis Fuehre(const TGraph& G, const TAufruf& A, TProtokoll* P) {
  PruefeGewichte(G);
  TAnalyseergebnis E;
  // Leaves before a start place is needed, since the code below indexes with it. With a protocol
  // the empty case still gets its closing entry.
  if (G.AnzKnoten <= 0) {
    E.Text = {KERN_TEXT("Floyd", "Der Graph hat keine Knoten: Die Tafel ist leer.")};
    E.Bild.Unterschrift = E.Text;
    if (P != nullptr) P->Schluss({TSchrittart::Ende, 0, 0, 0, E.Text, E.Bild});
    return E;
  }
  TFloydtafeln T;
  // Two overloads fill the same T: one reports to the writer, the other runs without building any
  // steps.
  if (P != nullptr) {
    TSchreiber Schreiber(G, *P);
    T = Floyd(G, Schreiber);
  } else {
    T = Floyd(G);
  }
  const int Start = Startplatz(G, A);
  const int Ziel = A.Ziel;
  E.Text = Ergebnistext(G, T, Start, Ziel);
  // The last pass runs over the place with the highest number, so %1 is the name of place
  // AnzKnoten.
  E.Begruendung = {KERN_TEXT("Floyd",
                             "Nach dem Durchgang über einen Knoten steht in jeder Zelle der "
                             "kürzeste Weg, der zwischendurch nur Knoten benutzt, die schon an der "
                             "Reihe waren. Nach dem letzten Durchgang (über %1) darf jeder Knoten "
                             "dazwischen liegen: Jede Zelle ist die kürzeste Entfernung."),
                   {Platzname(G, G.AnzKnoten)}};
  // The grid asks for column first, Distanzzelle takes the row first. Without the swap the grid
  // would be transposed, which shows as soon as the way there and the way back differ in a
  // directed graph.
  E.Gitter =
      Matrixgitter(G, [&T](int Spalte, int Zeile) { return Distanzzelle(T, Zeile, Spalte); });
  E.Bild = Ergebnisbild(G, T, Start, Ziel);
  // Weg and Gewicht keep their defaults unless there is a real route; KeinWeg must not get out as
  // a weight.
  if (Ziel != 0 && Ziel != Start && T.Distanz(Start, Ziel) != KeinWeg) {
    E.Weg = Routenweg(G, T, Start, Ziel);
    E.Gewicht = T.Distanz(Start, Ziel);
  }
  // Has to follow E.Bild, which the route steps copy, and follows Floyd, so the route comes after
  // the passes in the protocol.
  if (P != nullptr && Ziel != 0) Routenschritte(G, T, Start, Ziel, E.Bild, *P);
  // Moves the tables out of T, so nothing after this line may read T.
  E.Nutzlast = TFloydergebnis{std::move(T)};
  return E;
}

// Builds an array of rows, row i from and column j to. A row with distance 3 followed by a pair
// without a way contributes 3,null. The separator is given explicitly, since a decimal comma would
// split one number into two cells.
std::string Zeilen(const TFloydtafeln& T, bool Routen) {
  std::vector<std::string> Z;
  for (int i = 1; i <= T.n; ++i) {
    std::vector<std::string> Zellen;
    for (int j = 1; j <= T.n; ++j) {
      if (Routen) {
        Zellen.push_back(JsonPlatz(T.Route(i, j)));
      } else {
        Zellen.push_back(T.Distanz(i, j) == KeinWeg
                             ? std::string("null")
                             : Gewichtstext(T.Distanz(i, j), DateiDezimaltrenner));
      }
    }
    Z.push_back(std::string("[").append(Verbunden(Zellen, ",")).append("]"));
  }
  return std::string("[").append(Verbunden(Z, ",")).append("]");
}

void Jsonfelder(const TAnalyseergebnis& E, TJsonObjekt& O) {
  const TFloydtafeln& T = NutzlastVon<TFloydergebnis>(E).Tafeln;
  O.Feld("entfernungen", Zeilen(T, false));
  O.Feld("routen", Zeilen(T, true));
}

// Designated initialisers must follow the order in which TAnalyse declares its members, so a new
// entry cannot go just anywhere.
const TAnalyse Eintrag{
    .Schluessel = "floyd",
    .Objektname = "MI_Floyd",
    .Menue = TMenue::Wege,
    .Rang = 15,
    .Titel = {KERN_TEXT("Analysen", "Kürzeste &Entfernungen (Floyd)")},
    .Taste = "",
    .Hilfe = {KERN_TEXT("Analysen",
                        "Die Tafel der kürzesten Entfernungen zwischen allen Knoten nach Floyd: "
                        "Distanz- und Routentabelle nach jedem Durchgang, die geänderten Zellen "
                        "im Kasten; die Tafel im Gitter. Mit Ziel die Route dorthin, aus der "
                        "Routentabelle gelesen. Auch für gerichtete Graphen.")},
    .Schrittzaehler = {KERN_TEXT("Schritte", "Floyd: Schritt %1 von %2")},
    .Parameter = TParameter::StartZiel,
    .Antwort = TAntwortart::Gitter,
    .Fuehre = Fuehre,
    .Jsonfelder = Jsonfelder,
    .Gerichtet = true,
};
// Must stay below Eintrag: objects of one translation unit are initialised in the order of their
// definition, and this one is built from it.
const TAnmeldung Anmeldung(Eintrag);

}  // namespace

// The diagonal is tested first, so its stored distance does not show. Grid and tables both come
// through here and therefore agree.
std::string Distanzzelle(const TFloydtafeln& T, int i, int j) {
  if (i == j) return Strich;
  return T.Distanz(i, j) == KeinWeg ? "\u221e" : Gewichtswert(T.Distanz(i, j));
}

// Head and rows have to match in width: a label and n cells per half, so 2 + 2n columns, or 8 for
// three nodes.
TTabelle Floydtabelle(const TGraph& G, const TFloydtafeln& T, const std::vector<bool>& Neu,
                      int Markiert) {
  TTabelle Tab;
  Tab.Kopf.emplace_back(KERN_TEXT("Floyd", "Distanz"));
  for (int j = 1; j <= T.n; ++j)
    Tab.Kopf.push_back(Name(G, j));
  Tab.Kopf.emplace_back(KERN_TEXT("Floyd", "Route"));
  for (int j = 1; j <= T.n; ++j)
    Tab.Kopf.push_back(Name(G, j));
  for (int i = 1; i <= T.n; ++i) {
    std::vector<TZelle> Zeile{Platzname(G, i)};
    std::vector<TZellart> Arten{TZellart::Normal};
    std::vector<TZelle> Routen{Platzname(G, i)};
    std::vector<TZellart> Routenarten{TZellart::Normal};
    for (int j = 1; j <= T.n; ++j) {
      // The size test comes first, so that an empty Neu means "no box" instead of an access beyond
      // its end.
      const bool Kasten = T.Index(i, j) < Neu.size() && Neu[T.Index(i, j)];
      // One kind serves both halves, because a shortened distance changes together with its route.
      const TZellart Art = Kasten ? TZellart::Hervorgehoben : TZellart::Normal;
      Zeile.emplace_back(Distanzzelle(T, i, j));
      Arten.push_back(Art);
      Routen.emplace_back(i == j ? std::string(Strich) : Platzname(G, T.Route(i, j)));
      Routenarten.push_back(Art);
    }
    // Texts and kinds are joined in the same order, so that each kind stays at the position of its
    // cell. The second node name falls under the head of the route half.
    Zeile.insert(Zeile.end(), Routen.begin(), Routen.end());
    Arten.insert(Arten.end(), Routenarten.begin(), Routenarten.end());
    Tab.Zeilen.push_back(std::move(Zeile));
    Tab.Zellarten.push_back(std::move(Arten));
  }
  Tab.Markiert = Markiert;
  return Tab;
}
