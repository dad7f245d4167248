#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <vector>

// Mehrzeiliges Eingabefeld mit Zeilenzugriff. Eine leere letzte Zeile zählt nicht. Zeilen
// werden nicht umbrochen: von einer Zeile zählen nur die ersten Zeichen, und Qt ordnete eine
// lange Zeile bei jedem Tastendruck neu um (1 MB eingefügt: kein Tastendruck kam je an).
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  // Was das Einfügen (Strg+V, Ablegen von Text) übernimmt; mehr wird abgeschnitten.
  static constexpr int MaxEinfuegezeilen = 1000;
  static constexpr int MaxZeilenlaenge = 1000;

  explicit TMemo(QWidget* Eltern = nullptr);

  int ZeilenAnzahl() const { return static_cast<int>(Zeilen().size()); }
  QStringList Zeilen() const;

  void Leeren();
  // Hängt eine Zeile samt Zeilenumbruch an, als ein Schritt, den Rückgängig zurücknimmt; fehlt
  // der letzten Zeile der Umbruch, kommt er mit in denselben Schritt.
  void ZeileHinzufuegen(const QString& Text);
  // Entfernt diese Zeilen samt Umbruch, als ein Schritt des Rückgängig. Sie zählen wie in
  // Zeilen() ab 1, leere mitgezählt; Nummern ohne Zeile zählen nicht.
  void EntferneZeilen(std::vector<int> Nummern);
  // Setzt diese Zeilen, je mit Zeilenumbruch, als Anfangsinhalt: ohne Rückgängig, nicht
  // geändert, die Schreibmarke am Ende.
  void Fuellen(const QStringList& Zeilen);
  // Ersetzt den ganzen Text durch diese Zeilen, je mit Zeilenumbruch, als ein Schritt, den
  // Rückgängig (Strg+Z) zurücknimmt.
  void ErsetzeZeilen(const QStringList& Zeilen);

  // Rückgängig und Wiederholen, über die Tasten wie über das Kontextmenü, lösen diese Befehle
  // aus statt das eigene Rückgängig der Liste: so gilt in der Liste dasselbe Rückgängig wie im
  // übrigen Fenster.
  void LeiteRueckgaengigUm(QAction* Rueckgaengig, QAction* Wiederholen);

  // Der Text, wie ihn das Einfügen übernimmt: höchstens MaxEinfuegezeilen Zeilen zu je
  // höchstens MaxZeilenlaenge Zeichen. Gekuerzt sagt, ob etwas wegfiel.
  static QString Einfuegbar(const QString& Text, bool& Gekuerzt);

 signals:
  // Ein Einfügen war zu lang und wurde gekürzt; Hinweis sagt es dem Benutzer.
  void EinfuegenGekuerzt(const QString& Hinweis);

 protected:
  bool event(QEvent* Ereignis) override;
  void keyPressEvent(QKeyEvent* Ereignis) override;
  void contextMenuEvent(QContextMenuEvent* Ereignis) override;
  // Qt 6.4 stürzt beim Einfügen aus einer leeren Zwischenablage ab; wir fügen nur Text ein.
  bool canInsertFromMimeData(const QMimeData* Quelle) const override;
  void insertFromMimeData(const QMimeData* Quelle) override;

 private:
  [[nodiscard]] bool Umgeleitet(const QKeyEvent* Taste) const;

  QAction* Zurueck = nullptr;
  QAction* Vor = nullptr;
};
