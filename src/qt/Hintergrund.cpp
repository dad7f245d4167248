/*
 * Runs a piece of work in its own thread while a local event loop keeps the user interface
 * drawing. ImHintergrund starts the thread, blocks input with an event filter, opens a cancel
 * window after a delay and waits until the thread reports its end. Both sides meet in TZustand:
 * the window sets the cancel flag, the thread leaves its exception there and wakes the loop. The
 * thread is joined before the result is judged, so a cancelled run still waits for the work to
 * stop.
 */
#include "Hintergrund.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>
#include <mutex>
#include <thread>

namespace {

constexpr int AuffrischenMs = 100;
constexpr int Promille = 1000;

// Was der arbeitende Faden und das Fenster teilen.
struct TZustand {
  // Set by the window's thread and read by the work without the lock, hence atomic.
  std::atomic<bool> Abbruch{false};
  // Written before Fertig is set and read only after join, so it needs no lock.
  std::exception_ptr Fehler;
  std::mutex Sperre;  // für Fertig und Schleife
  bool Fertig = false;
  QEventLoop* Schleife = nullptr;  // wird geweckt, wenn der Faden fertig ist

  bool IstFertig() {
    const std::lock_guard<std::mutex> Halt(Sperre);
    return Fertig;
  }
};

bool IstEingabe(QEvent::Type Art) {
  switch (Art) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

// Hält während der Arbeit alle Eingaben fern, außer denen an ihr Fenster: so beginnt kein
// zweiter Befehl, und das Hauptfenster schließt sich nicht unter ihr weg.
class TEingabesperre : public QObject {
 public:
  explicit TEingabesperre(QWidget* Fenster) : Hauptfenster(Fenster) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TEingabesperre() override { QCoreApplication::instance()->removeEventFilter(this); }
  TEingabesperre(const TEingabesperre&) = delete;
  TEingabesperre& operator=(const TEingabesperre&) = delete;

  void Erlaube(QWidget* Fenster) { Arbeitsfenster = Fenster; }

  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Close && Ziel == Hauptfenster) {
      Ereignis->ignore();
      return true;
    }
    if (!IstEingabe(Ereignis->type()) || ImArbeitsfenster(Ziel)) return false;
    // Angenommen: dann sucht Qt zu der Taste kein Tastenkürzel.
    if (Ereignis->type() == QEvent::ShortcutOverride) Ereignis->accept();
    return true;
  }

 private:
  // Eingaben des Fenstersystems erreichen zuerst das QWindow, dann das Widget darin.
  bool ImArbeitsfenster(const QObject* Ziel) const {
    // Until the window has been built and passed to Erlaube, input is swallowed for every target.
    if (Arbeitsfenster == nullptr) return false;
    if (const auto* Widget = qobject_cast<const QWidget*>(Ziel)) {
      return Widget->window() == Arbeitsfenster;
    }
    return Ziel == Arbeitsfenster->windowHandle();
  }

  QWidget* Hauptfenster;
  QWidget* Arbeitsfenster = nullptr;
};

}  // namespace

THintergrundfenster::THintergrundfenster(QWidget* Eltern) : QDialog(Eltern) {
  setWindowTitle(QApplication::applicationDisplayName());
  setWindowModality(Qt::WindowModal);
  auto* Raster = new QVBoxLayout(this);
  Text = new QLabel(this);
  Text->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  Balken = new QProgressBar(this);
  Balken->setTextVisible(false);
  Abbrechen = new QPushButton(tr("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  Abbrechen->setAutoDefault(false);
  Raster->addWidget(Text);
  Raster->addWidget(Balken);
  Raster->addWidget(Abbrechen, 0, Qt::AlignRight);
  connect(Abbrechen, &QPushButton::clicked, this, &THintergrundfenster::reject);
}

void THintergrundfenster::Benenne(const QString& Fenster, const QString& Fortschritt,
                                  const QString& Knopf) {
  setAccessibleName(Fenster);
  Balken->setAccessibleName(Fortschritt);
  Abbrechen->setAccessibleName(Knopf);
}

void THintergrundfenster::SetzeText(const QString& Neu) {
  Text->setText(Neu);
}

void THintergrundfenster::SetzeAnteil(int Anteil) {
  if (Anteil < 0) {
    Balken->setRange(0, 0);  // unbekannt: nur Bewegung
    return;
  }
  // Also leaves the 0 to 0 range of an unknown share; a value of 1200 is shown as 1000.
  Balken->setRange(0, Promille);
  Balken->setValue(std::min(Anteil, Promille));
}

// Does not call QDialog::reject, so no finished signal is sent. The window is only hidden;
// ImHintergrund still owns it and deletes it once the thread has ended.
void THintergrundfenster::reject() {
  hide();
  emit Abgebrochen();
}

bool ImHintergrund(QWidget* Fenster,
                   const std::function<void(const std::atomic<bool>& Abbruch)>& Arbeit,
                   const std::function<std::unique_ptr<THintergrundfenster>()>& Anzeige,
                   const std::function<void(THintergrundfenster&)>& Auffrischen) {
  QEventLoop Schleife;
  const auto Zustand = std::make_shared<TZustand>();
  Zustand->Schleife = &Schleife;
  std::thread Faden([Zustand, Arbeit] {
    // An exception leaving the thread function would end the program, so it is kept for the
    // caller.
    try {
      Arbeit(Zustand->Abbruch);
    } catch (...) {
      Zustand->Fehler = std::current_exception();
    }
    const std::lock_guard<std::mutex> Halt(Zustand->Sperre);
    Zustand->Fertig = true;
    if (Zustand->Schleife != nullptr) {
      // Queued, because quit has to run in the loop's own thread. If the work ends between the
      // IstFertig check and exec, the event waits in the queue and then ends exec.
      QMetaObject::invokeMethod(Zustand->Schleife, &QEventLoop::quit, Qt::QueuedConnection);
    }
  });

  TEingabesperre Sperre(Fenster);
  std::unique_ptr<THintergrundfenster> Offen;
  QTimer Takt;
  QObject::connect(&Takt, &QTimer::timeout, [&] {
    if (Offen) Auffrischen(*Offen);
  });
  // With the loop as context, the timer is dropped if ImHintergrund returns first, so the captured
  // references stay valid. Work of 250 ms shows no window; work of 450 ms shows it at 300 and
  // refreshes it at 400.
  QTimer::singleShot(HintergrundfensterNachMs, &Schleife, [&] {
    if (Zustand->Abbruch) return;
    Offen = Anzeige();
    QObject::connect(Offen.get(), &THintergrundfenster::Abgebrochen,
                     [&] { Zustand->Abbruch = true; });
    // Without this the filter would swallow clicks on Abbrechen too.
    Sperre.Erlaube(Offen.get());
    Auffrischen(*Offen);
    Offen->show();
    Takt.start(AuffrischenMs);
  });

  // Auch nach einem Abbruch läuft die Schleife weiter, bis der Faden aufhört; so bleibt das
  // Fenster gezeichnet, selbst wenn eine Arbeit lange hängt.
  while (!Zustand->IstFertig()) {
    if (Schleife.exec() < 0) {
      // Die Anwendung endet; exec kehrt nun immer sofort zurück.
      Zustand->Abbruch = true;
      break;
    }
  }
  {
    const std::lock_guard<std::mutex> Halt(Zustand->Sperre);
    // After the break above the thread may still be running; with null it no longer posts to the
    // loop.
    Zustand->Schleife = nullptr;
  }
  Faden.join();
  Takt.stop();
  Offen.reset();

  // Checked before Fehler: an exception with which cancelled work ends is dropped.
  if (Zustand->Abbruch) return false;
  if (Zustand->Fehler) std::rethrow_exception(Zustand->Fehler);
  return true;
}
