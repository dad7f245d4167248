#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aufzeichnung/Bildzustand.h"
#include "aufzeichnung/Ergebnis.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/U_Graph.h"
#include "texte/Meldung.h"

// Eine Analyse ist ein Eintrag dieser Tafel. Menüs, Tasten, Befehlszeile, --help, Kurzanleitung,
// --json und Prüfungen entstehen aus ihr; eine neue Analyse meldet sich in ihrer eigenen Datei
// mit einem TAnmeldung-Objekt an und braucht sonst keine Stelle im Programm.

// Die Menüs der Analysen, in der Folge der Menüleiste.
enum class TMenue : std::uint8_t {
  Eulerkreis,
  Darstellung,
  Traversierung,
  Rundreise,
  Wege,           // kürzeste Wege und Spannbäume
  Eigenschaften,  // Färbung, Zusammenhang
};

struct TMenuebeschreibung {
  TMenue Menue;
  const char* Objektname;  // des Menüs: "MI_Eulerkreis"
  TMeldung Titel;          // mit & vor der Zugriffstaste: "&Eulerkreis"
};
// Alle Menüs der Analysen in der Folge der Menüleiste.
const std::vector<TMenuebeschreibung>& Analysemenues();

// Was eine Analyse außer dem Graphen braucht.
enum class TParameter : std::uint8_t {
  Keine,
  Start,      // einen Startknoten
  StartZiel,  // einen Startknoten und, wenn gewählt, einen Zielknoten
};

// Welche Art Antwort sie gibt: davon hängt ab, welche der gemeinsamen Felder das Ergebnis füllt
// und wo das Fenster die Antwort zeigt.
enum class TAntwortart : std::uint8_t {
  JaNein,     // Antwort und Begründung
  Weg,        // Weg: Schritte in ihrer Folge (Euler, Hamilton); dazu Antwort und Begründung
  Baum,       // Weg: Baumkanten in der Folge, in der sie dazukommen; bei Gewichten das Gewicht
  Gitter,     // Gitter statt einer Meldung (Adjazenz-, Gewichtsmatrix), bei Floyd mit Meldung
  Text,       // nur der Text der Meldung (Adjazenzliste)
  Distanzen,  // Distanzen und Vorgänger je Platz; mit Ziel dazu Weg und Gewicht
  Faerbung,   // Farben je Platz und Farbzahl; dazu Antwort und Begründung
  Zerlegung,  // Komponenten, Brücken und Schnittknoten
};

// Die Parameter eines Aufrufs, als Plätze 1 .. AnzKnoten.
struct TAufruf {
  int Start = 0;  // 0: der erste Knoten
  int Ziel = 0;   // 0: keins

  bool operator==(const TAufruf&) const = default;
};

// Was das Gitter zeigt: Köpfe und Zellen in der Lage des Fensters, Spalte zuerst.
struct TGitterinhalt {
  std::vector<std::string> Kopf;            // [i - 1] Kopf von Spalte und Zeile i (UTF-8)
  std::vector<std::vector<TZelle>> Zellen;  // [Spalte - 1][Zeile - 1]
  std::size_t Sichtbar = 0;                 // so viele Zeilen und Spalten gehören zum Graphen

  bool operator==(const TGitterinhalt&) const = default;
};

struct TAnalyse;
class TJsonObjekt;

// Alles, was ein Befehl zeigt, aus einem Lauf. Text, Bild, Schritte und --json stammen aus
// denselben Feldern und widersprechen sich nicht. Welche Felder gefüllt sind, sagt die
// Antwortart der Analyse.
struct TAnalyseergebnis {
  const TAnalyse* Analyse = nullptr;
  TAufruf Aufruf;
  bool Gerichtet = false;       // der Graph, auf dem sie lief, war gerichtet
  TMeldung Text;                // genau der Text der Meldung; bei Gitter meist leer
  std::optional<bool> Antwort;  // bei Ja/Nein-Fragen
  // Warum die Antwort so lautet, für Ja wie für Nein; sonst leer.
  TMeldung Begruendung;
  std::optional<TWeg> Weg;  // Weg oder Baum, je Schritt mit Kantenzeile und Plätzen
  std::optional<TGitterinhalt> Gitter;
  std::optional<std::int64_t> Gewicht;  // Summe der Gewichte von Baum oder Weg, in Tausendsteln
  // Was nur diese Analyse herausfindet (Distanzen, Farben, Teile, ...), in ihrer eigenen Art;
  // ihr Eintrag schreibt es ins JSON (TAnalyse::Jsonfelder). Lesen mit NutzlastVon.
  std::any Nutzlast;
  TBildzustand Bild;  // was das Bild danach hervorhebt
  // Nur mit Aufzeichnung: die Schritte in ihrer Folge. Das Bild des letzten ist genau Bild; bei
  // Ja/Nein-Fragen ist er die Begründung.
  std::vector<TSchritt> Schritte;

  // Ein Gitter steht statt der Meldung, außer die Analyse sagt zum Gitter noch etwas (Floyd).
  [[nodiscard]] bool MitMeldung() const { return !Gitter.has_value() || !Text.Leer(); }
};

// Die Nutzlast eines Ergebnisses in der Art ihrer Analyse; ohne Nutzlast (ein Graph ohne
// Knoten, eine Ablehnung) die leere dieser Art.
template <class T>
const T& NutzlastVon(const TAnalyseergebnis& E) {
  static const T Leer{};
  const T* N = std::any_cast<T>(&E.Nutzlast);
  return N != nullptr ? *N : Leer;
}

// Führt eine Analyse aus. P leer: ohne Aufzeichnung, so schnell wie möglich; sonst zeichnet sie
// jeden Schritt in P auf. Beides gibt dasselbe Ergebnis. Wirft EGraphFehler, wenn der Graph für
// die Analyse nicht taugt (etwa ein negatives Gewicht, ein gerichteter Graph ohne Gerichtet).
using TAnalysefunktion = TAnalyseergebnis (*)(const TGraph& G, const TAufruf& A, TProtokoll* P);

struct TAnalyse {
  const char* Schluessel;  // Name in Befehlszeile und --json: "eulerkreis"
  const char* Objektname;  // des Menüeintrags: "MI_FindeEulerkreis"
  TMenue Menue;
  int Rang;        // Stelle im Menü, aufsteigend
  TMeldung Titel;  // mit & vor der Zugriffstaste: "&Finde Eulerkreis"
  // Taste wie QKeySequence::PortableText ("Ctrl+2", "F5"); leer: keine.
  const char* Taste;
  TMeldung Hilfe;  // die Zeile der Kurzanleitung: was der Befehl zeigt
  // Unter dem Bild eines Schritts, %1 von %2: "Tiefensuche: Schritt %1 von %2".
  TMeldung Schrittzaehler;
  TParameter Parameter;
  TAntwortart Antwort;
  TAnalysefunktion Fuehre;
  // Schreibt, was nur diese Analyse findet (ihre Nutzlast), als Felder ins JSON, hinter die
  // gemeinsamen; nullptr: nichts Eigenes.
  void (*Jsonfelder)(const TAnalyseergebnis& E, TJsonObjekt& O) = nullptr;
  // Taugt auch für gerichtete Graphen, nur für sie (NurGerichtet); einen Graphen der anderen Art
  // lehnt Analysiere ab, mit dem Grund Ablehnung (leer: dem allgemeinen).
  bool Gerichtet = false;
  bool NurGerichtet = false;
  TMeldung Ablehnung = {};
  // Das Bild nennt die Grade der Knoten, wo sie der Punkt sind (die Fragen nach Euler); sonst
  // lenken sie ab, neben Farben, Distanzen und Gewichten.
  bool ZeigtGrade = false;
  // Ihre Dauer wächst mit jedem Knoten um ein Vielfaches (Hamilton, genaue Färbung): auf großen
  // Graphen rechnet die Oberfläche sie zuerst im Hintergrund (Vorrechnen).
  bool Langwierig = false;
};

// Ob die Analyse diesen Graphen nimmt oder ihn wegen seiner Richtung ablehnt.
inline bool NimmtAn(const TAnalyse& A, const TGraph& G) {
  return G.Gerichtet ? A.Gerichtet : !A.NurGerichtet;
}

// Alle Analysen, nach Menü und Rang geordnet.
const std::vector<const TAnalyse*>& Analysen();
// Die Analyse zu einem Namen der Befehlszeile; nullptr, wenn es keine gibt.
const TAnalyse* AnalyseNach(std::string_view Schluessel);
// Die Analysen eines Menüs, nach Rang.
std::vector<const TAnalyse*> AnalysenIm(TMenue Menue);

// Meldet eine Analyse an; je Analysedatei ein Objekt im Namensraum der Datei. Die Tafel hält
// nur den Zeiger: der Eintrag lebt als statisches Objekt daneben.
struct TAnmeldung {
  explicit TAnmeldung(const TAnalyse& A);
};

// Eine Analyse ausführen, ohne Aufzeichnung. Ein Start oder Ziel außerhalb 1 .. AnzKnoten
// gilt als nicht gewählt.
TAnalyseergebnis Analysiere(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf = {});
// Ob Fenster und Seite die Analyse auf G zuerst im Hintergrund rechnen lassen, mit Fortschritt
// und Abbrechen: eine langwierige Analyse ab Sofortgrenze + 1 Knoten.
bool BrauchtVorrechnen(const TGraph& G, const TAnalyse& A);
// Rechnet im Faden des Aufrufers, was die Analyse auf G braucht, in den Vorrat; danach antwortet
// sie sofort. Wirft ELaufAbgebrochen, wenn die Wache des Fadens abbricht; taugt der Graph nicht,
// sagt es erst die Analyse selbst.
void Vorrechnen(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf = {});
// Was die Oberfläche beim Vorrechnen zeigt, und was sie nach einem Abbruch meldet.
TMeldung Rechentext(std::int64_t Schritte);
TMeldung Abbruchtext(std::int64_t Schritte);
// Das Ergebnis einer abgebrochenen Analyse: nur die Meldung, dass es keines gibt, und das Bild
// des Graphen.
TAnalyseergebnis Abgebrochen(const TGraph& G, const TAnalyse& A, std::int64_t Schritte);

// Dasselbe Ergebnis, dazu die Schritte (höchstens Grenze einzeln, dann eine Zusammenfassung),
// mit "Tiefensuche: Schritt 3 von 17" unter jedem Bild außer dem letzten.
TAnalyseergebnis AnalysiereSchrittweise(const TGraph& G, const TAnalyse& A,
                                        const TAufruf& Aufruf = {},
                                        std::size_t Grenze = TProtokoll::Standardgrenze);
