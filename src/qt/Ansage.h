#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// Sagt einem Bildschirmleser etwas an, ohne den Fokus zu bewegen: ein unsichtbares Element mit
// der Rolle Notification, das bei jeder Ansage neu erscheint (darauf spricht Orca). Namens- und
// Beschreibungsänderungen taugen dafür nicht: Orca 43 liest sie unter Qt 6.4 nicht vor.
//
// Eine Ansage wartet bis zur nächsten Runde der Ereignisschleife oder die verlangte Zeit; kommt
// vorher eine neue, ersetzt sie die alte. So häufen sich beim Abspielen keine Ansagen an: es
// gilt die letzte.
class TAnsage : public QWidget {
  Q_OBJECT

 public:
  explicit TAnsage(QWidget* Eltern);

  void Sage(const QString& Text, int VerzoegerungMs = 0);
  // Eine wartende Ansage fällt weg (etwa ein Hinweis, der schon wieder verschwunden ist).
  void Verwirf();
  // Auch das zuletzt Gesagte gilt nicht mehr: Wer die Ansage später findet, liest nichts Altes.
  void Vergiss();
  // Was zuletzt angesagt wurde; das liest der Bildschirmleser als Namen.
  [[nodiscard]] QString Gesagt() const { return Zuletzt; }
  [[nodiscard]] bool Wartet() const { return Uhr.isActive(); }

 signals:
  void Angesagt(const QString& Text);

 private:
  void Senden();

  QString Zuletzt;
  QString Naechste;
  QTimer Uhr;
};
