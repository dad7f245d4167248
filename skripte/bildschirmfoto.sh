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
Fenster=$(xdotool search --sync --onlyvisible --pid "$GPID" --name 'Graphen$' | head -1)
sleep 1

# Warten, bis das Hauptfenster aktiv ist.
warte_auf_fenster() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$Fenster" ] && return 0
    sleep 0.1
  done
  echo "Das Hauptfenster wurde nicht wieder aktiv" >&2
  return 1
}
xdotool windowactivate "$Fenster" 2>/dev/null || true
warte_auf_fenster
mkdir -p "$(dirname "$Ziel")"

# Das Ergebnis von "Finde Eulerkreis" (Strg+2): es steht im Streifen über dem Bild.
xdotool key --clearmodifiers ctrl+2
sleep 1
import -window "$Fenster" "$Ziel"
echo "Geschrieben: $Ziel"

# Ein Schritt der Tiefensuche (Strg+6) mit ihrem Stapel: im Bild zum Anfang, dann vor.
Schritt=${SCHRITTBILD:-$(dirname "$Ziel")/schritt-tiefensuche.png}
xdotool key --clearmodifiers ctrl+6
sleep 1
eval "$(xdotool getwindowgeometry --shell "$Fenster")"
# In die Mitte des Bildes klicken, damit es die Tasten bekommt (rechts neben Listen und Gitter).
xdotool mousemove --window "$Fenster" $((WIDTH * 2 / 3)) $((HEIGHT / 2)) click 1
# Traf der Klick einen Teil, wäre er ausgewählt und trüge einen Ring: für dieses Foto keiner.
xdotool key Escape
xdotool key Home
for _ in 1 2 3 4 5 6; do xdotool key Right; done
xdotool mousemove --window "$Fenster" $((WIDTH - 5)) $((HEIGHT - 5))
sleep 0.5
import -window "$Fenster" "$Schritt"
echo "Geschrieben: $Schritt"

# Mit der Tastatur: der Knoten B ausgewählt, mit Ring; das Bild hat den Fokus und seinen Rahmen.
Tastatur=${TASTATURBILD:-$(dirname "$Ziel")/tastatur.png}
xdotool key b
sleep 0.5
import -window "$Fenster" "$Tastatur"
echo "Geschrieben: $Tastatur"

# Üben: ein Eulerkreis, getippt; der dritte Zug schnitte Kanten ab und wird abgelehnt.
Uebung=${UEBUNGSBILD:-$(dirname "$Ziel")/uebung.png}
xdotool key --clearmodifiers Escape alt+udiaeresis
sleep 0.3
xdotool key e
sleep 0.5
for Zug in DA AE EF; do
  xdotool type --delay 40 "$Zug"
  xdotool key Return
  sleep 0.2
done
xdotool mousemove --window "$Fenster" $((WIDTH - 5)) $((HEIGHT - 5))
sleep 0.5
import -window "$Fenster" "$Uebung"
echo "Geschrieben: $Uebung"
