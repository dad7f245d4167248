#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

// Das Fenster einer langen Arbeit im Hintergrund: ein Satz, ein Balken und Abbrechen.
class THintergrundfenster : public QDialog {
  Q_OBJECT

 public:
  explicit THintergrundfenster(QWidget* Eltern);

  // Die Namen für Bildschirmleser: des Fensters, des Balkens, des Knopfs.
  void Benenne(const QString& Fenster, const QString& Fortschritt, const QString& Knopf);
  void SetzeText(const QString& Text);
  // Anteil in Promille; negativ: unbekannt, der Balken zeigt nur Bewegung.
  void SetzeAnteil(int Promille);

 signals:
  void Abgebrochen();

 protected:
  // Esc und das Schließen des Fensters brechen ab wie der Knopf.
  void reject() override;

  QLabel* Text;
  QProgressBar* Balken;
  QPushButton* Abbrechen;
};

// Wie lange eine Arbeit ohne ihr Fenster bleibt.
constexpr int HintergrundfensterNachMs = 300;

// Führt Arbeit in einem eigenen Faden aus. Das Fenster zeichnet sich weiter und lässt sich
// bewegen, nimmt aber keine Eingaben an, so beginnt kein zweiter Befehl; nach 300 ms erscheint
// das Fenster, das Anzeige baut, und Auffrischen frischt es alle 100 ms auf. Abbrechen setzt
// Abbruch; die Arbeit soll dann bald enden (auch mit einer Ausnahme). false nach einem Abbruch;
// ein Fehler der Arbeit wird hier, im Faden des Fensters, erneut geworfen.
bool ImHintergrund(QWidget* Fenster,
                   const std::function<void(const std::atomic<bool>& Abbruch)>& Arbeit,
                   const std::function<std::unique_ptr<THintergrundfenster>()>& Anzeige,
                   const std::function<void(THintergrundfenster&)>& Auffrischen);
