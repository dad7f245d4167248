#pragma once

#include "uebung/Uebung.h"

// Ob die Knoten in der Liste alphabetisch stehen; dann heißt die Regel für Gleichstände so.
bool Alphabetisch(const TGraph& G);
