#include "Unit1.h"

#include <QFile>
#include <QGridLayout>
#include <QWidget>

#include "Analyse.h"
#include "Beispiele.h"
#include "Listen.h"
#include "Zeichen.h"
#include "qt/Meldungstext.h"
#include "qt/Text.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int GitterGroesse = MaxKnoten + 1;
constexpr int Zellgroesse = 20;

const QStringList BeispielKnoten{"A", "B", "C", "D", "E", "F"};
const QStringList BeispielKanten{"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"};

std::filesystem::path AlsPfad(const QString& Name) {
  return {QFile::encodeName(Name).toStdString()};
}

// Je Beispiel des Kerns ein Eintrag; die Zugriffstasten stehen im Titel.
void ErzeugeBeispiele(QMenu* Menue, const std::function<void(const TBeispiel&)>& Waehle) {
  for (const TBeispiel& B : Beispiele()) {
    QAction* Eintrag = Menue->addAction(Meldungstext(B.Titel));
    QString Name = QString::fromLatin1(B.Datei).section(QLatin1Char('.'), 0, 0);
    Eintrag->setObjectName(QStringLiteral("MI_Beispiel_") +
                           Name.replace(QLatin1Char('-'), QLatin1Char('_')));
    Eintrag->setStatusTip(Meldungstext(B.Lehrpunkt));
    Eintrag->setToolTip(Meldungstext(B.Lehrpunkt));
    QObject::connect(Eintrag, &QAction::triggered, Menue, [&B, Waehle] { Waehle(B); });
  }
  Menue->setToolTipsVisible(true);
}

}  // namespace

TForm1::TForm1(TAnzeige& A, QWidget* Eltern) : QMainWindow(Eltern), Anzeige(A) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Graphen"));
  ErzeugeSteuerelemente();
  ErzeugeMenue();
  VerbindeBefehle();
  OD = new TDateiDialog(TDialogart::Oeffnen, Anzeige, this);
  OD->setObjectName(QStringLiteral("OD"));
  SD = new TDateiDialog(TDialogart::Speichern, Anzeige, this);
  SD->setObjectName(QStringLiteral("SD"));
  resize(536, 393);
}

void TForm1::ErzeugeSteuerelemente() {
  auto* Flaeche = new QWidget(this);
  auto* Raster = new QGridLayout(Flaeche);
  Raster->setContentsMargins(24, 16, 24, 16);
  Raster->setHorizontalSpacing(24);
  Raster->setVerticalSpacing(4);

  Label1 = new QLabel(QStringLiteral("Liste der Knoten:"), Flaeche);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("Liste der Kanten:"), Flaeche);
  Label2->setObjectName(QStringLiteral("Label2"));

  M_Knoten = new TMemo(Flaeche);
  M_Knoten->setObjectName(QStringLiteral("M_Knoten"));
  for (const QString& Zeile : BeispielKnoten)
    M_Knoten->ZeileHinzufuegen(Zeile);
  M_Kanten = new TMemo(Flaeche);
  M_Kanten->setObjectName(QStringLiteral("M_Kanten"));
  for (const QString& Zeile : BeispielKanten)
    M_Kanten->ZeileHinzufuegen(Zeile);
  for (TMemo* Memo : {M_Knoten, M_Kanten})
    Memo->setMinimumWidth(81);
  Label1->setBuddy(M_Knoten);
  Label2->setBuddy(M_Kanten);

  SG_Matrix = new TGitter(GitterGroesse, GitterGroesse, Zellgroesse, Flaeche);
  SG_Matrix->setObjectName(QStringLiteral("SG_Matrix"));

  Raster->addWidget(Label1, 0, 0);
  Raster->addWidget(Label2, 0, 1);
  Raster->addWidget(M_Knoten, 1, 0);
  Raster->addWidget(M_Kanten, 1, 1);
  Raster->addWidget(SG_Matrix, 1, 2, Qt::AlignTop);
  Raster->setRowStretch(1, 1);
  setCentralWidget(Flaeche);
  setTabOrder(M_Knoten, M_Kanten);
  setTabOrder(M_Kanten, SG_Matrix);
}

QMenu* TForm1::NeuesMenue(const char* Name, const QString& Titel) {
  QMenu* Menue = MainMenu1->addMenu(Titel);
  Menue->setObjectName(QLatin1String(Name));
  Menue->menuAction()->setObjectName(QLatin1String(Name));
  return Menue;
}

QAction* TForm1::NeuerBefehl(QMenu* Menue, const char* Name, const QString& Titel,
                             const QKeySequence& Taste) {
  QAction* Befehl = Menue->addAction(Titel);
  Befehl->setObjectName(QLatin1String(Name));
  Befehl->setShortcut(Taste);
  // Die Tasten gelten auch, wenn ein Eingabefeld den Fokus hat.
  Befehl->setShortcutContext(Qt::WindowShortcut);
  return Befehl;
}

void TForm1::ErzeugeMenue() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  // Zugriffstasten je Menü ohne Doppelte; die Analysen liegen auf Strg+1 .. Strg+8.
  MI_Datei = NeuesMenue("MI_Datei", tr("&Datei"));
  MI_Oeffnen = NeuerBefehl(MI_Datei, "MI_Oeffnen", tr("&Öffnen..."), QKeySequence::Open);
  MI_Zuletzt = MI_Datei->addMenu(tr("Zuletzt &geöffnet"));
  MI_Zuletzt->setObjectName(QStringLiteral("MI_Zuletzt"));
  MI_Zuletzt->menuAction()->setObjectName(QStringLiteral("MI_Zuletzt"));
  MI_Sichern = NeuerBefehl(MI_Datei, "MI_Sichern", tr("&Speichern"), QKeySequence::Save);
  MI_SpeichernUnter =
      NeuerBefehl(MI_Datei, "MI_SpeichernUnter", tr("Speichern &unter..."), QKeySequence::SaveAs);
  MI_Speichern = NeuerBefehl(MI_Datei, "MI_Speichern", tr("S&peichern..."));
  MI_Datei->addSeparator();
  MI_BildExportieren = NeuerBefehl(MI_Datei, "MI_BildExportieren", tr("Bild e&xportieren..."),
                                   QKeySequence(tr("Ctrl+E")));
  MI_Drucken = NeuerBefehl(MI_Datei, "MI_Drucken", tr("&Drucken..."), QKeySequence::Print);
  N1 = MI_Datei->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  MI_Beenden = NeuerBefehl(MI_Datei, "MI_Beenden", tr("&Beenden"), QKeySequence::Quit);

  MI_Eulerkreis = NeuesMenue("MI_Eulerkreis", tr("&Eulerkreis"));
  MI_ExistenzEulerkreis = NeuerBefehl(MI_Eulerkreis, "MI_ExistenzEulerkreis", tr("Prüfe &Existenz"),
                                      QKeySequence(tr("Ctrl+1")));
  MI_FindeEulerkreis = NeuerBefehl(MI_Eulerkreis, "MI_FindeEulerkreis", tr("&Finde Eulerkreis"),
                                   QKeySequence(tr("Ctrl+2")));
  MI_FindeEulerweg = NeuerBefehl(MI_Eulerkreis, "MI_FindeEulerweg", tr("Finde Euler&weg"),
                                 QKeySequence(tr("Ctrl+3")));

  MI_Darstellung = NeuesMenue("MI_Darstellung", tr("Dar&stellung als..."));
  MI_Adjazenzmatrix = NeuerBefehl(MI_Darstellung, "MI_Adjazenzmatrix", tr("Adjazenz&matrix"),
                                  QKeySequence(tr("Ctrl+4")));
  MI_Adjanzenzliste = NeuerBefehl(MI_Darstellung, "MI_Adjanzenzliste", tr("Adjazenz&liste"),
                                  QKeySequence(tr("Ctrl+5")));

  MI_Traversierung = NeuesMenue("MI_Traversierung", tr("&Traversierung"));
  MI_Tiefensuche = NeuerBefehl(MI_Traversierung, "MI_Tiefensuche", tr("&Tiefensuche"),
                               QKeySequence(tr("Ctrl+6")));
  MI_Breitensuche = NeuerBefehl(MI_Traversierung, "MI_Breitensuche", tr("&Breitensuche"),
                                QKeySequence(tr("Ctrl+7")));

  MI_Rundreise = NeuesMenue("MI_Rundreise", tr("&Rundreiseproblem"));
  MI_Hamilton =
      NeuerBefehl(MI_Rundreise, "MI_Hamilton", tr("&Hamilton"), QKeySequence(tr("Ctrl+8")));

  // Die Einträge füllt ErzeugeBeispiele.
  MI_Beispiele = NeuesMenue("MI_Beispiele", tr("&Beispiele"));
  // Ein Beispiel ersetzt beide Listen, je als ein Schritt, den Strg+Z zurücknimmt.
  ErzeugeBeispiele(MI_Beispiele, [this](const TBeispiel& B) {
    FuehreSicherAus(Anzeige, this, [this, &B] {
      const TGraph G = Beispielgraph(B);
      M_Knoten->ErsetzeZeilen(AusLatin1(KnotenZeilen(G)));
      M_Kanten->ErsetzeZeilen(AusLatin1(KantenZeilen(G)));
    });
  });

  MI_Hilfe = NeuesMenue("MI_Hilfe", tr("&Hilfe"));
  MI_Kurzanleitung =
      NeuerBefehl(MI_Hilfe, "MI_Kurzanleitung", tr("&Kurzanleitung"), QKeySequence::HelpContents);
  MI_Ueber = NeuerBefehl(MI_Hilfe, "MI_Ueber", tr("Über &Graphen"));
}

void TForm1::VerbindeBefehle() {
  Verbinde(MI_Oeffnen, &TForm1::MI_OeffnenClick);
  Verbinde(MI_Sichern, &TForm1::MI_SichernClick);
  Verbinde(MI_SpeichernUnter, &TForm1::MI_SpeichernUnterClick);
  Verbinde(MI_Speichern, &TForm1::MI_SpeichernClick);
  Verbinde(MI_BildExportieren, &TForm1::MI_BildExportierenClick);
  Verbinde(MI_Drucken, &TForm1::MI_DruckenClick);
  Verbinde(MI_Beenden, &TForm1::MI_BeendenClick);
  Verbinde(MI_ExistenzEulerkreis, &TForm1::MI_ExistenzEulerkreisClick);
  Verbinde(MI_FindeEulerkreis, &TForm1::MI_FindeEulerkreisClick);
  Verbinde(MI_FindeEulerweg, &TForm1::MI_FindeEulerwegClick);
  Verbinde(MI_Adjazenzmatrix, &TForm1::MI_AdjazenzmatrixClick);
  Verbinde(MI_Adjanzenzliste, &TForm1::MI_AdjanzenzlisteClick);
  Verbinde(MI_Tiefensuche, &TForm1::MI_TiefensucheClick);
  Verbinde(MI_Breitensuche, &TForm1::MI_BreitensucheClick);
  Verbinde(MI_Hamilton, &TForm1::MI_HamiltonClick);
  Verbinde(MI_Kurzanleitung, &TForm1::MI_KurzanleitungClick);
  Verbinde(MI_Ueber, &TForm1::MI_UeberClick);
}

void TForm1::Verbinde(QAction* Befehl, void (TForm1::*Behandlung)()) {
  connect(Befehl, &QAction::triggered, this,
          [this, Behandlung] { FuehreSicherAus(Anzeige, this, [&] { (this->*Behandlung)(); }); });
}

std::unique_ptr<TGraph> TForm1::LiesGraph() const {
  return std::make_unique<TGraph>(
      GraphAusZeilen(AlsEingabe(M_Knoten->Zeilen()), AlsEingabe(M_Kanten->Zeilen())));
}

void TForm1::ZeigeGraph(const TGraph& Graph) {
  M_Kanten->Leeren();
  M_Knoten->Leeren();
  for (const QString& Zeile : AusLatin1(KnotenZeilen(Graph)))
    M_Knoten->ZeileHinzufuegen(Zeile);
  for (const QString& Zeile : AusLatin1(KantenZeilen(Graph)))
    M_Kanten->ZeileHinzufuegen(Zeile);
}

void TForm1::ZeigeText(const QString& Text) {
  Anzeige.ShowMessage(this, Text);
}

void TForm1::MI_OeffnenClick() {
  if (!OD->Execute()) return;
  auto Graph = std::make_unique<TGraph>();
  Graph->Laden(AlsPfad(OD->FileName()));
  // Erst jetzt, nach dem ganzen Lesen, ändern sich die Listen.
  ZeigeGraph(*Graph);
}

void TForm1::MI_SpeichernClick() {
  if (!SD->Execute()) return;
  const auto Graph = LiesGraph();
  Graph->Speichern(AlsPfad(SD->FileName()));
}

void TForm1::MI_BeendenClick() {
  close();
}

void TForm1::FuehreAus(TAnalyseart Art) {
  const auto Graph = LiesGraph();
  const TAnalyseergebnis Ergebnis = Analysiere(*Graph, Art);
  if (Ergebnis.MitMeldung) ZeigeText(Meldungstext(Ergebnis.Text));
}

void TForm1::MI_ExistenzEulerkreisClick() {
  FuehreAus(TAnalyseart::Existenz);
}

void TForm1::MI_FindeEulerkreisClick() {
  FuehreAus(TAnalyseart::Eulerkreis);
}

void TForm1::MI_AdjazenzmatrixClick() {
  const auto Graph = LiesGraph();
  const TMatrix M = Analysiere(*Graph, TAnalyseart::Adjazenzmatrix).Matrix;
  for (int i = 1; i <= MaxKnoten; ++i) {
    // Ein freier Platz zeigt sein Leerzeichen; Steuerzeichen erscheinen als Sinnbild.
    const QString Kopf = AusUtf8(Anzeigezeichen(Graph->Knoten[i]));
    SG_Matrix->Cells(i, 0) = Kopf;
    SG_Matrix->Cells(0, i) = Kopf;
    for (int j = 1; j <= MaxKnoten; ++j) {
      const bool ImGraphen = i <= Graph->AnzKnoten && j <= Graph->AnzKnoten;
      SG_Matrix->Cells(i, j) = ImGraphen ? QString::number(M[i][j]) : QString();
    }
  }
}

void TForm1::MI_AdjanzenzlisteClick() {
  FuehreAus(TAnalyseart::Adjazenzliste);
}

void TForm1::MI_TiefensucheClick() {
  FuehreAus(TAnalyseart::Tiefensuche);
}

void TForm1::MI_BreitensucheClick() {
  FuehreAus(TAnalyseart::Breitensuche);
}

void TForm1::MI_HamiltonClick() {
  FuehreAus(TAnalyseart::Hamilton);
}

void TForm1::MI_SichernClick() {
  MI_SpeichernClick();
}

void TForm1::MI_SpeichernUnterClick() {
  MI_SpeichernClick();
}

void TForm1::MI_BildExportierenClick() {}

void TForm1::MI_DruckenClick() {}

void TForm1::MI_FindeEulerwegClick() {
  FuehreAus(TAnalyseart::Eulerweg);
}

void TForm1::MI_KurzanleitungClick() {}

void TForm1::MI_UeberClick() {}
