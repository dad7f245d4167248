#pragma once

#include <string>

#include "algorithmen/Eulerlage.h"
#include "analysen/Analysetafel.h"
#include "analysen/Begruendung.h"
#include "texte/Zeichen.h"

// Hilfen, mit denen die Einträge der Tafel ihr Ergebnis füllen.

// Text, der nicht übersetzt wird: Kanten, Knotennamen.
TMeldung Woertlich(std::string Text);

// Der Text der Meldung zu einer Wegliste: je Schritt die beiden Zeichen und der Trenner,
// Steuerzeichen als Sinnbild (UTF-8).
std::string Wegtext(const TKantenliste& Liste, const char* Trenner);

// Der Weg im Ergebnis und im Bild: nummerierte Pfeile, seine Kanten betont, die übrigen blass.
void Wegergebnis(const TGraph& G, TAnalyseergebnis& E, const TWeg& Weg);

// Die Zeichen ungeraden Grades im Bild hervorgehoben: ihre Plätze, sonst ihr loses Ende.
void MarkiereUngerade(const TGraph& G, TBildzustand& Bild, const TEulerlage& L);

// Eine Analyse, die nur fragt, was verbunden ist (Färbung, Zweiteilung), auf einem gerichteten
// Graphen: sie rechnet ohne Richtungen, und Hinweis sagt das im ersten Schritt und hinter der
// Meldung.
TAnalyseergebnis OhneRichtungen(const TGraph& G, const TAufruf& A, TProtokoll* P,
                                TAnalysefunktion Fuehre, const TMeldung& Hinweis);

// Der Platz, an dem eine Analyse beginnt: der gewählte, sonst der erste.
int Startplatz(const TGraph& G, const TAufruf& A);

// Das Gitter, wie --steps es ausgibt: zuerst die Köpfe der Spalten, dann eine Zeile je Zeile
// des Graphen, "A: 0 1 0", der Kopf der Zeile, dann die Zellen der Spalten; leer ohne Knoten.
// Die Zellen in der Sprache des Übersetzers (leer: Deutsch).
std::vector<std::string> Gitterzeilen(const TGitterinhalt& Gitter, const TUebersetzer& Text = {});

// Das Gitter einer Matrix: die Köpfe aller Plätze (Platzzahl), freie mit ihrem Leerzeichen, und
// nur die Einträge Zelle(i, j) (Zeile i, Spalte j) zwischen Knoten der Liste; alle anderen Zellen
// werden leer, damit nichts Früheres stehen bleibt.
template <class TZelle>
TGitterinhalt Matrixgitter(const TGraph& G, TZelle Zelle) {
  TGitterinhalt Inhalt;
  Inhalt.Sichtbar = static_cast<std::size_t>(G.AnzKnoten);
  const int Plaetze = Platzzahl(G);
  Inhalt.Zellen.resize(static_cast<std::size_t>(Plaetze));
  for (int i = 1; i <= Plaetze; ++i) {
    Inhalt.Kopf.push_back(Anzeigezeichen(G.Knoten[i]));
    for (int j = 1; j <= Plaetze; ++j) {
      const bool ImGraphen = i <= G.AnzKnoten && j <= G.AnzKnoten;
      // Spalte i, Zeile j: der Eintrag von j nach i, denn die Zeile nennt, wovon er ausgeht.
      Inhalt.Zellen[static_cast<std::size_t>(i - 1)].push_back(ImGraphen ? Zelle(j, i)
                                                                         : std::string());
    }
  }
  return Inhalt;
}
