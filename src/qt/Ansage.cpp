#include "Ansage.h"

#include <QAccessible>

#include "qt/Zugang.h"

TAnsage::TAnsage(QWidget* Eltern) : QWidget(Eltern) {
  RichteZugangEin();
  setObjectName(QStringLiteral("Ansage"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Nimmt keinen Platz ein und zeichnet nichts; sichtbar bleibt es nur für Bildschirmleser.
  setFixedSize(0, 0);
  Uhr.setSingleShot(true);
  connect(&Uhr, &QTimer::timeout, this, &TAnsage::Senden);
}

void TAnsage::Sage(const QString& Text, int VerzoegerungMs) {
  if (Text.isEmpty()) return;
  Naechste = Text;
  Uhr.start(std::max(0, VerzoegerungMs));
}

void TAnsage::Verwirf() {
  Uhr.stop();
  Naechste.clear();
}

void TAnsage::Vergiss() {
  Verwirf();
  if (Zuletzt.isEmpty()) return;
  Zuletzt.clear();
  QAccessibleEvent Name(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Name);
}

void TAnsage::Senden() {
  if (Naechste.isEmpty()) return;
  Zuletzt = Naechste;
  Naechste.clear();
  // Erst der neue Name, damit kein Bildschirmleser den alten aus seinem Zwischenspeicher
  // spricht, dann das Erscheinen.
  QAccessibleEvent Name(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Name);
  QAccessibleEvent Zeigen(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&Zeigen);
  emit Angesagt(Zuletzt);
}
