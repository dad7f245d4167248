#include "Memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {

struct TZeilenort {
  QString Text;
  int Anfang = 0;
  int Ende = 0;  // hinter dem letzten Zeichen der Zeile
};

// Die Zeilen samt ihrem Ort im Text: jeder Block, an Zeilentrennern (Umschalt+Eingabe) geteilt;
// die leere Zeile hinter dem letzten Umbruch ist dabei. Die Blöcke unmittelbar: toPlainText()
// machte aus dem geschützten Leerzeichen ein Leerzeichen.
std::vector<TZeilenort> Zeilenorte(const QTextDocument& D) {
  std::vector<TZeilenort> Orte;
  for (QTextBlock B = D.begin(); B.isValid(); B = B.next()) {
    const QString T = B.text();
    const int Start = B.position();
    qsizetype p = 0;
    for (;;) {
      const qsizetype q = T.indexOf(QChar::LineSeparator, p);
      const qsizetype Ende = q < 0 ? T.size() : q;
      Orte.push_back(
          {T.mid(p, Ende - p), Start + static_cast<int>(p), Start + static_cast<int>(Ende)});
      if (q < 0) break;
      p = q + 1;
    }
  }
  return Orte;
}

}  // namespace

TMemo::TMemo(QWidget* Eltern) : QPlainTextEdit(Eltern) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(true);
}

QStringList TMemo::Zeilen() const {
  QStringList Ergebnis;
  for (const TZeilenort& Z : Zeilenorte(*document()))
    Ergebnis += Z.Text;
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

void TMemo::EntferneZeilen(std::vector<int> Nummern) {
  std::sort(Nummern.begin(), Nummern.end(), std::greater<>());
  Nummern.erase(std::unique(Nummern.begin(), Nummern.end()), Nummern.end());
  const std::vector<TZeilenort> Orte = Zeilenorte(*document());
  // Von unten nach oben: was darüber steht, bleibt an seinem Ort. Ist alles darunter schon
  // entfernt, ist die Zeile jetzt die letzte.
  auto Letzte = static_cast<int>(Orte.size());
  QTextCursor C(document());
  C.beginEditBlock();
  for (int z : Nummern) {
    if (z < 1 || z > static_cast<int>(Orte.size())) continue;
    const auto i = static_cast<std::size_t>(z - 1);
    int Anfang = Orte[i].Anfang;
    int Ende = Orte[i].Ende;
    if (z < Letzte) {
      Ende = Orte[i + 1].Anfang;  // samt Zeilenumbruch
    } else {
      if (i > 0) Anfang = Orte[i - 1].Ende;  // die letzte Zeile samt dem Umbruch davor
      Letzte = z - 1;
    }
    C.setPosition(Anfang);
    C.setPosition(Ende, QTextCursor::KeepAnchor);
    C.removeSelectedText();
  }
  C.endEditBlock();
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

QString TMemo::Einfuegbar(const QString& Text, bool& Gekuerzt) {
  Gekuerzt = false;
  QString Ergebnis;
  qsizetype Zeilenanfang = 0;
  int Zeilen = 1;
  for (qsizetype i = 0; i <= Text.size(); ++i) {
    const QChar c = i < Text.size() ? Text.at(i) : QChar();
    // Wie Qt beim Einfügen Zeilen beginnt, dazu der Zeilentrenner, der in Zeilen() trennt.
    const bool Trenner = c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                         c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    if (i < Text.size() && !Trenner) continue;
    const qsizetype Laenge = i - Zeilenanfang;
    Ergebnis += QStringView(Text).mid(Zeilenanfang, std::min<qsizetype>(Laenge, MaxZeilenlaenge));
    if (Laenge > MaxZeilenlaenge) Gekuerzt = true;
    if (i == Text.size()) break;
    // Der Umbruch hinter der letzten erlaubten Zeile bleibt nur, wenn danach nichts mehr kommt.
    if (Zeilen == MaxEinfuegezeilen && i + 1 < Text.size()) {
      Gekuerzt = true;
      break;
    }
    Ergebnis += c;
    ++Zeilen;
    Zeilenanfang = i + 1;
  }
  return Ergebnis;
}

void TMemo::insertFromMimeData(const QMimeData* Quelle) {
  // Nie an Qt weiterreichen: dessen Einfügen liest auch leere Daten und stürzt dann ab.
  const QString Text = EinfuegbarerText(Quelle);
  if (Text.isEmpty()) return;
  bool Gekuerzt = false;
  insertPlainText(Einfuegbar(Text, Gekuerzt));
  if (!Gekuerzt) return;
  emit EinfuegenGekuerzt(
      tr("Eingefügt wurde nur der Anfang: Eine Liste übernimmt beim Einfügen höchstens %1 Zeilen "
         "mit je höchstens %2 Zeichen. Von jeder Zeile zählen ohnehin nur die ersten Zeichen.")
          .arg(MaxEinfuegezeilen)
          .arg(MaxZeilenlaenge));
}

void TMemo::LeiteRueckgaengigUm(QAction* Rueckgaengig, QAction* Wiederholen) {
  Zurueck = Rueckgaengig;
  Vor = Wiederholen;
}

bool TMemo::Umgeleitet(const QKeyEvent* Taste) const {
  return Zurueck != nullptr &&
         (Taste->matches(QKeySequence::Undo) || Taste->matches(QKeySequence::Redo));
}

bool TMemo::event(QEvent* Ereignis) {
  // Die Liste beansprucht diese Tasten nicht: so erreichen sie die Befehle des Fensters.
  if (Ereignis->type() == QEvent::ShortcutOverride &&
      Umgeleitet(static_cast<QKeyEvent*>(Ereignis))) {
    Ereignis->ignore();
    return true;
  }
  return QPlainTextEdit::event(Ereignis);
}

void TMemo::keyPressEvent(QKeyEvent* Ereignis) {
  // Kommt die Taste doch an (die Befehle sind gesperrt), nimmt die Liste nichts zurück.
  if (Umgeleitet(Ereignis)) {
    Ereignis->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(Ereignis);
}

void TMemo::contextMenuEvent(QContextMenuEvent* Ereignis) {
  QMenu* Menue = createStandardContextMenu(Ereignis->globalPos());
  Menue->setAttribute(Qt::WA_DeleteOnClose);
  if (Zurueck != nullptr) {
    for (QAction* Eintrag : Menue->actions()) {
      QAction* Statt = Eintrag->objectName() == QLatin1String("edit-undo")   ? Zurueck
                       : Eintrag->objectName() == QLatin1String("edit-redo") ? Vor
                                                                             : nullptr;
      if (Statt == nullptr) continue;
      Menue->insertAction(Eintrag, Statt);
      Menue->removeAction(Eintrag);
    }
  }
  Menue->popup(Ereignis->globalPos());
}
