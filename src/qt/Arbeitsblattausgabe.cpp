/*
 * Turns an order for a worksheet into a set of files, once for the command line and once for the
 * window. Both ways fill a TBlattauftrag and end in SchreibeArbeitsblatt, which creates the
 * sheets, gives each task the name of its graph file, renders TeX and, if wanted, PDF, and hands
 * the contents over as one batch. Wrong input is raised as EGraphFehler, as far as possible before
 * slow or writing steps. The window also remembers the last choice between calls.
 */
#include "Arbeitsblattausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <string>
#include <vector>

#include "Arbeitsblattdruck.h"
#include "Hintergrundrechnung.h"
#include "Meldungstext.h"
#include "Pfad.h"
#include "Text.h"
#include "dateien/Ausgabedateien.h"
#include "dateien/Graphdatei.h"
#include "qt/Hauptfenster.h"
#include "texte/Fehler.h"

namespace {

// Welche Art das Blatt nach seiner Endung ist.
bool AlsPdf(const QString& Datei) {
  // Only what follows the last dot counts, in lower case: "Blatt.PDF" is a PDF, "Blatt" has an
  // empty ending and throws.
  const QString Endung = QFileInfo(Datei).suffix().toLower();
  if (Endung == QLatin1String("pdf")) return true;
  if (Endung == QLatin1String("tex")) return false;
  throw EGraphFehler(Fehlercode::UngueltigerName,
                     {KERN_TEXT("Arbeitsblatt",
                                "»%1« hat keine Endung, die ein Arbeitsblatt bestimmt; möglich "
                                "sind .pdf und .tex"),
                      {PfadAnzeige(Dateiname(Datei)).toStdString()}});
}

// Der Name ohne Endung, im selben Ordner: aus "blatt.pdf" wird "blatt".
QString Stamm(const QString& Datei) {
  // completeBaseName drops just the last ending, so "blatt.v2.pdf" becomes "blatt.v2" and not
  // "blatt".
  const QFileInfo I(Datei);
  return I.dir().filePath(I.completeBaseName());
}

}  // namespace

std::uint32_t ZufaelligeNummer() {
  // The upper bound is exclusive: 1000 to 9999.
  return static_cast<std::uint32_t>(QRandomGenerator::global()->bounded(1000, 10000));
}

QStringList SchreibeArbeitsblatt(const QString& Datei, const TBlattauftrag& Auftrag,
                                 const QString& Graphdatei) {
  // Checked first, so a wrong ending throws before the sheets are computed.
  const bool Pdf = AlsPdf(Datei);
  std::vector<TArbeitsblatt> Blaetter = ErstelleArbeitsblaetter(Auftrag, Kerntext);
  // Erst alles im Speicher; geschrieben wird, wenn jeder Inhalt steht.
  std::vector<TAusgabedatei> Dateien;
  const QString Basis = Stamm(Datei);
  for (TArbeitsblatt& B : Blaetter) {
    for (std::size_t i = 0; i < B.Aufgaben.size(); ++i) {
      // Group 0 means a sheet without groups. For the first task, 'A' gives "blatt-A-1.txt" and 0
      // gives "blatt-1.txt".
      const QString Gruppe =
          B.Gruppe == 0 ? QString() : QString(QLatin1Char(B.Gruppe)) + QLatin1Char('-');
      const QString Name =
          Basis + QLatin1Char('-') + Gruppe + QString::number(i + 1) + QStringLiteral(".txt");
      // Stored in the sheet itself, hence the non-const reference in the loop: the TeX and PDF
      // below are made from the same sheets and must find the name there. The folder is left out.
      B.Aufgaben[i].Datei = QFileInfo(Name).fileName().toStdString();
      Dateien.push_back({AlsPfad(Name), Dateitext(B.Aufgaben[i].Graph, B.Aufgaben[i].Lage)});
    }
  }
  // The TeX file is part of the batch for a PDF too. The PDF comes last, and the returned names
  // keep this order.
  Dateien.push_back({AlsPfad(Basis + QStringLiteral(".tex")), ArbeitsblattTex(Blaetter, Kerntext)});
  if (Pdf) Dateien.push_back({AlsPfad(Datei), ArbeitsblattPdf(Blaetter).toStdString()});
  // Keine der Dateien darf die Graphdatei sein, auch nicht die letzte: geprüft wird vorher.
  SchreibeAusgaben(Dateien, AlsPfad(Datei), {AlsPfad(Graphdatei)});
  QStringList Namen;
  for (const TAusgabedatei& D : Dateien)
    Namen << PfadAusBytes(QByteArray::fromStdString(D.Name.filename().native()));
  return Namen;
}

char Blattstart(const QString& Name) {
  if (Name.isEmpty()) return 0;
  // Counted in code points, so a character that needs two UTF-16 units is still one character; it
  // then fails the limit 0xFF. "ä" (U+00E4) passes and becomes the byte 0xE4.
  const std::u32string Zeichen = Name.toStdU32String();
  if (Zeichen.size() != 1 || Zeichen[0] > 0xFF) {
    throw EGraphFehler(
        Fehlercode::UnbekannterKnoten,
        {KERN_TEXT("Arbeitsblatt", "»%1« ist kein Startknoten: Ein Knoten ist ein Zeichen"),
         {PfadAnzeige(Name).toStdString()}});
  }
  return static_cast<char>(static_cast<unsigned char>(Zeichen[0]));
}

int ArbeitsblattAusBefehlszeile(const TBlattangabe& Angabe) {
  return FuehreInBefehlszeileAus([&] {
    // Falsche Endung und falsche Aufgaben melden sich, bevor die Graphdatei gelesen wird.
    AlsPdf(Angabe.Datei);
    TBlattauftrag Auftrag;
    Auftrag.Analysen = LiesAufgabenliste(Angabe.Aufgaben.isEmpty() ? std::string(Standardaufgaben)
                                                                   : Angabe.Aufgaben.toStdString());
    // 0 means that no number was named; a drawn one is at least 1000 and so cannot be mistaken for
    // it.
    Auftrag.Nummer = Angabe.Nummer == 0 ? ZufaelligeNummer() : Angabe.Nummer;
    Auftrag.Gruppen = Angabe.Gruppen;
    Auftrag.Start = Blattstart(Angabe.Start);
    if (!Angabe.Graphdatei.isEmpty()) {
      const TGraphdatei Datei = LadeInBefehlszeile(Angabe.Graphdatei);
      Auftrag.Graph = Datei.Graph;
      Auftrag.Lage = Datei.Lage;
    }
    SchreibeArbeitsblatt(Angabe.Datei, Auftrag, Angabe.Graphdatei);
    return 0;
  });
}

namespace {

// Übersetzungskontext der Texte im Fenster.
class TArbeitsblattausgabe {
  Q_DECLARE_TR_FUNCTIONS(TArbeitsblattausgabe)
};

}  // namespace

void ErstelleArbeitsblatt(THauptfenster& Fenster, TAnzeige& Anzeige) {
  QWidget* F = &Fenster.Fenster();
  // Die letzte Wahl bleibt, solange das Programm läuft.
  static TBlattwahl Letzte{
      QString::fromLatin1(Standardaufgaben.data(), static_cast<qsizetype>(Standardaufgaben.size()))
          .split(QLatin1Char(',')),
      ZufaelligeNummer(),
      1,
      false,
      {}};
  // The dialog starts from the last choice. On the first call that is the standard tasks with a
  // number drawn once.
  const std::optional<TBlattwahl> Wahl = Anzeige.WaehleArbeitsblatt(F, Letzte);
  if (!Wahl || Wahl->Aufgaben.isEmpty()) return;
  // Kept before the file name is asked, so cancelling there does not lose the choice.
  Letzte = *Wahl;
  TBlattauftrag Auftrag;
  // Joined with commas to go through the same parser as the command line.
  Auftrag.Analysen = LiesAufgabenliste(Wahl->Aufgaben.join(QLatin1Char(',')).toStdString());
  Auftrag.Nummer = Wahl->Nummer;
  Auftrag.Gruppen = Wahl->Gruppen;
  Auftrag.Start = Blattstart(Wahl->Start);
  // Ergeben die Listen keinen Graphen, meldet sich das wie bei jedem Befehl.
  if (Wahl->GraphDerListen) {
    Auftrag.Graph = *Fenster.Graph();
    Auftrag.Lage = Fenster.Lage();
    // Die Lösungen langwieriger Aufgaben auf einem großen Graphen erst im Hintergrund.
    for (const TAnalyse* A : Auftrag.Analysen) {
      std::int64_t Schritte = 0;
      // If the advance calculation does not finish, the user learns the number of steps and no
      // file name is asked.
      if (!RechneVor(F, *Auftrag.Graph, *A, {}, Schritte)) {
        Anzeige.ShowMessage(F, Meldungstext(Abbruchtext(Schritte)));
        return;
      }
    }
  }
  TDialogEinstellungen E;
  E.Art = TDialogart::Speichern;
  E.Filter << TArbeitsblattausgabe::tr("PDF-Dokument (*.pdf)")
           << TArbeitsblattausgabe::tr("LaTeX-Datei (*.tex)");
  const std::optional<TDateiwahl> Datei = Anzeige.WaehleDatei(
      F, E, {TArbeitsblattausgabe::tr("Arbeitsblatt-%1.pdf").arg(Wahl->Nummer), 1});
  if (!Datei) return;
  QString Name = Datei->Dateiname;
  // A typed ending wins over the chosen filter; without one the filter decides. Filters count from
  // 1, so 2 is the LaTeX entry.
  if (QFileInfo(Name).suffix().isEmpty())
    Name += Datei->Filterindex == 2 ? QStringLiteral(".tex") : QStringLiteral(".pdf");
  // Auch ohne den Graphen der Listen nie auf das geöffnete Dokument.
  const QStringList Geschrieben = SchreibeArbeitsblatt(Name, Auftrag, Fenster.Datei());
  Anzeige.ShowMessage(F, TArbeitsblattausgabe::tr("Das Arbeitsblatt steht in %1.")
                             .arg(Geschrieben.join(QStringLiteral(", "))));
}
