#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "Fensterprobe.h"
#include "Graphen.h"
#include "dateien/Beispiele.h"
#include "dateien/Graphdatei.h"
#include "dateien/Systemdatei.h"
#include "qt/Text.h"
#include "zeichnung/Lageabgleich.h"

namespace {

QByteArray Inhalt(const QString& Pfad) {
  QFile F(Pfad);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<fehlt>");
}

const TBeispiel& Beispiel(const char* Datei) {
  for (const TBeispiel& B : Beispiele()) {
    if (QLatin1String(B.Datei) == QLatin1String(Datei)) return B;
  }
  qFatal("kein Beispiel %s", Datei);
}

}  // namespace

// Das Dokument des Fensters: nichts geht ungefragt verloren, ein Rückgängig für alles, die Lage
// gehört zur Datei.
class DokumentTest : public QObject, protected TFensterprobe {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> Ordner;

  QString Pfad(const char* Name) const { return Ordner->filePath(QLatin1String(Name)); }
  void Waehle(const QString& Datei) { Anzeige->Antworten.push_back(TDateiwahl{Datei, 1}); }
  // Wo Platz i jetzt steht, in Kreiseinheiten.
  TPunkt Platz(int i) const { return Ort(Fenster->Dokument->Lage(), Flaeche()->Inhalt().Graph, i); }
  void Ziehe(int Knoten, const QPoint& Um) {
    const QPoint Von = Knotenmitte(Knoten).toPoint();
    QTest::mousePress(Flaeche(), Qt::LeftButton, Qt::NoModifier, Von);
    QTest::mouseMove(Flaeche(), Von + Um / 2);
    QTest::mouseMove(Flaeche(), Von + Um);
    QTest::mouseRelease(Flaeche(), Qt::LeftButton, Qt::NoModifier, Von + Um);
  }
  void Kontext(int Knoten, const char* Eintrag) {
    Kontextmenue(QPointF(Knotenmitte(Knoten).toPoint()), Eintrag);
  }
  void Tippe(TMemo* Liste, const QString& Text) {
    Liste->moveCursor(QTextCursor::End);
    Liste->textCursor().insertText(Text);
  }
  void SpeichereAls(const QString& Datei) {
    Waehle(Datei);
    Befehl("MI_SpeichernUnter")->trigger();
  }
  QString Knoten() const { return Fenster->M_Knoten->toPlainText(); }
  QString Kanten() const { return Fenster->M_Kanten->toPlainText(); }

 private slots:
  void initTestCase() { VorAllenFaellen(); }
  void cleanupTestCase() { NachAllenFaellen(); }
  void init() {
    Ordner = std::make_unique<QTemporaryDir>();
    OeffneFenster();
  }
  void cleanup() {
    SchliesseFenster();
    Ordner.reset();
  }

  // ---- Nichts wird ungefragt ersetzt ------------------------------------------------------

  // Jeder Weg, der die Listen ersetzt, fragt erst nach ungespeicherten Änderungen: Abbrechen
  // lässt alles stehen (und zeigt keinen Dialog), Verwerfen ersetzt, Speichern speichert vorher.
  void fragtVorJedemErsetzen_data() {
    QTest::addColumn<QString>("Weg");
    QTest::addColumn<int>("Antwort");
    for (const char* Weg : {"Öffnen", "Zuletzt", "Ablegen", "von außen", "Beispiel"}) {
      QTest::addRow("%s, abbrechen", Weg) << Weg << int(TSpeicherfrage::Abbrechen);
      QTest::addRow("%s, verwerfen", Weg) << Weg << int(TSpeicherfrage::Verwerfen);
      QTest::addRow("%s, speichern", Weg) << Weg << int(TSpeicherfrage::Speichern);
    }
  }
  void fragtVorJedemErsetzen() {
    QFETCH(QString, Weg);
    QFETCH(int, Antwort);
    const QString Andere = Pfad("andere.txt");
    const QString Eigene = Pfad("eigene.txt");
    Graph("PQ", {"PQ"}).Speichern(AlsPfad(Andere));
    // Die andere Datei steht in "Zuletzt geöffnet"; dann ein eigenes Dokument mit Änderung.
    Waehle(Andere);
    Befehl("MI_Oeffnen")->trigger();
    Fenster->OeffneBeispiel(Beispiel("wuerfel.txt"));
    SpeichereAls(Eigene);
    Tippe(Fenster->M_Kanten, QStringLiteral("AG\n"));
    QVERIFY(Fenster->isWindowModified());
    const QString Vorher = Kanten();
    Anzeige->Speicherantworten.push_back(static_cast<TSpeicherfrage>(Antwort));
    const qsizetype Dialoge = Anzeige->Dialoge.size();
    if (Weg == QLatin1String("Öffnen")) {
      Waehle(Andere);
      Befehl("MI_Oeffnen")->trigger();
    } else if (Weg == QLatin1String("Zuletzt")) {
      Fenster->MI_Zuletzt->actions().at(1)->trigger();  // die andere; die eigene ist die erste
    } else if (Weg == QLatin1String("Ablegen")) {
      QMimeData Daten;
      Daten.setUrls({QUrl::fromLocalFile(Andere)});
      QWidget* Ziel = Fenster->M_Kanten->viewport();
      QDragEnterEvent Eintritt(QPoint(5, 5), Qt::CopyAction, &Daten, Qt::LeftButton,
                               Qt::NoModifier);
      QApplication::sendEvent(Ziel, &Eintritt);
      QDropEvent Ablage(QPointF(5, 5), Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Ziel, &Ablage);
    } else if (Weg == QLatin1String("von außen")) {
      Fenster->OeffneVonAussen(Andere);
    } else {
      Befehl("MI_Beispiel_haus_vom_nikolaus")->trigger();
    }
    QCOMPARE(Anzeige->Speicherfragen, QStringList{"eigene.txt"});
    QVERIFY(Anzeige->Fehler.isEmpty());
    const auto A = static_cast<TSpeicherfrage>(Antwort);
    if (A == TSpeicherfrage::Abbrechen) {
      QCOMPARE(Kanten(), Vorher);
      QVERIFY(Fenster->isWindowModified());
      QCOMPARE(QFileInfo(Fenster->windowFilePath()).fileName(), QStringLiteral("eigene.txt"));
      QCOMPARE(Anzeige->Dialoge.size(), Dialoge);  // auch kein Dateidialog
      return;
    }
    QVERIFY(Kanten() != Vorher);
    // Gespeichert wurde nur auf Wunsch, und dann ohne Dialog in die eigene Datei.
    TGraph Gespeichert;
    Gespeichert.Laden(AlsPfad(Eigene));
    QCOMPARE(Gespeichert.AnzKanten, A == TSpeicherfrage::Speichern ? 13 : 12);
    QVERIFY(!Fenster->isWindowModified());
  }

  // Ohne Änderungen wird nicht gefragt.
  void ohneAenderungKeineFrage() {
    const QString Andere = Pfad("andere.txt");
    Graph("PQ", {"PQ"}).Speichern(AlsPfad(Andere));
    Waehle(Andere);
    Befehl("MI_Oeffnen")->trigger();
    Befehl("MI_Beispiel_baum")->trigger();
    Fenster->OeffneVonAussen(Andere);
    QVERIFY(Anzeige->Speicherfragen.isEmpty());
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"P", "Q"}));
  }

  // Ein Beispiel ist ein neues Dokument ohne Datei: Strg+S danach fragt nach dem Namen, und die
  // zuvor offene Datei bleibt, wie sie war.
  void beispielIstUnbenannt() {
    const QString Wuerfel = Pfad("wuerfel.txt");
    SpeichereGraphdatei(AlsPfad(Wuerfel), Beispielgraph(Beispiel("wuerfel.txt")), {});
    const QByteArray Vorher = Inhalt(Wuerfel);
    Waehle(Wuerfel);
    Befehl("MI_Oeffnen")->trigger();
    Befehl("MI_Beispiel_haus_vom_nikolaus")->trigger();
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("Unbenannt[*] – Graphen"));
    QVERIFY(!Fenster->isWindowModified());
    const qsizetype Dialoge = Anzeige->Dialoge.size();
    Befehl("MI_Sichern")->trigger();  // kein Name gewählt: abgebrochen
    QCOMPARE(Anzeige->Dialoge.size(), Dialoge + 1);
    QCOMPARE(Anzeige->Dialoge.last().Art, TDialogart::Speichern);
    QCOMPARE(Inhalt(Wuerfel), Vorher);
    const QString Haus = Pfad("haus.txt");
    Waehle(Haus);
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Inhalt(Wuerfel), Vorher);
    const TGraphdatei D = LadeGraphdatei(AlsPfad(Haus));
    QCOMPARE(D.Graph, Beispielgraph(Beispiel("haus-vom-nikolaus.txt")));
    QVERIFY(!D.Lage.Leer());  // in der Gestalt des Hauses
    QCOMPARE(Fenster->windowTitle(), QString::fromUtf8("haus.txt[*] – Graphen"));
  }

  // "Speichern unter..." und "Bild exportieren..." fragen, bevor sie eine vorhandene Datei
  // ersetzen; nein lässt sie, wie sie war.
  void fragtVorDemUeberschreiben_data() {
    QTest::addColumn<QString>("Befehl");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Ersetzen");
    QTest::newRow("Speichern unter, nein") << "MI_SpeichernUnter"
                                           << "g.txt" << false;
    QTest::newRow("Speichern unter, ja") << "MI_SpeichernUnter"
                                         << "g.txt" << true;
    QTest::newRow("Bild, nein") << "MI_BildExportieren"
                                << "b.png" << false;
    QTest::newRow("Bild, ja") << "MI_BildExportieren"
                              << "b.png" << true;
    QTest::newRow("Bild ohne Endung, nein") << "MI_BildExportieren"
                                            << "b" << false;
  }
  void fragtVorDemUeberschreiben() {
    QFETCH(QString, Befehl);
    QFETCH(QString, Name);
    QFETCH(bool, Ersetzen);
    QString Datei = Ordner->filePath(Name);
    // Ohne Endung ergänzt der Export die des Filters; gefragt wird nach dem fertigen Namen.
    const QString Ziel =
        QFileInfo(Datei).suffix().isEmpty() ? Datei + QStringLiteral(".png") : Datei;
    QFile F(Ziel);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write("ALT");
    F.close();
    Anzeige->Ersetzantworten.push_back(Ersetzen);
    Waehle(Datei);
    this->Befehl(Befehl)->trigger();
    QCOMPARE(Anzeige->Ersetzfragen, QStringList{"Vorhanden: " + QFileInfo(Ziel).fileName()});
    QCOMPARE(Inhalt(Ziel) == "ALT", !Ersetzen);
    QVERIFY(Anzeige->Fehler.isEmpty());
    // Einen neuen Namen gibt es noch nicht: keine Frage.
    Waehle(Ordner->filePath(QStringLiteral("neu.") + QFileInfo(Ziel).suffix()));
    this->Befehl(Befehl)->trigger();
    QCOMPARE(Anzeige->Ersetzfragen.size(), 1);
  }

  // Strg+S schreibt nicht still über eine Fassung, die inzwischen ein anderer gespeichert hat.
  void speichernBemerktFremdeAenderung_data() {
    QTest::addColumn<bool>("Fremd");
    QTest::addColumn<bool>("Ersetzen");
    QTest::newRow("unverändert auf der Platte: keine Frage") << false << true;
    QTest::newRow("fremd geändert, nicht ersetzen") << true << false;
    QTest::newRow("fremd geändert, ersetzen") << true << true;
  }
  void speichernBemerktFremdeAenderung() {
    QFETCH(bool, Fremd);
    QFETCH(bool, Ersetzen);
    const QString Datei = Pfad("klasse.txt");
    SpeichereAls(Datei);
    Tippe(Fenster->M_Knoten, QStringLiteral("G\n"));
    Befehl("MI_Sichern")->trigger();  // das eigene Speichern zählt nicht als fremd
    QVERIFY(Anzeige->Ersetzfragen.isEmpty());
    Tippe(Fenster->M_Knoten, QStringLiteral("H\n"));
    const std::string Andere = Graphtext(Graph("XY", {"XY"}));
    if (Fremd) SchreibeErsetzend(AlsPfad(Datei), Andere);
    Anzeige->Ersetzantworten.push_back(Ersetzen);
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Anzeige->Ersetzfragen, Fremd ? QStringList{"Veraendert: klasse.txt"} : QStringList());
    TGraph G;
    G.Laden(AlsPfad(Datei));
    QCOMPARE(G.AnzKnoten, Ersetzen ? 8 : 2);
    QCOMPARE(Fenster->isWindowModified(), !Ersetzen);
    // Beim Schließen mit "Speichern": nicht ersetzt heißt nicht gespeichert, das Fenster bleibt.
    if (!Ersetzen) {
      Anzeige->Speicherantworten.push_back(TSpeicherfrage::Speichern);
      Anzeige->Ersetzantworten.push_back(false);
      QVERIFY(!Fenster->close());
      QCOMPARE(Inhalt(Datei).toStdString(), Andere);
    }
  }

  // ---- Ein Rückgängig für das Dokument --------------------------------------------------

  // Eine Bearbeitung im Bild ist ein Schritt, gleich welche Listen sie ändert; Wiederholen
  // stellt sie ganz wieder her.
  void bildBearbeitungIstEinSchritt() {
    const QString K = Knoten();
    const QString E = Kanten();
    Kontext(2, "MI_KnotenMitKantenEntfernen");
    const QString K2 = Knoten();
    const QString E2 = Kanten();
    QVERIFY(K2 != K && E2 != E);
    QVERIFY(Befehl("MI_Rueckgaengig")->isEnabled());
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Knoten(), K);
    QCOMPARE(Kanten(), E);
    QVERIFY(!Befehl("MI_Rueckgaengig")->isEnabled());
    QVERIFY(!Fenster->isWindowModified());
    Befehl("MI_Wiederholen")->trigger();
    QCOMPARE(Knoten(), K2);
    QCOMPARE(Kanten(), E2);
    QVERIFY(!Befehl("MI_Wiederholen")->isEnabled());
  }

  // Der Schalter "gerichtet" gehört zum Dokument: Kästchen und Menüeintrag zeigen dasselbe,
  // jedes Umschalten ist ein Schritt im Rückgängig und eine Änderung, Speichern schreibt ihn,
  // Öffnen bringt ihn mit. Ein gezeigtes Ergebnis des anderen Graphen verschwindet dabei.
  void richtungGehoertZumDokument() {
    const QString Datei = Pfad("gerichtet.txt");
    SpeichereAls(Datei);
    QVERIFY(!Fenster->CB_Gerichtet->isChecked() && !Fenster->MI_Gerichtet->isChecked());
    Befehl("MI_FindeEulerkreis")->trigger();
    QVERIFY(!Fenster->PB_Graph->Angezeigt().Leer());
    QVERIFY(Fenster->Leiste->Anzahl() > 0);
    Fenster->CB_Gerichtet->click();
    QVERIFY(Fenster->MI_Gerichtet->isChecked());
    QVERIFY(Fenster->Bildsteuerung->Eingabe()->Graph.Gerichtet);
    QVERIFY(Fenster->PB_Graph->Angezeigt().Leer());
    QCOMPARE(Fenster->Leiste->Anzahl(), 0);
    QVERIFY(Fenster->isWindowModified());
    Befehl("MI_Rueckgaengig")->trigger();
    QVERIFY(!Fenster->CB_Gerichtet->isChecked() && !Fenster->MI_Gerichtet->isChecked());
    QVERIFY(!Fenster->Bildsteuerung->Eingabe()->Graph.Gerichtet);
    QVERIFY(!Fenster->isWindowModified());
    QVERIFY(!Befehl("MI_Rueckgaengig")->isEnabled());
    Befehl("MI_Wiederholen")->trigger();
    QVERIFY(Fenster->CB_Gerichtet->isChecked());
    Befehl("MI_Sichern")->trigger();
    QVERIFY(!Fenster->isWindowModified());
    QVERIFY(Inhalt(Datei).endsWith("EF\r\nGerichtet\r\n"));
    // Über das Menü zurück, dann öffnet die Datei den gerichteten Graphen wieder.
    Befehl("MI_Gerichtet")->trigger();
    QVERIFY(!Fenster->CB_Gerichtet->isChecked());
    QVERIFY(Fenster->isWindowModified());
    Fenster->OeffneDatei(Datei);
    QVERIFY(Fenster->CB_Gerichtet->isChecked() && Fenster->MI_Gerichtet->isChecked());
    QVERIFY(!Fenster->isWindowModified());
    // Das verworfene ungerichtete Dokument holt Rückgängig zurück, samt Richtung.
    Befehl("MI_Rueckgaengig")->trigger();
    QVERIFY(!Fenster->CB_Gerichtet->isChecked());
    // Ein Beispiel ist ungerichtet, wie es in seiner Datei steht.
    Befehl("MI_Gerichtet")->trigger();
    Befehl("MI_Beispiel_baum")->trigger();
    QVERIFY(!Fenster->CB_Gerichtet->isChecked());
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Eine Tabelle wird eingelesen, nicht geöffnet: ein unbenanntes Dokument mit der Zuordnung der
  // Namen als Meldung; Speichern fragt nach einem Namen und lässt die Tabelle, wie sie war.
  void tabelleWirdUnbenannt() {
    const QString Tabelle = Pfad("strecken.csv");
    const std::string Text = "von;nach;km\r\nBerlin;Bonn;2,5\r\nBonn;Bremen;7\r\n";
    SchreibeErsetzend(AlsPfad(Tabelle), Text);
    Fenster->OeffneDatei(Tabelle);
    QCOMPARE(Knoten(), QStringLiteral("B\nC\nD\n"));
    QCOMPARE(Kanten(), QStringLiteral("BC 2,5\nCD 7\n"));
    QVERIFY(Fenster->windowFilePath().isEmpty());
    QCOMPARE(Anzeige->Meldungen.size(), 1);
    QVERIFY2(
        Anzeige->Meldungen.front().contains(QStringLiteral("B = Berlin, C = Bonn, D = Bremen")),
        qPrintable(Anzeige->Meldungen.front()));
    const QString Graphdatei = Pfad("strecken.txt");
    Waehle(Graphdatei);
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Inhalt(Tabelle), QByteArray::fromStdString(Text));
    QVERIFY(Inhalt(Graphdatei).startsWith("3\r\nB\r\n"));
    QVERIFY(Anzeige->Fehler.isEmpty());
    Tippe(Fenster->M_Knoten, QStringLiteral("E"));  // für die Prüfungen nach jedem Fall
  }

  // Ein beschädigter Block "Gerichtet": die Datei öffnet sich ungerichtet, mit einer Meldung,
  // die sagt warum; nichts an den Listen geht verloren.
  void beschaedigteRichtungWarnt() {
    const QString Datei = Pfad("kaputt.txt");
    SchreibeErsetzend(AlsPfad(Datei), Graphtext(Graph("AB", {"AB", "BA"})) + "Gerichtet\r\nx\r\n");
    Fenster->OeffneDatei(Datei);
    QCOMPARE(Kanten(), QStringLiteral("AB\nBA\n"));
    QVERIFY(!Fenster->CB_Gerichtet->isChecked());
    QCOMPARE(Anzeige->Meldungen.size(), 1);
    QVERIFY2(Anzeige->Meldungen.front().contains(QStringLiteral("„x“")),
             qPrintable(Anzeige->Meldungen.front()));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Tippen in beiden Listen, Ziehen und Bearbeiten im Bild: Rückgängig nimmt alles in
  // umgekehrter Folge zurück, gleich wo der Fokus steht, und Strg+Z in einer Liste gehört zum
  // selben Rückgängig.
  void einRueckgaengigFuerAlles_data() {
    QTest::addColumn<QString>("Fokus");
    QTest::newRow("Liste der Knoten") << "M_Knoten";
    QTest::newRow("Liste der Kanten") << "M_Kanten";
    QTest::newRow("Gitter") << "SG_Matrix";
    QTest::newRow("Bild") << "Zeichenflaeche";
  }
  void einRueckgaengigFuerAlles() {
    QFETCH(QString, Fokus);
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    const QString K0 = Knoten();
    const QString E0 = Kanten();
    const TPunkt A0 = Platz(1);
    Tippe(Fenster->M_Knoten, QStringLiteral("G\n"));
    const QString K1 = Knoten();
    Tippe(Fenster->M_Kanten, QStringLiteral("AG\n"));
    const QString E1 = Kanten();
    Ziehe(1, QPoint(-80, 60));
    const TPunkt A1 = Platz(1);
    QVERIFY(!(A1 == A0));
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 8);
    auto* Ziel = Fenster->findChild<QWidget*>(Fokus);
    QVERIFY(Ziel);
    Ziel->setFocus();
    QTRY_VERIFY(Ziel->hasFocus());
    const auto Zurueck = [&] { QTest::keySequence(Ziel, QKeySequence::Undo); };
    Zurueck();
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 7);
    QCOMPARE(Platz(1), A1);
    Zurueck();
    QCOMPARE(Platz(1), A0);
    QCOMPARE(Kanten(), E1);
    Zurueck();
    QCOMPARE(Kanten(), E0);
    QCOMPARE(Knoten(), K1);
    Zurueck();
    QCOMPARE(Knoten(), K0);
    QVERIFY(!Fenster->isWindowModified());
    QTest::keySequence(Ziel, QKeySequence::Redo);
    QTest::keySequence(Ziel, QKeySequence::Redo);
    QCOMPARE(Knoten(), K1);
    QCOMPARE(Kanten(), E1);
  }

  // Eine neue Änderung nach einem Rückgängig verwirft, was sich wiederholen ließ: das
  // zurückgenommene Verschieben kommt weder beim Rückgängig noch beim Wiederholen wieder.
  void neueAenderungVerwirftZurueckgenommenes() {
    const QString K0 = Knoten();
    const QString E0 = Kanten();
    const TPunkt A0 = Platz(1);
    Tippe(Fenster->M_Knoten, QStringLiteral("G\n"));
    const QString K1 = Knoten();
    Ziehe(1, QPoint(-80, 60));
    QVERIFY(!(Platz(1) == A0));
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Platz(1), A0);
    QVERIFY(Befehl("MI_Wiederholen")->isEnabled());
    Tippe(Fenster->M_Kanten, QStringLiteral("AG\n"));
    const QString E2 = Kanten();
    QVERIFY(!Befehl("MI_Wiederholen")->isEnabled());
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Kanten(), E0);
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Knoten(), K0);
    QCOMPARE(Platz(1), A0);
    QVERIFY(!Befehl("MI_Rueckgaengig")->isEnabled());
    Befehl("MI_Wiederholen")->trigger();
    Befehl("MI_Wiederholen")->trigger();
    QCOMPARE(Knoten(), K1);
    QCOMPARE(Kanten(), E2);
    QCOMPARE(Platz(1), A0);
    QVERIFY(!Befehl("MI_Wiederholen")->isEnabled());
  }

  // Das Kontextmenü einer Liste bietet dasselbe Rückgängig an wie das Menü Bearbeiten.
  void kontextmenueDerListeNimmtDasDokument() {
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    Ziehe(2, QPoint(50, 50));
    QContextMenuEvent Ereignis(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               Fenster->M_Knoten->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Fenster->M_Knoten->viewport(), &Ereignis);
    QMenu* Menue = nullptr;
    QTRY_VERIFY((Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QVERIFY(Menue->actions().contains(Befehl("MI_Rueckgaengig")));
    QVERIFY(Menue->actions().contains(Befehl("MI_Wiederholen")));
    for (QAction* A : Menue->actions())
      QVERIFY(A->objectName() != QLatin1String("edit-undo"));
    Menue->close();
  }

  // Öffnen ohne ungespeicherte Änderungen beginnt das Rückgängig neu: Strg+Z holt nie ein
  // Dokument zurück, das gespeichert oder unberührt war. Mit verworfenen Änderungen holt es sie.
  void oeffnenNimmtNurVerworfenesZurueck() {
    const QString Datei = Pfad("g.txt");
    Graph("PQ", {"PQ"}).Speichern(AlsPfad(Datei));
    Fenster->OeffneDatei(Datei);
    QVERIFY(!Befehl("MI_Rueckgaengig")->isEnabled());
    Befehl("MI_Beispiel_baum")->trigger();
    QVERIFY(!Befehl("MI_Rueckgaengig")->isEnabled());
    Tippe(Fenster->M_Knoten, QStringLiteral("X\n"));
    const QString Verworfen = Knoten();
    Fenster->OeffneDatei(Datei);  // ohne Frage, wie beim Start
    QVERIFY(Befehl("MI_Rueckgaengig")->isEnabled());
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Knoten(), Verworfen);
  }

  // Ein gelöschter Knoten kommt mit Rückgängig an seinen Ort zurück, auch wenn er getippt
  // gelöscht wurde; das Dokument ist danach wieder unverändert.
  void geloeschterKnotenKommtAnSeinenOrt() {
    Fenster->OeffneBeispiel(Beispiel("petersen.txt"));
    const TPunkt F = Platz(6);
    QTextCursor C = Fenster->M_Knoten->textCursor();
    C.movePosition(QTextCursor::Start);
    C.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 5);
    C.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    C.removeSelectedText();  // die Zeile F
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 9);
    QCOMPARE(Platz(6), Ort(Beispiellage(Beispiel("petersen.txt")),
                           Beispielgraph(Beispiel("petersen.txt")), 7));
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Platz(6), F);
    QVERIFY(!Fenster->isWindowModified());
  }

  // ---- Die Lage gehört zum Dokument ----------------------------------------------------

  // Gezogene Orte gehen nicht auf die nächste Datei über.
  void andereDateiErbtKeineOrte() {
    Ziehe(1, QPoint(120, 140));
    const QString Wuerfel = Pfad("wuerfel.txt");
    Beispielgraph(Beispiel("wuerfel.txt")).Speichern(AlsPfad(Wuerfel));
    Waehle(Wuerfel);
    Befehl("MI_Oeffnen")->trigger();
    QVERIFY(Fenster->Dokument->Lage().Leer());
    QCOMPARE(Platz(1), Kreisort(1, 8));
    // Rückgängig holt das vorige Dokument samt seiner Orte zurück.
    Befehl("MI_Rueckgaengig")->trigger();
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 6);
    QVERIFY(!(Platz(1) == Kreisort(1, 6)));
  }

  // Ein Knoten mehr oder weniger im Bild: die übrigen bleiben, wo sie sind.
  void hinzufuegenUndEntfernenLassenDieAnderenStehen() {
    QVector<TPunkt> Vorher;
    for (int i = 1; i <= 6; ++i)
      Vorher << Platz(i);
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(Fenster->M_Knoten->ZeilenAnzahl(), 7);
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(Platz(i), Vorher[i - 1]);
    Kontext(3, "MI_KnotenEntfernen");
    QCOMPARE(Fenster->M_Knoten->Zeilen(), (QStringList{"A", "B", "D", "E", "F", "G"}));
    for (const auto& [Jetzt, War] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}})
      QCOMPARE(Platz(Jetzt), Vorher[War - 1]);
  }

  // Gezogen, gespeichert, in einem neuen Fenster geöffnet: dieselbe Lage. Ohne feste Orte
  // schreibt das Fenster die Datei Byte für Byte wie bisher.
  void lageWirdGespeichert() {
    const QString Ohne = Pfad("ohne.txt");
    SpeichereAls(Ohne);
    QCOMPARE(Inhalt(Ohne).toStdString(), Graphtext(*Fenster->LiesGraph()));
    Ziehe(1, QPoint(-90, 70));
    QVERIFY(Fenster->isWindowModified());  // auch das Verschieben ist eine Änderung
    Befehl("MI_Rueckgaengig")->trigger();
    QVERIFY(!Fenster->isWindowModified());
    Ziehe(1, QPoint(-90, 70));
    Ziehe(4, QPoint(60, -30));
    const QString Mit = Pfad("mit.txt");
    SpeichereAls(Mit);
    QVERIFY(Inhalt(Mit).contains("\r\nLage\r\n"));
    const TLage Gezogen = Fenster->Dokument->Lage();
    const TGraph G = *Fenster->LiesGraph();
    TForm1 Neu(*Anzeige);
    Neu.show();
    Neu.OeffneDatei(Mit);
    QVERIFY(!Neu.isWindowModified());
    for (int i = 1; i <= G.AnzKnoten; ++i) {
      const TPunkt P = Ort(Neu.Dokument->Lage(), G, i);
      QVERIFY(std::abs(P.x - Ort(Gezogen, G, i).x) < 1e-3);
      QVERIFY(std::abs(P.y - Ort(Gezogen, G, i).y) < 1e-3);
    }
    // Zurückgesetzt: wieder ohne Block.
    std::unique_ptr<QMenu> M(Neu.PB_Graph->Zeichenflaeche()->BaueKontextmenue({5, 5}, nullptr));
    M->findChild<QAction*>(QStringLiteral("MI_AnordnungZuruecksetzen"))->trigger();
    QVERIFY(Neu.isWindowModified());
    Neu.findChild<QAction*>(QStringLiteral("MI_Sichern"))->trigger();
    QCOMPARE(Inhalt(Mit).toStdString(), Graphtext(G));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }

  // Eine Kantenzeile, deren Rest kein Gewicht ist, steht nach dem Öffnen, wie sie in der Datei
  // steht, mit ihrem Hinweis unter dem Bild; unbearbeitet gespeichert, bleibt die Datei Byte für
  // Byte. Wer die Zeile ändert, ändert auch die Datei.
  void kantenrestUeberstehtSpeichern() {
    const QString Datei = Pfad("rest.txt");
    const QByteArray Alt =
        "3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB 1e9\r\nBC "
        "0,0001\r\nCA 2.5\r\n";
    QFile F(Datei);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write(Alt);
    F.close();
    Fenster->OeffneDatei(Datei);
    QCOMPARE(Fenster->M_Kanten->Zeilen(),
             (QStringList{QStringLiteral("AB 1e9"), QStringLiteral("BC 0,0001"),
                          QStringLiteral("CA 2,5")}));
    const auto* Hinweise = Fenster->findChild<QListWidget*>(QStringLiteral("LB_Hinweise"));
    QVERIFY(Hinweise != nullptr);
    QStringList Gezeigt;
    for (int i = 0; i < Hinweise->count(); ++i)
      Gezeigt << Hinweise->item(i)->text();
    QCOMPARE(Gezeigt,
             (QStringList{QStringLiteral("Zeile 1 der Liste der Kanten: »AB 1e9«: »1e9« ist keine "
                                         "Zahl, die ein Gewicht sein kann (etwa 7, 2,5 oder "
                                         "2.5); die Kante wiegt 1"),
                          QStringLiteral("Zeile 2 der Liste der Kanten: »BC 0,0001«: ein Gewicht "
                                         "hat höchstens drei Nachkommastellen; die Kante wiegt "
                                         "1")}));
    QVERIFY(!Fenster->isWindowModified());
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Inhalt(Datei), Alt);
    Fenster->M_Kanten->setPlainText(QStringLiteral("AB 7\nBC 0,0001\nCA 2,5"));
    Befehl("MI_Sichern")->trigger();
    QCOMPARE(Inhalt(Datei), QByteArray(Alt).replace("AB 1e9", "AB 7"));
    QVERIFY(Anzeige->Fehler.isEmpty());
  }
};

QTEST_MAIN(DokumentTest)
#include "DokumentTest.moc"
