/*
 * Turns a TBildinhalt into PNG, SVG, PDF or TeX bytes and puts them into a file, or paints the
 * picture on a printer. The file name's ending picks the format, Bilddaten builds the bytes in
 * memory, and SchreibeAusgaben gets them only when they are complete. PNG, PDF and printer share
 * ZeichneBild, SVG starts from the same kind of drawing, and TeX is built from graph, layout and
 * state directly. The first three and SVG use the light palette, whatever the window shows.
 * Failures travel as exceptions.
 */
#include "Bildexport.h"

#include "qt/Schrittausgabe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Anzeige.h"
#include "Meldungstext.h"
#include "Pfad.h"
#include "Pngschreiber.h"
#include "Sprache.h"
#include "Text.h"
#include "ausgabe/Svg.h"
#include "ausgabe/Tikz.h"
#include "dateien/Ausgabedateien.h"
#include "dateien/Graphdatei.h"
#include "texte/Fehler.h"

namespace {

// Being noreturn, it can close Bilddaten, which has no result to give for a value outside the
// enum.
[[noreturn]] void Misslungen() {
  throw EGraphFehler(Fehlercode::KeinGeraet,
                     TMeldung{KERN_TEXT("Bildexport", "Das Bild ließ sich nicht erzeugen"), {}});
}

QByteArray Png(const TBildinhalt& I, const QSizeF& G) {
  QByteArray Daten = AlsPng(Rasterbild(I, G));
  if (Daten.isEmpty()) Misslungen();
  return Daten;
}

// Der Text schreibt der Kern, wie ihn auch die Seite im Browser schreibt.
QByteArray Svg(const TBildinhalt& I, const QSizeF& G) {
  const TZeichnung Z = BaueZeichnung(I, G);
  const std::string T =
      SvgDokument(Z, TPalette::Hell(),
                  QCoreApplication::translate("Bildexport", "Graph").toStdString(), Z.Unterschrift);
  return {T.data(), static_cast<qsizetype>(T.size())};
}

// Das Bild auf einer Seite wie MaleSeite, als PDF im Speicher.
QByteArray Seitenpdf(const QString& Titel, const QPageLayout& Layout, const TBildinhalt& I,
                     const QSizeF& G) {
  return PdfDaten(Titel, Layout, [&](QPdfWriter& Pdf) {
    QPainter P;
    if (!P.begin(&Pdf)) Misslungen();
    // The painter's origin is the corner inside the margins, so only the size of this rectangle is
    // used and MaleSeite starts at 0, 0.
    const QRect Seite = Pdf.pageLayout().paintRectPixels(Pdf.resolution());
    MaleSeite(P, QRectF(0, 0, Seite.width(), Seite.height()), I, G);
    // Ending the painter completes the document; PdfDaten hands out its bytes right after this
    // callback.
    P.end();
  });
}

// The drawing area decides how the A4 sheet lies: 1000 × 625 gives landscape, and so does a
// square.
QByteArray Pdf(const TBildinhalt& I, const QSizeF& G) {
  return Seitenpdf(
      QCoreApplication::translate("Bildexport", "Graph"),
      QPageLayout(QPageSize(QPageSize::A4),
                  G.width() >= G.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                  QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter),
      I, G);
}

QByteArray Tex(const TBildinhalt& I, const QSizeF& G) {
  TTikzAngaben A;
  A.Unterschrift = Meldungstext(I.Zustand.Unterschrift).toStdString();
  A.MitGrad = I.MitGrad;
  A.MitLegende = true;  // wie im Bild; im Dokument leicht zu löschen
  A.Dezimaltrenner = Dezimaltrenner();
  A.Text = Kerntext;
  A.Breite = 14;
  // The height follows the proportions of the drawing area within limits: 1000 × 625 gives 14 ·
  // 0.625 = 8.75, while 1000 × 500 would give 7 and is raised to 8.
  A.Hoehe = std::clamp(14 * G.height() / std::max(1.0, G.width()), 8.0, 14.0);
  const std::string T = TikzDokument(I.Graph, I.Lage, I.Zustand, A);
  return {T.data(), static_cast<qsizetype>(T.size())};
}

}  // namespace

std::optional<TBildformat> BildformatNachName(const QString& Dateiname) {
  // Only the part after the last dot counts: "a.b.PNG" gives "png", and a name without a dot gives
  // an empty ending and so no format.
  const QString Endung = QFileInfo(Dateiname).suffix().toLower();
  if (Endung == QLatin1String("png")) return TBildformat::Png;
  if (Endung == QLatin1String("svg")) return TBildformat::Svg;
  if (Endung == QLatin1String("pdf")) return TBildformat::Pdf;
  if (Endung == QLatin1String("tex")) return TBildformat::Tex;
  return std::nullopt;
}

QImage Rasterbild(const TBildinhalt& I, const QSizeF& G, int MinBreite) {
  // Für den Beamer mindestens MinBreite Pixel; feiner, nicht größer gezeichnet.
  const double Faktor = std::max(1.0, MinBreite / std::max(1.0, G.width()));
  // An area of 800 × 600 has factor 2 and becomes 1600 × 1200 pixels; one 2000 wide keeps factor
  // 1. Rounding up keeps a fractional last row or column.
  QImage Bild(QSize(static_cast<int>(std::ceil(G.width() * Faktor)),
                    static_cast<int>(std::ceil(G.height() * Faktor))),
              QImage::Format_RGB32);  // deckend: das Bild malt seinen Hintergrund ganz
  if (Bild.isNull()) Misslungen();
  // From here the painter counts in logical pixels: at factor 2, x = 800 lands on pixel 1600, so
  // ZeichneBild can be given G unscaled.
  Bild.setDevicePixelRatio(Faktor);
  // 96 dpi mal Faktor: so druckt es in der Größe des Schirms.
  const int ProMeter = static_cast<int>(std::lround(96 / 0.0254 * Faktor));
  Bild.setDotsPerMeterX(ProMeter);
  Bild.setDotsPerMeterY(ProMeter);
  QPainter P(&Bild);
  ZeichneBild(P, G, I, TPalette::Hell());
  P.end();
  return Bild;
}

QByteArray Bilddaten(TBildformat Format, const TBildinhalt& I, const QSizeF& G) {
  switch (Format) {
    case TBildformat::Png:
      return Png(I, G);
    case TBildformat::Svg:
      return Svg(I, G);
    case TBildformat::Pdf:
      return Pdf(I, G);
    case TBildformat::Tex:
      return Tex(I, G);
  }
  Misslungen();
}

TBildformat PruefeEndung(const QString& Dateiname) {
  const std::optional<TBildformat> Format = BildformatNachName(Dateiname);
  if (Format) return *Format;
  // The parameter hides the function of the same name, hence the :: in the call below.
  throw EGraphFehler(Fehlercode::UngueltigerName,
                     TMeldung{KERN_TEXT("Bildexport",
                                        "»%1« hat keine Endung, die ein Bild bestimmt; möglich "
                                        "sind .png, .svg, .pdf und .tex"),
                              {PfadAnzeige(::Dateiname(Dateiname)).toStdString()}});
}

void SchreibeBild(const QString& Dateiname, const QString& Graphdatei, const TBildinhalt& I,
                  const QSizeF& G) {
  const TBildformat Format = PruefeEndung(Dateiname);
  const QByteArray Daten = Bilddaten(Format, I, G);
  // QByteArray::toStdString copies the bytes unchanged, zeros included, so binary formats pass
  // through whole.
  SchreibeAusgaben({{AlsPfad(Dateiname), Daten.toStdString()}}, AlsPfad(Dateiname),
                   {AlsPfad(Graphdatei)});
}

void MaleSeite(QPainter& P, const QRectF& Seite, const TBildinhalt& I, const QSizeF& G) {
  // The smaller ratio wins, so the picture fits both ways: 1000 × 625 on a page of 6000 × 4000
  // gives min(6, 6.4) = 6 and is painted 6000 × 3750. Both sides of G must be above zero, as they
  // are divisors.
  const double s = std::min(Seite.width() / G.width(), Seite.height() / G.height());
  P.save();
  P.translate(Seite.x() + (Seite.width() - s * G.width()) / 2, Seite.y());
  P.scale(s, s);
  ZeichneBild(P, G, I, TPalette::Hell());
  P.restore();
}

QByteArray PdfDaten(const QString& Titel, const QPageLayout& Seite,
                    const std::function<void(QPdfWriter&)>& Male) {
  QByteArray Daten;
  // Buffer and writer refer to what is declared before them, so this order must stay: the writer
  // is destroyed first, the bytes last.
  QBuffer Puffer(&Daten);
  Puffer.open(QIODevice::WriteOnly);
  QPdfWriter Pdf(&Puffer);
  Pdf.setTitle(Titel);
  Pdf.setCreator(QStringLiteral("Graphen"));
  Pdf.setResolution(600);
  Pdf.setPageLayout(Seite);
  // Male must have ended its painter when it returns, since Daten is handed out next.
  Male(Pdf);
  return Daten;
}

void DruckeBild(QPrinter& Drucker, const TBildinhalt& I, const QSizeF& G) {
  QPainter P;
  if (!P.begin(&Drucker)) Misslungen();
  const QRectF Seite = Drucker.pageRect(QPrinter::DevicePixel);
  MaleSeite(P, QRectF(0, 0, Seite.width(), Seite.height()), I, G);
  P.end();
}

void DruckeInDatei(const QPrinter& Drucker, const QString& Graphdatei, const TBildinhalt& I,
                   const QSizeF& G) {
  // The printer lends only its file name, title and page layout. No painter is opened on it, so it
  // writes nothing itself.
  const QString Datei = Drucker.outputFileName();
  SchreibeAusgaben(
      {{AlsPfad(Datei), Seitenpdf(Drucker.docName(), Drucker.pageLayout(), I, G).toStdString()}},
      AlsPfad(Datei), {AlsPfad(Graphdatei)});
}

void PruefeAnderesZiel(const QString& Bild, const QString& Graphdatei) {
  PruefeAusgabeziele({AlsPfad(Bild)}, AlsPfad(Bild), {AlsPfad(Graphdatei)});
}

int ExportiereAusBefehlszeile(const QString& Bild, const QString& Graphdatei, const TAnalyse* Zeige,
                              const TKnotenangabe& Knoten) {
  return FuehreInBefehlszeileAus([&] {
    // Eine falsche Endung meldet sich, bevor die Graphdatei gelesen wird.
    PruefeEndung(Bild);
    PruefeAnderesZiel(Bild, Graphdatei);
    TBildinhalt I;
    // Mit der gespeicherten Lage, wie das Fenster die Datei zeigt.
    TGraphdatei Datei = LadeInBefehlszeile(Graphdatei);
    // The graph must be in place before the analysis below, which runs on I.Graph and supplies
    // only the state.
    I.Graph = Datei.Graph;
    I.Lage = std::move(Datei.Lage);
    if (Zeige != nullptr) {
      I.Zustand = Analysiere(I.Graph, *Zeige, AufrufAus(I.Graph, *Zeige, Knoten)).Bild;
    }
    SchreibeBild(Bild, Graphdatei, I, Befehlszeilengroesse);
    return 0;
  });
}
