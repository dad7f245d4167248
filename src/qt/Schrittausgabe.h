#pragma once

#include <QString>

#include "analysen/Analysetafel.h"

// Knoten, wie die Befehlszeile sie nennt (--von A --nach F); leer: nicht angegeben.
struct TKnotenangabe {
  QString Von;
  QString Nach;
};

// Die Plätze zu den genannten Knoten: der erste Platz mit diesem Zeichen. Wirft EGraphFehler,
// wenn ein Name kein Knoten des Graphen ist oder die Analyse keinen solchen Knoten nimmt.
TAufruf AufrufAus(const TGraph& G, const TAnalyse& A, const TKnotenangabe& Knoten);

// graphen --steps ANALYSE GRAPHDATEI [--json]: die Schritte als nummerierte Zeilen, dann
// "Ergebnis: " und bei Ja/Nein-Fragen "Begründung: ", oder dasselbe Ergebnis als ein
// JSON-Objekt. Fehler als deutsche Meldung nach stderr; Rückgabe 0 oder 1.
int SchritteAusBefehlszeile(const TAnalyse& A, const TKnotenangabe& Knoten, bool Json,
                            const QString& Graphdatei);

// Was --steps für diesen Graphen ausgibt, Zeile für Zeile mit "\n" am Ende: "1. Von A über AC
// nach C", "Ergebnis: " und genau der Text der Meldung des Fensters (bei einem Gitter danach
// dessen Zeilen, "A: 0 1 1"), bei Ja/Nein-Fragen "Begründung: ".
QString Schritttext(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf = {});
// Dasselbe Ergebnis als JSON, in einer Zeile mit "\n" am Ende; Hinweise: was der Leser der
// Graphdatei übergangen hat.
QString Schrittjson(const TGraph& G, const TAnalyse& A, const TAufruf& Aufruf = {},
                    const std::vector<TMeldung>& Hinweise = {});
