#pragma once

// Zugang für Bildschirmleser: eigene Beschreibungen für Bild, Gitter, Bedienelemente und
// Ansagen. Das Fenster und jede Leiste, die für sich stehen kann, rufen dies auf, bevor sie ihre
// Teile anlegen und Qt nach deren Beschreibung fragt; das Programm hat dann schon eine
// QApplication. (Die Teile selbst rufen es nicht: die Fabrik kennt sie, nicht umgekehrt.)
void RichteZugangEin();
