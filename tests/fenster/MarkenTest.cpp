/*
 * Walks through the program's outputs and collects suspicious texts in a TFunde instead of
 * stopping at the first one, so a failing case can name several places at once. The helpers turn
 * each kind of output into plain text: widgets and accessibility tree directly, PDF files through
 * pdftotext, the command line through a child process. The window cases set the language first and
 * open the window afterwards. A check for the Dijkstra value 4,25 complements the search, since a
 * text that lost its separator would contain no private character either.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "Fensterprobe.h"
#include "qt/Arbeitsblattdruck.h"
#include "qt/Meldungstext.h"
#include "qt/Sprache.h"
#include "uebung/Arbeitsblatt.h"

// Kein Zeichen aus einem privaten Bereich (die Dezimalmarke des Kerns ist U+E000) erreicht, was
// das Fenster zeigt, vorliest oder schreibt: jede Analyse mit jedem Schritt, jede Übung, die
// Exporte, das Arbeitsblatt und die Befehlszeile, deutsch und englisch, mit Nachkommastellen.

namespace {

const QString Knoten = QStringLiteral("A\nB\nC\nD\nE\nF\nG\n");
// Fractions of one to three digits force a decimal separator into the results. The shortest way
// from A to E runs over C: 2 + 2,25 = 4,25, against 2,5 + 1 + 2,25 = 5,75 over B and C;
// HatDijkstrazeile looks for this 4,25.
const QString Kanten = QStringLiteral(
    "AB 2,5\nAC 2\nAD 9,75\nBC 1\nBD 5\nCD 8\nCE 2,25\nDE 2\nDF 6,5\nEF 2\nEG 6\nFG 3,125\n");

// Returns the position of the first private character, counted in code points, or -1 if there is
// none.
qsizetype PrivatesZeichen(const QString& Text) {
  // UCS-4 joins surrogate pairs into one number; in UTF-16 the private planes from 0xF0000 upwards
  // could not be tested by a simple comparison.
  const QList<uint> C = Text.toUcs4();
  for (qsizetype i = 0; i < C.size(); ++i) {
    if ((C[i] >= 0xE000 && C[i] <= 0xF8FF) || C[i] >= 0xF0000) return i;
  }
  return -1;
}

// Die Fundstellen, je "Ort: …Text…".
class TFunde {
 public:
  void Pruefe(const QString& Wo, const QString& Text) {
    // Counts empty texts as well; the total shows that a walk really visited something.
    ++Gepruefte;
    const qsizetype i = PrivatesZeichen(Text);
    // The excerpt has up to 80 characters and starts 60 before the find: position 100 gives 40 to
    // 119, position 10 starts at 0.
    if (i >= 0) Liste << Wo + QStringLiteral(": …") + Text.mid(std::max<qsizetype>(0, i - 60), 80);
  }
  QStringList Liste;
  int Gepruefte = 0;
};

// Was ein Bildschirmleser von einem Teil und allen darunter hört.
void PruefeZugang(TFunde& F, const QString& Wo, QAccessibleInterface* I, int Tiefe = 0) {
  // Ends at a missing interface and caps the recursion: the root has depth 0, and nothing below
  // depth 12 is read.
  if (I == nullptr || Tiefe > 12) return;
  for (const QAccessible::Text Art :
       {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
    F.Pruefe(Wo + QStringLiteral(", Vorlesen"), I->text(Art));
  for (int i = 0; i < I->childCount(); ++i)
    PruefeZugang(F, Wo, I->child(i), Tiefe + 1);
}

// Jeder Text jedes Widgets des Fensters, was es vorliest, und die Formen des Bildes.
void PruefeFenster(TFunde& F, const QString& Wo, TForm1& Fenster) {
  F.Pruefe(Wo + QStringLiteral(", Titel"), Fenster.windowTitle());
  // findChildren descends through all levels and includes hidden widgets, but not the window
  // itself, whose title is therefore checked separately.
  for (QWidget* W : Fenster.findChildren<QWidget*>()) {
    const QString Ort = Wo + QStringLiteral(", ") + W->metaObject()->className() +
                        QLatin1Char(' ') + W->objectName();
    // Joined into one call, as it only matters whether a private character occurs in any of the
    // three.
    F.Pruefe(Ort, W->toolTip() + W->accessibleName() + W->accessibleDescription());
    if (auto* L = qobject_cast<QLabel*>(W)) F.Pruefe(Ort, L->text());
    if (auto* K = qobject_cast<QAbstractButton*>(W)) F.Pruefe(Ort, K->text());
    if (auto* E = qobject_cast<QLineEdit*>(W)) F.Pruefe(Ort, E->text() + E->placeholderText());
    if (auto* E = qobject_cast<QPlainTextEdit*>(W)) F.Pruefe(Ort, E->toPlainText());
    if (auto* E = qobject_cast<QTextEdit*>(W)) F.Pruefe(Ort, E->toPlainText());
    if (auto* C = qobject_cast<QComboBox*>(W)) {
      for (int i = 0; i < C->count(); ++i)
        F.Pruefe(Ort, C->itemText(i));
    }
    if (auto* T = qobject_cast<QTableWidget*>(W)) {
      for (int z = 0; z < T->rowCount(); ++z) {
        for (int s = 0; s < T->columnCount(); ++s) {
          // item() is null for a cell that was never filled.
          if (const QTableWidgetItem* Z = T->item(z, s)) F.Pruefe(Ort, Z->text());
        }
      }
    }
  }
  // The shapes of the picture are drawn, not widgets, so the loop above does not meet their texts.
  for (const TForm& Form : Fenster.PB_Graph->Zeichenflaeche()->Szene().Formen)
    F.Pruefe(Wo + QStringLiteral(", Bild"), AusUtf8(Form.Text));
  PruefeZugang(F, Wo, QAccessible::queryAccessibleInterface(&Fenster));
}

QString Lies(const QString& Pfad) {
  QFile D(Pfad);
  // An unreadable file yields a visible substitute text; Exportiere tests for existence
  // beforehand.
  return D.open(QIODevice::ReadOnly) ? QString::fromUtf8(D.readAll()) : QStringLiteral("(fehlt)");
}

// Der Text eines PDF, wie ein Leser ihn herauskopiert, Zeilen einer Tabelle in einer Zeile.
QString PdfText(const QString& Pfad) {
  QProcess P;
  // The final "-" sends the text to standard output, so no second file is needed.
  P.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), Pfad, QStringLiteral("-")});
  // A failure becomes a text without the expected table, on which HatDijkstrazeile then returns
  // false.
  if (!P.waitForFinished(20000) || P.exitCode() != 0)
    return QStringLiteral("(pdftotext scheitert)");
  return QString::fromUtf8(P.readAllStandardOutput());
}

// Ob die Tafel Dijkstras im Text eines PDF steht: ihr Kopf mit dem Vorgänger und die Distanz
// von E, 4,25, mit dem Trenner der Sprache. Ein Zeichen ohne Unicode (wie die Marke) liest
// pdftotext als Leerzeichen: "4 25". Die Zeilen der Tabelle selbst reiht pdftotext neben dem
// Bild nicht verlässlich auf.
bool HatDijkstrazeile(const QString& Text, TSprache Sprache) {
  const bool Deutsch = Sprache == TSprache::Deutsch;
  // The value must stand between white space or the ends of the text, so that "14,25" or "4,250"
  // does not count.
  const QRegularExpression Wert(Deutsch ? QStringLiteral("(^|\\s)4,25(\\s|$)")
                                        : QStringLiteral("(^|\\s)4\\.25(\\s|$)"));
  return Text.contains(Deutsch ? QStringLiteral("Vorgänger") : QStringLiteral("Predecessor")) &&
         Text.contains(Wert);
}

}  // namespace

// Makes the enum usable as a test data column and in QFETCH; it has to stand at global scope,
// before its first use.
Q_DECLARE_METATYPE(TSprache)

class MarkenTest : public QObject, protected TFensterprobe {
  Q_OBJECT

  QTemporaryDir Ordner;

  // SVG, TikZ und PDF über "Bild exportieren..."; gibt den Text des PDF zurück.
  QString Exportiere(TFunde& F, const QString& Wo) {
    QString Pdf;
    for (const char* Endung : {"svg", "tex", "pdf"}) {
      const QString Pfad = Ordner.filePath(QStringLiteral("bild.") + QLatin1String(Endung));
      // All analyses share the same file names. Without removing the old file, an export that
      // wrote nothing would pass with the previous result.
      QFile::remove(Pfad);
      // The answer is queued before the trigger, because the command asks for the file name while
      // it runs.
      Anzeige->Antworten.emplace_back(TDateiwahl{Pfad, 1});
      Befehl(QStringLiteral("MI_BildExportieren"))->trigger();
      const bool AlsPdf = QLatin1String(Endung) == QLatin1String("pdf");
      // A missing export is turned into a text with U+E000 on purpose, so that Pruefe records it
      // as a find.
      const QString Text = !QFile::exists(Pfad) ? QStringLiteral("\uE000 (kein Export)")
                           : AlsPdf             ? PdfText(Pfad)
                                                : Lies(Pfad);
      F.Pruefe(Wo + QStringLiteral(", Export ") + QLatin1String(Endung), Text);
      if (AlsPdf) Pdf = Text;
    }
    return Pdf;
  }

 private slots:
  void initTestCase() {
    VorAllenFaellen();
    QVERIFY(Ordner.isValid());
  }
  void cleanupTestCase() {
    SetzeSprache(TSprache::Deutsch);
    NachAllenFaellen();
  }
  // There is no init(): each case opens its window itself, after it has chosen the language.
  void cleanup() { SchliesseFenster(); }

  // Shared by the data slots below. QtTest does not run it as a case of its own, because its name
  // ends in _data.
  void sprachen_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::newRow("deutsch") << TSprache::Deutsch;
    QTest::newRow("englisch") << TSprache::Englisch;
  }

  void jedeAnalyseJederSchrittUndExport_data() { sprachen_data(); }
  void jedeAnalyseJederSchrittUndExport() {
    QFETCH(TSprache, Sprache);
    QVERIFY(SetzeSprache(Sprache));
    OeffneFenster();
    Setze(Knoten, Kanten);
    Fenster->Knotenwahl->WaehleZiel(7);
    TFunde F;
    for (const TAnalyse* A : Analysen()) {
      Fenster->Befehl(*A)->trigger();
      const QString Wo = QLatin1String(A->Schluessel);
      for (int i = 0; i < Fenster->Leiste->Anzahl(); ++i) {
        Fenster->Leiste->Waehle(i);
        PruefeFenster(F, Wo + QStringLiteral(", Schritt %1").arg(i + 1), *Fenster);
      }
      // Once more after the steps, which also covers an analysis whose step bar is empty.
      PruefeFenster(F, Wo, *Fenster);
      const QString Pdf = Exportiere(F, Wo);
      // Only this export has a known value to look for, which proves that the separator arrived
      // and was not merely dropped.
      if (Wo == QLatin1String("dijkstra"))
        QVERIFY2(HatDijkstrazeile(Pdf, Sprache), qPrintable(Pdf));
    }
    // Messages and spoken texts have piled up over all analyses, so one pass at the end is enough.
    for (const QString& M : Anzeige->Meldungen + Anzeige->Gesprochen + Anzeige->Fehler)
      F.Pruefe(QStringLiteral("Meldung"), M);
    QVERIFY2(F.Liste.isEmpty(), qPrintable(F.Liste.mid(0, 5).join(QLatin1Char('\n'))));
    // Guards against an empty success: with no analyses or steps, the list of finds would be empty
    // too.
    QVERIFY(F.Gepruefte > 10000);
  }

  void jedeUebung_data() { sprachen_data(); }
  void jedeUebung() {
    QFETCH(TSprache, Sprache);
    QVERIFY(SetzeSprache(Sprache));
    OeffneFenster();
    TFunde F;
    for (const TAnalyse* A : Uebungen()) {
      Setze(Knoten, Kanten);
      Befehl(QStringLiteral("MI_Ueben_") + QLatin1String(A->Schluessel))->trigger();
      TUebungsleiste& L = *Fenster->Uebung->Leiste;
      // Taugt der Stadtplan nicht (Euler), die erste erzeugte Aufgabe.
      if (Fenster->Uebung->Uebung() == nullptr) QTest::mouseClick(L.BT_NeueAufgabe, Qt::LeftButton);
      // Either the given graph suited the exercise or the click produced a task; without one the
      // inputs below would test nothing.
      QVERIFY(Fenster->Uebung->Uebung() != nullptr);
      const QString Wo = QLatin1String(A->Schluessel);
      // Decimal comma, decimal point and no fraction at all. Whether a move is right does not
      // matter here, only what the window shows in reply.
      for (const char* Zug : {"A 2,5 B", "D 9.75 -", "AB 1"}) {
        L.ED_Zug->setText(QString::fromUtf8(Zug));
        QTest::keyClick(L.ED_Zug, Qt::Key_Return);
        PruefeFenster(F, Wo + QStringLiteral(", getippt ") + QString::fromUtf8(Zug), *Fenster);
      }
      // Hint and solution bring texts of their own, so the window is walked after each of them.
      QTest::mouseClick(L.BT_Tipp, Qt::LeftButton);
      PruefeFenster(F, Wo + QStringLiteral(", Tipp"), *Fenster);
      QTest::mouseClick(L.BT_Loesung, Qt::LeftButton);
      PruefeFenster(F, Wo + QStringLiteral(", Lösung"), *Fenster);
    }
    QVERIFY2(F.Liste.isEmpty(), qPrintable(F.Liste.mid(0, 5).join(QLatin1Char('\n'))));
  }

  // Das Arbeitsblatt als PDF, wie es ein Lehrer druckt, mit dem Graphen der Listen.
  void arbeitsblatt_data() { sprachen_data(); }
  void arbeitsblatt() {
    QFETCH(TSprache, Sprache);
    QVERIFY(SetzeSprache(Sprache));
    TBlattauftrag Auftrag;
    OeffneFenster();
    Setze(Knoten, Kanten);
    Auftrag.Graph = *Fenster->LiesGraph();
    // Ohne die topologische Reihenfolge: Sie nimmt nur Pfeile.
    for (const TAnalyse* A : Blattaufgaben()) {
      if (NimmtAn(*A, *Auftrag.Graph)) Auftrag.Analysen.push_back(A);
    }
    const QString Pfad = Ordner.filePath(QStringLiteral("blatt.pdf"));
    QFile D(Pfad);
    QVERIFY(D.open(QIODevice::WriteOnly));
    D.write(ArbeitsblattPdf(ErstelleArbeitsblaetter(Auftrag, Kerntext)));
    // Closing flushes the buffer; pdftotext opens the file by its path and might otherwise read an
    // incomplete PDF.
    D.close();
    TFunde F;
    const QString Text = PdfText(Pfad);
    F.Pruefe(QStringLiteral("Arbeitsblatt"), Text);
    QVERIFY2(F.Liste.isEmpty(), qPrintable(F.Liste.join(QLatin1Char('\n'))));
    QVERIFY2(HatDijkstrazeile(Text, Sprache), qPrintable(Text.left(400)));
  }

  // graphen --steps … --json und --export … --show, in beiden Sprachen der Umgebung.
  void befehlszeile_data() {
    QTest::addColumn<QString>("Lang");
    QTest::newRow("deutsch") << QStringLiteral("de_DE.UTF-8");
    QTest::newRow("englisch") << QStringLiteral("en_US.UTF-8");
  }
  void befehlszeile() {
    QFETCH(QString, Lang);
    const QString Datei = Ordner.filePath(QStringLiteral("stadt.txt"));
    {
      // The input file is saved through the window, so the command line reads what the program
      // itself writes.
      OeffneFenster();
      Setze(Knoten, Kanten);
      Anzeige->Antworten.emplace_back(TDateiwahl{Datei, 1});
      Befehl(QStringLiteral("MI_SpeichernUnter"))->trigger();
      QVERIFY(QFile::exists(Datei));
    }
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG; an inherited value would otherwise decide the
    // language in place of the test row.
    for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      Umgebung.remove(QLatin1String(Name));
    Umgebung.insert(QStringLiteral("LANG"), Lang);
    TFunde F;
    const auto Lauf = [&](const QStringList& Argumente) {
      QProcess P;
      P.setProcessEnvironment(Umgebung);
      P.start(QStringLiteral(GRAPHEN_PROGRAMM), Argumente);
      QVERIFY(P.waitForFinished(20000));
      // Standard error is included, so error messages are examined like regular output.
      F.Pruefe(Argumente.join(QLatin1Char(' ')),
               QString::fromUtf8(P.readAllStandardOutput() + P.readAllStandardError()));
    };
    const QString Bild = Ordner.filePath(QStringLiteral("cli.svg"));
    const QString Tex = Ordner.filePath(QStringLiteral("cli.tex"));
    for (const TAnalyse* A : Analysen()) {
      const QString S = QLatin1String(A->Schluessel);
      Lauf({QStringLiteral("--steps"), S, QStringLiteral("--json"), Datei});
      Lauf({QStringLiteral("--steps"), S, Datei});
      Lauf({QStringLiteral("--export"), Bild, Datei, QStringLiteral("--show"), S});
      // Read right after its run, because the next analysis writes to the same path.
      F.Pruefe(S + QStringLiteral(", SVG"), Lies(Bild));
      Lauf({QStringLiteral("--export"), Tex, Datei, QStringLiteral("--show"), S});
      F.Pruefe(S + QStringLiteral(", TikZ"), Lies(Tex));
    }
    QVERIFY2(F.Liste.isEmpty(), qPrintable(F.Liste.mid(0, 5).join(QLatin1Char('\n'))));
  }
};

int main(int argc, char* argv[]) {
  // The application object must exist before any widget is created and therefore comes first.
  QApplication Anwendung(argc, argv);
  MarkenTest Pruefung;
  // The number of failed cases becomes the exit code, so 0 means success.
  return QTest::qExec(&Pruefung, argc, argv);
}

#include "MarkenTest.moc"
