#pragma once

#include <QString>
#include <QTableWidget>

// Tabelle mit fester Kopfzeile und Kopfspalte; Zellen werden Spalte zuerst angesprochen.
// Bildschirmleser sehen die Köpfe als Zeilen- und Spaltenköpfe einer Tabelle ohne sie und jede
// Zelle mit Namen ("B–C: 1"); die Tastatur bewegt sich nur zwischen den Zellen.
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

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* Ereignis) override;
  void currentChanged(const QModelIndex& Jetzt, const QModelIndex& Vorher) override;
  QModelIndex moveCursor(CursorAction Wohin, Qt::KeyboardModifiers Tasten) override;
  void focusInEvent(QFocusEvent* Ereignis) override;

 private:
  void FaerbeKoepfe();
  void MeldeZelle(const QModelIndex& Zelle);

  bool IstVeraltet = false;
  int Sichtbar = 0;
};
