#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "analysen/Analyse.h"
#include "ausgabe/Vorlesen.h"
#include "qt/Ansage.h"
#include "qt/Fokusrahmen.h"
#include "qt/Meldungstext.h"
#include "qt/Stilfarben.h"
#include "qt/Zugang.h"

// Was ein Bildschirmleser erfährt, über Qts eigene Schnittstellen für Bedienhilfen: die
// Beschreibungen, die er abfragt, und was angesagt wird. Ohne Bildschirm meldet Qt keine
// Ereignisse an Bedienhilfen; dass sie ankommen, prüft VorleserX11Test über AT-SPI.
namespace {

QString Satz(const TMeldung& M) {
  return Meldungstext(M);
}

}  // namespace

class ZugangTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  QStringList Gesagt;  // alle Ansagen des Fensters, der Reihe nach

  QStringList Ansagen() const { return Gesagt; }
  // Der Teil des Bildes, den ein Bildschirmleser als Fokus sieht.
  QString Fokusteil() const {
    QAccessibleInterface* F = Bild()->focusChild();
    return F != nullptr && F->state().focused ? F->text(QAccessible::Name) : QString();
  }

  QAccessibleInterface* Bild() const { return QAccessible::queryAccessibleInterface(Flaeche()); }
  void FokusInsBild() {
    Flaeche()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Flaeche()->hasFocus());
  }
  void Taste(Qt::Key T, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), T, M);
  }
  QString Ausgewaehlt() const {
    return Flaeche()->Auswahl().Leer() ? QString() : Flaeche()->Teiltext(Flaeche()->Auswahl());
  }
  // Eine Tastenfolge wie "Runter c BildAb Esc": benannte Tasten, sonst Zeichen.
  void Tippe(const QString& Folge) {
    for (const QString& T : Folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (T == QLatin1String("Runter")) {
        Taste(Qt::Key_Down);
      } else if (T == QLatin1String("Hoch")) {
        Taste(Qt::Key_Up);
      } else if (T == QLatin1String("BildAb")) {
        Taste(Qt::Key_PageDown);
      } else if (T == QLatin1String("BildAuf")) {
        Taste(Qt::Key_PageUp);
      } else if (T == QLatin1String("Esc")) {
        Taste(Qt::Key_Escape);
      } else {
        QTest::keyClicks(QApplication::focusWidget(), T);
      }
    }
  }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() {
    OeffneFenster();
    Fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    Gesagt.clear();
    for (TAnsage* A : Fenster->findChildren<TAnsage*>()) {
      QCOMPARE(QAccessible::queryAccessibleInterface(A)->role(), QAccessible::Notification);
      connect(A, &TAnsage::Angesagt, this, [this, A](const QString& Text) {
        QCOMPARE(QAccessible::queryAccessibleInterface(A)->text(QAccessible::Name), Text);
        Gesagt << Text;
      });
    }
  }
  void cleanup() { SchliesseFenster(); }

  // Eulerkreis und Tiefensuche Schritt für Schritt: jeder Schritt wird genau einmal angesagt,
  // mit Nummer und Satz, den Wegen als Knotenfolge; nach dem Befehl der gezeigte Schritt. Der
  // ausgewählte Knoten nennt seinen Zustand im Schritt.
  void schritteWerdenAngesagt_data() {
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Analyse");
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis"
                                << "eulerkreis";
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche"
                                 << "tiefensuche";
  }
  void schritteWerdenAngesagt() {
    QFETCH(QString, Befehl);
    QFETCH(QString, Analyse);
    Setze(BeispielKnotentext, BeispielKantentext);
    FokusInsBild();
    Tippe(QStringLiteral("e"));
    this->Befehl(Befehl)->trigger();
    const TAnalyseergebnis E =
        AnalysiereSchrittweise(Beispielgraph(), TArt(Analyse.toLatin1().constData()));
    const int n = static_cast<int>(E.Schritte.size());
    const auto Erwartet = [&](int i) {
      return QStringLiteral("Schritt %1 von %2: %3")
          .arg(i)
          .arg(n)
          .arg(Satz(Sprechbar(E.Schritte[static_cast<std::size_t>(i - 1)].Text)));
    };
    // Nach dem Befehl erst sein Ergebnis, wie es über dem Bild steht (ein Weg als Folge seiner
    // Knoten), dann der gezeigte, letzte Schritt.
    QTRY_COMPARE(Ansagen(), (QStringList{Sprechtext(E.Text), Erwartet(n)}));
    Gesagt.clear();
    Taste(Qt::Key_Home);
    QStringList Gehoert;
    for (int i = 1; i <= n; ++i) {
      QTRY_COMPARE(Ansagen().size(), i);
      QCOMPARE(Ansagen().last(), Erwartet(i));
      // Die Leiste selbst: Nummer und Regler sprechen wie der Bildschirm, ab 1.
      auto* Nummer = Fenster->Leiste->findChild<QLabel*>(QStringLiteral("LB_Nummer"));
      QCOMPARE(QAccessible::queryAccessibleInterface(Nummer)->text(QAccessible::Name),
               QStringLiteral("Schritt %1 von %2").arg(i).arg(n));
      auto* Regler = Fenster->Leiste->findChild<QSlider*>(QStringLiteral("SL_Schritt"));
      QAccessibleInterface* R = QAccessible::queryAccessibleInterface(Regler);
      QCOMPARE(R->valueInterface()->currentValue().toInt(), i);
      QCOMPARE(R->text(QAccessible::Value), QStringLiteral("Schritt %1 von %2").arg(i).arg(n));
      // Der ausgewählte Knoten E: aktuell genau in den Schritten, deren Bild ihn so zeigt.
      const TBildzustand& Z = E.Schritte[static_cast<std::size_t>(i - 1)].Bild;
      const QString Knoten = Ausgewaehlt();
      QVERIFY2(Knoten.startsWith(QStringLiteral("Knoten E, Grad 4")), qPrintable(Knoten));
      QCOMPARE(Knoten.contains(QStringLiteral("aktuell")), Z.Knotenart(5) == TKnotenart::Aktuell);
      Gehoert << Ansagen().last();
      if (i < n) Taste(Qt::Key_Right);
    }
    // Am Ende bleibt die Leiste stehen und sagt nichts mehr.
    Taste(Qt::Key_Right);
    QTest::qWait(30);
    QCOMPARE(Ansagen(), Gehoert);
    if (Analyse == QLatin1String("eulerkreis")) {
      QVERIFY(Gehoert.contains(QStringLiteral("Schritt 3 von %1: Von A über AE nach E.").arg(n)));
    }
  }

  // Mehrere Schritte vor der nächsten Runde der Ereignisschleife: nur der letzte wird
  // angesagt. Beim Abspielen in höchstem Tempo folgen die Ansagen den Schritten, ohne Rückstau.
  void abspielenHaeuftKeineAnsagenAn() {
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_FindeEulerkreis")->trigger();
    TSchrittleiste* L = Fenster->Leiste;
    QTRY_COMPARE(Ansagen().size(), 1);
    Gesagt.clear();
    L->ZumAnfang();
    L->Vor();
    L->Vor();
    QTRY_COMPARE(Ansagen().size(), 1);
    QVERIFY(Ansagen().first().startsWith(QStringLiteral("Schritt 3 von ")));

    Gesagt.clear();
    L->SetzeTempo(TSchrittleiste::Tempostufen() - 1);
    L->ZumAnfang();
    L->Abspielen();
    QTRY_VERIFY_WITH_TIMEOUT(!L->Spielt(), 5000);
    QTRY_VERIFY(!L->Ansage()->Wartet());
    const QStringList A = Ansagen();
    QVERIFY(!A.isEmpty());
    QCOMPARE(A.last(), L->Ansagetext());
    int Vorige = 0;
    for (const QString& T : A) {
      const int Nummer = T.section(QLatin1Char(' '), 1, 1).toInt();
      QVERIFY2(Nummer > Vorige, qPrintable(A.join(QLatin1Char('\n'))));
      Vorige = Nummer;
    }
    QVERIFY(A.size() <= L->Anzahl());
  }

  // Das Bild als Liste seiner Teile: Knoten, Kanten (auch Schlinge und Mehrfachkante), lose
  // Enden; jeder mit seinem Satz, Ort und Platz in der Liste. Ändert sich die Zahl der Teile,
  // wird neu geordnet.
  void bildIstEineListeSeinerTeile() {
    Setze(QStringLiteral("A\nB\nC"), QStringLiteral("AB\nBC\n\nBC\nCC\nAX"));
    QAccessibleInterface* B = Bild();
    QCOMPARE(B->role(), QAccessible::List);
    QCOMPARE(B->text(QAccessible::Name), QStringLiteral("Bild des Graphen"));
    QCOMPARE(B->text(QAccessible::Description), QStringLiteral("Knoten: 3, Kanten: 5"));
    const QStringList Erwartet{"Knoten A, Grad 2",
                               "Knoten B, Grad 3, ungerade",
                               "Knoten C, Grad 4",
                               "Kante AB, Zeile 1",
                               "Kante BC, Zeile 2",
                               "Kante BC, Zeile 4",
                               "Kante CC, Zeile 5, Schlinge",
                               "Kante AX, Zeile 6",
                               "X ist kein Knoten, Grad 1, ungerade"};
    QCOMPARE(B->childCount(), Erwartet.size());
    const QRect Ganz(Flaeche()->mapToGlobal(QPoint(0, 0)), Flaeche()->size());
    for (int i = 0; i < B->childCount(); ++i) {
      QAccessibleInterface* K = B->child(i);
      QVERIFY(K != nullptr);
      QCOMPARE(K->text(QAccessible::Name), Erwartet.at(i));
      QCOMPARE(K->role(), QAccessible::ListItem);
      QCOMPARE(K->parent(), B);
      QCOMPARE(B->indexOfChild(K), i);
      QCOMPARE(B->child(i), K);  // dieselbe Beschreibung, solange es den Teil gibt
      QVERIFY2(Ganz.contains(K->rect().center()), qPrintable(Erwartet.at(i)));
      if (K->role() == QAccessible::ListItem && (i < 3 || i == 8))
        QCOMPARE(B->childAt(K->rect().center().x(), K->rect().center().y()), K);
    }
    const QAccessible::Id Alt = QAccessible::uniqueId(B->child(8));
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB"));
    QCOMPARE(B->childCount(), 4);
    QVERIFY(QAccessible::accessibleInterface(Alt) == nullptr);  // den Teil gibt es nicht mehr

    // Nach einem Befehl: der Zustand im Satz, das Ergebnis in der Beschreibung, die Tafel als
    // eigene Zeilen.
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_FindeEulerkreis")->trigger();
    QVERIFY2(B->text(QAccessible::Description).contains(QStringLiteral("Eulerkreis: A, ")),
             qPrintable(B->text(QAccessible::Description)));
    QCOMPARE(B->child(6)->text(QAccessible::Name),
             QStringLiteral("Kante AB, Zeile 1, Schritt des Eulerkreises, Nummer 10"));
    Fenster->Leiste->ZumAnfang();
    Fenster->Leiste->Vor();
    Fenster->Leiste->Vor();
    const TTeilzahlen Z = Flaeche()->Teile();
    QVERIFY(Z.Tafel >= 2);
    QCOMPARE(B->childCount(), Z.Summe());
    QCOMPARE(B->child(Z.Summe() - Z.Tafel)->text(QAccessible::Name), QStringLiteral("Weg: A, E"));
    QCOMPARE(B->child(4)->text(QAccessible::Name), QStringLiteral("Knoten E, Grad 4, aktuell"));
  }

  // Was eine Sprachausgabe überginge, hört der Bildschirmleser als Wort: der ferne Knoten G ist
  // Runde für Runde unendlich weit und ohne Vorgänger; über der Tabelle steht, wie sie zu lesen
  // ist.
  void tafelUndSchritteInWorten() {
    Setze(BeispielKnotentext + QStringLiteral("G\n"), BeispielKantentext);
    Befehl("MI_Dijkstra")->trigger();
    Fenster->Leiste->ZumAnfang();
    QTRY_VERIFY(!Ansagen().isEmpty());
    QVERIFY2(Ansagen().last().contains(QStringLiteral("alle anderen Knoten unendlich")),
             qPrintable(Ansagen().last()));
    const TTeilzahlen Z = Flaeche()->Teile();
    QCOMPARE(Z.Tafel, 8);
    QAccessibleInterface* B = Bild();
    QCOMPARE(B->child(Z.Summe() - 7)->text(QAccessible::Name),
             QStringLiteral("Knoten A, Runde 1: 0, kein Vorgänger, aktuelle Zeile"));
    Fenster->Leiste->ZumEnde();
    const QString G = B->child(Z.Summe() - 1)->text(QAccessible::Name);
    QVERIFY2(G.startsWith(QStringLiteral("Knoten G, Runde 1: unendlich, Runde 2: unendlich")) &&
                 G.endsWith(QStringLiteral("kein Vorgänger")),
             qPrintable(G));
    QVERIFY(B->child(Z.Summe() - 6)->text(QAccessible::Name).contains(QStringLiteral("endgültig")));
  }

  // Pfeile, Bild auf/ab und Zeichen bewegen die Auswahl; der Bildschirmleser folgt ihr (der
  // Fokus geht auf den Teil) und das Bild zeichnet ihren Ring.
  void tastenBewegenDieAuswahl_data() {
    QTest::addColumn<QString>("Folge");
    QTest::addColumn<QString>("Erwartet");
    QTest::newRow("runter") << "Runter"
                            << "Knoten A, Grad 3, ungerade";
    QTest::newRow("runter, runter, hoch") << "Runter Runter Hoch"
                                          << "Knoten A, Grad 3, ungerade";
    QTest::newRow("hoch am Anfang bleibt") << "Runter Hoch"
                                           << "Knoten A, Grad 3, ungerade";
    QTest::newRow("hoch ohne Auswahl: der letzte Teil") << "Hoch"
                                                        << "Kante BC, Zeile 5";
    QTest::newRow("Zeichen") << "c"
                             << "Knoten C, Grad 2";
    QTest::newRow("klein für groß") << "d"
                                    << "Knoten D, Grad 1, ungerade";
    QTest::newRow("Bild ab: die Kanten") << "BildAb"
                                         << "Knoten A, Grad 3, ungerade";
    QTest::newRow("Bild ab zweimal") << "BildAb BildAb"
                                     << "Kante AB, Zeile 1";
    QTest::newRow("Bild auf zurück") << "BildAb BildAb Runter BildAuf"
                                     << "Knoten A, Grad 3, ungerade";
    QTest::newRow("Esc hebt auf") << "c Esc"
                                  << "";
  }
  void tastenBewegenDieAuswahl() {
    QFETCH(QString, Folge);
    QFETCH(QString, Erwartet);
    Setze(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB\nAC\nAD\n\nBC"));
    FokusInsBild();
    Gesagt.clear();
    Tippe(Folge);
    QCOMPARE(Ausgewaehlt(), Erwartet);
    QCOMPARE(Flaeche()->Inhalt().Auswahl, Flaeche()->Auswahl());  // Ring nur auf dem Schirm
    if (Erwartet.isEmpty()) {
      QVERIFY(Flaeche()->Auswahl().Leer());
      return;
    }
    QCOMPARE(Fokusteil(), Erwartet);
    QAccessibleInterface* Fokus = Bild()->focusChild();
    QVERIFY(Fokus != nullptr);
    QCOMPARE(Fokus->text(QAccessible::Name), Erwartet);
    QVERIFY(Fokus->state().focused);
    QVERIFY(Fokus->state().selected);
    // Dateien und Drucker bekommen den Ring nicht.
    QVERIFY(Fenster->PB_Graph->Inhalt().Auswahl.Leer());
    // Ohne Fokus kein Ring, die Auswahl bleibt.
    Fenster->M_Knoten->setFocus();
    QTRY_VERIFY(!Flaeche()->hasFocus());
    QVERIFY(Flaeche()->Inhalt().Auswahl.Leer());
    QCOMPARE(Ausgewaehlt(), Erwartet);
  }

  // Alles, was die Maus im Bild tut, geht auch mit Tasten, immer über die Listen.
  void tastenBearbeitenDenGraphen() {
    Setze(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB\nAC\nAD\nBC"));
    FokusInsBild();
    Taste(Qt::Key_Insert);
    QCOMPARE(Fenster->M_Knoten->Zeilen().last(), QStringLiteral("E"));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten E, Grad 0"));
    // N wie Einfg (Einfg nimmt Orca für sich); Strg+Z in der Liste nimmt es zurück.
    Tippe(QStringLiteral("n"));
    QCOMPARE(Fenster->M_Knoten->Zeilen().last(), QStringLiteral("F"));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten F, Grad 0"));
    Fenster->M_Knoten->undo();
    QCOMPARE(Fenster->M_Knoten->Zeilen().last(), QStringLiteral("E"));
    Tippe(QStringLiteral("e"));
    Tippe(QStringLiteral("k a"));
    QCOMPARE(Fenster->M_Kanten->Zeilen().last(), QStringLiteral("EA"));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Kante EA, Zeile 5"));
    Taste(Qt::Key_Delete);
    QCOMPARE(Fenster->M_Kanten->Zeilen(), (QStringList{"AB", "AC", "AD", "BC"}));
    QTRY_VERIFY(!Ansagen().isEmpty());
    QVERIFY2(Ansagen().last().startsWith(QStringLiteral("Kante EA entfernt.")),
             qPrintable(Ansagen().last()));
    // Ein Knoten, der nicht da ist, und Esc: keine Kante, aber eine Antwort.
    Tippe(QStringLiteral("e k z"));
    QTRY_COMPARE(Ansagen().last(), QStringLiteral("z ist kein Knoten; keine neue Kante."));
    Tippe(QStringLiteral("k Esc"));
    QTRY_COMPARE(Ansagen().last(), QStringLiteral("Keine neue Kante."));
    QCOMPARE(Fenster->M_Kanten->Zeilen().size(), 4);
    // Entf am Knoten: der nächste rückt nach und ist ausgewählt.
    Tippe(QStringLiteral("d"));
    Taste(Qt::Key_Delete);
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "C", "E"}));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten E, Grad 0"));
    // Strg+Pfeile verschieben den Knoten, mit Umschalt feiner.
    Tippe(QStringLiteral("a"));
    const TPunkt Vorher = Flaeche()->Szene().Geo.Knoten[0].Mitte;
    Taste(Qt::Key_Right, Qt::ControlModifier);
    QTRY_COMPARE(Ansagen().last(), QStringLiteral("Knoten A verschoben."));
    const TPunkt Rechts = Flaeche()->Szene().Geo.Knoten[0].Mitte;
    QVERIFY(Rechts.x > Vorher.x + 5);
    QVERIFY(std::abs(Rechts.y - Vorher.y) < 1);
    Taste(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    const TPunkt Fein = Flaeche()->Szene().Geo.Knoten[0].Mitte;
    QVERIFY(Fein.y > Rechts.y && Fein.y - Rechts.y < Rechts.x - Vorher.x);
    QVERIFY(Flaeche()->Inhalt().Lage.Ort(1, 'A') != nullptr);
    QCOMPARE(Fenster->M_Knoten->Zeilen().size(), 4);  // verschoben, nicht bearbeitet
    // Jede Verschiebung ist ein Schritt im Rückgängig des Dokuments, wie ein Ziehen.
    QVERIFY(Fenster->isWindowModified());
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Flaeche()->Szene().Geo.Knoten[0].Mitte, Rechts);
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Flaeche()->Szene().Geo.Knoten[0].Mitte, Vorher);
  }

  // Heißen Knoten K und N, wählen K und N sie; Strg+K und Strg+N tun dann, was sonst K und N
  // tun.
  void strgWennKnotenKundNHeissen() {
    Setze(QStringLiteral("K\nN"), QString());
    FokusInsBild();
    QTest::keyClicks(Flaeche(), QStringLiteral("N"));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten N, Grad 0"));
    QTest::keyClicks(Flaeche(), QStringLiteral("K"));
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten K, Grad 0"));
    QCOMPARE(Fenster->M_Knoten->Zeilen().size(), 2);
    Taste(Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(Flaeche(), QStringLiteral("N"));
    QCOMPARE(Fenster->M_Kanten->Zeilen(), QStringList{"KN"});
    Taste(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"K", "N", "A"}));
  }

  // Solange das Bild den Fokus hat, gehören ihm seine Tasten, auch wenn das Fenster ein Kürzel
  // darauf legt (etwa Esc für die Vollbildansicht).
  void tastenDesBildesVorKuerzelnDesFensters() {
    Setze(BeispielKnotentext, BeispielKantentext);
    int Ausgeloest = 0;
    auto* Kuerzel = new QAction(Fenster.get());
    Kuerzel->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_C)});
    Kuerzel->setShortcutContext(Qt::WindowShortcut);
    Fenster->addAction(Kuerzel);
    connect(Kuerzel, &QAction::triggered, this, [&] { ++Ausgeloest; });
    FokusInsBild();
    QTest::keyClick(Flaeche(), Qt::Key_C);
    QCOMPARE(Ausgewaehlt(), QStringLiteral("Knoten C, Grad 4"));
    QTest::keyClick(Flaeche(), Qt::Key_Escape);
    QVERIFY(Flaeche()->Auswahl().Leer());
    QCOMPARE(Ausgeloest, 0);
    // Ohne Auswahl braucht das Bild Esc nicht: dann gilt das Kürzel.
    QTest::keyClick(Flaeche(), Qt::Key_Escape);
    QCOMPARE(Ausgeloest, 1);
  }

  // Eingabe, Menütaste und Umschalt+F10 öffnen das Kontextmenü an der Auswahl, nicht am
  // Mauszeiger; dort wählen "Als Start" und "Als Ziel" den Knoten für die Analysen.
  void kontextmenueAnDerAuswahl_data() {
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalt");
    QTest::addColumn<QString>("Eintrag");
    QTest::newRow("Eingabe, Start") << int(Qt::Key_Return) << 0 << "MI_AlsStart";
    QTest::newRow("Menütaste, Ziel") << int(Qt::Key_Menu) << 0 << "MI_AlsZiel";
    QTest::newRow("Umschalt+F10, Start") << int(Qt::Key_F10) << 1 << "MI_AlsStart";
  }
  void kontextmenueAnDerAuswahl() {
    QFETCH(int, Taste);
    QFETCH(int, Umschalt);
    QFETCH(QString, Eintrag);
    // Klein genug für den Schirm der Prüfung, damit das Menü nicht verrückt werden muss.
    Fenster->resize(760, 560);
    Setze(BeispielKnotentext, BeispielKantentext);
    FokusInsBild();
    QCursor::setPos(Fenster->mapToGlobal(QPoint(5, 5)));
    Tippe(QStringLiteral("f"));
    this->Taste(static_cast<Qt::Key>(Taste), Umschalt ? Qt::ShiftModifier : Qt::NoModifier);
    QMenu* Menue = nullptr;
    QTRY_VERIFY((Menue = Flaeche()->findChild<QMenu*>(QStringLiteral("MI_Bildmenue"))) &&
                Menue->isVisible());
    const TPunkt C = Flaeche()->Szene().Geo.Knoten[5].Mitte;
    const QPoint Knoten = Flaeche()->mapToGlobal(QPointF(C.x, C.y).toPoint());
    QVERIFY2((Menue->pos() - Knoten).manhattanLength() < 40,
             qPrintable(QStringLiteral("%1,%2 statt %3,%4")
                            .arg(Menue->pos().x())
                            .arg(Menue->pos().y())
                            .arg(Knoten.x())
                            .arg(Knoten.y())));
    QVERIFY(Menue->findChild<QAction*>(QStringLiteral("MI_KnotenEntfernen")));
    auto* A = Menue->findChild<QAction*>(Eintrag);
    QVERIFY(A);
    A->trigger();
    Menue->close();
    QComboBox* Feld = Eintrag == QLatin1String("MI_AlsStart") ? Fenster->Knotenwahl->CB_Start
                                                              : Fenster->Knotenwahl->CB_Ziel;
    QCOMPARE(Feld->currentData().toInt(), 6);
    QCOMPARE(Feld->currentText(), QStringLiteral("F"));
    // Die Auswahlfelder sagen, wofür sie sind.
    QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(Feld);
    const auto Beschriftung = Zugang->relations(QAccessible::Label);
    QVERIFY(!Beschriftung.isEmpty());
    QVERIFY(
        Beschriftung.first().first->text(QAccessible::Name).endsWith(QStringLiteral("knoten: F")));
    QVERIFY(Zugang->text(QAccessible::Description).contains(QStringLiteral("Dijkstra")));
  }

  // Start und Ziel nennen ihren Wert in der Beschriftung, die der Bildschirmleser beim Fokus als
  // Namen spricht; jede Wahl, mit Pfeilen oder aus dem Bild, wird angesagt. Neue Listen füllen
  // still.
  void knotenwahlSagtIhrenWert() {
    Setze(BeispielKnotentext, BeispielKantentext);
    QComboBox* Ziel = Fenster->Knotenwahl->CB_Ziel;
    const auto Name = [](QWidget* W) {
      const auto Beschriftung =
          QAccessible::queryAccessibleInterface(W)->relations(QAccessible::Label);
      return Beschriftung.isEmpty() ? QString()
                                    : Beschriftung.first().first->text(QAccessible::Name);
    };
    QTest::keyClick(Fenster.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(Ziel->hasFocus());
    QCOMPARE(Name(Ziel), QStringLiteral("Zielknoten: keiner"));
    QCOMPARE(Name(Fenster->Knotenwahl->CB_Start), QStringLiteral("Startknoten: erster Knoten"));
    Gesagt.clear();
    QTest::keyClick(Ziel, Qt::Key_Down);
    QTRY_COMPARE(Ansagen(), QStringList{"Zielknoten: A"});
    QTest::keyClick(Ziel, Qt::Key_Down);
    QTRY_COMPARE(Ansagen(), (QStringList{"Zielknoten: A", "Zielknoten: B"}));
    QCOMPARE(Name(Ziel), QStringLiteral("Zielknoten: B"));
    Fenster->Knotenwahl->WaehleStart(4);
    QTRY_COMPARE(Ansagen().last(), QStringLiteral("Startknoten: D"));
    Gesagt.clear();
    Setze(QStringLiteral("A\nC"), QStringLiteral("AC"));
    QTest::qWait(30);
    QCOMPARE(Name(Ziel), QStringLiteral("Zielknoten: keiner"));
    QVERIFY2(!Ansagen().join(QLatin1Char('\n')).contains(QStringLiteral("knoten:")),
             qPrintable(Ansagen().join(QLatin1Char('\n'))));
  }

  // Die Matrix für Bildschirmleser: zehn mal zehn Zellen mit den Knoten als Köpfen, jede
  // Zelle mit Zeile, Spalte und Eintrag; die Tastatur bleibt in den Zellen. Veraltet sagt sie
  // es.
  void matrixHatKoepfeUndNamen() {
    TGitter* G = Fenster->SG_Matrix;
    QAccessibleInterface* T = QAccessible::queryAccessibleInterface(G);
    QCOMPARE(T->role(), QAccessible::Table);
    QAccessibleTableInterface* Tabelle = T->tableInterface();
    QVERIFY(Tabelle != nullptr);
    // Vor der ersten Matrix: zehn mal zehn leere Zellen.
    QCOMPARE(Tabelle->rowCount(), 10);
    QCOMPARE(Tabelle->cellAt(9, 9)->text(QAccessible::Name), QStringLiteral("leer"));
    // Mit Matrix die Zeilen und Spalten der sechs Knoten.
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_Adjazenzmatrix")->trigger();
    QCOMPARE(Tabelle->rowCount(), 6);
    QCOMPARE(Tabelle->columnCount(), 6);
    QCOMPARE(T->childCount(), 49);
    QVERIFY(Tabelle->cellAt(6, 6) == nullptr);
    QStringList Koepfe;
    for (int s = 0; s < 6; ++s)
      Koepfe << Tabelle->columnDescription(s);
    QCOMPARE(Koepfe, (QStringList{"A", "B", "C", "D", "E", "F"}));
    QAccessibleInterface* BC = Tabelle->cellAt(1, 2);
    QCOMPARE(BC->text(QAccessible::Name), QString::fromUtf8("B–C: 1"));
    QAccessibleTableCellInterface* Zelle = BC->tableCellInterface();
    QCOMPARE(Zelle->rowIndex(), 1);
    QCOMPARE(Zelle->columnIndex(), 2);
    QCOMPARE(Zelle->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("C"));
    QCOMPARE(Zelle->columnHeaderCells().value(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(Zelle->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("B"));
    QCOMPARE(Zelle->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    QCOMPARE(Tabelle->cellAt(5, 5)->text(QAccessible::Name), QString::fromUtf8("F–F: 0"));
    for (int i = 0; i < T->childCount(); ++i)
      QCOMPARE(T->indexOfChild(T->child(i)), i);

    // Die Tastatur: Tab setzt in die erste Zelle, Pfeile bewegen, nie auf die Köpfe.
    Gesagt.clear();
    G->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(G->hasFocus());
    const auto Zellfokus = [T] {
      QAccessibleInterface* F = T->focusChild();
      return F != nullptr && F->state().focused ? F->text(QAccessible::Name) : QString();
    };
    QCOMPARE(Zellfokus(), QString::fromUtf8("A–A: 0"));
    QTest::keyClick(G, Qt::Key_Right);
    QCOMPARE(Zellfokus(), QString::fromUtf8("A–B: 1"));
    QTest::keyClick(G, Qt::Key_Up);
    QTest::keyClick(G, Qt::Key_Left);
    QTest::keyClick(G, Qt::Key_Left);
    QCOMPARE(G->currentIndex().row(), 1);
    QCOMPARE(G->currentIndex().column(), 1);
    QCOMPARE(T->focusChild()->text(QAccessible::Name), QString::fromUtf8("A–A: 0"));
    // Hinter dem letzten Knoten ist Schluss.
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(G, Qt::Key_Down);
      QTest::keyClick(G, Qt::Key_Right);
    }
    QCOMPARE(Zellfokus(), QString::fromUtf8("F–F: 0"));
    // Eine kleinere Matrix schneidet die Tabelle und holt den Fokus herein.
    Setze(QStringLiteral("A\nB"), QStringLiteral("AB"));
    Befehl("MI_Adjazenzmatrix")->trigger();
    QCOMPARE(Tabelle->rowCount(), 2);
    QCOMPARE(Zellfokus(), QString::fromUtf8("B–B: 0"));
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_Adjazenzmatrix")->trigger();
    G->setFocus(Qt::TabFocusReason);

    // Veraltet: im Namen, lesbar, erreichbar.
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AF"));
    QVERIFY(G->Veraltet());
    QCOMPARE(T->text(QAccessible::Name), QStringLiteral("Adjazenzmatrix, veraltet"));
    QVERIFY(T->text(QAccessible::Description).contains(QString::fromUtf8("früheren Stand")));
    QVERIFY(!T->state().disabled);
    QVERIFY(G->hasFocus());
  }

  // Ein neuer Hinweis unter dem Bild wird einmal angesagt, wenn das Tippen ruht; ein Hinweis,
  // der bleibt, nicht wieder, und einer, der vorher wieder verschwindet, gar nicht.
  void hinweiseWerdenEinmalAngesagt() {
    Setze(BeispielKnotentext, BeispielKantentext);
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AX"));
    QVERIFY(Ansagen().isEmpty());  // noch nicht: das Tippen ruht erst kurz darauf
    QTRY_COMPARE(Ansagen().size(), 1);
    QVERIFY2(Ansagen().first().startsWith(QStringLiteral("Hinweis: Zeile 12")),
             qPrintable(Ansagen().first()));
    QVERIFY(Ansagen().first().contains(QStringLiteral("X")));
    Fenster->M_Knoten->appendPlainText(QStringLiteral("G"));
    QTest::qWait(TGraphbild::Hinweispause + 200);
    QVERIFY2(Ansagen().size() == 1, qPrintable(Ansagen().join(QLatin1Char('\n'))));
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AY"));
    Fenster->M_Kanten->undo();
    QTest::qWait(TGraphbild::Hinweispause + 200);
    QCOMPARE(Ansagen().size(), 1);
    Fenster->M_Kanten->appendPlainText(QStringLiteral("AZ"));
    QTRY_COMPARE(Ansagen().size(), 2);
    QVERIFY(Ansagen().last().contains(QStringLiteral("Z")));
    QVERIFY(!Ansagen().last().contains(QStringLiteral("X")));
    // Sind die Listen wieder in Ordnung, steht kein alter Hinweis mehr in der Ansage, die ein
    // Bildschirmleser beim Umsehen fände.
    auto* Hinweisansage = Fenster->findChild<TAnsage*>(QStringLiteral("Hinweisansage"));
    QVERIFY(Hinweisansage);
    QAccessibleInterface* H = QAccessible::queryAccessibleInterface(Hinweisansage);
    QVERIFY(H->text(QAccessible::Name).contains(QStringLiteral("Z")));
    Setze(BeispielKnotentext, BeispielKantentext);
    QCOMPARE(H->text(QAccessible::Name), QString());
    QCOMPARE(Ansagen().size(), 2);
  }

  // Jeder Knopf und jedes Feld der Übungsleiste hat einen Namen, auch der Knopf, der das Feld
  // des Zugs leert.
  void uebungsleisteHatNamen() {
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_Ueben_eulerkreis")->trigger();
    TUebungsleiste* L = Fenster->Uebung->Leiste;
    L->ED_Zug->setText(QStringLiteral("AB"));
    int Knoepfe = 0;
    for (QWidget* W : L->findChildren<QWidget*>()) {
      // Das Feld im Zahlenfeld spricht mit dessen Namen.
      if (!W->isVisibleTo(L) || qobject_cast<QScrollBar*>(W) != nullptr ||
          qobject_cast<QAbstractSpinBox*>(W->parentWidget()) != nullptr)
        continue;
      if (qobject_cast<QAbstractButton*>(W) == nullptr && qobject_cast<QLineEdit*>(W) == nullptr &&
          qobject_cast<QAbstractSpinBox*>(W) == nullptr)
        continue;
      QVERIFY2(!QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name).isEmpty(),
               qPrintable(W->metaObject()->className() + QStringLiteral(" ") + W->objectName()));
      ++Knoepfe;
    }
    QVERIFY(Knoepfe >= 7);
    // Tab führt zu Zählerstand und Rückmeldung; verschwindet die Rückmeldung (ein Tipp ersetzt
    // sie), bleibt der Fokus in der Leiste.
    L->ED_Zug->setText(QStringLiteral("AB"));
    QTest::keyClick(L->ED_Zug, Qt::Key_Return);
    L->LB_Rueckmeldung->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(L->LB_Rueckmeldung->hasFocus());
    QTest::keyClick(Fenster.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(L->LB_Rueckmeldung->text().startsWith(QStringLiteral("Tipp: ")));
    QVERIFY2(L->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
    auto* Leeren = L->ED_Zug->findChild<QToolButton*>();
    QVERIFY(Leeren);
    QCOMPARE(QAccessible::queryAccessibleInterface(Leeren)->text(QAccessible::Name),
             QStringLiteral("Zug löschen"));
  }

  // Ein Weg in der Meldung klingt als Knotenfolge, Baumkanten als Paare; der Text der Meldung
  // bleibt, wie er war.
  void ergebnisWirdVerstaendlichGesprochen_data() {
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Gesprochen");
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis"
                                << "AE-EF-FD-DA-AD-"
                                << "A, E, F, D, A, D";
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche"
                                 << "AB, BC, CD, DE, "
                                 << "A B, B C, C D, D E";
  }
  void ergebnisWirdVerstaendlichGesprochen() {
    QFETCH(QString, Befehl);
    QFETCH(QString, Text);
    QFETCH(QString, Gesprochen);
    Setze(BeispielKnotentext, BeispielKantentext);
    Fenster->M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE"));
    Fenster->M_Kanten->setPlainText(Befehl == QLatin1String("MI_FindeEulerkreis")
                                        ? QStringLiteral("AE\nEF\nFD\nDA\nAD\nDA")
                                        : QStringLiteral("AB\nAC\nAD\nBC\nBD\nCD\nCE\nDE"));
    this->Befehl(Befehl)->trigger();
    // Der Streifen über dem Bild zeigt die Kurzform und sagt die verständliche an.
    const TErgebnisleiste* Leiste = Fenster->PB_Graph->Ergebnistext();
    QTRY_VERIFY(!Leiste->Ansage()->Wartet());
    const QString Angesagt = Leiste->Ansage()->Gesagt();
    if (Befehl == QLatin1String("MI_FindeEulerkreis")) {
      QCOMPARE(Angesagt.count(QLatin1Char(',')), 6);
      QVERIFY(!Ergebnis().contains(QStringLiteral(", ")));
    } else {
      QCOMPARE(Ergebnis(), Text);
      QCOMPARE(Angesagt, Gesprochen);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Leiste->LB_Ergebnis)->text(QAccessible::Name),
             Ergebnis());
  }

  // Der Fokus ist überall zu sehen: ein Rahmen von 2 Pixeln außen um das Element, der gegen
  // Fenster und Feld mindestens 3:1 hat.
  void fokusIstUeberallZuSehen_data() {
    QTest::addColumn<QString>("Name");
    for (const char* N : {"M_Knoten", "M_Kanten", "SG_Matrix", "Zeichenflaeche", "CB_Start",
                          "CB_Ziel", "Schrittleiste", "SL_Schritt", "SL_Tempo", "LB_Schritttext"})
      QTest::newRow(N) << N;
  }
  void fokusIstUeberallZuSehen() {
    QFETCH(QString, Name);
    Setze(BeispielKnotentext, BeispielKantentext);
    Befehl("MI_FindeEulerkreis")->trigger();
    auto* W = Fenster->findChild<QWidget*>(Name);
    QVERIFY(W);
    QVERIFY(W->focusPolicy() & Qt::TabFocus);
    W->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(W->hasFocus());
    auto* Rahmen = Fenster->findChild<TFokusrahmen*>();
    QVERIFY(Rahmen);
    QTRY_VERIFY(Rahmen->isVisible());
    QCOMPARE(Rahmen->Ziel(), W);
    const QRect Innen(W->mapTo(Fenster.get(), QPoint(0, 0)), W->size());
    const int Rand = TFokusrahmen::Luecke + TFokusrahmen::Breite;
    QCOMPARE(Rahmen->geometry(), Innen.adjusted(-Rand, -Rand, Rand, Rand));
    const QImage Aufnahme = Fenster->grab().toImage();
    const qreal Dichte = Aufnahme.devicePixelRatio();
    const QColor Fenstergrund = Fenster->palette().color(QPalette::Window);
    const QColor Feldgrund = Fenster->palette().color(QPalette::Base);
    // Die Mitte jeder Seite, im äußeren der beiden Pixel.
    const QRect R = Rahmen->geometry();
    for (const QPoint P : {QPoint(R.center().x(), R.top()), QPoint(R.center().x(), R.bottom()),
                           QPoint(R.left(), R.center().y()), QPoint(R.right(), R.center().y())}) {
      const QColor F = Aufnahme.pixelColor((P * Dichte));
      QVERIFY2(Kontrast(F, Fenstergrund) >= 3 && Kontrast(F, Feldgrund) >= 3,
               qPrintable(QStringLiteral("%1 bei %2,%3: %4:1 und %5:1")
                              .arg(F.name())
                              .arg(P.x())
                              .arg(P.y())
                              .arg(Kontrast(F, Fenstergrund))
                              .arg(Kontrast(F, Feldgrund))));
    }
    // Das Gitter zeigt dazu die Zelle mit dem Fokus.
    if (Name == QLatin1String("SG_Matrix")) {
      TGitter* G = Fenster->SG_Matrix;
      const QRect Zelle = G->visualRect(G->currentIndex());
      const QImage Gitter = G->viewport()->grab().toImage();
      const QColor F = Gitter.pixelColor(QPoint(Zelle.center().x(), Zelle.top()) * Dichte);
      QVERIFY2(Kontrast(F, G->palette().color(QPalette::Base)) >= 3, qPrintable(F.name()));
    }
  }

  // Anleitungen sind kein gesperrter Text: der leere Schritttext und der Platzhalter im Feld des
  // Zugs ("etwa C oder D 5 C") mit mindestens 4,5:1 gegen ihren Grund, gemessen an den gezeichneten
  // Pixeln, im hellen wie im dunklen Stil; gedämpft, also schwächer als gewöhnliche Schrift.
  void anleitungenMitKontrast_data() {
    QTest::addColumn<bool>("Dunkel");
    QTest::newRow("hell") << false;
    QTest::newRow("dunkel") << true;
  }
  void anleitungenMitKontrast() {
    QFETCH(bool, Dunkel);
    if (Dunkel) {
      QPalette P = Fenster->palette();
      for (const auto& [Rolle, Farbe] : {std::pair{QPalette::Window, QColor("#353535")},
                                         {QPalette::Base, QColor("#2a2a2a")},
                                         {QPalette::WindowText, QColor("#ffffff")},
                                         {QPalette::Text, QColor("#ffffff")}})
        P.setColor(Rolle, Farbe);
      Fenster->setPalette(P);
    }
    Befehl("MI_Ueben_dijkstra")->trigger();
    Fenster->M_Knoten->setFocus();  // keine blinkende Schreibmarke im Feld
    auto* Schritttext = Fenster->findChild<QLabel*>(QStringLiteral("LB_Schritttext"));
    QLineEdit* Zug = Fenster->Uebung->Leiste->ED_Zug;
    QVERIFY(Schritttext->text().startsWith(QStringLiteral("Keine Schritte.")));
    QVERIFY(Schritttext->isEnabled());
    QCOMPARE(Zug->placeholderText(), QStringLiteral("etwa C oder D 5 C"));
    QVERIFY(Zug->text().isEmpty());
    for (const auto& [W, Schrift, Grund] :
         {std::tuple{static_cast<QWidget*>(Schritttext), QPalette::WindowText, QPalette::Window},
          {static_cast<QWidget*>(Zug), QPalette::Text, QPalette::Base}}) {
      const QImage Bild = W->grab(W->rect().adjusted(4, 4, -4, -4)).toImage();
      const QColor Hinten = W->palette().color(Grund);
      double Staerkster = 0;
      for (int y = 0; y < Bild.height(); ++y) {
        for (int x = 0; x < Bild.width(); ++x)
          Staerkster = std::max(Staerkster, Kontrast(Bild.pixelColor(x, y), Hinten));
      }
      QVERIFY2(Staerkster >= 4.5 && Staerkster < Kontrast(W->palette().color(Schrift), Hinten),
               qPrintable(QStringLiteral("%1: %2:1").arg(W->objectName()).arg(Staerkster)));
    }
  }

  // Die Farben, die das Fenster dazu nimmt, für helle, dunkle und seltsame Paletten: der
  // Fokus mit 4,5:1 gegen Fenster und Feld, die veraltete Matrix mit 4,5:1 gegen ihren Grund.
  void kontrastDerFensterfarben_data() {
    QTest::addColumn<QColor>("Fenstergrund");
    QTest::addColumn<QColor>("Feldgrund");
    QTest::addColumn<QColor>("Text");
    QTest::addColumn<QColor>("Hervorhebung");
    QTest::newRow("Fusion hell") << QColor("#efefef") << QColor("#ffffff") << QColor("#000000")
                                 << QColor("#308cc6");
    QTest::newRow("dunkel") << QColor("#353535") << QColor("#2a2a2a") << QColor("#ffffff")
                            << QColor("#2a82da");
    QTest::newRow("gelbe Hervorhebung")
        << QColor("#ffffff") << QColor("#ffffff") << QColor("#202020") << QColor("#ffff00");
    QTest::newRow("hoher Kontrast")
        << QColor("#000000") << QColor("#000000") << QColor("#ffffff") << QColor("#00ffff");
  }
  void kontrastDerFensterfarben() {
    QFETCH(QColor, Fenstergrund);
    QFETCH(QColor, Feldgrund);
    QFETCH(QColor, Text);
    QFETCH(QColor, Hervorhebung);
    QPalette P;
    P.setColor(QPalette::Window, Fenstergrund);
    P.setColor(QPalette::Base, Feldgrund);
    P.setColor(QPalette::WindowText, Text);
    P.setColor(QPalette::Text, Text);
    P.setColor(QPalette::Highlight, Hervorhebung);
    const QColor Fokus = Fokusfarbe(P);
    QVERIFY(Kontrast(Fokus, Fenstergrund) >= 4.5);
    QVERIFY(Kontrast(Fokus, Feldgrund) >= 4.5);
    const QColor Alt = Gedaempft(Text, Feldgrund);
    QVERIFY(Alt != Text);
    QVERIFY(Kontrast(Alt, Feldgrund) >= 4.5);
    QVERIFY(Kontrast(Alt, Feldgrund) < Kontrast(Text, Feldgrund));
    qInfo("%s: Fokus %s %.2f:1 gegen Fenster, %.2f:1 gegen Feld; veraltet %s %.2f:1",
          QTest::currentDataTag(), qPrintable(Fokus.name()), Kontrast(Fokus, Fenstergrund),
          Kontrast(Fokus, Feldgrund), qPrintable(Alt.name()), Kontrast(Alt, Feldgrund));
  }
};

QTEST_MAIN(ZugangTest)
#include "ZugangTest.moc"
