#include "Bildexport.h"

#include <cstdio>

int ExportiereAusBefehlszeile(const QString&, const QString&, std::optional<TAnalyseart>) {
  std::fputs("graphen: --export ist noch nicht gebaut\n", stderr);
  return 1;
}
