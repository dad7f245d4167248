#pragma once

#include <QString>
#include <QTableWidget>

// Tabelle mit fester Kopfzeile und Kopfspalte; Zellen werden Spalte zuerst angesprochen.
// Bildschirmleser sehen die Köpfe als Zeilen- und Spaltenköpfe einer Tabelle ohne sie und jede
// Zelle mit Namen ("B–C: 1"); die Tastatur bewegt sich nur zwischen den Zellen. Ist das Gitter
// größer als sein Platz (26 Knoten), rollt es, und Kopfzeile und Kopfspalte bleiben stehen.
class TGitter : public QTableWidget {
  Q_OBJECT

 public:
  TGitter(int Spalten, int Zeilen, int Zellgroesse, QWidget* Eltern = nullptr);

  class TZelle {
   public:
    TZelle(TGitter& G, int Spalte, int Zeile) : Gitter(G), S(Spalte), Z(Zeile) {}
    TZelle& operator=(const QString& Text) {
      Gitter.SetzeZelle(S, Z, Text);
      return *this;
    }
    operator QString() const { return Gitter.Zelle(S, Z); }

   private:
    TGitter& Gitter;
    int S;
    int Z;
  };

  TZelle Cells(int Spalte, int Zeile) { return {*this, Spalte, Zeile}; }
  QString Zelle(int Spalte, int Zeile) const;
  void SetzeZelle(int Spalte, int Zeile, const QString& Text);

  // Eine veraltete Matrix gehört zu einem früheren Stand der Listen: gedämpft und schräg
  // geschrieben, aber lesbar und mit der Tastatur erreichbar; Bildschirmleser hören es im Namen.
  void SetzeVeraltet(bool Ja);
  [[nodiscard]] bool Veraltet() const { return IstVeraltet; }
  // Nach dem Füllen: wie viele Zeilen und Spalten zum Graphen gehören (die übrigen Zellen sind
  // leer). Bildschirmleser erfahren, dass die Zellen neue Namen haben.
  void SetzeSichtbar(int Anzahl);
  [[nodiscard]] int SichtbarZahl() const { return Sichtbar; }
  // Bildschirmleser sehen eine Tabelle ohne Kopfzeile und Kopfspalte, so groß wie die Zeilen
  // der Knoten, solange eine Matrix dasteht (leere Plätze dahinter läsen sie sonst Zeile für
  // Zeile als "leer" vor). Ihre Kinder zählen erst die Ecke und die Spaltenköpfe, dann je Zeile
  // ihren Kopf und ihre Zellen, wie Qt es für Tabellen mit Köpfen tut.
  [[nodiscard]] int Zugangsgroesse() const;
  // Das Kind der Zelle in Zeile z, Spalte s dieser Tabelle (ab 0; -1 ist der Kopf); -1, wenn es
  // sie nicht gibt.
  [[nodiscard]] int Zugangskind(int z, int s) const;

  // So viele Zeilen und Spalten samt Kopf; neue Zellen sind leer.
  void SetzeGroesse(int Anzahl);

  QSize sizeHint() const override;
  // Höchstens elf Zellen je Richtung, der Rest rollt.
  QSize minimumSizeHint() const override;

 signals:
  // Die Zahl der Knoten hat sich geändert: Zellen dahinter verlieren ihre Beschreibung.
  void NeuGeordnet();

 protected:
  void changeEvent(QEvent* Ereignis) override;
  void currentChanged(const QModelIndex& Jetzt, const QModelIndex& Vorher) override;
  QModelIndex moveCursor(CursorAction Wohin, Qt::KeyboardModifiers Tasten) override;
  void focusInEvent(QFocusEvent* Ereignis) override;
  void paintEvent(QPaintEvent* Ereignis) override;
  void scrollContentsBy(int dx, int dy) override;
  void scrollTo(const QModelIndex& Zelle, ScrollHint Wie) override;

 private:
  void LegeZellenAn();
  void MaleKopf(QPainter& P, int Zeile, int Spalte, const QRect& Ort);
  void FaerbeKoepfe();
  void MeldeZelle(const QModelIndex& Zelle);

  bool IstVeraltet = false;
  int Sichtbar = 0;
};
