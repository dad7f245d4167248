#!/usr/bin/env bash
# Lässt ein Fuzz-Ziel SEKUNDEN lang laufen, auf einer Kopie seines Startkorpus (fuzz/korpus für
# den Leser der Graphdatei, sonst fuzz/korpus-NAME für fuzz_NAME).
# Aufruf: fuzz/laufen.sh PROGRAMM SEKUNDEN
set -euo pipefail
programm=$1
sekunden=${2:-30}
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
name=$(basename "$programm")
korpus="$hier/korpus"
[ "$name" = fuzz_graphdatei ] || korpus="$hier/korpus-${name#fuzz_}"
cp "$korpus"/* "$arbeit"/
mkdir -p "$hier/funde"
"$programm" -max_total_time="$sekunden" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$hier/funde/" "$arbeit"
