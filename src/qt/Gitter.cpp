#include "Gitter.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "qt/Stilfarben.h"

namespace {

// Ein Eintrag, der breiter ist als seine Zelle (ein Gewicht wie 12,5), wird kleiner geschrieben
// statt mit "…" gekürzt: jede Zahl der Matrix bleibt ganz lesbar. Die Zelle mit dem Fokus
// bekommt einen Rahmen von 2 Pixeln, der gegen Zelle und Umgebung mindestens 3:1 erreicht; der
// Rahmen des Stils wäre kaum zu sehen.
class TZelldarstellung : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* P, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    QStyleOptionViewItem Ohne = Option;
    const bool Fokus = (Option.state & QStyle::State_HasFocus) != 0;
    Ohne.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(P, Ohne, Index);
    if (!Fokus) return;
    P->save();
    P->setPen(QPen(Fokusfarbe(Option.palette), 2));
    P->setBrush(Qt::NoBrush);
    P->drawRect(QRectF(Option.rect).adjusted(1, 1, -1, -1));
    P->restore();
  }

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
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  setItemDelegate(new TZelldarstellung(this));
  LegeZellenAn();
  FaerbeKoepfe();
}

void TGitter::LegeZellenAn() {
  for (int s = 0; s < columnCount(); ++s) {
    for (int z = 0; z < rowCount(); ++z) {
      if (item(z, s) != nullptr) continue;
      auto* Eintrag = new QTableWidgetItem();
      Eintrag->setFlags(Qt::ItemIsEnabled);
      Eintrag->setTextAlignment(Qt::AlignCenter);
      setItem(z, s, Eintrag);
    }
  }
}

void TGitter::SetzeGroesse(int Anzahl) {
  if (Anzahl == rowCount() && Anzahl == columnCount()) return;
  setRowCount(Anzahl);
  setColumnCount(Anzahl);
  LegeZellenAn();
  FaerbeKoepfe();
  updateGeometry();
  emit NeuGeordnet();
}

QSize TGitter::minimumSizeHint() const {
  constexpr int Hoechstens = 11;
  const QSize Ganz = sizeHint();
  const int Zelle = horizontalHeader()->defaultSectionSize();
  const int Rand = 2 * frameWidth();
  const int Leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const auto Teil = [&](int Anzahl, int Laenge) {
    return Anzahl <= Hoechstens ? Laenge : Hoechstens * Zelle + Rand + Leiste;
  };
  return {Teil(columnCount(), Ganz.width()), Teil(rowCount(), Ganz.height())};
}

// Kopfzeile und Kopfspalte über den gerollten Zellen, an ihrem festen Ort.
void TGitter::paintEvent(QPaintEvent* Ereignis) {
  QTableWidget::paintEvent(Ereignis);
  const int Links = horizontalOffset();
  const int Oben = verticalOffset();
  if (Links == 0 && Oben == 0) return;
  QPainter P(viewport());
  const int Breite = columnWidth(0);
  const int Hoehe = rowHeight(0);
  if (Oben > 0) {
    for (int s = 1; s < columnCount(); ++s)
      MaleKopf(P, 0, s, {columnViewportPosition(s), 0, columnWidth(s), Hoehe});
  }
  if (Links > 0) {
    for (int z = 1; z < rowCount(); ++z)
      MaleKopf(P, z, 0, {0, rowViewportPosition(z), Breite, rowHeight(z)});
  }
  MaleKopf(P, 0, 0, {0, 0, Breite, Hoehe});
}

// Die stehenden Köpfe rollen nicht mit: nach dem Rollen malt das Gitter ganz neu.
void TGitter::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  viewport()->update();
}

void TGitter::MaleKopf(QPainter& P, int Zeile, int Spalte, const QRect& Ort) {
  if (isRowHidden(Zeile) || isColumnHidden(Spalte)) return;
  QStyleOptionViewItem Option;
  initViewItemOption(&Option);
  Option.rect = Ort;
  Option.state &= ~QStyle::State_HasFocus;
  const QModelIndex Zelle = model()->index(Zeile, Spalte);
  P.fillRect(Ort, item(Zeile, Spalte)->background());
  itemDelegate()->paint(&P, Option, Zelle);
  P.setPen(palette().color(QPalette::Mid));
  P.drawRect(Ort.adjusted(0, 0, -1, -1));
}

// Eine Zelle unter dem stehenden Kopf rollt ganz in den Blick.
void TGitter::scrollTo(const QModelIndex& Zelle, ScrollHint Wie) {
  QTableWidget::scrollTo(Zelle, Wie);
  if (!Zelle.isValid()) return;
  const QRect Ort = visualRect(Zelle);
  if (Zelle.row() > 0 && Ort.top() < rowHeight(0)) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
  }
  if (Zelle.column() > 0 && Ort.left() < columnWidth(0)) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
  }
}

void TGitter::FaerbeKoepfe() {
  // Schrift und Grund der Köpfe aus derselben Palette, sonst sind sie im dunklen Stil unlesbar.
  // Eine veraltete Matrix schreibt gedämpft und schräg, mit mindestens 4,5:1 gegen ihren Grund.
  const QPalette& P = palette();
  const QBrush Grund = P.brush(QPalette::Active, QPalette::Button);
  QColor Kopfschrift = P.color(QPalette::Active, QPalette::ButtonText);
  QColor Zellschrift = P.color(QPalette::Active, QPalette::Text);
  if (IstVeraltet) {
    Kopfschrift = Gedaempft(Kopfschrift, Grund.color());
    Zellschrift = Gedaempft(Zellschrift, P.color(QPalette::Active, QPalette::Base));
  }
  QFont Schrift = font();
  Schrift.setItalic(IstVeraltet);
  for (int s = 0; s < columnCount(); ++s) {
    for (int z = 0; z < rowCount(); ++z) {
      QTableWidgetItem* E = item(z, s);
      E->setFont(Schrift);
      if (s != 0 && z != 0) {
        E->setForeground(Zellschrift);
        continue;
      }
      E->setBackground(Grund);
      E->setForeground(Kopfschrift);
    }
  }
}

void TGitter::SetzeVeraltet(bool Ja) {
  if (Ja == IstVeraltet) return;
  IstVeraltet = Ja;
  FaerbeKoepfe();
  QAccessibleEvent Name(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Name);
}

void TGitter::SetzeSichtbar(int Anzahl) {
  Sichtbar = Anzahl;
  emit NeuGeordnet();
  const QModelIndex Jetzt = currentIndex();
  if (Jetzt.isValid() && Sichtbar > 0 && (Jetzt.row() > Sichtbar || Jetzt.column() > Sichtbar))
    setCurrentIndex(
        model()->index(std::min(Jetzt.row(), Sichtbar), std::min(Jetzt.column(), Sichtbar)));
  for (int z = 0; z < Sichtbar; ++z) {
    for (int s = 0; s < Sichtbar; ++s) {
      QAccessibleEvent Name(this, QAccessible::NameChanged);
      Name.setChild(Zugangskind(z, s));
      QAccessible::updateAccessibility(&Name);
    }
  }
}

void TGitter::changeEvent(QEvent* Ereignis) {
  QTableWidget::changeEvent(Ereignis);
  if (Ereignis->type() == QEvent::PaletteChange || Ereignis->type() == QEvent::StyleChange ||
      Ereignis->type() == QEvent::FontChange) {
    FaerbeKoepfe();
  }
}

int TGitter::Zugangsgroesse() const {
  const int Alle = std::min(columnCount(), rowCount()) - 1;
  return Sichtbar > 0 ? std::min(Sichtbar, Alle) : Alle;
}

int TGitter::Zugangskind(int z, int s) const {
  const int n = Zugangsgroesse();
  if (z < -1 || s < -1 || z >= n || s >= n) return -1;
  return (z + 1) * (n + 1) + s + 1;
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

// Die Köpfe sind keine Zellen, auf denen man steht: die Tastatur bleibt in der Matrix, und
// steht eine da, in den Zeilen und Spalten ihrer Knoten.
QModelIndex TGitter::moveCursor(CursorAction Wohin, Qt::KeyboardModifiers Tasten) {
  const QModelIndex Ziel = QTableWidget::moveCursor(Wohin, Tasten);
  if (!Ziel.isValid()) return Ziel;
  const int Rand = Sichtbar > 0 ? Sichtbar : rowCount() - 1;
  return model()->index(std::clamp(Ziel.row(), 1, Rand), std::clamp(Ziel.column(), 1, Rand));
}

void TGitter::focusInEvent(QFocusEvent* Ereignis) {
  const QModelIndex Jetzt = currentIndex();
  if (!Jetzt.isValid() || Jetzt.row() < 1 || Jetzt.column() < 1) {
    setCurrentIndex(model()->index(1, 1));
  }
  QTableWidget::focusInEvent(Ereignis);
  MeldeZelle(currentIndex());
}

// Qt meldet die Zelle mit dem Fokus nach seiner eigenen Zählung der Tabelle samt Köpfen; der
// Bildschirmleser sieht aber die Tabelle ohne Kopfzeile und -spalte.
void TGitter::currentChanged(const QModelIndex& Jetzt, const QModelIndex& Vorher) {
  QAbstractItemView::currentChanged(Jetzt, Vorher);
  if (hasFocus()) MeldeZelle(Jetzt);
}

void TGitter::MeldeZelle(const QModelIndex& Zelle) {
  // Den Fokus haben nur Zellen, nie die Köpfe.
  const int i =
      Zelle.row() < 1 || Zelle.column() < 1 ? -1 : Zugangskind(Zelle.row() - 1, Zelle.column() - 1);
  if (i < 0) return;
  QAccessibleEvent Fokus(this, QAccessible::Focus);
  Fokus.setChild(i);
  QAccessible::updateAccessibility(&Fokus);
}
