/*
 * Builds a TGraph from the typed lines for nodes and edges, or throws at the first input it cannot
 * accept. LiesEingabe lets BelegteZeilen pick the non-empty lines and check their number and
 * characters, then fills the graph's arrays, which count from 1, and last collects hints on input
 * that is valid but odd. KnotenZeile and KantenZeile tie each graph slot to its typed line, and
 * the hint functions use them to find text and line number again. The checks must come first,
 * because the filling step narrows characters and indexes arrays without testing.
 */
#include "graph/Eingabe.h"

#include <string>

#include "graph/Gewicht.h"
#include "graph/Graphabfragen.h"
#include "graph/Kantenrest.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"

namespace {

constexpr char32_t GroesstesLatin1 = 0xFF;
constexpr char32_t Dateiende = 0x1A;
constexpr char32_t Wagenruecklauf = 0x0D;

// One list with its rules, so that nodes and edges run through the same checks; Knoten only
// chooses the wording of messages. Zeilen is a reference, so the lines must outlive the TListe.
struct TListe {
  const TEingabezeilen& Zeilen;
  bool Knoten;
  int Hoechstzahl;
  std::size_t Zeichen;  // wie viele Zeichen einer Zeile der Graph verwendet
};

// Looks only at the characters that become node names, one per node line and two per edge line.
// What follows may hold any character, since it is read as a weight or kept as text. z counts from
// 0, the messages from 1.
void PruefeZeichen(const TListe& Liste, std::size_t z) {
  const std::u32string& Zeile = Liste.Zeilen[z];
  for (std::size_t p = 0; p < Liste.Zeichen && p < Zeile.size(); ++p) {
    const char32_t c = Zeile[p];
    const std::vector<std::string> Werte{std::to_string(z + 1), Utf8(c), Codepunkt(c)};
    if (c > GroesstesLatin1) {
      // In Worten, die ein Schüler versteht; das Genaue für die Lehrkraft steht darunter.
      throw EGraphFehler(
          Fehlercode::ZeichenUngueltig,
          Liste.Knoten
              ? TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Knoten: Das Zeichen %2 kann Graphen "
                                   "nicht speichern; erlaubt sind Buchstaben, Ziffern, Umlaute und "
                                   "die üblichen Satzzeichen"),
                         Werte}
              : TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Kanten: Das Zeichen %2 kann Graphen "
                                   "nicht speichern; erlaubt sind Buchstaben, Ziffern, Umlaute und "
                                   "die üblichen Satzzeichen"),
                         Werte},
          {KERN_TEXT("Eingabe",
                     "Knotennamen sind Zeichen aus Latin-1 (U+0000 bis U+00FF); %2 ist %3."),
           Werte});
    }
    // The messages on control characters name just the code point, so this list leaves out the
    // character itself.
    const std::vector<std::string> Ohne{std::to_string(z + 1), Codepunkt(c)};
    if (c == Dateiende) {
      // Das Byte 0x1A beendet den Inhalt einer Graphdatei; gespeichert ließe sie sich nicht öffnen.
      throw EGraphFehler(
          Fehlercode::ZeichenUngueltig,
          Liste.Knoten
              ? TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Knoten enthält das Steuerzeichen %2; es "
                                   "beendet eine Graphdatei und kann darum kein Knotenname sein"),
                         Ohne}
              : TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Kanten enthält das Steuerzeichen %2; es "
                                   "beendet eine Graphdatei und kann darum kein Knotenname sein"),
                         Ohne});
    }
    if (c == Wagenruecklauf) {
      // Der Leser nimmt CR als Teil des Zeilenendes, wie in jeder Datei mit CR LF: gespeichert
      // und wieder geöffnet, wäre aus "A\rB" die Kante A mit dem Zeichen 0 geworden.
      throw EGraphFehler(
          Fehlercode::ZeichenUngueltig,
          Liste.Knoten
              ? TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Knoten enthält das Steuerzeichen %2 "
                                   "(Wagenrücklauf); eine Graphdatei kann es nicht halten, darum "
                                   "kann es kein Knotenname sein"),
                         Ohne}
              : TMeldung{KERN_TEXT("Eingabe",
                                   "Zeile %1 der Liste der Kanten enthält das Steuerzeichen %2 "
                                   "(Wagenrücklauf); eine Graphdatei kann es nicht halten, darum "
                                   "kann es kein Knotenname sein"),
                         Ohne},
          {KERN_TEXT("Eingabe",
                     "Es kommt meist mit eingefügtem Text aus einem anderen Programm; löschen Sie "
                     "es oder tippen Sie die Zeile neu."),
           {}});
    }
  }
}

// Die Zeilennummern in Meldungen zählen wie im Fenster, leere Zeilen eingeschlossen.
std::vector<int> BelegteZeilen(const TListe& Liste) {
  // Holds line numbers from 1: the lines "", "A", "B" give {2, 3}. A line with a single space is
  // not empty and counts.
  std::vector<int> Belegt;
  for (std::size_t z = 0; z < Liste.Zeilen.size(); ++z) {
    if (!Liste.Zeilen[z].empty()) Belegt.push_back(static_cast<int>(z) + 1);
  }
  // The number is checked before any character, so an overlong list is reported as such even if it
  // also holds a bad character. LiesEingabe relies on this limit when it writes up to index
  // AnzKnoten or AnzKanten.
  if (Belegt.size() > static_cast<std::size_t>(Liste.Hoechstzahl)) {
    const std::vector<std::string> Werte{std::to_string(Belegt.size()),
                                         std::to_string(Liste.Hoechstzahl)};
    throw EGraphFehler(
        Fehlercode::ZuGross,
        Liste.Knoten
            ? TMeldung{KERN_TEXT("Eingabe",
                                 "Die Liste der Knoten hat %1 Einträge; ein Graph hat höchstens %2 "
                                 "Knoten"),
                       Werte}
            : TMeldung{
                  KERN_TEXT(
                      "Eingabe",
                      "Die Liste der Kanten hat %1 Einträge; ein Graph hat höchstens %2 Kanten"),
                  Werte});
  }
  for (int z : Belegt)
    PruefeZeichen(Liste, static_cast<std::size_t>(z - 1));
  return Belegt;
}

// The cast keeps just the low byte, so PruefeZeichen must have accepted the character first: Ä
// (U+00C4) becomes the byte C4.
char Zeichen(const std::u32string& Zeile, std::size_t p) {
  // Hinter dem letzten Zeichen steht das Zeichen 0, wie bei einer Kante "A".
  return p < Zeile.size() ? static_cast<char>(static_cast<unsigned char>(Zeile[p])) : '\0';
}

// i is the node's slot and z its typed line, both from 1, hence the two "- 1". LiesEingabe passes
// E.Hinweise as H, so E grows during the loop although it is const here; do not iterate over
// E.Hinweise in this function.
void KnotenHinweise(const TEingabe& E, const TEingabezeilen& Zeilen, std::vector<TMeldung>& H) {
  for (int i = 1; i <= E.Graph.AnzKnoten; ++i) {
    const int z = E.KnotenZeile[static_cast<std::size_t>(i - 1)];
    const std::u32string& Zeile = Zeilen[static_cast<std::size_t>(z - 1)];
    const std::string Nr = std::to_string(z);
    const char c = E.Graph.Knoten[i];
    // A leading space takes precedence: " B" gets this hint and not also the one about extra
    // characters.
    if (c == ' ') {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Knoten: »%2« beginnt mit einem Leerzeichen; "
                             "der Knoten heißt wie ein freier Platz"),
                   {Nr, Hinweiszitat(Zeile, 1)}});
    } else if (Zeile.size() > 1) {
      H.push_back(
          {KERN_TEXT("Eingabe",
                     "Zeile %1 der Liste der Knoten: »%2« hat mehr als ein Zeichen; nur %3 zählt"),
           {Nr, Hinweiszitat(Zeile, 1), Anzeigezeichen(c)}});
    }
    // Searches earlier slots and stops at the first match, so the third of three A lines points to
    // the first and gets one hint, not two.
    for (int j = 1; j < i; ++j) {
      if (E.Graph.Knoten[j] == c) {
        H.push_back({KERN_TEXT("Eingabe",
                               "Zeile %1 der Liste der Knoten: %2 steht schon in Zeile %3; beide "
                               "Plätze berühren dieselben Kanten"),
                     {Nr, Anzeigezeichen(c),
                      std::to_string(E.KnotenZeile[static_cast<std::size_t>(j - 1)])}});
        break;
      }
    }
  }
}

void KantenHinweise(const TEingabe& E, const TEingabezeilen& Zeilen, std::vector<TMeldung>& H) {
  const TGraph& G = E.Graph;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const int z = E.KantenZeile[static_cast<std::size_t>(k - 1)];
    const std::u32string& Zeile = Zeilen[static_cast<std::size_t>(z - 1)];
    const std::string Nr = std::to_string(z);
    const std::string Text = Hinweiszitat(Zeile, 2);
    const TKante& Kante = G.Kanten[k];
    // This chain gives at most one hint. The length comes first because a missing second character
    // was filled with 0; a line of one space is therefore reported as too short, not as beginning
    // with a space.
    if (Zeile.size() == 1) {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Kanten: »%2« hat nur ein Zeichen; das zweite "
                             "Ende fehlt; es zählt als das Zeichen mit dem Code 0"),
                   {Nr, Text}});
    } else if (Kante.Knoten1 == ' ' && Kante.Knoten2 == ' ') {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Kanten: »%2« besteht aus zwei Leerzeichen, "
                             "einer Schlinge an einem Leerzeichen"),
                   {Nr, Text}});
    } else if (Kante.Knoten1 == ' ') {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Kanten: »%2« beginnt mit einem Leerzeichen"),
                   {Nr, Text}});
    } else if (Kante.Knoten2 == ' ') {
      H.push_back(
          {KERN_TEXT("Eingabe",
                     "Zeile %1 der Liste der Kanten: »%2« hat ein Leerzeichen als zweites Zeichen"),
           {Nr, Text}});
    }
    // From here on the checks do not depend on the chain above, so one line can collect several
    // hints.
    if (G.Gewichte[k].Tausendstel < 0) {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Kanten: »%2« hat ein negatives Gewicht; "
                             "Analysen mit Gewichten lehnen den Graphen ab"),
                   {Nr, Text}});
    }
    // The rest is empty both when nothing followed the two characters and when it was read as a
    // weight; neither case needs this hint.
    if (const std::u32string& Rest = E.Reste[static_cast<std::size_t>(k - 1)]; !Rest.empty()) {
      if (auto M = Resthinweis(TZeilenquelle::Liste, z, Zeile, Rest, Kante)) H.push_back(*M);
    }
    // Leerzeichen und das Zeichen 0 haben oben schon ihren eigenen Hinweis.
    const auto Fremd = [&](char c) { return c != ' ' && c != '\0' && !IstKnoten(G, c); };
    const bool Fremd1 = Fremd(Kante.Knoten1);
    // In a loop such as XX both ends are the same unlisted node. Dropping the second leads to the
    // message with one name instead of "neither X nor X".
    const bool Fremd2 = Fremd(Kante.Knoten2) && Kante.Knoten2 != Kante.Knoten1;
    if (Fremd1 && Fremd2) {
      H.push_back({KERN_TEXT("Eingabe",
                             "Zeile %1 der Liste der Kanten: »%2«: weder %3 noch %4 steht in der "
                             "Liste der Knoten"),
                   {Nr, Text, Anzeigezeichen(Kante.Knoten1), Anzeigezeichen(Kante.Knoten2)}});
    } else if (Fremd1 || Fremd2) {
      H.push_back(
          {KERN_TEXT("Eingabe",
                     "Zeile %1 der Liste der Kanten: »%2«: %3 steht nicht in der Liste der Knoten"),
           {Nr, Text, Anzeigezeichen(Fremd1 ? Kante.Knoten1 : Kante.Knoten2)}});
    }
  }
}

}  // namespace

TEingabe LiesEingabe(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen) {
  TEingabe E;
  // The node list is checked first, so its error is the one thrown when both lists have one.
  E.KnotenZeile = BelegteZeilen({KnotenZeilen, true, MaxKnoten, 1});
  E.KantenZeile = BelegteZeilen({KantenZeilen, false, MaxKanten, 2});
  TGraph& G = E.Graph;
  G.AnzKnoten = static_cast<int32_t>(E.KnotenZeile.size());
  G.AnzKanten = static_cast<int32_t>(E.KantenZeile.size());
  // One entry per edge, empty when there is no rest, so that Reste[k - 1] exists for every k.
  E.Reste.resize(E.KantenZeile.size());
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const auto z = static_cast<std::size_t>(E.KnotenZeile[static_cast<std::size_t>(i - 1)] - 1);
    G.Knoten[i] = Zeichen(KnotenZeilen[z], 0);
  }
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const auto z = static_cast<std::size_t>(E.KantenZeile[static_cast<std::size_t>(k - 1)] - 1);
    // A line "A" has no second character and becomes the edge from A to '\0'.
    G.Kanten[k] = TKante{Zeichen(KantenZeilen[z], 0), Zeichen(KantenZeilen[z], 1)};
    // Was hinter den beiden Zeichen steht, ist ein Gewicht oder bleibt ohne Bedeutung; dann
    // behält es das Dokument, wie es dasteht.
    if (KantenZeilen[z].size() > 2) {
      // For "ABxyz" this is "xyz". Either the weight is set or the text goes to Reste, never both.
      const std::u32string_view Rest = std::u32string_view(KantenZeilen[z]).substr(2);
      if (const auto Wert = LiesGewicht(Rest)) {
        G.Gewichte[k] = TGewicht{*Wert, true};
      } else {
        E.Reste[static_cast<std::size_t>(k - 1)] = Rest;
      }
    }
  }
  // The hints need the finished graph: KantenHinweise looks up edge ends among the nodes and reads
  // the weights and Reste. Node hints come before edge hints in the result.
  KnotenHinweise(E, KnotenZeilen, E.Hinweise);
  KantenHinweise(E, KantenZeilen, E.Hinweise);
  return E;
}
