#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include "qt/Memo.h"

// Läuft unter Xvfb mit der xcb-Plattform: nur dort ist die Zwischenablage nach dem Start
// wirklich leer, und nur dort stürzte Qt 6.4 beim Einfügen ab.
class EinfuegenX11Test : public QObject {
  Q_OBJECT

 private slots:
  void leereZwischenablageLaesstDenTextStehen() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TMemo Memo;
    Memo.setPlainText(QStringLiteral("A\nB\n"));
    Memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Memo));
    Memo.setFocus();
    QTest::keyClick(&Memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Memo.toPlainText(), QStringLiteral("A\nB\n"));

    // Danach fügt dasselbe Memo gewöhnlichen Text ein, als ein Rückgängig-Schritt.
    QGuiApplication::clipboard()->setText(QStringLiteral("CD\n"));
    QTest::keyClick(&Memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Memo.Zeilen(), (QStringList{"CD", "A", "B"}));
    Memo.undo();
    QCOMPARE(Memo.toPlainText(), QStringLiteral("A\nB\n"));
  }

  void datenOhneTextFuegenNichtsEin() {
    TMemo Memo;
    Memo.setPlainText(QStringLiteral("A"));
    auto* Bild = new QMimeData;
    Bild->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(Bild);
    Memo.paste();
    QCOMPARE(Memo.toPlainText(), QStringLiteral("A"));
  }
};

QTEST_MAIN(EinfuegenX11Test)
#include "EinfuegenX11Test.moc"
