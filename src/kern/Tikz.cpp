/*
 * Turns a laid-out graph into a complete LaTeX document with one tikzpicture, and single
 * characters or UTF-8 text into TeX. TikzDokument computes the geometry once and appends to one
 * string: preamble and styles, then nodes and free ends, then edges, then degrees and caption if
 * wanted. Edges refer to nodes by name, so the nodes have to come first. The style names from
 * Kantenstil and Knotenstil must match the definitions in the preamble, and the names from Name
 * must match the labels of the nodes. Labels and caption pass through TexCodepunkt, coordinates
 * through Zahl and angles through Winkelzahl.
 */
#include "Tikz.h"

#include <charconv>
#include <vector>

#include "Farbtafel.h"
#include "Zeichen.h"

namespace {

constexpr double TikzKnotenradius = 0.4;  // cm

// Zahlen immer mit Punkt, gleich welches Gebietsschema das Programm gesetzt hat.
std::string Zahl(double Wert) {
  char Puffer[32];
  // Whatever would round to zero becomes 0 first; otherwise -0.003 would be written as -0.00.
  if (Wert > -0.005 && Wert < 0.005) Wert = 0;
  const auto [Ende, Fehler] =
      std::to_chars(Puffer, Puffer + sizeof Puffer, Wert, std::chars_format::fixed, 2);
  // to_chars reports an error when the digits do not fit into the 32 characters; the result is
  // then "0".
  return Fehler == std::errc() ? std::string(Puffer, Ende) : std::string("0");
}

// Like Zahl but with one decimal, so the limit for zero is half of that last digit: 12.34 gives
// 12.3 and -0.04 gives 0.0.
std::string Winkelzahl(double Wert) {
  char Puffer[32];
  if (Wert > -0.05 && Wert < 0.05) Wert = 0;
  const auto [Ende, Fehler] =
      std::to_chars(Puffer, Puffer + sizeof Puffer, Wert, std::chars_format::fixed, 1);
  return Fehler == std::errc() ? std::string(Puffer, Ende) : std::string("0");
}

// Steuerzeichen, geschütztes Leerzeichen und weiche Trennung als ihr übliches Kürzel.
std::string Steuerkuerzel(char32_t c) {
  // The index is the code itself, so the order of the 32 entries must not change: code 9 gives HT.
  static constexpr const char* Kuerzel[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                            "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                            "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                            "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  if (c < 0x20) return Kuerzel[c];
  if (c == 0x7F) return "DEL";
  // The one caller lets through only codes below 0x20, 0x7F, 0xA0 and 0xAD, so what is left here
  // is the soft hyphen.
  return c == 0xA0 ? "NBSP" : "SHY";
}

// Ein Codepunkt als TeX; Leerzeichen je nach Stelle sichtbar oder nicht.
std::string TexCodepunkt(char32_t c, bool LeerzeichenSichtbar) {
  switch (c) {
    case ' ':
      return LeerzeichenSichtbar ? "\\textvisiblespace{}" : " ";
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
      return std::string("\\") + static_cast<char>(c);
    case '~':
      return "\\textasciitilde{}";
    case '^':
      return "\\textasciicircum{}";
    case '\\':
      return "\\textbackslash{}";
    // Die Schrift T1 bildet aus -- , << >> ,, `` '' Ligaturen; {} trennt sie.
    case '-':
    case '<':
    case '>':
    case ',':
    case '`':
    case '\'':
      // Two hyphens become -{}-{} and stay two hyphens.
      return std::string(1, static_cast<char>(c)) + "{}";
    default:
      break;
  }
  // Steuerzeichen und Unsichtbares als Kürzel: die Sinnbilder des Bildes kennt pdflatex nicht.
  if (c < 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD) {
    return "{\\scriptsize " + Steuerkuerzel(c) + "}";
  }
  // The result goes into the TeX text as it is, without another pass through the escapes above.
  if (c >= 0x80 && c <= 0x9F) return Anzeigezeichen(static_cast<char>(c));
  // Die Sinnbilder aus Anzeigetext werden wieder zu ihren Zeichen.
  if (c >= 0x2400 && c <= 0x241F) return TexCodepunkt(c - 0x2400, true);
  // The calls to itself end after one step: 0x2409 becomes 9, and the branch for control
  // characters answers with HT.
  if (c == 0x2421) return TexCodepunkt(0x7F, true);
  // The symbol for a space stays visible even where LeerzeichenSichtbar is false, since it was
  // already a symbol in the text.
  if (c == 0x2423) return "\\textvisiblespace{}";
  if (c < 0x80) return {static_cast<char>(c)};
  // Die Nummern doppelter Namen (A₂) in Unterschriften und Tafeln.
  if (c >= 0x2080 && c <= 0x2089) {
    // 0x2082 gives \textsubscript{2}.
    return "\\textsubscript{" + std::string(1, static_cast<char>('0' + (c - 0x2080))) + "}";
  }
  // Latin-1 und die Satzzeichen, die T1 und inputenc kennen; alles andere als Code.
  constexpr char32_t Bekannt[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C,
                                  0x201D, 0x201E, 0x2026, 0x2039, 0x203A};
  // Everything below 0xA1 and the soft hyphen have already returned, so this condition now covers
  // just the printable part of Latin-1.
  bool Darstellbar = c <= 0xFF;
  for (char32_t b : Bekannt)
    Darstellbar = Darstellbar || c == b;
  if (Darstellbar) return Utf8(c);
  return "\\texttt{[" + Codepunkt(c) + "]}";
}

// Zerlegt UTF-8; ungültige Bytes gelten als Latin-1.
std::vector<char32_t> Codepunkte(std::string_view Text) {
  std::vector<char32_t> C;
  for (std::size_t i = 0; i < Text.size();) {
    const auto b = static_cast<unsigned char>(Text[i]);
    int Folge = 0;
    // A byte below 0x80 is already its own value; for a lead byte the mask below keeps only the
    // payload bits.
    char32_t Wert = b;
    if (b >= 0xF0 && b < 0xF8) {
      Folge = 3;
      Wert = b & 0x07;
    } else if (b >= 0xE0 && b < 0xF0) {
      Folge = 2;
      Wert = b & 0x0F;
    } else if (b >= 0xC0 && b < 0xE0) {
      Folge = 1;
      Wert = b & 0x1F;
    }
    // A continuation byte without a lead byte, or a byte from 0xF8 on, has no Folge and is
    // therefore invalid.
    bool Gueltig = b < 0x80 || Folge > 0;
    for (int f = 1; Gueltig && f <= Folge; ++f) {
      const std::size_t j = i + static_cast<std::size_t>(f);
      // The length is checked before the byte is read, so a sequence cut off at the end of the
      // text becomes invalid instead of reading past it.
      Gueltig = j < Text.size() && (static_cast<unsigned char>(Text[j]) & 0xC0) == 0x80;
      // Each following byte adds six bits: C3 A4 gives 0x03, then 0x03 * 64 + 0x24 = 0xE4.
      if (Gueltig) Wert = (Wert << 6) | (static_cast<unsigned char>(Text[j]) & 0x3F);
    }
    // Only the first byte is used up and the next ones are tried afresh: C3 41 gives 0xC3 and then
    // the letter A.
    if (!Gueltig) {
      C.push_back(b);
      ++i;
      continue;
    }
    C.push_back(Wert);
    i += static_cast<std::size_t>(Folge) + 1;
  }
  return C;
}

// The outer braces keep the commas of the colour from being read as separators in the option list.
std::string Farbe(TRgb F) {
  return "{rgb,255:red," + std::to_string(F.Rot) + ";green," + std::to_string(F.Gruen) + ";blue," +
         std::to_string(F.Blau) + "}";
}

const char* Kantenstil(TKantenart Art) {
  switch (Art) {
    case TKantenart::Betont:
      return "ergebnis";
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return "blass";
    case TKantenart::Aktuell:
      return "aktuell";
    case TKantenart::Normal:
      break;
  }
  return "kante";
}

// The comma in front belongs to the result, because it is appended directly to "knoten" or "ende".
// The style thus comes after the basic one and overrides its fill or line.
const char* Knotenstil(TKnotenart Art) {
  switch (Art) {
    case TKnotenart::Ungerade:
      return ",ungerade";
    case TKnotenart::Besucht:
    case TKnotenart::Vorlaeufig:
    case TKnotenart::Fertig:
      return ",besucht";
    case TKnotenart::Aktuell:
      return ",aktiv";
    case TKnotenart::Blass:
      return ",blasser knoten";
    case TKnotenart::Normal:
      break;
  }
  return "";
}

// A Platz above 0 means a node of the list, anything else a free end. TikzDokument labels the free
// ends from e1 on, so Ende has to count from 1.
std::string Name(TEndpunkt E) {
  return E.Platz > 0 ? "n" + std::to_string(E.Platz) : "e" + std::to_string(E.Ende);
}

}  // namespace

std::string TexZeichen(char Zeichen) {
  // The cast keeps a byte such as 0xE9 at 0xE9; a signed char would be widened to a huge code.
  // Spaces are shown, as a node label would otherwise look empty.
  return TexCodepunkt(static_cast<unsigned char>(Zeichen), true);
}

// Spaces stay ordinary spaces here, so TeX can break the lines of a caption at them.
std::string TexText(std::string_view Utf8Text) {
  std::string T;
  for (char32_t c : Codepunkte(Utf8Text))
    T += TexCodepunkt(c, false);
  return T;
}

std::string TikzDokument(const TGraph& G, const TLage& Lage, const TBildzustand& Bild,
                         const TTikzAngaben& A) {
  // The area is given in centimetres, and TikZ reads plain coordinates as centimetres, so the
  // positions need no scaling, only the flipped y.
  const TGeometrie Geo = BerechneGeometrie(G, Lage, {0, 0, A.Breite, A.Hoehe}, TikzKnotenradius);
  // TikZ zählt y nach oben.
  const auto Punkt = [&](TPunkt P) { return "(" + Zahl(P.x) + "," + Zahl(A.Hoehe - P.y) + ")"; };
  // The radius comes from the geometry and not from the constant, so that the drawn circle fits
  // the lines computed with it.
  const std::string Durchmesser = Zahl(2 * Geo.Knotenradius) + "cm";
  std::string T;
  T += "% Bild eines Graphen, geschrieben von Graphen.\n";
  T += "% Die tikzpicture laesst sich in ein Arbeitsblatt kopieren; sie braucht "
       "\\usepackage{tikz}\n";
  T += "% und \\usetikzlibrary{arrows.meta,decorations.markings}.\n";
  T += "\\documentclass[tikz,border=3mm]{standalone}\n";
  T += "\\usepackage[utf8]{inputenc}\n";
  T += "\\usepackage[T1]{fontenc}\n";
  // Mit Latin Modern, wo es sie gibt, sind die Schriften Vektoren statt Rasterbilder.
  T += "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n";
  T += "\\usetikzlibrary{arrows.meta,decorations.markings}\n";
  T += "\\begin{document}\n";
  T += "\\begin{tikzpicture}[\n";
  // Without inner and outer sep the minimum size alone sets the circle for a short label, and
  // edges end exactly at its border.
  T += "  knoten/.style={circle,draw,thick,fill=white,minimum size=" + Durchmesser +
       ",inner sep=0pt,outer sep=0pt,font=\\sffamily\\bfseries},\n";
  T += "  ende/.style={circle,draw,dashed,fill=white,minimum size=" + Zahl(2 * Geo.Enderadius) +
       "cm,inner sep=0pt,outer sep=0pt,font=\\sffamily},\n";
  T += "  every loop/.style={},\n";  // sonst bekämen Schlingen eine Pfeilspitze
  T += "  kante/.style={thick,draw=black!75},\n";
  T += "  ergebnis/.style={line width=1.8pt,draw=" + Farbe(Hellfarben::Betont) + "},\n";
  T += "  blass/.style={thin,draw=black!25},\n";
  T += "  aktuell/.style={line width=2.2pt,draw=" + Farbe(Hellfarben::Aktuell) + "},\n";
  T += "  ungerade/.style={draw=" + Farbe(Hellfarben::Ungerade) + ",line width=2pt},\n";
  T += "  besucht/.style={fill=" + Farbe(Hellfarben::Besucht) + "},\n";
  T += "  aktiv/.style={fill=" + Farbe(Hellfarben::Aktuell) + ",text=white},\n";
  T += "  blasser knoten/.style={draw=black!30,text=black!45},\n";
  T += "  nummer/.style={font=\\sffamily\\footnotesize\\bfseries,inner sep=1.5pt},\n";
  T += "  grad/.style={font=\\sffamily\\scriptsize,text=black!60},\n";
  T += "  grad ungerade/.style={grad,circle,fill=" + Farbe(Hellfarben::Ungerade) +
       ",text=black,inner sep=1pt},\n";
  T += "]\n";
  for (const TKnotenort& K : Geo.Knoten) {
    T += "\\node[knoten" + std::string(Knotenstil(Bild.Knotenart(K.Platz))) + "] (n" +
         std::to_string(K.Platz) + ") at " + Punkt(K.Mitte) + " {" + TexZeichen(K.Zeichen) + "};\n";
  }
  for (std::size_t e = 0; e < Geo.Enden.size(); ++e) {
    // The state of a free end is looked up by its character, while its name e1, e2 and so on comes
    // from its position.
    const TEndeart Ende{Geo.Enden[e].Zeichen, Bild.Endeart(Geo.Enden[e].Zeichen)};
    T += "\\node[ende" + std::string(Knotenstil(Ende.Art)) + "] (e" + std::to_string(e + 1) +
         ") at " + Punkt(Geo.Enden[e].Mitte) + " {" + TexZeichen(Ende.Zeichen) + "};\n";
  }
  // Computed once for the whole picture; the loop over the lines below picks its arrows out by the
  // index of the line.
  const std::vector<TPfeilort> Pfeile = Pfeilorte(Geo, Bild.Pfeile, 0.8 * Geo.Knotenradius);
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TKante& Kante = G.Kanten[k];
    // Im Kommentar endet nur ein Zeilenumbruch etwas; dort also nur Sinnbilder.
    T += "% Kante " + std::to_string(k) + ": " + Anzeigezeichen(Kante.Knoten1) +
         Anzeigezeichen(Kante.Knoten2) + "\n";
    // An edge can consist of several lines. They share one \draw with one style, closed by a
    // single semicolon after the loop.
    T += "\\draw[" + std::string(Kantenstil(Bild.Kantenart(k))) + "]";
    for (std::size_t l : Geo.LinienDerKante(k)) {
      const TLinie& L = Geo.Linien[l];
      std::string Optionen;
      // The sign picks the side and the amount is written without it: 20 gives bend right=20.0,
      // -20 gives bend left=20.0.
      if (L.Art == TLinienart::Bogen) {
        // Positiv biegt im Bild nach rechts; Punkt spiegelt y und der Schirm auch, so bleibt
        // rechts rechts.
        Optionen = (L.Biegung > 0 ? "bend right=" : "bend left=") +
                   Winkelzahl(L.Biegung > 0 ? L.Biegung : -L.Biegung);
      } else if (L.Art == TLinienart::Schlinge) {
        // TikZ starts the loop at the border of the circle, so the radius is taken off: Weite 1.5
        // at radius 0.4 leaves 1.10cm. The angles change sign because y is flipped: Richtung 90
        // with Oeffnung 15 gives out=-105.0 and in=-75.0.
        const double Weite = L.Weite - (L.Von.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius);
        // "loop" zuletzt: out, in und max distance setzen sonst ihren eigenen Weg ohne Schlinge.
        // "loop" setzt selbst looseness und min distance; die Weite hält max distance.
        Optionen = "out=" + Winkelzahl(-(L.Richtung + L.Oeffnung)) +
                   ",in=" + Winkelzahl(-(L.Richtung - L.Oeffnung)) +
                   ",max distance=" + Zahl(Weite) + "cm,loop";
      }
      // Kept apart because marks belong in the options of the edge, while numbers are nodes that
      // follow those options.
      std::string Marken;
      std::string Nummern;
      for (const TPfeilort& P : Pfeile) {
        if (P.Linie != l) continue;
        // An arrow against the direction of the line becomes \arrowreversed. Every mark brings its
        // own comma, which also separates the first one from "markings".
        Marken += ",mark=at position " + Zahl(P.t) + " with {\\arrow" +
                  (P.Vorwaerts ? "" : "reversed") + "{Stealth[length=3mm,width=2.4mm]}}";
        // Die Nummer auf derselben Seite wie im Bild (Beschriftungsort): außen am Bogen, bei
        // einer Geraden rechts.
        const std::string Seite = L.Art == TLinienart::Schlinge ? "above"
                                  : L.Biegung < 0               ? "auto=left"
                                                                : "auto=right";
        // The same t as for the mark, so the number stands beside its arrow.
        Nummern +=
            " node[nummer,pos=" + Zahl(P.t) + "," + Seite + "] {" + std::to_string(P.Nummer) + "}";
      }
      if (!Marken.empty()) {
        if (!Optionen.empty()) Optionen += ",";
        // As a postaction the decoration adds the arrows to the line; as a plain decoration it
        // would replace the line.
        Optionen += "postaction={decorate},decoration={markings" + Marken + "}";
      }
      // Each line names its own start, since an edge operation does not move the current point of
      // the path.
      T += " (" + Name(L.Von) + ") edge";
      if (!Optionen.empty()) T += "[" + Optionen + "]";
      T += Nummern;
      // The empty target () leads a loop back to its start node.
      T += L.Art == TLinienart::Schlinge ? " ()" : " (" + Name(L.Nach) + ")";
    }
    T += ";\n";
  }
  if (A.MitGrad) {
    for (const TKnotenort& K : Geo.Knoten) {
      T += "\\node[" + std::string(K.Grad % 2 != 0 ? "grad ungerade" : "grad") + "] at " +
           Punkt(K.Gradort) + " {" + std::to_string(K.Grad) + "};\n";
    }
    for (const TEndeort& E : Geo.Enden) {
      T += "\\node[" + std::string(E.Grad % 2 != 0 ? "grad ungerade" : "grad") + "] at " +
           Punkt(E.Gradort) + " {" + std::to_string(E.Grad) + "};\n";
    }
  }
  if (!A.Unterschrift.empty()) {
    // Centred 1 mm below the picture: with Breite 10 the point is (5.00,-0.10), and anchor=north
    // hangs the text from there.
    T += "\\node[anchor=north,align=center,text width=" + Zahl(A.Breite) +
         "cm,font=\\sffamily] at " + Punkt({A.Breite / 2, A.Hoehe + 0.1}) + " {" +
         TexText(A.Unterschrift) + "};\n";
  }
  T += "\\end{tikzpicture}\n";
  T += "\\end{document}\n";
  return T;
}
