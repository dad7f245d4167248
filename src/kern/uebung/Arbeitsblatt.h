#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysen/Analysetafel.h"
#include "ausgabe/ErgebnisJson.h"
#include "uebung/Uebung.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Zeichnung.h"

// Ein Arbeitsblatt: Kopf (Name, Klasse, Datum), nummerierte Aufgaben mit Bild, Auftrag und
// Platz für die Antwort, auf eigenen Seiten die Lösungen (die Schritte wie --steps, das Bild mit
// dem Ergebnis). Das Blatt selbst ist nur dieser Inhalt; TeX (ArbeitsblattTex) und PDF (im
// Fenster) zeichnen ihn.

struct TBlattaufgabe {
  const TAnalyse* Analyse = nullptr;
  TGraph Graph;
  TLage Lage;  // die Orte der Knoten im Bild; leer: der Kreis
  TAufruf Aufruf;
  // Die Nummer der Übung mit demselben Graphen ("Neue Aufgabe" unter Üben); 0: der Graph kam
  // aus einer Datei.
  std::uint32_t Uebungsnummer = 0;
  TMeldung Auftrag;
  TAnalyseergebnis Loesung;         // mit Schritten
  std::vector<std::string> Zeilen;  // die Lösung, wie --steps sie ausgibt
  std::string Datei;                // Name der Graphdatei neben dem Blatt; leer: keine
};

struct TArbeitsblatt {
  std::uint32_t Nummer = 0;  // die Saat; dieselbe gibt dasselbe Blatt
  char Gruppe = 0;           // 0: ohne Gruppen, sonst 'A', 'B'
  std::vector<TBlattaufgabe> Aufgaben;
};

struct TBlattauftrag {
  std::vector<const TAnalyse*> Analysen;
  std::uint32_t Nummer = 1;
  int Gruppen = 1;  // 1 oder 2
  // Gesetzt: jede Aufgabe mit diesem Graphen und dieser Lage; sonst je Aufgabe ein erzeugter.
  std::optional<TGraph> Graph;
  TLage Lage;
  // Der Startknoten der Aufgaben, die einen nehmen (Dijkstra, Suchen, Prim), als Zeichen; 0: der
  // erste Knoten.
  char Start = 0;
};

// Die Aufgaben, wenn keine genannt sind: dieselben, die der Dialog zuerst vorschlägt.
inline constexpr std::string_view Standardaufgaben = "eulerkreis,adjazenzmatrix,tiefensuche";

// Die Analysen aus "eulerkreis,adjazenzmatrix,tiefensuche" (die Namen der Tafel). Wirft
// EGraphFehler, wenn ein Name keine Aufgabe hat oder die Liste leer ist.
std::vector<const TAnalyse*> LiesAufgabenliste(std::string_view Liste);

// Je Gruppe ein Blatt. Aufgabe i eines Blatts ohne Datei hat den Graphen der Übung Nummer + i - 1
// (Gruppe B einen anderen, ebenso schweren). Text macht die Meldungen zu Text, für die Zeilen der
// Lösung. Wirft EGraphFehler bei mehr als zwei Gruppen, Gruppen mit einem festen Graphen oder
// einem Startknoten, den ein Graph nicht hat.
std::vector<TArbeitsblatt> ErstelleArbeitsblaetter(const TBlattauftrag& Auftrag,
                                                   const TUebersetzer& Text);

// Das ganze Dokument für pdflatex (UTF-8): erst die Blätter, dann ihre Lösungen, die Bilder als
// tikzpicture. Dieselben Blätter geben Byte für Byte dieselbe Datei.
std::string ArbeitsblattTex(const std::vector<TArbeitsblatt>& Blaetter, const TUebersetzer& Text);

// "zum Üben im Programm: Aufgabe 4711", mit dem Startknoten, wenn es nicht der erste ist.
TMeldung Uebungshinweis(const TBlattaufgabe& A);

// Ein UTF-8-Text als TeX, wie TexText, dazu Pfeile und Zeichen der Mathematik (→, ∞, ≤).
std::string BlattTex(std::string_view Utf8);

// Was PDF, TeX und das Blatt der Seite gleich schreiben, als Text in der Sprache von Text.
struct TBlattkopf {
  std::string Links;   // "Graphen – Arbeitsblatt 4711", "Lösungen zu Arbeitsblatt 4711"
  std::string Rechts;  // "Gruppe A"; leer ohne Gruppen
};
TBlattkopf Blattkopf(const TArbeitsblatt& B, bool Loesung, const TUebersetzer& Text);
// Woher der Graph einer Lösung kommt: "Graphdatei: blatt-1.txt", "zum Üben im Programm: …".
std::vector<std::string> Herkunft(const TBlattaufgabe& A, const TUebersetzer& Text);
// Der Dezimaltrenner der Gewichte in der Sprache von Text.
char Blatttrenner(const TUebersetzer& Text);

// Das Bild einer Aufgabe auf dem Blatt: 100 × 70 mm, gezeichnet in 560 × 392 Bildpunkten (wie
// auf dem Schirm) und eingepasst; die Knoten fest 4 mm groß, keine Schrift unter 9 pt. Am
// Schirm wachsen sie mit der Fläche, auf Papier blieben Beschriftungen und Gewichte sonst zu
// klein.
inline constexpr double BlattbildBreiteMm = 100;
inline constexpr double BlattbildHoeheMm = 70;
inline constexpr double Blattbildbreite = 560;
inline constexpr double Blattbildhoehe = 392;
inline constexpr double BildpunkteJeMm = Blattbildhoehe / BlattbildHoeheMm;
inline constexpr double Blattschrift = 9;  // Punkte, auch der Tafel und der Lösungen
inline constexpr double Blattknotenradius = 4.0 * BildpunkteJeMm;
inline constexpr double Blattmindestschrift = Blattschrift * 25.4 / 72 * BildpunkteJeMm;

// Das Bild einer Aufgabe oder Lösung auf dem Blatt (Z: ohne Ergebnis leer); seine Tafel steht
// nicht darin, sondern als eigene Tabelle darunter.
TZeichnung Blattzeichnung(const TBlattaufgabe& A, const TBildzustand& Z, bool MitGrad,
                          const TUebersetzer& Text);
