/*
 * Scales the window's content, its menu bar, the grid and the drawing area by one factor, and
 * switches a full-screen presentation on and off. Two factors are kept, one for normal work and
 * one for the presentation; Vortrag decides which of them Faktor() returns and Setze() changes and
 * stores. A change of size or mode ends in Anwenden(), which works from the program font and from
 * unscaled widget properties, so repeated calls do not add up. The constructor applies the stored
 * factor before the menu exists; ErzeugeMenue() therefore applies it again, and
 * SetzePraesentation() may switch modes only after the menu has been built.
 */
#include "Ansicht.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "Einstellungen.h"

namespace {

const QString NormalSchluessel = QStringLiteral("Ansicht/Vergroesserung");
const QString MeldungSchluessel = QStringLiteral("Ansicht/ErgebnisAlsMeldung");
const QString VortragSchluessel = QStringLiteral("Ansicht/VergroesserungPraesentation");
// Used both as the fallback for a missing setting and as the target of Normal() in the
// presentation. It should stay one of the values in Stufen(), since a stored value outside that
// list is not accepted on the next start.
constexpr double Vortragsstufe = 1.5;

// Ein gemerkter Wert nur, wenn er eine der Stufen ist; sonst der übliche.
double Gemerkt(const QString& Schluessel, double Sonst) {
  bool Zahl = false;
  const double Wert = TEinstellungen().Wert(Schluessel).toDouble(&Zahl);
  if (!Zahl) return Sonst;
  for (const double Stufe : TAnsicht::Stufen()) {
    // Returns the step from the list, not the stored number, so a rounding error from the settings
    // is not carried along. A stored 1.2500000001 gives 1.25; a stored 1.3 matches no step and
    // gives Sonst.
    if (std::abs(Stufe - Wert) < 1e-6) return Stufe;
  }
  return Sonst;
}

// Die Schrift des Programms, Faktor mal so groß; auch eine, die in Pixeln angegeben ist.
QFont Grundschrift(double Faktor) {
  QFont Schrift = QApplication::font();
  if (Schrift.pointSizeF() > 0) {
    Schrift.setPointSizeF(Schrift.pointSizeF() * Faktor);
  } else if (Schrift.pixelSize() > 0) {
    // Pixel sizes are whole numbers: 13 pixels at 1.25 are 16.25 and become 16. The lower bound of
    // 1 is there because Qt accepts no pixel size of 0.
    Schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(Schrift.pixelSize() * Faktor))));
  }
  return Schrift;
}

int Vergroessert(const QVariant& Wert, double Faktor) {
  // Rounds to the nearest pixel, halves upwards for positive values: 90 at 1.25 is 112.5 and
  // becomes 113.
  return static_cast<int>(std::lround(Wert.toDouble() * Faktor));
}

// Keeps the first occurrence and the order. The platform's standard bindings may already contain a
// key that the callers append, such as F11.
QList<QKeySequence> OhneDoppelte(const QList<QKeySequence>& Tasten) {
  QList<QKeySequence> Ergebnis;
  for (const QKeySequence& T : Tasten) {
    if (!T.isEmpty() && !Ergebnis.contains(T)) Ergebnis << T;
  }
  return Ergebnis;
}

}  // namespace

const std::vector<double>& TAnsicht::Stufen() {
  // Must stay in ascending order: Groesser() and Kleiner() search it by bisection, and Anwenden()
  // takes front() and back() as the limits.
  static const std::vector<double> Liste{0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  return Liste;
}

TAnsicht::TAnsicht(QMainWindow* F, QWidget* I, QWidget* S, TGitterhalter* G, TZeichenflaeche* Z,
                   QObject* Eltern)
    : QObject(Eltern), Fenster(F), Inhalt(I), Seite(S), Gitter(G), Flaeche(Z) {
  // Both factors have to be read before Anwenden(), which uses one of them at once.
  Normalfaktor = Gemerkt(NormalSchluessel, 1.0);
  Vortragsfaktor = Gemerkt(VortragSchluessel, Vortragsstufe);
  Anwenden();
}

bool TAnsicht::ErgebnisAlsMeldung() const {
  // Without the menu there is no action to ask, and the answer is false.
  return MI_ErgebnisAlsMeldung != nullptr && MI_ErgebnisAlsMeldung->isChecked();
}

double TAnsicht::Faktor() const {
  return Vortrag ? Vortragsfaktor : Normalfaktor;
}

// Changes only the factor of the current mode; the other keeps its value. The same condition picks
// the variable and the settings key, so the two have to stay in step.
void TAnsicht::Setze(double Neu) {
  (Vortrag ? Vortragsfaktor : Normalfaktor) = Neu;
  TEinstellungen().Setze(Vortrag ? VortragSchluessel : NormalSchluessel, Neu);
  Anwenden();
}

void TAnsicht::Groesser() {
  const auto& S = Stufen();
  // The small addition keeps the current step from being found as its own successor. From 1.0 the
  // search is for something above 1.000001 and finds 1.1; from 3.0 it reaches the end and nothing
  // changes.
  const auto Naechste = std::upper_bound(S.begin(), S.end(), Faktor() + 1e-6);
  if (Naechste != S.end()) Setze(*Naechste);
}

void TAnsicht::Kleiner() {
  const auto& S = Stufen();
  // Finds the current step itself, and the one before it is the target: from 1.25 the search stops
  // at 1.25 and 1.1 is set. At 0.8 it stops at the beginning, where there is no predecessor.
  const auto Erste = std::lower_bound(S.begin(), S.end(), Faktor() - 1e-6);
  if (Erste != S.begin()) Setze(*(Erste - 1));
}

void TAnsicht::Normal() {
  Setze(Vortrag ? Vortragsstufe : 1.0);
}

void TAnsicht::NimmAuf(QWidget* Teil) {
  // Held through a QPointer, so the part may be destroyed earlier than this object; Anwenden()
  // then skips the empty entry.
  Weitere.emplace_back(Teil);
  Vergroessere(Teil, Faktor());
}

// Die Schrift der Wurzel: alle Kinder ohne eigene Schrift folgen ihr.
void TAnsicht::Vergroessere(QWidget* Wurzel, double z) {
  Wurzel->setFont(Grundschrift(z));
  QList<QWidget*> Teile = Wurzel->findChildren<QWidget*>();
  Teile.prepend(Wurzel);
  for (QWidget* W : Teile) {
    // The widget's own factor multiplies the zoom: 1.2 at a zoom of 1.5 gives 1.8 times the
    // program font. Starting from the widget's current font instead would make it grow with each
    // call.
    if (const QVariant Eigen = W->property("Schriftfaktor"); Eigen.isValid()) {
      QFont Schrift = Grundschrift(Eigen.toDouble() * z);
      // The new font comes from the program font, so bold has to be carried over from the old one
      // before that is replaced.
      Schrift.setBold(W->font().bold());
      W->setFont(Schrift);
    }
    // Ein Menü ist ein eigenes Fenster: Die Schrift seiner Leiste erbt es nicht.
    if (qobject_cast<QMenu*>(W) != nullptr) W->setFont(Grundschrift(z));
    // The property holds the unscaled pixels and is not written back, so returning to 1.0 restores
    // the exact width.
    if (const QVariant B = W->property("Mindestbreite"); B.isValid())
      W->setMinimumWidth(Vergroessert(B, z));
    if (const QVariant B = W->property("Hoechstbreite"); B.isValid())
      W->setMaximumWidth(Vergroessert(B, z));
    if (const QVariant H = W->property("Mindesthoehe"); H.isValid())
      W->setMinimumHeight(Vergroessert(H, z));
    // Ein Gitter außerhalb des Halters: seine Zellen wachsen mit der Schrift.
    auto* Tabelle = qobject_cast<QTableView*>(W);
    if (const QVariant Z = W->property("Zellgroesse"); Z.isValid() && Tabelle != nullptr) {
      const int Zelle = Vergroessert(Z, z);
      for (QHeaderView* Kopf : {Tabelle->horizontalHeader(), Tabelle->verticalHeader()}) {
        // The minimum goes first: when cells shrink, the old minimum would hold the sections at
        // their former size.
        Kopf->setMinimumSectionSize(Zelle);
        Kopf->setDefaultSectionSize(Zelle);
        // Sections that already exist are set one by one as well, so that they agree with the
        // default for later ones.
        for (int i = 0; i < Kopf->count(); ++i)
          Kopf->resizeSection(i, Zelle);
      }
      Tabelle->updateGeometry();
    }
  }
}

void TAnsicht::Anwenden() {
  const double z = Faktor();
  Vergroessere(Inhalt, z);
  // Die Menüleiste wächst mit: Sie ist der Weg zu jedem Befehl.
  Vergroessere(Fenster->menuBar(), z);
  for (const QPointer<QWidget>& W : Weitere) {
    if (W) Vergroessere(W, z);
  }
  Gitter->SetzeVergroesserung(z);
  Flaeche->SetzeVergroesserung(z);
  // Für den Raum soll das Bild so groß werden, wie seine Fläche erlaubt.
  Flaeche->SetzeFuellen(Vortrag || z > 1 + 1e-6);
  // Größer braucht alles mehr Platz: Listen und Gitter so schmal wie nötig, den Rest bekommt
  // das Bild mit Schrittleiste, wie beim ersten Start.
  auto* Teilung = qobject_cast<QSplitter*>(Seite->parentWidget());
  // In the presentation the page is hidden and there is nothing to divide. Outside it, a division
  // the user has dragged is replaced on each call.
  if (Teilung != nullptr && !Vortrag && Teilung->count() == 2) {
    const int Gesamt = Teilung->width() - Teilung->handleWidth();
    const int Links = std::min(Seite->minimumSizeHint().width(), Gesamt);
    // With a width of 1000, a handle of 5 and a page that needs 300, the sizes are 300 and 695.
    // Before the splitter has a usable width, Gesamt may be 0 or less, and the division is left
    // alone.
    if (Gesamt > 0) Teilung->setSizes({Links, std::max(1, Gesamt - Links)});
  }
  const auto& S = Stufen();
  // The actions are still null when the constructor calls this. At 3.0 enlarging is disabled, at
  // 0.8 shrinking, matching the steps at which Groesser() and Kleiner() do nothing.
  if (MI_Groesser != nullptr) MI_Groesser->setEnabled(z < S.back() - 1e-6);
  if (MI_Kleiner != nullptr) MI_Kleiner->setEnabled(z > S.front() + 1e-6);
}

void TAnsicht::SetzePraesentation(bool An) {
  // Also ends the loop through the action: setChecked() below emits toggled, which calls this
  // method again with the value Vortrag already has.
  if (An == Vortrag) return;
  Vortrag = An;
  if (An) {
    // Remembers states such as maximized, so that leaving the presentation can bring them back.
    VorDemVortrag = Fenster->windowState();
    Seite->hide();
    Fenster->setWindowState(VorDemVortrag | Qt::WindowFullScreen);
    // In den verborgenen Listen soll niemand weitertippen.
    Flaeche->setFocus();
    // Esc belongs to the action only during the presentation; the other branch takes it away
    // again.
    MI_Praesentation->setShortcuts(OhneDoppelte(QKeySequence::keyBindings(QKeySequence::FullScreen)
                                                << QKeySequence(Qt::Key_F11)
                                                << QKeySequence(Qt::Key_Escape)));
  } else {
    Seite->show();
    // Full screen is removed even if the window was in that state before the presentation.
    Fenster->setWindowState(VorDemVortrag & ~Qt::WindowFullScreen);
    MI_Praesentation->setShortcuts(OhneDoppelte(QKeySequence::keyBindings(QKeySequence::FullScreen)
                                                << QKeySequence(Qt::Key_F11)));
  }
  // Needed when the call did not come from the action itself, so that the menu's check mark
  // follows the mode.
  if (MI_Praesentation->isChecked() != An) MI_Praesentation->setChecked(An);
  // Comes after Vortrag has changed, because Faktor() now returns the other mode's factor.
  Anwenden();
}

QMenu* TAnsicht::ErzeugeMenue(QMenuBar* Leiste, QAction* Vor) {
  auto* Menue = new QMenu(tr("&Ansicht"), Leiste);
  Menue->setObjectName(QStringLiteral("MI_Ansicht"));
  Menue->menuAction()->setObjectName(QStringLiteral("MI_Ansicht"));
  // insertMenu() places the menu in front of the action Vor.
  Leiste->insertMenu(Vor, Menue);
  const auto Neu = [&](const char* Name, const QString& Titel, const QString& Erklaerung,
                       const QList<QKeySequence>& Tasten) {
    QAction* A = Menue->addAction(Titel);
    A->setObjectName(QLatin1String(Name));
    A->setShortcuts(OhneDoppelte(Tasten));
    A->setShortcutContext(Qt::WindowShortcut);
    A->setStatusTip(Erklaerung);
    return A;
  };
  // Strg+= dazu: auf englischen Tastaturen liegt + auf derselben Taste.
  MI_Groesser = Neu("MI_Vergroessern", tr("Ver&größern"),
                    tr("Zeigt Listen, Gitter, Bild und Schritte größer, etwa für den Beamer."),
                    QKeySequence::keyBindings(QKeySequence::ZoomIn)
                        << QKeySequence(Qt::CTRL | Qt::Key_Equal));
  MI_Kleiner = Neu("MI_Verkleinern", tr("Ver&kleinern"), tr("Zeigt alles wieder kleiner."),
                   QKeySequence::keyBindings(QKeySequence::ZoomOut));
  QAction* Mitte =
      Neu("MI_Originalgroesse", tr("&Originalgröße"), tr("Zeigt alles in der üblichen Größe."),
          {QKeySequence(Qt::CTRL | Qt::Key_0)});
  Menue->addSeparator();
  MI_Praesentation =
      Neu("MI_Praesentation", tr("&Präsentation"),
          tr("Nur Bild und Schritte, groß und auf dem ganzen Bildschirm; noch einmal oder Esc "
             "beendet sie."),
          QKeySequence::keyBindings(QKeySequence::FullScreen) << QKeySequence(Qt::Key_F11));
  MI_Praesentation->setCheckable(true);
  Menue->addSeparator();
  MI_ErgebnisAlsMeldung =
      Neu("MI_ErgebnisAlsMeldung", tr("Ergebnis als &Meldung"),
          tr("Zeigt das Ergebnis eines Befehls auch in einem Meldungsfenster, nicht nur über dem "
             "Bild."),
          {});
  MI_ErgebnisAlsMeldung->setCheckable(true);
  // Set before toggled is connected, so that reading the setting does not write it straight back.
  // A missing setting reads as false.
  MI_ErgebnisAlsMeldung->setChecked(TEinstellungen().Wert(MeldungSchluessel).toBool());
  connect(MI_ErgebnisAlsMeldung, &QAction::toggled, this,
          [](bool An) { TEinstellungen().Setze(MeldungSchluessel, An); });
  connect(MI_Groesser, &QAction::triggered, this, &TAnsicht::Groesser);
  connect(MI_Kleiner, &QAction::triggered, this, &TAnsicht::Kleiner);
  connect(Mitte, &QAction::triggered, this, &TAnsicht::Normal);
  // Uses toggled rather than triggered, so a check mark set by code switches the mode too.
  connect(MI_Praesentation, &QAction::toggled, this, &TAnsicht::SetzePraesentation);
  // Repeated because the constructor's call could not yet set the enabled state of the zoom
  // actions, and so that the new menu gets the scaled font.
  Anwenden();
  return Menue;
}
