#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "Graphen.h"
#include "PruefAnzeige.h"
#include "Unit1.h"
#include "dateien/Graphdatei.h"
#include "graph/Gewicht.h"
#include "qt/Hilfe.h"
#include "qt/Meldungstext.h"
#include "qt/Sprache.h"
#include "qt/Text.h"

namespace {

// Hält fest, was gezeigt würde; Dateidialoge werden abgebrochen.

QChar Zugriffstaste(const QString& Text) {
  const qsizetype i = Text.indexOf(QLatin1Char('&'));
  // A null QChar means no key: either there is no '&' or it is the last character. Lower case
  // makes keys comparable, so "&File" and "&find" both give 'f'.
  return i >= 0 && i + 1 < Text.size() ? Text.at(i + 1).toLower() : QChar();
}

QString MenueText(const TForm1& Fenster, const char* Name) {
  const auto* Befehl = Fenster.findChild<QAction*>(QLatin1String(Name));
  // A missing action yields a readable text such as "(kein MI_Datei)", so the comparison fails
  // with the name instead of dereferencing null.
  return Befehl ? Befehl->text() : QStringLiteral("(kein %1)").arg(QLatin1String(Name));
}

}  // namespace

Q_DECLARE_METATYPE(TSprache)

// Läuft mit LANG=en_US.UTF-8 (siehe main): das englische Programm, wie es startet.
class SpracheTest : public QObject {
  Q_OBJECT

 private slots:
  void waehleSprache_data() {
    QTest::addColumn<QStringList>("Sprachen");
    QTest::addColumn<TSprache>("Erwartet");
    QTest::newRow("englisch") << QStringList{"en-US"} << TSprache::Englisch;
    QTest::newRow("britisch") << QStringList{"en-GB", "en"} << TSprache::Englisch;
    QTest::newRow("deutsch") << QStringList{"de-DE"} << TSprache::Deutsch;
    QTest::newRow("österreichisch") << QStringList{"de-AT"} << TSprache::Deutsch;
    // German is the fallback for a list without any known language, which also covers "C" and the
    // empty list.
    QTest::newRow("andere wird deutsch") << QStringList{"fr-FR"} << TSprache::Deutsch;
    QTest::newRow("C wird deutsch") << QStringList{"C"} << TSprache::Deutsch;
    QTest::newRow("keine") << QStringList{} << TSprache::Deutsch;
    // fr-FR is skipped rather than triggering the fallback, en-US is the first match, and the
    // later de-DE no longer counts.
    QTest::newRow("erste bekannte zählt")
        << QStringList{"fr-FR", "en-US", "de-DE"} << TSprache::Englisch;
    QTest::newRow("deutsch vor englisch")
        << QStringList{"it-IT", "de-CH", "en-US"} << TSprache::Deutsch;
  }
  void waehleSprache() {
    QFETCH(QStringList, Sprachen);
    QFETCH(TSprache, Erwartet);
    QCOMPARE(WaehleSprache(Sprachen), Erwartet);
  }

  // Der Weg beim Start: aus der Umgebung (LANG) über die Systemsprache zu allen Übersetzern.
  void startMitEnglischerUmgebung() {
    QCOMPARE(LadeUebersetzungen(), TSprache::Englisch);
    TPruefAnzeige Anzeige;
    TForm1 Fenster(Anzeige);
    QCOMPARE(MenueText(Fenster, "MI_Datei"), QStringLiteral("&File"));
    QCOMPARE(MenueText(Fenster, "MI_Oeffnen"), QStringLiteral("&Open..."));
    QCOMPARE(MenueText(Fenster, "MI_Beenden"), QStringLiteral("&Quit"));
    QCOMPARE(MenueText(Fenster, "MI_FindeEulerkreis"), QStringLiteral("&Find Euler Circuit"));
    QCOMPARE(MenueText(Fenster, "MI_Kurzanleitung"), QStringLiteral("&Quick Guide"));

    // Eine Antwort und eine Ablehnung des Kerns, beide über Meldungstext.
    Fenster.findChild<QAction*>(QStringLiteral("MI_ExistenzEulerkreis"))->trigger();
    QCOMPARE(Fenster.PB_Graph->Ergebnistext()->Text(),
             QStringLiteral("Yes, there is an Euler circuit!"));
    QString Zuviele;
    for (char c = 'A'; c <= '['; ++c)
      Zuviele += QLatin1Char(c) + QStringLiteral("\n");
    Fenster.M_Knoten->setPlainText(Zuviele);
    Fenster.findChild<QAction*>(QStringLiteral("MI_Hamilton"))->trigger();
    QCOMPARE(Anzeige.Fehler,
             QStringList{"The list of nodes has 27 entries; a graph has at most 26 nodes."});

    QTextDocument Anleitung;
    Anleitung.setHtml(KurzanleitungHtml(Fenster.MainMenu1));
    QVERIFY(Anleitung.toPlainText().contains(QStringLiteral("Entering a graph")));
    QVERIFY(Anleitung.toPlainText().contains(QStringLiteral("Find Euler Circuit")));
  }

  // Keine Sprache vergibt eine Zugriffstaste doppelt, sonst erreicht Alt+Taste einen Eintrag
  // nicht mehr: nicht in der Menüleiste, nicht in einem Menü, nicht bei Knöpfen und
  // Beschriftungen des Fensters samt Übungsleiste – und keine davon wiederholt eine der
  // Menüleiste, denn Alt+Taste öffnete dann das Menü.
  void zugriffstastenEindeutig_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::newRow("deutsch") << TSprache::Deutsch;
    QTest::newRow("englisch") << TSprache::Englisch;
  }
  void zugriffstastenEindeutig() {
    QFETCH(TSprache, Sprache);
    QVERIFY(SetzeSprache(Sprache));
    TPruefAnzeige Anzeige;
    TForm1 Fenster(Anzeige);
    Fenster.findChild<QAction*>(QStringLiteral("MI_Ueben_eulerkreis"))->trigger();
    QVERIFY(Fenster.findChild<QWidget*>(QStringLiteral("BT_Tipp")));
    QMap<QChar, QString> Vergeben;
    const auto Nimm = [&](const QString& Text) {
      const QChar Taste = Zugriffstaste(Text);
      QVERIFY2(!Taste.isNull(), qPrintable(Text));
      QVERIFY2(!Vergeben.contains(Taste),
               qPrintable(QStringLiteral("%1 und %2").arg(Vergeben.value(Taste), Text)));
      Vergeben.insert(Taste, Text);
    };
    for (QAction* Menue : Fenster.MainMenu1->actions()) {
      Nimm(Menue->text());
      QList<QChar> Tasten;
      for (QAction* Eintrag : Menue->menu()->actions()) {
        if (Eintrag->isSeparator()) continue;
        const QChar T = Zugriffstaste(Eintrag->text());
        QVERIFY2(!T.isNull() && !Tasten.contains(T), qPrintable(Eintrag->text()));
        Tasten << T;
      }
    }
    int Teile = 0;
    for (QWidget* W : Fenster.findChildren<QWidget*>()) {
      QString Text;
      if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) Text = Knopf->text();
      if (auto* Label = qobject_cast<QLabel*>(W); Label && Label->buddy()) Text = Label->text();
      if (!Text.contains(QLatin1Char('&'))) continue;
      Nimm(Text);
      ++Teile;
    }
    QVERIFY(Teile >= 8);  // Start, Ziel und die Übungsleiste
  }

  // Qts eigene Texte (Knöpfe, --help) folgen der Sprache, und ein Wechsel nimmt die vorigen
  // Übersetzer zurück.
  void qtUndEigeneTexteFolgenDerSprache_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::addColumn<QString>("Abbrechen");
    QTest::addColumn<QString>("Aufruf");
    QTest::addColumn<QString>("Datei");
    QTest::newRow("deutsch") << TSprache::Deutsch << "Abbrechen"
                             << "Aufruf: %1"
                             << "&Datei";
    QTest::newRow("englisch") << TSprache::Englisch << "Cancel"
                              << "Usage: %1"
                              << "&File";
    // Rows run in order, so this one follows English and fails if the English translators are
    // still in effect.
    QTest::newRow("wieder deutsch") << TSprache::Deutsch << "Abbrechen"
                                    << "Aufruf: %1"
                                    << "&Datei";
  }
  void qtUndEigeneTexteFolgenDerSprache() {
    QFETCH(TSprache, Sprache);
    QFETCH(QString, Abbrechen);
    QFETCH(QString, Aufruf);
    QFETCH(QString, Datei);
    // On failure the message shows the directory where Qt's translations are expected.
    QVERIFY2(SetzeSprache(Sprache), qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), Abbrechen);
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), Aufruf);
    TPruefAnzeige Anzeige;
    TForm1 Fenster(Anzeige);
    QCOMPARE(MenueText(Fenster, "MI_Datei"), Datei);
  }

  // Gewichte zeigt die Liste mit dem Trennzeichen der Sprache und liest beide zurück; die Datei
  // hängt an keiner Sprache.
  void gewichteFolgenDerSprache_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::addColumn<QStringList>("Kanten");
    QTest::addColumn<QString>("Zahl");
    QTest::newRow("deutsch") << TSprache::Deutsch << QStringList{"AB 2,5", "BA", "AA 7", "BB 0,125"}
                             << "2,5";
    QTest::newRow("englisch") << TSprache::Englisch
                              << QStringList{"AB 2.5", "BA", "AA 7", "BB 0.125"} << "2.5";
  }
  void gewichteFolgenDerSprache() {
    QFETCH(TSprache, Sprache);
    QFETCH(QStringList, Kanten);
    QFETCH(QString, Zahl);
    QVERIFY(SetzeSprache(Sprache));
    // Ebenso ein Gewicht in einer Meldung des Kerns.
    QCOMPARE(Meldungstext({KERN_TEXT("Pruefung", "%1"), {Gewichtswert(2500)}}), Zahl);
    QCOMPARE(Zelltext(Gewichtswert(2500)), Zahl);
    TPruefAnzeige Anzeige;
    TForm1 Fenster(Anzeige);
    const TGraph G = Graph("AB", {"AB 2.5", "BA", "AA 7", "BB 0,125"});
    Fenster.ZeigeGraph(G);
    QCOMPARE(Fenster.M_Kanten->Zeilen(), Kanten);
    QVERIFY(*Fenster.LiesGraph() == G);
    // Ebenso nach dem Öffnen einer Datei.
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("gewichte.txt"));
    SpeichereGraphdatei(AlsPfad(Datei), G, {});
    Fenster.ZeigeGraph(Graph("A", {}));
    Fenster.OeffneDatei(Datei);
    QCOMPARE(Fenster.M_Kanten->Zeilen(), Kanten);
    // Getippt gilt jedes der beiden Zeichen, in jeder Sprache.
    Fenster.M_Kanten->setPlainText(QStringLiteral("AB 2.5\nBA\nAA 7\nBB 0,125"));
    QVERIFY(*Fenster.LiesGraph() == G);
    QVERIFY(Anzeige.Fehler.isEmpty());
  }
};

int main(int argc, char* argv[]) {
  // Die Systemsprache liest Qt aus der Umgebung, bevor die Anwendung entsteht.
  for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    qunsetenv(Name);
  // LANG has the lowest rank among these variables, so it decides only once the three above are
  // removed.
  qputenv("LANG", "en_US.UTF-8");
  QApplication Anwendung(argc, argv);
  SpracheTest Pruefung;
  // qExec returns the number of failed tests, so the exit code is 0 only if all passed.
  return QTest::qExec(&Pruefung, argc, argv);
}

#include "SpracheTest.moc"
