#!/usr/bin/env bash
# Richtet alles ein und führt alle Prüfungen ohne Bildschirm aus: die des Programms und die der
# Seite im Browser (Kern als WebAssembly, Typen der Skripte, Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
skripte/einrichten.sh pruefungen
source skripte/pakete.sh
installiere_fehlende "${WEBPRUEFPAKETE[@]}"
skripte/web.sh --bauen
# Die npm-Pakete der Prüfungen genau nach package-lock.json; zur Prüfzeit lädt nichts nach.
(cd web && npm ci --no-audit --no-fund --loglevel=error)
export QT_QPA_PLATFORM=offscreen
# Findet CTest keine Prüfungen (etwa nach einem halben Bau), ist das ein Fehler, kein Erfolg.
ctest --test-dir build/web-bau --output-on-failure --no-tests=error --parallel 3
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"
