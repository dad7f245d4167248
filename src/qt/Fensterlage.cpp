#include "Fensterlage.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>
#include <algorithm>

namespace {

constexpr qint32 Teilerkennung = 0xff;  // so beginnt jeder Zustand von QSplitter::saveState
constexpr int GroessterTeil = 100000;
constexpr int Grenzfaktor = 4;  // so viel größer als alle Schirme zusammen darf ein Fenster sein
constexpr int Griffbreite = 120;
constexpr int Griffhoehe = 24;

}  // namespace

std::optional<QList<int>> GemerkteTeilung(const QByteArray& Zustand, int Anzahl) {
  QDataStream Lesen(Zustand);
  qint32 Kennung = 0;
  qint32 Fassung = 0;
  qint32 Zahl = 0;
  Lesen >> Kennung >> Fassung >> Zahl;
  // Die Anzahl zuerst: QDataStream reservierte sonst Platz für jede, die dasteht.
  if (Lesen.status() != QDataStream::Ok || Kennung != Teilerkennung || Fassung != 1 ||
      Zahl != Anzahl) {
    return std::nullopt;
  }
  QList<int> Groessen;
  for (qint32 i = 0; i < Zahl; ++i) {
    qint32 Groesse = -1;
    Lesen >> Groesse;
    if (Lesen.status() != QDataStream::Ok || Groesse < 0 || Groesse > GroessterTeil) {
      return std::nullopt;
    }
    Groessen << Groesse;
  }
  return Groessen;
}

bool StelleTeilungWieder(QSplitter& Teiler, const QByteArray& Zustand) {
  const std::optional<QList<int>> Groessen = GemerkteTeilung(Zustand, Teiler.count());
  if (!Groessen) return false;
  Teiler.setSizes(*Groessen);
  return true;
}

void HoleAufDenSchirm(QWidget& Fenster) {
  if (Fenster.isMaximized() || Fenster.isFullScreen()) return;
  const QList<QScreen*> Schirme = QGuiApplication::screens();
  if (Schirme.isEmpty()) return;
  QRect Lage = Fenster.geometry();
  QRect Gesamt;
  for (const QScreen* S : Schirme)
    Gesamt |= S->availableGeometry();
  const QScreen* Schirm = QGuiApplication::screenAt(Lage.center());
  if (Schirm == nullptr) Schirm = QGuiApplication::primaryScreen();
  const QRect Platz = Schirm->availableGeometry();
  // Größer als mehrere Schirme zusammen ist kein Fenster, das jemand so eingerichtet hat.
  if (Lage.width() > Grenzfaktor * Gesamt.width() ||
      Lage.height() > Grenzfaktor * Gesamt.height()) {
    Lage.setSize(Lage.size().boundedTo(Platz.size()).expandedTo(Fenster.minimumSize()));
  }
  // Oben links, wo der Titel steht, muss das Fenster auf einem Schirm liegen, sonst lässt es sich
  // nicht mehr greifen.
  const QRect Griff(Lage.topLeft(), QSize(std::min(Lage.width(), Griffbreite), Griffhoehe));
  bool Greifbar = false;
  for (const QScreen* S : Schirme)
    Greifbar = Greifbar || S->availableGeometry().contains(Griff);
  if (!Greifbar) {
    if (Lage.right() > Platz.right()) Lage.moveRight(Platz.right());
    if (Lage.bottom() > Platz.bottom()) Lage.moveBottom(Platz.bottom());
    if (Lage.left() < Platz.left()) Lage.moveLeft(Platz.left());
    if (Lage.top() < Platz.top()) Lage.moveTop(Platz.top());
  }
  if (Lage != Fenster.geometry()) Fenster.setGeometry(Lage);
}

void StelleGeometrieWieder(QWidget& Fenster, const QByteArray& Zustand) {
  if (!Zustand.isEmpty()) Fenster.restoreGeometry(Zustand);
  HoleAufDenSchirm(Fenster);
}
