// Das Öffnen im Hintergrund mit Ladefenster und Abbrechen, die echten Dialoge (Datei,
// Fehler mit Erläuterung) und die Zeilen des Memos. Die Zwischenschicht Stoerung.h
// verlangsamt das Lesen echter Dateien.
#include <sys/stat.h>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <thread>

#include "Fensterprobe.h"
#include "Modal.h"
#include "Stoerung.h"
#include "dateien/Graphdatei.h"
#include "qt/Hintergrundladen.h"
#include "qt/Sprache.h"
#include "texte/Fehler.h"

namespace {

// Liefert ihren Inhalt mit einer Pause vor jedem Block: ein kleines Lesen, das lange dauert.
class TLangsameQuelle : public TSpeicherquelle {
 public:
  TLangsameQuelle(std::string_view Inhalt, int PauseMs) : TSpeicherquelle(Inhalt), Pause(PauseMs) {}
  std::size_t Lies(char* Ziel, std::size_t Max) override {
    ++Aufrufe;
    std::this_thread::sleep_for(std::chrono::milliseconds(Pause));
    return TSpeicherquelle::Lies(Ziel, Max);
  }
  std::atomic<int> Aufrufe{0};

 private:
  int Pause;
};

// 2 MiB: ein Graph mit einem Knoten, dessen Zeile fast alles davon ist, 32 Blöcke des Lesers.
// (Leerraum vor der ersten Anzahl darf höchstens 1 MiB lang sein.)
std::string ZweiMiB() {
  const std::string Anfang = "1\nA";
  const std::string Schluss = "\n-\n0\n";
  return Anfang + std::string(2 * 1024 * 1024 - Anfang.size() - Schluss.size(), 'x') + Schluss;
}

// Zählt, was das Fenster während des Lesens noch erlebt.
class TBeobachter : public QObject {
 public:
  int Zeichnungen = 0;
  int Bewegungen = 0;
  bool eventFilter(QObject*, QEvent* E) override {
    if (E->type() == QEvent::Paint) ++Zeichnungen;
    if (E->type() == QEvent::Move) ++Bewegungen;
    return false;
  }
};

void SchreibeDatei(const QString& Name, const std::string& Inhalt) {
  std::ofstream(Name.toStdString(), std::ios::binary) << Inhalt;
}

}  // namespace

class LadenTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  // Versucht alles, womit ein Benutzer einen zweiten Befehl begänne oder das Fenster schlösse:
  // an das Widget selbst und, wie vom Fenstersystem, an sein QWindow.
  void VersucheBefehle() {
    QWindow* Fensterrahmen = Fenster->windowHandle();
    for (const Qt::Key Taste : {Qt::Key_1, Qt::Key_O}) {  // Prüfe Existenz, Öffnen
      QTest::keyClick(Fenster->M_Knoten, Taste, Qt::ControlModifier);
      QTest::keyClick(Fensterrahmen, Taste, Qt::ControlModifier);
    }
    QTest::keyClick(Fenster->M_Knoten, Qt::Key_X);
    QTest::keyClick(Fensterrahmen, Qt::Key_X);
    const QPoint Menue =
        Fenster->MainMenu1->actionGeometry(Fenster->MI_Datei->menuAction()).center();
    QTest::mouseClick(Fenster->MainMenu1, Qt::LeftButton, {}, Menue);
    QTest::mouseClick(Fensterrahmen, Qt::LeftButton, {},
                      Fenster->MainMenu1->mapTo(Fenster.get(), Menue));
    Fenster->close();
  }

  // Klickt Abbrechen wie ein Benutzer: über das QWindow des Ladefensters.
  static void KlickeAbbrechen(QWidget* Ladefenster) {
    auto* Knopf = Ladefenster->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
    QTest::mouseClick(Ladefenster->windowHandle(), Qt::LeftButton, {},
                      Knopf->mapTo(Ladefenster, Knopf->rect().center()));
  }

 private slots:
  void initTestCase() {
    VorAllenFaellen();
    SetzeSprache(TSprache::Deutsch);  // wie das Programm beim Start: deutsche Zahlen
  }
  void cleanupTestCase() { NachAllenFaellen(); }

  void init() { OeffneFenster(QSize()); }
  void cleanup() {
    StoerungAus();
    SchliesseFenster();
  }

  // Nach 300 ms erscheint das Ladefenster mit Name und Größen; das Fenster zeichnet sich
  // weiter und lässt sich bewegen, nimmt aber keinen Befehl an; Abbrechen beendet das Lesen,
  // bevor die Quelle zu Ende gelesen ist, und gibt keinen Graphen.
  void ladefensterZeigtFortschrittUndBrichtAb() {
    const std::string Inhalt = ZweiMiB();
    TLangsameQuelle Quelle(Inhalt, 60);
    TBeobachter Beobachter;
    Fenster->installEventFilter(&Beobachter);
    const QString KnotenVorher = Fenster->M_Knoten->toPlainText();
    const QPoint Ort = Fenster->pos();
    QElapsedTimer Uhr;
    qint64 ErschienenNach = -1;
    QString Text;
    QString Titel;
    bool ZweitesLesenAbgelehnt = false;

    QTimer::singleShot(100, this, [&] {
      VersucheBefehle();
      Fenster->update();
      Fenster->move(Ort + QPoint(30, 20));
      try {
        LadeImHintergrund(Fenster.get(), QStringLiteral("zwei.txt"),
                          [](const TLeseverlauf&) { return TGraph(); });
      } catch (const std::runtime_error&) {
        ZweitesLesenAbgelehnt = true;
      }
    });
    TModalwaechter Waechter([&](QWidget* Modal) {
      ErschienenNach = Uhr.elapsed();
      Titel = Modal->objectName();
      QTimer::singleShot(300, Modal, [&, Modal] {
        VersucheBefehle();
        Text = Modal->findChild<QLabel*>(QStringLiteral("Lesetext"))->text();
        KlickeAbbrechen(Modal);
      });
    });
    Uhr.start();
    const std::optional<TGraph> Graph =
        LadeImHintergrund(Fenster.get(), QStringLiteral("/irgendwo/datei.txt"),
                          [&](const TLeseverlauf& V) { return LiesGraphtext(Quelle, V); });

    QVERIFY(!Graph);
    QVERIFY(Waechter.Erschienen);
    QVERIFY(!Waechter.Haengen);
    QCOMPARE(Titel, QStringLiteral("Ladefenster"));
    QVERIFY2(ErschienenNach >= LadefensterNachMs, qPrintable(QString::number(ErschienenNach)));
    QVERIFY2(QRegularExpression(QStringLiteral("^Lese datei\\.txt … \\d+(,\\d)? (kB|MB) von "
                                               "2,0 MB$"))
                 .match(Text)
                 .hasMatch(),
             qPrintable(Text));
    QVERIFY(Quelle.Aufrufe < 32);  // abgebrochen, nicht zu Ende gelesen
    QVERIFY(ZweitesLesenAbgelehnt);
    QVERIFY(Fenster->isVisible());
    QVERIFY(Beobachter.Zeichnungen > 0);
    QVERIFY(Beobachter.Bewegungen > 0);
    QVERIFY(Anzeige->Dialoge.isEmpty());
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QCOMPARE(Fenster->M_Knoten->toPlainText(), KnotenVorher);
    QVERIFY(!Fenster->findChild<TLadefenster*>());
  }

  // Ein kurzes Lesen zeigt kein Ladefenster; ein Fehler kommt im Faden des Fensters an.
  void kurzesLesenUndFehler() {
    TModalwaechter Waechter([](QWidget*) {}, 0);
    const std::optional<TGraph> Graph =
        LadeImHintergrund(Fenster.get(), QStringLiteral("g.txt"), [](const TLeseverlauf& V) {
          TSpeicherquelle Q("2\nA\nB\n-\n1\nAB\n");
          return LiesGraphtext(Q, V);
        });
    QVERIFY(Graph);
    QCOMPARE(Graph->AnzKanten, 1);
    int Code = 0;
    try {
      LadeImHintergrund(Fenster.get(), QStringLiteral("g.txt"), [](const TLeseverlauf& V) {
        TSpeicherquelle Q("vm\n");
        return LiesGraphtext(Q, V);
      });
    } catch (const EInOutError& Fehler) {
      Code = Fehler.ErrorCode;
    }
    QCOMPARE(Code, Fehlercode::UngueltigeZahl);
    QVERIFY(!Waechter.Erschienen);
    QVERIFY(!Fenster->findChild<TLadefenster*>());
  }

  // Was keine Graphdatei sein kann, wird früh abgelehnt und wird nicht die Datei des Fensters:
  // 5 GB Nullbytes (eine Datei mit Loch) waren 11 Sekunden lang ein leerer Graph, und
  // /proc/self/pagemap endete nie.
  void oeffnenLehntKeineGraphdateiAb_data() {
    QTest::addColumn<QString>("Datei");
    QTest::addColumn<QString>("Meldung");
    QTest::newRow("5 GB Nullbytes") << QString()
                                    << QString::fromUtf8(
                                           "Das ist keine Graphdatei: ihr erstes "
                                           "Megabyte nennt keine Anzahl der Knoten.");
    QTest::newRow("/proc/self/pagemap")
        << QStringLiteral("/proc/self/pagemap")
        << QString::fromUtf8(
               "»/proc/self/pagemap« liegt in einem Dateisystem des Kerns (wie "
               "/proc oder /sys) und ist keine gewöhnliche Datei.");
  }
  void oeffnenLehntKeineGraphdateiAb() {
    QFETCH(QString, Datei);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    if (Datei.isEmpty()) {
      Datei = Ordner.filePath(QStringLiteral("null.txt"));
      QFile Loch(Datei);
      QVERIFY(Loch.open(QIODevice::WriteOnly));
      QVERIFY(Loch.resize(qint64{5} << 30));
    }
    const QString KnotenVorher = Fenster->M_Knoten->toPlainText();
    const QString DateiVorher = Fenster->windowFilePath();
    Anzeige->Antworten.push_back(TDateiwahl{Datei, 1});
    QElapsedTimer Uhr;
    Uhr.start();
    Fenster->findChild<QAction*>(QStringLiteral("MI_Oeffnen"))->trigger();
    QCOMPARE(Anzeige->Fehler, QStringList{Meldung});
    QCOMPARE(Fenster->M_Knoten->toPlainText(), KnotenVorher);
    QCOMPARE(Fenster->windowFilePath(), DateiVorher);
    qInfo("abgelehnt nach %lld ms", static_cast<long long>(Uhr.elapsed()));
  }

  // Öffnen aus dem Fenster: eine langsam gelesene echte Datei zeigt das Ladefenster;
  // abgebrochen bleiben die Listen, wie sie waren, und nichts wird gemeldet. Ohne Abbruch
  // erscheint der Graph.
  void oeffnenLangsamerDatei_data() {
    QTest::addColumn<bool>("Abbrechen");
    QTest::newRow("abgebrochen") << true;
    QTest::newRow("zu Ende gelesen") << false;
  }
  void oeffnenLangsamerDatei() {
    QFETCH(bool, Abbrechen);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("langsam.txt"));
    SchreibeDatei(Datei, std::string(1024 * 1024, '\n') + "2\nX\nY\n-\n1\nXY\n");
    StoerungVerzoegereLesen(QDir(Ordner.path()).canonicalPath().toLocal8Bit().constData(), 40);
    Fenster->M_Knoten->setPlainText(QStringLiteral("A"));
    Fenster->M_Kanten->setPlainText(QStringLiteral("AA"));
    Anzeige->Antworten.push_back(TDateiwahl{Datei, 1});
    QString Text;
    TModalwaechter Waechter([&](QWidget* Modal) {
      Text = Modal->findChild<QLabel*>(QStringLiteral("Lesetext"))->text();
      if (Abbrechen) KlickeAbbrechen(Modal);
    });
    Fenster->findChild<QAction*>(QStringLiteral("MI_Oeffnen"))->trigger();
    QVERIFY(Waechter.Erschienen);
    QVERIFY(Text.startsWith(QStringLiteral("Lese langsam.txt … ")));
    QVERIFY(Text.endsWith(QStringLiteral(" von 1,0 MB")));
    QVERIFY(Anzeige->Fehler.isEmpty());
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QCOMPARE(Fenster->M_Knoten->Zeilen(), Abbrechen ? QStringList{"A"} : (QStringList{"X", "Y"}));
    QCOMPARE(Fenster->M_Kanten->Zeilen(), Abbrechen ? QStringList{"AA"} : QStringList{"XY"});
  }

  // Ein Gerät oder eine Pipe wird sofort abgelehnt, mit deutscher Meldung, ohne Ladefenster.
  void sonderdateienSofortAbgelehnt_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Art");
    QTest::newRow("/dev/zero") << "/dev/zero" << QString::fromUtf8("ein Gerät");
    QTest::newRow("Pipe") << "fifo" << QString::fromUtf8("eine benannte Pipe");
  }
  void sonderdateienSofortAbgelehnt() {
    QFETCH(QString, Name);
    QFETCH(QString, Art);
    QTemporaryDir Ordner;
    if (!Name.startsWith(QLatin1Char('/'))) {
      Name = Ordner.filePath(Name);
      QCOMPARE(::mkfifo(QFile::encodeName(Name).constData(), 0600), 0);
    }
    Fenster->M_Knoten->setPlainText(QStringLiteral("A"));
    Anzeige->Antworten.push_back(TDateiwahl{Name, 2});
    TModalwaechter Waechter([](QWidget*) {}, 0);
    Fenster->findChild<QAction*>(QStringLiteral("MI_Oeffnen"))->trigger();
    QCOMPARE(Anzeige->Fehler,
             QStringList{QString::fromUtf8("»%1« ist %2 und keine Datei.").arg(Name, Art)});
    QVERIFY(Anzeige->Erlaeuterungen.first().contains(QStringLiteral("gewöhnliche Dateien")));
    QVERIFY(!Waechter.Erschienen);
    QCOMPARE(Fenster->M_Knoten->toPlainText(), QStringLiteral("A"));
  }

  // Die echte Fehlerbox zeigt unter dem Text der Tabelle die deutsche Erläuterung.
  void echteFehlerboxMitErlaeuterung() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("vm.txt"));
    SchreibeDatei(Datei, "vm\r\nA\r\n");
    TQtAnzeige Echt;
    QString Text;
    QString Erlaeuterung;
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      if (!Box) return;
      Text = Box->text();
      Erlaeuterung = Box->informativeText();
      Box->button(QMessageBox::Ok)->click();
    });
    FuehreSicherAus(Echt, Fenster.get(),
                    [&] { LadeGraph(QFile::encodeName(Datei).toStdString(), {}); });
    QVERIFY(Waechter.Erschienen);
    QVERIFY(!Waechter.Haengen);
    QCOMPARE(Text, QStringLiteral("Ungültige Zahl."));
    QCOMPARE(
        Erlaeuterung,
        QString::fromUtf8("Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »vm«."));
  }

  // Der echte Dateidialog: er zeigt den Vorschlag mit dem gemerkten Filter, und was der
  // Benutzer darin wählt, kommt als Name und Filterindex zurück.
  void echterDateidialog_data() {
    QTest::addColumn<bool>("Speichern");
    QTest::addColumn<QString>("Vorschlag");  // im Ordner der Prüfung; "*.txt": kein Name
    QTest::addColumn<int>("Filter");
    QTest::addColumn<int>("GewaehlterFilter");  // 0: unverändert
    QTest::addColumn<QString>("Eingabe");       // leer: Vorschlag bestätigen; "-": abbrechen
    QTest::addColumn<QString>("Name");          // was zurückkommt; leer: nichts
    QTest::addColumn<int>("Index");
    QTest::newRow("Öffnen bestätigt") << false << "g.txt" << 1 << 0 << ""
                                      << "g.txt" << 1;
    QTest::newRow("Öffnen, alle Dateien") << false << "*.txt" << 2 << 0 << "daten.dat"
                                          << "daten.dat" << 2;
    // Beim Öffnen kommt die Endung nur an einen Namen, den es ohne sie nicht gibt.
    QTest::newRow("Öffnen ergänzt .txt") << false << "*.txt" << 1 << 0 << "g"
                                         << "g.txt" << 1;
    QTest::newRow("Öffnen ohne Endung") << false << "*.txt" << 2 << 0 << "roh"
                                        << "roh" << 2;
    QTest::newRow("Speichern ergänzt .txt") << true << "g.txt" << 1 << 0 << "neu"
                                            << "neu.txt" << 1;
    QTest::newRow("Speichern, Filter gewechselt") << true << "g.txt" << 1 << 2 << "roh.dat"
                                                  << "roh.dat" << 2;
    QTest::newRow("abgebrochen") << true << "g.txt" << 2 << 1 << "-"
                                 << "" << 0;
  }
  void echterDateidialog() {
    QFETCH(bool, Speichern);
    QFETCH(QString, Vorschlag);
    QFETCH(int, Filter);
    QFETCH(int, GewaehlterFilter);
    QFETCH(QString, Eingabe);
    QFETCH(QString, Name);
    QFETCH(int, Index);
    QTemporaryDir Ordner;
    const QString Pfad = QDir(Ordner.path()).canonicalPath();
    SchreibeDatei(Pfad + QStringLiteral("/g.txt"), "0\n");
    SchreibeDatei(Pfad + QStringLiteral("/daten.dat"), "0\n");
    SchreibeDatei(Pfad + QStringLiteral("/roh"), "0\n");
    const TDialogEinstellungen E{
        Speichern ? TDialogart::Speichern : TDialogart::Oeffnen, QStringLiteral("txt"),
        QStringList{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)")}};
    const TDateiwahl Wahl{
        Vorschlag.contains(QLatin1Char('*')) ? Vorschlag : Pfad + QLatin1Char('/') + Vorschlag,
        Filter};
    QString GezeigterFilter;
    QString GezeigterName;
    int Modus = -1;
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      if (!Dialog) return;
      GezeigterFilter = Dialog->selectedNameFilter();
      GezeigterName = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      Modus = Dialog->acceptMode();
      if (Eingabe == QLatin1String("-")) {
        Dialog->reject();
        return;
      }
      Dialog->setDirectory(Pfad);
      if (GewaehlterFilter > 0) Dialog->selectNameFilter(E.Filter.at(GewaehlterFilter - 1));
      if (!Eingabe.isEmpty()) Dialog->selectFile(Eingabe);
      QMetaObject::invokeMethod(Dialog, "accept");  // wie der Knopf Öffnen/Speichern
    });
    TQtAnzeige Echt;
    const std::optional<TDateiwahl> Ergebnis = Echt.WaehleDatei(Fenster.get(), E, Wahl);
    QVERIFY(Waechter.Erschienen);
    QVERIFY(!Waechter.Haengen);
    // Der Dialog zeigt nur den Namen des Filters, ohne das Muster dahinter.
    QCOMPARE(GezeigterFilter, E.Filter.at(Filter - 1).section(QStringLiteral(" ("), 0, 0));
    QCOMPARE(GezeigterName, Vorschlag.contains(QLatin1Char('*')) ? QString() : Vorschlag);
    QCOMPARE(Modus, Speichern ? int(QFileDialog::AcceptSave) : int(QFileDialog::AcceptOpen));
    QCOMPARE(Ergebnis.has_value(), !Name.isEmpty());
    if (!Ergebnis) return;
    QCOMPARE(Ergebnis->Dateiname, Pfad + QLatin1Char('/') + Name);
    QCOMPARE(Ergebnis->Filterindex, Index);
  }

  // Umschalt+Eingabe setzt im Memo einen Zeilentrenner (U+2028) statt eines neuen Absatzes;
  // auch er trennt Zeilen, sonst wären "A" und "B" ein Knoten.
  void memoTrenntAnZeilentrennern_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QStringList>("Zeilen");
    QTest::newRow("im Absatz") << QString::fromUtf8("A\u2028B\nC") << QStringList{"A", "B", "C"};
    QTest::newRow("zwei hintereinander")
        << QString::fromUtf8("AB\u2028\u2028CD") << QStringList{"AB", "", "CD"};
    QTest::newRow("am Ende") << QString::fromUtf8("A\u2028") << QStringList{"A"};
  }
  void memoTrenntAnZeilentrennern() {
    QFETCH(QString, Text);
    QFETCH(QStringList, Zeilen);
    Fenster->M_Kanten->setPlainText(Text);
    QCOMPARE(Fenster->M_Kanten->Zeilen(), Zeilen);
  }
  void umschaltEingabeTrenntKnoten() {
    TMemo* M = Fenster->M_Knoten;
    M->clear();
    M->setFocus();
    QTest::keyClicks(M, QStringLiteral("A"));
    QTest::keyClick(M, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(M, QStringLiteral("B"));
    // Ein Absatz mit Zeilentrenner (toPlainText zeigte ihn als Zeilenumbruch).
    QCOMPARE(M->document()->blockCount(), 1);
    QVERIFY(M->document()->firstBlock().text().contains(QChar::LineSeparator));
    QCOMPARE(M->Zeilen(), (QStringList{"A", "B"}));
    QCOMPARE(Fenster->LiesGraph()->AnzKnoten, 2);
  }
};

QTEST_MAIN(LadenTest)
#include "LadenTest.moc"
