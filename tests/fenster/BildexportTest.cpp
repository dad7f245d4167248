/*
 * Exercises image export, printing, copying and command-line export by running them and reading
 * the results back. Window cases first store the dialog answers in Anzeige, then trigger a menu
 * action, then check the messages recorded there and the file on disk. Other cases fill a
 * TBildinhalt by hand and call the writers directly, or start pdflatex or the program itself as a
 * separate process. Several failure cases put ALT into the target beforehand and expect to find it
 * unchanged. One temporary folder lasts for the whole run, while the window is opened and closed
 * around each case.
 */
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <memory>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "Stoerung.h"
#include "ausgabe/Svg.h"
#include "ausgabe/Tikz.h"
#include "dateien/Beispiele.h"
#include "dateien/Graphdatei.h"
#include "graph/Listen.h"
#include "qt/Bildexport.h"
#include "qt/Pfad.h"
#include "qt/Sprache.h"
#include "qt/Text.h"

namespace {

QByteArray Inhalt(const QString& Pfad) {
  QFile F(Pfad);
  // A file that cannot be opened yields a marker instead of empty bytes, so a failed comparison
  // shows at once that there was nothing to read.
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<fehlt>");
}

void Schreibe(const QString& Pfad, const QByteArray& Daten) {
  QFile F(Pfad);
  // WriteOnly truncates, so earlier content is gone. The data is flushed when F closes at the end
  // of the function, before the caller goes on.
  QVERIFY(F.open(QIODevice::WriteOnly));
  F.write(Daten);
}

TGraph Graph(const QStringList& Knoten, const QStringList& Kanten) {
  return GraphAusZeilen(AlsEingabe(Knoten), AlsEingabe(Kanten));
}

const QStringList BeispielKnoten{"A", "B", "C", "D", "E", "F"};
// BC appears twice and gives two parallel edges. A, B, C and E have degree 4, D and F have degree
// 2, so an Euler circuit exists and must use all ten edges.
const QStringList BeispielKanten{"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"};

// Zeichen, die TeX besonders behandelt, dazu ein Umlaut und ein loses Ende.
TGraph Sonderzeichengraph() {
  // The bar separates the names and so cannot be one itself. The doubled backslash is a single
  // character, which leaves ten names. Among the edges, %% and ÄÄ are loops, and #Z ends at Z,
  // which is not in the node list.
  return Graph(QString::fromUtf8("#|%|&|_|$|\\|Ä|{|~|^").split(QLatin1Char('|')),
               QString::fromUtf8("#%|&_|$\\|\\Ä|ÄÄ|#Z|%%|{~|~^|^#|--").split(QLatin1Char('|')));
}

// Wie viele Pixel die Farbe des Ergebnisses (Okabe–Ito-Blau) tragen.
int BlauePixel(const QImage& Bild) {
  int n = 0;
  const QImage B = Bild.convertToFormat(QImage::Format_RGB32);
  // Steps of two in both directions look at about a quarter of the pixels, so a count of 1000
  // stands for roughly 4000 blue ones. Only the exact colour counts; smoothed line edges are
  // blends and drop out.
  for (int y = 0; y < B.height(); y += 2) {
    for (int x = 0; x < B.width(); x += 2)
      n += B.pixel(x, y) == qRgb(0x00, 0x72, 0xB2);
  }
  return n;
}

// Zehn Knoten mit den Bytes ab Anfang als Namen (höchstens bis 0xFF), im Ring verbunden, dazu
// eine Kante zu einem losen Ende; jede Kante mit Gewicht.
TGraph Bytegraph(int Anfang) {
  TGraph G;
  // Nodes and edges are stored from index 1, so the counter is raised before it serves as index.
  // Start 1 gives the ten names 1 to 10; start 251 stops at 0xFF and gives only five.
  for (int c = Anfang; c <= 0xFF && G.AnzKnoten < 10; ++c)
    G.Knoten[++G.AnzKnoten] = static_cast<char>(c);
  // The modulo closes the ring: with ten nodes, i = 3 leads to node 4, and i = 10 leads to 10 % 10
  // + 1 = 1.
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Kanten[++G.AnzKanten] = {G.Knoten[i], G.Knoten[i % G.AnzKnoten + 1]};
  // The loose end needs a byte that is not a node. Start 11 takes 10, just below its names. Start
  // 1 would arrive at 0, so it takes 0xFF, which is not among 1 to 10.
  G.Kanten[++G.AnzKanten] = {G.Knoten[1], static_cast<char>(Anfang == 1 ? 0xFF : Anfang - 1)};
  // Weights count in thousandths: the first edge gets 250, which is 0,25, and the eleventh 2750,
  // which is 2,75. The labels therefore contain decimal commas as well.
  for (int k = 1; k <= G.AnzKanten; ++k)
    G.Gewichte[k] = {250 * k, true};
  return G;
}

// Ein Stand mitten in der Tiefensuche: Namen stehen auch in Unterschrift und Tafel.
TBildzustand Mittendrin(const TGraph& G) {
  const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("tiefensuche"));
  // The picture comes from the step at index size / 2, while the caption is then replaced by that
  // of the finished analysis. at() throws if the analysis returned no steps.
  TBildzustand Z = E.Schritte.at(E.Schritte.size() / 2).Bild;
  Z.Unterschrift = E.Bild.Unterschrift;
  return Z;
}

}  // namespace

// QTest::addColumn and QFETCH can carry a TSprache only once it is a known metatype. The macro
// specialises a Qt template and therefore has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TSprache)

class BildexportTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  // Shared by all cases and data rows and deleted with the test object. A case that expects a file
  // to be absent therefore needs a name that no other case writes.
  QTemporaryDir Ordner;

  // The answer must be queued before the action is triggered, because the export asks for it while
  // trigger() is running. Answers are used from the front, so a case can queue an earlier one
  // itself. Filter counts from 1 in the order of the dialog's filter list, so the default is PNG.
  void Exportiere(const QString& Name, int Filter = 1) {
    Anzeige->Antworten.emplace_back(TDateiwahl{Name, Filter});
    Befehl("MI_BildExportieren")->trigger();
  }
  QString Pfad(const QString& Name) const { return Ordner.filePath(Name); }

 private slots:
  void initTestCase() {
    VorAllenFaellen();
    QVERIFY(Ordner.isValid());
  }
  void cleanupTestCase() { NachAllenFaellen(); }
  // Qt Test calls init and cleanup around each data row too, not just around each test function,
  // so every row begins with a newly opened window.
  void init() { OeffneFenster(QSize(1100, 720)); }
  void cleanup() { SchliesseFenster(); }

  // ---- Jedes Format entsteht und lässt sich wieder lesen --------------------------------

  void formate_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("PNG") << "bild.png";
    QTest::newRow("PNG groß geschrieben") << "BILD2.PNG";
    QTest::newRow("SVG") << "bild.svg";
    QTest::newRow("PDF") << "bild.pdf";
    QTest::newRow("TikZ") << "bild.tex";
  }
  void formate() {
    QFETCH(QString, Name);
    // The analysis has to run before the export, since the checks below look for its colour and
    // its caption in the file.
    Befehl("MI_FindeEulerkreis")->trigger();
    const QString Datei = Pfad(Name);
    Exportiere(Datei);
    QVERIFY2(Anzeige->Fehler.isEmpty(), qPrintable(Anzeige->Fehler.join(QLatin1Char('\n'))));
    const QByteArray Daten = Inhalt(Datei);
    // The optional can be dereferenced because all rows carry a known ending. The row BILD2.PNG
    // also requires that upper case is recognised.
    switch (*BildformatNachName(Name)) {
      case TBildformat::Png: {
        const QImage Bild = QImage::fromData(Daten, "PNG");
        QVERIFY(Bild.width() >= 1600);
        QVERIFY(BlauePixel(Bild) > 1000);  // das Ergebnis ist mit im Bild
        break;
      }
      case TBildformat::Svg: {
        QSvgRenderer Leser(Daten);
        QVERIFY(Leser.isValid());
        QVERIFY(Daten.toLower().contains("#0072b2"));
        // The caption lists ten edges from A back to A. The parallel pair between B and C appears
        // once as BC and once as CB, so both copies are used.
        QVERIFY(Daten.contains("Eulerkreis: AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"));
        break;
      }
      case TBildformat::Pdf:
        QVERIFY(Daten.startsWith("%PDF-"));
        // The end marker may be followed by a line break, hence trimmed() before the comparison.
        QVERIFY(Daten.trimmed().endsWith("%%EOF"));
        break;
      case TBildformat::Tex:
        QVERIFY(Daten.contains("\\begin{tikzpicture}"));
        QVERIFY(Daten.contains("\\draw[ergebnis]"));
        break;
    }
  }

  // Counterpart to the PNG row of formate: the blue found there counts as proof of a drawn result
  // only if a graph without a result has none of it.
  void ohneErgebnisKeinBlau() {
    Exportiere(Pfad("ohne.png"));
    QCOMPARE(BlauePixel(QImage(Pfad("ohne.png"))), 0);
  }

  void filterBestimmtFehlendeEndung_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Filter");
    QTest::addColumn<QString>("Datei");
    // Filter 2 turns filter into filter.svg and filter 4 turns blatt into blatt.tex. In the last
    // row the typed .pdf wins over filter 1, which would mean PNG.
    QTest::newRow("SVG-Filter") << "filter" << 2 << "filter.svg";
    QTest::newRow("TikZ-Filter") << "blatt" << 4 << "blatt.tex";
    QTest::newRow("Endung geht vor") << "name.pdf" << 1 << "name.pdf";
  }
  void filterBestimmtFehlendeEndung() {
    QFETCH(QString, Name);
    QFETCH(int, Filter);
    QFETCH(QString, Datei);
    Exportiere(Pfad(Name), Filter);
    QVERIFY(QFile::exists(Pfad(Datei)));
    // The format must come out the same for the bare name and for the full path, so folder names
    // in front have no influence.
    QCOMPARE(*BildformatNachName(Datei), *BildformatNachName(Pfad(Datei)));
    QCOMPARE(Anzeige->Dialoge.first().Filter,
             (QStringList{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)", "PDF-Dokument (*.pdf)",
                          QString::fromUtf8("TikZ für LaTeX (*.tex)")}));
  }

  // ---- TikZ übersetzt mit pdflatex --------------------------------------------------------

  void tikzUebersetzt_data() {
    QTest::addColumn<bool>("Sonderzeichen");
    QTest::addColumn<QString>("Unterschrift");  // leer: die der Analyse
    QTest::addColumn<bool>("Gerichtet");
    QTest::addColumn<bool>("Dijkstra");  // der achte Schritt, mit der Tafel
    QTest::newRow("Beispiel mit Eulerkreis") << false << QString() << false << false;
    QTest::newRow("Sonderzeichen mit Tiefensuche") << true << QString() << false << false;
    QTest::newRow("Unterschrift mit Nummern doppelter Namen")
        << false << QString::fromUtf8("Stapel: A₁, A₂, B₁₀") << false << false;
    QTest::newRow("gerichtet, Legende mit Eingangsgrad ≠ Ausgangsgrad")
        << false << QString::fromUtf8("Pfeile A → B") << true << false;
    QTest::newRow("Dijkstra mit Tafel") << false << QString() << false << true;
  }
  void tikzUebersetzt() {
    QFETCH(bool, Sonderzeichen);
    QFETCH(QString, Unterschrift);
    QFETCH(bool, Gerichtet);
    QFETCH(bool, Dijkstra);
    TBildinhalt I;
    I.Graph = Sonderzeichen ? Sonderzeichengraph() : Graph(BeispielKnoten, BeispielKanten);
    // Only directed graphs show the difference between indegree and outdegree. Here A has one edge
    // in and one out, B has one in and two out, and C has two in and one out, its loop CC counting
    // on both sides.
    if (Gerichtet) I.Graph = Graph("ABC", {"AB 2", "BA 3,5", "BC", "CC"});
    I.Graph.Gerichtet = Gerichtet;
    // The directed row runs no analysis; its state keeps the defaults apart from the caption set
    // below.
    if (!Gerichtet) {
      I.Zustand =
          Analysiere(I.Graph, Sonderzeichen ? TArt("tiefensuche") : TArt("eulerkreis")).Bild;
    }
    // Edges 1 and 3 are AB and AD, which get 2,5 and 2,25. The weights must be set before the
    // analysis, because its steps contain the distances. Index 7 is the eighth step, and its
    // picture replaces the Euler result from above.
    if (Dijkstra) {
      I.Graph.Gewichte[1] = {2500, true};
      I.Graph.Gewichte[3] = {2250, true};
      I.Zustand = AnalysiereSchrittweise(I.Graph, TArt("dijkstra")).Schritte[7].Bild;
    }
    // The pattern consists of nothing but the placeholder, so the given text becomes the whole
    // caption. This must follow the analyses, which overwrite the state.
    if (!Unterschrift.isEmpty()) I.Zustand.Unterschrift = {"", "%1", {Unterschrift.toStdString()}};
    // The position is stored together with the node's name, so the graph must be final by now.
    I.Lage.Setze(1, I.Graph.Knoten[1], {0.2, 0.3});  // ein gezogener Knoten
    QTemporaryDir Tex;
    const QString Datei = Tex.filePath(QStringLiteral("graph.tex"));
    SchreibeBild(Datei, {}, I, {900, 600});
    QProcess Lauf;
    // pdflatex puts its output next to its working directory's files, so the PDF lands in the
    // temporary folder and the relative name graph.tex is found.
    Lauf.setWorkingDirectory(Tex.path());
    Lauf.setProcessChannelMode(QProcess::MergedChannels);
    // nonstopmode keeps TeX from waiting for keyboard input, and halt-on-error ends the run at the
    // first error with a nonzero exit code. Together they turn a bad document into a failed check
    // rather than a timeout.
    Lauf.start(QStringLiteral(PDFLATEX),
               {"-interaction=nonstopmode", "-halt-on-error", "graph.tex"});
    QVERIFY(Lauf.waitForFinished(120000));
    const QByteArray Ausgabe = Lauf.readAll();
    QVERIFY2(Lauf.exitCode() == 0, Ausgabe.right(3000).constData());
    QVERIFY(Inhalt(Tex.filePath(QStringLiteral("graph.pdf"))).startsWith("%PDF-"));
    // Kein Zeichen ist als unbekannt durchgerutscht.
    QVERIFY2(!Ausgabe.contains("Missing character"), Ausgabe.right(3000).constData());
    QVERIFY(!Inhalt(Datei).contains("[U+"));
    if (Dijkstra) {
      // Die Tafel wie in PNG und SVG: Kopf, die Zahlen mit Komma, der Start im Kasten.
      const QByteArray T = Inhalt(Datei);
      QVERIFY(T.contains("(tafel)"));
      QVERIFY(T.contains("\\textbf{Vorg\xC3\xA4nger}"));
      QVERIFY(T.contains("\\fbox{\\bfseries 0}"));
      // The distance of B, 2500 thousandths along AB, appears with an empty group after the comma.
      // Nodes not reached yet at this step show the infinity sign.
      QVERIFY(T.contains("2,{}5"));
      QVERIFY(T.contains("$\\infty$"));
      QVERIFY(!T.contains("\xEE\x80\x80"));
    }
  }

  // Jedes Byte 0x01 .. 0xFF als Knotenname gibt eine SVG-Datei, die ein XML-Leser annimmt.
  void svgWohlgeformtFuerJedesZeichen() {
    // The starts 1, 11, 21 and so on up to 251 cover all 255 bytes in 26 graphs. XML 1.0 forbids
    // most control characters even as references, so names such as 0x01 cannot be passed through
    // unchanged.
    for (int Anfang = 1; Anfang <= 0xFF; Anfang += 10) {
      TBildinhalt I;
      I.Graph = Bytegraph(Anfang);
      I.Zustand = Mittendrin(I.Graph);
      const QByteArray Daten = Bilddaten(TBildformat::Svg, I, {900, 600});
      QXmlStreamReader Leser(Daten);
      int Texte = 0;
      // The reader finds errors only while moving through the document, so it has to run to the
      // end before hasError() means anything.
      while (!Leser.atEnd()) {
        Leser.readNext();
        if (Leser.isStartElement() && Leser.name() == QLatin1String("text")) ++Texte;
      }
      QVERIFY2(!Leser.hasError(), qPrintable(QStringLiteral("ab Byte %1: %2 (Zeile %3)")
                                                 .arg(Anfang)
                                                 .arg(Leser.errorString())
                                                 .arg(Leser.lineNumber())));
      // Even the smallest graph, the one from start 251, has five names and six weights to label,
      // so more than ten text elements are expected everywhere. This catches output that is well
      // formed but has lost its labels.
      QVERIFY(Texte > 10);
      QVERIFY(QSvgRenderer(Daten).isValid());
    }
  }

  // Die Datei des Fensters ist genau der Text des Kerns: so schreibt der Browser dieselbe.
  void svgIstDerTextDesKerns() {
    TBildinhalt I;
    I.Graph = Graph(BeispielKnoten, BeispielKanten);
    I.Graph.Gewichte[2] = {2500, true};
    I.Zustand = Analysiere(I.Graph, TArt("eulerkreis")).Bild;
    TZeichenangaben A;
    // The size must equal the one passed to Bilddaten below, because the comparison covers every
    // byte, coordinates included.
    A.Breite = 900;
    A.Hoehe = 600;
    const TZeichnung Z = BaueZeichnung(I.Graph, I.Zustand, I.Lage, A);
    const std::string Kern = SvgDokument(Z, TPalette::Hell(), "Graph", Z.Unterschrift);
    QCOMPARE(Bilddaten(TBildformat::Svg, I, {900, 600}), QByteArray::fromStdString(Kern));
    // The weight 2500 set on the second edge must appear as 2,5, with a comma and no trailing
    // zeros.
    QVERIFY(Kern.find(">2,5</text>") != std::string::npos);
  }

  // Jedes Byte als Knotenname übersetzt mit pdflatex, samt Gewichten, Nummern und Legende:
  // alle in einem Dokument, damit es nur einmal läuft.
  void tikzUebersetztFuerJedesZeichen() {
    std::string Dokument;
    for (int Anfang = 1; Anfang <= 0xFF; Anfang += 10) {
      const TGraph G = Bytegraph(Anfang);
      TTikzAngaben A;
      A.MitLegende = true;
      const TBildzustand Z = Mittendrin(G);
      A.Unterschrift = DeutscherText(Z.Unterschrift);
      const std::string T = TikzDokument(G, {}, Z, A);
      const std::size_t Bild = T.find("\\begin{tikzpicture}");
      const std::size_t Ende = T.find("\\end{document}");
      QVERIFY(Bild != std::string::npos && Ende != std::string::npos);
      // The text before the first picture serves as preamble for the whole document, so it is
      // taken once, while Dokument is still empty. This works because the preamble suits all the
      // graphs alike.
      if (Dokument.empty()) Dokument = T.substr(0, Bild);
      // Takes the part from the picture up to, but not including, the closing line, so that the 26
      // parts can follow one another. A single closing line is added after the loop; TeX would
      // stop reading at an earlier one.
      Dokument += T.substr(Bild, Ende - Bild) + "\n";
    }
    Dokument += "\\end{document}\n";
    QTemporaryDir Tex;
    Schreibe(Tex.filePath(QStringLiteral("alle.tex")), QByteArray::fromStdString(Dokument));
    QProcess Lauf;
    Lauf.setWorkingDirectory(Tex.path());
    Lauf.setProcessChannelMode(QProcess::MergedChannels);
    Lauf.start(QStringLiteral(PDFLATEX),
               {"-interaction=nonstopmode", "-halt-on-error", "alle.tex"});
    QVERIFY(Lauf.waitForFinished(300000));
    const QByteArray Ausgabe = Lauf.readAll();
    QVERIFY2(Lauf.exitCode() == 0, Ausgabe.right(3000).constData());
    QVERIFY2(!Ausgabe.contains("Missing character"), Ausgabe.right(3000).constData());
    QVERIFY(Inhalt(Tex.filePath(QStringLiteral("alle.pdf"))).startsWith("%PDF-"));
  }

  // TikZ zeichnet in den Farben der Bilddateien.
  void tikzFarbenWieImBild_data() {
    QTest::addColumn<QString>("Stil");
    QTest::addColumn<QColor>("Farbe");
    const TPalette F = TPalette::Hell();
    // Each style text ends exactly where the colour begins, so the test can append the expected
    // value. It ties a colour to its style, not merely to the file.
    QTest::newRow("Ergebnis") << "ergebnis/.style={line width=1.8pt,draw="
                              << Farbe(F, TFarbe::Betont);
    QTest::newRow("aktueller Schritt")
        << "aktuell/.style={line width=2.2pt,draw=" << Farbe(F, TFarbe::Aktuell);
    QTest::newRow("ungerader Grad") << "ungerade/.style={draw=" << Farbe(F, TFarbe::Ungerade);
    QTest::newRow("besucht") << "besucht/.style={fill=" << Farbe(F, TFarbe::Besucht);
    QTest::newRow("aktueller Knoten") << "aktiv/.style={fill=" << Farbe(F, TFarbe::Aktuell);
    QTest::newRow("Gradzahl") << "grad ungerade/.style={grad,circle,fill="
                              << Farbe(F, TFarbe::Ungerade);
  }
  void tikzFarbenWieImBild() {
    QFETCH(QString, Stil);
    QFETCH(QColor, Farbe);
    TBildinhalt I;
    I.Graph = Graph(BeispielKnoten, BeispielKanten);
    const QString T = QString::fromUtf8(Bilddaten(TBildformat::Tex, I, {900, 600}));
    // TikZ takes the channels as decimal numbers: a colour #0072B2 becomes
    // {rgb,255:red,0;green,114;blue,178}.
    const QString Erwartet = Stil + QStringLiteral("{rgb,255:red,%1;green,%2;blue,%3}")
                                        .arg(Farbe.red())
                                        .arg(Farbe.green())
                                        .arg(Farbe.blue());
    QVERIFY2(T.contains(Erwartet), qPrintable(Erwartet));
  }

  // ---- Was misslingt, lässt alles stehen --------------------------------------------------

  void fehlerBehaeltAlteDatei_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Meldung");
    QTest::newRow("unbekannte Endung")
        << "alt.jpg"
        << QString::fromUtf8(
               "»alt.jpg« hat keine Endung, die ein Bild bestimmt; möglich sind "
               ".png, .svg, .pdf und .tex.");
    QTest::newRow("Ordner fehlt") << "fehlt/bild.png"
                                  << "Ungültiger Dateiname.";
  }
  void fehlerBehaeltAlteDatei() {
    QFETCH(QString, Name);
    QFETCH(QString, Meldung);
    // A slash in the name marks the row whose folder does not exist. No old file can be placed
    // there, so that row checks instead that nothing was created.
    const bool Vorhanden = !Name.contains(QLatin1Char('/'));
    if (Vorhanden) Schreibe(Pfad(Name), "ALT");
    Befehl("MI_FindeEulerkreis")->trigger();
    Exportiere(Pfad(Name));
    QCOMPARE(Anzeige->Fehler, QStringList{Meldung});
    if (Vorhanden) {
      QCOMPARE(Inhalt(Pfad(Name)), QByteArray("ALT"));
    } else {
      QVERIFY(!QFile::exists(Pfad(Name)));
    }
    // The failed export must leave the window's graph alone too: the edge list still has its ten
    // rows.
    QCOMPARE(Fenster->M_Kanten->ZeilenAnzahl(), 10);
  }

  // Ein Name, der nicht geht, bringt den Dialog mit diesem Namen zurück, Überschrift und
  // Erläuterung in der Sprache des Fensters; der zweite Versuch schreibt.
  void fehlerBringtDenDialogZurueck_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Erlaeuterung");
    QTest::newRow("deutsch") << TSprache::Deutsch << "Ungültiger Dateiname."
                             << QString::fromUtf8("Den Ordner »%1« gibt es nicht.");
    QTest::newRow("englisch") << TSprache::Englisch << "Invalid filename."
                              << QString::fromUtf8("The folder “%1” does not exist.");
  }
  void fehlerBringtDenDialogZurueck() {
    QFETCH(TSprache, Sprache);
    QFETCH(QString, Text);
    QFETCH(QString, Erlaeuterung);
    QVERIFY(SetzeSprache(Sprache));
    const QString Falsch = Pfad(QStringLiteral("nichtda/x.svg"));
    // The wrong name goes in first and Exportiere appends the good one, so the first dialog gets
    // nichtda/x.svg and the second gets x.svg.
    Anzeige->Antworten.emplace_back(TDateiwahl{Falsch, 1});
    Exportiere(Pfad(QStringLiteral("x.svg")));
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // would carry English into the following cases.
    SetzeSprache(TSprache::Deutsch);
    QCOMPARE(Anzeige->Fehler, QStringList{Text});
    QCOMPARE(Anzeige->Erlaeuterungen,
             QStringList{Erlaeuterung.arg(PfadAnzeige(Pfad(QStringLiteral("nichtda"))))});
    QCOMPARE(Anzeige->Vorschlaege.size(), 2);
    // The second dialog must open with the rejected name, so the user can correct it instead of
    // typing it again.
    QCOMPARE(Anzeige->Vorschlaege.at(1).Dateiname, Falsch);
    QVERIFY(Inhalt(Pfad(QStringLiteral("x.svg"))).startsWith("<?xml"));
    QVERIFY(!QFile::exists(Falsch));
  }

  void schreibgeschuetzterOrdnerBehaeltAlteDatei() {
    // Permission bits do not stop root, so the export would succeed there and the case would say
    // nothing.
    if (geteuid() == 0) QSKIP("Als root greift der Schreibschutz nicht.");
    QTemporaryDir Geschuetzt;
    const QString Datei = Geschuetzt.filePath(QStringLiteral("bild.png"));
    Schreibe(Datei, "ALT");
    // Only the folder loses its write permission; the old file itself stays writable. Writing
    // straight into it would succeed and destroy ALT, whereas creating a new file beside it fails
    // first.
    QFile::setPermissions(Geschuetzt.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Exportiere(Datei);
    // Given back before the checks, since they may return early and QTemporaryDir needs write
    // permission to remove its content.
    QFile::setPermissions(Geschuetzt.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(Anzeige->Fehler.size(), 1);
    QCOMPARE(Inhalt(Datei), QByteArray("ALT"));
  }

  void abgelehnteListenExportierenNicht() {
    QString Knoten;
    // In ASCII the bracket follows Z, so the loop yields 27 names, A to Z and one more. That is
    // the number the expected message reports.
    for (char c = 'A'; c <= '['; ++c)
      Knoten += QLatin1Char(c) + QStringLiteral("\n");
    Fenster->M_Knoten->setPlainText(Knoten);
    Exportiere(Pfad("nie.png"));
    Anzeige->Druckziel = Pfad("nie.pdf");
    Befehl("MI_Drucken")->trigger();
    // Export and print each report the rejected list once, hence two messages.
    QCOMPARE(Anzeige->Fehler.size(), 2);
    QVERIFY(Anzeige->Fehler.first().startsWith(QString::fromUtf8("Die Liste der Knoten hat 27")));
    QVERIFY(Anzeige->Dialoge.isEmpty());  // kein Dialog für ein Bild, das es nicht gibt
    QVERIFY(!QFile::exists(Pfad("nie.png")));
    QVERIFY(!QFile::exists(Pfad("nie.pdf")));
  }

  // Weder Bild noch Druck in eine Datei ersetzen das geöffnete Dokument, auch nicht über einen
  // Verweis; gefragt wird dann gar nicht erst.
  void bildUndDruckNieAufDasDokument_data() {
    QTest::addColumn<bool>("Drucken");
    QTest::addColumn<bool>("Verweis");
    QTest::newRow("Bild") << false << false;
    QTest::newRow("Bild über Verweis") << false << true;
    QTest::newRow("Druck") << true << false;
    QTest::newRow("Druck über Verweis") << true << true;
  }
  void bildUndDruckNieAufDasDokument() {
    QFETCH(bool, Drucken);
    QFETCH(bool, Verweis);
    QTemporaryDir Eigener;
    const QString Dokument = Eigener.filePath(QStringLiteral("klasse.pdf"));
    // The graph file is given a .pdf name so that it is a permitted target for both export and
    // print. Otherwise the ending could be the reason for the refusal.
    QVERIFY(QFile::copy(QStringLiteral(BEISPIELE "/stadtplan.txt"), Dokument));
    const QByteArray Vorher = Inhalt(Dokument);
    Fenster->OeffneDatei(Dokument);
    QString Ziel = Dokument;
    if (Verweis) {
      Ziel = Eigener.filePath(QStringLiteral("verweis.pdf"));
      QVERIFY(QFile::link(Dokument, Ziel));
    }
    if (Drucken) {
      Anzeige->Druckziel = Ziel;
      Befehl("MI_Drucken")->trigger();
    } else {
      Exportiere(Ziel);
    }
    QCOMPARE(Anzeige->Fehler.size(), 1);
    QVERIFY2(Anzeige->Fehler.first().contains(QStringLiteral("ist die Graphdatei selbst")),
             qPrintable(Anzeige->Fehler.first()));
    // The refusal must come before any question about replacing the file, so that no answer can
    // permit it.
    QVERIFY(Anzeige->Ersetzfragen.isEmpty());
    QCOMPARE(Inhalt(Dokument), Vorher);
  }

  // Ein Druck in eine Datei geht wie jedes Bild: ist die Platte voll, bleibt die alte Datei, wie
  // sie war, und nichts bleibt liegen.
  void druckInDateiErsetztErstZumSchluss() {
    QTemporaryDir Eigener;
    // The canonical path contains no symbolic links, so the fault is set up and the print is
    // started with the same resolved spelling of the folder.
    const QString Ort = QDir(Eigener.path()).canonicalPath();
    const QString Datei = Ort + QStringLiteral("/druck.pdf");
    Schreibe(Datei, "ALT");
    Anzeige->Druckziel = Datei;
    StoerungSetze(StoerWrite, ENOSPC, QFile::encodeName(Ort).constData());
    Befehl("MI_Drucken")->trigger();
    // Switched off before the checks, as a failing one would return and leave later writes broken.
    StoerungAus();
    QCOMPARE(Anzeige->Fehler.size(), 1);
    QVERIFY2(Anzeige->Erlaeuterungen.first().contains(QStringLiteral("ENOSPC")),
             qPrintable(Anzeige->Erlaeuterungen.first()));
    QCOMPARE(Inhalt(Datei), QByteArray("ALT"));
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot would
    // be noticed.
    QCOMPARE(QDir(Ort).entryList(QDir::Files | QDir::Hidden), QStringList{"druck.pdf"});
  }

  // ---- Drucken und Zwischenablage -----------------------------------------------------

  void druckenUeberDenDialog() {
    Befehl("MI_Drucken")->trigger();  // abgebrochen
    QVERIFY(Anzeige->Fehler.isEmpty());
    // Without a Druckziel the dialog counts as cancelled, which must not be reported as an error.
    // Once it is set, the same action writes the file.
    Anzeige->Druckziel = Pfad("druck.pdf");
    Befehl("MI_Hamilton")->trigger();
    Befehl("MI_Drucken")->trigger();
    QVERIFY(Anzeige->Fehler.isEmpty());
    QVERIFY(Inhalt(Pfad("druck.pdf")).startsWith("%PDF-"));
  }

  void bildKopieren() {
    Befehl("MI_FindeEulerkreis")->trigger();
    TZeichenflaeche* Z = Fenster->PB_Graph->Zeichenflaeche();
    // The menu is created without a parent, so the test owns it. It must stay alive until the
    // action found inside it has been triggered.
    std::unique_ptr<QMenu> M(Z->BaueKontextmenue(QPointF(4, 4), nullptr));
    M->findChild<QAction*>(QStringLiteral("MI_BildKopieren"))->trigger();
    const QImage Bild = QGuiApplication::clipboard()->image();
    QVERIFY(Bild.width() >= 1600);
    QVERIFY(BlauePixel(Bild) > 1000);
  }

  // ---- Befehlszeile ohne Fenster und ohne Bildschirm ------------------------------------

  void befehlszeile_data() {
    QTest::addColumn<QString>("Bild");
    QTest::addColumn<QString>("Graphdatei");
    QTest::addColumn<QStringList>("Mehr");
    QTest::addColumn<int>("Rueckgabe");
    QTest::addColumn<QString>("Fehler");
    QTest::newRow("PNG") << "cli.png"
                         << "graph.txt" << QStringList() << 0 << "";
    QTest::newRow("TikZ mit Eulerkreis")
        << "cli.tex"
        << "graph.txt" << QStringList{"--show", "eulerkreis"} << 0 << "";
    QTest::newRow("SVG mit Existenz")
        << "cli.svg"
        << "graph.txt" << QStringList{"--show", "existenz"} << 0 << "";
    QTest::newRow("PDF mit Hamilton")
        << "cli.pdf"
        << "graph.txt" << QStringList{"--show", "hamilton"} << 0 << "";
    QTest::newRow("Graphdatei fehlt")
        << "cli-alt.png"
        << "fehlt.txt" << QStringList() << 1 << "graphen: Datei nicht gefunden.\n";
    QTest::newRow("unbekannte Endung")
        << "cli.gif"
        << "graph.txt" << QStringList() << 1
        << QString::fromUtf8(
               "graphen: »cli.gif« hat keine Endung, die ein Bild bestimmt; "
               "möglich sind .png, .svg, .pdf und .tex.\n");
  }
  void befehlszeile() {
    QFETCH(QString, Bild);
    QFETCH(QString, Graphdatei);
    QFETCH(QStringList, Mehr);
    QFETCH(int, Rueckgabe);
    QFETCH(QString, Fehler);
    Graph(BeispielKnoten, BeispielKanten).Speichern(Pfad("graph.txt").toStdString());
    // The rows that expect an error place an old file at the target, so the check below can show
    // that a failed run did not touch it.
    const bool Alt = Rueckgabe != 0;
    if (Alt) Schreibe(Pfad(Bild), "ALT");
    QProcess Lauf;
    // Ohne Bildschirm und ohne Vorgabe der Plattform: das Programm wählt selbst.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      Umgebung.remove(QLatin1String(Name));
    // Sonst meldet Qt auf stderr, dass es keinen Laufzeitordner gibt.
    QTemporaryDir Laufzeit;
    Umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit.path());
    Lauf.setProcessEnvironment(Umgebung);
    // The program runs as its own process because it must choose its platform at startup, which
    // this process has already done.
    Lauf.start(QStringLiteral(GRAPHEN_PROGRAMM),
               QStringList{"--export", Pfad(Bild), Pfad(Graphdatei)} + Mehr);
    QVERIFY(Lauf.waitForFinished(60000));
    QCOMPARE(Lauf.exitCode(), Rueckgabe);
    // Die erste Zeile ist die Meldung des Fensters; eine Erläuterung darf folgen.
    QCOMPARE(QString::fromLocal8Bit(Lauf.readAllStandardError()).section(QLatin1Char('\n'), 0, 0),
             Fehler.section(QLatin1Char('\n'), 0, 0));
    const QByteArray Daten = Inhalt(Pfad(Bild));
    if (Alt) {
      QCOMPARE(Daten, QByteArray("ALT"));
      return;
    }
    // Only rows with exit code 0 get here, so the unknown ending .gif is never dereferenced.
    switch (*BildformatNachName(Bild)) {
      case TBildformat::Png:
        QCOMPARE(QImage::fromData(Daten, "PNG").width(), 1600);
        break;
      case TBildformat::Svg:
        QVERIFY(QSvgRenderer(Daten).isValid());
        QVERIFY(Daten.contains("Ja, es gibt einen Eulerkreis!"));
        break;
      case TBildformat::Pdf:
        QVERIFY(Daten.startsWith("%PDF-"));
        break;
      case TBildformat::Tex:
        QVERIFY(Daten.contains("\\draw[ergebnis]"));
        // The empty group after each hyphen keeps TeX from joining neighbouring hyphens into a
        // dash.
        QVERIFY(Daten.contains("Eulerkreis: AE-{}EF-{}"));
        break;
    }
  }

  // Die Befehlszeile zeichnet in der Lage, die die Datei trägt: der Petersen-Graph aus
  // beispiele/ als Fünfeck und Stern, wie das Menü ihn zeigt, nicht auf dem Kreis.
  void exportNimmtDieGespeicherteLage() {
    const TBeispiel& Petersen = *std::ranges::find_if(Beispiele(), [](const TBeispiel& B) {
      return QLatin1String(B.Datei) == QLatin1String("petersen.txt");
    });
    const QString Graphdatei = Pfad(QStringLiteral("petersen.txt"));
    SpeichereGraphdatei(AlsPfad(Graphdatei), Beispielgraph(Petersen), Beispiellage(Petersen));
    const QString Bild = Pfad(QStringLiteral("petersen.tex"));
    QCOMPARE(ExportiereAusBefehlszeile(Bild, Graphdatei, nullptr, {}), 0);
    TBildinhalt Soll;
    Soll.Graph = Beispielgraph(Petersen);
    Soll.Lage = Beispiellage(Petersen);
    // The expected bytes are built in memory from the same graph, layout and size, so equality
    // shows that the layout survived saving and loading.
    QCOMPARE(Inhalt(Bild), Bilddaten(TBildformat::Tex, Soll, Befehlszeilengroesse));
    // Cross-check with the default layout: if it gave the same bytes, the comparison above would
    // prove nothing about the stored one.
    Soll.Lage = {};
    QVERIFY(Inhalt(Bild) != Bilddaten(TBildformat::Tex, Soll, Befehlszeilengroesse));
  }

  // --export BILD GRAPHDATEI schreibt nie auf die Graphdatei selbst, auch nicht über einen
  // anderen Namen für dieselbe Datei.
  void exportNieAufDieGraphdatei_data() {
    QTest::addColumn<QString>("Art");
    QTest::newRow("derselbe Name") << "gleich";
    QTest::newRow("mit ./ davor") << "punkt";
    QTest::newRow("symbolischer Verweis") << "verweis";
    QTest::newRow("harte Verknüpfung") << "hart";
  }
  void exportNieAufDieGraphdatei() {
    QFETCH(QString, Art);
    QTemporaryDir Eigener;
    // The graph file carries a picture ending, so that the refusal can only come from the target
    // being the source and not from an unknown format.
    const QString Graphdatei = Eigener.filePath(QStringLiteral("blatt.tex"));
    Graph(BeispielKnoten, BeispielKanten).Speichern(AlsPfad(Graphdatei));
    const QByteArray Vorher = Inhalt(Graphdatei);
    QString Bild = Graphdatei;
    if (Art == QLatin1String("punkt")) Bild = Eigener.path() + QStringLiteral("/./blatt.tex");
    if (Art == QLatin1String("verweis")) {
      Bild = Eigener.filePath(QStringLiteral("verweis.tex"));
      QVERIFY(QFile::link(Graphdatei, Bild));
    }
    if (Art == QLatin1String("hart")) {
      Bild = Eigener.filePath(QStringLiteral("hart.tex"));
      // On Unix QFile::link creates a symbolic link, so the hard link needs the POSIX call. Both
      // names are then equal entries for one file, which comparing resolved paths cannot reveal.
      QCOMPARE(
          ::link(QFile::encodeName(Graphdatei).constData(), QFile::encodeName(Bild).constData()),
          0);
    }
    QCOMPARE(ExportiereAusBefehlszeile(Bild, Graphdatei, nullptr, {}), 1);
    QCOMPARE(Inhalt(Graphdatei), Vorher);
    // Ein anderer Name im selben Ordner geht.
    QCOMPARE(ExportiereAusBefehlszeile(Eigener.filePath(QStringLiteral("bild.tex")), Graphdatei,
                                       nullptr, {}),
             0);
  }
};

// QTEST_MAIN supplies the application object that windows and clipboard need. The moc file is
// included after the class because Q_OBJECT is used in a .cpp file, where the generated code needs
// the full definition.
QTEST_MAIN(BildexportTest)
#include "BildexportTest.moc"
