#include "Unit1.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "analysen/Analyse.h"
#include "dateien/Beispiele.h"
#include "dateien/Graphdatei.h"
#include "graph/Listen.h"
#include "qt/Arbeitsblattausgabe.h"
#include "qt/Bildexport.h"
#include "qt/Einstellungen.h"
#include "qt/Fensterlage.h"
#include "qt/Fokusrahmen.h"
#include "qt/Gitterhalter.h"
#include "qt/Hilfe.h"
#include "qt/Hintergrundladen.h"
#include "qt/Hintergrundrechnung.h"
#include "qt/Meldungstext.h"
#include "qt/Pfad.h"
#include "qt/Sprache.h"
#include "qt/Text.h"
#include "qt/Zugang.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"
#include "zeichnung/Lageabgleich.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int GitterGroesse = AltePlatzzahl + 1;  // wächst mit einem größeren Graphen
constexpr int Zellgroesse = 20;
// So lange nach dem Ergebnis wartet die Ansage des gezeigten Schritts.
constexpr int Ansagepause = 400;

// Wo ein Menü gleich hinter einem anderen in die Leiste kommt: vor dessen Nachfolger, am Ende
// nullptr (dann hängt insertMenu es an).
QAction* Dahinter(const QMenuBar* Leiste, const QMenu* Menue) {
  const QList<QAction*> Oben = Leiste->actions();
  const qsizetype Nach = Oben.indexOf(Menue->menuAction()) + 1;
  return Nach < Oben.size() ? Oben.at(Nach) : nullptr;
}

const QStringList BeispielKnoten{"A", "B", "C", "D", "E", "F"};
const QStringList BeispielKanten{"AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"};

// Die Filter des Bildexports und die Endung, die jeder ergänzt, wenn der Name keine hat.
struct TBildfilter {
  const char* Text;
  const char* Endung;
};
constexpr TBildfilter Bildfilter[] = {
    {QT_TRANSLATE_NOOP("TForm1", "PNG-Bild (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("TForm1", "SVG-Grafik (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("TForm1", "PDF-Dokument (*.pdf)"), "pdf"},
    {QT_TRANSLATE_NOOP("TForm1", "TikZ für LaTeX (*.tex)"), "tex"},
};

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

// Das Fenster, wie Üben und Arbeitsblatt es sehen.
class TFensterzugriff final : public THauptfenster {
 public:
  explicit TFensterzugriff(TForm1& F) : F(F) {}

  QWidget& Fenster() override { return F; }
  void LegeAnDenRand(QDockWidget* Leiste) override {
    F.addDockWidget(Qt::RightDockWidgetArea, Leiste);
    F.Ansicht->NimmAuf(Leiste);
  }
  TGraphbild& Bild() override { return *F.PB_Graph; }
  TBildsteuerung& Bildsteuerung() override { return *F.Bildsteuerung; }
  TKnotenwahl& Knotenwahl() override { return *F.Knotenwahl; }
  [[nodiscard]] std::unique_ptr<TGraph> Graph() const override { return F.LiesGraph(); }
  [[nodiscard]] TLage Lage() const override { return F.Dokument->Lage(); }
  [[nodiscard]] QString Datei() const override { return F.windowFilePath(); }
  bool AufgabeOeffnen(const TGraph& Graph) override { return F.OeffneAufgabe(Graph); }
  void LaufZeigen(const TGraph& Graph, TAnalyseergebnis& Ergebnis) override {
    F.ZeigeLauf(Graph, Ergebnis);
  }

 private:
  TForm1& F;
};

}  // namespace

TForm1::TForm1(TAnzeige& A, QWidget* Eltern) : QMainWindow(Eltern), Anzeige(A) {
  // Vor allen Teilen: ihre Beschreibungen für Bildschirmleser kommen aus der Fabrik.
  RichteZugangEin();
  setObjectName(QStringLiteral("Form1"));
  ErzeugeSteuerelemente();
  ErzeugeMenue();
  VerbindeBefehle();
  OD = new TDateiDialog(TDialogart::Oeffnen, Anzeige, this);
  OD->setObjectName(QStringLiteral("OD"));
  SD = new TDateiDialog(TDialogart::Speichern, Anzeige, this);
  SD->setObjectName(QStringLiteral("SD"));
  Dokument = new TDokument(M_Knoten, M_Kanten, PB_Graph->Zeichenflaeche(), this);
  Bildsteuerung = new TBildsteuerung(M_Knoten, M_Kanten, PB_Graph, *Dokument, Anzeige, this);
  ErzeugeBearbeiten();
  Ansicht = new TAnsicht(this, SP_Haupt->parentWidget(), SP_Links, findChild<TGitterhalter*>(),
                         PB_Graph->Zeichenflaeche(), this);
  MI_Ansicht = Ansicht->ErzeugeMenue(MainMenu1, Dahinter(MainMenu1, MI_Bearbeiten));
  // Die Schritte des letzten Befehls, unter dem Bild; ändert sich der Graph, gehen sie mit dem
  // Ergebnis.
  Knotenwahl = new TKnotenwahl(PB_Graph);
  PB_Graph->Schrittleistenplatz()->addWidget(Knotenwahl);
  Leiste = new TSchrittleiste(PB_Graph);
  PB_Graph->Schrittleistenplatz()->addWidget(Leiste);
  Leiste->BeobachteTasten(PB_Graph->Zeichenflaeche());
  connect(Leiste, &TSchrittleiste::SchrittGewaehlt, this, &TForm1::ZeigeSchritt);
  connect(PB_Graph, &TGraphbild::ErgebnisGeloescht, this, [this] {
    Schritte.clear();
    Leiste->Leeren();
  });
  setTabOrder(PB_Graph->Zeichenflaeche(), Knotenwahl->CB_Start);
  setTabOrder(Knotenwahl->CB_Start, Knotenwahl->CB_Ziel);
  setTabOrder(Knotenwahl->CB_Ziel, Leiste);
  // Üben: die Leiste rechts, die Einträge des Menüs aus der Tafel.
  Zugriff = std::make_unique<TFensterzugriff>(*this);
  Uebung = new TUebungssteuerung(*Zugriff, MI_Ueben, Anzeige);
  connect(Uebung, &TUebungssteuerung::AufgabennameGeaendert, this, &TForm1::AktualisiereTitel);
  connect(Bildsteuerung, &TBildsteuerung::GraphGeaendert, this, &TForm1::PruefeGitter);
  connect(Bildsteuerung, &TBildsteuerung::GraphGeaendert, this, [this] {
    const std::optional<TEingabe>& E = Bildsteuerung->Eingabe();
    Knotenwahl->SetzeGraph(E ? E->Graph : TGraph());
  });
  if (Bildsteuerung->Eingabe()) Knotenwahl->SetzeGraph(Bildsteuerung->Eingabe()->Graph);
  connect(PB_Graph->Zeichenflaeche(), &TZeichenflaeche::KnotenGewaehlt, this,
          [this](int Platz, bool Ziel) {
            if (Ziel) {
              Knotenwahl->WaehleZiel(Platz);
            } else {
              Knotenwahl->WaehleStart(Platz);
            }
          });
  Bildwahl = TDateiwahl{QStringLiteral("Graph.png"), 1};
  // Beim ersten Start groß genug, dass das Bild bequem Platz hat.
  const QRect Frei = screen()->availableGeometry();
  resize(std::min(1280, Frei.width() * 9 / 10), std::min(840, Frei.height() * 9 / 10));
  // Listen und Gitter so schmal wie nötig, das Gitter so niedrig wie nötig: den Rest bekommt das
  // Bild. Wächst das Fenster, wächst das Bild am meisten, das Gitter mit, die Listen nur in die
  // Höhe. Hier gesetzt, nicht beim Zeigen: gemerkte Teilungen dürfen dies danach ersetzen.
  const int Links = SP_Links->minimumSizeHint().width();
  SP_Haupt->setSizes({Links, std::max(1, width() - Links)});
  const int Gitter = SP_Links->widget(1)->minimumSizeHint().height();
  SP_Links->setSizes({std::max(1, height() - Gitter), Gitter});
  // Gemerkte Fenstergröße und Teilungen ersetzen die Startaufteilung, wenn sie vernünftig sind.
  const TEinstellungen Einstellungen;
  StelleGeometrieWieder(*this,
                        Einstellungen.Wert(QStringLiteral("Fenster/Geometrie")).toByteArray());
  StelleTeilungWieder(*SP_Haupt,
                      Einstellungen.Wert(QStringLiteral("Fenster/Teilung")).toByteArray());
  StelleTeilungWieder(*SP_Links,
                      Einstellungen.Wert(QStringLiteral("Fenster/TeilungLinks")).toByteArray());

  Zuletzt = new TZuletzt(MI_Zuletzt);
  connect(Zuletzt, &TZuletzt::Gewaehlt, this, &TForm1::OeffneZuletzt);
  connect(Dokument, &TDokument::ZustandGeaendert, this, &TForm1::AktualisiereTitel);
  for (TMemo* Memo : {M_Knoten, M_Kanten})
    connect(Memo, &TMemo::EinfuegenGekuerzt, this, &TForm1::ZeigeText);
  setAcceptDrops(true);
  new TFokusrahmen(this);
  BenenneFuerVorleser();
  AktualisiereTitel();
}

void TForm1::BenenneFuerVorleser() {
  M_Knoten->setAccessibleName(tr("Liste der Knoten"));
  M_Knoten->setAccessibleDescription(tr("Ein Knoten je Zeile; es zählt das erste Zeichen."));
  M_Kanten->setAccessibleName(tr("Liste der Kanten"));
  M_Kanten->setAccessibleDescription(
      tr("Eine Kante je Zeile aus den Zeichen ihrer beiden Knoten, etwa AB."));
  SG_Matrix->setAccessibleName(tr("Adjazenzmatrix"));
  Label1->setAccessibleName(Label1->text());
  Label2->setAccessibleName(Label2->text());
  MainMenu1->setAccessibleName(tr("Menü"));
}

void TForm1::ErzeugeSteuerelemente() {
  auto* Flaeche = new QWidget(this);
  auto* Aussen = new QHBoxLayout(Flaeche);
  Aussen->setContentsMargins(12, 10, 12, 10);
  SP_Haupt = new QSplitter(Qt::Horizontal, Flaeche);
  SP_Haupt->setObjectName(QStringLiteral("SP_Haupt"));
  SP_Haupt->setAccessibleName(tr("Listen und Gitter neben dem Bild"));
  SP_Links = new QSplitter(Qt::Vertical, SP_Haupt);
  SP_Links->setObjectName(QStringLiteral("SP_Links"));
  SP_Links->setAccessibleName(tr("Listen über dem Gitter"));
  for (QSplitter* S : {SP_Haupt, SP_Links}) {
    S->setChildrenCollapsible(false);
    S->setHandleWidth(10);
  }

  auto* Listen = new QWidget(SP_Links);
  Listen->setObjectName(QStringLiteral("Listen"));
  Listen->setAccessibleName(tr("Listen der Knoten und Kanten"));
  auto* Raster = new QGridLayout(Listen);
  Raster->setContentsMargins(0, 0, 0, 6);
  Raster->setHorizontalSpacing(12);
  Raster->setVerticalSpacing(4);

  Label1 = new QLabel(tr("Liste der Knoten:"), Listen);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(tr("Liste der Kanten:"), Listen);
  Label2->setObjectName(QStringLiteral("Label2"));

  M_Knoten = new TMemo(Listen);
  M_Knoten->setObjectName(QStringLiteral("M_Knoten"));
  M_Kanten = new TMemo(Listen);
  M_Kanten->setObjectName(QStringLiteral("M_Kanten"));
  for (TMemo* Memo : {M_Knoten, M_Kanten}) {
    // Ein, zwei Zeichen je Zeile: mehr Breite brauchen die Listen nie, größere Schrift am
    // Beamer schon. Die Schrift vor dem Text, sonst setzt das Dokument ihn zweimal.
    QFont Schrift = Memo->font();
    Schrift.setPointSizeF(Schrift.pointSizeF() * 1.3);
    Memo->setFont(Schrift);
    Memo->setMinimumWidth(81);
    Memo->setMaximumWidth(130);
    Memo->setMinimumHeight(90);
    // So wächst alles mit, wenn die Ansicht vergrößert.
    Memo->setProperty("Schriftfaktor", 1.3);
    Memo->setProperty("Mindestbreite", 81);
    Memo->setProperty("Hoechstbreite", 130);
    Memo->setProperty("Mindesthoehe", 90);
  }
  M_Knoten->Fuellen(BeispielKnoten);
  M_Kanten->Fuellen(BeispielKanten);
  Label1->setBuddy(M_Knoten);
  Label2->setBuddy(M_Kanten);
  Raster->addWidget(Label1, 0, 0);
  Raster->addWidget(Label2, 0, 1);
  Raster->addWidget(M_Knoten, 1, 0);
  Raster->addWidget(M_Kanten, 1, 1);
  // Gleich unter den Listen: der Schalter gilt allem, was in ihnen steht.
  CB_Gerichtet = new QCheckBox(tr("gerichtet"), Listen);
  CB_Gerichtet->setObjectName(QStringLiteral("CB_Gerichtet"));
  CB_Gerichtet->setToolTip(
      tr("Jede Kante AB ist ein Pfeil von A nach B; AB und BA sind zwei verschiedene Pfeile."));
  Raster->addWidget(CB_Gerichtet, 2, 0, 1, 2);
  Raster->setRowStretch(1, 1);
  Raster->setColumnStretch(2, 1);

  SG_Matrix = new TGitter(GitterGroesse, GitterGroesse, Zellgroesse);
  SG_Matrix->setObjectName(QStringLiteral("SG_Matrix"));
  SG_Matrix->setAccessibleName(tr("Adjazenzmatrix"));
  // Tab führt zum nächsten Element, die Pfeiltasten bewegen im Gitter.
  SG_Matrix->setTabKeyNavigation(false);
  auto* Halter = new TGitterhalter(SG_Matrix, Zellgroesse, SP_Links);
  Halter->setAccessibleName(tr("Gitter der Adjazenzmatrix"));
  // Wie über den Listen: was hier steht, auch bevor es etwas zeigt.
  Halter->Beschriftung()->setText(tr("Adjazenzmatrix:"));

  PB_Graph = new TGraphbild(SP_Haupt);
  // Die Fläche des Bildes hat ihre kleinste Größe, Start und Ziel, Schrittleiste und Hinweise
  // brauchen darunter, was sie brauchen; vergrößert wächst alles mit, sonst würde die Schrift im
  // Bild klein.
  PB_Graph->setMinimumWidth(280);
  PB_Graph->setProperty("Mindestbreite", 280);
  PB_Graph->Zeichenflaeche()->setMinimumHeight(200);
  PB_Graph->Zeichenflaeche()->setProperty("Mindesthoehe", 200);

  SP_Links->addWidget(Listen);
  SP_Links->addWidget(Halter);
  SP_Links->setStretchFactor(0, 1);
  SP_Links->setStretchFactor(1, 1);
  SP_Haupt->addWidget(SP_Links);
  SP_Haupt->addWidget(PB_Graph);
  SP_Haupt->setStretchFactor(0, 1);
  SP_Haupt->setStretchFactor(1, 4);
  Aussen->addWidget(SP_Haupt);
  // Vergrößert (Ansicht) braucht der Inhalt womöglich mehr Platz, als der Schirm hat: Dann rollt
  // er, statt dass seine Teile abgeschnitten werden oder das Fenster über den Schirm wächst.
  auto* Rolle = new QScrollArea(this);
  Rolle->setObjectName(QStringLiteral("Rollflaeche"));
  Rolle->setFrameShape(QFrame::NoFrame);
  Rolle->setFocusPolicy(Qt::NoFocus);  // Tab führt zu den Teilen; die Rolle folgt ihnen
  Rolle->setWidgetResizable(true);
  Rolle->setWidget(Flaeche);
  setCentralWidget(Rolle);
  setTabOrder(M_Knoten, M_Kanten);
  setTabOrder(M_Kanten, CB_Gerichtet);
  setTabOrder(CB_Gerichtet, SG_Matrix);
  setTabOrder(SG_Matrix, PB_Graph->Zeichenflaeche());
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
  // Außerhalb von KDE und GNOME kennt Qt für "Speichern unter" keine Taste.
  const QList<QKeySequence> Unter = QKeySequence::keyBindings(QKeySequence::SaveAs);
  MI_SpeichernUnter =
      NeuerBefehl(MI_Datei, "MI_SpeichernUnter", tr("Speichern &unter..."),
                  Unter.isEmpty() ? QKeySequence(tr("Ctrl+Shift+S")) : Unter.first());
  MI_Datei->addSeparator();
  MI_BildExportieren = NeuerBefehl(MI_Datei, "MI_BildExportieren", tr("Bild e&xportieren..."),
                                   QKeySequence(tr("Ctrl+E")));
  MI_Drucken = NeuerBefehl(MI_Datei, "MI_Drucken", tr("&Drucken..."), QKeySequence::Print);
  MI_Arbeitsblatt = NeuerBefehl(MI_Datei, "MI_Arbeitsblatt", tr("&Arbeitsblatt erstellen..."));
  N1 = MI_Datei->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  MI_Beenden = NeuerBefehl(MI_Datei, "MI_Beenden", tr("&Beenden"), QKeySequence::Quit);

  ErzeugeAnalysemenues();
  MI_Ueben = NeuesMenue("MI_Ueben", tr("&Üben"));

  // Die Einträge füllt ErzeugeBeispiele.
  MI_Beispiele = NeuesMenue("MI_Beispiele", tr("&Beispiele"));
  ErzeugeBeispiele(MI_Beispiele, [this](const TBeispiel& B) {
    FuehreSicherAus(Anzeige, this, [this, &B] { OeffneBeispiel(B); });
  });

  MI_Hilfe = NeuesMenue("MI_Hilfe", tr("&Hilfe"));
  MI_Kurzanleitung =
      NeuerBefehl(MI_Hilfe, "MI_Kurzanleitung", tr("&Kurzanleitung"), QKeySequence::HelpContents);
  MI_Ueber = NeuerBefehl(MI_Hilfe, "MI_Ueber", tr("Über &Graphen"));
}

void TForm1::ErzeugeAnalysemenues() {
  for (const TMenuebeschreibung& M : Analysemenues()) {
    const std::vector<const TAnalyse*> Eintraege = AnalysenIm(M.Menue);
    if (Eintraege.empty()) continue;
    QMenu* Menue = NeuesMenue(M.Objektname, Meldungstext(M.Titel));
    for (const TAnalyse* A : Eintraege) {
      QAction* Eintrag = NeuerBefehl(
          Menue, A->Objektname, Meldungstext(A->Titel),
          QKeySequence::fromString(QLatin1String(A->Taste), QKeySequence::PortableText));
      Eintrag->setStatusTip(Meldungstext(A->Hilfe));
      connect(Eintrag, &QAction::triggered, this,
              [this, A] { FuehreSicherAus(Anzeige, this, [&] { FuehreAus(*A); }); });
    }
  }
}

QAction* TForm1::Befehl(const TAnalyse& A) const {
  return findChild<QAction*>(QLatin1String(A.Objektname));
}

void TForm1::VerbindeBefehle() {
  Verbinde(MI_Oeffnen, &TForm1::MI_OeffnenClick);
  Verbinde(MI_Sichern, &TForm1::MI_SichernClick);
  Verbinde(MI_SpeichernUnter, &TForm1::MI_SpeichernUnterClick);
  Verbinde(MI_BildExportieren, &TForm1::MI_BildExportierenClick);
  Verbinde(MI_Drucken, &TForm1::MI_DruckenClick);
  Verbinde(MI_Arbeitsblatt, &TForm1::MI_ArbeitsblattClick);
  Verbinde(MI_Beenden, &TForm1::MI_BeendenClick);
  Verbinde(MI_Kurzanleitung, &TForm1::MI_KurzanleitungClick);
  Verbinde(MI_Ueber, &TForm1::MI_UeberClick);
}

void TForm1::Verbinde(QAction* Befehl, void (TForm1::*Behandlung)()) {
  connect(Befehl, &QAction::triggered, this,
          [this, Behandlung] { FuehreSicherAus(Anzeige, this, [&] { (this->*Behandlung)(); }); });
}

TEingabe TForm1::LiesListen() const {
  TEingabe E = LiesEingabe(AlsEingabe(M_Knoten->Zeilen()), AlsEingabe(M_Kanten->Zeilen()));
  E.Graph.Gerichtet = Dokument->Gerichtet();
  return E;
}

std::unique_ptr<TGraph> TForm1::LiesGraph() const {
  return std::make_unique<TGraph>(LiesListen().Graph);
}

void TForm1::ZeigeGraph(const TGraph& Graph) {
  // Je Liste ein Schritt, den Strg+Z dort zurücknimmt.
  M_Kanten->ErsetzeZeilen(AusLatin1(KantenZeilen(Graph, Dezimaltrenner())));
  M_Knoten->ErsetzeZeilen(AusLatin1(KnotenZeilen(Graph)));
}

void TForm1::ZeigeText(const QString& Text) {
  // Neben den Knoten, damit das eingezeichnete Ergebnis sichtbar bleibt.
  Anzeige.ZeigeErgebnis(this, Text, PB_Graph->Knotenfeld());
}

void TForm1::MI_OeffnenClick() {
  // Erst fragen, dann wählen, wie jedes Dokumentfenster.
  if (!DarfErsetzen() || !OD->Execute()) return;
  OeffneDatei(OD->FileName());
}

void TForm1::OeffneDatei(const QString& Pfad) {
  // Der Stand vor dem Lesen: schreibt jemand währenddessen, fragt das Speichern später nach.
  const TDateistand Stand = Dateistand(AlsPfad(Pfad));
  // Im Hintergrund: das Fenster bleibt gezeichnet, ein langes Lesen lässt sich abbrechen.
  const std::optional<TGraphdatei> Datei =
      LadeImHintergrund(this, Pfad, [Name = AlsPfad(Pfad)](const TLeseverlauf& Verlauf) {
        return LadeGraphdatei(Name, Verlauf);
      });
  if (!Datei) return;  // abgebrochen: die Listen bleiben, gemeldet wird nichts
  if (Datei->Art == TDateiart::Tabelle) {
    // Eingelesen, nicht geöffnet: Speichern schriebe eine Graphdatei über die Tabelle.
    UebernimmUnbenannt(Datei->Graph, Datei->Lage);
    for (const TMeldung& H : Datei->Hinweise)
      Anzeige.ShowMessage(this, MitSchlusspunkt(Meldungstext(H)));
    return;
  }
  // Erst jetzt, nach dem ganzen Lesen, ändern sich Listen und Lage, als ein Schritt.
  Dokument->Ersetze(Datei->Graph, Datei->Lage, Datei->Reste);
  VergissErgebnisse();
  DateiUebernommen(Pfad, Stand);
  // Was auffiel, ohne das Öffnen zu hindern, erst danach: die Listen zeigen schon den Graphen.
  for (const TMeldung& W : Datei->Warnungen)
    Anzeige.ShowMessage(this, Meldungstext(W));
}

void TForm1::OeffneVonAussen(const QString& Pfad) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  FuehreSicherAus(Anzeige, this, [&] {
    if (DarfErsetzen()) OeffneDatei(Pfad);
  });
}

void TForm1::OeffneBeispiel(const TBeispiel& B) {
  // In der Gestalt, in der man das Beispiel kennt; "Anordnung zurücksetzen" gibt den Kreis.
  OeffneUnbenannt(Beispielgraph(B), Beispiellage(B));
}

bool TForm1::OeffneAufgabe(const TGraph& Graph) {
  return OeffneUnbenannt(Graph, {});
}

bool TForm1::OeffneUnbenannt(const TGraph& Graph, const TLage& Lage) {
  if (!DarfErsetzen()) return false;
  UebernimmUnbenannt(Graph, Lage);
  return true;
}

void TForm1::UebernimmUnbenannt(const TGraph& Graph, const TLage& Lage) {
  // Ein neues Dokument ohne Datei: Speichern fragt nach einem Namen, nie wird eine offene Datei
  // still zu etwas anderem.
  Dokument->Ersetze(Graph, Lage);
  VergissErgebnisse();
  setWindowFilePath({});
  Dokument->Gespeichert({}, {});
  AktualisiereTitel();
}

void TForm1::OeffneZuletzt(const QString& Pfad) {
  FuehreSicherAus(Anzeige, this, [&] {
    if (!DarfErsetzen()) return;
    try {
      OeffneDatei(Pfad);
    } catch (const EInOutError& Fehler) {
      // Eine verschwundene Datei fliegt aus der Liste; gemeldet wird wie beim Öffnen.
      if (Fehler.ErrorCode == Fehlercode::DateiNichtGefunden ||
          Fehler.ErrorCode == Fehlercode::UngueltigerName) {
        Zuletzt->Entfernen(Pfad);
      }
      throw;
    }
  });
}

void TForm1::SpeichereIn(const QString& Pfad) {
  // Mit dem, was Kantenzeilen hinter ihren Zeichen tragen: was die Liste zeigt, steht danach
  // auch in der Datei.
  const TEingabe E = LiesListen();
  SpeichereGraphdatei(AlsPfad(Pfad), E.Graph, Dokument->Lage(), E.Reste);
  DateiUebernommen(Pfad, Dateistand(AlsPfad(Pfad)));
}

bool TForm1::DarfSchreiben(const QString& Pfad) {
  // Geräte und Pipes werden beschrieben, nicht ersetzt; gefragt wird nur bei Dateien.
  std::error_code Fehler;
  return !std::filesystem::is_regular_file(AlsPfad(Pfad), Fehler) ||
         Anzeige.FrageErsetzen(this, PfadAnzeige(Dateiname(Pfad)), TErsetzgrund::Vorhanden);
}

void TForm1::MI_SpeichernClick() {
  if (!SD->Execute() || !DarfSchreiben(SD->FileName())) return;
  SpeichereIn(SD->FileName());
}

void TForm1::MI_SichernClick() {
  if (windowFilePath().isEmpty()) return MI_SpeichernClick();
  // Hat ein anderer die Datei inzwischen geschrieben, ginge seine Fassung sonst still verloren.
  if (Dokument->AndersAufDerPlatte() &&
      !Anzeige.FrageErsetzen(this, PfadAnzeige(Dateiname(windowFilePath())),
                             TErsetzgrund::Veraendert)) {
    return;
  }
  SpeichereIn(windowFilePath());
}

void TForm1::MI_SpeichernUnterClick() {
  MI_SpeichernClick();
}

void TForm1::DateiUebernommen(const QString& Pfad, const TDateistand& Stand) {
  setWindowFilePath(AbsoluterPfad(Pfad));
  Dokument->Gespeichert(windowFilePath(), Stand);
  Zuletzt->Hinzufuegen(Pfad);
  AktualisiereTitel();
}

bool TForm1::Geaendert() const {
  return Dokument->Geaendert();
}

bool TForm1::DarfErsetzen() {
  if (!Geaendert()) return true;
  switch (Anzeige.FrageSpeichern(this, PfadAnzeige(Dateiname(windowFilePath())))) {
    case TSpeicherfrage::Abbrechen:
      return false;
    case TSpeicherfrage::Speichern:
      // Scheitert oder endet das Speichern ohne Datei, bleibt alles, wie es ist.
      return FuehreSicherAus(Anzeige, this, [this] { MI_SichernClick(); }) && !Geaendert();
    case TSpeicherfrage::Verwerfen:
      break;
  }
  return true;
}

void TForm1::AktualisiereTitel() {
  // Wie jedes Dokumentfenster: der Dateiname, dahinter das Programm; ein Stern für [*], solange
  // die Listen ungespeicherte Änderungen haben. Ohne Datei steht "Unbenannt" da, denn hinter
  // einem Titel, der nicht auf "Graphen" endet, hängte das System "Graphen" noch einmal an.
  // Eine erzeugte Übungsaufgabe heißt nach ihrer Nummer, damit die Klasse sie wiederfindet.
  const QString Datei = PfadAnzeige(Dateiname(windowFilePath()));
  const QString Aufgabe = Uebung != nullptr ? Uebung->Aufgabenname() : QString();
  setWindowTitle(tr("%1[*] – Graphen")
                     .arg(!Datei.isEmpty()     ? Datei
                          : !Aufgabe.isEmpty() ? Aufgabe
                                               : tr("Unbenannt")));
  setWindowModified(Geaendert());
}

void TForm1::closeEvent(QCloseEvent* Ereignis) {
  if (!DarfErsetzen()) {
    Ereignis->ignore();
    return;
  }
  // Gemerkt wird das gewöhnliche Fenster, mit Listen, nicht die Präsentation.
  Ansicht->SetzePraesentation(false);
  TEinstellungen Einstellungen;
  Einstellungen.Setze(QStringLiteral("Fenster/Geometrie"), saveGeometry());
  Einstellungen.Setze(QStringLiteral("Fenster/Teilung"), SP_Haupt->saveState());
  Einstellungen.Setze(QStringLiteral("Fenster/TeilungLinks"), SP_Links->saveState());
  Ereignis->accept();
}

namespace {
// Genau eine lokale Datei, sonst nichts.
QString AbgelegteDatei(const QMimeData* Daten) {
  if (Daten == nullptr || !Daten->hasUrls() || Daten->urls().size() != 1) return {};
  // Aus den Bytes der Adresse: toLocalFile machte aus graph%E4.txt "graph\uFFFD.txt".
  return PfadAusUrl(Daten->urls().constFirst());
}
}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* Ereignis) {
  if (!AbgelegteDatei(Ereignis->mimeData()).isEmpty()) Ereignis->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Ereignis) {
  const QString Pfad = AbgelegteDatei(Ereignis->mimeData());
  if (Pfad.isEmpty()) return;
  Ereignis->acceptProposedAction();
  FuehreSicherAus(Anzeige, this, [&] {
    if (DarfErsetzen()) OeffneDatei(Pfad);
  });
}

void TForm1::MI_BeendenClick() {
  close();
}

void TForm1::FuehreAus(const TAnalyse& A) {
  const auto Graph = LiesGraph();
  // Auf großen Graphen rechnet eine langwierige Analyse erst im Hintergrund, abbrechbar.
  std::int64_t Suchschritte = 0;
  TAnalyseergebnis Ergebnis = RechneVor(this, *Graph, A, Knotenwahl->Aufruf(), Suchschritte)
                                  ? AnalysiereSchrittweise(*Graph, A, Knotenwahl->Aufruf())
                                  : Abgebrochen(*Graph, A, Suchschritte);
  ZeigeLauf(*Graph, Ergebnis);
  if (Ergebnis.MitMeldung()) {
    // Über dem Bild, nie auf ihm; ein Bildschirmleser hört einen Weg als Folge seiner Knoten.
    const QString Text = Meldungstext(Ergebnis.Text);
    const QString Gesprochen = Sprechtext(Ergebnis.Text);
    PB_Graph->Ergebnistext()->Zeige(Text, Gesprochen);
    // Wer es so gewohnt ist, bekommt es auch als Meldung, neben den Knoten.
    if (Ansicht->ErgebnisAlsMeldung())
      Anzeige.ZeigeErgebnis(this, Text, PB_Graph->Knotenfeld(), Gesprochen);
  }
  // Nach dem Ergebnis, sonst fiele die Ansage ihm ins Wort (und nach einer Meldung erst, wenn
  // der Fokus ins Fenster zurückgekehrt ist und genannt wurde).
  if (!Schritte.empty()) Leiste->SageAn(Ergebnis.MitMeldung() ? Ansagepause : 0);
}

void TForm1::ZeigeLauf(const TGraph& Graph, TAnalyseergebnis& Ergebnis) {
  if (Ergebnis.Gitter && Ergebnis.Analyse != nullptr)
    ZeigeGitter(Graph, *Ergebnis.Analyse, *Ergebnis.Gitter);
  ZeigeErgebnisMitSchritten(Graph, Ergebnis);
}

void TForm1::ZeigeGitter(const TGraph& Graph, const TAnalyse& A, const TGitterinhalt& Inhalt) {
  const auto Plaetze = static_cast<int>(Inhalt.Kopf.size());
  if (SG_Matrix->rowCount() != Plaetze + 1) {
    SG_Matrix->SetzeGroesse(Plaetze + 1);
    findChild<TGitterhalter*>()->GitterGewachsen();
  }
  for (int i = 1; i <= Plaetze; ++i) {
    const auto s = static_cast<std::size_t>(i - 1);
    // Ein freier Platz zeigt sein Leerzeichen; Steuerzeichen erscheinen als Sinnbild.
    SG_Matrix->Cells(i, 0) = AusUtf8(Inhalt.Kopf[s]);
    SG_Matrix->Cells(0, i) = AusUtf8(Inhalt.Kopf[s]);
    for (int j = 1; j <= Plaetze; ++j)
      SG_Matrix->Cells(i, j) = Zelltext(Inhalt.Zellen[s][static_cast<std::size_t>(j - 1)]);
  }
  SG_Matrix->SetzeSichtbar(static_cast<int>(Inhalt.Sichtbar));
  Matrixgraph = Graph;
  Matrixanalyse = &A;
  PruefeGitter();
}

void TForm1::ZeigeErgebnisMitSchritten(const TGraph& Graph, TAnalyseergebnis& Ergebnis) {
  // Erst Bild und Schritte, dann die Meldung: während sie offen ist, steht das Ergebnis schon
  // im Bild, und die Leiste zeigt den letzten Schritt, bei Ja und Nein die Begründung.
  Bildsteuerung->ZeigeErgebnis(Graph, Ergebnis.Bild, Ergebnis.Schritte);
  Schritte = std::move(Ergebnis.Schritte);
  if (Schritte.empty()) {
    Leiste->Leeren();
  } else {
    Leiste->Setze(Schritte);
  }
}

void TForm1::ZeigeSchritt(int Nummer) {
  if (Nummer < 0 || Nummer >= static_cast<int>(Schritte.size())) return;
  // Der letzte Schritt ist das Ergebnis selbst.
  if (Nummer + 1 == static_cast<int>(Schritte.size())) {
    PB_Graph->ZeigeErgebnisWieder();
  } else {
    PB_Graph->ZeigeBild(Schritte[static_cast<std::size_t>(Nummer)].Bild);
  }
}

void TForm1::VergissErgebnisse() {
  for (int i = 0; i < SG_Matrix->rowCount(); ++i) {
    for (int j = 0; j < SG_Matrix->columnCount(); ++j)
      SG_Matrix->Cells(i, j) = QString();
  }
  SG_Matrix->SetzeSichtbar(0);
  Matrixgraph.reset();
  Matrixanalyse = nullptr;
  PruefeGitter();
  Bildsteuerung->LoescheErgebnis();
}

void TForm1::PruefeGitter() {
  const std::optional<TEingabe>& E = Bildsteuerung->Eingabe();
  const bool Veraltet = Matrixgraph && (!E || !(*Matrixgraph == E->Graph));
  SG_Matrix->SetzeVeraltet(Veraltet);
  // Der Befehl, der die Matrix berechnet hat, beim Namen seines Menüeintrags.
  const QString Befehl =
      Matrixanalyse != nullptr ? OhneZugriffstaste(Meldungstext(Matrixanalyse->Titel)) : QString();
  SG_Matrix->setToolTip(
      Veraltet
          ? tr("Diese Matrix gehört zu einem früheren Stand der Listen; „%1“ berechnet sie neu.")
                .arg(Befehl)
          : QString());
}

void TForm1::MI_BildExportierenClick() {
  // Ergeben die Listen keinen Graphen, meldet sich das wie bei jedem Befehl.
  (void)LiesGraph();
  TDialogEinstellungen E;
  E.Art = TDialogart::Speichern;
  for (const TBildfilter& F : Bildfilter)
    E.Filter << tr(F.Text);
  // Geht der gewählte Name nicht (ein Ordner fehlt, die Endung passt nicht, "nicht ersetzen"),
  // kommt der Dialog mit ihm wieder: ein Vertipper kostet nicht den ganzen Weg zum Ordner.
  for (;;) {
    const std::optional<TDateiwahl> Wahl = Anzeige.WaehleDatei(this, E, Bildwahl);
    if (!Wahl) return;
    Bildwahl = *Wahl;
    // Ohne Endung gilt die des gewählten Filters; eine Endung im Namen geht vor.
    if (QFileInfo(Bildwahl.Dateiname).suffix().isEmpty()) {
      const int i = std::clamp(Bildwahl.Filterindex, 1, static_cast<int>(std::size(Bildfilter)));
      Bildwahl.Dateiname += QLatin1Char('.') + QLatin1String(Bildfilter[i - 1].Endung);
    }
    bool Geschrieben = false;
    FuehreSicherAus(Anzeige, this, [&] {
      // Die Endung prüft SchreibeBild; vorher nie auf die Graphdatei, und nie ungefragt ersetzen.
      PruefeAnderesZiel(Bildwahl.Dateiname, windowFilePath());
      if (!DarfSchreiben(Bildwahl.Dateiname)) return;
      SchreibeBild(Bildwahl.Dateiname, windowFilePath(), PB_Graph->Inhalt(),
                   PB_Graph->Bildgroesse());
      Geschrieben = true;
    });
    if (Geschrieben) return;
  }
}

void TForm1::MI_DruckenClick() {
  (void)LiesGraph();
  QPrinter Drucker(QPrinter::HighResolution);
  Drucker.setDocName(tr("Graph"));
  const QSizeF Groesse = PB_Graph->Bildgroesse();
  Drucker.setPageOrientation(Groesse.width() >= Groesse.height() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
  if (!Anzeige.WaehleDrucker(this, Drucker)) return;
  if (Drucker.outputFileName().isEmpty()) {
    DruckeBild(Drucker, PB_Graph->Inhalt(), Groesse);
  } else {
    DruckeInDatei(Drucker, windowFilePath(), PB_Graph->Inhalt(), Groesse);
  }
}

void TForm1::MI_ArbeitsblattClick() {
  ErstelleArbeitsblatt(*Zugriff, Anzeige);
}

void TForm1::MI_KurzanleitungClick() {
  ZeigeKurzanleitung(this, MainMenu1);
}

void TForm1::MI_UeberClick() {
  ZeigeUeber(this);
}

void TForm1::ErzeugeBearbeiten() {
  // Gleich hinter "Datei", wie in jedem Dokumentfenster.
  MI_Bearbeiten = new QMenu(tr("Bearbe&iten"), MainMenu1);
  MI_Bearbeiten->setObjectName(QStringLiteral("MI_Bearbeiten"));
  MI_Bearbeiten->menuAction()->setObjectName(QStringLiteral("MI_Bearbeiten"));
  MainMenu1->insertMenu(Dahinter(MainMenu1, MI_Datei), MI_Bearbeiten);
  MI_Rueckgaengig = NeuerBefehl(MI_Bearbeiten, "MI_Rueckgaengig", tr("&Rückgängig"));
  MI_Rueckgaengig->setShortcuts(QKeySequence::Undo);
  MI_Rueckgaengig->setStatusTip(
      tr("Nimmt die letzte Änderung zurück: Getipptes, eine Bearbeitung im Bild, ein "
         "Verschieben, ein geöffnetes Beispiel."));
  MI_Wiederholen = NeuerBefehl(MI_Bearbeiten, "MI_Wiederholen", tr("&Wiederholen"));
  MI_Wiederholen->setShortcuts(QKeySequence::Redo);
  MI_Wiederholen->setStatusTip(tr("Wiederholt, was Rückgängig zurückgenommen hat."));
  TVerlauf& Verlauf = Dokument->Verlauf();
  connect(MI_Rueckgaengig, &QAction::triggered, &Verlauf, &TVerlauf::Rueckgaengig);
  connect(MI_Wiederholen, &QAction::triggered, &Verlauf, &TVerlauf::Wiederholen);
  const auto Freigeben = [this, &Verlauf] {
    MI_Rueckgaengig->setEnabled(Verlauf.KannRueckgaengig());
    MI_Wiederholen->setEnabled(Verlauf.KannWiederholen());
  };
  connect(&Verlauf, &TVerlauf::Geaendert, this, Freigeben);
  Freigeben();
  // In den Listen gilt dasselbe Rückgängig, über die Tasten und ihr Kontextmenü.
  for (TMemo* Memo : {M_Knoten, M_Kanten})
    Memo->LeiteRueckgaengigUm(MI_Rueckgaengig, MI_Wiederholen);
  MI_Bearbeiten->addSeparator();
  MI_Gerichtet = NeuerBefehl(MI_Bearbeiten, "MI_Gerichtet", tr("&Gerichteter Graph"));
  MI_Gerichtet->setCheckable(true);
  MI_Gerichtet->setStatusTip(CB_Gerichtet->toolTip());
  VerbindeRichtung();
}

void TForm1::VerbindeRichtung() {
  // Beide zeigen nur, was das Dokument sagt; geschaltet wird über das Dokument, als ein Schritt.
  const auto Zeige = [this](bool Gerichtet) {
    const QSignalBlocker Kaestchen(CB_Gerichtet);
    const QSignalBlocker Eintrag(MI_Gerichtet);
    CB_Gerichtet->setChecked(Gerichtet);
    MI_Gerichtet->setChecked(Gerichtet);
  };
  connect(Dokument, &TDokument::RichtungGeaendert, this, Zeige);
  const auto Schalte = [this](bool Gerichtet) {
    FuehreSicherAus(Anzeige, this, [&] { Dokument->SchalteGerichtet(Gerichtet); });
  };
  connect(CB_Gerichtet, &QCheckBox::toggled, this, Schalte);
  connect(MI_Gerichtet, &QAction::toggled, this, Schalte);
  Zeige(Dokument->Gerichtet());
}
