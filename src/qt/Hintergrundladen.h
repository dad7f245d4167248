#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "Hintergrund.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "graph/U_Graph.h"

// Zeigt ein langes Lesen ("Lese datei.txt … 1,2 GB von 2,0 GB") und lässt es abbrechen.
class TLadefenster : public THintergrundfenster {
  Q_OBJECT

 public:
  TLadefenster(const QString& Dateiname, QWidget* Eltern);

  void Zeige(std::uint64_t Gelesen, std::uint64_t Gesamt);
  // Gesamt 0: die Größe ist unbekannt.
  static QString Lesetext(const QString& Dateiname, std::uint64_t Gelesen, std::uint64_t Gesamt);

 private:
  QString Name;
};

// Wie lange ein Lesen ohne Ladefenster bleibt.
constexpr int LadefensterNachMs = HintergrundfensterNachMs;

// Führt Laden in einem eigenen Faden aus. Das Fenster zeichnet sich weiter und lässt sich
// bewegen, nimmt aber keine Eingaben an, so beginnt kein zweiter Befehl; nach 300 ms erscheint
// das Ladefenster. Gibt den Graphen zurück, nichts nach einem Abbruch; ein Fehler des Ladens
// wird hier, im Faden des Fensters, erneut geworfen.
std::optional<TGraph> LadeImHintergrund(QWidget* Fenster, const QString& Dateiname,
                                        const std::function<TGraph(const TLeseverlauf&)>& Laden);
// Dasselbe für Graph und Lage.
std::optional<TGraphdatei> LadeImHintergrund(
    QWidget* Fenster, const QString& Dateiname,
    const std::function<TGraphdatei(const TLeseverlauf&)>& Laden);
