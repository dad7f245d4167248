#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Eine Datei, die ein Befehl schreibt (Bild, Blatt, die Graphdatei einer Aufgabe), mit ihrem
// ganzen Inhalt.
struct TAusgabedatei {
  std::filesystem::path Name;
  std::string Inhalt;
};

// Prüft die Ziele eines Befehls, ehe irgendetwas geschrieben ist: Keines darf eine der Eingaben
// sein (die gelesene Graphdatei, das geöffnete Dokument; leere Pfade zählen nicht), auch nicht
// über symbolische Verweise oder harte Verknüpfungen, und keine zwei Ziele dieselbe Datei.
// Genannt ist der Name, den der Benutzer wählte; die Meldung zu einem Ziel, das nur dazugehört
// (blatt-2.txt zu blatt.pdf), nennt beide. Wirft EGraphFehler.
void PruefeAusgabeziele(const std::vector<std::filesystem::path>& Ziele,
                        const std::filesystem::path& Genannt,
                        const std::vector<std::filesystem::path>& Eingaben);

// Der eine Weg, auf dem Befehle Dateien schreiben: erst PruefeAusgabeziele für alle, dann jede
// für sich atomar ersetzt (SchreibeErsetzend), in ihrer Folge. Wirft EGraphFehler oder
// EInOutError; was vor dem Fehler geschrieben war, bleibt geschrieben.
void SchreibeAusgaben(const std::vector<TAusgabedatei>& Dateien,
                      const std::filesystem::path& Genannt,
                      const std::vector<std::filesystem::path>& Eingaben);
