#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "Pfad.h"
#include "graph/Listen.h"

// Übergänge zwischen den Texten des Fensters und denen des Kerns.
inline TEingabezeilen AlsEingabe(const QStringList& Zeilen) {
  TEingabezeilen Ergebnis;
  Ergebnis.reserve(static_cast<std::size_t>(Zeilen.size()));
  for (const QString& Z : Zeilen)
    Ergebnis.push_back(Z.toStdU32String());
  return Ergebnis;
}

inline QStringList AusEingabe(const TEingabezeilen& Zeilen) {
  QStringList Ergebnis;
  for (const std::u32string& Z : Zeilen)
    Ergebnis += QString::fromStdU32String(Z);
  return Ergebnis;
}

inline QString AusLatin1(const TLatin1Text& Text) {
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline QStringList AusLatin1(const std::vector<TLatin1Text>& Zeilen) {
  QStringList Ergebnis;
  for (const TLatin1Text& Z : Zeilen)
    Ergebnis += AusLatin1(Z);
  return Ergebnis;
}

// Ein Dateiname des Fensters als Pfad des Kerns, mit genau den Bytes des Systems (Pfad.h).
inline std::filesystem::path AlsPfad(const QString& Name) {
  return {PfadBytes(Name).toStdString()};
}
