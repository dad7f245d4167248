#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <memory>
#include <optional>

#include "analysen/Analyse.h"
#include "dateien/Beispiele.h"
#include "dateien/Dateistand.h"
#include "graph/U_Graph.h"
#include "qt/Ansicht.h"
#include "qt/Anzeige.h"
#include "qt/Bildsteuerung.h"
#include "qt/Dateidialog.h"
#include "qt/Dokument.h"
#include "qt/Gitter.h"
#include "qt/Graphbild.h"
#include "qt/Hauptfenster.h"
#include "qt/Knotenwahl.h"
#include "qt/Memo.h"
#include "qt/Schrittleiste.h"
#include "qt/Uebungssteuerung.h"
#include "qt/Zuletzt.h"

// Das Hauptfenster: zwei Listen, die Matrix, das Bild und das Menü. Der Graph lebt nur in den
// Listen; das Bild zeigt ihn und bearbeitet ihn über sie.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(TAnzeige& Anzeige, QWidget* Eltern = nullptr);

  TMemo* M_Knoten;
  QLabel* Label1;
  QLabel* Label2;
  TMemo* M_Kanten;
  QCheckBox* CB_Gerichtet;  // unter den Listen: die Kanten sind Pfeile
  QMenuBar* MainMenu1;
  QMenu* MI_Datei;
  QAction* MI_Beenden;
  // Die Menüs der Analysen (MI_Eulerkreis, MI_Darstellung, ...) und ihre Einträge entstehen aus
  // der Tafel der Analysen; Befehl() findet einen Eintrag.
  TGitter* SG_Matrix;
  QAction* MI_Oeffnen;
  QAction* N1;
  QMenu* MI_Zuletzt;
  QAction* MI_Sichern;         // "Speichern": in die offene Datei, ohne Dialog
  QAction* MI_SpeichernUnter;  // "Speichern unter...": immer mit Dialog
  QAction* MI_BildExportieren;
  QAction* MI_Drucken;
  QAction* MI_Arbeitsblatt;
  QMenu* MI_Ueben;  // die Einträge entstehen aus der Tafel (TUebungssteuerung)
  QMenu* MI_Beispiele;
  QMenu* MI_Hilfe;
  QAction* MI_Kurzanleitung;
  QAction* MI_Ueber;
  TDateiDialog* OD;
  TDateiDialog* SD;
  TGraphbild* PB_Graph;
  QSplitter* SP_Haupt;  // Listen und Gitter | Bild
  QSplitter* SP_Links;  // Listen | Gitter
  TBildsteuerung* Bildsteuerung;
  TSchrittleiste* Leiste;   // unter dem Bild
  TKnotenwahl* Knotenwahl;  // Start und Ziel, über der Schrittleiste
  TDokument* Dokument;      // Lage, Rückgängig und Datei der Listen
  QMenu* MI_Bearbeiten;
  QAction* MI_Rueckgaengig;
  QAction* MI_Wiederholen;
  QAction* MI_Gerichtet;  // derselbe Schalter wie CB_Gerichtet, im Menü
  TAnsicht* Ansicht;      // Vergrößerung und Präsentation, das Menü "Ansicht"
  QMenu* MI_Ansicht;
  TUebungssteuerung* Uebung = nullptr;

  // Der Menüeintrag einer Analyse der Tafel.
  QAction* Befehl(const TAnalyse& A) const;

  // Baut einen neuen Graphen aus den Listen; wirft EGraphFehler, wenn sie ihn nicht ergeben.
  std::unique_ptr<TGraph> LiesGraph() const;
  // Dasselbe samt Zeilen, Hinweisen und Resten der Kantenzeilen, wie Speichern sie braucht.
  TEingabe LiesListen() const;
  void ZeigeGraph(const TGraph& Graph);
  // Liest eine Graphdatei in die Listen, wie "Öffnen..." nach dem Dialog; wirft bei Fehlern.
  void OeffneDatei(const QString& Pfad);
  // Eine Datei, die von außen kommt (ein zweiter Aufruf "graphen DATEI"): erst fragen, ob die
  // Änderungen gespeichert werden sollen, dann öffnen; Fehler zeigt das Fenster.
  void OeffneVonAussen(const QString& Pfad);
  // Ungespeicherte Änderungen in den Listen oder an der Lage.
  bool Geaendert() const;
  // Vor allem, was das Dokument ersetzt: bei ungespeicherten Änderungen "Änderungen
  // speichern?"; false, wenn der Benutzer abbricht oder das Speichern nicht gelingt.
  bool DarfErsetzen();
  // Ein Beispiel als neues Dokument ohne Datei, wie "Beispiele" im Menü.
  void OeffneBeispiel(const TBeispiel& Beispiel);
  // Eine erzeugte Übungsaufgabe ebenso, auf dem Kreis; false, wenn der Benutzer abbricht.
  bool OeffneAufgabe(const TGraph& Graph);
  // Das Ergebnis einer Analyse in Bild, Schrittleiste und (bei einem Gitter) Gitter, ohne
  // Meldungsfenster: so zeigt auch "Lösung zeigen" beim Üben den Lauf des Programms.
  void ZeigeLauf(const TGraph& Graph, TAnalyseergebnis& Ergebnis);

 protected:
  void closeEvent(QCloseEvent* Ereignis) override;
  void dragEnterEvent(QDragEnterEvent* Ereignis) override;
  void dropEvent(QDropEvent* Ereignis) override;

 private slots:
  void MI_OeffnenClick();
  void MI_SpeichernClick();
  void MI_BeendenClick();
  void MI_SichernClick();
  void MI_SpeichernUnterClick();
  void MI_BildExportierenClick();
  void MI_DruckenClick();
  void MI_ArbeitsblattClick();
  void MI_KurzanleitungClick();
  void MI_UeberClick();

 private:
  void ErzeugeSteuerelemente();
  void ErzeugeMenue();
  // Je Menü der Tafel ein Menü, darin je Analyse ein Eintrag mit Titel und Taste.
  void ErzeugeAnalysemenues();
  void VerbindeBefehle();
  QAction* NeuerBefehl(QMenu* Menue, const char* Name, const QString& Titel,
                       const QKeySequence& Taste = {});
  QMenu* NeuesMenue(const char* Name, const QString& Titel);
  // Alle Befehle laufen hierüber, so erreicht jeder Fehler die Fehlermeldung.
  void Verbinde(QAction* Befehl, void (TForm1::*Behandlung)());
  void ZeigeText(const QString& Text);
  void SpeichereIn(const QString& Pfad);
  // Nach Öffnen oder Speichern: die Datei ist jetzt die des Fensters, ohne Änderungen; Stand
  // ist der ihre beim Lesen oder Schreiben.
  void DateiUebernommen(const QString& Pfad, const TDateistand& Stand);
  // Vor dem Schreiben auf einen Namen aus dem Dialog: gibt es die Datei, wird gefragt.
  bool DarfSchreiben(const QString& Pfad);
  void ErzeugeBearbeiten();
  // Kästchen und Menüeintrag "gerichtet" folgen dem Dokument und schalten es.
  void VerbindeRichtung();
  // Was Beispiel und Aufgabe gemeinsam haben; false, wenn der Benutzer abbricht.
  bool OeffneUnbenannt(const TGraph& Graph, const TLage& Lage);
  // Ein neues Dokument ohne Datei, ohne zu fragen (das tat der Aufrufer).
  void UebernimmUnbenannt(const TGraph& Graph, const TLage& Lage);
  void AktualisiereTitel();
  void BenenneFuerVorleser();
  void OeffneZuletzt(const QString& Pfad);
  // Graut das Gitter, sobald die Listen einen anderen Graphen ergeben als den seiner Matrix.
  void PruefeGitter();
  // Ein neues Dokument (Öffnen, Beispiel, Aufgabe): nichts vom alten bleibt stehen, weder die
  // Matrix im Gitter noch ein Ergebnis im Bild, auch wenn der Graph derselbe ist.
  void VergissErgebnisse();
  // Das Muster aller Analysen: Graph aus den Listen, eine Analyse, das Ergebnis zeigen.
  void FuehreAus(const TAnalyse& A);
  void ZeigeGitter(const TGraph& Graph, const TAnalyse& A, const TGitterinhalt& Inhalt);
  void ZeigeErgebnisMitSchritten(const TGraph& Graph, TAnalyseergebnis& Ergebnis);
  void ZeigeSchritt(int Nummer);

  TAnzeige& Anzeige;
  // Was Üben und Arbeitsblatt vom Fenster sehen.
  std::unique_ptr<THauptfenster> Zugriff;
  TZuletzt* Zuletzt = nullptr;
  std::vector<TSchritt> Schritte;           // des letzten Befehls, solange der Graph derselbe ist
  std::optional<TGraph> Matrixgraph;        // der Graph, dessen Matrix im Gitter steht
  const TAnalyse* Matrixanalyse = nullptr;  // die Analyse, die sie berechnet hat
  TDateiwahl Bildwahl;
};

extern TForm1* Form1;
