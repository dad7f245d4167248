#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

// Was sich das Programm über Starts hinweg merkt (Fenster, Teilungen, zuletzt geöffnete
// Dateien), in der Datei Dateipfad(). Gelesen und geschrieben wird sie nur, wenn sie fehlt oder
// eine gewöhnliche Datei bis 1 MiB ist: eine benannte Pipe an ihrer Stelle hielte sonst schon
// den Start an. Sonst gilt, was in diesem Lauf gesetzt wird, nur bis zu seinem Ende.
class TEinstellungen {
 public:
  TEinstellungen();

  QVariant Wert(const QString& Schluessel) const;
  void Setze(const QString& Schluessel, const QVariant& Wert);

  // ~/.config/graphen/graphen.conf, wie QSettings ihn wählte.
  static QString Dateipfad();

 private:
  std::unique_ptr<QSettings> Datei;  // leer: nur im Speicher
};
