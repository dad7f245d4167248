/*
 * Asks for a file through TAnzeige, handing in the previous choice as the starting point.
 */
#include "Dateidialog.h"

#include <QWidget>

TDateiDialog::TDateiDialog(TDialogart Art, TAnzeige& A, QWidget* Fenster)
    : QObject(Fenster), Anzeige(A), Eltern(Fenster) {
  E.Art = Art;
  E.Standardendung = QStringLiteral("txt");
  E.Filter = QStringList{tr("Textdateien") + QStringLiteral(" (*.txt)"),
                         tr("(Alle Dateien)") + QStringLiteral(" (*)")};
  Wahl = TDateiwahl{QStringLiteral("*.txt"), 1};
}

bool TDateiDialog::Execute() {
  const std::optional<TDateiwahl> Neu = Anzeige.WaehleDatei(Eltern, E, Wahl);
  // Without an answer Wahl stays untouched, so FileName() keeps the earlier choice.
  if (!Neu) return false;
  Wahl = *Neu;
  return true;
}
