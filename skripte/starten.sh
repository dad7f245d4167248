#!/usr/bin/env bash
# Richtet alles ein und startet das Fenster.
set -euo pipefail
cd "$(dirname "$0")/.."
skripte/einrichten.sh
exec build/graphen
