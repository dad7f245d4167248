#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstdint>

#include "Gitter.h"
#include "qt/Ansage.h"
#include "uebung/Uebung.h"

// Die Leiste einer Übung (rechts im Fenster): Aufgabe und Auftrag, die Nummer der Aufgabe, ein
// Feld für getippte Züge, bei der Matrix ein eigenes Gitter, die Knöpfe Tipp, Lösung zeigen,
// Rückgängig und Neue Aufgabe, der Zählerstand und die Rückmeldung zum letzten Zug, groß und
// farbig, nicht nur in einem Meldungsfenster. Sie zeigt nur an; was ein Zug bewirkt, entscheidet
// TUebungssteuerung.
class TUebungsleiste : public QWidget {
  Q_OBJECT

 public:
  enum class TRueckmeldung : std::uint8_t { Keine, Richtig, Falsch, Hinweis, Geschafft };

  explicit TUebungsleiste(QWidget* Eltern = nullptr);

  // Kopf ("Aufgabe 4711: Eulerkreis finden") und Stand der Übung.
  void ZeigeStand(const QString& Kopf, const TUebung& U);
  // Keine Übung möglich (der Graph taugt nicht): Kopf, Grund und Erläuterung.
  void ZeigeUntauglich(const QString& Kopf, const QString& Grund, const QString& Erlaeuterung);
  // Die Rückmeldung steht in der Leiste und wird einmal angesagt, in ihrer gesprochenen Fassung,
  // wenn es eine gibt (Wörter statt Zeichen).
  void ZeigeRueckmeldung(const QString& Text, TRueckmeldung Art, const QString& Gesprochen = {});
  // Sagt an, was zu tun ist: Kopf, Auftrag und eine Rückmeldung, die schon dasteht.
  void SageAufgabe();
  void SetzeNummer(std::uint32_t Nummer);
  // Die Nummer, die der Schüler seit der letzten Aufgabe ins Feld getippt hat; 0: keine.
  [[nodiscard]] std::uint32_t GetippteNummer() const;
  // Das Eingabefeld für Züge, oder bei der Matrix das Gitter, bekommt den Fokus.
  void FokusAufEingabe();
  // Nach einem Eintrag im Gitter weiter zur nächsten Zelle, wie beim Ausfüllen auf Papier.
  void NaechsteZelle();

  QLabel* LB_Aufgabe;
  QLabel* LB_Auftrag;
  QSpinBox* SB_Nummer;
  QPushButton* BT_NeueAufgabe;
  TGitter* GR_Uebung;
  QLineEdit* ED_Zug;
  QPushButton* BT_Tipp;
  QPushButton* BT_Loesung;
  QPushButton* BT_Rueckgaengig;
  QLabel* LB_Zaehler;
  QLabel* LB_Rueckmeldung;
  QLabel* LB_Geschafft;

 signals:
  void ZugGetippt(const QString& Text);
  // Ein Eintrag im Gitter der Matrix: Zeile und Spalte als Plätze.
  void ZelleGetippt(int Zeile, int Spalte, const QString& Text);
  void TippGewuenscht();
  void LoesungGewuenscht();
  void RueckgaengigGewuenscht();
  void AufgabeGewuenscht(std::uint32_t Nummer);
  void NeueAufgabeGewuenscht();

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;
  // So breit, wie sie ist, oder wie nötig, nicht wie ein langer Auftrag es gern hätte: sonst
  // wechselte die Leiste von Aufgabe zu Aufgabe die Breite, und das Bild daneben spränge.
  [[nodiscard]] QSize sizeHint() const override;

 private:
  void ZeigeGitter(const TUebung& U);
  void Verberge(QWidget* W);
  QLabel* LB_Nummer;
  QLabel* LB_Zug;
  TAnsage* Ansager;
  int Knotenzahl = 0;
  bool NeuGeschafft = false;
  bool NummerGetippt = false;
};
