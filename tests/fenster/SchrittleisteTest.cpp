#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "Graphen.h"
#include "PruefAnzeige.h"
#include "analysen/Analyse.h"
#include "qt/Ansage.h"
#include "qt/Meldungstext.h"
#include "qt/Schrittleiste.h"

namespace {

const QStringList FuenfTexte{"Eins", "Zwei", "Drei", "Vier", "Fünf"};

}  // namespace

class SchrittleisteTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TSchrittleiste> Leiste;

  template <class T>
  T* Teil(const char* Name) {
    auto* W = Leiste->findChild<T*>(QLatin1String(Name));
    if (W == nullptr) qFatal("kein Teil %s", Name);
    return W;
  }
  QString Text() { return Teil<QLabel>("LB_Schritttext")->text(); }

 private slots:
  void initTestCase() { UnterdrueckePlattformhinweise(); }
  void cleanupTestCase() { StellePlattformhinweiseWieder(); }
  void init() {
    Leiste = std::make_unique<TSchrittleiste>();
    Leiste->show();
  }
  void cleanup() { Leiste.reset(); }

  void ohneSchritteGesperrt() {
    QSignalSpy Gewaehlt(Leiste.get(), &TSchrittleiste::SchrittGewaehlt);
    QCOMPARE(Leiste->Aktuell(), -1);
    for (const char* Name : {"SB_Anfang", "SB_Zurueck", "SB_Abspielen", "SB_Vor", "SB_Ende"})
      QVERIFY2(!Teil<QToolButton>(Name)->isEnabled(), Name);
    QVERIFY(!Teil<QSlider>("SL_Schritt")->isEnabled());
    QVERIFY(Text().startsWith(QStringLiteral("Keine Schritte")));
    QTest::keyClick(Leiste.get(), Qt::Key_Space);
    QTest::keyClick(Leiste.get(), Qt::Key_Home);
    QVERIFY(!Leiste->Spielt());
    QCOMPARE(Gewaehlt.count(), 0);
  }

  // Nach Setze steht die Leiste am Ende (das Bild zeigt zuerst das Ergebnis), ohne Signal.
  void setzeWaehltDenLetzten() {
    QSignalSpy Gewaehlt(Leiste.get(), &TSchrittleiste::SchrittGewaehlt);
    Leiste->Setze(FuenfTexte);
    QCOMPARE(Leiste->Anzahl(), 5);
    QCOMPARE(Leiste->Aktuell(), 4);
    QCOMPARE(Text(), QStringLiteral("Fünf"));
    QCOMPARE(Teil<QLabel>("LB_Nummer")->text(), QStringLiteral("Schritt 5 von 5"));
    // Der Regler zählt wie die Nummer ab 1.
    QCOMPARE(Teil<QSlider>("SL_Schritt")->minimum(), 1);
    QCOMPARE(Teil<QSlider>("SL_Schritt")->maximum(), 5);
    QCOMPARE(Teil<QSlider>("SL_Schritt")->value(), 5);
    QVERIFY(!Teil<QToolButton>("SB_Vor")->isEnabled());
    QVERIFY(Teil<QToolButton>("SB_Zurueck")->isEnabled());
    QCOMPARE(Gewaehlt.count(), 0);
    // Ein Knotenname wie <b> bleibt Text.
    Leiste->Setze(QStringList{"Von <b> über <b>& nach &"});
    QCOMPARE(Teil<QLabel>("LB_Schritttext")->textFormat(), Qt::PlainText);
    Leiste->Leeren();
    QCOMPARE(Leiste->Aktuell(), -1);
  }

  // Jede Bedienung führt zum erwarteten Schritt; ein Signal nur, wenn er wechselt.
  void bedienen_data() {
    QTest::addColumn<QStringList>("Folge");
    QTest::addColumn<QList<int>>("Signale");
    QTest::newRow("Pos1, rechts, rechts")
        << QStringList{"Pos1", "Rechts", "Rechts"} << QList<int>{0, 1, 2};
    QTest::newRow("links am Ende") << QStringList{"Links", "Links"} << QList<int>{3, 2};
    QTest::newRow("rechts am Ende bleibt") << QStringList{"Rechts", "Ende"} << QList<int>{};
    QTest::newRow("links am Anfang bleibt")
        << QStringList{"Pos1", "Links", "Knopf SB_Zurueck"} << QList<int>{0};
    QTest::newRow("Knöpfe") << QStringList{"Knopf SB_Anfang", "Knopf SB_Vor", "Knopf SB_Ende"}
                            << QList<int>{0, 1, 4};
    // Der Regler zählt ab 1: Stellung 3 ist der dritte Schritt (Index 2).
    QTest::newRow("Regler") << QStringList{"Regler 3", "Regler 3", "Regler 1"} << QList<int>{2, 0};
    // Mit Strg gehören die Pfeile anderen, etwa dem Menü.
    QTest::newRow("Strg+Pfeil nicht") << QStringList{"Strg+Links"} << QList<int>{};
  }
  void bedienen() {
    QFETCH(QStringList, Folge);
    QFETCH(QList<int>, Signale);
    Leiste->Setze(FuenfTexte);
    QSignalSpy Gewaehlt(Leiste.get(), &TSchrittleiste::SchrittGewaehlt);
    for (const QString& Schritt : Folge) {
      if (Schritt.startsWith(QLatin1String("Knopf "))) {
        Teil<QToolButton>(Schritt.mid(6).toLatin1().constData())->click();
      } else if (Schritt.startsWith(QLatin1String("Regler "))) {
        Teil<QSlider>("SL_Schritt")->setValue(Schritt.mid(7).toInt());
      } else if (Schritt == QLatin1String("Strg+Links")) {
        QTest::keyClick(Leiste.get(), Qt::Key_Left, Qt::ControlModifier);
      } else {
        const Qt::Key Taste = Schritt == QLatin1String("Pos1")    ? Qt::Key_Home
                              : Schritt == QLatin1String("Ende")  ? Qt::Key_End
                              : Schritt == QLatin1String("Links") ? Qt::Key_Left
                                                                  : Qt::Key_Right;
        QTest::keyClick(Leiste.get(), Taste);
      }
    }
    QList<int> Gesendet;
    for (const QList<QVariant>& Signal : Gewaehlt)
      Gesendet << Signal.at(0).toInt();
    QCOMPARE(Gesendet, Signale);
    const int Erwartet = Signale.isEmpty() ? 4 : Signale.last();
    QCOMPARE(Leiste->Aktuell(), Erwartet);
    QCOMPARE(Text(), FuenfTexte.at(Erwartet));
    QCOMPARE(Teil<QSlider>("SL_Schritt")->value(), Erwartet + 1);
  }

  // Abspielen beginnt am Ende wieder vorn, geht Schritt für Schritt und hält am letzten an.
  void abspielen() {
    Leiste->Setze(FuenfTexte);
    Leiste->SetzeTempo(TSchrittleiste::Tempostufen() - 1);
    QSignalSpy Gewaehlt(Leiste.get(), &TSchrittleiste::SchrittGewaehlt);
    QTest::keyClick(Leiste.get(), Qt::Key_Space);
    QVERIFY(Leiste->Spielt());
    QVERIFY(Teil<QToolButton>("SB_Abspielen")->isChecked());
    // Ein Umschalter: der Name bleibt, der Knopf ist gedrückt; Text und Tooltip sagen, was ein
    // Klick jetzt tut.
    QCOMPARE(Teil<QToolButton>("SB_Abspielen")->accessibleName(), QStringLiteral("Abspielen"));
    QCOMPARE(Teil<QToolButton>("SB_Abspielen")->text(), QStringLiteral("Anhalten"));
    QTRY_VERIFY_WITH_TIMEOUT(!Leiste->Spielt(), 5000);
    QList<int> Gesendet;
    for (const QList<QVariant>& Signal : Gewaehlt)
      Gesendet << Signal.at(0).toInt();
    QCOMPARE(Gesendet, (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(!Teil<QToolButton>("SB_Abspielen")->isChecked());

    // Anhalten mitten drin, und neue Schritte halten ein Abspielen an.
    Leiste->SetzeTempo(0);
    Leiste->ZumAnfang();
    Teil<QToolButton>("SB_Abspielen")->click();
    QVERIFY(Leiste->Spielt());
    QTest::keyClick(Leiste.get(), Qt::Key_Space);
    QVERIFY(!Leiste->Spielt());
    QCOMPARE(Leiste->Aktuell(), 0);
    Leiste->Abspielen();
    Leiste->Setze(QStringList{"A", "B"});
    QVERIFY(!Leiste->Spielt());
    QCOMPARE(Leiste->Aktuell(), 1);
  }

  // Die Sinnbilder folgen den Farben (etwa einem dunklen Schema), werden aber nicht bei jedem
  // Schritt neu gezeichnet; Abspielen und Anhalten tauschen nur das eine Sinnbild.
  void sinnbilder() {
    Leiste->Setze(FuenfTexte);
    auto* Vor = Teil<QToolButton>("SB_Vor");
    auto* Spiel = Teil<QToolButton>("SB_Abspielen");
    const qint64 VorBild = Vor->icon().cacheKey();
    const qint64 SpielBild = Spiel->icon().cacheKey();
    Leiste->ZumAnfang();
    Leiste->Vor();
    QCOMPARE(Vor->icon().cacheKey(), VorBild);
    Leiste->Abspielen();
    QVERIFY(Spiel->icon().cacheKey() != SpielBild);
    Leiste->Anhalten();
    QCOMPARE(Spiel->icon().cacheKey(), SpielBild);

    QPalette Farben = Leiste->palette();
    Farben.setColor(QPalette::ButtonText, QColor(255, 255, 0));
    Leiste->setPalette(Farben);
    QVERIFY(Vor->icon().cacheKey() != VorBild);
    // Die deckendsten Punkte des Sinnbilds tragen die neue Textfarbe.
    const QImage Bild = Vor->icon().pixmap(QSize(24, 24)).toImage();
    QColor Deckend(Qt::transparent);
    for (int y = 0; y < Bild.height(); ++y) {
      for (int x = 0; x < Bild.width(); ++x) {
        const QColor P = Bild.pixelColor(x, y);
        if (P.alpha() > Deckend.alpha()) Deckend = P;
      }
    }
    QCOMPARE(Deckend.alpha(), 255);
    QCOMPARE(Deckend.rgb(), QColor(255, 255, 0).rgb());
  }

  void tempo() {
    auto* Regler = Teil<QSlider>("SL_Tempo");
    QCOMPARE(Regler->maximum(), TSchrittleiste::Tempostufen() - 1);
    int Vorher = Leiste->Intervall();
    for (int Stufe = Regler->value() + 1; Stufe <= Regler->maximum(); ++Stufe) {
      Regler->setValue(Stufe);
      QCOMPARE(Leiste->Tempo(), Stufe);
      QVERIFY(Leiste->Intervall() < Vorher);  // schneller heißt kürzerer Abstand
      Vorher = Leiste->Intervall();
    }
    Leiste->SetzeTempo(99);
    QCOMPARE(Leiste->Tempo(), Regler->maximum());
    QVERIFY(Teil<QLabel>("LB_Tempo")->text().startsWith(QStringLiteral("Tempo: ")));
  }

  // Hat das Bild den Fokus, bedienen seine Tasten die Leiste; andere Tasten bleiben ihm.
  void tastenDerFlaeche() {
    QWidget Fenster;
    auto* Flaeche = new QLineEdit(&Fenster);
    Fenster.show();
    Flaeche->setFocus();
    Leiste->Setze(FuenfTexte);
    Leiste->BeobachteTasten(Flaeche);
    QTest::keyClick(Flaeche, Qt::Key_Home);
    QCOMPARE(Leiste->Aktuell(), 0);
    QTest::keyClick(Flaeche, Qt::Key_Right);
    QCOMPARE(Leiste->Aktuell(), 1);
    QTest::keyClick(Flaeche, Qt::Key_End);
    QCOMPARE(Leiste->Aktuell(), 4);
    QTest::keyClicks(Flaeche, QStringLiteral("ab"));
    QCOMPARE(Flaeche->text(), QStringLiteral("ab"));
    // Ohne Schritte gehören auch die Pfeile wieder der Fläche.
    Leiste->Leeren();
    QTest::keyClick(Flaeche, Qt::Key_Space);
    QCOMPARE(Flaeche->text(), QStringLiteral("ab "));
  }

  // Die Schritte des Kerns: Texte über Meldungstext, der letzte ist die Begründung.
  void schritteDesKerns() {
    TGraph G;
    G.AnzKnoten = 2;
    G.Knoten[1] = 'A';
    G.Knoten[2] = 'B';
    G.AnzKanten = 1;
    G.Kanten[1] = TKante{'A', 'B'};
    const TAnalyseergebnis E = AnalysiereSchrittweise(G, TArt("eulerweg"));
    Leiste->Setze(E.Schritte);
    QCOMPARE(Leiste->Anzahl(), static_cast<int>(E.Schritte.size()));
    QCOMPARE(Text(), Meldungstext(E.Begruendung));
    Leiste->ZumAnfang();
    QCOMPARE(Text(), Meldungstext(E.Schritte.front().Text));
  }

  // Für Bildschirmleser: Abspielen ist ein Umschalter (kein Ankreuzfeld), das Tempo liest
  // sich als Schritte je Sekunde, der Satz und die Nummer sind Text, wie sie dastehen.
  void sprichtWieDerBildschirm() {
    Leiste->Setze(FuenfTexte);
    QAccessibleInterface* Spiel =
        QAccessible::queryAccessibleInterface(Teil<QToolButton>("SB_Abspielen"));
    QCOMPARE(Spiel->role(), QAccessible::PushButton);
    QVERIFY(Spiel->state().checkable);
    QVERIFY(!Spiel->state().checked);
    QCOMPARE(Spiel->text(QAccessible::Name), QStringLiteral("Abspielen"));
    Spiel->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(Leiste->Spielt());
    QVERIFY(Spiel->state().checked);
    QCOMPARE(Spiel->text(QAccessible::Name), QStringLiteral("Abspielen"));
    Leiste->Anhalten();
    QVERIFY(!Spiel->state().checked);

    QAccessibleInterface* Tempo = QAccessible::queryAccessibleInterface(Teil<QSlider>("SL_Tempo"));
    QAccessibleValueInterface* Wert = Tempo->valueInterface();
    QVERIFY(Wert != nullptr);
    const QStringList Erwartet{"1 Schritt in 2 Sekunden", "1 Schritt pro Sekunde",
                               "2 Schritte pro Sekunde", "4 Schritte pro Sekunde",
                               "10 Schritte pro Sekunde"};
    const QList<double> Zahlen{0.5, 1, 2, 4, 10};
    for (int Stufe = 0; Stufe < TSchrittleiste::Tempostufen(); ++Stufe) {
      Leiste->SetzeTempo(Stufe);
      QCOMPARE(Tempo->text(QAccessible::Value), Erwartet.at(Stufe));
      QCOMPARE(Wert->currentValue().toDouble(), Zahlen.at(Stufe));
      QCOMPARE(1000.0 / Leiste->Intervall(), Zahlen.at(Stufe));
    }
    QCOMPARE(Wert->minimumValue().toDouble(), 0.5);
    QCOMPARE(Wert->maximumValue().toDouble(), 10.0);
    // Ein Bildschirmleser stellt das Tempo in Schritten je Sekunde ein, auch zwischen Stufen.
    Wert->setCurrentValue(2.2);
    QCOMPARE(1000.0 / Leiste->Intervall(), 2.0);

    Leiste->ZumAnfang();
    Leiste->Vor();
    auto* Satz = Teil<QLabel>("LB_Schritttext");
    QAccessibleInterface* Text = QAccessible::queryAccessibleInterface(Satz);
    QCOMPARE(Text->text(QAccessible::Name), QStringLiteral("Zwei"));
    QVERIFY(Text->textInterface() != nullptr);
    QCOMPARE(Text->textInterface()->characterCount(), 4);
    QCOMPARE(Text->textInterface()->text(1, 3), QStringLiteral("we"));
    Text->textInterface()->setSelection(0, 1, 4);
    QCOMPARE(Satz->selectedText(), QStringLiteral("wei"));
    QVERIFY(Satz->focusPolicy() & Qt::TabFocus);  // mit der Tastatur erreichbar
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Teil<QLabel>("LB_Nummer"))->text(QAccessible::Name),
        QStringLiteral("Schritt 2 von 5"));
    QAccessibleInterface* Regler =
        QAccessible::queryAccessibleInterface(Teil<QSlider>("SL_Schritt"));
    QCOMPARE(Regler->text(QAccessible::Value), QStringLiteral("Schritt 2 von 5"));
    QCOMPARE(Regler->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(Regler->valueInterface()->minimumValue().toInt(), 1);
    Regler->valueInterface()->setCurrentValue(4);
    QCOMPARE(Leiste->Aktuell(), 3);
  }

  // Gewählte Schritte werden angesagt, Setze allein nicht; die Ansage sagt Nummer und Satz.
  void ansagen() {
    auto* Ansage = Leiste->findChild<TAnsage*>();
    QVERIFY(Ansage);
    QSignalSpy Gesagt(Ansage, &TAnsage::Angesagt);
    Leiste->Setze(FuenfTexte);
    QTest::qWait(20);
    QCOMPARE(Gesagt.count(), 0);
    QTest::keyClick(Leiste.get(), Qt::Key_Home);
    QTRY_COMPARE(Gesagt.count(), 1);
    QCOMPARE(Gesagt.last().at(0).toString(), QStringLiteral("Schritt 1 von 5: Eins"));
    // Zwei Schritte in einer Runde: nur der letzte.
    Leiste->Vor();
    Leiste->Vor();
    QTRY_COMPARE(Gesagt.count(), 2);
    QTest::qWait(20);
    QCOMPARE(Gesagt.count(), 2);
    QCOMPARE(Gesagt.last().at(0).toString(), QStringLiteral("Schritt 3 von 5: Drei"));
    // Das Tempo sagt sich an, wenn der Benutzer es ändert.
    Teil<QSlider>("SL_Tempo")->setFocus();
    QTest::keyClick(Teil<QSlider>("SL_Tempo"), Qt::Key_Right);
    QTRY_COMPARE(Gesagt.count(), 3);
    QCOMPARE(Gesagt.last().at(0).toString(), QStringLiteral("2 Schritte pro Sekunde"));
  }

  void namenFuerBedienhilfen() {
    // Der Name, wie ein Bildschirmleser ihn erfährt; die Ansage heißt erst nach der ersten
    // Ansage etwas.
    for (QWidget* W : Leiste->findChildren<QWidget*>()) {
      QVERIFY2(!W->objectName().isEmpty(), W->metaObject()->className());
      QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(W);
      QVERIFY(Zugang != nullptr);
      if (Zugang->role() == QAccessible::Notification) continue;
      QVERIFY2(!Zugang->text(QAccessible::Name).isEmpty() || qobject_cast<QLabel*>(W) != nullptr,
               qPrintable(W->objectName()));
    }
    QVERIFY(!Leiste->accessibleName().isEmpty());
  }
};

QTEST_MAIN(SchrittleisteTest)
#include "SchrittleisteTest.moc"
