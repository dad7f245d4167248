#pragma once

#include <QIcon>
#include <QString>

// Was Fenster, Menüeintrag, Metainfo und Paket gleich nennen müssen; CMake legt es fest.
QString Programmversion();
// Name des Menüeintrags ohne ".desktop", zugleich Name des Symbols und Wayland-App-ID.
QString Programmkennung();
// Das Symbol in allen mitgelieferten Größen, aus den Ressourcen: PNG braucht kein SVG-Modul.
QIcon Programmsymbol();
