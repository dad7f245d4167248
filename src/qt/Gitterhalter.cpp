#include "Gitterhalter.h"

#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int Abstand = 4;      // zwischen Beschriftung und Gitter, wie bei den Listen
constexpr int Rollgrenze = 11;  // so viele Zellen je Richtung zeigt das Gitter mindestens
}  // namespace

TGitterhalter::TGitterhalter(TGitter* Gitter, int Zellgroesse, QWidget* Eltern)
    : QWidget(Eltern), SG(Gitter), Grund(Zellgroesse), Kleinste(Zellgroesse), Jetzt(Zellgroesse) {
  setObjectName(QStringLiteral("Gitterhalter"));
  Titel = new QLabel(this);
  Titel->setObjectName(QStringLiteral("Label3"));
  Titel->setBuddy(SG);
  auto* Senkrecht = new QVBoxLayout(this);
  Senkrecht->setContentsMargins(0, 0, 0, 0);
  Senkrecht->setSpacing(Abstand);
  Senkrecht->addWidget(Titel);
  Senkrecht->addWidget(SG, 0, Qt::AlignLeft | Qt::AlignTop);
  Senkrecht->addStretch(1);
}

int TGitterhalter::Titelhoehe() const {
  return Titel->sizeHint().height() + Abstand;
}

QSize TGitterhalter::minimumSizeHint() const {
  // Ein größeres Gitter als elf Zellen rollt, statt den Listen den Platz zu nehmen.
  const int Rand = 2 * SG->frameWidth();
  const int Leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SG);
  const auto Laenge = [&](int Anzahl) {
    return Anzahl <= Rollgrenze ? Anzahl * Kleinste + Rand : Rollgrenze * Kleinste + Rand + Leiste;
  };
  return {Laenge(SG->columnCount()), Laenge(SG->rowCount()) + Titelhoehe()};
}

QSize TGitterhalter::sizeHint() const {
  return minimumSizeHint();
}

void TGitterhalter::resizeEvent(QResizeEvent* E) {
  QWidget::resizeEvent(E);
  PasseZellenAn(false);
}

void TGitterhalter::SetzeVergroesserung(double Faktor) {
  // Kleiner als ohne Vergrößerung wird keine Zelle; die Schrift folgt trotzdem.
  Kleinste = std::max(Grund, static_cast<int>(std::lround(Grund * Faktor)));
  PasseZellenAn(true);
  updateGeometry();
}

void TGitterhalter::GitterGewachsen() {
  PasseZellenAn(true);
  updateGeometry();
}

// The tighter direction decides, and the result stays between Kleinste and twice that: with
// Kleinste 20, room for 33 pixels per column and 27 per row gives 27, and room for 50 both ways
// gives 40. Immer forces the pass when the cell size is unchanged but the font must be applied
// anew.
void TGitterhalter::PasseZellenAn(bool Immer) {
  const int Rand = 2 * SG->frameWidth();
  const int Zelle = std::clamp(std::min((width() - Rand) / SG->columnCount(),
                                        (height() - Rand - Titelhoehe()) / SG->rowCount()),
                               Kleinste, 2 * Kleinste);
  if (Zelle == Jetzt && !Immer) return;
  Jetzt = Zelle;
  for (QHeaderView* Kopf : {SG->horizontalHeader(), SG->verticalHeader()}) {
    Kopf->setDefaultSectionSize(Zelle);
    for (int i = 0; i < Kopf->count(); ++i)
      Kopf->resizeSection(i, Zelle);
  }
  // Die Schrift wächst mit, bis sie etwa die halbe Zelle hoch ist.
  QFont Schrift = font();
  if (Zelle > Kleinste) Schrift.setPixelSize(Zelle / 2);
  SG->setFont(Schrift);
  SG->updateGeometry();
}
