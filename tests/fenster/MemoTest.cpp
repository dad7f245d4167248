/*
 * Checks the limits on pasted text in two stages. A data table first drives the static
 * TMemo::Einfuegbar with texts at and just beyond each limit, then a real paste through the
 * clipboard shows that the widget applies the same cut, signals it and can undo it.
 */
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "qt/Memo.h"

// Die Listen brechen nicht um, und ein Einfügen übernimmt höchstens 1000 Zeilen zu je 1000
// Zeichen: eine lange Zeile ließ sonst jeden Tastendruck Sekunden dauern.
class MemoTest : public QObject {
  Q_OBJECT

  static QString Zeilen(int Anzahl, const QString& Zeile, const QString& Trenner = "\n") {
    QString Text;
    // The separator also follows the last line, so 1000 lines end in a newline and must still
    // count as 1000, not 1001.
    for (int i = 0; i < Anzahl; ++i)
      Text += Zeile + Trenner;
    return Text;
  }

 private slots:
  void einfuegbar_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Ergebnis");
    QTest::addColumn<bool>("Gekuerzt");
    const QString Tausend(1000, QLatin1Char('x'));
    QTest::newRow("kurz") << "AB\nCD"
                          << "AB\nCD" << false;
    QTest::newRow("1000 Zeichen") << Tausend << Tausend << false;
    QTest::newRow("1001 Zeichen") << Tausend + "y" << Tausend << true;
    QTest::newRow("lange Zeile mitten drin") << "AB\n" + Tausend + "yyy\nCD\n"
                                             << "AB\n" + Tausend + "\nCD\n"
                                             << true;
    // The line end does not count towards the length: only the "y" goes, and CR LF survives
    // unchanged.
    QTest::newRow("CR LF") << "AB\r\n" + Tausend + "y\r\n"
                           << "AB\r\n" + Tausend + "\r\n"
                           << true;
    // U+2028 ends a line too, so "AB" and the long part are measured separately.
    QTest::newRow("Zeilentrenner") << QString("AB") + QChar::LineSeparator + Tausend + "y"
                                   << QString("AB") + QChar::LineSeparator + Tausend << true;
    QTest::newRow("1000 Zeilen") << Zeilen(1000, "AB") << Zeilen(1000, "AB") << false;
    // When lines are dropped, the thousandth one loses its separator: 999 complete lines plus a
    // bare "AB" remain.
    QTest::newRow("1001 Zeilen") << Zeilen(1001, "AB") << Zeilen(999, "AB") + "AB" << true;
    QTest::newRow("10 MB in einer Zeile")
        << QString(10 << 20, QLatin1Char('A')) << QString(1000, QLatin1Char('A')) << true;
    // 999 newlines delimit 1000 empty lines, which is exactly the limit.
    QTest::newRow("10 MB Leerzeilen")
        << QString(10 << 20, QLatin1Char('\n')) << QString(999, QLatin1Char('\n')) << true;
  }
  void einfuegbar() {
    QFETCH(QString, Text);
    QFETCH(QString, Ergebnis);
    QFETCH(bool, Gekuerzt);
    // Starts as the opposite of the expected value, so Einfuegbar must write the flag in both
    // cases to pass.
    bool Ist = !Gekuerzt;
    QCOMPARE(TMemo::Einfuegbar(Text, Ist), Ergebnis);
    QCOMPARE(Ist, Gekuerzt);
  }

  // Strg+V fügt gekürzt ein, als ein Rückgängig-Schritt, und meldet das Kürzen.
  void einfuegenKuerztUndMeldet() {
    TMemo Memo;
    Memo.setPlainText(QStringLiteral("A\n"));
    Memo.moveCursor(QTextCursor::End);
    QCOMPARE(Memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    QSignalSpy Hinweise(&Memo, &TMemo::EinfuegenGekuerzt);
    QGuiApplication::clipboard()->setText(QStringLiteral("BC") + QString(300000, QLatin1Char('x')) +
                                          QStringLiteral("\nD\n"));
    Memo.paste();
    // The paste begins in the empty second line, giving "A", the long line and "D"; the final
    // newline adds no line. The long line had 300002 characters and keeps 1000.
    QCOMPARE(Memo.ZeilenAnzahl(), 3);
    QCOMPARE(Memo.Zeilen().at(1).size(), 1000);
    QVERIFY(Memo.Zeilen().at(1).startsWith(QStringLiteral("BCxx")));
    QCOMPARE(Memo.Zeilen().at(2), QStringLiteral("D"));
    QCOMPARE(Hinweise.size(), 1);
    QVERIFY(Hinweise.at(0).at(0).toString().contains(QStringLiteral("höchstens 1000 Zeilen")));
    // A single undo must restore the text, so the paste may not be split into several steps.
    Memo.undo();
    QCOMPARE(Memo.toPlainText(), QStringLiteral("A\n"));

    QGuiApplication::clipboard()->setText(QStringLiteral("EF\n"));
    Memo.paste();
    QCOMPARE(Hinweise.size(), 1);  // nichts gekürzt, nichts gemeldet
  }
};

QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
