#include "Bildmaler.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "Auswahlring.h"
#include "Farbtafel.h"
#include "Meldungstext.h"
#include "Zeichen.h"

namespace {

QPointF Q(TPunkt P) {
  return {P.x, P.y};
}

QColor Farbe(TRgb F) {
  return {F.Rot, F.Gruen, F.Blau};
}

QFont Schrift(double Pixel, QFont::Weight Gewicht = QFont::Normal) {
  QFont F = QGuiApplication::font();
  F.setPixelSize(std::max(1, static_cast<int>(std::lround(Pixel))));
  F.setWeight(Gewicht);
  F.setKerning(true);
  return F;
}

// Kürzel wie NUL oder ‹85› werden kleiner, bis sie in die Scheibe passen.
QFont Passend(QFont F, const QString& Text, double Breite) {
  const double b = QFontMetricsF(F).horizontalAdvance(Text);
  if (b > Breite) F.setPixelSize(std::max(1, static_cast<int>(F.pixelSize() * Breite / b)));
  return F;
}

QColor Farbe(const TFarben& F, TRolle R) {
  switch (R) {
    case TRolle::Betont:
      return F.Betont;
    case TRolle::Aktuell:
      return F.Aktuell;
    case TRolle::Blass:
      return F.Blass;
    case TRolle::Ungerade:
      return F.Ungerade;
    case TRolle::Besucht:
      return F.Besucht;
    case TRolle::Kante:
      break;
  }
  return F.Kante;
}

QColor Linienfarbe(const TFarben& F, TKantenart A) {
  switch (A) {
    case TKantenart::Betont:
      return F.Betont;
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return F.Blass;
    case TKantenart::Aktuell:
      return F.Aktuell;
    case TKantenart::Normal:
      break;
  }
  return F.Kante;
}

QColor SchriftAuf(const TFarben& F, TKantenart A) {
  switch (A) {
    case TKantenart::Betont:
      return F.AufBetont;
    case TKantenart::Aktuell:
      return F.AufAktuell;
    case TKantenart::Normal:
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      break;
  }
  return F.Hintergrund;
}

double Linienbreite(TKantenart A, double r) {
  switch (A) {
    case TKantenart::Betont:
      return std::max(2.5, 0.15 * r);
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return std::max(1.0, 0.055 * r);
    case TKantenart::Aktuell:
      return std::max(3.0, 0.19 * r);
    case TKantenart::Normal:
      break;
  }
  return std::max(1.3, 0.075 * r);
}

QPainterPath Pfad(const TLinie& L) {
  QPainterPath Weg(Q(L.P0));
  Weg.cubicTo(Q(L.P1), Q(L.P2), Q(L.P3));
  return Weg;
}

// Die Legende nennt nur, was im Bild vorkommt.
std::vector<TLegendeneintrag> Legendeneintraege(const TBildinhalt& I) {
  const TBildzustand& Z = I.Zustand;
  const TGraph& G = I.Graph;
  const std::array<int, 256> Grad = Grade(G);
  bool Betont = false;
  bool Aktuell = false;
  bool Blass = false;
  bool Ungerade = false;
  bool Enden = false;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TKantenart A = Z.Kantenart(k);
    Betont = Betont || A == TKantenart::Betont;
    Aktuell = Aktuell || A == TKantenart::Aktuell;
    Blass = Blass || A == TKantenart::Blass;
    for (char c : {G.Kanten[k].Knoten1, G.Kanten[k].Knoten2}) {
      if (IstKnoten(G, c)) continue;
      Enden = true;
      Ungerade = Ungerade || Z.Endeart(c) == TKnotenart::Ungerade ||
                 (I.MitGrad && Grad[static_cast<unsigned char>(c)] % 2 != 0);
    }
  }
  bool Besucht = false;
  bool AktuellerKnoten = false;
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const TKnotenart A = Z.Knotenart(i);
    Ungerade = Ungerade || A == TKnotenart::Ungerade ||
               (I.MitGrad && Grad[static_cast<unsigned char>(G.Knoten[i])] % 2 != 0);
    Besucht = Besucht || A == TKnotenart::Besucht;
    AktuellerKnoten = AktuellerKnoten || A == TKnotenart::Aktuell;
  }
  std::vector<TLegendeneintrag> L;
  if (Betont) {
    const QString Name = Z.Ergebnisname.Leer() ? QCoreApplication::translate("Bild", "Ergebnis")
                                               : Meldungstext(Z.Ergebnisname);
    L.push_back({Z.Pfeile.empty() ? TMusterart::Linie : TMusterart::Pfeil, TRolle::Betont, Name});
  }
  if (Aktuell)
    L.push_back({TMusterart::Linie, TRolle::Aktuell,
                 QCoreApplication::translate("Bild", "aktueller Schritt")});
  if (Blass)
    L.push_back(
        {TMusterart::Linie, TRolle::Blass, QCoreApplication::translate("Bild", "übrige Kante")});
  if (AktuellerKnoten) {
    L.push_back({TMusterart::Knotenflaeche, TRolle::Aktuell,
                 QCoreApplication::translate("Bild", "aktueller Knoten")});
  }
  if (Besucht)
    L.push_back({TMusterart::Knotenflaeche, TRolle::Besucht,
                 QCoreApplication::translate("Bild", "besucht")});
  if (Ungerade)
    L.push_back({TMusterart::Gradmarke, TRolle::Ungerade,
                 QCoreApplication::translate("Bild", "ungerader Grad")});
  if (Enden)
    L.push_back({TMusterart::Marke, TRolle::Kante,
                 QCoreApplication::translate("Bild", "Kantenende ohne Knoten")});
  return L;
}

// Breite eines Legendeneintrags: Muster, Abstand, Text.
double Eintragsbreite(const TLegendeneintrag& E, const QFontMetricsF& M) {
  return 2.6 * M.height() + M.horizontalAdvance(E.Text);
}

// Mittig um den Punkt, ohne Textlayout: hundert Nummern je Bild kosten sonst spürbar.
void ZeichneText(QPainter& P, const QPointF& Mitte, const QString& Text, const QFont& F,
                 const QColor& Farbe) {
  P.setFont(F);
  P.setPen(Farbe);
  const QFontMetricsF M(F);
  P.drawText(QPointF(Mitte.x() - M.horizontalAdvance(Text) / 2,
                     Mitte.y() + (M.ascent() - M.descent()) / 2),
             Text);
}

// Ein rundes Schild mit Zahl, für Nummern und ungerade Grade.
void ZeichneSchild(QPainter& P, const QPointF& Mitte, const QString& Text, double Hoehe,
                   const QColor& Grund, const QColor& Schriftfarbe, const QColor& Saum) {
  const QFont F = Schrift(0.62 * Hoehe, QFont::Bold);
  const double b = std::max(Hoehe, QFontMetricsF(F).horizontalAdvance(Text) + 0.45 * Hoehe);
  // Ein Saum in der Farbe des Grundes hebt das Schild von Linien ab, die darunter laufen;
  // zwei Flächen statt eines Umrisses, das ist schneller.
  const double s = 0.08 * Hoehe;
  P.setPen(Qt::NoPen);
  P.setBrush(Saum);
  P.drawRoundedRect(
      QRectF(Mitte.x() - b / 2 - s, Mitte.y() - Hoehe / 2 - s, b + 2 * s, Hoehe + 2 * s),
      Hoehe / 2 + s, Hoehe / 2 + s);
  P.setBrush(Grund);
  P.drawRoundedRect(QRectF(Mitte.x() - b / 2, Mitte.y() - Hoehe / 2, b, Hoehe), Hoehe / 2,
                    Hoehe / 2);
  ZeichneText(P, Mitte, Text, F, Schriftfarbe);
}

void ZeichnePfeilspitze(QPainter& P, const TLinie& L, const TPfeilort& O, double r,
                        const QColor& Farbe) {
  const TPunkt M = Kurvenpunkt(L, O.t);
  TPunkt d = Kurvenrichtung(L, O.t);
  if (!O.Vorwaerts) d = {-d.x, -d.y};
  const TPunkt n{-d.y, d.x};
  const double Laenge = 0.5 * r;
  const double Breite = 0.3 * r;
  const QPointF Spitze(M.x + d.x * Laenge * 0.55, M.y + d.y * Laenge * 0.55);
  const QPointF Hinten(M.x - d.x * Laenge * 0.45, M.y - d.y * Laenge * 0.45);
  const QPointF Kerbe(M.x - d.x * Laenge * 0.25, M.y - d.y * Laenge * 0.25);
  QPainterPath Spitzenform(Spitze);
  Spitzenform.lineTo(Hinten + QPointF(n.x * Breite, n.y * Breite));
  Spitzenform.lineTo(Kerbe);
  Spitzenform.lineTo(Hinten - QPointF(n.x * Breite, n.y * Breite));
  Spitzenform.closeSubpath();
  P.setPen(Qt::NoPen);
  P.setBrush(Farbe);
  P.drawPath(Spitzenform);
}

void ZeichneMarke(QPainter& P, const QPointF& Mitte, double Radius, const QColor& Rand,
                  double Breite, const QColor& Grund) {
  QPen Stift(Rand, Breite);
  Stift.setDashPattern({3, 2});
  P.setPen(Stift);
  P.setBrush(Grund);
  P.drawEllipse(Mitte, Radius, Radius);
}

void ZeichneAblehnung(QPainter& P, const QSizeF& G, const TBildinhalt& I, const TFarben& F) {
  const double Kurz = std::min(G.width(), G.height());
  const double Breite = std::min(G.width() * 0.85, 42.0 * std::clamp(Kurz * 0.032, 13.0, 22.0));
  const QFont Haupt = Schrift(std::clamp(Kurz * 0.034, 13.0, 22.0), QFont::DemiBold);
  const QFont Neben = Schrift(std::clamp(Kurz * 0.026, 11.0, 17.0));
  const int Fluss = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  const QRectF Rahmen(0, 0, Breite, 1e6);
  const QRectF T = QFontMetricsF(Haupt).boundingRect(Rahmen, Fluss, I.Ablehnung);
  const QRectF H = I.AblehnungHinweis.isEmpty()
                       ? QRectF()
                       : QFontMetricsF(Neben).boundingRect(Rahmen, Fluss, I.AblehnungHinweis);
  const double Luft = QFontMetricsF(Haupt).height();
  const double Hoehe = T.height() + (H.isEmpty() ? 0 : H.height() + Luft / 2);
  const QPointF Oben((G.width() - Breite) / 2, (G.height() - Hoehe) / 2);
  // Ein Balken links zeigt, dass hier statt des Bildes eine Meldung steht.
  P.setPen(Qt::NoPen);
  P.setBrush(F.Aktuell);
  P.drawRect(QRectF(Oben.x() - Luft, Oben.y(), 0.25 * Luft, Hoehe));
  P.setPen(F.Text);
  P.setFont(Haupt);
  P.drawText(QRectF(Oben, QSizeF(Breite, T.height())), Fluss, I.Ablehnung);
  if (!H.isEmpty()) {
    P.setPen(F.Nebentext);
    P.setFont(Neben);
    P.drawText(QRectF(Oben + QPointF(0, T.height() + Luft / 2), QSizeF(Breite, H.height())), Fluss,
               I.AblehnungHinweis);
  }
}

void ZeichneMuster(QPainter& P, const TLegendeneintrag& E, const QRectF& Feld, const TFarben& F) {
  const QColor C = Farbe(F, E.Rolle);
  const double h = Feld.height();
  const QPointF Mitte = Feld.center();
  switch (E.Muster) {
    case TMusterart::Linie:
    case TMusterart::Pfeil: {
      const TKantenart A = E.Rolle == TRolle::Betont    ? TKantenart::Betont
                           : E.Rolle == TRolle::Aktuell ? TKantenart::Aktuell
                           : E.Rolle == TRolle::Blass   ? TKantenart::Blass
                                                        : TKantenart::Normal;
      P.setPen(QPen(C, Linienbreite(A, h), Qt::SolidLine, Qt::RoundCap));
      P.drawLine(QPointF(Feld.left(), Mitte.y()), QPointF(Feld.right(), Mitte.y()));
      if (E.Muster == TMusterart::Pfeil) {
        TLinie L;
        L.P0 = {Feld.left(), Mitte.y()};
        L.P3 = {Feld.right(), Mitte.y()};
        L.P1 = L.P0;
        L.P2 = L.P3;
        ZeichnePfeilspitze(P, L, TPfeilort{0, 0.5, true, 0}, 1.5 * h, C);
      }
      break;
    }
    case TMusterart::Knotenflaeche:
      P.setPen(QPen(F.Knotenrand, 1.2));
      P.setBrush(C);
      P.drawEllipse(Mitte, 0.6 * h, 0.6 * h);
      break;
    case TMusterart::Gradmarke:
      ZeichneSchild(P, Mitte, QStringLiteral("3"), 1.35 * h, C, F.AufUngerade, F.Hintergrund);
      break;
    case TMusterart::Marke:
      ZeichneMarke(P, Mitte, 0.6 * h, F.Text, 1.2, F.Hintergrund);
      break;
  }
}

}  // namespace

TFarben TFarben::Hell() {
  TFarben F;
  F.Hintergrund = QColor(0xFF, 0xFF, 0xFF);
  F.Text = QColor(0x1A, 0x1A, 0x1A);
  F.Nebentext = QColor(0x5C, 0x5C, 0x5C);
  F.Kante = QColor(0x40, 0x40, 0x40);
  F.Blass = QColor(0xC8, 0xC8, 0xC8);
  F.Betont = Farbe(Hellfarben::Betont);
  F.AufBetont = QColor(0xFF, 0xFF, 0xFF);
  F.Aktuell = Farbe(Hellfarben::Aktuell);
  F.AufAktuell = QColor(0xFF, 0xFF, 0xFF);
  F.Ungerade = Farbe(Hellfarben::Ungerade);
  F.AufUngerade = QColor(0x00, 0x00, 0x00);
  F.Besucht = Farbe(Hellfarben::Besucht);
  F.AufBesucht = QColor(0x00, 0x00, 0x00);
  F.Knotenflaeche = QColor(0xFF, 0xFF, 0xFF);
  F.Knotenrand = QColor(0x1A, 0x1A, 0x1A);
  F.Tafel = QColor(0xF2, 0xF2, 0xF2);
  return F;
}

TFarben TFarben::Dunkel(const QColor& Hintergrund) {
  TFarben F;
  F.Hintergrund = Hintergrund;
  F.Text = QColor(0xF0, 0xF0, 0xF0);
  F.Nebentext = QColor(0xB4, 0xB4, 0xB4);
  F.Kante = QColor(0xC8, 0xC8, 0xC8);
  F.Blass = QColor(0x5E, 0x5E, 0x5E);
  F.Betont = QColor(0x56, 0xB4, 0xE9);  // Himmelblau: auf Dunkel heller als Blau
  F.AufBetont = QColor(0x00, 0x00, 0x00);
  F.Aktuell = QColor(0xE3, 0x6C, 0x1A);
  F.AufAktuell = QColor(0x00, 0x00, 0x00);
  F.Ungerade = QColor(0xE6, 0x9F, 0x00);
  F.AufUngerade = QColor(0x00, 0x00, 0x00);
  F.Besucht = QColor(0x00, 0x9E, 0x73);
  F.AufBesucht = QColor(0x00, 0x00, 0x00);
  F.Knotenflaeche = Hintergrund.lighter(160);
  F.Knotenrand = QColor(0xF0, 0xF0, 0xF0);
  F.Tafel = Hintergrund.lighter(140);
  return F;
}

TFarben TFarben::Fuer(const QPalette& Palette) {
  const QColor Grund = Palette.color(QPalette::Base);
  return Grund.lightness() < 128 ? Dunkel(Grund) : Hell();
}

QString Beschriftung(char Zeichen) {
  return AusUtf8(Bildzeichen(Zeichen));
}

QString Beschriftung(const TKante& Kante) {
  return Beschriftung(Kante.Knoten1) + Beschriftung(Kante.Knoten2);
}

TSzene BaueSzene(const TBildinhalt& I, const QSizeF& Groesse) {
  TSzene S;
  S.Groesse = Groesse;
  const double W = std::max(1.0, Groesse.width());
  const double H = std::max(1.0, Groesse.height());
  const double Kurz = std::min(W, H);
  S.Rand = std::clamp(Kurz * 0.025, 6.0, 20.0);
  const double Grundschrift = std::clamp(H * 0.032, 12.0, 26.0);
  const double Innen = W - 2 * S.Rand;
  double Unten = H - S.Rand;

  S.Legende = Legendeneintraege(I);
  S.Legendenschrift = Schrift(std::max(11.0, 0.72 * Grundschrift));
  const QFontMetricsF LM(S.Legendenschrift);
  // Unterschrift und Legende haben immer mindestens eine Zeile Platz: so rückt das Bild nicht,
  // wenn ein Befehl sein Ergebnis einzeichnet.
  int Zeilen = 1;
  double x = 0;
  for (const TLegendeneintrag& E : S.Legende) {
    const double b = Eintragsbreite(E, LM) + 1.5 * LM.height();
    if (x > 0 && x + b > Innen) {
      ++Zeilen;
      x = 0;
    }
    x += b;
  }
  const double Legendenhoehe = Zeilen * 1.4 * LM.height();
  S.Legendenfeld = QRectF(S.Rand, Unten - Legendenhoehe, Innen, Legendenhoehe);
  Unten -= Legendenhoehe + 0.4 * S.Rand;

  S.Unterschrift = Meldungstext(I.Zustand.Unterschrift);
  S.Unterschriftschrift = Schrift(Grundschrift, QFont::DemiBold);
  double Unterschrifthoehe = QFontMetricsF(S.Unterschriftschrift).height();
  if (!S.Unterschrift.isEmpty()) {
    // Lange Wege brechen an ihren Bindestrichen um; mehr als drei Zeilen machen die Schrift
    // kleiner.
    QRectF Feld;
    for (double Pixel = Grundschrift;; Pixel -= 1) {
      S.Unterschriftschrift = Schrift(Pixel, QFont::DemiBold);
      const QFontMetricsF M(S.Unterschriftschrift);
      Feld = M.boundingRect(QRectF(0, 0, Innen, 1e6), Qt::TextWordWrap | Qt::AlignHCenter,
                            S.Unterschrift);
      if (Feld.height() <= 3.2 * M.lineSpacing() || Pixel <= 10) break;
    }
    Unterschrifthoehe = std::max(Unterschrifthoehe, Feld.height());
  }
  S.Unterschriftfeld = QRectF(S.Rand, Unten - Unterschrifthoehe, Innen, Unterschrifthoehe);
  Unten -= Unterschrifthoehe + 0.5 * S.Rand;

  double Rechts = W - S.Rand;
  if (!I.Zustand.Daten.empty()) {
    // Lange Zeilen (ein Weg durch zehn Knoten) brechen an Leerzeichen um, statt abgeschnitten
    // zu werden; Folgezeilen rücken ein.
    const double Hoechstbreite = 0.34 * W - 2 * LM.height();
    double Breite = 0;
    for (const TMeldung& M : I.Zustand.Daten) {
      const QStringList Woerter = Meldungstext(M).split(QLatin1Char(' '));
      QString Zeile;
      for (const QString& Wort : Woerter) {
        const QString Laenger = Zeile.isEmpty() ? Wort : Zeile + QLatin1Char(' ') + Wort;
        if (!Zeile.trimmed().isEmpty() && LM.horizontalAdvance(Laenger) > Hoechstbreite) {
          S.Daten << Zeile;
          Zeile = QStringLiteral("    ") + Wort;
        } else {
          Zeile = Laenger;
        }
      }
      S.Daten << Zeile;
    }
    for (const QString& Z : S.Daten)
      Breite = std::max(Breite, LM.horizontalAdvance(Z));
    Breite = std::min(0.34 * W, Breite + 2 * LM.height());
    const double Hoehe = std::min(
        Unten - S.Rand, static_cast<double>(S.Daten.size()) * LM.lineSpacing() + 1.2 * LM.height());
    S.Tafelfeld = QRectF(Rechts - Breite, S.Rand, Breite, Hoehe);
    Rechts -= Breite + S.Rand;
  }

  S.Grafik = QRectF(S.Rand, S.Rand, std::max(1.0, Rechts - S.Rand), std::max(1.0, Unten - S.Rand));
  const TRechteck F{S.Grafik.x(), S.Grafik.y(), S.Grafik.width(), S.Grafik.height()};
  S.Geo = BerechneGeometrie(I.Graph, I.Lage, F, Knotenradius(F));
  S.Pfeile = Pfeilorte(S.Geo, I.Zustand.Pfeile, 0.8 * S.Geo.Knotenradius);
  return S;
}

void ZeichneSzene(QPainter& P, const TSzene& S, const TBildinhalt& I, const TFarben& F) {
  P.save();
  P.setRenderHint(QPainter::Antialiasing);
  P.setRenderHint(QPainter::TextAntialiasing);
  P.fillRect(QRectF(QPointF(0, 0), S.Groesse), F.Hintergrund);
  if (!I.Ablehnung.isEmpty()) {
    ZeichneAblehnung(P, S.Groesse, I, F);
    P.restore();
    return;
  }
  const TGeometrie& Geo = S.Geo;
  const TBildzustand& Z = I.Zustand;
  const double r = Geo.Knotenradius;

  // Linien in Schichten: Hervorgehobenes liegt oben.
  P.setBrush(Qt::NoBrush);
  for (TKantenart Schicht :
       {TKantenart::Blass, TKantenart::Normal, TKantenart::Betont, TKantenart::Aktuell}) {
    P.setPen(QPen(Linienfarbe(F, Schicht), Linienbreite(Schicht, r), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    for (const TLinie& L : Geo.Linien) {
      if (Z.Kantenart(L.Kante) == Schicht) P.drawPath(Pfad(L));
    }
  }
  for (const TPfeilort& O : S.Pfeile) {
    const TLinie& L = Geo.Linien[O.Linie];
    ZeichnePfeilspitze(P, L, O, r, Linienfarbe(F, Z.Kantenart(L.Kante)));
  }

  // Lose Enden: gestrichelte Marken mit ihrem Zeichen.
  const QFont Markenschrift = Schrift(0.8 * r);
  for (const TEndeort& E : Geo.Enden) {
    const TKnotenart A = Z.Endeart(E.Zeichen);
    if (A == TKnotenart::Ungerade) {
      P.setPen(QPen(F.Ungerade, 0.22 * r));
      P.setBrush(Qt::NoBrush);
      P.drawEllipse(Q(E.Mitte), Geo.Enderadius + 0.14 * r, Geo.Enderadius + 0.14 * r);
    }
    ZeichneMarke(P, Q(E.Mitte), Geo.Enderadius, F.Text, std::max(1.2, 0.06 * r), F.Hintergrund);
    ZeichneText(P, Q(E.Mitte), Beschriftung(E.Zeichen),
                Passend(Markenschrift, Beschriftung(E.Zeichen), 1.6 * Geo.Enderadius), F.Text);
  }

  for (const TKnotenort& K : Geo.Knoten) {
    const TKnotenart A = Z.Knotenart(K.Platz);
    QColor Flaeche = F.Knotenflaeche;
    QColor Rand = F.Knotenrand;
    QColor Schriftfarbe = F.Text;
    switch (A) {
      case TKnotenart::Besucht:
      case TKnotenart::Vorlaeufig:
      case TKnotenart::Fertig:
        Flaeche = F.Besucht;
        Schriftfarbe = F.AufBesucht;
        break;
      case TKnotenart::Aktuell:
        Flaeche = F.Aktuell;
        Schriftfarbe = F.AufAktuell;
        break;
      case TKnotenart::Blass:
        Rand = F.Blass;
        Schriftfarbe = F.Blass;
        break;
      case TKnotenart::Ungerade:
      case TKnotenart::Normal:
        break;
    }
    if (A == TKnotenart::Ungerade) {
      // Ein Ring außen, damit der Knoten selbst lesbar bleibt.
      P.setPen(QPen(F.Ungerade, 0.24 * r));
      P.setBrush(Qt::NoBrush);
      P.drawEllipse(Q(K.Mitte), 1.16 * r, 1.16 * r);
    }
    P.setPen(QPen(Rand, std::max(1.5, 0.085 * r)));
    P.setBrush(Flaeche);
    P.drawEllipse(Q(K.Mitte), r, r);
    const QString Name = Beschriftung(K.Zeichen);
    // Die Sinnbilder der Steuerzeichen gibt es nur in gewöhnlichen Schnitten, nicht fett, und
    // sie sind in ihrer Schrift klein gezeichnet.
    const bool Sinnbild =
        !Name.isEmpty() && Name.front().unicode() >= 0x2400 && Name.front().unicode() <= 0x2426;
    ZeichneText(P, Q(K.Mitte), Name,
                Passend(Sinnbild ? Schrift(1.8 * r) : Schrift(1.0 * r, QFont::Bold), Name, 1.6 * r),
                Schriftfarbe);
  }

  if (I.MitGrad) {
    const QFont Gradschrift = Schrift(0.5 * r);
    const auto Grad = [&](TPunkt Ort, int Wert) {
      const QString Text = QString::number(Wert);
      if (Wert % 2 != 0) {
        ZeichneSchild(P, Q(Ort), Text, 0.72 * r, F.Ungerade, F.AufUngerade, F.Hintergrund);
      } else {
        ZeichneText(P, Q(Ort), Text, Gradschrift, F.Nebentext);
      }
    };
    for (const TKnotenort& K : Geo.Knoten)
      Grad(K.Gradort, K.Grad);
    for (const TEndeort& E : Geo.Enden)
      Grad(E.Gradort, E.Grad);
  }

  for (const TPfeilort& O : S.Pfeile) {
    const TLinie& L = Geo.Linien[O.Linie];
    const TKantenart A = Z.Kantenart(L.Kante);
    ZeichneSchild(P, Q(Beschriftungsort(L, O.t, 0.8 * r)), QString::number(O.Nummer), 0.84 * r,
                  Linienfarbe(F, A), SchriftAuf(F, A), F.Hintergrund);
  }

  if (!S.Unterschrift.isEmpty()) {
    P.setFont(S.Unterschriftschrift);
    P.setPen(F.Text);
    P.drawText(S.Unterschriftfeld, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
               S.Unterschrift);
  }

  if (!S.Legende.empty()) {
    const QFontMetricsF M(S.Legendenschrift);
    const double h = M.height();
    // Zeilen mittig ausrichten: erst verteilen, dann zeichnen.
    std::vector<std::vector<const TLegendeneintrag*>> Zeilen(1);
    std::vector<double> Breiten(1, 0);
    for (const TLegendeneintrag& E : S.Legende) {
      const double b = Eintragsbreite(E, M) + 1.5 * h;
      if (Breiten.back() > 0 && Breiten.back() + b > S.Legendenfeld.width()) {
        Zeilen.emplace_back();
        Breiten.push_back(0);
      }
      Zeilen.back().push_back(&E);
      Breiten.back() += b;
    }
    P.setFont(S.Legendenschrift);
    for (std::size_t z = 0; z < Zeilen.size(); ++z) {
      double x = S.Legendenfeld.center().x() - (Breiten[z] - 1.5 * h) / 2;
      const double y = S.Legendenfeld.top() + static_cast<double>(z) * 1.4 * h + 0.2 * h;
      for (const TLegendeneintrag* E : Zeilen[z]) {
        ZeichneMuster(P, *E, QRectF(x, y + 0.1 * h, 2.0 * h, 0.8 * h), F);
        P.setFont(S.Legendenschrift);
        P.setPen(F.Text);
        P.drawText(QRectF(x + 2.6 * h, y, M.horizontalAdvance(E->Text) + h, h),
                   Qt::AlignLeft | Qt::AlignVCenter, E->Text);
        x += Eintragsbreite(*E, M) + 1.5 * h;
      }
    }
  }

  if (!S.Daten.isEmpty()) {
    const QFontMetricsF M(S.Legendenschrift);
    P.setPen(QPen(F.Blass, 1));
    P.setBrush(F.Tafel);
    P.drawRoundedRect(S.Tafelfeld, 0.4 * M.height(), 0.4 * M.height());
    P.setFont(S.Legendenschrift);
    P.setPen(F.Text);
    double y = S.Tafelfeld.top() + 0.6 * M.height();
    const double Breite = S.Tafelfeld.width() - 2 * M.height();
    for (const QString& Z : S.Daten) {
      if (y + M.height() > S.Tafelfeld.bottom()) break;
      P.drawText(QRectF(S.Tafelfeld.left() + M.height(), y, Breite, M.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, M.elidedText(Z, Qt::ElideRight, Breite));
      y += M.lineSpacing();
    }
  }
  ZeichneAuswahl(P, S, I, F);
  P.restore();
}

void ZeichneBild(QPainter& P, const QSizeF& Groesse, const TBildinhalt& Inhalt, const TFarben& F) {
  ZeichneSzene(P, BaueSzene(Inhalt, Groesse), Inhalt, F);
}
