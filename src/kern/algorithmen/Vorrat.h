#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/U_Graph.h"

// Bis zu dieser Zahl von Knoten antwortet jede Analyse sofort (innerhalb eines Bildes, siehe
// bench/); darüber rechnen die Suchen, deren Dauer mit jedem Knoten um ein Vielfaches wächst,
// zuerst außerhalb der Oberfläche (FuelleVorrat), und die Analyse nimmt ihr Ergebnis von hier.
constexpr int Sofortgrenze = 12;

// Was die Hamiltonsuche ohne Aufzeichnung ergab.
struct THamiltonvorrat {
  bool Gefunden = false;
  std::vector<int> Pfad;  // die Plätze des Kreises ab Platz 1
  std::int64_t Wege = 0;
  std::int64_t Abschnitte = 0;
  bool operator==(const THamiltonvorrat&) const = default;
};

// Wie viele Hamiltonkreise es gibt: genau, mehr als Anzahl (die Zählung hörte bei so vielen
// auf) oder mindestens Anzahl (sie hörte nach ihrer Zahl von Schritten auf).
enum class TZaehlart : std::uint8_t { Genau, MehrAls, Mindestens };
struct THamiltonkreiszahl {
  std::int64_t Anzahl = 0;
  TZaehlart Art = TZaehlart::Genau;
  bool operator==(const THamiltonkreiszahl&) const = default;
};

// Eine Suche der genauen Färbung: ob es mit Farben Farben geht, ihre Schritte, die Färbung.
struct TFarbsuche {
  int Farben = 0;
  bool Gefunden = false;
  std::int64_t Schritte = 0;
  std::vector<int> Faerbung;  // [i - 1], wenn gefunden
  bool operator==(const TFarbsuche&) const = default;
};

// Der Vorrat eines Graphen. Die Suchen legen ab Sofortgrenze + 1 Knoten ihr Ergebnis hier ab
// und nehmen es von hier; der Vorrat hält die letzten Graphen und ist für alle Fäden derselbe.
struct TVorrat {
  std::optional<THamiltonvorrat> Hamilton;
  std::optional<THamiltonkreiszahl> Kreise;
  std::optional<std::vector<TFarbsuche>> Farben;
  bool operator==(const TVorrat&) const = default;
};

// Ob die Suchen für G den Vorrat benutzen.
bool MitVorrat(const TGraph& G);
// Was für G bekannt ist (leer, wenn nichts).
TVorrat Vorrat(const TGraph& G);
void MerkeHamilton(const TGraph& G, const THamiltonvorrat& V);
void MerkeKreise(const TGraph& G, const THamiltonkreiszahl& Z);
void MerkeFarben(const TGraph& G, const std::vector<TFarbsuche>& F);
void VergissVorrat();

// Der Vorrat eines Graphen als Text, damit ein zweiter Kern (die Seite rechnet in einem Worker)
// ihn übernehmen kann; NimmVorrat legt ihn für G ab. Ein unlesbarer Text bleibt ohne Wirkung.
std::string Vorratstext(const TGraph& G);
void NimmVorrat(const TGraph& G, std::string_view Text);
