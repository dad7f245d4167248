/*
 * Derives readable colours from a palette: text and ground become TRgb values, MitKontrast is
 * asked for a ratio of 4.5, and the result goes back to QColor. Fokusfarbe and Gedaempft do this
 * once per call. FaerbeAnleitung does it lastingly, through an event filter on the widget that
 * applies Gedaempft again whenever the palette changes.
 */
#include "Stilfarben.h"

#include <QEvent>

#include "zeichnung/Kontrast.h"

namespace {

class TAnleitungsfarbe : public QObject {
 public:
  TAnleitungsfarbe(QWidget* W, QPalette::ColorRole S, QPalette::ColorRole G)
      : QObject(W), Schrift(S), Grund(G) {
    Setze(W);
    W->installEventFilter(this);
  }

  // False lets the widget handle the palette change itself as well.
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::PaletteChange) Setze(static_cast<QWidget*>(Objekt));
    return false;
  }

 private:
  // Ist die Farbe schon richtig, bleibt die Palette: so ruft das Setzen sich nicht selbst auf.
  void Setze(QWidget* W) const {
    QPalette P = W->palette();
    const QColor Farbe =
        Gedaempft(P.color(QPalette::Active, Schrift), P.color(QPalette::Active, Grund));
    if (P.color(QPalette::Active, QPalette::PlaceholderText) == Farbe) return;
    // Without a colour group, setColor writes the active, inactive and disabled groups alike, so
    // the check above need only look at the active one.
    P.setColor(QPalette::PlaceholderText, Farbe);
    W->setPalette(P);
  }

  QPalette::ColorRole Schrift;
  QPalette::ColorRole Grund;
};

}  // namespace

TRgb AlsRgb(const QColor& F) {
  const QColor R = F.toRgb();
  return {static_cast<std::uint8_t>(R.red()), static_cast<std::uint8_t>(R.green()),
          static_cast<std::uint8_t>(R.blue())};
}

QColor AlsFarbe(TRgb F) {
  return {F.Rot, F.Gruen, F.Blau};
}

double Kontrast(const QColor& a, const QColor& b) {
  return ::Kontrast(AlsRgb(a), AlsRgb(b));
}

QColor Fokusfarbe(const QPalette& P) {
  return AlsFarbe(MitKontrast(AlsRgb(P.color(QPalette::Active, QPalette::Highlight)),
                              AlsRgb(P.color(QPalette::Active, QPalette::WindowText)),
                              {AlsRgb(P.color(QPalette::Active, QPalette::Window)),
                               AlsRgb(P.color(QPalette::Active, QPalette::Base))},
                              4.5));
}

void FaerbeAnleitung(QWidget* W, QPalette::ColorRole Schrift, QPalette::ColorRole Grund) {
  // The widget is the filter's parent and deletes it, so no pointer is kept.
  new TAnleitungsfarbe(W, Schrift, Grund);
}

QColor Gedaempft(const QColor& Text, const QColor& Grund) {
  const TRgb T = AlsRgb(Text);
  const TRgb G = AlsRgb(Grund);
  return AlsFarbe(MitKontrast(Gemischt(T, G, 0.45), T, {G}, 4.5));
}
