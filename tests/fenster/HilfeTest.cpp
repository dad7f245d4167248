/*
 * Checks the help side of the main window: the quick guide, the About box and the icon resources.
 * The guide's HTML is parsed back through a QTextDocument and compared with the live menu, so
 * table and menu cannot drift apart unnoticed. Every case runs on a window that init opens and
 * cleanup closes. The About box is modal, so its case goes through a timer that is started before
 * the command and inspects the dialog while the command is still running.
 */
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "Fensterprobe.h"
#include "qt/Hilfe.h"
#include "qt/Programm.h"

namespace {

// Drops the mnemonic marker, so that a menu text "&Hamilton" compares equal to the plain
// "Hamilton" of the guide.
QString OhneZugriffstaste(QString Text) {
  return Text.remove(QLatin1Char('&'));
}

// Die Zeilen der ersten Tabelle eines HTML-Texts, je Zeile die Texte der Zellen.
QList<QStringList> Tabellenzeilen(const QString& Html) {
  QTextDocument Dokument;
  Dokument.setHtml(Html);
  // Looks at frames directly below the root only; a table nested in another frame would not be
  // found.
  for (QTextFrame* Rahmen : Dokument.rootFrame()->childFrames()) {
    auto* Tabelle = qobject_cast<QTextTable*>(Rahmen);
    if (!Tabelle) continue;
    QList<QStringList> Zeilen;
    for (int z = 0; z < Tabelle->rows(); ++z) {
      QStringList Zellen;
      for (int s = 0; s < Tabelle->columns(); ++s) {
        const QTextTableCell Zelle = Tabelle->cellAt(z, s);
        // The cursor starts at the cell's first position and KeepAnchor stretches it to the last,
        // which selects exactly the content of this cell.
        QTextCursor Auswahl = Zelle.firstCursorPosition();
        Auswahl.setPosition(Zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        Zellen << Auswahl.selectedText();
      }
      Zeilen << Zellen;
    }
    return Zeilen;
  }
  // Without a table the list is empty, which the first case rejects before it searches for rows.
  return {};
}

}  // namespace

// QObject has to stay the first base class, as moc requires under multiple inheritance.
class HilfeTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  // Löst den Befehl aus und gibt das modale Fenster, das er öffnet, an Pruefe; danach wird es
  // geschlossen. Erscheint binnen zwei Sekunden keins, bleibt es bei false statt zu hängen.
  bool MitModalemFenster(QAction* Ausloeser, const std::function<void(QWidget*)>& Pruefe) {
    bool Gefunden = false;
    QTimer Uhr;
    const QDeadlineTimer Frist(2000);
    // The lambda holds references to locals; that works because the timer, its only caller, dies
    // with this function.
    connect(&Uhr, &QTimer::timeout, [&] {
      QWidget* Modal = QApplication::activeModalWidget();
      if (Modal == nullptr) {
        // Until a dialog shows up, each tick merely looks again; after the deadline the polling
        // ends.
        if (Frist.hasExpired()) Uhr.stop();
        return;
      }
      // Stopped before Pruefe runs, otherwise an event loop inside Pruefe could let a further tick
      // enter here again.
      Uhr.stop();
      Gefunden = true;
      Pruefe(Modal);
      if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
        Dialog->done(QDialog::Accepted);
      } else {
        Modal->close();
      }
    });
    Uhr.start(10);
    // The timer must already be running: a dialog with its own event loop keeps trigger() from
    // returning, and only that loop delivers the ticks.
    Ausloeser->trigger();
    return Gefunden;
  }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() { OeffneFenster(QSize(), TWarten::Nicht); }
  void cleanup() { SchliesseFenster(); }

  // Jeder Befehl des Menüs steht in der Tabelle, mit seiner Taste und einer Erklärung.
  void anleitungNenntJedenBefehlMitTaste() {
    const QList<QStringList> Zeilen = Tabellenzeilen(KurzanleitungHtml(Fenster->MainMenu1));
    QVERIFY(!Zeilen.isEmpty());
    int Befehle = 0;
    for (QAction* Menue : Fenster->MainMenu1->actions()) {
      if (Menue->objectName() == QLatin1String("MI_Beispiele")) continue;
      // Each entry of the menu bar must own a submenu, since menu() is used without a null check.
      for (QAction* Eintrag : Menue->menu()->actions()) {
        if (Eintrag->isSeparator()) continue;
        ++Befehle;
        const QString Name = OhneZugriffstaste(Eintrag->text());
        // Columns are name, key and explanation; value() gives an empty string for a row that is
        // too short.
        const auto Zeile = std::find_if(Zeilen.cbegin(), Zeilen.cend(),
                                        [&](const QStringList& Z) { return Z.value(0) == Name; });
        QVERIFY2(Zeile != Zeilen.cend(), qPrintable(Name));
        // A command without a shortcut yields an empty text here, so its key cell must be empty
        // too.
        QCOMPARE(Zeile->value(1), Eintrag->shortcut().toString(QKeySequence::NativeText));
        QVERIFY2(!Zeile->value(2).isEmpty(),
                 qPrintable(Eintrag->objectName() + QStringLiteral(" fehlt in Befehlstexte "
                                                                   "(src/qt/Hilfe.cpp)")));
      }
    }
    // A lower bound, so new commands need no change here, while a walk over nearly empty menus
    // still fails.
    QVERIFY(Befehle >= 17);
    // Spelled out because the loop takes its expectation from the menu and would follow a changed
    // shortcut.
    const auto Hamilton = std::find_if(Zeilen.cbegin(), Zeilen.cend(), [](const QStringList& Z) {
      return Z.value(0) == QLatin1String("Hamilton");
    });
    QCOMPARE(Hamilton->value(1), QStringLiteral("Ctrl+8"));
  }

  // Die Beispiele sind Graphen, keine Befehle: ein eigener Absatz nennt sie.
  void beispieleImEigenenAbsatz() {
    // Die Beispiele stehen in einem Absatz, in der Reihenfolge des Menüs, nicht in der Tabelle.
    QStringList Namen;
    for (QAction* Eintrag : Fenster->MI_Beispiele->actions()) {
      if (!Eintrag->isSeparator()) Namen << OhneZugriffstaste(Eintrag->text());
    }
    QVERIFY(Namen.size() >= 8);
    const QString Html = KurzanleitungHtml(Fenster->MainMenu1);
    // Compared as plain text, free of markup. The lead-in and the full stop pin both ends: names A
    // and B must read "Zur Wahl stehen: A, B."
    QTextDocument Mit;
    Mit.setHtml(Html);
    QVERIFY2(Mit.toPlainText().contains(QStringLiteral("Zur Wahl stehen: ") +
                                        Namen.join(QStringLiteral(", ")) + QLatin1Char('.')),
             qPrintable(Mit.toPlainText()));
    for (const QStringList& Zeile : Tabellenzeilen(Html))
      QVERIFY(!Namen.contains(Zeile.value(0)));
  }

  // F1 öffnet ein Fenster neben dem Hauptfenster, das nicht blockiert; ein zweites F1 holt
  // dasselbe nach vorn.
  void kurzanleitungNichtModalUndNurEinmal() {
    QCOMPARE(Befehl("MI_Kurzanleitung")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    Befehl("MI_Kurzanleitung")->trigger();
    auto* Anleitung = Fenster->findChild<QDialog*>(QStringLiteral("F_Kurzanleitung"));
    QVERIFY(Anleitung);
    QVERIFY(Anleitung->isVisible());
    QVERIFY(!Anleitung->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(Anleitung->windowTitle(), QStringLiteral("Kurzanleitung"));
    auto* Text = Anleitung->findChild<QTextBrowser*>(QStringLiteral("TB_Kurzanleitung"));
    QVERIFY(Text);
    QVERIFY(!Text->accessibleName().isEmpty());
    QVERIFY(Text->toPlainText().contains(QStringLiteral("Liste der Knoten")));
    // The line breaks are part of the expectation: separator, number of edges and first edge must
    // stay on lines of their own.
    QVERIFY(Text->toPlainText().contains(QStringLiteral("---------------------\n3\nAB")));
    // Welche Kodierungen gelesen werden und was Speichern verspricht.
    for (const char* Teil : {"UTF-8", "Latin-1", "BOM", "Misslingt etwas, bleibt die alte Datei"})
      QVERIFY2(Text->toPlainText().contains(QString::fromUtf8(Teil)), Teil);

    // The pointer is used again after close(), so closing must hide the dialog and not delete it.
    Anleitung->close();
    QVERIFY(!Anleitung->isVisible());
    Befehl("MI_Kurzanleitung")->trigger();
    QVERIFY(Anleitung->isVisible());
    QCOMPARE(Fenster->findChildren<QDialog*>(QStringLiteral("F_Kurzanleitung")).size(), 1);
    // Die Listen bleiben bedienbar, während die Anleitung offen ist.
    Fenster->M_Knoten->setPlainText(QStringLiteral("A\nB"));
    // A single edge AB leaves A and B with degree 1, both odd, hence the expected answer without
    // an Euler circuit.
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB"));
    Befehl("MI_ExistenzEulerkreis")->trigger();
    QCOMPARE(Ergebnis(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // The callback only copies values out; the checks follow after the dialog is gone, because a
  // failing QVERIFY inside the lambda would leave just the lambda.
  void ueberGraphen() {
    QString Titel;
    QString Text;
    bool MitSymbol = false;
    const bool Gezeigt = MitModalemFenster(Befehl("MI_Ueber"), [&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      if (!Box) return;
      Titel = Box->windowTitle();
      QTextDocument Dokument;
      Dokument.setHtml(Box->text());
      Text = Dokument.toPlainText();
      MitSymbol = !Box->iconPixmap().isNull();
    });
    QVERIFY2(Gezeigt, "Über Graphen zeigt kein modales Fenster");
    QCOMPARE(Titel, QStringLiteral("Über Graphen"));
    QVERIFY2(Text.contains(QStringLiteral("Graphen ") + Programmversion()), qPrintable(Text));
    QVERIFY(Text.contains(QStringLiteral("GPL-3.0-or-later")));
    // qVersion() names the Qt library loaded at run time, not the one compiled against.
    QVERIFY(Text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    QVERIFY(MitSymbol);
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Jede Größe des Symbols liegt in den Ressourcen, genau so groß und mit durchsichtigen Ecken
  // (ein Zeichner mit Hintergrund hätte ein Quadrat daraus gemacht).
  void symbolInAllenGroessen_data() {
    QTest::addColumn<int>("Groesse");
    for (const int G : {16, 22, 24, 32, 48, 64, 128, 256})
      QTest::addRow("%d", G) << G;
  }
  void symbolInAllenGroessen() {
    QFETCH(int, Groesse);
    // A missing resource gives a null image of size 0 x 0, so the size check fails before any
    // pixel is read.
    const QImage Bild(QStringLiteral(":/symbol/%1.png").arg(Groesse));
    QCOMPARE(Bild.size(), QSize(Groesse, Groesse));
    // For size 16 the pixels are (0,0), (15,15) and (8,8): two opposite corners fully transparent,
    // the centre fully opaque.
    QCOMPARE(qAlpha(Bild.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(Bild.pixel(Groesse - 1, Groesse - 1)), 0);
    QCOMPARE(qAlpha(Bild.pixel(Groesse / 2, Groesse / 2)), 255);
    QVERIFY(Programmsymbol().availableSizes().contains(QSize(Groesse, Groesse)));
  }
};

QTEST_MAIN(HilfeTest)
#include "HilfeTest.moc"
