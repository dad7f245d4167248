#pragma once

#include <optional>
#include <string>

#include "Bildzustand.h"
#include "Ergebnis.h"
#include "Meldung.h"
#include "Protokoll.h"
#include "U_Graph.h"

// Die Befehle der Menüs, als Analyse eines Graphen.
enum class TAnalyseart {
  Existenz,
  Eulerkreis,
  Eulerweg,
  Adjazenzmatrix,
  Adjazenzliste,
  Tiefensuche,
  Breitensuche,
  Hamilton,
};

// Alles, was ein Befehl zeigt, aus einem Lauf: der Text der Meldung, die Matrix fürs Gitter und
// das Bild. Text, Bild und Schritte stammen aus derselben Kennung und widersprechen sich nicht.
struct TAnalyseergebnis {
  TAnalyseart Art = TAnalyseart::Existenz;
  bool MitMeldung = true;       // die Adjazenzmatrix füllt das Gitter statt einer Meldung
  TMeldung Text;                // genau der Text der Meldung
  std::optional<bool> Antwort;  // bei Ja/Nein-Fragen
  std::optional<TWeg> Weg;      // bei den Wegsuchen
  TMatrix Matrix{};             // bei der Adjazenzmatrix
  TBildzustand Bild;            // was das Bild danach hervorhebt
  // Bei Ja/Nein-Fragen (Existenz, Eulerkreis, Eulerweg, Hamilton): warum die Antwort so lautet,
  // für Ja wie für Nein. Sonst leer.
  TMeldung Begruendung;
  // Nur von AnalysiereSchrittweise: die Schritte in ihrer Folge. Das Bild des letzten ist genau
  // Bild; bei Ja/Nein-Fragen ist er die Begründung.
  std::vector<TSchritt> Schritte;
};

TAnalyseergebnis Analysiere(const TGraph& G, TAnalyseart Art);
// Dasselbe Ergebnis, dazu die Schritte (höchstens Grenze einzeln, dann eine Zusammenfassung).
// Die Adjazenzliste hat keine eigenen Schritte.
TAnalyseergebnis AnalysiereSchrittweise(const TGraph& G, TAnalyseart Art,
                                        std::size_t Grenze = TProtokoll::Standardgrenze);

// Der Text der Meldung zu einer Wegliste: je Schritt die beiden Zeichen und der Trenner,
// Steuerzeichen als Sinnbild (UTF-8).
std::string Wegtext(const TKantenliste& Liste, const char* Trenner);
