#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "Graphbild.h"
#include "Memo.h"
#include "Verlauf.h"
#include "dateien/Dateistand.h"
#include "graph/Eingabe.h"
#include "zeichnung/Geometrie.h"

// Das Dokument des Fensters: die beiden Listen, die Lage der Knoten, der Schalter "gerichtet",
// das eine Rückgängig und die Datei, aus der es stammt. Die Lage gehört hierher und nicht zum Bild:
// ein anderes Dokument bringt seine eigene mit, und sie folgt den Änderungen der Knotenliste.
class TDokument : public QObject {
  Q_OBJECT

 public:
  TDokument(TMemo* Knoten, TMemo* Kanten, TZeichenflaeche* Flaeche, QObject* Eltern = nullptr);

  TVerlauf& Verlauf() { return *Rueckgaengig; }
  [[nodiscard]] const TLage& Lage() const { return Jetzt; }
  // Setzt die Lage für den Graphen der Listen, ohne eigenen Schritt im Rückgängig (das
  // übernimmt, wer sie setzt, etwa eine Bearbeitung).
  void SetzeLage(const TLage& Lage);
  // Ob die Kanten der Listen Pfeile sind; gehört zum Dokument wie die Listen selbst.
  [[nodiscard]] bool Gerichtet() const { return IstGerichtet; }
  // Der Schalter im Fenster: ein Schritt im Rückgängig, eine Änderung des Dokuments.
  void SchalteGerichtet(bool Gerichtet);
  // Die Listen ergeben jetzt diesen Graphen (leer: keinen); die Lage folgt ihm.
  void FolgeGraph(const std::optional<TEingabe>& Eingabe);

  // Ersetzt Listen, Richtung und Lage (Öffnen, Beispiel): als ein Schritt des Rückgängig, wenn
  // dabei ungespeicherte Änderungen verworfen werden; sonst beginnt das Rückgängig neu. Reste:
  // was Kantenzeilen einer Datei hinter ihren Zeichen tragen.
  void Ersetze(const TGraph& G, const TLage& Lage, const TKantenreste& Reste = {});

  // Was jetzt in den Listen und der Lage steht, ist das Gespeicherte; Pfad leer: unbenannt.
  // Stand ist der der Datei, als sie gelesen oder geschrieben wurde.
  void Gespeichert(const QString& Pfad, const TDateistand& Stand);
  // Die Datei hat sich seit dem letzten Lesen oder Schreiben geändert (ein anderes Programm,
  // ein zweites Fenster); eine verschwundene Datei zählt nicht.
  [[nodiscard]] bool AndersAufDerPlatte() const;

  // Listen, Richtung oder Lage weichen vom Gespeicherten ab.
  [[nodiscard]] bool Geaendert() const;

 signals:
  // Geaendert() kann sich geändert haben.
  void ZustandGeaendert();
  // Gerichtet() hat sich geändert (Schalter, Rückgängig, Öffnen).
  void RichtungGeaendert(bool Gerichtet);

 private:
  void Gezogen(const TLage& Vorher);
  void SetzeZustand(const TDokumentzustand& Zustand);
  void SetzeGerichtet(bool Gerichtet);
  [[nodiscard]] std::string Lagetext() const;

  TMemo* M_Knoten;
  TMemo* M_Kanten;
  TZeichenflaeche* Flaeche;
  TVerlauf* Rueckgaengig;
  TLage Jetzt;
  bool IstGerichtet = false;
  TGraph LageGraph;  // der letzte Graph, den die Listen ergaben; zu ihm gehört die Lage
  QString Pfad;
  TDateistand Stand;
  QString GespeicherteKnoten;
  QString GespeicherteKanten;
  std::string GespeicherteLage;
  bool GespeichertGerichtet = false;
};
