#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    for (const char* Option : {"--export", "--show", "--steps", "--version", "GRAPHDATEI"})
      QVERIFY2(L.Aus.contains(QLatin1String(Option)), Option);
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
  }
  void fehlerDerBefehlszeile() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    const TLauf L = Starte(Argumente);
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    QVERIFY(L.Aus.isEmpty());
  }
};

QTEST_GUILESS_MAIN(BefehlszeileTest)
#include "BefehlszeileTest.moc"
