#!/usr/bin/env bash
# Lässt den Fuzz-Leser SEKUNDEN lang laufen, auf einer Kopie des Startkorpus.
# Aufruf: fuzz/laufen.sh PROGRAMM SEKUNDEN
set -euo pipefail
programm=$1
sekunden=${2:-30}
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp "$hier"/korpus/* "$arbeit"/
mkdir -p "$hier/funde"
"$programm" -max_total_time="$sekunden" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$hier/funde/" "$arbeit"
