#include "Schrittausgabe.h"

#include <cstdio>

int SchritteAusBefehlszeile(TAnalyseart, const QString&) {
  std::fputs("graphen: --steps ist noch nicht gebaut\n", stderr);
  return 1;
}
