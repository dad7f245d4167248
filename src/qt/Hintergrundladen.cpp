/*
 * Runs a loading function on its own thread while a nested event loop keeps the calling window
 * painted. The two sides share one TLadezustand: the thread reports byte counts and a possible
 * exception, the window side sets the abort flag and polls the counts with a timer. An
 * application-wide event filter holds back input meanwhile, and a progress window appears only if
 * loading takes long enough. At its end the thread wakes the loop; the window side then joins it
 * and returns the result, returns nothing after an abort, or rethrows the exception.
 */
#include "Hintergrundladen.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Pfad.h"

namespace {

// The window polls the counters at this interval, so its repaint work does not grow with the
// number of progress reports.
constexpr int AuffrischenMs = 100;
constexpr int Promille = 1000;

QString Groesse(std::uint64_t Bytes) {
  // Wie Dateimanager zählen: 2 GiB heißen "2,0 GB"; die Sprache ist die des Programms.
  return QLocale().formattedDataSize(static_cast<qint64>(Bytes), 1,
                                     QLocale::DataSizeTraditionalFormat);
}

// Was der lesende Faden und das Fenster teilen.
struct TLadezustand {
  // These three are atomic because both threads use them without Sperre while loading runs.
  // Gelesen and Gesamt are stored one after the other, so a reader may briefly see a new count
  // beside an old total.
  std::atomic<bool> Abbruch{false};
  std::atomic<std::uint64_t> Gelesen{0};
  std::atomic<std::uint64_t> Gesamt{0};
  // Needs no lock: the thread writes it before it ends, and the window side reads it only after
  // join().
  std::exception_ptr Fehler;
  std::mutex Sperre;  // für Fertig und Schleife
  bool Fertig = false;
  QEventLoop* Schleife = nullptr;  // wird geweckt, wenn der Faden fertig ist

  bool IstFertig() {
    const std::lock_guard<std::mutex> Halt(Sperre);
    return Fertig;
  }
};

// Paint, move, resize and timer events are not listed, so they pass the filter and the window
// stays alive. Close is missing too, because eventFilter treats it separately.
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

// Hält während des Lesens alle Eingaben fern, außer denen an das Ladefenster: so beginnt kein
// zweiter Befehl, und das Fenster schließt sich nicht unter dem Lesen weg.
class TEingabesperre : public QObject {
 public:
  explicit TEingabesperre(QWidget* Fenster) : Hauptfenster(Fenster) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TEingabesperre() override { QCoreApplication::instance()->removeEventFilter(this); }
  TEingabesperre(const TEingabesperre&) = delete;
  TEingabesperre& operator=(const TEingabesperre&) = delete;

  // Until this is called Ladefenster is null, and input to every window is swallowed, including
  // what is typed before the progress window appears.
  void Erlaube(QWidget* Fenster) { Ladefenster = Fenster; }

  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Close && Ziel == Hauptfenster) {
      Ereignis->ignore();
      return true;
    }
    if (!IstEingabe(Ereignis->type()) || ImLadefenster(Ziel)) return false;
    // Angenommen: dann sucht Qt zu der Taste kein Tastenkürzel.
    if (Ereignis->type() == QEvent::ShortcutOverride) Ereignis->accept();
    return true;
  }

 private:
  // Eingaben des Fenstersystems erreichen zuerst das QWindow, dann das Widget darin.
  bool ImLadefenster(const QObject* Ziel) const {
    if (Ladefenster == nullptr) return false;
    if (const auto* Widget = qobject_cast<const QWidget*>(Ziel)) {
      return Widget->window() == Ladefenster;
    }
    return Ziel == Ladefenster->windowHandle();
  }

  QWidget* Hauptfenster;
  QWidget* Ladefenster = nullptr;
};

}  // namespace

// The leading :: is needed because the parameter Dateiname hides the function of the same name.
TLadefenster::TLadefenster(const QString& Dateiname, QWidget* Eltern)
    : QDialog(Eltern), Name(PfadAnzeige(::Dateiname(Dateiname))) {
  setObjectName(QStringLiteral("Ladefenster"));
  setAccessibleName(tr("Lesen der Graphdatei"));
  setWindowTitle(QApplication::applicationDisplayName());
  setWindowModality(Qt::WindowModal);
  auto* Raster = new QVBoxLayout(this);
  Text = new QLabel(this);
  Text->setObjectName(QStringLiteral("Lesetext"));
  Text->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  Balken = new QProgressBar(this);
  Balken->setObjectName(QStringLiteral("Lesefortschritt"));
  Balken->setAccessibleName(tr("Gelesener Anteil der Datei"));
  Balken->setTextVisible(false);
  Abbrechen = new QPushButton(tr("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  Abbrechen->setAccessibleName(tr("Lesen abbrechen"));
  // Keeps Enter from pressing the button and so aborting the load by accident.
  Abbrechen->setAutoDefault(false);
  Raster->addWidget(Text);
  Raster->addWidget(Balken);
  Raster->addWidget(Abbrechen, 0, Qt::AlignRight);
  connect(Abbrechen, &QPushButton::clicked, this, &TLadefenster::reject);
  Zeige(0, 0);
}

QString TLadefenster::Lesetext(const QString& Dateiname, std::uint64_t Gelesen,
                               std::uint64_t Gesamt) {
  if (Gesamt == 0) return tr("Lese %1 … %2").arg(Dateiname, Groesse(Gelesen));
  return tr("Lese %1 … %2 von %3").arg(Dateiname, Groesse(Gelesen), Groesse(Gesamt));
}

void TLadefenster::Zeige(std::uint64_t Gelesen, std::uint64_t Gesamt) {
  Text->setText(Lesetext(Name, Gelesen, Gesamt));
  if (Gesamt == 0) {
    Balken->setRange(0, 0);  // unbekannte Größe: nur Bewegung
    return;
  }
  Balken->setRange(0, Promille);
  // Capped at the total, since a file can grow while it is read. The bar takes int values, so it
  // counts in thousandths instead of bytes: 1,200,000,000 of 2,000,000,000 bytes gives 600.
  const std::uint64_t Teil = Gelesen >= Gesamt ? Gesamt : Gelesen;
  Balken->setValue(static_cast<int>(Teil * Promille / Gesamt));
}

// Only hides the window, because LadeImFaden owns it and destroys it after the thread has ended.
// QDialog::reject is not called; the signal alone carries the abort.
void TLadefenster::reject() {
  hide();
  emit Abgebrochen();
}

namespace {

// Führt Laden im Faden aus; false nach einem Abbruch.
bool LadeImFaden(QWidget* Fenster, const QString& Dateiname,
                 const std::function<void(const TLeseverlauf&)>& Laden) {
  // The nested loop below keeps handling events, so a second call could arrive while the first
  // still runs; it is refused with an exception.
  static bool Laeuft = false;  // nur im Faden des Fensters benutzt
  if (Laeuft) {
    throw std::runtime_error(
        QCoreApplication::translate("TLadefenster", "Es wird schon eine Datei gelesen")
            .toStdString());
  }
  Laeuft = true;
  // A shared_ptr runs its deleter even for a null pointer, so Laeuft is reset on every way out,
  // including exceptions.
  const std::shared_ptr<void> Ende(nullptr, [](void*) { Laeuft = false; });

  QEventLoop Schleife;
  const auto Zustand = std::make_shared<TLadezustand>();
  Zustand->Schleife = &Schleife;
  std::thread Faden([Zustand, Laden] {
    TLeseverlauf Verlauf;
    Verlauf.Abbruch = &Zustand->Abbruch;
    Verlauf.Fortschritt = [&Z = *Zustand](std::uint64_t Gelesen, std::uint64_t Gesamt) {
      Z.Gelesen = Gelesen;
      Z.Gesamt = Gesamt;
    };
    // An exception leaving a thread function would end the program, so all are caught here. An
    // abort is not kept as an error, because the window side sees it in Abbruch.
    try {
      Laden(Verlauf);
    } catch (const ELesenAbgebrochen&) {
    } catch (...) {
      Zustand->Fehler = std::current_exception();
    }
    // Held while quit is posted, so the window side cannot clear Schleife between the null check
    // and its use.
    const std::lock_guard<std::mutex> Halt(Zustand->Sperre);
    Zustand->Fertig = true;
    if (Zustand->Schleife != nullptr) {
      // Queued, because a direct quit before exec has started would be lost. The posted one waits
      // until the loop runs.
      QMetaObject::invokeMethod(Zustand->Schleife, &QEventLoop::quit, Qt::QueuedConnection);
    }
  });

  TEingabesperre Sperre(Fenster);
  std::unique_ptr<TLadefenster> Anzeige;
  QTimer Auffrischen;
  QObject::connect(&Auffrischen, &QTimer::timeout, [&] {
    if (Anzeige) Anzeige->Zeige(Zustand->Gelesen, Zustand->Gesamt);
  });
  // Tied to Schleife: if loading ends sooner, the loop object is destroyed and the shot never
  // fires, so short loads show no window.
  QTimer::singleShot(LadefensterNachMs, &Schleife, [&] {
    if (Zustand->Abbruch) return;
    Anzeige = std::make_unique<TLadefenster>(Dateiname, Fenster);
    QObject::connect(Anzeige.get(), &TLadefenster::Abgebrochen, [&] { Zustand->Abbruch = true; });
    Sperre.Erlaube(Anzeige.get());
    Anzeige->Zeige(Zustand->Gelesen, Zustand->Gesamt);
    Anzeige->show();
    Auffrischen.start(AuffrischenMs);
  });

  // Auch nach einem Abbruch läuft die Schleife weiter, bis der Faden beim nächsten Block
  // aufhört; so bleibt das Fenster gezeichnet, selbst wenn ein Lesen lange hängt.
  while (!Zustand->IstFertig()) {
    if (Schleife.exec() < 0) {
      // Die Anwendung endet; exec kehrt nun immer sofort zurück.
      Zustand->Abbruch = true;
      break;
    }
  }
  {
    // After the break above the thread may still be running; from here on it finds null and posts
    // nothing.
    const std::lock_guard<std::mutex> Halt(Zustand->Sperre);
    Zustand->Schleife = nullptr;
  }
  // Must come before returning: Laden writes into a variable of the caller through a reference,
  // and Fehler may only be read once the thread is done.
  Faden.join();
  Auffrischen.stop();
  Anzeige.reset();

  // Checked before Fehler, so an abort wins even if loading has meanwhile finished or failed.
  if (Zustand->Abbruch) return false;
  if (Zustand->Fehler) std::rethrow_exception(Zustand->Fehler);
  return true;
}

}  // namespace

std::optional<TGraph> LadeImHintergrund(QWidget* Fenster, const QString& Dateiname,
                                        const std::function<TGraph(const TLeseverlauf&)>& Laden) {
  std::optional<TGraph> Graph;
  // The lambda runs on the loading thread but fills the local Graph. The join inside LadeImFaden
  // makes reading it afterwards valid without a lock.
  if (!LadeImFaden(Fenster, Dateiname, [&](const TLeseverlauf& V) { Graph = Laden(V); })) {
    return std::nullopt;
  }
  return Graph;
}

std::optional<TGraphdatei> LadeImHintergrund(
    QWidget* Fenster, const QString& Dateiname,
    const std::function<TGraphdatei(const TLeseverlauf&)>& Laden) {
  std::optional<TGraphdatei> Datei;
  if (!LadeImFaden(Fenster, Dateiname, [&](const TLeseverlauf& V) { Datei = Laden(V); })) {
    return std::nullopt;
  }
  return Datei;
}
