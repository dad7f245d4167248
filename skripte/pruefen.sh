#!/usr/bin/env bash
# Richtet alles ein und führt alle Prüfungen ohne Bildschirm aus.
set -euo pipefail
cd "$(dirname "$0")/.."
skripte/einrichten.sh pruefungen
export QT_QPA_PLATFORM=offscreen
# Findet CTest keine Prüfungen (etwa nach einem halben Bau), ist das ein Fehler, kein Erfolg.
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"
