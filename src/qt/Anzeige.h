#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "dateien/Graphdatei.h"
#include "qt/Arbeitsblattdialog.h"

class QPrinter;

// Was ein Dateidialog anbietet und was der Benutzer darin bestätigt hat.
struct TDateiwahl {
  QString Dateiname;
  int Filterindex = 1;  // ab 1, wie die Filterliste gezählt wird
};

enum class TDialogart { Oeffnen, Speichern };

struct TDialogEinstellungen {
  TDialogart Art = TDialogart::Oeffnen;
  QString Standardendung;
  QStringList Filter;  // je Eintrag "Name (Muster)"
};

// Die Antwort auf "Änderungen speichern?".
enum class TSpeicherfrage { Speichern, Verwerfen, Abbrechen };

// Warum gefragt wird, bevor eine Datei ersetzt wird: es gibt sie schon (ein Name aus dem
// Dialog), oder ein anderer hat sie geändert, seit das Fenster sie gelesen oder geschrieben hat.
enum class TErsetzgrund { Vorhanden, Veraendert };

// Alle modalen Fenster laufen hierüber, damit die Prüfungen sie ersetzen können.
class TAnzeige {
 public:
  virtual ~TAnzeige() = default;
  // Meldung ohne Symbol mit einem OK-Knopf.
  virtual void ShowMessage(QWidget* Eltern, const QString& Text) = 0;
  // Das Ergebnis eines Befehls wie ShowMessage, aber neben dem Rechteck (Bildschirmkoordinaten),
  // das es nicht verdecken soll: die Knoten im Bild. Ein Bildschirmleser liest statt des Texts
  // Gesprochen (leer: den Text), etwa einen Weg als Folge seiner Knoten.
  virtual void ZeigeErgebnis(QWidget* Eltern, const QString& Text, const QRect& Freihalten,
                             const QString& Gesprochen = {});
  // Fehlermeldung mit Fehlersymbol; der Text hat seinen Schlusspunkt schon. Die Erläuterung
  // (leer: keine) steht kleiner darunter.
  virtual void ZeigeFehler(QWidget* Eltern, const QString& Text, const QString& Erlaeuterung) = 0;
  // Leer, wenn der Benutzer abbricht.
  virtual std::optional<TDateiwahl> WaehleDatei(QWidget* Eltern, const TDialogEinstellungen& E,
                                                const TDateiwahl& Vorschlag) = 0;
  // Vor dem Schließen mit ungespeicherten Änderungen; Dateiname leer: noch keine Datei.
  virtual TSpeicherfrage FrageSpeichern(QWidget* Eltern, const QString& Dateiname) = 0;
  // Vor dem Ende einer Übung, in der der Schüler schon Züge gemacht hat, aber nicht fertig ist;
  // true, wenn sie enden soll. Ohne eigene Fassung endet sie.
  virtual bool FrageUebungBeenden(QWidget* Eltern, int Zuege);
  // Vor dem Schreiben auf eine vorhandene Datei; true, wenn der Benutzer sie ersetzen will.
  virtual bool FrageErsetzen(QWidget* Eltern, const QString& Dateiname, TErsetzgrund Grund) = 0;
  // Druckdialog; true, wenn der Benutzer druckt. Ohne eigene Fassung wird nie gedruckt, damit
  // Prüfungen ohne diesen Dialog nicht auf ein Fenster warten.
  virtual bool WaehleDrucker(QWidget* Eltern, QPrinter& Drucker);
  // Aufgaben, Nummer und Gruppen eines Arbeitsblatts; leer, wenn der Benutzer abbricht. Ohne
  // eigene Fassung immer leer, aus demselben Grund.
  virtual std::optional<TBlattwahl> WaehleArbeitsblatt(QWidget* Eltern,
                                                       const TBlattwahl& Vorschlag);
};

// Die echten Qt-Dialoge.
class TQtAnzeige : public TAnzeige {
 public:
  void ShowMessage(QWidget* Eltern, const QString& Text) override;
  void ZeigeErgebnis(QWidget* Eltern, const QString& Text, const QRect& Freihalten,
                     const QString& Gesprochen = {}) override;
  void ZeigeFehler(QWidget* Eltern, const QString& Text, const QString& Erlaeuterung) override;
  std::optional<TDateiwahl> WaehleDatei(QWidget* Eltern, const TDialogEinstellungen& E,
                                        const TDateiwahl& Vorschlag) override;
  TSpeicherfrage FrageSpeichern(QWidget* Eltern, const QString& Dateiname) override;
  bool FrageErsetzen(QWidget* Eltern, const QString& Dateiname, TErsetzgrund Grund) override;
  bool FrageUebungBeenden(QWidget* Eltern, int Zuege) override;
  bool WaehleDrucker(QWidget* Eltern, QPrinter& Drucker) override;
  std::optional<TBlattwahl> WaehleArbeitsblatt(QWidget* Eltern,
                                               const TBlattwahl& Vorschlag) override;
};

// Wo ein Fenster der Größe Box steht, damit es Freihalten nicht verdeckt: links, rechts, unter
// oder über ihm auf dem Schirm, sonst an der Stelle, die am wenigsten davon verdeckt. Die Wahl
// bevorzugt Orte nahe am Fenster Nahe (das Hauptfenster).
QPoint OrtNeben(const QSize& Box, const QRect& Freihalten, const QRect& Schirm, const QRect& Nahe);

// Hängt einen Punkt an, wenn das letzte Zeichen hinter "." einsortiert wird.
QString MitSchlusspunkt(const QString& Meldung);

// Führt einen Befehl aus; jede Ausnahme, die ihn verlässt, wird als Fehlermeldung gezeigt.
// false, wenn der Befehl an einer Ausnahme gescheitert ist.
bool FuehreSicherAus(TAnzeige& Anzeige, QWidget* Eltern, const std::function<void()>& Befehl);

// Was eine Ausnahme dem Benutzer sagt: die Meldung mit Schlusspunkt und die Erläuterung.
struct TFehlertext {
  QString Text;
  QString Erlaeuterung;  // leer: keine
};
// Der Fehlertext der Ausnahme, die gerade behandelt wird; nur in einem catch-Block aufrufen.
TFehlertext FehlertextDerAusnahme();

// Die Fehlerausgabe der Befehlszeile: "graphen: Meldung." und darunter die Erläuterung auf der
// Standardfehlerausgabe. Gibt 1 zurück, den Rückgabewert des Programms.
int MeldeAufStandardfehler(const TFehlertext& Fehler);
// Führt einen Befehl der Befehlszeile aus; jede Ausnahme wird so gemeldet und ergibt 1.
int FuehreInBefehlszeileAus(const std::function<int()>& Befehl);
// Liest eine Graphdatei für die Befehlszeile; was beim Lesen auffiel, ohne zu hindern (ein
// beschädigter Block), steht als "graphen: Warnung: …" auf der Standardfehlerausgabe, was eine
// Kantenzeile ohne Gewicht trägt, als "graphen: Hinweis: …".
TGraphdatei LadeInBefehlszeile(const QString& Graphdatei);
