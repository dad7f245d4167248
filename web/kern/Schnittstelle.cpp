// Die Schnittstelle des Kerns zur Seite im Browser: flache C-Funktionen, die Zeichenketten
// (UTF-8) nehmen und JSON oder Text zurückgeben. Wie src/qt für das Fenster hält diese
// Schicht nur zusammen, was der Kern rechnet und zeichnet; sie selbst rechnet nichts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "Uebersetzung.h"
#include "algorithmen/Vorrat.h"
#include "analysen/Analyse.h"
#include "analysen/Analysetafel.h"
#include "aufzeichnung/Laufwache.h"
#include "aufzeichnung/Protokoll.h"
#include "ausgabe/ErgebnisJson.h"
#include "ausgabe/Vorlesen.h"
#include "dateien/Beispiele.h"
#include "dateien/Bytequelle.h"
#include "dateien/Graphdatei.h"
#include "dateien/Graphtext.h"
#include "dateien/Lagedatei.h"
#include "dateien/Lagespeicher.h"
#include "graph/Bildbearbeitung.h"
#include "graph/Eingabe.h"
#include "graph/Listen.h"
#include "texte/Fehler.h"
#include "texte/Zahlformat.h"
#include "texte/Zeichen.h"
#include "uebung/Arbeitsblatt.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Blatthtml.h"
#include "uebung/Uebung.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Auswahl.h"
#include "zeichnung/Auswahlring.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Lageabgleich.h"

#include "ausgabe/Svg.h"
#include "ausgabe/Tikz.h"
#include "zeichnung/Tafelsatz.h"
#include "zeichnung/Zeichnung.h"

#define AUSGABE extern "C" __attribute__((used, visibility("default")))

namespace {

// Was die Seite gerade zeigt, wie TBildinhalt und TBildsteuerung im Fenster.
struct TStand {
  std::optional<TEingabe> Eingabe;  // leer: die Listen sind abgelehnt
  TMeldung Ablehnung;
  TMeldung AblehnungHinweis;
  TLage Lage;
  TGraph LageGraph;        // der letzte Graph, den die Listen ergaben; zu ihm gehört die Lage
  bool Gerichtet = false;  // der Schalter "gerichtet" des Dokuments
  bool MitGrad = true;
  // Falsch: auf dem schmalen Schirm steht die Tafel unter dem Bild (gr_bildtafel), nicht darin.
  bool TafelImBild = true;
  // Das Bild des Schirms in der dunklen Palette des Kerns (wie das Fenster in dunkler Umgebung);
  // Exporte bleiben hell.
  bool Dunkel = false;
  // Das Ergebnis des letzten Befehls, solange die Listen denselben Graphen ergeben.
  std::optional<TGraph> Ergebnisgraph;
  TAnalyseergebnis Ergebnis;
  int Schritt = -1;  // der gezeigte Schritt; -1: das Ergebnis
  TLaufbedarf Lauf;
  TZeichnung Zeichnung;  // die zuletzt gezeichnete, für Treffer und Ziehen
  TGeometrie Zuggeometrie;
  int ZugPlatz = 0;
  TPunkt Griff;
  // Der ausgewählte Teil des Bildes (Tastatur, Klick); den Ring malt das Bild nur mit Fokus.
  TAuswahl Auswahl;
  bool Fokus = false;
  // Eine laufende Übung am Graphen der Listen; ihr Stand ist, was das Bild zeigt.
  std::optional<TUebung> Uebung;
  TBildzustand Uebungsbild;
};

TStand Stand;
std::string Ausgabe;  // Rückgabe an die Seite; gilt bis zum nächsten Aufruf

const char* Gib(std::string Text) {
  Ausgabe = std::move(Text);
  return Ausgabe.c_str();
}

// Orte in Bildpunkten und Kreiseinheiten: auf Tausendstel genügt; nie NaN oder unendlich, und
// für jede Zahl ohne Überlauf (Festkomma hält sie in einem Rahmen).
std::string Zahl(double Wert) {
  if (std::isfinite(Wert) && Wert == std::floor(Wert) && std::fabs(Wert) < 1e15)
    return std::to_string(static_cast<long long>(Wert));
  return Festkomma(Wert, 3);
}

std::string Texte(const std::vector<std::string>& Werte) {
  return JsonReihe(Werte, JsonText);
}

// Hängt einen Punkt an, wenn das letzte Zeichen hinter "." einsortiert wird (wie im Fenster).
std::string MitSchlusspunkt(std::string Text) {
  if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.') Text += '.';
  return Text;
}

std::string Fehlerjson(const EGraphFehler& F) {
  return TJsonObjekt()
      .Text("fehler", MitSchlusspunkt(Meldungstext(F.Meldung)))
      .Text("hinweis", Meldungstext(F.Hinweis))
      .Fertig();
}

std::string Fehlerjson(const std::exception& F) {
  return TJsonObjekt().Text("fehler", MitSchlusspunkt(F.what())).Text("hinweis", "").Fertig();
}

// Die Zeilen einer Liste, wie TMemo sie zählt: an Zeilenenden und Zeilentrennern (U+2028)
// geteilt, eine leere letzte Zeile zählt nicht.
TEingabezeilen Zeilen(const char* Utf8) {
  TEingabezeilen Ergebnis(1);
  const std::string_view T = Utf8 != nullptr ? Utf8 : "";
  for (std::size_t i = 0; i < T.size();) {
    const auto c = static_cast<unsigned char>(T[i]);
    char32_t z = c;
    std::size_t n = 1;
    if (c >= 0xF0 && i + 3 < T.size()) {
      z = ((c & 0x07u) << 18) | ((T[i + 1] & 0x3Fu) << 12) | ((T[i + 2] & 0x3Fu) << 6) |
          (T[i + 3] & 0x3Fu);
      n = 4;
    } else if (c >= 0xE0 && i + 2 < T.size()) {
      z = ((c & 0x0Fu) << 12) | ((T[i + 1] & 0x3Fu) << 6) | (T[i + 2] & 0x3Fu);
      n = 3;
    } else if (c >= 0xC0 && i + 1 < T.size()) {
      z = ((c & 0x1Fu) << 6) | (T[i + 1] & 0x3Fu);
      n = 2;
    }
    i += n;
    if (z == '\n' || z == 0x2028) {
      Ergebnis.emplace_back();
    } else {
      Ergebnis.back() += z;
    }
  }
  if (Ergebnis.back().empty()) Ergebnis.pop_back();
  return Ergebnis;
}

std::string Latin1AlsUtf8(const std::string& Latin1) {
  std::string T;
  for (char c : Latin1)
    T += Utf8(static_cast<unsigned char>(c));
  return T;
}

std::vector<std::string> AlsUtf8(const std::vector<TLatin1Text>& Zeilen) {
  std::vector<std::string> T;
  T.reserve(Zeilen.size());
  for (const TLatin1Text& Z : Zeilen)
    T.push_back(Latin1AlsUtf8(Z));
  return T;
}

std::vector<std::string> AlsUtf8(const TEingabezeilen& Zeilen) {
  std::vector<std::string> T;
  for (const std::u32string& Z : Zeilen) {
    std::string Zeile;
    for (const char32_t c : Z)
      Zeile += Utf8(c);
    T.push_back(std::move(Zeile));
  }
  return T;
}

TUebersetzer Uebersetzer() {
  return [](const TMeldung& M) { return Meldungstext(M); };
}

const TGraph* Graph() {
  return Stand.Eingabe ? &Stand.Eingabe->Graph : nullptr;
}

void LoescheErgebnis() {
  Stand.Ergebnisgraph.reset();
  Stand.Ergebnis = {};
  Stand.Schritt = -1;
  Stand.Lauf = {};
}

const TBildzustand& Gezeigt() {
  static const TBildzustand Leer;
  if (Stand.Uebung && !Stand.Ergebnisgraph) return Stand.Uebungsbild;
  if (!Stand.Ergebnisgraph) return Leer;
  const std::vector<TSchritt>& S = Stand.Ergebnis.Schritte;
  if (Stand.Schritt >= 0 && Stand.Schritt + 1 < static_cast<int>(S.size()))
    return S[static_cast<std::size_t>(Stand.Schritt)].Bild;
  return Stand.Ergebnis.Bild;
}

std::string Namenjson(const TGraph& G) {
  std::vector<std::string> Namen;
  for (int i = 1; i <= G.AnzKnoten; ++i)
    Namen.push_back(Platzname(G, i));
  return Texte(Namen);
}

const char* Titeltext(const TMeldung& M) {
  static std::string T;
  T = Meldungstext(M);
  return T.c_str();
}

}  // namespace

// Setzt die Sprache; 1: Englisch.
AUSGABE void gr_sprache(int Englisch) {
  SetzeEnglisch(Englisch != 0);
}

// Ein Text der Übersetzung (Kontext, Quelle, Kommentar) in der Sprache der Seite.
AUSGABE const char* gr_text(const char* Kontext, const char* Quelle, const char* Kommentar) {
  return Gib(Uebersetze(Kontext, Quelle, Kommentar));
}

// Die Tafel der Analysen und die Beispiele, für Menüs, Knöpfe und Kurzanleitung.
AUSGABE const char* gr_tafel() {
  std::vector<std::string> Menues;
  for (const TMenuebeschreibung& M : Analysemenues()) {
    std::vector<std::string> Eintraege;
    for (const TAnalyse* A : AnalysenIm(M.Menue)) {
      const char* Parameter = A->Parameter == TParameter::Keine   ? "keine"
                              : A->Parameter == TParameter::Start ? "start"
                                                                  : "startziel";
      Eintraege.push_back(TJsonObjekt()
                              .Text("schluessel", A->Schluessel)
                              .Text("objektname", A->Objektname)
                              .Text("titel", Titeltext(A->Titel))
                              .Text("taste", A->Taste)
                              .Text("hilfe", Meldungstext(A->Hilfe))
                              .Text("parameter", Parameter)
                              .Wahr("gitter", A->Antwort == TAntwortart::Gitter)
                              .Fertig());
    }
    if (Eintraege.empty()) continue;
    Menues.push_back(
        TJsonObjekt()
            .Text("objektname", M.Objektname)
            .Text("titel", Meldungstext(M.Titel))
            .Feld("analysen", JsonReihe(Eintraege, [](const std::string& s) { return s; }))
            .Fertig());
  }
  std::vector<std::string> Beispielliste;
  for (const TBeispiel& B : Beispiele()) {
    Beispielliste.push_back(TJsonObjekt()
                                .Text("titel", Meldungstext(B.Titel))
                                .Text("lehrpunkt", Meldungstext(B.Lehrpunkt))
                                .Text("datei", B.Datei)
                                .Fertig());
  }
  return Gib(
      TJsonObjekt()
          .Feld("menues", JsonReihe(Menues, [](const std::string& s) { return s; }))
          .Feld("beispiele", JsonReihe(Beispielliste, [](const std::string& s) { return s; }))
          .Text("dezimaltrenner", std::string(1, Dezimaltrenner()))
          .Fertig());
}

// Liest die beiden Listen, wie das Fenster bei jedem Tastendruck. Das Ergebnis des letzten
// Befehls bleibt, solange sie denselben Graphen ergeben.
AUSGABE const char* gr_listen(const char* Knoten, const char* Kanten) {
  std::optional<TEingabe> Neu;
  TJsonObjekt J;
  try {
    Neu = LiesEingabe(Zeilen(Knoten), Zeilen(Kanten));
    Neu->Graph.Gerichtet = Stand.Gerichtet;
    Stand.Ablehnung = {};
    Stand.AblehnungHinweis = {};
  } catch (const EGraphFehler& F) {
    Stand.Ablehnung = F.Meldung;
    Stand.AblehnungHinweis = F.Hinweis;
  }
  const bool Anders = Stand.Eingabe.has_value() != Neu.has_value() ||
                      (Stand.Eingabe && Neu && !(Stand.Eingabe->Graph == Neu->Graph));
  Stand.Eingabe = std::move(Neu);
  // Wie im Fenster folgt die Lage der geänderten Knotenliste; abgelehnte Listen lassen sie stehen.
  if (Anders && Stand.Eingabe) {
    const TGraph Vorher = Stand.LageGraph;
    Stand.Lage = AngeglicheneLage(Stand.Lage, Vorher, Stand.Eingabe->Graph);
    Stand.LageGraph = Stand.Eingabe->Graph;
    // Die Auswahl bleibt, solange ihr Teil derselbe ist (wie im Fenster).
    const TGeometrie Neu = BerechneGeometrie(Stand.LageGraph, Stand.Lage, {0, 0, 1000, 625}, 20);
    Stand.Auswahl =
        Nachgefuehrt(Vorher, Stand.LageGraph, Teilzahlen(Stand.LageGraph, Neu, {}), Stand.Auswahl);
  } else if (!Stand.Eingabe) {
    Stand.Auswahl = {};
  }
  if (Stand.Eingabe) Stand.Lage.Abgleichen(Stand.Eingabe->Graph);
  bool Geloescht = false;
  if (Stand.Ergebnisgraph && (!Stand.Eingabe || !(*Stand.Ergebnisgraph == Stand.Eingabe->Graph))) {
    LoescheErgebnis();
    Geloescht = true;
  }
  J.Wahr("gueltig", Stand.Eingabe.has_value()).Wahr("anders", Anders).Wahr("geloescht", Geloescht);
  if (Stand.Eingabe) {
    std::vector<std::string> Hinweise;
    for (const TMeldung& M : Stand.Eingabe->Hinweise)
      Hinweise.push_back(Meldungstext(M));
    // Der Grad je Platz, wie das Bild ihn zeigt (aus derselben Geometrie).
    const TGeometrie Geo =
        BerechneGeometrie(Stand.Eingabe->Graph, Stand.Lage, {0, 0, 1000, 625}, 20);
    std::vector<int> Grade;
    for (const TKnotenort& K : Geo.Knoten)
      Grade.push_back(K.Grad);
    std::vector<std::string> Kantennamen;
    const TGraph& G = Stand.Eingabe->Graph;
    for (int k = 1; k <= G.AnzKanten; ++k)
      Kantennamen.push_back(Bildzeichen(G.Kanten[k].Knoten1) + Bildzeichen(G.Kanten[k].Knoten2));
    J.Feld("hinweise", Texte(Hinweise))
        .Feld("namen", Namenjson(Stand.Eingabe->Graph))
        .Feld("knotenzeilen", JsonGanzzahlen(Stand.Eingabe->KnotenZeile))
        .Feld("kantennamen", Texte(Kantennamen))
        .Feld("kantenzeilen", JsonGanzzahlen(Stand.Eingabe->KantenZeile))
        .Feld("grade", JsonGanzzahlen(Grade))
        .Feld("kanten", Zahl(Stand.Eingabe->Graph.AnzKanten));
  } else {
    J.Text("ablehnung", MitSchlusspunkt(Meldungstext(Stand.Ablehnung)))
        .Text("ablehnungHinweis", Meldungstext(Stand.AblehnungHinweis))
        .Feld("hinweise", "[]")
        .Feld("namen", "[]")
        .Feld("knotenzeilen", "[]")
        .Feld("kantennamen", "[]")
        .Feld("kantenzeilen", "[]")
        .Feld("grade", "[]")
        .Feld("kanten", Zahl(0));
  }
  return Gib(J.Fertig());
}

// Setzt den Schalter "gerichtet" des Dokuments; gr_listen liest die Listen danach mit ihm.
AUSGABE void gr_setze_gerichtet(int Gerichtet) {
  Stand.Gerichtet = Gerichtet != 0;
}

namespace {

// Das Ergebnis eines Befehls für die Seite; es bleibt im Stand für Bild und Schritte.
std::string Ergebnisantwort(const TAnalyse& A, const TGraph& G, TAnalyseergebnis E) {
  const std::string Json = ErgebnisAlsJson(E, Uebersetzer());
  Stand.Ergebnisgraph = G;
  Stand.Ergebnis = std::move(E);
  Stand.Schritt = -1;
  std::vector<const TBildzustand*> Staende{&Stand.Ergebnis.Bild};
  for (const TSchritt& S : Stand.Ergebnis.Schritte)
    Staende.push_back(&S.Bild);
  Stand.Lauf = Laufbedarf(G, Staende, Uebersetzer());
  // Wie ein Bildschirmleser es hört: ein Weg als Folge seiner Knoten.
  std::vector<std::string> Saetze;
  for (const TSchritt& S : Stand.Ergebnis.Schritte)
    Saetze.push_back(Gesprochen(S.Text, Uebersetzer()));
  return TJsonObjekt()
      .Feld("ergebnis", Json)
      .Feld("gesprochen", Texte(Saetze))
      .Text("meldungGesprochen", Stand.Ergebnis.MitMeldung()
                                     ? Gesprochen(Stand.Ergebnis.Text, Uebersetzer())
                                     : std::string())
      .Wahr("mitMeldung", Stand.Ergebnis.MitMeldung())
      .Text("titel", Meldungstext(A.Titel))
      .Fertig();
}

// Im Worker meldet die Suche ihre Schritte der Seite (rechner.js); anderswo nirgends hin.
#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, MeldeFortschritt, (double Schritte), {
  if (typeof meldeFortschritt === 'function') meldeFortschritt(Schritte);
});
// clang-format on
#else
void MeldeFortschritt(double /*Schritte*/) {}
#endif

}  // namespace

// Führt eine Analyse der Tafel aus, mit Schritten, wie ein Menübefehl. Start und Ziel als
// Plätze ab 1, 0: keiner. Das Ergebnis ist das JSON von --json, dazu die Felder der Seite.
AUSGABE const char* gr_analyse(const char* Schluessel, int Start, int Ziel) {
  try {
    const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
    if (A == nullptr) return Gib(TJsonObjekt().Text("fehler", "?").Fertig());
    if (!Stand.Eingabe) throw EGraphFehler(0, Stand.Ablehnung, Stand.AblehnungHinweis);
    const TGraph G = Stand.Eingabe->Graph;
    return Gib(Ergebnisantwort(*A, G, AnalysiereSchrittweise(G, *A, {Start, Ziel})));
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  } catch (const std::exception& F) {
    return Gib(Fehlerjson(F));
  }
}

// Ein neues Dokument: das Ergebnis des vorigen gilt nicht mehr, auch bei demselben Graphen.
AUSGABE void gr_vergiss_ergebnis() {
  LoescheErgebnis();
}

// Ob die Analyse auf dem Graphen der Listen erst im Worker vorgerechnet wird (rechner.js).
AUSGABE int gr_braucht_vorrechnen(const char* Schluessel) {
  const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
  return A != nullptr && Stand.Eingabe && BrauchtVorrechnen(Stand.Eingabe->Graph, *A) ? 1 : 0;
}

// Im Worker: rechnet die Analyse auf dem Graphen der Listen vor und gibt den Vorrat als Text,
// den der Kern der Seite mit gr_nimm_vorrat übernimmt. Den Fortschritt meldet der Worker.
AUSGABE const char* gr_vorrechnen(const char* Schluessel, int Start, int Ziel) {
  const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
  if (A == nullptr || !Stand.Eingabe) return Gib("");
  TLaufwache Wache;
  Wache.Fortschritt = [](std::int64_t Schritte) {
    MeldeFortschritt(static_cast<double>(Schritte));
  };
  const TWachposten Posten(Wache);
  Vorrechnen(Stand.Eingabe->Graph, *A, {Start, Ziel});
  return Gib(Vorratstext(Stand.Eingabe->Graph));
}

// Was das Fenster der Suche zeigt: "Die Suche läuft: 1.234 Suchschritte bisher …".
AUSGABE const char* gr_rechentext(double Schritte) {
  return Gib(Meldungstext(Rechentext(static_cast<std::int64_t>(Schritte))));
}

// Die Meldung nach einem Abbruch, für die Übung: "Abgebrochen nach 1.234 Suchschritten: …".
AUSGABE const char* gr_abbruchtext(double Schritte) {
  return Gib(Meldungstext(Abbruchtext(static_cast<std::int64_t>(Schritte))));
}

AUSGABE void gr_nimm_vorrat(const char* Text) {
  if (Stand.Eingabe) NimmVorrat(Stand.Eingabe->Graph, Text != nullptr ? Text : "");
}

// Wie gr_analyse, wenn das Vorrechnen abgebrochen wurde: die Meldung, dass es kein Ergebnis gibt.
AUSGABE const char* gr_abgebrochen(const char* Schluessel, double Schritte) {
  const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
  if (A == nullptr || !Stand.Eingabe) return Gib(TJsonObjekt().Text("fehler", "?").Fertig());
  const TGraph G = Stand.Eingabe->Graph;
  return Gib(Ergebnisantwort(*A, G, Abgebrochen(G, *A, static_cast<std::int64_t>(Schritte))));
}

// Zeigt einen Schritt des letzten Befehls (ab 0); -1 oder der letzte: das Ergebnis.
AUSGABE void gr_schritt(int Nummer) {
  Stand.Schritt = Nummer;
}

// Die Graphdatei der Listen samt Lage, Byte für Byte wie das Fenster sie schreibt (CR LF);
// Länge in gr_laenge. Ergeben die Listen keinen Graphen: leer, und gr_fehler sagt warum.
AUSGABE const char* gr_datei() {
  if (!Stand.Eingabe) return Gib({});
  return Gib(Dateitext(Stand.Eingabe->Graph, Stand.Lage, Stand.Eingabe->Reste));
}

AUSGABE int gr_laenge() {
  return static_cast<int>(Ausgabe.size());
}

// Die Ablehnung der Listen als Fehler, wie ein Befehl sie meldet.
AUSGABE const char* gr_fehler() {
  if (Stand.Eingabe) return Gib("{}");
  return Gib(Fehlerjson(EGraphFehler(0, Stand.Ablehnung, Stand.AblehnungHinweis)));
}

// Liest eine Graphdatei aus dem Speicher mit dem Leser des Fensters; die Listen der Seite
// ändern sich erst danach, mit den Zeilen, die das Fenster nach dem Öffnen zeigt.
AUSGABE const char* gr_oeffne(const char* Bytes, int Laenge) {
  try {
    TSpeicherquelle Quelle(std::string_view(Bytes, static_cast<std::size_t>(std::max(0, Laenge))));
    const TGraphdatei D = LiesGraphdatei(Quelle);
    std::vector<std::string> Warnungen;
    for (const TMeldung& W : D.Warnungen)
      Warnungen.push_back(Meldungstext(W));
    return Gib(
        TJsonObjekt()
            .Feld("knoten", Texte(AlsUtf8(KnotenZeilen(D.Graph))))
            .Feld("kanten", Texte(AlsUtf8(Kantenlistenzeilen(D.Graph, D.Reste, Dezimaltrenner()))))
            .Text("lage", Lagetext(D.Lage))
            .Wahr("gerichtet", D.Graph.Gerichtet)
            .Feld("warnungen", Texte(Warnungen))
            .Fertig());
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  } catch (const std::exception& F) {
    return Gib(Fehlerjson(F));
  }
}

// Ein Beispiel: seine Zeilen und seine Lage; die setzt gr_setze_lage, wenn die Listen es zeigen.
AUSGABE const char* gr_beispiel(int Nummer) {
  const std::vector<TBeispiel>& B = Beispiele();
  if (Nummer < 0 || Nummer >= static_cast<int>(B.size())) return Gib("{}");
  const TBeispiel& E = B[static_cast<std::size_t>(Nummer)];
  const TGraph G = Beispielgraph(E);
  return Gib(TJsonObjekt()
                 .Feld("knoten", Texte(AlsUtf8(KnotenZeilen(G))))
                 .Feld("kanten", Texte(AlsUtf8(KantenZeilen(G, Dezimaltrenner()))))
                 .Text("lage", Lagetext(Beispiellage(E)))
                 .Wahr("gerichtet", G.Gerichtet)
                 .Fertig());
}

// Die Lage als Text für das Rückgängig der Seite, genau (nicht gerundet wie in der Datei).
AUSGABE const char* gr_lage() {
  return Gib(Lagetext(Stand.Lage));
}

// Setzt eine Lage aus gr_lage, gr_oeffne oder gr_beispiel für den Graphen der Listen.
AUSGABE void gr_setze_lage(const char* Text) {
  Stand.Lage = AusLagetext(Text != nullptr ? std::string_view(Text) : std::string_view());
  if (const TGraph* G = Graph()) Stand.Lage.Abgleichen(*G);
}

// Der Block "Lage", wie die Datei ihn schriebe; leer ohne feste Orte. Ändert er sich, hat das
// Dokument eine ungespeicherte Änderung, wie im Fenster.
AUSGABE const char* gr_lageblock() {
  return Gib(Lageblock(Stand.LageGraph, Stand.Lage));
}

// Was das Bearbeiten im Bild an den Listen ändert, nach den Regeln des Kerns. Die Seite
// ändert danach die Listen selbst, als ein Schritt ihres Rückgängig.

// Ein neuer Knoten: die Zeile für die Liste der Knoten, oder warum nicht.
// Mit Fest != 0 bleiben die anderen, wo sie sind (ein Doppelklick legt ihn an seinen Ort); ohne
// kommt er, wie mit der Tastatur, an einen freien Ort am Kreis.
AUSGABE const char* gr_neuer_knoten(const char* Knoten, const char* Kanten, int Fest) {
  const TGraph* G = Graph();
  if (G == nullptr) return Gib("{}");
  const char Frei = FreiesZeichen(*G);
  // Die anderen bleiben, wo sie sind, auch die auf dem Kreis (wie im Fenster).
  if (Fest != 0) Stand.Lage = AlleFest(Stand.Lage, *G);
  TEingabezeilen K = Zeilen(Knoten);
  K.push_back(std::u32string(1, static_cast<unsigned char>(Frei)));
  try {
    (void)LiesEingabe(K, Zeilen(Kanten));
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  }
  return Gib(TJsonObjekt().Text("zeile", Utf8(static_cast<unsigned char>(Frei))).Fertig());
}

// Setzt den Ort eines Platzes in Kreiseinheiten (etwa eines neuen Knotens, wo geklickt wurde).
AUSGABE void gr_setze_ort(int Platz, double x, double y) {
  const TGraph* G = Graph();
  if (G == nullptr || Platz < 1 || Platz > G->AnzKnoten) return;
  Stand.Lage.Setze(Platz, G->Knoten[Platz], {x, y});
}

// Eine neue Kante zwischen zwei Enden (Platz > 0 oder loses Ende > 0): ihre Zeile.
AUSGABE const char* gr_neue_kante(int VonPlatz, int VonEnde, int NachPlatz, int NachEnde,
                                  const char* Knoten, const char* Kanten) {
  const TGraph* G = Graph();
  if (G == nullptr) return Gib("{}");
  const auto Zeichen = [&](int Platz, int Ende) -> char {
    if (Platz >= 1 && Platz <= G->AnzKnoten) return G->Knoten[Platz];
    const std::vector<TEndeort>& E = Stand.Zeichnung.Geo.Enden;
    if (Ende >= 1 && Ende <= static_cast<int>(E.size()))
      return E[static_cast<std::size_t>(Ende - 1)].Zeichen;
    return 0;
  };
  char a = Zeichen(VonPlatz, VonEnde);
  char b = Zeichen(NachPlatz, NachEnde);
  // Das Zeichen 0 lässt sich nicht tippen; eine Zeile mit einem Zeichen endet dort.
  if (a == 0) std::swap(a, b);
  if (a == 0) return Gib("{}");
  std::u32string Zeile(1, static_cast<unsigned char>(a));
  if (b != 0) Zeile += static_cast<unsigned char>(b);
  TEingabezeilen K = Zeilen(Kanten);
  K.push_back(Zeile);
  try {
    (void)LiesEingabe(Zeilen(Knoten), K);
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  }
  std::string T;
  for (char32_t c : Zeile)
    T += Utf8(c);
  return Gib(TJsonObjekt().Text("zeile", T).Fertig());
}

// Die Zeilen (ab 1, leere mitgezählt), die mit einem Knoten gehen: seine in der Liste der
// Knoten und, mit Kanten, die seiner Kanten. Mit Fest != 0 bleiben dabei alle anderen Knoten,
// wo sie sind (die Seite entfernt ihn gleich danach).
AUSGABE const char* gr_knoten_entfernen(int Platz, int MitKanten, int Fest) {
  if (!Stand.Eingabe) return Gib("{}");
  const TEingabe& E = *Stand.Eingabe;
  if (Platz < 1 || Platz > E.Graph.AnzKnoten) return Gib("{}");
  if (Fest != 0) Stand.Lage = AlleFest(Stand.Lage, E.Graph);
  std::vector<int> Kantenzeilen;
  if (MitKanten != 0) {
    for (int k : KantenDesPlatzes(E.Graph, Platz))
      Kantenzeilen.push_back(E.KantenZeile[static_cast<std::size_t>(k - 1)]);
  }
  return Gib(TJsonObjekt()
                 .Feld("knotenzeilen",
                       JsonGanzzahlen({E.KnotenZeile[static_cast<std::size_t>(Platz - 1)]}))
                 .Feld("kantenzeilen", JsonGanzzahlen(Kantenzeilen))
                 .Wahr("hatKanten", !KantenDesPlatzes(E.Graph, Platz).empty())
                 .Fertig());
}

AUSGABE const char* gr_kante_entfernen(int Kante) {
  if (!Stand.Eingabe) return Gib("{}");
  const TEingabe& E = *Stand.Eingabe;
  if (Kante < 1 || Kante > E.Graph.AnzKanten) return Gib("{}");
  return Gib(TJsonObjekt()
                 .Feld("knotenzeilen", "[]")
                 .Feld("kantenzeilen",
                       JsonGanzzahlen({E.KantenZeile[static_cast<std::size_t>(Kante - 1)]}))
                 .Fertig());
}

AUSGABE int gr_schoener_anordnen() {
  const TGraph* G = Graph();
  if (G == nullptr || G->AnzKnoten < 3) return 0;
  Stand.Lage = SchoenerAnordnen(*G, Stand.Lage);
  return 1;
}

AUSGABE void gr_anordnung_zuruecksetzen() {
  Stand.Lage = {};
}

AUSGABE int gr_hat_lage() {
  return Stand.Lage.Leer() ? 0 : 1;
}

AUSGABE void gr_mit_grad(int Mit) {
  Stand.MitGrad = Mit != 0;
}

namespace {

TZeichenangaben Angaben(double Breite, double Hoehe, bool MitLauf, double Vergroesserung = 1) {
  TZeichenangaben A;
  A.Breite = Breite;
  A.Hoehe = Hoehe;
  A.Vergroesserung = Vergroesserung;
  A.MitGrad = Stand.MitGrad;
  A.Dezimaltrenner = Dezimaltrenner();
  A.Text = Uebersetzer();
  if (!Stand.Eingabe) {
    A.Ablehnung = MitSchlusspunkt(Meldungstext(Stand.Ablehnung));
    A.AblehnungHinweis = Meldungstext(Stand.AblehnungHinweis);
  }
  A.Lauf = MitLauf && Stand.Ergebnisgraph && !Stand.Lauf.Leer() ? &Stand.Lauf : nullptr;
  // Nur der Schirm setzt die Tafel daneben; Exporte zeichnen sie immer.
  A.TafelImBild = !MitLauf || Stand.TafelImBild;
  return A;
}

TZeichnung Zeichne(double Breite, double Hoehe, bool MitLauf, double Vergroesserung = 1) {
  static const TGraph Leer;
  const TGraph& G = Stand.Eingabe ? Stand.Eingabe->Graph : Leer;
  return BaueZeichnung(G, Gezeigt(), Stand.Lage, Angaben(Breite, Hoehe, MitLauf, Vergroesserung));
}

std::string Bildtitel() {
  return Uebersetze("Bildexport", "Graph");
}

// Der Grund des dunklen Bildes; die Seite malt ihre Fläche darunter in derselben Farbe.
constexpr TRgb Dunkelgrund{0x1E, 0x1E, 0x1E};

TPalette Schirmpalette() {
  return Stand.Dunkel ? TPalette::Dunkel(Dunkelgrund) : TPalette::Hell();
}

}  // namespace

// Das Bild, wie das Fenster es zeigt, als SVG in dieser Größe (Bildpunkte); die Seite zeigt es
// um Vergroesserung gestreckt.
AUSGABE const char* gr_bild(double Breite, double Hoehe, double Vergroesserung) {
  Stand.Zeichnung = Zeichne(Breite, Hoehe, true, Vergroesserung);
  if (Stand.Fokus && Stand.Eingabe) HaengeAuswahlringAn(Stand.Zeichnung, Stand.Auswahl);
  return Gib(
      SvgDokument(Stand.Zeichnung, Schirmpalette(), Bildtitel(), Stand.Zeichnung.Unterschrift));
}

// Das Bild des Schirms hell (0) oder dunkel (1).
AUSGABE void gr_dunkel(int Dunkel) {
  Stand.Dunkel = Dunkel != 0;
}

// Die Farben des Schirmbilds, die auch die Seite um das Bild braucht (Grund, Tafel unter dem
// Bild, Ring und Gummiband über dem Bild), als "#rrggbb".
AUSGABE const char* gr_palette() {
  const TPalette P = Schirmpalette();
  return Gib(TJsonObjekt()
                 .Text("hintergrund", Hexfarbe(P(TFarbe::Hintergrund)))
                 .Text("text", Hexfarbe(P(TFarbe::Text)))
                 .Text("betont", Hexfarbe(P(TFarbe::Betont)))
                 .Text("tafel", Hexfarbe(P(TFarbe::Tafel)))
                 .Text("tafelrand", Hexfarbe(P(TFarbe::Tafelrand)))
                 .Text("markiert", Hexfarbe(P(TFarbe::Markiert)))
                 .Fertig());
}

// Ob das Bild des Schirms (gr_bild) die Tafel enthält; 0: die Seite setzt sie darunter.
AUSGABE void gr_tafel_im_bild(int Im) {
  Stand.TafelImBild = Im != 0;
}

// Die Tafel des gezeigten Stands als Texte, ungekürzt: Zeilen, Kopf und Zellen der Tabelle, die
// markierte Zeile (ab 1; 0: keine).
AUSGABE const char* gr_bildtafel() {
  const TTafeltexte T = Tafeltexte(Gezeigt(), Uebersetzer());
  std::vector<std::string> Zellen;
  std::vector<std::string> Arten;
  for (std::size_t z = 0; z < T.Zellen.size(); ++z) {
    Zellen.push_back(Texte(T.Zellen[z]));
    // Wie an der Tafel im Bild: überholt durchgestrichen, endgültig im Kasten.
    std::vector<std::string> Zeile;
    for (std::size_t s = 0; s < T.Zellen[z].size(); ++s)
      Zeile.emplace_back(z < T.Zellarten.size() && s < T.Zellarten[z].size()
                             ? Zellartname(T.Zellarten[z][s])
                             : "");
    Arten.push_back(Texte(Zeile));
  }
  const auto Roh = [](const std::string& s) { return s; };
  return Gib(TJsonObjekt()
                 .Feld("zeilen", Texte(T.Zeilen))
                 .Feld("kopf", Texte(T.Kopf))
                 .Feld("zellen", JsonReihe(Zellen, Roh))
                 .Feld("arten", JsonReihe(Arten, Roh))
                 .Feld("markiert", Zahl(T.Markiert))
                 .Fertig());
}

// Die SVG-Datei des Exports: dieselbe Zeichnung wie im Fenster, ohne den Platz des Laufs.
AUSGABE const char* gr_svg(double Breite, double Hoehe) {
  const TZeichnung Z = Zeichne(Breite, Hoehe, false);
  return Gib(SvgDokument(Z, TPalette::Hell(), Bildtitel(), Z.Unterschrift));
}

AUSGABE const char* gr_tikz(double Breite, double Hoehe) {
  const TGraph* G = Graph();
  if (G == nullptr) return Gib({});
  TTikzAngaben A;
  A.Unterschrift = Meldungstext(Gezeigt().Unterschrift);
  A.MitGrad = Stand.MitGrad;
  A.MitLegende = true;
  A.Dezimaltrenner = Dezimaltrenner();
  A.Text = Uebersetzer();
  A.Breite = 14;
  A.Hoehe = std::clamp(14 * Hoehe / std::max(1.0, Breite), 8.0, 14.0);
  return Gib(TikzDokument(*G, Stand.Lage, Gezeigt(), A));
}

// Was unter einem Punkt des zuletzt gezeichneten Bildes liegt, mit dem Text des Tooltips.
AUSGABE const char* gr_treffer(double x, double y) {
  if (!Stand.Eingabe) return Gib(TJsonObjekt().Text("art", "").Fertig());
  const TGeometrie& Geo = Stand.Zeichnung.Geo;
  const TTreffer T = Treffe(Geo, {x, y}, std::max(5.0, 0.22 * Geo.Knotenradius));
  const TEingabe& E = *Stand.Eingabe;
  const TGraph& G = E.Graph;
  TJsonObjekt J;
  switch (T.Art) {
    case TTreffer::TArt::Knoten: {
      const TKnotenort& K = Geo.Knoten[static_cast<std::size_t>(T.Platz - 1)];
      J.Text("art", "knoten")
          .Feld("platz", Zahl(T.Platz))
          .Text("name", Bildzeichen(K.Zeichen))
          .Feld("zeile", Zahl(E.KnotenZeile[static_cast<std::size_t>(T.Platz - 1)]))
          .Feld("grad", Zahl(K.Grad))
          .Feld("x", Zahl(K.Mitte.x))
          .Feld("y", Zahl(K.Mitte.y));
      break;
    }
    case TTreffer::TArt::Kante:
      J.Text("art", "kante")
          .Feld("kante", Zahl(T.Kante))
          .Text("name",
                Bildzeichen(G.Kanten[T.Kante].Knoten1) + Bildzeichen(G.Kanten[T.Kante].Knoten2))
          .Feld("zeile", Zahl(E.KantenZeile[static_cast<std::size_t>(T.Kante - 1)]));
      break;
    case TTreffer::TArt::Ende: {
      const TEndeort& O = Geo.Enden[static_cast<std::size_t>(T.Ende - 1)];
      J.Text("art", "ende")
          .Feld("ende", Zahl(T.Ende))
          .Text("name", Bildzeichen(O.Zeichen))
          .Feld("grad", Zahl(O.Grad))
          .Feld("x", Zahl(O.Mitte.x))
          .Feld("y", Zahl(O.Mitte.y));
      break;
    }
    case TTreffer::TArt::Nichts:
      J.Text("art", "");
      break;
  }
  const TPunkt K = Geo.AlsKreiseinheit({x, y});
  return Gib(J.Feld("kx", Zahl(K.x)).Feld("ky", Zahl(K.y)).Fertig());
}

// Wo ein Knoten oder loses Ende im zuletzt gezeichneten Bild steht.
AUSGABE const char* gr_orte() {
  const TGeometrie& Geo = Stand.Zeichnung.Geo;
  std::vector<std::string> Knoten;
  for (const TKnotenort& K : Geo.Knoten)
    Knoten.push_back(TJsonObjekt().Feld("x", Zahl(K.Mitte.x)).Feld("y", Zahl(K.Mitte.y)).Fertig());
  std::vector<std::string> Enden;
  for (const TEndeort& E : Geo.Enden)
    Enden.push_back(TJsonObjekt().Feld("x", Zahl(E.Mitte.x)).Feld("y", Zahl(E.Mitte.y)).Fertig());
  const auto Roh = [](const std::string& s) { return s; };
  return Gib(TJsonObjekt()
                 .Feld("knoten", JsonReihe(Knoten, Roh))
                 .Feld("enden", JsonReihe(Enden, Roh))
                 .Feld("radius", Zahl(Geo.Knotenradius))
                 .Feld("enderadius", Zahl(Geo.Enderadius))
                 .Fertig());
}

// Ziehen eines Knotens: beim Anfassen gilt der Maßstab des Bildes, bis er losgelassen wird,
// damit der Knoten unter dem Finger bleibt.
AUSGABE int gr_greife(int Platz, double x, double y) {
  const TGeometrie& Geo = Stand.Zeichnung.Geo;
  if (!Stand.Eingabe || Platz < 1 || Platz > static_cast<int>(Geo.Knoten.size())) return 0;
  Stand.ZugPlatz = Platz;
  Stand.Zuggeometrie = Geo;
  const TPunkt M = Geo.Knoten[static_cast<std::size_t>(Platz - 1)].Mitte;
  Stand.Griff = {x - M.x, y - M.y};
  return 1;
}

AUSGABE void gr_ziehe(double x, double y) {
  const TGraph* G = Graph();
  if (G == nullptr || Stand.ZugPlatz < 1 || Stand.ZugPlatz > G->AnzKnoten) return;
  const TPunkt Ziel = Stand.Zuggeometrie.InDerFlaeche({x - Stand.Griff.x, y - Stand.Griff.y});
  Stand.Lage.Setze(Stand.ZugPlatz, G->Knoten[Stand.ZugPlatz],
                   Stand.Zuggeometrie.AlsKreiseinheit(Ziel));
}

AUSGABE void gr_lasse() {
  Stand.ZugPlatz = 0;
}

// --- Die Auswahl im Bild, für Tastatur und Bildschirmleser ------------------------------------

namespace {

const char* Artname(TTeilart A) {
  switch (A) {
    case TTeilart::Knoten:
      return "knoten";
    case TTeilart::Kante:
      return "kante";
    case TTeilart::Ende:
      return "ende";
    case TTeilart::Tafel:
      return "tafel";
    case TTeilart::Nichts:
      break;
  }
  return "";
}

TTeilzahlen Teile() {
  if (!Stand.Eingabe) return {};
  return Teilzahlen(Stand.Eingabe->Graph, Stand.Zeichnung.Geo, Gezeigt());
}

// Was ein Bildschirmleser über den Teil sagt, wie Vorlesetext im Fenster.
std::string Teiltext(TAuswahl A) {
  if (!Stand.Eingabe || A.Leer()) return {};
  const TBeschreibung B = Teilbeschreibung(Stand.Eingabe->Graph, Stand.Zeichnung.Geo, Gezeigt(),
                                           Stand.Eingabe->KantenZeile, A);
  return Vorlesesatz(B, Uebersetzer());
}

const char* Auswahljson() {
  const TAuswahl A = Stand.Auswahl;
  const TPunkt M = A.Leer() ? TPunkt{} : Teilmitte(Stand.Zeichnung, A);
  return Gib(TJsonObjekt()
                 .Text("art", Artname(A.Art))
                 .Feld("nummer", Zahl(A.Nummer))
                 .Text("text", Teiltext(A))
                 .Feld("x", Zahl(M.x))
                 .Feld("y", Zahl(M.y))
                 .Fertig());
}

}  // namespace

// Der ausgewählte Teil: Art, Nummer, sein Vorlesetext und wo sein Kontextmenü aufgeht.
AUSGABE const char* gr_auswahl() {
  if (!Gibt(Teile(), Stand.Auswahl)) Stand.Auswahl = {};
  return Auswahljson();
}

// Wählt einen Teil (Art 0 nichts, 1 Knoten, 2 Kante, 3 loses Ende, 4 Zeile der Tafel).
AUSGABE const char* gr_waehle(int Art, int Nummer) {
  const TAuswahl A{static_cast<TTeilart>(std::clamp(Art, 0, 4)), Nummer};
  Stand.Auswahl = Gibt(Teile(), A) ? A : TAuswahl{};
  return Auswahljson();
}

// Der nächste Teil (Art != 0: der erste der nächsten Art) in Richtung +1 oder -1.
AUSGABE const char* gr_waehle_naechsten(int Richtung, int Art) {
  Stand.Auswahl = Art != 0 ? NaechsteArt(Teile(), Stand.Auswahl, Richtung)
                           : Naechster(Teile(), Stand.Auswahl, Richtung);
  return Auswahljson();
}

// Der Knoten, der so heißt (Zeichen als Code 0 .. 255); ohne ihn bleibt die Auswahl.
AUSGABE const char* gr_waehle_namens(int Zeichen) {
  if (Stand.Eingabe && Zeichen >= 0 && Zeichen <= 255) {
    const TAuswahl A =
        KnotenNamens(Stand.Eingabe->Graph, Stand.Auswahl, static_cast<char>(Zeichen));
    if (!A.Leer()) Stand.Auswahl = A;
  }
  return Auswahljson();
}

// Der Vorlesetext irgendeines Teils, etwa für die Namen der Formen im SVG.
AUSGABE const char* gr_teiltext(int Art, int Nummer) {
  return Gib(Teiltext({static_cast<TTeilart>(std::clamp(Art, 0, 4)), Nummer}));
}

// Ob das Bild den Fokus hat: nur dann malt es den Ring um die Auswahl.
AUSGABE void gr_fokus(int Hat) {
  Stand.Fokus = Hat != 0;
}

// Ein Zeichen als Endpunkt einer neuen Kante mit der Tastatur (K, dann das Zeichen), wie im
// Fenster: genau dieser Knoten, sonst ein loses Ende mit dem Zeichen, sonst derselbe Knoten in
// anderer Schreibung. Gibt Platz und Ende zurück, beide 0: keiner.
AUSGABE const char* gr_endpunkt_namens(int Zeichen) {
  TJsonObjekt J;
  int Platz = 0;
  int Ende = 0;
  if (Stand.Eingabe && Zeichen >= 0 && Zeichen <= 255) {
    const TGraph& G = Stand.Eingabe->Graph;
    const char c = static_cast<char>(Zeichen);
    const TAuswahl Ziel = KnotenNamens(G, {}, c);
    const std::vector<TEndeort>& E = Stand.Zeichnung.Geo.Enden;
    if (!Ziel.Leer() && G.Knoten[Ziel.Nummer] == c) {
      Platz = Ziel.Nummer;
    } else {
      for (std::size_t i = 0; i < E.size(); ++i) {
        if (E[i].Zeichen == c) Ende = static_cast<int>(i) + 1;
      }
      if (Ende == 0 && !Ziel.Leer()) Platz = Ziel.Nummer;
    }
  }
  return Gib(J.Feld("platz", Zahl(Platz)).Feld("ende", Zahl(Ende)).Fertig());
}

// Verschiebt einen Knoten mit der Tastatur um einen Schritt (Kreiseinheiten je Taste, wie im
// Fenster: 0,08, fein 0,02).
AUSGABE void gr_schiebe(int Platz, int dx, int dy, int Fein) {
  const TGraph* G = Graph();
  const TGeometrie& Geo = Stand.Zeichnung.Geo;
  if (G == nullptr || Platz < 1 || Platz > G->AnzKnoten ||
      Platz > static_cast<int>(Geo.Knoten.size()))
    return;
  const double Schritt = (Fein != 0 ? 0.02 : 0.08) * Geo.Massstab;
  const TPunkt Jetzt = Geo.Knoten[static_cast<std::size_t>(Platz - 1)].Mitte;
  const TPunkt Ziel = Geo.InDerFlaeche({Jetzt.x + dx * Schritt, Jetzt.y + dy * Schritt});
  Stand.Lage.Setze(Platz, G->Knoten[Platz], Geo.AlsKreiseinheit(Ziel));
}

// --- Üben: der Schüler führt eine Analyse selbst aus, der Kern prüft jeden Zug -------------

namespace {

const char* Zugartname(TZugart Z) {
  switch (Z) {
    case TZugart::Kante:
      return "kante";
    case TZugart::Knoten:
      return "knoten";
    case TZugart::Zelle:
      return "zelle";
    case TZugart::Distanz:
      return "distanz";
    case TZugart::Farbe:
      return "farbe";
  }
  return "";
}

// Der Stand der Übung für die Leiste, dazu das Urteil über den letzten Zug.
const char* Uebungsstand(const TUrteil* Urteil) {
  if (!Stand.Uebung) return Gib("{}");
  const TUebung& U = *Stand.Uebung;
  Stand.Uebungsbild = U.Bild();
  TJsonObjekt J;
  J.Text("auftrag", Meldungstext(U.Auftrag()))
      .Text("zaehler", Meldungstext(U.Zaehlerstand()))
      .Text("zugart", Zugartname(U.Zugart()))
      .Feld("zuege", Zahl(U.Zuege()))
      .Wahr("fertig", U.Fertig())
      .Wahr("knotenklick", U.Pruefer().KnotenklickGenuegt())
      .Text("geschafft", U.Zusammenfassung().empty()
                             ? std::string()
                             : Zusammenfassungstext(U.Zusammenfassung(), Uebersetzer()));
  if (Urteil != nullptr) {
    J.Feld("urteil", TJsonObjekt()
                         .Wahr("erlaubt", Urteil->Erlaubt)
                         .Wahr("fehler", Urteil->Fehler)
                         .Text("text", MitSchlusspunkt(Meldungstext(Urteil->Text)))
                         .Fertig());
  }
  return Gib(J.Fertig());
}

}  // namespace

// Die Übungen der Tafel, in ihrer Folge: Name des Menüeintrags, Titel, Hilfe.
AUSGABE const char* gr_uebungen() {
  std::vector<std::string> Liste;
  for (const TAnalyse* A : Uebungen()) {
    Liste.push_back(TJsonObjekt()
                        .Text("schluessel", A->Schluessel)
                        .Text("objektname", Uebungsname(*A))
                        .Text("titel", Meldungstext(AufgabeZu(*A)->Titel))
                        .Text("hilfe", Meldungstext(AufgabeZu(*A)->Hilfe))
                        .Fertig());
  }
  return Gib(JsonReihe(Liste, [](const std::string& T) { return T; }));
}

// Beginnt die Übung einer Analyse am Graphen der Listen (Start und Ziel als Plätze). Taugt der
// Graph nicht, sagt fehler und hinweis warum.
AUSGABE const char* gr_uebung_starte(const char* Schluessel, int Start, int Ziel) {
  Stand.Uebung.reset();
  LoescheErgebnis();
  try {
    const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
    if (A == nullptr) return Gib("{}");
    if (!Stand.Eingabe) throw EGraphFehler(0, Stand.Ablehnung, Stand.AblehnungHinweis);
    Stand.Uebung.emplace(*A, Stand.Eingabe->Graph, TAufruf{Start, Ziel});
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  }
  return Uebungsstand(nullptr);
}

AUSGABE void gr_uebung_beende() {
  Stand.Uebung.reset();
  Stand.Uebungsbild = {};
}

// Ob der Graph der Listen der der Übung ist (sonst beginnt sie von vorn).
AUSGABE int gr_uebung_am_graphen() {
  return Stand.Uebung && Stand.Eingabe && Stand.Uebung->Graph() == Stand.Eingabe->Graph ? 1 : 0;
}

// Ein Klick im Bild als Zug: ein Knoten (Platz) oder eine Kante (Kantenzeile).
AUSGABE const char* gr_uebung_zug(int Platz, int Kante) {
  if (!Stand.Uebung) return Gib("{}");
  TZug Z;
  Z.Platz = Platz;
  Z.Kante = Kante;
  LoescheErgebnis();
  const TUrteil U = Stand.Uebung->Ziehe(Z);
  return Uebungsstand(&U);
}

// Eine Zelle der Matrix (Zeile und Spalte als Plätze) mit ihrem Eintrag.
AUSGABE const char* gr_uebung_zelle(int Zeile, int Spalte, int Wert) {
  if (!Stand.Uebung) return Gib("{}");
  TZug Z;
  Z.Zeile = Zeile;
  Z.Platz = Spalte;
  Z.Wert = Wert;
  LoescheErgebnis();
  const TUrteil U = Stand.Uebung->Ziehe(Z);
  return Uebungsstand(&U);
}

// Ein getippter Zug ("CD", "A", "AC 1", "D 5 C", "D 2").
AUSGABE const char* gr_uebung_tippe(const char* Text) {
  if (!Stand.Uebung) return Gib("{}");
  TEingabezeilen Z = Zeilen(Text);
  LoescheErgebnis();
  const TUrteil U = Stand.Uebung->Tippe(Z.empty() ? std::u32string() : Z.front());
  return Uebungsstand(&U);
}

AUSGABE const char* gr_uebung_tipp() {
  if (!Stand.Uebung) return Gib("{}");
  LoescheErgebnis();
  const TUrteil U = Stand.Uebung->Tipp();
  return Uebungsstand(&U);
}

// Nimmt den letzten eigenen Zug zurück; ging: 1.
AUSGABE int gr_uebung_zurueck() {
  if (!Stand.Uebung) return 0;
  LoescheErgebnis();
  return Stand.Uebung->Zuruecknehmen() ? 1 : 0;
}

AUSGABE const char* gr_uebung_stand() {
  return Uebungsstand(nullptr);
}

// Der erzeugte Graph einer neuen Aufgabe für die Übung dieser Analyse: seine Zeilen.
AUSGABE const char* gr_aufgabe(const char* Schluessel, int Nummer) {
  const TAnalyse* A = AnalyseNach(Schluessel != nullptr ? Schluessel : "");
  if (A == nullptr || AufgabeZu(*A) == nullptr || Nummer < 0) return Gib("{}");
  const TGraph G = Uebungsgraph(AufgabeZu(*A)->Bedarf, static_cast<std::uint32_t>(Nummer));
  return Gib(TJsonObjekt()
                 .Feld("knoten", Texte(AlsUtf8(KnotenZeilen(G))))
                 .Feld("kanten", Texte(AlsUtf8(KantenZeilen(G, Dezimaltrenner()))))
                 .Wahr("gerichtet", G.Gerichtet)
                 .Fertig());
}

// Die Lösung des Programms während einer Übung: die Analyse mit Schritten am Graphen der Übung,
// gezeigt wie ein Befehl, bis zum nächsten Zug.
AUSGABE const char* gr_uebung_loesung() {
  if (!Stand.Uebung) return Gib("{}");
  const TAufruf A = Stand.Uebung->Aufruf();
  return gr_analyse(Stand.Uebung->Analyse().Schluessel, A.Start, A.Ziel);
}

// Die Aufgaben des Arbeitsblatts, wie der Dialog des Fensters sie anbietet.
AUSGABE const char* gr_blattaufgaben() {
  std::vector<std::string> Liste;
  for (const TAnalyse* A : Blattaufgaben()) {
    Liste.push_back(TJsonObjekt()
                        .Text("schluessel", A->Schluessel)
                        .Text("titel", Titeltext(AufgabeZu(*A)->Titel))
                        .Fertig());
  }
  return Gib(JsonReihe(Liste, [](const std::string& s) { return s; }));
}

// Ein Arbeitsblatt mit Lösungen wie "Arbeitsblatt erstellen..." im Fenster: Aufgaben als
// "eulerkreis,tiefensuche", Nummer, eine oder zwei Gruppen; MitListen: jede Aufgabe mit dem
// Graphen und der Lage der Listen; Start: das Zeichen des Startknotens (0: der erste). Das Blatt
// als HTML zum Drucken und als TeX wie --arbeitsblatt.
AUSGABE const char* gr_arbeitsblatt(const char* Aufgaben, int Nummer, int Gruppen, int MitListen,
                                    int Start) {
  try {
    TBlattauftrag Auftrag;
    Auftrag.Analysen = LiesAufgabenliste(Aufgaben != nullptr ? Aufgaben : "");
    Auftrag.Nummer = static_cast<std::uint32_t>(std::max(1, Nummer));
    Auftrag.Gruppen = Gruppen;
    Auftrag.Start = Start > 0 && Start <= 0xFF ? static_cast<char>(Start) : '\0';
    if (MitListen != 0) {
      if (!Stand.Eingabe) throw EGraphFehler(0, Stand.Ablehnung, Stand.AblehnungHinweis);
      Auftrag.Graph = Stand.Eingabe->Graph;
      Auftrag.Lage = Stand.Lage;
    }
    const std::vector<TArbeitsblatt> Blaetter = ErstelleArbeitsblaetter(Auftrag, Uebersetzer());
    return Gib(TJsonObjekt()
                   .Text("html", ArbeitsblattHtml(Blaetter, Uebersetzer()))
                   .Text("tex", ArbeitsblattTex(Blaetter, Uebersetzer()))
                   .Fertig());
  } catch (const EGraphFehler& F) {
    return Gib(Fehlerjson(F));
  }
}
