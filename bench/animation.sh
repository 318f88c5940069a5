#!/usr/bin/env bash
# Animations of a 30-ring maze at 600 pixels: each file's size against the 5 MB goal and the
# whole run's time against the 3 s goal.
# Usage: bench/animation.sh [BUILD_DIR]    (default: build/release, built by scripts/run)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release}")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for fmt in gif webp; do
    for animate in carve solve both; do
        file="$out/r30-$animate.$fmt"
        start=$(date +%s.%N)
        QT_QPA_PLATFORM=offscreen "$program" --rings 30 --seed 4 --pixels 600 \
            --animate "$animate" --export "$file"
        end=$(date +%s.%N)
        bytes=$(stat -c %s "$file")
        awk -v n="r30-$animate.$fmt" -v b="$bytes" -v s="$start" -v e="$end" 'BEGIN {
            t = e - s
            printf "%-16s %9d bytes  %.2f MB  %.2f s  (goals: at most 5 MB, 3 s) %s\n",
                n, b, b / 1048576, t, b <= 5 * 1048576 && t <= 3 ? "ok" : "OVER" }'
    done
done
