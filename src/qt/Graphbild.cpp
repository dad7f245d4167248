/*
 * Draws a graph as a widget, turns mouse and keys into edits of it, and wraps it in a panel with a
 * result bar and a list of hints. Adding and removing nodes or edges leaves here as a signal, and
 * the changed graph is handed back in; node positions are changed here at once and reported with
 * the layout from before. Painting, hit testing and the texts for screen readers read one cached
 * scene in unmagnified units, so whoever changes the content has to drop that scene before asking
 * it again. In the panel the input goes in before its results, because they are measured against
 * the graph already shown.
 */
#include "Graphbild.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "Anzeige.h"
#include "Bildexport.h"
#include "Meldungstext.h"
#include "Stilfarben.h"
#include "ausgabe/Vorlesen.h"
#include "graph/Bildbearbeitung.h"
#include "graph/Graphabfragen.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Auswahlring.h"

namespace {

QPointF Q(TPunkt P) {
  return {P.x, P.y};
}

TPunkt Punkt(const QPointF& P) {
  return {P.x(), P.y()};
}

double Abstand(const QPointF& a, const QPointF& b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Ein Name im Text eines Menüeintrags: ein & darin wäre sonst das Zeichen der Kurztaste.
QString FuerMenue(QString Name) {
  // Name is a copy, so replace may change it in place: "a&b" becomes "a&&b", which the menu shows
  // with a single &.
  return Name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Tooltips immer als Text: ein Zitat wie »<b>« machte Qt sonst zu Auszeichnung. pre bricht
// nicht um, wie ein gewöhnlicher Tooltip.
QString AlsTooltip(const QString& Text) {
  return QStringLiteral("<p style=\"white-space:pre\">") + Text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace

// Die Schrittweite, um die Strg+Pfeil einen Knoten verschiebt, in Kreiseinheiten; mit Umschalt
// feiner.
constexpr double Tastenschritt = 0.08;
// Verschiebe multiplies both steps by the Massstab of the scene, so a step is the same share of
// the drawing in a small and a large window: with a Massstab of 200 the coarse step is 16 units
// and the fine one 4.
constexpr double FeinerTastenschritt = 0.02;

TZeichenflaeche::TZeichenflaeche(QWidget* Eltern) : QWidget(Eltern) {
  Modell = new TBildauswahl(this);
  Modell->setObjectName(QStringLiteral("Bildauswahl"));
  Ansager = new TAnsage(this);
  Ansager->setObjectName(QStringLiteral("Bildansage"));
  // Code that changes the selection only sets the model; ring and focus report follow through this
  // signal.
  connect(Modell, &TBildauswahl::Geaendert, this, &TZeichenflaeche::AuswahlGeaendert);
  setObjectName(QStringLiteral("Zeichenflaeche"));
  setAccessibleName(tr("Bild des Graphen"));
  // Without tracking, moves arrive only while a button is held, and the open hand over a node
  // would not show.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Qt then no longer clears the background before paintEvent, so the drawing has to fill the
  // whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TZeichenflaeche::sizeHint() const {
  return {720, 540};
}

QSize TZeichenflaeche::minimumSizeHint() const {
  return {260, 200};
}

QSizeF TZeichenflaeche::LogischeGroesse() const {
  // Widget pixels divided by the magnification: 720 x 540 at a Faktor of 1.5 gives 480 x 360. The
  // scene is laid out in these units, and paintEvent scales it up again.
  return QSizeF(size()) / Faktor;
}

// Builds the scene at the first request after a change and keeps it in Zwischen. The reference
// ends with the next reset, so it must not be kept across Geaendert, SetzeRing or a signal that
// may bring in a new graph.
const TZeichnung& TZeichenflaeche::Szene() const {
  if (!Zwischen) {
    Zwischen = BaueZeichnung(Bild, LogischeGroesse(), Lauf.Leer() ? nullptr : &Lauf, 0, Faktor, 0,
                             Fuellt ? Ausschnitt : TRechteck{});
  }
  return *Zwischen;
}

void TZeichenflaeche::SetzeFuellen(bool An) {
  if (An == Fuellt) return;
  Fuellt = An;
  // Taken afresh, because Erweitere only ever lets the extent grow: after some dragging it may be
  // larger than the nodes need.
  NeuerAusschnitt();
  Geaendert();
}

// For a graph or layout that is replaced as a whole. While a single node moves, Erweitere is used
// instead, so that the scale does not shift under the mouse.
void TZeichenflaeche::NeuerAusschnitt() {
  Ausschnitt = Knotenausdehnung(Bild.Graph, Bild.Lage);
}

// Grows the extent just far enough to hold this node and never shrinks it. With x = 0 and a width
// of 2, a node at x = 3 gives a width of 3; a node at x = -1 gives x = -1 and a width of 2 - (-1)
// = 3. The old right edge is needed for this, so the new left edge goes into a local variable
// first.
void TZeichenflaeche::Erweitere(int Platz) {
  const TPunkt P = Ort(Bild.Lage, Bild.Graph, Platz);
  const double x = std::min(Ausschnitt.x, P.x);
  const double y = std::min(Ausschnitt.y, P.y);
  Ausschnitt = {x, y, std::max(Ausschnitt.x + Ausschnitt.Breite, P.x) - x,
                std::max(Ausschnitt.y + Ausschnitt.Hoehe, P.y) - y};
}

void TZeichenflaeche::SetzeVergroesserung(double Neu) {
  // LogischeGroesse divides by Faktor, so zero must not get in; an unchanged value spares
  // rebuilding the scene.
  if (Neu <= 0 || Neu == Faktor) return;
  Faktor = Neu;
  Geaendert();
}

void TZeichenflaeche::SetzeLauf(const TLaufbedarf& Neu) {
  Lauf = Neu;
  Geaendert();
}

QString TZeichenflaeche::Beschreibung() const {
  // After a rejection the graph is empty and the counts would all read 0, so the message takes
  // their place.
  if (!Bild.Ablehnung.isEmpty()) return Bild.Ablehnung;
  // Ohne Mehrzahl im Satz: "1 Kanten" läse sich falsch.
  QString Text = (Bild.Graph.Gerichtet ? tr("Gerichteter Graph, Knoten: %1, Pfeile: %2")
                                       : tr("Knoten: %1, Kanten: %2"))
                     .arg(Bild.Graph.AnzKnoten)
                     .arg(Bild.Graph.AnzKanten);
  const QString Unterschrift = Sprechtext(Bild.Zustand.Unterschrift);
  if (!Unterschrift.isEmpty()) Text += QStringLiteral(". ") + Unterschrift;
  return Text;
}

// Die Beschreibung fragen Bildschirmleser selbst ab; eine Meldung bei jeder Änderung läse
// Orca 43 unter Qt 6.4 nicht vor, sie störte nur. Gemeldet wird, wenn sich die Teile ändern.
void TZeichenflaeche::Geaendert() {
  // Has to come first: Teile and Teiltext below read the scene and would otherwise describe the
  // old one.
  Zwischen.reset();
  const TTeilzahlen Neu = Teile();
  // Leeren can run AuswahlGeaendert through the signal, so the selection is read again further
  // down instead of being kept in a variable.
  if (!Gibt(Neu, Auswahl())) Modell->Leeren();
  if (Neu.Knoten != Zahlen.Knoten || Neu.Kanten != Zahlen.Kanten || Neu.Enden != Zahlen.Enden ||
      Neu.Tafel != Zahlen.Tafel) {
    // Stored before the signal: a receiver that leads back into Geaendert then compares with the
    // new counts and does not set off the same signal again.
    Zahlen = Neu;
    emit TeileNeuGeordnet();
  }
  // Sagt der ausgewählte Teil jetzt etwas anderes (ein Schritt macht ihn "aktuell"), erfahren
  // es Bildschirmleser, die seinen Namen zwischengespeichert haben.
  const int i = Stelle(Neu, Auswahl());
  const QString Text = i >= 0 ? Teiltext(Auswahl()) : QString();
  if (i >= 0 && Text != GemeldeterText) {
    QAccessibleEvent Name(this, QAccessible::NameChanged);
    Name.setChild(i);
    QAccessible::updateAccessibility(&Name);
  }
  GemeldeterText = Text;
  update();
}

// Builds the scene if none is cached. After a change of the graph the old scene therefore has to
// be dropped first, as Geaendert and SetzeGraph do.
TTeilzahlen TZeichenflaeche::Teile() const {
  if (!Bild.Ablehnung.isEmpty()) return {};
  return Teilzahlen(Bild.Graph, Szene().Geo, Bild.Zustand);
}

QString TZeichenflaeche::Teiltext(TAuswahl A) const {
  return Vorlesetext(Teilbeschreibung(Bild.Graph, Szene().Geo, Bild.Zustand, KantenZeile, A));
}

QRectF TZeichenflaeche::Teilfeld(TAuswahl A) const {
  // Die Szene rechnet unvergrößert; das Widget zeigt sie um Faktor größer.
  const TRechteck F = ::Teilfeld(Szene(), A);
  return {F.x * Faktor, F.y * Faktor, F.Breite * Faktor, F.Hoehe * Faktor};
}

// Expects unmagnified coordinates. Nodes, edges and ends go before the Tafel, which is tried only
// where none of them was hit.
TAuswahl TZeichenflaeche::TeilAn(const QPointF& Ort) const {
  const TTreffer T = Treffer(Ort);
  switch (T.Art) {
    case TTreffer::TArt::Knoten:
      return {TTeilart::Knoten, T.Platz};
    case TTreffer::TArt::Kante:
      return {TTeilart::Kante, T.Kante};
    case TTreffer::TArt::Ende:
      return {TTeilart::Ende, T.Ende};
    case TTreffer::TArt::Nichts:
      break;
  }
  const TRechteck& Tafel = Szene().Tafelfeld;
  if (Teile().Tafel > 0 && QRectF(Tafel.x, Tafel.y, Tafel.Breite, Tafel.Hoehe).contains(Ort))
    return {TTeilart::Tafel, 1};
  return {};
}

void TZeichenflaeche::Waehle(TAuswahl A) {
  // A part that does not exist becomes the empty selection, so callers may pass a computed number
  // without checking it.
  Modell->Setze(Gibt(Teile(), A) ? A : TAuswahl{});
}

void TZeichenflaeche::AuswahlGeaendert() {
  // Den Ring zeigt das Bild nur, solange es den Fokus hat (oder sein Kontextmenü offen ist).
  SetzeRing(hasFocus() || OffenesMenue ? Auswahl() : TAuswahl{});
  MeldeFokus();
}

// Der Ring ist Teil der Zeichnung des Kerns: sie wird neu gebaut, wenn er wandert.
void TZeichenflaeche::SetzeRing(TAuswahl A) {
  // Bild.Auswahl is only the ring being drawn; the selection itself lives in Modell. The two
  // differ while the picture is without focus: the ring is gone, the selection stays and gets its
  // ring back in focusInEvent.
  if (Bild.Auswahl == A) return;
  Bild.Auswahl = A;
  Zwischen.reset();
  update();
}

void TZeichenflaeche::MeldeFokus() {
  const int i = Stelle(Teile(), Auswahl());
  // Remembered even without focus, so that the next Geaendert does not report a changed name for a
  // part that was merely selected.
  GemeldeterText = i >= 0 ? Teiltext(Auswahl()) : QString();
  if (!hasFocus() || i < 0) return;
  QAccessibleEvent Fokus(this, QAccessible::Focus);
  Fokus.setChild(i);
  QAccessible::updateAccessibility(&Fokus);
}

void TZeichenflaeche::focusInEvent(QFocusEvent* E) {
  QWidget::focusInEvent(E);
  SetzeRing(Auswahl());
  // Nach der Meldung über das Bild selbst, die Qt gleich danach sendet.
  QTimer::singleShot(0, this, &TZeichenflaeche::MeldeFokus);
}

void TZeichenflaeche::focusOutEvent(QFocusEvent* E) {
  QWidget::focusOutEvent(E);
  // A popup such as the context menu takes the focus only for a while, so ring and waiting edge
  // stay. Any other loss ends the edge: a letter typed after coming back must not become its
  // second node.
  if (E->reason() != Qt::PopupFocusReason) {
    SetzeRing({});
    KanteVon = 0;
  }
}

// Notes what the next signal is expected to append to the graph. SetzeGraph selects the part if it
// finds exactly that there. The callers clear the note right after their emit, so it works only if
// the new graph arrives while the signal is still being handled.
void TZeichenflaeche::MerkeVor(TAuswahl A, char Zeichen, TKante Kante) {
  Vorgemerkt = A;
  VorgemerktesZeichen = Zeichen;
  VorgemerkteKante = Kante;
}

void TZeichenflaeche::SetzeGraph(const TGraph& G, std::vector<int> Knoten,
                                 std::vector<int> Kanten) {
  // The old graph is copied because Nachgefuehrt needs both of them to carry the selection over.
  const TGraph Alt = Bild.Graph;
  const bool WarAbgelehnt = !Bild.Ablehnung.isEmpty();
  Bild.Graph = G;
  Bild.Ablehnung.clear();
  Bild.AblehnungHinweis.clear();
  // The layout has to fit the new graph before NeuerAusschnitt measures the extent with the two
  // together.
  Bild.Lage.Abgleichen(G);
  NeuerAusschnitt();
  KnotenZeile = std::move(Knoten);
  KantenZeile = std::move(Kanten);
  Zwischen.reset();
  const TTeilzahlen Neu = Teile();
  // After a rejection the old graph is empty, so there is nothing from which a selection could be
  // followed.
  TAuswahl A = WarAbgelehnt ? TAuswahl{} : Nachgefuehrt(Alt, G, Neu, Auswahl());
  // Was die Tastatur eben angelegt hat, ist danach ausgewählt.
  const int n = Vorgemerkt.Nummer;
  // With 4 nodes, a new one is noted as number 5. It is selected only if the graph now has at
  // least 5 nodes and the fifth bears the noted character; if the request was refused, the
  // followed selection stands. The count is tested first, because it guards the index. Edges go
  // the same way.
  if (Vorgemerkt.Art == TTeilart::Knoten && n <= G.AnzKnoten && G.Knoten[n] == VorgemerktesZeichen)
    A = Vorgemerkt;
  if (Vorgemerkt.Art == TTeilart::Kante && n <= G.AnzKanten && G.Kanten[n] == VorgemerkteKante)
    A = Vorgemerkt;
  Vorgemerkt = {};
  // Set before Geaendert, which checks the selection against the new counts and would clear an old
  // number that has become too high.
  Modell->Setze(A);
  Geaendert();
}

void TZeichenflaeche::SetzeAblehnung(const QString& Meldung, const QString& Hinweis) {
  // Die Lage bleibt: ist die Eingabe wieder gültig, stehen die Knoten, wo sie standen.
  Bild.Graph = TGraph();
  Bild.Zustand = {};
  Bild.Ablehnung = Meldung;
  Bild.AblehnungHinweis = Hinweis;
  KnotenZeile.clear();
  KantenZeile.clear();
  // A drag under way ends here: at the next mouse move its node number would reach into the
  // emptied graph.
  Zug = TZiehen::Nichts;
  Geaendert();
}

void TZeichenflaeche::SetzeZustand(const TBildzustand& Z) {
  Bild.Zustand = Z;
  Geaendert();
}

void TZeichenflaeche::SetzeLage(const TLage& Lage) {
  const TLage Alt = Bild.Lage;
  Bild.Lage = Lage;
  // The incoming layout is matched to the graph before it is compared, so that the comparison sees
  // it in the form in which it is kept.
  Bild.Lage.Abgleichen(Bild.Graph);
  // Kommt die eben gezogene Lage zurück, bleibt der Maßstab.
  if (!(Bild.Lage == Alt)) NeuerAusschnitt();
  Geaendert();
}

void TZeichenflaeche::SetzeMitGrad(bool Mit) {
  Bild.MitGrad = Mit;
  Geaendert();
}

void TZeichenflaeche::resizeEvent(QResizeEvent* E) {
  // The scene was laid out for the old size. The extent stays, since it depends on graph and
  // layout and not on the window.
  Zwischen.reset();
  QWidget::resizeEvent(E);
}

TTreffer TZeichenflaeche::Treffer(const QPointF& Ort) const {
  if (!Bild.Ablehnung.isEmpty()) return {};
  const TGeometrie& Geo = Szene().Geo;
  // The reach grows with the nodes but never falls below 5 units: a radius of 20 gives 4.4 and is
  // raised to 5, a radius of 40 gives 8.8.
  return Treffe(Geo, Punkt(Ort), std::max(5.0, 0.22 * Geo.Knotenradius));
}

// Only nodes and ends can carry an edge. Exactly one of the two numbers is set and the other is 0;
// paintEvent and KanteZu tell the two kinds apart by that.
std::optional<TEndpunkt> TZeichenflaeche::Endpunkt(const TTreffer& T) const {
  if (T.Art == TTreffer::TArt::Knoten) return TEndpunkt{T.Platz, 0};
  if (T.Art == TTreffer::TArt::Ende) return TEndpunkt{0, T.Ende};
  return std::nullopt;
}

void TZeichenflaeche::paintEvent(QPaintEvent*) {
  QPainter P(this);
  const TPalette F = PaletteFuer(palette());
  const TZeichnung& S = Szene();
  // Vergrößert als Vektoren gemalt, nicht als gestrecktes Bild: dicke Linien bleiben scharf.
  P.scale(Faktor, Faktor);
  MaleZeichnung(P, S, F);
  P.setRenderHint(QPainter::Antialiasing);
  const TGraph& G = Bild.Graph;
  const QRectF Logisch(QPointF(0, 0), LogischeGroesse());
  // Both counts have to be 0: edges without a single listed node still have ends to show, and the
  // invitation would lie on top of them.
  if (Bild.Ablehnung.isEmpty() && G.AnzKnoten == 0 && G.AnzKanten == 0) {
    QFont Schrift = font();
    // A 28th of the unmagnified height, held between 13 and 20: 540 gives 19, while 300 gives 10
    // and is raised to 13. The painter is already scaled, so the text grows with the
    // magnification.
    Schrift.setPixelSize(std::clamp(static_cast<int>(Logisch.height()) / 28, 13, 20));
    P.setFont(Schrift);
    P.setPen(Farbe(F, TFarbe::Nebentext));
    P.drawText(Logisch.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
               tr("Noch kein Knoten: tippen Sie links in die Liste der Knoten ein Zeichen je "
                  "Zeile, oder doppelklicken Sie hier."));
  }
  if (Zug == TZiehen::Kante && Bewegt) {
    // Die neue Kante als Gummiband; das Ziel unter der Maus bekommt einen Ring.
    QPen Band(Farbe(F, TFarbe::Betont), std::max(2.0, 0.1 * S.Geo.Knotenradius), Qt::DashLine,
              Qt::RoundCap);
    P.setPen(Band);
    P.drawLine(Q(S.Geo.Ort(ZugAnfang)), Mausort);
    // The starting point counts as a target too, here and on release, so a loop is requested like
    // any other edge.
    if (const auto Ziel = Endpunkt(Treffer(Mausort))) {
      const double r = Ziel->Platz > 0 ? S.Geo.Knotenradius : S.Geo.Enderadius;
      P.setPen(QPen(Farbe(F, TFarbe::Betont), 0.2 * S.Geo.Knotenradius));
      P.setBrush(Qt::NoBrush);
      P.drawEllipse(Q(S.Geo.Ort(*Ziel)), 1.2 * r, 1.2 * r);
    }
  }
  // Den Fokus zeigt der Rahmen des Fensters außen um das Bild (TFokusrahmen).
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* E) {
  Druckort = Logisch(E->position());
  Mausort = Druckort;
  Bewegt = false;
  RechtsGedrueckt = E->button() == Qt::RightButton;
  Zug = TZiehen::Nichts;
  const TTreffer T = Treffer(Druckort);
  // The press only prepares a drag; whether it becomes one or stays a click is settled by Bewegt
  // on release. With the right button or Shift over an edge or empty ground there is no starting
  // point, and Zug stays at Nichts.
  const bool KanteZiehen = E->button() == Qt::RightButton ||
                           (E->button() == Qt::LeftButton && (E->modifiers() & Qt::ShiftModifier));
  if (KanteZiehen) {
    if (const auto Anfang = Endpunkt(T)) {
      Zug = TZiehen::Kante;
      ZugAnfang = *Anfang;
    }
  } else if (E->button() == Qt::LeftButton && T.Art == TTreffer::TArt::Knoten) {
    Zug = TZiehen::Knoten;
    ZugPlatz = T.Platz;
    // The geometry is frozen for the whole drag. Each move rebuilds the scene, possibly at another
    // scale; converting with the new one each time would make the node drift away from the mouse.
    ZugGeometrie = Szene().Geo;
    ZugVorher = Bild.Lage;
    // Where inside the node it was gripped, so that it does not jump under the mouse: a centre at
    // (100, 100) gripped at (104, 98) gives (4, -2), and with the mouse at (154, 98) the centre
    // lands on (150, 100). Places count from 1, the vector from 0.
    Griff = Druckort - Q(ZugGeometrie.Knoten[static_cast<std::size_t>(T.Platz - 1)].Mitte);
    setCursor(Qt::ClosedHandCursor);
  }
  E->accept();
}

void TZeichenflaeche::mouseMoveEvent(QMouseEvent* E) {
  Mausort = Logisch(E->position());
  // The system's drag distance is in screen pixels, hence the factor: 6 units at a Faktor of 2 are
  // 12 pixels. Once set, Bewegt stays set until release, so a drag that returns to its start does
  // not turn into a click.
  if (Zug != TZiehen::Nichts &&
      Abstand(Mausort, Druckort) * Faktor >= QApplication::startDragDistance()) {
    Bewegt = true;
  }
  if (Zug == TZiehen::Knoten && Bewegt) {
    const TPunkt Ziel = ZugGeometrie.InDerFlaeche(Punkt(Mausort - Griff));
    // The new place takes effect at once, but no signal goes out yet. LageGeaendert follows once
    // on release with ZugVorher, which makes the whole drag a single change.
    Bild.Lage.Setze(ZugPlatz, Bild.Graph.Knoten[ZugPlatz], ZugGeometrie.AlsKreiseinheit(Ziel));
    Erweitere(ZugPlatz);
    Geaendert();
    return;
  }
  // The rubber band is painted over the scene and is not part of it, so a repaint is enough and
  // the cache stays.
  if (Zug == TZiehen::Kante) {
    update();
    return;
  }
  setCursor(Treffer(Mausort).Art == TTreffer::TArt::Knoten ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent* E) {
  const TZiehen War = Zug;
  const bool Gezogen = Bewegt;
  // The drag is over before any signal goes out: if a receiver brings in a new graph, it does not
  // meet a half-finished drag. What is still needed below sits in War and Gezogen.
  Zug = TZiehen::Nichts;
  Bewegt = false;
  unsetCursor();
  update();
  if (War == TZiehen::Kante && Gezogen) {
    // Released over an edge or empty ground, the band disappears without a request.
    if (const auto Ziel = Endpunkt(Treffer(Logisch(E->position())))) {
      emit KanteGewuenscht(ZugAnfang, *Ziel);
    }
    return;
  }
  if (War == TZiehen::Knoten && Gezogen) emit LageGeaendert(ZugVorher);
  // Ein Klick ohne Ziehen wählt den Teil darunter, einen Knoten auch als Start (mit Umschalt
  // als Ziel).
  if (E->button() == Qt::LeftButton && !Gezogen) {
    const QPointF Ort = Logisch(E->position());
    Waehle(TeilAn(Ort));
    const TTreffer T = Treffer(Ort);
    // Shift with the left button was prepared as an edge on pressing. Without a move,
    // TZiehen::Kante therefore means "clicked with Shift" here, and the node becomes the target
    // instead of the start.
    if ((War == TZiehen::Knoten || War == TZiehen::Kante) && T.Art == TTreffer::TArt::Knoten)
      emit KnotenGewaehlt(T.Platz, War == TZiehen::Kante);
  }
  // Ein Rechtsklick ohne Ziehen öffnet das Kontextmenü; das Ziehen mit rechts legt Kanten an.
  if (RechtsGedrueckt && E->button() == Qt::RightButton && !Gezogen) {
    ZeigeKontextmenue(Logisch(E->position()), E->globalPosition().toPoint());
  }
  RechtsGedrueckt = false;
}

void TZeichenflaeche::mouseDoubleClickEvent(QMouseEvent* E) {
  if (E->button() != Qt::LeftButton || !Bild.Ablehnung.isEmpty()) return;
  const QPointF Ort = Logisch(E->position());
  // Only empty ground takes a new node. Its place goes out in circle units, so it does not depend
  // on window size or magnification.
  if (Treffer(Ort).Art != TTreffer::TArt::Nichts) return;
  emit KnotenGewuenscht(Szene().Geo.AlsKreiseinheit(Punkt(Ort)));
}

void TZeichenflaeche::contextMenuEvent(QContextMenuEvent* E) {
  // Mit der Maus öffnet das Loslassen der rechten Taste das Menü (siehe oben); mit der Tastatur
  // geht es an der Auswahl auf, nicht dort, wo gerade der Mauszeiger steht.
  E->accept();
  if (E->reason() != QContextMenuEvent::Mouse) ZeigeKontextmenue(Auswahl());
}

void TZeichenflaeche::keyPressEvent(QKeyEvent* E) {
  if (Tastenbefehl(E, true)) {
    E->accept();
    return;
  }
  QWidget::keyPressEvent(E);
}

// Eine Taste des Bildes: true, wenn sie hierher gehört; mit Ausfuehren tut sie es auch. Ohne
// Ausfuehren fragt das ShortcutOverride: so gehen Esc, Entf oder Buchstaben dem Bild nicht an
// Kürzel des Fensters verloren, solange es den Fokus hat.
// Was von einem Tastendruck zählt.
struct TZeichenflaeche::TTastendruck {
  int Taste = 0;
  bool Strg = false;
  bool Umschalt = false;
  QString Text;
  char Zeichen = '\0';  // ein druckbares Zeichen bis U+00FF, sonst '\0'
  // The selection before the key takes effect. Wahltaste and Namenstaste compare it with the one
  // afterwards to see whether anything moved.
  TAuswahl Auswahl;
};

// A key can come through here twice: first as a question with Ausfuehren = false, then as a key
// press with true. Both passes have to reach the same answer, so the asking pass must not change
// any state; otherwise a key is claimed and then not handled, or the other way round.
bool TZeichenflaeche::Tastenbefehl(QKeyEvent* E, bool Ausfuehren) {
  const Qt::KeyboardModifiers Mod = E->modifiers() & ~Qt::KeypadModifier;
  // Alt and Meta stay free for menus and shortcuts of the window; a rejected input leaves nothing
  // that keys could act on.
  if ((Mod & (Qt::AltModifier | Qt::MetaModifier)) != 0 || !Bild.Ablehnung.isEmpty()) return false;
  TTastendruck T;
  T.Taste = E->key();
  T.Strg = (Mod & Qt::ControlModifier) != 0;
  T.Umschalt = (Mod & Qt::ShiftModifier) != 0;
  T.Text = E->text();
  // Nodes are named by a single char. "ä" is U+00E4 and fits; "€" is U+20AC and gives '\0', as do
  // control characters and keys without text.
  T.Zeichen = T.Text.size() == 1 && T.Text.at(0).unicode() <= 0xFF && T.Text.at(0).isPrint()
                  ? static_cast<char>(T.Text.at(0).unicode())
                  : '\0';
  T.Auswahl = Auswahl();
  // A waiting edge sees the key first, so that N or K can also name its second node.
  if (KantenZeichen(T, Ausfuehren)) return true;
  // An empty result and false differ: false means the key has a fixed meaning but nothing to do
  // now, and the search ends; empty means it may still be the name of a node.
  if (const std::optional<bool> Befehl = Befehlstaste(T, Ausfuehren)) return *Befehl;
  return Namenstaste(T, Ausfuehren);
}

// Nach K wartet die Kante auf das Zeichen ihres zweiten Knotens; jede andere Taste bricht sie ab
// und gilt für sich.
bool TZeichenflaeche::KantenZeichen(const TTastendruck& T, bool Ausfuehren) {
  if (KanteVon <= 0) return false;
  const int Taste = T.Taste;
  // Modifiers arrive as key presses of their own. If they broke off the edge, a capital letter
  // could never be typed as its second node.
  if (Taste == Qt::Key_Shift || Taste == Qt::Key_Control || Taste == Qt::Key_AltGr) return true;
  if (Taste == Qt::Key_Escape) {
    if (Ausfuehren) {
      KanteVon = 0;
      Ansager->Sage(tr("Keine neue Kante."));
    }
    return true;
  }
  if (!T.Text.isEmpty() && T.Text.at(0).isPrint() && !T.Strg) {
    if (Ausfuehren) KanteZu(T.Text);
    return true;
  }
  if (Ausfuehren) KanteVon = 0;
  return false;
}

// Die Tasten mit fester Bedeutung; leer, wenn die Taste keine davon ist.
std::optional<bool> TZeichenflaeche::Befehlstaste(const TTastendruck& T, bool Ausfuehren) {
  const int Taste = T.Taste;
  const bool Pfeil = Taste == Qt::Key_Left || Taste == Qt::Key_Right || Taste == Qt::Key_Up ||
                     Taste == Qt::Key_Down;
  // Has to stand before the switch, which would take up and down for moving the selection. Left
  // and right have a meaning only together with Ctrl.
  if (T.Strg && Pfeil) return Verschiebetaste(T, Ausfuehren);
  switch (Taste) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      return Wahltaste(T, Ausfuehren);
    case Qt::Key_Escape:
      // With nothing selected, Esc is not claimed and stays available to the window.
      if (T.Auswahl.Leer()) return false;
      if (Ausfuehren) {
        Modell->Leeren();
        Ansager->Sage(tr("Nichts ausgewählt."));
      }
      return true;
    case Qt::Key_F10:
      // Only Shift+F10 opens the menu; plain F10 is not claimed.
      if (!T.Umschalt) return false;
      [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
      if (Ausfuehren) ZeigeKontextmenue(T.Auswahl);
      return true;
    case Qt::Key_Insert:
      if (Ausfuehren) NeuerKnotenVonTaste();
      return true;
    case Qt::Key_N:
    case Qt::Key_K:
      return Buchstabenbefehl(T, Ausfuehren);
    case Qt::Key_Delete:
      return Entfernetaste(T, Ausfuehren);
    default:
      return std::nullopt;
  }
}

// Strg und ein Pfeil schieben den gewählten Knoten, mit Umschalt weiter.
bool TZeichenflaeche::Verschiebetaste(const TTastendruck& T, bool Ausfuehren) {
  // Without a selected node the key is not claimed, even when only asked.
  if (T.Auswahl.Art != TTeilart::Knoten) return false;
  if (!Ausfuehren) return true;
  const int Taste = T.Taste;
  // Shift goes in as Fein and picks the step of 0.02 instead of 0.08.
  Verschiebe(Taste == Qt::Key_Left    ? -1
             : Taste == Qt::Key_Right ? 1
                                      : 0,
             Taste == Qt::Key_Up     ? -1
             : Taste == Qt::Key_Down ? 1
                                     : 0,
             T.Umschalt);
  return true;
}

// Pfeile wählen den nächsten Teil, Bild auf und ab die nächste Art von Teilen.
bool TZeichenflaeche::Wahltaste(const TTastendruck& T, bool Ausfuehren) {
  if (T.Strg) return false;
  if (!Ausfuehren) return true;
  const int Taste = T.Taste;
  const TAuswahl& A = T.Auswahl;
  const TTeilzahlen Z = Teile();
  const int Richtung = Taste == Qt::Key_Down || Taste == Qt::Key_PageDown ? 1 : -1;
  Waehle(Taste == Qt::Key_Down || Taste == Qt::Key_Up ? Naechster(Z, A, Richtung)
                                                      : NaechsteArt(Z, A, Richtung));
  if (Auswahl() == A) MeldeFokus();  // am Ende: noch einmal nennen
  return true;
}

// Nach Buchstaben: K beginnt eine Kante, N legt einen Knoten an, wenn keiner genau so heißt
// (mit Strg immer; Einfg gehört unter Orca dem Bildschirmleser). Sonst wählt der Buchstabe
// seinen Knoten (leer).
std::optional<bool> TZeichenflaeche::Buchstabenbefehl(const TTastendruck& T, bool Ausfuehren) {
  // An example: if no node is named exactly "k", typing k is the command. If there is one, the
  // result is empty and Namenstaste selects that node; Ctrl+K then still starts an edge.
  const bool Befehl = T.Strg || (T.Zeichen != '\0' && !IstKnoten(Bild.Graph, T.Zeichen));
  if (!Befehl) return std::nullopt;
  if (T.Taste == Qt::Key_N) {
    if (Ausfuehren) NeuerKnotenVonTaste();
    return true;
  }
  const TAuswahl& A = T.Auswahl;
  // Without a selected node there is nowhere to start from. The empty result lets a plain k go on
  // to Namenstaste, which may find a node K.
  if (A.Art != TTeilart::Knoten) return std::nullopt;
  if (Ausfuehren) {
    // From here on KantenZeichen gets each key first, until the second node is typed, another key
    // or Esc breaks off, or the focus is lost.
    KanteVon = A.Nummer;
    Ansager->Sage(tr("Neue Kante von %1: Zeichen des anderen Knotens tippen, Esc bricht ab.")
                      .arg(Beschriftung(Bild.Graph.Knoten[A.Nummer])));
  }
  return true;
}

bool TZeichenflaeche::Entfernetaste(const TTastendruck& T, bool Ausfuehren) {
  const TAuswahl& A = T.Auswahl;
  if (A.Art != TTeilart::Knoten && A.Art != TTeilart::Kante) return false;
  if (!Ausfuehren) return true;
  if (A.Art == TTeilart::Knoten) {
    EntferneKnoten(A.Nummer, false);
  } else {
    EntferneKante(A.Nummer);
  }
  return true;
}

// Das Zeichen eines Knotens wählt ihn.
bool TZeichenflaeche::Namenstaste(const TTastendruck& T, bool Ausfuehren) {
  if (T.Strg || T.Zeichen == '\0') return false;
  const TAuswahl Knoten = KnotenNamens(Bild.Graph, T.Auswahl, T.Zeichen);
  if (Knoten.Leer()) return false;
  if (Ausfuehren) {
    Waehle(Knoten);
    // Selecting the same node again changes nothing in the model, so it is reported by hand;
    // otherwise the key would stay silent for a screen reader.
    if (Auswahl() == T.Auswahl) MeldeFokus();
  }
  return true;
}

void TZeichenflaeche::NeuerKnotenVonTaste() {
  // The signal carries no character, so the one expected is worked out here. Only if the receiver
  // appends a node with this very character does SetzeGraph select it.
  MerkeVor({TTeilart::Knoten, Bild.Graph.AnzKnoten + 1}, FreiesZeichen(Bild.Graph), {0, 0});
  emit KnotenAmKreisGewuenscht();
  Vorgemerkt = {};
}

bool TZeichenflaeche::KanteZu(const QString& Text) {
  const int Von = KanteVon;
  // Cleared before any check, so that the waiting ends on every way out, including the failures.
  KanteVon = 0;
  const QChar c = Text.at(0);
  const TGraph& G = Bild.Graph;
  // The graph may have changed between K and this key, so the starting node is checked again
  // before it is used.
  if (c.unicode() > 0xFF || Von < 1 || Von > G.AnzKnoten) {
    Ansager->Sage(tr("%1 kann kein Knoten sein; keine neue Kante.").arg(Text));
    return false;
  }
  const char Zeichen = static_cast<char>(c.unicode());
  TEndpunkt Nach;
  const TAuswahl Ziel = KnotenNamens(G, {}, Zeichen);
  const TGeometrie& Geo = Szene().Geo;
  // The search goes from strict to loose: first a node with exactly this character, then an end
  // with it, and last the node found regardless of the exact character. With a node B and an end
  // b, typing b reaches the end; without that end it reaches B.
  if (!Ziel.Leer() && G.Knoten[Ziel.Nummer] == Zeichen) {
    Nach = {Ziel.Nummer, 0};
  } else {
    for (std::size_t i = 0; i < Geo.Enden.size(); ++i) {
      if (Geo.Enden[i].Zeichen == Zeichen) Nach = {0, static_cast<int>(i) + 1};
    }
    if (Nach.Ende == 0 && !Ziel.Leer()) Nach = {Ziel.Nummer, 0};  // b für den Knoten B
  }
  if (Nach.Platz == 0 && Nach.Ende == 0) {
    Ansager->Sage(tr("%1 ist kein Knoten; keine neue Kante.").arg(Beschriftung(Zeichen)));
    return false;
  }
  // Both characters are read before the signal. Afterwards Geo may refer to a scene that is gone,
  // so it must not be used below the emit.
  MerkeVor({TTeilart::Kante, G.AnzKanten + 1}, 0, {Geo.Zeichen({Von, 0}), Geo.Zeichen(Nach)});
  emit KanteGewuenscht({Von, 0}, Nach);
  Vorgemerkt = {};
  return true;
}

void TZeichenflaeche::Verschiebe(int dx, int dy, bool Fein) {
  const TAuswahl A = Auswahl();
  if (A.Art != TTeilart::Knoten || A.Nummer > Bild.Graph.AnzKnoten) return;
  const TGeometrie& Geo = Szene().Geo;
  const double Schritt = (Fein ? FeinerTastenschritt : Tastenschritt) * Geo.Massstab;
  const TPunkt Jetzt = Geo.Knoten[static_cast<std::size_t>(A.Nummer - 1)].Mitte;
  const TPunkt Ziel = Geo.InDerFlaeche({Jetzt.x + dx * Schritt, Jetzt.y + dy * Schritt});
  const TLage Vorher = Bild.Lage;
  // Geo lies in the cached scene, which Geaendert drops, so the conversion back to circle units
  // has to come before it. Storing the place, growing the extent and then calling Geaendert is the
  // same order as in a drag with the mouse.
  Bild.Lage.Setze(A.Nummer, Bild.Graph.Knoten[A.Nummer], Geo.AlsKreiseinheit(Ziel));
  Erweitere(A.Nummer);
  Geaendert();
  // Wie ein Ziehen mit der Maus: ein Schritt im Rückgängig, eine Änderung des Dokuments.
  emit LageGeaendert(Vorher);
  Ansager->Sage(tr("Knoten %1 verschoben.").arg(Beschriftung(Bild.Graph.Knoten[A.Nummer])));
}

void TZeichenflaeche::EntferneKnoten(int Platz, bool MitKanten) {
  // The name is fetched before the signal: after the removal another node stands at this place, or
  // none.
  const QString Name = Beschriftung(Bild.Graph.Knoten[Platz]);
  const int Vorher = Bild.Graph.AnzKnoten;
  emit KnotenEntfernenGewuenscht(Platz, MitKanten);
  // Success is recognised by the count alone, so the removal has to be finished when emit returns.
  if (Bild.Graph.AnzKnoten == Vorher) return;  // abgelehnt; die Meldung kam schon
  Danach(tr("Knoten %1 entfernt.").arg(Name), {TTeilart::Knoten, Platz});
}

void TZeichenflaeche::EntferneKante(int Kante) {
  const QString Name = Beschriftung(Bild.Graph.Kanten[Kante]);
  const int Vorher = Bild.Graph.AnzKanten;
  emit KanteEntfernenGewuenscht(Kante);
  if (Bild.Graph.AnzKanten == Vorher) return;
  Danach(tr("Kante %1 entfernt.").arg(Name), {TTeilart::Kante, Kante});
}

// Nach dem Entfernen steht die Auswahl auf dem Teil, der nachgerückt ist, wie in einer Liste.
void TZeichenflaeche::Danach(const QString& Was, TAuswahl Stelle) {
  const TTeilzahlen Z = Teile();
  // If the third of 5 nodes goes, number 3 stays and now means the former fourth; if the third of
  // 3 goes, min(3, 2) selects the second. If none of the kind is left the number is 0, and the
  // search starts with the first part there is.
  Stelle.Nummer = std::min(Stelle.Nummer, Z.Anzahl(Stelle.Art));
  if (Stelle.Nummer < 1) Stelle = Naechster(Z, {}, 1);
  Waehle(Stelle);
  const QString Jetzt = Auswahl().Leer() ? QString() : Teiltext(Auswahl());
  // Removal and new selection share one announcement. Both texts go in with a single arg call, so
  // a percent sign in a name is not read as a placeholder.
  Ansager->Sage(Jetzt.isEmpty() ? Was : tr("%1 Ausgewählt: %2").arg(Was, Jetzt));
}

void TZeichenflaeche::ZeigeKontextmenue(const QPointF& Ort, const QPoint& Global) {
  if (OffenesMenue) return;
  QMenu* Menue = BaueKontextmenue(Ort, this);
  // popup returns at once and not when the menu closes, so the menu has to delete itself.
  Menue->setAttribute(Qt::WA_DeleteOnClose);
  OffenesMenue = Menue;
  Menue->popup(Global);
}

void TZeichenflaeche::ZeigeKontextmenue(TAuswahl A) {
  if (OffenesMenue) return;
  // The centre of a part is in unmagnified units and is scaled up to widget pixels; the middle of
  // the widget is in pixels already.
  const QPointF Ort =
      Gibt(Teile(), A) ? Q(Teilmitte(Szene(), A)) * Faktor : QPointF(rect().center());
  QMenu* Menue = BaueKontextmenue(A, this);
  Menue->setAttribute(Qt::WA_DeleteOnClose);
  OffenesMenue = Menue;
  Menue->popup(mapToGlobal(Ort.toPoint()));
}

QMenu* TZeichenflaeche::BaueKontextmenue(const QPointF& Ort, QWidget* Eltern) {
  return BaueKontextmenue(Treffer(Ort), Ort, Eltern);
}

// Translates the selection into the hit that a click there would give, so keyboard and mouse get
// the same menu. An empty selection or the Tafel leaves the hit at Nichts, which gives the menu
// for empty ground.
QMenu* TZeichenflaeche::BaueKontextmenue(TAuswahl A, QWidget* Eltern) {
  TTreffer T;
  if (Gibt(Teile(), A)) {
    if (A.Art == TTeilart::Knoten) T = {TTreffer::TArt::Knoten, A.Nummer, 0, 0};
    if (A.Art == TTeilart::Kante) T = {TTreffer::TArt::Kante, 0, A.Nummer, 0};
    if (A.Art == TTeilart::Ende) T = {TTreffer::TArt::Ende, 0, 0, A.Nummer};
  }
  // Here the place is wanted in unmagnified units, unlike in ZeigeKontextmenue, which needs widget
  // pixels.
  const QPointF Ort = T.Art == TTreffer::TArt::Nichts ? Logisch(QPointF(rect().center()))
                                                      : Q(Teilmitte(Szene(), A));
  return BaueKontextmenue(T, Ort, Eltern);
}

QMenu* TZeichenflaeche::BaueKontextmenue(const TTreffer& T, const QPointF& Ort, QWidget* Eltern) {
  auto* M = new QMenu(Eltern);
  M->setObjectName(QStringLiteral("MI_Bildmenue"));
  M->setFont(font());  // vergrößert wie das Bild
  const auto Neu = [&](const char* Name, const QString& Titel) {
    QAction* A = M->addAction(Titel);
    A->setObjectName(QLatin1String(Name));
    return A;
  };
  const TGraph& G = Bild.Graph;
  const bool Gueltig = Bild.Ablehnung.isEmpty();
  if (T.Art == TTreffer::TArt::Knoten) {
    // The entries capture the number by value, because T no longer exists when one of them is
    // chosen.
    const int Platz = T.Platz;
    const char c = G.Knoten[Platz];
    const QString Name = FuerMenue(Beschriftung(c));
    connect(Neu("MI_KnotenEntfernen", tr("Knoten %1 &entfernen").arg(Name)), &QAction::triggered,
            this, [this, Platz] { EntferneKnoten(Platz, false); });
    QAction* Beide =
        Neu("MI_KnotenMitKantenEntfernen", tr("Knoten %1 mit seinen &Kanten entfernen").arg(Name));
    // Without edges there is nothing this entry could remove beyond what the one above does.
    Beide->setEnabled(!KantenDesPlatzes(G, Platz).empty());
    connect(Beide, &QAction::triggered, this, [this, Platz] { EntferneKnoten(Platz, true); });
    connect(Neu("MI_KanteVonHier", tr("&Neue Kante von %1 ...").arg(Name)), &QAction::triggered,
            this, [this, Platz] {
              Modell->Setze({TTeilart::Knoten, Platz});
              // The same state as after the key K. It lasts while the menu closes, because
              // focusOutEvent spares KanteVon when a popup took the focus.
              KanteVon = Platz;
              Ansager->Sage(tr("Neue Kante von %1: Zeichen des anderen Knotens tippen, Esc bricht "
                               "ab.")
                                .arg(Beschriftung(Bild.Graph.Knoten[Platz])));
            });
    M->addSeparator();
    connect(Neu("MI_AlsStart", tr("Als St&art wählen")), &QAction::triggered, this,
            [this, Platz] { emit KnotenGewaehlt(Platz, false); });
    connect(Neu("MI_AlsZiel", tr("Als Zie&l wählen")), &QAction::triggered, this,
            [this, Platz] { emit KnotenGewaehlt(Platz, true); });
    M->addSeparator();
  } else if (T.Art == TTreffer::TArt::Kante) {
    const int k = T.Kante;
    const QString Name = FuerMenue(Beschriftung(G.Kanten[k]));
    const QString Zeile =
        k <= static_cast<int>(KantenZeile.size()) ? QString::number(KantenZeile[k - 1]) : QString();
    connect(Neu("MI_KanteEntfernen", Zeile.isEmpty()
                                         ? tr("Kante %1 ent&fernen").arg(Name)
                                         : tr("Kante %1 ent&fernen (Zeile %2)").arg(Name, Zeile)),
            &QAction::triggered, this, [this, k] { EntferneKante(k); });
    M->addSeparator();
  } else if (T.Art == TTreffer::TArt::Nichts && Gueltig) {
    // Converted while building: in circle units the place stays right even if the scene is rebuilt
    // while the menu is open.
    const TPunkt Kreisort = Szene().Geo.AlsKreiseinheit(Punkt(Ort));
    connect(Neu("MI_KnotenHinzufuegen", tr("Knoten &hier hinzufügen")), &QAction::triggered, this,
            [this, Kreisort] { emit KnotenGewuenscht(Kreisort); });
    M->addSeparator();
  }
  QAction* Schoener = Neu("MI_SchoenerAnordnen", tr("&Schöner anordnen"));
  Schoener->setEnabled(Gueltig && G.AnzKnoten >= 3);
  connect(Schoener, &QAction::triggered, this, [this] {
    // This entry and the reset below keep the old layout first and report it last, so the receiver
    // gets the state to return to. Since every node may move, the extent is measured anew and not
    // merely grown.
    const TLage Vorher = Bild.Lage;
    Bild.Lage = SchoenerAnordnen(Bild.Graph, Bild.Lage);
    NeuerAusschnitt();
    Geaendert();
    emit LageGeaendert(Vorher);
  });
  QAction* Zurueck = Neu("MI_AnordnungZuruecksetzen", tr("Anordnung &zurücksetzen"));
  Zurueck->setEnabled(!Bild.Lage.Leer());
  connect(Zurueck, &QAction::triggered, this, [this] {
    const TLage Vorher = Bild.Lage;
    Bild.Lage = {};
    NeuerAusschnitt();
    Geaendert();
    emit LageGeaendert(Vorher);
  });
  M->addSeparator();
  QAction* Grad = Neu("MI_GradAnzeigen", tr("&Grad anzeigen"));
  Grad->setCheckable(true);
  // Set before connecting, otherwise ticking the box while building would already call
  // SetzeMitGrad.
  Grad->setChecked(Bild.MitGrad);
  connect(Grad, &QAction::toggled, this, &TZeichenflaeche::SetzeMitGrad);
  QAction* Kopieren = Neu("MI_BildKopieren", tr("Bild k&opieren"));
  Kopieren->setEnabled(Gueltig);
  connect(Kopieren, &QAction::triggered, this, &TZeichenflaeche::KopiereBild);
  return M;
}

TBildinhalt TZeichenflaeche::Ausgabe() const {
  // A copy without the ring: the selection belongs to the screen, not to a picture that is passed
  // on.
  TBildinhalt Ohne = Bild;
  Ohne.Auswahl = {};
  return Ohne;
}

void TZeichenflaeche::KopiereBild() const {
  // Uses the unmagnified size, so that the magnification of the view does not change the
  // proportions of the copied picture.
  QGuiApplication::clipboard()->setImage(Rasterbild(Ausgabe(), LogischeGroesse()));
}

QString TZeichenflaeche::Kurzinfo(const TTreffer& T) const {
  const TGraph& G = Bild.Graph;
  const TGeometrie& Geo = Szene().Geo;
  switch (T.Art) {
    case TTreffer::TArt::Knoten: {
      const TKnotenort& K = Geo.Knoten[static_cast<std::size_t>(T.Platz - 1)];
      // The table turns the place, counted from 1, into the line of the input. If it has no entry
      // for it, the place itself is shown.
      const QString Zeile = T.Platz <= static_cast<int>(KnotenZeile.size())
                                ? QString::number(KnotenZeile[T.Platz - 1])
                                : QString::number(T.Platz);
      return tr("Knoten %1 aus Zeile %2 der Liste der Knoten, Grad %3")
          .arg(Beschriftung(K.Zeichen), Zeile)
          .arg(K.Grad);
    }
    case TTreffer::TArt::Kante: {
      const QString Zeile = T.Kante <= static_cast<int>(KantenZeile.size())
                                ? QString::number(KantenZeile[T.Kante - 1])
                                : QString::number(T.Kante);
      return tr("Kante %1 aus Zeile %2 der Liste der Kanten")
          .arg(Beschriftung(G.Kanten[T.Kante]), Zeile);
    }
    case TTreffer::TArt::Ende: {
      const TEndeort& E = Geo.Enden[static_cast<std::size_t>(T.Ende - 1)];
      return tr("%1 steht nicht in der Liste der Knoten; Grad %2")
          .arg(Beschriftung(E.Zeichen))
          .arg(E.Grad);
    }
    case TTreffer::TArt::Nichts:
      break;
  }
  return {};
}

bool TZeichenflaeche::event(QEvent* E) {
  // Qt sends this event before it tries shortcuts. Accepting it brings the key back as an ordinary
  // press, and only then does keyPressEvent carry it out.
  if (E->type() == QEvent::ShortcutOverride && Tastenbefehl(static_cast<QKeyEvent*>(E), false)) {
    E->accept();
    return true;
  }
  if (E->type() == QEvent::ToolTip) {
    auto* Hilfe = static_cast<QHelpEvent*>(E);
    const QString Text = Kurzinfo(Treffer(Logisch(QPointF(Hilfe->pos()))));
    if (Text.isEmpty()) {
      QToolTip::hideText();
      E->ignore();
    } else {
      QToolTip::showText(Hilfe->globalPos(), AlsTooltip(Text), this);
    }
    return true;
  }
  return QWidget::event(E);
}

TGraphbild::TGraphbild(QWidget* Eltern) : QWidget(Eltern) {
  setObjectName(QStringLiteral("PB_Graph"));
  setAccessibleName(tr("Bild des Graphen"));
  auto* Senkrecht = new QVBoxLayout(this);
  Senkrecht->setContentsMargins(0, 0, 0, 0);
  Senkrecht->setSpacing(6);
  Ergebnisleiste = new TErgebnisleiste(this);
  Senkrecht->addWidget(Ergebnisleiste);
  Zeichnung = new TZeichenflaeche(this);
  // The only part with a stretch: extra height goes to the picture and not to the bars or hints.
  Senkrecht->addWidget(Zeichnung, 1);
  Leistenplatz = new QVBoxLayout;
  Leistenplatz->setObjectName(QStringLiteral("Schrittleistenplatz"));
  Leistenplatz->setContentsMargins(0, 0, 0, 0);
  Senkrecht->addLayout(Leistenplatz);
  Hinweise = new QListWidget(this);
  Hinweise->setObjectName(QStringLiteral("LB_Hinweise"));
  Hinweise->setAccessibleName(tr("Hinweise zur Eingabe"));
  Hinweise->setSelectionMode(QAbstractItemView::NoSelection);
  Hinweise->setWordWrap(true);
  Hinweise->setIconSize(QSize(16, 16));
  // Leer bleibt der Platz für einen Hinweis frei: erscheint beim Tippen einer Kante Zeichen für
  // Zeichen ein Hinweis und geht wieder, springt das Bild nicht.
  QSizePolicy Platz = Hinweise->sizePolicy();
  Platz.setRetainSizeWhenHidden(true);
  Hinweise->setSizePolicy(Platz);
  Hinweise->hide();
  PasseHinweiseAn();
  Senkrecht->addWidget(Hinweise);
  Ansager = new TAnsage(this);
  Ansager->setObjectName(QStringLiteral("Hinweisansage"));
  // Once spoken, the waiting hints become the announced ones. SageNeueHinweise needs that
  // difference to know whether a hint that vanished is still to be held back or already has to be
  // forgotten.
  connect(Ansager, &TAnsage::Angesagt, this, [this] {
    Angesagt = Wartend;
    Wartend.clear();
  });
}

void TGraphbild::ZeigeEingabe(const TEingabe& E) {
  Zeichnung->SetzeGraph(E.Graph, E.KnotenZeile, E.KantenZeile);
  Hinweise->clear();
  // Das Symbol nur, wenn es Hinweise gibt: Es zu laden kostet beim Start Millisekunden.
  const QIcon Symbol =
      E.Hinweise.empty() ? QIcon() : style()->standardIcon(QStyle::SP_MessageBoxWarning);
  QStringList Jetzt;
  for (const TMeldung& M : E.Hinweise) {
    auto* Eintrag = new QListWidgetItem(Symbol, Meldungstext(M), Hinweise);
    Eintrag->setToolTip(AlsTooltip(Eintrag->text()));
    Jetzt << Eintrag->text();
  }
  // Hints are recognised by their text, so one that changes its wording counts as new and is
  // spoken again.
  SageNeueHinweise(Jetzt);
  PasseHinweiseAn();
}

void TGraphbild::PasseHinweiseAn() {
  // Mindestens eine Zeile hoch, auch leer; höchstens vier, mehr Hinweise rollen.
  int Hoehe = 2 * Hinweise->frameWidth();
  // Added up row by row, because wrapped hints differ in height.
  for (int i = 0; i < std::min(4, Hinweise->count()); ++i)
    Hoehe += Hinweise->sizeHintForRow(i);
  if (Hinweise->count() == 0) {
    // So hoch wie ein Hinweis mit Symbol: gemessen an einem, der gleich wieder geht.
    QPixmap Leer(Hinweise->iconSize());
    Leer.fill(Qt::transparent);
    Hinweise->addItem(new QListWidgetItem(QIcon(Leer), QStringLiteral("X")));
    Hoehe += Hinweise->sizeHintForRow(0);
    // takeItem hands the entry over to the caller, so it has to be deleted here.
    delete Hinweise->takeItem(0);
  }
  Hinweise->setFixedHeight(Hoehe);
  Hinweise->setVisible(Hinweise->count() > 0);
}

void TGraphbild::changeEvent(QEvent* E) {
  QWidget::changeEvent(E);
  // Größere Schrift (Vergrößerung): die Hinweise brauchen mehr Höhe.
  if (E->type() == QEvent::FontChange) PasseHinweiseAn();
}

void TGraphbild::ZeigeAblehnung(const TMeldung& Meldung, const TMeldung& Hinweis) {
  const QString Text = MitSchlusspunkt(Meldungstext(Meldung));
  Zeichnung->SetzeAblehnung(Text, Meldungstext(Hinweis));
  Hinweise->clear();
  PasseHinweiseAn();
  // The rejection takes the same way as the hints: it is spoken once, not at each key while it
  // lasts, and is dropped as soon as the input is valid again.
  SageNeueHinweise({Text});
}

// Jeder Hinweis wird einmal angesagt, wenn er erscheint; nicht bei jedem weiteren Tastendruck,
// solange er bleibt. Erst wenn das Tippen kurz ruht, damit die Ansage das Echo der Tasten nicht
// unterbricht; ist er bis dahin wieder weg, entfällt sie.
void TGraphbild::SageNeueHinweise(const QStringList& Jetzt) {
  // Three lists work together: Gezeigt is what stood there last time, Wartend is not yet spoken,
  // Angesagt has been. If A appears, it waits; if the next call still has A, Neu is empty and A
  // goes on waiting; if A is gone by then, Wartend runs empty and Verwirf cancels it. Once A is
  // spoken, Wartend is empty and further calls with A stay silent.
  QStringList Neu;
  for (const QString& H : Jetzt) {
    if (!Gezeigt.contains(H)) Neu << H;
  }
  if (!Neu.isEmpty()) {
    Wartend = Neu;
  } else {
    QStringList Bleibt;
    for (const QString& H : std::as_const(Wartend)) {
      if (Jetzt.contains(H)) Bleibt << H;
    }
    Wartend = Bleibt;
  }
  // Replaced only after the loop above has compared with the previous state.
  Gezeigt = Jetzt;
  // Ist ein angesagter Hinweis erledigt, steht er auch in der Ansage nicht mehr.
  for (const QString& H : std::as_const(Angesagt)) {
    if (!Jetzt.contains(H)) {
      Ansager->Vergiss();
      // This empties the very list the loop is running over, so the break below is required.
      Angesagt.clear();
      break;
    }
  }
  if (Wartend.isEmpty()) {
    Ansager->Verwirf();
    return;
  }
  QStringList Saetze;
  for (const QString& H : std::as_const(Wartend))
    Saetze << MitSchlusspunkt(H);
  Ansager->Sage(Wartend.size() == 1
                    ? tr("Hinweis: %1").arg(Saetze.first())
                    : tr("%1 Hinweise: %2").arg(Wartend.size()).arg(Saetze.join(QLatin1Char(' '))),
                Hinweispause);
}

void TGraphbild::ZeigeErgebnis(const TBildzustand& Z, const std::vector<TSchritt>& Schritte) {
  // Der Text eines früheren Ergebnisses gehört nicht zu diesem Bild.
  Ergebnisleiste->Leeren();
  // Kept apart from what is on display, so that ZeigeErgebnisWieder can return to it after single
  // pictures have been shown.
  Ergebnisbild = Z;
  ZeigtAnderes = false;
  TLaufbedarf Lauf;
  if (!Schritte.empty()) {
    // The result and the picture of each step are measured together, so one scene layout has room
    // for all of them while stepping. Without steps Lauf stays empty, which also removes the need
    // of an earlier run.
    std::vector<const TBildzustand*> Staende{&Z};
    for (const TSchritt& S : Schritte)
      Staende.push_back(&S.Bild);
    // Reads the graph from the drawing surface, so ZeigeEingabe has to have set it before a result
    // is shown.
    Lauf = Laufbedarf(Zeichnung->Inhalt().Graph, Staende, Kerntext);
  }
  Zeichnung->SetzeLauf(Lauf);
  Zeichnung->SetzeZustand(Z);
}

// Shows another state for a while and leaves Ergebnisbild and the space reserved for the run
// untouched.
void TGraphbild::ZeigeBild(const TBildzustand& Z) {
  ZeigtAnderes = true;
  Zeichnung->SetzeZustand(Z);
}

void TGraphbild::ZeigeErgebnisWieder() {
  ZeigtAnderes = false;
  Zeichnung->SetzeZustand(Ergebnisbild);
}

void TGraphbild::LoescheErgebnis() {
  // Asked before anything is cleared. The signal goes out only if there was something to clear, so
  // repeated calls at each change of the input stay quiet.
  const bool Hatte = !Ergebnisbild.Leer() || !Angezeigt().Leer();
  Ergebnisbild = {};
  Ergebnisleiste->Leeren();
  ZeigtAnderes = false;
  Zeichnung->SetzeLauf({});
  Zeichnung->SetzeZustand({});
  if (Hatte) emit ErgebnisGeloescht();
}

QSizeF TGraphbild::Bildgroesse() const {
  // Noch nie gezeigt: dann in der Größe der Befehlszeile.
  const QSizeF G = Zeichnung->LogischeGroesse();
  if (G.width() < 100 || G.height() < 100) return Befehlszeilengroesse;
  return G;
}

QRect TGraphbild::Knotenfeld() const {
  const TZeichnung& Z = Zeichnung->Szene();
  if (Z.Geo.Knoten.empty() && Z.Geo.Enden.empty()) return {};
  // The start values lie beyond any real place, so the first circle sets all four edges. Without
  // any circle they would remain, which is why an empty scene has already returned.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  const auto Nimm = [&](TPunkt P, double r) {
    x0 = std::min(x0, P.x - r);
    y0 = std::min(y0, P.y - r);
    x1 = std::max(x1, P.x + r);
    y1 = std::max(y1, P.y + r);
  };
  for (const TKnotenort& K : Z.Geo.Knoten)
    Nimm(K.Mitte, Z.Geo.Knotenradius);
  for (const TEndeort& E : Z.Geo.Enden)
    Nimm(E.Mitte, Z.Geo.Enderadius);
  // Die Zeichnung ist in logischen Einheiten; auf dem Schirm vergrößert.
  const double z = Zeichnung->Vergroesserung();
  // Rounds outwards, so that no rim is cut off: from 10.2 to 50.4 at a magnification of 1.5 is
  // 15.3 to 75.6 and becomes 15 to 76.
  const QRect Innen = QRectF(QPointF(x0, y0) * z, QPointF(x1, y1) * z).toAlignedRect();
  return {Zeichnung->mapToGlobal(Innen.topLeft()), Innen.size()};
}
