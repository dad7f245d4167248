#pragma once

#include <string>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "zeichnung/Form.h"

// Die Tafel rechts oben: was der Algorithmus sich merkt (Daten, umbrochen) und darunter die
// Tabelle mit Kopfzeile und markierter Zeile.
struct TTafelzeile {
  std::string Text;
  bool Folgezeile = false;  // eingerückt: Fortsetzung der Zeile davor
};

struct TTafelsatz {
  std::vector<TTafelzeile> Zeilen;
  std::vector<std::string> Kopf;
  std::vector<std::vector<std::string>> Zellen;
  std::vector<std::vector<TZellart>> Zellarten;  // wie in TTabelle
  int Markiert = 0;                              // 1 .. Zellen.size(); 0: keine
  std::vector<double> Spalten;                   // Breite jeder Spalte samt Abstand
  double Tabellenschrift = 12;
  double Zeilenabstand = 0;  // der Daten
  double Tabellenzeile = 0;  // Höhe einer Zeile der Tabelle
  double Breite = 0;         // Inhalt, ohne Rand
  double Hoehe = 0;

  [[nodiscard]] bool Leer() const { return Zeilen.empty() && Kopf.empty() && Zellen.empty(); }
};

// Die Tafel als Texte in der Sprache des Bildes, ungekürzt und ohne Umbruch: für eine Oberfläche,
// die sie selbst setzt (die Seite auf dem Telefon, unter dem Bild).
struct TTafeltexte {
  std::vector<std::string> Zeilen;
  std::vector<std::string> Kopf;
  std::vector<std::vector<std::string>> Zellen;
  std::vector<std::vector<TZellart>> Zellarten;  // wie in TTabelle
  int Markiert = 0;                              // 1 .. Zellen.size(); 0: keine
};
TTafeltexte Tafeltexte(const TBildzustand& Z, const TUebersetzer& Text);

// Setzt die Tafel in der Schrift; Zeilen brechen bei Hoechstbreite um, eine zu breite Tabelle
// wird kleiner gesetzt, bis auf 45 %, nie unter Kleinste; gekürzt wird keine Zelle, eher wird
// die Tafel breiter.
TTafelsatz SetzeTafel(const TBildzustand& Z, const TUebersetzer& Text, double Schrift,
                      double Hoechstbreite, double Kleinste = 0);
// Die Breite der Tafel ohne Umbruch; so viel reserviert ein Lauf.
double Tafelbreite(const TBildzustand& Z, const TUebersetzer& Text, double Schrift);
// Die Formen der Tafel im Feld.
void Tafelformen(std::vector<TForm>& F, const TTafelsatz& T, const TRechteck& Feld, double Schrift);
