/*
 * Checks worksheets from outside: most cases run the program as a child process and then inspect
 * its exit status, its messages and the files in a temporary folder. Graphen passes arguments to
 * Starte, which returns a TLauf; Inhalt and Schreibe move raw bytes, so line endings count in
 * comparisons. The window cases drive TForm1 or the dialog inside this process, with a display
 * class that answers in the user's place. Cases that write files each make their own folder, so
 * none depends on the files of another. A slot ending in _data supplies the rows for the case of
 * the same name.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include <unistd.h>

#include "PruefAnzeige.h"
#include "Unit1.h"
#include "qt/Arbeitsblattdialog.h"
#include "uebung/Arbeitsblatt.h"

// Das Arbeitsblatt, wie ein Lehrer es auf der Befehlszeile und im Fenster erstellt: Dateien,
// Fehler, ein TeX, das pdflatex übersetzt, und Lösungen, die --steps auf den Graphdateien
// gleichen.
class ArbeitsblattTest : public QObject {
  Q_OBJECT

  struct TLauf {
    // Stays -1 when the program did not finish or crashed, so comparing with 0 or 1 fails in
    // either case.
    int Status = -1;
    QString Aus;
    QString Fehler;
  };

  // Runs a program to its end and collects status and output. The child inherits this environment
  // without the display variables, so it has to manage without a window system; LANG is set
  // because the expected messages are German.
  static TLauf Starte(const QString& Programm, const QStringList& Argumente,
                      const QString& Ordner = {}) {
    QProcess P;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.remove(QStringLiteral("DISPLAY"));
    Umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    P.setProcessEnvironment(Umgebung);
    if (!Ordner.isEmpty()) P.setWorkingDirectory(Ordner);
    P.start(Programm, Argumente);
    // Waits up to two minutes. A program that cannot be started also ends up here, and the caller
    // gets the default TLauf with status -1 and empty texts.
    if (!P.waitForFinished(120000)) {
      P.kill();
      return {};
    }
    // exitCode means something only after a normal exit, hence -1 after a crash.
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1,
            QString::fromUtf8(P.readAllStandardOutput()),
            QString::fromUtf8(P.readAllStandardError())};
  }
  static TLauf Graphen(const QStringList& Argumente) {
    return Starte(QStringLiteral(GRAPHEN_PROGRAMM), Argumente);
  }
  static QByteArray Inhalt(const QString& Pfad) {
    QFile D(Pfad);
    // A missing or unreadable file gives the same empty array as an empty one; callers that need
    // to tell them apart use QFile::exists.
    return D.open(QIODevice::ReadOnly) ? D.readAll() : QByteArray();
  }
  static void Schreibe(const QString& Pfad, const QByteArray& Daten) {
    QFile D(Pfad);
    // A failed QVERIFY leaves only this helper; the calling case is marked as failed but runs on.
    QVERIFY(D.open(QIODevice::WriteOnly));
    D.write(Daten);
  }

  // The order matters: blattMitLoesungen passes the list on as it stands and expects the task at
  // index i in the graph file numbered i + 1.
  const QStringList Alle{QStringLiteral("existenz"),      QStringLiteral("eulerkreis"),
                         QStringLiteral("eulerweg"),      QStringLiteral("adjazenzmatrix"),
                         QStringLiteral("adjazenzliste"), QStringLiteral("tiefensuche"),
                         QStringLiteral("breitensuche"),  QStringLiteral("hamilton"),
                         QStringLiteral("dijkstra"),      QStringLiteral("kruskal"),
                         QStringLiteral("faerbung"),      QStringLiteral("zusammenhang")};

 private slots:
  void initTestCase() {
    UnterdrueckePlattformhinweise();
    // Holds for this process only, thus for the window cases; the programs started by Starte do
    // not inherit it.
    QStandardPaths::setTestModeEnabled(true);
  }
  void cleanupTestCase() { StellePlattformhinweiseWieder(); }

  // Zwei Gruppen, alle Aufgaben: das PDF, das TeX und je Aufgabe und Gruppe eine Graphdatei.
  // Dieselbe Nummer gibt dasselbe TeX; pdflatex übersetzt es; die Lösung jeder Aufgabe ist
  // genau, was --steps auf ihrer Graphdatei ausgibt.
  void blattMitLoesungen() {
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    const QString Aufgaben = Alle.join(QLatin1Char(','));
    const QStringList Argumente{QStringLiteral("--arbeitsblatt"), Blatt,
                                QStringLiteral("--aufgaben"),     Aufgaben,
                                QStringLiteral("--seed"),         QStringLiteral("4711"),
                                QStringLiteral("--gruppen"),      QStringLiteral("2")};
    TLauf L = Graphen(Argumente);
    QCOMPARE(L.Status, 0);
    // Other text on the error channel is tolerated; only a message containing "graphen:" fails the
    // case.
    QVERIFY2(L.Fehler.isEmpty() || !L.Fehler.contains(QStringLiteral("graphen:")),
             qPrintable(L.Fehler));
    const QByteArray Pdf = Inhalt(Blatt);
    QVERIFY(Pdf.startsWith("%PDF-"));
    // Mindestens eine Seite je Gruppe für die Aufgaben und eine für die Lösungen.
    QVERIFY(Pdf.count("/Type /Page\n") + Pdf.count("/Type /Page ") + Pdf.count("/Type/Page") >= 4);
    const QByteArray Tex = Inhalt(Ordner.filePath(QStringLiteral("blatt.tex")));
    QVERIFY(Tex.contains("\\begin{tikzpicture}"));
    for (const QString& Gruppe : {QStringLiteral("A"), QStringLiteral("B")}) {
      for (qsizetype i = 0; i < Alle.size(); ++i) {
        // From blatt-A-1.txt to blatt-B-12.txt: two groups of twelve tasks make 24 files, and each
        // is solved by its own run of the program below. The group letter appears in the name only
        // because there are two groups; the cases with one group expect names like haus-1.txt.
        const QString Datei =
            Ordner.filePath(QStringLiteral("blatt-%1-%2.txt").arg(Gruppe).arg(i + 1));
        QVERIFY2(QFile::exists(Datei), qPrintable(Datei));
        const TLauf S = Graphen({QStringLiteral("--steps"), Alle[i], Datei});
        QCOMPARE(S.Status, 0);
        const QStringList Zeilen = S.Aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without this check, empty output would skip the loop below and the comparison would pass
        // without comparing anything.
        QVERIFY(Zeilen.size() >= 2);
        for (const QString& Zeile : Zeilen) {
          // BlattTex brings the line into the form it has in the worksheet, so the search compares
          // TeX with TeX. The line may stand anywhere in the file; its place under the right task
          // is not checked.
          const std::string Erwartet = BlattTex(Zeile.toStdString());
          QVERIFY2(Tex.contains(QByteArray::fromStdString(Erwartet)),
                   qPrintable(Alle[i] + QStringLiteral(": ") + Zeile));
        }
      }
    }
    // Noch einmal: Byte für Byte dasselbe TeX.
    L = Graphen(Argumente);
    // The second run writes over the files of the first, whose TeX is still held in Tex for the
    // comparison.
    QCOMPARE(L.Status, 0);
    QCOMPARE(Inhalt(Ordner.filePath(QStringLiteral("blatt.tex"))), Tex);
    // pdflatex übersetzt es ohne Fehler.
    const TLauf T = Starte(QStringLiteral(PDFLATEX),
                           {QStringLiteral("-interaction=nonstopmode"),
                            QStringLiteral("-halt-on-error"), QStringLiteral("blatt.tex")},
                           Ordner.path());
    // pdflatex runs inside the folder because blatt.tex is given as a relative name, and its
    // result replaces the program's blatt.pdf, which was checked before. With -halt-on-error the
    // cause stands near the end of the log, so the last 3000 characters are shown.
    QVERIFY2(T.Status == 0, qPrintable(T.Aus.right(3000)));
    QVERIFY(Inhalt(Ordner.filePath(QStringLiteral("blatt.pdf"))).startsWith("%PDF-"));
  }

  // Mit einer Graphdatei nimmt jede Aufgabe diesen Graphen; nur .tex schreibt kein PDF.
  void mitGraphdatei() {
    QTemporaryDir Ordner;
    const QString Graph = Ordner.filePath(QStringLiteral("nikolaus.txt"));
    // Mit der Lage des Hauses: Sie gilt in den Bildern und bleibt in den Graphdateien.
    const QByteArray Nikolaus =
        "5\r\nA\r\nB\r\nC\r\nD\r\nE\r\n---------------------\r\n8\r\nAB\r\nAC\r\nAD\r\nBC\r\nBD\r\n"
        "CD\r\nCE\r\nDE\r\nLage\r\nA 0.15 0.925\r\nB 0.85 0.925\r\nC 0.85 0.35\r\nD 0.15 0.35\r\n"
        "E 0.5 0\r\n";
    // The graph lists 5 nodes, 8 edges and a position for each node. The bytes matter down to
    // \r\n, since both task files must equal them.
    Schreibe(Graph, Nikolaus);
    const QString Blatt = Ordner.filePath(QStringLiteral("haus.tex"));
    const TLauf L = Graphen({QStringLiteral("--arbeitsblatt"), Blatt, QStringLiteral("--aufgaben"),
                             QStringLiteral("eulerweg,hamilton"), Graph});
    QCOMPARE(L.Status, 0);
    QVERIFY(QFile::exists(Blatt));
    QVERIFY(!QFile::exists(Ordner.filePath(QStringLiteral("haus.pdf"))));
    QCOMPARE(Inhalt(Ordner.filePath(QStringLiteral("haus-1.txt"))), Nikolaus);
    QCOMPARE(Inhalt(Ordner.filePath(QStringLiteral("haus-2.txt"))), Nikolaus);
    // The expected trail runs A-D-E-C-D-B-C-A-B and uses each of the 8 edges once. It has to join
    // A and B, the only nodes with an odd number of edges, three each.
    QVERIFY(Inhalt(Blatt).contains("Ergebnis: AD-{}DE-{}EC-{}CD-{}DB-{}BC-{}CA-{}AB-{}"));
    // Das Haus steht auf seinem Dach: E oben in der Mitte, über C und D.
    const QByteArray Tex = Inhalt(Blatt);
    // Reads a node's coordinates from the TikZ picture; nodes are named by their place in the
    // list, so n5 is E and n3 is C. Without a match both numbers become 0.
    const auto Ort = [&](const char* Knoten) {
      const QRegularExpression Muster(
          QStringLiteral("\\(n%1\\) at \\(([0-9.]+),([0-9.]+)\\)").arg(QLatin1String(Knoten)));
      const QRegularExpressionMatch M = Muster.match(QString::fromUtf8(Tex));
      return QPointF(M.captured(1).toDouble(), M.captured(2).toDouble());
    };
    // In the graph file y grows downwards, E at 0 above C at 0.35, but in TikZ it grows upwards,
    // so E needs the larger value. A and B share 0.925 and must stay level.
    QVERIFY(Ort("5").y() > Ort("3").y());
    QCOMPARE(Ort("1").y(), Ort("2").y());
  }

  // Ohne --aufgaben die drei, die auch der Dialog vorschlägt; --von gilt für die Aufgaben, die
  // einen Start nehmen, und der Hinweis zum Üben nennt ihn.
  void ohneAufgabenMitStart() {
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.tex"));
    const TLauf L = Graphen({QStringLiteral("--arbeitsblatt"), Blatt, QStringLiteral("--seed"),
                             QStringLiteral("12"), QStringLiteral("--von"), QStringLiteral("C")});
    QVERIFY2(L.Status == 0, qPrintable(L.Fehler));
    const QString Tex = QString::fromUtf8(Inhalt(Blatt));
    for (const char* Aufgabe :
         {"% Aufgabe 1: eulerkreis", "% Aufgabe 2: adjazenzmatrix", "% Aufgabe 3: tiefensuche"})
      QVERIFY2(Tex.contains(QLatin1String(Aufgabe)), Aufgabe);
    QVERIFY(!Tex.contains(QStringLiteral("% Aufgabe 4")));
    QVERIFY(Tex.contains(QStringLiteral("Führe die Tiefensuche ab C durch")));
    // The depth-first search is the third task, and with --seed 12 its number is expected to be 12
    // + 2 = 14, followed by the start node.
    QVERIFY(Tex.contains(QStringLiteral("zum Üben im Programm: Aufgabe 14,{} Startknoten C")));
    // The lookahead rejects a digit or comma after 12, so a number like 120 or a hint that goes on
    // to name a start node does not match.
    QVERIFY(Tex.contains(
        QRegularExpression(QStringLiteral("zum Üben im Programm: Aufgabe 12(?![0-9,])"))));
  }

  // Fehler wie sonst auf der Befehlszeile: Meldung, Rückgabe 1, eine vorhandene Datei bleibt.
  void fehler_data() {
    // Argumente follow --arbeitsblatt and the sheet's name; Meldung need only be a part of the
    // error output.
    QTest::addColumn<QStringList>("Argumente");
    QTest::addColumn<QString>("Meldung");
    QTest::newRow("unbekannte Aufgabe")
        << QStringList{"--aufgaben", "eulerkreis,rundreise"}
        << QString::fromUtf8("Zu »rundreise« gibt es keine Aufgabe; möglich sind: existenz, ");
    // The message has to name task 2: eulerkreis comes first but takes no start, so the missing
    // node Z matters only for dijkstra.
    QTest::newRow("Start fehlt") << QStringList{"--aufgaben", "eulerkreis,dijkstra", "--von", "Z"}
                                 << QString::fromUtf8(
                                        "Der Graph von Aufgabe 2 hat keinen Knoten Z, an dem sie "
                                        "beginnen könnte");
    QTest::newRow("Start zu lang")
        << QStringList{"--aufgaben", "prim", "--von", "AB"}
        << QString::fromUtf8("»AB« ist kein Startknoten: Ein Knoten ist ein Zeichen");
    QTest::newRow("Nummer null") << QStringList{"--aufgaben", "eulerkreis", "--seed", "0"}
                                 << QString::fromUtf8(
                                        "--seed 0: Die Nummer muss eine ganze Zahl "
                                        "von 1 bis 99999 sein.");
    // A lenient conversion such as QString::toInt would read both " 5" and "+5" as 5, so these two
    // rows demand a stricter check. The message repeats the argument unchanged, hence the two
    // spaces in "--seed  5".
    QTest::newRow("Nummer mit Leerzeichen")
        << QStringList{"--aufgaben", "eulerkreis", "--seed", " 5"}
        << QString::fromUtf8("--seed  5: Die Nummer muss eine ganze Zahl von 1 bis 99999 sein.");
    QTest::newRow("Nummer mit Plus")
        << QStringList{"--aufgaben", "eulerkreis", "--seed", "+5"}
        << QString::fromUtf8("--seed +5: Die Nummer muss eine ganze Zahl von 1 bis 99999 sein.");
    QTest::newRow("drei Gruppen") << QStringList{"--aufgaben", "eulerkreis", "--gruppen", "3"}
                                  << QString::fromUtf8(
                                         "--gruppen 3: Es gibt eine oder zwei "
                                         "Gruppen.");
    // GRAPH stands for a path that is not known until the case has made its folder; fehler puts it
    // in.
    QTest::newRow("Gruppen mit Datei")
        << QStringList{"--aufgaben", "eulerkreis", "--gruppen", "2", "GRAPH"}
        << QString::fromUtf8("Mit einer Graphdatei bekämen beide Gruppen denselben Graphen");
    QTest::newRow("fehlende Graphdatei")
        << QStringList{"--aufgaben", "eulerkreis", "fehlt.txt"} << QString::fromUtf8("fehlt.txt");
    QTest::newRow("mit steps") << QStringList{"--aufgaben", "eulerkreis", "--steps", "hamilton"}
                               << QString::fromUtf8(
                                      "--arbeitsblatt und --steps gehen nicht "
                                      "zusammen.");
  }
  void fehler() {
    QFETCH(QStringList, Argumente);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    // Old contents are laid down under names the program would write to, so that a failed run
    // which had already started writing shows up.
    Schreibe(Blatt, "alt");
    Schreibe(Ordner.filePath(QStringLiteral("blatt-1.txt")), "auch alt");
    Schreibe(Ordner.filePath(QStringLiteral("graph.txt")),
             "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB\r\n");
    // Case matters in the replacement, so "--gruppen" is left alone and only the row with GRAPH
    // changes.
    Argumente.replaceInStrings(QStringLiteral("GRAPH"),
                               Ordner.filePath(QStringLiteral("graph.txt")));
    const TLauf L = Graphen(QStringList{QStringLiteral("--arbeitsblatt"), Blatt} + Argumente);
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(Meldung), qPrintable(L.Fehler));
    QCOMPARE(Inhalt(Blatt), QByteArray("alt"));
    QCOMPARE(Inhalt(Ordner.filePath(QStringLiteral("blatt-1.txt"))), QByteArray("auch alt"));
    // The TeX beside the PDF did not exist before, and a failed run must not leave it behind.
    QVERIFY(!QFile::exists(Ordner.filePath(QStringLiteral("blatt.tex"))));
  }

  // Kein Blatt ersetzt seine Graphdatei: weder das Blatt selbst noch sein TeX noch die Datei
  // einer Aufgabe, auch nicht eine, die erst später geschrieben würde, auch nicht über einen
  // Verweis oder eine harte Verknüpfung. Geschrieben wird dann gar nichts.
  void nieAufDieGraphdatei_data() {
    // Blatt, Aufgaben, die Graphdatei, wie sie angegeben wird, und ein zweiter Name für sie.
    QTest::addColumn<QStringList>("Fall");
    // The name blatt.pdf also stands for blatt.tex, which the program writes next to it.
    QTest::newRow("TeX neben dem PDF") << QStringList{"blatt.pdf", "dijkstra", "blatt.tex", ""};
    QTest::newRow("das Blatt selbst") << QStringList{"self.tex", "eulerkreis", "self.tex", ""};
    QTest::newRow("Datei der ersten Aufgabe")
        << QStringList{"blatt.tex", "eulerkreis", "blatt-1.txt", ""};
    // blatt-3.txt belongs to the third task. A check made just before each write would come too
    // late, with the sheet or earlier task files already on disk.
    QTest::newRow("Datei einer späteren Aufgabe")
        << QStringList{"blatt.tex", "eulerkreis,hamilton,tiefensuche", "blatt-3.txt", ""};
    QTest::newRow("symbolischer Verweis")
        << QStringList{"blatt.pdf", "eulerkreis", "graph.txt", "symbolisch:blatt-1.txt"};
    QTest::newRow("harte Verknüpfung")
        << QStringList{"blatt.pdf", "eulerkreis,hamilton", "graph.txt", "hart:blatt.tex"};
  }
  void nieAufDieGraphdatei() {
    QFETCH(QStringList, Fall);
    // Each row must have exactly these four entries in this order; the last is empty when there is
    // no second name.
    const QString &Blatt = Fall[0], &Aufgaben = Fall[1], &Graph = Fall[2], &Verknuepft = Fall[3];
    QTemporaryDir Ordner;
    QFile::copy(QStringLiteral(BEISPIELE "/stadtplan.txt"), Ordner.filePath(Graph));
    // QFile::copy takes over the permissions of its source; if the example were read-only,
    // appending below would fail.
    QFile(Ordner.filePath(Graph)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Mit eigenen Zeilen hinter der letzten Kante, die keine Aufgabe je schreibt.
    QFile Anhang(Ordner.filePath(Graph));
    QVERIFY(Anhang.open(QIODevice::Append));
    Anhang.write("% Notiz der Lehrkraft\r\n");
    Anhang.close();
    const QByteArray Vorher = Inhalt(Ordner.filePath(Graph));
    // Takes what follows the colon: "symbolisch:blatt-1.txt" gives blatt-1.txt. An empty entry
    // gives an empty name, which neither branch uses.
    const QString Zweiter = Verknuepft.section(QLatin1Char(':'), 1);
    if (Verknuepft.startsWith(QLatin1String("symbolisch"))) {
      // The target is a bare name and is resolved from the folder of the link, where the graph
      // file lies.
      QVERIFY(QFile::link(Graph, Ordner.filePath(Zweiter)));
    } else if (Verknuepft.startsWith(QLatin1String("hart"))) {
      // QFile::link makes only symbolic links here, so the system call is needed. A hard link is a
      // second equal name for the same file, which resolving paths does not reveal; the program
      // has to compare the files themselves.
      QCOMPARE(::link(QFile::encodeName(Ordner.filePath(Graph)).constData(),
                      QFile::encodeName(Ordner.filePath(Zweiter)).constData()),
               0);
    }
    // Listed after the links are made, so that the comparison at the end shows only what the
    // program added or removed.
    const QStringList Vorhanden = QDir(Ordner.path()).entryList(QDir::Files | QDir::System);
    // Calls Starte directly, because sheet and graph are relative names and need the folder as
    // working directory.
    const TLauf L = Starte(QStringLiteral(GRAPHEN_PROGRAMM),
                           {QStringLiteral("--arbeitsblatt"), Blatt, QStringLiteral("--seed"),
                            QStringLiteral("3"), QStringLiteral("--aufgaben"), Aufgaben, Graph},
                           Ordner.path());
    QCOMPARE(L.Status, 1);
    QVERIFY2(L.Fehler.contains(QStringLiteral("die Graphdatei selbst")), qPrintable(L.Fehler));
    QCOMPARE(Inhalt(Ordner.filePath(Graph)), Vorher);
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files | QDir::System), Vorhanden);
  }

  // Im Fenster gilt dasselbe für das geöffnete Dokument, auch wenn das Blatt erzeugte Graphen
  // nimmt: klasse.pdf schriebe klasse.tex, und das ist die Datei des Fensters.
  void imFensterNieAufDasDokument() {
    class TBlattanzeige : public TPruefAnzeige {
     public:
      // Answers in place of the dialog: one task, number 17, one group, generated graphs instead
      // of the window's own, and no start node.
      std::optional<TBlattwahl> WaehleArbeitsblatt(QWidget*, const TBlattwahl&) override {
        return TBlattwahl{{QStringLiteral("eulerkreis")}, 17, 1, false, {}};
      }
    };
    TBlattanzeige Anzeige;
    TForm1 Fenster(Anzeige);
    QTemporaryDir Ordner;
    const QString Dokument = Ordner.filePath(QStringLiteral("klasse.tex"));
    QVERIFY(QFile::copy(QStringLiteral(BEISPIELE "/stadtplan.txt"), Dokument));
    const QByteArray Vorher = Inhalt(Dokument);
    Fenster.OeffneDatei(Dokument);
    // The answer must be queued before the action is triggered, which asks for the file name while
    // it runs.
    Anzeige.Antworten.push_back(TDateiwahl{Ordner.filePath(QStringLiteral("klasse.pdf")), 1});
    Fenster.findChild<QAction*>(QStringLiteral("MI_Arbeitsblatt"))->trigger();
    // Exactly one error and no success message; the document keeps its bytes and remains the only
    // file in the folder.
    QCOMPARE(Anzeige.Fehler.size(), 1);
    QVERIFY2(Anzeige.Fehler.first().contains(QStringLiteral("»klasse.tex«")),
             qPrintable(Anzeige.Fehler.first()));
    QVERIFY(Anzeige.Meldungen.isEmpty());
    QCOMPARE(Inhalt(Dokument), Vorher);
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("klasse.tex")});
  }

  // Der Dialog fragt auch nach dem Startknoten; leer heißt der erste.
  void dialogFragtDenStart() {
    // FrageArbeitsblatt returns only once the dialog is closed, so the input is scheduled
    // beforehand; the timer fires as soon as the dialog's event loop runs. The function must get
    // as far as accept(), which closes the dialog and lets the case go on.
    QTimer::singleShot(0, [] {
      auto* D = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(D != nullptr);
      auto* Start = D->findChild<QComboBox*>(QStringLiteral("CB_Blattstart"));
      QVERIFY(Start != nullptr);
      QCOMPARE(Start->currentText(), QString());
      Start->setCurrentText(QStringLiteral("C"));
      D->accept();
    });
    // The choice passed in fills the dialog: its empty start is what the timer function finds in
    // the field, and the task prim must come back unchanged.
    const std::optional<TBlattwahl> Wahl =
        FrageArbeitsblatt(nullptr, TBlattwahl{{QStringLiteral("prim")}, 5, 1, false, {}});
    QVERIFY(Wahl.has_value());
    QCOMPARE(Wahl->Start, QStringLiteral("C"));
    QCOMPARE(Wahl->Aufgaben, QStringList{QStringLiteral("prim")});
  }

  // Im Fenster: die Wahl im Dialog, dann der Dateiname; gemeldet werden die geschriebenen
  // Dateien. Mit dem Graphen der Listen nimmt jede Aufgabe ihn.
  void imFenster() {
    class TBlattanzeige : public TPruefAnzeige {
     public:
      // Empty means the dialog was cancelled; the case fills it for the first run and clears it
      // for the second.
      std::optional<TBlattwahl> Wahl;
      std::optional<TBlattwahl> WaehleArbeitsblatt(QWidget*, const TBlattwahl&) override {
        return Wahl;
      }
    };
    TBlattanzeige Anzeige;
    // Unlike the case above, true takes the graph from the window's lists, and B is the start
    // node.
    Anzeige.Wahl = TBlattwahl{{QStringLiteral("adjazenzmatrix"), QStringLiteral("tiefensuche")},
                              17,
                              1,
                              true,
                              QStringLiteral("B")};
    TForm1 Fenster(Anzeige);
    QTemporaryDir Ordner;
    // The name has no suffix; the program is expected to write both klasse7b.tex and klasse7b.pdf.
    Anzeige.Antworten.push_back(TDateiwahl{Ordner.filePath(QStringLiteral("klasse7b")), 1});
    Fenster.findChild<QAction*>(QStringLiteral("MI_Arbeitsblatt"))->trigger();
    QVERIFY2(Anzeige.Fehler.isEmpty(), qPrintable(Anzeige.Fehler.join(QLatin1Char('\n'))));
    // Compared word for word, so the order counts as well: task files first, then TeX, then PDF.
    QCOMPARE(Anzeige.Meldungen,
             QStringList{QStringLiteral("Das Arbeitsblatt steht in klasse7b-1.txt, klasse7b-2.txt, "
                                        "klasse7b.tex, klasse7b.pdf.")});
    QVERIFY(Inhalt(Ordner.filePath(QStringLiteral("klasse7b.pdf"))).startsWith("%PDF-"));
    // No file was opened, so these edges come from the graph a new window already holds in its
    // lists.
    QVERIFY(Inhalt(Ordner.filePath(QStringLiteral("klasse7b-1.txt"))).contains("\r\nDF\r\nEF\r\n"));
    // Der gewählte Start gilt für die Tiefensuche.
    QVERIFY(QString::fromUtf8(Inhalt(Ordner.filePath(QStringLiteral("klasse7b.tex"))))
                .contains(QStringLiteral("Führe die Tiefensuche ab B durch")));
    // Abgebrochen: nichts geschrieben, nichts gemeldet.
    Anzeige.Wahl.reset();
    Fenster.findChild<QAction*>(QStringLiteral("MI_Arbeitsblatt"))->trigger();
    // The one message is still that of the first run.
    QCOMPARE(Anzeige.Meldungen.size(), 1);
  }
};

// Creates the application that the window cases need and runs the slots in the order they are
// declared, between initTestCase and cleanupTestCase. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ArbeitsblattTest)
#include "ArbeitsblattTest.moc"
