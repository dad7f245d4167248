/*
 * Presents a TGitter to screen readers as a table without its header row and column, whose headers
 * are children of their own. The factory at the end creates the table interface, which creates a
 * child when it is first asked for, registers it with QAccessible and keeps its id under its
 * place. A child holds just the grid and its place, and reads text, rectangle and state from the
 * grid at each query. Child numbers run row by row, corner and headers included, and must agree
 * with TGitter::Zugangskind. When the grid reports a new order, children outside the new size are
 * deleted.
 */
#include "Gitterzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <algorithm>
#include <map>

#include "ausgabe/Vorlesen.h"
#include "qt/Gitter.h"
#include "qt/Meldungstext.h"

namespace {

class TGitterzugang;

// So viele Zeilen und Spalten hat die Tabelle (TGitter::Zugangsgroesse).
int Spalten(const TGitter* G) {
  return G->Zugangsgroesse();
}
int Zeilen(const TGitter* G) {
  return G->Zugangsgroesse();
}

enum class TArt { Ecke, Spaltenkopf, Zeilenkopf, Zelle };

// A place in the table without headers; -1 in a coordinate means the header line. The comparison
// makes it usable as a map key.
struct TOrt {
  TArt Art = TArt::Ecke;
  int Zeile = -1;  // ab 0, ohne Kopfzeile
  int Spalte = -1;

  auto operator<=>(const TOrt&) const = default;
};

// A coordinate of -1 passes at size 0 too, so the corner exists even then.
bool Gibt(const TGitter* G, TOrt O) {
  return O.Zeile < Zeilen(G) && O.Spalte < Spalten(G);
}

// The inverse of TGitter::Zugangskind. With 3 nodes a row has 4 children: child 6 gives z = 6 / 4
// - 1 = 0 and s = 6 % 4 - 1 = 1, a cell; child 2 is the header of column 1, child 8 the header of
// row 1.
TOrt OrtDes(const TGitter* G, int Kind) {
  const int Breite = Spalten(G) + 1;
  const int z = Kind / Breite - 1;
  const int s = Kind % Breite - 1;
  if (z < 0 && s < 0) return {TArt::Ecke, -1, -1};
  if (z < 0) return {TArt::Spaltenkopf, -1, s};
  if (s < 0) return {TArt::Zeilenkopf, z, -1};
  return {TArt::Zelle, z, s};
}

// Serves rows and columns alike, since both stand for the same nodes; the name is read from the
// top row. Places from SichtbarZahl on have no name, so without a matrix every header is empty.
QString Kopf(const TGitter* G, int i) {
  return i < G->SichtbarZahl() ? G->Zelle(i + 1, 0) : QString();
}

// One corner, header or cell. There is no QObject behind it, so Qt can't tie its lifetime to one:
// the table has to register and delete it.
class TGitterteil : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TGitterteil(TGitter* G, TOrt O) : Gitter(G), Ort(O) {}

  // The interface can outlive the grid, which QPointer then reports as null, or its place can fall
  // outside a smaller matrix.
  bool isValid() const override { return !Gitter.isNull() && Gibt(Gitter, Ort); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Gitter ? Gitter->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return Gitter ? QAccessible::queryAccessibleInterface(Gitter) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (!Gitter || t != QAccessible::Name) return {};
    switch (Ort.Art) {
      case TArt::Ecke:
        return {};
      case TArt::Spaltenkopf:
        return Kopf(Gitter, Ort.Spalte);
      case TArt::Zeilenkopf:
        return Kopf(Gitter, Ort.Zeile);
      case TArt::Zelle:
        break;
    }
    // The + 1 skips the grid's own headers, and Zelle takes the column first: row 0, column 1 here
    // is Zelle(2, 1).
    const QString Wert = Gitter->Zelle(Ort.Spalte + 1, Ort.Zeile + 1);
    if (Wert.isEmpty()) return QCoreApplication::translate("Gitter", "leer");
    // Der Strich der Gewichtsmatrix hieße vorgelesen nur "Strich".
    const QString Eintrag = Wert == QString::fromUtf8("–")
                                ? QCoreApplication::translate("Gitter", "keine Kante")
                                : Wert;
    return Meldungstext(Zellname(Kopf(Gitter, Ort.Zeile).toStdString(),
                                 Kopf(Gitter, Ort.Spalte).toStdString(), Eintrag.toStdString()));
  }
  QRect rect() const override {
    if (!Gitter) return {};
    const int z = Ort.Art == TArt::Spaltenkopf || Ort.Art == TArt::Ecke ? 0 : Ort.Zeile + 1;
    const int s = Ort.Art == TArt::Zeilenkopf || Ort.Art == TArt::Ecke ? 0 : Ort.Spalte + 1;
    // The item's rectangle is relative to the viewport, while accessibility works in screen
    // coordinates.
    const QRect Innen = Gitter->visualItemRect(Gitter->item(z, s));
    return {Gitter->viewport()->mapToGlobal(Innen.topLeft()), Innen.size()};
  }
  QAccessible::Role role() const override {
    switch (Ort.Art) {
      case TArt::Ecke:
        return QAccessible::Pane;
      case TArt::Spaltenkopf:
        return QAccessible::ColumnHeader;
      case TArt::Zeilenkopf:
        return QAccessible::RowHeader;
      case TArt::Zelle:
        break;
    }
    return QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State S;
    if (!isValid()) {
      S.invalid = true;
      return S;
    }
    S.readOnly = true;
    if (Ort.Art == TArt::Zelle) {
      // currentIndex counts the grid's header row and column, the place here doesn't.
      const QModelIndex Jetzt = Gitter->currentIndex();
      S.focusable = true;
      S.focused =
          Gitter->hasFocus() && Jetzt.row() == Ort.Zeile + 1 && Jetzt.column() == Ort.Spalte + 1;
    }
    S.invisible = !Gitter->isVisible();
    return S;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast comes before the conversion to void*, because the second base lies at another
    // address than the object itself. Headers offer no cell interface.
    if (t == QAccessible::TableCellInterface && Ort.Art == TArt::Zelle)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return Ort.Spalte; }
  int rowIndex() const override { return Ort.Zeile; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<TGitter> Gitter;
  TOrt Ort;
};

class TGitterzugang : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // This class is no QObject, so the grid serves as the context of the connection. It therefore
  // doesn't end with this object, and the destructor must cut it, or the signal would call into a
  // deleted object.
  explicit TGitterzugang(TGitter* G)
      : QAccessibleWidget(G, QAccessible::Table),
        Neuordnung(QObject::connect(G, &TGitter::NeuGeordnet, G, [this] { Aufraeumen(); })) {}
  TGitterzugang(const TGitterzugang&) = delete;
  TGitterzugang& operator=(const TGitterzugang&) = delete;
  ~TGitterzugang() override {
    QObject::disconnect(Neuordnung);
    // Deleting by id removes the child from Qt's cache and frees it.
    for (const auto& [Ort, Id] : Kinder)
      QAccessible::deleteAccessibleInterface(Id);
  }

  // Teile außerhalb der jetzigen Größe verlieren ihre Beschreibung.
  void Aufraeumen() {
    // After a change from 5 nodes to 3, cell (2,2) stays and cell (4,1) goes. erase returns the
    // next entry, so the loop advances by itself in the other branch alone.
    for (auto i = Kinder.begin(); i != Kinder.end();) {
      if (Gibt(Gitter(), i->first)) {
        ++i;
      } else {
        QAccessible::deleteAccessibleInterface(i->second);
        i = Kinder.erase(i);
      }
    }
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    const QString Text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && Gitter()->Veraltet())
      return QCoreApplication::translate("Gitter", "%1, veraltet").arg(Text);
    if (t == QAccessible::Description && Text.isEmpty()) return Gitter()->toolTip();
    return Text;
  }
  int childCount() const override { return (Zeilen(Gitter()) + 1) * (Spalten(Gitter()) + 1); }
  // A place keeps the same interface as long as it exists, which indexOfChild relies on when it
  // compares pointers. Numbers out of range give null.
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    const TOrt Ort = OrtDes(Gitter(), i);
    const auto Da = Kinder.find(Ort);
    if (Da != Kinder.end()) return QAccessible::accessibleInterface(Da->second);
    auto* Neu = new TGitterteil(Gitter(), Ort);
    Kinder[Ort] = QAccessible::registerAccessibleInterface(Neu);
    return Neu;
  }
  int indexOfChild(const QAccessibleInterface* Kind) const override {
    for (const auto& [Ort, Id] : Kinder) {
      if (QAccessible::accessibleInterface(Id) != Kind) continue;
      if (!Gibt(Gitter(), Ort)) return -1;
      // The number is computed from the place with the present size, since it shifts when the
      // matrix grows: cell (1,0) is child 2 * 4 + 1 = 9 with 3 nodes, but 2 * 6 + 1 = 13 with 5.
      return Gitter()->Zugangskind(Ort.Zeile, Ort.Spalte);
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (!Gitter()->hasFocus()) return nullptr;
    const QModelIndex Jetzt = Gitter()->currentIndex();
    if (!Jetzt.isValid()) return nullptr;
    // If the current index is on a header, a coordinate becomes -1 and cellAt returns null.
    return cellAt(Jetzt.row() - 1, Jetzt.column() - 1);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint Innen = Gitter()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex Index = Gitter()->indexAt(Innen);
    // Grid cells behind the last node have no child. The comparison is > and not >=, because the
    // index still counts the header line.
    if (!Index.isValid() || Index.row() > Zeilen(Gitter()) || Index.column() > Spalten(Gitter()))
      return nullptr;
    return child(Index.row() * (Spalten(Gitter()) + 1) + Index.column());
  }
  QStringList actionNames() const override { return {}; }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int z, int s) const override {
    // Zugangskind accepts -1 as a header, so negative values must be refused here to return
    // nothing but cells.
    if (z < 0 || s < 0 || z >= rowCount() || s >= columnCount()) return nullptr;
    return child(Gitter()->Zugangskind(z, s));
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int s) const override { return Kopf(Gitter(), s); }
  QString rowDescription(int z) const override { return Kopf(Gitter(), z); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Spalten(Gitter()); }
  int rowCount() const override { return Zeilen(Gitter()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Die Größe bleibt; Namen fragen die Teile jedes Mal frisch ab.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // Column headers follow the corner, so column i is child i + 1. A row header opens its row: with
  // 3 nodes, row 1 starts at child 2 * 4 = 8.
  QAccessibleInterface* Kopfzelle(bool Spalte, int i) const {
    return child(Spalte ? i + 1 : (i + 1) * (Spalten(Gitter()) + 1));
  }

 private:
  [[nodiscard]] TGitter* Gitter() const { return static_cast<TGitter*>(widget()); }

  // Keyed by place and not by child number, so entries stay right when the size changes. Mutable
  // because child() is const and fills it on demand.
  mutable std::map<TOrt, QAccessible::Id> Kinder;
  QMetaObject::Connection Neuordnung;
};

// Defined down here because Kopfzelle needs the complete TGitterzugang. Without a grid, or with
// another kind of interface as parent, the list is empty.
QList<QAccessibleInterface*> TGitterteil::columnHeaderCells() const {
  auto* T = Gitter ? dynamic_cast<TGitterzugang*>(parent()) : nullptr;
  return T ? QList<QAccessibleInterface*>{T->Kopfzelle(true, Ort.Spalte)}
           : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> TGitterteil::rowHeaderCells() const {
  auto* T = Gitter ? dynamic_cast<TGitterzugang*>(parent()) : nullptr;
  return T ? QList<QAccessibleInterface*>{T->Kopfzelle(false, Ort.Zeile)}
           : QList<QAccessibleInterface*>{};
}

}  // namespace

// Returns null for other classes, as QAccessible expects of a factory that isn't responsible. The
// cast relies on the class name matching the object.
QAccessibleInterface* NeuerGitterzugang(const QString& Klasse, QObject* Objekt) {
  if (Klasse == QLatin1String("TGitter")) return new TGitterzugang(static_cast<TGitter*>(Objekt));
  return nullptr;
}
