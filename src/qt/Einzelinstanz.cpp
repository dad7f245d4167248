#include "Einzelinstanz.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>
#include <memory>

#include "Pfad.h"

namespace {

constexpr char Bestaetigung = '1';
constexpr qint64 MaxLaenge = qint64{64} * 1024;  // ein Pfad, nicht mehr

}  // namespace

QString Empfangsname() {
  // Je Bildschirm ein eigener Name: ein Fenster auf einem anderen Bildschirm derselben
  // Anmeldung sähe man nicht.
  QByteArray Schirm = qgetenv("WAYLAND_DISPLAY");
  if (Schirm.isEmpty()) Schirm = qgetenv("DISPLAY");
  const QString Kurz = QString::fromLatin1(
      QCryptographicHash::hash(Schirm, QCryptographicHash::Sha256).toHex().left(12));
  QString Ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (Ordner.isEmpty()) Ordner = QDir::tempPath();
  return QDir(Ordner).filePath(QStringLiteral("graphen-") + Kurz);
}

bool ReicheWeiter(const QString& Name, const QString& Pfad, int WarteMs) {
  QLocalSocket Leitung;
  Leitung.connectToServer(Name);
  if (!Leitung.waitForConnected(WarteMs)) return false;
  // Die Bytes des Namens, so verpackt, dass auch ein Zeilenumbruch im Namen nichts beendet.
  Leitung.write(PfadBytes(Pfad).toPercentEncoding() + '\n');
  if (!Leitung.waitForBytesWritten(WarteMs)) return false;
  // Erst die Antwort zählt: ein Fenster, das hängt oder gerade endet, nimmt nichts an.
  while (Leitung.bytesAvailable() < 1) {
    if (!Leitung.waitForReadyRead(WarteMs)) return false;
  }
  char Antwort = 0;
  return Leitung.getChar(&Antwort) && Antwort == Bestaetigung;
}

TEmpfang::TEmpfang(const QString& Name, QObject* Eltern, int FristMs)
    : QObject(Eltern), Frist(FristMs) {
  Dienst.setSocketOptions(QLocalServer::UserAccessOption);
  if (!Dienst.listen(Name)) {
    // Übrig von einem Fenster, das nicht sauber endete: ein Name ohne Hörer.
    QLocalSocket Probe;
    Probe.connectToServer(Name);
    if (!Probe.waitForConnected(200)) {
      QLocalServer::removeServer(Name);
      Dienst.listen(Name);
    }
  }
  connect(&Dienst, &QLocalServer::newConnection, this, &TEmpfang::Verbindung);
  Spaeter.setInterval(300);
  connect(&Spaeter, &QTimer::timeout, this, &TEmpfang::Weitergeben);
}

void TEmpfang::Verbindung() {
  while (QLocalSocket* Leitung = Dienst.nextPendingConnection()) {
    if (Offen >= MaxVerbindungen) {
      // Ein ernst gemeinter Aufruf wartet nicht: er öffnet dann ein eigenes Fenster.
      Leitung->abort();
      Leitung->deleteLater();
      continue;
    }
    ++Offen;
    connect(Leitung, &QObject::destroyed, this, [this] { --Offen; });
    connect(Leitung, &QLocalSocket::disconnected, Leitung, &QObject::deleteLater);
    // Wer nach der Frist noch keinen ganzen Pfad geschickt hat, schickt keinen mehr.
    QTimer::singleShot(Frist, Leitung, [Leitung] {
      Leitung->abort();
      Leitung->deleteLater();
    });
    connect(Leitung, &QLocalSocket::readyRead, this, [this, Leitung] {
      if (!Leitung->canReadLine()) {
        if (Leitung->bytesAvailable() > MaxLaenge) {
          Leitung->abort();
          Leitung->deleteLater();
        }
        return;
      }
      const QString Pfad =
          PfadAusBytes(QByteArray::fromPercentEncoding(Leitung->readLine().chopped(1)));
      Leitung->write(&Bestaetigung, 1);
      Leitung->flush();
      Leitung->disconnectFromServer();
      if (Pfad.isEmpty()) return;
      Wartend << Pfad;
      Weitergeben();
    });
  }
}

void TEmpfang::Weitergeben() {
  // Nicht mitten in einen Dialog oder ein offenes Menü hinein.
  if (QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr) {
    Spaeter.start();
    return;
  }
  Spaeter.stop();
  while (!Wartend.isEmpty())
    emit DateiGewuenscht(Wartend.takeFirst());
}
