#pragma once

#include "uebung/Uebung.h"

// Die Aufgaben der Analysen; jeder Eintrag der Tafel zeigt auf seine (TAnalyse::Aufgabe).
extern const TAufgabe ExistenzAufgabe;
extern const TAufgabe EulerkreisAufgabe;
extern const TAufgabe EulerwegAufgabe;
extern const TAufgabe AdjazenzmatrixAufgabe;
extern const TAufgabe AdjazenzlisteAufgabe;
extern const TAufgabe TiefensucheAufgabe;
extern const TAufgabe BreitensucheAufgabe;
extern const TAufgabe HamiltonAufgabe;
extern const TAufgabe GewichtsmatrixAufgabe;
extern const TAufgabe DijkstraAufgabe;
extern const TAufgabe KruskalAufgabe;
extern const TAufgabe PrimAufgabe;
extern const TAufgabe FaerbungAufgabe;
extern const TAufgabe ZusammenhangAufgabe;

// Ob die Knoten in der Liste alphabetisch stehen; dann heißt die Regel für Gleichstände so.
bool Alphabetisch(const TGraph& G);
