#pragma once

// Startet Graphen: das Fenster, auf Wunsch mit einer Graphdatei, oder ohne Fenster die
// Ausgaben der Befehlszeile (--export, --steps). Gibt den Rückgabewert des Programms.
int StarteGraphen(int argc, char* argv[]);
