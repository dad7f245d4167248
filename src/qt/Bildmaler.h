#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "Auswahl.h"
#include "Bildzustand.h"
#include "Geometrie.h"
#include "U_Graph.h"

// Alles, was ein Bild des Graphen zeigt: derselbe Inhalt geht an den Schirm, in jede Datei
// und an den Drucker.
struct TBildinhalt {
  TGraph Graph;
  TBildzustand Zustand;
  TLage Lage;
  bool MitGrad = true;
  // Nicht leer: die Listen ergeben keinen Graphen; statt des Bildes steht diese Meldung da.
  QString Ablehnung;
  QString AblehnungHinweis;
  // Der ausgewählte Teil bekommt einen Ring; nur der Schirm zeigt ihn, Dateien und Drucker nicht.
  TAuswahl Auswahl;
};

// Farben nach Okabe und Ito, für Farbfehlsichtige unterscheidbar; je eine Fassung für helle und
// dunkle Umgebungen.
struct TFarben {
  QColor Hintergrund;
  QColor Text;
  QColor Nebentext;
  QColor Kante;
  QColor Blass;
  QColor Betont;
  QColor AufBetont;  // Schrift auf Betont
  QColor Aktuell;
  QColor AufAktuell;
  QColor Ungerade;
  QColor AufUngerade;
  QColor Besucht;
  QColor AufBesucht;
  QColor Knotenflaeche;
  QColor Knotenrand;
  QColor Tafel;

  static TFarben Hell();
  static TFarben Dunkel(const QColor& Hintergrund);
  // Passend zur Palette eines Fensters: dunkle Grundfarbe gibt die dunkle Fassung.
  static TFarben Fuer(const QPalette& Palette);
};

// Was ein Eintrag der Legende vorführt und in welcher Farbe.
enum class TMusterart : std::uint8_t { Linie, Pfeil, Knotenflaeche, Gradmarke, Marke };
enum class TRolle : std::uint8_t { Betont, Aktuell, Blass, Ungerade, Besucht, Kante };

struct TLegendeneintrag {
  TMusterart Muster = TMusterart::Linie;
  TRolle Rolle = TRolle::Kante;
  QString Text;
};

// Die Aufteilung eines Bildes einer bestimmten Größe; Geometrie aus dem Kern.
struct TSzene {
  QSizeF Groesse;
  double Rand = 8;
  TGeometrie Geo;
  std::vector<TPfeilort> Pfeile;
  QRectF Grafik;
  QString Unterschrift;
  QFont Unterschriftschrift;
  QRectF Unterschriftfeld;
  std::vector<TLegendeneintrag> Legende;
  QFont Legendenschrift;
  QRectF Legendenfeld;
  QStringList Daten;
  QRectF Tafelfeld;
};

// Teilt die Fläche auf: Graph, darunter Unterschrift und Legende, rechts die Tafel der Daten.
TSzene BaueSzene(const TBildinhalt& Inhalt, const QSizeF& Groesse);
void ZeichneSzene(QPainter& P, const TSzene& Szene, const TBildinhalt& Inhalt, const TFarben& F);
// Beides: so zeichnen Fläche, Bilddateien und Drucker.
void ZeichneBild(QPainter& P, const QSizeF& Groesse, const TBildinhalt& Inhalt, const TFarben& F);

// Ein Knotenzeichen, wie das Bild es beschriftet (Bildzeichen des Kerns).
QString Beschriftung(char Zeichen);
// Eine Kante als ihre beiden Zeichen, so beschriftet.
QString Beschriftung(const TKante& Kante);
