#!/usr/bin/env bash
# Graphen im Browser: baut build/web/graphen.html (eine einzige Datei, der Kern als WebAssembly)
# und öffnet sie im Browser. Mit --bauen wird nur gebaut (für Skripte und die CI).
set -euo pipefail
cd "$(dirname "$0")/.."
source skripte/pakete.sh
nur_bauen=0
[ "${1:-}" = "--bauen" ] && nur_bauen=1

installiere_fehlende "${GRUNDPAKETE[@]}" "${WEBPAKETE[@]}"
# Debians emscripten findet sein acorn nur über NODE_PATH, wenn ein anderes Node.js vorn im Pfad
# steht; mit Debians eigenem schadet es nicht.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S web -B build/web-bau -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-bau --parallel "$(( $(nproc) < 4 ? $(nproc) : 4 ))"
seite="$PWD/build/web/graphen.html"
echo "Fertig: $seite"
[ "$nur_bauen" -eq 1 ] && exit 0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  xdg-open "$seite" >/dev/null 2>&1 || sensible-browser "$seite" >/dev/null 2>&1 ||
    chromium "$seite" >/dev/null 2>&1 &
else
  echo "Kein Bildschirm: öffnen Sie $seite im Browser."
fi
