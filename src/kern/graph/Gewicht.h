#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Gewichte sind genau in Tausendsteln: höchstens drei Nachkommastellen, Betrag höchstens eine
// Million. So passt auch die Summe von 400 Kanten weit in 64 Bit, und jede Zahl lässt sich ohne
// Rundung zeigen und schreiben.
constexpr int GewichtStellen = 3;
constexpr std::int64_t GroesstesGewicht = 1'000'000'000;  // in Tausendsteln
// Länger ist der Rest einer Kantenzeile nie, wenn er ein Gewicht ist; die Datei liest darum
// höchstens so viel hinter den beiden Zeichen.
constexpr std::size_t GewichtTextLaenge = 32;

// Das Gewicht im Rest einer Kantenzeile (was hinter den beiden Zeichen steht): mindestens ein
// Leerzeichen oder Tabulator, die Zahl mit Komma oder Punkt ("7", "2,5", "-3.25"), dahinter
// nur Leerraum. Sonst nichts: dann ist der Rest kein Gewicht und die Zeile wiegt 1.
std::optional<std::int64_t> LiesGewicht(std::string_view Rest);
std::optional<std::int64_t> LiesGewicht(std::u32string_view Rest);

// Die Zahl ohne überflüssige Nullen: 2500 → "2,5", 7000 → "7", -250 → "-0,25".
std::string Gewichtstext(std::int64_t Tausendstel, char Dezimaltrenner);
// Dieselbe Zahl als Wert einer Meldung, mit der Dezimalmarke: das Trennzeichen folgt der Sprache,
// in der die Meldung erscheint.
std::string Gewichtswert(std::int64_t Tausendstel);

// Das Trennzeichen der Graphdatei, unabhängig von der Sprache des Fensters.
constexpr char DateiDezimaltrenner = '.';
