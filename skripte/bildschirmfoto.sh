#!/usr/bin/env bash
# Nimmt das Bildschirmfoto für das README auf: der Beispielgraph nach "Finde Eulerkreis",
# unter Xvfb mit openbox, bedient mit xdotool.
#   skripte/bildschirmfoto.sh [ZIEL.png]      (Standard: doc/bildschirmfoto.png)
#   ANZEIGE=:95 SKALIERUNG=2 skripte/bildschirmfoto.sh /tmp/hidpi.png
set -euo pipefail
cd "$(dirname "$0")/.."
source skripte/pakete.sh
installiere_fehlende xvfb xauth openbox xdotool imagemagick
Ziel=${1:-doc/bildschirmfoto.png}
Anzeige=${ANZEIGE:-:95}
Programm=${GRAPHEN:-build/graphen}
[ -x "$Programm" ] || skripte/einrichten.sh

Xvfb "$Anzeige" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
OPID=""
GPID=""
aufraeumen() {
  for p in $GPID $OPID $XPID; do kill "$p" 2>/dev/null || true; done
}
trap aufraeumen EXIT
export DISPLAY=$Anzeige
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
OPID=$!
sleep 0.5
# Eine eigene, leere Einstellungsdatei: das Foto zeigt immer den ersten Start.
XDG_CONFIG_HOME=$(mktemp -d) QT_SCALE_FACTOR=${SKALIERUNG:-1} "$Programm" >/dev/null 2>&1 &
GPID=$!
Fenster=$(xdotool search --sync --onlyvisible --pid "$GPID" --name '^Graphen$' | head -1)
sleep 1

# Warten, bis das aktive Fenster so heißt (die Meldung heißt "graphen", das Fenster "Graphen").
warte_auf() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "Kein Fenster »$1« erschienen" >&2
  return 1
}
xdotool windowactivate "$Fenster" 2>/dev/null || true
warte_auf Graphen
xdotool key --clearmodifiers ctrl+2
warte_auf graphen
xdotool key Return
warte_auf Graphen
sleep 0.5
mkdir -p "$(dirname "$Ziel")"
import -window "$Fenster" "$Ziel"
echo "Geschrieben: $Ziel"
