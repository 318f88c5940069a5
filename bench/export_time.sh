#!/usr/bin/env bash
# Whole-process times of the headless command line, as a user runs it: the median of many runs.
# Uses hyperfine when it is installed, else a plain loop.
# Usage: bench/export_time.sh [BUILD_DIR]    (default: build/release, built by scripts/run)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release}")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median_ms() { # RUNS COMMAND...
    local runs=$1 i start end
    shift
    local times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                                printf "%.1f ms median of %d runs (min %.1f)\n", m / 1000, NR, t[1] / 1000 }'
}

measure() { # NAME RUNS COMMAND...
    local name=$1 runs=$2
    shift 2
    if command -v hyperfine >/dev/null; then
        hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/h.json" "$*" >/dev/null
        python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%-34s %.1f ms median of %d runs (min %.1f)" % (sys.argv[2], r["median"]*1e3, len(r["times"]), r["min"]*1e3))' "$out/h.json" "$name"
    else
        "$@" >/dev/null # warm-up
        printf '%-34s ' "$name"
        median_ms "$runs" "$@"
    fi
}

measure "start-up only (--version)" 100 "$program" --version
measure "size 9 with solution to BMP" 100 "$program" --size 9 --seed 1 --solution --export "$out/x.bmp"
measure "size 9 with solution to PNG" 30 "$program" --size 9 --seed 1 --solution --export "$out/x.png"
measure "size 9 with solution to SVG" 30 "$program" --size 9 --seed 1 --solution --export "$out/x.svg"
measure "size 9 with solution to PDF" 30 "$program" --size 9 --seed 1 --solution --export "$out/x.pdf"
measure "worksheet: 100 size-9 mazes + answers" 5 "$program" --size 9 --seed 1 --count 100 --answers --export "$out/w.pdf"
