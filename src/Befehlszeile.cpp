#include "Befehlszeile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#include "Unit1.h"
#include "dateien/Systemdatei.h"
#include "qt/Anzeige.h"
#include "qt/Arbeitsblattausgabe.h"
#include "qt/Bildexport.h"
#include "qt/Einzelinstanz.h"
#include "qt/Erstesbild.h"
#include "qt/Pfad.h"
#include "qt/Programm.h"
#include "qt/Schrittausgabe.h"
#include "qt/Sprache.h"
#include "uebung/Arbeitsblatt.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Uebung.h"

namespace {

// Die Namen der Befehlszeile stehen in der Tafel der Analysen; sie werden nicht übersetzt.
QString Namensliste() {
  QStringList Namen;
  for (const TAnalyse* A : Analysen())
    Namen << QLatin1String(A->Schluessel);
  return Namen.join(QStringLiteral(", "));
}

// Die Aufgaben des Arbeitsblatts heißen wie ihre Analysen. Ohne Leerzeichen lässt sich die Liste
// so, wie sie dasteht, hinter --aufgaben setzen; mit ihnen bricht --help sie zwischen den Namen um.
QString Aufgabenliste(const QString& Trenner = QStringLiteral(",")) {
  QStringList Namen;
  for (const TAnalyse* A : Blattaufgaben())
    Namen << QLatin1String(A->Schluessel);
  return Namen.join(Trenner);
}

int Fehler(const QString& Text) {
  return MeldeAufStandardfehler({Text, {}});
}

// --help und --version: auch deren Ausgabe kann scheitern (/dev/full, geschlossene Pipe).
int GibAus(const QString& Text) {
  return FuehreInBefehlszeileAus([&] {
    const QByteArray Bytes = Text.toLocal8Bit();
    SchreibeStandardausgabe({Bytes.constData(), static_cast<std::size_t>(Bytes.size())});
    return 0;
  });
}

// Die Argumente aus ihren Bytes (Pfad.h): ein Dateiname, der kein UTF-8 ist, bleibt derselbe.
QStringList ArgumenteAus(int argc, char* argv[]) {
  QStringList Argumente;
  for (int i = 0; i < argc; ++i)
    Argumente << PfadAusBytes(QByteArray(argv[i]));
  return Argumente;
}

// Was die Befehlszeile verlangt; geprüft, bevor ein Fenster oder Bild entsteht.
struct TAuftrag {
  enum class TArt { Fenster, Export, Schritte, Arbeitsblatt, Fertig } Art = TArt::Fenster;
  int Rueckgabe = 0;  // bei Fertig
  QString Datei;      // Graphdatei, leer: keine
  QString Bild;       // bei Export
  const TAnalyse* Analyse = nullptr;
  TKnotenangabe Knoten;  // --von, --nach
  bool Json = false;
  QString Blatt;             // bei Arbeitsblatt
  QString Aufgaben;          // --aufgaben
  std::uint32_t Nummer = 0;  // --seed; 0: eine zufällige
  int Gruppen = 1;
};

void SetzeAnwendungsdaten() {
  // Zuerst die Sprache: auch --help und die Fehler der Befehlszeile folgen ihr.
  LadeUebersetzungen();
  QCoreApplication::setApplicationName(QStringLiteral("graphen"));
  QCoreApplication::setOrganizationName(QStringLiteral("graphen"));
  QCoreApplication::setApplicationVersion(Programmversion());
  // Titel der Meldungen und Fenster; die Kennung verbindet Fenster und Menüeintrag (Wayland).
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Graphen"));
  QGuiApplication::setDesktopFileName(Programmkennung());
}

// Eine Klasse nur für tr(): So findet lupdate den Kontext der Texte von --help.
class Befehlszeile {
  Q_DECLARE_TR_FUNCTIONS(Befehlszeile)

 public:
  static TAuftrag Lies(const QStringList& Argumente);

 private:
  struct TOptionen {
    QCommandLineOption Hilfe, Version, Export, Zeige, Schritte, Von, Nach, Json, Arbeitsblatt,
        Aufgaben, Saat, Gruppen;
  };
  static TOptionen Optionen();
  // Was doppelt steht, mehr als eine Datei, was sich widerspricht: meldet sich und gibt true.
  static bool Doppelt(const QCommandLineParser& P, const TOptionen& O);
  static bool FalscheDateien(const QStringList& Dateien);
  static bool Unvereinbar(const QCommandLineParser& P, const TOptionen& O);
  static TAuftrag Arbeitsblatt(const QCommandLineParser& P, const TOptionen& O, TAuftrag A);
  static TAuftrag Ausgabe(const QCommandLineParser& P, const TOptionen& O, TAuftrag A);
};

// Was QApplication selbst aus der Befehlszeile nimmt (-style Fusion, -platform offscreen, ...);
// geprüft wird hier zuerst, darum muss der Leser sie kennen und übergehen.
void KenneQtOptionen(QCommandLineParser& Parser) {
  for (const char* Name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                           "geometry", "style", "stylesheet", "qmljsdebugger"}) {
    QCommandLineOption Option{QString::fromLatin1(Name)};
    Option.setValueName(QStringLiteral("WERT"));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  for (const char* Name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption Option{QString::fromLatin1(Name)};
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
}

Befehlszeile::TOptionen Befehlszeile::Optionen() {
  const QCommandLineOption Hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 tr("Zeigt diese Hilfe."));
  const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                   tr("Zeigt die Version."));
  const QCommandLineOption Export(
      QStringLiteral("export"),
      tr("Schreibt das Bild des Graphen aus GRAPHDATEI in BILD (.png, .svg, .pdf oder .tex), "
         "ohne Fenster."),
      tr("BILD"));
  const QCommandLineOption Zeige(
      QStringLiteral("show"), tr("Zeichnet mit --export das Ergebnis ein: %1.").arg(Namensliste()),
      tr("ANALYSE"));
  const QCommandLineOption Schritte(
      QStringLiteral("steps"),
      tr("Gibt die Schritte der Analyse für GRAPHDATEI und ihr Ergebnis aus, ohne Fenster: %1.")
          .arg(Namensliste()),
      tr("ANALYSE"));
  const QCommandLineOption Von(
      QStringLiteral("von"),
      tr("Der Startknoten für Analysen, die einen nehmen (sonst der erste Knoten); mit "
         "--arbeitsblatt für dessen Aufgaben, die einen nehmen."),
      tr("KNOTEN"));
  const QCommandLineOption Nach(QStringLiteral("nach"),
                                tr("Der Zielknoten für Analysen, die einen nehmen."), tr("KNOTEN"));
  const QCommandLineOption Json(
      QStringLiteral("json"),
      tr("Gibt mit --steps das Ergebnis als ein JSON-Objekt aus, samt Schritten."));
  const QCommandLineOption Arbeitsblatt(
      QStringLiteral("arbeitsblatt"),
      tr("Schreibt ein Arbeitsblatt mit Lösungen nach BLATT (.pdf, dazu .tex, oder nur .tex) und "
         "je Aufgabe ihren Graphen als BLATT-1.txt, ..., ohne Fenster. Mit GRAPHDATEI nimmt jede "
         "Aufgabe diesen Graphen, sonst einen erzeugten."),
      tr("BLATT"));
  const QCommandLineOption Aufgaben(
      QStringLiteral("aufgaben"),
      tr("Die Aufgaben des Arbeitsblatts, durch Kommas getrennt: %1. Ohne sie: %2.")
          .arg(Aufgabenliste(QStringLiteral(", ")),
               QString::fromLatin1(Standardaufgaben.data(),
                                   static_cast<qsizetype>(Standardaufgaben.size()))),
      tr("LISTE"));
  const QCommandLineOption Saat(
      QStringLiteral("seed"),
      tr("Die Nummer des Arbeitsblatts (1 bis %1): Dieselbe Nummer gibt dasselbe Blatt; ohne "
         "sie wählt Graphen eine.")
          .arg(GroessteAufgabe),
      tr("N"));
  const QCommandLineOption Gruppen(
      QStringLiteral("gruppen"),
      tr("1 oder 2: Bei 2 bekommen die Gruppen A und B verschiedene, gleich schwere Graphen."),
      tr("ANZAHL"));
  return {Hilfe, Version, Export,       Zeige,    Schritte, Von,
          Nach,  Json,    Arbeitsblatt, Aufgaben, Saat,     Gruppen};
}

bool Befehlszeile::FalscheDateien(const QStringList& Dateien) {
  if (Dateien.size() > 1) {
    // Die ersten drei genügen: hundert Namen sprengten die Meldung.
    QStringList Namen;
    for (const QString& Datei : Dateien.mid(0, 3))
      Namen << PfadAnzeige(Datei);
    if (Dateien.size() > 3) Namen << QStringLiteral("…");
    Fehler(tr("Nur eine Graphdatei auf einmal; angegeben sind %1: %2.")
               .arg(Dateien.size())
               .arg(Namen.join(QStringLiteral(", "))));
    return true;
  }
  return false;
}

bool Befehlszeile::Doppelt(const QCommandLineParser& P, const TOptionen& O) {
  // Zweimal --export: welches Bild gemeint ist, wäre geraten.
  for (const QCommandLineOption* Option : {&O.Export, &O.Zeige, &O.Schritte, &O.Von, &O.Nach}) {
    const qsizetype Anzahl = P.values(*Option).size();
    if (Anzahl > 1) {
      Fehler(tr("--%1 darf nur einmal angegeben werden, hier steht es %2-mal.")
                 .arg(Option->names().constFirst())
                 .arg(Anzahl));
      return true;
    }
  }
  return false;
}

bool Befehlszeile::Unvereinbar(const QCommandLineParser& P, const TOptionen& O) {
  if (P.isSet(O.Export) && P.isSet(O.Schritte)) {
    Fehler(tr("--export und --steps gehen nicht zusammen."));
    return true;
  }
  for (const QCommandLineOption* Blattoption : {&O.Aufgaben, &O.Saat, &O.Gruppen}) {
    if (P.isSet(*Blattoption) && !P.isSet(O.Arbeitsblatt)) {
      Fehler(tr("--%1 gilt nur zusammen mit --arbeitsblatt.").arg(Blattoption->names().first()));
      return true;
    }
  }
  return false;
}

TAuftrag Befehlszeile::Arbeitsblatt(const QCommandLineParser& P, const TOptionen& O, TAuftrag A) {
  for (const QCommandLineOption* Andere : {&O.Export, &O.Schritte, &O.Zeige, &O.Nach, &O.Json}) {
    if (P.isSet(*Andere)) {
      Fehler(tr("--arbeitsblatt und --%1 gehen nicht zusammen.").arg(Andere->names().first()));
      return A;
    }
  }
  if (P.isSet(O.Saat)) {
    // Nur Ziffern: " 5" oder "+5" stehen nie auf einem Blatt, und toUInt nähme sie.
    const QString Text = P.value(O.Saat);
    const bool NurZiffern = !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), [](QChar c) {
      return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool Zahl = false;
    const uint Wert = NurZiffern ? Text.toUInt(&Zahl) : 0;
    if (!Zahl || Wert < 1 || Wert > GroessteAufgabe) {
      Fehler(tr("--seed %1: Die Nummer muss eine ganze Zahl von 1 bis %2 sein.")
                 .arg(PfadAnzeige(P.value(O.Saat)))
                 .arg(GroessteAufgabe));
      return A;
    }
    A.Nummer = Wert;
  }
  if (P.isSet(O.Gruppen)) {
    const QString Wert = P.value(O.Gruppen);
    if (Wert != QLatin1String("1") && Wert != QLatin1String("2")) {
      Fehler(tr("--gruppen %1: Es gibt eine oder zwei Gruppen.").arg(PfadAnzeige(Wert)));
      return A;
    }
    A.Gruppen = Wert.toInt();
  }
  A.Blatt = P.value(O.Arbeitsblatt);
  A.Aufgaben = P.value(O.Aufgaben);
  A.Knoten.Von = P.value(O.Von);
  A.Rueckgabe = 0;
  A.Art = TAuftrag::TArt::Arbeitsblatt;
  return A;
}

TAuftrag Befehlszeile::Ausgabe(const QCommandLineParser& P, const TOptionen& O, TAuftrag A) {
  const bool MitAusgabe = P.isSet(O.Export) || P.isSet(O.Schritte);
  if (P.isSet(O.Zeige) && !P.isSet(O.Export)) {
    Fehler(tr("--show gilt nur zusammen mit --export."));
    return A;
  }
  if (MitAusgabe && A.Datei.isEmpty()) {
    Fehler(tr("Es fehlt die GRAPHDATEI."));
    return A;
  }
  if (P.isSet(O.Json) && !P.isSet(O.Schritte)) {
    Fehler(tr("--json gilt nur zusammen mit --steps."));
    return A;
  }
  const QCommandLineOption& Mit = P.isSet(O.Schritte) ? O.Schritte : O.Zeige;
  for (const QCommandLineOption* Knoten : {&O.Von, &O.Nach}) {
    if (P.isSet(*Knoten) && !P.isSet(Mit)) {
      Fehler(tr("--%1 gilt nur zusammen mit --steps oder --show.").arg(Knoten->names().first()));
      return A;
    }
  }
  if (P.isSet(Mit)) {
    A.Analyse = AnalyseNach(P.value(Mit).toStdString());
    if (A.Analyse == nullptr) {
      Fehler(tr("Unbekannte Analyse »%1«; bekannt sind: %2.")
                 .arg(PfadAnzeige(P.value(Mit)), Namensliste()));
      return A;
    }
  }
  A.Knoten = {P.value(O.Von), P.value(O.Nach)};
  A.Json = P.isSet(O.Json);
  A.Rueckgabe = 0;
  A.Bild = P.value(O.Export);
  A.Art = P.isSet(O.Export)     ? TAuftrag::TArt::Export
          : P.isSet(O.Schritte) ? TAuftrag::TArt::Schritte
                                : TAuftrag::TArt::Fenster;
  return A;
}

TAuftrag Befehlszeile::Lies(const QStringList& Argumente) {
  QCommandLineParser Parser;
  // "-style" ist eine Option, nicht -s -t -y -l -e.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  KenneQtOptionen(Parser);
  Parser.setApplicationDescription(tr("Graphentheorie für den Unterricht."));
  const TOptionen O = Optionen();
  for (const QCommandLineOption* Option :
       {&O.Hilfe, &O.Version, &O.Export, &O.Zeige, &O.Schritte, &O.Von, &O.Nach, &O.Json,
        &O.Arbeitsblatt, &O.Aufgaben, &O.Saat, &O.Gruppen})
    Parser.addOption(*Option);
  Parser.addPositionalArgument(
      tr("GRAPHDATEI"),
      tr("Die Graphdatei, die geöffnet wird; gelesen wird UTF-8 (mit oder ohne BOM) oder "
         "Latin-1."),
      tr("[GRAPHDATEI]"));

  TAuftrag A;
  A.Art = TAuftrag::TArt::Fertig;
  A.Rueckgabe = 1;
  if (!Parser.parse(Argumente)) {
    // Qts Text zitiert die Option, wie sie dasteht, auch mit Steuerzeichen.
    Fehler(PfadAnzeige(Parser.errorText()));
    return A;
  }
  if (Parser.isSet(O.Hilfe)) {
    A.Rueckgabe = GibAus(Parser.helpText());
    return A;
  }
  if (Parser.isSet(O.Version)) {
    A.Rueckgabe = GibAus(QStringLiteral("Graphen %1\n").arg(Programmversion()));
    return A;
  }
  if (Doppelt(Parser, O)) return A;
  const QStringList Dateien = Parser.positionalArguments();
  if (FalscheDateien(Dateien)) return A;
  if (!Dateien.isEmpty()) A.Datei = Dateien.first();
  if (Unvereinbar(Parser, O)) return A;
  if (Parser.isSet(O.Arbeitsblatt)) return Arbeitsblatt(Parser, O, A);
  return Ausgabe(Parser, O, A);
}

// Ein Bild entsteht auch ohne Bildschirm: dann auf der Plattform ohne Anzeige.
void WaehlePlattformOhneFenster() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

int ZeigeFenster(int argc, char* argv[], const TAuftrag& Auftrag) {
  QApplication Anwendung(argc, argv);
  SetzeAnwendungsdaten();
  // Läuft schon ein Fenster, öffnet es die Datei; hier entsteht dann keines.
  const QString Name = Empfangsname();
  if (!Auftrag.Datei.isEmpty() && ReicheWeiter(Name, AbsoluterPfad(Auftrag.Datei))) {
    return 0;
  }
  TQtAnzeige Anzeige;
  TForm1 Fenster(Anzeige);
  Form1 = &Fenster;
  TEmpfang Empfang(Name);
  QObject::connect(&Empfang, &TEmpfang::DateiGewuenscht, &Fenster, &TForm1::OeffneVonAussen);
  // Das erste Bild braucht das Symbol nicht; seine acht Größen laden danach.
  NachErstemBild(Fenster, [] { QGuiApplication::setWindowIcon(Programmsymbol()); });
  // Zuletzt angemeldet, kommt es zuerst dran: gemessen wird nur bis zum ersten Bild.
  EndeNachErstemBildWennVerlangt(Fenster);
  Fenster.show();
  if (!Auftrag.Datei.isEmpty()) {
    // Erst wenn das Fenster steht, damit eine Fehlermeldung darüber erscheint.
    QTimer::singleShot(0, &Fenster, [&] {
      FuehreSicherAus(Anzeige, &Fenster, [&] { Fenster.OeffneDatei(Auftrag.Datei); });
    });
  }
  const int Ergebnis = QApplication::exec();
  Form1 = nullptr;
  return Ergebnis;
}

}  // namespace

int StarteGraphen(int argc, char* argv[]) {
  // Zuerst, solange es nur diesen einen Faden gibt: eine zu große Datei ist ein Fehler beim
  // Speichern und beendet das Programm nicht.
  RichteDateizugriffEin();
  // Erst die Befehlszeile prüfen, ohne Bildschirm: Fehler und --help gehen auch ohne Anzeige.
  TAuftrag Auftrag;
  // Vor QCoreApplication, das argv lesen und ändern darf.
  const QStringList Argumente = ArgumenteAus(argc, argv);
  {
    QCoreApplication Vorlauf(argc, argv);
    SetzeAnwendungsdaten();
    Auftrag = Befehlszeile::Lies(Argumente);
    if (Auftrag.Art == TAuftrag::TArt::Schritte) {
      return SchritteAusBefehlszeile(*Auftrag.Analyse, Auftrag.Knoten, Auftrag.Json, Auftrag.Datei);
    }
    // SVG und TikZ schreibt der Kern ohne Bildschirm und Schriften; eine falsche Endung meldet
    // sich ebenso ohne sie.
    const std::optional<TBildformat> Format = BildformatNachName(Auftrag.Bild);
    if (Auftrag.Art == TAuftrag::TArt::Export &&
        (!Format || *Format == TBildformat::Svg || *Format == TBildformat::Tex)) {
      return ExportiereAusBefehlszeile(Auftrag.Bild, Auftrag.Datei, Auftrag.Analyse,
                                       Auftrag.Knoten);
    }
  }
  switch (Auftrag.Art) {
    case TAuftrag::TArt::Fertig:
    case TAuftrag::TArt::Schritte:
      return Auftrag.Rueckgabe;
    case TAuftrag::TArt::Arbeitsblatt: {
      // Das PDF malt Qt mit Schriften und Bildern, dafür braucht es eine QGuiApplication.
      WaehlePlattformOhneFenster();
      QApplication Anwendung(argc, argv);
      SetzeAnwendungsdaten();
      return ArbeitsblattAusBefehlszeile({Auftrag.Blatt, Auftrag.Aufgaben, Auftrag.Nummer,
                                          Auftrag.Gruppen, Auftrag.Knoten.Von, Auftrag.Datei});
    }
    case TAuftrag::TArt::Export: {
      // PNG und PDF malt QPainter: dazu braucht es Schriften, aber keine Widgets.
      WaehlePlattformOhneFenster();
      QGuiApplication Anwendung(argc, argv);
      SetzeAnwendungsdaten();
      return ExportiereAusBefehlszeile(Auftrag.Bild, Auftrag.Datei, Auftrag.Analyse,
                                       Auftrag.Knoten);
    }
    case TAuftrag::TArt::Fenster:
      break;
  }
  return ZeigeFenster(argc, argv, Auftrag);
}
