#!/usr/bin/env bash
# Keine Funktion in src/ und web/kern über einer kognitiven Komplexität von 25 (clang-tidy,
# readability-function-cognitive-complexity), Köpfe eingeschlossen. Liest die Befehle des Baus
# aus BAU/compile_commands.json (Vorgabe: build, wie skripte/pruefen.sh ihn einrichtet).
set -euo pipefail
cd "$(dirname "$0")/.."
source skripte/pakete.sh
installiere_fehlende clang-tidy
bau=${1:-build}
wurzel=$(pwd)
mapfile -t dateien < <(grep -o '"file": "[^"]*"' "$bau/compile_commands.json" |
  sed 's/^"file": "//; s/"$//' | grep -E "^$wurzel/(src|web/kern)/" | sort -u)
[ "${#dateien[@]}" -gt 0 ] || { echo "Keine Quellen in $bau/compile_commands.json" >&2; exit 1; }
echo "== Kognitive Komplexität höchstens 25: ${#dateien[@]} Dateien"
# Die Befunde stehen in der Ausgabe (mit Farben, auch ohne Terminal); Fehler der Übersetzung
# ebenso, sie lassen die Prüfung scheitern.
befund=$(run-clang-tidy -p "$bau" -j "$(nproc)" -quiet -header-filter="^$wurzel/(src|web/kern)/" \
  -config="{Checks: '-*,readability-function-cognitive-complexity',
    CheckOptions: [{key: readability-function-cognitive-complexity.Threshold, value: 25},
                   {key: readability-function-cognitive-complexity.DescribeBasicIncrements,
                    value: false}]}" \
  "${dateien[@]}" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' | grep -E '(error|warning): ' |
  sed "s|^$wurzel/||" | sort -u || true)
if [ -n "$befund" ]; then
  echo "$befund"
  echo "Zu schwer zu lesen (kognitive Komplexität über 25): zerlegen." >&2
  exit 1
fi
echo "Keine Funktion über 25."
