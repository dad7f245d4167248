#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "Graphen.h"
#include "PruefAnzeige.h"
#include "qt/Einzelinstanz.h"
#include "qt/Text.h"

// "graphen DATEI" bei laufendem Fenster: die Datei geht an das Fenster, das schon läuft.
class EinzelinstanzTest : public QObject {
  Q_OBJECT

  // Im eigenen Faden: das Fenster braucht seine Ereignisschleife, um zu antworten.
  static bool Reiche(const QString& Name, const QString& Pfad) {
    // Both threads touch Fertig while the loop is polling, so it is atomic. Ergebnis can stay a
    // plain bool: it is read after join, which orders the thread's write before the read.
    std::atomic<bool> Fertig{false};
    bool Ergebnis = false;
    std::thread Kunde([&] {
      Ergebnis = ReicheWeiter(Name, Pfad);
      Fertig = true;
    });
    QElapsedTimer Uhr;
    Uhr.start();
    // qWait processes events between the looks at Fertig; a plain sleep would starve the receiver
    // living on this thread, and it could not answer.
    while (!Fertig && Uhr.elapsed() < 10000)
      QTest::qWait(5);
    // The thread holds references to locals of this function, so it has to end before they do.
    // Destroying a std::thread that is still joinable would also terminate the test.
    Kunde.join();
    return Ergebnis;
  }

 private slots:
  void initTestCase() { UnterdrueckePlattformhinweise(); }
  void cleanupTestCase() { StellePlattformhinweiseWieder(); }

  void pfadKommtAn() {
    QTemporaryDir Ordner;
    const QString Name = Ordner.filePath(QStringLiteral("g"));
    TEmpfang Empfang(Name);
    QVERIFY(Empfang.Horcht());
    // The spy is connected before the path is sent, otherwise an early signal would go uncounted.
    QSignalSpy Gewuenscht(&Empfang, &TEmpfang::DateiGewuenscht);
    // Umlauts and blanks in directory and file name show that the path survives its encoding on
    // the way unchanged.
    const QString Pfad = QString::fromUtf8("/tmp/Über Graphen/ä b.txt");
    QVERIFY(Reiche(Name, Pfad));
    QTRY_COMPARE(Gewuenscht.size(), 1);
    QCOMPARE(Gewuenscht.at(0).at(0).toString(), Pfad);
  }

  // Verbindungen, die nichts senden, hält das Fenster nicht ohne Ende: nach der Frist ist jede
  // zu, und mehr als MaxVerbindungen zugleich nimmt es gar nicht an. Danach kommt ein Pfad an
  // wie sonst.
  void stummeVerbindungenSchliesstEs() {
    QTemporaryDir Ordner;
    const QString Name = Ordner.filePath(QStringLiteral("g"));
    TEmpfang Empfang(Name, nullptr, 300);
    QVERIFY(Empfang.Horcht());
    std::vector<std::unique_ptr<QLocalSocket>> Stumm;
    for (int i = 0; i < 3 * TEmpfang::MaxVerbindungen; ++i) {
      Stumm.push_back(std::make_unique<QLocalSocket>());
      Stumm.back()->connectToServer(Name);
      QVERIFY(Stumm.back()->waitForConnected(1000));
    }
    const auto Verbunden = [&] {
      return std::count_if(Stumm.begin(), Stumm.end(), [](const auto& L) {
        return L->state() == QLocalSocket::ConnectedState;
      });
    };
    QTest::qWait(100);
    QVERIFY2(Verbunden() <= TEmpfang::MaxVerbindungen, qPrintable(QString::number(Verbunden())));
    QTRY_COMPARE_WITH_TIMEOUT(Verbunden(), 0, 3000);
    QSignalSpy Gewuenscht(&Empfang, &TEmpfang::DateiGewuenscht);
    QVERIFY(Reiche(Name, QStringLiteral("/tmp/g.txt")));
    QTRY_COMPARE(Gewuenscht.size(), 1);
  }

  // Ohne laufendes Fenster sofort nein: dann öffnet sich ein eigenes.
  void ohneFensterSofortNein() {
    QTemporaryDir Ordner;
    QElapsedTimer Uhr;
    Uhr.start();
    // Called directly, without the helper thread: nobody listens here, so no event loop is needed
    // for an answer.
    QVERIFY(!ReicheWeiter(Ordner.filePath(QStringLiteral("niemand")), QStringLiteral("/a.txt")));
    QVERIFY(Uhr.elapsed() < 1000);
  }

  // Ein Fenster, das abstürzte, hinterlässt seinen Namen; das nächste horcht trotzdem.
  void uebrigerNameStoertNicht() {
    QTemporaryDir Ordner;
    const QString Name = Ordner.filePath(QStringLiteral("g"));
    const int Steckdose = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(Steckdose >= 0);
    // Zeroed, so that the path copied in below without its terminator still ends in a null byte.
    // The encoded path has to fit into sun_path with that byte.
    sockaddr_un Adresse{};
    Adresse.sun_family = AF_UNIX;
    const QByteArray Roh = QFile::encodeName(Name);
    std::memcpy(Adresse.sun_path, Roh.constData(), static_cast<std::size_t>(Roh.size()));
    // bind creates the socket file; closing the descriptor leaves it in place, which the exists
    // check confirms before TEmpfang takes the same name.
    QCOMPARE(::bind(Steckdose, reinterpret_cast<sockaddr*>(&Adresse), sizeof Adresse), 0);
    ::close(Steckdose);  // ohne listen und ohne unlink, wie nach einem Absturz
    QVERIFY(QFile::exists(Name));
    TEmpfang Empfang(Name);
    QVERIFY(Empfang.Horcht());
    QSignalSpy Gewuenscht(&Empfang, &TEmpfang::DateiGewuenscht);
    QVERIFY(Reiche(Name, QStringLiteral("/b.txt")));
    QTRY_COMPARE(Gewuenscht.size(), 1);
  }

  // Ist ein Dialog offen, wartet die Datei, bis er zu ist.
  void wartetBisDerDialogZuIst() {
    QTemporaryDir Ordner;
    const QString Name = Ordner.filePath(QStringLiteral("g"));
    TEmpfang Empfang(Name);
    QSignalSpy Gewuenscht(&Empfang, &TEmpfang::DateiGewuenscht);
    QDialog Frage;
    Frage.setModal(true);
    Frage.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &Frage);
    QVERIFY(Reiche(Name, QStringLiteral("/c.txt")));
    // The sender already has its yes while the dialog is open. Events run for these 400 ms, so a
    // delivery that did not wait would show up in the count.
    QTest::qWait(400);
    QCOMPARE(Gewuenscht.size(), 0);
    Frage.close();
    QTRY_COMPARE(Gewuenscht.size(), 1);
  }

  // Das Programm selbst: der zweite Aufruf endet gleich, und das erste Fenster hat die Datei
  // geöffnet (sie steht in seiner Liste "Zuletzt geöffnet").
  void zweiterAufrufOeffnetImErsten() {
    QTemporaryDir Ordner;
    // Owner-only rights, because this directory serves below as XDG_RUNTIME_DIR, for which the XDG
    // standard demands mode 0700.
    QVERIFY(QFile::setPermissions(
        Ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString Erste = Ordner.filePath(QStringLiteral("erste.txt"));
    const QString Zweite = Ordner.filePath(QStringLiteral("zweite.txt"));
    Graph("AB", {"AB"}).Speichern(AlsPfad(Erste));
    Graph("XYZ", {"XY", "YZ"}).Speichern(AlsPfad(Zweite));
    // Both processes get the same environment: offscreen instead of a display, and settings that
    // stay in the temporary directory.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.remove(QStringLiteral("DISPLAY"));
    Umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Ordner.path());
    Umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Ordner.filePath(QStringLiteral("conf")));
    QProcess Erstes;
    Erstes.setProcessEnvironment(Umgebung);
    Erstes.start(QStringLiteral(GRAPHEN_PROGRAMM), {Erste});
    QVERIFY(Erstes.waitForStarted());
    const QString Einstellungen = Ordner.filePath(QStringLiteral("conf/graphen/graphen.conf"));
    // A new QSettings for each poll picks up what the other process has written meanwhile.
    const auto Zuletzt = [&] {
      return QSettings(Einstellungen, QSettings::IniFormat)
          .value(QStringLiteral("ZuletztGeoeffnet"))
          .toStringList();
    };
    // The second start waits until the first has opened its file; started earlier, it might find
    // nobody listening.
    QTRY_VERIFY_WITH_TIMEOUT(Zuletzt().contains(Erste), 10000);
    QProcess Zweites;
    Zweites.setProcessEnvironment(Umgebung);
    Zweites.start(QStringLiteral(GRAPHEN_PROGRAMM), {Zweite});
    QVERIFY(Zweites.waitForFinished(10000));
    QCOMPARE(Zweites.exitCode(), 0);
    // The newest file stands first. value(0) yields an empty string for an empty list, so polling
    // early does no harm.
    QTRY_VERIFY_WITH_TIMEOUT(Zuletzt().value(0) == Zweite, 10000);
    QCOMPARE(Erstes.state(), QProcess::Running);
    Erstes.kill();
    Erstes.waitForFinished();
  }
};

QTEST_MAIN(EinzelinstanzTest)
#include "EinzelinstanzTest.moc"
