#include "Anzeige.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>

#include "Fehler.h"
#include "Meldungstext.h"

namespace {

void ZeigeBox(QWidget* Eltern, QMessageBox::Icon Symbol, const QString& Text,
              const QString& Erlaeuterung = {}) {
  QMessageBox Box(Symbol, QApplication::applicationDisplayName(), Text, QMessageBox::Ok, Eltern);
  Box.setTextFormat(Qt::PlainText);
  if (!Erlaeuterung.isEmpty()) Box.setInformativeText(Erlaeuterung);
  Box.exec();
}

}  // namespace

void TQtAnzeige::ShowMessage(QWidget* Eltern, const QString& Text) {
  ZeigeBox(Eltern, QMessageBox::NoIcon, Text);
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
  Dialog.setDefaultSuffix(E.Standardendung);
  Dialog.setNameFilters(E.Filter);
  if (Vorschlag.Filterindex >= 1 && Vorschlag.Filterindex <= E.Filter.size()) {
    Dialog.selectNameFilter(E.Filter.at(Vorschlag.Filterindex - 1));
  }
  // Ein Muster wie "*.txt" ist noch keine gewählte Datei.
  if (!Vorschlag.Dateiname.contains(QLatin1Char('*'))) Dialog.selectFile(Vorschlag.Dateiname);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return std::nullopt;
  return TDateiwahl{Dialog.selectedFiles().constFirst(),
                    static_cast<int>(E.Filter.indexOf(Dialog.selectedNameFilter())) + 1};
}

bool TAnzeige::WaehleDrucker(QWidget*, QPrinter&) {
  return false;
}

bool TQtAnzeige::WaehleDrucker(QWidget* Eltern, QPrinter& Drucker) {
  QPrintDialog Dialog(&Drucker, Eltern);
  return Dialog.exec() == QDialog::Accepted;
}

QString MitSchlusspunkt(const QString& Meldung) {
  if (!Meldung.isEmpty() && Meldung.back() > QLatin1Char('.')) return Meldung + QLatin1Char('.');
  return Meldung;
}

void FuehreSicherAus(TAnzeige& Anzeige, QWidget* Eltern, const std::function<void()>& Befehl) {
  QString Meldung;
  QString Erlaeuterung;
  try {
    Befehl();
    return;
  } catch (const EGraphFehler& Fehler) {
    Meldung = Meldungstext(Fehler.Meldung);
    Erlaeuterung = Meldungstext(Fehler.Hinweis);
  } catch (const std::exception& Fehler) {
    Meldung = QString::fromUtf8(Fehler.what());
  } catch (...) {
    Meldung = QStringLiteral("Unbekannter Fehler");
  }
  Anzeige.ZeigeFehler(Eltern, MitSchlusspunkt(Meldung), Erlaeuterung);
}
