#include "Memo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

TMemo::TMemo(QWidget* Eltern) : QPlainTextEdit(Eltern) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);
}

QStringList TMemo::Zeilen() const {
  QStringList Ergebnis;
  // Die Blöcke unmittelbar: toPlainText() machte aus dem geschützten Leerzeichen ein Leerzeichen.
  for (QTextBlock B = document()->begin(); B.isValid(); B = B.next()) {
    Ergebnis += B.text().split(QChar::LineSeparator);
  }
  if (!Ergebnis.isEmpty() && Ergebnis.last().isEmpty()) Ergebnis.removeLast();
  return Ergebnis;
}

void TMemo::Leeren() {
  clear();
}

void TMemo::ZeileHinzufuegen(const QString& Text) {
  QTextCursor Cursor(document());
  Cursor.beginEditBlock();
  Cursor.movePosition(QTextCursor::End);
  if (!Cursor.block().text().isEmpty()) Cursor.insertText(QStringLiteral("\n"));
  Cursor.insertText(Text + QLatin1Char('\n'));
  Cursor.endEditBlock();
}

void TMemo::Fuellen(const QStringList& Zeilen) {
  QString Text;
  for (const QString& Zeile : Zeilen)
    Text += Zeile + QLatin1Char('\n');
  setPlainText(Text);
  // Was vor jeder Eingabe dasteht, ist keine Änderung, die Strg+Z zurücknimmt.
  document()->clearUndoRedoStacks();
  document()->setModified(false);
  moveCursor(QTextCursor::End);
}

void TMemo::ErsetzeZeilen(const QStringList& Zeilen) {
  QString Text;
  for (const QString& Zeile : Zeilen)
    Text += Zeile + QLatin1Char('\n');
  QTextCursor Cursor(document());
  Cursor.beginEditBlock();
  Cursor.select(QTextCursor::Document);
  Cursor.insertText(Text);
  Cursor.endEditBlock();
}

namespace {
QString EinfuegbarerText(const QMimeData* Quelle) {
  if (Quelle == nullptr || !Quelle->hasText()) return {};
  // Eine abgelegte Datei öffnet das Fenster; ihr Pfad gehört nicht als Text in die Liste.
  if (Quelle->hasUrls() && !Quelle->urls().isEmpty() && Quelle->urls().constFirst().isLocalFile()) {
    return {};
  }
  return Quelle->text();
}
}  // namespace

bool TMemo::canInsertFromMimeData(const QMimeData* Quelle) const {
  return !EinfuegbarerText(Quelle).isEmpty();
}

void TMemo::insertFromMimeData(const QMimeData* Quelle) {
  // Nie an Qt weiterreichen: dessen Einfügen liest auch leere Daten und stürzt dann ab.
  const QString Text = EinfuegbarerText(Quelle);
  if (!Text.isEmpty()) insertPlainText(Text);
}
