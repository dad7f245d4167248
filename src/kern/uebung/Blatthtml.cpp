/*
 * Turns worksheets into one HTML fragment by appending markup to a single growing string, so the
 * order of the calls is the order on the page. All exercise sections are written first, then all
 * solution sections, in two passes over the same sheets. Both passes share the heading, the task
 * text and the picture. They differ in what follows: empty answer space chosen by the registered
 * task, or the stored solution as a grid or as a picture with its table and lines of text.
 */
#include "uebung/Blatthtml.h"

#include "aufzeichnung/Protokoll.h"
#include "ausgabe/Svg.h"
#include "texte/Meldung.h"

namespace {

// Die Art einer Zelle der Tafel als Klasse: überholte Werte durchgestrichen, endgültige im Kasten.
std::string Zellklasse(TZellart Art) {
  // The leading space lets the result follow "<td" directly; an empty name gives an empty string,
  // so the cell gets no class attribute at all.
  const std::string Name = Zellartname(Art);
  return Name.empty() ? Name : " class=\"" + Name + "\"";
}

// Schreibt das Blatt in der Folge, in der das PDF des Fensters es zeichnet (Arbeitsblattdruck):
// so druckt der Browser denselben Inhalt.
class THtmlblatt {
 public:
  // Keeps only a reference to the translator, which must therefore outlive this object.
  explicit THtmlblatt(const TUebersetzer& Text) : Text(Text) {}

  // The writing methods append here and return nothing; Bild returns its markup instead, so that
  // it can be used inside a longer expression.
  std::string H;

  void Blatt(const TArbeitsblatt& B) {
    H += "<section class=\"blatt\">\n";
    Kopf(B, false);
    H += "<p class=\"felder\">";
    for (const TMeldung& Feld : {TMeldung{KERN_TEXT("Arbeitsblatt", "Name:")},
                                 TMeldung{KERN_TEXT("Arbeitsblatt", "Klasse:")},
                                 TMeldung{KERN_TEXT("Arbeitsblatt", "Datum:")}}) {
      H += R"(<span class="feld">)" + Html(Text(Feld)) + R"(<span class="linie"></span></span>)";
    }
    H += "</p>\n";
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i) {
      const TBlattaufgabe& A = B.Aufgaben[i];
      // Runden: die breite Tabelle unter dem Bild, sonst daneben.
      const bool Runden = AufgabeZu(*A.Analyse)->Raum == TAntwortraum::Runden;
      H += "<section class=\"aufgabe\">\n";
      // Sheets count their tasks from 1, the vector from 0. Loesungen numbers them the same way,
      // so a solution carries the number of its task.
      Auftrag(A, i + 1);
      H += std::string("<div class=\"aufgabenzeile") + (Runden ? " runden" : "") +
           R"("><div class="blattbild">)" + Bild(A, {}, false) + R"(</div><div class="antwort">)";
      Antwortraum(A);
      H += "</div></div>\n</section>\n";
    }
    H += "</section>\n";
  }

  void Loesungen(const TArbeitsblatt& B) {
    H += "<section class=\"blatt loesungen\">\n";
    Kopf(B, true);
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i) {
      const TBlattaufgabe& A = B.Aufgaben[i];
      H += "<section class=\"loesung\">\n";
      Auftrag(A, i + 1);
      const std::vector<std::string> Woher = Herkunft(A, Text);
      if (!Woher.empty()) H += "<p class=\"herkunft\">" + Html(Verbunden(Woher, "; ")) + "</p>\n";
      // A solution is shown either as a grid or as a picture with its table, never as both.
      if (A.Loesung.Gitter) {
        Gitter(*A.Loesung.Gitter);
      } else {
        H += "<div class=\"blattbild\">" + Bild(A, A.Loesung.Bild, true) + "</div>\n";
        Tafel(A.Loesung.Bild);
      }
      // Die Meldung der Adjazenzliste hat mehrere Zeilen; jede wird ein Absatz.
      H += "<div class=\"schritte\">";
      for (const std::string& Zeile : A.Zeilen) {
        std::size_t Anfang = 0;
        // The test is <= so that an empty line still gives one empty paragraph. For "a\nb" (size
        // 3) the first pass takes "a" and moves Anfang to 2; the second finds no break, takes "b"
        // up to 3 and moves Anfang to 4, which ends the loop.
        while (Anfang <= Zeile.size()) {
          const std::size_t Ende = std::min(Zeile.find('\n', Anfang), Zeile.size());
          H += "<p>" + Html(Zeile.substr(Anfang, Ende - Anfang)) + "</p>";
          Anfang = Ende + 1;
        }
      }
      H += "</div>\n</section>\n";
    }
    H += "</section>\n";
  }

 private:
  const TUebersetzer& Text;

  // Text goes through here before it joins the markup. The SVG from Bild must not, or the browser
  // would show its tags as text.
  static std::string Html(const std::string& Utf8) { return XmlText(Utf8); }

  void Kopf(const TArbeitsblatt& B, bool Loesung) {
    const TBlattkopf K = Blattkopf(B, Loesung, Text);
    H += "<header class=\"blattkopf\"><h2>" + Html(K.Links) + "</h2>";
    if (!K.Rechts.empty()) H += "<span class=\"gruppe\">" + Html(K.Rechts) + "</span>";
    H += "</header>\n";
  }

  void Auftrag(const TBlattaufgabe& A, std::size_t Nummer) {
    H += "<p class=\"auftrag\"><b>" + std::to_string(Nummer) + ".</b> " + Html(Text(A.Auftrag)) +
         "</p>\n";
  }

  std::string Bild(const TBlattaufgabe& A, const TBildzustand& Z, bool MitGrad) const {
    const TZeichnung Zeichnung = Blattzeichnung(A, Z, MitGrad, Text);
    // The cut below starts at "<svg". If that is not found, the minimum gives the full length and
    // substr returns an empty string; npos itself would make it throw.
    const std::string Svg =
        SvgDokument(Zeichnung, TPalette::Hell(), Text({KERN_TEXT("Bildexport", "Graph")}),
                    Zeichnung.Unterschrift);
    // Ohne die XML-Zeile: das SVG steht mitten im Dokument.
    return Svg.substr(std::min(Svg.find("<svg"), Svg.size()));
  }

  // Eine Tabelle mit Kopfzeile und Kopfspalte; ohne Zellen: zum Ausfüllen.
  void Tabelle(const std::vector<std::string>& Spaltenkoepfe,
               const std::vector<std::string>& Zeilenkoepfe,
               const std::vector<std::vector<std::string>>& Zellen, const char* Klasse) {
    // Cells are read as Zellen[row][column]. A missing row or column is written as an empty cell,
    // so an empty Zellen gives a blank form of full size. The first cell of the heading row is the
    // empty corner above the row headings.
    H += std::string("<table class=\"") + Klasse + "\"><tbody><tr><td></td>";
    for (const std::string& K : Spaltenkoepfe)
      H += "<th scope=\"col\">" + Html(K) + "</th>";
    H += "</tr>";
    for (std::size_t z = 0; z < Zeilenkoepfe.size(); ++z) {
      H += "<tr><th scope=\"row\">" + Html(Zeilenkoepfe[z]) + "</th>";
      for (std::size_t s = 0; s < Spaltenkoepfe.size(); ++s)
        H += "<td>" + (z < Zellen.size() && s < Zellen[z].size() ? Html(Zellen[z][s]) : "") +
             "</td>";
      H += "</tr>";
    }
    H += "</tbody></table>\n";
  }

  void Gitter(const TGitterinhalt& I) {
    std::vector<std::string> Koepfe;
    std::vector<std::vector<std::string>> Zellen(I.Sichtbar);
    for (std::size_t j = 0; j < I.Sichtbar; ++j) {
      // The grid stores its cells column first, while Tabelle wants rows, so the indices are
      // swapped here: I.Zellen[2][0] ends up as Zellen[0][2], the third cell of the first row. The
      // same headings serve both directions.
      Koepfe.push_back(I.Kopf[j]);
      for (std::size_t i = 0; i < I.Sichtbar; ++i)
        Zellen[j].push_back(Text(I.Zellen[i][j].Meldung()));
    }
    Tabelle(Koepfe, Koepfe, Zellen, "matrix");
  }

  // Die Tafel des Lösungsbilds: ihre Daten als Zeilen, dann ihre Tabelle.
  void Tafel(const TBildzustand& Z) {
    for (const TMeldung& M : Z.Daten)
      H += "<p class=\"tafelzeile\">" + Html(Text(M)) + "</p>\n";
    const TTabelle& T = Z.Tabelle;
    // The lines above are already written at this point, so a state without a table still shows
    // its data.
    if (T.Leer()) return;
    // Ohne thead: ein Kopf, den der Druck an einem Seitenwechsel wiederholte, stünde zweimal da.
    H += "<table class=\"tafel\"><tbody><tr>";
    for (const TMeldung& K : T.Kopf)
      H += "<th scope=\"col\">" + Html(Text(K)) + "</th>";
    H += "</tr>";
    for (std::size_t z = 0; z < T.Zeilen.size(); ++z) {
      H += "<tr>";
      // Cells beyond the last heading are dropped; a row that is too short simply ends early.
      for (std::size_t s = 0; s < T.Zeilen[z].size() && s < T.Kopf.size(); ++s) {
        H += std::string("<td") + Zellklasse(T.Zellart(z, s)) + "><span>" +
             Html(Text(T.Zeilen[z][s].Meldung())) + "</span></td>";
      }
      H += "</tr>";
    }
    H += "</tbody></table>\n";
  }

  void Antwortraum(const TBlattaufgabe& A) {
    const TGraph& G = A.Graph;
    std::vector<std::string> Knoten;
    for (int i = 1; i <= G.AnzKnoten; ++i)
      Knoten.push_back(Platzname(G, i));
    // The analysis must have a registered task, because the pointer is followed without a test;
    // Blattaufgaben returns just such analyses.
    const TAufgabe& Aufgabe = *AufgabeZu(*A.Analyse);
    switch (Aufgabe.Raum) {
      case TAntwortraum::Zeilen:
        for (int z = 0; z < Aufgabe.Zeilen; ++z)
          H += "<div class=\"linie zeile\"></div>";
        break;
      case TAntwortraum::Matrix:
        Tabelle(Knoten, Knoten, {}, "matrix");
        break;
      case TAntwortraum::Nachbarliste:
        for (const std::string& K : Knoten)
          H += "<div class=\"nachbarn\"><b>" + Html(K) + ":</b><span class=\"linie\"></span></div>";
        break;
      case TAntwortraum::Tabelle:
      case TAntwortraum::Runden: {
        const bool Runden = Aufgabe.Raum == TAntwortraum::Runden;
        std::vector<std::string> Koepfe;
        // The condition on Runden empties this loop for a plain table. With rounds, a graph of 5
        // nodes gets the headings 1 to 5 before those of the task.
        for (int r = 1; Runden && r <= G.AnzKnoten; ++r)
          Koepfe.push_back(std::to_string(r));
        // Starts at 1 because Tabelle writes the corner cell itself and leaves it empty; entry 0
        // of the heading is not printed.
        for (std::size_t s = 1; s < Aufgabe.Tabellenkopf.size(); ++s)
          Koepfe.push_back(Text(Aufgabe.Tabellenkopf[s]));
        Tabelle(Koepfe, Knoten, {}, Runden ? "runden" : "tabelle");
        break;
      }
    }
  }
};

}  // namespace

std::string ArbeitsblattHtml(const std::vector<TArbeitsblatt>& Blaetter, const TUebersetzer& Text) {
  THtmlblatt B(Text);
  for (const TArbeitsblatt& Blatt : Blaetter)
    B.Blatt(Blatt);
  for (const TArbeitsblatt& Blatt : Blaetter)
    B.Loesungen(Blatt);
  return B.H;
}
