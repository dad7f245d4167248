#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "analysen/Analyse.h"

// Ein Bildschirmleser am anderen Ende von AT-SPI: ein kleines Programm mit pyatspi hört wie
// Orca auf Ansagen und Fokus und fragt die Tabelle der Matrix ab. Die Prüfung geht einen
// Eulerkreis und eine Tiefensuche Schritt für Schritt durch und vergleicht beim Ergebnis und bei
// jedem Schritt, was dort ankommt. Läuft unter Xvfb in einer eigenen D-Bus-Sitzung
// (dbus-run-session).
namespace {

// Zeilen hinaus: "BEREIT", "ANSAGE\t<Text>", "FOKUS\t<Rolle>\t<Beschriftung oder Name>" und
// gleich danach "BESCHREIBUNG\t<Beschreibung>",
// "JETZT\t<Name>", "MATRIX\t<Spaltenköpfe>\t<Zeilenköpfe>\t<Zelle 2, 3>". Zeilen herein: "JETZT"
// (den Namen des Fokus frisch lesen) und "MATRIX".
const char* const Lauscher = R"PY(
import sys, pyatspi
from gi.repository import GLib

letzter = [None]

def schreibe(*teile):
    print('\t'.join(teile), flush=True)

# Wie Orca: hat ein Teil eine Beschriftung (labelled-by), spricht er sie statt seines Namens.
def beschriftung(quelle):
    for r in quelle.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return ' '.join(r.getTarget(i).name for i in range(r.getNTargets()))
    return ''

def ereignis(e):
    try:
        quelle = e.source
        rolle = quelle.getRole()
        if e.type.startswith('object:state-changed:showing'):
            if rolle == pyatspi.ROLE_NOTIFICATION and e.detail1:
                schreibe('ANSAGE', quelle.name)
        elif e.type.startswith('object:state-changed:focused') and e.detail1:
            letzter[0] = quelle
            schreibe('FOKUS', quelle.getRoleName(), beschriftung(quelle) or quelle.name)
            schreibe('BESCHREIBUNG', quelle.description)
    except Exception as fehler:
        schreibe('FEHLER', str(fehler))

def finde(knoten, passt, tiefe=0):
    if knoten is None or tiefe > 40:
        return None
    try:
        if passt(knoten):
            return knoten
        for i in range(knoten.childCount):
            gefunden = finde(knoten.getChildAtIndex(i), passt, tiefe + 1)
            if gefunden is not None:
                return gefunden
    except Exception:
        pass
    return None

def befehl(quelle, bedingung):
    zeile = sys.stdin.readline().strip()
    if not zeile:
        GLib.idle_add(lambda: pyatspi.Registry.stop())
        return False
    if zeile == 'JETZT':
        schreibe('JETZT', letzter[0].name if letzter[0] is not None else '')
    elif zeile == 'MATRIX':
        tisch = finde(pyatspi.Registry.getDesktop(0),
                      lambda k: k.getRole() == pyatspi.ROLE_TABLE)
        if tisch is None:
            schreibe('MATRIX', '', '', '')
        else:
            t = tisch.queryTable()
            spalten = '|'.join(t.getColumnHeader(s).name for s in range(6))
            zeilen = '|'.join(t.getRowHeader(z).name for z in range(6))
            schreibe('MATRIX', spalten, zeilen, t.getAccessibleAt(1, 2).name)
    return True

pyatspi.Registry.registerEventListener(
    ereignis, 'object:state-changed:showing', 'object:state-changed:focused',
    'object:property-change:accessible-name')
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, befehl)
GLib.idle_add(lambda: schreibe('BEREIT') or False)
pyatspi.Registry.start()
)PY";

}  // namespace

class VorleserX11Test : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  QProcess Leser;
  QStringList Zeilen;  // alles, was der Lauscher bisher schrieb

  QStringList Felder(const char* Art) const {
    QStringList L;
    for (const QString& Z : Zeilen) {
      if (Z.startsWith(QLatin1String(Art) + QLatin1Char('\t')))
        L << Z.section(QLatin1Char('\t'), 1);
    }
    return L;
  }
  QStringList Ansagen() const { return Felder("ANSAGE"); }
  // Den Namen des Teils mit dem Fokus fragt der Lauscher frisch ab, wie Orca bei "Wo bin ich".
  QString Fokusname() {
    const qsizetype Vorher = Felder("JETZT").size();
    Leser.write("JETZT\n");
    if (!QTest::qWaitFor([&] { return Felder("JETZT").size() > Vorher; }, 5000)) return {};
    return Felder("JETZT").last();
  }
  [[nodiscard]] QString Ausgewaehlt() const { return Flaeche()->Teiltext(Flaeche()->Auswahl()); }

  // Alle Schritte einer Analyse von vorn: jeder kommt als Ansage an, genau wie die Leiste sie
  // meint, und der ausgewählte Knoten nennt seinen Zustand in diesem Schritt.
  void GeheDurch(const char* Menueeintrag, const char* Analyse) {
    const qsizetype Vorher = Ansagen().size();
    Befehl(Menueeintrag)->trigger();
    const TAnalyseergebnis E = AnalysiereSchrittweise(Beispielgraph(), TArt(Analyse));
    const int n = static_cast<int>(E.Schritte.size());
    QVERIFY(n > 3);
    // Erst das Ergebnis über dem Bild, dann der Schritt, den die Leiste zeigt.
    QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Vorher + 1, 5000);
    QCOMPARE(Ansagen().size(), Vorher + 2);
    QCOMPARE(Ansagen().at(Vorher), Fenster->PB_Graph->Ergebnistext()->Ansage()->Gesagt());
    QVERIFY(!Ansagen().at(Vorher).isEmpty());
    QCOMPARE(Ansagen().last(), Fenster->Leiste->Ansagetext());
    QVERIFY(Ansagen().last().startsWith(QStringLiteral("Schritt %1 von %1: ").arg(n)));
    bool Aktuell = false;
    for (int i = 1; i <= n; ++i) {
      const qsizetype Bisher = Ansagen().size();
      QTest::keyClick(Flaeche(), i == 1 ? Qt::Key_Home : Qt::Key_Right);
      QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Bisher, 5000);
      QCOMPARE(Ansagen().size(), Bisher + 1);
      QCOMPARE(Ansagen().last(), Fenster->Leiste->Ansagetext());
      QVERIFY(Ansagen().last().startsWith(QStringLiteral("Schritt %1 von %2: ").arg(i).arg(n)));
      const QString Knoten = Fokusname();
      QCOMPARE(Knoten, Ausgewaehlt());
      QVERIFY2(Knoten.startsWith(QStringLiteral("Knoten E, Grad 4")), qPrintable(Knoten));
      Aktuell = Aktuell || Knoten.contains(QStringLiteral("aktuell"));
    }
    QVERIFY(Aktuell);  // E ist irgendwann der aktuelle Knoten
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
      QSKIP("Ohne D-Bus-Sitzung gibt es kein AT-SPI (dbus-run-session).");
    QStandardPaths::setTestModeEnabled(true);
    QString Python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(Python)) Python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    Leser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&Leser, &QProcess::readyReadStandardOutput, this, [this] {
      while (Leser.canReadLine())
        Zeilen << QString::fromUtf8(Leser.readLine()).chopped(1);
    });
    Leser.start(Python, {QStringLiteral("-c"), QString::fromUtf8(Lauscher)});
    QVERIFY2(Leser.waitForStarted(), qPrintable(Python));
    QTRY_VERIFY_WITH_TIMEOUT(Zeilen.contains(QStringLiteral("BEREIT")), 20000);

    OeffneFenster();
    Fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    QVERIFY(QAccessible::isActive());
    Setze(BeispielKnotentext, BeispielKantentext);
  }
  void cleanupTestCase() {
    if (Leser.state() != QProcess::NotRunning) {
      Leser.closeWriteChannel();
      if (!Leser.waitForFinished(5000)) Leser.kill();
    }
    SchliesseFenster();
  }

  // Der Fokus geht auf den Teil des Bildes, den die Tastatur wählt, mit seinem Satz.
  void fokusFolgtDerAuswahl() {
    Flaeche()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Flaeche()->hasFocus());
    QTest::keyClicks(Flaeche(), QStringLiteral("e"));
    QTRY_VERIFY_WITH_TIMEOUT(
        Felder("FOKUS").contains(QStringLiteral("list item\tKnoten E, Grad 4")), 5000);
    QTest::keyClick(Flaeche(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(
        Felder("FOKUS").contains(QStringLiteral("list item\tKnoten F, Grad 2")), 5000);
    QTest::keyClicks(Flaeche(), QStringLiteral("e"));
    QTRY_COMPARE_WITH_TIMEOUT(Fokusname(), QStringLiteral("Knoten E, Grad 4"), 5000);
  }

  void eulerkreisSchrittFuerSchritt() { GeheDurch("MI_FindeEulerkreis", "eulerkreis"); }
  void tiefensucheSchrittFuerSchritt() { GeheDurch("MI_Tiefensuche", "tiefensuche"); }

  // Dijkstra mit Gewichten, Schritt für Schritt: Was ankommt, sagt Zustände in Wörtern
  // ("unendlich", "kein Vorgänger", "fertig: ja"), kein Zeichen, das die Sprachausgabe
  // überginge oder als "Strich" läse.
  void dijkstraInWoertern() {
    Setze(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB 2,5\nBC 1\nAC 4\nCD 3"));
    // Die Fälle danach erwarten den Beispielgraphen, auch wenn dieser scheitert.
    const auto Zurueck = qScopeGuard([this] { Setze(BeispielKnotentext, BeispielKantentext); });
    Befehl("MI_Dijkstra")->trigger();
    Flaeche()->setFocus(Qt::TabFocusReason);
    QStringList Gehoert;
    for (int i = 0; i < 8; ++i) {
      const qsizetype Bisher = Ansagen().size();
      QTest::keyClick(Flaeche(), i == 0 ? Qt::Key_Home : Qt::Key_Right);
      if (!QTest::qWaitFor([&] { return Ansagen().size() > Bisher; }, 3000)) break;
      Gehoert << Ansagen().last() << Fokusname();
    }
    QVERIFY(Gehoert.size() >= 8);
    for (const QString& Satz : Gehoert) {
      for (const QString& Zeichen : {QString::fromUtf8("–"), QString::fromUtf8("∞"),
                                     QString::fromUtf8("✓"), QString::fromUtf8("—")})
        QVERIFY2(!Satz.contains(Zeichen), qPrintable(Satz));
    }
    QVERIFY2(Gehoert.join(' ').contains(QStringLiteral("unendlich")),
             qPrintable(Gehoert.join('\n')));
  }

  // Die Matrix: die Knoten als Spalten- und Zeilenköpfe, die Zelle mit Zeile, Spalte, Eintrag.
  void matrixkoepfe() {
    Befehl("MI_Adjazenzmatrix")->trigger();
    const qsizetype Vorher = Felder("MATRIX").size();
    Leser.write("MATRIX\n");
    QTRY_VERIFY_WITH_TIMEOUT(Felder("MATRIX").size() > Vorher, 5000);
    QCOMPARE(Felder("MATRIX").last(), QString::fromUtf8("A|B|C|D|E|F\tA|B|C|D|E|F\tB–C: 1"));
    Fenster->SG_Matrix->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(Felder("FOKUS").contains(QString::fromUtf8("table cell\tA–A: 0")),
                             5000);
    QTest::keyClick(Fenster->SG_Matrix, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(Felder("FOKUS").contains(QString::fromUtf8("table cell\tB–A: 1")),
                             5000);
  }

  // Eine Übung ganz mit Tastatur und Ohr: Die Aufgabe wird angesagt, das Feld des Zugs nennt,
  // was es erwartet, jede Rückmeldung kommt genau einmal als Ansage, richtig wie falsch, und Tab
  // erreicht den Zählerstand als Text.
  void uebungWirdGehoert() {
    Setze(QStringLiteral("A\nB\nC"), QStringLiteral("AB\nBC\nCA"));
    const qsizetype Vorher = Ansagen().size();
    Befehl("MI_Ueben_eulerkreis")->trigger();
    TUebungsleiste* L = Fenster->Uebung->Leiste;
    QTRY_VERIFY(L->ED_Zug->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Vorher, 5000);
    QTest::qWait(300);
    QCOMPARE(Ansagen().size(), Vorher + 1);
    const QString Aufgabe = Ansagen().last();
    QVERIFY2(Aufgabe.startsWith(QStringLiteral("Eulerkreis finden am Graphen der Listen. ")) &&
                 Aufgabe.contains(L->LB_Auftrag->text()),
             qPrintable(Aufgabe));
    QTRY_VERIFY_WITH_TIMEOUT(Felder("FOKUS").contains(QStringLiteral("text\tZug:")), 5000);
    const QString Hinweis = Felder("BESCHREIBUNG").last();
    QVERIFY2(Hinweis.contains(QStringLiteral("AB")) && !Hinweis.contains(QStringLiteral("Matrix")),
             qPrintable(Hinweis));
    const std::vector<std::pair<QString, QString>> Zuege{{"AB", "Richtig: über AB nach B."},
                                                         {"CA", "Nicht erlaubt: "},
                                                         {"BC", "Richtig: über BC nach C."}};
    for (const auto& [Zug, Erwartet] : Zuege) {
      const qsizetype Bisher = Ansagen().size();
      L->ED_Zug->setText(Zug);
      QTest::keyClick(L->ED_Zug, Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Bisher, 5000);
      QTest::qWait(300);
      QCOMPARE(Ansagen().size(), Bisher + 1);
      QVERIFY2(Ansagen().last().startsWith(Erwartet), qPrintable(Ansagen().last()));
      QCOMPARE(Ansagen().last(), L->LB_Rueckmeldung->text());
    }
    for (int i = 0; i < 4; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(
        Felder("FOKUS").contains(QString::fromUtf8("label\tZüge: 2, Fehler: 1, Tipps: 0")), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(
        Felder("FOKUS").contains(QString::fromUtf8("label\tRichtig: über BC nach C.")), 5000);
  }

  // Start und Ziel: beim Fokus mit ihrem Wert, jede Wahl als Ansage.
  void knotenwahlWirdGehoert() {
    QComboBox* Ziel = Fenster->Knotenwahl->CB_Ziel;
    QTest::keyClick(Fenster.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(Ziel->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(
        Felder("FOKUS").contains(QStringLiteral("combo box\tZielknoten: keiner")), 5000);
    const qsizetype Vorher = Ansagen().size();
    QTest::keyClick(Ziel, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Vorher, 5000);
    QCOMPARE(Ansagen().mid(Vorher), QStringList{"Zielknoten: A"});
    QTest::keyClick(Ziel, Qt::Key_Up);
    QTRY_VERIFY_WITH_TIMEOUT(Ansagen().size() > Vorher + 1, 5000);
    QCOMPARE(Ansagen().last(), QStringLiteral("Zielknoten: keiner"));
  }
};

int main(int argc, char** argv) {
  // Wie mit einem laufenden Bildschirmleser: Qt meldet sich bei AT-SPI an.
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  QApplication Anwendung(argc, argv);
  VorleserX11Test Pruefung;
  return QTest::qExec(&Pruefung, argc, argv);
}

#include "VorleserX11Test.moc"
