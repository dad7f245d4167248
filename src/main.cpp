#include <QApplication>

#include "Unit1.h"
#include "qt/Anzeige.h"

int main(int argc, char* argv[]) {
  QApplication Anwendung(argc, argv);
  TQtAnzeige Anzeige;
  TForm1 Fenster(Anzeige);
  Form1 = &Fenster;
  Fenster.show();
  const int Ergebnis = QApplication::exec();
  Form1 = nullptr;
  return Ergebnis;
}
