#pragma once

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QObject>
#include <cstdint>
#include <optional>

#include "Anzeige.h"
#include "Bildklick.h"
#include "Uebungsleiste.h"
#include "uebung/Uebung.h"

class THauptfenster;

// Üben im Fenster: das Menü "Üben" aus der Tafel der Analysen, die Leiste rechts, Klicks im Bild
// und getippte Züge als Züge der Übung, ihr Stand im Bild. Geübt wird am Graphen der Listen;
// "Neue Aufgabe" schreibt einen erzeugten Graphen in die Listen (ein Schritt des Rückgängig).
// Ändern sich die Listen, beginnt die Übung mit ihrem neuen Graphen von vorn.
class TUebungssteuerung : public QObject {
  Q_OBJECT

 public:
  // Füllt das Menü; die Leiste legt sich an den rechten Rand des Fensters.
  TUebungssteuerung(THauptfenster& Fenster, QMenu* Menue, TAnzeige& Anzeige);

  // Die Übung zu einer Analyse der Tafel am Graphen der Listen.
  void Starte(const TAnalyse& A);
  // Der erzeugte Graph mit dieser Nummer, in die Listen geschrieben, und die Übung daran.
  void NeueAufgabe(std::uint32_t Nummer);
  // Wie "Übung beenden" und das × der Leiste; gingen Züge verloren, fragt es zuerst. false,
  // wenn der Schüler weiterüben will.
  bool Beende();

  // "Aufgabe 4711", solange die Listen den erzeugten Graphen zeigen; sonst leer.
  [[nodiscard]] QString Aufgabenname() const;
  [[nodiscard]] const TUebung* Uebung() const { return Jetzt ? &*Jetzt : nullptr; }
  [[nodiscard]] bool Aktiv() const;

  // Beide erst ab der ersten Übung; vorher nullptr.
  QDockWidget* DW_Ueben = nullptr;
  TUebungsleiste* Leiste = nullptr;
  TBildklick* Klick;
  QAction* MI_NeueAufgabe;
  QAction* MI_UebenBeenden;

 signals:
  void AufgabennameGeaendert();

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

 private:
  void Baue();
  void NeueZufaellige();
  void Neu();
  void Ziehe(const TZug& Z);
  void Getippt(const QString& Text);
  void Zelle(int Zeile, int Spalte, const QString& Text);
  void Tipp();
  void Loesung();
  void Zurueck();
  void GraphGeaendert();
  void Zeige(const TUrteil* Letztes);
  [[nodiscard]] QString Kopf() const;

  THauptfenster& F;
  TAnzeige& Anzeige;
  const TAnalyse* Analyse = nullptr;  // die gewählte Übung
  std::optional<TUebung> Jetzt;
  std::optional<TGraph> Erzeugt;  // der Graph der letzten neuen Aufgabe
  TBedarf ErzeugtFuer = TBedarf::Zusammenhaengend;
  std::uint32_t Nummer = 0;
  bool Laedt = false;
};
