#!/usr/bin/env bash
# The web page of a 100-ring maze: its size against the 2 MB goal, and the time until it is
# ready to play in headless Chromium against the 1 s goal (bench/webpage_ready.py).
# Usage: bench/webpage.sh [BUILD_DIR]    (default: build/release, built by scripts/run)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release}")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for case in "size-9 --size 9 --seed 1" "r100 --rings 100 --seed 4" "r100-braid50 --rings 100 --seed 4 --braid 50"; do
    set -- $case
    name=$1
    shift
    QT_QPA_PLATFORM=offscreen "$program" "$@" --export "$out/$name.html"
    bytes=$(stat -c %s "$out/$name.html")
    awk -v n="$name" -v b="$bytes" 'BEGIN { printf "%-14s %9d bytes  %.2f MB  (goal: at most 2 MB) %s\n",
        n, b, b / 1048576, b <= 2 * 1048576 ? "ok" : "OVER" }'
done
/usr/bin/python3 bench/webpage_ready.py "$out/r100.html" "$out/r100-braid50.html" "$out/size-9.html"
