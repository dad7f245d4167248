/*
 * Offers two selection fields, one for the start node and one for the target, and hands the choice
 * out as a TAufruf. Each entry carries its place in the graph as data, with 0 for no choice. A
 * change by hand or through WaehleStart and WaehleZiel renames the labels, is announced and emits
 * Geaendert. SetzeGraph refills the lists silently, keeps what still fits and emits at most once.
 */
#include "Knotenwahl.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <utility>

#include "aufzeichnung/Protokoll.h"
#include "qt/Fliesszeile.h"
#include "qt/Meldungstext.h"

TKnotenwahl::TKnotenwahl(QWidget* Eltern) : QWidget(Eltern) {
  setObjectName(QStringLiteral("Knotenwahl"));
  // Passen Start und Ziel nicht nebeneinander (vergrößert, schmales Bild), steht das Ziel
  // darunter, statt dass Beschriftungen und Felder abgeschnitten werden.
  auto* Zeile = new TFliesszeile(this, 12);
  LB_Start = new QLabel(tr("Start&knoten:"), this);
  LB_Start->setObjectName(QStringLiteral("LB_Start"));
  CB_Start = new QComboBox(this);
  CB_Start->setObjectName(QStringLiteral("CB_Start"));
  CB_Start->setAccessibleDescription(
      tr("Wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen. Im Bild wählt das "
         "Kontextmenü des ausgewählten Knotens ihn als Start."));
  CB_Start->setToolTip(
      tr("Wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen; ein Klick auf einen Knoten "
         "im Bild wählt ihn."));
  LB_Ziel = new QLabel(tr("Zie&lknoten:"), this);
  LB_Ziel->setObjectName(QStringLiteral("LB_Ziel"));
  CB_Ziel = new QComboBox(this);
  CB_Ziel->setObjectName(QStringLiteral("CB_Ziel"));
  CB_Ziel->setAccessibleDescription(
      tr("Wohin Dijkstra den kürzesten Weg zeigt. Im Bild wählt das Kontextmenü des "
         "ausgewählten Knotens ihn als Ziel."));
  CB_Ziel->setToolTip(
      tr("Wohin Dijkstra den kürzesten Weg zeigt; Umschalt+Klick auf einen "
         "Knoten im Bild wählt ihn."));
  // As buddies, the labels pass the focus to their fields when their & letters are pressed.
  LB_Start->setBuddy(CB_Start);
  LB_Ziel->setBuddy(CB_Ziel);
  Ansager = new TAnsage(this);
  for (QComboBox* Feld : {CB_Start, CB_Ziel}) {
    Feld->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(Feld, &QComboBox::currentIndexChanged, this, [this, Feld] {
      // Must run before Sage, which takes the new value from the label's name.
      Benenne();
      Ansager->Sage((Feld == CB_Start ? LB_Start : LB_Ziel)->accessibleName());
      emit Geaendert();
    });
  }
  for (const auto& [Beschriftung, Feld] : {std::pair{LB_Start, CB_Start}, {LB_Ziel, CB_Ziel}}) {
    auto* Paar = new QHBoxLayout;
    Paar->addWidget(Beschriftung);
    Paar->addWidget(Feld);
    Zeile->NimmZusammen(Paar);
  }
  // Gives both fields their 0 entry and the labels their names; the choice is 0 before and after,
  // so nothing is emitted.
  SetzeGraph(TGraph());
}

void TKnotenwahl::Fuelle(QComboBox* Feld, const TGraph& G, const QString& Ohne) {
  Feld->clear();
  // Index 0 holds 0, and node i then sits at index i with i as its data.
  Feld->addItem(Ohne, 0);
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Feld->addItem(AusUtf8(Platzname(G, i)), i);
}

void TKnotenwahl::SetzeGraph(const TGraph& G) {
  const int Start = Platz(CB_Start);
  const int Ziel = Platz(CB_Ziel);
  // Compares with the old Graph, which is therefore replaced only further down. Place 3 with the
  // same character stays 3; if the new graph has two nodes or another character there, the choice
  // falls back to 0.
  const auto Bleibt = [&](int p) {
    return p >= 1 && p <= G.AnzKnoten && p <= Graph.AnzKnoten && G.Knoten[p] == Graph.Knoten[p] ? p
                                                                                                : 0;
  };
  const int NeuStart = Bleibt(Start);
  const int NeuZiel = Bleibt(Ziel);
  {
    // Without the blockers, clearing and refilling would change the index and trigger
    // announcements and Geaendert.
    const QSignalBlocker Still1(CB_Start);
    const QSignalBlocker Still2(CB_Ziel);
    Fuelle(CB_Start, G, tr("erster Knoten"));
    Fuelle(CB_Ziel, G, tr("keiner"));
    Waehle(CB_Start, NeuStart);
    Waehle(CB_Ziel, NeuZiel);
  }
  Graph = G;
  Benenne();
  if (NeuStart != Start || NeuZiel != Ziel) emit Geaendert();
}

// Ein Auswahlfeld nennt Qt 6.4 Bildschirmlesern nur mit seinem Wert, und Orca spricht statt
// dessen die Beschriftung davor: Sie trägt darum beides.
void TKnotenwahl::Benenne() {
  LB_Start->setAccessibleName(tr("Startknoten: %1").arg(CB_Start->currentText()));
  LB_Ziel->setAccessibleName(tr("Zielknoten: %1").arg(CB_Ziel->currentText()));
}

void TKnotenwahl::Waehle(QComboBox* Feld, int Platz) {
  const int Index = Feld->findData(Platz);
  // findData gives -1 for a place that is not in the list; the field then returns to no choice.
  Feld->setCurrentIndex(Index >= 0 ? Index : 0);
}

int TKnotenwahl::Platz(const QComboBox* Feld) {
  // The fields are still empty when the constructor calls SetzeGraph.
  return Feld->count() > 0 ? Feld->currentData().toInt() : 0;
}

void TKnotenwahl::WaehleStart(int Platz) {
  Waehle(CB_Start, Platz);
}

void TKnotenwahl::WaehleZiel(int Platz) {
  Waehle(CB_Ziel, Platz);
}

TAufruf TKnotenwahl::Aufruf() const {
  return {Platz(CB_Start), Platz(CB_Ziel)};
}
