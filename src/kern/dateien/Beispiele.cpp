#include "dateien/Beispiele.h"

#include "graph/Gewicht.h"

const std::vector<TBeispiel>& Beispiele() {
  // Knoten so benannt und gelegt, dass man das Bild erkennt: beim Haus A und B unten, E die
  // Spitze; in Königsberg K die Insel Kneiphof, L die Lomse, N und S die Ufer; beim Petersen-Graph
  // außen das Fünfeck A .. E, innen der Stern F .. J.
  static const std::vector<TBeispiel> Liste{
      {{KERN_TEXT("Beispiele", "&Haus vom Nikolaus"), {}},
       {KERN_TEXT("Beispiele", "Ein Eulerweg von A nach B, aber kein Eulerkreis"), {}},
       "haus-vom-nikolaus.txt",
       "ABCDE",
       {"AB", "BC", "CD", "DA", "AC", "BD", "CE", "DE"},
       {{-0.7, 0.85}, {0.7, 0.85}, {0.7, -0.3}, {-0.7, -0.3}, {0, -1}}},
      {{KERN_TEXT("Beispiele", "&Königsberger Brücken"), {}},
       {KERN_TEXT("Beispiele", "Sieben Brücken als Mehrfachkanten: kein Eulerweg"), {}},
       "koenigsberger-bruecken.txt",
       "KNSL",
       {"KN", "KN", "KS", "KS", "KL", "NL", "SL"},
       {{-0.45, 0}, {-0.1, -0.95}, {-0.1, 0.95}, {0.9, 0}}},
      {{KERN_TEXT("Beispiele", "Vollständiger Graph K&5"), {}},
       {KERN_TEXT("Beispiele", "Jeder mit jedem: Eulerkreis und Hamiltonkreis"), {}},
       "vollstaendig-k5.txt",
       "ABCDE",
       {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"}},
      {{KERN_TEXT("Beispiele", "Vollständig bipartit K3,&3"), {}},
       {KERN_TEXT("Beispiele",
                  "Drei Häuser, drei Versorger: Grad 3, kein Eulerweg, aber ein "
                  "Hamiltonkreis"),
        {}},
       "bipartit-k33.txt",
       "ABCXYZ",
       {"AX", "AY", "AZ", "BX", "BY", "BZ", "CX", "CY", "CZ"},
       {{-0.85, -0.65}, {0, -0.65}, {0.85, -0.65}, {-0.85, 0.65}, {0, 0.65}, {0.85, 0.65}}},
      {{KERN_TEXT("Beispiele", "&Würfel"), {}},
       {KERN_TEXT("Beispiele", "Ecken und Kanten eines Würfels: ein Hamiltonkreis"), {}},
       "wuerfel.txt",
       "ABCDEFGH",
       {"AB", "BC", "CD", "DA", "EF", "FG", "GH", "HE", "AE", "BF", "CG", "DH"},
       {{-0.85, -0.85},
        {0.85, -0.85},
        {0.85, 0.85},
        {-0.85, 0.85},
        {-0.35, -0.35},
        {0.35, -0.35},
        {0.35, 0.35},
        {-0.35, 0.35}}},
      {{KERN_TEXT("Beispiele", "&Petersen-Graph"), {}},
       {KERN_TEXT("Beispiele", "Überall Grad 3 und doch kein Hamiltonkreis"), {}},
       "petersen.txt",
       "ABCDEFGHIJ",
       {"AB", "BC", "CD", "DE", "EA", "AF", "BG", "CH", "DI", "EJ", "FH", "HJ", "JG", "GI", "IF"},
       {{0, -1},
        {0.951, -0.309},
        {0.588, 0.809},
        {-0.588, 0.809},
        {-0.951, -0.309},
        {0, -0.5},
        {0.476, -0.155},
        {0.294, 0.405},
        {-0.294, 0.405},
        {-0.476, -0.155}}},
      {{KERN_TEXT("Beispiele", "Ein &Baum"), {}},
       {KERN_TEXT("Beispiele",
                  "Zusammenhängend ohne Kreis: Tiefen- und Breitensuche nehmen "
                  "jede Kante"),
        {}},
       "baum.txt",
       "ABCDEFG",
       {"AB", "AC", "BD", "BE", "CF", "CG"},
       {{0, -0.85}, {-0.5, -0.1}, {0.5, -0.1}, {-0.8, 0.7}, {-0.25, 0.7}, {0.25, 0.7}, {0.8, 0.7}}},
      {{KERN_TEXT("Beispiele", "&Zwei getrennte Dreiecke"), {}},
       {KERN_TEXT("Beispiele", "Alle Grade gerade, aber nicht zusammenhängend: kein Eulerkreis"),
        {}},
       "zwei-dreiecke.txt",
       "ABCDEF",
       {"AB", "BC", "CA", "DE", "EF", "FD"},
       {{-0.6, -0.55}, {-0.2, 0.45}, {-1, 0.45}, {0.6, -0.55}, {1, 0.45}, {0.2, 0.45}}},
      // Wie auf einem Arbeitsblatt: Orte mit Entfernungen in Kilometern. Der kürzeste Weg von
      // A nach G führt über jeden Ort, und fast jede Runde verbessert eine Distanz.
      {{KERN_TEXT("Beispiele", "&Stadtplan mit Entfernungen"), {}},
       {KERN_TEXT("Beispiele",
                  "Kürzeste Wege nach Dijkstra: von A nach G ist der Umweg über alle Orte am "
                  "kürzesten"),
        {}},
       "stadtplan.txt",
       "ABCDEFG",
       {"AB 4", "AC 2", "AD 9", "BC 1", "BD 5", "CD 8", "CE 10", "DE 2", "DF 6", "EF 2", "EG 6",
        "FG 3"},
       {{-0.95, 0},
        {-0.45, -0.7},
        {-0.45, 0.65},
        {0.05, -0.15},
        {0.35, 0.7},
        {0.55, -0.65},
        {0.95, 0.1}}},
      // Kosten für Leitungen zwischen Dörfern: welche Leitungen verbinden alle am billigsten?
      {{KERN_TEXT("Beispiele", "Strom&netz zwischen Dörfern"), {}},
       {KERN_TEXT("Beispiele",
                  "Die billigsten Leitungen, die alle Dörfer verbinden: ein minimaler Spannbaum "
                  "nach Kruskal oder Prim"),
        {}},
       "stromnetz.txt",
       "ABCDEF",
       {"AB 2", "AC 3", "BC 1", "BD 4", "CD 5", "CE 6", "DE 2", "DF 3", "EF 4", "BE 7"},
       {{-0.95, 0.05}, {-0.35, -0.75}, {-0.4, 0.7}, {0.3, -0.2}, {0.45, 0.8}, {0.95, -0.55}}},
      // Länder als Knoten, Grenzen als Kanten, gelegt wie auf der Karte: D Deutschland, N die
      // Niederlande, B Belgien, L Luxemburg, F Frankreich, S die Schweiz, A Österreich,
      // C Tschechien, P Polen, K Dänemark (nur die Grenzen unter diesen zehn).
      {{KERN_TEXT("Beispiele", "&Landkarte: Deutschland und Nachbarn"), {}},
       {KERN_TEXT("Beispiele",
                  "Eine Karte färben: Deutschland, Belgien, Luxemburg und Frankreich grenzen "
                  "paarweise aneinander, also braucht es vier Farben"),
        {}},
       "landkarte.txt",
       "DNBLFSACPK",
       {"DN", "DB", "DL", "DF", "DS", "DA", "DC", "DP", "DK", "NB", "BL", "BF", "LF", "FS", "SA",
        "AC", "CP"},
       {{0.05, -0.1},
        {-0.55, -0.6},
        {-0.9, -0.2},
        {-0.5, 0.25},
        {-0.8, 0.85},
        {-0.1, 0.85},
        {0.5, 0.75},
        {0.65, 0.2},
        {0.9, -0.4},
        {0, -0.95}}},
      // Ein Ring aus Einbahnstraßen im Uhrzeigersinn, quer durch die Mitte eine Straße in beide
      // Richtungen (zwei Pfeile BE und EB): Von A nach F sind es 9, zurück von F nach A nur 8,
      // auf einem anderen Weg.
      {{KERN_TEXT("Beispiele", "&Einbahnstraßen in der Altstadt"), {}},
       {KERN_TEXT("Beispiele",
                  "Kürzeste Wege entlang der Pfeile: von A nach F ist es weiter als von F "
                  "zurück nach A"),
        {}},
       "einbahnstrassen.txt",
       "ABCDEF",
       {"AB 4", "BC 3", "CF 2", "FE 3", "ED 2", "DA 3", "BE 1", "EB 1"},
       {{-0.9, -0.55}, {0, -0.55}, {0.9, -0.55}, {-0.9, 0.55}, {0, 0.55}, {0.9, 0.55}},
       true},
      // Kurse der Mathematik und was man vorher können muss: Z Zahlbereiche, B Brüche, T Terme,
      // G Gleichungen, P Potenzen, F Funktionen, Q quadratische Funktionen, D Differential-
      // rechnung. Die Liste steht nicht in einer erlaubten Reihenfolge; die findet Kahn.
      {{KERN_TEXT("Beispiele", "Kurse und ihre &Voraussetzungen"), {}},
       {KERN_TEXT("Beispiele",
                  "Eine Reihenfolge, in der jeder Kurs nach seinen Voraussetzungen kommt: die "
                  "topologische Sortierung"),
        {}},
       "kurse.txt",
       "BDFGPQTZ",
       {"ZB", "ZT", "BT", "TG", "TP", "GF", "FQ", "PQ", "QD", "FD"},
       {{-0.6, -0.6},
        {0.95, 0.1},
        {0.5, -0.3},
        {0.1, -0.7},
        {0.1, 0.7},
        {0.55, 0.6},
        {-0.25, 0.05},
        {-0.95, 0}},
       true},
  };
  return Liste;
}

TGraph Beispielgraph(const TBeispiel& Beispiel) {
  TGraph G;
  G.AnzKnoten = static_cast<int32_t>(Beispiel.Knoten.size());
  for (int i = 1; i <= G.AnzKnoten; ++i)
    G.Knoten[i] = Beispiel.Knoten[static_cast<std::size_t>(i - 1)];
  G.Gerichtet = Beispiel.Gerichtet;
  G.AnzKanten = static_cast<int32_t>(Beispiel.Kanten.size());
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const std::string_view K = Beispiel.Kanten[static_cast<std::size_t>(k - 1)];
    G.Kanten[k] = TKante{K[0], K[1]};
    // Wie in der Liste der Kanten: ein Gewicht hinter den beiden Zeichen.
    if (const auto Wert = LiesGewicht(K.substr(2))) G.Gewichte[k] = TGewicht{*Wert, true};
  }
  return G;
}

TLage Beispiellage(const TBeispiel& Beispiel) {
  TLage Lage;
  for (std::size_t i = 0; i < Beispiel.Orte.size() && i < Beispiel.Knoten.size(); ++i) {
    Lage.Setze(static_cast<int>(i) + 1, Beispiel.Knoten[i], Beispiel.Orte[i]);
  }
  return Lage;
}
