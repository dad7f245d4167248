/*
 * Carries file names between raw bytes and QString without losing a byte, and builds the display,
 * working directory, URL, dialog and existence functions on that pair. PfadAusBytes reads bytes
 * into a QString, PfadBytes turns it back, and a path must pass through PfadBytes before it
 * reaches a system call. The way through a Qt dialog does lose bytes: PfadFuerDialog gives them
 * up, and PfadVomDialog finds them again by reading the directories on disk.
 */
#include "Pfad.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <string>
#include <vector>

#include "Meldungstext.h"
#include "dateien/Dateiname.h"
#include "dateien/Kodierung.h"
#include "texte/Fehler.h"

namespace {

// Byte 0xE4 becomes U+DCE4. Only U+DC80 to U+DCFF occur, since a byte below 0x80 is valid UTF-8 by
// itself.
constexpr char16_t Fremdbyte = 0xDC00;

// The character before decides: U+1F480 is stored as D83D DC80, and its second half must not be
// taken for a foreign byte 0x80.
bool IstFremdbyte(QChar c, QChar Davor) {
  return c.unicode() >= Fremdbyte + 0x80 && c.unicode() <= Fremdbyte + 0xFF &&
         !Davor.isHighSurrogate();
}

// Die Länge der gültigen UTF-8-Folge ab i; 0, wenn dort keine beginnt.
qsizetype Folge(const QByteArray& Bytes, qsizetype i) {
  if (static_cast<unsigned char>(Bytes[i]) < 0x80) return 1;
  // Tries the shortest length first and stays within the array, so a sequence cut off at the end
  // gives 0 and its bytes count as foreign.
  for (qsizetype Laenge = 2; Laenge <= 4 && i + Laenge <= Bytes.size(); ++Laenge) {
    if (GiltAlsUtf8(std::string_view(Bytes.constData() + i, static_cast<std::size_t>(Laenge)))) {
      return Laenge;
    }
  }
  return 0;
}

}  // namespace

QString PfadAusBytes(const QByteArray& Bytes) {
  QString Pfad;
  for (qsizetype i = 0; i < Bytes.size();) {
    const qsizetype n = Folge(Bytes, i);
    if (n == 0) {
      // Without the cast to unsigned char, a signed char 0xE4 would be -28 and yield U+DBE4, a
      // high surrogate that PfadBytes does not recognise.
      Pfad += QChar(static_cast<char16_t>(Fremdbyte + static_cast<unsigned char>(Bytes[i])));
      ++i;
    } else {
      Pfad += QString::fromUtf8(Bytes.constData() + i, n);
      i += n;
    }
  }
  return Pfad;
}

QByteArray PfadBytes(const QString& Pfad) {
  QByteArray Bytes;
  qsizetype Anfang = 0;  // ab hier gewöhnlicher Text
  for (qsizetype i = 0; i < Pfad.size(); ++i) {
    // Ordinary text is collected and encoded as one run, which keeps surrogate pairs together. For
    // "a", U+DCE4, "b" the runs are "a" and "b", with the byte 0xE4 between them.
    if (!IstFremdbyte(Pfad.at(i), i > 0 ? Pfad.at(i - 1) : QChar())) continue;
    Bytes += QStringView(Pfad).mid(Anfang, i - Anfang).toUtf8();
    Bytes += static_cast<char>(Pfad.at(i).unicode() - Fremdbyte);
    Anfang = i + 1;
  }
  Bytes += QStringView(Pfad).mid(Anfang).toUtf8();
  return Bytes;
}

QString PfadAnzeige(const QString& Pfad) {
  const QByteArray Bytes = PfadBytes(Pfad);
  return AusUtf8(
      Dateinamentext(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))));
}

QString Dateiname(const QString& Pfad) {
  return Pfad.mid(Pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

QString AbsoluterPfad(const QString& Pfad) {
  if (Pfad.startsWith(QLatin1Char('/'))) return Pfad;
  std::vector<char> Puffer(4096);
  // ERANGE means the buffer is too small, so it doubles. On any other error, such as a deleted
  // working directory, the path stays relative.
  while (::getcwd(Puffer.data(), Puffer.size()) == nullptr) {
    if (errno != ERANGE) return Pfad;
    Puffer.resize(Puffer.size() * 2);
  }
  QString Ordner = PfadAusBytes(QByteArray(Puffer.data()));
  // In the root directory getcwd already returns "/", and a second slash would be wrong there.
  if (!Ordner.endsWith(QLatin1Char('/'))) Ordner += QLatin1Char('/');
  return Ordner + (Pfad.startsWith(QStringLiteral("./")) ? Pfad.mid(2) : Pfad);
}

QString PfadAusUrl(const QUrl& Adresse) {
  if (!Adresse.isLocalFile()) return {};
  // The fully encoded path is pure ASCII, so toLatin1 loses nothing and %E4 comes back as the byte
  // 0xE4.
  return PfadAusBytes(QByteArray::fromPercentEncoding(Adresse.path(QUrl::FullyEncoded).toLatin1()));
}

QString PfadFuerDialog(const QString& Pfad) {
  return QFile::decodeName(PfadBytes(Pfad));
}

namespace {

// Der Name im Ordner Suchort, der so aussieht wie Teil (mit U+FFFD für Bytes, die kein UTF-8
// sind); leer, wenn keiner. Sehen mehrere so aus, ist der gemeinte nicht zu erkennen.
QByteArray EchterName(const QByteArray& Suchort, const QString& Teil) {
  std::vector<QByteArray> Passend;
  if (DIR* Verzeichnis = ::opendir(Suchort.constData())) {
    while (const dirent* Eintrag = ::readdir(Verzeichnis)) {
      const QByteArray Name(Eintrag->d_name);
      // Compares in the form the dialog saw, as PfadFuerDialog decodes the same way. The names
      // "a\xE4" and "a\xF6" both match "a" followed by U+FFFD.
      if (QFile::decodeName(Name) == Teil) Passend.push_back(Name);
    }
    ::closedir(Verzeichnis);
  }
  if (Passend.size() > 1) {
    throw EGraphFehler(
        Fehlercode::UngueltigerName,
        TMeldung{KERN_TEXT("Datei",
                           "Im Ordner »%1« gibt es mehrere Namen, die wie »%2« aussehen, weil "
                           "sie Bytes enthalten, die kein UTF-8 sind"),
                 {PfadAnzeige(PfadAusBytes(Suchort)).toStdString(), Teil.toStdString()}},
        TMeldung{KERN_TEXT("Datei",
                           "Öffnen Sie die Datei über die Befehlszeile oder benennen Sie sie "
                           "um."),
                 {}});
  }
  return Passend.empty() ? QByteArray() : Passend.front();
}

}  // namespace

QString PfadVomDialog(const QString& Gewaehlt) {
  if (!Gewaehlt.contains(QChar::ReplacementCharacter)) return Gewaehlt;
  const QStringList Teile = Gewaehlt.split(QLatin1Char('/'));
  QByteArray Ordner;  // die echten Bytes bis hierher
  // Goes from the root down, because a parent folder may itself hold foreign bytes and opendir
  // needs its real name. "/x/y" splits into "", "x" and "y", and Ordner grows from "" to "/x" to
  // "/x/y".
  for (qsizetype t = 0; t < Teile.size(); ++t) {
    QByteArray Teil = PfadBytes(Teile.at(t));
    if (Teile.at(t).contains(QChar::ReplacementCharacter)) {
      // Vor dem ersten Teil: der Arbeitsordner; nach der leeren Wurzel eines absoluten: "/".
      const QByteArray Suchort = t == 0             ? QByteArray(".")
                                 : Ordner.isEmpty() ? QByteArray("/")
                                                    : Ordner;
      if (const QByteArray Echt = EchterName(Suchort, Teile.at(t)); !Echt.isEmpty()) Teil = Echt;
    }
    if (t > 0) Ordner += '/';
    Ordner += Teil;
  }
  return PfadAusBytes(Ordner);
}

// stat follows symbolic links, so a link without a target counts as absent, as does a path that
// cannot be reached.
bool PfadVorhanden(const QString& Pfad) {
  struct stat St {};
  return ::stat(PfadBytes(Pfad).constData(), &St) == 0;
}
