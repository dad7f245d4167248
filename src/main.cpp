/*
 * Passes the command line on and returns the result as exit code.
 */
#include "Befehlszeile.h"

int main(int argc, char* argv[]) {
  return StarteGraphen(argc, argv);
}
