#!/usr/bin/env bash
# Installiert fehlende Pakete und baut Graphen im Ordner build/.
#   skripte/einrichten.sh             nur das Programm (so braucht das Fenster kein TeX)
#   skripte/einrichten.sh pruefungen  dazu Prüfungen und Messungen
set -euo pipefail
cd "$(dirname "$0")/.."
source skripte/pakete.sh
if [ "${1:-}" = pruefungen ]; then
  installiere_fehlende "${GRUNDPAKETE[@]}" "${PRUEFPAKETE[@]}"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAPHEN_TESTS=ON -DGRAPHEN_BENCH=ON
elif [ -f build/CMakeCache.txt ]; then
  # Ein vorhandener Bau behält seine Wahl, auch die Prüfungen.
  installiere_fehlende "${GRUNDPAKETE[@]}"
  cmake -S . -B build
else
  installiere_fehlende "${GRUNDPAKETE[@]}"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAPHEN_TESTS=OFF -DGRAPHEN_BENCH=OFF
fi
cmake --build build --parallel "$(nproc)"
