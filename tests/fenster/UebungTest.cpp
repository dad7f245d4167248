#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "analysen/Analysetafel.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"
#include "graph/Listen.h"
#include "qt/Meldungstext.h"
#include "qt/Sprache.h"
#include "qt/Text.h"
#include "uebung/Aufgabengraph.h"

Q_DECLARE_METATYPE(const TAnalyse*)

// Üben im Fenster: das Menü aus der Tafel, Züge mit der Maus im Bild und mit der Tastatur, die
// Rückmeldung in der Leiste, Rückgängig, Tipp, Lösung, Neue Aufgabe.
class UebungTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  TUebungssteuerung& S() const { return *Fenster->Uebung; }
  TUebungsleiste& L() const { return *Fenster->Uebung->Leiste; }

  void Starte(const char* Schluessel) {
    Befehl(QStringLiteral("MI_Ueben_") + QLatin1String(Schluessel))->trigger();
  }
  // Ein Klick ohne Ziehen mitten auf eine Kante oder einen Knoten des Bildes.
  void KlickeKante(int Kante) {
    const TGeometrie& Geo = Flaeche()->Szene().Geo;
    const TPunkt P = Kurvenpunkt(Geo.Linien.at(Geo.LinienDerKante(Kante).at(0)), 0.35);
    QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, QPoint(int(P.x), int(P.y)));
  }
  void KlickeKnoten(int Platz) {
    const TPunkt P = Flaeche()->Szene().Geo.Knoten.at(static_cast<std::size_t>(Platz - 1)).Mitte;
    QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, QPoint(int(P.x), int(P.y)));
  }
  void Tippe(const QString& Zug) {
    L().ED_Zug->setFocus();
    L().ED_Zug->clear();
    QTest::keyClicks(L().ED_Zug, Zug);
    QTest::keyClick(L().ED_Zug, Qt::Key_Return);
  }
  QString Rueckmeldung() const {
    return L().LB_Rueckmeldung->isVisible() ? L().LB_Rueckmeldung->text() : QString();
  }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() { OeffneFenster(QSize(1400, 900)); }
  void cleanup() { SchliesseFenster(); }

  // Das Menü Üben entsteht aus der Tafel: je Analyse mit Übung ein Eintrag in ihrer Folge.
  void menueAusDerTafel() {
    auto* Menue = Fenster->findChild<QMenu*>(QStringLiteral("MI_Ueben"));
    QVERIFY(Menue);
    QStringList Namen;
    for (const QAction* A : Menue->actions())
      Namen << (A->isSeparator() ? QStringLiteral("-") : A->objectName());
    QStringList Erwartet;
    for (const TAnalyse* A : Uebungen()) {
      const QString Name = QString::fromStdString(Uebungsname(*A));
      Erwartet << Name;
      QCOMPARE(Befehl(Name)->text(), Meldungstext(AufgabeZu(*A)->Titel));
      QVERIFY(!Befehl(Name)->statusTip().isEmpty());
    }
    Erwartet << QStringLiteral("-") << QStringLiteral("MI_NeueAufgabe")
             << QStringLiteral("MI_UebenBeenden");
    QCOMPARE(Namen, Erwartet);
    QVERIFY(Erwartet.size() >= 13);
    // Die Leiste entsteht erst mit der ersten Übung.
    QVERIFY(Fenster->Uebung->DW_Ueben == nullptr);
  }

  // Ein Eulerkreis mit der Maus: jede Kante ein Klick; ein falscher wird abgelehnt, mit Grund in
  // der Leiste und ohne Meldungsfenster, und zählt als Fehler.
  void eulerkreisMitDerMaus() {
    Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
    Starte("eulerkreis");
    QVERIFY(S().DW_Ueben->isVisible());
    QCOMPARE(L().LB_Aufgabe->text(), QString::fromUtf8("Eulerkreis finden am Graphen der Listen"));
    KlickeKante(1);
    QCOMPARE(L().LB_Zaehler->text(), QString::fromUtf8("Züge: 1, Fehler: 0, Tipps: 0"));
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Richtig: über AB nach B."));
    KlickeKante(1);
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Nicht erlaubt: AB ist schon benutzt."));
    QCOMPARE(L().LB_Zaehler->text(), QString::fromUtf8("Züge: 1, Fehler: 1, Tipps: 0"));
    // Der Stand steht im Bild: der Weg als nummerierter Pfeil.
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Pfeile.size(), 1U);
    KlickeKante(2);
    KlickeKante(3);
    QVERIFY(L().LB_Geschafft->isVisible());
    QCOMPARE(L().LB_Geschafft->text(), QString::fromUtf8("Geschafft: alle 3 Kanten, 1 Fehler."));
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Pfeile.size(), 3U);
    QVERIFY(Anzeige->Meldungen.isEmpty());
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Jede Übung der Tafel ganz mit der Tastatur: die Nummer im Feld, Eingabe, dann Zug für Zug
  // getippt (die Matrix in ihr Gitter), bis "Geschafft".
  void ganzeUebungMitDerTastatur_data() {
    QTest::addColumn<const TAnalyse*>("Analyse");
    for (const TAnalyse* A : Uebungen())
      QTest::newRow(A->Schluessel) << A;
  }
  void ganzeUebungMitDerTastatur() {
    QFETCH(const TAnalyse*, Analyse);
    Starte(Analyse->Schluessel);
    L().SB_Nummer->setFocus();
    L().SB_Nummer->selectAll();
    QTest::keyClicks(L().SB_Nummer, QStringLiteral("4711"));
    QTest::keyClick(L().SB_Nummer, Qt::Key_Return);
    const TGraph G = Aufgabengraph(AufgabeZu(*Analyse)->Bedarf, 4711);
    QCOMPARE(Fenster->M_Kanten->Zeilen(), AusLatin1(KantenZeilen(G, Dezimaltrenner())));
    QVERIFY2(Fenster->windowTitle().startsWith(QStringLiteral("Aufgabe 4711")),
             qPrintable(Fenster->windowTitle()));
    QVERIFY(L().LB_Aufgabe->text().startsWith(QStringLiteral("Aufgabe 4711: ")));
    const auto Name = [&](int p) { return QString(QLatin1Char(G.Knoten[p])); };
    int Zuege = 0;
    while (!S().Uebung()->Fertig()) {
      QVERIFY(++Zuege < 200);
      const std::optional<TZug> T = S().Uebung()->Pruefer().Tipp();
      QVERIFY(T);
      switch (AufgabeZu(*Analyse)->Zugart) {
        case TZugart::Zelle:
          L().GR_Uebung->setFocus();
          L().GR_Uebung->setCurrentCell(T->Zeile, T->Platz);
          QTest::keyClick(L().GR_Uebung, static_cast<char>('0' + T->Wert));
          break;
        case TZugart::Distanz:
          if (!T->MitDistanz) {
            Tippe(Name(T->Platz));
            break;
          }
          Tippe(Name(T->Platz) + QLatin1Char(' ') +
                QString::fromStdString(Gewichtstext(T->Distanz, '.')) + QLatin1Char(' ') +
                (T->Vorgaenger != 0 ? Name(T->Vorgaenger) : QStringLiteral("-")));
          break;
        case TZugart::Farbe:
          Tippe(Name(T->Platz) + QLatin1Char(' ') + QString::number(T->Wert));
          break;
        case TZugart::Kante:
        case TZugart::Knoten:
          if (T->Kante == 0) {
            Tippe(Name(T->Platz));
          } else {
            const TKante& K = G.Kanten[T->Kante];
            Tippe(T->Vorgaenger != 0 && T->Platz != 0
                      ? Name(T->Vorgaenger) + Name(T->Platz)
                      : QString(QLatin1Char(K.Knoten1)) + QLatin1Char(K.Knoten2));
          }
          break;
      }
      QVERIFY2(!Rueckmeldung().startsWith(QStringLiteral("Nicht")), qPrintable(Rueckmeldung()));
    }
    QCOMPARE(S().Uebung()->Fehler(), 0);
    QVERIFY(L().LB_Geschafft->isVisible());
    QVERIFY2(L().LB_Geschafft->text().startsWith(QStringLiteral("Geschafft: ")),
             qPrintable(L().LB_Geschafft->text()));
    QVERIFY(L().LB_Geschafft->text().endsWith(QStringLiteral("ohne Fehler.")));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Von Aufgabe zu Aufgabe und von Übung zu Übung bleibt die Leiste so breit, wie sie ist (nur
  // was sie mindestens braucht, macht sie breiter, und dann bleibt sie es): das Bild daneben
  // springt nicht, wenn ein Auftrag länger ist.
  void leisteBleibtGleichBreit() {
    Starte("eulerkreis");
    QApplication::processEvents();
    int Leiste = S().DW_Ueben->width();
    const int Summe = Leiste + Flaeche()->width();
    for (const TAnalyse* A : Uebungen()) {
      Starte(A->Schluessel);
      for (const char* Nummer : {"1", "4711", "99999"}) {
        L().SB_Nummer->setFocus();
        L().SB_Nummer->selectAll();
        QTest::keyClicks(L().SB_Nummer, QLatin1String(Nummer));
        QTest::keyClick(L().SB_Nummer, Qt::Key_Return);
        QApplication::processEvents();
        Leiste = std::max(Leiste, S().DW_Ueben->minimumSizeHint().width());
        QCOMPARE(S().DW_Ueben->width(), Leiste);
        QVERIFY(std::abs(Flaeche()->width() - (Summe - Leiste)) <= 1);
      }
    }
  }

  // Das × der Leiste beendet die Übung wie "Übung beenden": Bild ohne Stand, Eintrag gesperrt.
  // Gefragt wird nur, wenn Züge verloren gingen; wer weiterüben will, behält alles.
  void kreuzBeendetDieUebung_data() {
    QTest::addColumn<bool>("UeberMenue");
    QTest::newRow("×") << false;
    QTest::newRow("Menü") << true;
  }
  void kreuzBeendetDieUebung() {
    QFETCH(bool, UeberMenue);
    const auto Schliesse = [&] {
      if (UeberMenue) {
        Befehl(QStringLiteral("MI_UebenBeenden"))->trigger();
      } else {
        S().DW_Ueben->close();
      }
    };
    Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
    // Noch kein Zug: nichts geht verloren, also keine Frage.
    Starte("eulerkreis");
    Schliesse();
    QVERIFY(Anzeige->Beendenfragen.isEmpty());
    QVERIFY(S().Uebung() == nullptr);
    QVERIFY(!S().DW_Ueben->isVisible());
    QVERIFY(Fenster->PB_Graph->Angezeigt().Leer());
    QVERIFY(!S().MI_UebenBeenden->isEnabled());
    // Mitten in der Übung: erst die Frage; "Weiter üben" lässt Leiste, Züge und Bild.
    Starte("eulerkreis");
    KlickeKante(1);
    Anzeige->Beendenantworten = {false};
    Schliesse();
    QCOMPARE(Anzeige->Beendenfragen, QList<int>{1});
    QVERIFY(S().DW_Ueben->isVisible());
    QCOMPARE(S().Uebung()->Zuege(), 1);
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Pfeile.size(), 1U);
    QVERIFY(S().MI_UebenBeenden->isEnabled());
    Schliesse();
    QCOMPARE(Anzeige->Beendenfragen, (QList<int>{1, 1}));
    QVERIFY(S().Uebung() == nullptr);
    QVERIFY(!S().DW_Ueben->isVisible());
    QVERIFY(Fenster->PB_Graph->Angezeigt().Leer());
    // Fertig: das Ergebnis ist geschafft, nichts geht verloren.
    Starte("eulerkreis");
    for (int k = 1; k <= 3; ++k)
      KlickeKante(k);
    QVERIFY(S().Uebung()->Fertig());
    Schliesse();
    QCOMPARE(Anzeige->Beendenfragen.size(), 2);
    QVERIFY(S().Uebung() == nullptr);
  }

  // Ein Graph, an dem die Übung nicht geht: der Grund in der Leiste, das Feld gesperrt; "Neue
  // Aufgabe" schreibt einen passenden in die Listen (ein Schritt, den Strg+Z zurücknimmt).
  void untauglicherGraphUndNeueAufgabe() {
    Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\n"));
    Starte("eulerkreis");
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Dieser Graph hat keinen Eulerkreis; „Neue "
                                               "Aufgabe“ erzeugt einen, der einen hat."));
    QVERIFY(!L().ED_Zug->isEnabled());
    QVERIFY(Anzeige->Fehler.isEmpty());
    QTest::mouseClick(L().BT_NeueAufgabe, Qt::LeftButton);
    QVERIFY(L().ED_Zug->isEnabled());
    QVERIFY(S().Uebung() != nullptr);
    QVERIFY(S().Uebung()->Graph().ExistenzEulerkreis());
    QVERIFY(!S().Aufgabenname().isEmpty());
    // Die Liste war geändert: das Fenster fragte, und Rückgängig holt sie zurück.
    QCOMPARE(Anzeige->Speicherfragen.size(), 1);
    Fenster->MI_Rueckgaengig->trigger();
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"AB", "BC"}));
    // Nicht mehr die erzeugte Aufgabe: der Titel nennt sie nicht mehr.
    QVERIFY(S().Aufgabenname().isEmpty());
  }

  // "Alle öffnen Aufgabe 4712": Knopf und Menü nehmen die getippte Nummer, ungetippt eine
  // frische; die Gruppe B eines Blatts übt man mit 100000 mehr.
  void neueAufgabeNimmtDieGetippteNummer() {
    Starte("dijkstra");
    L().SB_Nummer->setFocus();
    L().SB_Nummer->selectAll();
    QTest::keyClicks(L().SB_Nummer, QStringLiteral("4712"));
    QTest::mouseClick(L().BT_NeueAufgabe, Qt::LeftButton);
    QVERIFY2(L().LB_Aufgabe->text().startsWith(QStringLiteral("Aufgabe 4712: ")),
             qPrintable(L().LB_Aufgabe->text()));
    QTest::mouseClick(L().BT_NeueAufgabe, Qt::LeftButton);
    QVERIFY2(!L().LB_Aufgabe->text().startsWith(QStringLiteral("Aufgabe 4712: ")),
             qPrintable(L().LB_Aufgabe->text()));
    L().SB_Nummer->setFocus();
    L().SB_Nummer->selectAll();
    QTest::keyClicks(L().SB_Nummer, QStringLiteral("104711"));
    S().MI_NeueAufgabe->trigger();
    QVERIFY(L().LB_Aufgabe->text().startsWith(QStringLiteral("Aufgabe 104711: ")));
    QCOMPARE(S().Uebung()->Graph(), Aufgabengraph(TBedarf::Gewichtet, 4711, 1));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Ändern sich die Listen, beginnt die Übung mit dem neuen Graphen von vorn.
  void listenAendernBeginntNeu() {
    Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
    Starte("hamilton");
    Tippe(QStringLiteral("B"));
    QCOMPARE(S().Uebung()->Zuege(), 1);
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB\nBC\nCA\nAA\n"));
    QCOMPARE(S().Uebung()->Zuege(), 0);
    QCOMPARE(S().Uebung()->Graph().AnzKanten, 4);
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Die Listen haben sich geändert; die Übung beginnt "
                                               "mit dem neuen Graphen von vorn."));
  }

  // Tipp zeigt den nächsten Zug im Bild, Rückgängig nimmt den eigenen zurück, "Lösung zeigen"
  // spielt den Lauf des Programms in Bild und Schrittleiste.
  void tippRueckgaengigLoesung() {
    Setze(QStringLiteral("A\nB\nC\nD\n"), QStringLiteral("AB\nAC\nBD\n"));
    Starte("tiefensuche");
    QTest::mouseClick(L().BT_Tipp, Qt::LeftButton);
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Tipp: Als Nächstes kommt B, über AB."));
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Kantenart(1), TKantenart::Aktuell);
    KlickeKnoten(2);
    KlickeKnoten(4);
    QCOMPARE(S().Uebung()->Zuege(), 2);
    QTest::mouseClick(L().BT_Rueckgaengig, Qt::LeftButton);
    QCOMPARE(S().Uebung()->Zuege(), 1);
    QCOMPARE(L().LB_Zaehler->text(), QString::fromUtf8("Züge: 1, Fehler: 0, Tipps: 1"));
    QTest::mouseClick(L().BT_Loesung, Qt::LeftButton);
    QVERIFY(Rueckmeldung().startsWith(QString::fromUtf8("Die Lösung des Programms: AB, BD, AC, ")));
    const TAnalyseergebnis E = Analysiere(S().Uebung()->Graph(), TArt("tiefensuche"));
    QCOMPARE(Meldungstext(Fenster->PB_Graph->Angezeigt().Unterschrift),
             Meldungstext(E.Bild.Unterschrift));
    QVERIFY(Fenster->Leiste->isEnabled());
    QVERIFY(Anzeige->Meldungen.isEmpty());
    // Der nächste Zug zeigt wieder den eigenen Stand.
    KlickeKnoten(4);
    QCOMPARE(S().Uebung()->Zuege(), 2);
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Pfeile.size(), 2U);
  }

  // Die Matrix im eigenen Gitter: eine falsche Zahl bleibt nicht stehen, eine richtige schon,
  // und es geht zur nächsten Zelle.
  void matrixImGitter() {
    Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
    Starte("adjazenzmatrix");
    QVERIFY(L().GR_Uebung->isVisible());
    L().GR_Uebung->setFocus();
    L().GR_Uebung->setCurrentCell(1, 2);
    QTest::keyClick(L().GR_Uebung, '0');
    QCOMPARE(
        Rueckmeldung(),
        QString::fromUtf8("Nicht erlaubt: AB verbindet A und B: In Zeile A, Spalte B steht 1."));
    QCOMPARE(L().GR_Uebung->Zelle(2, 1), QString());
    QTest::keyClick(L().GR_Uebung, '1');
    QCOMPARE(L().GR_Uebung->Zelle(2, 1), QStringLiteral("1"));
    QCOMPARE(L().GR_Uebung->currentRow(), 2);
    QCOMPARE(L().GR_Uebung->currentColumn(), 1);
  }

  // Dijkstra Runde für Runde: Der Klick wählt den Knoten, der fertig wird; danach gehört zum
  // Nachbarn eine Zahl: Der Klick schreibt ihn ins Feld, getippt wird der Rest. Die Tafel im Bild
  // zeigt die Runde mit der offenen Zelle.
  void knotenKlickFuelltDasFeld() {
    Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB 3,5\n"));
    Starte("dijkstra");
    KlickeKnoten(1);
    QCOMPARE(S().Uebung()->Zuege(), 1);
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Tabelle.Zellart(1, 1), TZellart::Offen);
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Knotenart(2), TKnotenart::Geprueft);
    KlickeKnoten(2);
    QCOMPARE(L().ED_Zug->text(), QStringLiteral("B "));
    QTest::keyClicks(L().ED_Zug, QStringLiteral("2 A"));
    QTest::keyClick(L().ED_Zug, Qt::Key_Return);
    QCOMPARE(Rueckmeldung(), QString::fromUtf8("Nicht erlaubt: Über A sind es 0 + 3,5 = 3,5, "
                                               "bisher ∞: Eingetragen wird das Kleinere, nicht "
                                               "2."));
    // Der falsche Zug bleibt im Feld, zum Verbessern.
    QCOMPARE(L().ED_Zug->text(), QStringLiteral("B 2 A"));
    L().ED_Zug->setText(QStringLiteral("B 3,5 A"));
    QTest::keyClick(L().ED_Zug, Qt::Key_Return);
    QVERIFY2(Rueckmeldung().startsWith(QStringLiteral("Richtig: B wird 3,5")),
             qPrintable(Rueckmeldung()));
    KlickeKnoten(2);
    QVERIFY(S().Uebung()->Fertig());
    QCOMPARE(Fenster->PB_Graph->Angezeigt().Tabelle.Zellart(1, 2), TZellart::Endgueltig);
  }

  // Die Leiste schließen beendet die Übung: Klicks im Bild zählen dann nicht mehr.
  void beenden() {
    Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
    Starte("eulerkreis");
    QVERIFY(Befehl(QStringLiteral("MI_UebenBeenden"))->isEnabled());
    Befehl(QStringLiteral("MI_UebenBeenden"))->trigger();
    QVERIFY(!S().DW_Ueben->isVisible());
    QVERIFY(!S().Aktiv());
    KlickeKante(1);
    QVERIFY(Fenster->PB_Graph->Angezeigt().Pfeile.empty());
  }
};

QTEST_MAIN(UebungTest)
#include "UebungTest.moc"
