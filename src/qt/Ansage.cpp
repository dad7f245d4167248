#include "Ansage.h"

#include <QAccessible>

TAnsage::TAnsage(QWidget* Eltern) : QWidget(Eltern) {
  setObjectName(QStringLiteral("Ansage"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Nimmt keinen Platz ein und zeichnet nichts; sichtbar ist es nur für Bildschirmleser, und
  // erst mit der ersten Ansage: Erschiene es mit seinem Fenster (etwa der Leiste zum Üben), hörte
  // der Bildschirmleser das als Ansage, womöglich schon mit dem Text der ersten, die dann doppelt
  // käme.
  setFixedSize(0, 0);
  hide();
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
  if (isHidden()) {
    show();
  } else {
    QAccessibleEvent Zeigen(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Zeigen);
  }
  emit Angesagt(Zuletzt);
}
