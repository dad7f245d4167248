/*
 * Runs the finished program as a child process and judges it from outside by exit status, standard
 * output and error output. Qt Test calls the private slots in turn, and a slot with a partner
 * ending in _data runs once per row of that table, fetching the columns by name. Arguments travel
 * through Starte, or through StarteRoh where raw bytes matter; both pass the process to Ende,
 * which condenses it into a TLauf for the checks. Input graphs are written to a temporary
 * directory before the program starts, and no member variable carries state from one slot to the
 * next.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <filesystem>

#include "Graphen.h"
#include "analysen/Analysetafel.h"
#include "dateien/Graphtext.h"
#include "dateien/Systemdatei.h"

// Das fertige Programm, wie es ein Lehrer in der Konsole aufruft, ohne Bildschirm.
class BefehlszeileTest : public QObject {
  Q_OBJECT

  struct TLauf {
    // Stays -1 unless the program ended normally, so a test expecting 0 or 1 cannot mistake a
    // crash or a hang for that result.
    int Status = -1;
    QString Aus;
    QString Fehler;
  };

  // Wartet auf das Ende; hängt das Programm, ist der Lauf gescheitert (Status -1).
  static TLauf Ende(QProcess& Programm) {
    // Waits up to 20 seconds. The result is also false if the program could not be started, so a
    // wrong program path ends in Status -1 too.
    if (!Programm.waitForFinished(20000)) {
      Programm.kill();
      return {};
    }
    // A program killed by a signal still has an exit code in QProcess, but it means nothing;
    // exitStatus is therefore asked first and a crash becomes -1.
    return {Programm.exitStatus() == QProcess::NormalExit ? Programm.exitCode() : -1,
            QString::fromUtf8(Programm.readAllStandardOutput()),
            QString::fromUtf8(Programm.readAllStandardError())};
  }

  // An empty Ordner keeps the working directory of the test itself, so relative file names need an
  // Ordner. With Ausgabe set, standard output goes straight to that file and Aus stays empty.
  static TLauf Starte(const QStringList& Argumente, const QString& Ordner = {},
                      const QString& Ausgabe = {}) {
    QProcess Programm;
    if (!Ordner.isEmpty()) Programm.setWorkingDirectory(Ordner);
    if (!Ausgabe.isEmpty()) Programm.setStandardOutputFile(Ausgabe);
    // The child gets a copy of the environment without display variables and without a preset Qt
    // platform, so it has to cope without a screen even when the test runs on a desktop. LANG is
    // set because the expected messages are German. All this must be in place before start.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.remove(QStringLiteral("DISPLAY"));
    Umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    Programm.setProcessEnvironment(Umgebung);
    // GRAPHEN_PROGRAMM must be defined by the build as a string literal, since QStringLiteral
    // accepts nothing else.
    Programm.start(QStringLiteral(GRAPHEN_PROGRAMM), Argumente);
    return Ende(Programm);
  }

  // Über die Shell, die Argumente mit printf aus Bytes baut: QProcess machte aus Bytes, die
  // kein UTF-8 sind, U+FFFD, wie früher das Programm selbst.
  static TLauf StarteRoh(const QString& Argumente, const QString& Ordner) {
    // The word after the -c script becomes $0, so the program path needs no quoting of its own.
    // Argumente is parsed by the shell, so callers quote it themselves. Through exec the program
    // replaces the shell, and the exit status and a kill in Ende concern the program directly. The
    // environment is inherited unchanged here.
    QProcess Programm;
    Programm.setWorkingDirectory(Ordner);
    Programm.start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + Argumente,
                    QStringLiteral(GRAPHEN_PROGRAMM)});
    return Ende(Programm);
  }

  // Every node of the triangle has degree 2 and the graph is connected, so an Euler circuit
  // exists; tests expecting a yes rely on that.
  static void Dreieck(const QString& Datei) {
    Graph("ABC", {"AB", "BC", "CA"}).Speichern(QFile::encodeName(Datei).toStdString());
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
    // This row covers a Qt option that takes no value, together with the short form of --version.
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
    // C is the third node, hence start 3. The edge rows count from 1 after the second number: CD
    // is 1, AB is 2, BC is 3. The search from C takes CB, BA, CD, which gives the tree 3, 2, 1. B
    // comes before D although CD stands first in the file, so file order does not decide.
    Datei.write("4\r\nA\r\nB\r\nC\r\nD\r\n---------------------\r\n3\r\nCD\r\nAB\r\nBC\r\n");
    // Closing flushes the buffered text; the child would otherwise read an empty or partial file.
    Datei.close();
    const TLauf L =
        Starte({QStringLiteral("--steps"), QStringLiteral("tiefensuche"), QStringLiteral("--von"),
                QStringLiteral("C"), QStringLiteral("--json"), Datei.fileName()});
    QCOMPARE(L.Status, 0);
    QJsonParseError Fehler;
    // The whole output is parsed, so any extra line before or after the object is a parse error
    // and fails the next check.
    const QJsonObject O = QJsonDocument::fromJson(L.Aus.toUtf8(), &Fehler).object();
    QVERIFY2(Fehler.error == QJsonParseError::NoError, qPrintable(L.Aus));
    QCOMPARE(O.value(QStringLiteral("analyse")).toString(), QStringLiteral("tiefensuche"));
    QCOMPARE(O.value(QStringLiteral("text")).toString(), QStringLiteral("CB, BA, CD, "));
    // A missing key would give an undefined value, for which isNull is false. Both keys must
    // therefore be present and hold null.
    QVERIFY(O.value(QStringLiteral("antwort")).isNull());
    QVERIFY(O.value(QStringLiteral("begruendung")).isNull());
    QCOMPARE(O.value(QStringLiteral("start")).toInt(), 3);
    QCOMPARE(O.value(QStringLiteral("baum")).toArray(), QJsonArray({3, 2, 1}));
    const QJsonArray Schritte = O.value(QStringLiteral("schritte")).toArray();
    QVERIFY(Schritte.size() > 3);
    // Step 0 precedes the first edge, so index 1 is the move over CB, which is edge row 3.
    QCOMPARE(Schritte.at(1).toObject().value(QStringLiteral("text")).toString(),
             QString::fromUtf8("Von C über CB nach B: Baumkante. B ist jetzt besucht und liegt "
                               "oben auf dem Stapel."));
    QCOMPARE(Schritte.at(1).toObject().value(QStringLiteral("kante")).toInt(), 3);
  }

  // Meldung is a piece the error output must contain, not the full text. The names a.txt, b.txt
  // and g.txt are not created by this test, so those errors must not depend on reading a graph.
  // DREIECK stands for a real file whose path is known only at run time.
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
    // Zweimal dieselbe Option: welches Bild oder welche Analyse gemeint ist, wäre geraten.
    QTest::newRow("zweimal export")
        << QStringList{"--export", "a.png", "--export", "b.png", "g.txt"}
        << "--export darf nur einmal angegeben werden, hier steht es 2-mal.";
    QTest::newRow("zweimal show")
        << QStringList{"--export", "a.png", "--show", "eulerkreis", "--show", "hamilton", "g.txt"}
        << "--show darf nur einmal angegeben werden, hier steht es 2-mal.";
    // The form with an equals sign counts like the one with a space: existenz, hamilton and
    // eulerweg make 3.
    QTest::newRow("dreimal steps")
        << QStringList{"--steps", "existenz", "--steps=hamilton", "--steps", "eulerweg", "g.txt"}
        << "--steps darf nur einmal angegeben werden, hier steht es 3-mal.";
    QTest::newRow("Steuerzeichen in der Analyse")
        << QStringList{"--steps", "x\x1b[2J", "a.txt"}
        << QString::fromUtf8("Unbekannte Analyse »x\\x1B[2J«");
    QTest::newRow("zweimal von") << QStringList{"--steps", "tiefensuche", "--von",  "A",
                                                "--von",   "B",           "DREIECK"}
                                 << "--von darf nur einmal angegeben werden, hier steht es 2-mal.";
    QTest::newRow("json ohne steps")
        << QStringList{"--json", "a.txt"} << "--json gilt nur zusammen mit --steps.";
    QTest::newRow("von ohne Analyse")
        << QStringList{"--von", "A", "a.txt"} << "--von gilt nur zusammen mit --steps oder --show.";
    QTest::newRow("unbekannter Knoten")
        << QStringList{"--steps", "tiefensuche", "--von", "X", "DREIECK"}
        << QString::fromUtf8("--von X: Der Graph hat keinen Knoten »X«.");
    // Was der Benutzer nennt, steuert das Terminal nicht.
    QTest::newRow("Knoten mit Steuerzeichen")
        << QStringList{"--steps", "tiefensuche", "--von", "\x1b]0;X\x07", "DREIECK"}
        << QString::fromUtf8("Der Graph hat keinen Knoten »\\x1B]0;X\\x07«.");
    QTest::newRow("Ziel bei Tiefensuche")
        << QStringList{"--steps", "tiefensuche", "--nach", "A", "DREIECK"}
        << QString::fromUtf8("Die Analyse »tiefensuche« nimmt --nach nicht.");
  }
  void fehlerDerBefehlszeile() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    // This local file hides the static method Dreieck inside this slot.
    QFile Dreieck(Ordner.filePath(QStringLiteral("dreieck.txt")));
    QVERIFY(Dreieck.open(QIODevice::WriteOnly));
    Dreieck.write("3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB\r\nBC\r\nCA\r\n");
    Dreieck.close();
    // Must run after the directory exists and before Starte, and replaces the placeholder in every
    // argument that contains it.
    Argumente.replaceInStrings(QStringLiteral("DREIECK"), Dreieck.fileName());
    const TLauf L = Starte(Argumente);
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    // Errors belong on the error output alone, so a script reading standard output gets nothing it
    // could take for a result.
    QVERIFY(L.Aus.isEmpty());
  }

  // Lange Argumente sprengen keine Meldung: jeder Name, jede Analyse, jede Nummer erscheint in
  // der Mitte gekürzt, mit Anfang und Dateinamen.
  void langeArgumenteGekuerzt_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::addColumn<QString>("Meldung");
    // 18 + 250 × 12 + 13 characters make 3031, still under the usual Linux path limit of 4096, and
    // each folder name is short. The path fails because it does not exist, not because of its
    // length.
    const QString Lang = QStringLiteral("/tmp/graphen-fehlt") +
                         QStringLiteral("/unterordner").repeated(250) +
                         QStringLiteral("/klasse7b.txt");
    QTest::newRow("Graphdatei") << QStringList{"--steps", "existenz", Lang}
                                << QString::fromUtf8("/tmp/graphen-fehlt/unterordner/");
    // The expected text matches only if characters from both ends survive around the ellipsis.
    QTest::newRow("Analyse") << QStringList{"--steps", QString(3000, QLatin1Char('x')), "g.txt"}
                             << QString::fromUtf8("xxx…xxx");
    QTest::newRow("Nummer") << QStringList{"--arbeitsblatt", "b.pdf",
                                           "--aufgaben",     "eulerkreis",
                                           "--seed",         QString(3000, QLatin1Char('7'))}
                            << QString::fromUtf8("777…777");
    QTest::newRow("Aufgabe") << QStringList{"--arbeitsblatt", "b.pdf", "--aufgaben",
                                            QString(3000, QLatin1Char('y'))}
                             << QString::fromUtf8("yyy…yyy");
    QTest::newRow("Startknoten") << QStringList{"--arbeitsblatt", "b.pdf", "--von",
                                                QString(3000, QLatin1Char('z'))}
                                 << QString::fromUtf8("zzz…zzz");
    // The count stays exact at 200, but only the first three names are listed before the ellipsis.
    QStringList Viele(200, QStringLiteral("g.txt"));
    QTest::newRow("viele Dateien") << Viele << QString::fromUtf8("200: g.txt, g.txt, g.txt, ….");
  }
  void langeArgumenteGekuerzt() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    const TLauf L = Starte(Argumente, Ordner.path());
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    // The limit covers the entire error output, so a long argument may not slip in a second time
    // elsewhere in the message.
    QVERIFY2(L.Fehler.size() < 500, qPrintable(L.Fehler));
  }

  // Scheitert die Ausgabe (/dev/full), ist das ein Fehler mit Grund, nicht Rückgabe 0.
  void ausgabeInsVolle_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("steps") << QStringList{"--steps", "hamilton", "g.txt"};
  }
  void ausgabeInsVolle() {
    QFETCH(QStringList, Argumente);
    QTemporaryDir Ordner;
    Dreieck(Ordner.filePath(QStringLiteral("g.txt")));
    // Linux lets /dev/full be opened but fails writes with ENOSPC. A program that buffers its
    // output may learn of this only when flushing, so success must not be reported before that.
    const TLauf L = Starte(Argumente, Ordner.path(), QStringLiteral("/dev/full"));
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.startsWith(QStringLiteral("graphen: ")), qPrintable(L.Fehler));
    QVERIFY2(L.Fehler.contains(QStringLiteral("kein Platz mehr frei (ENOSPC)")),
             qPrintable(L.Fehler));
  }

  // Dateinamen, die kein UTF-8 sind: gelesen wird genau diese Datei, geschrieben genau dieser
  // Name, nie einer mit U+FFFD, der eine andere Datei ersetzen könnte.
  void dateinamenAusBytes() {
    QTemporaryDir Ordner;
    const std::filesystem::path Wurzel = QFile::encodeName(Ordner.path()).toStdString();
    // 0xE4 is ä in Latin-1, but in UTF-8 it would need continuation bytes, and a dot follows
    // instead. The shell's printf builds the same byte from octal 344.
    Graph("ABC", {"AB", "BC", "CA"}).Speichern(Wurzel / "graph\xe4.txt");
    const TLauf Schritte =
        StarteRoh(QStringLiteral("--steps existenz \"$(printf 'graph\\344.txt')\""), Ordner.path());
    QCOMPARE(Schritte.Status, 0);
    QVERIFY2(Schritte.Aus.contains(QStringLiteral("Ergebnis: Ja")), qPrintable(Schritte.Fehler));

    const TLauf Bild = StarteRoh(
        QStringLiteral("--export \"$(printf '\\377\\376.png')\" \"$(printf 'graph\\344.txt')\""),
        Ordner.path());
    QCOMPARE(Bild.Status, 0);
    QVERIFY(std::filesystem::file_size(Wurzel / "\xff\xfe.png") > 0);
    // EF BF BD is U+FFFD in UTF-8; two of them are what the bytes FF FE would become after a lossy
    // conversion.
    QVERIFY(!std::filesystem::exists(Wurzel / "\xEF\xBF\xBD\xEF\xBF\xBD.png"));
    // Cleared through byte paths, because a QString cannot carry these file names without loss.
    std::filesystem::remove_all(Wurzel);
  }

  // Meldungen zeigen Steuerzeichen in Dateinamen sichtbar, nie roh im Terminal, und nennen,
  // was wirklich los ist.
  void meldungenNennenDenGrund_data() {
    QTest::addColumn<QStringList>("Argumente");
    QTest::addColumn<QString>("Meldung");
    // The escape \a is byte 7, so the message must show it as \x07.
    QTest::newRow("Terminalfolge im Namen")
        << QStringList{"--steps", "existenz", "x\x1b]0;PWNED\a.txt"}
        << QStringLiteral("»x\\x1B]0;PWNED\\x07.txt«");
    QTest::newRow("Export nach /proc")
        << QStringList{"--export", "/proc/x.png", "g.txt"}
        << QString::fromUtf8("»/proc/x.png« liegt in einem Dateisystem des Kerns");
    QTest::newRow("Export auf einen Socket")
        << QStringList{"--export", "sock.png", "g.txt"}
        << QString::fromUtf8(
               "»sock.png« ist ein Socket; dorthin lässt sich keine Datei schreiben.");
    QTest::newRow("pagemap") << QStringList{"--steps", "existenz", "/proc/self/pagemap"}
                             << QString::fromUtf8("liegt in einem Dateisystem des Kerns");
  }
  void meldungenNennenDenGrund() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    Dreieck(Ordner.filePath(QStringLiteral("g.txt")));
    const std::string Sockel =
        QFile::encodeName(Ordner.filePath(QStringLiteral("sock.png"))).toStdString();
    sockaddr_un Adresse{};
    Adresse.sun_family = AF_UNIX;
    // The structure is zeroed and its last byte is left alone, so the path stays terminated. The
    // temporary path has to fit into sun_path, or the socket would get another name than sock.png.
    std::strncpy(Adresse.sun_path, Sockel.c_str(), sizeof Adresse.sun_path - 1);
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file, which remains after the descriptor is closed. If socket
    // failed, Fd is -1 and bind fails here as well.
    QCOMPARE(::bind(Fd, reinterpret_cast<const sockaddr*>(&Adresse), sizeof Adresse), 0);
    ::close(Fd);
    const TLauf L = Starte(Argumente, Ordner.path());
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    QVERIFY(!L.Fehler.contains(QLatin1Char('\x1b')));
  }

  // Ein beschädigter Block "Gerichtet" hindert nichts: der Graph ist ungerichtet, und die
  // Warnung steht auf der Standardfehlerausgabe, nicht in der Ausgabe, die ein Skript liest.
  void beschaedigteRichtungWarnt() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("g.txt"));
    // The block is appended to the finished text of a sound triangle, so the nodes and edges
    // before it remain readable and the Euler circuit must still be found.
    SchreibeErsetzend(QFile::encodeName(Datei).toStdString(),
                      Graphtext(Graph("ABC", {"AB", "BC", "CA"})) + "Gerichtet\r\n1\r\n");
    const TLauf L = Starte({"--steps", "existenz", Datei});
    QCOMPARE(L.Status, 0);
    QVERIFY2(L.Aus.contains(QString::fromUtf8("Ja, es gibt einen Eulerkreis!")), qPrintable(L.Aus));
    QVERIFY2(L.Fehler.startsWith(QString::fromUtf8("graphen: Warnung: Der Block „Gerichtet“")),
             qPrintable(L.Fehler));
  }

  void hilfeNenntDieKodierungen() {
    const TLauf L = Starte({QStringLiteral("--help")});
    QVERIFY2(L.Aus.contains(QStringLiteral("UTF-8")) && L.Aus.contains(QStringLiteral("Latin-1")),
             qPrintable(L.Aus));
  }
};

// The test itself runs without a GUI application and needs no screen. The moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(BefehlszeileTest)
#include "BefehlszeileTest.moc"
