/*
 * Hands out the version and identifier fixed at build time and assembles the icon from PNG
 * resources in several sizes.
 */
#include "Programm.h"

#include <array>

QString Programmversion() {
  return QStringLiteral(GRAPHEN_VERSION);
}

QString Programmkennung() {
  return QStringLiteral(GRAPHEN_KENNUNG);
}

QIcon Programmsymbol() {
  QIcon Symbol;
  for (const int Groesse : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
    Symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(Groesse), QSize(Groesse, Groesse));
  }
  return Symbol;
}
