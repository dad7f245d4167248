#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "dateien/Bytequelle.h"
#include "graph/Kantenrest.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Begleitet ein langes Lesen: meldet nach jedem Block, wie weit es ist, und hört auf, sobald
// Abbruch gesetzt ist. Beides darf fehlen; der Rückruf läuft im lesenden Faden.
struct TLeseverlauf {
  std::function<void(std::uint64_t Gelesen, std::uint64_t Gesamt)> Fortschritt;
  const std::atomic<bool>* Abbruch = nullptr;
};

// Das Lesen wurde über TLeseverlauf::Abbruch beendet; kein Fehler, es gibt nichts zu melden.
class ELesenAbgebrochen : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "Lesen abgebrochen"; }
};

// Was der Leser an Kantenzeilen übergeht: je Kante ihr Rest (Kantenrest.h) und je Zeile mit
// Rest ein Hinweis, mit der Zeile der Datei.
struct TBeiwerk {
  TKantenreste Reste;
  std::vector<TMeldung> Hinweise;
};

// Liest eine Graphdatei Zeile für Zeile, ohne Zeilen ganz zu speichern.
// Wirft EInOutError bei ungültigen Zahlen und bei Inhalten, die der Graph nicht fasst,
// ELesenAbgebrochen nach einem Abbruch. Mit Nachspann kommen auch die Zeilen hinter der letzten
// Kantenzeile dorthin (ohne CR und LF, begrenzt in Zahl und Länge); ohne wird dort nichts gelesen.
// Mit Beiwerk kommt dorthin, was Kantenzeilen hinter ihren Zeichen ohne Gewicht tragen.
TGraph LiesGraphtext(TBytequelle& Quelle, const TLeseverlauf& Verlauf = {},
                     std::vector<std::string>* Nachspann = nullptr, TBeiwerk* Beiwerk = nullptr);

// Der Dateiinhalt, genau wie er geschrieben wird (Zeilenende CR LF), mit den Resten der
// Kantenzeilen, die sich schreiben lassen.
std::string Graphtext(const TGraph& Graph, const TKantenreste& Reste = {});
