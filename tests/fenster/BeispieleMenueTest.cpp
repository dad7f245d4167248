/*
 * Triggers the example menu and the Euler path command in the main window and compares the two
 * list editors, the result text and the picture with expected values. Each test function gets a
 * window opened just before it and closed after it, also between the rows of a data table, so a
 * case must set up what it needs itself. The tests act through the menu actions and then read the
 * widgets; the recorder behind Anzeige shows whether a message or an error came up on the way.
 */
#include <QtTest>
#include <memory>

#include "Fensterprobe.h"
#include "dateien/Beispiele.h"
#include "graph/Listen.h"
#include "qt/Meldungstext.h"
#include "qt/Sprache.h"
#include "qt/Text.h"

// moc requires QObject to be the first base class; the second one brings the window, its actions
// and the recorded messages that the tests read.
class BeispieleMenueTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() { OeffneFenster(QSize(), TWarten::Nicht); }
  void cleanup() { SchliesseFenster(); }

  void eulerweg_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QString>("Text");
    // A and B have degree 3, so a path over all eight edges must run between them: it starts at A
    // with AC and ends at B with AB.
    QTest::newRow("Haus vom Nikolaus") << "A\nB\nC\nD\nE"
                                       << "AB\nBC\nCD\nDA\nAC\nBD\nCE\nDE"
                                       << "AC-CE-ED-DB-BC-CD-DA-AB-";
    QTest::newRow("Beispielgraph: der Eulerkreis") << "A\nB\nC\nD\nE\nF"
                                                   << "AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF"
                                                   << "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-";
    // Four nodes of odd degree are more than the two an Euler path allows, so the text names each
    // one with its degree.
    QTest::newRow("keiner, mit Grund")
        << "A\nB\nC\nD"
        << "AB\nAC\nAD"
        << "Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: A (3), B (1), C (1), D (1); "
           "erlaubt sind höchstens zwei.";
    QTest::newRow("ohne Kanten") << "A"
                                 << ""
                                 << "";
  }
  void eulerweg() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QString, Text);
    Fenster->M_Knoten->setPlainText(Knoten);
    Fenster->M_Kanten->setPlainText(Kanten);
    QCOMPARE(Befehl("MI_FindeEulerweg")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_3));
    Befehl("MI_FindeEulerweg")->trigger();
    QCOMPARE(Ergebnis(), Text);
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  void eulerwegMitAbgelehnterListe() {
    // Each of the 27 line breaks becomes the letter A plus a break, which gives 27 entries, one
    // above the limit.
    Fenster->M_Knoten->setPlainText(
        QString(27, QLatin1Char('\n')).replace(QLatin1Char('\n'), QStringLiteral("A\n")));
    Befehl("MI_FindeEulerweg")->trigger();
    QVERIFY(Ergebnis().isEmpty());
    QCOMPARE(Anzeige->Fehler.size(), 1);
    QVERIFY(Anzeige->Fehler.first().contains(QStringLiteral("höchstens 26 Knoten")));
  }

  void menueHatJedesBeispiel() {
    QStringList Titel;
    for (QAction* Eintrag : Fenster->MI_Beispiele->actions())
      Titel << Eintrag->text();
    QStringList Erwartet;
    for (const TBeispiel& B : Beispiele())
      Erwartet << Meldungstext(B.Titel);
    QCOMPARE(Titel, Erwartet);
    QVERIFY(Titel.contains(QStringLiteral("&Haus vom Nikolaus")));
    for (QAction* Eintrag : Fenster->MI_Beispiele->actions()) {
      QVERIFY(Eintrag->objectName().startsWith(QStringLiteral("MI_Beispiel_")));
      QVERIFY(!Eintrag->statusTip().isEmpty());
    }
  }

  // Ein Beispiel ersetzt beide Listen; Strg+Z nimmt es in jeder Liste als ein Schritt zurück.
  void beispielIstEinRueckgaengigSchritt_data() {
    QTest::addColumn<int>("Nummer");
    // A row carries only the index. The test uses it for the example table and for the menu
    // entries alike, so both must keep the same order.
    for (int i = 0; i < static_cast<int>(Beispiele().size()); ++i)
      QTest::newRow(Beispiele()[static_cast<std::size_t>(i)].Datei) << i;
  }
  void beispielIstEinRueckgaengigSchritt() {
    QFETCH(int, Nummer);
    const TBeispiel& B = Beispiele()[static_cast<std::size_t>(Nummer)];
    Fenster->M_Knoten->setPlainText(QStringLiteral("X\nY"));
    Fenster->M_Kanten->setPlainText(QStringLiteral("XY"));
    Fenster->M_Kanten->moveCursor(QTextCursor::End);
    Fenster->M_Kanten->insertPlainText(QStringLiteral("\nYX"));  // eigener Rückgängig-Schritt
    Fenster->MI_Beispiele->actions().at(Nummer)->trigger();
    const TGraph G = Beispielgraph(B);
    QCOMPARE(Fenster->M_Knoten->Zeilen(), AusLatin1(KnotenZeilen(G)));
    QCOMPARE(Fenster->M_Kanten->Zeilen(), AusLatin1(KantenZeilen(G, Dezimaltrenner())));
    // One undo per list must bring back the state before the example. For the edges that is XY and
    // YX, not XY alone, so the inserted line stays a step of its own.
    Fenster->M_Knoten->undo();
    Fenster->M_Kanten->undo();
    QCOMPARE(Fenster->M_Knoten->toPlainText(), QStringLiteral("X\nY"));
    QCOMPARE(Fenster->M_Kanten->toPlainText(), QStringLiteral("XY\nYX"));
    Fenster->M_Kanten->redo();
    QCOMPARE(Fenster->M_Kanten->Zeilen(), AusLatin1(KantenZeilen(G, Dezimaltrenner())));
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Das Haus steht als Haus da: die Spitze E oben, A und B unten; zurückgesetzt wieder der Kreis.
  void beispielInSeinerGestalt() {
    Befehl(QStringLiteral("MI_Beispiel_haus_vom_nikolaus"))->trigger();
    const TBildinhalt& Bild = Fenster->PB_Graph->Inhalt();
    // Places count from 1, so 5 is the fifth node, E. y grows downwards, hence the top of the
    // house has the smaller value.
    const TPunkt Spitze = Ort(Bild.Lage, Bild.Graph, 5);
    const TPunkt A = Ort(Bild.Lage, Bild.Graph, 1);
    const TPunkt B = Ort(Bild.Lage, Bild.Graph, 2);
    QVERIFY(Spitze.y < A.y && Spitze.y < B.y);
    QVERIFY(A.x < B.x);
    QCOMPARE(A.y, B.y);
    // Ein Beispiel ohne eigene Gestalt nimmt die des vorigen nicht mit.
    Befehl(QStringLiteral("MI_Beispiel_vollstaendig_k5"))->trigger();
    QVERIFY(Fenster->PB_Graph->Inhalt().Lage.Leer());
  }

  // Nach dem Beispiel sehen die Befehle seinen Graphen.
  void beispielUndBefehl() {
    Befehl(QStringLiteral("MI_Beispiel_koenigsberger_bruecken"))->trigger();
    Befehl(QStringLiteral("MI_FindeEulerweg"))->trigger();
    QCOMPARE(Ergebnis(), QStringLiteral("Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: K "
                                        "(5), N (3), S (3), L (3); erlaubt sind höchstens zwei."));
    Befehl(QStringLiteral("MI_Beispiel_petersen"))->trigger();
    Befehl(QStringLiteral("MI_Hamilton"))->trigger();
    // The Petersen graph is known to have no Hamiltonian cycle, and the answer of the Euler
    // command before it must be gone.
    QCOMPARE(Ergebnis(), QStringLiteral("Es gibt keinen Hamiltonkreis"));
  }
};

QTEST_MAIN(BeispieleMenueTest)
#include "BeispieleMenueTest.moc"
