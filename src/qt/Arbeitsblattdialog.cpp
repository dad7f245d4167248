/*
 * Builds a modal dialog for the contents of a worksheet, fills it from a proposal and returns the
 * new choice, or nothing on cancel. Each task gets a check box, kept together with its key so that
 * the result can be read back after the dialog closes. Two small functions keep the controls
 * consistent: one locks number and groups while the graph of the lists is used, the other locks
 * the button until a task is chosen. Both are connected to signals and also called once for the
 * initial state.
 */
#include "Arbeitsblattdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "Meldungstext.h"
#include "uebung/Aufgabengraph.h"
#include "uebung/Uebung.h"

// Übersetzungskontext des Dialogs.
class TArbeitsblattdialog {
  Q_DECLARE_TR_FUNCTIONS(TArbeitsblattdialog)
};

std::optional<TBlattwahl> FrageArbeitsblatt(QWidget* Eltern, const TBlattwahl& Vorschlag) {
  // Lives on the stack and owns its controls through Qt's parent relation; the pointers below are
  // valid until this function returns.
  QDialog Dialog(Eltern);
  Dialog.setObjectName(QStringLiteral("DL_Arbeitsblatt"));
  Dialog.setWindowTitle(TArbeitsblattdialog::tr("Arbeitsblatt erstellen"));
  // Breit genug für den Titel samt Programmname, den die Fensterleiste anhängt.
  Dialog.setMinimumWidth(Dialog.fontMetrics().horizontalAdvance(Dialog.windowTitle()) * 2 + 120);
  auto* Senkrecht = new QVBoxLayout(&Dialog);
  auto* Gruppe = new QGroupBox(TArbeitsblattdialog::tr("Aufgaben"), &Dialog);
  Gruppe->setObjectName(QStringLiteral("GB_Aufgaben"));
  auto* Liste = new QVBoxLayout(Gruppe);
  std::vector<std::pair<QCheckBox*, QString>> Kaestchen;
  for (const TAnalyse* A : Blattaufgaben()) {
    const QString Titel = OhneZugriffstaste(Meldungstext(AufgabeZu(*A)->Titel));
    auto* K = new QCheckBox(Titel, Gruppe);
    // The key, not the translated title, links box, proposal and result, so the choice does not
    // depend on the language.
    const QString Name = QLatin1String(A->Schluessel);
    K->setObjectName(QStringLiteral("CB_") + Name);
    K->setChecked(Vorschlag.Aufgaben.contains(Name));
    Liste->addWidget(K);
    Kaestchen.emplace_back(K, Name);
  }
  Senkrecht->addWidget(Gruppe);
  auto* Formular = new QFormLayout;
  auto* Nummer = new QSpinBox(&Dialog);
  Nummer->setObjectName(QStringLiteral("SB_Blattnummer"));
  // Must come before setValue: a new QSpinBox ends at 99 and would cut 4711 down to that.
  Nummer->setRange(1, static_cast<int>(GroessteAufgabe));
  Nummer->setValue(static_cast<int>(Vorschlag.Nummer));
  Nummer->setToolTip(TArbeitsblattdialog::tr(
      "Dieselbe Nummer gibt dasselbe Blatt; Aufgabe i hat den Graphen der Übung mit der Nummer "
      "plus i − 1."));
  Formular->addRow(TArbeitsblattdialog::tr("&Nummer:"), Nummer);
  auto* Gruppen = new QCheckBox(TArbeitsblattdialog::tr("Zwei &Gruppen, A und B"), &Dialog);
  Gruppen->setObjectName(QStringLiteral("CB_Gruppen"));
  Gruppen->setChecked(Vorschlag.Gruppen == 2);
  auto* Listen =
      new QCheckBox(TArbeitsblattdialog::tr("Jede Aufgabe mit dem Graphen der &Listen"), &Dialog);
  Listen->setObjectName(QStringLiteral("CB_GraphDerListen"));
  Listen->setChecked(Vorschlag.GraphDerListen);
  // Ein Zeichen; erzeugte Graphen haben sicher A bis E, der der Listen seine eigenen Knoten.
  auto* Start = new QComboBox(&Dialog);
  Start->setObjectName(QStringLiteral("CB_Blattstart"));
  // Must precede the calls on lineEdit(), which is null for a combo box that cannot be edited.
  Start->setEditable(true);
  Start->addItem(QString());
  for (char c = 'A'; c <= 'H'; ++c)
    Start->addItem(QString(QLatin1Char(c)));
  Start->lineEdit()->setMaxLength(1);
  Start->lineEdit()->setPlaceholderText(TArbeitsblattdialog::tr("erster Knoten"));
  // Goes into the edit field, so a node outside the offered A to H is shown too.
  Start->setCurrentText(Vorschlag.Start);
  Start->setToolTip(TArbeitsblattdialog::tr(
      "Wo Dijkstra, Tiefensuche, Breitensuche und Prim beginnen; leer: beim ersten Knoten."));
  Formular->addRow(TArbeitsblattdialog::tr("Start&knoten:"), Start);
  Formular->addRow(Gruppen);
  Formular->addRow(Listen);
  Senkrecht->addLayout(Formular);
  // Der Graph der Listen ist für beide Gruppen derselbe: dann gibt es keine zwei Gruppen.
  const auto Abgleichen = [=] {
    Gruppen->setEnabled(!Listen->isChecked());
    Nummer->setEnabled(!Listen->isChecked());
  };
  QObject::connect(Listen, &QCheckBox::toggled, &Dialog, Abgleichen);
  // toggled fires only on a change, and the proposal was set before the connection.
  Abgleichen();
  auto* Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
  Knoepfe->setObjectName(QStringLiteral("BB_Arbeitsblatt"));
  QPushButton* Weiter = Knoepfe->button(QDialogButtonBox::Ok);
  Weiter->setText(TArbeitsblattdialog::tr("&Weiter..."));
  const auto Pruefe = [=] {
    bool Eine = false;
    for (const auto& [K, Name] : Kaestchen)
      Eine = Eine || K->isChecked();
    Weiter->setEnabled(Eine);
  };
  for (const auto& [K, Name] : Kaestchen)
    QObject::connect(K, &QCheckBox::toggled, &Dialog, Pruefe);
  Pruefe();
  QObject::connect(Knoepfe, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  QObject::connect(Knoepfe, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
  Senkrecht->addWidget(Knoepfe);
  if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
  TBlattwahl Wahl;
  // Read in the order of the boxes, not in the order of clicking or of the proposal.
  for (const auto& [K, Name] : Kaestchen) {
    if (K->isChecked()) Wahl.Aufgaben << Name;
  }
  Wahl.Nummer = static_cast<std::uint32_t>(Nummer->value());
  Wahl.GraphDerListen = Listen->isChecked();
  // A typed space counts as empty and thus as the first node.
  Wahl.Start = Start->currentText().trimmed();
  // The group box may still be ticked while locked, so Listen is asked again here: with both set
  // the result is 1.
  Wahl.Gruppen = Gruppen->isChecked() && !Wahl.GraphDerListen ? 2 : 1;
  return Wahl;
}
