#include "Dokument.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "Sprache.h"
#include "Text.h"
#include "dateien/Lagedatei.h"
#include "graph/Listen.h"
#include "zeichnung/Lageabgleich.h"

TDokument::TDokument(TMemo* Knoten, TMemo* Kanten, TZeichenflaeche* F, QObject* Eltern)
    : QObject(Eltern), M_Knoten(Knoten), M_Kanten(Kanten), Flaeche(F) {
  Rueckgaengig = new TVerlauf(
      {M_Knoten, M_Kanten},
      [this] {
        return TDokumentzustand{Jetzt, IstGerichtet};
      },
      [this](const TDokumentzustand& Z) { SetzeZustand(Z); }, this);
  connect(Flaeche, &TZeichenflaeche::LageGeaendert, this, &TDokument::Gezogen);
  for (TMemo* Memo : {M_Knoten, M_Kanten})
    connect(Memo, &QPlainTextEdit::textChanged, this, &TDokument::ZustandGeaendert);
  Gespeichert({}, {});
}

void TDokument::SetzeLage(const TLage& Lage) {
  Jetzt = Lage;
  Jetzt.Abgleichen(LageGraph);
  Flaeche->SetzeLage(Jetzt);
  emit ZustandGeaendert();
}

void TDokument::SetzeZustand(const TDokumentzustand& Z) {
  // Erst die Richtung: sie liest die Listen neu, und die Lage gilt dem Graphen danach.
  SetzeGerichtet(Z.Gerichtet);
  SetzeLage(Z.Lage);
}

void TDokument::SetzeGerichtet(bool Gerichtet) {
  if (Gerichtet == IstGerichtet) return;
  IstGerichtet = Gerichtet;
  emit RichtungGeaendert(IstGerichtet);
  emit ZustandGeaendert();
}

void TDokument::SchalteGerichtet(bool Gerichtet) {
  Rueckgaengig->Bearbeite([&] { SetzeGerichtet(Gerichtet); });
}

void TDokument::FolgeGraph(const std::optional<TEingabe>& Eingabe) {
  // Abgelehnte Listen lassen die Lage stehen; die nächsten gültigen folgen dem letzten Graphen.
  if (!Eingabe) return;
  const TLage Neu = AngeglicheneLage(Jetzt, LageGraph, Eingabe->Graph);
  LageGraph = Eingabe->Graph;
  SetzeLage(Neu);
}

void TDokument::Gezogen(const TLage& Vorher) {
  Jetzt = Flaeche->Inhalt().Lage;
  Rueckgaengig->LageGeaendert(Vorher);
  emit ZustandGeaendert();
}

void TDokument::Ersetze(const TGraph& G, const TLage& Lage, const TKantenreste& Reste) {
  const bool Ungespeichert = Geaendert();
  Rueckgaengig->Bearbeite([&] {
    SetzeGerichtet(G.Gerichtet);
    // Die Gewichte mit dem Trenner der Sprache, wie nach jeder Bearbeitung; was eine Kantenzeile
    // der Datei sonst trägt, steht wie dort.
    M_Kanten->ErsetzeZeilen(AusEingabe(Kantenlistenzeilen(G, Reste, Dezimaltrenner())));
    M_Knoten->ErsetzeZeilen(AusLatin1(KnotenZeilen(G)));
    // Nichts vom vorigen Dokument: die Orte der Datei, sonst der Kreis.
    SetzeLage(Lage);
  });
  // Zurückholen muss man nur, was sonst verloren wäre; sonst holte Strg+Z in einer frisch
  // geöffneten Datei ein Dokument zurück, das gespeichert oder nie bearbeitet war.
  if (!Ungespeichert) Rueckgaengig->Leeren();
}

std::string TDokument::Lagetext() const {
  return Lageblock(LageGraph, Jetzt);
}

void TDokument::Gespeichert(const QString& Datei, const TDateistand& Neu) {
  Pfad = Datei;
  Stand = Neu;
  GespeicherteKnoten = M_Knoten->document()->toRawText();
  GespeicherteKanten = M_Kanten->document()->toRawText();
  GespeicherteLage = Lagetext();
  GespeichertGerichtet = IstGerichtet;
  emit ZustandGeaendert();
}

bool TDokument::AndersAufDerPlatte() const {
  if (Pfad.isEmpty()) return false;
  const TDateistand Platte = Dateistand(AlsPfad(Pfad));
  return Platte.Vorhanden && !(Platte == Stand);
}

bool TDokument::Geaendert() const {
  return M_Knoten->document()->toRawText() != GespeicherteKnoten ||
         M_Kanten->document()->toRawText() != GespeicherteKanten ||
         Lagetext() != GespeicherteLage || IstGerichtet != GespeichertGerichtet;
}
