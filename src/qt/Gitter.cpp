#include "Gitter.h"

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
  const QBrush Kopffarbe = palette().brush(QPalette::Button);
  for (int s = 0; s < Spalten; ++s) {
    for (int z = 0; z < Zeilen; ++z) {
      auto* Eintrag = new QTableWidgetItem();
      Eintrag->setFlags(Qt::ItemIsEnabled);
      Eintrag->setTextAlignment(Qt::AlignCenter);
      if (s == 0 || z == 0) Eintrag->setBackground(Kopffarbe);
      setItem(z, s, Eintrag);
    }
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
