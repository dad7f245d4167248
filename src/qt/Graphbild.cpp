#include "Graphbild.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "Anordnung.h"
#include "Anzeige.h"
#include "Bildbearbeitung.h"
#include "Bildexport.h"
#include "Meldungstext.h"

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
  return Name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Tooltips immer als Text: ein Zitat wie »<b>« machte Qt sonst zu Auszeichnung. pre bricht
// nicht um, wie ein gewöhnlicher Tooltip.
QString AlsTooltip(const QString& Text) {
  return QStringLiteral("<p style=\"white-space:pre\">") + Text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace

TZeichenflaeche::TZeichenflaeche(QWidget* Eltern) : QWidget(Eltern) {
  setObjectName(QStringLiteral("Zeichenflaeche"));
  setAccessibleName(tr("Bild des Graphen"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TZeichenflaeche::sizeHint() const {
  return {720, 540};
}

QSize TZeichenflaeche::minimumSizeHint() const {
  return {260, 200};
}

QSizeF TZeichenflaeche::LogischeGroesse() const {
  return QSizeF(size()) / Faktor;
}

const TZeichnung& TZeichenflaeche::Szene() const {
  if (!Zwischen) Zwischen = BaueZeichnung(Bild, LogischeGroesse(), Lauf.Leer() ? nullptr : &Lauf);
  return *Zwischen;
}

void TZeichenflaeche::SetzeVergroesserung(double Neu) {
  if (Neu <= 0 || Neu == Faktor) return;
  Faktor = Neu;
  Geaendert();
}

void TZeichenflaeche::SetzeLauf(const TLaufbedarf& Neu) {
  Lauf = Neu;
  Geaendert();
}

void TZeichenflaeche::Geaendert() {
  Zwischen.reset();
  QString Beschreibung;
  if (!Bild.Ablehnung.isEmpty()) {
    Beschreibung = Bild.Ablehnung;
  } else {
    // Ohne Mehrzahl im Satz: "1 Kanten" läse sich falsch.
    Beschreibung = tr("Knoten: %1, Kanten: %2").arg(Bild.Graph.AnzKnoten).arg(Bild.Graph.AnzKanten);
    const QString Unterschrift = Meldungstext(Bild.Zustand.Unterschrift);
    if (!Unterschrift.isEmpty()) Beschreibung += QStringLiteral(". ") + Unterschrift;
  }
  setAccessibleDescription(Beschreibung);
  update();
}

void TZeichenflaeche::SetzeGraph(const TGraph& G, std::vector<int> Knoten,
                                 std::vector<int> Kanten) {
  Bild.Graph = G;
  Bild.Ablehnung.clear();
  Bild.AblehnungHinweis.clear();
  Bild.Lage.Abgleichen(G);
  KnotenZeile = std::move(Knoten);
  KantenZeile = std::move(Kanten);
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
  Zug = TZiehen::Nichts;
  Geaendert();
}

void TZeichenflaeche::SetzeZustand(const TBildzustand& Z) {
  Bild.Zustand = Z;
  Geaendert();
}

void TZeichenflaeche::SetzeLage(const TLage& Lage) {
  Bild.Lage = Lage;
  Bild.Lage.Abgleichen(Bild.Graph);
  Geaendert();
}

void TZeichenflaeche::SetzeMitGrad(bool Mit) {
  Bild.MitGrad = Mit;
  Geaendert();
}

void TZeichenflaeche::resizeEvent(QResizeEvent* E) {
  Zwischen.reset();
  QWidget::resizeEvent(E);
}

TTreffer TZeichenflaeche::Treffer(const QPointF& Ort) const {
  if (!Bild.Ablehnung.isEmpty()) return {};
  const TGeometrie& Geo = Szene().Geo;
  return Treffe(Geo, Punkt(Ort), std::max(5.0, 0.22 * Geo.Knotenradius));
}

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
  if (Bild.Ablehnung.isEmpty() && G.AnzKnoten == 0 && G.AnzKanten == 0) {
    QFont Schrift = font();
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
    if (const auto Ziel = Endpunkt(Treffer(Mausort))) {
      const double r = Ziel->Platz > 0 ? S.Geo.Knotenradius : S.Geo.Enderadius;
      P.setPen(QPen(Farbe(F, TFarbe::Betont), 0.2 * S.Geo.Knotenradius));
      P.setBrush(Qt::NoBrush);
      P.drawEllipse(Q(S.Geo.Ort(*Ziel)), 1.2 * r, 1.2 * r);
    }
  }
  if (hasFocus()) {
    P.resetTransform();
    P.setPen(QPen(palette().color(QPalette::Highlight), 2));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* E) {
  Druckort = Logisch(E->position());
  Mausort = Druckort;
  Bewegt = false;
  RechtsGedrueckt = E->button() == Qt::RightButton;
  Zug = TZiehen::Nichts;
  const TTreffer T = Treffer(Druckort);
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
    ZugGeometrie = Szene().Geo;
    ZugVorher = Bild.Lage;
    Griff = Druckort - Q(ZugGeometrie.Knoten[static_cast<std::size_t>(T.Platz - 1)].Mitte);
    setCursor(Qt::ClosedHandCursor);
  }
  E->accept();
}

void TZeichenflaeche::mouseMoveEvent(QMouseEvent* E) {
  Mausort = Logisch(E->position());
  if (Zug != TZiehen::Nichts &&
      Abstand(Mausort, Druckort) * Faktor >= QApplication::startDragDistance()) {
    Bewegt = true;
  }
  if (Zug == TZiehen::Knoten && Bewegt) {
    const TPunkt Ziel = ZugGeometrie.InDerFlaeche(Punkt(Mausort - Griff));
    Bild.Lage.Setze(ZugPlatz, Bild.Graph.Knoten[ZugPlatz], ZugGeometrie.AlsKreiseinheit(Ziel));
    Geaendert();
    return;
  }
  if (Zug == TZiehen::Kante) {
    update();
    return;
  }
  setCursor(Treffer(Mausort).Art == TTreffer::TArt::Knoten ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent* E) {
  const TZiehen War = Zug;
  const bool Gezogen = Bewegt;
  Zug = TZiehen::Nichts;
  Bewegt = false;
  unsetCursor();
  update();
  if (War == TZiehen::Kante && Gezogen) {
    if (const auto Ziel = Endpunkt(Treffer(Logisch(E->position())))) {
      emit KanteGewuenscht(ZugAnfang, *Ziel);
    }
    return;
  }
  if (War == TZiehen::Knoten && Gezogen) emit LageGeaendert(ZugVorher);
  // Ein Klick ohne Ziehen wählt den Knoten: links als Start, mit Umschalt als Ziel.
  if (E->button() == Qt::LeftButton && !Gezogen &&
      (War == TZiehen::Knoten || War == TZiehen::Kante)) {
    const TTreffer T = Treffer(Logisch(E->position()));
    if (T.Art == TTreffer::TArt::Knoten) emit KnotenGewaehlt(T.Platz, War == TZiehen::Kante);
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
  if (Treffer(Ort).Art != TTreffer::TArt::Nichts) return;
  emit KnotenGewuenscht(Szene().Geo.AlsKreiseinheit(Punkt(Ort)));
}

void TZeichenflaeche::contextMenuEvent(QContextMenuEvent* E) {
  // Mit der Maus öffnet das Loslassen der rechten Taste das Menü (siehe oben).
  if (E->reason() == QContextMenuEvent::Mouse) {
    E->accept();
    return;
  }
  const QPoint Innen = mapFromGlobal(QCursor::pos());
  const QPoint Stelle = rect().contains(Innen) ? Innen : rect().center();
  ZeigeKontextmenue(Logisch(QPointF(Stelle)), mapToGlobal(Stelle));
}

void TZeichenflaeche::ZeigeKontextmenue(const QPointF& Ort, const QPoint& Global) {
  QMenu* Menue = BaueKontextmenue(Ort, this);
  Menue->setAttribute(Qt::WA_DeleteOnClose);
  Menue->popup(Global);
}

QMenu* TZeichenflaeche::BaueKontextmenue(const QPointF& Ort, QWidget* Eltern) {
  auto* M = new QMenu(Eltern);
  M->setObjectName(QStringLiteral("MI_Bildmenue"));
  const auto Neu = [&](const char* Name, const QString& Titel) {
    QAction* A = M->addAction(Titel);
    A->setObjectName(QLatin1String(Name));
    return A;
  };
  const TTreffer T = Treffer(Ort);
  const TGraph& G = Bild.Graph;
  const bool Gueltig = Bild.Ablehnung.isEmpty();
  if (T.Art == TTreffer::TArt::Knoten) {
    const int Platz = T.Platz;
    const char c = G.Knoten[Platz];
    const QString Name = FuerMenue(Beschriftung(c));
    connect(Neu("MI_KnotenEntfernen", tr("Knoten %1 &entfernen").arg(Name)), &QAction::triggered,
            this, [this, Platz] { emit KnotenEntfernenGewuenscht(Platz, false); });
    QAction* Beide =
        Neu("MI_KnotenMitKantenEntfernen", tr("Knoten %1 mit seinen &Kanten entfernen").arg(Name));
    Beide->setEnabled(!KantenDesPlatzes(G, Platz).empty());
    connect(Beide, &QAction::triggered, this,
            [this, Platz] { emit KnotenEntfernenGewuenscht(Platz, true); });
    M->addSeparator();
  } else if (T.Art == TTreffer::TArt::Kante) {
    const int k = T.Kante;
    const QString Name = FuerMenue(Beschriftung(G.Kanten[k]));
    const QString Zeile =
        k <= static_cast<int>(KantenZeile.size()) ? QString::number(KantenZeile[k - 1]) : QString();
    connect(Neu("MI_KanteEntfernen", Zeile.isEmpty()
                                         ? tr("Kante %1 ent&fernen").arg(Name)
                                         : tr("Kante %1 ent&fernen (Zeile %2)").arg(Name, Zeile)),
            &QAction::triggered, this, [this, k] { emit KanteEntfernenGewuenscht(k); });
    M->addSeparator();
  } else if (T.Art == TTreffer::TArt::Nichts && Gueltig) {
    const TPunkt Kreisort = Szene().Geo.AlsKreiseinheit(Punkt(Ort));
    connect(Neu("MI_KnotenHinzufuegen", tr("Knoten &hier hinzufügen")), &QAction::triggered, this,
            [this, Kreisort] { emit KnotenGewuenscht(Kreisort); });
    M->addSeparator();
  }
  QAction* Schoener = Neu("MI_SchoenerAnordnen", tr("&Schöner anordnen"));
  Schoener->setEnabled(Gueltig && G.AnzKnoten >= 3);
  connect(Schoener, &QAction::triggered, this, [this] {
    const TLage Vorher = Bild.Lage;
    Bild.Lage = SchoenerAnordnen(Bild.Graph, Bild.Lage);
    Geaendert();
    emit LageGeaendert(Vorher);
  });
  QAction* Zurueck = Neu("MI_AnordnungZuruecksetzen", tr("Anordnung &zurücksetzen"));
  Zurueck->setEnabled(!Bild.Lage.Leer());
  connect(Zurueck, &QAction::triggered, this, [this] {
    const TLage Vorher = Bild.Lage;
    Bild.Lage = {};
    Geaendert();
    emit LageGeaendert(Vorher);
  });
  M->addSeparator();
  QAction* Grad = Neu("MI_GradAnzeigen", tr("&Grad anzeigen"));
  Grad->setCheckable(true);
  Grad->setChecked(Bild.MitGrad);
  connect(Grad, &QAction::toggled, this, &TZeichenflaeche::SetzeMitGrad);
  QAction* Kopieren = Neu("MI_BildKopieren", tr("Bild k&opieren"));
  Kopieren->setEnabled(Gueltig);
  connect(Kopieren, &QAction::triggered, this, &TZeichenflaeche::KopiereBild);
  return M;
}

void TZeichenflaeche::KopiereBild() const {
  QGuiApplication::clipboard()->setImage(Rasterbild(Bild, LogischeGroesse()));
}

QString TZeichenflaeche::Kurzinfo(const TTreffer& T) const {
  const TGraph& G = Bild.Graph;
  const TGeometrie& Geo = Szene().Geo;
  switch (T.Art) {
    case TTreffer::TArt::Knoten: {
      const TKnotenort& K = Geo.Knoten[static_cast<std::size_t>(T.Platz - 1)];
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
  Zeichnung = new TZeichenflaeche(this);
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
  Hinweise->hide();
  Senkrecht->addWidget(Hinweise);
}

void TGraphbild::ZeigeEingabe(const TEingabe& E) {
  Zeichnung->SetzeGraph(E.Graph, E.KnotenZeile, E.KantenZeile);
  Hinweise->clear();
  const QIcon Symbol = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (const TMeldung& M : E.Hinweise) {
    auto* Eintrag = new QListWidgetItem(Symbol, Meldungstext(M), Hinweise);
    Eintrag->setToolTip(AlsTooltip(Eintrag->text()));
  }
  PasseHinweiseAn();
}

void TGraphbild::PasseHinweiseAn() {
  // Höchstens vier Zeilen hoch; mehr Hinweise rollen.
  int Hoehe = 2 * Hinweise->frameWidth();
  for (int i = 0; i < std::min(4, Hinweise->count()); ++i)
    Hoehe += Hinweise->sizeHintForRow(i);
  Hinweise->setFixedHeight(Hoehe);
  Hinweise->setVisible(Hinweise->count() > 0);
}

void TGraphbild::changeEvent(QEvent* E) {
  QWidget::changeEvent(E);
  // Größere Schrift (Vergrößerung): die Hinweise brauchen mehr Höhe.
  if (E->type() == QEvent::FontChange) PasseHinweiseAn();
}

void TGraphbild::ZeigeAblehnung(const TMeldung& Meldung, const TMeldung& Hinweis) {
  Zeichnung->SetzeAblehnung(MitSchlusspunkt(Meldungstext(Meldung)), Meldungstext(Hinweis));
  Hinweise->clear();
  Hinweise->hide();
}

void TGraphbild::ZeigeErgebnis(const TBildzustand& Z, const std::vector<TSchritt>& Schritte) {
  Ergebnisbild = Z;
  ZeigtAnderes = false;
  TLaufbedarf Lauf;
  if (!Schritte.empty()) {
    std::vector<const TBildzustand*> Staende{&Z};
    for (const TSchritt& S : Schritte)
      Staende.push_back(&S.Bild);
    Lauf = Laufbedarf(Zeichnung->Inhalt().Graph, Staende, Uebersetzer());
  }
  Zeichnung->SetzeLauf(Lauf);
  Zeichnung->SetzeZustand(Z);
}

void TGraphbild::ZeigeBild(const TBildzustand& Z) {
  ZeigtAnderes = true;
  Zeichnung->SetzeZustand(Z);
}

void TGraphbild::ZeigeErgebnisWieder() {
  ZeigtAnderes = false;
  Zeichnung->SetzeZustand(Ergebnisbild);
}

void TGraphbild::LoescheErgebnis() {
  const bool Hatte = !Ergebnisbild.Leer() || !Angezeigt().Leer();
  Ergebnisbild = {};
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
  const QRect Innen = QRectF(QPointF(x0, y0) * z, QPointF(x1, y1) * z).toAlignedRect();
  return {Zeichnung->mapToGlobal(Innen.topLeft()), Innen.size()};
}
