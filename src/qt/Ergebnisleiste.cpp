#include "Ergebnisleiste.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int WenigsteZeilen = 2;
constexpr int MeisteZeilen = 5;

}  // namespace

TErgebnisleiste::TErgebnisleiste(QWidget* Eltern) : QFrame(Eltern) {
  setObjectName(QStringLiteral("Ergebnisleiste"));
  setAccessibleName(tr("Ergebnis"));
  auto* Zeile = new QHBoxLayout(this);
  Zeile->setContentsMargins(8, 3, 3, 3);
  Zeile->setSpacing(4);
  Rolle = new QScrollArea(this);
  Rolle->setObjectName(QStringLiteral("Ergebnisrolle"));
  Rolle->setFrameShape(QFrame::NoFrame);
  // Den Fokus bekommt der Text selbst, nicht sein Rahmen.
  Rolle->setFocusPolicy(Qt::NoFocus);
  Rolle->setWidgetResizable(true);
  Rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Der Grund des Streifens scheint durch.
  Rolle->viewport()->setAutoFillBackground(false);
  LB_Ergebnis = new TLesetext;
  LB_Ergebnis->setObjectName(QStringLiteral("LB_Ergebnis"));
  LB_Ergebnis->setWordWrap(true);
  LB_Ergebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Etwas größer als die übrige Schrift, wie der Satz des Schritts: das liest die Klasse.
  LB_Ergebnis->setProperty("Schriftfaktor", 1.2);
  Rolle->setWidget(LB_Ergebnis);
  // setWidget gibt dem Text einen eigenen Grund; der des Streifens soll durchscheinen.
  LB_Ergebnis->setAutoFillBackground(false);
  // Die Ansicht vergrößert die Schrift des Texts für sich: dann wächst der freie Platz mit.
  LB_Ergebnis->installEventFilter(this);
  Zeile->addWidget(Rolle, 1);
  BT_Schliessen = new QToolButton(this);
  BT_Schliessen->setObjectName(QStringLiteral("BT_ErgebnisZu"));
  BT_Schliessen->setText(QStringLiteral("\u00d7"));
  BT_Schliessen->setAutoRaise(true);
  BT_Schliessen->setToolTip(tr("Ergebnis ausblenden"));
  BT_Schliessen->setAccessibleName(tr("Ergebnis ausblenden"));
  Zeile->addWidget(BT_Schliessen, 0, Qt::AlignTop);
  Ansager = new TAnsage(this);
  Ansager->setObjectName(QStringLiteral("Ergebnisansage"));
  connect(BT_Schliessen, &QToolButton::clicked, this, &TErgebnisleiste::Leeren);
  Leeren();
}

void TErgebnisleiste::Zeige(const QString& Text, const QString& Gesprochen) {
  LB_Ergebnis->setText(Text);
  LB_Ergebnis->setAccessibleDescription(Gesprochen != Text ? Gesprochen : QString());
  LB_Ergebnis->setFocusPolicy(Qt::StrongFocus);
  BT_Schliessen->show();
  update();
  Rolle->verticalScrollBar()->setValue(0);
  Zeilen = BenoetigteZeilen();
  PasseHoeheAn();
  Ansager->Sage(Gesprochen.isEmpty() ? Text : Gesprochen);
}

void TErgebnisleiste::Leeren() {
  Ansager->Verwirf();
  LB_Ergebnis->clear();
  LB_Ergebnis->setAccessibleDescription({});
  // Leer ist er kein Halt für Tab.
  LB_Ergebnis->setFocusPolicy(Qt::NoFocus);
  BT_Schliessen->hide();
  update();
  // Der Platz bleibt, wie er ist: so springt das Bild nicht, wenn das Ergebnis geht.
  PasseHoeheAn();
}

int TErgebnisleiste::BenoetigteZeilen() const {
  const int Zeile = std::max(1, LB_Ergebnis->fontMetrics().lineSpacing());
  if (LB_Ergebnis->text().isEmpty()) return Zeilen;
  const int Breite = std::max(1, Rolle->viewport()->width());
  return std::clamp((LB_Ergebnis->heightForWidth(Breite) + Zeile - 1) / Zeile, WenigsteZeilen,
                    MeisteZeilen);
}

void TErgebnisleiste::PasseHoeheAn() {
  Rolle->setFixedHeight(Zeilen * LB_Ergebnis->fontMetrics().lineSpacing() + 2);
}

void TErgebnisleiste::paintEvent(QPaintEvent* Ereignis) {
  QFrame::paintEvent(Ereignis);
  // Leer bleibt nur der freie Platz, ohne Rahmen, wie in der Seite.
  if (LB_Ergebnis->text().isEmpty()) return;
  QPainter P(this);
  P.setRenderHint(QPainter::Antialiasing);
  P.setPen(QPen(palette().color(QPalette::Mid), 1));
  P.setBrush(palette().color(QPalette::AlternateBase));
  P.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

bool TErgebnisleiste::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  if (Ziel == LB_Ergebnis && Ereignis->type() == QEvent::FontChange) PasseHoeheAn();
  return QFrame::eventFilter(Ziel, Ereignis);
}

void TErgebnisleiste::resizeEvent(QResizeEvent* Ereignis) {
  QFrame::resizeEvent(Ereignis);
  // Schmaler braucht derselbe Text mehr Zeilen, breiter weniger.
  if (LB_Ergebnis->text().isEmpty()) return;
  const int Noetig = BenoetigteZeilen();
  if (Noetig == Zeilen) return;
  Zeilen = Noetig;
  PasseHoeheAn();
}
