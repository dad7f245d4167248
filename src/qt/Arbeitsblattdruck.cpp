/*
 * Paints worksheets with QPainter into a PDF: first the task sheets, then the solutions, with page
 * numbers running through. Layout is done in millimetres from the top left corner of the paper and
 * converted to device units just before drawing. A shared vertical position moves down as blocks
 * are drawn; a block is measured first and moved to a new page if it would cross the bottom
 * margin. The painter must be started before the first sheet and ended after the last.
 */
#include "Arbeitsblattdruck.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "Bildexport.h"
#include "Bildmaler.h"
#include "Meldungstext.h"
#include "aufzeichnung/Protokoll.h"
#include "texte/Fehler.h"

namespace {

// Maße in Millimetern, wie auf dem TeX-Blatt.
constexpr double Seitenbreite = 210;
constexpr double Seitenhoehe = 297;
constexpr double Rand = 18;
// 210 − 2 · 18 = 174 mm.
constexpr double Satzbreite = Seitenbreite - 2 * Rand;
// Das Bild in den Maßen des Kerns (Blattzeichnung), eingepasst.
constexpr double Bildbreite = BlattbildBreiteMm;
constexpr double Bildhoehe = BlattbildHoeheMm;
// In the units of the drawing, not in millimetres; Bild computes the scale between the two.
constexpr QSizeF Bildgroesse{Blattbildbreite, Blattbildhoehe};
constexpr double Papierschrift = Blattschrift;

QFont Schrift(double Punkte, bool Fett = false) {
  QFont F(QStringLiteral("Sans Serif"));
  // Lets Qt pick another sans serif font where the family name is unknown.
  F.setStyleHint(QFont::SansSerif);
  F.setPointSizeF(Punkte);
  F.setBold(Fett);
  return F;
}

// Holds the state of one PDF: the painter, the scale, the position Y and the page count. Y is in
// millimetres and marks the top of the next block. Methods that take x and y draw at that place
// and leave Y to their caller; Absatz, Titel and Tafel advance it themselves.
class TBlattmaler {
 public:
  // An inch has 25.4 mm: at 1200 dpi, Px is about 47.2.
  explicit TBlattmaler(QPdfWriter& W) : W(W), Px(W.resolution() / 25.4) {}

  bool Beginne() { return P.begin(&W); }
  void Ende() { P.end(); }

  void Blatt(const TArbeitsblatt& B) {
    NeueSeite();
    Titel(B, false);
    const QFont Normal = Schrift(10);
    P.setFont(Normal);
    const double h = Hoehe(QStringLiteral("Name:"), Normal, Satzbreite);
    // Draws a label and, 1.5 mm behind it, a line to write on. It does not move Y, so the three
    // fields stand side by side.
    const auto Feld = [&](const QString& Text, double x, double Laenge) {
      P.setFont(Normal);
      P.drawText(Mm(x, Y, 30, h), Qt::AlignLeft | Qt::AlignBottom, Text);
      // Font metrics are taken for the PDF device and come in its units, hence the division by Px.
      const double Ab = x + QFontMetricsF(Normal, &W).horizontalAdvance(Text) / Px + 1.5;
      Linie(Ab, Y + h, Ab + Laenge);
    };
    Feld(Text({KERN_TEXT("Arbeitsblatt", "Name:")}), Rand, 70);
    Feld(Text({KERN_TEXT("Arbeitsblatt", "Klasse:")}), Rand + 95, 20);
    Feld(Text({KERN_TEXT("Arbeitsblatt", "Datum:")}), Rand + 135, 30);
    Y += h + 10;
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i)
      Aufgabe(B.Aufgaben[i], i + 1);
  }

  // Starts on a page of its own, so solutions never share a page with tasks.
  void Loesungen(const TArbeitsblatt& B) {
    NeueSeite();
    Titel(B, true);
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i)
      Loesung(B.Aufgaben[i], i + 1);
  }

 private:
  QPdfWriter& W;
  QPainter P;
  double Px;  // Gerätepunkte je Millimeter
  double Y = Rand;
  // 0: no page has been started yet.
  int Seite = 0;

  static QString Text(const TMeldung& M) { return Meldungstext(M); }

  QRectF Mm(double x, double y, double b, double h) const {
    return {x * Px, y * Px, b * Px, h * Px};
  }
  void Linie(double x1, double y, double x2) {
    P.setPen(QPen(Qt::black, 0.25 * Px));
    P.drawLine(QPointF(x1 * Px, y * Px), QPointF(x2 * Px, y * Px));
  }
  // Height in millimetres of the text wrapped at Breite. The 1e7 only keeps the height from
  // limiting the measurement. Drawing must use the same font and width, or the text will not fit
  // its rectangle.
  double Hoehe(const QString& T, const QFont& F, double Breite) const {
    const QRectF R =
        QFontMetricsF(F, &W).boundingRect(QRectF(0, 0, Breite * Px, 1e7), Qt::TextWordWrap, T);
    return R.height() / Px;
  }
  // Fließtext ab Y, über die Breite umbrochen.
  void Absatz(const QString& T, const QFont& F, double x = Rand, double Breite = Satzbreite,
              double Einzug = 0) {
    const double h = Hoehe(T, F, Breite - Einzug);
    // Text may reach down to 297 − 18 = 279 mm. A paragraph is moved as a whole, not split.
    if (Y + h > Seitenhoehe - Rand) NeueSeite();
    // Set only now, because NeueSeite leaves its own small font in the painter.
    P.setFont(F);
    P.setPen(Qt::black);
    P.drawText(Mm(x + Einzug, Y, Breite - Einzug, h), Qt::TextWordWrap, T);
    Y += h;
  }

  void NeueSeite() {
    // The writer already offers the first page when painting begins; a call for it would leave an
    // empty sheet in front.
    if (Seite > 0) W.newPage();
    ++Seite;
    Y = Rand;
    const QFont F = Schrift(9);
    P.setFont(F);
    P.setPen(Qt::black);
    // The number stands inside the bottom margin, from 283 to 289 mm, where no text block reaches.
    P.drawText(Mm(Rand, Seitenhoehe - Rand + 4, Satzbreite, 6), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(Seite));
  }

  void Titel(const TArbeitsblatt& B, bool Loesung) {
    const QFont F = Schrift(16, true);
    const TBlattkopf K = Blattkopf(B, Loesung, Kerntext);
    const QString Links = AusUtf8(K.Links);
    const QString Rechts = AusUtf8(K.Rechts);
    // Left and right part share one line and one rectangle; its height follows from the left part
    // alone.
    const double h = Hoehe(Links, F, Satzbreite);
    P.setFont(F);
    P.setPen(Qt::black);
    P.drawText(Mm(Rand, Y, Satzbreite, h), Qt::AlignLeft, Links);
    P.drawText(Mm(Rand, Y, Satzbreite, h), Qt::AlignRight, Rechts);
    Y += h + 4;
  }

  // Das Bild des Kerns für das Blatt; die Tafel steht als eigene Tabelle darunter (Tafel), in
  // derselben Schrift.
  void Bild(const TBlattaufgabe& A, const TBildzustand& Z, bool MitGrad, double x, double y) {
    const TZeichnung Zeichnung = Blattzeichnung(A, Z, MitGrad, Kerntext);
    const QRectF Seite = Mm(x, y, Bildbreite, Bildhoehe);
    // The smaller ratio keeps the proportions and lets the picture fit in both directions.
    const double s =
        std::min(Seite.width() / Bildgroesse.width(), Seite.height() / Bildgroesse.height());
    // Without save and restore, later blocks would be drawn shifted and scaled as well.
    P.save();
    // Shifted before scaling, so the offset is in device units. Spare width is split to both
    // sides; the picture stays at the top.
    P.translate(Seite.x() + (Seite.width() - s * Bildgroesse.width()) / 2, Seite.y());
    P.scale(s, s);
    MaleZeichnung(P, Zeichnung, TPalette::Hell());
    P.restore();
  }

  // Eine Tabelle mit Kopfzeile und Kopfspalte; ohne Zellen zum Ausfüllen. Gibt die Höhe zurück.
  // Eine Spalte ist mindestens Zelle breit, sonst so breit wie ihr Kopf.
  double Tabelle(const QStringList& Koepfe, const QStringList& Zeilen,
                 const std::vector<QStringList>& Zellen, double x, double y, double Zelle) {
    const QFont Kopf = Schrift(9, true);
    const QFont Inhalt = Schrift(9);
    P.setPen(QPen(Qt::black, 0.25 * Px));
    const auto Z = static_cast<int>(Zeilen.size()) + 1;
    const auto S = static_cast<int>(Koepfe.size()) + 1;
    const double Hoch = 6;
    // Left edges of the columns plus the right edge of the last: n headings give n + 2 entries, so
    // Links[i + 1] exists for each column. The heading column is 8 mm wide.
    std::vector<double> Links{x, x + 8};
    for (const QString& K : Koepfe) {
      const double Breite = QFontMetricsF(Kopf, &W).horizontalAdvance(K) / Px + 2;
      // With Zelle = 19, a heading of 12 mm needs 14 and the column stays at 19; one of 20 mm
      // widens it to 22.
      Links.push_back(Links.back() + std::max(Zelle, Breite));
    }
    for (int z = 0; z < Z; ++z) {
      for (int s = 0; s < S; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const double l = Links[i];
        const double b = Links[i + 1] - l;
        const QRectF R = Mm(l, y + z * Hoch, b, Hoch);
        P.drawRect(R);
        QString T;
        if (z == 0 && s > 0) T = Koepfe[s - 1];
        if (s == 0 && z > 0) T = Zeilen[z - 1];
        // Zellen is indexed by row, then column, and may be shorter than the grid or empty; what
        // is missing stays blank. The answer spaces rely on this and pass an empty list.
        if (z > 0 && s > 0 && static_cast<std::size_t>(z - 1) < Zellen.size() &&
            s - 1 < Zellen[static_cast<std::size_t>(z - 1)].size())
          T = Zellen[static_cast<std::size_t>(z - 1)][s - 1];
        P.setFont(z == 0 || s == 0 ? Kopf : Inhalt);
        P.drawText(R, Qt::AlignCenter, T);
      }
    }
    return Z * Hoch;
  }

  // Die Tafel des Bildes als Tabelle in 9 pt: die Daten als Zeilen, dann die Tabelle mit
  // Spalten so breit wie Kopf und Inhalt, überholte Werte durchgestrichen, endgültige im Kasten.
  void Tafel(const TBildzustand& Z) {
    const QFont Normal = Schrift(Papierschrift);
    const QFont Fett = Schrift(Papierschrift, true);
    for (const TMeldung& M : Z.Daten)
      Absatz(Text(M), Normal);
    const TTabelle& T = Z.Tabelle;
    if (T.Leer()) return;
    Y += 1.5;
    // Measured in bold throughout, since a boxed value is drawn in bold and must fit too.
    const QFontMetricsF Mass(Fett, &W);
    std::vector<double> Breiten(T.Kopf.size(), 0);
    for (std::size_t s = 0; s < T.Kopf.size(); ++s)
      Breiten[s] = Mass.horizontalAdvance(Text(T.Kopf[s])) / Px;
    for (const auto& Zeile : T.Zeilen) {
      // Cells beyond the heading have no column and are left out. The extra 1.2 mm hold the box,
      // which juts out 0.6 mm on each side.
      for (std::size_t s = 0; s < Zeile.size() && s < Breiten.size(); ++s)
        Breiten[s] = std::max(Breiten[s], Mass.horizontalAdvance(Zelltext(Zeile[s])) / Px + 1.2);
    }
    double Gesamt = 0;
    // Works from the right: b first grows by 3 mm, then the new width is added. Widths 10 and 15
    // become 13 and 18, Gesamt 31.
    for (double& b : Breiten)
      Gesamt += b += 3;
    const double Hoch = 6;
    // The table stays on one page with its heading: 8 rows need 9 · 6 = 54 mm.
    if (Y + Hoch * static_cast<double>(T.Zeilen.size() + 1) > Seitenhoehe - Rand) NeueSeite();
    // Centred; a table wider than the text area starts at the left margin.
    const double Links = Rand + std::max(0.0, (Satzbreite - Gesamt) / 2);
    const auto Zelle = [&](const QString& Inhalt, TZellart Art, double x, double b, bool Dick) {
      const QRectF R = Mm(x, Y, b, Hoch);
      P.setFont(Dick || ImKasten(Art) ? Fett : Normal);
      const bool Grau = Art == TZellart::Gestrichen || Art == TZellart::Offen;
      P.setPen(Grau ? QColor(0x55, 0x55, 0x55) : QColor(Qt::black));
      // The extent of the text itself, not of the cell, so that the stroke and the box follow the
      // value.
      const QRectF Text = P.boundingRect(R, Qt::AlignLeft | Qt::AlignVCenter, Inhalt);
      P.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, Inhalt);
      // Strokes and boxes are black even where the text is grey.
      P.setPen(QPen(Qt::black, 0.3 * Px));
      if (Art == TZellart::Gestrichen) {
        P.drawLine(QPointF(Text.left() - 0.3 * Px, Text.center().y()),
                   QPointF(Text.right() + 0.3 * Px, Text.center().y()));
      } else if (ImKasten(Art)) {
        P.drawRect(Text.adjusted(-0.6 * Px, -0.2 * Px, 0.6 * Px, 0.2 * Px));
      }
    };
    double x = Links;
    for (std::size_t s = 0; s < T.Kopf.size(); ++s) {
      Zelle(Text(T.Kopf[s]), TZellart::Normal, x, Breiten[s], true);
      x += Breiten[s];
    }
    Y += Hoch;
    Linie(Links, Y, Links + Gesamt);
    for (std::size_t z = 0; z < T.Zeilen.size(); ++z) {
      // Moved in by the overhang of the box, whose left side then lies on the edge of the table.
      x = Links + 0.6;
      for (std::size_t s = 0; s < T.Zeilen[z].size() && s < Breiten.size(); ++s) {
        Zelle(Zelltext(T.Zeilen[z][s]), T.Zellart(z, s), x, Breiten[s], false);
        x += Breiten[s];
      }
      Y += Hoch;
    }
  }

  QStringList Knotennamen(const TGraph& G) const {
    QStringList N;
    // Nodes count from 1, so row i of a table, without its heading, is node i.
    for (int i = 1; i <= G.AnzKnoten; ++i)
      N << AusUtf8(Platzname(G, i));
    return N;
  }

  // Draws the empty space for the answer, from x to the right margin. Aufgabe does not use the
  // returned height but plans with Raumhoehe: whoever changes a row height here must change it
  // there too.
  double Antwortraum(const TBlattaufgabe& A, double x, double y) {
    const double Breite = Seitenbreite - Rand - x;
    const TAufgabe& Aufgabe = *AufgabeZu(*A.Analyse);
    switch (Aufgabe.Raum) {
      case TAntwortraum::Zeilen:
        // One writing line every 10 mm; the first lies 10 mm below y and leaves room to write
        // above it.
        for (int z = 1; z <= Aufgabe.Zeilen; ++z)
          Linie(x, y + 10.0 * z, x + Breite);
        return 10.0 * Aufgabe.Zeilen + 2;
      case TAntwortraum::Matrix:
        return Tabelle(Knotennamen(A.Graph), Knotennamen(A.Graph), {}, x, y + 2, 6) + 2;
      case TAntwortraum::Nachbarliste: {
        const QFont F = Schrift(10, true);
        const QStringList N = Knotennamen(A.Graph);
        // The name ends on the writing line of its row, and the line begins 8 mm to the right of
        // it.
        for (qsizetype i = 0; i < N.size(); ++i) {
          const double Zeile = y + 8.0 * static_cast<double>(i + 1);
          P.setFont(F);
          P.setPen(Qt::black);
          P.drawText(Mm(x, Zeile - 6, 10, 6), Qt::AlignLeft | Qt::AlignBottom, N[i] + ':');
          Linie(x + 8, Zeile, x + Breite);
        }
        return 8.0 * static_cast<double>(N.size()) + 2;
      }
      case TAntwortraum::Tabelle:
      case TAntwortraum::Runden: {
        const bool Runden = Aufgabe.Raum == TAntwortraum::Runden;
        QStringList Koepfe;
        // Only Runden gets a numbered column for each node; for Tabelle the loop does not run.
        for (int r = 1; Runden && r <= A.Graph.AnzKnoten; ++r)
          Koepfe << QString::number(r);
        // Entry 0 is skipped because the node names already form the first column.
        for (std::size_t s = 1; s < Aufgabe.Tabellenkopf.size(); ++s)
          Koepfe << Text(Aufgabe.Tabellenkopf[s]);
        const double Zelle = Runden ? 12 : 19;
        // Runden stehen unter dem Bild, mittig.
        const double Links =
            Runden ? Rand + (Satzbreite - 8 - Zelle * static_cast<double>(Koepfe.size())) / 2 : x;
        return Tabelle(Koepfe, Knotennamen(A.Graph), {}, Links, y + 2, Zelle) + 2;
      }
    }
    return 0;
  }

  // The height Antwortraum will need, known before drawing so that Aufgabe can decide on a page
  // break. For 5 nodes a matrix takes 6 · 6 + 4 = 40 mm.
  double Raumhoehe(const TBlattaufgabe& A) const {
    const TAufgabe& Aufgabe = *AufgabeZu(*A.Analyse);
    switch (Aufgabe.Raum) {
      case TAntwortraum::Zeilen:
        return 10.0 * Aufgabe.Zeilen + 2;
      case TAntwortraum::Nachbarliste:
        return 8.0 * A.Graph.AnzKnoten + 2;
      case TAntwortraum::Matrix:
      case TAntwortraum::Tabelle:
        return 6.0 * (A.Graph.AnzKnoten + 1) + 4;
      case TAntwortraum::Runden:
        // Here the table stands below the picture, so the picture's height is included; elsewhere
        // both stand side by side and the larger one counts.
        return Bildhoehe + 6.0 * (A.Graph.AnzKnoten + 1) + 8;
    }
    return 0;
  }

  void Aufgabe(const TBlattaufgabe& A, std::size_t Nummer) {
    const QFont F = Schrift(10);
    const QString Auftrag = QString::number(Nummer) + QStringLiteral(". ") + Text(A.Auftrag);
    const double Kopf = Hoehe(Auftrag, F, Satzbreite) + 3;
    // Must equal what is added to Y below: the text, 3 mm, the larger of picture and answer space,
    // and 8 mm to the next task.
    const double Ganz = Kopf + std::max(Bildhoehe, Raumhoehe(A)) + 8;
    // Eine Aufgabe bleibt auf einer Seite.
    if (Y + Ganz > Seitenhoehe - Rand) NeueSeite();
    Absatz(Auftrag, F);
    Y += 3;
    if (AufgabeZu(*A.Analyse)->Raum == TAntwortraum::Runden) {
      Bild(A, {}, false, Rand + (Satzbreite - Bildbreite) / 2, Y);
      Antwortraum(A, Rand, Y + Bildhoehe + 2);
    } else {
      Bild(A, {}, false, Rand, Y);
      Antwortraum(A, Rand + Bildbreite + 14, Y);
    }
    Y += std::max(Bildhoehe, Raumhoehe(A)) + 8;
  }

  void Loesung(const TBlattaufgabe& A, std::size_t Nummer) {
    const QFont F = Schrift(10, true);
    const QFont Klein = Schrift(Papierschrift);
    const QString Auftrag = QString::number(Nummer) + QStringLiteral(". ") + Text(A.Auftrag);
    // Auftrag, Herkunft und Bild bleiben beisammen; die Schritte dürfen umbrechen.
    const double Oben = Hoehe(Auftrag, F, Satzbreite) + 6 +
                        (A.Loesung.Gitter ? 6.0 * (A.Graph.AnzKnoten + 1) : Bildhoehe) + 6;
    if (Y + Oben > Seitenhoehe - Rand) NeueSeite();
    Absatz(Auftrag, F);
    const std::vector<std::string> Woher = Herkunft(A, Kerntext);
    if (!Woher.empty()) Absatz(AusUtf8(Verbunden(Woher, "; ")), Klein);
    Y += 2;
    if (A.Loesung.Gitter) {
      const TGitterinhalt& G = *A.Loesung.Gitter;
      QStringList Koepfe;
      // One list for each row. G.Zellen is read with the indices swapped, [i][j] for row j and
      // column i, while Tabelle expects the row first.
      std::vector<QStringList> Zellen(G.Sichtbar);
      for (std::size_t j = 0; j < G.Sichtbar; ++j) {
        Koepfe << AusUtf8(G.Kopf[j]);
        for (std::size_t i = 0; i < G.Sichtbar; ++i)
          Zellen[j] << Zelltext(G.Zellen[i][j]);
      }
      // 5 visible nodes give 8 + 5 · 6 = 38 mm, so the grid starts at 86 mm.
      const double Breite = 8 + 6.0 * static_cast<double>(G.Sichtbar);
      Y += Tabelle(Koepfe, Koepfe, Zellen, Rand + (Satzbreite - Breite) / 2, Y, 6) + 4;
    } else {
      Bild(A, A.Loesung.Bild, true, Rand + (Satzbreite - Bildbreite) / 2, Y);
      Y += Bildhoehe + 4;
      // May begin a new page; what follows continues from the Y it leaves.
      Tafel(A.Loesung.Bild);
      Y += 3;
    }
    // Each line is a paragraph of its own, so a page can break between two of them.
    for (const std::string& Zeile : A.Zeilen)
      Absatz(AusUtf8(Zeile), Klein, Rand, Satzbreite, 0);
    Y += 8;
  }
};

[[noreturn]] void Misslungen() {
  throw EGraphFehler(Fehlercode::KeinGeraet,
                     {KERN_TEXT("Arbeitsblatt", "Das Arbeitsblatt ließ sich nicht erzeugen")});
}

}  // namespace

// The page is set up with zero margins because the positions already contain Rand; a margin here
// would be added to it.
QByteArray ArbeitsblattPdf(const std::vector<TArbeitsblatt>& Blaetter) {
  return PdfDaten(QCoreApplication::translate("Arbeitsblatt", "Arbeitsblatt"),
                  QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter),
                  [&](QPdfWriter& Pdf) {
                    TBlattmaler M(Pdf);
                    // begin fails if the device cannot be opened. The exception leaves the
                    // callback, so no byte array is returned.
                    if (!M.Beginne()) Misslungen();
                    for (const TArbeitsblatt& B : Blaetter)
                      M.Blatt(B);
                    // A second pass: with groups A and B the order is sheet A, sheet B, solutions
                    // A, solutions B.
                    for (const TArbeitsblatt& B : Blaetter)
                      M.Loesungen(B);
                    // Ends painting while the writer still exists, which completes the PDF.
                    M.Ende();
                  });
}
