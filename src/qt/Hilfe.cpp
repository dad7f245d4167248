/*
 * Builds the program's help as HTML and shows it in two windows: a guide that can stay open beside
 * the main window, and a modal about box. The guide is put together section by section; its
 * command table and its list of examples are read from the menu bar passed in, so the menus must
 * be filled before it is built. The table explains a command by its objectName, which ties the
 * menus to the analyses, the exercises and a fixed list of texts. Headings and table cells taken
 * from menus are escaped as plain text, while paragraphs are taken as finished HTML and may carry
 * tags.
 */
#include "Hilfe.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>
#include <algorithm>
#include <array>

#include "Programm.h"
#include "analysen/Analysetafel.h"
#include "qt/Meldungstext.h"
#include "uebung/Uebung.h"

// Übersetzungskontext der Hilfetexte.
class THilfe {
  // Supplies the static tr() with the context "THilfe". The QT_TRANSLATE_NOOP entries below name
  // the same context as a string; if the two differed, their translations would not be found.
  Q_DECLARE_TR_FUNCTIONS(THilfe)
};

namespace {

// Holds pointers to string literals, so the table can be constexpr and owns nothing.
struct TBefehlstext {
  const char* Name;  // objectName des Menüeintrags
  // The untranslated source text. QT_TRANSLATE_NOOP merely marks it for the translation tools;
  // Befehlstext translates it when it is looked up, so a translator installed after program start
  // still takes effect.
  const char* Text;
};

// Was jeder Befehl tut; ein Befehl ohne Eintrag steht nur mit Name und Taste in der Tabelle.
constexpr std::array Befehlstexte{
    TBefehlstext{"MI_Oeffnen",
                 QT_TRANSLATE_NOOP("THilfe",
                                   "Liest eine Graphdatei in die beiden Listen. Sie "
                                   "ändern sich erst, wenn die ganze Datei gelesen ist.")},
    TBefehlstext{"MI_Zuletzt",
                 QT_TRANSLATE_NOOP("THilfe", "Öffnet eine der zuletzt geöffneten Dateien.")},
    TBefehlstext{"MI_Sichern", QT_TRANSLATE_NOOP("THilfe",
                                                 "Speichert in die geöffnete Datei; ist keine "
                                                 "geöffnet, fragt es nach dem Namen.")},
    TBefehlstext{"MI_SpeichernUnter",
                 QT_TRANSLATE_NOOP("THilfe", "Speichert unter einem neuen Namen.")},
    TBefehlstext{"MI_BildExportieren",
                 QT_TRANSLATE_NOOP("THilfe",
                                   "Speichert die Zeichnung als PNG, SVG, PDF oder "
                                   "TikZ, etwa für ein Arbeitsblatt.")},
    TBefehlstext{"MI_Drucken", QT_TRANSLATE_NOOP("THilfe", "Druckt die Zeichnung.")},
    TBefehlstext{"MI_Arbeitsblatt",
                 QT_TRANSLATE_NOOP("THilfe",
                                   "Schreibt ein Arbeitsblatt mit nummerierten Aufgaben und, auf "
                                   "eigenen Seiten, ihren Lösungen als PDF und TeX, dazu je "
                                   "Aufgabe ihren Graphen als Datei.")},
    TBefehlstext{"MI_NeueAufgabe",
                 QT_TRANSLATE_NOOP("THilfe",
                                   "Schreibt einen frischen Graphen für die gewählte Übung in die "
                                   "Listen; dieselbe Nummer gibt allen denselben Graphen.")},
    TBefehlstext{"MI_Beenden", QT_TRANSLATE_NOOP("THilfe", "Schließt das Programm.")},
    TBefehlstext{"MI_Kurzanleitung", QT_TRANSLATE_NOOP("THilfe", "Zeigt diese Seite.")},
    TBefehlstext{"MI_Ueber", QT_TRANSLATE_NOOP("THilfe", "Nennt Version, Lizenz und Qt-Version.")},
};

// Ohne Eintrag oben erklärt sich ein Befehl mit seinem Text für die Statuszeile.
QString Befehlstext(const QAction* Befehl) {
  // The objectName is the key for the lookups that follow, and the first match wins. Renaming an
  // action in the menu without its counterpart here raises no error: the command just falls
  // through to its status tip.
  const QString Name = Befehl->objectName();
  for (const TAnalyse* A : Analysen()) {
    if (Name == QLatin1String(A->Objektname)) return Meldungstext(A->Hilfe);
  }
  // Exercises carry no objectName of their own in the list: Uebungsname derives it from the
  // analysis. The text comes from what AufgabeZu returns for that analysis, not from the analysis
  // itself, whose own help already serves the command that runs it.
  for (const TAnalyse* A : Uebungen()) {
    if (Name == QString::fromStdString(Uebungsname(*A))) return Meldungstext(AufgabeZu(*A)->Hilfe);
  }
  for (const TBefehlstext& B : Befehlstexte) {
    if (Name == QLatin1String(B.Name)) return THilfe::tr(B.Text);
  }
  // A status tip that was not set is an empty string; the row then keeps its name and key and has
  // an empty last cell.
  return Befehl->statusTip();
}

// The text goes in unescaped, because the translated paragraphs contain tags such as <b>, <code>
// and <a>. Plain text with a < or & in it has to be escaped by the caller first.
QString Absatz(const QString& Text) {
  return QStringLiteral("<p>") + Text + QStringLiteral("</p>\n");
}

// Takes plain text, unlike Absatz: a tag passed in here would show up as written.
QString Ueberschrift(const QString& Text) {
  return QStringLiteral("<h3>") + Text.toHtmlEscaped() + QStringLiteral("</h3>\n");
}

// Die Beispiele sind Graphen, keine Befehle: Sie stehen in ihrem eigenen Abschnitt.
bool IstBeispielmenue(const QAction* Menue) {
  // Compares the name of the QAction in the menu bar, not that of the QMenu it opens.
  // Befehlstabelle and Beispielnamen both ask here, so the menu left out of the table is the one
  // whose entries are listed as examples.
  return Menue->objectName() == QLatin1String("MI_Beispiele");
}

// Goes two levels deep: a full-width row for a top menu, then a row for each of its visible
// entries. An entry that opens a submenu gets a single row, and what lies inside the submenu is
// not listed.
QString Befehlstabelle(const QMenuBar* Menue) {
  QString Html = QStringLiteral(
      "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
      "style=\"border-collapse: collapse;\">\n");
  Html += QStringLiteral(
              "<tr><th align=\"left\">%1</th><th align=\"left\">%2</th>"
              "<th align=\"left\">%3</th></tr>\n")
              .arg(THilfe::tr("Befehl"), THilfe::tr("Taste"), THilfe::tr("Ergebnis"));
  for (const QAction* Oben : Menue->actions()) {
    // An action without a menu has no entries to list. A hidden menu drops out together with its
    // entries, even if those count as visible themselves.
    if (Oben->menu() == nullptr || !Oben->isVisible() || IstBeispielmenue(Oben)) continue;
    Html += QStringLiteral("<tr><td colspan=\"3\"><b>%1</b></td></tr>\n")
                .arg(OhneZugriffstaste(Oben->text()).toHtmlEscaped());
    for (const QAction* Eintrag : Oben->menu()->actions()) {
      // Separators are actions too and would give empty rows. Disabled commands stay in, since the
      // guide explains them whether or not they can be used at the moment.
      if (Eintrag->isSeparator() || !Eintrag->isVisible()) continue;
      // The three-argument arg() fills the places in one pass, so a menu text that itself contains
      // %2 is not filled a second time. A command without a shortcut gives an empty key cell;
      // NativeText writes the keys as the platform does.
      Html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                  .arg(OhneZugriffstaste(Eintrag->text()).toHtmlEscaped(),
                       Eintrag->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                       Befehlstext(Eintrag).toHtmlEscaped());
    }
  }
  return Html + QStringLiteral("</table>\n");
}

// Gives the names in menu order, without the marks for access keys. Without an examples menu the
// list is empty, and KurzanleitungHtml then leaves out the sentence that names them.
QStringList Beispielnamen(const QMenuBar* Menue) {
  QStringList Namen;
  for (const QAction* Oben : Menue->actions()) {
    if (Oben->menu() == nullptr || !IstBeispielmenue(Oben)) continue;
    for (const QAction* Eintrag : Oben->menu()->actions()) {
      if (!Eintrag->isSeparator()) Namen << OhneZugriffstaste(Eintrag->text());
    }
  }
  return Namen;
}

// Both set on the dialog and used to find it again: this name is what keeps a second call from
// opening a second window.
const QString Kurzanleitungsname = QStringLiteral("F_Kurzanleitung");

// Rechts neben dem Hauptfenster, sonst am rechten Bildschirmrand: Die Listen links bleiben
// sichtbar, während man liest.
QPoint PlatzNeben(const QWidget& Hauptfenster, const QSize& Groesse) {
  // The frame counts here, so the gap starts at the visible edge of the window and not at its
  // contents.
  const QRect Haupt = Hauptfenster.frameGeometry();
  const QScreen* Schirm = Hauptfenster.screen();
  // Without a screen the window's own frame serves as the limit. The place to its right then never
  // fits, and the guide ends up over the window, flush with its right edge.
  const QRect Platz = Schirm ? Schirm->availableGeometry() : Haupt;
  constexpr int Abstand = 8;
  int x = Haupt.right() + Abstand;
  // Example with a screen from 0 to 1919 and a guide 680 wide: if the main window ends at 1099, x
  // is 1107 and stays, as 1787 still fits. If it ends at 1499, 1507 + 680 = 2187 is too far, and x
  // becomes 1919 - 680 = 1239, overlapping the main window.
  if (x + Groesse.width() > Platz.right()) x = Platz.right() - Groesse.width();
  // Level with the main window, but moved up if the bottom would leave the screen: with top 600,
  // screen bottom 1079 and height 620, y is 459. The inner max keeps the upper bound from falling
  // below the lower one on a screen that is too low, because std::clamp is undefined for such
  // bounds.
  const int y = std::clamp(Haupt.top(), Platz.top(),
                           std::max(Platz.top(), Platz.bottom() - Groesse.height()));
  // If the guide is wider than the screen, the step above gives an x left of it. The left edge
  // then wins, so that the beginnings of the lines can be read.
  return {std::max(x, Platz.left()), y};
}

}  // namespace

// Returns a sequence of HTML pieces without html or body tags, which QTextBrowser accepts. It
// keeps no state: a new call reads the menus again.
QString KurzanleitungHtml(const QMenuBar* Menue) {
  QString Html;
  Html += Ueberschrift(THilfe::tr("Einen Graphen eingeben"));
  Html += Absatz(THilfe::tr(
      "Links stehen zwei Listen. In die <b>Liste der Knoten</b> kommt je Zeile ein Knoten, "
      "benannt mit einem Zeichen: A, B, C … (auch Ziffern und Umlaute; a und A sind "
      "verschiedene Knoten). In die <b>Liste der Kanten</b> kommt je Zeile eine Kante als ihre "
      "beiden Enden: AB verbindet A mit B, AA ist eine Schlinge, zweimal BC sind zwei Kanten "
      "zwischen B und C."));
  Html += Absatz(THilfe::tr(
      "Eine Kante kann ein Gewicht tragen, eine Zahl nach einem Leerzeichen: AB 7 oder AB 2,5 "
      "(Komma oder Punkt, höchstens drei Stellen nach dem Komma, nicht negativ). Eine Kante "
      "ohne Zahl wiegt 1."));
  // The limits are written out in the text and not taken from constants. Whoever changes them in
  // the program must change this sentence and its translations as well.
  Html += Absatz(THilfe::tr(
      "Ein Graph hat höchstens 26 Knoten und 400 Kanten. Leere Zeilen zählen nicht, und von "
      "jeder Zeile zählen nur die ersten Zeichen. Jeder Befehl liest den Graphen frisch aus den "
      "Listen: Was Sie dort ändern, sieht der nächste Befehl."));

  Html += Ueberschrift(THilfe::tr("Die Zeichnung"));
  Html += Absatz(THilfe::tr(
      "Die Zeichnung zeigt den Graphen, während Sie tippen. An jedem Knoten steht sein Grad; "
      "Knoten mit ungeradem Grad sind markiert. Zeilen, die nach einem Tippfehler aussehen, "
      "nennt sie darunter. Knoten lassen sich mit der Maus verschieben. Ein Doppelklick auf eine "
      "freie Stelle fügt einen Knoten hinzu, Ziehen mit gedrückter Umschalttaste von Knoten zu "
      "Knoten eine Kante, und das Kontextmenü entfernt Knoten und Kanten – alles über die "
      "Listen. Strg+Z nimmt jede Bearbeitung als einen Schritt zurück, gleich wo der Fokus "
      "steht, auch das Verschieben. Nach einem Befehl zeichnet sie das Ergebnis ein, etwa den "
      "Eulerkreis als nummerierte Pfeile."));
  Html += Absatz(THilfe::tr(
      "Unter der Zeichnung spielt die Schrittleiste die Analyse Schritt für Schritt ab "
      "(Pfeiltasten, Pos1 und Ende, die Leertaste spielt ab) und sagt, warum die Antwort "
      "„Ja“ oder „Nein“ lautet."));
  Html += Absatz(THilfe::tr(
      "Darüber wählen <b>Startknoten</b> und <b>Zielknoten</b>, wo Tiefensuche, Breitensuche, "
      "Prim und Dijkstra beginnen und wohin Dijkstra den kürzesten Weg zeigt; ein Klick auf "
      "einen Knoten im Bild wählt ihn als Start, Umschalt+Klick als Ziel."));

  Html += Ueberschrift(THilfe::tr("Mit der Tastatur und mit einem Bildschirmleser"));
  // The comment on TZeichenflaeche describes the same keys; a change to its key handling concerns
  // both texts.
  Html += Absatz(THilfe::tr(
      "In der Zeichnung (Tab führt hin) wählen Pfeil hoch und Pfeil runter nacheinander die "
      "Knoten, die Kanten, die losen Kantenenden und die Zeilen der Tafel; Bild auf und Bild ab "
      "springen zur nächsten Art, ein Zeichen wählt den Knoten dieses Namens, Esc hebt die "
      "Auswahl auf. Die Auswahl trägt einen gestrichelten Ring. Eingabe, die Menütaste oder "
      "Umschalt+F10 öffnen ihr Kontextmenü, dort auch „Als Start wählen“ und „Als Ziel "
      "wählen“. N (oder Einfg) fügt einen Knoten an, K und dann ein Zeichen eine Kante vom "
      "ausgewählten Knoten zu diesem (Strg+N und Strg+K, wenn ein Knoten so heißt), Entf "
      "entfernt den ausgewählten Teil, "
      "Strg und die Pfeiltasten verschieben den Knoten, mit Umschalt feiner."));
  Html += Absatz(THilfe::tr(
      "Ein Bildschirmleser wie Orca liest den ausgewählten Teil vor, etwa „Knoten B, Grad 3, "
      "ungerade, besucht“, und sagt jeden Schritt an, den die Schrittleiste zeigt; Wege hört er "
      "als Folge ihrer Knoten. Die Matrix hat die Knoten als Zeilen- und Spaltenköpfe, und "
      "neue Hinweise unter der Zeichnung werden einmal angesagt."));

  Html += Ueberschrift(THilfe::tr("Die Befehle"));
  Html += Absatz(THilfe::tr(
      "Ein Eulerkreis benutzt jede Kante genau einmal und endet, wo er beginnt; dazu müssen "
      "alle Kanten zusammenhängen und an jedem Knoten gerade viele Kantenenden liegen (eine "
      "Schlinge zählt doppelt). Ohne Maus: Alt und der unterstrichene Buchstabe öffnen ein "
      "Menü, die Tasten der Tabelle führen einen Befehl gleich aus, Tab wechselt zwischen den "
      "Listen."));
  Html += Befehlstabelle(Menue);

  Html += Ueberschrift(THilfe::tr("Beispiele"));
  QString Beispiele = THilfe::tr(
      "Das Menü <b>Beispiele</b> füllt beide Listen mit einem bekannten Graphen, in seiner "
      "bekannten Gestalt, als neues Dokument ohne Datei: Speichern fragt nach einem Namen. "
      "Strg+Z holt zurück, was vorher dastand.");
  const QStringList Namen = Beispielnamen(Menue);
  if (!Namen.isEmpty()) {
    // The names are put in after the translation, so a translator can move %1 within the sentence.
    Beispiele +=
        QLatin1Char(' ') + THilfe::tr("Zur Wahl stehen: %1.").arg(Namen.join(QStringLiteral(", ")));
  }
  Html += Absatz(Beispiele);

  Html += Ueberschrift(THilfe::tr("Die Graphdatei"));
  Html += Absatz(THilfe::tr(
      "Eine Graphdatei ist eine Textdatei: die Zahl der Knoten, je Knoten eine Zeile, eine "
      "Trennzeile aus 21 Minuszeichen, die Zahl der Kanten und je Kante eine Zeile. Ein "
      "Dreieck:"));
  // Not translated, because the file format does not depend on the language. <pre> keeps the line
  // breaks: 3 nodes A, B and C, the separator, then 3 edges AB, BC and CA.
  Html += QStringLiteral("<pre>3\nA\nB\nC\n---------------------\n3\nAB\nBC\nCA</pre>\n");
  Html += Absatz(THilfe::tr(
      "Ein Gewicht steht wie in der Liste hinter den beiden Zeichen der Kante; Graphen schreibt "
      "es mit Punkt (AB 2.5) und liest auch das Komma."));
  Html += Absatz(
      THilfe::tr("Graphen schreibt die Zeilen mit CR LF und liest auch Dateien mit LF allein."));
  Html += Absatz(THilfe::tr(
      "Gelesen werden UTF-8, wie heutige Editoren es schreiben, und Latin-1 (ISO 8859-1): als "
      "UTF-8, wenn die Datei mit der Kennung für UTF-8 (BOM) beginnt oder wenn alles, was "
      "Graphen von ihr liest, gültiges UTF-8 mit mindestens einem Zeichen wie ä ist; sonst als "
      "Latin-1. Ein Knoten muss auch in UTF-8 ein Latin-1-Zeichen sein (Umlaute gehen, das "
      "Eurozeichen nicht). Graphen schreibt Latin-1; nur wenn sich eine Datei dann als UTF-8 "
      "läse (etwa mit einer Kante aus Ã und ¤), schreibt es UTF-8 mit Kennung."));
  Html += Absatz(THilfe::tr(
      "Beim Speichern entsteht die neue Fassung zuerst als eigene Datei im selben Ordner und "
      "ersetzt die alte erst, wenn sie ganz auf der Platte steht: Misslingt etwas, bleibt die "
      "alte Datei, wie sie war. Nur wo man im Ordner keine Datei anlegen oder die Datei eines "
      "anderen nicht ersetzen darf (eine Klassenablage, ein Ordner wie /tmp), wird sie an Ort "
      "und Stelle überschrieben; scheitert das mittendrin, bleibt sie unvollständig. Geräte und "
      "Pipes werden direkt beschrieben."));
  Html += Absatz(THilfe::tr(
      "Haben Sie Knoten verschoben oder „Schöner anordnen“ gewählt, folgt auf die letzte Kante "
      "ein Block <code>Lage</code> mit je Knoten einer Zeile: dem Zeichen und dem Ort im "
      "Quadrat von 0 0 (links oben) bis 1 1 (rechts unten). Ältere Programme übergehen ihn."));

  Html += Ueberschrift(THilfe::tr("Ohne Fenster"));
  // Je Befehl eine Zeile, die nicht umbricht: So lässt er sich abschreiben.
  const QString Datei = THilfe::tr("datei.txt");
  // Command on the left, what it does on the right. Program name and options stay outside tr(),
  // since they must be typed exactly so; just the sample file names are translated. Both columns
  // are plain text and are escaped in the loop below.
  const QString Zeilen[][2] = {
      {QStringLiteral("graphen %1").arg(Datei), THilfe::tr("öffnet die Datei beim Start")},
      {QStringLiteral("graphen --export %1 %2").arg(THilfe::tr("bild.png"), Datei),
       THilfe::tr("schreibt das Bild des Graphen, ohne Fenster")},
      {QStringLiteral("graphen --steps eulerkreis %1").arg(Datei),
       THilfe::tr("gibt die Schritte einer Analyse aus")},
      {QStringLiteral("graphen --arbeitsblatt %1 --aufgaben prim").arg(THilfe::tr("blatt.pdf")),
       THilfe::tr("schreibt ein Arbeitsblatt mit Lösungen")},
      {QStringLiteral("graphen --help"), THilfe::tr("nennt alle Optionen")},
  };
  Html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
  for (const auto& Zeile : Zeilen) {
    Html += QStringLiteral("<tr><td nowrap><code>%1</code></td><td>%2</td></tr>\n")
                .arg(Zeile[0].toHtmlEscaped(), Zeile[1].toHtmlEscaped());
  }
  Html += QStringLiteral("</table>\n");
  return Html;
}

// The dialog is built at the first call and found again later. Closing it merely hides it, since
// WA_DeleteOnClose is not set, so it comes back with its place, size and scroll position. Its text
// is also that of the first call: later changes to the menus do not reach it.
void ZeigeKurzanleitung(QWidget* Hauptfenster, const QMenuBar* Menue) {
  auto* Fenster = Hauptfenster->findChild<QDialog*>(Kurzanleitungsname);
  if (Fenster == nullptr) {
    // Ein eigenes Fenster (Qt::Window), das mit dem Hauptfenster geht.
    Fenster = new QDialog(Hauptfenster, Qt::Window);
    Fenster->setObjectName(Kurzanleitungsname);
    Fenster->setWindowTitle(THilfe::tr("Kurzanleitung"));
    Fenster->setAccessibleName(THilfe::tr("Kurzanleitung"));
    auto* Text = new QTextBrowser(Fenster);
    Text->setObjectName(QStringLiteral("TB_Kurzanleitung"));
    Text->setAccessibleName(THilfe::tr("Text der Kurzanleitung"));
    Text->setHtml(KurzanleitungHtml(Menue));
    auto* Knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, Fenster);
    Knoepfe->setObjectName(QStringLiteral("BB_Kurzanleitung"));
    // The Close button has the reject role, so a click arrives as rejected(). Without this
    // connection the button would do nothing.
    QObject::connect(Knoepfe, &QDialogButtonBox::rejected, Fenster, &QDialog::close);
    auto* Anordnung = new QVBoxLayout(Fenster);
    Anordnung->addWidget(Text);
    Anordnung->addWidget(Knoepfe);
    // Auch mit der Tastatur auswählbar (Strg+C), und Bild auf/ab blättert gleich im Text.
    Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Reachable by Tab as well as by click, so the keyboard can get back from the Close button to
    // the text.
    Text->setFocusPolicy(Qt::StrongFocus);
    Fenster->resize(680, 620);
    // Has to follow resize(), because PlatzNeben calculates with the size set there. As this runs
    // just once, a guide the user has moved stays where it was put.
    Fenster->move(PlatzNeben(*Hauptfenster, Fenster->size()));
  }
  Fenster->show();
  // For a guide that is already open, show() changes nothing; raise() and activateWindow() fetch
  // it from behind other windows.
  Fenster->raise();
  Fenster->activateWindow();
  // Searched by type, as Text exists just in the branch above; the dialog has a single
  // QTextBrowser. The focus is set at each call, so that the page keys scroll at once even if it
  // was last on the button.
  Fenster->findChild<QTextBrowser*>()->setFocus();
}

QString UeberText() {
  QString Html = QStringLiteral("<h3>Graphen %1</h3>\n").arg(Programmversion().toHtmlEscaped());
  Html +=
      Absatz(THilfe::tr("Graphentheorie für den Unterricht: Eulerkreis und Eulerweg, "
                        "Adjazenzmatrix und -liste, Tiefen- und Breitensuche, Hamiltonkreis, "
                        "Färbung, Zusammenhang, kürzeste Wege und minimale Spannbäume; zum Üben "
                        "und für Arbeitsblätter."));
  // The address is filled in by arg() and so stays out of the translations.
  Html +=
      Absatz(THilfe::tr("Lizenz: GNU General Public License, Version 3 oder jede spätere Version "
                        "(GPL-3.0-or-later). Graphen ist freie Software: Sie dürfen es weitergeben "
                        "und verändern. "
                        "Es kommt ohne jede Gewährleistung. <a href=\"%1\">Der Lizenztext</a>")
                 .arg(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")));
  // qVersion() names the library running now, QT_VERSION_STR the headers used for building. The
  // two can differ when Qt is linked dynamically and updated separately.
  Html += Absatz(THilfe::tr("Qt %1 (gebaut mit Qt %2)")
                     .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
  return Html;
}

// Unlike the guide, the box lives on the stack: exec() returns when it is closed, and it is
// destroyed with the function. It therefore needs no search by name and is built afresh at each
// call.
void ZeigeUeber(QWidget* Eltern) {
  QMessageBox Box(Eltern);
  Box.setObjectName(QStringLiteral("F_Ueber"));
  Box.setWindowTitle(THilfe::tr("Über Graphen"));
  Box.setAccessibleName(THilfe::tr("Über Graphen"));
  Box.setIconPixmap(Programmsymbol().pixmap(64, 64));
  // Set explicitly, so that Qt need not guess from the content whether the text is HTML.
  Box.setTextFormat(Qt::RichText);
  Box.setText(UeberText());
  // Zum Abschreiben auswählbar; der Verweis öffnet den Lizenztext im Browser.
  Box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  Box.setStandardButtons(QMessageBox::Ok);
  Box.exec();
}
