#!/usr/bin/env bash
# Zeichnet die PNG-Größen des Symbols aus den SVG-Quellen neu (braucht rsvg-convert aus
# librsvg2-bin). Die PNG liegen im Repository, damit der Bau keinen SVG-Zeichner braucht;
# quelle.sha256 hält fest, aus welchen Quellen sie stammen (die Prüfung symbol_aktuell).
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert fehlt: apt-get install librsvg2-bin" >&2
  exit 1
}
mkdir -p png
# Klein auf das Pixelraster gelegte Fassungen, ab 48 px die große.
quelle() {
  case "$1" in
    16) echo graphen-16.svg ;;
    22 | 24) echo graphen-24.svg ;;
    32) echo graphen-32.svg ;;
    *) echo graphen.svg ;;
  esac
}
for groesse in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$groesse" --height "$groesse" "$(quelle "$groesse")" -o "png/$groesse.png"
done
sha256sum graphen.svg graphen-16.svg graphen-24.svg graphen-32.svg erzeugen.sh >quelle.sha256
