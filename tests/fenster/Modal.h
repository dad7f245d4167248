#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Wartet auf das nächste modale Fenster und übergibt es der Behandlung, die es schließen soll.
// Erscheint binnen Frist keines, bleibt Erschienen false. Ist nach der Frist noch eines offen,
// schließt der Wächter es selbst: eine Prüfung, deren Fenster ausbleibt oder offen bleibt,
// scheitert so sofort, statt zu hängen.
class TModalwaechter : public QObject {
 public:
  explicit TModalwaechter(std::function<void(QWidget*)> Behandlung, int FristMs = 5000)
      : Behandle(std::move(Behandlung)), Frist(FristMs) {
    Uhr.start();
    Takt.setInterval(5);
    connect(&Takt, &QTimer::timeout, this, [this] { Pruefe(); });
    Takt.start();
  }

  bool Erschienen = false;
  bool Haengen = false;  // der Wächter musste ein Fenster selbst schließen

 private:
  void Pruefe() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal != nullptr && !Erschienen) {
      Erschienen = true;
      Behandle(Modal);
      return;
    }
    if (Uhr.elapsed() < Frist) return;
    Takt.stop();
    if (Modal != nullptr) {
      Haengen = true;
      if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
        Dialog->reject();
      } else {
        Modal->close();
      }
    }
  }

  std::function<void(QWidget*)> Behandle;
  int Frist;
  QElapsedTimer Uhr;
  QTimer Takt;
};
