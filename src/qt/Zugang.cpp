/*
 * Gives screen readers descriptions of the program's own widgets. RichteZugangEin hands Fabrik to
 * Qt, which then calls it with a class name and an object when it needs a description; Fabrik
 * picks the matching class or asks the image and grid factories. The descriptions here store
 * nothing themselves: each query reads the widget's present state, and actions or new values go
 * straight back to the widget.
 */
#include "Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

#include "qt/Ansage.h"
#include "qt/Bedienung.h"
#include "qt/Bildzugang.h"
#include "qt/Gitterzugang.h"

namespace {

// Die Ansage: ihr Name ist, was zuletzt angesagt wurde. Unsichtbar ist sie nie, sonst überginge
// der Bildschirmleser ihr Erscheinen.
class TAnsagezugang : public QAccessibleWidget {
 public:
  explicit TAnsagezugang(TAnsage* A) : QAccessibleWidget(A, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TAnsage*>(widget())->Gesagt();
    return {};
  }
  // Starts from an empty state, not from the base class's, which would report an unshown widget as
  // invisible. Only a hidden top-level window sets the flag.
  QAccessible::State state() const override {
    QAccessible::State S;
    S.invisible = widget()->window()->isHidden();
    return S;
  }
  QStringList actionNames() const override { return {}; }
};

class TUmschaltzugang : public QAccessibleWidget {
 public:
  explicit TUmschaltzugang(TUmschaltknopf* K) : QAccessibleWidget(K, QAccessible::PushButton) {}

  QString text(QAccessible::Text t) const override {
    const QString Text = QAccessibleWidget::text(t);
    // A name from the base class wins; the button's caption steps in only when that name is empty.
    if (t == QAccessible::Name && Text.isEmpty()) return Knopf()->text();
    return Text;
  }
  QAccessible::State state() const override {
    QAccessible::State S = QAccessibleWidget::state();
    S.checkable = true;
    S.checked = Knopf()->isChecked();
    return S;
  }
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
  }
  void doAction(const QString& Name) override {
    // Toggle and press both end in click(), so the button reacts as it does to the mouse. A
    // disabled button or an unlisted action name does nothing.
    if (Knopf()->isEnabled() && actionNames().contains(Name)) Knopf()->click();
  }

 private:
  [[nodiscard]] TUmschaltknopf* Knopf() const { return static_cast<TUmschaltknopf*>(widget()); }
};

class TReglerzugang : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TReglerzugang(TSprechenderRegler* R) : QAccessibleWidget(R, QAccessible::Slider) {}

  // The cast to the value interface must happen before the pointer becomes void*: with two base
  // classes that part lies at another address than the object's start, and the caller casts the
  // void* back unseen.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Regler()->Wortlaut(Regler()->value());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Regler()->Wert(Regler()->value()); }
  // Wert turns a slider position into the value read out, Stellung turns such a value back into a
  // position. setValue then keeps it between minimum and maximum.
  void setCurrentValue(const QVariant& Wert) override {
    Regler()->setValue(Regler()->Stellung(Wert.toDouble()));
  }
  QVariant maximumValue() const override { return Regler()->Wert(Regler()->maximum()); }
  QVariant minimumValue() const override { return Regler()->Wert(Regler()->minimum()); }
  QVariant minimumStepSize() const override { return 0.0; }
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::increaseAction(),
            QAccessibleActionInterface::decreaseAction()};
  }
  void doAction(const QString& Name) override {
    if (Name == QAccessibleActionInterface::increaseAction())
      Regler()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (Name == QAccessibleActionInterface::decreaseAction())
      Regler()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  }

 private:
  [[nodiscard]] TSprechenderRegler* Regler() const {
    return static_cast<TSprechenderRegler*>(widget());
  }
};

// Ein Text zum Lesen: Name und Textschnittstelle zeigen denselben Satz, die Markierung ist die
// des Labels.
class TLesetextzugang : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TLesetextzugang(TLesetext* L) : QAccessibleWidget(L, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Label()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {}; }

  // Qt expects the end as the offset behind the last character: a selection starting at 4 with 3
  // characters gives 4 and 7. Without a selection, or for an index other than 0, both stay 0.
  void selection(int i, int* Anfang, int* Ende) const override {
    *Anfang = *Ende = 0;
    if (i != 0 || !Label()->hasSelectedText()) return;
    *Anfang = Label()->selectionStart();
    *Ende = *Anfang + static_cast<int>(Label()->selectedText().size());
  }
  int selectionCount() const override { return Label()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Anfang, int Ende) override { setSelection(0, Anfang, Ende); }
  void removeSelection(int) override { Label()->setSelection(0, 0); }
  // The label wants a length, not an end: 4 and 7 become start 4, length 3. An end before the
  // start gives length 0. The index is ignored, as a label has one selection at most.
  void setSelection(int, int Anfang, int Ende) override {
    Label()->setSelection(Anfang, std::max(0, Ende - Anfang));
  }
  int cursorPosition() const override {
    return Label()->hasSelectedText() ? Label()->selectionStart() : 0;
  }
  void setCursorPosition(int) override {}
  QString text(int Anfang, int Ende) const override {
    return Label()->text().mid(Anfang, std::max(0, Ende - Anfang));
  }
  int characterCount() const override { return static_cast<int>(Label()->text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int Stelle, int* Anfang, int* Ende) const override {
    *Anfang = *Ende = Stelle;
    return {};
  }

 private:
  [[nodiscard]] TLesetext* Label() const { return static_cast<TLesetext*>(widget()); }
};

// Qt asks with the object's own class name first and then with those of its base classes, so
// derived widgets are found too. Qt takes ownership of the returned object; nullptr lets it go on
// searching.
QAccessibleInterface* Fabrik(const QString& Klasse, QObject* Objekt) {
  if (Klasse == QLatin1String("TAnsage")) return new TAnsagezugang(static_cast<TAnsage*>(Objekt));
  if (Klasse == QLatin1String("TUmschaltknopf"))
    return new TUmschaltzugang(static_cast<TUmschaltknopf*>(Objekt));
  if (Klasse == QLatin1String("TSprechenderRegler"))
    return new TReglerzugang(static_cast<TSprechenderRegler*>(Objekt));
  if (Klasse == QLatin1String("TLesetext"))
    return new TLesetextzugang(static_cast<TLesetext*>(Objekt));
  if (QAccessibleInterface* Bild = NeuerBildzugang(Klasse, Objekt)) return Bild;
  if (QAccessibleInterface* Gitter = NeuerGitterzugang(Klasse, Objekt)) return Gitter;
  return nullptr;
}

}  // namespace

void RichteZugangEin() {
  static bool Eingerichtet = false;
  // Without an application the flag stays false, so a later call can still install the factory.
  if (Eingerichtet || QCoreApplication::instance() == nullptr) return;
  Eingerichtet = true;
  QAccessible::installFactory(Fabrik);
}
