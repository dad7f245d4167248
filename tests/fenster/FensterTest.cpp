/*
 * Drives the main window of a graph editor through its menus, text lists, drag and drop and stored
 * settings, and checks what a user would then see. A typical case fills the lists, queues dialog
 * answers in Anzeige, triggers an action by its object name and compares lists, grid, title or
 * recorded messages. Fenster and Anzeige come from the fixture base and are the state shared by
 * the steps of a case. Answers must be queued before the command that consumes them. Cases that
 * use the real TQtAnzeige create a TModalwaechter before the blocking call, since its callback has
 * to close the box from inside that call.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <filesystem>

#include <deque>
#include <functional>
#include <memory>
#include "analysen/Analysetafel.h"
#include "qt/Meldungstext.h"
#include "qt/Stilfarben.h"
#include "qt/Zugang.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "Modal.h"
#include "qt/Einstellungen.h"
#include "qt/Pfad.h"
#include "qt/Text.h"

namespace {

// Flattens the grid to one string per row so that a whole table can be compared at once. A bar
// follows each cell, the last one too, so an empty row of eleven columns gives eleven bars and a
// blank cell differs from an empty one. Zelle takes the column first, then the row.
QStringList Zellen(TGitter* G) {
  QStringList Z;
  for (int r = 0; r < G->rowCount(); ++r) {
    QString Zeile;
    for (int c = 0; c < G->columnCount(); ++c)
      Zeile += G->Zelle(c, r) + QLatin1Char('|');
    Z << Zeile;
  }
  return Z;
}

// Ein Zustand, wie QWidget::saveGeometry ihn schreibt (Fassung 3.0), mit beliebigen Werten.
QByteArray Geometrie(const QRect& Lage) {
  // Lage stands in for the frame, the normal and the current rectangle alike, so one argument is
  // enough to make the stored position absurd.
  QByteArray Daten;
  QDataStream Schreiben(&Daten, QIODevice::WriteOnly);
  // The stream version decides how the rectangles are laid out in bytes. It has to match the one
  // QWidget::restoreGeometry reads with, or the data would be refused for its form and not for its
  // values.
  Schreiben.setVersion(QDataStream::Qt_4_0);
  Schreiben << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << Lage << Lage << qint32(0)
            << quint8(0) << quint8(0) << qint32(800) << Lage;
  return Daten;
}

// Ein Zustand, wie QSplitter::saveState ihn schreibt.
QByteArray Teilung(qint32 Anzahl, const QList<qint32>& Groessen, qint32 Griffbreite) {
  // The list of sizes is written by hand as a count followed by the numbers. That way Anzahl can
  // promise more entries than Groessen holds, which streaming a real QList could not produce.
  QByteArray Daten;
  QDataStream Schreiben(&Daten, QIODevice::WriteOnly);
  Schreiben << qint32(0xff) << qint32(1) << Anzahl;
  for (const qint32 G : Groessen)
    Schreiben << G;
  // The order is fixed by what QSplitter::restoreState reads after the sizes: collapsible flag,
  // handle width, opaque resizing, orientation and a last flag. A swapped field would shift the
  // ones behind it, and the damaged value would land in the wrong place.
  Schreiben << false << Griffbreite << true << qint32(Qt::Horizontal) << false;
  return Daten;
}

}  // namespace

// QtTest runs the parameterless private slots as cases; a slot of the same name ending in _data
// fills the table whose rows the case reads with QFETCH, so column names and types must agree on
// both sides. QVERIFY and QCOMPARE leave the current function when they fail, so clean-up that
// must happen anyway belongs in a destructor or in cleanup.
class FensterTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  // Queues the answer to a coming file dialog; Filter is the index of the chosen file type,
  // counted from 1. A dialog that finds no queued answer counts as cancelled, and several cases
  // rely on that by simply not calling this.
  void Waehle(const QString& Pfad, int Filter = 1) {
    Anzeige->Antworten.push_back(TDateiwahl{Pfad, Filter});
  }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }

  // QtTest calls this before each case and again before each data row, so typed text and grid
  // contents are not carried over. The window is not waited for here: cases that need keyboard
  // focus must call qWaitForWindowActive themselves.
  void init() { OeffneFenster(QSize(), TWarten::Nicht); }
  void cleanup() { SchliesseFenster(); }

  void startzustand() {
    // windowTitle returns the raw text with the placeholder [*]; Qt shows a star there only while
    // isWindowModified is true. That is why the expected titles keep the placeholder whether or
    // not there are changes.
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("Unbenannt[*] – Graphen"));
    QVERIFY(!Fenster->isWindowModified());
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "C", "D", "E", "F"}));
    QCOMPARE(Fenster->M_Kanten->Zeilen(),
             (QStringList{"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"}));
    QCOMPARE(Fenster->findChild<QLabel*>("Label1")->text(), QStringLiteral("Liste der Knoten:"));
    QCOMPARE(Fenster->findChild<QLabel*>("Label2")->text(), QStringLiteral("Liste der Kanten:"));
    // Auch das leere Gitter sagt, was es zeigen wird.
    auto* Label3 = Fenster->findChild<QLabel*>("Label3");
    QVERIFY(Label3 && Label3->isVisible());
    QCOMPARE(Label3->text(), QStringLiteral("Adjazenzmatrix:"));
    // Both positions are mapped into the window first, since coordinates relative to different
    // parents could not be compared. The lower edge of the label may touch the grid but not reach
    // into it.
    QVERIFY(Label3->mapTo(Fenster.get(), QPoint(0, Label3->height())).y() <=
            Fenster->SG_Matrix->mapTo(Fenster.get(), QPoint(0, 0)).y());
    auto* Gitter = Fenster->findChild<TGitter*>("SG_Matrix");
    QVERIFY(Gitter);
    // Eleven is one heading plus ten nodes in each direction. With 20 pixels per cell the visible
    // area must therefore measure at least 220 by 220 pixels.
    QCOMPARE(Gitter->columnCount(), 11);
    QCOMPARE(Gitter->rowCount(), 11);
    QCOMPARE(Gitter->columnWidth(5), 20);
    QCOMPARE(Gitter->rowHeight(5), 20);
    QCOMPARE(Gitter->editTriggers(), QAbstractItemView::NoEditTriggers);
    // No cell may hold even a blank at the start: a row must read as exactly eleven bars.
    for (const QString& Zeile : Zellen(Gitter))
      QCOMPARE(Zeile, QString(11, QLatin1Char('|')));
    // Alle elf Spalten und Zeilen sind ohne Rollen sichtbar.
    QVERIFY(Gitter->viewport()->width() >= 11 * 20);
    QVERIFY(Gitter->viewport()->height() >= 11 * 20);
    for (const char* Name : {"M_Knoten", "M_Kanten", "MainMenu1", "OD", "SD", "N1"}) {
      QVERIFY2(Fenster->findChild<QObject*>(QLatin1String(Name)), Name);
    }
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Anzeige->Fehler.isEmpty());
    // Jedes bedienbare Element hat einen Namen für Bildschirmleser: so, wie er ihn erfährt.
    for (QWidget* W : Fenster->findChildren<QWidget*>()) {
      // isVisibleTo asks whether the widget would show if the window did, so the check does not
      // depend on the window being mapped yet. Widgets that take no focus are left out.
      if (W->focusPolicy() == Qt::NoFocus || !W->isVisibleTo(Fenster.get())) continue;
      if (qobject_cast<QScrollBar*>(W) != nullptr) continue;
      // The name is asked through the accessibility interface and not through accessibleName,
      // because the interface can also derive it, for example from the text of a button. An empty
      // property alone is thus no failure.
      QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(W);
      QVERIFY2(Zugang != nullptr && !Zugang->text(QAccessible::Name).isEmpty(),
               qPrintable(W->objectName()));
    }
    QCOMPARE(Fenster->M_Knoten->accessibleName(), QStringLiteral("Liste der Knoten"));
  }

  // Returns the letter behind the first ampersand in lower case, so "&Datei" gives d and two
  // entries with D and d count as a clash. Without an ampersand, or with one at the very end, the
  // result is a null QChar. QtTest does not run this as a case although it stands among the slots,
  // because it takes a parameter and returns a value.
  static QChar Zugriffstaste(const QString& Text) {
    const qsizetype i = Text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < Text.size() ? Text.at(i + 1).toLower() : QChar();
  }
  // Takes the text by value because remove changes it in place; the caller's string stays as it
  // was.
  static QString OhneZugriffstaste(QString Text) { return Text.remove(QLatin1Char('&')); }

  // Walks the menu bar once and builds a flat list: menus without indentation, entries with two
  // blanks in front. On the way it checks that the access keys are present and unique within their
  // menu; the same letter may occur again in another menu.
  void menuebaum() {
    QStringList Baum;
    QList<QChar> Oben;
    for (QAction* Menue : Fenster->MainMenu1->actions()) {
      Baum << Menue->objectName() + QLatin1Char(' ') + OhneZugriffstaste(Menue->text());
      Oben << Zugriffstaste(Menue->text());
      QList<QChar> Tasten;
      for (QAction* Eintrag : Menue->menu()->actions()) {
        // Separators carry no text or access key, so they are recorded by object name and skipped.
        // One without a name becomes two blanks, nothing, then blank and dash, which is the "   -"
        // of the expected list; N1 has a name and shows it.
        if (Eintrag->isSeparator()) {
          Baum << QStringLiteral("  ") + Eintrag->objectName() + QStringLiteral(" -");
          continue;
        }
        Baum << QStringLiteral("  ") + Eintrag->objectName() + QLatin1Char(' ') +
                    OhneZugriffstaste(Eintrag->text());
        const QChar Taste = Zugriffstaste(Eintrag->text());
        QVERIFY2(!Taste.isNull(), qPrintable(Eintrag->text()));
        QVERIFY2(!Tasten.contains(Taste), qPrintable(Eintrag->text()));
        Tasten << Taste;
      }
    }
    // The menu bar is its own group for access keys, so it can only be checked once its menus have
    // been collected. A letter used twice would have a count of 2.
    for (const QChar Taste : Oben) {
      QVERIFY(!Taste.isNull());
      QCOMPARE(Oben.count(Taste), 1);
    }
    const QStringList Erwartet{"MI_Datei Datei",
                               "  MI_Oeffnen Öffnen...",
                               "  MI_Zuletzt Zuletzt geöffnet",
                               "  MI_Sichern Speichern",
                               "  MI_SpeichernUnter Speichern unter...",
                               "   -",
                               "  MI_BildExportieren Bild exportieren...",
                               "  MI_Drucken Drucken...",
                               "  MI_Arbeitsblatt Arbeitsblatt erstellen...",
                               "  N1 -",
                               "  MI_Beenden Beenden",
                               "MI_Bearbeiten Bearbeiten",
                               "  MI_Rueckgaengig Rückgängig",
                               "  MI_Wiederholen Wiederholen",
                               "   -",
                               "  MI_Gerichtet Gerichteter Graph",
                               "MI_Ansicht Ansicht",
                               "  MI_Vergroessern Vergrößern",
                               "  MI_Verkleinern Verkleinern",
                               "  MI_Originalgroesse Originalgröße",
                               "   -",
                               "  MI_Praesentation Präsentation",
                               "   -",
                               "  MI_ErgebnisAlsMeldung Ergebnis als Meldung",
                               "MI_Eulerkreis Eulerkreis",
                               "  MI_ExistenzEulerkreis Prüfe Existenz",
                               "  MI_FindeEulerkreis Finde Eulerkreis",
                               "  MI_FindeEulerweg Finde Eulerweg",
                               "  MI_Brieftraeger Briefträger (Route über alle Kanten)",
                               "MI_Darstellung Darstellung als...",
                               "  MI_Adjazenzmatrix Adjazenzmatrix",
                               "  MI_Adjanzenzliste Adjazenzliste",
                               "  MI_Gewichtsmatrix Gewichtsmatrix",
                               "MI_Traversierung Traversierung",
                               "  MI_Tiefensuche Tiefensuche",
                               "  MI_Breitensuche Breitensuche",
                               "MI_Rundreise Rundreiseproblem",
                               "  MI_Hamilton Hamilton"};
    // Only the beginning is compared, as long as the expected list. Further entries may follow
    // after MI_Hamilton without breaking this case; analysenAusDerTafel checks the entries that
    // come from the table.
    QCOMPARE(Baum.mid(0, Erwartet.size()), Erwartet);
  }

  // Jede Analyse der Tafel steht genau einmal in ihrem Menü, mit Titel, Taste und Erklärung in
  // der Statuszeile, in der Folge ihres Rangs; keine Taste des Fensters gilt zweimal.
  void analysenAusDerTafel() {
    // Compares in both directions: each analysis of the table must be found as an action with its
    // texts, and the object names of the menu must equal the expected list as a whole. An
    // additional entry or a separator in such a menu would therefore fail as well.
    for (const TMenuebeschreibung& M : Analysemenues()) {
      const std::vector<const TAnalyse*> Eintraege = AnalysenIm(M.Menue);
      auto* Menue = Fenster->findChild<QMenu*>(QLatin1String(M.Objektname));
      if (Eintraege.empty()) {
        QVERIFY2(Menue == nullptr, M.Objektname);  // ein leeres Menü zeigt das Fenster nicht
        continue;
      }
      QVERIFY2(Menue != nullptr, M.Objektname);
      QCOMPARE(Menue->title(), Meldungstext(M.Titel));
      QStringList Namen;
      for (const QAction* Eintrag : Menue->actions())
        Namen << Eintrag->objectName();
      QStringList Erwartet;
      for (const TAnalyse* A : Eintraege) {
        Erwartet << QLatin1String(A->Objektname);
        const QAction* Eintrag = Befehl(A->Objektname);
        QCOMPARE(Eintrag->text(), Meldungstext(A->Titel));
        // The key in the table is written in portable form, such as "Ctrl+1", and has to be read
        // in that form; the native form depends on platform and language.
        QCOMPARE(Eintrag->shortcut(),
                 QKeySequence::fromString(QLatin1String(A->Taste), QKeySequence::PortableText));
        QCOMPARE(Eintrag->statusTip(), Meldungstext(A->Hilfe));
      }
      QCOMPARE(Namen, Erwartet);
    }
    QList<QKeySequence> Tasten;
    for (const QAction* Eintrag : Fenster->findChildren<QAction*>()) {
      // Actions without a shortcut all have the same empty sequence and would otherwise be
      // reported as duplicates of each other.
      if (Eintrag->shortcut().isEmpty()) continue;
      QVERIFY2(!Tasten.contains(Eintrag->shortcut()), qPrintable(Eintrag->objectName()));
      Tasten << Eintrag->shortcut();
    }
  }

  void tastenkuerzel_data() {
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QKeySequence>("Taste");
    // The standard keys are asked from Qt because they can differ between platforms. The numbered
    // keys are fixed combinations and written out.
    QTest::newRow("Öffnen") << "MI_Oeffnen" << QKeySequence(QKeySequence::Open);
    QTest::newRow("Speichern") << "MI_Sichern" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Beenden") << "MI_Beenden" << QKeySequence(QKeySequence::Quit);
    QTest::newRow("Existenz") << "MI_ExistenzEulerkreis" << QKeySequence(Qt::CTRL | Qt::Key_1);
    QTest::newRow("Hamilton") << "MI_Hamilton" << QKeySequence(Qt::CTRL | Qt::Key_8);
  }
  void tastenkuerzel() {
    QFETCH(QString, Befehl);
    QFETCH(QKeySequence, Taste);
    // The local variable Befehl hides the method of the same name, so the call needs this. The
    // same holds in befehle.
    QCOMPARE(this->Befehl(Befehl)->shortcut(), Taste);
  }

  void titelUndAenderungsmarke() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("haus.txt");
    // textCursor returns a copy, yet inserting through it changes the document. The cursor stands
    // behind the sample text, which ends with a line break, so "AF" becomes a line of its own, the
    // eleventh edge.
    Fenster->M_Kanten->textCursor().insertText(QStringLiteral("AF\n"));
    QVERIFY(Fenster->isWindowModified());
    Waehle(Datei);
    Befehl("MI_Sichern")->trigger();  // noch keine Datei: mit Dialog
    // Vorschlaege gains one entry per file dialog shown. It serves as a counter: 1 after the first
    // save, still 1 after the second, so the second went to the known file without asking.
    QCOMPARE(Anzeige->Vorschlaege.size(), 1);
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("haus.txt[*] – Graphen"));
    QCOMPARE(Fenster->windowFilePath(), QFileInfo(Datei).absoluteFilePath());
    QVERIFY(!Fenster->isWindowModified());

    Fenster->M_Knoten->textCursor().insertText(QStringLiteral("G\n"));
    QVERIFY(Fenster->isWindowModified());
    Befehl("MI_Sichern")->trigger();  // jetzt ohne Dialog in dieselbe Datei
    QCOMPARE(Anzeige->Vorschlaege.size(), 1);
    QVERIFY(!Fenster->isWindowModified());
    // Reading the file back with TGraph shows that the second save wrote the new content: 6 sample
    // nodes plus G make 7, and 10 sample edges plus AF make 11.
    TGraph G;
    G.Laden(Datei.toStdString());
    QCOMPARE(G.AnzKnoten, 7);
    QCOMPARE(G.AnzKanten, 11);

    // Rückgängig bis zum gespeicherten Stand nimmt auch die Marke zurück.
    Fenster->M_Knoten->textCursor().insertText(QStringLiteral("H"));
    QVERIFY(Fenster->isWindowModified());
    // A QTextDocument ties its modified state to a position in the undo history. Saving has to
    // mark that position as clean, or one undo would not clear the star.
    Fenster->M_Knoten->undo();
    QVERIFY(!Fenster->isWindowModified());
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  void oeffnenSetztDateiUndIstRueckgaengig() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("zwei.txt");
    Graph("XY", {"XY"}).Speichern(Datei.toStdString());
    // Typed before opening, so that the undo below has something to bring back. Opening asks
    // nothing here although the window has changes, since the replaced text stays within reach of
    // undo.
    Fenster->M_Knoten->textCursor().insertText(QStringLiteral("Q\n"));
    Waehle(Datei);
    Befehl("MI_Oeffnen")->trigger();
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"X", "Y"}));
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("zwei.txt[*] – Graphen"));
    QVERIFY(!Fenster->isWindowModified());
    // Je Liste ein Schritt zurück: das Getippte ist wieder da.
    Fenster->M_Knoten->undo();
    Fenster->M_Kanten->undo();
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "C", "D", "E", "F", "Q"}));
    QCOMPARE(Fenster->M_Kanten->ZeilenAnzahl(), 10);
    // After opening, the loaded file is the clean state. The earlier text differs from it and so
    // counts as a change, though it was there first.
    QVERIFY(Fenster->isWindowModified());
  }

  // MitDatei decides two things: whether the save dialog gets an answer, and whether the file must
  // exist afterwards. The answer is stored as int, which QtTest can hold without registering the
  // enum.
  void schliessenFragtNachAenderungen_data() {
    QTest::addColumn<bool>("Aendern");
    QTest::addColumn<int>("Antwort");
    QTest::addColumn<bool>("MitDatei");
    QTest::addColumn<bool>("Geschlossen");
    QTest::addColumn<int>("Fragen");
    // The queued 0 is not meant as an answer. With no changes the window must close without
    // asking, so the value is not consumed and the expected number of questions is 0.
    QTest::newRow("unverändert, keine Frage") << false << 0 << false << true << 0;
    QTest::newRow("Abbrechen") << true << int(TSpeicherfrage::Abbrechen) << false << false << 1;
    QTest::newRow("Verwerfen") << true << int(TSpeicherfrage::Verwerfen) << false << true << 1;
    // The user says save, but no file is queued and the file dialog counts as cancelled. Nothing
    // has been written, so the window must stay open.
    QTest::newRow("Speichern, Dialog abgebrochen")
        << true << int(TSpeicherfrage::Speichern) << false << false << 1;
    QTest::newRow("Speichern in Datei")
        << true << int(TSpeicherfrage::Speichern) << true << true << 1;
  }
  void schliessenFragtNachAenderungen() {
    QFETCH(bool, Aendern);
    QFETCH(int, Antwort);
    QFETCH(bool, MitDatei);
    QFETCH(bool, Geschlossen);
    QFETCH(int, Fragen);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("neu.txt");
    if (Aendern) Fenster->M_Kanten->textCursor().insertText(QStringLiteral("AF\n"));
    Anzeige->Speicherantworten.push_back(static_cast<TSpeicherfrage>(Antwort));
    if (MitDatei) Waehle(Datei);
    Befehl("MI_Beenden")->trigger();
    QCOMPARE(Fenster->isVisible(), !Geschlossen);
    QCOMPARE(Anzeige->Speicherfragen.size(), Fragen);
    QCOMPARE(QFile::exists(Datei), MitDatei);
    // None of the answers may touch the lists. They can still be read after closing, because
    // closing hides the window while the unique_ptr keeps it alive.
    QCOMPARE(Fenster->M_Kanten->Zeilen().last(),
             Aendern ? QStringLiteral("AF") : QStringLiteral("EF"));
  }

  void schliessenBleibtOffenWennSpeichernScheitert() {
    Fenster->M_Kanten->textCursor().insertText(QStringLiteral("AF\n"));
    Anzeige->Speicherantworten.push_back(TSpeicherfrage::Speichern);
    // The directory does not exist, so the dialog succeeds and only the writing fails. close
    // returns false when the window refuses the close event.
    Waehle(QStringLiteral("/gibt/es/nicht/g.txt"));
    QVERIFY(!Fenster->close());
    QVERIFY(Fenster->isVisible());
    QCOMPARE(Anzeige->Fehler, QStringList{"Ungültiger Dateiname."});
  }

  void zuletztGeoeffnet() {
    QTemporaryDir Ordner;
    QStringList Dateien;
    // Ten files are opened in the order g1 to g10. With the newest first and room for eight, g10
    // to g3 remain and g1 and g2 drop out.
    for (int i = 1; i <= 10; ++i) {
      Dateien << Ordner.filePath(QStringLiteral("g%1.txt").arg(i));
      Beispielgraph().Speichern(Dateien.last().toStdString());
      Waehle(Dateien.last());
      Befehl("MI_Oeffnen")->trigger();
    }
    const QList<QAction*> Eintraege = Fenster->MI_Zuletzt->actions();
    QCOMPARE(Eintraege.size(), 8);  // höchstens acht, die neueste zuerst
    QCOMPARE(Eintraege.first()->text(), QStringLiteral("&1 g10.txt"));
    QCOMPARE(Eintraege.last()->text(), QStringLiteral("&8 g3.txt"));

    // Eine verschwundene Datei: die gewohnte Meldung, und sie fliegt aus der Liste.
    QFile::remove(Dateien[8]);
    Eintraege[1]->trigger();
    QCOMPARE(Anzeige->Fehler, QStringList{"Datei nicht gefunden."});
    // The menu is asked afresh here, because Eintraege still holds the action pointers from before
    // the removal.
    QCOMPARE(Fenster->MI_Zuletzt->actions().size(), 7);
    QCOMPARE(Fenster->MI_Zuletzt->actions()[1]->text(), QStringLiteral("&2 g8.txt"));

    // Ein anderer Eintrag öffnet seine Datei, auch nach einem neuen Start des Fensters.
    Fenster = std::make_unique<TForm1>(*Anzeige);
    // A single node that is not in the file: finding 6 nodes afterwards proves that g8.txt was
    // really loaded and that the sample graph of a fresh window is not being mistaken for it.
    Fenster->M_Knoten->setPlainText(QStringLiteral("Z"));
    Fenster->MI_Zuletzt->actions()[1]->trigger();
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 6);
    QCOMPARE(QFileInfo(Fenster->windowFilePath()).fileName(), QStringLiteral("g8.txt"));
  }

  // Größe und Teilungen überstehen einen neuen Start des Fensters.
  void fensterMerktGroesseUndTeilung() {
    Fenster->resize(1100, 760);
    // 60 pixels move from the second part to the first, so the total stays the same and the
    // splitter has no reason to stretch the request to fit.
    QList<int> Haupt = Fenster->SP_Haupt->sizes();
    Haupt[0] += 60;
    Haupt[1] -= 60;
    Fenster->SP_Haupt->setSizes(Haupt);
    // Read back because a splitter may correct the requested sizes, for instance to respect
    // minimum widths. The corrected values are what the next window has to restore.
    Haupt = Fenster->SP_Haupt->sizes();
    // Closing comes before the new window is built, so size and splitter positions may be stored
    // as late as the close event.
    QVERIFY(Fenster->close());
    Fenster = std::make_unique<TForm1>(*Anzeige);
    Fenster->show();
    QCOMPARE(Fenster->size(), QSize(1100, 760));
    QCOMPARE(Fenster->SP_Haupt->sizes(), Haupt);
  }

  // Die Einstellungen bleiben, wo QSettings sie suchte.
  void einstellungenAmGewohntenOrt() {
    QCOMPARE(TEinstellungen::Dateipfad(), QSettings().fileName());
  }

  // Beschädigte Einstellungen: übernommen wird nur, was vernünftig ist, und nichts hält den
  // Start an (eine Griffbreite von 0x7fffffff ließ QSplitter::restoreState ewig rechnen).
  void beschaedigteEinstellungen_data() {
    QTest::addColumn<QByteArray>("Lage");
    QTest::addColumn<QByteArray>("Haupt");
    // A sound position for the rows about the splitter, so that a failure there can only come from
    // the splitter state.
    const QByteArray Gut = Geometrie(QRect(20, 20, 700, 500));
    QTest::newRow("riesig") << Geometrie(QRect(0, 0, 100000, 100000)) << QByteArray();
    QTest::newRow("weit draußen") << Geometrie(QRect(50000, 50000, 700, 500)) << QByteArray();
    QTest::newRow("weit links oben") << Geometrie(QRect(-5000, -5000, 700, 500)) << QByteArray();
    // The first four bytes are those that Geometrie also begins with, the remaining six are
    // letters. The data thus passes a look at its start and turns out to be useless only further
    // on. The length is given explicitly: 4 + 6 = 10.
    QTest::newRow("Unsinn") << QByteArray("\x01\xd9\xd0\xcbzufall", 10) << QByteArray("Unsinn");
    QTest::newRow("Griffbreite 0x7fffffff") << Gut << Teilung(2, {100, 500}, 0x7fffffff);
    // The count announces 2147483647 sizes but only two follow. Whoever trusted it would loop or
    // allocate far beyond the data.
    QTest::newRow("Anzahl 0x7fffffff") << Gut << Teilung(0x7fffffff, {100, 500}, 10);
    QTest::newRow("negative Größe") << Gut << Teilung(2, {-100, 500}, 10);
    QTest::newRow("riesige Größe") << Gut << Teilung(2, {0x7fffffff, 500}, 10);
  }
  // Starts the window twice with the same damaged position, first without and then with a stored
  // splitter state. If the state is refused as a whole, both windows must divide their space in
  // the same way.
  void beschaedigteEinstellungen() {
    QFETCH(QByteArray, Lage);
    QFETCH(QByteArray, Haupt);
    // Die Vorgabe der Teilung: dasselbe Fenster ohne gemerkte Teilung.
    Fenster.reset();
    TEinstellungen().Setze(QStringLiteral("Fenster/Geometrie"), Lage);
    Fenster = std::make_unique<TForm1>(*Anzeige);
    Fenster->show();
    const QList<int> Vorgabe = Fenster->SP_Haupt->sizes();
    // The first window has to be gone before the settings are changed, so that nothing it might
    // still store can replace the damaged values.
    Fenster.reset();
    {
      // The braces end the life of E before the next window starts, so no change is left waiting
      // in it when that window reads the settings. Both splitters get the same state.
      TEinstellungen E;
      E.Setze(QStringLiteral("Fenster/Geometrie"), Lage);
      E.Setze(QStringLiteral("Fenster/Teilung"), Haupt);
      E.Setze(QStringLiteral("Fenster/TeilungLinks"), Haupt);
    }
    Fenster = std::make_unique<TForm1>(*Anzeige);
    Fenster->show();
    for (QSplitter* S : {Fenster->SP_Haupt, Fenster->SP_Links}) {
      // The handle width is part of the stored state. It must still be 10 here, also in the row
      // that stores 0x7fffffff, so no part of a refused state may be taken over.
      QCOMPARE(S->handleWidth(), 10);
      for (const int G : S->sizes())
        QVERIFY(G >= 0 && G < 10000);
    }
    // Only rows with splitter data can tell a refused state from the default. In the others
    // nothing was stored, and the limits checked above are enough.
    if (!Haupt.isEmpty()) QCOMPARE(Fenster->SP_Haupt->sizes(), Vorgabe);
    // Oben links, wo man es greift, liegt das Fenster auf dem Schirm, und es ist nicht
    // größer als er.
    const QRect Platz = Fenster->screen()->availableGeometry();
    // 120 by 24 pixels at the upper left corner must lie wholly within the usable area. A window
    // at 50000,50000 or at -5000,-5000 would fail this.
    QVERIFY2(Platz.contains(QRect(Fenster->geometry().topLeft(), QSize(120, 24))),
             qPrintable(QStringLiteral("%1,%2").arg(Fenster->x()).arg(Fenster->y())));
    // The limit is four times the usable area in each direction. On a screen with 1000 usable
    // pixels of height that is 4000, so a stored height of 100000 may not come through.
    QVERIFY(Fenster->width() <= Platz.width() * 4 && Fenster->height() <= Platz.height() * 4);
  }

  // Eine benannte Pipe statt der Einstellungsdatei hielt den Start für immer an; jetzt startet
  // das Fenster ohne sie, und die Pipe bleibt, was sie ist.
  void einstellungenAlsPipe() {
    // The window goes first, so that it cannot write its settings while the file is being replaced
    // by a pipe.
    Fenster.reset();
    const QByteArray Datei = PfadBytes(TEinstellungen::Dateipfad());
    // Order matters: the temporary QSettings writes back when it is destroyed and may leave a file
    // behind. Only then is the path unlinked, because mkfifo fails if something already exists
    // there.
    QSettings().clear();
    ::unlink(Datei.constData());
    QCOMPARE(::mkfifo(Datei.constData(), 0600), 0);
    // A shared_ptr calls its deleter even for a null pointer, which makes it a guard for the end
    // of the scope. The pipe is removed also when a check fails and returns early; left in place,
    // it would meet the later cases as their settings file.
    const std::shared_ptr<void> Weg(nullptr, [&](void*) { ::unlink(Datei.constData()); });
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. Getting past this line is therefore already part of the test.
    Fenster = std::make_unique<TForm1>(*Anzeige);
    Fenster->show();
    QTemporaryDir Ordner;
    const QString G = Ordner.filePath(QStringLiteral("g.txt"));
    Beispielgraph().Speichern(AlsPfad(G));
    Waehle(G);
    Befehl("MI_Oeffnen")->trigger();
    QCOMPARE(Fenster->MI_Zuletzt->actions().size(), 1);  // gilt bis zum Ende des Laufs
    // Closing is another moment at which settings may be written, so the type of the file is
    // examined only afterwards. A save that replaced the path by a new file would show up as a
    // regular file.
    QVERIFY(Fenster->close());
    struct stat St {};
    QCOMPARE(::stat(Datei.constData(), &St), 0);
    QVERIFY(S_ISFIFO(St.st_mode));
  }

  // Ein Name, der kein UTF-8 ist (graph\xe4.txt von einem alten USB-Stick): Ablegen öffnet
  // genau diese Datei, der Titel zeigt das Byte sichtbar, und "Zuletzt geöffnet" findet sie
  // auch nach einem neuen Start wieder.
  void fremderDateinameAblegenUndWiederOeffnen() {
    QTemporaryDir Ordner;
    // The path is put together from bytes, because a QString cannot be relied on to hold the lone
    // byte E4 unchanged: it is not valid UTF-8.
    const QByteArray Bytes = QFile::encodeName(Ordner.path()) + "/graph\xe4.txt";
    // Declared after Ordner and so destroyed before it: the file is removed by its raw bytes
    // first, and the directory is empty when its own removal begins.
    const std::shared_ptr<void> Weg(nullptr, [&](void*) { ::unlink(Bytes.constData()); });
    Graph("PQ", {"PQ", "QP"}).Speichern(Bytes.toStdString());
    QMimeData Daten;
    // Each byte is percent-encoded on its own, E4 as %E4, while the slashes stay. This is how a
    // file manager can name such a file, and it avoids the detour through a decoded string.
    Daten.setUrls({QUrl::fromEncoded("file://" + Bytes.toPercentEncoding("/"))});
    // A text field receives drag events on its viewport, not on the outer widget, so the events
    // are sent there.
    QWidget* Ziel = Fenster->M_Kanten->viewport();
    const QPoint Mitte = Ziel->rect().center();
    QDragEnterEvent Eintritt(Mitte, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Ziel, &Eintritt);
    QDropEvent Ablage(Mitte, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Ziel, &Ablage);
    QCOMPARE(Anzeige->Fehler, QStringList());
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"PQ", "QP"}));
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("graph\\xE4.txt[*] – Graphen"));
    // The title may show the byte in a readable form, but the stored path must give back the exact
    // bytes. Otherwise saving would reach a different file.
    QCOMPARE(PfadBytes(Fenster->windowFilePath()), Bytes);

    // The path now comes from the settings, so the foreign byte must also survive being written
    // there and read again. The menu shows it as backslash, x, E4, but opening works with the real
    // name.
    Fenster = std::make_unique<TForm1>(*Anzeige);
    QCOMPARE(Fenster->MI_Zuletzt->actions().first()->text(), QStringLiteral("&1 graph\\xE4.txt"));
    Fenster->MI_Zuletzt->actions().first()->trigger();
    QCOMPARE(Anzeige->Fehler, QStringList());
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"PQ", "QP"}));
    // Gespeichert wird unter demselben Namen, nicht unter einem mit U+FFFD daneben.
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Anzeige->Fehler, QStringList());
    const auto Eintraege =
        std::filesystem::directory_iterator(QFile::encodeName(Ordner.path()).toStdString());
    // Exactly one entry means that saving hit the original file. A second name, or a temporary
    // file left behind, would raise the count to 2.
    QCOMPARE(std::distance(std::filesystem::begin(Eintraege), std::filesystem::end(Eintraege)), 1);
  }

  // Eine lange eingefügte Zeile wird gekürzt, und das Fenster sagt es.
  void einfuegenMeldetKuerzen() {
    QCOMPARE(Fenster->M_Knoten->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The list is emptied so that the pasted text becomes its first line. It is Q followed by
    // 1048576 times x, of which 1000 characters stay; the Q at the start survives and remains the
    // name of the node.
    Fenster->M_Knoten->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Q") + QString(1 << 20, QLatin1Char('x')));
    Fenster->M_Knoten->paste();
    QCOMPARE(Fenster->M_Knoten->Zeilen().constFirst().size(), 1000);
    QCOMPARE(Anzeige->Meldungen.size(), 1);
    QVERIFY(Anzeige->Meldungen.constFirst().startsWith(
        QStringLiteral("Eingefügt wurde nur der Anfang")));
    // Knoten is counted from 1, as are the edges of a TGraph, so index 1 is the first node.
    QCOMPARE(Fenster->LiesGraph()->Knoten[1], 'Q');
  }

  void abgelegteDateiWirdGeoeffnet() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("abgelegt.txt");
    Graph("PQ", {"PQ", "QP"}).Speichern(Datei.toStdString());
    QMimeData Daten;
    Daten.setUrls({QUrl::fromLocalFile(Datei)});
    // Über einem Eingabefeld: es nimmt die Datei nicht als Text, das Fenster öffnet sie.
    QWidget* Ziel = Fenster->M_Kanten->viewport();
    const QPoint Mitte = Ziel->rect().center();
    QDragEnterEvent Eintritt(Mitte, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Ziel, &Eintritt);
    // Qt delivers a drop only where the enter event was accepted. The events are sent by hand
    // here, so the acceptance must be checked separately.
    QVERIFY(Eintritt.isAccepted());
    QDropEvent Ablage(Mitte, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Ziel, &Ablage);
    // The comparison covers the whole list: if the field had also inserted the address as text, an
    // additional line would appear.
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"PQ", "QP"}));
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("abgelegt.txt[*] – Graphen"));
  }

  void tabVerlaesstDasGitter() {
    QVERIFY(!Fenster->SG_Matrix->tabKeyNavigation());
    // Focus moves only in an active window, and init did not wait for that. Without this line the
    // key could be sent before the grid really has the focus.
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    Fenster->SG_Matrix->setFocus();
    QTest::keyClick(Fenster->SG_Matrix, Qt::Key_Tab);
    QVERIFY(!Fenster->SG_Matrix->hasFocus());
  }

  void altBuchstabeOeffnetDasMenue() {
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    Fenster->M_Knoten->setFocus();
    QTest::keyClick(Fenster->M_Knoten, Qt::Key_E, Qt::AltModifier);
    auto* Menue = Fenster->findChild<QMenu*>(QStringLiteral("MI_Eulerkreis"));
    QVERIFY(Menue != nullptr);
    // The menu opens by way of the event loop, so its visibility is polled for a while and not
    // tested once.
    QTRY_VERIFY(Menue->isVisible());
    // Alt+E must not end up as a letter in the list that had the focus, so the text has to be the
    // untouched sample.
    QCOMPARE(Fenster->M_Knoten->toPlainText(), QStringLiteral("A\nB\nC\nD\nE\nF\n"));
    // An open popup grabs keyboard and mouse and would disturb what runs next.
    Menue->close();
  }

  void gitterkoepfeFolgenDerPalette() {
    // The colours are chosen far from a usual default, so a heading with fixed colours would be
    // noticed. They have to be set before the command fills the grid and then be found in both
    // kinds of heading.
    QPalette Dunkel = Fenster->SG_Matrix->palette();
    Dunkel.setColor(QPalette::Button, QColor(40, 40, 40));
    Dunkel.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    Fenster->SG_Matrix->setPalette(Dunkel);
    Befehl("MI_Adjazenzmatrix")->trigger();
    // The pairs name column and row, 1,0 for a column heading and 0,3 for a row heading, whereas
    // item expects the row first.
    for (const auto& [Spalte, Zeile] : {std::pair{1, 0}, std::pair{0, 3}}) {
      QTableWidgetItem* Kopf = Fenster->SG_Matrix->item(Zeile, Spalte);
      QCOMPARE(Kopf->foreground().color(), QColor(230, 230, 230));
      QCOMPARE(Kopf->background().color(), QColor(40, 40, 40));
    }
    // Eine veraltete Matrix dämpft auch die Köpfe, bleibt aber lesbar (4,5:1) und erreichbar.
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB"));
    QVERIFY(Fenster->SG_Matrix->Veraltet());
    QVERIFY(Fenster->SG_Matrix->isEnabled());
    const QColor Gedaempft = Fenster->SG_Matrix->item(0, 1)->foreground().color();
    QVERIFY(Gedaempft != QColor(230, 230, 230));
    // Measured against the dark heading background set above. A dimming that simply used a fixed
    // grey could pass on a light palette and fail here.
    QVERIFY2(Kontrast(Gedaempft, QColor(40, 40, 40)) >= 4.5,
             qPrintable(QString::number(Kontrast(Gedaempft, QColor(40, 40, 40)))));
    QVERIFY(Fenster->SG_Matrix->item(0, 1)->font().italic());
    Befehl("MI_Adjazenzmatrix")->trigger();
    QCOMPARE(Fenster->SG_Matrix->item(0, 1)->foreground().color(), QColor(230, 230, 230));
    QVERIFY(!Fenster->SG_Matrix->item(0, 1)->font().italic());
  }

  void meldungIstMarkierbarUndBreitGenug() {
    // The real boxes block until they are closed, so the values are collected inside the callback
    // while the box exists and are checked after the call has returned.
    TQtAnzeige Echt;
    int Flaggen = 0;
    int Breite = 0;
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      if (!Box) return;
      Flaggen = Box->textInteractionFlags();
      Breite = Box->width();
      Box->button(QMessageBox::Ok)->click();
    });
    Echt.ShowMessage(Fenster.get(), QStringLiteral("A: B"));
    // Erschienen rules out that the callback never met a box, in which case the variables would
    // keep their starting values; Haengen would report a box that was not closed.
    QVERIFY(Waechter.Erschienen && !Waechter.Haengen);
    QVERIFY(Flaggen & Qt::TextSelectableByKeyboard);
    QVERIFY(Flaggen & Qt::TextSelectableByMouse);
    // Der Titel passt hinein, auch wenn der Text nur vier Zeichen hat.
    QVERIFY(Breite > QFontMetrics(QApplication::font())
                         .horizontalAdvance(QApplication::applicationDisplayName()));
  }

  // Ein Name von 3000 Bytes (etwa eine Datei, die ein zweiter Aufruf an das laufende Fenster
  // reicht) erscheint in der Mitte gekürzt, mit Anfang und Dateinamen: die Meldung bleibt kürzer
  // als der Bildschirm, ihr Knopf darauf.
  void langerNameSprengtKeineMeldung() {
    QString Pfad = QStringLiteral("/tmp/graphen-fehlt");
    // 18 characters grow by 12 at a time, 249 times, to 3006. With the 13 of the file name the
    // path has 3019 characters, far more than the 400 allowed for the message.
    while (Pfad.size() < 3000)
      Pfad += QStringLiteral("/unterordner");
    Pfad += QStringLiteral("/klasse7b.txt");
    // The recording Anzeige takes the error first, so its text can be measured. The same two
    // strings then go to the real box further down, where size and button position count.
    Fenster->OeffneVonAussen(Pfad);
    QCOMPARE(Anzeige->Fehler.size(), 1);
    const QString Text =
        Anzeige->Fehler.first() + QLatin1Char('\n') + Anzeige->Erlaeuterungen.first();
    QVERIFY2(Text.size() < 400, qPrintable(Text));
    QVERIFY2(Text.contains(QStringLiteral("/tmp/graphen-fehlt/unterordner")), qPrintable(Text));
    QVERIFY2(Text.contains(QStringLiteral("…/")), qPrintable(Text));
    TQtAnzeige Echt;
    QRect Box;
    QRect Knopf;
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* M = qobject_cast<QMessageBox*>(Modal);
      if (!M) return;
      Box = M->frameGeometry();
      QAbstractButton* Ok = M->buttons().constFirst();
      // The position is taken in screen coordinates and before the click, because the button is
      // only laid out while the box is showing.
      Knopf = QRect(Ok->mapToGlobal(QPoint(0, 0)), Ok->size());
      Ok->click();
    });
    Echt.ZeigeFehler(Fenster.get(), Anzeige->Fehler.first(), Anzeige->Erlaeuterungen.first());
    QVERIFY(Waechter.Erschienen && !Waechter.Haengen);
    const QRect Schirm = Fenster->screen()->availableGeometry();
    // The frame is measured, title bar included, since that is what has to fit on the screen. The
    // button is checked on its own: a box pushed off the edge could be short enough and still hide
    // it.
    QVERIFY2(Box.height() <= Schirm.height(), qPrintable(QString::number(Box.height())));
    QVERIFY(Schirm.contains(Knopf));
  }

  // The buttons are named by their standard role and not by their label, so the rows hold in any
  // language of the interface.
  void echteSpeicherfrage_data() {
    QTest::addColumn<int>("Knopf");
    QTest::addColumn<int>("Antwort");
    QTest::newRow("Speichern") << int(QMessageBox::Save) << int(TSpeicherfrage::Speichern);
    QTest::newRow("Verwerfen") << int(QMessageBox::Discard) << int(TSpeicherfrage::Verwerfen);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << int(TSpeicherfrage::Abbrechen);
  }
  void echteSpeicherfrage() {
    QFETCH(int, Knopf);
    QFETCH(int, Antwort);
    TQtAnzeige Echt;
    QString Text;
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      if (!Box) return;
      Text = Box->text();
      // The click ends the blocking question, and the button decides its return value. Without the
      // click the call would wait for a user.
      Box->button(static_cast<QMessageBox::StandardButton>(Knopf))->click();
    });
    QCOMPARE(int(Echt.FrageSpeichern(Fenster.get(), QStringLiteral("g.txt"))), Antwort);
    QVERIFY(Waechter.Erschienen && !Waechter.Haengen);
    QCOMPARE(Text, QString::fromUtf8("Änderungen speichern?"));
  }

  void liesGraph_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QByteArray>("ErwarteteKnoten");
    QTest::addColumn<QByteArray>("ErwarteteKanten");
    QTest::newRow("mit Zeilenumbruch am Ende") << "A\nB\nC\n"
                                               << "" << QByteArray("ABC") << QByteArray();
    QTest::newRow("ohne Zeilenumbruch am Ende") << "A\nB\nC"
                                                << "" << QByteArray("ABC") << QByteArray();
    QTest::newRow("leer") << ""
                          << "" << QByteArray() << QByteArray();
    // Only the first character of a node line and the first two of an edge line count: XYZ is the
    // node X, ABC the edge AB.
    QTest::newRow("erste Zeichen") << "XYZ"
                                   << "ABC" << QByteArray("X") << QByteArray("AB");
    // An edge line with one character has a zero byte as its second end. The length 2 must be
    // given, since a C string would stop before that byte.
    QTest::newRow("Kante aus einem Zeichen") << "A"
                                             << "A" << QByteArray("A") << QByteArray("A\0", 2);
    QTest::newRow("leere Zeilen zaehlen nicht") << "\nA\n\n\nB\n\n"
                                                << "AB\n\n\nBA\n\n"
                                                << QByteArray("AB") << QByteArray("ABBA");
    // A no-break space must arrive as A0. toPlainText would turn it into an ordinary blank, so
    // this row holds only if LiesGraph takes the characters another way.
    QTest::newRow("Latin-1") << QString::fromUtf8("ä\n\u00a0") << QString::fromUtf8("äÿ")
                             << QByteArray("\xe4\xa0") << QByteArray("\xe4\xff");
    // Lines are not trimmed: a blank is a valid name, while a line with nothing in it is skipped.
    QTest::newRow("Leerzeichen ist ein Name") << " \nA"
                                              << " A" << QByteArray(" A") << QByteArray(" A");
  }
  void liesGraph() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QByteArray, ErwarteteKnoten);
    QFETCH(QByteArray, ErwarteteKanten);
    Setze(Knoten, Kanten);
    const auto G = Fenster->LiesGraph();
    // Nodes and edges are put in a row as bytes, so number, order and values are compared in one
    // go. Edges contribute two bytes each, and AB, BA becomes ABBA.
    QByteArray K;
    for (int i = 1; i <= G->AnzKnoten; ++i)
      K += G->Knoten[i];
    QByteArray E;
    for (int k = 1; k <= G->AnzKanten; ++k) {
      E.append(G->Kanten[k].Knoten1).append(G->Kanten[k].Knoten2);
    }
    QCOMPARE(K, ErwarteteKnoten);
    QCOMPARE(E, ErwarteteKanten);
  }

  void langeZeileZaehltEinmal() {
    // 500 characters would fill several display lines if they were wrapped. The count goes by line
    // breaks, so there are two edges: QQ and AB.
    Fenster->M_Kanten->setPlainText(QString(500, QLatin1Char('Q')) + QStringLiteral("\nAB"));
    QCOMPARE(Fenster->LiesGraph()->AnzKanten, 2);
  }

  void ersetzeZeilenIstEinRueckgaengigSchritt() {
    TMemo* M = Fenster->M_Kanten;
    M->setPlainText(QStringLiteral("AB\nBC"));
    // The replacement ends with a line break, which the old text did not have. Undo must bring
    // back the old text exactly, without that break, and in a single step.
    M->ErsetzeZeilen({"XY", "YZ"});
    QCOMPARE(M->toPlainText(), QStringLiteral("XY\nYZ\n"));
    M->undo();
    QCOMPARE(M->toPlainText(), QStringLiteral("AB\nBC"));
    M->redo();
    QCOMPARE(M->Zeilen(), (QStringList{"XY", "YZ"}));
    // An empty list leaves a field with 0 lines, not one empty line.
    M->ErsetzeZeilen({});
    QCOMPARE(M->ZeilenAnzahl(), 0);
  }

  void zeigeGraph() {
    TGraph G;
    // The count and the entries are set separately, with entry 0 unused. ZeigeGraph takes the
    // counts as the limit, so they have to match what was filled in.
    G.AnzKnoten = 2;
    G.Knoten[1] = 'A';
    G.Knoten[2] = 'B';
    G.AnzKanten = 1;
    G.Kanten[1] = TKante{'B', 'A'};
    Fenster->ZeigeGraph(G);
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B"}));
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"BA"}));
    QCOMPARE(Fenster->M_Knoten->toPlainText(), QStringLiteral("A\nB\n"));
    const auto Zurueck = Fenster->LiesGraph();
    QCOMPARE(Zurueck->AnzKnoten, 2);
    QCOMPARE(Zurueck->AnzKanten, 1);
    // The edge must come back as BA. Its two ends are not sorted, which matters as soon as the
    // graph is directed.
    QVERIFY(Zurueck->Kanten[1] == (TKante{'B', 'A'}));
  }

  void zeileHinzufuegen() {
    TMemo* M = Fenster->M_Knoten;
    M->Leeren();
    QCOMPARE(M->ZeilenAnzahl(), 0);
    M->ZeileHinzufuegen("A");
    M->ZeileHinzufuegen("B");
    QCOMPARE(M->toPlainText(), QStringLiteral("A\nB\n"));
    QCOMPARE(M->ZeilenAnzahl(), 2);
    // This text has no break at the end, so adding a line must first supply one; otherwise C and D
    // would merge into CD.
    M->setPlainText("C");
    M->ZeileHinzufuegen("D");
    QCOMPARE(M->Zeilen(), (QStringList{"C", "D"}));
    M->setPlainText("E\n\n");
    // A single break at the end only closes the last line and adds none. With two of them the
    // second closes an empty line, so E and the empty line make 2.
    QCOMPARE(M->ZeilenAnzahl(), 2);  // zwei Umbrüche am Ende: eine leere Zeile zählt
  }

  // Ein Schritt des Rückgängig; was vorher getippt wurde, bleibt darin.
  void zeileHinzufuegenIstEinRueckgaengigSchritt() {
    TMemo* M = Fenster->M_Knoten;
    // setPlainText clears the undo history, so what follows starts from a known point with A as
    // the oldest text. It also puts the cursor at the start, which is why it is moved to the end
    // before typing.
    M->setPlainText(QStringLiteral("A"));
    M->moveCursor(QTextCursor::End);
    M->insertPlainText(QStringLiteral("\nB"));
    M->ZeileHinzufuegen(QStringLiteral("C"));
    QCOMPARE(M->toPlainText(), QStringLiteral("A\nB\nC\n"));
    // The new line C and the break that had to be put before it form one step. The second undo
    // then takes back only the typed B, so the two were not merged.
    M->undo();
    QCOMPARE(M->toPlainText(), QStringLiteral("A\nB"));
    M->undo();
    QCOMPARE(M->toPlainText(), QStringLiteral("A"));
    M->redo();
    M->redo();
    QCOMPARE(M->Zeilen(), (QStringList{"A", "B", "C"}));
  }

  void entferneZeilen_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QList<int>>("Nummern");
    QTest::addColumn<QString>("Danach");
    // Line numbers start at 1. A removed line takes one break with it: the one behind it, or the
    // one in front if it is the last line without a break.
    QTest::newRow("mittlere") << "A\nB\nC" << QList<int>{2} << "A\nC";
    QTest::newRow("letzte ohne Umbruch") << "A\nB\nC" << QList<int>{3} << "A\nB";
    QTest::newRow("die beiden letzten") << "A\nB\nC" << QList<int>{2, 3} << "A";
    QTest::newRow("die beiden letzten mit Umbruch") << "A\nB\nC\n" << QList<int>{3, 2} << "A\n";
    QTest::newRow("alle") << "A\nB\nC" << QList<int>{1, 2, 3} << "";
    QTest::newRow("erste und letzte") << "A\nB\nC" << QList<int>{3, 1} << "B";
    QTest::newRow("leere Zeile") << "A\n\nB" << QList<int>{2} << "A\nB";
    QTest::newRow("Zeilentrenner")
        << QString::fromUtf8("A\u2028B\nC") << QList<int>{2} << QString::fromUtf8("A\nC");
    QTest::newRow("doppelt und ohne Zeile") << "A\nB\nC" << QList<int>{0, 2, 9, 2} << "A\nC";
  }
  // Je ein Schritt des Rückgängig, wie viele Zeilen es auch sind.
  void entferneZeilen() {
    QFETCH(QString, Text);
    QFETCH(QList<int>, Nummern);
    QFETCH(QString, Danach);
    TMemo* M = Fenster->M_Kanten;
    M->setPlainText(Text);
    // Read back from the field and not taken from Text, since toPlainText returns the line
    // separator U+2028 as an ordinary line break. In that row the two would differ.
    const QString Vorher = M->toPlainText();
    M->EntferneZeilen(std::vector<int>(Nummern.begin(), Nummern.end()));
    QCOMPARE(M->toPlainText(), Danach);
    M->undo();
    QCOMPARE(M->toPlainText(), Vorher);
  }

  void fuellenIstNichtRueckgaengig() {
    TMemo* M = Fenster->M_Kanten;
    // Creates an undo step on purpose. Only then does the later check show that Fuellen clears the
    // history, as without it there might have been nothing to clear.
    M->ZeileHinzufuegen(QStringLiteral("XY"));
    M->Fuellen({"AB", "BC"});
    QCOMPARE(M->toPlainText(), QStringLiteral("AB\nBC\n"));
    QVERIFY(!M->document()->isUndoAvailable());
    QVERIFY(!M->document()->isModified());
    // Undo with an empty history must do nothing. If filling had been recorded, the list would now
    // be empty or show the earlier text.
    M->undo();
    QCOMPARE(M->toPlainText(), QStringLiteral("AB\nBC\n"));
    // Getipptes steht hinter dem Anfangsinhalt und ist wieder ein eigener Schritt.
    M->textCursor().insertText(QStringLiteral("CD"));
    QCOMPARE(M->Zeilen(), (QStringList{"AB", "BC", "CD"}));
    M->undo();
    QCOMPARE(M->toPlainText(), QStringLiteral("AB\nBC\n"));
  }

  void befehle_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Text");
    // In the sample graph A, B, C and E have degree 4, D and F have degree 2, and it is connected:
    // an Euler circuit exists. The degrees add up to 20, twice the 10 edges, and the expected
    // circuit uses each edge once, BC twice because it is listed twice.
    const QString K = "A\nB\nC\nD\nE\nF\n";
    const QString E = "AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n";
    QTest::newRow("Existenz Beispiel") << K << E << "MI_ExistenzEulerkreis"
                                       << "Ja, es gibt einen Eulerkreis!";
    QTest::newRow("Existenz Stiel") << "A\nB"
                                    << "AB"
                                    << "MI_ExistenzEulerkreis"
                                    << "Nein, es gibt keinen Eulerkreis!";
    QTest::newRow("Eulerkreis Beispiel") << K << E << "MI_FindeEulerkreis"
                                         << "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-";
    QTest::newRow("Eulerkreis Schlinge") << "A"
                                         << "AA"
                                         << "MI_FindeEulerkreis"
                                         << "AA-";
    // Without edges there is nothing to walk, and the answer is an empty text, not the sentence
    // that no circuit exists.
    QTest::newRow("Eulerkreis ohne Kanten") << "A\nB"
                                            << ""
                                            << "MI_FindeEulerkreis"
                                            << "";
    QTest::newRow("Eulerkreis keiner") << "A\nB"
                                       << "AB"
                                       << "MI_FindeEulerkreis"
                                       << "Nein, es gibt keinen Eulerkreis!";
    // Two triangles: each node has degree 2, so the degrees alone would allow a circuit. It fails
    // because the parts are not connected.
    QTest::newRow("Eulerkreis getrennt") << "A\nB\nC\nD\nE\nF"
                                         << "AB\nBC\nCA\nDE\nEF\nFD"
                                         << "MI_FindeEulerkreis"
                                         << "Nein, es gibt keinen Eulerkreis!";
    // From A the search takes the first unvisited neighbour in list order: B, from there C, then
    // E, F and D. Six nodes give five tree edges. The breadth-first search below takes all four
    // neighbours of A first and reaches F only through D.
    QTest::newRow("Tiefensuche Beispiel") << K << E << "MI_Tiefensuche"
                                          << "AB, BC, CE, EF, FD, ";
    QTest::newRow("Tiefensuche leer") << ""
                                      << ""
                                      << "MI_Tiefensuche"
                                      << "";
    QTest::newRow("Breitensuche Beispiel") << K << E << "MI_Breitensuche"
                                           << "AB, AC, AD, AE, DF, ";
    QTest::newRow("Adjazenzliste Beispiel")
        << K << E << "MI_Adjanzenzliste"
        << "A: B, C, D, E\nB: A, C, E\nC: A, B, E\nD: A, F\nE: A, B, C, F\nF: D, E";
    // There is an edge but no node. The list has one line per node, so the result is empty and the
    // edge causes no error.
    QTest::newRow("Adjazenzliste leer") << ""
                                        << "AB"
                                        << "MI_Adjanzenzliste"
                                        << "";
    QTest::newRow("Hamilton Beispiel") << K << E << "MI_Hamilton"
                                       << "AD-DF-FE-EC-CB-BA-";
    QTest::newRow("Hamilton keiner") << "A\nB\nC"
                                     << "AB\nBC"
                                     << "MI_Hamilton"
                                     << "Es gibt keinen Hamiltonkreis";
    // The nodes are empty while the edge list holds one edge between two blanks. The search must
    // cope with having no node to start from.
    QTest::newRow("Hamilton ohne Knoten") << ""
                                          << "  "
                                          << "MI_Hamilton"
                                          << "Es gibt keinen Hamiltonkreis";
    // Both names are single Latin-1 bytes above 127, so a comparison or index with a signed char
    // would show here. With two nodes the circuit runs over the same edge there and back.
    QTest::newRow("Hamilton Latin-1") << QString::fromUtf8("ä\nß") << QString::fromUtf8("ßä")
                                      << "MI_Hamilton" << QString::fromUtf8("äß-ßä-");
  }
  void befehle() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QString, Befehl);
    QFETCH(QString, Text);
    Setze(Knoten, Kanten);
    this->Befehl(Befehl)->trigger();
    QCOMPARE(Ergebnis(), Text);
    // The result belongs in the strip above the picture. A message box would be recorded here and
    // fail the case.
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Anzeige->Fehler.isEmpty());
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Knoten);  // Befehle ändern die Listen nicht
  }

  // Ein Klick auf einen Knoten wählt den Start, Umschalt+Klick das Ziel; die Tiefensuche
  // beginnt dort. Ändert sich das Zeichen des Platzes, gilt die Wahl nicht mehr.
  void startknotenAusDemBild() {
    // The signal is emitted directly, which spares the case the pixel position of a node. The
    // number is the place in the node list, 4 for D and 2 for B; true stands for the goal.
    emit Fenster->PB_Graph->Zeichenflaeche()->KnotenGewaehlt(4, false);
    emit Fenster->PB_Graph->Zeichenflaeche()->KnotenGewaehlt(2, true);
    QCOMPARE(Fenster->Knotenwahl->Aufruf(), (TAufruf{4, 2}));
    QCOMPARE(Fenster->Knotenwahl->CB_Start->currentText(), QStringLiteral("D"));
    Befehl("MI_Tiefensuche")->trigger();
    QCOMPARE(Ergebnis(), QStringLiteral("DA, AB, BC, CE, EF, "));
    // Place 4 now holds X instead of D, so the start falls back to 0, meaning none. Place 2 is
    // still B and the goal stays. The choice is polled because it may follow the edit with a
    // delay.
    Setze("A\nB\nC\nX\nE\nF\n", "AB\nBC");
    QTRY_COMPARE(Fenster->Knotenwahl->Aufruf(), (TAufruf{0, 2}));
  }

  void jederBefehlSiehtDieAenderung() {
    Befehl("MI_ExistenzEulerkreis")->trigger();
    QCOMPARE(Ergebnis(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
    // Leaves A and B with degree 1, so the answer has to change from yes to no. A command that
    // used a remembered graph would still say yes.
    Fenster->M_Kanten->setPlainText("AB");
    // Das Ergebnis geht mit dem Graphen, zu dem es gehörte.
    QCOMPARE(Ergebnis(), QString());
    Befehl("MI_ExistenzEulerkreis")->trigger();
    QCOMPARE(Ergebnis(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));
  }

  void adjazenzmatrix() {
    Befehl("MI_Adjazenzmatrix")->trigger();
    // Unused heading cells hold a blank, unused cells inside stay empty. BC is listed twice but
    // entered as 1, so the matrix says whether there is an edge, not how many.
    QStringList Erwartet{"|A|B|C|D|E|F| | | | |", "A|0|1|1|1|1|0|||||", "B|1|0|1|0|1|0|||||",
                         "C|1|1|0|0|1|0|||||",    "D|1|0|0|0|0|1|||||", "E|1|1|1|0|0|1|||||",
                         "F|0|0|0|1|1|0|||||"};
    // One heading row and six node rows leave four of the eleven rows unused. Below, with three
    // nodes, seven are left.
    for (int i = 0; i < 4; ++i)
      Erwartet << " |||||||||||";
    QCOMPARE(Zellen(Fenster->SG_Matrix), Erwartet);

    // Danach ein kleinerer Graph: nichts vom größeren bleibt stehen.
    Setze("A\nB\nC", "AA\nBC");
    Befehl("MI_Adjazenzmatrix")->trigger();
    QStringList Klein{"|A|B|C| | | | | | | |", "A|1|0|0||||||||", "B|0|0|1||||||||",
                      "C|0|1|0||||||||"};
    for (int i = 0; i < 7; ++i)
      Klein << " |||||||||||";
    QCOMPARE(Zellen(Fenster->SG_Matrix), Klein);

    // Andere Befehle und das Bearbeiten der Listen lassen das Gitter stehen.
    Setze("", "");
    Befehl("MI_Tiefensuche")->trigger();
    QCOMPARE(Zellen(Fenster->SG_Matrix), Klein);
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  void ablehnungen_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QString>("Meldung");
    QString Zuviele;
    // 27 names from A onward, the last one being the character behind Z. It is a valid Latin-1
    // character, so the number alone causes the refusal.
    for (int i = 0; i < 27; ++i)
      Zuviele += QChar('A' + i) + QStringLiteral("\n");
    QTest::newRow("27 Knoten")
        << Zuviele << "AB"
        << QString::fromUtf8(
               "Die Liste der Knoten hat 27 Einträge; ein Graph hat höchstens 26 "
               "Knoten.");
    QTest::newRow("401 Kanten") << "A" << QString("AA\n").repeated(401)
                                << QString::fromUtf8(
                                       "Die Liste der Kanten hat 401 Einträge; ein Graph hat "
                                       "höchstens 400 Kanten.");
    QTest::newRow("kein Latin-1") << "A" << QString::fromUtf8("AB\nA€")
                                  << QString::fromUtf8(
                                         "Zeile 2 der Liste der Kanten: Das Zeichen € kann "
                                         "Graphen nicht speichern; erlaubt sind Buchstaben, "
                                         "Ziffern, Umlaute und die üblichen Satzzeichen.");
  }
  void ablehnungen() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QString, Meldung);
    // Fills the grid with the sample matrix first. Only then can the comparison at the end show
    // that a refused command left it untouched; an empty grid would prove less.
    Befehl("MI_Adjazenzmatrix")->trigger();
    const QStringList Gitter = Zellen(Fenster->SG_Matrix);
    Setze(Knoten, Kanten);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("g.txt");
    // The answer is for MI_SpeichernUnter, the last command of the list. Even with a usable file
    // name nothing may be written for a graph that is refused.
    Waehle(Datei);
    const QStringList Befehle{"MI_ExistenzEulerkreis", "MI_FindeEulerkreis", "MI_Adjazenzmatrix",
                              "MI_Adjanzenzliste",     "MI_Tiefensuche",     "MI_Breitensuche",
                              "MI_Hamilton",           "MI_SpeichernUnter"};
    for (const QString& Name : Befehle)
      Befehl(Name.toLatin1().constData())->trigger();
    // The eight commands must give the same message once each: the lists are checked on the way to
    // the graph, not separately by each command.
    QCOMPARE(Anzeige->Fehler, QStringList(QList<QString>(Befehle.size(), Meldung)));
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Knoten);
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);
    QCOMPARE(Zellen(Fenster->SG_Matrix), Gitter);
    QVERIFY(!QFile::exists(Datei));
  }

  void beendenSchliesst() {
    QVERIFY(Fenster->isVisible());
    Befehl("MI_Beenden")->trigger();
    QVERIFY(!Fenster->isVisible());
    QVERIFY(Anzeige->Meldungen.isEmpty());
  }

  void speichernBearbeitenOeffnen() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("graph.txt");
    const QStringList Leer = Zellen(Fenster->SG_Matrix);
    Befehl("MI_Adjazenzmatrix")->trigger();
    // Makes sure the matrix was really drawn. Otherwise the later comparison with the empty grid
    // would succeed without proving anything.
    QVERIFY(Zellen(Fenster->SG_Matrix) != Leer);

    Waehle(Datei);
    Befehl("MI_SpeichernUnter")->trigger();
    QFile F(Datei);
    QVERIFY(F.open(QIODevice::ReadOnly));
    // The size fixes the stored form of the sample graph, line ends included. Any change to the
    // file format is noticed here.
    QCOMPARE(F.size(), 88);
    F.close();

    // Different lists before opening, so the sample graph found afterwards must come from the
    // file.
    Setze("X\nY", "XY");
    Waehle(Datei);
    Befehl("MI_Oeffnen")->trigger();
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "C", "D", "E", "F"}));
    QCOMPARE(Fenster->M_Kanten->Zeilen(),
             (QStringList{"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"}));
    // Ein neues Dokument: die Matrix des alten steht nicht mehr da, auch bei demselben Graphen.
    QCOMPARE(Zellen(Fenster->SG_Matrix), Leer);
    QVERIFY(!Fenster->SG_Matrix->Veraltet());
    QVERIFY(Anzeige->Fehler.isEmpty());
    QVERIFY(Anzeige->Meldungen.isEmpty());
  }

  // Beispiel und neue Aufgabe sind neue Dokumente wie eine geöffnete Datei: keine gedämpfte
  // Matrix, kein Ergebnis im Bild oder im Streifen darüber vom vorigen.
  void neuesDokumentVergisstErgebnisse() {
    const QStringList Leer = Zellen(Fenster->SG_Matrix);
    // A copy, taken before the loop replaces the content of the window. The second pass opens it
    // as the task.
    const TGraph Anfang = *Fenster->LiesGraph();
    for (int Weg = 0; Weg < 2; ++Weg) {
      // Each pass first creates a matrix and a result, and the two checks below confirm that they
      // are there. In the second pass they come from the example opened in the first.
      Befehl("MI_Adjazenzmatrix")->trigger();
      Befehl("MI_FindeEulerkreis")->trigger();
      QVERIFY(!Fenster->PB_Graph->Angezeigt().Leer());
      QVERIFY(!Fenster->PB_Graph->Ergebnistext()->Text().isEmpty());
      if (Weg == 0) {
        Fenster->OeffneBeispiel(Beispiele().front());
      } else {
        QVERIFY(Fenster->OeffneAufgabe(Anfang));
      }
      QCOMPARE(Zellen(Fenster->SG_Matrix), Leer);
      QVERIFY(!Fenster->SG_Matrix->Veraltet());
      QVERIFY(Fenster->SG_Matrix->toolTip().isEmpty());
      QVERIFY(Fenster->PB_Graph->Angezeigt().Leer());
      QVERIFY(Fenster->PB_Graph->Ergebnistext()->Text().isEmpty());
    }
  }

  void dateifehler_data() {
    QTest::addColumn<QByteArray>("Inhalt");
    QTest::addColumn<QString>("Meldung");
    // An empty content means that no file is created at all, not that an empty one is. The
    // expected message depends on this.
    QTest::newRow("fehlt") << QByteArray() << "Datei nicht gefunden.";
    QTest::newRow("ungueltige Zahl")
        << QByteArray("3\r\nA\r\nB\r\n---\r\n1\r\nAB\r\n") << "Ungültige Zahl.";
    QTest::newRow("zu viele Knoten")
        << QByteArray("27\r\n")
        << QString::fromUtf8("Die Datei nennt 27 Knoten; ein Graph hat höchstens 26 Knoten.");
  }
  void dateifehler() {
    QFETCH(QByteArray, Inhalt);
    QFETCH(QString, Meldung);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("g.txt");
    // The block also ends the life of F, which closes the file and flushes what was written.
    // Without that the window could read an incomplete file.
    if (!Inhalt.isEmpty()) {
      QFile F(Datei);
      QVERIFY(F.open(QIODevice::WriteOnly));
      F.write(Inhalt);
    }
    Setze("X\n", "XX\n");
    Waehle(Datei);
    Befehl("MI_Oeffnen")->trigger();
    QCOMPARE(Anzeige->Fehler, QStringList{Meldung});
    // The lists may be replaced only after the whole file has been read. A failure half-way must
    // leave the previous text as it was.
    QCOMPARE(Fenster->M_Knoten->toPlainText(), QStringLiteral("X\n"));
    QCOMPARE(Fenster->M_Kanten->toPlainText(), QStringLiteral("XX\n"));
  }

  void abbrechenBeruehrtNichts() {
    QTemporaryDir Ordner;
    // No answer is queued, so both dialogs count as cancelled. The two entries in Vorschlaege show
    // that they did appear.
    Befehl("MI_Oeffnen")->trigger();
    Befehl("MI_SpeichernUnter")->trigger();
    QCOMPARE(Anzeige->Vorschlaege.size(), 2);
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 6);
    QVERIFY(Anzeige->Fehler.isEmpty());
    QVERIFY(QDir(Ordner.path()).isEmpty());
  }

  void dialogeMerkenNamenUndFilter() {
    QTemporaryDir Ordner;
    const QString Eins = Ordner.filePath("eins.txt");
    const QString Zwei = Ordner.filePath("zwei");
    // Five dialogs follow in this order: save to Eins, open Zwei with filter 2, save cancelled,
    // save cancelled, open cancelled. Each answer is queued directly before its dialog, since it
    // would go to the next one that appears.
    Waehle(Eins);
    Befehl("MI_SpeichernUnter")->trigger();
    Waehle(Zwei, 2);
    Befehl("MI_Oeffnen")->trigger();         // fehlt: Fehlermeldung, aber der Name ist bestätigt
    Befehl("MI_SpeichernUnter")->trigger();  // abgebrochen
    Befehl("MI_SpeichernUnter")->trigger();
    Befehl("MI_Oeffnen")->trigger();
    // Each dialog proposes what was last confirmed in its own kind: the first of each shows *.txt,
    // the later save dialogs show Eins, and the last open dialog shows Zwei with filter 2. Opening
    // did not affect saving.
    const QList<TDateiwahl>& V = Anzeige->Vorschlaege;
    QCOMPARE(V.size(), 5);
    QCOMPARE(V[0].Dateiname, QStringLiteral("*.txt"));
    QCOMPARE(V[0].Filterindex, 1);
    QCOMPARE(V[1].Dateiname, QStringLiteral("*.txt"));  // jeder Dialog für sich
    QCOMPARE(V[2].Dateiname, Eins);
    QCOMPARE(V[3].Dateiname, Eins);  // ein Abbruch ändert nichts
    QCOMPARE(V[4].Dateiname, Zwei);
    QCOMPARE(V[4].Filterindex, 2);
    const TDialogEinstellungen& E = Anzeige->Dialoge.first();
    QCOMPARE(E.Standardendung, QStringLiteral("txt"));
    QCOMPARE(E.Filter, (QStringList{"Textdateien (*.txt)", "(Alle Dateien) (*)"}));
    QVERIFY(Anzeige->Dialoge[0].Art == TDialogart::Speichern);
    QVERIFY(Anzeige->Dialoge[1].Art == TDialogart::Oeffnen);
    QCOMPARE(Anzeige->Fehler, QStringList{"Datei nicht gefunden."});
  }

  // A full stop is added only after a letter or a digit, with ö counted as a letter. Text ending
  // in another character, and empty text, pass unchanged.
  void schlusspunkt_data() {
    QTest::addColumn<QString>("Meldung");
    QTest::addColumn<QString>("Angezeigt");
    QTest::newRow("Buchstabe") << "File not found"
                               << "File not found.";
    QTest::newRow("Ziffer") << "I/O error 28"
                            << "I/O error 28.";
    QTest::newRow("Punkt") << "Fertig."
                           << "Fertig.";
    QTest::newRow("Ausrufezeichen") << "Halt!"
                                    << "Halt!";
    QTest::newRow("Klammer") << "(x)"
                             << "(x)";
    QTest::newRow("Umlaut") << QString::fromUtf8("schön") << QString::fromUtf8("schön.");
    QTest::newRow("leer") << ""
                          << "";
  }
  void schlusspunkt() {
    QFETCH(QString, Meldung);
    QFETCH(QString, Angezeigt);
    QCOMPARE(MitSchlusspunkt(Meldung), Angezeigt);
  }

  // Die echten Meldungsfenster: Symbol, Titel, Knöpfe; ein Zeitgeber schließt sie.
  void echteMeldungsfenster_data() {
    QTest::addColumn<bool>("Fehler");
    QTest::addColumn<int>("Symbol");
    QTest::newRow("Meldung") << false << int(QMessageBox::NoIcon);
    QTest::newRow("Fehler") << true << int(QMessageBox::Critical);
  }
  void echteMeldungsfenster() {
    QFETCH(bool, Fehler);
    QFETCH(int, Symbol);
    TQtAnzeige Echt;
    QString Titel;
    QString Text;
    // Starts at -1 because NoIcon has the value 0. With 0 the row for the plain message would
    // succeed even if no box had been examined.
    int GefundenesSymbol = -1;
    int Knoepfe = -1;
    // Wartet, bis die Box wirklich da ist; bleibt sie aus oder offen, scheitert die Prüfung.
    TModalwaechter Waechter([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      if (!Box) return;
      Titel = Box->windowTitle();
      Text = Box->text();
      GefundenesSymbol = Box->icon();
      Knoepfe = static_cast<int>(Box->buttons().size());
      Box->button(QMessageBox::Ok)->click();
    });
    if (Fehler) {
      // The exception must be caught inside FuehreSicherAus and shown as an error. Its text gains
      // a full stop on the way, whereas ShowMessage shows AB- exactly as given.
      FuehreSicherAus(Echt, Fenster.get(), [] { throw std::runtime_error("Kaputt"); });
    } else {
      Echt.ShowMessage(Fenster.get(), QStringLiteral("AB-"));
    }
    QVERIFY(Waechter.Erschienen);
    QVERIFY(!Waechter.Haengen);
    QCOMPARE(Titel, QApplication::applicationDisplayName());
    QCOMPARE(Text, Fehler ? QStringLiteral("Kaputt.") : QStringLiteral("AB-"));
    QCOMPARE(GefundenesSymbol, Symbol);
    QCOMPARE(Knoepfe, 1);
  }
};

// Supplies main with a QApplication, which widgets need before they can be created. The class is
// declared in a .cpp file, so its generated moc code has to be included after it; without that the
// slots would be unknown and linking would fail.
QTEST_MAIN(FensterTest)
#include "FensterTest.moc"
