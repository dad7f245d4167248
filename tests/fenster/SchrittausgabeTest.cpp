/*
 * Checks the step-by-step text of the graph analyses, first by calling Schritttext directly and
 * then by running the built program as a child process. For the direct check, Aus turns short
 * strings into a graph and the whole text is compared. For the program, each method writes a graph
 * file into its own temporary folder, starts the binary that Programm locates, and compares exit
 * code, stdout and stderr. Methods ending in _data fill a table, and Qt Test runs the method of
 * the same name once per row. No state is shared between methods, but the program must have been
 * built before the tests run.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include "Graphen.h"
#include "graph/Listen.h"
#include "qt/Schrittausgabe.h"
#include "qt/Text.h"

namespace {

// Builds a graph from space-separated names, so "A B C" and "AB BC" give three nodes and two
// edges.
TGraph Aus(const QString& Knoten, const QString& Kanten) {
  // SkipEmptyParts matters for the row without edges: splitting "" would otherwise give one empty
  // entry, which would be passed on as an edge line.
  return GraphAusZeilen(AlsEingabe(Knoten.split(QLatin1Char(' '), Qt::SkipEmptyParts)),
                        AlsEingabe(Kanten.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
}

// Das gebaute Programm liegt neben dem Ordner der Prüfungen.
QString Programm() {
  // Relative to the test binary, not to the current directory, so the tests can be started from
  // anywhere. It needs a live application object.
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../graphen");
}

}  // namespace

class SchrittausgabeTest : public QObject {
  Q_OBJECT

 private slots:
  // Column names and types must match the QFETCH calls in ausgabe. Plain literals arrive as
  // QString, which is why Art is wrapped in QByteArray explicitly.
  void ausgabe_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QByteArray>("Art");
    QTest::addColumn<QString>("Text");
    // The degrees are A 1, B 2, C 1: exactly two odd nodes, so a trail exists but no circuit.
    QTest::newRow("Eulerweg") << "A B C"
                              << "AB BC" << QByteArray("eulerweg")
                              << QString::fromUtf8(
                                     "1. Zuerst die Prüfung: Genau A und C haben ungeraden Grad, "
                                     "und alle Kanten hängen zusammen, also gibt es einen "
                                     "Eulerweg von A nach C.\n"
                                     "2. Gedacht kommt eine Hilfskante von C nach A dazu und "
                                     "steht als erster Schritt im Weg: So haben alle Knoten "
                                     "geraden Grad, und es geht weiter wie beim Eulerkreis. Der "
                                     "Weg steht in A; von den freien Kanten nimmt er jeweils die "
                                     "letzte der Liste.\n"
                                     "3. Von A über AB nach B.\n"
                                     "4. Von B über BC nach C.\n"
                                     "5. Alle Kanten sind benutzt. Die Hilfskante [CA] fällt weg: "
                                     "Der Eulerweg beginnt hinter ihr in A und endet vor ihr in "
                                     "C.\n"
                                     "Ergebnis: AB-BC-\n"
                                     "Begründung: Genau A und C haben ungeraden Grad, und alle "
                                     "Kanten hängen zusammen: Der Eulerweg beginnt in A und endet "
                                     "in C.\n");
    // Die Adjazenzmatrix zeigt keine Meldung; nach "Ergebnis:" folgen die Zeilen des Gitters.
    QTest::newRow("Adjazenzmatrix")
        << "A B C"
        << "AB BC" << QByteArray("adjazenzmatrix")
        << QString::fromUtf8(
               "1. Alle Einträge beginnen mit 0. Jede Kantenzeile setzt die Einträge ihrer beiden "
               "Knoten auf 1, in beiden Richtungen.\n"
               "2. Kante AB setzt [A, B], [B, A] auf 1.\n"
               "3. Kante BC setzt [B, C], [C, B] auf 1.\n"
               "4. Alle Kantenzeilen sind eingetragen; jeder andere Eintrag bleibt 0. Das Gitter "
               "zeigt die Zeilen und Spalten der Knoten der Liste.\n"
               "Ergebnis:\n"
               "   A B C\n"
               "A: 0 1 0\n"
               "B: 1 0 1\n"
               "C: 0 1 0\n");
    // Ohne Ja/Nein-Frage keine Begründung; das Ergebnis ist der Text der Meldung samt ", ".
    QTest::newRow("Tiefensuche ohne Kanten")
        << "A B"
        << "" << QByteArray("tiefensuche")
        << QString::fromUtf8(
               "1. Neuer Baum ab A, dem ersten unbesuchten Knoten: A ist besucht und kommt auf "
               "den Stapel.\n"
               "2. A hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen; der Stapel "
               "ist leer, der Baum ab A ist fertig.\n"
               "3. Neuer Baum ab B, dem ersten unbesuchten Knoten: B ist besucht und kommt auf "
               "den Stapel.\n"
               "4. B hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen; der Stapel "
               "ist leer, der Baum ab B ist fertig.\n"
               "5. Alle Knoten sind besucht. Baumkanten in ihrer Folge: –.\n"
               "Ergebnis:\n");
    // The missing circuit is settled before any search: A touches only AB. C has a single
    // neighbour too, but the expected text names just A.
    QTest::newRow("Hamilton ohne Kreis")
        << "A B C"
        << "AB BC" << QByteArray("hamilton")
        << QString::fromUtf8(
               "1. Vor der Suche: A hat nur einen Nachbarn, B; ein Hamiltonkreis braucht an jedem "
               "Knoten zwei verschiedene.\n"
               "2. Damit steht ohne Suche fest: Es gibt keinen Hamiltonkreis.\n"
               "Ergebnis: Es gibt keinen Hamiltonkreis\n"
               "Begründung: A hat nur einen Nachbarn, B. Ein Hamiltonkreis erreicht jeden Knoten "
               "über eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; "
               "Schlingen und Mehrfachkanten helfen dabei nicht.\n");
  }
  void ausgabe() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QByteArray, Art);
    QFETCH(QString, Text);
    // Compares the complete text, so numbering, line breaks and the final newline count as well.
    QCOMPARE(Schritttext(Aus(Knoten, Kanten), TArt(Art.constData())), Text);
  }

  // Das Programm selbst: ohne Fenster, Rückgabe 0 und die Zeilen auf stdout, oder 1 und die
  // deutsche Meldung auf stderr, ohne etwas auf stdout.
  void befehlszeile_data() {
    // DATEI and FEHLT are placeholders: the temporary folder exists only while a row runs, so
    // befehlszeile puts in the real paths.
    QTest::addColumn<QStringList>("Argumente");
    QTest::addColumn<int>("Rueckgabe");
    QTest::addColumn<QString>("Ausgabe");  // Anfang von stdout, bzw. Teil von stderr
    // In the triangle AB, BC, CA, node A lies on AB and CA, hence degree 2.
    QTest::newRow("existenz") << QStringList{"--steps", "existenz", "DATEI"} << 0
                              << QString::fromUtf8("1. A hat Grad 2: gerade.\n");
    QTest::newRow("eulerweg") << QStringList{"--steps", "eulerweg", "DATEI"} << 0
                              << QString::fromUtf8("1. Zuerst die Prüfung: Alle Knoten");
    QTest::newRow("fehlende Datei") << QStringList{"--steps", "hamilton", "FEHLT"} << 1
                                    << QStringLiteral("graphen: Datei nicht gefunden.");
    // The file is valid here, so the name of the analysis is the only thing wrong.
    QTest::newRow("unbekannte Analyse")
        << QStringList{"--steps", "eulerpfad", "DATEI"} << 1
        << QString::fromUtf8(
               "Unbekannte Analyse »eulerpfad«; bekannt sind: existenz, "
               "eulerkreis, eulerweg, brieftraeger, adjazenzmatrix");
    QTest::newRow("ohne Datei") << QStringList{"--steps", "hamilton"} << 1
                                << QStringLiteral("Es fehlt die GRAPHDATEI");
  }
  void befehlszeile() {
    QFETCH(QStringList, Argumente);
    QFETCH(int, Rueckgabe);
    QFETCH(QString, Ausgabe);
    QTemporaryDir Ordner;
    QFile Datei(Ordner.filePath(QStringLiteral("dreieck.txt")));
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    // Layout: number of nodes, their names, a line of dashes, number of edges, the edges. This
    // file has CRLF line ends.
    Datei.write("3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB\r\nBC\r\nCA\r\n");
    // Closing flushes the buffer; the child process must find the complete file.
    Datei.close();
    // Replaces the text wherever it occurs inside an argument, so no other argument in the table
    // may contain a placeholder. QFETCH made a copy, so the row itself stays unchanged.
    Argumente.replaceInStrings(QStringLiteral("DATEI"), Datei.fileName());
    // x.txt is never created, which makes this the missing file.
    Argumente.replaceInStrings(QStringLiteral("FEHLT"), Ordner.filePath(QStringLiteral("x.txt")));
    // Reports the path if the program was not built; otherwise only the wait below would fail,
    // without saying why.
    QVERIFY2(QFile::exists(Programm()), qPrintable(Programm()));
    QProcess Lauf;
    Lauf.start(Programm(), Argumente);
    // Also false if the process could not start, not just after 20 seconds.
    QVERIFY(Lauf.waitForFinished(20000));
    // Hides the function Aus within this method.
    const QString Aus = QString::fromUtf8(Lauf.readAllStandardOutput());
    const QString Fehler = QString::fromUtf8(Lauf.readAllStandardError());
    // Checked first because the exit code means nothing after a crash.
    QCOMPARE(Lauf.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Lauf.exitCode(), Rueckgabe);
    if (Rueckgabe == 0) {
      QVERIFY2(Aus.startsWith(Ausgabe), qPrintable(Aus));
      // One alternative for each successful row. The trail takes the last free edge in the list
      // each time: from A over CA to C, over BC to B, over AB back to A, giving AC-CB-BA-.
      QVERIFY(Aus.contains(QStringLiteral("\nErgebnis: Ja, es gibt einen Eulerkreis!\n")) ||
              Aus.contains(QStringLiteral("\nErgebnis: AC-CB-BA-\n")));
      QVERIFY(Aus.contains(QString::fromUtf8("\nBegründung: ")));
      QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));
    } else {
      QVERIFY2(Fehler.contains(Ausgabe), qPrintable(Fehler));
      QVERIFY(Aus.isEmpty());
    }
  }

  // Was der Leser einer Kantenzeile übergeht, sagt jeder Befehl auf stderr, --json auch in
  // "hinweise"; ein Fehler ist es nicht.
  void dateihinweise_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::newRow("steps") << QStringList{"--steps", "gewichtsmatrix", "DATEI"};
    QTest::newRow("json") << QStringList{"--steps", "dijkstra", "--json", "DATEI"};
    QTest::newRow("export") << QStringList{"--export", "BILD", "DATEI"};
  }
  void dateihinweise() {
    QFETCH(QStringList, Argumente);
    QTemporaryDir Ordner;
    QFile Datei(Ordner.filePath(QStringLiteral("rest.txt")));
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    Datei.write(
        "3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB 1e9\r\nBC 2\r\nCA "
        "0,0001\r\n");
    Datei.close();
    Argumente.replaceInStrings(QStringLiteral("DATEI"), Datei.fileName());
    Argumente.replaceInStrings(QStringLiteral("BILD"), Ordner.filePath(QStringLiteral("b.svg")));
    QProcess Lauf;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    // Changes only the copy handed to the child; the environment of the test itself stays as it
    // is.
    Umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    Lauf.setProcessEnvironment(Umgebung);
    Lauf.start(Programm(), Argumente);
    QVERIFY(Lauf.waitForFinished(20000));
    QCOMPARE(Lauf.exitCode(), 0);
    // Kept without prefix and full stop, because stderr adds both while the JSON output holds the
    // bare sentence.
    const QStringList Hinweise{
        QString::fromUtf8("Zeile 7 der Datei: »AB 1e9«: »1e9« ist keine Zahl, die ein Gewicht "
                          "sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1"),
        QString::fromUtf8("Zeile 9 der Datei: »CA 0,0001«: ein Gewicht hat höchstens drei "
                          "Nachkommastellen; die Kante wiegt 1")};
    // Equality, not contains: the hints must come in file order and nothing else may appear on
    // stderr.
    QCOMPARE(QString::fromUtf8(Lauf.readAllStandardError()),
             QStringLiteral("graphen: Hinweis: ") + Hinweise[0] +
                 QStringLiteral(".\ngraphen: Hinweis: ") + Hinweise[1] + QStringLiteral(".\n"));
    const QString Aus = QString::fromUtf8(Lauf.readAllStandardOutput());
    if (Argumente.contains(QStringLiteral("--json"))) {
      // The closing "]}" also requires "hinweise" to be the last entry of the object. The
      // sentences contain no quotes or backslashes, so they appear in the JSON unescaped.
      QVERIFY2(Aus.contains(QStringLiteral("\"hinweise\":[\"") + Hinweise[0] +
                            QStringLiteral("\",\"") + Hinweise[1] + QStringLiteral("\"]}")),
               qPrintable(Aus));
    }
  }

  // Eine volle Platte verliert keine Zeile stillschweigend: Rückgabe 1 mit Meldung.
  void ausgabeLaesstSichNichtSchreiben() {
    // /dev/full can be opened like a file, but writing to it fails with "no space left". Systems
    // without it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("kein /dev/full");
    QTemporaryDir Ordner;
    QFile Datei(Ordner.filePath(QStringLiteral("k.txt")));
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    Datei.write("2\nA\nB\n---------------------\n1\nAB\n");
    Datei.close();
    QProcess Lauf;
    // Must be set before start. Only stdout is redirected, so the message on stderr can still be
    // read.
    Lauf.setStandardOutputFile(QStringLiteral("/dev/full"));
    Lauf.start(Programm(),
               {QStringLiteral("--steps"), QStringLiteral("tiefensuche"), Datei.fileName()});
    QVERIFY(Lauf.waitForFinished(20000));
    QCOMPARE(Lauf.exitCode(), 1);
    QVERIFY(QString::fromUtf8(Lauf.readAllStandardError())
                .contains(QString::fromUtf8("Die Schritte ließen sich nicht ausgeben")));
  }
};

// Creates the application object that Programm relies on, then runs the private slots.
QTEST_MAIN(SchrittausgabeTest)
#include "SchrittausgabeTest.moc"
