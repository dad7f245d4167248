#include "Erstesbild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

namespace {

// Der Zeitgeber läuft erst, wenn das Malen fertig ist; danach entfernt sich der Filter.
class TErstesBild : public QObject {
 public:
  TErstesBild(QWidget& Fenster, std::function<void()> Aufgabe)
      : QObject(&Fenster), Aufgabe(std::move(Aufgabe)) {}

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Paint && Aufgabe) {
      QTimer::singleShot(0, parent(), std::exchange(Aufgabe, {}));
      deleteLater();
    }
    return QObject::eventFilter(Ziel, Ereignis);
  }

 private:
  std::function<void()> Aufgabe;
};

}  // namespace

void NachErstemBild(QWidget& Fenster, std::function<void()> Aufgabe) {
  Fenster.installEventFilter(new TErstesBild(Fenster, std::move(Aufgabe)));
}

void EndeNachErstemBildWennVerlangt(QWidget& Fenster) {
  if (!qEnvironmentVariableIsSet("GRAPHEN_NACH_ERSTEM_BILD")) return;
  // Sofort, ohne Aufräumen: gemessen wird der Start, nicht das Schließen.
  NachErstemBild(Fenster, [] { std::_Exit(0); });
}
