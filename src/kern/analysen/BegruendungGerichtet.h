#pragma once

#include "algorithmen/Eulerlage.h"
#include "texte/Meldung.h"

// Die Begründungen der Eulerfragen im gerichteten Graphen: statt gerader Grade zählt, dass an
// jedem Knoten so viele Pfeile enden, wie beginnen. Die Liste nennt jedes abweichende Zeichen
// mit Eingangsgrad/Ausgangsgrad, "B (3/2)".
TMeldung BegruendungEulerkreisGerichtet(const TEulerlage& L);
TMeldung BegruendungEulerwegGerichtet(const TEulerlage& L);
TMeldung KeinEulerwegTextGerichtet(const TEulerlage& L);
