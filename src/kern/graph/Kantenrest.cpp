/*
 * Explains why the text behind an edge's two characters is not a weight, and decides whether that
 * text can be saved. Befund examines the text and names the first defect it finds;
 * SchreibbarerRest reduces that to yes or no, while Resthinweis picks the matching template and
 * fills in its placeholders. Nothing here parses the weight itself, so a hint makes sense only for
 * text that has already failed to read as one.
 */
#include "graph/Kantenrest.h"

#include "texte/Zeichen.h"

namespace {

constexpr std::size_t Nachkommastellen = 3;  // wie die Gewichte (Gewicht.h)

// Was am Rest nicht stimmt, wenn er kein Gewicht ist.
enum class TMangel : std::uint8_t {
  Nichts,         // nur Leerraum
  Angehaengt,     // ohne Leerraum an die Zeichen gehängt ("ABC")
  ZuLang,         // länger, als Speichern schreibt
  Steuerzeichen,  // ein Zeichen, das eine Datei nicht halten kann
  Nachkomma,      // eine Zahl mit mehr als drei Nachkommastellen
  Betrag,         // eine Zahl über 1.000.000
  KeineZahl,      // sonst etwas
};

// Wort is a view into the text given to Befund and must not outlive it. It is set only once the
// checks for control characters, length and a leading blank have passed.
struct TBefund {
  TMangel Mangel = TMangel::Nichts;
  std::u32string_view Wort;  // der Rest ohne Leerraum außen
  char32_t Zeichen = 0;      // bei Steuerzeichen
};

constexpr std::u32string_view Ziffern = U"0123456789";
constexpr std::u32string_view Leerraum = U" \t";

bool NurZiffern(std::u32string_view Text) {
  return !Text.empty() && Text.find_first_not_of(Ziffern) == std::u32string_view::npos;
}

// Eine Zahl wie ein Gewicht, aber zu genau oder zu groß? Sonst KeineZahl.
TMangel Zahlmangel(std::u32string_view Wort) {
  if (!Wort.empty() && Wort.front() == U'-') Wort.remove_prefix(1);
  // Only the first comma or point splits the number. A second one ends up in Bruch and fails the
  // digit test, so "1,2,3" counts as KeineZahl.
  const std::size_t Trenner = Wort.find_first_of(U",.");
  const bool MitBruch = Trenner != std::u32string_view::npos;
  const std::u32string_view Bruch = MitBruch ? Wort.substr(Trenner + 1) : std::u32string_view();
  // Without a separator, Trenner is npos and substr returns the whole word. NurZiffern refuses
  // empty text, so "7," and ",5" are not numbers either.
  if (!NurZiffern(Wort.substr(0, Trenner)) || (MitBruch && !NurZiffern(Bruch))) {
    return TMangel::KeineZahl;
  }
  // Betrag is what remains by elimination; the size is never measured, and a plain "7" would get
  // it too. The fraction goes first, so "1000000,0001" is reported as Nachkomma.
  return Bruch.size() > Nachkommastellen ? TMangel::Nachkomma : TMangel::Betrag;
}

// The order of the checks decides which defect is reported when several apply. Control characters
// and length come first because they are the ones that prevent saving: if the missing blank were
// tested earlier, an attached text of 2000 characters would come back as Angehaengt and
// SchreibbarerRest would accept it.
TBefund Befund(std::u32string_view Rest) {
  TBefund B;
  // Zeilenende und Strg-Z: CR, LF, U+001A.
  if (const std::size_t Hart = Rest.find_first_of(U"\r\n\x1a"); Hart != std::u32string_view::npos) {
    B.Mangel = TMangel::Steuerzeichen;
    B.Zeichen = Rest[Hart];
    return B;
  }
  if (Rest.size() > MaxKantenrest) {
    B.Mangel = TMangel::ZuLang;
    return B;
  }
  // An empty text passes here and ends as Nichts below, just like one made only of blanks.
  if (!Rest.empty() && Leerraum.find(Rest.front()) == std::u32string_view::npos) {
    B.Mangel = TMangel::Angehaengt;
    return B;
  }
  const std::size_t Anfang = Rest.find_first_not_of(Leerraum);
  if (Anfang == std::u32string_view::npos) return B;
  // The + 1 turns the index of the last character into an end position: for " 1e9 " the start is 1
  // and the last index 3, which gives length 3.
  B.Wort = Rest.substr(Anfang, Rest.find_last_not_of(Leerraum) + 1 - Anfang);
  B.Mangel = Zahlmangel(B.Wort);
  return B;
}

std::string Zweizeichen(const TKante& K) {
  return Namenszeichen(K.Knoten1) + Namenszeichen(K.Knoten2);
}

// Der Wortlaut je Mangel, für eine Zeile der Liste oder der Datei; %4 ist das Wort oder das
// Steuerzeichen.
TMeldung Vorlage(TMangel Mangel, bool Datei) {
  switch (Mangel) {
    case TMangel::Angehaengt:
      return Datei ? TMeldung{KERN_TEXT("Datei",
                                        "Zeile %1 der Datei: »%2« hat mehr als zwei Zeichen; nur "
                                        "%3 zählt")}
                   : TMeldung{KERN_TEXT("Eingabe",
                                        "Zeile %1 der Liste der Kanten: »%2« hat mehr als zwei "
                                        "Zeichen; nur %3 zählt")};
    case TMangel::ZuLang:
      return Datei ? TMeldung{KERN_TEXT("Datei",
                                        "Zeile %1 der Datei: »%2«: hinter %3 stehen mehr als 1000 "
                                        "Zeichen; sie zählen nicht, und Speichern schreibt nur %3")}
                   : TMeldung{KERN_TEXT("Eingabe",
                                        "Zeile %1 der Liste der Kanten: »%2«: hinter %3 stehen "
                                        "mehr als 1000 Zeichen; sie zählen nicht, und Speichern "
                                        "schreibt nur %3")};
    case TMangel::Steuerzeichen:
      // Aus einer Datei kommt keines: sie hat es beim Lesen schon als Zeilenende genommen.
      return {KERN_TEXT("Eingabe",
                        "Zeile %1 der Liste der Kanten: »%2«: hinter %3 steht das Steuerzeichen "
                        "%4, das eine Graphdatei nicht halten kann; was dort steht, zählt nicht, "
                        "und Speichern schreibt nur %3")};
    case TMangel::Nachkomma:
      return Datei ? TMeldung{KERN_TEXT("Datei",
                                        "Zeile %1 der Datei: »%2«: ein Gewicht hat höchstens drei "
                                        "Nachkommastellen; die Kante wiegt 1")}
                   : TMeldung{KERN_TEXT("Eingabe",
                                        "Zeile %1 der Liste der Kanten: »%2«: ein Gewicht hat "
                                        "höchstens drei Nachkommastellen; die Kante wiegt 1")};
    case TMangel::Betrag:
      return Datei ? TMeldung{KERN_TEXT("Datei",
                                        "Zeile %1 der Datei: »%2«: ein Gewicht hat höchstens den "
                                        "Betrag 1.000.000; die Kante wiegt 1")}
                   : TMeldung{KERN_TEXT("Eingabe",
                                        "Zeile %1 der Liste der Kanten: »%2«: ein Gewicht hat "
                                        "höchstens den Betrag 1.000.000; die Kante wiegt 1")};
    // Resthinweis returns before asking for a template for Nichts, so in practice only KeineZahl
    // reaches the general text below.
    case TMangel::Nichts:
    case TMangel::KeineZahl:
      break;
  }
  return Datei ? TMeldung{KERN_TEXT("Datei",
                                    "Zeile %1 der Datei: »%2«: »%4« ist keine Zahl, die ein "
                                    "Gewicht sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1")}
               : TMeldung{KERN_TEXT("Eingabe",
                                    "Zeile %1 der Liste der Kanten: »%2«: »%4« ist keine Zahl, die "
                                    "ein Gewicht sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt "
                                    "1")};
}

}  // namespace

// Not being a weight is no obstacle: " 1e9" and an attached "C" can both be written. Only excess
// length and control characters rule a text out.
bool SchreibbarerRest(std::u32string_view Rest) {
  const TMangel M = Befund(Rest).Mangel;
  return M != TMangel::ZuLang && M != TMangel::Steuerzeichen;
}

std::optional<TMeldung> Resthinweis(TZeilenquelle Quelle, long Zeile, std::u32string_view Text,
                                    std::u32string_view Rest, const TKante& Kante) {
  const TBefund B = Befund(Rest);
  if (B.Mangel == TMangel::Nichts) return std::nullopt;
  TMeldung M = Vorlage(B.Mangel, Quelle == TZeilenquelle::Datei);
  // The order must match %1 to %4 in the templates. Wort is still empty for Angehaengt and ZuLang,
  // whose texts do without %4.
  M.Werte = {std::to_string(Zeile), Hinweiszitat(Text, 2), Zweizeichen(Kante),
             B.Mangel == TMangel::Steuerzeichen ? Codepunkt(B.Zeichen) : Zitat(B.Wort)};
  return M;
}
