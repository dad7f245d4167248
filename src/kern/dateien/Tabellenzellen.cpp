/*
 * Splits a table's text into rows of cells in one forward pass. Tabellenzellen asks Trennzeichen
 * for the separator, then walks the text line by line, skipping blank lines and handing the others
 * to Zeilenzellen. Both work on the same read position: Zeilenzellen moves it past the line it has
 * read, and the skip branch does the same for a blank one. The limits on rows, cells and cell
 * length are checked while reading and end it with an EInOutError.
 */
#include "dateien/Tabellenzellen.h"

#include <string>
#include <vector>

#include "texte/Fehler.h"

namespace {

bool IstLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Trims both ends but stops at Trenner, because a tab is both a blank and a possible separator:
// with '\t' a line of two tabs stays whole and later gives three empty cells.
std::string_view Beschnitten(std::string_view Text, char Trenner) {
  const auto Leer = [Trenner](char c) { return c != Trenner && IstLeerraum(c); };
  while (!Text.empty() && Leer(Text.front()))
    Text.remove_prefix(1);
  while (!Text.empty() && Leer(Text.back()))
    Text.remove_suffix(1);
  return Text;
}

[[noreturn]] void ZuLang(long Zeile, std::size_t Spalte) {
  throw EInOutError(
      Fehlercode::ZuGross,
      {KERN_TEXT("Datei", "Zeile %1, Spalte %2 der Tabelle ist länger als %3 Bytes"),
       {std::to_string(Zeile), std::to_string(Spalte), std::to_string(MaxZellenbytes)}},
      {KERN_TEXT("Datei",
                 "Eine Zelle nennt einen Knoten oder ein Gewicht; so lang ist keines von beiden."),
       {}});
}

[[noreturn]] void ZuViele(long Zeile, bool Zeilen, std::size_t Hoechstens) {
  const std::vector<std::string> Werte{std::to_string(Zeile), std::to_string(Hoechstens)};
  throw EInOutError(
      Fehlercode::ZuGross,
      Zeilen ? TMeldung{KERN_TEXT("Datei",
                                  "Die Tabelle hat bei Zeile %1 mehr als %2 Zeilen mit Inhalt"),
                        Werte}
             : TMeldung{KERN_TEXT("Datei", "Zeile %1 der Tabelle hat mehr als %2 Zellen"), Werte},
      {KERN_TEXT("Datei",
                 "So viele Knoten und Kanten fasst ein Graph nicht; eine Matrix hat eine Zeile "
                 "je Knoten, eine Kantenliste eine Zeile je Kante."),
       {}});
}

// Zerlegt eine Zeile; Pos steht danach hinter ihrem LF.
std::vector<std::string> Zeilenzellen(std::string_view Text, std::size_t& Pos, char Trenner,
                                      long Zeile, std::size_t MaxSpalten) {
  std::vector<std::string> Zellen;
  std::string Zelle;
  bool Zitiert = false;  // die Zelle stand in Anführungszeichen: ihr Inhalt bleibt, wie er ist
  bool InZitat = false;
  // The limit is tested before the push, so cell MaxSpalten + 1 throws and is never stored.
  const auto Schliesse = [&] {
    if (Zellen.size() >= MaxSpalten) ZuViele(Zeile, false, MaxSpalten);
    Zellen.push_back(Zitiert ? Zelle : std::string(Beschnitten(Zelle, Trenner)));
    Zelle.clear();
    Zitiert = false;
  };
  for (; Pos < Text.size(); ++Pos) {
    const char c = Text[Pos];
    if (InZitat) {
      // Must come before the test for a single quote, which would end the quotation at the first
      // half of a pair. The extra ++Pos skips the second half: "a""b" gives a"b.
      if (c == '"' && Pos + 1 < Text.size() && Text[Pos + 1] == '"') {
        Zelle += '"';
        ++Pos;
      } else if (c == '"') {
        InZitat = false;
      } else if (c == '\n') {
        break;  // ein Zitat endet spätestens mit der Zeile: so zitiert die Meldung die richtige
      } else {
        Zelle += c;
      }
    } else if (c == '"' && Beschnitten(Zelle, Trenner).empty()) {
      // A quotation opens only while the cell holds nothing but blanks, which are dropped here;
      // the quote in 5" stays an ordinary character.
      Zelle.clear();
      InZitat = Zitiert = true;
    } else if (c == Trenner) {
      Schliesse();
    } else if (c == '\n') {
      break;
    } else if (!Zitiert || !IstLeerraum(c)) {
      // After a closed quotation blanks are skipped, including the CR before an LF; an unquoted
      // cell keeps them until Schliesse trims it.
      Zelle += c;
    }
    // Blanks not yet trimmed count too: 200 bytes pass, 201 throw.
    if (Zelle.size() > MaxZellenbytes) ZuLang(Zeile, Zellen.size() + 1);
  }
  if (InZitat) {
    throw EInOutError(
        Fehlercode::UngueltigeZahl,
        {KERN_TEXT("Datei", "In Zeile %1, Spalte %2 der Tabelle schließt kein Anführungszeichen"),
         {std::to_string(Zeile), std::to_string(Zellen.size() + 1)}},
        {KERN_TEXT("Datei",
                   "Eine Zelle in Anführungszeichen endet mit einem zweiten, noch in derselben "
                   "Zeile; ein Anführungszeichen darin wird verdoppelt (\"\")."),
         {}});
  }
  if (Pos < Text.size()) ++Pos;  // das LF
  // No separator follows the last cell, so it is closed here; "a," gives two cells, the second
  // empty.
  Schliesse();
  return Zellen;
}

}  // namespace

char Trennzeichen(std::string_view Text) {
  std::size_t Anfang = 0;
  while (Anfang < Text.size()) {
    const std::size_t Lf = Text.find('\n', Anfang);
    const std::string_view Zeile =
        Text.substr(Anfang, Lf == std::string_view::npos ? std::string_view::npos : Lf - Anfang);
    // Tested before the blank check, where a line of tabs alone would count as blank.
    if (Zeile.find('\t') != std::string_view::npos) return '\t';
    if (!Beschnitten(Zeile, '\0').empty()) {
      if (Zeile.find(';') != std::string_view::npos) return ';';
      if (Zeile.find(',') != std::string_view::npos) return ',';
      return 0;
    }
    if (Lf == std::string_view::npos) break;
    Anfang = Lf + 1;
  }
  return 0;
}

TTabellenzellen Tabellenzellen(std::string_view Text, std::size_t MaxZeilen,
                               std::size_t MaxSpalten) {
  TTabellenzellen Tabelle;
  const char T = Trennzeichen(Text);
  Tabelle.Trennzeichen = T == 0 ? ',' : T;
  std::size_t Pos = 0;
  // Zeile also counts skipped lines, so messages match the file, while MaxZeilen is compared with
  // the stored rows.
  for (long Zeile = 1; Pos < Text.size(); ++Zeile) {
    const std::size_t Lf = Text.find('\n', Pos);
    const std::string_view Roh =
        Text.substr(Pos, Lf == std::string_view::npos ? std::string_view::npos : Lf - Pos);
    // Ganz leere Zeilen (auch am Ende) zählen nicht; eine aus Tabulatoren ist eine Zeile leerer
    // Zellen.
    if (Beschnitten(Roh, Tabelle.Trennzeichen).empty()) {
      Pos = Lf == std::string_view::npos ? Text.size() : Lf + 1;
      continue;
    }
    if (Tabelle.Zeilen.size() >= MaxZeilen) ZuViele(Zeile, true, MaxZeilen);
    Tabelle.Zeilen.push_back(
        {Zeile, Zeilenzellen(Text, Pos, Tabelle.Trennzeichen, Zeile, MaxSpalten)});
  }
  return Tabelle;
}
