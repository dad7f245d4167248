#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysen/Analysetafel.h"
#include "aufzeichnung/Bildzustand.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Üben: Der Schüler führt eine Analyse selbst aus, Zug für Zug; ein Prüfer beurteilt jeden Zug
// nach den Regeln des Verfahrens (nicht nach der Antwort des Programms) und sagt, was an einem
// falschen Zug falsch ist. Fenster und Browser zeigen nur, was hier entsteht.

// Wie ein Schüler antwortet.
enum class TZugart : std::uint8_t {
  Kante,    // eine Kante anklicken oder ihre beiden Knoten tippen (Euler)
  Knoten,   // einen Knoten anklicken oder tippen; eine Kante dorthin gilt auch (Hamilton, Suchen)
  Zelle,    // 0 oder 1 in eine Zelle der Matrix
  Distanz,  // ein Knoten, der fertig wird, oder einer mit Distanz und Vorgänger (Dijkstra)
  Farbe,    // ein Knoten bekommt eine Farbe (Färbung)
};

// Ein Zug; welche Felder zählen, sagt die Zugart der Aufgabe.
struct TZug {
  int Kante = 0;             // Kantenzeile 1 .. AnzKanten; 0: keine
  int Platz = 0;             // ein Knoten; bei einer Zelle ihre Spalte
  int Zeile = 0;             // bei einer Zelle ihre Zeile (ein Platz)
  int Wert = 0;              // bei einer Zelle der Eintrag, bei einer Farbe deren Nummer ab 1
  std::int64_t Distanz = 0;  // in Tausendsteln
  int Vorgaenger = 0;        // ein Platz; 0: keiner
  bool MitDistanz = false;   // Dijkstra: eine Distanz ist genannt (sonst nur der Knoten)

  bool operator==(const TZug&) const = default;
};

// Das Urteil über einen Zug.
struct TUrteil {
  bool Erlaubt = false;
  // Erlaubt: was der Zug getan hat; sonst der Grund, warum er nicht geht.
  TMeldung Text;
  // Ein Verstoß gegen die Regeln zählt als Fehler; eine Eingabe, die keinen Zug nennt, nicht.
  bool Fehler = false;
};

// Der Prüfer einer Aufgabe auf einem Graphen; er kennt den Stand nach allen erlaubten Zügen.
class TPruefer {
 public:
  TPruefer() = default;
  TPruefer(const TPruefer&) = delete;
  TPruefer& operator=(const TPruefer&) = delete;
  virtual ~TPruefer() = default;

  // Was zu tun ist, in den Worten des Schülers.
  [[nodiscard]] virtual TMeldung Auftrag() const = 0;
  // Ob der Zug nach den Regeln erlaubt ist; ändert nichts.
  [[nodiscard]] virtual TUrteil Pruefe(const TZug& Z) const = 0;
  // Führt einen Zug aus, den Pruefe erlaubt hat.
  virtual void Ziehe(const TZug& Z) = 0;
  // Ein erlaubter nächster Zug; leer, wenn die Aufgabe gelöst ist.
  [[nodiscard]] virtual std::optional<TZug> Tipp() const = 0;
  [[nodiscard]] virtual TMeldung Tipptext(const TZug& Z) const = 0;
  [[nodiscard]] virtual bool Fertig() const = 0;
  // Der Stand im Bild: was der Schüler bisher getan hat.
  [[nodiscard]] virtual TBildzustand Bild() const = 0;
  // Was am Ende geschafft ist: "Geschafft: 9 Kanten".
  [[nodiscard]] virtual TMeldung Geschafft() const = 0;
  // Die Kantenzeile, die zwei getippte Knoten (Plätze) meinen; 0: keine. Ohne eigene Fassung die
  // erste Zeile zwischen beiden.
  [[nodiscard]] virtual int KanteZwischen(int a, int b) const;
  // Ob ein Klick auf einen Knoten schon der ganze Zug ist; sonst schreibt ihn das Fenster ins
  // Feld, und der Schüler tippt die Zahl dazu (Farbe, Distanz).
  [[nodiscard]] virtual bool KnotenklickGenuegt() const { return true; }

 protected:
  explicit TPruefer(const TGraph& G) : G(G) {}
  // Ein Platz bei seinem Zeichen, wie der Schüler ihn tippt.
  [[nodiscard]] std::string Name(int p) const { return Zeichenname(G.Knoten[p]); }
  [[nodiscard]] std::vector<std::string> Namen(const std::vector<int>& Plaetze) const {
    std::vector<std::string> N;
    N.reserve(Plaetze.size());
    for (const int p : Plaetze)
      N.push_back(Name(p));
    return N;
  }
  TGraph G;
};

// Was ein erzeugter Graph für eine Aufgabe haben muss.
enum class TBedarf : std::uint8_t {
  Zusammenhaengend,  // alle Knoten hängen zusammen
  Matrix,            // zusammenhängend, manchmal mit einer Schlinge
  Eulerkreis,
  Eulerweg,    // ein Eulerweg, aber kein Eulerkreis
  EulerFrage,  // mal mit, mal ohne Eulerkreis (je nach Nummer)
  Hamiltonkreis,
  Gewichtet,  // zusammenhängend, mit Gewichten 1 .. 9
  Faerbung,   // zusammenhängend, braucht drei Farben
  Bruecken,   // zusammenhängend, mit Kreis und mit Brücke
  Azyklisch,  // gerichtet ohne Kreis, ohne Richtungen zusammenhängend
};

// Wie viel Platz die Antwort auf dem Arbeitsblatt bekommt.
enum class TAntwortraum : std::uint8_t {
  Zeilen,        // leere Linien
  Matrix,        // eine leere Matrix mit den Knoten als Köpfen
  Nachbarliste,  // je Knoten eine Zeile "A:"
  Tabelle,       // eine leere Tabelle, eine Zeile je Knoten
  Runden,        // unter dem Bild: je Knoten eine Zeile, je Runde eine Spalte, dazu die Köpfe
};

// Die Aufgabe zu einer Analyse: auf dem Arbeitsblatt, und wenn es einen Prüfer gibt, im Menü
// "Üben". Sie meldet sich in ihrer Datei bei der Analyse an (TAufgabenanmeldung); die Tafel der
// Analysen weiß nichts vom Üben.
struct TAufgabe {
  TMeldung Titel;  // im Menü Üben, mit & vor der Zugriffstaste: "&Eulerkreis finden"
  TMeldung Hilfe;  // was die Übung verlangt, für Statuszeile und Kurzanleitung
  TBedarf Bedarf;
  TZugart Zugart;
  TAntwortraum Raum;
  int Zeilen;  // so viele Linien bei TAntwortraum::Zeilen
  // Der Auftrag auf dem Arbeitsblatt: "Gib die Adjazenzmatrix an."
  TMeldung (*Blatttext)(const TGraph& G, const TAufruf& A);
  // Der Prüfer zum Üben; wirft EGraphFehler mit dem Grund, wenn der Graph nicht taugt. nullptr:
  // die Aufgabe gibt es nur auf dem Blatt.
  std::unique_ptr<TPruefer> (*Pruefer)(const TGraph& G, const TAufruf& A) = nullptr;
  // Köpfe der Spalten bei TAntwortraum::Tabelle; die erste ist der Knoten. Bei Runden stehen die
  // Spalten der Runden (1, 2, ... je Knoten eine) zwischen dem ersten Kopf und den übrigen.
  std::vector<TMeldung> Tabellenkopf = {};
  // Der Prüfer kennt gerichtete Graphen; sonst lehnt TUebung einen gerichteten ab.
  bool Gerichtet = false;
};

// Meldet eine Aufgabe für die Analyse dieses Namens an; je Aufgabe ein Objekt neben ihr.
struct TAufgabenanmeldung {
  TAufgabenanmeldung(const char* Schluessel, const TAufgabe& A);
};
// Die Aufgabe einer Analyse; nullptr: keine.
const TAufgabe* AufgabeZu(const TAnalyse& A);

// Der Name des Menüeintrags einer Übung: "MI_Ueben_eulerkreis".
std::string Uebungsname(const TAnalyse& A);

// Die Analysen mit einer Übung, in der Folge der Tafel.
std::vector<const TAnalyse*> Uebungen();
// Die Analysen mit einer Aufgabe für das Arbeitsblatt.
std::vector<const TAnalyse*> Blattaufgaben();

// Ob ein Graph zum Üben taugt: mindestens ein Knoten, jeder Name einmal, jede Kante zwischen
// Knoten der Liste. Wirft sonst EGraphFehler mit dem Grund.
void PruefeUebbar(const TGraph& G);

// Eine Übung: der Prüfer, die Züge des Schülers und was er dabei braucht.
class TUebung {
 public:
  // Wirft EGraphFehler, wenn die Analyse keine Übung hat oder der Graph für sie nicht taugt.
  TUebung(const TAnalyse& A, const TGraph& G, const TAufruf& Aufruf = {});

  [[nodiscard]] const TAnalyse& Analyse() const { return *A; }
  [[nodiscard]] const TGraph& Graph() const { return G; }
  [[nodiscard]] const TAufruf& Aufruf() const { return Aufgerufen; }
  [[nodiscard]] TZugart Zugart() const { return AufgabeZu(*A)->Zugart; }
  [[nodiscard]] TMeldung Auftrag() const { return P->Auftrag(); }

  // Prüft den Zug; erlaubt, wird er ausgeführt, sonst zählt er als Fehler, wenn er gegen eine
  // Regel verstößt.
  TUrteil Ziehe(const TZug& Z);
  // Ein getippter Zug ("CD", "A", "AC 1"); was keinen Zug nennt, wird erklärt, zählt aber nicht.
  TUrteil Tippe(std::u32string_view Eingabe);
  // Zeigt den nächsten erlaubten Zug, ohne ihn zu ziehen.
  TUrteil Tipp();
  // Nimmt den letzten eigenen Zug zurück; false, wenn es keinen gibt.
  bool Zuruecknehmen();

  [[nodiscard]] int Zuege() const { return static_cast<int>(Gezogen.size()); }
  [[nodiscard]] int Fehler() const { return AnzFehler; }
  [[nodiscard]] int Tipps() const { return AnzTipps; }
  [[nodiscard]] bool Fertig() const { return P->Fertig(); }
  [[nodiscard]] const std::vector<TZug>& Zugfolge() const { return Gezogen; }
  // "Züge: 3, Fehler: 1, Tipps: 0"
  [[nodiscard]] TMeldung Zaehlerstand() const;
  // Am Ende die Teile von "Geschafft: 9 Kanten, 1 Fehler, 2 Tipps."; vorher leer.
  [[nodiscard]] std::vector<TMeldung> Zusammenfassung() const;
  // Der Stand im Bild, mit dem zuletzt gezeigten Tipp, bis zum nächsten Zug.
  [[nodiscard]] TBildzustand Bild() const;
  [[nodiscard]] const TPruefer& Pruefer() const { return *P; }

 private:
  const TAnalyse* A;
  TGraph G;
  TAufruf Aufgerufen;
  std::unique_ptr<TPruefer> P;
  std::vector<TZug> Gezogen;
  int AnzFehler = 0;
  int AnzTipps = 0;
  std::optional<TZug> GezeigterTipp;
};

// Liest einen getippten Zug: ein Knoten "C", eine Kante "CD" (auch "C D"), eine Zelle "AC 1",
// ein Knoten mit Distanz und Vorgänger "D 5 C" (oder nur der Knoten "D"), einer mit Farbe "D 2".
// Ein Knoten ist sein Zeichen; klein getippt gilt er, wenn nur ein Knoten so heißt. Leer, wenn
// der Text keinen Zug nennt; dann steht in Grund, warum.
std::optional<TZug> LiesZug(const TPruefer& P, const TGraph& G, TZugart Art,
                            std::u32string_view Text, TMeldung& Grund);

// Die Teile der Zusammenfassung als ein Satz: durch Kommas getrennt, mit Punkt am Ende.
std::string Zusammenfassungstext(const std::vector<TMeldung>& Teile,
                                 const std::function<std::string(const TMeldung&)>& Text);
