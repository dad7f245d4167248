#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Eine Zeile, die umbricht wie Text, statt ihre Teile zu stauchen: Passen sie nicht nebeneinander
// (große Schrift, schmales Fenster), beginnt eine neue Zeile. Jeder Teil behält seine Breite, so
// wird keine Beschriftung abgeschnitten. Ein Teil kann selbst ein Layout sein, etwa eine
// Beschriftung mit ihrem Feld, die zusammenbleiben.
class TFliesszeile : public QLayout {
 public:
  explicit TFliesszeile(QWidget* Eltern = nullptr, int Abstand = 6);
  ~TFliesszeile() override;
  TFliesszeile(const TFliesszeile&) = delete;
  TFliesszeile& operator=(const TFliesszeile&) = delete;

  void addItem(QLayoutItem* Teil) override;
  // Teile, die zusammenbleiben (Beschriftung und Feld), als ein Layout.
  void NimmZusammen(QLayout* Gruppe);
  [[nodiscard]] int count() const override;
  [[nodiscard]] QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;

  [[nodiscard]] Qt::Orientations expandingDirections() const override;
  [[nodiscard]] bool hasHeightForWidth() const override;
  [[nodiscard]] int heightForWidth(int Breite) const override;
  [[nodiscard]] QSize minimumSize() const override;
  [[nodiscard]] QSize sizeHint() const override;
  void setGeometry(const QRect& Feld) override;

 private:
  // Ordnet die Teile in Feld an (nur gerechnet, wenn Setzen falsch ist); gibt die Höhe zurück.
  int Ordne(const QRect& Feld, bool Setzen) const;

  QList<QLayoutItem*> Teile;
  int Luecke;
};
