#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "Fensterprobe.h"

// Das Ergebnis eines Befehls steht über dem Bild, wie in der Seite: kein Fenster, kein Klick,
// kein verdeckter Knoten; markierbar, kopierbar, am Beamer lesbar, für Bildschirmleser
// angesagt. Als Meldung gibt es es nur noch, wer es so will.
class ErgebnisTest : public QObject, protected TFensterprobe {
  Q_OBJECT

  TErgebnisleiste* Streifen() const { return Fenster->PB_Graph->Ergebnistext(); }
  // Wo ein Teil auf dem Schirm steht, nachdem das Fenster sein Layout nachgezogen hat.
  static QRect Global(const QWidget* W) {
    QApplication::processEvents();
    return {W->mapToGlobal(QPoint(0, 0)), W->size()};
  }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() { OeffneFenster(QSize(1100, 720)); }
  void cleanup() { SchliesseFenster(); }

  // Königsberg: der Grad 5 von K; Dijkstra: die Tafel und der Knoten E.
  void ueberDemBildOhneMeldung_data() {
    QTest::addColumn<QString>("Beispiel");
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Anfang");
    QTest::newRow("Königsberg") << "MI_Beispiel_koenigsberger_bruecken"
                                << "MI_ExistenzEulerkreis"
                                << "Nein, es gibt keinen Eulerkreis!";
    QTest::newRow("Dijkstra") << "MI_Beispiel_stadtplan"
                              << "MI_Dijkstra"
                              << "Kürzeste Wege ab A";
  }
  void ueberDemBildOhneMeldung() {
    QFETCH(QString, Beispiel);
    QFETCH(QString, Befehl);
    QFETCH(QString, Anfang);
    this->Befehl(Beispiel)->trigger();
    const QRect Bild = Global(Flaeche());
    this->Befehl(Befehl)->trigger();

    QVERIFY2(Ergebnis().startsWith(Anfang), qPrintable(Ergebnis()));
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Streifen()->isVisible());
    // Darüber, nie darauf; der ganze Text ist zu lesen.
    QVERIFY(Global(Streifen()).bottom() < Global(Flaeche()).top());
    const TLesetext* Text = Streifen()->LB_Ergebnis;
    QVERIFY(Text->heightForWidth(Text->width()) <= Text->visibleRegion().boundingRect().height());
    // Zwei Zeilen hält der Streifen immer frei: passt das Ergebnis hinein, rückt das Bild nicht.
    if (Text->heightForWidth(Text->width()) <= 2 * Text->fontMetrics().lineSpacing() + 2)
      QCOMPARE(Global(Flaeche()).top(), Bild.top());
  }

  void markierbarKopierbarUndLesbar() {
    Befehl("MI_FindeEulerkreis")->trigger();
    TLesetext* Text = Streifen()->LB_Ergebnis;
    QVERIFY(Text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(Text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(Text->focusPolicy() & Qt::TabFocus);
    Text->setFocus();
    Text->setSelection(0, static_cast<int>(Ergebnis().size()));
    QTest::keyClick(Text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Ergebnis());
    // Größer als die übrige Schrift, und mit der Ansicht wächst er mit.
    const double Grund = QApplication::font().pointSizeF();
    QVERIFY(Text->font().pointSizeF() >= 1.19 * Grund);
    Fenster->Ansicht->Groesser();
    Fenster->Ansicht->Groesser();
    QVERIFY(Text->font().pointSizeF() >= 1.19 * 1.25 * Grund);
    Fenster->Ansicht->Normal();
  }

  // × und ein anderer Graph nehmen das Ergebnis; der Platz bleibt, das Bild springt nicht.
  void gehtOhneSprung() {
    Befehl("MI_Tiefensuche")->trigger();
    const QRect Bild = Global(Flaeche());
    QVERIFY(Streifen()->BT_Schliessen->isVisible());
    QTest::mouseClick(Streifen()->BT_Schliessen, Qt::LeftButton);
    QCOMPARE(Ergebnis(), QString());
    QVERIFY(!Streifen()->BT_Schliessen->isVisible());
    QCOMPARE(Global(Flaeche()).top(), Bild.top());
    Befehl("MI_Tiefensuche")->trigger();
    QVERIFY(!Ergebnis().isEmpty());
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AF"));
    QCOMPARE(Ergebnis(), QString());
    QCOMPARE(Global(Flaeche()).top(), Bild.top());
  }

  // Ein Bildschirmleser hört es, ohne dass der Fokus springt; den Weg als Folge der Knoten.
  void wirdAngesagt() {
    QWidget* Vorher = QApplication::focusWidget();
    Befehl("MI_FindeEulerkreis")->trigger();
    QTRY_VERIFY(!Streifen()->Ansage()->Wartet());
    QVERIFY(Streifen()->Ansage()->Gesagt().startsWith(QStringLiteral("A, ")));
    QCOMPARE(Streifen()->LB_Ergebnis->accessibleDescription(), Streifen()->Ansage()->Gesagt());
    QCOMPARE(QApplication::focusWidget(), Vorher);
  }

  // "Ergebnis als Meldung": dazu das Meldungsfenster wie früher; die Wahl bleibt gemerkt.
  void alsMeldungAufWunsch() {
    QAction* Wahl = Befehl("MI_ErgebnisAlsMeldung");
    QVERIFY(Wahl->isCheckable() && !Wahl->isChecked());
    Wahl->setChecked(true);
    Befehl("MI_ExistenzEulerkreis")->trigger();
    QCOMPARE(Anzeige->Meldungen, QStringList{"Ja, es gibt einen Eulerkreis!"});
    QCOMPARE(Ergebnis(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
    Fenster.reset();
    Fenster = std::make_unique<TForm1>(*Anzeige);
    QVERIFY(Befehl("MI_ErgebnisAlsMeldung")->isChecked());
  }
};

QTEST_MAIN(ErgebnisTest)
#include "ErgebnisTest.moc"
