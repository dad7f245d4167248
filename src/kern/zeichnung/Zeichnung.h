#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "zeichnung/Farbtafel.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Legende.h"
#include "zeichnung/Schilder.h"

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
  Knoten,
  KnotenBesucht,
  KnotenAktuell,
  KnotenBlass,
  KnotenVorlaeufig,
  KnotenFertig,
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

// Was ein ganzer Lauf (alle Schritte eines Befehls) an Platz braucht, ohne Größe des Bildes:
// so reserviert jeder Schritt den größten Bedarf, und der Graph rückt nie.
struct TLaufbedarf {
  double TafelEm = 0;                         // Breite der Tafel in Vielfachen ihrer Schrift
  std::vector<std::string> Unterschriften;    // die breitesten verschiedenen
  std::vector<std::vector<double>> Legenden;  // je verschiedene Legende ihre Einträge, in em
  [[nodiscard]] bool Leer() const {
    return TafelEm == 0 && Unterschriften.empty() && Legenden.empty();
  }
};

struct TZeichenangaben {
  double Breite = 1000;  // Bildpunkte
  double Hoehe = 625;
  bool MitGrad = true;
  char Dezimaltrenner = ',';  // der Gewichte: Deutsch ',', Englisch '.'
  TUebersetzer Text;          // leer: Deutsch
  // Nicht leer: die Listen ergeben keinen Graphen; statt des Bildes steht diese Meldung da.
  std::string Ablehnung;
  std::string AblehnungHinweis;
  const TLaufbedarf* Lauf = nullptr;  // der Lauf, zu dem der Stand gehört; nullptr: keiner
  // Fest in Bildpunkten, etwa für ein Blatt, das wie TikZ feste Knoten hat; 0: passend zur
  // Fläche (Knotenradius).
  double Knotenradius = 0;
  // Ansicht: der Schirm zeigt die Zeichnung um diesen Faktor größer; die Knoten wachsen mit.
  double Vergroesserung = 1;
};

struct TZeichnung {
  double Breite = 0;
  double Hoehe = 0;
  std::vector<TForm> Formen;  // in der Reihenfolge des Malens
  TGeometrie Geo;             // für Treffer und Ziehen
  std::vector<TPfeilort> Pfeile;
  std::vector<TGewichtsort> Gewichte;
  TRechteck Grafik;                      // wo der Graph steht
  TRechteck Tafelfeld;                   // die Tafel rechts oben; Breite 0: keine
  std::vector<std::string> Tafelzeilen;  // ihre Zeilen, umbrochen, ohne Tabelle
  std::string Unterschrift;              // ganz, für Beschreibungen (SVG, Vorlesen)
};

// Die ganze Zeichnung: Graph, Ergebnis oder Schritt, Unterschrift, Legende und Tafel.
TZeichnung BaueZeichnung(const TGraph& G, const TBildzustand& Z, const TLage& Lage,
                         const TZeichenangaben& Angaben);

// Der Bedarf eines Laufs; die Zustände in beliebiger Folge.
TLaufbedarf Laufbedarf(const TGraph& G, const std::vector<const TBildzustand*>& Lauf,
                       const TUebersetzer& Text);

// Der Text einer Meldung, mit dem Übersetzer oder deutsch; leer für eine leere Meldung.
std::string Uebersetzt(const TUebersetzer& Text, const TMeldung& M);

// Die Gewichte der Kantenzeilen, wie das Bild sie zeigt ([k - 1]); leer, wenn keine Kante ein
// Gewicht nennt.
std::vector<std::string> Gewichtstexte(const TGraph& G, char Dezimaltrenner);

// Bricht an Leerzeichen und nach Bindestrichen um; ein zu langes Wort auch mitten darin.
std::vector<std::string> Umbrechen(const std::string& Utf8, double Groesse, bool Fett,
                                   double Breite);
