#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Woran Graphen erkennt, ob eine Graphdatei UTF-8 oder Latin-1 ist: UTF-8, wenn sie mit der
// Kennung (BOM) beginnt oder wenn alles Gelesene gültiges UTF-8 ist und mindestens ein Zeichen
// aus mehreren Bytes enthält; sonst Latin-1, wie Graphen selbst schreibt.

// Die Kennung für UTF-8 am Anfang einer Datei (Byte Order Mark).
inline constexpr std::string_view Utf8Kennung = "\xEF\xBB\xBF";

// Prüft Bytes in beliebigen Stücken nacheinander; eine Folge darf über Stückgrenzen gehen.
class TUtf8Pruefer {
 public:
  void Pruefe(const char* Daten, std::size_t n);
  // Es folgen Bytes unter 0x80, die schon als solche bekannt sind (Leerraum): sie brauchen
  // keine Prüfung, beenden aber eine angefangene Folge.
  void Einbyteteil() {
    if (Offen > 0) Ok = false;
  }
  // Die Daten sind zu Ende: eine angefangene Folge macht sie ungültig.
  void Ende();
  [[nodiscard]] bool Gueltig() const { return Ok; }
  // Gültig und mit mindestens einem Zeichen aus mehreren Bytes: dann ist es UTF-8.
  [[nodiscard]] bool IstUtf8() const { return Ok && Mehrbyte; }
  // Eine Folge ist angefangen und wartet auf weitere Bytes.
  [[nodiscard]] bool Angefangen() const { return Ok && Offen > 0; }

 private:
  bool Ok = true;
  bool Mehrbyte = false;
  int Offen = 0;  // wie viele Folgebytes noch fehlen
  unsigned char Unten = 0x80;
  unsigned char Oben = 0xBF;  // Grenzen des nächsten Folgebytes

  void Folgebyte(unsigned char c);
  void Anfangsbyte(unsigned char c);
};

// Ob ein ganzer Text als UTF-8 gälte (ohne Kennung).
bool GiltAlsUtf8(std::string_view Text);

// Die ersten höchstens Max Zeichen der UTF-8-Bytes als Codepunkte; false, wenn vorher eine
// ungültige oder abgebrochene Folge steht.
bool ErsteZeichen(std::string_view Utf8, std::size_t Max, std::u32string& Zeichen);

// Latin-1 (ein Byte je Zeichen) als UTF-8.
std::string Utf8AusLatin1(std::string_view Latin1);
