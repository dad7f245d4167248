#pragma once

#include <QString>
#include <QTableWidget>

// Tabelle mit fester Kopfzeile und Kopfspalte; Zellen werden Spalte zuerst angesprochen.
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

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* Ereignis) override;

 private:
  void FaerbeKoepfe();
};
