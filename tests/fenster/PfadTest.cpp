#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <random>

#include "qt/Pfad.h"
#include "texte/Fehler.h"

// Dateinamen als Bytes: was Qt verlustbehaftet als Text läse, trägt ein QString hier ganz.
class PfadTest : public QObject {
  Q_OBJECT

  static void LegeAn(const QByteArray& Pfad) {
    const int Fd = ::open(Pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(Fd >= 0);
    ::close(Fd);
  }

 private slots:
  // Jede Bytefolge kommt unverändert zurück; gültiges UTF-8 ist gewöhnlicher Text.
  void bytesKommenUnveraendertZurueck() {
    std::mt19937 Zufall(18);
    std::uniform_int_distribution<int> Byte(1, 255);
    std::uniform_int_distribution<int> Laenge(0, 40);
    for (int Runde = 0; Runde < 2000; ++Runde) {
      QByteArray Bytes;
      for (int i = Laenge(Zufall); i > 0; --i)
        Bytes += static_cast<char>(Byte(Zufall));
      QCOMPARE(PfadBytes(PfadAusBytes(Bytes)), Bytes);
    }
    const QByteArray Utf8 = QStringLiteral("/tmp/Gräfin €.txt").toUtf8();
    QCOMPARE(PfadAusBytes(Utf8), QStringLiteral("/tmp/Gräfin €.txt"));
    QCOMPARE(PfadBytes(QStringLiteral("/tmp/Gräfin €.txt")), Utf8);
    QCOMPARE(PfadAnzeige(PfadAusBytes("/tmp/graph\xe4.txt")),
             QStringLiteral("/tmp/graph\\xE4.txt"));
  }

  void adresseAusIhrenBytes() {
    QCOMPARE(PfadBytes(PfadAusUrl(QUrl::fromEncoded("file:///tmp/graph%E4.txt"))),
             QByteArray("/tmp/graph\xe4.txt"));
    QCOMPARE(PfadAusUrl(QUrl::fromEncoded("file:///tmp/Gr%C3%A4fin.txt")),
             QStringLiteral("/tmp/Gräfin.txt"));
    QVERIFY(PfadAusUrl(QUrl(QStringLiteral("https://example.org/g.txt"))).isEmpty());
  }

  // Der Dialog gibt "graph\uFFFD.txt" zurück; gemeint ist die Datei mit den echten Bytes.
  void dialognameFindetDieEchteDatei() {
    QTemporaryDir Ordner;
    const QByteArray Basis = QFile::encodeName(Ordner.path());
    // Qt selbst könnte diese Namen weder anlegen noch löschen.
    const std::shared_ptr<void> Aufraeumen(
        nullptr, [&](void*) { std::filesystem::remove_all(Basis.toStdString()); });
    LegeAn(Basis + "/graph\xe4.txt");
    QCOMPARE(::mkdir(Basis + "/alt\xfc", 0755), 0);
    LegeAn(Basis + "/alt\xfc/k\xf6.txt");
    const QString VomDialog = QFile::decodeName(Basis + "/graph\xe4.txt");
    QVERIFY(VomDialog.contains(QChar::ReplacementCharacter));
    QCOMPARE(PfadBytes(PfadVomDialog(VomDialog)), Basis + "/graph\xe4.txt");
    QCOMPARE(PfadBytes(PfadVomDialog(QFile::decodeName(Basis + "/alt\xfc/k\xf6.txt"))),
             Basis + "/alt\xfc/k\xf6.txt");
    // Ein neuer Name bleibt, wie er getippt wurde.
    const QString Neu = Ordner.filePath(QStringLiteral("neu\uFFFD.txt"));
    QCOMPARE(PfadVomDialog(Neu), Neu);
    QCOMPARE(PfadFuerDialog(PfadAusBytes(Basis + "/graph\xe4.txt")), VomDialog);

    // Zwei Dateien, die im Dialog gleich aussehen: eine klare Meldung statt einer Wahl.
    LegeAn(Basis + "/graph\xf6.txt");
    try {
      PfadVomDialog(VomDialog);
      QFAIL("kein Fehler");
    } catch (const EGraphFehler& Fehler) {
      QVERIFY2(QString::fromUtf8(Fehler.what()).contains(QStringLiteral("mehrere Namen")),
               Fehler.what());
    }
  }
};

QTEST_GUILESS_MAIN(PfadTest)
#include "PfadTest.moc"
