#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "zeichnung/Farbtafel.h"
#include "zeichnung/Geometrie.h"

// Die Wörter der Zeichnung: Formen mit Rolle, in Bildpunkten. Zeichnung, Tafel und Bausteine
// setzen sie zusammen, die Darsteller malen sie.

// Was eine Form im Bild ist. Danach richtet sie ihre Farbe und ihren Stil; die Seite im Browser
// kann danach beschreiben und Prüfungen danach suchen.
enum class TRolle : std::uint8_t {
  Hintergrund,
  Kante,
  KanteBetont,
  KanteBlass,
  KanteAktuell,
  KanteAbgelehnt,
  Pfeilspitze,
  Kantenspitze,  // die Spitze eines Pfeils im gerichteten Graphen, am Rand seines Ziels
  Knoten,
  KnotenBesucht,
  KnotenAktuell,
  KnotenBlass,
  KnotenVorlaeufig,
  KnotenFertig,
  KnotenGeprueft,
  UngeraderRing,
  Knotenname,
  Farbnummer,  // die Nummer der Farbe im Knoten
  LosesEnde,
  Endename,
  Grad,
  GradUngerade,
  Schrittnummer,
  Gewicht,
  Unterschrift,
  Legende,
  Tafel,
  Tafeltext,
  Tabellenkopf,
  Tabellenzeile,
  MarkierteZeile,
  Gestrichen,  // der Strich durch einen überholten Wert der Tabelle
  Endwert,     // der Kasten um einen endgültigen Wert der Tabelle
  Ablehnung,
  AblehnungHinweis,
  Auswahl,  // der Ring um den ausgewählten Teil, nur auf dem Schirm
};

enum class TFormart : std::uint8_t { Pfad, Kreis, Rechteck, Text };
enum class TAnker : std::uint8_t { Anfang, Mitte, Ende };

// Eine Form der Zeichnung, in Bildpunkten (x nach rechts, y nach unten). Die Darsteller (Qt,
// SVG, Browser) übersetzen sie nur noch in ihre Befehle; Orte, Größen und Stile stehen hier.
struct TForm {
  TFormart Art = TFormart::Pfad;
  TRolle Rolle = TRolle::Kante;
  TFarbe Linie = TFarbe::Keine;    // Farbe des Strichs; Keine: ohne Strich
  TFarbe Flaeche = TFarbe::Keine;  // Füllung; Keine: ohne
  double Strichbreite = 0;
  double Strich = 0;  // gestrichelt: Länge von Strich und Lücke; 0: durchgezogen
  double Luecke = 0;
  bool RundeEnden = false;
  int Kante = 0;  // die Kantenzeile, zu der die Form gehört; 0: keine
  int Platz = 0;  // der Knotenplatz; 0: keiner
  // Pfad: Kurve heißt eine kubische Bézierkurve P[0] .. P[3], sonst ein Streckenzug aus den
  // ersten Punktzahl Punkten, Geschlossen wieder zum ersten.
  // Kreis: Mitte P[0] und Radius. Rechteck: linke obere Ecke P[0], Breite, Hoehe, Eckradius
  // Radius. Text: P[0] auf der Grundlinie, waagrecht nach Anker; Flaeche ist die Schriftfarbe.
  std::array<TPunkt, 4> P{};
  int Punktzahl = 0;
  bool Kurve = false;
  bool Geschlossen = false;
  double Radius = 0;
  double Breite = 0;
  double Hoehe = 0;
  std::string Text;  // UTF-8
  double Groesse = 0;
  bool Fett = false;
  TAnker Anker = TAnker::Mitte;
};
