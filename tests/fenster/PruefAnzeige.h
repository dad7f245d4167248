#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "qt/Anzeige.h"

// Ersetzt alle modalen Fenster: hält fest, was gezeigt würde, und antwortet wie vorgegeben.
class TPruefAnzeige : public TAnzeige {
 public:
  QStringList Meldungen;
  QStringList Fehler;
  std::deque<std::optional<TDateiwahl>> Antworten;
  QList<TDateiwahl> Vorschlaege;
  QList<TDialogEinstellungen> Dialoge;

  void ShowMessage(QWidget*, const QString& Text) override { Meldungen << Text; }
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

// Wartet, bis ein modales Fenster erscheint, und übergibt es; erscheint keines binnen zwei
// Sekunden, wird alles Modale geschlossen, damit die Prüfung scheitert statt zu hängen.
inline void BeiModalemFenster(const std::function<void(QWidget*)>& Aktion) {
  auto* Uhr = new QTimer;
  auto Start = std::make_shared<QElapsedTimer>();
  Start->start();
  QObject::connect(Uhr, &QTimer::timeout, [Uhr, Start, Aktion] {
    if (QWidget* Modal = QApplication::activeModalWidget()) {
      Uhr->stop();
      Uhr->deleteLater();
      Aktion(Modal);
    } else if (Start->elapsed() > 2000) {
      Uhr->stop();
      Uhr->deleteLater();
      for (QWidget* W : QApplication::topLevelWidgets()) {
        if (W->isModal()) W->close();
      }
    }
  });
  Uhr->start(10);
}
