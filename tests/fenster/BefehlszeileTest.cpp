#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "Analysetafel.h"
#include "Graphen.h"

// Das fertige Programm, wie es ein Lehrer in der Konsole aufruft, ohne Bildschirm.
class BefehlszeileTest : public QObject {
  Q_OBJECT

  struct TLauf {
    int Status = -1;
    QString Aus;
    QString Fehler;
  };

  static TLauf Starte(const QStringList& Argumente) {
    QProcess Programm;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.remove(QStringLiteral("DISPLAY"));
    Umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    Programm.setProcessEnvironment(Umgebung);
    Programm.start(QStringLiteral(GRAPHEN_PROGRAMM), Argumente);
    if (!Programm.waitForFinished(20000)) {
      Programm.kill();
      return {};
    }
    return {Programm.exitStatus() == QProcess::NormalExit ? Programm.exitCode() : -1,
            QString::fromUtf8(Programm.readAllStandardOutput()),
            QString::fromUtf8(Programm.readAllStandardError())};
  }

 private slots:
  void version() {
    const TLauf L = Starte({QStringLiteral("--version")});
    QCOMPARE(L.Status, 0);
    QVERIFY2(L.Aus.startsWith(QStringLiteral("Graphen ")), qPrintable(L.Aus));
  }

  // Qts eigene Optionen nimmt QApplication; die Prüfung der Befehlszeile lässt sie durch.
  void qtOptionenBleibenErlaubt_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::newRow("style") << QStringList{"-style", "Fusion", "--version"};
    QTest::newRow("platform") << QStringList{"-platform", "offscreen", "--version"};
    QTest::newRow("reverse") << QStringList{"-reverse", "-v"};
  }
  void qtOptionenBleibenErlaubt() {
    QFETCH(QStringList, Argumente);
    const TLauf L = Starte(Argumente);
    QCOMPARE(L.Status, 0);
    QVERIFY2(L.Aus.startsWith(QStringLiteral("Graphen ")), qPrintable(L.Aus + L.Fehler));
  }

  void hilfeNenntDieOptionen() {
    const TLauf L = Starte({QStringLiteral("--help")});
    QCOMPARE(L.Status, 0);
    for (const char* Option :
         {"--export", "--show", "--steps", "--von", "--nach", "--json", "--version", "GRAPHDATEI"})
      QVERIFY2(L.Aus.contains(QLatin1String(Option)), Option);
    // Jede Analyse der Tafel ist mit ihrem Namen aufrufbar.
    for (const TAnalyse* A : Analysen())
      QVERIFY2(L.Aus.contains(QLatin1String(A->Schluessel)), A->Schluessel);
  }

  // --steps … --json: dasselbe Ergebnis als ein Objekt, Plätze und Kantenzeilen ab 1.
  void schritteAlsJson() {
    QTemporaryDir Ordner;
    QFile Datei(Ordner.filePath(QStringLiteral("pfad.txt")));
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    Datei.write("4\r\nA\r\nB\r\nC\r\nD\r\n---------------------\r\n3\r\nCD\r\nAB\r\nBC\r\n");
    Datei.close();
    const TLauf L =
        Starte({QStringLiteral("--steps"), QStringLiteral("tiefensuche"), QStringLiteral("--von"),
                QStringLiteral("C"), QStringLiteral("--json"), Datei.fileName()});
    QCOMPARE(L.Status, 0);
    QJsonParseError Fehler;
    const QJsonObject O = QJsonDocument::fromJson(L.Aus.toUtf8(), &Fehler).object();
    QVERIFY2(Fehler.error == QJsonParseError::NoError, qPrintable(L.Aus));
    QCOMPARE(O.value(QStringLiteral("analyse")).toString(), QStringLiteral("tiefensuche"));
    QCOMPARE(O.value(QStringLiteral("text")).toString(), QStringLiteral("CB, BA, CD, "));
    QVERIFY(O.value(QStringLiteral("antwort")).isNull());
    QVERIFY(O.value(QStringLiteral("begruendung")).isNull());
    QCOMPARE(O.value(QStringLiteral("start")).toInt(), 3);
    QCOMPARE(O.value(QStringLiteral("baum")).toArray(), QJsonArray({3, 2, 1}));
    const QJsonArray Schritte = O.value(QStringLiteral("schritte")).toArray();
    QVERIFY(Schritte.size() > 3);
    QCOMPARE(Schritte.at(1).toObject().value(QStringLiteral("text")).toString(),
             QString::fromUtf8("Von C über CB nach B: Baumkante. B ist jetzt besucht und liegt "
                               "oben auf dem Stapel."));
    QCOMPARE(Schritte.at(1).toObject().value(QStringLiteral("kante")).toInt(), 3);
  }

  void fehlerDerBefehlszeile_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::addColumn<QString>("Meldung");
    QTest::newRow("zwei Dateien") << QStringList{"a.txt", "b.txt"}
                                  << "Nur eine Graphdatei auf einmal; angegeben sind 2: a.txt, "
                                     "b.txt.";
    QTest::newRow("unbekannte Analyse")
        << QStringList{"--steps", "rundreise", "a.txt"}
        << QString::fromUtf8("Unbekannte Analyse »rundreise«; bekannt sind: ");
    QTest::newRow("Export ohne Datei")
        << QStringList{"--export", "bild.png"} << "Es fehlt die GRAPHDATEI.";
    QTest::newRow("show ohne export")
        << QStringList{"--show", "hamilton", "a.txt"} << "--show gilt nur zusammen mit --export.";
    QTest::newRow("unbekannte Option") << QStringList{"--bunt"} << "bunt";
    QTest::newRow("json ohne steps")
        << QStringList{"--json", "a.txt"} << "--json gilt nur zusammen mit --steps.";
    QTest::newRow("von ohne Analyse")
        << QStringList{"--von", "A", "a.txt"} << "--von gilt nur zusammen mit --steps oder --show.";
    QTest::newRow("unbekannter Knoten")
        << QStringList{"--steps", "tiefensuche", "--von", "X", "DREIECK"}
        << QString::fromUtf8("--von X: Der Graph hat keinen Knoten »X«.");
    QTest::newRow("Ziel bei Tiefensuche")
        << QStringList{"--steps", "tiefensuche", "--nach", "A", "DREIECK"}
        << QString::fromUtf8("Die Analyse »tiefensuche« nimmt --nach nicht.");
  }
  void fehlerDerBefehlszeile() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    QFile Dreieck(Ordner.filePath(QStringLiteral("dreieck.txt")));
    QVERIFY(Dreieck.open(QIODevice::WriteOnly));
    Dreieck.write("3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB\r\nBC\r\nCA\r\n");
    Dreieck.close();
    Argumente.replaceInStrings(QStringLiteral("DREIECK"), Dreieck.fileName());
    const TLauf L = Starte(Argumente);
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    QVERIFY(L.Aus.isEmpty());
  }
};

QTEST_GUILESS_MAIN(BefehlszeileTest)
#include "BefehlszeileTest.moc"
