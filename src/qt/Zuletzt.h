#pragma once

#include <QMenu>
#include <QObject>
#include <QStringList>

// Die zuletzt geöffneten und gespeicherten Dateien, neueste zuerst, über Programmstarts hinweg.
class TZuletzt : public QObject {
  Q_OBJECT

 public:
  static constexpr int Hoechstzahl = 8;

  explicit TZuletzt(QMenu* Menue);

  QStringList Dateien() const;
  void Hinzufuegen(const QString& Pfad);
  void Entfernen(const QString& Pfad);

 signals:
  void Gewaehlt(const QString& Pfad);

 private:
  void Speichere(const QStringList& Liste);
  void BaueMenue();

  QMenu* Menue;
};
