#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"

// Ein Punkt in Bildrichtung: x nach rechts, y nach unten (wie auf dem Bildschirm).
struct TPunkt {
  double x = 0;
  double y = 0;

  bool operator==(const TPunkt&) const = default;
};

inline TPunkt operator+(TPunkt a, TPunkt b) {
  return {a.x + b.x, a.y + b.y};
}
inline TPunkt operator-(TPunkt a, TPunkt b) {
  return {a.x - b.x, a.y - b.y};
}
inline TPunkt operator*(TPunkt a, double s) {
  return {a.x * s, a.y * s};
}
// sqrt statt hypot: hypot schützt vor Überlauf, den es hier nicht gibt, und kostet ein
// Vielfaches; das Bild rechnet bei jedem Tastendruck Tausende Abstände.
inline double Laenge(TPunkt a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
// Mit hypot: wo nur wenige Abstände zählen, genau auch bei großen Zahlen.
inline double Abstand(TPunkt a, TPunkt b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

struct TRechteck {
  double x = 0;
  double y = 0;
  double Breite = 0;
  double Hoehe = 0;
};

// Orte, die der Benutzer festgelegt hat (gezogen oder "Schöner anordnen"), in Kreiseinheiten:
// der Kreis der Knoten hat den Radius 1 um (0, 0). So überstehen sie jede Größe des Bildes.
struct TFesterOrt {
  int Platz = 0;
  char Zeichen = 0;  // der Ort gilt nur, solange der Platz dieses Zeichen trägt
  TPunkt Ort;

  bool operator==(const TFesterOrt&) const = default;
};

// So weit darf ein fester Ort von der Mitte des Kreises liegen, in Kreiseinheiten, in x wie in
// y: die Graphdatei hält die Orte im Quadrat von -10 bis 11 (Lagedatei.h).
constexpr double Lagegrenze = 21;

// Ob ein Ort fest werden kann: endlich und innerhalb der Grenze. NaN, unendlich oder 1e300 aus
// dem Speicher des Browsers, einer Rechnung oder einer Datei setzen sich sonst in jede Zeichnung
// und jede gespeicherte Datei fort.
bool GueltigerOrt(TPunkt Ort);

struct TLage {
  std::vector<TFesterOrt> Feste;

  // Setzt den Ort eines Platzes; einen ungültigen (GueltigerOrt) verwirft es, wie der Leser der
  // Datei eine beschädigte Zeile: false, und der Platz bleibt, wo er war.
  bool Setze(int Platz, char Zeichen, TPunkt Ort);
  [[nodiscard]] const TPunkt* Ort(int Platz, char Zeichen) const;
  // Verwirft die Orte der Plätze, die es nicht mehr gibt oder die jetzt anders heißen.
  void Abgleichen(const TGraph& G);
  [[nodiscard]] bool Leer() const { return Feste.empty(); }
  bool operator==(const TLage&) const = default;
};

// Platz i von n auf dem Kreis: der erste oben, dann im Uhrzeigersinn.
TPunkt Kreisort(int Platz, int Anzahl);
// Der feste Ort des Platzes, sonst sein Kreisort.
TPunkt Ort(const TLage& Lage, const TGraph& G, int Platz);

// Ein Ende einer Linie: ein Knotenplatz (1 .. AnzKnoten) oder ein loses Ende (1 .. Enden.size()).
struct TEndpunkt {
  int Platz = 0;
  int Ende = 0;

  bool operator==(const TEndpunkt&) const = default;
};

enum class TLinienart : std::uint8_t { Gerade, Bogen, Schlinge };

// Eine gezeichnete Linie einer Kantenzeile: eine kubische Bézierkurve von Mitte zu Mitte.
// Eine Kantenzeile hat eine Linie je passendem Paar von Plätzen (gleiche Zeichen: mehrere).
struct TLinie {
  int Kante = 0;   // Kantenzeile 1 .. AnzKanten
  TEndpunkt Von;   // Seite des ersten Zeichens der Zeile
  TEndpunkt Nach;  // Seite des zweiten
  TLinienart Art = TLinienart::Gerade;
  // Bogen: Winkel gegen die Gerade in Grad, auf 0,1 Grad gerundet, damit Bild und TikZ gleich
  // biegen; positiv biegt nach rechts, in Bildrichtung von Von nach Nach gesehen.
  double Biegung = 0;
  // Schlinge: Richtung der Spitze und halber Öffnungswinkel in Grad, Weite bis zu den
  // Stützpunkten in Bildeinheiten.
  double Richtung = 0;
  double Oeffnung = 0;
  double Weite = 0;
  TPunkt P0, P1, P2, P3;
  // Im gerichteten Graphen: bei t = Spitze tritt die Kurve in die Scheibe (oder Marke) ihres Ziels
  // Nach ein; dort sitzt die Spitze ihres Pfeils.
  double Spitze = 1;
};

struct TKnotenort {
  int Platz = 0;
  char Zeichen = 0;
  TPunkt Mitte;
  int Grad = 0;     // Kantenenden mit diesem Zeichen, eine Schlinge zählt zweimal
  TPunkt Gradort;   // Mitte der Gradzahl, in der freiesten Richtung
  int Eingang = 0;  // im gerichteten Graphen: Pfeile, die hier enden
  int Ausgang = 0;  // und die hier beginnen
};

// Ein Kantenende, das keinen Knoten nennt: eine gestrichelte Marke außerhalb des Kreises.
struct TEndeort {
  char Zeichen = 0;
  TPunkt Mitte;
  int Grad = 0;
  TPunkt Gradort;
  int Eingang = 0;
  int Ausgang = 0;
};

// Alles, was ein Bild des Graphen an Orten braucht; Bildschirm, Dateien und TikZ zeichnen daraus.
struct TGeometrie {
  bool Gerichtet = false;  // die Linien sind Pfeile von Von nach Nach
  TRechteck Flaeche;
  TPunkt Mitte;         // Bildpunkt von (0, 0) in Kreiseinheiten
  double Massstab = 1;  // Bildeinheiten je Kreiseinheit
  double Knotenradius = 1;
  double Kleinstschrift = 0;  // kleinste Schrift neben den Knoten (Grad), in Bildeinheiten
  double Enderadius = 1;
  std::vector<TKnotenort> Knoten;  // [i - 1] für Platz i
  std::vector<TEndeort> Enden;     // in der Reihenfolge, in der die Kanten sie zuerst nennen
  std::vector<TLinie> Linien;      // nach Kantenzeile geordnet

  [[nodiscard]] TPunkt Ort(TEndpunkt E) const;
  [[nodiscard]] char Zeichen(TEndpunkt E) const;
  [[nodiscard]] TPunkt AlsKreiseinheit(TPunkt Bildpunkt) const;
  [[nodiscard]] TPunkt AlsBildpunkt(TPunkt Kreispunkt) const;
  // Die Linien einer Kantenzeile (Indizes in Linien).
  [[nodiscard]] std::vector<std::size_t> LinienDerKante(int Kante) const;
  // Der nächste Bildpunkt, an dem ein Knoten ganz in der Fläche bleibt, samt dem Rand für seine
  // Gradzahl; so weit darf man ihn ziehen.
  [[nodiscard]] TPunkt InDerFlaeche(TPunkt Mitte) const;
};

// Die Beschriftung eines Knotens oder losen Endes (UTF-8): sein Namenszeichen.
std::string Bildzeichen(char Zeichen);

// Der kleinste Abstand zweier Knoten, wie sie liegen werden, in Radien des Kreises; 2, wenn es
// keine zwei gibt.
double KleinsterKnotenabstand(const TGraph& G, const TLage& Lage);
// Knotenradius, der zu einer Fläche in Bildpunkten passt. Zeigt der Schirm die Fläche um
// Vergroesserung größer (Ansicht für den Beamer), wachsen die Knoten mit, soweit die nächsten
// beiden Knoten (Knotenabstand wie oben) es zulassen. Ab elf Knoten bleiben zwei Nachbarn auf
// dem Kreis von Knoten Knoten getrennt.
double Knotenradius(const TRechteck& Flaeche, double Knotenabstand = 2, double Vergroesserung = 1,
                    int Knoten = 0);
// Wo die Knoten liegen werden, in Einheiten des Kreises: das kleinste Rechteck um ihre Mitten.
TRechteck Knotenausdehnung(const TGraph& G, const TLage& Lage);
// Ordnet den Graphen in die Fläche; Knotenradius in denselben Einheiten wie die Fläche, ebenso
// die kleinste Schrift, für die neben den Knoten Platz bleibt (0: nur nach dem Radius).
// Ausschnitt (in Einheiten des Kreises, Breite oder Höhe größer 0): er füllt die Fläche statt
// des ganzen Kreises, so wird ein breiter Stadtplan am Beamer so groß, wie die Fläche erlaubt.
TGeometrie BerechneGeometrie(const TGraph& G, const TLage& Lage, const TRechteck& Flaeche,
                             double Knotenradius, double Kleinstschrift = 0,
                             const TRechteck& Ausschnitt = {});

TPunkt Kurvenpunkt(const TLinie& L, double t);
// Einheitsvektor der Laufrichtung bei t.
TPunkt Kurvenrichtung(const TLinie& L, double t);
// Ort einer Beschriftung bei t, um Abstand neben der Linie, auf der Außenseite eines Bogens
// und vor der Spitze einer Schlinge.
TPunkt Beschriftungsort(const TLinie& L, double t, double Abstand);

struct TTreffer {
  enum class TArt : std::uint8_t { Nichts, Knoten, Kante, Ende } Art = TArt::Nichts;
  int Platz = 0;  // bei Knoten
  int Kante = 0;  // bei Kante: die Kantenzeile
  int Ende = 0;   // bei Ende: 1 .. Enden.size()
};

// Was unter dem Punkt liegt: oben gezeichnete Knoten zuerst, dann Enden, dann die nächste Linie
// innerhalb der Toleranz.
TTreffer Treffe(const TGeometrie& Geo, TPunkt Punkt, double Toleranz);
