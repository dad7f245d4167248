#pragma once

#include <string>
#include <string_view>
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

  [[nodiscard]] bool Leer() const { return Vorlage == nullptr || *Vorlage == '\0'; }
  bool operator==(const TMeldung& Andere) const;
};

// Setzt die Werte für %1 .. %9 in einem Durchgang ein; "%%" ergibt "%".
// Ein eingesetzter Wert wird nicht noch einmal durchsucht.
std::string Einsetzen(std::string_view Vorlage, const std::vector<std::string>& Werte);

// Der deutsche Text der Meldung.
std::string DeutscherText(const TMeldung& Meldung);
