#pragma once

#include <QAction>
#include <QMenu>
#include <QPointF>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QtTest>
#include <memory>

#include "PruefAnzeige.h"
#include "Unit1.h"

// Der Beispielgraph des Starts, als Text der beiden Listen.
inline const QString BeispielKnotentext = QStringLiteral("A\nB\nC\nD\nE\nF\n");
inline const QString BeispielKantentext =
    QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n");

// Was die Fensterprüfungen gemeinsam brauchen: je Fall ein frisches Fenster mit der Anzeige, die
// modale Fenster ersetzt, und leeren Einstellungen in einem eigenen Ordner, damit kein Fall vom
// Benutzer oder vom Fall davor abhängt.
class TFensterprobe {
 protected:
  std::unique_ptr<TPruefAnzeige> Anzeige;
  std::unique_ptr<TForm1> Fenster;

  // Für initTestCase und cleanupTestCase.
  static void VorAllenFaellen() {
    UnterdrueckePlattformhinweise();
    QStandardPaths::setTestModeEnabled(true);
  }
  static void NachAllenFaellen() { StellePlattformhinweiseWieder(); }

  enum class TWarten { BisSichtbar, Nicht };
  // Für init. Ohne gültige Größe in der des Starts (gemerkt oder vorgegeben); ohne Warten
  // sieht der Fall das Fenster, bevor es zum ersten Mal gezeichnet ist, wie beim Start.
  void OeffneFenster(QSize Groesse = QSize(1200, 800), TWarten Warten = TWarten::BisSichtbar) {
    QSettings().clear();
    Anzeige = std::make_unique<TPruefAnzeige>();
    Fenster = std::make_unique<TForm1>(*Anzeige);
    if (Groesse.isValid()) Fenster->resize(Groesse);
    Fenster->show();
    if (Warten == TWarten::BisSichtbar) QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
  }
  // Für cleanup.
  void SchliesseFenster() {
    Fenster.reset();
    Anzeige.reset();
  }

  // Ein Befehl des Fensters; fehlt er, bricht die Prüfung ab.
  QAction* Befehl(const QString& Name) const {
    auto* A = Fenster->findChild<QAction*>(Name);
    if (A == nullptr) qFatal("kein Befehl %s", qPrintable(Name));
    return A;
  }
  void Setze(const QString& Knoten, const QString& Kanten) {
    Fenster->M_Knoten->setPlainText(Knoten);
    Fenster->M_Kanten->setPlainText(Kanten);
  }
  TZeichenflaeche* Flaeche() const { return Fenster->PB_Graph->Zeichenflaeche(); }
  // Das Ergebnis des letzten Befehls, wie der Streifen über dem Bild es zeigt.
  QString Ergebnis() const { return Fenster->PB_Graph->Ergebnistext()->Text(); }
  // Wo Platz Platz im Bild steht, in Bildpunkten der Fläche.
  QPointF Knotenmitte(int Platz) const {
    const TPunkt P = Flaeche()->Szene().Geo.Knoten.at(static_cast<std::size_t>(Platz - 1)).Mitte;
    return {P.x, P.y};
  }
  // Löst einen Eintrag des Kontextmenüs an diesem Punkt des Bildes aus; fehlt er oder ist er
  // gesperrt, scheitert der Fall.
  void Kontextmenue(const QPointF& Ort, const char* Eintrag) {
    std::unique_ptr<QMenu> M(Flaeche()->BaueKontextmenue(Ort, nullptr));
    auto* A = M->findChild<QAction*>(QLatin1String(Eintrag));
    QVERIFY2(A && A->isEnabled(), Eintrag);
    A->trigger();
  }
};
