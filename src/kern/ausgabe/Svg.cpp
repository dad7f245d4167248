/*
 * Turns a drawing, given as a list of forms, into the text of one SVG document. SvgDokument writes
 * the header, root element, title and optional description, then passes the forms in list order to
 * Form, which picks the SVG element by the kind of form. The helpers append to the same string, so
 * the order of the calls is the order of the markup: Beginne leaves a tag open, attributes follow,
 * and Schliesse or the text branch ends it. SVG paints in document order, so later forms cover
 * earlier ones.
 */
#include "ausgabe/Svg.h"

#include "texte/Zahlformat.h"
#include "texte/Zeichen.h"
#include "zeichnung/Schriftmass.h"

namespace {

std::string Zahl(double Wert) {
  return Kurzzahl(Wert, 2);
}

std::string Punkt(TPunkt P) {
  return Zahl(P.x) + " " + Zahl(P.y);
}

// The value is written as it stands, so it must not contain a quote, an ampersand or a less-than
// sign. Free text needs XmlText first.
void Attribut(std::string& T, const char* Name, const std::string& Wert) {
  T += ' ';
  T += Name;
  T += "=\"";
  T += Wert;
  T += '"';
}

// Strich und Füllung, wie sie die Form nennt.
void Stil(std::string& T, const TForm& F, const TPalette& P) {
  // "none" has to be written out, because SVG fills a shape black when the attribute is absent.
  Attribut(T, "fill", F.Flaeche == TFarbe::Keine ? "none" : Hexfarbe(P(F.Flaeche)));
  // Without a stroke attribute SVG draws no outline, so returning early is enough.
  if (F.Linie == TFarbe::Keine || F.Strichbreite <= 0) return;
  Attribut(T, "stroke", Hexfarbe(P(F.Linie)));
  Attribut(T, "stroke-width", Zahl(F.Strichbreite));
  if (F.RundeEnden) {
    Attribut(T, "stroke-linecap", "round");
    Attribut(T, "stroke-linejoin", "round");
  }
  if (F.Strich > 0) Attribut(T, "stroke-dasharray", Zahl(F.Strich) + " " + Zahl(F.Luecke));
}

// Öffnet das Element mit Klasse und Kennung der Form: an ihnen erkennen die Seite und die
// Prüfungen, welche Kante oder welcher Platz es ist.
void Beginne(std::string& T, const char* Element, const TForm& F) {
  T += '<';
  T += Element;
  Attribut(T, "class", Rollenname(F.Rolle));
  // Rows and places count from 1; 0 means the form belongs to none, and the attribute is left out.
  if (F.Kante > 0) Attribut(T, "data-kante", std::to_string(F.Kante));
  if (F.Platz > 0) Attribut(T, "data-platz", std::to_string(F.Platz));
}

void Ort(std::string& T, const char* x, const char* y, TPunkt P) {
  Attribut(T, x, Zahl(P.x));
  Attribut(T, y, Zahl(P.y));
}

// Schließt ein Element ohne Inhalt mit Strich und Füllung.
void Schliesse(std::string& T, const TForm& F, const TPalette& P) {
  Stil(T, F, P);
  T += "/>\n";
}

void Form(std::string& T, const TForm& F, const TPalette& P) {
  switch (F.Art) {
    case TFormart::Kreis:
      Beginne(T, "circle", F);
      // P[0] is the centre for a circle, but the upper left corner for a rectangle and the anchor
      // point on the baseline for a text.
      Ort(T, "cx", "cy", F.P[0]);
      Attribut(T, "r", Zahl(F.Radius));
      Schliesse(T, F, P);
      return;
    case TFormart::Rechteck:
      Beginne(T, "rect", F);
      Ort(T, "x", "y", F.P[0]);
      Attribut(T, "width", Zahl(F.Breite));
      Attribut(T, "height", Zahl(F.Hoehe));
      if (F.Radius > 0) Attribut(T, "rx", Zahl(F.Radius));
      Schliesse(T, F, P);
      return;
    case TFormart::Pfad: {
      std::string d = "M";
      d += Punkt(F.P[0]);
      if (F.Kurve) {
        // A curve is one cubic Bézier: P[0] is the start, P[1] and P[2] are the control points,
        // P[3] is the end. Punktzahl is not consulted here, so all four points must be set.
        d += " C" + Punkt(F.P[1]) + " " + Punkt(F.P[2]) + " " + Punkt(F.P[3]);
      } else {
        // Starts at 1 because P[0] is already in the "M" command. Three points with Geschlossen
        // set give M, L, L, Z: a triangle.
        for (int i = 1; i < F.Punktzahl; ++i)
          d += " L" + Punkt(F.P[static_cast<std::size_t>(i)]);
      }
      if (F.Geschlossen) d += " Z";
      Beginne(T, "path", F);
      Attribut(T, "d", d);
      Schliesse(T, F, P);
      return;
    }
    case TFormart::Text:
      Beginne(T, "text", F);
      Ort(T, "x", "y", F.P[0]);
      Attribut(T, "font-size", Zahl(F.Groesse));
      if (F.Fett) Attribut(T, "font-weight", "bold");
      if (F.Anker != TAnker::Anfang)
        Attribut(T, "text-anchor", F.Anker == TAnker::Mitte ? "middle" : "end");
      // Text sets its fill directly instead of going through Stil, so Linie and Strichbreite have
      // no effect on it.
      Attribut(T, "fill", Hexfarbe(P(F.Flaeche)));
      T += '>';
      T += XmlText(F.Text);
      T += "</text>\n";
      return;
  }
}

}  // namespace

// The class can differ from the enumerator: KanteAbgelehnt becomes "kante-verworfen". Style sheets
// or tests that select by class depend on these exact strings.
const char* Rollenname(TRolle R) {
  switch (R) {
    case TRolle::Hintergrund:
      return "hintergrund";
    case TRolle::Kante:
      return "kante";
    case TRolle::KanteBetont:
      return "kante-betont";
    case TRolle::KanteBlass:
      return "kante-blass";
    case TRolle::KanteAktuell:
      return "kante-aktuell";
    case TRolle::KanteAbgelehnt:
      return "kante-verworfen";
    case TRolle::Pfeilspitze:
      return "pfeilspitze";
    case TRolle::Kantenspitze:
      return "kantenspitze";
    case TRolle::Knoten:
      return "knoten";
    case TRolle::KnotenBesucht:
      return "knoten-besucht";
    case TRolle::KnotenAktuell:
      return "knoten-aktuell";
    case TRolle::KnotenBlass:
      return "knoten-blass";
    case TRolle::KnotenVorlaeufig:
      return "knoten-vorlaeufig";
    case TRolle::KnotenFertig:
      return "knoten-fertig";
    case TRolle::KnotenGeprueft:
      return "knoten-geprueft";
    case TRolle::UngeraderRing:
      return "ungerader-ring";
    case TRolle::Knotenname:
      return "knotenname";
    case TRolle::Farbnummer:
      return "farbnummer";
    case TRolle::LosesEnde:
      return "loses-ende";
    case TRolle::Endename:
      return "endename";
    case TRolle::Grad:
      return "grad";
    case TRolle::GradUngerade:
      return "grad-ungerade";
    case TRolle::Schrittnummer:
      return "schrittnummer";
    case TRolle::Gewicht:
      return "gewicht";
    case TRolle::Unterschrift:
      return "unterschrift";
    case TRolle::Legende:
      return "legende";
    case TRolle::Tafel:
      return "tafel";
    case TRolle::Tafeltext:
      return "tafeltext";
    case TRolle::Tabellenkopf:
      return "tabellenkopf";
    case TRolle::Tabellenzeile:
      return "tabellenzeile";
    case TRolle::MarkierteZeile:
      return "markierte-zeile";
    case TRolle::Gestrichen:
      return "gestrichen";
    case TRolle::Endwert:
      return "endwert";
    case TRolle::Ablehnung:
      return "ablehnung";
    case TRolle::AblehnungHinweis:
      return "ablehnung-hinweis";
    case TRolle::Auswahl:
      return "auswahl";
  }
  // Reached only by a value outside the cases above.
  return "form";
}

std::string XmlText(std::string_view Text) {
  std::string T;
  T.reserve(Text.size());
  for (char32_t c : Codepunkte(Text)) {
    switch (c) {
      case '&':
        // "continue" moves on to the next code point of the loop, so the escaped character is not
        // appended a second time below.
        T += "&amp;";
        continue;
      case '<':
        T += "&lt;";
        continue;
      case '>':
        T += "&gt;";
        continue;
      case '"':
        T += "&quot;";
        continue;
      case '\'':
        T += "&apos;";
        continue;
      default:
        break;
    }
    // Steuerzeichen wie überall im Programm als Sinnbild; auch Tabulator und Zeilenende, die
    // XML zwar erlaubt, aber zu Leerraum macht.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
      // The condition keeps c at 0x9F or below, so the cast to one byte loses nothing.
      T += Anzeigezeichen(static_cast<char>(c));
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) {
      // Surrogates, U+FFFE, U+FFFF and values above U+10FFFF are not XML characters; a single one
      // would make the whole document ill-formed.
      T += "\uFFFD";
    } else {
      T += Utf8(c);
    }
  }
  return T;
}

std::string SvgDokument(const TZeichnung& Z, const TPalette& P, const std::string& Titel,
                        const std::string& Beschreibung) {
  std::string T;
  // A size estimate that saves reallocations: ten forms reserve 1856 bytes. Longer output still
  // grows as usual.
  T.reserve(256 + 160 * Z.Formen.size());
  T += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  T += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  Attribut(T, "width", Zahl(Z.Breite));
  Attribut(T, "height", Zahl(Z.Hoehe));
  // The viewBox repeats width and height, so one unit of the drawing is one SVG unit, and a viewer
  // can scale the picture without changing coordinates.
  Attribut(T, "viewBox", "0 0 " + Zahl(Z.Breite) + " " + Zahl(Z.Hoehe));
  // Das Textmaß des Kerns ist das von DejaVu Sans; die Sinnbilder der Steuerzeichen hat FreeSans.
  Attribut(T, "font-family", std::string(Bildschriftname) + ", FreeSans, Verdana, sans-serif");
  T += ">\n";
  T += "<title>" + XmlText(Titel) + "</title>\n";
  if (!Beschreibung.empty()) T += "<desc>" + XmlText(Beschreibung) + "</desc>\n";
  for (const TForm& F : Z.Formen)
    Form(T, F, P);
  T += "</svg>\n";
  return T;
}
