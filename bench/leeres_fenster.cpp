// Zum Vergleich mit dem Start des Fensters (bench/vergleich.py): ein leeres Hauptfenster in der
// Größe, die Graphen beim ersten Start wählt; das Programm endet nach dem ersten Bild.
#include <QApplication>
#include <QMainWindow>

#include "qt/Erstesbild.h"

int main(int argc, char** argv) {
  QApplication Anwendung(argc, argv);
  QMainWindow Fenster;
  Fenster.resize(1280, 840);
  EndeNachErstemBildWennVerlangt(Fenster);
  Fenster.show();
  return QApplication::exec();
}
