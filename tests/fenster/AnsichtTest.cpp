#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <memory>

#include "Fensterprobe.h"
#include "qt/Bildmaler.h"
#include "qt/Sprache.h"
#include "qt/Uebungsleiste.h"

Q_DECLARE_METATYPE(TSprache)

namespace {

QString Bezeichnung(const QWidget* W) {
  const QString Name =
      W->objectName().isEmpty() ? QLatin1String(W->metaObject()->className()) : W->objectName();
  const QWidget* Eltern = W->parentWidget();
  return Eltern && !Eltern->objectName().isEmpty() ? Eltern->objectName() + '/' + Name : Name;
}

// Ob der Text eines Teils ganz Platz hat: Beschriftungen, Knöpfe, die Wahl in einem Klappfeld,
// die Köpfe einer Tabelle.
QString Gekuerzt(const QWidget* W) {
  const auto Zu = [W](const QString& Was, int Hat, int Braucht) {
    return Hat >= Braucht ? QString()
                          : QStringLiteral("%1 %2: %3 statt %4 px")
                                .arg(Bezeichnung(W), Was)
                                .arg(Hat)
                                .arg(Braucht);
  };
  if (const auto* L = qobject_cast<const QLabel*>(W); L != nullptr && !L->text().isEmpty()) {
    if (L->wordWrap())
      return Zu(L->text().left(20) + " hoch", L->height(), L->heightForWidth(L->width()));
    const QString Breit = Zu(L->text().left(20) + " breit", L->width(), L->sizeHint().width());
    return Breit.isEmpty() ? Zu(L->text().left(20) + " hoch", L->height(), L->sizeHint().height())
                           : Breit;
  }
  if (const auto* K = qobject_cast<const QAbstractButton*>(W); K != nullptr && !K->text().isEmpty())
    return Zu(K->text(), K->width(), K->sizeHint().width());
  if (const auto* C = qobject_cast<const QComboBox*>(W)) {
    QStyleOptionComboBox O;
    O.initFrom(C);
    const QRect Feld =
        C->style()->subControlRect(QStyle::CC_ComboBox, &O, QStyle::SC_ComboBoxEditField, C);
    return Zu(C->currentText(), Feld.width(), C->fontMetrics().horizontalAdvance(C->currentText()));
  }
  if (const auto* H = qobject_cast<const QHeaderView*>(W)) {
    for (int i = 0; i < H->count(); ++i) {
      if (H->isSectionHidden(i)) continue;
      const QString Kopf = H->model()->headerData(i, H->orientation()).toString();
      if (QString F = Zu(QStringLiteral("Kopf ") + Kopf, H->sectionSize(i), H->sectionSizeHint(i));
          !F.isEmpty())
        return F;
    }
  }
  return {};
}

// Teile in Listen und Tabellen rollen dort; ebenso alles im Inhalt des Fensters, der rollt.
bool Rollt(const QWidget* W, const QWidget* Wurzel) {
  for (const QWidget* P = W->parentWidget(); P != nullptr && P != Wurzel; P = P->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(P->parentWidget()) != nullptr) return true;
  }
  return false;
}

// Alles, was im Fenster zu sehen ist und nicht ganz: gekürzte Texte, Teile, die über ihr
// Elternteil hinausragen.
QStringList Abgeschnitten(QWidget* Wurzel) {
  QStringList Fehler;
  for (QWidget* W : Wurzel->findChildren<QWidget*>()) {
    if (!W->isVisibleTo(Wurzel) || W->isWindow()) continue;
    if (qobject_cast<QHeaderView*>(W) == nullptr && Rollt(W, Wurzel)) continue;
    if (QString F = Gekuerzt(W); !F.isEmpty()) Fehler << F;
    const QWidget* Eltern = W->parentWidget();
    const bool ImRollfeld = qobject_cast<const QAbstractScrollArea*>(Eltern->parentWidget());
    if (!ImRollfeld && !W->size().isEmpty() && !Eltern->rect().contains(W->geometry()))
      Fehler << QStringLiteral("%1 ragt hinaus").arg(Bezeichnung(W));
  }
  return Fehler;
}

}  // namespace

// Die Ansicht für den Beamer: alles zusammen größer, und die Präsentation.
class AnsichtTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  QLabel* Schritttext() const { return Fenster->findChild<QLabel*>("LB_Schritttext"); }
  static double Punkte(const QWidget* W) { return W->font().pointSizeF(); }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() { OeffneFenster(); }
  void cleanup() { SchliesseFenster(); }

  // Listen, Gitter, Schritttext und Bild wachsen um denselben Faktor; Strg+0 stellt alles
  // zurück, und der nächste Start kennt die Größe noch.
  void allesWaechstZusammen() {
    const double Liste = Punkte(Fenster->M_Knoten);
    const double Text = Punkte(Schritttext());
    const double Label = Punkte(Fenster->Label1);
    QCOMPARE(Fenster->SG_Matrix->columnWidth(3), 20);
    const double Scheibe = Flaeche()->Szene().Geo.Knotenradius;
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();  // 1,1 1,25 1,5
    QCOMPARE(Fenster->Ansicht->Faktor(), 1.5);
    QCOMPARE(Punkte(Fenster->M_Knoten), 1.5 * Liste);
    QCOMPARE(Punkte(Schritttext()), 1.5 * Text);
    QCOMPARE(Punkte(Fenster->Label1), 1.5 * Label);
    QCOMPARE(Flaeche()->Vergroesserung(), 1.5);
    QTRY_VERIFY(Fenster->SG_Matrix->columnWidth(3) >= 30);  // die Zellen mit der Schrift
    QVERIFY(Fenster->M_Knoten->minimumWidth() >= 120);
    // Das Bild zeichnet für die kleinere logische Fläche, so ist alles darin größer.
    QCOMPARE(Flaeche()->LogischeGroesse(), QSizeF(Flaeche()->size()) / 1.5);
    // Auch die Knoten selbst, nicht nur die Schrift in ihnen.
    const double Gewachsen = Flaeche()->Szene().Geo.Knotenradius * 1.5 / Scheibe;
    QVERIFY2(Gewachsen > 1.2, qPrintable(QString::number(Gewachsen)));

    Fenster = std::make_unique<TForm1>(*Anzeige);
    QCOMPARE(Fenster->Ansicht->Faktor(), 1.5);
    QCOMPARE(Punkte(Fenster->M_Knoten), 1.5 * Liste);
    Befehl("MI_Originalgroesse")->trigger();
    QCOMPARE(Punkte(Fenster->M_Knoten), Liste);
    QCOMPARE(Flaeche()->Vergroesserung(), 1.0);
    // An den Enden der Stufen ist Schluss, und der Befehl dorthin gesperrt.
    for (int i = 0; i < 20; ++i)
      Befehl("MI_Verkleinern")->trigger();
    QCOMPARE(Fenster->Ansicht->Faktor(), TAnsicht::Stufen().front());
    QVERIFY(!Befehl("MI_Verkleinern")->isEnabled());
    QVERIFY(Befehl("MI_Vergroessern")->isEnabled());
  }

  // Groß in einem schmalen Fenster überdeckt nichts einander: das Tempo rückt in eine eigene
  // Zeile, Listen und Gitter bekommen nur den Platz, den sie brauchen.
  void grossImSchmalenFenster() {
    Fenster->resize(1000, 760);
    for (int i = 0; i < 5; ++i)
      Befehl("MI_Vergroessern")->trigger();  // 2
    Befehl("MI_ExistenzEulerkreis")->trigger();
    const auto Rahmen = [this](const char* Name) {
      auto* W = Fenster->findChild<QWidget*>(QLatin1String(Name));
      return QRect(W->mapTo(Fenster.get(), QPoint(0, 0)), W->size());
    };
    QTRY_VERIFY(!Rahmen("LB_Nummer").intersects(Rahmen("LB_Tempo")));
    QVERIFY(!Rahmen("LB_Nummer").intersects(Rahmen("SL_Tempo")));
    QVERIFY(Rahmen("LB_Tempo").right() <= Fenster->width());
    QVERIFY(Fenster->SP_Links->width() <= Fenster->SP_Links->minimumSizeHint().width() + 2);
  }

  // Doppelt so groß auf einem Schirm von 1366 × 768: Nichts ist gekürzt oder abgeschnitten, in
  // Schritten und Tafel von Dijkstra wie in seiner Übung, deutsch wie englisch; das Fenster wird
  // nicht größer als der Schirm, was nicht passt, rollt.
  void zweifachNichtsAbgeschnitten_data() {
    QTest::addColumn<TSprache>("Sprache");
    QTest::addColumn<QString>("Befehl");
    for (const auto& [Sprache, Name] :
         {std::pair{TSprache::Deutsch, "deutsch"}, std::pair{TSprache::Englisch, "englisch"}}) {
      QTest::addRow("%s, Schritte", Name) << Sprache << QStringLiteral("MI_Dijkstra");
      QTest::addRow("%s, Übung", Name) << Sprache << QStringLiteral("MI_Ueben_dijkstra");
    }
  }
  void zweifachNichtsAbgeschnitten() {
    QFETCH(TSprache, Sprache);
    QFETCH(QString, Befehl);
    QVERIFY(SetzeSprache(Sprache));
    Fenster = std::make_unique<TForm1>(*Anzeige);
    const QSize Schirm(1366, 768);
    Fenster->resize(Schirm);
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    Setze(QStringLiteral("A\nB\nC\nD\nE\nF\nG"),
          QStringLiteral("AB 4,5\nAC 2\nAD 9\nBC 1\nBD 5,25\nCD 8\nCE 10\nDE 2\nDF 6\nEF "
                         "2,75\nEG 6\nFG 3"));
    for (int i = 0; i < 5; ++i)
      this->Befehl("MI_Vergroessern")->trigger();
    QCOMPARE(Fenster->Ansicht->Faktor(), 2.0);
    this->Befehl(Befehl)->trigger();
    QTest::keyClick(Flaeche(), Qt::Key_Home);
    QTest::keyClick(Flaeche(), Qt::Key_Right);
    QTest::qWait(50);
    QApplication::processEvents();
    const QStringList Fehler = Abgeschnitten(Fenster.get());
    SetzeSprache(TSprache::Deutsch);
    QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler.join(QStringLiteral("\n"))));
    QVERIFY2(Fenster->width() <= Schirm.width() && Fenster->height() <= Schirm.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(Fenster->width()).arg(Fenster->height())));
  }

  // Für den Raum füllt der Graph seine Fläche: ein breiter Stadtplan wird in der Präsentation
  // und vergrößert so groß, wie die Fläche erlaubt, nicht nur so groß wie der Kreis um die
  // Mitte. Ein gezogener Knoten bleibt dabei unter der Maus, das Bild springt nicht.
  void fuerDenRaumFuelltDerGraphSeineFlaeche() {
    Setze(QStringLiteral("A\nB\nC\nD\nE\nF\nG\n"),
          QStringLiteral("AB 2,5\nAC 2\nAD 9,75\nBC 1\nBD 5\nCD 8\nCE 2,25\nDE 2\nDF 6\nEF "
                         "2\nEG 6\nFG 3\n"));
    TLage Plan;
    const std::vector<TPunkt> Orte{{-0.95, 0},  {-0.45, -0.3}, {-0.45, 0.3}, {0.05, -0.05},
                                   {0.35, 0.3}, {0.55, -0.28}, {0.95, 0.05}};
    for (int i = 1; i <= 7; ++i)
      Plan.Setze(i, static_cast<char>('A' + i - 1), Orte[static_cast<std::size_t>(i - 1)]);
    Flaeche()->SetzeLage(Plan);
    const auto Breite = [this] {
      const TGeometrie& Geo = Flaeche()->Szene().Geo;
      double Links = 1e9;
      double Rechts = -1e9;
      for (const TKnotenort& K : Geo.Knoten) {
        Links = std::min(Links, K.Mitte.x);
        Rechts = std::max(Rechts, K.Mitte.x);
      }
      return (Rechts - Links) * Flaeche()->Vergroesserung();
    };
    const double Ueblich = Breite();
    Befehl("MI_Praesentation")->trigger();
    QApplication::processEvents();
    const double Voll = Breite();
    Flaeche()->SetzeFuellen(false);
    const double Kreis = Breite();
    Flaeche()->SetzeFuellen(true);
    QVERIFY2(Voll > 1.25 * Kreis, qPrintable(QStringLiteral("%1 %2").arg(Voll).arg(Kreis)));
    // Danach wieder wie gewohnt (das Fenster hat nur nicht ganz dieselbe Größe wie vorher).
    Befehl("MI_Praesentation")->trigger();
    QVERIFY(std::abs(Breite() - Ueblich) < 0.05 * Ueblich);
    // Vergrößert ebenso (in einem breiten Fenster, wie am Beamer); Ziehen und Loslassen ändern
    // den Maßstab nicht.
    Fenster->resize(1600, 720);
    for (int i = 0; i < 5; ++i)
      Befehl("MI_Vergroessern")->trigger();
    const double z = Flaeche()->Vergroesserung();
    const double Vergroessert = Breite();
    Flaeche()->SetzeFuellen(false);
    QVERIFY(Vergroessert > 1.25 * Breite());
    Flaeche()->SetzeFuellen(true);
    const TPunkt D = Flaeche()->Szene().Geo.Knoten.at(3).Mitte;
    const QPoint AufD = QPointF(D.x * z, D.y * z).toPoint();
    const QPoint Ziel = AufD + QPoint(20, 16);
    QTest::mousePress(Flaeche(), Qt::LeftButton, Qt::NoModifier, AufD);
    QTest::mouseMove(Flaeche(), AufD + QPoint(10, 8));
    QTest::mouseMove(Flaeche(), Ziel);
    QTest::mouseRelease(Flaeche(), Qt::LeftButton, Qt::NoModifier, Ziel);
    const TPunkt Jetzt = Flaeche()->Szene().Geo.Knoten.at(3).Mitte;
    QVERIFY(std::abs(Jetzt.x * z - Ziel.x()) < 3 && std::abs(Jetzt.y * z - Ziel.y()) < 3);
    QCOMPARE(Breite(), Vergroessert);
  }

  // Ein gemerkter Wert, der keine Stufe ist (von Hand geändert), gilt nicht.
  void unsinnigerWertGiltNicht() {
    QSettings().setValue(QStringLiteral("Ansicht/Vergroesserung"), 37.0);
    Fenster = std::make_unique<TForm1>(*Anzeige);
    QCOMPARE(Fenster->Ansicht->Faktor(), 1.0);
  }

  // Die Leiste zum Üben entsteht erst mit der ersten Übung und wächst dann mit, auch ihr
  // fetter Kopf und die Zellen ihres Gitters; vorher Vergrößertes gilt sofort.
  void uebungWaechstMit() {
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();  // 1,25
    Befehl("MI_Ueben_adjazenzmatrix")->trigger();
    auto* Leiste = Fenster->findChild<TUebungsleiste*>();
    QVERIFY(Leiste != nullptr);
    const double Kopf = Punkte(Leiste->LB_Aufgabe);
    const double Zug = Punkte(Leiste->ED_Zug);
    // Schon vergrößert wie die Listen, der Kopf um seinen eigenen Faktor größer.
    QCOMPARE(Zug, Punkte(Fenster->Label1));
    QCOMPARE(Kopf, 1.25 * Punkte(Fenster->Label1));
    QVERIFY(Leiste->LB_Aufgabe->font().bold());
    const int Zelle = Leiste->GR_Uebung->columnWidth(1);
    Befehl("MI_Vergroessern")->trigger();  // 1,5
    QCOMPARE(Punkte(Leiste->LB_Aufgabe), Kopf * 1.5 / 1.25);
    QCOMPARE(Punkte(Leiste->ED_Zug), Zug * 1.5 / 1.25);
    QVERIFY(Leiste->LB_Aufgabe->font().bold());
    QVERIFY(Leiste->GR_Uebung->columnWidth(1) > Zelle);
    Befehl("MI_Originalgroesse")->trigger();
    QCOMPARE(Punkte(Leiste->ED_Zug), Zug / 1.25);
  }

  // Vergrößert trifft die Maus, was sie sieht: ein Doppelklick auf einen Knoten fügt keinen an,
  // Ziehen setzt ihn dorthin, wo losgelassen wird.
  void mausTrifftVergroessert() {
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();
    Befehl("MI_Vergroessern")->trigger();  // 1,75
    const double z = Flaeche()->Vergroesserung();
    QVERIFY(z > 1.5);
    const TPunkt B = Flaeche()->Szene().Geo.Knoten.at(1).Mitte;
    const QPoint AufB = QPointF(B.x * z, B.y * z).toPoint();
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, AufB);
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 6);
    const QPoint Ziel = AufB + QPoint(-60, 50);
    QTest::mousePress(Flaeche(), Qt::LeftButton, Qt::NoModifier, AufB);
    QTest::mouseMove(Flaeche(), AufB + QPoint(-30, 25));
    QTest::mouseMove(Flaeche(), Ziel);
    QTest::mouseRelease(Flaeche(), Qt::LeftButton, Qt::NoModifier, Ziel);
    const TPunkt Jetzt = Flaeche()->Szene().Geo.Knoten.at(1).Mitte;
    QVERIFY(std::abs(Jetzt.x * z - Ziel.x()) < 3 && std::abs(Jetzt.y * z - Ziel.y()) < 3);
  }

  // Vergrößert wählt ein Klick, was unter der Maus liegt, und Bildschirmleser bekommen den Ort
  // des Teils, wie er auf dem Schirm steht.
  void auswahlTrifftVergroessert() {
    for (int i = 0; i < 4; ++i)
      Befehl("MI_Vergroessern")->trigger();
    const double z = Flaeche()->Vergroesserung();
    QVERIFY(z > 1.5);
    const TPunkt C = Flaeche()->Szene().Geo.Knoten.at(2).Mitte;
    const QPoint AufC = QPointF(C.x * z, C.y * z).toPoint();
    QTest::mouseClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, AufC);
    QCOMPARE(Flaeche()->Auswahl(), (TAuswahl{TTeilart::Knoten, 3}));
    QCOMPARE(Fenster->Knotenwahl->Aufruf().Start, 3);
    QVERIFY(Flaeche()->Teilfeld(Flaeche()->Auswahl()).contains(AufC));
  }

  // Scharf bei jeder Größe: das Bild auf dem Schirm ist Pixel für Pixel die Zeichnung in
  // voller Auflösung, kein vergrößertes kleines Bild.
  void vergroessertScharf() {
    Befehl("MI_FindeEulerkreis")->trigger();
    for (int i = 0; i < 5; ++i)
      Befehl("MI_Vergroessern")->trigger();  // 2
    QCOMPARE(Flaeche()->Vergroesserung(), 2.0);
    Flaeche()->clearFocus();
    QApplication::processEvents();
    const QImage Schirm = Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Dieselbe Zeichnung in doppelter Auflösung gemalt, wie für eine Bilddatei.
    QImage Voll(Schirm.size(), QImage::Format_RGB32);
    Voll.setDevicePixelRatio(2);
    {
      QPainter P(&Voll);
      MaleZeichnung(P, Flaeche()->Szene(), PaletteFuer(Flaeche()->palette()));
    }
    QCOMPARE(Voll.size(), Schirm.size());
    int Anders = 0;
    for (int y = 0; y < Schirm.height(); ++y) {
      for (int x = 0; x < Schirm.width(); ++x)
        Anders += Schirm.pixel(x, y) != Voll.pixel(x, y);
    }
    QVERIFY2(Anders < Schirm.width() * Schirm.height() / 1000, qPrintable(QString::number(Anders)));
  }

  // Die Präsentation: nur Bild, Schritte und Text, groß, auf dem ganzen Bildschirm; Esc oder
  // der Befehl beendet sie, und alles ist wieder wie vorher.
  void praesentation() {
    const double Text = Punkte(Schritttext());
    QVERIFY(Fenster->SP_Links->isVisible());
    Fenster->M_Knoten->setFocus();
    Befehl("MI_Praesentation")->trigger();
    QVERIFY(Fenster->Ansicht->Praesentation());
    QVERIFY(Befehl("MI_Praesentation")->isChecked());
    QVERIFY(!Fenster->SP_Links->isVisible());
    QVERIFY(Fenster->windowState() & Qt::WindowFullScreen);
    QVERIFY(!Fenster->M_Knoten->hasFocus());
    QCOMPARE(Punkte(Schritttext()), 1.5 * Text);
    QVERIFY(Befehl("MI_Praesentation")->shortcuts().contains(QKeySequence(Qt::Key_Escape)));
    // Die Größe der Präsentation ist eine eigene.
    Befehl("MI_Vergroessern")->trigger();
    QCOMPARE(Fenster->Ansicht->Faktor(), 1.75);
    Befehl("MI_Praesentation")->trigger();
    QVERIFY(!Fenster->Ansicht->Praesentation());
    QVERIFY(Fenster->SP_Links->isVisible());
    QVERIFY(!(Fenster->windowState() & Qt::WindowFullScreen));
    QCOMPARE(Punkte(Schritttext()), Text);
    QVERIFY(!Befehl("MI_Praesentation")->shortcuts().contains(QKeySequence(Qt::Key_Escape)));
    Befehl("MI_Praesentation")->trigger();
    QCOMPARE(Fenster->Ansicht->Faktor(), 1.75);
    // Geschlossen in der Präsentation: gemerkt wird das Fenster mit Listen.
    QVERIFY(Fenster->close());
    Fenster = std::make_unique<TForm1>(*Anzeige);
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    QVERIFY(Fenster->SP_Links->isVisible());
    QVERIFY(!(Fenster->windowState() & Qt::WindowFullScreen));
  }
};

QTEST_MAIN(AnsichtTest)
#include "AnsichtTest.moc"
