#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <deque>
#include <optional>

#include "qt/Anzeige.h"

// Ersetzt alle modalen Fenster: hält fest, was gezeigt würde, und antwortet wie vorgegeben.
class TPruefAnzeige : public TAnzeige {
 public:
  QStringList Meldungen;
  QStringList Fehler;
  // An entry of nullopt plays a cancelled dialog, so a test can cancel once and choose a file the
  // next time.
  std::deque<std::optional<TDateiwahl>> Antworten;
  QList<TDateiwahl> Vorschlaege;
  QList<TDialogEinstellungen> Dialoge;

  void ShowMessage(QWidget*, const QString& Text) override { Meldungen << Text; }
  QList<QRect> Freigehalten;  // je Ergebnis das Rechteck, das seine Meldung nicht verdeckt
  QStringList Gesprochen;     // was ein Bildschirmleser statt des Ergebnistexts liest
  void ZeigeErgebnis(QWidget* Eltern, const QString& Text, const QRect& Frei,
                     const QString& Sprache) override {
    Freigehalten << Frei;
    Gesprochen << (Sprache.isEmpty() ? Text : Sprache);
    ShowMessage(Eltern, Text);
  }
  QStringList Erlaeuterungen;
  void ZeigeFehler(QWidget*, const QString& Text, const QString& Erlaeuterung) override {
    Fehler << Text;
    Erlaeuterungen << Erlaeuterung;
  }
  std::deque<TSpeicherfrage> Speicherantworten;
  QStringList Speicherfragen;
  TSpeicherfrage FrageSpeichern(QWidget*, const QString& Dateiname) override {
    Speicherfragen << Dateiname;
    if (Speicherantworten.empty()) return TSpeicherfrage::Verwerfen;
    const TSpeicherfrage Antwort = Speicherantworten.front();
    Speicherantworten.pop_front();
    return Antwort;
  }
  // Je Frage "Vorhanden: Name" oder "Veraendert: Name"; ohne vorgegebene Antwort wird ersetzt.
  QStringList Ersetzfragen;
  std::deque<bool> Ersetzantworten;
  bool FrageErsetzen(QWidget*, const QString& Dateiname, TErsetzgrund Grund) override {
    Ersetzfragen << (Grund == TErsetzgrund::Vorhanden ? QStringLiteral("Vorhanden: ")
                                                      : QStringLiteral("Veraendert: ")) +
                        Dateiname;
    if (Ersetzantworten.empty()) return true;
    const bool Antwort = Ersetzantworten.front();
    Ersetzantworten.pop_front();
    return Antwort;
  }
  // Je Frage vor dem Ende einer Übung die Zahl der Züge; ohne vorgegebene Antwort endet sie.
  QList<int> Beendenfragen;
  std::deque<bool> Beendenantworten;
  bool FrageUebungBeenden(QWidget*, int Zuege) override {
    Beendenfragen << Zuege;
    if (Beendenantworten.empty()) return true;
    const bool Antwort = Beendenantworten.front();
    Beendenantworten.pop_front();
    return Antwort;
  }
  QString Druckziel;  // leer: der Druckdialog wird abgebrochen
  bool WaehleDrucker(QWidget*, QPrinter& Drucker) override {
    if (Druckziel.isEmpty()) return false;
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Druckziel);
    return true;
  }
  std::optional<TDateiwahl> WaehleDatei(QWidget*, const TDialogEinstellungen& E,
                                        const TDateiwahl& Vorschlag) override {
    Dialoge << E;
    Vorschlaege << Vorschlag;
    if (Antworten.empty()) return std::nullopt;
    std::optional<TDateiwahl> Antwort;
    Antwort.swap(Antworten.front());
    Antworten.pop_front();
    return Antwort;
  }
};

namespace Pruefhilfe {
inline QtMessageHandler VorigeAusgabe = nullptr;
// Die Offscreen-Plattform meldet bei jedem Fenster, dass sie keine Größenhinweise kennt.
inline void OhnePlattformhinweise(QtMsgType Art, const QMessageLogContext& Ort,
                                  const QString& Text) {
  if (Text.contains(QLatin1String("propagateSizeHints"))) return;
  VorigeAusgabe(Art, Ort, Text);
}
}  // namespace Pruefhilfe

// Call this once before StellePlattformhinweiseWieder: a second call would store the filter as its
// own predecessor, and the next forwarded message would recurse without end.
inline void UnterdrueckePlattformhinweise() {
  Pruefhilfe::VorigeAusgabe = qInstallMessageHandler(Pruefhilfe::OhnePlattformhinweise);
}
inline void StellePlattformhinweiseWieder() {
  qInstallMessageHandler(Pruefhilfe::VorigeAusgabe);
}
