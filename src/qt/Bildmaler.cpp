/*
 * Carries a TBildinhalt to a QPainter in two stages. BaueZeichnung passes content, size and
 * language settings to the overload that takes TZeichenangaben and gets back a list of shapes;
 * MaleZeichnung then turns each shape into painter calls. Colours stay symbolic in the shapes
 * until a palette resolves them, so one drawing can be painted light or dark. Text is placed by
 * Textbreite instead of Qt's own measure, which is why Bildschrift fixes the font settings.
 */
#include "Bildmaler.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Meldungstext.h"
#include "Sprache.h"
#include "zeichnung/Auswahlring.h"
#include "zeichnung/Schriftmass.h"

namespace {

QPointF Q(TPunkt P) {
  return {P.x, P.y};
}

QPen Stift(const TForm& F, const TPalette& Farben) {
  // A width of 0 has to be caught here, because QPen would take it as a hairline one pixel wide,
  // not as no line.
  if (F.Linie == TFarbe::Keine || F.Strichbreite <= 0) return Qt::NoPen;
  QPen S(Farbe(Farben, F.Linie), F.Strichbreite);
  S.setJoinStyle(Qt::RoundJoin);
  S.setCapStyle(F.RundeEnden ? Qt::RoundCap : Qt::FlatCap);
  // Qt misst Striche in Vielfachen der Breite, der Kern in Bildpunkten.
  if (F.Strich > 0) S.setDashPattern({F.Strich / F.Strichbreite, F.Luecke / F.Strichbreite});
  return S;
}

// Schriften je Größe und Schnitt, für einen Malvorgang.
class TSchriften {
 public:
  const QFont& Schrift(int Pixel, bool Fett) {
    // One lookup both finds and inserts. Only a new entry is still a default font and gets filled;
    // the returned reference stays valid, as a map does not move its entries.
    auto [Ort, Neu] = Vorrat.try_emplace({Pixel, Fett});
    if (Neu) Ort->second = Bildschrift(Pixel, Fett);
    return Ort->second;
  }

 private:
  std::map<std::pair<int, bool>, QFont> Vorrat;
};

void MaleText(QPainter& P, const TForm& F, const TPalette& Farben, TSchriften& Schriften) {
  if (F.Text.empty() || F.Groesse <= 0) return;
  const QString Text = AusUtf8(F.Text);
  // Der Anker nach dem Textmaß des Kerns, damit alle Darsteller gleich setzen.
  const double b = Textbreite(F.Text, F.Groesse, F.Fett);
  // P[0] is the anchor on the baseline. With a text width of 40 and x = 100, the text starts at 80
  // when centred and at 60 when it ends there.
  double x = F.P[0].x;
  if (F.Anker == TAnker::Mitte) x -= b / 2;
  if (F.Anker == TAnker::Ende) x -= b;
  // A size of 10.4 is set as 10 pixels and stretched by 1.04; 12.05 becomes 12, and its factor of
  // 1.004 is close enough to draw directly. Sizes that round to 0 use 1 pixel and shrink.
  const int Pixel = std::max(1, static_cast<int>(std::lround(F.Groesse)));
  P.setFont(Schriften.Schrift(Pixel, F.Fett));
  P.setPen(Farbe(Farben, F.Flaeche));
  const double Faktor = F.Groesse / Pixel;
  if (std::fabs(Faktor - 1) < 0.01) {
    P.drawText(QPointF(x, F.P[0].y), Text);
    return;
  }
  // Bruchteile einer Pixelgröße kennt QFont nicht; der Rest geht in die Abbildung.
  P.save();
  // Move first, then scale: the other way round the position would be scaled as well.
  P.translate(x, F.P[0].y);
  P.scale(Faktor, Faktor);
  P.drawText(QPointF(0, 0), Text);
  P.restore();
}

}  // namespace

TPalette PaletteFuer(const QPalette& Palette) {
  const QColor Grund = Palette.color(QPalette::Base);
  return TPalette::Fuer({static_cast<std::uint8_t>(Grund.red()),
                         static_cast<std::uint8_t>(Grund.green()),
                         static_cast<std::uint8_t>(Grund.blue())});
}

QColor Farbe(const TPalette& Palette, TFarbe F) {
  const TRgb C = Palette(F);
  return {C.Rot, C.Gruen, C.Blau};
}

QFont Bildschrift(int Pixel, bool Fett) {
  QFont F(QString::fromLatin1(Bildschriftname));
  // Qt accepts only pixel sizes above zero.
  F.setPixelSize(std::max(1, Pixel));
  F.setBold(Fett);
  // Without kerning a character is equally wide beside any neighbour, so widths can be added up
  // one by one.
  F.setKerning(false);
  // Ohne Hinting sind die Breiten die der Schriftdatei, wie das Textmaß des Kerns sie kennt.
  F.setHintingPreference(QFont::PreferNoHinting);
  return F;
}

QString Beschriftung(char Zeichen) {
  return AusUtf8(Bildzeichen(Zeichen));
}

QString Beschriftung(const TKante& Kante) {
  return Beschriftung(Kante.Knoten1) + Beschriftung(Kante.Knoten2);
}

TZeichnung BaueZeichnung(const TBildinhalt& I, const QSizeF& Groesse, const TLaufbedarf* Lauf,
                         double Knotenradius, double Vergroesserung, double Mindestschrift,
                         const TRechteck& Ausschnitt) {
  TZeichenangaben A;
  A.Breite = Groesse.width();
  A.Hoehe = Groesse.height();
  A.MitGrad = I.MitGrad;
  A.Dezimaltrenner = Dezimaltrenner();
  A.Text = Kerntext;
  A.Ablehnung = I.Ablehnung.toStdString();
  A.AblehnungHinweis = I.AblehnungHinweis.toStdString();
  A.Lauf = Lauf;
  A.Knotenradius = Knotenradius;
  A.Vergroesserung = Vergroesserung;
  A.Mindestschrift = Mindestschrift;
  A.Ausschnitt = Ausschnitt;
  TZeichnung Z = ::BaueZeichnung(I.Graph, I.Zustand, I.Lage, A);
  HaengeAuswahlringAn(Z, I.Auswahl);
  return Z;
}

void MaleZeichnung(QPainter& P, const TZeichnung& Z, const TPalette& Farben) {
  P.save();
  P.setRenderHint(QPainter::Antialiasing);
  P.setRenderHint(QPainter::TextAntialiasing);
  TSchriften Schriften;
  // Painted in list order, so a later shape covers an earlier one.
  for (const TForm& F : Z.Formen) {
    // Text sets its own pen and font and skips the switch; the Text case there only completes the
    // enum.
    if (F.Art == TFormart::Text) {
      MaleText(P, F, Farben, Schriften);
      continue;
    }
    P.setPen(Stift(F, Farben));
    P.setBrush(F.Flaeche == TFarbe::Keine ? QBrush(Qt::NoBrush) : QBrush(Farbe(Farben, F.Flaeche)));
    switch (F.Art) {
      case TFormart::Kreis:
        P.drawEllipse(Q(F.P[0]), F.Radius, F.Radius);
        break;
      case TFormart::Rechteck: {
        const QRectF R(Q(F.P[0]), QSizeF(F.Breite, F.Hoehe));
        if (F.Radius > 0) {
          P.drawRoundedRect(R, F.Radius, F.Radius);
        } else {
          P.drawRect(R);
        }
        break;
      }
      case TFormart::Pfad: {
        // A curve uses exactly four points: start, two control points and end. The brush is taken
        // away because Qt would otherwise fill the area between the arc and its chord.
        if (F.Kurve) {
          QPainterPath Weg(Q(F.P[0]));
          Weg.cubicTo(Q(F.P[1]), Q(F.P[2]), Q(F.P[3]));
          P.setBrush(Qt::NoBrush);
          P.drawPath(Weg);
        } else if (F.Punktzahl == 2 && !F.Geschlossen) {
          P.drawLine(Q(F.P[0]), Q(F.P[1]));
        } else {
          QPainterPath Weg(Q(F.P[0]));
          for (int i = 1; i < F.Punktzahl; ++i)
            Weg.lineTo(Q(F.P[static_cast<std::size_t>(i)]));
          // Closing the path instead of repeating the first point also gives that corner a proper
          // line join.
          if (F.Geschlossen) Weg.closeSubpath();
          P.drawPath(Weg);
        }
        break;
      }
      case TFormart::Text:
        break;
    }
  }
  P.restore();
}

void ZeichneBild(QPainter& P, const QSizeF& Groesse, const TBildinhalt& Inhalt,
                 const TPalette& Farben) {
  MaleZeichnung(P, BaueZeichnung(Inhalt, Groesse), Farben);
}
