#include "Gitter.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Ein Eintrag, der breiter ist als seine Zelle (ein Gewicht wie 12,5), wird kleiner geschrieben
// statt mit "…" gekürzt: jede Zahl der Matrix bleibt ganz lesbar.
class TEinpassen : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    // Wie viel der Stil links und rechts vom Text frei lässt (QCommonStyle: Fokusrand + 1).
    const QStyle* Stil = Option->widget != nullptr ? Option->widget->style() : nullptr;
    const int Rand =
        2 *
        ((Stil != nullptr ? Stil->pixelMetric(QStyle::PM_FocusFrameHMargin, Option, Option->widget)
                          : 2) +
         1);
    const int Platz = Option->rect.width() - Rand;
    const int Breite = Option->fontMetrics.horizontalAdvance(Option->text);
    if (Platz <= 0 || Breite <= Platz) return;
    const double Faktor = static_cast<double>(Platz) / Breite;
    if (Option->font.pixelSize() > 0) {
      Option->font.setPixelSize(std::max(1, static_cast<int>(Option->font.pixelSize() * Faktor)));
    } else {
      Option->font.setPointSizeF(std::max(1.0, Option->font.pointSizeF() * Faktor));
    }
    Option->fontMetrics = QFontMetrics(Option->font);
    Option->textElideMode = Qt::ElideNone;
  }
};

}  // namespace

TGitter::TGitter(int Spalten, int Zeilen, int Zellgroesse, QWidget* Eltern)
    : QTableWidget(Zeilen, Spalten, Eltern) {
  // Kopfzeile und Kopfspalte sind Zellen wie die übrigen, nur anders gefärbt.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* Kopf : {horizontalHeader(), verticalHeader()}) {
    Kopf->setMinimumSectionSize(Zellgroesse);
    Kopf->setDefaultSectionSize(Zellgroesse);
    Kopf->setSectionResizeMode(QHeaderView::Fixed);
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::TabFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setItemDelegate(new TEinpassen(this));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  for (int s = 0; s < Spalten; ++s) {
    for (int z = 0; z < Zeilen; ++z) {
      auto* Eintrag = new QTableWidgetItem();
      Eintrag->setFlags(Qt::ItemIsEnabled);
      Eintrag->setTextAlignment(Qt::AlignCenter);
      setItem(z, s, Eintrag);
    }
  }
  FaerbeKoepfe();
}

void TGitter::FaerbeKoepfe() {
  // Schrift und Grund der Köpfe aus derselben Palette, sonst sind sie im dunklen Stil unlesbar;
  // ist das Gitter gesperrt (eine veraltete Matrix), werden die Köpfe mit den Zellen grau.
  const QPalette::ColorGroup Gruppe = isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QBrush Grund = palette().brush(Gruppe, QPalette::Button);
  const QBrush Schrift = palette().brush(Gruppe, QPalette::ButtonText);
  for (int s = 0; s < columnCount(); ++s) {
    for (int z = 0; z < rowCount(); ++z) {
      if (s != 0 && z != 0) continue;
      item(z, s)->setBackground(Grund);
      item(z, s)->setForeground(Schrift);
    }
  }
}

void TGitter::changeEvent(QEvent* Ereignis) {
  QTableWidget::changeEvent(Ereignis);
  if (Ereignis->type() == QEvent::PaletteChange || Ereignis->type() == QEvent::StyleChange ||
      Ereignis->type() == QEvent::EnabledChange) {
    FaerbeKoepfe();
  }
}

QString TGitter::Zelle(int Spalte, int Zeile) const {
  return item(Zeile, Spalte)->text();
}

void TGitter::SetzeZelle(int Spalte, int Zeile, const QString& Text) {
  item(Zeile, Spalte)->setText(Text);
}

QSize TGitter::sizeHint() const {
  const int Rand = 2 * frameWidth();
  return {horizontalHeader()->length() + Rand, verticalHeader()->length() + Rand};
}
