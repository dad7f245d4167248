#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Ein Knoten aus einer fremden Datei: sein Name dort (UTF-8) und das Zeichen, das er hier trägt.
// Der Name bleibt erhalten, damit er später als Beschriftung dienen kann.
struct TKnotenname {
  char Zeichen = ' ';
  std::string Name;

  bool operator==(const TKnotenname&) const = default;
};

// Vergibt Zeichen an Namen in der Reihenfolge ihres ersten Auftretens: den ersten Buchstaben des
// Namens (groß), wenn er frei ist, sonst den nächsten freien Buchstaben danach im Alphabet.
class TKnotennamen {
 public:
  // Das Zeichen des Namens, neu vergeben, wenn er neu ist; nullopt, wenn schon Hoechstzahl
  // Namen vergeben sind (der Graph fasst keinen weiteren Knoten).
  std::optional<char> Zeichen(std::string_view Name, int Hoechstzahl);
  // Das Zeichen eines schon vergebenen Namens.
  [[nodiscard]] std::optional<char> Vergeben(std::string_view Name) const;
  [[nodiscard]] const std::vector<TKnotenname>& Liste() const { return Namen; }

 private:
  std::vector<TKnotenname> Namen;
};

// Ob ein Name anders heißt als sein Zeichen; sonst braucht die Zuordnung keine Erwähnung.
bool Umbenannt(const std::vector<TKnotenname>& Namen);
// Die Zuordnung zum Zeigen: "A = Aachen, B = Berlin".
std::string Zuordnungstext(const std::vector<TKnotenname>& Namen);
