/*
 * Builds worksheets from a list of analyses and writes them as one TeX document. LiesAufgabenliste
 * resolves the names, and ErstelleArbeitsblaetter then gives each task its graph, start, wording
 * and solved steps. ArbeitsblattTex only lays out this finished content through TTexblatt, which
 * appends to a single string, so the order of its calls is the order of the document. The
 * translator passed along supplies both the wording and the decimal separator; the same one
 * belongs in both stages, because the solution lines are already turned into text in the first.
 */
#include "uebung/Arbeitsblatt.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "aufzeichnung/Protokoll.h"
#include "ausgabe/Loesung.h"
#include "ausgabe/Tikz.h"
#include "dateien/Dateiname.h"
#include "graph/Gewicht.h"
#include "texte/Fehler.h"
#include "uebung/Aufgabengraph.h"

namespace {

// Since this never returns, Blattaufruf can end in a call to it without a return value, and
// LiesAufgabenliste can go on to use A after its check.
[[noreturn]] void Abgelehnt(TMeldung Text) {
  throw EGraphFehler(Fehlercode::NichtZuUeben, std::move(Text));
}

std::string Bekannte() {
  std::vector<std::string> Namen;
  for (const TAnalyse* A : Blattaufgaben())
    Namen.emplace_back(A->Schluessel);
  return Verbunden(Namen, ", ");
}

std::string Leerzeichenfrei(std::string_view T) {
  const std::size_t a = T.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const std::size_t b = T.find_last_not_of(" \t");
  return std::string(T.substr(a, b - a + 1));
}

// Der gewählte Start, wo die Aufgabe einen nimmt: der erste Platz mit dem Zeichen.
TAufruf Blattaufruf(const TGraph& G, const TAnalyse& A, char Start, std::size_t Nummer) {
  // The empty call leaves the start at its default; a chosen start is ignored for analyses that
  // take no parameter, so one sheet can mix both kinds.
  if (Start == 0 || A.Parameter == TParameter::Keine) return {};
  // Places count from 1 to AnzKnoten, and the first match wins if several nodes carry the same
  // character.
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    if (G.Knoten[i] == Start) return {i, 0};
  }
  Abgelehnt({KERN_TEXT("Arbeitsblatt",
                       "Der Graph von Aufgabe %1 hat keinen Knoten %2, an dem sie beginnen "
                       "könnte; erzeugte Graphen haben sicher die Knoten A bis E"),
             {std::to_string(Nummer), Zeichenname(Start)}});
}

}  // namespace

std::vector<const TAnalyse*> LiesAufgabenliste(std::string_view Liste) {
  std::vector<const TAnalyse*> Analysen;
  std::size_t Anfang = 0;
  // A missing comma is clipped to the length, so the last name is read like the others: for "a,b"
  // Anfang runs 0, 2, 4 and the loop ends because 4 > 3.
  while (Anfang <= Liste.size()) {
    const std::size_t Komma = std::min(Liste.find(',', Anfang), Liste.size());
    const std::string Name = Leerzeichenfrei(Liste.substr(Anfang, Komma - Anfang));
    Anfang = Komma + 1;
    // Empty entries as in "a,,b" are skipped; a list of nothing but commas and blanks reaches the
    // check for an empty result below. A name given twice stays in twice and gives two tasks.
    if (Name.empty()) continue;
    const TAnalyse* A = AnalyseNach(Name);
    if (A == nullptr || AufgabeZu(*A) == nullptr) {
      // Wie ein Name: sichtbar und nie länger, als eine Meldung trägt.
      Abgelehnt({KERN_TEXT("Arbeitsblatt", "Zu »%1« gibt es keine Aufgabe; möglich sind: %2"),
                 {Dateinamentext(Name), Bekannte()}});
    }
    Analysen.push_back(A);
  }
  if (Analysen.empty()) {
    Abgelehnt(
        {KERN_TEXT("Arbeitsblatt", "Es fehlen die Aufgaben; möglich sind: %1"), {Bekannte()}});
  }
  return Analysen;
}

std::vector<TArbeitsblatt> ErstelleArbeitsblaetter(const TBlattauftrag& Auftrag,
                                                   const TUebersetzer& Text) {
  if (Auftrag.Gruppen < 1 || Auftrag.Gruppen > 2) {
    Abgelehnt({KERN_TEXT("Arbeitsblatt", "Ein Blatt gibt es für eine oder zwei Gruppen, nicht %1"),
               {std::to_string(Auftrag.Gruppen)}});
  }
  if (Auftrag.Gruppen == 2 && Auftrag.Graph) {
    Abgelehnt({KERN_TEXT("Arbeitsblatt",
                         "Mit einer Graphdatei bekämen beide Gruppen denselben Graphen; zwei "
                         "Gruppen gehen nur mit erzeugten Graphen")});
  }
  std::vector<TArbeitsblatt> Blaetter;
  for (int g = 0; g < Auftrag.Gruppen; ++g) {
    TArbeitsblatt B;
    B.Nummer = Auftrag.Nummer;
    // Group index 0 becomes 'A' and 1 becomes 'B'; '\0' marks a sheet without groups, which
    // Blattkopf then leaves unlabelled.
    B.Gruppe = Auftrag.Gruppen == 2 ? static_cast<char>('A' + g) : '\0';
    for (std::size_t i = 0; i < Auftrag.Analysen.size(); ++i) {
      // The sheet keeps only a pointer to the analysis, so the analyses must outlive the sheets.
      const TAnalyse& A = *Auftrag.Analysen[i];
      TBlattaufgabe T;
      T.Analyse = &A;
      if (Auftrag.Graph) {
        T.Graph = *Auftrag.Graph;
        T.Lage = Auftrag.Lage;
      } else {
        // Tasks take consecutive numbers: on sheet 4711 the third task, i = 2, uses 4713. The sum
        // is cut to 32 bits and so wraps to small numbers at the upper end.
        const auto Nummer = static_cast<std::uint32_t>(Auftrag.Nummer + i);
        T.Graph = Aufgabengraph(AufgabeZu(A)->Bedarf, Nummer, g);
        T.Uebungsnummer = Uebungsnummer(Nummer, g);
      }
      // The graph must be in place first, because the start is looked up among its nodes; the
      // wording and the solution then both use this same call. The number passed on counts from 1
      // and serves only the error message.
      T.Aufruf = Blattaufruf(T.Graph, A, Auftrag.Start, i + 1);
      T.Auftrag = AufgabeZu(A)->Blatttext(T.Graph, T.Aufruf);
      T.Loesung = AnalysiereSchrittweise(T.Graph, A, T.Aufruf);
      // These lines are translated here and not when the sheet is written, so they keep the
      // language of this translator.
      T.Zeilen = Loesungszeilen(T.Loesung, Text);
      B.Aufgaben.push_back(std::move(T));
    }
    Blaetter.push_back(std::move(B));
  }
  return Blaetter;
}

TMeldung Uebungshinweis(const TBlattaufgabe& A) {
  const std::string Nummer = std::to_string(A.Uebungsnummer);
  // The start is a place number, so 1 is the first node and 0 no explicit choice; neither needs a
  // mention.
  if (A.Aufruf.Start > 1) {
    return {KERN_TEXT("Arbeitsblatt", "zum Üben im Programm: Aufgabe %1, Startknoten %2"),
            {Nummer, Platzname(A.Graph, A.Aufruf.Start)}};
  }
  return {KERN_TEXT("Arbeitsblatt", "zum Üben im Programm: Aufgabe %1"), {Nummer}};
}

TBlattkopf Blattkopf(const TArbeitsblatt& B, bool Loesung, const TUebersetzer& Text) {
  const std::string Nummer = std::to_string(B.Nummer);
  TBlattkopf K;
  // The translator is called directly, without the German fallback of Uebersetzt, so it must hold
  // a function.
  K.Links = Loesung ? Text({KERN_TEXT("Arbeitsblatt", "Lösungen zu Arbeitsblatt %1"), {Nummer}})
                    : Text({KERN_TEXT("Arbeitsblatt", "Graphen – Arbeitsblatt %1"), {Nummer}});
  if (B.Gruppe != 0)
    K.Rechts = Text({KERN_TEXT("Arbeitsblatt", "Gruppe %1"), {std::string(1, B.Gruppe)}});
  return K;
}

std::vector<std::string> Herkunft(const TBlattaufgabe& A, const TUebersetzer& Text) {
  std::vector<std::string> H;
  if (!A.Datei.empty()) H.push_back(Text({KERN_TEXT("Arbeitsblatt", "Graphdatei: %1"), {A.Datei}}));
  if (A.Uebungsnummer != 0) H.push_back(Text(Uebungshinweis(A)));
  return H;
}

char Blatttrenner(const TUebersetzer& Text) {
  // Der Übersetzer setzt Gewichte mit dem Trenner seiner Sprache ein.
  const std::string Halb = Text({"", "%1", {Gewichtswert(500)}});
  return Halb.size() > 1 ? Halb[1] : ',';
}

TZeichnung Blattzeichnung(const TBlattaufgabe& A, const TBildzustand& Z, bool MitGrad,
                          const TUebersetzer& Text) {
  // Works on a copy, so the caller's state keeps the table and data that are removed here to leave
  // the board out of the picture.
  TBildzustand Ohne = Z;
  Ohne.Daten.clear();
  Ohne.Tabelle = {};
  TZeichenangaben Angaben;
  Angaben.Breite = Blattbildbreite;
  Angaben.Hoehe = Blattbildhoehe;
  Angaben.MitGrad = MitGrad;
  Angaben.Dezimaltrenner = Blatttrenner(Text);
  Angaben.Text = Text;
  // Radius and smallest font are in pixels of the 560 × 392 picture: at 5.6 pixels per mm, 4 mm
  // give 22.4, and 9 pt, which are 3.175 mm, give 17.78.
  Angaben.Knotenradius = Blattknotenradius;
  Angaben.Mindestschrift = Blattmindestschrift;
  return BaueZeichnung(A.Graph, Ohne, A.Lage, Angaben);
}

// Ordinary text collects from Anfang on and goes through TexText in one piece; the replacements
// are added directly, because escaping would spoil their dollar signs and backslashes. For "A→B"
// the hit at byte 1 writes "A", then $\rightarrow$, moves Anfang to 4, and the return adds "B".
std::string BlattTex(std::string_view Utf8) {
  static constexpr std::pair<std::string_view, std::string_view> Mathe[] = {
      {"\u2192", "$\\rightarrow$"}, {"\u2190", "$\\leftarrow$"}, {"\u2194", "$\\leftrightarrow$"},
      {"\u221e", "$\\infty$"},      {"\u2264", "$\\le$"},        {"\u2265", "$\\ge$"},
      {"\u2260", "$\\ne$"},         {"\u2212", "$-$"},           {"\u2205", "$\\emptyset$"},
      {"\u2713", "$\\surd$"}};
  std::string T;
  std::size_t Anfang = 0;
  for (std::size_t i = 0; i < Utf8.size();) {
    bool Gefunden = false;
    for (const auto& [Zeichen, Tex] : Mathe) {
      if (Utf8.substr(i, Zeichen.size()) != Zeichen) continue;
      T += TexText(Utf8.substr(Anfang, i - Anfang));
      T += Tex;
      i += Zeichen.size();
      Anfang = i;
      Gefunden = true;
      break;
    }
    // Moving on by one byte is enough: the listed characters all begin with the lead byte E2,
    // which does not occur inside a valid UTF-8 character, so no hit can start in the middle of
    // one.
    if (!Gefunden) ++i;
  }
  return T + TexText(Utf8.substr(Anfang));
}

namespace {

// Die tikzpicture aus dem Bild des Programms, ohne den Rahmen des Dokuments.
std::string Tikzbild(const TGraph& G, const TLage& Lage, const TBildzustand& Z, bool MitGrad,
                     double Breite, double Hoehe, const TUebersetzer& Text) {
  TTikzAngaben A;
  A.MitGrad = MitGrad;
  // Die Tafel passt auf dem Blatt nicht neben das Bild: darunter.
  A.TafelUnten = true;
  A.Text = Text;
  A.Dezimaltrenner = Blatttrenner(Text);
  A.Breite = Breite;
  A.Hoehe = Hoehe;
  const std::string D = TikzDokument(G, Lage, Z, A);
  constexpr std::string_view Anfang = "\\begin{tikzpicture}";
  constexpr std::string_view Ende = "\\end{tikzpicture}";
  const std::size_t a = D.find(Anfang);
  const std::size_t e = D.find(Ende);
  // Without both marks there is no picture to cut out, and the task appears without one. Otherwise
  // the cut includes both marks but not the preamble, which Vorspann writes once for the whole
  // document.
  if (a == std::string::npos || e == std::string::npos) return {};
  return D.substr(a, e + Ende.size() - a) + "\n";
}

// Collects the TeX source in T. Vorspann has to come first, then the sheets and solutions; the
// closing \end{document} is added by ArbeitsblattTex. Only a reference to the translator is held,
// so it must outlive the object.
class TTexblatt {
 public:
  explicit TTexblatt(const TUebersetzer& Text) : Text(Text) {}

  std::string T;

  void Vorspann() {
    T += "% Arbeitsblatt, geschrieben von Graphen; mit pdflatex zu übersetzen.\n";
    T += "\\documentclass[a4paper,11pt]{article}\n";
    T += "\\usepackage[utf8]{inputenc}\n";
    T += "\\usepackage[T1]{fontenc}\n";
    // The font is loaded only if installed, so a TeX system without lmodern still sets the
    // document.
    T += "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n";
    T += "\\usepackage[a4paper,margin=18mm]{geometry}\n";
    // Provides the >{...} column prefix that Tabelle relies on.
    T += "\\usepackage{array}\n";
    T += "\\usepackage{tikz}\n";
    // Libraries have to be loaded here, since Tikzbild keeps nothing of what stands before the
    // picture.
    T += "\\usetikzlibrary{arrows.meta,decorations.markings}\n";
    T += "\\renewcommand{\\familydefault}{\\sfdefault}\n";
    T += "\\setlength{\\parindent}{0pt}\n";
    T += "\\pagestyle{plain}\n";
    T += "\\begin{document}\n";
  }

  void Blatt(const TArbeitsblatt& B) {
    T += "\\clearpage\n";
    Titel(B, false);
    T += Tex({KERN_TEXT("Arbeitsblatt", "Name:")}) + " \\rule{7cm}{0.4pt}\\hfill " +
         Tex({KERN_TEXT("Arbeitsblatt", "Klasse:")}) + " \\rule{2cm}{0.4pt}\\hfill " +
         Tex({KERN_TEXT("Arbeitsblatt", "Datum:")}) +
         " \\rule{3cm}{0.4pt}\\par\\bigskip\\bigskip\n";
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i) {
      const TBlattaufgabe& A = B.Aufgaben[i];
      // Eine Aufgabe bleibt auf einer Seite.
      T += "% Aufgabe " + std::to_string(i + 1) + ": " + A.Analyse->Schluessel + "\n";
      T += "\\noindent\\begin{minipage}{\\textwidth}\n";
      T += "\\textbf{" + std::to_string(i + 1) + ".}~" + Tex(A.Auftrag) + "\\par\\medskip\n";
      if (AufgabeZu(*A.Analyse)->Raum == TAntwortraum::Runden) {
        // Die Tabelle Runde für Runde braucht die ganze Breite: unter das Bild.
        T += "\\begin{center}\n" + Tikzbild(A.Graph, A.Lage, {}, false, 8, 5.6, Text) +
             "\\end{center}\n\\begin{center}\n";
        Antwortraum(A);
        T += "\\end{center}\n";
      } else {
        // The two columns take 0.52 and 0.44 of the width, and \hfill absorbs the remaining 0.04.
        // The \vspace{0pt} gives each box an empty first line, on which [t] aligns; without it the
        // picture's baseline would count and the columns would not line up at the top.
        T += "\\begin{minipage}[t]{0.52\\textwidth}\\vspace{0pt}\\centering\n";
        // The empty state and MitGrad false draw the bare graph, so the task does not give away
        // results or degrees; Loesungen passes the solved state and true.
        T += Tikzbild(A.Graph, A.Lage, {}, false, 8, 5.6, Text);
        T += "\\end{minipage}\\hfill\n";
        T += "\\begin{minipage}[t]{0.44\\textwidth}\\vspace{0pt}\n";
        Antwortraum(A);
        T += "\\end{minipage}\n";
      }
      T += "\\end{minipage}\\par\\bigskip\\bigskip\n";
    }
  }

  void Loesungen(const TArbeitsblatt& B) {
    T += "\\clearpage\n";
    Titel(B, true);
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i) {
      const TBlattaufgabe& A = B.Aufgaben[i];
      T += "% Lösung " + std::to_string(i + 1) + ": " + A.Analyse->Schluessel + "\n";
      T += "\\textbf{" + std::to_string(i + 1) + ".}~" + Tex(A.Auftrag) + "\\par\n";
      const std::vector<std::string> Woher = Herkunft(A, Text);
      if (!Woher.empty()) T += "{\\footnotesize " + BlattTex(Verbunden(Woher, "; ")) + "}\\par\n";
      // Keeps the heading on the same page as the picture or grid that follows.
      T += "\\nopagebreak\\smallskip\n\\begin{center}\n";
      // A solution that has a grid shows it in place of the picture, not in addition.
      if (A.Loesung.Gitter) {
        Gitter(*A.Loesung.Gitter);
      } else {
        T += Tikzbild(A.Graph, A.Lage, A.Loesung.Bild, true, 8, 5.6, Text);
      }
      T += "\\end{center}\n{\\footnotesize\n";
      // Die Meldung der Adjazenzliste hat mehrere Zeilen; jede wird ein Absatz.
      for (const std::string& Zeile : A.Zeilen) {
        std::size_t Anfang = 0;
        // The same clipped search as in LiesAufgabenliste: "a\nb" gives two paragraphs, and an
        // empty line still gives an empty one. The hanging indent is repeated for each piece
        // because TeX resets it after every paragraph.
        while (Anfang <= Zeile.size()) {
          const std::size_t Ende = std::min(Zeile.find('\n', Anfang), Zeile.size());
          T += "\\hangindent=1.5em\\hangafter=1 " +
               BlattTex(std::string_view(Zeile).substr(Anfang, Ende - Anfang)) + "\\par\n";
          Anfang = Ende + 1;
        }
      }
      T += "}\\bigskip\n";
    }
  }

 private:
  const TUebersetzer& Text;

  // Translates first and escapes afterwards, so the translator sees the plain template and special
  // characters in the inserted values are escaped too.
  std::string Tex(const TMeldung& M) const { return BlattTex(Text(M)); }

  void Titel(const TArbeitsblatt& B, bool Loesung) {
    const TBlattkopf K = Blattkopf(B, Loesung, Text);
    T += "{\\Large\\bfseries " + BlattTex(K.Links) + "\\hfill " + BlattTex(K.Rechts) +
         "}\\par\\medskip\n";
  }

  // Eine Tabelle mit Kopfzeile und Kopfspalte; leer: Zellen zum Ausfüllen. Letzte, wenn gesetzt,
  // ist die Breite der letzten Spalte (ein Wort wie "Vorgänger" in einer Tabelle von Zahlen).
  void Tabelle(const std::vector<std::string>& Spaltenkoepfe,
               const std::vector<std::string>& Zeilenkoepfe,
               const std::vector<std::vector<std::string>>& Zellen, const char* Breite,
               const char* Letzte = nullptr) {
    // Heads and cells are written as they come, so callers must pass finished TeX. The leading c
    // column holds the row heads and is not counted in Spaltenkoepfe.
    T += "\\begin{tabular}{|c|";
    for (std::size_t s = 0; s < Spaltenkoepfe.size(); ++s) {
      const bool Ende = Letzte != nullptr && s + 1 == Spaltenkoepfe.size();
      T += std::string(">{\\centering\\arraybackslash}p{") + (Ende ? Letzte : Breite) + "}|";
    }
    T += "}\\hline\n";
    // Each head is preceded by &, which leaves the top left corner empty.
    for (const std::string& Kopf : Spaltenkoepfe)
      T += " & \\textbf{" + Kopf + "}";
    T += "\\\\\\hline\n";
    for (std::size_t z = 0; z < Zeilenkoepfe.size(); ++z) {
      // The rule of zero width is invisible and only holds the row open to a height that can be
      // written in by hand.
      T += "\\rule{0pt}{6mm}\\textbf{" + Zeilenkoepfe[z] + "}";
      for (std::size_t s = 0; s < Spaltenkoepfe.size(); ++s)
        T += " & " + (z < Zellen.size() && s < Zellen[z].size() ? Zellen[z][s] : std::string());
      T += "\\\\\\hline\n";
    }
    T += "\\end{tabular}\n";
  }

  void Gitter(const TGitterinhalt& I) {
    std::vector<std::string> Koepfe;
    std::vector<std::vector<std::string>> Zellen(I.Sichtbar);
    for (std::size_t j = 0; j < I.Sichtbar; ++j) {
      Koepfe.push_back(BlattTex(I.Kopf[j]));
      for (std::size_t i = 0; i < I.Sichtbar; ++i)
        Zellen[j].push_back(Tex(I.Zellen[i][j].Meldung()));
    }
    Tabelle(Koepfe, Koepfe, Zellen, "5mm");
  }

  void Antwortraum(const TBlattaufgabe& A) {
    const TGraph& G = A.Graph;
    std::vector<std::string> Knoten;
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Knoten.push_back(BlattTex(Platzname(G, i)));
    switch (AufgabeZu(*A.Analyse)->Raum) {
      case TAntwortraum::Zeilen:
        for (int z = 0; z < AufgabeZu(*A.Analyse)->Zeilen; ++z)
          T += "\\vspace*{9mm}\\rule{\\linewidth}{0.4pt}\\par\n";
        break;
      case TAntwortraum::Matrix:
        T += "\\vspace*{2mm}\\centering\n";
        Tabelle(Knoten, Knoten, {}, "5mm");
        break;
      case TAntwortraum::Nachbarliste:
        for (const std::string& K : Knoten)
          T += "\\vspace*{5mm}\\textbf{" + K + ":}~\\hrulefill\\par\n";
        break;
      case TAntwortraum::Tabelle:
      case TAntwortraum::Runden: {
        const bool Runden = AufgabeZu(*A.Analyse)->Raum == TAntwortraum::Runden;
        std::vector<std::string> Koepfe;
        // The condition on Runden keeps this loop idle for a plain table. With five nodes the
        // round table gets the heads 1 to 5 before the named columns.
        for (int r = 1; Runden && r <= G.AnzKnoten; ++r)
          Koepfe.push_back(std::to_string(r));
        // Starts at 1 because entry 0 belongs to the column of node names, which Tabelle writes
        // itself with an empty corner.
        for (std::size_t s = 1; s < AufgabeZu(*A.Analyse)->Tabellenkopf.size(); ++s)
          Koepfe.push_back(Tex(AufgabeZu(*A.Analyse)->Tabellenkopf[s]));
        T += "\\vspace*{2mm}\\centering\n";
        if (Runden) {
          // Only the last column is wider: five rounds and one named column take 5 × 10 + 20 = 70
          // mm, plus the node column and cell padding.
          Tabelle(Koepfe, Knoten, {}, "10mm", "20mm");
        } else {
          Tabelle(Koepfe, Knoten, {}, "17mm");
        }
        break;
      }
    }
  }
};

}  // namespace

std::string ArbeitsblattTex(const std::vector<TArbeitsblatt>& Blaetter, const TUebersetzer& Text) {
  TTexblatt B(Text);
  B.Vorspann();
  for (const TArbeitsblatt& Blatt : Blaetter)
    B.Blatt(Blatt);
  // A second pass puts the solutions behind all sheets: with two groups the order is sheet A,
  // sheet B, solutions A, solutions B.
  for (const TArbeitsblatt& Blatt : Blaetter)
    B.Loesungen(Blatt);
  B.T += "\\end{document}\n";
  return B.T;
}
