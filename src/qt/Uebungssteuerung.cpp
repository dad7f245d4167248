/*
 * Runs practice exercises on graphs: clicks in the picture and typed entries become moves of the
 * current exercise, whose verdicts appear in the side panel and whose state is drawn back into the
 * picture. The input handlers return unless Aktiv(), pass the move to Jetzt and hand the verdict
 * to Zeige. Neu rebuilds Jetzt from the graph of the lists; it needs Analyse to be set and the
 * panel to be built by Baue first. Erzeugt, ErzeugtFuer and Nummer remember the last generated
 * graph, until GraphGeaendert finds that the lists no longer match it.
 */
#include "Uebungssteuerung.h"

#include <QEvent>

#include "aufzeichnung/Protokoll.h"
#include "qt/Arbeitsblattausgabe.h"
#include "qt/Bildsteuerung.h"
#include "qt/Graphbild.h"
#include "qt/Hauptfenster.h"
#include "qt/Hintergrundrechnung.h"
#include "qt/Knotenwahl.h"
#include "qt/Meldungstext.h"
#include "texte/Fehler.h"
#include "uebung/Aufgabengraph.h"

TUebungssteuerung::TUebungssteuerung(THauptfenster& Fenster, QMenu* Menue, TAnzeige& A)
    : QObject(&Fenster.Fenster()), F(Fenster), Anzeige(A) {
  setObjectName(QStringLiteral("Uebungssteuerung"));
  for (const TAnalyse* U : Uebungen()) {
    QAction* Eintrag = Menue->addAction(Meldungstext(AufgabeZu(*U)->Titel));
    Eintrag->setObjectName(QString::fromStdString(Uebungsname(*U)));
    Eintrag->setStatusTip(Meldungstext(AufgabeZu(*U)->Hilfe));
    connect(Eintrag, &QAction::triggered, this,
            [this, U] { FuehreSicherAus(Anzeige, &F.Fenster(), [&] { Starte(*U); }); });
  }
  Menue->addSeparator();
  MI_NeueAufgabe = Menue->addAction(tr("&Neue Aufgabe"));
  MI_NeueAufgabe->setObjectName(QStringLiteral("MI_NeueAufgabe"));
  MI_NeueAufgabe->setStatusTip(
      tr("Ein frischer Graph für die gewählte Übung, mit einer Nummer: Dieselbe Nummer gibt "
         "allen denselben Graphen; eine getippte Nummer gilt."));
  MI_UebenBeenden = Menue->addAction(tr("Üb&ung beenden"));
  MI_UebenBeenden->setObjectName(QStringLiteral("MI_UebenBeenden"));
  MI_UebenBeenden->setStatusTip(tr("Schließt die Leiste der Übung."));
  // Stays disabled until Baue has made the dock; from then on its visibilityChanged handler
  // switches the entry.
  MI_UebenBeenden->setEnabled(false);
  connect(MI_NeueAufgabe, &QAction::triggered, this, &TUebungssteuerung::NeueZufaellige);
  connect(MI_UebenBeenden, &QAction::triggered, this, [this] { Beende(); });

  Klick = new TBildklick(F.Bild().Zeichenflaeche());
  connect(Klick, &TBildklick::KnotenAngeklickt, this, [this](int Platz) {
    // The click source exists from construction on, the panel only after Baue, so this check also
    // guards the use of Leiste below.
    if (!Aktiv()) return;
    switch (Jetzt->Zugart()) {
      case TZugart::Zelle:
        return;
      case TZugart::Distanz:
      case TZugart::Farbe:
        // Wählt der Klick den Knoten, der bei Dijkstra fertig wird, ist er der Zug.
        if (Jetzt->Pruefer().KnotenklickGenuegt()) break;
        // Zum Knoten gehört noch eine Zahl: Er steht im Feld, der Schüler tippt den Rest.
        Leiste->ED_Zug->setText(AusUtf8(Zeichenname(Jetzt->Graph().Knoten[Platz])) +
                                QLatin1Char(' '));
        Leiste->ED_Zug->setFocus();
        // The field keeps a blank after the name so that typing can go on at once, and trimmed()
        // removes it for the message: a node C stands as "C " in the field and as "C" in the hint.
        Leiste->ZeigeRueckmeldung(
            Jetzt->Zugart() == TZugart::Farbe
                ? tr("Tippe die Farbe für %1 als Zahl und drücke die Eingabetaste.")
                      .arg(Leiste->ED_Zug->text().trimmed())
                : tr("Tippe die Distanz von %1 und seinen Vorgänger, etwa »5 C«, und drücke die "
                     "Eingabetaste.")
                      .arg(Leiste->ED_Zug->text().trimmed()),
            TUebungsleiste::TRueckmeldung::Hinweis);
        return;
      case TZugart::Kante:
      case TZugart::Knoten:
        break;
    }
    TZug Z;
    Z.Platz = Platz;
    Ziehe(Z);
    // Bei Dijkstra folgen getippte Distanzen: Das Feld bekommt den Fokus.
    if (Aktiv() && Jetzt->Zugart() == TZugart::Distanz) Leiste->ED_Zug->setFocus();
  });
  connect(Klick, &TBildklick::KanteAngeklickt, this, [this](int Kante) {
    if (!Aktiv()) return;
    // An edge click is passed on for edge and node exercises alike; distances, colours and matrix
    // cells ignore it.
    if (Jetzt->Zugart() != TZugart::Kante && Jetzt->Zugart() != TZugart::Knoten) return;
    TZug Z;
    Z.Kante = Kante;
    Ziehe(Z);
  });
  connect(&F.Bildsteuerung(), &TBildsteuerung::GraphGeaendert, this,
          &TUebungssteuerung::GraphGeaendert);
}

// Die Leiste entsteht erst mit der ersten Übung: das erste Bild des Fensters braucht sie nicht.
void TUebungssteuerung::Baue() {
  // Both Starte and NeueAufgabe call this each time. Without the early return a second dock would
  // appear next to the first.
  if (DW_Ueben != nullptr) return;
  DW_Ueben = new QDockWidget(tr("Üben"), &F.Fenster());
  DW_Ueben->setObjectName(QStringLiteral("DW_Ueben"));
  DW_Ueben->setAccessibleName(tr("Üben"));
  DW_Ueben->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  Leiste = new TUebungsleiste(DW_Ueben);
  DW_Ueben->setWidget(Leiste);
  DW_Ueben->setMinimumWidth(300);
  DW_Ueben->hide();
  F.LegeAnDenRand(DW_Ueben);
  DW_Ueben->installEventFilter(this);
  // The signal's own argument is also false when the dock merely lies behind another tab.
  // isHidden() tells a closed panel from a covered one, and Aktiv() relies on the same
  // distinction.
  connect(DW_Ueben, &QDockWidget::visibilityChanged, this,
          [this](bool) { MI_UebenBeenden->setEnabled(!DW_Ueben->isHidden()); });
  connect(Leiste, &TUebungsleiste::ZugGetippt, this, &TUebungssteuerung::Getippt);
  connect(Leiste, &TUebungsleiste::ZelleGetippt, this, &TUebungssteuerung::Zelle);
  connect(Leiste, &TUebungsleiste::TippGewuenscht, this, &TUebungssteuerung::Tipp);
  connect(Leiste, &TUebungsleiste::LoesungGewuenscht, this, &TUebungssteuerung::Loesung);
  connect(Leiste, &TUebungsleiste::RueckgaengigGewuenscht, this, &TUebungssteuerung::Zurueck);
  connect(Leiste, &TUebungsleiste::NeueAufgabeGewuenscht, this, &TUebungssteuerung::NeueZufaellige);
  connect(Leiste, &TUebungsleiste::AufgabeGewuenscht, this, [this](std::uint32_t N) {
    FuehreSicherAus(Anzeige, &F.Fenster(), [&] { NeueAufgabe(N); });
  });
}

bool TUebungssteuerung::Aktiv() const {
  return Jetzt.has_value() && DW_Ueben != nullptr && !DW_Ueben->isHidden();
}

QString TUebungssteuerung::Aufgabenname() const {
  return Erzeugt ? tr("Aufgabe %1").arg(Nummer) : QString();
}

// Uebungsgraph takes the Bedarf as well as the number, so the number identifies the graph only for
// exercises with that Bedarf. If task 4711 was generated for one Bedarf and an exercise with
// another is started on it, the heading speaks of the graph of the lists, while Aufgabenname still
// returns "Aufgabe 4711".
QString TUebungssteuerung::Kopf() const {
  const QString Titel = OhneZugriffstaste(Meldungstext(AufgabeZu(*Analyse)->Titel));
  return Erzeugt && ErzeugtFuer == AufgabeZu(*Analyse)->Bedarf
             ? tr("Aufgabe %1: %2").arg(Nummer).arg(Titel)
             : tr("%1 am Graphen der Listen").arg(Titel);
}

// Analyse must be set before Neu, which reads it for the heading and the calculation. The
// announcement comes last so that it finds the finished panel, even if Neu could only show why the
// graph is unsuitable.
void TUebungssteuerung::Starte(const TAnalyse& A) {
  Analyse = &A;
  Baue();
  DW_Ueben->show();
  DW_Ueben->raise();
  Neu();
  Leiste->FokusAufEingabe();
  Leiste->SageAufgabe();
}

// Starts the exercise afresh on the current graph. Jetzt is emptied first, so after each early
// return Aktiv() is false and moves are ignored, although the panel stays visible with the reason.
void TUebungssteuerung::Neu() {
  Jetzt.reset();
  Leiste->ED_Zug->clear();
  // Die Schritte eines früheren Befehls gehören nicht zur Übung: Bild und Schrittleiste leeren.
  F.Bild().LoescheErgebnis();
  const std::optional<TEingabe>& E = F.Bildsteuerung().Eingabe();
  if (!E) {
    Leiste->ZeigeUntauglich(Kopf(),
                            tr("Die Listen ergeben keinen Graphen; was nicht stimmt, "
                               "steht im Bild."),
                            tr("„Neue Aufgabe“ schreibt einen passenden Graphen in die Listen."));
    return;
  }
  // Es gilt der gewählte Startknoten; eine neue Aufgabe beginnt ohne Wahl beim ersten Knoten,
  // wie auf dem Arbeitsblatt, wenn es keinen anderen nennt.
  const TAufruf Aufruf = F.Knotenwahl().Aufruf();

  // Auf großen Graphen prüft der Prüfer (Hamiltonkreis, Färbung) erst, was die Analyse im
  // Hintergrund vorgerechnet hat.
  std::int64_t Schritte = 0;
  // On false the calculation did not finish; Schritte then goes into the message, and no exercise
  // is created.
  if (!RechneVor(&F.Fenster(), E->Graph, *Analyse, Aufruf, Schritte)) {
    Leiste->ZeigeUntauglich(Kopf(), Meldungstext(Abbruchtext(Schritte)),
                            tr("„Neue Aufgabe“ schreibt einen passenden Graphen in die Listen."));
    return;
  }
  // The exercise rejects an unsuitable graph by throwing from its constructor. If emplace throws,
  // the optional stays empty.
  try {
    Jetzt.emplace(*Analyse, E->Graph, Aufruf);
  } catch (const EGraphFehler& Fehler) {
    Leiste->ZeigeUntauglich(Kopf(), MitSchlusspunkt(Meldungstext(Fehler.Meldung)),
                            Meldungstext(Fehler.Hinweis));
    return;
  }
  Zeige(nullptr);
}

// Can be called before an exercise was chosen; then the first one of the table is taken, because
// the Bedarf for the graph comes from it.
void TUebungssteuerung::NeueAufgabe(std::uint32_t N) {
  if (Analyse == nullptr) Analyse = Uebungen().front();
  Baue();
  DW_Ueben->show();
  DW_Ueben->raise();
  const TGraph G = Uebungsgraph(AufgabeZu(*Analyse)->Bedarf, N);
  // Ein neues Dokument ohne Datei, auf dem Kreis in der Folge der Liste: so kreuzen sich die
  // Kanten nicht. Ungespeichertes fragt das Fenster vorher nach.
  Laedt = true;
  // While the lists are being rewritten, Laedt makes GraphGeaendert return at once. Otherwise it
  // would compare the new lists with the old Erzeugt and restart the exercise too early.
  const bool Geoeffnet = F.AufgabeOeffnen(G);
  Laedt = false;
  // If the graph was not opened, the method ends before it touches Erzeugt, Nummer or Jetzt.
  if (!Geoeffnet) return;
  // The node choice must be reset before Neu, which reads its Aufruf from it. Erzeugt, ErzeugtFuer
  // and Nummer must also be set by then, because Kopf builds the heading from them.
  F.Knotenwahl().WaehleStart(0);
  F.Knotenwahl().WaehleZiel(0);
  Erzeugt = G;
  ErzeugtFuer = AufgabeZu(*Analyse)->Bedarf;
  Nummer = N;
  Leiste->SetzeNummer(N);
  emit AufgabennameGeaendert();
  Neu();
  Leiste->FokusAufEingabe();
  Leiste->SageAufgabe();
}

// Eine getippte Nummer gilt ("alle öffnen Aufgabe 4711"), sonst eine frische.
void TUebungssteuerung::NeueZufaellige() {
  // The menu entry works before the first exercise, when there is no panel yet; 0 then leads to a
  // random number.
  const std::uint32_t Getippt = Leiste != nullptr ? Leiste->GetippteNummer() : 0;
  FuehreSicherAus(Anzeige, &F.Fenster(),
                  [&] { NeueAufgabe(Getippt != 0 ? Getippt : ZufaelligeNummer()); });
}

// With three moves made and the exercise unfinished, the learner is asked; with no moves, or once
// finished, it ends without a question. On false nothing has been changed.
bool TUebungssteuerung::Beende() {
  // Gefragt wird nur, wenn etwas verloren ginge: begonnen und noch nicht fertig.
  if (Jetzt && Jetzt->Zuege() > 0 && !Jetzt->Fertig() &&
      !Anzeige.FrageUebungBeenden(&F.Fenster(), Jetzt->Zuege()))
    return false;
  Jetzt.reset();
  if (DW_Ueben != nullptr) DW_Ueben->hide();
  F.Bild().LoescheErgebnis();
  return true;
}

bool TUebungssteuerung::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  // Das × der Leiste beendet die Übung wie das Menü, statt sie nur zu verstecken.
  if (Ziel == DW_Ueben && Ereignis->type() == QEvent::Close && !Beende()) {
    // Returning true keeps the event from the dock, whose own handler would accept it; ignored, it
    // leaves the panel open.
    Ereignis->ignore();
    return true;
  }
  return QObject::eventFilter(Ziel, Ereignis);
}

void TUebungssteuerung::GraphGeaendert() {
  if (Laedt) return;
  const std::optional<TEingabe>& E = F.Bildsteuerung().Eingabe();
  // Stands before the check for a visible panel, so that the task name also disappears when the
  // lists change while the panel is closed.
  if (Erzeugt && (!E || !(E->Graph == *Erzeugt))) {
    Erzeugt.reset();
    emit AufgabennameGeaendert();
  }
  if (Analyse == nullptr || DW_Ueben == nullptr || DW_Ueben->isHidden()) return;
  // A report that leaves the graph equal must not cost the learner the moves made so far.
  if (Jetzt && E && Jetzt->Graph() == E->Graph) return;
  Neu();
  // If Neu found the graph unsuitable, the panel already shows the reason, and this hint must not
  // replace it.
  if (Jetzt) {
    Leiste->ZeigeRueckmeldung(tr("Die Listen haben sich geändert; die Übung beginnt mit dem "
                                 "neuen Graphen von vorn."),
                              TUebungsleiste::TRueckmeldung::Hinweis);
  }
}

void TUebungssteuerung::Ziehe(const TZug& Z) {
  if (!Aktiv()) return;
  const TUrteil U = Jetzt->Ziehe(Z);
  Zeige(&U);
}

void TUebungssteuerung::Getippt(const QString& Text) {
  if (!Aktiv()) return;
  const TUrteil U = Jetzt->Tippe(Text.toStdU32String());
  // Ein erlaubter Zug leert das Feld für den nächsten; sonst bleibt er zum Verbessern stehen.
  if (U.Erlaubt) Leiste->ED_Zug->clear();
  Zeige(&U);
}

// The column travels in Platz, the row in Zeile. Only an allowed entry moves on to the next cell;
// after any other the learner stays where the mistake can be corrected.
void TUebungssteuerung::Zelle(int Zeile, int Spalte, const QString& Text) {
  if (!Aktiv()) return;
  TZug Z;
  Z.Zeile = Zeile;
  Z.Platz = Spalte;
  Z.Wert = Text.toInt();
  const TUrteil U = Jetzt->Ziehe(Z);
  Zeige(&U);
  if (U.Erlaubt) Leiste->NaechsteZelle();
}

void TUebungssteuerung::Tipp() {
  if (!Aktiv()) return;
  const TUrteil U = Jetzt->Tipp();
  // Zeige(nullptr) clears the feedback and draws the learner's state again, so it has to run
  // before the hint is set.
  Zeige(nullptr);
  Leiste->ZeigeRueckmeldung(Meldungstext(U.Text), TUebungsleiste::TRueckmeldung::Hinweis);
}

// Shows the program's solution without making a move in Jetzt. It bypasses Zeige, so the solution
// stays in the picture until the next call of Zeige draws the learner's state.
void TUebungssteuerung::Loesung() {
  if (!Aktiv()) return;
  std::int64_t Schritte = 0;
  TAnalyseergebnis E = RechneVor(&F.Fenster(), Jetzt->Graph(), *Analyse, Jetzt->Aufruf(), Schritte)
                           ? AnalysiereSchrittweise(Jetzt->Graph(), *Analyse, Jetzt->Aufruf())
                           : Abgebrochen(Jetzt->Graph(), *Analyse, Schritte);
  const QString Text = Meldungstext(E.Text);
  F.LaufZeigen(Jetzt->Graph(), E);
  Leiste->ZeigeRueckmeldung(
      Text.isEmpty()
          ? tr("Die Lösung des Programms steht im Gitter links. Die Leiste unter dem Bild geht "
               "ihre Schritte durch; dein nächster Zug zeigt wieder deinen Stand.")
          : tr("Die Lösung des Programms: %1 Die Leiste unter dem Bild geht ihre Schritte "
               "durch; dein nächster Zug zeigt wieder deinen Stand.")
                .arg(Text),
      TUebungsleiste::TRueckmeldung::Hinweis);
}

void TUebungssteuerung::Zurueck() {
  if (!Aktiv()) return;
  // Even if there was no move to take back, Zeige runs, which brings the learner's state back
  // after a displayed solution.
  const bool Ging = Jetzt->Zuruecknehmen();
  Zeige(nullptr);
  Leiste->ZeigeRueckmeldung(Ging ? tr("Dein letzter Zug ist zurückgenommen.")
                                 : tr("Noch kein Zug, den du zurücknehmen könntest."),
                            TUebungsleiste::TRueckmeldung::Hinweis);
}

// Needs a filled Jetzt; Neu calls it after emplace, the others after Aktiv(). Without a verdict
// the feedback is cleared. Erlaubt is tested first: allowed gives Richtig, not allowed with Fehler
// gives Falsch, and not allowed without Fehler only a Hinweis.
void TUebungssteuerung::Zeige(const TUrteil* Letztes) {
  Leiste->ZeigeStand(Kopf(), *Jetzt);
  if (Letztes == nullptr) {
    Leiste->ZeigeRueckmeldung({}, TUebungsleiste::TRueckmeldung::Keine);
  } else {
    Leiste->ZeigeRueckmeldung(MitSchlusspunkt(Meldungstext(Letztes->Text)),
                              Letztes->Erlaubt  ? TUebungsleiste::TRueckmeldung::Richtig
                              : Letztes->Fehler ? TUebungsleiste::TRueckmeldung::Falsch
                                                : TUebungsleiste::TRueckmeldung::Hinweis,
                              MitSchlusspunkt(Sprechtext(Letztes->Text)));
  }
  F.Bildsteuerung().ZeigeErgebnis(Jetzt->Graph(), Jetzt->Bild());
}
