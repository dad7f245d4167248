/*
 * Shows the program's modal dialogs, places result messages beside the area they should leave
 * visible, and turns exceptions into text for a dialog or for standard error. Plain messages,
 * results and errors share ZeigeBox(); questions build their own boxes and map the pressed button
 * to the return value. TAnzeige supplies harmless defaults for some dialogs, and TQtAnzeige opens
 * the real ones. FuehreSicherAus() and FuehreInBefehlszeileAus() are the outer frames for
 * commands: both catch what a command throws and have FehlertextDerAusnahme() read the exception
 * while it is still being handled.
 */
#include "Anzeige.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "Meldungstext.h"
#include "Pfad.h"
#include "Text.h"
#include "texte/Fehler.h"

namespace {

// Breit genug für Titel und längste Zeile; QMessageBox selbst richtet sich nur nach dem Text
// und kürzt sonst den Titel zu "…".
void MindestensSoBreit(QMessageBox& Box, const QString& Text) {
  // Measures the box's title, which therefore has to be set before the call.
  const QFontMetrics Schrift(Box.font());
  int Breite = Schrift.horizontalAdvance(Box.windowTitle()) + 160;
  for (const QString& Zeile : Text.split(QLatin1Char('\n')))
    Breite = std::max(Breite, Schrift.horizontalAdvance(Zeile) + 40);
  // A title of 60 pixels asks for 220 and a line of 300 for 340, so the width becomes 340. Very
  // long lines stop at 900 and are left to the box to wrap.
  Breite = std::min(Breite, 900);
  auto* Raster = qobject_cast<QGridLayout*>(Box.layout());
  // The width depends on QMessageBox using a grid layout inside; without one the box keeps its own
  // size.
  if (Raster == nullptr) return;
  // An empty item in a new row across all columns forces the width. The layout takes ownership of
  // it.
  Raster->addItem(new QSpacerItem(Breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  Raster->rowCount(), 0, 1, Raster->columnCount());
}

// Ohne die Muster meldet der Dialog nur den Namen ("Textdateien"), nicht "Textdateien (*.txt)".
int Filterindex(const QStringList& Filter, const QString& Gewaehlt) {
  for (qsizetype i = 0; i < Filter.size(); ++i) {
    const QString& F = Filter.at(i);
    // Accepts the full entry or the name followed by its pattern: "Textdateien" matches
    // "Textdateien (*.txt)". Requiring the " (" stops "Text" from matching that entry as a mere
    // prefix.
    if (F == Gewaehlt || F.startsWith(Gewaehlt + QStringLiteral(" (")))
      return static_cast<int>(i) + 1;
  }
  // No match counts as the first filter; the count starts at 1, as in TDateiwahl.
  return 1;
}

void ZeigeBox(QWidget* Eltern, QMessageBox::Icon Symbol, const QString& Text,
              const QString& Erlaeuterung = {}, const QRect& Freihalten = {},
              const QString& Gesprochen = {}) {
  QMessageBox Box(Symbol, QApplication::applicationDisplayName(), Text, QMessageBox::Ok, Eltern);
  Box.setObjectName(QStringLiteral("Meldung"));
  // Characters such as "<" in a message appear as they are and are not read as markup.
  Box.setTextFormat(Qt::PlainText);
  // Ergebnisse wandern in Arbeitsblätter: markieren und mit Strg+C kopieren.
  Box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (!Erlaeuterung.isEmpty()) Box.setInformativeText(Erlaeuterung);
  // The spoken text goes to the label inside the box, which is found by the object name Qt gives
  // it. If no such label exists, the screen reader keeps the visible text.
  if (!Gesprochen.isEmpty() && Gesprochen != Text) {
    if (auto* Label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      Label->setAccessibleName(Gesprochen);
  }
  // Has to come before adjustSize() below, so that the size used for placing includes the added
  // width.
  MindestensSoBreit(Box, Text);
  // Without an area to keep free, or without a parent and its screen, Qt chooses the place itself.
  if (!Freihalten.isEmpty() && Eltern != nullptr && Eltern->screen() != nullptr) {
    // The box has not been shown yet; this gives it the size that the placing needs.
    Box.adjustSize();
    // Der Rahmen des Fensterverwalters kommt noch dazu.
    const QSize Aussen = Box.size() + QSize(16, 48);
    Box.move(OrtNeben(Aussen, Freihalten, Eltern->screen()->availableGeometry(),
                      Eltern->window()->frameGeometry()));
  }
  Box.exec();
}

// Wie viel von b in a liegt.
qint64 Ueberdeckung(const QRect& a, const QRect& b) {
  const QRect S = a.intersected(b);
  // Widened to 64 bits before multiplying, so the area of large rectangles cannot overflow an int.
  return S.isEmpty() ? 0 : static_cast<qint64>(S.width()) * S.height();
}

}  // namespace

void TAnzeige::ZeigeErgebnis(QWidget* Eltern, const QString& Text, const QRect&, const QString&) {
  // The base version drops the area and the spoken text, so a subclass that only has ShowMessage()
  // still shows results.
  ShowMessage(Eltern, Text);
}

void TQtAnzeige::ShowMessage(QWidget* Eltern, const QString& Text) {
  ZeigeBox(Eltern, QMessageBox::NoIcon, Text);
}

void TQtAnzeige::ZeigeErgebnis(QWidget* Eltern, const QString& Text, const QRect& Freihalten,
                               const QString& Gesprochen) {
  ZeigeBox(Eltern, QMessageBox::NoIcon, Text, {}, Freihalten, Gesprochen);
}

// Builds eight candidates, moves them onto the screen and takes the one that covers least of F;
// among equals the one nearest to the rectangle Nahe wins, then the earlier in the list.
QPoint OrtNeben(const QSize& Box, const QRect& F, const QRect& Schirm, const QRect& Nahe) {
  constexpr int Luft = 12;
  // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a box 400
  // wide may start at 1520 at most. If the box is larger than the screen, the inner maximum keeps
  // the upper limit from falling below the lower one, which std::clamp requires, and the box
  // starts at the left or top edge.
  const auto Eingepasst = [&](int x, int y) {
    return QPoint(
        std::clamp(x, Schirm.left(), std::max(Schirm.left(), Schirm.right() + 1 - Box.width())),
        std::clamp(y, Schirm.top(), std::max(Schirm.top(), Schirm.bottom() + 1 - Box.height())));
  };
  const int Mittig = F.center().y() - Box.height() / 2;
  const int Mitte = F.center().x() - Box.width() / 2;
  // Neben den Knoten, dann in den Ecken des Fensters.
  const QPoint Orte[] = {
      Eingepasst(F.left() - Luft - Box.width(), Mittig),
      Eingepasst(F.right() + 1 + Luft, Mittig),
      Eingepasst(Mitte, F.bottom() + 1 + Luft),
      Eingepasst(Mitte, F.top() - Luft - Box.height()),
      Eingepasst(Nahe.left() + Luft, Nahe.top() + Luft),
      Eingepasst(Nahe.left() + Luft, Nahe.bottom() + 1 - Luft - Box.height()),
      Eingepasst(Nahe.right() + 1 - Luft - Box.width(), Nahe.top() + Luft),
      Eingepasst(Nahe.right() + 1 - Luft - Box.width(), Nahe.bottom() + 1 - Luft - Box.height()),
  };
  QPoint Bester = Orte[0];
  // A negative value means that no candidate has been rated yet, so the first one is accepted in
  // any case.
  qint64 BesteDeckung = -1;
  qint64 BesteFerne = 0;
  for (const QPoint& O : Orte) {
    const QRect R(O, Box);
    const qint64 Deckung = Ueberdeckung(R, F);
    // Nahe am Hauptfenster: wie weit die Mitte der Meldung außerhalb liegt.
    const QPoint M = R.center();
    // Zero while the centre lies inside Nahe, otherwise the horizontal plus the vertical distance
    // to it. A centre 30 pixels too far left and 20 too low counts 50.
    const qint64 Ferne = std::max({Nahe.left() - M.x(), M.x() - Nahe.right(), 0}) +
                         std::max({Nahe.top() - M.y(), M.y() - Nahe.bottom(), 0});
    // Distance decides only between equal coverage. The strict comparison leaves the earlier place
    // standing in a full tie.
    if (BesteDeckung < 0 || Deckung < BesteDeckung ||
        (Deckung == BesteDeckung && Ferne < BesteFerne)) {
      Bester = O;
      BesteDeckung = Deckung;
      BesteFerne = Ferne;
    }
  }
  return Bester;
}

void TQtAnzeige::ZeigeFehler(QWidget* Eltern, const QString& Text, const QString& Erlaeuterung) {
  ZeigeBox(Eltern, QMessageBox::Critical, Text, Erlaeuterung);
}

std::optional<TDateiwahl> TQtAnzeige::WaehleDatei(QWidget* Eltern, const TDialogEinstellungen& E,
                                                  const TDateiwahl& Vorschlag) {
  QFileDialog Dialog(Eltern);
  const bool Oeffnen = E.Art == TDialogart::Oeffnen;
  Dialog.setAcceptMode(Oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Eine fehlende Datei meldet erst das Öffnen, und vor dem Ersetzen wird nicht gefragt.
  Dialog.setFileMode(QFileDialog::AnyFile);
  Dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Die Liste zeigt nur die Namen "Textdateien" und "(Alle Dateien)", nicht noch einmal die Muster.
  Dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Qt hinge die Endung auch an eine vorhandene Datei ohne Endung ("/dev/zero", "fifo"); beim
  // Öffnen gilt sie darum erst unten, und nur, wenn es den Namen so nicht gibt.
  if (!Oeffnen) Dialog.setDefaultSuffix(E.Standardendung);
  // The filters must be in the dialog before one of them can be selected.
  Dialog.setNameFilters(E.Filter);
  // The suggestion counts from 1 and the list from 0. An index outside the list leaves the
  // dialog's own preselection.
  if (Vorschlag.Filterindex >= 1 && Vorschlag.Filterindex <= E.Filter.size()) {
    Dialog.selectNameFilter(E.Filter.at(Vorschlag.Filterindex - 1));
  }
  // Ein Muster wie "*.txt" ist noch keine gewählte Datei.
  // Der Dialog kennt Namen nur so, wie Qt sie liest (fremde Bytes als U+FFFD).
  if (!Vorschlag.Dateiname.contains(QLatin1Char('*'))) {
    Dialog.selectFile(PfadFuerDialog(Vorschlag.Dateiname));
  }
  // Cancelling and an accepted dialog without a file are treated alike: no choice.
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString Name = PfadVomDialog(Dialog.selectedFiles().constFirst());
  // With the default suffix "txt", a missing "graph" becomes "graph.txt". An existing file called
  // "graph" is opened under that name, and a missing "graph.dat" keeps its own suffix.
  if (Oeffnen && !E.Standardendung.isEmpty() && !PfadVorhanden(Name) &&
      QFileInfo(Dateiname(Name)).suffix().isEmpty()) {
    Name += QLatin1Char('.') + E.Standardendung;
  }
  // The filter goes back as an index from 1, so the result can serve as the next suggestion.
  return TDateiwahl{Name, Filterindex(E.Filter, Dialog.selectedNameFilter())};
}

TSpeicherfrage TQtAnzeige::FrageSpeichern(QWidget* Eltern, const QString& Dateiname) {
  QMessageBox Box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                  QApplication::translate("Anzeige", "Änderungen speichern?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Eltern);
  Box.setObjectName(QStringLiteral("Speicherfrage"));
  Box.setInformativeText(
      // Auch verschobene Knoten sind eine Änderung des Dokuments.
      Dateiname.isEmpty()
          ? QApplication::translate("Anzeige",
                                    "Die Listen oder die Orte der Knoten haben Änderungen, die "
                                    "noch in keiner Datei stehen. Ohne Speichern gehen sie "
                                    "verloren.")
          : QApplication::translate("Anzeige",
                                    "Die Listen oder die Orte der Knoten haben Änderungen, die "
                                    "noch nicht in »%1« stehen. Ohne Speichern gehen sie "
                                    "verloren.")
                .arg(Dateiname));
  // Enter saves and Esc cancels, so neither key discards the changes.
  Box.setDefaultButton(QMessageBox::Save);
  Box.setEscapeButton(QMessageBox::Cancel);
  switch (Box.exec()) {
    case QMessageBox::Save:
      return TSpeicherfrage::Speichern;
    case QMessageBox::Discard:
      return TSpeicherfrage::Verwerfen;
    // Covers Cancel, Esc and closing the box by its frame.
    default:
      return TSpeicherfrage::Abbrechen;
  }
}

bool TAnzeige::FrageUebungBeenden(QWidget*, int) {
  return true;
}

bool TQtAnzeige::FrageUebungBeenden(QWidget* Eltern, int Zuege) {
  QMessageBox Box(QMessageBox::Question, QApplication::applicationDisplayName(),
                  QApplication::translate("Anzeige", "Übung beenden?"), QMessageBox::NoButton,
                  Eltern);
  Box.setObjectName(QStringLiteral("Uebungsfrage"));
  Box.setInformativeText(
      QApplication::translate("Anzeige",
                              "Die Übung ist noch nicht fertig; was du bisher gezogen hast "
                              "(Züge: %1), geht verloren.")
          .arg(Zuege));
  QPushButton* Beenden =
      Box.addButton(QApplication::translate("Anzeige", "Übung &beenden"), QMessageBox::AcceptRole);
  QPushButton* Weiter =
      Box.addButton(QApplication::translate("Anzeige", "&Weiter üben"), QMessageBox::RejectRole);
  // Eingabe oder Esc aus Versehen lassen die Arbeit stehen.
  Box.setDefaultButton(Weiter);
  Box.setEscapeButton(Weiter);
  Box.exec();
  // For buttons added with their own text, the return value of exec() has no defined meaning, so
  // the clicked button itself is compared.
  return Box.clickedButton() == Beenden;
}

std::optional<TBlattwahl> TAnzeige::WaehleArbeitsblatt(QWidget*, const TBlattwahl&) {
  return std::nullopt;
}

std::optional<TBlattwahl> TQtAnzeige::WaehleArbeitsblatt(QWidget* Eltern,
                                                         const TBlattwahl& Vorschlag) {
  return FrageArbeitsblatt(Eltern, Vorschlag);
}

bool TQtAnzeige::FrageErsetzen(QWidget* Eltern, const QString& Dateiname, TErsetzgrund Grund) {
  // The reason changes only the wording; the buttons and the meaning of the answer stay the same.
  const bool Vorhanden = Grund == TErsetzgrund::Vorhanden;
  QMessageBox Box(
      QMessageBox::Warning, QApplication::applicationDisplayName(),
      Vorhanden ? QApplication::translate("Anzeige", "»%1« ist schon vorhanden.").arg(Dateiname)
                : QApplication::translate("Anzeige", "»%1« wurde inzwischen anderswo geändert.")
                      .arg(Dateiname),
      QMessageBox::NoButton, Eltern);
  Box.setObjectName(QStringLiteral("Ersetzfrage"));
  // A file name may contain characters that would otherwise be taken for markup.
  Box.setTextFormat(Qt::PlainText);
  Box.setInformativeText(
      Vorhanden ? QApplication::translate("Anzeige", "Möchten Sie die Datei ersetzen?")
                : QApplication::translate("Anzeige",
                                          "Ein anderes Programm oder ein zweites Fenster hat die "
                                          "Datei geschrieben, seit Graphen sie geöffnet oder "
                                          "gespeichert hat. Überschreiben ersetzt diese Fassung "
                                          "durch den Inhalt der Listen."));
  QPushButton* Ja = Box.addButton(Vorhanden ? QApplication::translate("Anzeige", "&Ersetzen")
                                            : QApplication::translate("Anzeige", "Ü&berschreiben"),
                                  QMessageBox::AcceptRole);
  QPushButton* Nein = Box.addButton(QMessageBox::Cancel);
  // Wie Qts eigene Frage: wer nur Eingabe drückt, ersetzt nichts.
  Box.setDefaultButton(Nein);
  Box.setEscapeButton(Nein);
  Box.exec();
  // True only for the explicit button; Esc and closing the box count as Cancel.
  return Box.clickedButton() == Ja;
}

bool TAnzeige::WaehleDrucker(QWidget*, QPrinter&) {
  return false;
}

bool TQtAnzeige::WaehleDrucker(QWidget* Eltern, QPrinter& Drucker) {
  // The dialog works on the caller's printer, which carries the chosen settings once the user has
  // accepted.
  QPrintDialog Dialog(&Drucker, Eltern);
  return Dialog.exec() == QDialog::Accepted;
}

QString MitSchlusspunkt(const QString& Meldung) {
  // Compares character codes: letters, digits and ":" lie above "." and get a full stop, while "!"
  // and ")" lie below it and do not. A text that already ends in "." is unchanged, so a second
  // call does no harm. An empty text stays empty, and back() is not called on it.
  if (!Meldung.isEmpty() && Meldung.back() > QLatin1Char('.')) return Meldung + QLatin1Char('.');
  return Meldung;
}

TFehlertext FehlertextDerAusnahme() {
  try {
    // Throws the current exception again so that the handlers below can sort it by type. With no
    // exception being handled, this statement would end the program.
    throw;
  } catch (const EGraphFehler& Fehler) {
    // Only this type brings a hint of its own; the other two handlers leave the explanation empty.
    return {MitSchlusspunkt(Meldungstext(Fehler.Meldung)), Meldungstext(Fehler.Hinweis)};
  } catch (const std::exception& Fehler) {
    // The text from what() is read as UTF-8.
    return {MitSchlusspunkt(QString::fromUtf8(Fehler.what())), {}};
  } catch (...) {
    return {MitSchlusspunkt(QApplication::translate("Anzeige", "Unbekannter Fehler")), {}};
  }
}

// Keeps a command's exception from travelling on into the caller, for instance Qt's event loop,
// which is not meant to be crossed by exceptions.
bool FuehreSicherAus(TAnzeige& Anzeige, QWidget* Eltern, const std::function<void()>& Befehl) {
  try {
    Befehl();
    return true;
  } catch (...) {
    // Must stay inside the catch block, because the function throws the current exception again.
    const TFehlertext Fehler = FehlertextDerAusnahme();
    Anzeige.ZeigeFehler(Eltern, Fehler.Text, Fehler.Erlaeuterung);
    return false;
  }
}

int MeldeAufStandardfehler(const TFehlertext& Fehler) {
  // The text may already have its full stop; adding it here also covers error texts put together
  // elsewhere.
  QString Text = QStringLiteral("graphen: ") + MitSchlusspunkt(Fehler.Text) + QLatin1Char('\n');
  if (!Fehler.Erlaeuterung.isEmpty()) Text += Fehler.Erlaeuterung + QLatin1Char('\n');
  // Converted to the encoding of the system locale, which a terminal normally expects.
  const QByteArray Bytes = Text.toLocal8Bit();
  // Written by length and flushed at once, so the message is out before the program ends.
  std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stderr);
  std::fflush(stderr);
  return 1;
}

TGraphdatei LadeInBefehlszeile(const QString& Graphdatei) {
  // A failure to read leaves this function as an exception, before anything is written;
  // FuehreInBefehlszeileAus() can turn it into an error message.
  TGraphdatei Datei = LadeGraphdatei(AlsPfad(Graphdatei));
  QString Text;
  // Warnings come first, then hints, gathered in one text and written together. If there are none,
  // the text is empty and nothing appears.
  for (const TMeldung& W : Datei.Warnungen)
    Text += QApplication::translate("Anzeige", "graphen: Warnung: %1").arg(Meldungstext(W)) +
            QLatin1Char('\n');
  // Was Kantenzeilen ohne Gewicht tragen: kein Fehler, aber nie still.
  for (const TMeldung& H : Datei.Hinweise)
    Text += QApplication::translate("Anzeige", "graphen: Hinweis: %1")
                .arg(MitSchlusspunkt(Meldungstext(H))) +
            QLatin1Char('\n');
  const QByteArray Bytes = Text.toLocal8Bit();
  std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stderr);
  std::fflush(stderr);
  // Warnings and hints do not stop the command: the caller gets the graph file in any case, with
  // both lists still in it.
  return Datei;
}

int FuehreInBefehlszeileAus(const std::function<int()>& Befehl) {
  try {
    // The command's own return value passes through unchanged; only an exception is replaced by 1.
    return Befehl();
  } catch (...) {
    return MeldeAufStandardfehler(FehlertextDerAusnahme());
  }
}
