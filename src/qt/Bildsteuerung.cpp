#include "Bildsteuerung.h"

#include <utility>

#include "Text.h"
#include "graph/Bildbearbeitung.h"
#include "texte/Fehler.h"
#include "zeichnung/Lageabgleich.h"

namespace {

QString Zeichen(char c) {
  return {QChar::fromLatin1(c)};
}

}  // namespace

TBildsteuerung::TBildsteuerung(TMemo* Knoten, TMemo* Kanten, TGraphbild* Bild, TDokument& D,
                               TAnzeige& A, QWidget* F)
    : QObject(Bild),
      M_Knoten(Knoten),
      M_Kanten(Kanten),
      PB_Graph(Bild),
      Dokument(D),
      Anzeige(A),
      Fenster(F) {
  for (TMemo* Memo : {M_Knoten, M_Kanten})
    connect(Memo, &QPlainTextEdit::textChanged, this, &TBildsteuerung::Aktualisiere);
  connect(&Dokument, &TDokument::RichtungGeaendert, this, &TBildsteuerung::Aktualisiere);
  TZeichenflaeche* Z = PB_Graph->Zeichenflaeche();
  connect(Z, &TZeichenflaeche::KnotenGewuenscht, this, &TBildsteuerung::NeuerKnoten);
  connect(Z, &TZeichenflaeche::KnotenAmKreisGewuenscht, this, &TBildsteuerung::NeuerKnotenAmKreis);
  connect(Z, &TZeichenflaeche::KanteGewuenscht, this, &TBildsteuerung::NeueKante);
  connect(Z, &TZeichenflaeche::KnotenEntfernenGewuenscht, this, &TBildsteuerung::EntferneKnoten);
  connect(Z, &TZeichenflaeche::KanteEntfernenGewuenscht, this, &TBildsteuerung::EntferneKante);
  Aktualisiere();
}

void TBildsteuerung::Aktualisiere() {
  std::optional<TEingabe> Neu;
  try {
    Neu = LiesEingabe(AlsEingabe(M_Knoten->Zeilen()), AlsEingabe(M_Kanten->Zeilen()));
    Neu->Graph.Gerichtet = Dokument.Gerichtet();
  } catch (const EGraphFehler& F) {
    // Wie beim Befehl, nur ohne Fenster: die Meldung steht statt des Bildes da.
    PB_Graph->ZeigeAblehnung(F.Meldung, F.Hinweis);
  }
  const bool Anders =
      Jetzt.has_value() != Neu.has_value() || (Jetzt && Neu && !(Jetzt->Graph == Neu->Graph));
  Jetzt = std::move(Neu);
  if (Jetzt) PB_Graph->ZeigeEingabe(*Jetzt);
  // Noch vor dem nächsten Zeichnen: die Lage folgt der geänderten Knotenliste.
  if (Anders) Dokument.FolgeGraph(Jetzt);
  // Das Ergebnis gilt, solange die Listen denselben Graphen ergeben.
  if (Ergebnisgraph && (!Jetzt || !(*Ergebnisgraph == Jetzt->Graph))) LoescheErgebnis();
  if (Anders) emit GraphGeaendert();
}

void TBildsteuerung::LoescheErgebnis() {
  Ergebnisgraph.reset();
  PB_Graph->LoescheErgebnis();
}

void TBildsteuerung::ZeigeErgebnis(const TGraph& G, const TBildzustand& Z,
                                   const std::vector<TSchritt>& Schritte) {
  Ergebnisgraph = G;
  PB_Graph->ZeigeErgebnis(Z, Schritte);
}

void TBildsteuerung::PruefeNeu(const QStringList& Knotenzeilen,
                               const QStringList& Kantenzeilen) const {
  (void)LiesEingabe(AlsEingabe(Knotenzeilen), AlsEingabe(Kantenzeilen));
}

void TBildsteuerung::Bearbeite(const std::function<void()>& Bearbeitung) {
  FuehreSicherAus(Anzeige, Fenster, [&] {
    if (Jetzt) Dokument.Verlauf().Bearbeite(Bearbeitung);
  });
}

void TBildsteuerung::NeuerKnoten(TPunkt Kreisort) {
  Bearbeite([&] {
    const char Frei = FreiesZeichen(Jetzt->Graph);
    PruefeNeu(M_Knoten->Zeilen() << Zeichen(Frei), M_Kanten->Zeilen());
    // Die anderen bleiben, wo sie sind, auch die auf dem Kreis.
    Dokument.SetzeLage(AlleFest(Dokument.Lage(), Jetzt->Graph));
    M_Knoten->ZeileHinzufuegen(Zeichen(Frei));
    // Der neue Knoten steht, wo geklickt wurde; die Lage gilt für seinen Platz.
    if (Jetzt && Jetzt->Graph.Knoten[Jetzt->Graph.AnzKnoten] == Frei) {
      TLage Lage = Dokument.Lage();
      Lage.Setze(Jetzt->Graph.AnzKnoten, Frei, Kreisort);
      Dokument.SetzeLage(Lage);
    }
  });
}

// Von der Tastatur: der Knoten nimmt seinen Platz auf dem Kreis ein, wie ein getippter.
void TBildsteuerung::NeuerKnotenAmKreis() {
  Bearbeite([&] {
    const char Frei = FreiesZeichen(Jetzt->Graph);
    PruefeNeu(M_Knoten->Zeilen() << Zeichen(Frei), M_Kanten->Zeilen());
    M_Knoten->ZeileHinzufuegen(Zeichen(Frei));
  });
}

void TBildsteuerung::NeueKante(TEndpunkt Von, TEndpunkt Nach) {
  Bearbeite([&] {
    const TGeometrie& Geo = PB_Graph->Zeichenflaeche()->Szene().Geo;
    char a = Geo.Zeichen(Von);
    char b = Geo.Zeichen(Nach);
    // Das Zeichen 0 lässt sich nicht tippen; eine Zeile mit einem Zeichen endet dort.
    if (a == 0) std::swap(a, b);
    if (a == 0) return;
    const QString Zeile = b == 0 ? Zeichen(a) : Zeichen(a) + Zeichen(b);
    PruefeNeu(M_Knoten->Zeilen(), M_Kanten->Zeilen() << Zeile);
    M_Kanten->ZeileHinzufuegen(Zeile);
  });
}

void TBildsteuerung::EntferneKnoten(int Platz, bool MitKanten) {
  Bearbeite([&] {
    const TEingabe E = *Jetzt;  // Kopie: das Bearbeiten liest die Listen neu
    if (Platz < 1 || Platz > E.Graph.AnzKnoten) return;
    Dokument.SetzeLage(AlleFest(Dokument.Lage(), E.Graph));
    if (MitKanten) {
      std::vector<int> Zeilen;
      for (int k : KantenDesPlatzes(E.Graph, Platz))
        Zeilen.push_back(E.KantenZeile[static_cast<std::size_t>(k - 1)]);
      if (!Zeilen.empty()) M_Kanten->EntferneZeilen(Zeilen);
    }
    M_Knoten->EntferneZeilen({E.KnotenZeile[static_cast<std::size_t>(Platz - 1)]});
  });
}

void TBildsteuerung::EntferneKante(int Kante) {
  Bearbeite([&] {
    if (Kante < 1 || Kante > Jetzt->Graph.AnzKanten) return;
    M_Kanten->EntferneZeilen({Jetzt->KantenZeile[static_cast<std::size_t>(Kante - 1)]});
  });
}
