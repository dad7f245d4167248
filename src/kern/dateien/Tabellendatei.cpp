/*
 * Turns the text of a table into an undirected graph with named nodes. LiesTabelle is the entry:
 * the raw bytes are decoded, split into cells and tested for the shape of a matrix; what has no
 * such shape is read as an edge list, with one edge or single node per row. Both paths first
 * collect the names in a TKnotennamen, which gives each node a one-character sign, then create the
 * graph with MitKnoten and add edges through NimmKante. Problems in the table end in an
 * EInOutError that carries a message and a hint. SiehtAusWieTabelle can be asked beforehand with
 * just the beginning of a file, to tell a table from a graph file.
 */
#include "dateien/Tabellendatei.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Kodierung.h"
#include "dateien/Tabellenzellen.h"
#include "dateien/Zahlwort.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"

namespace {

using TWerte = std::vector<std::string>;

std::string Zitiert(std::string_view Utf8) {
  std::u32string Zeichen;
  ErsteZeichen(Utf8, Utf8.size(), Zeichen);
  return Zitat(Zeichen);
}

// Does not return, and callers build on that: Knotenzeichen, for instance, dereferences its
// optional right after the call that reports the missing value.
[[noreturn]] void Fehler(int Code, TMeldung Text, TMeldung Hinweis) {
  throw EInOutError(Code, std::move(Text), std::move(Hinweis));
}

// The whole cell is compared, so "-" means no edge while "-5" goes on to Zahl. Besides the hyphen,
// the en dash, the em dash and the infinity sign count as empty.
bool IstLeerwert(std::string_view Zelle) {
  return Zelle.empty() || Zelle == "-" || Zelle == "\u2013" || Zelle == "\u2014" ||
         Zelle == "\u221E";
}

// The value is in thousandths: "1" gives 1000, which is why Matrixgraph compares with 1000, and
// "2,5" gives 2500. A cell longer than GewichtTextLaenge is no number, whatever it contains.
std::optional<std::int64_t> Zahl(std::string_view Zelle) {
  if (Zelle.size() > GewichtTextLaenge) return std::nullopt;
  return LiesGewicht(std::string(" ").append(Zelle));
}

bool IstMatrixwert(std::string_view Zelle) {
  return IstLeerwert(Zelle) || Zahl(Zelle).has_value();
}

// Ein Kopf aus Zahlen zählt nur als Kopf, wenn er die Knoten durchnummeriert (1, 2, 3 ... oder
// ab 0); sonst sind es Einträge.
bool IstNummerung(const std::vector<std::string>& Namen) {
  // Tries both starting points over the full list. "1", "2", "3" fails for 0 at the first name and
  // passes for 1, as 1 = 0 + 1, 2 = 1 + 1 and 3 = 2 + 1. An empty list starts with Passt = false
  // for both and is no numbering.
  for (const int Ab : {0, 1}) {
    bool Passt = !Namen.empty();
    for (std::size_t i = 0; i < Namen.size() && Passt; ++i)
      Passt = WertDerZahl(Namen[i]) == static_cast<int32_t>(i) + Ab;
    if (Passt) return true;
  }
  return false;
}

// One cell that is neither number nor empty value is enough. A row such as "A", "7", "-" is
// therefore text, and an empty list is not.
bool IstText(const std::vector<std::string>& Namen) {
  return std::any_of(Namen.begin(), Namen.end(),
                     [](const std::string& N) { return !IstMatrixwert(N); });
}

// n counts the nodes, so header row and header column are not included in it. The two flags are
// independent: a table may have just one of the headers.
struct TMatrixform {
  bool KopfZeile = false;
  bool KopfSpalte = false;
  std::size_t n = 0;
};

// Kopfzeile und Kopfspalte ohne die Ecke.
struct TKoepfe {
  std::vector<std::string> Zeile;
  std::vector<std::string> Spalte;
};

// Cuts off the first row and column without asking whether they are headers; that decision is up
// to the caller. Needs at least one row, and at least one cell in each row.
TKoepfe Koepfe(const TTabellenzellen& T) {
  TKoepfe K;
  const auto& Erste = T.Zeilen.front().Zellen;
  K.Zeile.assign(Erste.begin() + 1, Erste.end());
  for (std::size_t i = 1; i < T.Zeilen.size(); ++i)
    K.Spalte.push_back(T.Zeilen[i].Zellen.front());
  return K;
}

// Welche Gestalt einer Matrix die Tabelle hat; nullopt, wenn keine (ungleich lange Zeilen, eine
// Zelle ohne Zahl im Inneren, nicht quadratisch).
std::optional<TMatrixform> Matrixform(const TTabellenzellen& T) {
  const std::size_t R = T.Zeilen.size();
  const std::size_t C = T.Zeilen.front().Zellen.size();
  // A single cell is left to the edge list, where it names one node without edges.
  if (C < 2 && R < 2) return std::nullopt;
  // Has to come before Koepfe and the loops below, which index each row up to C.
  for (const TTabellenzeile& Z : T.Zeilen)
    if (Z.Zellen.size() != C) return std::nullopt;
  const TKoepfe K = Koepfe(T);
  std::vector<std::string> Erste;  // die erste Spalte samt Ecke
  for (const TTabellenzeile& Z : T.Zeilen)
    Erste.push_back(Z.Zellen.front());
  std::optional<TMatrixform> Form;
  // Ein Kopf aus Zahlen allein nur mit Ecke: "1,2" über Zeilen ist eher eine Kantenliste.
  if (R == C + 1 && IstText(T.Zeilen.front().Zellen)) {
    // Example: "A;B;C" above three rows of three numbers has R = 4 and C = 3, so there are three
    // nodes and no corner cell.
    Form = TMatrixform{true, false, C};
  } else if (C == R + 1 && IstText(Erste)) {
    // The mirror case: three rows such as "A;0;1;2" have R = 3 and C = 4, and the names stand in
    // the first column.
    Form = TMatrixform{false, true, R};
  } else if (R == C) {
    // A square table may hold its names in the outer cells or be all numbers. A single word in the
    // first row or column settles it for headers. Numbers alone need an empty corner and the same
    // numbering on both sides: ";1;2", "1;0;5", "2;5;0" is a matrix of two nodes, but with "0" in
    // the corner it is one of three.
    const bool MitKopf = IstText(K.Zeile) || IstText(K.Spalte) || !IstMatrixwert(Erste.front()) ||
                         (Erste.front().empty() && K.Zeile.size() >= 2 && IstNummerung(K.Zeile) &&
                          K.Zeile == K.Spalte);
    Form = MitKopf ? TMatrixform{true, true, R - 1} : TMatrixform{false, false, R};
  }
  // Five rows of two cells fit none of the three shapes and leave here, on their way to the edge
  // list.
  if (!Form || Form->n == 0) return std::nullopt;
  // The inside has to be all numbers or empty values. This also sorts out edge lists that happen
  // to be square: "von;nach;km", "A;B;5", "B;C;7" passes as a matrix with headers until the inner
  // cell "B" rejects it.
  const std::size_t Z0 = Form->KopfZeile ? 1 : 0;
  const std::size_t S0 = Form->KopfSpalte ? 1 : 0;
  for (std::size_t i = Z0; i < R; ++i)
    for (std::size_t j = S0; j < C; ++j)
      if (!IstMatrixwert(T.Zeilen[i].Zellen[j])) return std::nullopt;
  return Form;
}

// Spalte counts from 1 here because it goes straight into the message; callers with an index add
// 1.
void PruefeName(std::string_view Name, long Zeile, std::size_t Spalte) {
  const TWerte Ort{std::to_string(Zeile), std::to_string(Spalte)};
  if (Name.empty()) {
    Fehler(Fehlercode::ZeileFehlt,
           {KERN_TEXT("Datei", "Zeile %1, Spalte %2 nennt keinen Knoten"), Ort},
           {KERN_TEXT("Datei", "Jeder Knoten braucht einen Namen, auch in der Kopfzeile."), {}});
  }
  // The cast matters where char is signed: bytes of a UTF-8 umlaut would be negative there and
  // count as control characters.
  if (std::any_of(Name.begin(), Name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < ' '; })) {
    Fehler(
        Fehlercode::ZeichenUngueltig,
        {KERN_TEXT("Datei", "Zeile %1, Spalte %2 nennt einen Knoten mit einem Steuerzeichen"), Ort},
        {KERN_TEXT("Datei", "Ein Name besteht aus Buchstaben, Ziffern und Satzzeichen."), {}});
  }
}

// Called when the name table has no sign left, so the name at hand is node number MaxKnoten + 1.
[[noreturn]] void ZuVieleKnoten(std::string_view Name, long Zeile) {
  Fehler(Fehlercode::ZuGross,
         {KERN_TEXT("Datei",
                    "Zeile %1 nennt mit »%2« den %3. Knoten; ein Graph hat höchstens %4 Knoten"),
          {std::to_string(Zeile), Zitiert(Name), std::to_string(MaxKnoten + 1),
           std::to_string(MaxKnoten)}},
         {KERN_TEXT("Datei", "Verkleinern Sie die Tabelle auf höchstens %1 Knoten."),
          {std::to_string(MaxKnoten)}});
}

// Edges are stored from index 1: the counter goes up first and is then the index of the new edge.
// The limit is checked before that, so the highest slot written is MaxKanten. Equal edges are not
// merged.
void NimmKante(TGraph& G, char A, char B, TGewicht Gewicht, long Zeile) {
  if (G.AnzKanten >= MaxKanten) {
    Fehler(Fehlercode::ZuGross,
           {KERN_TEXT("Datei", "Zeile %1 gibt die %2. Kante; ein Graph hat höchstens %3 Kanten"),
            {std::to_string(Zeile), std::to_string(MaxKanten + 1), std::to_string(MaxKanten)}},
           {KERN_TEXT("Datei", "Verkleinern Sie die Tabelle auf höchstens %1 Kanten."),
            {std::to_string(MaxKanten)}});
  }
  ++G.AnzKanten;
  G.Kanten[G.AnzKanten] = TKante{A, B};
  G.Gewichte[G.AnzKanten] = Gewicht;
}

// Call it only once all names are known, since the graph takes over the list as it is now. The
// list counts from 0 and Graph.Knoten from 1, hence the shift by one.
TTabellengraph MitKnoten(const TKnotennamen& Namen) {
  TTabellengraph Ergebnis;
  Ergebnis.Namen = Namen.Liste();
  Ergebnis.Graph.AnzKnoten = static_cast<int32_t>(Ergebnis.Namen.size());
  for (std::size_t i = 0; i < Ergebnis.Namen.size(); ++i)
    Ergebnis.Graph.Knoten[static_cast<int>(i) + 1] = Ergebnis.Namen[i].Zeichen;
  return Ergebnis;
}

// Die Namen der Knoten einer Matrix: aus dem Kopf, sonst 1, 2, 3 ...; Kopfzeile und Kopfspalte
// müssen dieselben Knoten in derselben Reihenfolge nennen.
TKnotennamen Matrixnamen(const TTabellenzellen& T, const TMatrixform& F) {
  // The later steps take Liste()[i] as the node of matrix row i. That holds because names are
  // entered in header order and a repeated one is refused.
  const TKoepfe K = Koepfe(T);
  const long Kopfzeile = T.Zeilen.front().Zeile;
  TKnotennamen Namen;
  for (std::size_t i = 0; i < F.n; ++i) {
    // Wo der Name steht: in der Kopfzeile (hinter der Ecke), sonst in der ersten Spalte.
    const std::size_t Spalte = F.KopfZeile ? i + (F.KopfSpalte ? 1 : 0) : 0;
    const long Zeile = F.KopfZeile ? Kopfzeile : T.Zeilen[i].Zeile;
    const std::string Name = F.KopfZeile || F.KopfSpalte
                                 ? T.Zeilen[F.KopfZeile ? 0 : i].Zellen[Spalte]
                                 : std::to_string(i + 1);
    PruefeName(Name, Zeile, Spalte + 1);
    // Has to be asked before Zeichen, which accepts a name again, as the edge list needs. Here
    // that would merge two rows into one node and shift the positions of the names after it.
    if (Namen.Vergeben(Name)) {
      Fehler(Fehlercode::ZeichenUngueltig,
             {KERN_TEXT("Datei", "Der Knoten »%1« steht zweimal im Kopf der Matrix (Zeile %2)"),
              {Zitiert(Name), std::to_string(Zeile)}},
             {KERN_TEXT("Datei", "Jeder Knoten hat eine eigene Zeile und Spalte mit seinem Namen."),
              {}});
    }
    if (!Namen.Zeichen(Name, MaxKnoten)) {
      Fehler(Fehlercode::ZuGross,
             {KERN_TEXT("Datei", "Die Matrix hat %1 Knoten; ein Graph hat höchstens %2 Knoten"),
              {std::to_string(F.n), std::to_string(MaxKnoten)}},
             {KERN_TEXT("Datei", "Eine Matrix hat je Knoten eine Zeile und eine Spalte."), {}});
    }
  }
  // With one header or none there is no second list of names to compare.
  if (!F.KopfZeile || !F.KopfSpalte) return Namen;
  for (std::size_t i = 0; i < F.n; ++i) {
    const std::string& Name = K.Spalte[i];
    // Compared by position, not as a set. With "A;B;C" on top and A, C, B down the side it stops
    // at i = 1: C is known but B was due, so the first message applies. A name missing from the
    // header row gets the second, which uses only %1 and %2 of Werte.
    if (Name == Namen.Liste()[i].Name) continue;
    const std::vector<std::string> Werte{std::to_string(T.Zeilen[i + 1].Zeile), Zitiert(Name),
                                         Zitiert(Namen.Liste()[i].Name)};
    Fehler(
        Fehlercode::UnbekannterKnoten,
        Namen.Vergeben(Name)
            ? TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 nennt den Knoten »%2«; an dieser Stelle nennt die "
                                 "Kopfzeile »%3«"),
                       Werte}
            : TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 nennt den Knoten »%2«, den die Kopfzeile nicht kennt"),
                       Werte},
        {KERN_TEXT("Datei",
                   "Kopfzeile und erste Spalte nennen dieselben Knoten in derselben Reihenfolge."),
         {}});
  }
  return Namen;
}

// Eine Zelle des Inneren: nullopt heißt keine Kante.
std::optional<std::int64_t> Eintrag(const std::string& Zelle) {
  // A written 0 means no edge, just like an empty value. Both give nullopt and so count as equal
  // when Matrixgraph compares the two halves.
  if (IstLeerwert(Zelle)) return std::nullopt;
  const auto Wert = Zahl(Zelle);
  if (Wert == 0) return std::nullopt;
  return Wert;
}

// The matrix without its headers. Zellen and Zeilen run in parallel, so a message can still name
// the line of the file after the header row is gone.
struct TInneres {
  std::vector<std::vector<std::string>> Zellen;  // n × n
  std::vector<long> Zeilen;                      // die Zeile der Datei je Zeile der Matrix
  std::size_t Spalte0 = 0;                       // so viele Spalten stehen davor
};

// Relies on the shape found by Matrixform: with both headers the first row is skipped and one cell
// is cut from the front of each other row, which leaves n rows of n cells.
TInneres Inneres(const TTabellenzellen& T, const TMatrixform& F) {
  TInneres I;
  I.Spalte0 = F.KopfSpalte ? 1 : 0;
  for (std::size_t i = F.KopfZeile ? 1 : 0; i < T.Zeilen.size(); ++i) {
    const auto& Z = T.Zeilen[i].Zellen;
    I.Zellen.emplace_back(Z.begin() + static_cast<std::ptrdiff_t>(I.Spalte0), Z.end());
    I.Zeilen.push_back(T.Zeilen[i].Zeile);
  }
  return I;
}

// Ob ein Dreieck (unter oder über der Diagonale) nur leere Zellen hat.
bool DreieckLeer(const TInneres& I, bool Unten) {
  // Only cells without any text count, not "-" or "0": those state that there is no edge and have
  // to agree with their counterpart. The diagonal belongs to neither triangle.
  for (std::size_t i = 0; i < I.Zellen.size(); ++i)
    for (std::size_t j = 0; j < I.Zellen.size(); ++j)
      if ((Unten ? i > j : i < j) && !I.Zellen[i][j].empty()) return false;
  return true;
}

// Puts both contradicting cells into one message, each with its own line of the file. An empty
// cell is shown as a dash so that the quotation is not blank.
[[noreturn]] void Unsymmetrisch(const TInneres& I, const TKnotennamen& N, std::size_t i,
                                std::size_t j) {
  const auto Zelle = [&](std::size_t a, std::size_t b) {
    return I.Zellen[a][b].empty() ? std::string("\u2013") : Zitiert(I.Zellen[a][b]);
  };
  const auto Knoten = [&](std::size_t a) {
    return Utf8AusLatin1(std::string_view(&N.Liste()[a].Zeichen, 1));
  };
  Fehler(Fehlercode::NurUngerichtet,
         {KERN_TEXT("Datei",
                    "Die Matrix ist nicht symmetrisch: Zeile %1 gibt %2 – %3 den Eintrag »%4«, "
                    "Zeile %5 gibt %3 – %2 aber »%6«"),
          {std::to_string(I.Zeilen[i]), Knoten(i), Knoten(j), Zelle(i, j),
           std::to_string(I.Zeilen[j]), Zelle(j, i)}},
         {KERN_TEXT("Datei",
                    "Graphen liest die Matrix eines ungerichteten Graphen: jede Kante steht in "
                    "ihrer Zeile und ihrer Spalte mit demselben Eintrag, oder nur in einem "
                    "Dreieck, dessen Gegenstück leer ist."),
          {}});
}

// Reads each pair of nodes once from the upper half, or from the lower one if the upper is empty.
// If both are filled, they have to agree.
TTabellengraph Matrixgraph(const TTabellenzellen& T, const TMatrixform& F) {
  const TKnotennamen Namen = Matrixnamen(T, F);
  const TInneres I = Inneres(T, F);
  const std::size_t n = F.n;
  bool Adjazenz = true;  // nur 0 und 1: Kanten ohne Gewicht
  // One entry other than 0, 1 or an empty value, even on the diagonal, turns the whole matrix into
  // one with weights; its ones are then weights of 1 as well.
  for (const auto& Zeile : I.Zellen)
    for (const std::string& Z : Zeile)
      Adjazenz = Adjazenz && (!Eintrag(Z) || Eintrag(Z) == 1000);
  const bool UntenLeer = DreieckLeer(I, true);
  // If both triangles are empty, the upper one is read. That loses nothing, because the diagonal
  // is the same from either side.
  const bool ObenLeer = !UntenLeer && DreieckLeer(I, false);
  TTabellengraph Ergebnis = MitKnoten(Namen);
  for (std::size_t i = 0; i < n; ++i) {
    // Starting at j = i visits each pair once and includes the diagonal, whose entries become
    // edges from a node to itself.
    for (std::size_t j = i; j < n; ++j) {
      const auto Oben = Eintrag(I.Zellen[i][j]);
      const auto Unten = Eintrag(I.Zellen[j][i]);
      // Compares values, not spelling, so "0" opposite an empty cell is fine. "0;5" above ";0" has
      // an empty lower triangle and gives one edge; "0;5" above "-;0" does not, and 5 against no
      // edge is reported.
      if (!UntenLeer && !ObenLeer && Oben != Unten) Unsymmetrisch(I, Namen, i, j);
      const auto Wert = ObenLeer ? Unten : Oben;
      if (!Wert) continue;
      // The line passed on is that of the row the value was read from: row j if only the lower
      // triangle is filled.
      NimmKante(Ergebnis.Graph, Namen.Liste()[i].Zeichen, Namen.Liste()[j].Zeichen,
                TGewicht{*Wert, !Adjazenz}, I.Zeilen[ObenLeer ? j : i]);
    }
  }
  return Ergebnis;
}

// Lowers ASCII letters only and leaves the bytes of UTF-8 characters alone. The word has to match
// as a whole, so "Von" is a heading and "Vondel" is not.
bool IstKopfwort(std::string Wort) {
  std::transform(Wort.begin(), Wort.end(), Wort.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  for (const char* K : {"von", "nach", "from", "to", "source", "target", "start", "ziel", "quelle",
                        "knoten 1", "knoten 2", "node 1", "node 2", "u", "v"})
    if (Wort == K) return true;
  return false;
}

// Meant for the first row only: there a third cell without a number marks a heading, while in
// later rows it is an error. Otherwise both of the first two cells have to be heading words, so a
// first row "u;v" is a heading, not an edge.
bool IstUeberschrift(const std::vector<std::string>& Z) {
  if (Z.size() == 3 && !Z[2].empty() && !Zahl(Z[2])) return true;
  return Z.size() >= 2 && IstKopfwort(Z[0]) && IstKopfwort(Z[1]);
}

// Ends in Fehler and does not return. "A,B,2,5" falls into four cells when the comma separates,
// with 2 and 5 both numbers; that pattern gets the hint about the decimal comma.
void Zeilenfehler(const TTabellenzeile& Z, char Trenner) {
  const bool Komma =
      Trenner == ',' && Z.Zellen.size() == 4 && Zahl(Z.Zellen[2]) && Zahl(Z.Zellen[3]);
  Fehler(
      Fehlercode::UngueltigeZahl,
      {KERN_TEXT("Datei",
                 "Zeile %1 der Kantenliste hat %2 Zellen; eine Kante hat zwei Knoten und wahlweise "
                 "ein Gewicht"),
       {std::to_string(Z.Zeile), std::to_string(Z.Zellen.size())}},
      Komma
          ? TMeldung{KERN_TEXT(
                         "Datei",
                         "Trennt das Komma die Zellen, steht ein Dezimalkomma in Anführungszeichen "
                         "(\"2,5\"); oder trennen Sie mit Semikolon oder Tabulator."),
                     {}}
          : TMeldung{
                KERN_TEXT("Datei",
                          "Eine Matrix hat so viele Zeilen wie Spalten (ohne Kopf), alle gleich "
                          "lang; eine Kantenliste je Zeile »von,nach« oder »von,nach,Gewicht«."),
                {}});
}

// Enters the name if it is new; a known name gives the sign it already has, which is how rows are
// linked into a graph. The row has to have a cell at Spalte, counted from 0.
char Knotenzeichen(TKnotennamen& Namen, const TTabellenzeile& Z, std::size_t Spalte) {
  const std::string& Name = Z.Zellen[Spalte];
  PruefeName(Name, Z.Zeile, Spalte + 1);
  const auto Zeichen = Namen.Zeichen(Name, MaxKnoten);
  if (!Zeichen) ZuVieleKnoten(Name, Z.Zeile);
  return *Zeichen;
}

// Edges wait in Kanten until all rows are read, because the graph can only be created with the
// complete list of names.
TTabellengraph Kantenliste(const TTabellenzellen& T) {
  TKnotennamen Namen;
  struct TRoh {
    char A, B;
    TGewicht Gewicht;
    long Zeile;
  };
  std::vector<TRoh> Kanten;
  const std::size_t Ab = IstUeberschrift(T.Zeilen.front().Zellen) ? 1 : 0;
  for (std::size_t i = Ab; i < T.Zeilen.size(); ++i) {
    const TTabellenzeile& Z = T.Zeilen[i];
    if (Z.Zellen.size() > 3) Zeilenfehler(Z, T.Trennzeichen);
    const char A = Knotenzeichen(Namen, Z, 0);
    const bool MitGewicht = Z.Zellen.size() == 3 && !Z.Zellen[2].empty();
    // "A", "A;" and "A;;" each enter node A without an edge; the sign was taken above for that
    // reason. "A;;5" goes on, and its empty second name is reported.
    if (Z.Zellen.size() == 1 || (Z.Zellen[1].empty() && !MitGewicht)) continue;  // nur ein Knoten
    const char B = Knotenzeichen(Namen, Z, 1);
    TGewicht Gewicht;
    if (MitGewicht) {
      const auto Wert = Zahl(Z.Zellen[2]);
      if (!Wert) {
        Fehler(Fehlercode::UngueltigeZahl,
               {KERN_TEXT("Datei", "Zeile %1 nennt als Gewicht »%2«; das ist keine Zahl"),
                {std::to_string(Z.Zeile), Zitiert(Z.Zellen[2])}},
               {KERN_TEXT("Datei",
                          "Ein Gewicht ist eine Zahl mit Komma oder Punkt und höchstens drei "
                          "Nachkommastellen, etwa 7 oder 2,5."),
                {}});
      }
      // A weight of 0 is kept here, whereas in a matrix 0 means no edge.
      Gewicht = TGewicht{*Wert, true};
    }
    Kanten.push_back({A, B, Gewicht, Z.Zeile});
  }
  TTabellengraph Ergebnis = MitKnoten(Namen);
  // Keeps the order of the file. The edge limit is checked only here, so a wrong name or weight in
  // any row is reported first.
  for (const TRoh& K : Kanten)
    NimmKante(Ergebnis.Graph, K.A, K.B, K.Gewicht, K.Zeile);
  return Ergebnis;
}

std::size_t Breiteste(const TTabellenzellen& T) {
  std::size_t Breite = 0;
  for (const TTabellenzeile& Z : T.Zeilen)
    Breite = std::max(Breite, Z.Zellen.size());
  return Breite;
}

// Each row has as many cells as the table has rows, which also means that all rows are equally
// long.
bool Quadratisch(const TTabellenzellen& T) {
  return std::all_of(T.Zeilen.begin(), T.Zeilen.end(),
                     [&](const TTabellenzeile& Z) { return Z.Zellen.size() == T.Zeilen.size(); });
}

// Quadratisch, aber keine Matrix: die erste Zelle im Inneren ohne Zahl.
[[noreturn]] void KeineZahl(const TTabellenzellen& T) {
  // Starts at 1 because names are allowed in the first row and column. The table has to be square,
  // since the row count also limits j.
  for (std::size_t i = 1; i < T.Zeilen.size(); ++i) {
    for (std::size_t j = 1; j < T.Zeilen.size(); ++j) {
      const std::string& Zelle = T.Zeilen[i].Zellen[j];
      if (IstMatrixwert(Zelle)) continue;
      Fehler(Fehlercode::UngueltigeZahl,
             {KERN_TEXT("Datei", "Zeile %1, Spalte %2 der Matrix enthält »%3«; das ist keine Zahl"),
              {std::to_string(T.Zeilen[i].Zeile), std::to_string(j + 1), Zitiert(Zelle)}},
             {KERN_TEXT("Datei",
                        "Im Inneren einer Matrix steht je Zelle eine Zahl, »-« oder nichts; Namen "
                        "stehen nur in der ersten Zeile und Spalte."),
              {}});
    }
  }
  // The function must not run off its end, so a general message follows the loop.
  Fehler(Fehlercode::UngueltigeZahl,
         {KERN_TEXT("Datei", "Die Tabelle ist weder eine Matrix noch eine Kantenliste")},
         {KERN_TEXT("Datei",
                    "Eine Matrix hat so viele Zeilen wie Spalten (ohne Kopf), alle gleich lang; "
                    "eine Kantenliste je Zeile »von,nach« oder »von,nach,Gewicht«."),
          {}});
}

// Ungleich lange Zeilen, die breiter sind als eine Kantenliste: die erste, die abweicht.
void PruefeZeilenlaengen(const TTabellenzellen& T) {
  // Up to three cells the table may be an edge list, where rows of different length are allowed.
  // Wide rows of equal length pass too; Zeilenfehler then reports them from Kantenliste.
  const std::size_t C = T.Zeilen.front().Zellen.size();
  if (C <= 3) return;
  for (const TTabellenzeile& Z : T.Zeilen) {
    if (Z.Zellen.size() == C) continue;
    Fehler(
        Fehlercode::UngueltigeZahl,
        {KERN_TEXT("Datei", "Zeile %1 der Tabelle hat %2 Zellen, Zeile %3 aber %4"),
         {std::to_string(Z.Zeile), std::to_string(Z.Zellen.size()),
          std::to_string(T.Zeilen.front().Zeile), std::to_string(C)}},
        {KERN_TEXT(
             "Datei",
             "In einer Matrix sind alle Zeilen gleich lang; eine leere Zelle heißt keine Kante."),
         {}});
  }
}

}  // namespace

bool SiehtAusWieTabelle(std::string_view Anfang) {
  if (Anfang.starts_with(Utf8Kennung)) Anfang.remove_prefix(Utf8Kennung.size());
  // These are the byte order marks of UTF-16, which is not read as a table.
  if (Anfang.starts_with("\xFF\xFE") || Anfang.starts_with("\xFE\xFF")) return false;
  if (Trennzeichen(Anfang) == 0) return false;
  // Die erste Zeile mit Inhalt; ist sie bloß eine Anzahl, ist es eine Graphdatei.
  std::size_t Pos = Anfang.find_first_not_of(" \t\r\n\v\f");
  // Nur Leerraum: keine Tabelle; was dann fehlt, sagt der Leser der Graphdatei.
  if (Pos == std::string_view::npos) return false;
  // Without a line break find returns npos; the length is then far too large and substr cuts it to
  // the rest of the text.
  const std::string_view Zeile = Anfang.substr(Pos, Anfang.find('\n', Pos) - Pos);
  const std::size_t Ende = Zeile.find_last_not_of(" \t\r\v\f");
  // Trailing blanks and the carriage return go first, so "5" with a Windows line ending is still a
  // bare number and thus a graph file.
  return !WertDerZahl(Zeile.substr(0, Ende + 1)).has_value();
}

namespace {

TTabellengraph LiesTabelleOhneProbe(std::string_view Roh) {
  // Checked on the raw bytes, before any decoding or splitting copies them.
  if (Roh.size() > MaxTabellenbytes) {
    Fehler(Fehlercode::ZuGross,
           {KERN_TEXT("Datei", "Die Tabelle ist größer als %1 KiB"),
            {std::to_string(MaxTabellenbytes / 1024)}},
           {KERN_TEXT("Datei",
                      "Eine Matrix oder Kantenliste eines Graphen mit höchstens %1 Knoten und %2 "
                      "Kanten ist weit kleiner; ist es die richtige Datei?"),
            {std::to_string(MaxKnoten), std::to_string(MaxKanten)}});
  }
  // Ohne Kennung und nicht gültig als UTF-8: Latin-1, wie es ältere Tabellenkalkulationen
  // schreiben.
  const bool Kennung = Roh.starts_with(Utf8Kennung);
  if (Kennung) Roh.remove_prefix(Utf8Kennung.size());
  // The condition covers both parts: text with the marker is taken as UTF-8 without a check, other
  // text only if it is valid.
  const std::string Text = Kennung || GiltAlsUtf8(Roh) ? std::string(Roh) : Utf8AusLatin1(Roh);
  const TTabellenzellen T = Tabellenzellen(Text, MaxTabellenbytes, MaxTabellenbytes);
  // Has to stay ahead of Matrixform, which reads the first row unasked.
  if (T.Zeilen.empty()) {
    Fehler(
        Fehlercode::ZeileFehlt, {KERN_TEXT("Datei", "Die Tabelle ist leer")},
        {KERN_TEXT("Datei", "Eine Matrix oder eine Kantenliste hat mindestens eine Zeile."), {}});
  }
  const auto Form = Matrixform(T);
  if (!Form) {
    // Three rows of three cells can still be edges with weights. From four on the rows are too
    // wide for an edge list, so the table is treated as a matrix with a wrong cell.
    if (Quadratisch(T) && T.Zeilen.size() > 3) KeineZahl(T);
    PruefeZeilenlaengen(T);
    return Kantenliste(T);
  }
  // With a header or more than three columns, an error in the matrix stands and no second reading
  // is tried.
  if (Form->KopfZeile || Form->KopfSpalte || Breiteste(T) > 3) return Matrixgraph(T, *Form);
  // Schmal und ohne Kopf: "1,2,5" kann auch eine Kante sein. Unsymmetrisch als Matrix ist es
  // eine Kantenliste, wenn es sich als solche liest.
  try {
    // "1;2;5", "2;3;7", "1;3;4" is square and all numbers. As a matrix, row 1 has 5 in column 3
    // but row 3 has 1 in column 1, so it is refused; as an edge list it gives 1–2 with 5, 2–3 with
    // 7 and 1–3 with 4.
    return Matrixgraph(T, *Form);
  } catch (const EInOutError&) {
    try {
      return Kantenliste(T);
    } catch (const EInOutError&) {
    }
    // Passes on the error of the matrix, not that of the edge list, whose handler has already
    // ended.
    throw;
  }
}

}  // namespace

// Only an edge list can come back without nodes, as Matrixform refuses a shape with n = 0.
TTabellengraph LiesTabelle(std::string_view Roh) {
  TTabellengraph T = LiesTabelleOhneProbe(Roh);
  // Nur eine Überschrift (etwa "von;nach;km") ergäbe einen Graphen ohne Knoten.
  if (T.Graph.AnzKnoten == 0) {
    Fehler(
        Fehlercode::ZeileFehlt, {KERN_TEXT("Datei", "Die Tabelle nennt keinen Knoten")},
        {KERN_TEXT("Datei", "Unter der Überschrift fehlen die Zeilen der Kanten oder der Matrix."),
         {}});
  }
  return T;
}
