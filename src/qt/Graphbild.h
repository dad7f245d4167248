#pragma once

#include <QListWidget>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <vector>

#include "Ansage.h"
#include "Bildauswahl.h"
#include "Bildmaler.h"
#include "Ergebnisleiste.h"
#include "aufzeichnung/Bildzustand.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Eingabe.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Zeichnung.h"

// Die Zeichenfläche: zeichnet den Bildinhalt, lässt Knoten verschieben und meldet, was der
// Benutzer am Graphen ändern möchte. Geändert wird nie hier, sondern in den Listen.
//
// Mit der Tastatur: Pfeil hoch/runter gehen durch Knoten, Kanten, lose Enden und die Zeilen der
// Tafel, Bild auf/ab springen zur nächsten Art, ein Zeichen wählt den Knoten dieses Namens,
// Esc hebt die Auswahl auf. Eingabe, die Menütaste oder Umschalt+F10 öffnen das Kontextmenü an
// der Auswahl; N (oder Einfg) fügt einen Knoten an, K und ein Zeichen eine Kante vom
// ausgewählten Knoten (Strg+N, Strg+K, wenn ein Knoten N oder K heißt), Entf entfernt den
// ausgewählten Teil, Strg+Pfeile verschieben den Knoten.
// Bildschirmleser sehen jeden Teil als eigenes Element und folgen der Auswahl.
class TZeichenflaeche : public QWidget {
  Q_OBJECT

 public:
  explicit TZeichenflaeche(QWidget* Eltern = nullptr);

  const TBildinhalt& Inhalt() const { return Bild; }
  // Die Zeichnung bei der jetzigen Größe; Geometrie in logischen Pixeln des Widgets.
  const TZeichnung& Szene() const;

  void SetzeGraph(const TGraph& G, std::vector<int> KnotenZeile, std::vector<int> KantenZeile);
  void SetzeAblehnung(const QString& Meldung, const QString& Hinweis);
  void SetzeZustand(const TBildzustand& Z);
  void SetzeLage(const TLage& Lage);
  void SetzeMitGrad(bool Mit);
  // Zeichnet alles so viel größer (Beamer): die Szene entsteht für die um diesen Faktor kleinere
  // Fläche und wird gestreckt gemalt, als Vektoren, also scharf. Orte der Szene, der Treffer
  // und des Kontextmenüs sind in diesen logischen Einheiten.
  void SetzeVergroesserung(double Faktor);
  [[nodiscard]] double Vergroesserung() const { return Faktor; }
  // Für den Raum (Präsentation, Vergrößerung): die Knoten füllen die Fläche, statt des Kreises
  // um die Mitte. Exporte und Drucke zeichnen wie immer.
  void SetzeFuellen(bool An);
  // Die Größe der Fläche in logischen Einheiten.
  [[nodiscard]] QSizeF LogischeGroesse() const;
  // Der Platzbedarf des Laufs, zu dem die gezeigten Stände gehören; leer: keiner.
  void SetzeLauf(const TLaufbedarf& Lauf);

  // Das Kontextmenü für einen Punkt der Fläche, ungezeigt; Prüfungen lösen seine Einträge aus.
  QMenu* BaueKontextmenue(const QPointF& Ort, QWidget* Eltern);
  // Dasselbe für einen Teil, wie ihn die Tastatur auswählt.
  QMenu* BaueKontextmenue(TAuswahl A, QWidget* Eltern);

  [[nodiscard]] TAuswahl Auswahl() const { return Modell->Auswahl(); }
  void Waehle(TAuswahl A);
  // Was das Bild an Teilen hat, und ein Teil als Satz für Bildschirmleser.
  [[nodiscard]] TTeilzahlen Teile() const;
  [[nodiscard]] QString Teiltext(TAuswahl A) const;
  // Das Feld um einen Teil und der Teil unter einem Punkt, in Koordinaten der Fläche.
  [[nodiscard]] QRectF Teilfeld(TAuswahl A) const;
  [[nodiscard]] TAuswahl TeilAn(const QPointF& Ort) const;
  // Was Bildschirmleser als Beschreibung des Bildes hören: Größe des Graphen, gezeigtes Ergebnis.
  [[nodiscard]] QString Beschreibung() const;
  TAnsage* Ansage() const { return Ansager; }
  // Rasterbild für die Zwischenablage.
  void KopiereBild() const;
  // Der Inhalt für Dateien, Drucker und Zwischenablage: ohne den Ring der Auswahl.
  [[nodiscard]] TBildinhalt Ausgabe() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void KnotenGewuenscht(TPunkt Kreisort);  // Doppelklick ins Leere
  void KnotenAmKreisGewuenscht();          // Einfg: ein Knoten an seinem Platz auf dem Kreis
  void KanteGewuenscht(TEndpunkt Von, TEndpunkt Nach);
  void KnotenEntfernenGewuenscht(int Platz, bool MitKanten);
  void KanteEntfernenGewuenscht(int Kante);
  // Der Benutzer hat die Lage geändert (gezogen, angeordnet, zurückgesetzt); Vorher war sie so.
  void LageGeaendert(const TLage& Vorher);
  // Ein Klick auf einen Knoten, ohne zu ziehen; Ziel: mit Umschalt.
  void KnotenGewaehlt(int Platz, bool Ziel);
  // Die Zahl der Teile hat sich geändert: Teile, die es nicht mehr gibt, verlieren ihre
  // Beschreibung für Bildschirmleser.
  void TeileNeuGeordnet();

 protected:
  void paintEvent(QPaintEvent* E) override;
  void resizeEvent(QResizeEvent* E) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseMoveEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void mouseDoubleClickEvent(QMouseEvent* E) override;
  void contextMenuEvent(QContextMenuEvent* E) override;
  void keyPressEvent(QKeyEvent* E) override;
  void focusInEvent(QFocusEvent* E) override;
  void focusOutEvent(QFocusEvent* E) override;
  bool event(QEvent* E) override;

 private:
  enum class TZiehen : std::uint8_t { Nichts, Knoten, Kante };
  void Geaendert();
  TTreffer Treffer(const QPointF& Ort) const;
  std::optional<TEndpunkt> Endpunkt(const TTreffer& T) const;
  QString Kurzinfo(const TTreffer& T) const;
  void ZeigeKontextmenue(const QPointF& Ort, const QPoint& Global);
  [[nodiscard]] QPointF Logisch(const QPointF& Punkt) const { return Punkt / Faktor; }
  void ZeigeKontextmenue(TAuswahl A);
  QMenu* BaueKontextmenue(const TTreffer& T, const QPointF& Ort, QWidget* Eltern);
  void AuswahlGeaendert();
  void SetzeRing(TAuswahl A);
  void MeldeFokus();
  // Nach einer Bearbeitung von der Tastatur: diesen Teil wählen, sobald der Graph ihn hat.
  void MerkeVor(TAuswahl A, char Zeichen, TKante Kante);
  // Eine Taste als Befehl des Bildes; ohne Ausfuehren nur, ob sie einer wäre.
  bool Tastenbefehl(QKeyEvent* E, bool Ausfuehren);
  struct TTastendruck;
  bool KantenZeichen(const TTastendruck& T, bool Ausfuehren);
  std::optional<bool> Befehlstaste(const TTastendruck& T, bool Ausfuehren);
  bool Verschiebetaste(const TTastendruck& T, bool Ausfuehren);
  bool Wahltaste(const TTastendruck& T, bool Ausfuehren);
  std::optional<bool> Buchstabenbefehl(const TTastendruck& T, bool Ausfuehren);
  bool Entfernetaste(const TTastendruck& T, bool Ausfuehren);
  bool Namenstaste(const TTastendruck& T, bool Ausfuehren);
  void NeuerKnotenVonTaste();
  bool KanteZu(const QString& Zeichen);
  void Verschiebe(int dx, int dy, bool Fein);
  void EntferneKnoten(int Platz, bool MitKanten);
  void EntferneKante(int Kante);
  void Danach(const QString& Was, TAuswahl Stelle);

  TBildinhalt Bild;
  std::vector<int> KnotenZeile;
  std::vector<int> KantenZeile;
  mutable std::optional<TZeichnung> Zwischen;  // zuletzt gebaute Zeichnung, bis sich etwas ändert
  TLaufbedarf Lauf;
  TZiehen Zug = TZiehen::Nichts;
  QPointF Druckort;
  QPointF Mausort;
  bool Bewegt = false;
  bool RechtsGedrueckt = false;
  int ZugPlatz = 0;
  TEndpunkt ZugAnfang;
  TGeometrie ZugGeometrie;  // Maßstab beim Anfassen, damit der Knoten unter der Maus bleibt
  bool Fuellt = false;
  // Was beim Füllen die Fläche füllt. Ein verschobener Knoten erweitert ihn nur: so bleibt der
  // Maßstab, der Knoten unter der Maus, und das Bild springt nicht beim Loslassen.
  TRechteck Ausschnitt;
  void NeuerAusschnitt();
  void Erweitere(int Platz);
  TLage ZugVorher;    // die Lage beim Anfassen
  double Faktor = 1;  // Vergrößerung
  QPointF Griff;      // Abstand Maus - Knotenmitte beim Anfassen
  TBildauswahl* Modell;
  TAnsage* Ansager;
  TTeilzahlen Zahlen;      // zuletzt gemeldet: ändern sie sich, ordnen Bildschirmleser neu
  int KanteVon = 0;        // nach K: die Kante beginnt an diesem Platz, das Ziel kommt noch
  QString GemeldeterText;  // was Bildschirmleser zuletzt über die Auswahl erfahren haben
  TAuswahl Vorgemerkt;     // nach Einfg oder K: der neue Teil
  char VorgemerktesZeichen = 0;
  TKante VorgemerkteKante{0, 0};
  QPointer<QMenu> OffenesMenue;
};

// Das Bild des Graphen (PB_Graph): darüber der Streifen mit dem Ergebnis, die Zeichenfläche,
// darunter der Platz für eine Schrittleiste und die Hinweise zur Eingabe.
//
// Es zeigt immer den Graphen der Listen und darüber einen Bildzustand: das Ergebnis des letzten
// Befehls (ZeigeErgebnis) oder einen beliebigen anderen Stand, etwa einen Schritt
// (ZeigeBild); ZeigeErgebnisWieder kehrt zum Ergebnis zurück.
class TGraphbild : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphbild(QWidget* Eltern = nullptr);

  // Was die Listen ergeben: der Graph mit seinen Hinweisen, oder die Ablehnung statt des Bildes.
  void ZeigeEingabe(const TEingabe& E);
  void ZeigeAblehnung(const TMeldung& Meldung, const TMeldung& Hinweis);

  // Das Ergebnis eines Befehls; es bleibt, bis LoescheErgebnis es nimmt. Mit den Schritten
  // seines Laufs reserviert das Bild den Platz des größten, damit der Graph stillsteht.
  void ZeigeErgebnis(const TBildzustand& Z, const std::vector<TSchritt>& Schritte = {});
  // Irgendein Stand (ein Schritt eines Algorithmus); das Ergebnis bleibt gemerkt.
  void ZeigeBild(const TBildzustand& Z);
  void ZeigeErgebnisWieder();
  // Die Listen haben sich geändert: kein Ergebnis mehr, nur der Graph.
  void LoescheErgebnis();

  const TBildzustand& Ergebnis() const { return Ergebnisbild; }
  const TBildzustand& Angezeigt() const { return Zeichnung->Inhalt().Zustand; }
  bool ZeigtErgebnis() const { return !Ergebnisbild.Leer() && !ZeigtAnderes; }

  // Hier kommt die Schrittleiste hinein, zwischen Bild und Hinweise.
  QVBoxLayout* Schrittleistenplatz() const { return Leistenplatz; }
  TZeichenflaeche* Zeichenflaeche() const { return Zeichnung; }
  // Der Text des Ergebnisses über dem Bild; er geht mit dem Ergebnis des Bildes.
  TErgebnisleiste* Ergebnistext() const { return Ergebnisleiste; }
  QListWidget* Hinweisliste() const { return Hinweise; }

 protected:
  void changeEvent(QEvent* E) override;

 public:
  // Was eine Ausgabe (Datei, Drucker) zeigen soll, und in welcher Größe die Fläche zeichnet.
  TBildinhalt Inhalt() const { return Zeichnung->Ausgabe(); }
  // So lange ruht das Tippen, bevor ein neuer Hinweis angesagt wird.
  static constexpr int Hinweispause = 700;
  QSizeF Bildgroesse() const;
  // Wo die Knoten stehen, in Bildschirmkoordinaten: eine Meldung soll das nicht verdecken.
  QRect Knotenfeld() const;

 signals:
  void ErgebnisGeloescht();

 private:
  void PasseHinweiseAn();

  TErgebnisleiste* Ergebnisleiste;
  TZeichenflaeche* Zeichnung;
  QVBoxLayout* Leistenplatz;
  void SageNeueHinweise(const QStringList& Jetzt);

  QListWidget* Hinweise;
  TAnsage* Ansager;
  QStringList Gezeigt;   // die Hinweise, die jetzt unter dem Bild stehen
  QStringList Wartend;   // neu erschienen, noch nicht angesagt
  QStringList Angesagt;  // zuletzt angesagt und womöglich noch in der Ansage zu lesen
  TBildzustand Ergebnisbild;
  bool ZeigtAnderes = false;
};
