/*
 * Checks the graph picture of the main window and its interplay with the two lists it is drawn
 * from. A typical test fills the lists, triggers a command or sends mouse and key events to the
 * drawing area, then reads the scene, the shown state and the recorded messages. Changes go both
 * ways: list text becomes geometry and hints, while clicks, drags and context menu entries write
 * back into the lists, where undo must restore the old text. The helpers at the top turn node and
 * edge numbers into points of the current scene, so they must be called after the lists are set.
 */
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <deque>
#include <memory>

#include "Fensterprobe.h"
#include "qt/Anzeige.h"
#include "qt/Bildmaler.h"
#include "qt/Meldungstext.h"
#include "qt/Schrittleiste.h"
#include "zeichnung/Schriftmass.h"

namespace {

// Ersetzt alle modalen Fenster und hält fest, was gezeigt würde.

QString Buchstaben(int n) {
  QString T;
  // Past Z the characters simply go on: for n = 27 the last line is the bracket that follows Z in
  // ASCII. The entries therefore stay distinct, and only their number can be the reason for a
  // rejection.
  for (int i = 0; i < n; ++i)
    T += QChar('A' + i) + QStringLiteral("\n");
  return T;
}

}  // namespace

class BildTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  // Reads the scene at the moment of the call, so after a change of the lists a new call is needed
  // to see the new geometry.
  const TGeometrie& Geo() const { return Flaeche()->Szene().Geo; }
  // Ein Punkt auf der Linie, abseits der Kreuzung in der Mitte des Kreises.
  QPointF Linienmitte(int Kante) const {
    // An edge can own several lines, for example when a node name stands in the list twice; the
    // first line is enough to hit the edge.
    const TPunkt P = Kurvenpunkt(Geo().Linien.at(Geo().LinienDerKante(Kante).at(0)), 0.35);
    return {P.x, P.y};
  }
  // "Knoten 2", "Kante 3", "Ende 1": ein Punkt darauf.
  QPointF Ort(const QString& Ziel) const {
    const QStringList Teile = Ziel.split(QLatin1Char(' '));
    const int n = Teile.value(1).toInt();
    if (Teile[0] == QLatin1String("Knoten")) return Knotenmitte(n);
    const TPunkt P = Teile[0] == QLatin1String("Kante")
                         ? Kurvenpunkt(Geo().Linien.at(Geo().LinienDerKante(n).at(0)), 0.5)
                         : Geo().Enden.at(static_cast<std::size_t>(n - 1)).Mitte;
    return {P.x, P.y};
  }
  // Der Tooltip an diesem Punkt, so gelesen, wie Qt ihn zeigt (Text oder HTML).
  QString Kurzinfo(const QPointF& Punkt) {
    // An earlier tooltip is dismissed first, because the text is read from the one tooltip that
    // the whole application shares.
    QToolTip::hideText();
    // A help event needs the point twice, relative to the widget and to the screen. sendEvent
    // delivers it before returning, so the tooltip can be read on the next line.
    QHelpEvent Hilfe(QEvent::ToolTip, Punkt.toPoint(), Flaeche()->mapToGlobal(Punkt.toPoint()));
    QApplication::sendEvent(Flaeche(), &Hilfe);
    return Gezeigt(QToolTip::text());
  }
  // Was ein Tooltip oder eine Beschriftung von Qt zeigt: HTML, wenn Qt es dafür hält.
  static QString Gezeigt(const QString& Text) {
    QTextDocument D;
    // Takes the same decision between HTML and plain text as Qt does for a tooltip. Markup
    // characters that were not escaped would be swallowed by setHtml and then be missing from the
    // returned text.
    if (Qt::mightBeRichText(Text)) {
      D.setHtml(Text);
    } else {
      D.setPlainText(Text);
    }
    return D.toPlainText();
  }
  // Der Text eines Menüeintrags ohne die Marke der Kurztaste.
  static QString OhneKurztaste(const QString& Text) {
    QString T;
    for (qsizetype i = 0; i < Text.size(); ++i) {
      // The marker is skipped and the character after it copied unseen, so a doubled ampersand
      // yields a single one: "A && &B" becomes "A & B". An ampersand at the very end has no
      // follower and is kept.
      if (Text[i] == QLatin1Char('&') && i + 1 < Text.size()) ++i;
      T += Text[i];
    }
    return T;
  }
  QString Unterschrift() const { return Meldungstext(Fenster->PB_Graph->Angezeigt().Unterschrift); }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }

  // Several tests set no lists and rely on the graph the window starts with: six nodes, the sixth
  // named F, and ten edges.
  void init() { OeffneFenster(); }
  void cleanup() { SchliesseFenster(); }

  // ---- Das Bild folgt den Listen --------------------------------------------------------

  void bildFolgtDenListen_data() {
    // Linien counts drawn lines, which can be more than the edges. Enden strings together the
    // characters of the loose ends in their order. A filled Ablehnung goes with an empty picture.
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<int>("Knotenzahl");
    QTest::addColumn<int>("Linien");
    QTest::addColumn<QString>("Enden");
    QTest::addColumn<QStringList>("Hinweise");
    QTest::addColumn<QString>("Ablehnung");
    QTest::newRow("Beispiel, BC zweimal als zwei Bögen")
        << BeispielKnotentext << BeispielKantentext << 6 << 10 << "" << QStringList() << "";
    QTest::newRow("Leerzeichen vorn und fremder Knoten")
        << "A\nB"
        << " BA\nAX" << 2 << 2 << " X"
        << QStringList{QString::fromUtf8(
                           "Zeile 1 der Liste der Kanten: »␣BA« beginnt mit einem Leerzeichen"),
                       QString::fromUtf8("Zeile 1 der Liste der Kanten: »␣BA« hat mehr als zwei "
                                         "Zeichen; nur ␣B zählt"),
                       QString::fromUtf8(
                           "Zeile 2 der Liste der Kanten: »AX«: X steht nicht in der Liste der "
                           "Knoten")}
        << "";
    // The edge AB is drawn to both places named A, so one edge gives two lines between three
    // discs.
    QTest::newRow("doppelter Knoten: zwei Scheiben, je eine Linie")
        << "A\nB\nA"
        << "AB" << 3 << 2 << ""
        << QStringList{QString::fromUtf8(
               "Zeile 3 der Liste der Knoten: A steht schon in Zeile 1; beide Plätze berühren "
               "dieselben Kanten")}
        << "";
    // A list that is too long empties the whole picture; the valid edge AB is neither drawn nor
    // given a hint.
    QTest::newRow("27 Knoten") << Buchstaben(27) << "AB" << 0 << 0 << "" << QStringList()
                               << QString::fromUtf8(
                                      "Die Liste der Knoten hat 27 Einträge; ein Graph hat "
                                      "höchstens 26 Knoten.");
    // The euro sign is not part of Latin-1. One such character in the edges rejects the whole
    // graph, so the valid node A is not drawn either.
    QTest::newRow("kein Latin-1") << "A" << QString::fromUtf8("A€") << 0 << 0 << "" << QStringList()
                                  << QString::fromUtf8(
                                         "Zeile 1 der Liste der Kanten: Das Zeichen € kann "
                                         "Graphen nicht speichern; erlaubt sind Buchstaben, "
                                         "Ziffern, Umlaute und die üblichen Satzzeichen.");
  }
  void bildFolgtDenListen() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(int, Knotenzahl);
    QFETCH(int, Linien);
    QFETCH(QString, Enden);
    QFETCH(QStringList, Hinweise);
    QFETCH(QString, Ablehnung);
    Setze(Knoten, Kanten);
    QCOMPARE(Flaeche()->Inhalt().Ablehnung, Ablehnung);
    QCOMPARE(static_cast<int>(Geo().Knoten.size()), Knotenzahl);
    QCOMPARE(static_cast<int>(Geo().Linien.size()), Linien);
    QString E;
    for (const TEndeort& Ende : Geo().Enden)
      E += QChar::fromLatin1(Ende.Zeichen);
    QCOMPARE(E, Enden);
    QStringList H;
    QListWidget* Liste = Fenster->PB_Graph->Hinweisliste();
    for (int i = 0; i < Liste->count(); ++i)
      H << Liste->item(i)->text();
    QCOMPARE(H, Hinweise);
    // The hint list may only be visible while it has entries.
    QCOMPARE(Liste->isVisible(), !Hinweise.isEmpty());
    // Das Bild meldet sich nie mit einem Fenster.
    QVERIFY(Anzeige->Fehler.isEmpty());
    QVERIFY(Anzeige->Meldungen.isEmpty());
  }

  void kurzinfoUndBeschreibung_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QString>("Ziel");
    QTest::addColumn<QString>("Kurzinfo");
    QTest::addColumn<QString>("Beschreibung");
    QTest::newRow("Knoten") << "A\n\nB"
                            << "AB\nAX"
                            << "Knoten 2"
                            << "Knoten B aus Zeile 3 der Liste der Knoten, Grad 1"
                            << "Knoten: 2, Kanten: 2";
    QTest::newRow("Kante") << "A\nB"
                           << "AB\n\nAX"
                           << "Kante 2"
                           << "Kante AX aus Zeile 3 der Liste der Kanten"
                           << "Knoten: 2, Kanten: 2";
    QTest::newRow("loses Ende mit einem Kantenende")
        << "A\nB"
        << "AX\nAB"
        << "Ende 1"
        << "X steht nicht in der Liste der Knoten; Grad 1"
        << "Knoten: 2, Kanten: 2";
    // A loop touches its node with both ends, so the single edge AA gives A degree 2.
    QTest::newRow("eine Kante") << "A"
                                << "AA"
                                << "Knoten 1"
                                << "Knoten A aus Zeile 1 der Liste der Knoten, Grad 2"
                                << "Knoten: 1, Kanten: 1";
    // The characters that open a tag or an entity in HTML are node names here and must appear in
    // the tooltip unchanged.
    QTest::newRow("Zeichen wie in HTML") << "<\n&"
                                         << "<&\n&>"
                                         << "Kante 2"
                                         << "Kante &> aus Zeile 2 der Liste der Kanten"
                                         << "Knoten: 2, Kanten: 2";
  }
  void kurzinfoUndBeschreibung() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QString, Ziel);
    QFETCH(QString, Kurzinfo);
    QFETCH(QString, Beschreibung);
    Setze(Knoten, Kanten);
    // The fetched column hides the method of the same name, so the call needs this in front.
    QCOMPARE(this->Kurzinfo(Ort(Ziel)), Kurzinfo);
    QCOMPARE(QAccessible::queryAccessibleInterface(Flaeche())->text(QAccessible::Description),
             Beschreibung);
  }

  // Eine Kante Zeichen für Zeichen getippt: der Hinweis zu "A" erscheint und geht wieder, das
  // Bild bleibt so hoch, wie es war; der Platz für einen Hinweis ist immer frei.
  void getippteKanteLaesstDasBildStehen() {
    Setze(QStringLiteral("A\nB\nC"), QStringLiteral("BC"));
    QApplication::processEvents();
    const int Hoehe = Flaeche()->height();
    QListWidget* Liste = Fenster->PB_Graph->Hinweisliste();
    // Each text is one moment of typing CA after AB. The third has a lone C as its last line, an
    // unfinished edge that brings a hint for that moment only.
    for (const char* Kanten : {"BC\nA", "BC\nAB", "BC\nAB\nC", "BC\nAB\nCA"}) {
      Setze(QStringLiteral("A\nB\nC"), QString::fromLatin1(Kanten));
      // Pending layout work has to run first, otherwise the height read next could still be the
      // old one.
      QApplication::processEvents();
      QCOMPARE(Flaeche()->height(), Hoehe);
    }
    QVERIFY(!Liste->isVisible());
    // Counter-check: the unfinished line does show a hint. Without it the equal heights above
    // would prove nothing if hints had failed to appear at all.
    Setze(QStringLiteral("A\nB\nC"), QStringLiteral("BC\nA"));
    QApplication::processEvents();
    QVERIFY(Liste->isVisible());
    QCOMPARE(Liste->count(), 1);
  }

  void hinweisImTooltipAlsText() {
    // The edge line looks like the start of bold HTML. Item text and rendered tooltip must agree,
    // so the tag has to survive as visible characters.
    Setze(QStringLiteral("A"), QStringLiteral("<b>X"));
    QListWidget* Liste = Fenster->PB_Graph->Hinweisliste();
    QVERIFY(Liste->count() > 0);
    for (int i = 0; i < Liste->count(); ++i)
      QCOMPARE(Gezeigt(Liste->item(i)->toolTip()), Liste->item(i)->text());
    QVERIFY(Liste->item(0)->text().contains(QString::fromUtf8("»<b>X«")));
  }

  void menueNenntZeichenNebenDerKurztaste_data() {
    QTest::addColumn<QString>("Ziel");
    QTest::addColumn<QString>("Eintrag");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Taste");
    QTest::newRow("Knoten") << "Knoten 2"
                            << "MI_KnotenEntfernen"
                            << "Knoten & entfernen"
                            << "Alt+E";
    QTest::newRow("Knoten mit Kanten") << "Knoten 2"
                                       << "MI_KnotenMitKantenEntfernen"
                                       << "Knoten & mit seinen Kanten entfernen"
                                       << "Alt+K";
    // The name of this edge contains an ampersand, which Qt would take for the shortcut marker
    // unless it is doubled. The key must still come from the word after it, the f in "entfernen".
    QTest::newRow("Kante") << "Kante 2"
                           << "MI_KanteEntfernen"
                           << "Kante &< entfernen (Zeile 2)"
                           << "Alt+F";
  }
  void menueNenntZeichenNebenDerKurztaste() {
    QFETCH(QString, Ziel);
    QFETCH(QString, Eintrag);
    QFETCH(QString, Text);
    QFETCH(QString, Taste);
    Setze(QStringLiteral("<\n&"), QStringLiteral("<&\n&<"));
    // Built without a parent, so the test owns the menu and the pointer deletes it at the end.
    std::unique_ptr<QMenu> M(Flaeche()->BaueKontextmenue(Ort(Ziel), nullptr));
    auto* A = M->findChild<QAction*>(Eintrag);
    QVERIFY(A);
    QCOMPARE(OhneKurztaste(A->text()), Text);
    QCOMPARE(QKeySequence::mnemonic(A->text()).toString(), Taste);
  }

  // ---- Ergebnisse im Bild ---------------------------------------------------------------

  void befehlZeichnetSeinErgebnis_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Unterschrift");
    QTest::addColumn<QList<int>>("Nummern");  // je Pfeil: Kantenzeile, in Schrittfolge
    QTest::addColumn<int>("Betont");
    QTest::addColumn<int>("Ungerade");
    QTest::newRow("Existenz ja") << BeispielKnotentext << BeispielKantentext
                                 << "MI_ExistenzEulerkreis"
                                 << "Ja, es gibt einen Eulerkreis!" << QList<int>() << 10 << 0;
    // In the path A, B, C the two end nodes have degree 1, which makes two odd nodes; with no
    // cycle, no edge is emphasised.
    QTest::newRow("Existenz nein") << "A\nB\nC"
                                   << "AB\nBC"
                                   << "MI_ExistenzEulerkreis"
                                   << "Nein, es gibt keinen Eulerkreis!" << QList<int>() << 0 << 2;
    // The numbers follow the cycle in the caption: AE is edge 4, EF 10, FD 9, DA 3, and so on to
    // BA with 1. The parallel edges BC are 6 and 5, so each is used once and all ten are
    // emphasised.
    QTest::newRow("Eulerkreis") << BeispielKnotentext << BeispielKantentext << "MI_FindeEulerkreis"
                                << "Eulerkreis: AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"
                                << QList<int>{4, 10, 9, 3, 2, 8, 7, 6, 5, 1} << 10 << 0;
    // A search tree over six nodes has five edges. Depth first goes AB, BC, CE, EF, FD, that is 1,
    // 5, 8, 10, 9; breadth first in the next row takes the four edges at A and then DF.
    QTest::newRow("Tiefensuche") << BeispielKnotentext << BeispielKantentext << "MI_Tiefensuche"
                                 << "Tiefensuche ab A" << QList<int>{1, 5, 8, 10, 9} << 5 << 0;
    QTest::newRow("Breitensuche") << BeispielKnotentext << BeispielKantentext << "MI_Breitensuche"
                                  << "Breitensuche ab A" << QList<int>{1, 2, 3, 4, 9} << 5 << 0;
    // A cycle through six nodes has six edges. For CB the first of the two parallel edges is
    // taken, number 5.
    QTest::newRow("Hamilton") << BeispielKnotentext << BeispielKantentext << "MI_Hamilton"
                              << "Hamiltonkreis: AD-DF-FE-EC-CB-BA-"
                              << QList<int>{3, 9, 10, 8, 5, 1} << 6 << 0;
    // The matrix and the list highlight nothing, so these two rows expect the picture to be
    // cleared of the Euler cycle drawn before.
    QTest::newRow("Adjazenzmatrix")
        << BeispielKnotentext << BeispielKantentext << "MI_Adjazenzmatrix"
        << "" << QList<int>() << 0 << 0;
    QTest::newRow("Adjazenzliste")
        << BeispielKnotentext << BeispielKantentext << "MI_Adjanzenzliste"
        << "" << QList<int>() << 0 << 0;
  }
  void befehlZeichnetSeinErgebnis() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(QString, Befehl);
    QFETCH(QString, Unterschrift);
    QFETCH(QList<int>, Nummern);
    QFETCH(int, Betont);
    QFETCH(int, Ungerade);
    Setze(Knoten, Kanten);
    // Ein altes Ergebnis darf nicht stehen bleiben, auch wenn der Befehl nichts hervorhebt.
    this->Befehl("MI_FindeEulerkreis")->trigger();
    // As in the line above, this is needed to reach the method behind the fetched variable of the
    // same name.
    this->Befehl(Befehl)->trigger();
    const TBildzustand& Z = Fenster->PB_Graph->Angezeigt();
    QCOMPARE(this->Unterschrift(), Unterschrift);
    QList<int> Pfeile;
    for (std::size_t j = 0; j < Z.Pfeile.size(); ++j) {
      // Arrows are numbered from 1 without gaps, in the order in which they are stored.
      QCOMPARE(Z.Pfeile[j].Nummer, static_cast<int>(j) + 1);
      Pfeile << Z.Pfeile[j].Kante;
    }
    QCOMPARE(Pfeile, Nummern);
    QCOMPARE(static_cast<int>(std::count(Z.Kanten.begin(), Z.Kanten.end(), TKantenart::Betont)),
             Betont);
    QCOMPARE(static_cast<int>(std::count(Z.Knoten.begin(), Z.Knoten.end(), TKnotenart::Ungerade)),
             Ungerade);
    // Jeder Pfeil liegt auf einer gezeichneten Linie.
    QCOMPARE(Flaeche()->Szene().Pfeile.size(), Z.Pfeile.size());
  }

  void aenderungDerListenNimmtDasErgebnis() {
    // The spy must exist before the command runs, so that a signal sent too early would be counted
    // as well.
    QSignalSpy Geloescht(Fenster->PB_Graph, &TGraphbild::ErgebnisGeloescht);
    Befehl("MI_FindeEulerkreis")->trigger();
    QVERIFY(!Fenster->PB_Graph->Angezeigt().Leer());
    // Eine leere Zeile ändert den Graphen nicht: das Ergebnis bleibt.
    Fenster->M_Kanten->moveCursor(QTextCursor::End);
    QTest::keyClick(Fenster->M_Kanten, Qt::Key_Return);
    QVERIFY(!Fenster->PB_Graph->Angezeigt().Leer());
    QCOMPARE(Geloescht.count(), 0);
    // Two keystrokes, but one signal: once the result has been cleared, a further change has
    // nothing left to clear.
    QTest::keyClicks(Fenster->M_Kanten, QStringLiteral("AF"));
    QVERIFY(Fenster->PB_Graph->Angezeigt().Leer());
    QCOMPARE(Geloescht.count(), 1);
    QCOMPARE(Unterschrift(), QString());
  }

  // Die Schnittstelle für eine spätere Schrittleiste: beliebiger Stand, zurück zum Ergebnis.
  void schrittstandUndZurueckZumErgebnis() {
    Befehl("MI_Tiefensuche")->trigger();
    // Held as a copy, so that showing another state cannot change what is compared at the end.
    const TBildzustand Ergebnis = Fenster->PB_Graph->Ergebnis();
    TBildzustand Schritt;
    // Both vectors are shorter than the graph, one entry for ten edges and two for six nodes; a
    // state may leave out the rest.
    Schritt.Kanten = {TKantenart::Aktuell};
    Schritt.Knoten = {TKnotenart::Besucht, TKnotenart::Aktuell};
    Schritt.Daten = {TMeldung{"", "Stapel: A, B", {}}};
    Fenster->PB_Graph->ZeigeBild(Schritt);
    QVERIFY(!Fenster->PB_Graph->ZeigtErgebnis());
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Kanten, Schritt.Kanten);
    // The data line of the state opens a panel in the scene. The result shown before is kept and
    // comes back with ZeigeErgebnisWieder.
    QVERIFY(Flaeche()->Szene().Tafelfeld.Breite > 0);
    QCOMPARE(Flaeche()->Szene().Tafelzeilen, std::vector<std::string>{"Stapel: A, B"});
    Fenster->PB_Graph->ZeigeErgebnisWieder();
    QVERIFY(Fenster->PB_Graph->ZeigtErgebnis());
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Pfeile.size(), Ergebnis.Pfeile.size());
    // Unter dem Bild ist Platz für die Leiste, über den Hinweisen.
    QVBoxLayout* Platz = Fenster->PB_Graph->Schrittleistenplatz();
    QVERIFY(Platz);
    // Created without a parent; adding it to the layout hands it to the widget that owns the
    // layout, which deletes it later.
    auto* Leiste = new QWidget;
    Leiste->setFixedHeight(40);
    Platz->addWidget(Leiste);
    // A widget added to a layout that is already showing becomes visible only after the event loop
    // has run, so the check is repeated until then.
    QTRY_VERIFY(Leiste->isVisible());
    QVERIFY(Leiste->geometry().top() >= Flaeche()->geometry().bottom());
  }

  // ---- Ein Maß für alle Darsteller --------------------------------------------------------

  // Der Kern misst Text selbst; Qt zeichnet in derselben Schrift genauso breit. Sonst stünden
  // Namen, Nummern und Legende im Fenster anders als in der SVG-Datei und im Browser.
  void textmassDesKernsIstDasVonQt() {
    for (const bool Fett : {false, true}) {
      const QFont F = Bildschrift(100, Fett);
      // If the font were replaced by another one, the widths below would be compared with the
      // wrong letters; this line fails first and says why.
      QCOMPARE(QFontInfo(F).family(), QStringLiteral("DejaVu Sans"));
      const QFontMetricsF M(F);
      for (int c = 0x20; c <= 0xFF; ++c) {
        // Skips DEL and the control characters up to U+009F, which have no glyph to measure. What
        // remains are the printable characters of Latin-1.
        if (c >= 0x7F && c < 0xA0) continue;
        const QString Zeichen(QChar(static_cast<char16_t>(c)));
        // The core measures UTF-8, so an umlaut goes in as two bytes and must still be measured as
        // one character.
        const double Kern = Textbreite(Zeichen.toStdString(), 100, Fett);
        QVERIFY2(std::fabs(Kern - M.horizontalAdvance(Zeichen)) < 0.5,
                 qPrintable(QStringLiteral("U+%1 fett=%2: Kern %3, Qt %4")
                                .arg(c, 4, 16, QLatin1Char('0'))
                                .arg(Fett)
                                .arg(Kern)
                                .arg(M.horizontalAdvance(Zeichen))));
      }
      // Ellipsis, low quotation mark and dash lie outside Latin-1 and are not covered by the loop.
      // The tolerance is wider because small differences add up over a whole sentence.
      const QString Satz = QString::fromUtf8("Stapel (unten … oben): Ä, ß, „B“ – 12,5");
      QVERIFY(std::fabs(Textbreite(Satz.toStdString(), 100, Fett) - M.horizontalAdvance(Satz)) < 2);
    }
  }

  // ---- Ein Bild, das stillhält ------------------------------------------------------------

  void graphRuecktNichtWaehrendDerSchritte_data() {
    QTest::addColumn<QString>("Befehl");
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche";
    QTest::newRow("Breitensuche") << "MI_Breitensuche";
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis";
    QTest::newRow("Hamilton") << "MI_Hamilton";
  }
  void graphRuecktNichtWaehrendDerSchritte() {
    QFETCH(QString, Befehl);
    this->Befehl(Befehl)->trigger();
    // Collects the node centres and appends the radius as one more point, so a single comparison
    // notices moved, missing and resized nodes.
    const auto Orte = [&] {
      std::vector<TPunkt> O;
      for (const TKnotenort& K : Geo().Knoten)
        O.push_back(K.Mitte);
      O.push_back({Geo().Knotenradius, 0});
      return O;
    };
    const std::vector<TPunkt> Ergebnis = Orte();
    const double Tafel = Flaeche()->Szene().Tafelfeld.x;
    Flaeche()->setFocus();
    QTest::keyClick(Flaeche(), Qt::Key_Home);
    // Long runs are cut at 60 steps to bound the running time. The next line demands at least
    // four, since otherwise the loop would compare almost nothing.
    const int Schritte = std::min(Fenster->Leiste->Anzahl(), 60);
    QVERIFY(Schritte > 3);
    for (int i = 0; i < Schritte; ++i) {
      // The bar counts from 0, while the failure text below names the step from 1.
      QCOMPARE(Fenster->Leiste->Aktuell(), i);
      QVERIFY2(Orte() == Ergebnis, qPrintable(QStringLiteral("Schritt %1").arg(i + 1)));
      // Some states have no panel. Its position is compared only if both the result and the
      // current step show one.
      if (Flaeche()->Szene().Tafelfeld.Breite > 0 && Tafel > 0)
        QCOMPARE(Flaeche()->Szene().Tafelfeld.x, Tafel);
      QTest::keyClick(Flaeche(), Qt::Key_Right);
    }
  }

  // ---- Die Meldung neben dem Bild ---------------------------------------------------------

  void meldungVerdecktDieKnotenNicht_data() {
    QTest::addColumn<QRect>("Knoten");
    QTest::addColumn<QRect>("Fenster");
    QTest::addColumn<QSize>("Box");
    QTest::addColumn<bool>("GanzFrei");
    const QRect Schirm(0, 0, 1600, 1000);
    // The window begins at x = 100 and the nodes at 600, which leaves 500 pixels over the lists
    // for a box 400 wide.
    QTest::newRow("links ist Platz über den Listen")
        << QRect(600, 100, 600, 600) << QRect(100, 50, 1300, 850) << QSize(400, 160) << true;
    // Only the left side fits: 500 pixels there against 400 on the right for a box of 420, and 150
    // above and below for a height of 200.
    QTest::newRow("Fenster füllt den Schirm, Knoten mittig")
        << QRect(500, 150, 700, 700) << Schirm << QSize(420, 200) << true;
    QTest::newRow("Knoten ganz links")
        << QRect(0, 100, 700, 800) << Schirm << QSize(420, 200) << true;
    // Margins of 60 pixels at the sides and 40 above and below cannot hold the box, so some
    // overlap is unavoidable.
    QTest::newRow("Knoten füllen fast alles")
        << QRect(60, 40, 1480, 920) << Schirm << QSize(500, 200) << false;
  }
  void meldungVerdecktDieKnotenNicht() {
    QFETCH(QRect, Knoten);
    QFETCH(QRect, Fenster);
    QFETCH(QSize, Box);
    QFETCH(bool, GanzFrei);
    const QRect Schirm(0, 0, 1600, 1000);
    const QRect Ort(OrtNeben(Box, Knoten, Schirm, Fenster), Box);
    // Holds in every row: the message must lie completely on the screen, even if it then covers
    // nodes.
    QVERIFY(Schirm.contains(Ort));
    if (GanzFrei) {
      QVERIFY(!Ort.intersects(Knoten));
    } else {
      // Wenn es nicht ganz geht, dann am Rand: das mittlere Drittel der Knoten bleibt frei.
      const QRect Mitte = Knoten.adjusted(Knoten.width() / 3, Knoten.height() / 3,
                                          -Knoten.width() / 3, -Knoten.height() / 3);
      // In the one row that gets here, a third is 493 by 306 pixels, so the part to keep clear
      // starts at (553, 346) and measures 494 by 308.
      QVERIFY(!Ort.intersects(Mitte));
    }
  }

  // Wer das Ergebnis als Meldung will, bekommt sie neben den Knoten.
  void befehlNenntDerMeldungDieKnoten() {
    Befehl("MI_ErgebnisAlsMeldung")->setChecked(true);
    Befehl("MI_FindeEulerkreis")->trigger();
    QCOMPARE(Anzeige->Freigehalten.size(), 1);
    const QRect Frei = Anzeige->Freigehalten.first();
    QVERIFY(!Frei.isEmpty());
    QCOMPARE(Frei, Fenster->PB_Graph->Knotenfeld());
    // The recorded rectangle is in screen coordinates, so the drawing area and the node centres
    // are mapped to the screen before they are compared.
    const QRect Flaechenrechteck(Flaeche()->mapToGlobal(QPoint(0, 0)), Flaeche()->size());
    QVERIFY(Flaechenrechteck.contains(Frei));
    for (const TKnotenort& K : Geo().Knoten)
      QVERIFY(Frei.contains(Flaeche()->mapToGlobal(QPointF(K.Mitte.x, K.Mitte.y).toPoint())));
  }

  // ---- Bearbeiten im Bild, immer über die Listen ----------------------------------------

  void doppelklickFuegtKnotenAn() {
    // Ohne Zeilenumbruch am Ende: Umbruch und neue Zeile sind trotzdem ein Rückgängig-Schritt.
    Setze(QStringLiteral("A\nB\nC"), QStringLiteral("AB\nAD"));
    const QString Vorher = Fenster->M_Knoten->toPlainText();
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // D nennt schon eine Kante: der erste Buchstabe, den keine Zeile nennt, ist E.
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "C", "E"}));
    // Der neue Knoten steht, wo geklickt wurde (fest in der Lage).
    QVERIFY(Flaeche()->Inhalt().Lage.Ort(4, 'E'));
    // A single undo must also take back the line break that was inserted before the new name, or
    // the text would differ from the old one.
    Fenster->M_Knoten->undo();
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Vorher);
    QCOMPARE(static_cast<int>(Geo().Knoten.size()), 3);
  }

  void ziehenVonKnotenZuKnotenFuegtKanteAn_data() {
    // Button and modifier travel through the table as plain int and are cast back to the Qt types
    // in the test.
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalt");
    QTest::newRow("rechte Maustaste") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("Umschalt und links") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
  }
  void ziehenVonKnotenZuKnotenFuegtKanteAn() {
    QFETCH(int, Taste);
    QFETCH(int, Umschalt);
    const auto B = static_cast<Qt::MouseButton>(Taste);
    const auto M = static_cast<Qt::KeyboardModifiers>(Umschalt);
    const QString Vorher = Fenster->M_Kanten->toPlainText();
    const QPoint Von = Knotenmitte(6).toPoint();   // F
    const QPoint Nach = Knotenmitte(3).toPoint();  // C
    QTest::mousePress(Flaeche(), B, M, Von);
    // A stop halfway makes this a real drag with movement in between, not a jump from press to
    // release.
    QTest::mouseMove(Flaeche(), (Von + Nach) / 2);
    QTest::mouseMove(Flaeche(), Nach);
    QTest::mouseRelease(Flaeche(), B, M, Nach);
    // The order of the letters follows the drag: from F to C gives FC, not CF. The start graph has
    // ten edges, so the list now has eleven lines.
    QCOMPARE(Fenster->M_Kanten->Zeilen().last(), QStringLiteral("FC"));
    QCOMPARE(Fenster->M_Kanten->ZeilenAnzahl(), 11);
    Fenster->M_Kanten->undo();
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Vorher);
    // Ins Leere gezogen: nichts.
    QTest::mousePress(Flaeche(), B, M, Von);
    QTest::mouseMove(Flaeche(), QPoint(10, 10));
    QTest::mouseRelease(Flaeche(), B, M, QPoint(10, 10));
    // Releasing over an empty spot must neither change the text nor raise an error.
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Vorher);
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  void grenzenGeltenAuchImBild() {
    // Both lists are filled exactly to their limits, 26 nodes and 400 edges, which is still
    // accepted. The break after the last letter does not count as another entry.
    Setze(Buchstaben(26), QStringLiteral("AB\n").repeated(400));
    const QString Knoten = Fenster->M_Knoten->toPlainText();
    const QString Kanten = Fenster->M_Kanten->toPlainText();
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const QPoint Von = Knotenmitte(1).toPoint();
    const QPoint Nach = Knotenmitte(2).toPoint();
    QTest::mousePress(Flaeche(), Qt::RightButton, Qt::NoModifier, Von);
    QTest::mouseMove(Flaeche(), Nach);
    QTest::mouseRelease(Flaeche(), Qt::RightButton, Qt::NoModifier, Nach);
    // Each attempt is reported with the size the list would have had, 27 and 401, in the order of
    // the actions. The lists themselves must stay as they were, as the next two checks show.
    QCOMPARE(Anzeige->Fehler,
             (QStringList{QString::fromUtf8("Die Liste der Knoten hat 27 Einträge; ein Graph hat "
                                            "höchstens 26 Knoten."),
                          QString::fromUtf8("Die Liste der Kanten hat 401 Einträge; ein Graph hat "
                                            "höchstens 400 Kanten.")}));
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Knoten);
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);
  }

  void kontextmenueEntferntZeilen() {
    Setze(BeispielKnotentext, QStringLiteral("AB\nAC\n\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF"));
    const QString Kanten = Fenster->M_Kanten->toPlainText();
    const QString Knoten = Fenster->M_Knoten->toPlainText();
    // Kante 3 (AD) steht wegen der Leerzeile in Zeile 4.
    Kontextmenue(Linienmitte(3), "MI_KanteEntfernen");
    // Just the one line goes; the blank line before it stays, so the line numbers of the other
    // edges above it do not shift.
    QCOMPARE(Fenster->M_Kanten->Zeilen(),
             (QStringList{"AB", "AC", "", "AE", "BC", "BC", "BE", "CE", "DF", "EF"}));
    Fenster->M_Kanten->undo();
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);
    // Die letzte Zeile ohne Zeilenumbruch.
    Kontextmenue(Linienmitte(10), "MI_KanteEntfernen");
    // EF is the tenth edge and stands in the last line, which has no break after it. Removing it
    // must not leave an empty line behind.
    QCOMPARE(Fenster->M_Kanten->Zeilen().last(), QStringLiteral("DF"));
    Fenster->M_Kanten->undo();

    Kontextmenue(Knotenmitte(2), "MI_KnotenEntfernen");
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "C", "D", "E", "F"}));
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);  // B bleibt als loses Ende
    QCOMPARE(Geo().Enden.size(), 1u);
    Fenster->M_Knoten->undo();
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Knoten);

    // With its edges, B takes AB, both BC and BE along. The blank line names no node and remains.
    Kontextmenue(Knotenmitte(2), "MI_KnotenMitKantenEntfernen");
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "C", "D", "E", "F"}));
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"AC", "", "AD", "AE", "CE", "DF", "EF"}));
    // Each list has its own undo history, so an action that changed both needs one undo in each.
    Fenster->M_Kanten->undo();
    Fenster->M_Knoten->undo();
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);
    QCOMPARE(Fenster->M_Knoten->toPlainText(), Knoten);
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Der Eintrag ist nur aktiv, wenn er auch Kanten entfernt: bei doppeltem Namen gehören sie
  // dem anderen Platz mit.
  void knotenMitKantenNurBeiEigenenKanten_data() {
    QTest::addColumn<QString>("Knoten");
    QTest::addColumn<QString>("Kanten");
    QTest::addColumn<int>("Platz");
    QTest::addColumn<bool>("Aktiv");
    // Place 2 is B, the only B in the list, so AB may go with it although its other end is a
    // doubled name. Place 3 in the next row is the second A, and AB belongs to the first A as
    // well.
    QTest::newRow("eigene Kante") << "A\nB\nA"
                                  << "AB" << 2 << true;
    QTest::newRow("doppelter Name") << "A\nB\nA"
                                    << "AB" << 3 << false;
    QTest::newRow("ohne Kanten") << "A\nB\nC"
                                 << "AB" << 3 << false;
  }
  void knotenMitKantenNurBeiEigenenKanten() {
    QFETCH(QString, Knoten);
    QFETCH(QString, Kanten);
    QFETCH(int, Platz);
    QFETCH(bool, Aktiv);
    Setze(Knoten, Kanten);
    std::unique_ptr<QMenu> M(Flaeche()->BaueKontextmenue(Knotenmitte(Platz), nullptr));
    auto* A = M->findChild<QAction*>(QStringLiteral("MI_KnotenMitKantenEntfernen"));
    QVERIFY(A);
    QCOMPARE(A->isEnabled(), Aktiv);
    // For the inactive rows the check ends here, since the entry must not be triggered.
    if (!Aktiv) return;
    A->trigger();
    QCOMPARE(Fenster->M_Kanten->ZeilenAnzahl(), 0);
  }

  void knotenZiehenUndAnordnen() {
    const QPoint Von = Knotenmitte(1).toPoint();
    const QPoint Nach = Von + QPoint(-120, 90);
    QTest::mousePress(Flaeche(), Qt::LeftButton, Qt::NoModifier, Von);
    QTest::mouseMove(Flaeche(), Von + QPoint(-60, 45));
    QTest::mouseMove(Flaeche(), Nach);
    QTest::mouseRelease(Flaeche(), Qt::LeftButton, Qt::NoModifier, Nach);
    // The tolerance of two pixels allows for rounding, as the mouse moves on whole pixels while
    // node centres may lie between them.
    QVERIFY(QLineF(Knotenmitte(1), QPointF(Nach)).length() < 2);
    const QString Knoten = Fenster->M_Knoten->toPlainText();
    const QString Kanten = Fenster->M_Kanten->toPlainText();
    // Verschieben ändert die Listen nicht; eine Änderung der Listen lässt den Ort stehen.
    QCOMPARE(Fenster->M_Kanten->toPlainText(), Kanten);
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AF"));
    QVERIFY(QLineF(Knotenmitte(1), QPointF(Nach)).length() < 2);
    // Heißt der Platz anders, ist es ein anderer Knoten: er bekommt nicht den Ort von A, die
    // übrigen bleiben, wo sie waren, auch die auf dem Kreis.
    const auto Kreisort = [this](int Platz) {
      // The leading colons reach the free function; inside the class the helper of the same name,
      // which takes a text, would hide it.
      return ::Ort(Flaeche()->Inhalt().Lage, Flaeche()->Inhalt().Graph, Platz);
    };
    const TPunkt A = Kreisort(1);
    const TPunkt B = Kreisort(2);
    // mid(2) drops the first letter and its line break, so X takes the place of A and the other
    // lines stay the same.
    Fenster->M_Knoten->setPlainText(QStringLiteral("X\n") + Knoten.mid(2));
    QVERIFY(!(Kreisort(1) == A));
    QCOMPARE(Kreisort(2), B);
    Fenster->M_Knoten->setPlainText(Knoten);
    Kontextmenue(QPointF(5, 5), "MI_AnordnungZuruecksetzen");

    Kontextmenue(QPointF(5, 5), "MI_SchoenerAnordnen");
    // Copied, because the layout is reset and computed again below. Afterwards all six nodes have
    // a fixed place.
    const TLage Eins = Flaeche()->Inhalt().Lage;
    QCOMPARE(Eins.Feste.size(), 6u);
    Kontextmenue(QPointF(5, 5), "MI_AnordnungZuruecksetzen");
    QVERIFY(Flaeche()->Inhalt().Lage.Leer());
    Kontextmenue(QPointF(5, 5), "MI_SchoenerAnordnen");
    // Starting twice from the reset state must give exactly the same places, so the arrangement
    // may not depend on chance or on an earlier run.
    for (std::size_t i = 0; i < Eins.Feste.size(); ++i)
      QCOMPARE(Flaeche()->Inhalt().Lage.Feste[i].Ort, Eins.Feste[i].Ort);
  }

  // ---- Gitter und Aufteilung des Fensters -----------------------------------------------

  // Die Gewichtsmatrix füllt dasselbe Gitter; veraltet nennt es den Befehl, der es neu füllt,
  // und jede Zahl steht ganz da.
  void gewichtsmatrixImGitter() {
    TGitter* G = Fenster->SG_Matrix;
    // The weight 0 on the loop CC is an edge like any other: its cell must read 0, not the dash
    // that stands for no edge.
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB 12,5\nAB 3\nCC 0"));
    Befehl("MI_Gewichtsmatrix")->trigger();
    QCOMPARE(G->Zelle(2, 1), QStringLiteral("3"));
    QCOMPARE(G->Zelle(1, 1), QString::fromUtf8("–"));
    QCOMPARE(G->Zelle(3, 3), QStringLiteral("0"));
    // Für Bildschirmleser: Zeile, Spalte, Eintrag; ohne Kante sagt die Zelle es.
    QAccessibleTableInterface* T = QAccessible::queryAccessibleInterface(G)->tableInterface();
    // The accessible table counts from 0 and Zelle from 1, so cellAt(0, 0) and Zelle(1, 1) both
    // mean the cell A–A.
    QCOMPARE(T->cellAt(1, 0)->text(QAccessible::Name), QString::fromUtf8("B–A: 3"));
    QCOMPARE(T->cellAt(0, 0)->text(QAccessible::Name), QString::fromUtf8("A–A: keine Kante"));
    // Without the line AB 3 the remaining AB weighs 12,5. Until the command runs again the grid is
    // only marked as outdated.
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB 12,5\nCC 0"));
    QVERIFY(G->Veraltet());
    QVERIFY(G->toolTip().contains(QString::fromUtf8("„Gewichtsmatrix“ berechnet sie neu")));
    Befehl("MI_Gewichtsmatrix")->trigger();
    QCOMPARE(G->Zelle(2, 1), QStringLiteral("12,5"));
    QVERIFY(!G->Veraltet());
  }

  void gitterGrautNachAenderung() {
    TGitter* G = Fenster->SG_Matrix;
    QVERIFY(!G->Veraltet());
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AF"));
    QVERIFY(!G->Veraltet());  // vor dem ersten Befehl steht keine Matrix da
    Befehl("MI_Adjazenzmatrix")->trigger();
    QVERIFY(!G->Veraltet());
    QVERIFY(G->toolTip().isEmpty());
    // Remembers one cell, so that the check below can tell an outdated matrix from an emptied or
    // recalculated one.
    const QString Zeile1 = G->Zelle(2, 1);
    Fenster->M_Kanten->appendPlainText(QStringLiteral("BD"));
    QVERIFY(G->Veraltet());
    // Veraltet bleibt sie erreichbar, und Bildschirmleser hören es.
    QVERIFY(G->isEnabled());
    // Outdated must not mean disabled: a disabled grid could not be reached with the Tab key, and
    // its content would be lost to keyboard users.
    QVERIFY(G->focusPolicy() & Qt::TabFocus);
    QVERIFY(QAccessible::queryAccessibleInterface(G)
                ->text(QAccessible::Name)
                .contains(QStringLiteral("veraltet")));
    QVERIFY(G->toolTip().contains(QString::fromUtf8("früheren Stand der Listen")));
    QVERIFY(G->toolTip().contains(QString::fromUtf8("„Adjazenzmatrix“ berechnet sie neu")));
    QCOMPARE(G->Zelle(2, 1), Zeile1);  // der Inhalt bleibt
    Fenster->M_Kanten->undo();
    // The mark depends on the graph itself, not on the fact that something was edited. Once undo
    // restores the graph the matrix was computed from, the mark goes without a new calculation.
    QVERIFY(!G->Veraltet());  // wieder derselbe Graph
    Fenster->M_Kanten->appendPlainText(QStringLiteral("BD"));
    Befehl("MI_Adjazenzmatrix")->trigger();
    QVERIFY(!G->Veraltet());
    QVERIFY(G->toolTip().isEmpty());
  }

  void aufteilungBeimStartKleinUndGross() {
    // The widgets are looked up by object name; the name serves as failure text, so a missing one
    // is reported directly.
    for (const char* Name : {"SP_Haupt", "SP_Links", "PB_Graph", "LB_Hinweise"})
      QVERIFY2(Fenster->findChild<QWidget*>(QLatin1String(Name)), Name);
    {
      // Beim ersten Start wächst das Fenster, bis das Bild bequem Platz hat.
      TForm1 Neu(*Anzeige);
      Neu.show();
      // Sizes are read only once the window is really on the screen, because the layout may still
      // change before that.
      QVERIFY(QTest::qWaitForWindowExposed(&Neu));
      const QSize Bild = Neu.PB_Graph->Zeichenflaeche()->size();
      QVERIFY2(Bild.width() >= 400 && Bild.height() >= 350,
               qPrintable(QStringLiteral("%1 x %2").arg(Bild.width()).arg(Bild.height())));
      QCOMPARE(Neu.SG_Matrix->columnWidth(5), 20);
    }
    // Kleinste Größe: alles bleibt so groß wie nötig.
    Fenster->resize(Fenster->minimumSizeHint());
    // Gives the event loop a moment to carry out the resize; without it the old sizes would be
    // measured.
    QTest::qWait(20);
    QVERIFY(Fenster->M_Knoten->width() >= 81);
    QVERIFY(Fenster->M_Kanten->width() >= 81);
    // Eleven columns of 20 pixels, 220 in all, must fit without scrolling, and the same goes for
    // the rows.
    QVERIFY(Fenster->SG_Matrix->viewport()->width() >= 11 * 20);
    QVERIFY(Fenster->SG_Matrix->viewport()->height() >= 11 * 20);
    QVERIFY(Flaeche()->width() >= 260 && Flaeche()->height() >= 200);
    const int Bildbreite = Flaeche()->width();
    const int Listenbreite = Fenster->M_Knoten->width();
    // Groß: der Platz geht an Bild und Gitter, die Listen bleiben schmal.
    Fenster->resize(1800, 1100);
    QTest::qWait(20);
    // Compared with the smallest size, most of the extra width must reach the picture, while the
    // node list may grow by less than 60 pixels and to no more than 130.
    QVERIFY(Flaeche()->width() > Bildbreite + 800);
    QVERIFY(Fenster->M_Knoten->width() <= 130);
    QVERIFY(Fenster->M_Knoten->width() - Listenbreite < 60);
    QVERIFY(Fenster->SG_Matrix->columnWidth(5) > 20);
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BildTest)
#include "BildTest.moc"
