#pragma once

#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

// Wie die Lage einer Änderung der Knotenliste folgt. Die Knoten, die bleiben, erkennt sie an
// ihrer Folge (die längste gemeinsame Folge der Zeichen von vorher und nachher): so behält auch
// ein Knoten hinter einem entfernten seinen Ort.
//
// Ohne feste Orte bleibt es beim Kreis. Sonst bleiben alle Knoten, die es noch gibt, wo sie zu
// sehen waren (auch die auf dem Kreis, der sich sonst mit der Anzahl verschöbe), und ein neuer
// Knoten kommt an einen freien Ort am Kreis. Gleiche Knotenliste: die Lage bleibt, wie sie ist.
TLage AngeglicheneLage(const TLage& Lage, const TGraph& Vorher, const TGraph& Nachher);

// Jeder Knoten fest an dem Ort, an dem er jetzt zu sehen ist.
TLage AlleFest(const TLage& Lage, const TGraph& G);

// Ein Ort am Kreis, möglichst weit weg von allen festen Orten der Lage.
TPunkt FreierOrt(const TLage& Lage);

// Dieselben festen Orte, gleich in welcher Folge sie gesetzt wurden.
bool GleicheLage(const TLage& a, const TLage& b);
