#pragma once

#include <QObject>

#include "Anzeige.h"

// Ein Dateidialog, der Namen und Filter der letzten Bestätigung behält.
class TDateiDialog : public QObject {
  Q_OBJECT

 public:
  TDateiDialog(TDialogart Art, TAnzeige& Anzeige, QWidget* Eltern);

  // true, wenn der Benutzer einen Namen bestätigt hat.
  bool Execute();

  QString FileName() const { return Wahl.Dateiname; }
  int FilterIndex() const { return Wahl.Filterindex; }

 private:
  TAnzeige& Anzeige;
  QWidget* Eltern;
  TDialogEinstellungen E;
  TDateiwahl Wahl;
};
