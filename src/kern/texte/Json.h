#pragma once

#include <string>
#include <string_view>
#include <vector>

// Bausteine für JSON: --json, die Seite im Browser und die Felder, die jede Analyse selbst
// schreibt.

// Ein Text als JSON-Zeichenkette samt Anführungszeichen; ungültiges UTF-8 wird zu U+FFFD.
std::string JsonText(std::string_view Utf8);

// Ein JSON-Objekt, Feld für Feld; Roh ist der Wert schon als JSON.
class TJsonObjekt {
 public:
  TJsonObjekt& Feld(const char* Name, const std::string& Roh) {
    Inhalt += Inhalt.size() > 1 ? "," : "";
    Inhalt += JsonText(Name) + ":" + Roh;
    return *this;
  }
  TJsonObjekt& Text(const char* Name, std::string_view Wert) { return Feld(Name, JsonText(Wert)); }
  TJsonObjekt& Wahr(const char* Name, bool Wert) { return Feld(Name, Wert ? "true" : "false"); }
  [[nodiscard]] std::string Fertig() const { return Inhalt + "}"; }

 private:
  std::string Inhalt = "{";
};

// Eine JSON-Reihe; Wert schreibt jedes Element als JSON.
template <class T, class F>
std::string JsonReihe(const std::vector<T>& Werte, F Wert) {
  std::string Text = "[";
  for (std::size_t i = 0; i < Werte.size(); ++i) {
    if (i > 0) Text += ",";
    Text += Wert(Werte[i]);
  }
  return Text + "]";
}

inline std::string JsonGanzzahlen(const std::vector<int>& Werte) {
  return JsonReihe(Werte, [](int i) { return std::to_string(i); });
}

// Ein Platz oder eine Kantenzeile ab 1; 0 (keiner) ist null.
inline std::string JsonPlatz(int p) {
  return p >= 1 ? std::to_string(p) : "null";
}
