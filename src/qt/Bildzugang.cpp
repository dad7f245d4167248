/*
 * Presents the drawing area to screen readers as a list whose items are the parts of the picture.
 * NeuerBildzugang creates a TBildzugang for the area, which makes a TBildteilzugang for a part
 * when it is first asked for and registers it with Qt under an id. Kinder maps kind and number of
 * a part to that id, so repeated queries return the same object. Positions in the list are worked
 * out afresh from Flaeche()->Teile(). When the area emits TeileNeuGeordnet, entries whose part is
 * gone are deleted.
 */
#include "Bildzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>

#include "qt/Graphbild.h"

namespace {

using TSchluessel = std::pair<int, int>;  // Art und Nummer eines Teils

TSchluessel Schluessel(TAuswahl A) {
  return {static_cast<int>(A.Art), A.Nummer};
}

// Ein Teil des Bildes. Es merkt sich nur, welcher Teil es ist; Name, Ort und Zustand fragt es
// jedes Mal die Fläche, so bleiben sie bei jedem Schritt aktuell.
class TBildteilzugang : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TBildteilzugang(TZeichenflaeche* F, TAuswahl A) : Flaeche(F), Teil(A) {}

  // False once the area is destroyed or the part no longer exists. A client may still hold the
  // object then, so the methods that read the part ask this first.
  bool isValid() const override { return Flaeche && Gibt(Flaeche->Teile(), Teil); }
  // Parts are not QObjects, which is why TBildzugang registers them by interface and manages their
  // ids itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Flaeche ? Flaeche->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return Flaeche ? QAccessible::queryAccessibleInterface(Flaeche) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return Flaeche->Teiltext(Teil);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // Rounds outwards, so the reported rectangle covers the part fully: an extent from 10.4 to
    // 20.6 becomes 10 to 21.
    const QRect Innen = Flaeche->Teilfeld(Teil).toAlignedRect();
    return {Flaeche->mapToGlobal(Innen.topLeft()), Innen.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State S;
    if (!isValid()) {
      S.invalid = true;
      return S;
    }
    // A part stays selected when the area loses the keyboard, but counts as focused only while the
    // area has it.
    const bool Gewaehlt = Flaeche->Auswahl() == Teil;
    S.focusable = true;
    S.selectable = true;
    S.selected = Gewaehlt;
    S.focused = Gewaehlt && Flaeche->hasFocus();
    S.invisible = !Flaeche->isVisible();
    return S;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return {QAccessibleActionInterface::setFocusAction(),
            QAccessibleActionInterface::showMenuAction()};
  }
  // Each action first focuses the area and selects this part, so the menu key arrives with the
  // right selection. A name other than showMenuAction stops at that.
  void doAction(const QString& Name) override {
    if (!isValid()) return;
    Flaeche->setFocus(Qt::OtherFocusReason);
    Flaeche->Waehle(Teil);
    if (Name == QAccessibleActionInterface::showMenuAction()) {
      QKeyEvent Menue(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
      // sendEvent returns only after the event has been handled, so an event on the stack is
      // enough.
      QCoreApplication::sendEvent(Flaeche, &Menue);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TZeichenflaeche> Flaeche;
  TAuswahl Teil;
};

class TBildzugang : public QAccessibleWidget {
 public:
  // Kein ObjectReorder, wenn sich die Teile ändern: Qt 6.4 schickt es über AT-SPI mit falscher
  // Signatur, Orca verwirft es. Die Teile sind Listenelemente, die niemand zwischenspeichert
  // (AT-SPI "transient"), und ihre Zahl fragt ein Bildschirmleser jedes Mal frisch ab.
  explicit TBildzugang(TZeichenflaeche* F)
      : QAccessibleWidget(F, QAccessible::List),
        Neuordnung(
            QObject::connect(F, &TZeichenflaeche::TeileNeuGeordnet, F, [this] { Aufraeumen(); })) {}
  // A copy would hold the same ids and connection, and both destructors would release them.
  TBildzugang(const TBildzugang&) = delete;
  TBildzugang& operator=(const TBildzugang&) = delete;
  ~TBildzugang() override {
    // The connection hangs on the area, which can outlive this object; left in place, the lambda
    // would call Aufraeumen on a dead this.
    QObject::disconnect(Neuordnung);
    for (const auto& [S, Id] : Kinder)
      QAccessible::deleteAccessibleInterface(Id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return Flaeche()->Beschreibung();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return Flaeche()->Teile().Summe(); }
  QAccessibleInterface* child(int i) const override {
    const TAuswahl A = TeilAnStelle(Flaeche()->Teile(), i);
    if (A.Leer()) return nullptr;
    const auto Da = Kinder.find(Schluessel(A));
    if (Da != Kinder.end()) return QAccessible::accessibleInterface(Da->second);
    auto* Neu = new TBildteilzugang(Flaeche(), A);
    // Registering hands ownership to Qt's cache; from then on the object is released through its
    // id, not with delete.
    Kinder[Schluessel(A)] = QAccessible::registerAccessibleInterface(Neu);
    return Neu;
  }
  // Compares with the objects handed out so far. The stored key is turned back into a part,
  // because its position may have changed since; an unknown object gives -1.
  int indexOfChild(const QAccessibleInterface* Kind) const override {
    for (const auto& [S, Id] : Kinder) {
      if (QAccessible::accessibleInterface(Id) == Kind)
        return Stelle(Flaeche()->Teile(), {static_cast<TTeilart>(S.first), S.second});
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (!Flaeche()->hasFocus()) return nullptr;
    // A negative position means that no part is selected, and the focus then belongs to no child.
    const int i = Stelle(Flaeche()->Teile(), Flaeche()->Auswahl());
    return i >= 0 ? child(i) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int i =
        Stelle(Flaeche()->Teile(), Flaeche()->TeilAn(Flaeche()->mapFromGlobal(QPoint(x, y))));
    return i >= 0 ? child(i) : nullptr;
  }
  QStringList actionNames() const override { return {}; }

  // Teile, die es nicht mehr gibt, verlieren ihre Beschreibung.
  void Aufraeumen() {
    const TTeilzahlen Z = Flaeche()->Teile();
    for (auto i = Kinder.begin(); i != Kinder.end();) {
      if (Gibt(Z, {static_cast<TTeilart>(i->first.first), i->first.second})) {
        ++i;
      } else {
        // The id is read from the entry, so the interface goes first; erase then returns the next
        // valid iterator.
        QAccessible::deleteAccessibleInterface(i->second);
        i = Kinder.erase(i);
      }
    }
  }

 private:
  [[nodiscard]] TZeichenflaeche* Flaeche() const { return static_cast<TZeichenflaeche*>(widget()); }

  // Mutable because child() is const in Qt's interface but fills this map on demand.
  mutable std::map<TSchluessel, QAccessible::Id> Kinder;
  QMetaObject::Connection Neuordnung;
};

}  // namespace

QAccessibleInterface* NeuerBildzugang(const QString& Klasse, QObject* Objekt) {
  // The class name is what justifies the cast below. For other classes nullptr lets Qt go on to
  // its other factories.
  if (Klasse == QLatin1String("TZeichenflaeche"))
    return new TBildzugang(static_cast<TZeichenflaeche*>(Objekt));
  return nullptr;
}
