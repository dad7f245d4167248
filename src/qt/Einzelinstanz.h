#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// "graphen DATEI", während schon ein Fenster läuft, öffnet die Datei dort, wie man es von
// Dokumentprogrammen kennt (mit "Änderungen speichern?" vorher), statt ein zweites Fenster zu
// starten. Das laufende Fenster horcht an einem Namen je Benutzer und Sitzung; "graphen" ohne
// Datei öffnet weiter ein eigenes Fenster.

// Der Name, an dem das laufende Fenster horcht: im Laufzeitordner des Benutzers, je Bildschirm.
QString Empfangsname();

// Reicht den Pfad an das laufende Fenster; true, wenn es ihn angenommen hat. Läuft keines,
// kehrt es sofort mit false zurück.
bool ReicheWeiter(const QString& Name, const QString& Pfad, int WarteMs = 3000);

// Das Horchen im laufenden Fenster. Eine Datei, die ankommt, während ein Dialog offen ist,
// wartet, bis er zu ist: so mischt sie sich in keine Frage, die gerade gestellt wird. Wer sich
// verbindet, hat FristMs Zeit für seinen Pfad, sonst schließt das Fenster die Verbindung; mehr
// als MaxVerbindungen zugleich nimmt es nicht an. So binden Verbindungen, die nichts senden,
// keine Dateideskriptoren ohne Ende.
class TEmpfang : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxVerbindungen = 8;

  explicit TEmpfang(const QString& Name, QObject* Eltern = nullptr, int FristMs = 5000);
  [[nodiscard]] bool Horcht() const { return Dienst.isListening(); }

 signals:
  void DateiGewuenscht(const QString& Pfad);

 private:
  void Verbindung();
  void Weitergeben();

  int Frist;
  int Offen = 0;  // angenommene Verbindungen, die noch nicht geschlossen sind (vor Dienst, das
                  // sie beim Abbau schließt)
  QLocalServer Dienst;
  QStringList Wartend;
  QTimer Spaeter;
};
