#pragma once

#include <stdexcept>

#include "texte/Meldung.h"

// Die eine Fehlerart, die den Kern verlässt: Code, Meldung und eine Erläuterung darunter.
// what() ist der deutsche Text der Meldung, ohne Schlusspunkt.
class EGraphFehler : public std::runtime_error {
 public:
  EGraphFehler(int Code, TMeldung Text, TMeldung Erlaeuterung = {})
      : std::runtime_error(DeutscherText(Text)),
        ErrorCode(Code),
        Meldung(std::move(Text)),
        Hinweis(std::move(Erlaeuterung)) {}
  int ErrorCode;
  TMeldung Meldung;
  TMeldung Hinweis;  // leer, wenn es nichts zu erläutern gibt
};

// Ein- und Ausgabefehler der Graphdatei. Die Codes 2 bis 5 und 106 haben feste Texte
// ("Datei nicht gefunden", ...), jeder andere heißt "Ein-/Ausgabefehler N".
class EInOutError : public EGraphFehler {
 public:
  explicit EInOutError(int Code, TMeldung Erlaeuterung = {});
  EInOutError(int Code, TMeldung Text, TMeldung Erlaeuterung)
      : EGraphFehler(Code, std::move(Text), std::move(Erlaeuterung)) {}
  // Ein Fehler des Systems, der keinem der Codes 2 bis 5 entspricht: immer "Ein-/Ausgabefehler
  // N", auch wenn N zufällig einem dieser Codes gleicht (EIO ist 5 wie "Dateizugriff verweigert").
  static EInOutError Systemfehler(int Nummer, TMeldung Erlaeuterung = {});
};

// Codes der Fehler, die das Programm selbst erkennt.
namespace Fehlercode {
constexpr int DateiNichtGefunden = 2;
constexpr int UngueltigerName = 3;
constexpr int ZuVieleOffen = 4;
constexpr int ZugriffVerweigert = 5;
constexpr int KeinGeraet = 105;
constexpr int UngueltigeZahl = 106;
// Eigene Codes für Inhalte, die der Graph nicht aufnehmen kann.
constexpr int ZeileFehlt = 100;
constexpr int ZuGross = 201;
constexpr int ZeichenUngueltig = 202;
constexpr int KeineDatei = 203;         // Gerät, Pipe oder Socket statt einer gewöhnlichen Datei
constexpr int UnbekannterKnoten = 204;  // --von, --nach nennen keinen Knoten des Graphen
constexpr int NegativesGewicht = 205;   // eine Analyse mit Gewichten lehnt den Graphen ab
constexpr int NichtZuUeben = 206;       // der Graph taugt nicht für die Übung oder Aufgabe
constexpr int NurUngerichtet = 207;     // die Analyse gibt es für Graphen dieser Richtung nicht
}  // namespace Fehlercode
