#include "Schrittleiste.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/Fliesszeile.h"
#include "qt/Meldungstext.h"
#include "qt/Stilfarben.h"
#include "qt/Zugang.h"

namespace {

// Abstand zwischen zwei Schritten beim Abspielen, langsam bis schnell.
constexpr std::array<int, 5> Intervalle{2000, 1000, 500, 250, 100};
constexpr int StandardTempo = 1;
constexpr int Sinnbildgroesse = 24;

enum class TSinnbild { Anfang, Zurueck, Abspielen, Anhalten, Vor, Ende };

QPixmap Sinnbildpixmap(TSinnbild Art, const QColor& Farbe, qreal Dichte) {
  QPixmap Bild(QSize(Sinnbildgroesse, Sinnbildgroesse) * Dichte);
  Bild.setDevicePixelRatio(Dichte);
  Bild.fill(Qt::transparent);
  QPainter Maler(&Bild);
  Maler.setRenderHint(QPainter::Antialiasing);
  Maler.setPen(Qt::NoPen);
  Maler.setBrush(Farbe);
  // Ein Dreieck der Breite 8 mit der Spitze nach rechts (Richtung +1) oder links (-1).
  const auto Dreieck = [&Maler](qreal x, int Richtung) {
    QPainterPath Pfad;
    const qreal Spitze = Richtung > 0 ? x + 8 : x;
    const qreal Fuss = Richtung > 0 ? x : x + 8;
    Pfad.moveTo(Fuss, 5);
    Pfad.lineTo(Spitze, 12);
    Pfad.lineTo(Fuss, 19);
    Pfad.closeSubpath();
    Maler.drawPath(Pfad);
  };
  const auto Balken = [&Maler](qreal x) { Maler.drawRect(QRectF(x, 5, 2.5, 14)); };
  switch (Art) {
    case TSinnbild::Anfang:
      Balken(5);
      Dreieck(8, -1);
      Dreieck(14, -1);
      break;
    case TSinnbild::Zurueck:
      Dreieck(4, -1);
      Dreieck(12, -1);
      break;
    case TSinnbild::Abspielen: {
      QPainterPath Pfad;
      Pfad.moveTo(7, 4);
      Pfad.lineTo(19, 12);
      Pfad.lineTo(7, 20);
      Pfad.closeSubpath();
      Maler.drawPath(Pfad);
      break;
    }
    case TSinnbild::Anhalten:
      Maler.drawRect(QRectF(7, 5, 3.5, 14));
      Maler.drawRect(QRectF(13.5, 5, 3.5, 14));
      break;
    case TSinnbild::Vor:
      Dreieck(4, 1);
      Dreieck(12, 1);
      break;
    case TSinnbild::Ende:
      Dreieck(2, 1);
      Dreieck(8, 1);
      Balken(16.5);
      break;
  }
  return Bild;
}

// Selbst gezeichnet in der Textfarbe der Knöpfe: gut sichtbar auch in dunklen Farbschemata und
// scharf auf hochauflösenden Bildschirmen. Gesperrt halb durchscheinend, denn nicht jedes
// Farbschema hat eine eigene Farbe für gesperrten Text.
QIcon Sinnbild(TSinnbild Art, const QPalette& Farben, qreal Dichte) {
  QIcon Ergebnis(Sinnbildpixmap(Art, Farben.color(QPalette::Active, QPalette::ButtonText), Dichte));
  QColor Gesperrt = Farben.color(QPalette::Active, QPalette::ButtonText);
  Gesperrt.setAlphaF(0.35);
  Ergebnis.addPixmap(Sinnbildpixmap(Art, Gesperrt, Dichte), QIcon::Disabled);
  return Ergebnis;
}

}  // namespace

TSchrittleiste::TSchrittleiste(QWidget* Eltern) : QWidget(Eltern) {
  RichteZugangEin();
  setObjectName(QStringLiteral("Schrittleiste"));
  setAccessibleName(tr("Schritte der Analyse"));
  setAccessibleDescription(
      tr("Pfeil links und rechts gehen einen Schritt zurück und vor, Pos1 "
         "und Ende zum ersten und letzten, die Leertaste spielt ab."));
  // Die Leiste selbst nimmt den Fokus, damit Tab sie erreicht und ihre Tasten ankommen.
  setFocusPolicy(Qt::StrongFocus);

  Ansager = new TAnsage(this);
  Ansager->setObjectName(QStringLiteral("Schrittansage"));
  SB_Anfang = Knopf(new QToolButton(this), "SB_Anfang", tr("Zum ersten Schritt"), tr("Pos1"));
  SB_Zurueck =
      Knopf(new QToolButton(this), "SB_Zurueck", tr("Einen Schritt zurück"), tr("Pfeil links"));
  // Ein Umschalter: sein Name bleibt "Abspielen", eingeschaltet heißt, es spielt.
  SB_Abspielen = new TUmschaltknopf(this);
  Knopf(SB_Abspielen, "SB_Abspielen", tr("Abspielen"), tr("Leertaste"));
  SB_Vor = Knopf(new QToolButton(this), "SB_Vor", tr("Einen Schritt vor"), tr("Pfeil rechts"));
  SB_Ende = Knopf(new QToolButton(this), "SB_Ende", tr("Zum letzten Schritt"), tr("Ende"));
  connect(SB_Anfang, &QToolButton::clicked, this, &TSchrittleiste::ZumAnfang);
  connect(SB_Zurueck, &QToolButton::clicked, this, &TSchrittleiste::Zurueck);
  connect(SB_Abspielen, &QToolButton::clicked, this, &TSchrittleiste::UmschaltenAbspielen);
  connect(SB_Vor, &QToolButton::clicked, this, &TSchrittleiste::Vor);
  connect(SB_Ende, &QToolButton::clicked, this, &TSchrittleiste::ZumEnde);

  // Der Regler zählt wie die Nummer ab 1; ein Bildschirmleser hört "Schritt 3 von 14".
  SL_Schritt = new TSprechenderRegler(Qt::Horizontal, this);
  SL_Schritt->setObjectName(QStringLiteral("SL_Schritt"));
  SL_Schritt->setAccessibleName(tr("Schritt wählen"));
  SL_Schritt->setPageStep(10);
  // Auch in einem schmalen Bild bleibt der Regler greifbar; er wächst mit der Ansicht.
  SL_Schritt->setMinimumWidth(80);
  SL_Schritt->setProperty("Mindestbreite", 80);
  SL_Schritt->installEventFilter(this);
  SL_Schritt->SetzeBedeutung({}, [this](int Stellung) {
    return Texte.isEmpty() ? tr("keine Schritte")
                           : tr("Schritt %1 von %2").arg(Stellung).arg(Anzahl());
  });
  connect(SL_Schritt, &QSlider::valueChanged, this, [this](int Stellung) { Waehle(Stellung - 1); });

  // Die Nummer ist ihr eigener Text: "Schritt 3 von 14".
  LB_Nummer = new QLabel(this);
  LB_Nummer->setObjectName(QStringLiteral("LB_Nummer"));
  LB_Nummer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  LB_Tempo = new QLabel(this);
  LB_Tempo->setObjectName(QStringLiteral("LB_Tempo"));
  // Der Wert des Reglers ist das Tempo selbst, in Schritten je Sekunde.
  SL_Tempo = new TSprechenderRegler(Qt::Horizontal, this);
  SL_Tempo->setObjectName(QStringLiteral("SL_Tempo"));
  SL_Tempo->setAccessibleName(tr("Tempo beim Abspielen"));
  SL_Tempo->SetzeBedeutung(
      [](int Stufe) {
        return 1000.0 /
               Intervalle[static_cast<std::size_t>(std::clamp(Stufe, 0, Tempostufen() - 1))];
      },
      &TSchrittleiste::Tempowortlaut);
  connect(SL_Tempo, &QAbstractSlider::actionTriggered, this, [this] { TempoVomBenutzer = true; });
  SL_Tempo->setRange(0, Tempostufen() - 1);
  SL_Tempo->setPageStep(1);
  SL_Tempo->setTickPosition(QSlider::TicksBelow);
  LB_Tempo->setBuddy(SL_Tempo);
  connect(SL_Tempo, &QSlider::valueChanged, this, &TSchrittleiste::SetzeTempo);

  // Der Satz selbst ist für Bildschirmleser der Name; Tab erreicht ihn, die Tastatur markiert
  // ihn. Knotennamen wie < oder & sind Text, kein HTML.
  LB_Schritttext = new TLesetext(this);
  LB_Schritttext->setObjectName(QStringLiteral("LB_Schritttext"));
  LB_Schritttext->setWordWrap(true);
  LB_Schritttext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FaerbeAnleitung(LB_Schritttext, QPalette::WindowText, QPalette::Window);
  Schriftgroessen();

  Zeile = new QHBoxLayout;
  Zeile->setSpacing(4);
  Reglerzeile = new QHBoxLayout;
  Tempozeile = new TFliesszeile(nullptr, 16);
  auto* Raster = new QVBoxLayout(this);
  Raster->setContentsMargins(4, 4, 4, 4);
  Raster->setSpacing(4);
  Raster->addLayout(Zeile);
  Raster->addLayout(Reglerzeile);
  Raster->addLayout(Tempozeile);
  Raster->addWidget(LB_Schritttext);
  OrdneTempo();

  connect(&Uhr, &QTimer::timeout, this, &TSchrittleiste::Weiter);
  SL_Tempo->setValue(StandardTempo);
  SetzeTempo(StandardTempo);
  Sinnbilder();
  Leeren();
}

QToolButton* TSchrittleiste::Knopf(QToolButton* K, const char* Name, const QString& Titel,
                                   const QString& Hilfe) {
  K->setObjectName(QLatin1String(Name));
  K->setText(Titel);
  K->setAccessibleName(Titel);
  K->setToolTip(tr("%1 (%2)").arg(Titel, Hilfe));
  K->setToolButtonStyle(Qt::ToolButtonIconOnly);
  K->setAutoRaise(true);
  // Die Knöpfe nehmen keinen Fokus: so heißt die Leertaste immer Abspielen/Anhalten.
  K->setFocusPolicy(Qt::NoFocus);
  return K;
}

int TSchrittleiste::Tempostufen() {
  return static_cast<int>(Intervalle.size());
}

QString TSchrittleiste::Tempowortlaut(int Stufe) {
  const int Abstand = Intervalle[static_cast<std::size_t>(std::clamp(Stufe, 0, Tempostufen() - 1))];
  if (Abstand == 1000) return tr("1 Schritt pro Sekunde");
  if (Abstand > 1000) return tr("1 Schritt in %1 Sekunden").arg(Abstand / 1000);
  return tr("%1 Schritte pro Sekunde").arg(1000 / Abstand);
}

int TSchrittleiste::Tempo() const {
  return SL_Tempo->value();
}

void TSchrittleiste::SetzeTempo(int Stufe) {
  Stufe = std::clamp(Stufe, 0, Tempostufen() - 1);
  if (SL_Tempo->value() != Stufe) SL_Tempo->setValue(Stufe);  // ruft hierher zurück
  const int Abstand = Intervalle[static_cast<std::size_t>(Stufe)];
  Uhr.setInterval(Abstand);
  const double ProSekunde = 1000.0 / Abstand;
  const QString Zahl = ProSekunde < 1 ? QStringLiteral("½") : QString::number(ProSekunde);
  LB_Tempo->setText(ProSekunde == 1 ? tr("Tempo: 1 Schritt/s")
                                    : tr("Tempo: %1 Schritte/s").arg(Zahl));
  SL_Tempo->setToolTip(LB_Tempo->text());
  // Die Beschriftung benennt den Regler für Bildschirmleser; "Schritt/s" läse sich als
  // "Schritt Schrägstrich s".
  LB_Tempo->setAccessibleName(tr("Tempo beim Abspielen"));
  if (TempoVomBenutzer) Ansager->Sage(Tempowortlaut(Stufe));
  TempoVomBenutzer = false;
}

void TSchrittleiste::Setze(const QStringList& Neu, const QStringList& NeuGesprochen) {
  Uhr.stop();
  Texte = Neu;
  Gesprochen = NeuGesprochen.size() == Neu.size() ? NeuGesprochen : Neu;
  Index = static_cast<int>(Texte.size()) - 1;
  Spielknopf();
  Auffrischen();
}

void TSchrittleiste::Setze(const std::vector<TSchritt>& Schritte) {
  QStringList Neu;
  QStringList NeuGesprochen;
  Neu.reserve(static_cast<qsizetype>(Schritte.size()));
  for (const TSchritt& S : Schritte) {
    Neu += Meldungstext(S.Text);
    NeuGesprochen += Sprechtext(S.Text);
  }
  Setze(Neu, NeuGesprochen);
}

void TSchrittleiste::Leeren() {
  Setze(QStringList());
}

QString TSchrittleiste::Ansagetext() const {
  if (Index < 0 || Index >= Anzahl()) return {};
  return tr("Schritt %1 von %2: %3").arg(Index + 1).arg(Anzahl()).arg(Gesprochen.at(Index));
}

void TSchrittleiste::SageAn(int VerzoegerungMs) {
  Ansager->Sage(Ansagetext(), VerzoegerungMs);
}

void TSchrittleiste::Waehle(int Schritt) {
  if (Texte.isEmpty()) return;
  Schritt = std::clamp(Schritt, 0, Anzahl() - 1);
  if (Schritt == Index) return;
  Index = Schritt;
  Auffrischen();
  emit SchrittGewaehlt(Index);
  SageAn();
}

void TSchrittleiste::ZumAnfang() {
  Waehle(0);
}

void TSchrittleiste::Zurueck() {
  Waehle(Index - 1);
}

void TSchrittleiste::Vor() {
  Waehle(Index + 1);
}

void TSchrittleiste::ZumEnde() {
  Waehle(Anzahl() - 1);
}

void TSchrittleiste::Abspielen() {
  if (Texte.isEmpty()) return;
  if (Index >= Anzahl() - 1) Waehle(0);
  Uhr.start();
  Spielknopf();
}

void TSchrittleiste::Anhalten() {
  Uhr.stop();
  Spielknopf();
}

void TSchrittleiste::UmschaltenAbspielen() {
  if (Spielt()) {
    Anhalten();
  } else {
    Abspielen();
  }
}

void TSchrittleiste::Weiter() {
  if (Index < Anzahl() - 1) Waehle(Index + 1);
  if (Index >= Anzahl() - 1) Anhalten();
}

bool TSchrittleiste::Gehoert(const QKeyEvent* Ereignis) const {
  if (Texte.isEmpty() || Ereignis == nullptr) return false;
  // Mit Strg, Alt oder Meta gehört die Taste anderen (Menü, Text); Umschalt stört nicht.
  if ((Ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != 0) return false;
  const int k = Ereignis->key();
  return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End ||
         k == Qt::Key_Space;
}

bool TSchrittleiste::Taste(QKeyEvent* Ereignis) {
  if (!Gehoert(Ereignis)) return false;
  switch (Ereignis->key()) {
    case Qt::Key_Left:
      Zurueck();
      break;
    case Qt::Key_Right:
      Vor();
      break;
    case Qt::Key_Home:
      ZumAnfang();
      break;
    case Qt::Key_End:
      ZumEnde();
      break;
    default:
      UmschaltenAbspielen();
      break;
  }
  return true;
}

void TSchrittleiste::BeobachteTasten(QWidget* Flaeche) {
  if (Flaeche != nullptr) Flaeche->installEventFilter(this);
}

void TSchrittleiste::keyPressEvent(QKeyEvent* Ereignis) {
  if (Taste(Ereignis)) {
    Ereignis->accept();
    return;
  }
  QWidget::keyPressEvent(Ereignis);
}

bool TSchrittleiste::eventFilter(QObject* Objekt, QEvent* Ereignis) {
  if (Ereignis->type() == QEvent::ShortcutOverride) {
    // Ein Kürzel auf derselben Taste verdrängt die Leiste nicht.
    if (Gehoert(static_cast<QKeyEvent*>(Ereignis))) Ereignis->accept();
  } else if (Ereignis->type() == QEvent::KeyPress) {
    if (Taste(static_cast<QKeyEvent*>(Ereignis))) return true;
  }
  return QWidget::eventFilter(Objekt, Ereignis);
}

void TSchrittleiste::changeEvent(QEvent* Ereignis) {
  // Andere Oberfläche (hell, dunkel): die Sinnbilder der Knöpfe neu zeichnen.
  if (Ereignis->type() == QEvent::StyleChange || Ereignis->type() == QEvent::PaletteChange)
    Sinnbilder();
  // Größere Schrift (Vergrößerung für den Beamer): Text, Breiten und Sinnbilder wachsen mit.
  if (Ereignis->type() == QEvent::FontChange) {
    Schriftgroessen();
    Sinnbilder();
  }
  QWidget::changeEvent(Ereignis);
}

void TSchrittleiste::resizeEvent(QResizeEvent* Ereignis) {
  QWidget::resizeEvent(Ereignis);
  OrdneTempo();
}

void TSchrittleiste::OrdneTempo() {
  // Passt die Zeile nicht (große Schrift, schmales Fenster), rückt erst das Tempo eine Zeile
  // tiefer, dann auch die Nummer, zuletzt der Regler unter die Knöpfe, statt dass sie sich
  // überdecken oder abgeschnitten werden; die Zeile von Nummer und Tempo bricht selbst um.
  if (Zeile == nullptr) return;
  const std::array<QToolButton*, 5> Knoepfe{
      SB_Anfang, SB_Zurueck, static_cast<QToolButton*>(SB_Abspielen), SB_Vor, SB_Ende};
  int Vorn = 8 + 4 * static_cast<int>(Knoepfe.size());
  for (QToolButton* K : Knoepfe)
    Vorn += K->sizeHint().width();
  const auto Mindestbreite = [](const QWidget* W) {
    return std::max(W->minimumWidth(), W->minimumSizeHint().width());
  };
  const int Regler = 8 + Mindestbreite(SL_Schritt);
  const int Nummer = 4 + Mindestbreite(LB_Nummer);
  const int Breite = width();
  const bool ReglerUnten = Breite < Vorn + Regler;
  if (!ReglerUnten) Vorn += Regler;
  const bool NummerUnten = Breite < Vorn + Nummer;
  const int Tempo = LB_Tempo->sizeHint().width() + 4 + SL_Tempo->sizeHint().width();
  const bool TempoUnten = NummerUnten || Breite < Vorn + Nummer + 16 + Tempo;
  const int Anordnung = (ReglerUnten ? 1 : 0) + (NummerUnten ? 2 : 0) + (TempoUnten ? 4 : 0);
  if (Anordnung == Angeordnet) return;
  Angeordnet = Anordnung;
  for (QLayout* L : {static_cast<QLayout*>(Zeile), static_cast<QLayout*>(Reglerzeile),
                     static_cast<QLayout*>(Tempozeile)}) {
    while (QLayoutItem* Teil = L->takeAt(0))
      delete Teil;  // nur der Eintrag oder das Paar des Tempos; die Teile selbst bleiben
  }
  for (QToolButton* K : Knoepfe)
    Zeile->addWidget(K);
  Zeile->addSpacing(8);
  (ReglerUnten ? Reglerzeile : Zeile)->addWidget(SL_Schritt, 1);
  if (NummerUnten) Tempozeile->addWidget(LB_Nummer);
  if (!NummerUnten) Zeile->addWidget(LB_Nummer);
  // Beschriftung und Regler des Tempos bleiben beisammen, wohin sie auch rücken.
  auto* Tempopaar = new QHBoxLayout;
  Tempopaar->setSpacing(4);
  Tempopaar->addWidget(LB_Tempo);
  Tempopaar->addWidget(SL_Tempo);
  if (TempoUnten) Tempozeile->NimmZusammen(Tempopaar);
  if (!TempoUnten) {
    Zeile->addSpacing(16);
    Zeile->addLayout(Tempopaar);
  }
  if (ReglerUnten && !NummerUnten) Zeile->addStretch(1);
}

void TSchrittleiste::Schriftgroessen() {
  // Etwas größer als die übrige Schrift: der Satz ist das, was die Klasse am Beamer liest.
  QFont Schrift = font();
  Schrift.setPointSizeF(Schrift.pointSizeF() * 1.2);
  LB_Schritttext->setFont(Schrift);
  LB_Schritttext->setMinimumHeight(2 * LB_Schritttext->fontMetrics().lineSpacing());
  // Breit genug für die längste Nummer, damit der Regler nicht springt.
  LB_Nummer->setMinimumWidth(
      LB_Nummer->fontMetrics().horizontalAdvance(tr("Schritt %1 von %2").arg(8888).arg(8888)));
  LB_Tempo->setMinimumWidth(
      LB_Tempo->fontMetrics().horizontalAdvance(tr("Tempo: %1 Schritte/s").arg(10)));
  SL_Tempo->setMaximumWidth(std::max(120, 8 * LB_Tempo->fontMetrics().averageCharWidth()));
  OrdneTempo();
}

// Alle Sinnbilder in der Textfarbe und Dichte, die jetzt gelten; beim Schritt bleiben sie. Mit
// größerer Schrift als der des Programms werden sie größer, in voller Auflösung gezeichnet.
void TSchrittleiste::Sinnbilder() {
  const QPalette& Farbe = palette();
  const double Grund = QApplication::font().pointSizeF();
  const double Groesser = Grund > 0 ? std::max(1.0, font().pointSizeF() / Grund) : 1.0;
  const int Seite = static_cast<int>(std::lround(Sinnbildgroesse * Groesser));
  for (QToolButton* K :
       {SB_Anfang, SB_Zurueck, static_cast<QToolButton*>(SB_Abspielen), SB_Vor, SB_Ende})
    K->setIconSize(QSize(Seite, Seite));
  Sinnbilddichte = devicePixelRatioF();
  const qreal Dichte = Sinnbilddichte * Seite / Sinnbildgroesse;
  SB_Anfang->setIcon(Sinnbild(TSinnbild::Anfang, Farbe, Dichte));
  SB_Zurueck->setIcon(Sinnbild(TSinnbild::Zurueck, Farbe, Dichte));
  SB_Vor->setIcon(Sinnbild(TSinnbild::Vor, Farbe, Dichte));
  SB_Ende->setIcon(Sinnbild(TSinnbild::Ende, Farbe, Dichte));
  Spielsinnbild = Sinnbild(TSinnbild::Abspielen, Farbe, Dichte);
  Haltsinnbild = Sinnbild(TSinnbild::Anhalten, Farbe, Dichte);
  Spielknopf();
}

// Der Knopf Abspielen zeigt, was er als Nächstes tut.
void TSchrittleiste::Spielknopf() {
  const bool Spielend = Spielt();
  SB_Abspielen->setIcon(Spielend ? Haltsinnbild : Spielsinnbild);
  // Der Tooltip sagt, was ein Klick tut; Bildschirmleser hören "Abspielen, gedrückt".
  const QString Spieltitel = Spielend ? tr("Anhalten") : tr("Abspielen");
  SB_Abspielen->setText(Spieltitel);
  SB_Abspielen->setToolTip(tr("%1 (%2)").arg(Spieltitel, tr("Leertaste")));
  SB_Abspielen->setChecked(Spielend);
}

void TSchrittleiste::Auffrischen() {
  // Qt 6.4 meldet einem Widget keine neue Dichte (anderer Bildschirm); der nächste Schritt
  // bemerkt sie und zeichnet die Sinnbilder dann neu.
  if (devicePixelRatioF() != Sinnbilddichte) Sinnbilder();
  const bool Da = !Texte.isEmpty();
  SB_Anfang->setEnabled(Da && Index > 0);
  SB_Zurueck->setEnabled(Da && Index > 0);
  SB_Vor->setEnabled(Da && Index < Anzahl() - 1);
  SB_Ende->setEnabled(Da && Index < Anzahl() - 1);
  SB_Abspielen->setEnabled(Da);
  SL_Schritt->setEnabled(Da);
  {
    const QSignalBlocker Still(SL_Schritt);
    SL_Schritt->setRange(1, std::max(1, Anzahl()));
    SL_Schritt->setValue(std::max(0, Index) + 1);
  }
  if (!Da) {
    LB_Nummer->clear();
    LB_Schritttext->setText(
        tr("Keine Schritte. Nach einem Befehl aus den Menüs lassen sich "
           "seine Schritte hier einzeln durchgehen."));
    LB_Schritttext->setForegroundRole(QPalette::PlaceholderText);
    return;
  }
  LB_Schritttext->setForegroundRole(QPalette::WindowText);
  LB_Nummer->setText(tr("Schritt %1 von %2").arg(Index + 1).arg(Anzahl()));
  LB_Schritttext->setText(Texte.at(Index));
}
