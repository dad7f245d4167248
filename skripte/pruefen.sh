#!/usr/bin/env bash
# Richtet alles ein und führt alle Prüfungen ohne Bildschirm aus.
set -euo pipefail
cd "$(dirname "$0")/.."
skripte/einrichten.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
