#pragma once

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "aufzeichnung/Protokoll.h"
#include "qt/Ansage.h"
#include "qt/Bedienung.h"
#include "qt/Fliesszeile.h"

// Die Leiste unter dem Bild, mit der man eine Analyse Schritt für Schritt durchgeht: zum Anfang,
// zurück, Abspielen/Anhalten, vor, zum Ende, das Tempo, ein Regler über alle Schritte und der
// Text des gewählten Schritts. Sie zeichnet keinen Graphen; sie meldet nur, welcher Schritt
// gewählt ist (SchrittGewaehlt), und der Besitzer zeichnet dessen Bild.
//
// Einbau unter dem Bild:
//   Leiste->Setze(Ergebnis.Schritte);            // nach jedem Befehl; gewählt ist der letzte
//   connect(Leiste, &TSchrittleiste::SchrittGewaehlt, Bild,
//           [=](int i) { Bild->Zeige(Ergebnis.Schritte[i].Bild); });
//   Leiste->BeobachteTasten(Bild);               // Pfeile, Pos1/Ende, Leertaste im Bild
// Oder der Besitzer reicht Tasten selbst weiter: if (Leiste->Taste(Ereignis)) return;
//
// Jeder Schritt, den der Benutzer wählt (Tasten, Knöpfe, Regler, Abspielen), wird einem
// Bildschirmleser angesagt: "Schritt 3 von 14: Von A über AE nach E."; nach einem Befehl sagt
// SageAn den gezeigten Schritt an.
class TSchrittleiste : public QWidget {
  Q_OBJECT

 public:
  explicit TSchrittleiste(QWidget* Eltern = nullptr);

  // Neue Schritte, je ein Text. Gewählt ist danach der letzte: das Bild zeigt zuerst das
  // Ergebnis. Hält ein laufendes Abspielen an. Sendet SchrittGewaehlt nicht und sagt nichts an.
  void Setze(const QStringList& Texte, const QStringList& Gesprochen = {});
  // Dasselbe mit den Schritten des Kerns; ihre Texte laufen über Meldungstext.
  void Setze(const std::vector<TSchritt>& Schritte);
  // Keine Schritte: alles gesperrt, ein Hinweis statt eines Texts.
  void Leeren();
  // Sagt den gewählten Schritt an (nach einem Befehl, wenn seine Meldung gelesen ist; dann
  // etwas später, damit der Bildschirmleser erst den Fokus nennt, der zurückkehrt).
  void SageAn(int VerzoegerungMs = 0);
  TAnsage* Ansage() const { return Ansager; }
  // Was die Ansage zum gewählten Schritt sagt.
  [[nodiscard]] QString Ansagetext() const;

  [[nodiscard]] int Anzahl() const { return static_cast<int>(Texte.size()); }
  // Der gewählte Schritt, 0 .. Anzahl() - 1; -1 ohne Schritte.
  [[nodiscard]] int Aktuell() const { return Index; }
  [[nodiscard]] bool Spielt() const { return Uhr.isActive(); }

  // Tempo in Stufen 0 .. Tempostufen() - 1, langsam bis schnell; Intervall in Millisekunden.
  static int Tempostufen();
  // "1 Schritt pro Sekunde": so liest ein Bildschirmleser das Tempo einer Stufe.
  static QString Tempowortlaut(int Stufe);
  [[nodiscard]] int Tempo() const;
  void SetzeTempo(int Stufe);
  [[nodiscard]] int Intervall() const { return Uhr.interval(); }

  // Links/Rechts, Pos1/Ende und Leertaste, wie sie in der Fläche darüber ankommen; true, wenn
  // die Taste hierher gehörte (sie ist dann verbraucht). Andere Tasten bleiben unberührt.
  bool Taste(QKeyEvent* Ereignis);
  // Fängt diese Tasten ab, solange Flaeche (etwa das Bild) den Fokus hat.
  void BeobachteTasten(QWidget* Flaeche);

 public slots:
  // Wählt einen Schritt (begrenzt auf die vorhandenen) und sendet SchrittGewaehlt, wenn er
  // wechselt.
  void Waehle(int Schritt);
  void ZumAnfang();
  void Zurueck();
  void Vor();
  void ZumEnde();
  // Am Ende beginnt das Abspielen wieder beim ersten Schritt; es hält am letzten an.
  void Abspielen();
  void Anhalten();
  void UmschaltenAbspielen();

 signals:
  void SchrittGewaehlt(int Schritt);

 protected:
  void keyPressEvent(QKeyEvent* Ereignis) override;
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
  void changeEvent(QEvent* Ereignis) override;
  void resizeEvent(QResizeEvent* Ereignis) override;

 private:
  QToolButton* Knopf(QToolButton* K, const char* Name, const QString& Titel, const QString& Hilfe);
  [[nodiscard]] bool Gehoert(const QKeyEvent* Ereignis) const;
  void Auffrischen();
  void Sinnbilder();
  void Schriftgroessen();
  void OrdneTempo();
  void Spielknopf();
  void Weiter();

  QStringList Texte;
  QStringList Gesprochen;  // dieselben Texte, wie eine Sprachausgabe sie verständlich liest
  int Index = -1;
  bool TempoVomBenutzer = false;
  TAnsage* Ansager;
  QTimer Uhr;
  QToolButton* SB_Anfang;
  QToolButton* SB_Zurueck;
  TUmschaltknopf* SB_Abspielen;
  QToolButton* SB_Vor;
  QToolButton* SB_Ende;
  TSprechenderRegler* SL_Schritt;
  QLabel* LB_Nummer;
  QLabel* LB_Tempo;
  TSprechenderRegler* SL_Tempo;
  TLesetext* LB_Schritttext;
  QHBoxLayout* Zeile = nullptr;
  QHBoxLayout* Reglerzeile = nullptr;  // der Regler, wenn er neben den Knöpfen keinen Platz hat
  // Nummer und Tempo, wenn sie in der Zeile keinen Platz haben.
  TFliesszeile* Tempozeile = nullptr;
  int Angeordnet = -1;  // welche Teile zuletzt unten standen (OrdneTempo)
  QIcon Spielsinnbild;
  QIcon Haltsinnbild;
  qreal Sinnbilddichte = 0;  // für diese Dichte sind die Sinnbilder gezeichnet
};
