#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "zeichnung/Farbtafel.h"
#include "zeichnung/Form.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Legende.h"
#include "zeichnung/Schilder.h"

// Was ein ganzer Lauf (alle Schritte eines Befehls) an Platz braucht, ohne Größe des Bildes:
// so reserviert jeder Schritt den größten Bedarf, und der Graph rückt nie.
struct TLaufbedarf {
  double TafelEm = 0;                         // Breite der Tafel in Vielfachen ihrer Schrift
  double TafelAnteil = 0;                     // höchstens so viel der Breite des Bildes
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
  // Falsch: die Tafel steht nicht im Bild, sondern daneben (Tafeltexte); der Graph bekommt
  // ihren Platz.
  bool TafelImBild = true;
  // Keine Schrift kleiner als diese, in Bildpunkten (auf Papier: 9 pt); 0: wie die Fläche es gibt.
  double Mindestschrift = 0;
  // Breite oder Höhe größer 0: dieser Ausschnitt (Einheiten des Kreises, etwa
  // Knotenausdehnung) füllt die Fläche des Graphen, für den Beamer; sonst der ganze Kreis.
  TRechteck Ausschnitt;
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

// Die Gewichte der Kantenzeilen, wie das Bild sie zeigt ([k - 1]); leer, wenn keine Kante ein
// Gewicht nennt.
std::vector<std::string> Gewichtstexte(const TGraph& G, char Dezimaltrenner);
