#include "Gitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QPalette>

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
