#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

// Was "Arbeitsblatt erstellen..." fragt, bevor es nach dem Dateinamen fragt.
struct TBlattwahl {
  QStringList Aufgaben;  // Namen der Tafel: "eulerkreis", ...
  std::uint32_t Nummer = 1;
  int Gruppen = 1;
  bool GraphDerListen = false;  // jede Aufgabe mit dem Graphen der Listen statt erzeugter
  QString Start;                // Startknoten der Aufgaben, die einen nehmen; leer: der erste
};

// Der Dialog von "Arbeitsblatt erstellen...": welche Aufgaben (aus der Tafel der Analysen), die
// Nummer, eine oder zwei Gruppen, erzeugte Graphen oder der Graph der Listen. Modal; leer, wenn
// der Benutzer abbricht.
std::optional<TBlattwahl> FrageArbeitsblatt(QWidget* Eltern, const TBlattwahl& Vorschlag);
