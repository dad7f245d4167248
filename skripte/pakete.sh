# Gemeinsame Hilfen der Skripte: fehlende Debian-Pakete nachinstallieren.
# shellcheck shell=bash

als_verwalter() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installiert nur, was fehlt; "apt-get update" läuft dann zuerst.
installiere_fehlende() {
  local fehlend=() paket
  for paket in "$@"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' ||
      fehlend+=("$paket")
  done
  [ "${#fehlend[@]}" -eq 0 ] && return 0
  echo "Installiere: ${fehlend[*]}"
  als_verwalter apt-get update
  als_verwalter env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${fehlend[@]}"
}

# Was Bauen und Starten brauchen.
GRUNDPAKETE=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libpng-dev fonts-dejavu-core
  fonts-freefont-ttf qt6-tools-dev qt6-l10n-tools qt6-translations-l10n file)
# Was die Seite im Browser zum Bauen braucht: emscripten, Node.js und npm, GoogleTest als
# Quellen für die Kernprüfungen, fontTools für die eingebettete Schrift.
WEBPAKETE=(emscripten libgtest-dev python3-fonttools python3-brotli)
# Node.js und npm: von Debian, wenn nicht schon eines da ist (etwa eines mit eigenem npm).
command -v node >/dev/null 2>&1 || WEBPAKETE+=(nodejs)
command -v npm >/dev/null 2>&1 || WEBPAKETE+=(npm)
# Was ihre Prüfungen im Browser brauchen (Playwright steuert Debians Chromium, Marionette
# Debians Firefox).
WEBPRUEFPAKETE=(chromium firefox-esr)
# Was dazu die Prüfungen und Messungen brauchen (TeX nur für die TikZ-Prüfung).
# at-spi2-core, dbus-daemon und python3-pyatspi: die Prüfung mit dem Bildschirmleser-Dienst;
# poppler-utils: der Text der PDF-Dateien, wie ein Leser ihn herauskopiert; python3-networkx: die
# Analysen gerichteter Graphen gegen eine zweite Rechnung.
PRUEFPAKETE=(libgtest-dev libbenchmark-dev xvfb xauth texlive-pictures texlive-latex-extra
  desktop-file-utils appstream at-spi2-core dbus-daemon python3-pyatspi poppler-utils
  python3-networkx)
