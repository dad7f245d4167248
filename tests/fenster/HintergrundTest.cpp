// Langwierige Analysen auf großen Graphen: im Hintergrund gerechnet, mit Fenster, das die
// Suchschritte zählt und abbrechen lässt; das Fenster bleibt bedienbar gezeichnet.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "Fensterprobe.h"
#include "Modal.h"
#include "algorithmen/Vorrat.h"
#include "aufzeichnung/Laufwache.h"
#include "qt/Hintergrundrechnung.h"
#include "qt/Sprache.h"

namespace {

// 26 Knoten: ein Kreis durch alle, dazu Sehnen, damit die Suche etwas zu tun hat.
QString Knoten26() {
  QString T;
  for (char c = 'A'; c <= 'Z'; ++c)
    T += QLatin1Char(c) + QStringLiteral("\n");
  return T;
}
QString Kanten26() {
  QString T;
  const auto Name = [](int i) { return QChar(static_cast<char16_t>('A' + i % 26)); };
  for (int i = 0; i < 26; ++i)
    T += QString(Name(i)) + Name(i + 1) + QStringLiteral("\n") + Name(i) + Name(i + 7) +
         QStringLiteral("\n");
  return T;
}

}  // namespace

class HintergrundTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private slots:
  void initTestCase() {
    VorAllenFaellen();
    SetzeSprache(TSprache::Deutsch);
  }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() {
    OeffneFenster();
    VergissVorrat();
  }
  void cleanup() { SchliesseFenster(); }

  // Eine lange Rechnung: nach 300 ms das Fenster mit den Schritten bisher, Abbrechen beendet sie,
  // und sie sagt, wie weit sie kam.
  void langeRechnungZeigtSchritteUndBrichtAb() {
    QString Text;
    QString Titel;
    TModalwaechter Waechter([&](QWidget* Modal) {
      QTimer::singleShot(300, Modal, [&, Modal] {
        Titel = Modal->objectName();
        Text = Modal->findChild<QLabel*>()->text();
        auto* Knopf = Modal->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
        QTest::mouseClick(Modal->windowHandle(), Qt::LeftButton, {},
                          Knopf->mapTo(Modal, Knopf->rect().center()));
      });
    });
    std::int64_t Schritte = 0;
    const bool Fertig = RechneImHintergrund(
        Fenster.get(), QStringLiteral("Hamilton"),
        [] {
          for (;;)
            Rechenschritt();
        },
        Schritte);
    QVERIFY(!Fertig);
    QVERIFY(Waechter.Erschienen);
    QVERIFY(!Waechter.Haengen);
    QCOMPARE(Titel, QStringLiteral("Rechenfenster"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Die Suche läuft: [\\d.]+ Suchschritte bisher …$"))
                 .match(Text)
                 .hasMatch(),
             qPrintable(Text));
    QVERIFY(Schritte > 0);
    QVERIFY(Fenster->isVisible());
  }

  // Ein großer Graph: Hamilton rechnet vor und zeigt dann sein Ergebnis wie sonst; der Vorrat
  // hält, was die Suche fand.
  void grosserGraphZeigtSeinErgebnis() {
    Setze(Knoten26(), Kanten26());
    Befehl(QStringLiteral("MI_Hamilton"))->trigger();
    const QString Ergebnis = Fenster->PB_Graph->Ergebnistext()->Text();
    QVERIFY2(Ergebnis.startsWith(QStringLiteral("AZ-")), qPrintable(Ergebnis));
    QVERIFY(Anzeige->Fehler.isEmpty());
    TGraph G = *Fenster->LiesGraph();
    QVERIFY(Vorrat(G).Hamilton.has_value());
    QVERIFY(Vorrat(G).Kreise.has_value());
  }
};

QTEST_MAIN(HintergrundTest)
#include "HintergrundTest.moc"
