#!/usr/bin/env bash
# Whole-process wall times of choosing a maze by its difficulty: --difficulty hard at 100 rings
# (64 candidates made on the processors the process may use) beside making one maze of 100
# rings, each the median of several runs. Goal: at most 1.5 s on 4 cores; run it under
# taskset -c with four cores to see that figure.
# Usage: bench/difficulty_time.sh [BUILD_DIR] [RUNS]    (default: build/release, 5 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release}")/gyrelith
runs=${2:-5}
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }

median_ms() { # COMMAND...
    local i start end times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "%d ms median of %d runs (min %d, max %d)\n",
                                  t[int((NR + 1) / 2)], NR, t[1], t[NR] }'
}

echo "processors: $(nproc)"
for braid in 0 50; do
    printf 'one maze, 100 rings, braid %s:       ' "$braid"
    median_ms "$program" --rings 100 --seed 1 --braid "$braid" --json /dev/null
    printf -- '--difficulty hard, 100 rings, braid %s: ' "$braid"
    median_ms "$program" --rings 100 --seed 1 --braid "$braid" --difficulty hard --json /dev/null
done
