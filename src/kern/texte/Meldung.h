#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Markiert eine Vorlage des Kerns für Qt Linguist: lupdate liest KERN_TEXT wie
// QT_TRANSLATE_NOOP(Kontext, Vorlage). Ergibt die beiden ersten Felder einer TMeldung.
#define KERN_TEXT(Kontext, Vorlage) Kontext, Vorlage

// Was der Kern dem Benutzer sagt: eine deutsche Vorlage mit %1 .. %9 und die Werte dazu
// (UTF-8). Zusammengesetzt wird erst bei der Anzeige, damit die Vorlage übersetzt werden kann.
struct TMeldung {
  TMeldung() = default;
  // Ohne Werte geschrieben wie mit: TMeldung{KERN_TEXT("Analyse", "Ja")}.
  TMeldung(const char* K, const char* V, std::vector<std::string> W = {})
      : Kontext(K), Vorlage(V), Werte(std::move(W)) {}

  const char* Kontext = "";
  const char* Vorlage = "";
  std::vector<std::string> Werte;
  // Sätze, die dahinter folgen, je für sich übersetzt und mit einem Leerzeichen angehängt: so
  // trägt eine Meldung einen Zusatz, ohne dass jede ihrer Vorlagen eine zweite Fassung braucht.
  std::vector<TMeldung> Anhang;

  [[nodiscard]] bool Leer() const { return Vorlage == nullptr || *Vorlage == '\0'; }
  bool operator==(const TMeldung& Andere) const;
};

// Steht in einem Wert für das Dezimaltrennzeichen ("2" Dezimalmarke "5"): Komma oder Punkt
// wählt erst die Anzeige, nach der Sprache, in die sie übersetzt. U+E000 aus dem privaten
// Bereich, das weder ein Knotenname noch ein Zitat je enthält.
inline constexpr std::string_view Dezimalmarke = "\xEE\x80\x80";

// Eine Zelle einer Tabelle oder des Gitters (UTF-8). Ein Gewicht darin trägt die Dezimalmarke;
// den Text gibt es darum nur als Meldung, über den Übersetzer, und nie roh: so kann keine
// Ausgabe die Marke übersehen.
class TZelle {
 public:
  TZelle() = default;
  // Bequem wie ein Text: {Name, Gewichtswert(d), ""}.
  TZelle(std::string Wert) : Inhalt(std::move(Wert)) {}  // NOLINT(google-explicit-constructor)
  TZelle(const char* Wert) : Inhalt(Wert) {}             // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool Leer() const { return Inhalt.empty(); }
  // Zum Übersetzen: ohne Vorlage, nur der Wert.
  [[nodiscard]] TMeldung Meldung() const;
  bool operator==(const TZelle&) const = default;

 private:
  std::string Inhalt;
};

// Setzt die Werte für %1 .. %9 in einem Durchgang ein; "%%" ergibt "%". Die Dezimalmarke in
// einem Wert wird zum Dezimaltrenner. Ein eingesetzter Wert wird nicht noch einmal durchsucht.
std::string Einsetzen(std::string_view Vorlage, const std::vector<std::string>& Werte,
                      char Dezimaltrenner = ',');

// Macht aus einer Meldung den Text in der Sprache des Benutzers (UTF-8): Fenster, Befehlszeile und
// Browser übersetzen je auf ihre Weise; leer heißt Deutsch.
using TUebersetzer = std::function<std::string(const TMeldung&)>;

// Der deutsche Text der Meldung.
std::string DeutscherText(const TMeldung& Meldung);

// Der Text einer Meldung, mit dem Übersetzer oder deutsch; leer für eine leere Meldung.
std::string Uebersetzt(const TUebersetzer& Text, const TMeldung& M);
