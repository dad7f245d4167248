#pragma once

#include <string>

#include "texte/Meldung.h"

// Die Sprache der Seite; Deutsch ist die Sprache der Quelltexte.
void SetzeEnglisch(bool Englisch);
[[nodiscard]] bool IstEnglisch();

// Ein Text in der Sprache der Seite: die englische Fassung aus der Übersetzung des Fensters,
// sonst die Quelle selbst. Kommentar unterscheidet gleiche Quellen eines Kontexts.
std::string Uebersetze(const char* Kontext, const char* Quelle, const char* Kommentar = "");

// Eine Meldung des Kerns übersetzt und ausgefüllt, wie Meldungstext im Fenster.
std::string Meldungstext(const TMeldung& M);

// Der Dezimaltrenner der Gewichte in dieser Sprache.
char Dezimaltrenner();
