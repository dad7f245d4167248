/*
 * Builds the panel in which a learner works through an exercise, and shows the state of a TUebung
 * that the caller passes in. It judges no move itself: typed moves, digits in the matrix grid and
 * button clicks leave as signals, and the answer comes back through ZeigeStand and
 * ZeigeRueckmeldung. For one move ZeigeStand has to run first, because it sets NeuGeschafft, which
 * ZeigeRueckmeldung uses to add the closing summary to the announcement. Knotenzahl, set while the
 * grid is filled, later limits where digits are accepted and where the cell cursor wraps.
 */
#include "Uebungsleiste.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "aufzeichnung/Protokoll.h"
#include "qt/Anzeige.h"
#include "qt/Bedienung.h"
#include "qt/Meldungstext.h"
#include "qt/Stilfarben.h"
#include "uebung/Aufgabengraph.h"

namespace {

// One place more than there are nodes, because row 0 and column 0 hold the node names.
constexpr int Gitterplaetze = AltePlatzzahl + 1;  // wächst mit einem größeren Graphen
constexpr int Zellgroesse = 26;                   // ohne Vergrößerung

// Feste Farben mit passender Schrift: lesbar im hellen wie im dunklen Stil, am Beamer und für
// Farbfehlsichtige; das Wort am Anfang ("Richtig", "Nicht erlaubt") sagt es ohne Farbe.
QString Stil(TUebungsleiste::TRueckmeldung Art) {
  switch (Art) {
    case TUebungsleiste::TRueckmeldung::Richtig:
    case TUebungsleiste::TRueckmeldung::Geschafft:
      return QStringLiteral(
          "QLabel { background: #e3f2e8; color: #0b4a24; border: 2px solid #2e7d4f; "
          "border-radius: 6px; padding: 8px; }");
    case TUebungsleiste::TRueckmeldung::Falsch:
      return QStringLiteral(
          "QLabel { background: #fde7e4; color: #7a1408; border: 2px solid #c0392b; "
          "border-radius: 6px; padding: 8px; }");
    case TUebungsleiste::TRueckmeldung::Hinweis:
      return QStringLiteral(
          "QLabel { background: #e6f0fa; color: #0c3559; border: 2px solid #0072b2; "
          "border-radius: 6px; padding: 8px; }");
    // Ends in the empty string below, which as a style sheet sets no colours or border.
    case TUebungsleiste::TRueckmeldung::Keine:
      break;
  }
  return {};
}

}  // namespace

TUebungsleiste::TUebungsleiste(QWidget* Eltern) : QWidget(Eltern) {
  setObjectName(QStringLiteral("Uebungsleiste"));
  auto* Senkrecht = new QVBoxLayout(this);
  Senkrecht->setContentsMargins(8, 6, 8, 8);
  Senkrecht->setSpacing(8);

  LB_Aufgabe = new QLabel(this);
  LB_Aufgabe->setObjectName(QStringLiteral("LB_Aufgabe"));
  QFont Gross = LB_Aufgabe->font();
  Gross.setPointSizeF(Gross.pointSizeF() * 1.25);
  Gross.setBold(true);
  LB_Aufgabe->setFont(Gross);
  LB_Aufgabe->setProperty("Schriftfaktor", 1.25);
  LB_Aufgabe->setWordWrap(true);
  // Plain text shows the heading literally; otherwise Qt could take characters such as < in it for
  // markup.
  LB_Aufgabe->setTextFormat(Qt::PlainText);
  Senkrecht->addWidget(LB_Aufgabe);

  // Auftrag, Zählerstand und Rückmeldung sind Texte zum Lesen: Tab erreicht sie, ihr Name ist
  // ihr Text.
  LB_Auftrag = new TLesetext(this);
  LB_Auftrag->setObjectName(QStringLiteral("LB_Auftrag"));
  LB_Auftrag->setWordWrap(true);
  Senkrecht->addWidget(LB_Auftrag);

  auto* Nummernzeile = new QHBoxLayout;
  LB_Nummer = new QLabel(tr("Au&fgabe:"), this);
  LB_Nummer->setObjectName(QStringLiteral("LB_Nummer"));
  SB_Nummer = new QSpinBox(this);
  SB_Nummer->setObjectName(QStringLiteral("SB_Nummer"));
  SB_Nummer->setRange(1, static_cast<int>(GroessteUebungsnummer));
  SB_Nummer->setAccessibleName(tr("Nummer der Aufgabe"));
  SB_Nummer->setToolTip(
      tr("Dieselbe Nummer gibt allen denselben Graphen; die Eingabetaste oder „Neue Aufgabe“ "
         "lädt die getippte Nummer."));
  LB_Nummer->setBuddy(SB_Nummer);
  BT_NeueAufgabe = new QPushButton(tr("&Neue Aufgabe"), this);
  BT_NeueAufgabe->setObjectName(QStringLiteral("BT_NeueAufgabe"));
  BT_NeueAufgabe->setAccessibleName(tr("Neue Aufgabe"));
  Nummernzeile->addWidget(LB_Nummer);
  Nummernzeile->addWidget(SB_Nummer);
  Nummernzeile->addWidget(BT_NeueAufgabe, 1);
  Senkrecht->addLayout(Nummernzeile);

  GR_Uebung = new TGitter(Gitterplaetze, Gitterplaetze, Zellgroesse, this);
  GR_Uebung->setObjectName(QStringLiteral("GR_Uebung"));
  GR_Uebung->setProperty("Zellgroesse", Zellgroesse);
  GR_Uebung->setAccessibleName(tr("Adjazenzmatrix zum Ausfüllen"));
  GR_Uebung->setAccessibleDescription(
      tr("Mit den Pfeiltasten zu einer Zelle, dann 0 oder 1 tippen."));
  // Tab leaves the grid for the next control instead of walking through every cell; the arrow keys
  // move between cells.
  GR_Uebung->setTabKeyNavigation(false);
  GR_Uebung->setFocusPolicy(Qt::StrongFocus);
  // The filter sees a key press before the grid does, which lets eventFilter take the digits out.
  GR_Uebung->installEventFilter(this);
  // Stays hidden until ZeigeStand gets an exercise whose moves are matrix cells.
  GR_Uebung->hide();
  Senkrecht->addWidget(GR_Uebung, 0, Qt::AlignHCenter);

  auto* Zugzeile = new QHBoxLayout;
  LB_Zug = new QLabel(tr("&Zug:"), this);
  LB_Zug->setObjectName(QStringLiteral("LB_Zug"));
  ED_Zug = new QLineEdit(this);
  ED_Zug->setObjectName(QStringLiteral("ED_Zug"));
  ED_Zug->setAccessibleName(tr("Zug eintippen"));
  // This general wording holds only until ZeigeStand replaces it with one for the kind of move at
  // hand.
  ED_Zug->setAccessibleDescription(
      tr("Ein Knoten wie B, eine Kante wie AB, bei der Matrix etwa AB 1; Eingabe prüft den Zug."));
  // Has to come before the loop below: this call creates the tool button that the loop looks for.
  ED_Zug->setClearButtonEnabled(true);
  FaerbeAnleitung(ED_Zug, QPalette::Text, QPalette::Base);
  // Den Knopf, der das Feld leert, legt Qt ohne Namen an.
  for (QToolButton* Leeren : ED_Zug->findChildren<QToolButton*>()) {
    Leeren->setAccessibleName(tr("Zug löschen"));
    Leeren->setToolTip(tr("Zug löschen"));
  }
  LB_Zug->setBuddy(ED_Zug);
  Zugzeile->addWidget(LB_Zug);
  Zugzeile->addWidget(ED_Zug, 1);
  Senkrecht->addLayout(Zugzeile);

  auto* Knoepfe = new QHBoxLayout;
  BT_Tipp = new QPushButton(tr("Ti&pp"), this);
  BT_Tipp->setObjectName(QStringLiteral("BT_Tipp"));
  BT_Tipp->setAccessibleName(tr("Tipp"));
  BT_Loesung = new QPushButton(tr("Lös&ung zeigen"), this);
  BT_Loesung->setObjectName(QStringLiteral("BT_Loesung"));
  BT_Loesung->setAccessibleName(tr("Lösung zeigen"));
  BT_Rueckgaengig = new QPushButton(tr("Rü&ckgängig"), this);
  BT_Rueckgaengig->setObjectName(QStringLiteral("BT_Rueckgaengig"));
  BT_Rueckgaengig->setAccessibleName(tr("Rückgängig"));
  for (QPushButton* K : {BT_Tipp, BT_Loesung, BT_Rueckgaengig}) {
    // In a dialog an auto-default button would react to the Enter key, which here is meant to
    // check the move in ED_Zug.
    K->setAutoDefault(false);
    Knoepfe->addWidget(K);
  }
  Senkrecht->addLayout(Knoepfe);

  LB_Zaehler = new TLesetext(this);
  LB_Zaehler->setObjectName(QStringLiteral("LB_Zaehler"));
  Senkrecht->addWidget(LB_Zaehler);

  LB_Rueckmeldung = new TLesetext(this);
  LB_Rueckmeldung->setObjectName(QStringLiteral("LB_Rueckmeldung"));
  LB_Rueckmeldung->setWordWrap(true);
  QFont Meldung = LB_Rueckmeldung->font();
  Meldung.setPointSizeF(Meldung.pointSizeF() * 1.15);
  LB_Rueckmeldung->setFont(Meldung);
  LB_Rueckmeldung->setProperty("Schriftfaktor", 1.15);
  LB_Rueckmeldung->hide();
  Senkrecht->addWidget(LB_Rueckmeldung);

  // The summary has a label of its own, so it can stay in view while the feedback above it changes
  // or disappears. Its style is set once here; LB_Rueckmeldung gets a new one with each message.
  LB_Geschafft = new TLesetext(this);
  LB_Geschafft->setObjectName(QStringLiteral("LB_Geschafft"));
  LB_Geschafft->setWordWrap(true);
  LB_Geschafft->setFont(Gross);
  LB_Geschafft->setProperty("Schriftfaktor", 1.25);
  LB_Geschafft->setStyleSheet(Stil(TRueckmeldung::Geschafft));
  LB_Geschafft->hide();
  Senkrecht->addWidget(LB_Geschafft);
  Senkrecht->addStretch(1);
  Ansager = new TAnsage(this);
  Ansager->setObjectName(QStringLiteral("Uebungsansage"));

  connect(ED_Zug, &QLineEdit::returnPressed, this, [this] {
    const QString Text = ED_Zug->text();
    emit ZugGetippt(Text);
  });
  // The buttons only pass the wish on. What they show or allow changes when the receiver calls
  // ZeigeStand or one of the other methods.
  connect(BT_Tipp, &QPushButton::clicked, this, &TUebungsleiste::TippGewuenscht);
  connect(BT_Loesung, &QPushButton::clicked, this, &TUebungsleiste::LoesungGewuenscht);
  connect(BT_Rueckgaengig, &QPushButton::clicked, this, &TUebungsleiste::RueckgaengigGewuenscht);
  connect(BT_NeueAufgabe, &QPushButton::clicked, this, &TUebungsleiste::NeueAufgabeGewuenscht);
  // Nur der Schüler ändert den Wert mit Signal; SetzeNummer schweigt.
  connect(SB_Nummer, &QSpinBox::valueChanged, this, [this] { NummerGetippt = true; });
  // Qt sends editingFinished both on Enter and when the field loses focus; in the second case the
  // focus is already elsewhere, which is what the check relies on.
  connect(SB_Nummer, &QSpinBox::editingFinished, this, [this] {
    // Nur die Eingabetaste lädt, nicht das Verlassen des Felds: sonst ersetzte schon ein Tab
    // durch die Leiste die Listen.
    if (SB_Nummer->hasFocus())
      emit AufgabeGewuenscht(static_cast<std::uint32_t>(SB_Nummer->value()));
  });
}

// Shows a number set by the program. The blocker keeps valueChanged from marking it as typed, and
// the reset drops an earlier typed mark, so GetippteNummer returns 0 until the learner changes the
// value again.
void TUebungsleiste::SetzeNummer(std::uint32_t Nummer) {
  const QSignalBlocker Still(SB_Nummer);
  SB_Nummer->setValue(static_cast<int>(Nummer));
  NummerGetippt = false;
}

// 0 means that nothing was typed; it cannot be mistaken for a number because the range of the
// field starts at 1. What counts is that the value changed, not that it differs: going from 7 to 8
// and back to 7 still returns 7.
std::uint32_t TUebungsleiste::GetippteNummer() const {
  return NummerGetippt ? static_cast<std::uint32_t>(SB_Nummer->value()) : 0;
}

// Brings every part except the feedback and the number field in line with U, so it can be called
// after a move, an undo or a new exercise alike.
void TUebungsleiste::ZeigeStand(const QString& Kopf, const TUebung& U) {
  LB_Aufgabe->setText(Kopf);
  LB_Auftrag->setText(Meldungstext(U.Auftrag()));
  LB_Zaehler->setText(Meldungstext(U.Zaehlerstand()));
  // Platzhalter und Beschreibung sagen, wie ein Zug dieser Übung aussieht; ein Bildschirmleser
  // liest die Beschreibung, wenn das Feld den Fokus bekommt.
  switch (U.Zugart()) {
    case TZugart::Kante:
      ED_Zug->setPlaceholderText(tr("etwa AB"));
      ED_Zug->setAccessibleDescription(tr("Eine Kante wie AB; Eingabe prüft den Zug."));
      break;
    case TZugart::Knoten:
      ED_Zug->setPlaceholderText(tr("etwa B"));
      ED_Zug->setAccessibleDescription(tr("Ein Knoten wie B; Eingabe prüft den Zug."));
      break;
    case TZugart::Zelle:
      ED_Zug->setPlaceholderText(tr("etwa AB 1"));
      ED_Zug->setAccessibleDescription(
          tr("Zeile, Spalte und Eintrag wie AB 1; Eingabe prüft den Zug. Im Gitter darüber "
             "geht es auch mit den Pfeiltasten und 0 oder 1."));
      break;
    case TZugart::Distanz:
      ED_Zug->setPlaceholderText(tr("etwa C oder D 5 C"));
      ED_Zug->setAccessibleDescription(
          tr("Der Knoten, der fertig wird, wie C, oder ein Nachbar mit Distanz und Vorgänger wie "
             "D 5 C; Eingabe prüft den Zug."));
      break;
    case TZugart::Farbe:
      ED_Zug->setPlaceholderText(tr("etwa D 2"));
      ED_Zug->setAccessibleDescription(
          tr("Ein Knoten und seine Farbe als Zahl wie D 2; Eingabe prüft den Zug."));
      break;
  }
  const bool Matrix = U.Zugart() == TZugart::Zelle;
  GR_Uebung->setVisible(Matrix);
  if (Matrix) ZeigeGitter(U);
  // ZeigeUntauglich may have disabled these controls, so they are all released first; the hint and
  // undo buttons then get their own conditions.
  for (QWidget* W : {static_cast<QWidget*>(ED_Zug), static_cast<QWidget*>(BT_Tipp),
                     static_cast<QWidget*>(BT_Loesung), static_cast<QWidget*>(GR_Uebung)})
    W->setEnabled(true);
  BT_Rueckgaengig->setEnabled(U.Zuege() > 0);
  // A finished exercise offers no hint, while the move field and the solution button stay usable.
  BT_Tipp->setEnabled(!U.Fertig());
  const std::vector<TMeldung> Teile = U.Zusammenfassung();
  if (Teile.empty()) {
    Verberge(LB_Geschafft);
  } else {
    // Neu geschafft: die Zusammenfassung gehört zur Ansage des letzten Zugs.
    NeuGeschafft = LB_Geschafft->isHidden();
    LB_Geschafft->setText(AusUtf8(Zusammenfassungstext(Teile, Kerntext)));
    LB_Geschafft->show();
  }
}

// For a graph on which the exercise cannot be done: the reason appears as a hint, and the controls
// for moves, hint, solution and undo are disabled. The number field and BT_NeueAufgabe stay
// enabled, so another exercise can be requested from here. The next ZeigeStand enables the rest
// again.
void TUebungsleiste::ZeigeUntauglich(const QString& Kopf, const QString& Grund,
                                     const QString& Erlaeuterung) {
  LB_Aufgabe->setText(Kopf);
  LB_Auftrag->setText(Erlaeuterung);
  LB_Zaehler->clear();
  GR_Uebung->hide();
  Verberge(LB_Geschafft);
  for (QWidget* W : {static_cast<QWidget*>(ED_Zug), static_cast<QWidget*>(BT_Tipp),
                     static_cast<QWidget*>(BT_Loesung), static_cast<QWidget*>(BT_Rueckgaengig)})
    W->setEnabled(false);
  ZeigeRueckmeldung(Grund, TRueckmeldung::Hinweis);
}

// Shows Text and announces Gesprochen, or Text if Gesprochen is empty. The prefix for a wrong move
// goes in front of both: with "AB" and "A B" the label reads "Nicht erlaubt: AB" and the
// announcement "Nicht erlaubt: A B".
void TUebungsleiste::ZeigeRueckmeldung(const QString& Text, TRueckmeldung Art,
                                       const QString& Gesprochen) {
  // Only clears the label: nothing is announced, and NeuGeschafft keeps its value.
  if (Art == TRueckmeldung::Keine || Text.isEmpty()) {
    LB_Rueckmeldung->clear();
    Verberge(LB_Rueckmeldung);
    return;
  }
  QString Vorn;
  if (Art == TRueckmeldung::Falsch) Vorn = tr("Nicht erlaubt: ");
  LB_Rueckmeldung->setText(Vorn + Text);
  LB_Rueckmeldung->setStyleSheet(Stil(Art));
  LB_Rueckmeldung->show();
  // Ein Bildschirmleser hört die Rückmeldung einmal, ohne dass der Fokus das Eingabefeld
  // verlässt: über die Ansage, die auch die Schrittleiste nimmt. Ein Alert reichte Qt 6.4 nicht
  // an AT-SPI weiter.
  QString Gesagt = Vorn + (Gesprochen.isEmpty() ? Text : Gesprochen);
  // The flag alone is not enough: it may still be set from an earlier ZeigeStand although the
  // summary has been hidden since.
  if (NeuGeschafft && LB_Geschafft->isVisible()) Gesagt += QLatin1Char(' ') + LB_Geschafft->text();
  NeuGeschafft = false;
  Ansager->Sage(Gesagt);
}

// Ein Text der Leiste verschwindet; hatte er den Fokus (Tab führt zu ihm), geht der ins Feld des
// Zugs, nicht irgendwohin im Fenster.
void TUebungsleiste::Verberge(QWidget* W) {
  // The focus has to be checked before hiding, because a hidden widget has already lost it.
  if (W->hasFocus()) FokusAufEingabe();
  W->hide();
}

// Reads out the heading, the instruction and any visible feedback as one announcement. The
// feedback is taken from its label, so it is spoken as written and not in the Gesprochen form.
void TUebungsleiste::SageAufgabe() {
  QStringList Teile{MitSchlusspunkt(LB_Aufgabe->text()), LB_Auftrag->text()};
  if (LB_Rueckmeldung->isVisible()) Teile << LB_Rueckmeldung->text();
  // Empty parts would leave doubled or trailing spaces after the join.
  Teile.removeAll(QString());
  Ansager->Sage(Teile.join(QLatin1Char(' ')));
}

void TUebungsleiste::FokusAufEingabe() {
  if (GR_Uebung->isVisible()) {
    GR_Uebung->setFocus();
    // Without a current cell Qt reports -1, and index 0 is the header; in both cases the cursor
    // starts at the first real cell.
    if (GR_Uebung->currentRow() < 1 || GR_Uebung->currentColumn() < 1)
      GR_Uebung->setCurrentCell(1, 1);
  } else {
    ED_Zug->setFocus();
  }
}

// Moves the cursor row by row and wraps at the end, whether or not the next cell is filled. With 5
// nodes, row 2 column 5 leads to row 3 column 1, and row 5 column 5 back to row 1 column 1.
void TUebungsleiste::NaechsteZelle() {
  int Zeile = GR_Uebung->currentRow();
  int Spalte = GR_Uebung->currentColumn() + 1;
  if (Spalte > Knotenzahl) {
    Spalte = 1;
    Zeile = Zeile >= Knotenzahl ? 1 : Zeile + 1;
  }
  GR_Uebung->setCurrentCell(std::max(1, Zeile), Spalte);
}

// Rebuilds the whole grid from the graph and the list of moves instead of changing single cells,
// so an entry whose move was undone disappears without further bookkeeping.
void TUebungsleiste::ZeigeGitter(const TUebung& U) {
  const TGraph& G = U.Graph();
  Knotenzahl = G.AnzKnoten;
  // The grid grows for a graph with more than AltePlatzzahl nodes but never gets smaller than
  // that; the loop below hides the places left over. The row count is therefore read only after
  // this call.
  GR_Uebung->SetzeGroesse(std::max(AltePlatzzahl, G.AnzKnoten) + 1);
  const int Plaetze = GR_Uebung->rowCount();
  for (int i = 1; i < Plaetze; ++i) {
    const bool Sichtbar = i <= G.AnzKnoten;
    GR_Uebung->setRowHidden(i, !Sichtbar);
    GR_Uebung->setColumnHidden(i, !Sichtbar);
    // The node name is read only for places that the graph has; the hidden ones get an empty
    // header.
    const QString Kopf = Sichtbar ? AusUtf8(Zeichenname(G.Knoten[i])) : QString();
    GR_Uebung->Cells(i, 0) = Kopf;
    GR_Uebung->Cells(0, i) = Kopf;
    for (int j = 1; j < Plaetze; ++j)
      GR_Uebung->Cells(i, j) = QString();
  }
  // Runs after the clearing above and in the order of the moves, so the later of two entries for
  // one cell remains.
  for (const TZug& Z : U.Zugfolge())
    GR_Uebung->Cells(Z.Platz, Z.Zeile) = QString::number(Z.Wert);
  // Hiding or showing rows and columns changes the size the grid needs, and the layout has to be
  // told.
  GR_Uebung->updateGeometry();
}

bool TUebungsleiste::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  if (Ziel != GR_Uebung || Ereignis->type() != QEvent::KeyPress) return false;
  const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
  const QString Text = Taste->text();
  // Arrow keys carry no digit and go on to the grid, as do letters. Any digit passes, not just 0
  // and 1: a 7 is sent out too, and the receiver decides about it.
  if (Text.size() != 1 || !Text.at(0).isDigit()) return false;
  const int Zeile = GR_Uebung->currentRow();
  const int Spalte = GR_Uebung->currentColumn();
  // A digit typed on a header or beyond the last node is swallowed without a signal, so the grid
  // does not react to it either.
  if (Zeile < 1 || Spalte < 1 || Zeile > Knotenzahl || Spalte > Knotenzahl) return true;
  emit ZelleGetippt(Zeile, Spalte, Text);
  return true;
}

// While visible, the panel asks for the width it already has, so a longer text does not widen it.
// With a minimum of 240 and a current width of 320 the hint is 320; when hidden it is 240. The
// height still follows the content.
QSize TUebungsleiste::sizeHint() const {
  return {std::max(minimumSizeHint().width(), isVisible() ? width() : 0),
          QWidget::sizeHint().height()};
}
