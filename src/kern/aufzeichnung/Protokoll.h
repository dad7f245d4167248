#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "aufzeichnung/Ergebnis.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Was ein Schritt einer Analyse tut.
enum class TSchrittart : std::uint8_t {
  Grad,           // Prüfe Existenz: der Grad eines Knotens oder losen Endes
  Zusammenhang,   // Prüfe Existenz: hängen alle Kanten zusammen?
  Vorpruefung,    // vor der Suche: Euler prüft die Existenz, Hamilton die einfachen Gründe
  Start,          // Beginn: Startknoten, neue Wurzel, Beginn der Suche
  Hilfskante,     // Eulerweg: die gedachte Kante zwischen den ungeraden Knoten
  Schritt,        // ein Schritt über eine Kante (Weg, Baumkante, Verlängerung des Pfads)
  Sackgasse,      // kein Weiterkommen am aktuellen Knoten
  Drehung,        // Eulerkreis: der erste Schritt wandert ans Ende
  Schnitt,        // Eulerweg: die Hilfskante fällt weg
  Matrixeintrag,  // Adjazenzmatrix: eine Kantenzeile trägt sich ein
  Uebersprungen,  // Traversierung: Kante angesehen, ihr Ende ist schon besucht
  Rueckkehr,      // Tiefensuche: ein Knoten ist fertig
  Entnahme,       // Breitensuche: ein Knoten verlässt die Schlange
  KeinSchluss,    // Hamilton: alle Knoten besucht, aber keine Kante zurück zum Start
  Kreis,          // Hamilton: ein Kreis gefunden
  Abgeschnitten,  // Hamilton: der Weg bis hier führt zu keinem Kreis, die Suche geht zurück
  Fertig,         // Dijkstra: ein Knoten ist fertig, seine Distanz steht fest
  Verbesserung,   // Dijkstra: eine vorläufige Distanz wird kleiner
  Beibehalten,    // Dijkstra: eine Kante führt zu keinem kürzeren Weg, die Distanz bleibt
  Aufgenommen,    // Spannbaum: eine Kante kommt in den Baum
  Abgelehnt,      // eine Kante wird angesehen und verworfen (schlösse einen Kreis, ...)
  Gefaerbt,       // Färbung: ein Knoten bekommt seine Farbe
  Entdeckt,       // Zusammenhang: ein Knoten bekommt seine Entdeckungs- und Low-Nummer
  Gefunden,       // Zusammenhang: eine Brücke, ein Schnittknoten, ein Teil ist gefunden
  Ausgelassen,    // die Aufzeichnung ist an ihrer Grenze: was danach noch geschah
  Ende,           // der Algorithmus ist fertig
  Begruendung,    // warum die Antwort so lautet; immer der letzte Schritt einer Ja/Nein-Frage
};

// Ein aufgezeichneter Schritt: was geschah, woran, der deutsche Satz dazu und das Bild danach.
struct TSchritt {
  TSchrittart Art = TSchrittart::Ende;
  int Kante = 0;  // Kantenzeile 1 .. AnzKanten; 0: keine
  int Von = 0;    // Platz, an dem der Schritt beginnt oder der betrachtet wird; 0: keiner
  int Nach = 0;   // Platz, den der Schritt erreicht; 0: keiner oder nicht eindeutig
  TMeldung Text;
  TBildzustand
      Bild;  // Stand nach dem Schritt, samt Tafel (Daten) mit dem, was der Algorithmus hält
};

// Nimmt die Schritte einer Analyse auf. Höchstens Grenze Schritte werden gespeichert, damit
// der Speicher auch bei einer Million Schritte (Hamilton auf K10) klein bleibt; was darüber
// hinausgeht, wird nur gezählt. Schlussschritte kommen immer dazu.
class TProtokoll {
 public:
  static constexpr std::size_t Standardgrenze = 5000;

  explicit TProtokoll(std::size_t Grenze = Standardgrenze) : Grenze(Grenze) {}

  // Voll heißt: der nächste Schritt wird nur gezählt.
  [[nodiscard]] bool Voll() const { return Liste.size() >= Grenze; }
  // Ob der nächste Schritt aufgezeichnet wird; wenn nicht, ist er damit schon gezählt. Wer das
  // vorher fragt, spart sich Text und Bild eines Schritts, den niemand sieht.
  [[nodiscard]] bool NimmtAuf() {
    if (!Voll()) return true;
    ++Uebrig;
    return false;
  }
  void Neu(TSchritt S);
  // Eigene Zusammenfassung der Analyse für die ausgelassenen Schritte (über der Grenze).
  void Zusammenfassung(TSchritt S);
  // Ein Schlussschritt; fehlt noch eine Zusammenfassung, kommt vorher eine allgemeine.
  void Schluss(TSchritt S);

  [[nodiscard]] std::size_t Ausgelassen() const { return Uebrig; }
  [[nodiscard]] const std::vector<TSchritt>& Schritte() const { return Liste; }
  std::vector<TSchritt> Entnimm() { return std::move(Liste); }

 private:
  std::size_t Grenze;
  std::size_t Uebrig = 0;
  bool Zusammengefasst = false;
  std::vector<TSchritt> Liste;
};

// Wie Schritte und Begründungen ein Knotenzeichen nennen: sein Namenszeichen wie im Bild, damit
// ein Satz über einen Leerzeichen- oder NBSP-Knoten nicht leer aussieht.
std::string Zeichenname(char Zeichen);
// Ein Platz beim Namen; tragen mehrere Plätze dasselbe Zeichen, mit tiefgestellter Nummer (A₃).
std::string Platzname(const TGraph& G, int Platz);
// Die Kantenzeile k, wie sie in der Liste steht: "AB"; im gerichteten Graphen mit der
// Richtung: "A→B".
std::string Kantenname(const TGraph& G, int k);
// Die Teile mit dem Trenner dazwischen; leer: "".
std::string Verbunden(const std::vector<std::string>& Teile, std::string_view Trenner);
// "A, B, C"; leer: "–".
std::string Aufzaehlung(const std::vector<std::string>& Teile);
// Eine Anzahl mit Punkten zwischen den Tausendern ab 10.000: "986.410".
std::string Zahltext(std::int64_t Zahl);
// Innen zwischen zwei Klammern: Umklammert('{', "A, B", '}') == "{A, B}". Angehängt statt mit
// "{" + Text: das meldet GCC 12 in Release fälschlich als überlappendes Kopieren (-Wrestrict).
std::string Umklammert(char Auf, std::string_view Innen, char Zu);
// "{A, B}, {C, D}"
std::string Mengen(const std::vector<std::vector<std::string>>& Teile);
// Die Teile beim Namen ihrer Zeichen: "{A, B, C}, {D, E}".
std::string Zeichenmengen(const std::vector<std::vector<char>>& Teile);
// Plätze beim Namen: "A, B, C"; leer: "–".
std::string Platznamen(const TGraph& G, const std::vector<int>& Plaetze);
// Teile aus Plätzen: "{A, B}, {C, D}".
std::string Platzmengen(const TGraph& G, const std::vector<std::vector<int>>& Teile);
// Kantenzeilen beim Namen: "AB, CD"; leer: "–".
std::string Kantennamen(const TGraph& G, const std::vector<int>& Kanten);
// Die Kanten eines Baums in der Folge, in der er wuchs: "BC, AB, CD"; leer: "–".
std::string Baumkantentext(const TWeg& Baum);
// Zellen einer Matrix bei den Namen ihrer Plätze: "[A, B], [B, A]"; leer: "–".
std::string Zellenliste(const TGraph& G, const std::vector<std::pair<int, int>>& Zellen);

// Bild mit allen Kanten und Knoten normal, in der Größe des Graphen.
TBildzustand Grundbild(const TGraph& G);
// Setzt die Art aller Plätze mit diesem Zeichen, sonst die des losen Endes.
void MarkiereZeichen(const TGraph& G, TBildzustand& Bild, char Zeichen, TKnotenart Art);

// Eine Matrix als Tafel neben dem Bild, eine Zeile je Platz: "A: 0 1 1"; Zelle(i, j) gibt den
// Eintrag zwischen den Plätzen i und j.
template <class TZelle>
std::vector<TMeldung> Matrixtafel(const TGraph& G, TZelle Zelle) {
  std::vector<TMeldung> Tafel;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    std::vector<std::string> Zeile;
    for (int j = 1; j <= G.AnzKnoten; ++j)
      Zeile.push_back(Zelle(i, j));
    Tafel.push_back({KERN_TEXT("Schritte", "%1: %2"), {Platzname(G, i), Verbunden(Zeile, " ")}});
  }
  return Tafel;
}
