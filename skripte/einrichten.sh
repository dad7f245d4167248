#!/usr/bin/env bash
# Installiert fehlende Pakete und baut Graphen im Ordner build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source skripte/pakete.sh
installiere_fehlende "${GRUNDPAKETE[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
