#include "ausgabe/Tikz.h"

#include <cmath>
#include <vector>

#include "texte/Zahlformat.h"
#include "texte/Zeichen.h"
#include "zeichnung/Farbtafel.h"
#include "zeichnung/Legende.h"
#include "zeichnung/Schilder.h"
#include "zeichnung/Schriftmass.h"

namespace {

constexpr double TikzKnotenradius = 0.4;  // cm

// Zahlen immer mit Punkt, gleich welches Gebietsschema das Programm gesetzt hat.
std::string Zahl(double Wert) {
  return Festkomma(Wert, 2);
}

std::string Winkelzahl(double Wert) {
  return Festkomma(Wert, 1);
}

// Steuerzeichen, geschütztes Leerzeichen und weiche Trennung als ihr übliches Kürzel.
std::string Steuerkuerzel(char32_t c) {
  static constexpr const char* Kuerzel[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                            "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                            "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                            "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  if (c < 0x20) return Kuerzel[c];
  if (c == 0x7F) return "DEL";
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
      return std::string(1, static_cast<char>(c)) + "{}";
    default:
      break;
  }
  // Steuerzeichen und Unsichtbares als Kürzel: die Sinnbilder des Bildes kennt pdflatex nicht.
  // In gewöhnlicher Stärke: einen fetten Schnitt in dieser Größe (im fetten Knotennamen)
  // hat TeX ohne Latin Modern nicht.
  if (c < 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD) {
    return "{\\mdseries\\scriptsize " + Steuerkuerzel(c) + "}";
  }
  if (c >= 0x80 && c <= 0x9F) return Anzeigezeichen(static_cast<char>(c));
  // Die Sinnbilder aus Anzeigetext werden wieder zu ihren Zeichen.
  if (c >= 0x2400 && c <= 0x241F) return TexCodepunkt(c - 0x2400, true);
  if (c == 0x2421) return TexCodepunkt(0x7F, true);
  if (c == 0x2423) return "\\textvisiblespace{}";
  if (c < 0x80) return {static_cast<char>(c)};
  // Zeichen der Richtung in Legende und Tafel gerichteter Graphen.
  if (c == 0x2260) return "\\ensuremath{\\neq}";
  if (c == 0x2192) return "\\ensuremath{\\rightarrow}";
  if (c == 0x221E) return "$\\infty$";
  // Die Nummern doppelter Namen (A₂) in Unterschriften und Tafeln.
  if (c >= 0x2080 && c <= 0x2089) {
    return "\\textsubscript{" + std::string(1, static_cast<char>('0' + (c - 0x2080))) + "}";
  }
  // Latin-1 und die Satzzeichen, die T1 und inputenc kennen; alles andere als Code.
  constexpr char32_t Bekannt[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C,
                                  0x201D, 0x201E, 0x2026, 0x2039, 0x203A};
  bool Darstellbar = c <= 0xFF;
  for (char32_t b : Bekannt)
    Darstellbar = Darstellbar || c == b;
  if (Darstellbar) return Utf8(c);
  return "\\texttt{[" + Codepunkt(c) + "]}";
}

std::string Farbe(TRgb F) {
  return "{rgb,255:red," + std::to_string(F.Rot) + ";green," + std::to_string(F.Gruen) + ";blue," +
         std::to_string(F.Blau) + "}";
}

// In den Farben der Bilddateien: der hellen Palette.
std::string Farbe(TFarbe F) {
  return Farbe(TPalette::Hell()(F));
}

const char* Kantenstil(TKantenart Art) {
  switch (Art) {
    case TKantenart::Betont:
      return "ergebnis";
    case TKantenart::Blass:
      return "blass";
    case TKantenart::Abgelehnt:
      return "verworfen";
    case TKantenart::Aktuell:
      return "aktuell";
    case TKantenart::Normal:
      break;
  }
  return "kante";
}

const char* Nummernstil(TKantenart Art) {
  switch (Art) {
    case TKantenart::Betont:
      return "nummer ergebnis";
    case TKantenart::Blass:
    case TKantenart::Abgelehnt:
      return "nummer blass";
    case TKantenart::Aktuell:
      return "nummer aktuell";
    case TKantenart::Normal:
      break;
  }
  return "nummer kante";
}

std::string Knotenstil(TKnotenart Art, int Farbe) {
  std::string S;
  switch (Art) {
    case TKnotenart::Ungerade:
      S = ",ungerade";
      break;
    case TKnotenart::Besucht:
    case TKnotenart::Fertig:
      S = ",besucht";
      break;
    case TKnotenart::Vorlaeufig:
      S = ",vorlaeufig";
      break;
    case TKnotenart::Aktuell:
      S = ",aktiv";
      break;
    case TKnotenart::Hervorgehoben:
      S = ",hervorgehoben";
      break;
    case TKnotenart::Geprueft:
      S = ",geprueft";
      break;
    case TKnotenart::Blass:
      S = ",blasser knoten";
      break;
    case TKnotenart::Normal:
      break;
  }
  if (Farbe > 0) S += ",farbe" + std::to_string((Farbe - 1) % AnzahlKlassen + 1);
  return S;
}

// Die Gradzahl neben einem Knoten oder losen Ende, wie im Bild: im gerichteten Graphen
// "Eingangsgrad/Ausgangsgrad", hervorgehoben, wenn sie sich unterscheiden.
std::string Gradknoten(bool Gerichtet, int Grad, int Eingang, int Ausgang, const std::string& Ort) {
  const bool Markiert = Gerichtet ? Eingang != Ausgang : Grad % 2 != 0;
  const std::string Text =
      Gerichtet ? std::to_string(Eingang) + "/" + std::to_string(Ausgang) : std::to_string(Grad);
  return "\\node[" + std::string(Markiert ? "grad ungerade" : "grad") + "] at " + Ort + " {" +
         Text + "};\n";
}

// "(x,y)" in cm. Angehängt statt "(" + Zahl(x) + ...: das meldet GCC 12 in Release fälschlich
// als überlappendes Kopieren (-Wrestrict).
std::string Koordinaten(double x, double y) {
  std::string T(1, '(');
  T += Zahl(x);
  T += ',';
  T += Zahl(y);
  T += ')';
  return T;
}

std::string Name(TEndpunkt E) {
  return E.Platz > 0 ? "n" + std::to_string(E.Platz) : "e" + std::to_string(E.Ende);
}

constexpr double Legendenmuster = 0.9;  // Breite eines Musters der Legende, in cm

double Musterbreite(const TLegendeneintrag& E) {
  return E.Muster == TMuster::Farben ? 0.5 * static_cast<double>(E.Farben.size()) : Legendenmuster;
}

// Das Muster eines Eintrags der Legende, das bei x0 beginnt, auf der Höhe y.
std::string Mustertext(const TLegendeneintrag& E, double x0, double y, const TTikzAngaben& A) {
  const auto Ort = [&](double dx) { return Koordinaten(x0 + dx, y); };
  const std::string Mitte = Ort(Musterbreite(E) / 2);
  const double Muster = Legendenmuster;
  std::string T;
  switch (E.Muster) {
    case TMuster::Linie:
    case TMuster::Pfeil:
      T += "\\draw[" + std::string(Kantenstil(E.Kante));
      if (E.Muster == TMuster::Pfeil) {
        T += ",postaction={decorate},decoration={markings,mark=at position 0.6 with "
             "{\\arrow{Stealth[length=2.4mm,width=2mm]}}}";
      }
      T += "] " + Ort(0) + " -- " + Ort(Muster) + ";\n";
      break;
    case TMuster::Knoten:
      T +=
          "\\node[knoten" + Knotenstil(E.Knoten, 0) + ",minimum size=0.4cm] at " + Mitte + " {};\n";
      break;
    case TMuster::Schrittnummer:
      T += "\\node[nummer ergebnis] at " + Mitte + " {1};\n";
      break;
    case TMuster::Gewicht:
      T += "\\node[gewicht] at " + Mitte + " {" +
           TexText(std::string("2") + A.Dezimaltrenner + "5") + "};\n";
      break;
    case TMuster::Gradzahl:
      T += "\\node[grad] at " + Mitte + (E.Gerichtet ? " {2/2};\n" : " {4};\n");
      break;
    case TMuster::Gradmarke:
      T += "\\node[grad ungerade] at " + Mitte + (E.Gerichtet ? " {2/1};\n" : " {3};\n");
      break;
    case TMuster::Marke:
      T += "\\node[ende,minimum size=0.35cm] at " + Mitte + " {};\n";
      break;
    case TMuster::Farben:
      for (std::size_t f = 0; f < E.Farben.size(); ++f) {
        T += "\\node[knoten" + Knotenstil(TKnotenart::Normal, E.Farben[f]) +
             ",minimum size=0.42cm,font=\\sffamily\\footnotesize\\bfseries] at " +
             Ort(0.25 + 0.5 * static_cast<double>(f)) + " {" + std::to_string(E.Farben[f]) + "};\n";
      }
      break;
  }
  return T;
}

// Die Einträge auf Zeilen, die in die Breite passen.
std::vector<std::vector<std::size_t>> Legendenzeilen(const std::vector<double>& Breiten,
                                                     double Breite, double Abstand) {
  std::vector<std::vector<std::size_t>> Zeilen(1);
  double x = 0;
  for (std::size_t i = 0; i < Breiten.size(); ++i) {
    if (x > 0 && x + Breiten[i] > Breite) {
      Zeilen.emplace_back();
      x = 0;
    }
    Zeilen.back().push_back(i);
    x += Breiten[i] + Abstand;
  }
  return Zeilen;
}

// Die Legende des Bildes in Zeilen unter der Unterschrift; die Breiten schätzt das Textmaß.
std::string Legendentext(const std::vector<TLegendeneintrag>& Eintraege, const TTikzAngaben& A) {
  constexpr double Schrift = 0.3175;  // \small: 9 pt in cm
  constexpr double Luft = 0.15;
  constexpr double Abstand = 0.5;
  constexpr double Zeilenhoehe = 0.6;
  std::vector<std::string> Texte;
  std::vector<double> Breiten;
  for (const TLegendeneintrag& E : Eintraege) {
    Texte.push_back(Uebersetzt(A.Text, E.Text));
    Breiten.push_back(Musterbreite(E) + Luft + Textbreite(Texte.back(), Schrift));
  }
  const std::vector<std::vector<std::size_t>> Zeilen = Legendenzeilen(Breiten, A.Breite, Abstand);
  std::string T;
  T += "% Legende; ohne sie: bis \\end{scope} l\\\"oschen.\n";
  T += "\\begin{scope}[shift={(unterschrift.south west)}]\n";
  for (std::size_t z = 0; z < Zeilen.size(); ++z) {
    double Summe = -Abstand;
    for (std::size_t i : Zeilen[z])
      Summe += Breiten[i] + Abstand;
    double x0 = (A.Breite - Summe) / 2;
    const double y = -0.35 - static_cast<double>(z) * Zeilenhoehe;
    for (std::size_t i : Zeilen[z]) {
      const TLegendeneintrag& E = Eintraege[i];
      T += Mustertext(E, x0, y, A);
      T += "\\node[legende] at " + Koordinaten(x0 + (Musterbreite(E) + Luft), y) + " {" +
           TexText(Texte[i]) + "};\n";
      x0 += Breiten[i] + Abstand;
    }
  }
  T += "\\end{scope}\n";
  return T;
}

// TikZ zählt y nach oben: ein Punkt des Bildes in einem Bild der Höhe Hoehe.
struct TTikzort {
  double Hoehe;
  std::string operator()(TPunkt P) const { return Koordinaten(P.x, Hoehe - P.y); }
};

// Eine Zelle der Tafel: der Wert mit dem Dezimaltrenner, überholt grau und durchgestrichen,
// endgültig fett im Kasten, offen als graues Fragezeichen. Ohne Pakete über tikz hinaus, damit
// die tikzpicture in jedes Blatt passt.
std::string Zellentext(const TZelle& Zelle, char Trenner) {
  const TMeldung M = Zelle.Meldung();
  return Einsetzen(M.Vorlage, M.Werte, Trenner);
}

std::string Tafelzelle(const TZelle& Zelle, TZellart Art, char Trenner) {
  std::string T = TexText(Zellentext(Zelle, Trenner));
  switch (Art) {
    case TZellart::Gestrichen:
      return R"({\color{black!60}\setbox0\hbox{)" + T +
             R"(}\rlap{\rule[0.55ex]{\wd0}{0.6pt}}\box0})";
    case TZellart::Endgueltig:
    case TZellart::Hervorgehoben:
      return R"({\setlength{\fboxsep}{1.5pt}\fbox{\bfseries )" + T + "}}";
    case TZellart::Offen:
      return R"({\color{black!60})" + T + "}";
    case TZellart::Normal:
      break;
  }
  return T;
}

// Die Tabelle der Tafel als tabular; Breite wächst auf ihre geschätzte Breite.
std::string Tabellentext(const TTabelle& T, const TTikzAngaben& A, double& Breite) {
  constexpr double Schrift = 0.3175;  // \small: 9 pt in cm
  std::string Tabelle;
  std::vector<double> Spalten(T.Kopf.size(), 0);
  // Luft zwischen den Zeilen für die Kästen.
  Tabelle += R"({\renewcommand{\arraystretch}{1.3}\begin{tabular}{@{})";
  Tabelle += std::string(T.Kopf.size(), 'l') + "@{}}\n";
  for (std::size_t s = 0; s < T.Kopf.size(); ++s) {
    const std::string K = Uebersetzt(A.Text, T.Kopf[s]);
    Spalten[s] = Textbreite(K, Schrift, true);
    if (s > 0) Tabelle += " & ";
    Tabelle += R"(\textbf{)" + TexText(K) + "}";
  }
  Tabelle += R"(\\\hline)"
             "\n";
  for (std::size_t z = 0; z < T.Zeilen.size(); ++z) {
    const bool Markiert = static_cast<int>(z) + 1 == T.Markiert;
    for (std::size_t s = 0; s < T.Zeilen[z].size() && s < Spalten.size(); ++s) {
      std::string Zelle = Tafelzelle(T.Zeilen[z][s], T.Zellart(z, s), A.Dezimaltrenner);
      if (Markiert) Zelle.insert(0, R"(\textbf{)").append("}");
      if (Markiert && s == 0) Zelle.insert(0, R"(\llap{$\triangleright$\,})");
      Spalten[s] =
          std::max(Spalten[s],
                   Textbreite(Zellentext(T.Zeilen[z][s], A.Dezimaltrenner), Schrift, true) + 0.15);
      if (s > 0) Tabelle += " & ";
      Tabelle += Zelle;
    }
    Tabelle += "\\\\\n";
  }
  Tabelle += "\\end{tabular}}";
  double Summe = 0;
  for (double b : Spalten)
    Summe += b + 0.42;  // \tabcolsep zweimal
  Breite = std::max(Breite, Summe);
  return Tabelle;
}

// Die Tafel als Knoten rechts neben dem Bild: die Zeilen der Daten, darunter die Tabelle mit
// fettem Kopf und der markierten Zeile fett mit einem Dreieck davor.
std::string Tafeltext(const TBildzustand& Bild, const TTikzAngaben& A) {
  double Breite = 5;
  std::string Tabelle;
  const TTabelle& T = Bild.Tabelle;
  if (!T.Leer()) Tabelle = Tabellentext(T, A, Breite);
  std::string Daten;
  for (const TMeldung& M : Bild.Daten)
    Daten += TexText(Einsetzen("%1", {Uebersetzt(A.Text, M)}, A.Dezimaltrenner)) + "\\par\n";
  if (!Daten.empty() && !Tabelle.empty()) Daten += "\\smallskip\n";
  return "% Die Tafel neben dem Bild; ohne sie: diesen Knoten l\\\"oschen.\n"
         "\\node[anchor=" +
         (A.TafelUnten ? "north,inner sep=0pt,align=left,text width=" + Zahl(Breite) + "cm" +
                             ",font=\\sffamily\\small] (tafel) at (" + Zahl(A.Breite / 2) + ",-0.4)"
                       : "north west,inner sep=0pt,align=left,text width=" + Zahl(Breite) +
                             "cm,font=\\sffamily\\small] (tafel) at (" + Zahl(A.Breite + 0.6) +
                             "," + Zahl(A.Hoehe) + ")") +
         " {\\raggedright\n" + Daten + Tabelle + "};\n";
}

// Die tikzpicture beginnt mit den Stilen aller Rollen.
std::string Stile(const TGeometrie& Geo) {
  const std::string Durchmesser = Zahl(2 * Geo.Knotenradius) + "cm";
  std::string T;
  T += "\\begin{tikzpicture}[\n";
  T += "  knoten/.style={circle,draw,thick,fill=white,minimum size=" + Durchmesser +
       ",inner sep=0pt,outer sep=0pt,font=\\sffamily\\bfseries},\n";
  T += "  ende/.style={circle,draw,dashed,fill=white,minimum size=" + Zahl(2 * Geo.Enderadius) +
       "cm,inner sep=0pt,outer sep=0pt,font=\\sffamily},\n";
  T += "  every loop/.style={},\n";  // sonst bekämen Schlingen eine Pfeilspitze
  // Im gerichteten Graphen endet jede Kante in der Spitze der Standardbibliothek arrows.meta.
  if (Geo.Gerichtet) T += "  pfeil/.style={-{Stealth[length=2.6mm,width=2.2mm]}},\n";
  T += "  kante/.style={thick,draw=black!75},\n";
  T += "  ergebnis/.style={line width=1.8pt,draw=" + Farbe(TFarbe::Betont) + "},\n";
  T += "  blass/.style={thin,draw=" + Farbe(TFarbe::Blass) + "},\n";
  T += "  verworfen/.style={thick,dashed,draw=" + Farbe(TFarbe::Blass) + "},\n";
  T += "  aktuell/.style={line width=2.2pt,draw=" + Farbe(TFarbe::Aktuell) + "},\n";
  T += "  ungerade/.style={draw=" + Farbe(TFarbe::Ungerade) + ",line width=2pt},\n";
  // Besucht hat einen doppelten Rand: auch im Graudruck zu sehen.
  T += "  besucht/.style={fill=" + Farbe(TFarbe::Besucht) + ",double=" + Farbe(TFarbe::Besucht) +
       ",double distance=1.2pt},\n";
  T += "  vorlaeufig/.style={dashed},\n";
  T += "  aktiv/.style={fill=" + Farbe(TFarbe::Aktuell) + ",text=white,line width=1.6pt},\n";
  T += "  hervorgehoben/.style={draw=" + Farbe(TFarbe::Betont) + ",line width=2pt},\n";
  // Geprüft: ein gestrichelter Ring außen, auch ohne Farbe von "aktuell" und "fertig" zu trennen.
  T += "  geprueft/.style={draw=" + Farbe(TFarbe::Betont) +
       ",line width=1.6pt,double=white,double distance=1pt,dashed},\n";
  T += "  blasser knoten/.style={draw=" + Farbe(TFarbe::Blass) +
       ",text=" + Farbe(TFarbe::Nebentext) + "},\n";
  T += "  nummer/.style={rectangle,rounded corners=1pt,solid,line width=0.4pt,"
       "font=\\sffamily\\small\\bfseries,inner sep=1.5pt},\n";
  T += "  nummer ergebnis/.style={nummer,fill=" + Farbe(TFarbe::Betont) + ",text=white},\n";
  T += "  nummer aktuell/.style={nummer,fill=" + Farbe(TFarbe::Aktuell) + ",text=white},\n";
  T += "  nummer kante/.style={nummer,fill=black!75,text=white},\n";
  T += "  nummer blass/.style={nummer,fill=" + Farbe(TFarbe::Blass) + ",text=black},\n";
  T += "  gewicht/.style={rectangle,rounded corners=1.2mm,solid,line width=0.4pt,fill=white,"
       "draw=" +
       Farbe(TFarbe::Nebentext) + ",font=\\sffamily\\small,inner sep=1pt},\n";
  T += "  grad/.style={font=\\sffamily\\small,text=" + Farbe(TFarbe::Nebentext) + "},\n";
  T += "  grad ungerade/.style={grad,circle,fill=" + Farbe(TFarbe::Ungerade) +
       ",draw=black,line width=0.4pt,text=black,inner sep=1pt,font=\\sffamily\\small\\bfseries},\n";
  T += "  farbnummer/.style={font=\\sffamily\\tiny\\bfseries,inner sep=0pt},\n";
  T += "  legende/.style={anchor=west,font=\\sffamily\\small,inner sep=1pt},\n";
  for (int f = 1; f <= AnzahlKlassen; ++f) {
    const TFarbe F = Klassenfarbe(f);
    T += "  farbe" + std::to_string(f) + "/.style={fill=" + Farbe(F) +
         ",text=" + (SchriftAuf(TPalette::Hell()(F)) == TFarbe::Weiss ? "white" : "black") + "},\n";
  }
  T += "]\n";
  return T;
}

// Knoten und lose Enden mit ihren Namen.
std::string Knotentext(const TGeometrie& Geo, const TBildzustand& Bild, const TTikzort& Punkt) {
  std::string T;
  for (const TKnotenort& K : Geo.Knoten) {
    const int Farbe = Bild.Farbe(K.Platz);
    std::string Stil = Knotenstil(Bild.Knotenart(K.Platz), Farbe);
    // Die Nummer der Farbe unten in der Scheibe, der Name rückt dafür hinauf.
    if (Farbe > 0) {
      Stil += ",text depth=0.2cm,label={[farbnummer,label distance=-0.3cm]below:" +
              std::to_string(Farbe) + "}";
    }
    T += "\\node[knoten" + Stil + "] (n" + std::to_string(K.Platz) + ") at " + Punkt(K.Mitte) +
         " {" + TexZeichen(K.Zeichen) + "};\n";
  }
  for (std::size_t e = 0; e < Geo.Enden.size(); ++e) {
    const TEndeart Ende{Geo.Enden[e].Zeichen, Bild.Endeart(Geo.Enden[e].Zeichen)};
    T += "\\node[ende" + Knotenstil(Ende.Art, 0) + "] (e" + std::to_string(e + 1) + ") at " +
         Punkt(Geo.Enden[e].Mitte) + " {" + TexZeichen(Ende.Zeichen) + "};\n";
  }
  return T;
}

// Wie TikZ die Linie zieht: gerade, gebogen oder als Schlinge.
std::string Linienoptionen(const TGeometrie& Geo, const TLinie& L) {
  if (L.Art == TLinienart::Bogen) {
    // Positiv biegt im Bild nach rechts; Punkt spiegelt y und der Schirm auch, so bleibt
    // rechts rechts.
    return (L.Biegung > 0 ? "bend right=" : "bend left=") +
           Winkelzahl(L.Biegung > 0 ? L.Biegung : -L.Biegung);
  }
  if (L.Art != TLinienart::Schlinge) return {};
  const double Weite = L.Weite - (L.Von.Platz > 0 ? Geo.Knotenradius : Geo.Enderadius);
  // "loop" zuletzt: out, in und max distance setzen sonst ihren eigenen Weg ohne Schlinge.
  // "loop" setzt selbst looseness und min distance; die Weite hält max distance.
  return "out=" + Winkelzahl(-(L.Richtung + L.Oeffnung)) +
         ",in=" + Winkelzahl(-(L.Richtung - L.Oeffnung)) + ",max distance=" + Zahl(Weite) +
         "cm,loop";
}

// Eine Linie als edge samt Pfeilen und Gewicht; Schilder, die neben ihr stehen, kommen zu
// Schilderknoten.
std::string Linientext(const TGeometrie& Geo, std::size_t l, const TSchilder& Schilder,
                       TKantenart Art, const TTikzort& Punkt, std::string& Schilderknoten) {
  const TLinie& L = Geo.Linien[l];
  std::string Optionen = Linienoptionen(Geo, L);
  std::string Marken;
  for (const TPfeilort& P : Schilder.Pfeile) {
    if (P.Linie != l) continue;
    Marken += ",mark=at position " + Zahl(P.t) + " with {\\arrow" +
              (P.Vorwaerts ? "" : "reversed") + "{Stealth[length=3mm,width=2.4mm]}}";
    Schilderknoten += " node[" + std::string(Nummernstil(Art)) + ",at={" + Punkt(P.Schild) +
                      "}] {" + std::to_string(P.Nummer) + "}";
  }
  if (!Marken.empty()) {
    if (!Optionen.empty()) Optionen += ",";
    Optionen += "postaction={decorate},decoration={markings" + Marken + "}";
  }
  // Das Gewicht als Beschriftung der Kante, wo es auf ihr sitzt; sonst an seinem Ort.
  std::string Gewicht;
  for (const TGewichtsort& W : Schilder.Gewichte) {
    if (W.Linie != l) continue;
    const TPunkt Auf = Kurvenpunkt(L, W.t);
    if (L.Art != TLinienart::Schlinge && std::hypot(Auf.x - W.Mitte.x, Auf.y - W.Mitte.y) < 1e-6) {
      Gewicht = " node[gewicht,pos=" + Zahl(W.t) + "] {" + TexText(W.Text) + "}";
    } else {
      Schilderknoten += " node[gewicht,at={" + Punkt(W.Mitte) + "}] {" + TexText(W.Text) + "}";
    }
  }
  std::string T = " (" + Name(L.Von) + ") edge";
  if (!Optionen.empty()) T += "[" + Optionen + "]";
  T += Gewicht;
  T += L.Art == TLinienart::Schlinge ? " ()" : " (" + Name(L.Nach) + ")";
  return T;
}

// Je Kantenzeile ein \draw mit allen ihren Linien.
std::string Kantentext(const TGraph& G, const TGeometrie& Geo, const TBildzustand& Bild,
                       const TSchilder& Schilder, const TTikzort& Punkt) {
  std::string T;
  for (int k = 1; k <= G.AnzKanten; ++k) {
    const TKante& Kante = G.Kanten[k];
    const TKantenart Art = Bild.Kantenart(k);
    // Im Kommentar endet nur ein Zeilenumbruch etwas; dort also nur Sinnbilder.
    T += (G.Gerichtet ? "% Pfeil " : "% Kante ") + std::to_string(k) + ": " +
         Anzeigezeichen(Kante.Knoten1) + Anzeigezeichen(Kante.Knoten2) + "\n";
    T += "\\draw[" + std::string(Kantenstil(Art)) + (G.Gerichtet ? ",pfeil" : "") + "]";
    std::string Schilderknoten;
    for (std::size_t l : Geo.LinienDerKante(k))
      T += Linientext(Geo, l, Schilder, Art, Punkt, Schilderknoten);
    T += Schilderknoten;
    T += ";\n";
  }
  return T;
}

// Die Gradzahlen an Knoten und losen Enden.
std::string Gradtext(const TGeometrie& Geo, const TTikzort& Punkt) {
  std::string T;
  for (const TKnotenort& K : Geo.Knoten)
    T += Gradknoten(Geo.Gerichtet, K.Grad, K.Eingang, K.Ausgang, Punkt(K.Gradort));
  for (const TEndeort& E : Geo.Enden)
    T += Gradknoten(Geo.Gerichtet, E.Grad, E.Eingang, E.Ausgang, Punkt(E.Gradort));
  return T;
}

}  // namespace

std::string TexZeichen(char Zeichen) {
  return TexCodepunkt(static_cast<unsigned char>(Zeichen), true);
}

std::string TexText(std::string_view Utf8Text) {
  std::string T;
  for (char32_t c : Codepunkte(Utf8Text))
    T += TexCodepunkt(c, false);
  return T;
}

std::string TikzDokument(const TGraph& G, const TLage& Lage, const TBildzustand& Bild,
                         const TTikzAngaben& A) {
  const TGeometrie Geo = BerechneGeometrie(G, Lage, {0, 0, A.Breite, A.Hoehe}, TikzKnotenradius);
  const double r = Geo.Knotenradius;
  const TTikzort Punkt{A.Hoehe};
  // Die Schilder liegen, wo das Bild sie hinlegt; ihre Größe passt zu \small.
  TSchildmasse Masse;
  Masse.Nummernhoehe = 0.82 * r;
  Masse.Gewichtshoehe = 0.72 * r;
  Masse.MitGrad = A.MitGrad;  // wie im Bild: die Schilder rücken nicht, wenn Grade fehlen
  const TSchilder Schilder =
      LegeSchilder(Geo, Bild.Pfeile, Gewichtstexte(G, A.Dezimaltrenner), Masse);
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
  T += Stile(Geo);
  T += Knotentext(Geo, Bild, Punkt);
  T += Kantentext(G, Geo, Bild, Schilder, Punkt);
  if (A.MitGrad && !Bild.OhneGrade) T += Gradtext(Geo, Punkt);
  const std::vector<TLegendeneintrag> Legende =
      A.MitLegende ? Legendeneintraege(G, Bild, A.MitGrad) : std::vector<TLegendeneintrag>{};
  if (!A.Unterschrift.empty() || !Legende.empty()) {
    T += "\\node[anchor=north,align=center,text width=" + Zahl(A.Breite) +
         "cm,font=\\sffamily] (unterschrift) at " + Punkt({A.Breite / 2, A.Hoehe + 0.1}) + " {" +
         TexText(A.Unterschrift) + "};\n";
  }
  if (!Legende.empty()) T += Legendentext(Legende, A);
  if (A.MitTafel && (!Bild.Daten.empty() || !Bild.Tabelle.Leer())) T += Tafeltext(Bild, A);
  T += "\\end{tikzpicture}\n";
  T += "\\end{document}\n";
  return T;
}
