#!/usr/bin/env bash
# Whole-process time and peak memory of exports of large mazes, as a user runs them: the
# generation and solution included. One run each, since a run takes seconds.
# Usage: bench/large_export.sh [BUILD_DIR]    (default: build/release, built by scripts/run)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release}")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

measure() { # NAME COMMAND...
    local name=$1
    shift
    python3 - "$name" "$@" <<'PY'
import resource, subprocess, sys, time
name, command = sys.argv[1], sys.argv[2:]
start = time.monotonic()
subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
seconds = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print("%-44s %6.2f s wall %6.2f s CPU %5d MB peak" %
      (name, seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss // 1024))
PY
}

# 700 rings of cells make 1,098,832 cells.
measure "700 rings (1.1M cells), solution, SVG" \
    "$program" --rings 700 --seed 1 --solution --export "$out/m.svg"
measure "700 rings (1.1M cells), solution, PDF A0" \
    "$program" --rings 700 --seed 1 --solution --page a0 --export "$out/m.pdf"
measure "700 rings (1.1M cells), solution, 10000 px PNG" \
    "$program" --rings 700 --seed 1 --solution --pixels 10000 --export "$out/m.png"
measure "700 rings (1.1M cells), JSON" \
    "$program" --rings 700 --seed 1 --json "$out/m.json"
measure "300 rings, solution, PDF A1" \
    "$program" --rings 300 --seed 1 --solution --page a1 --export "$out/p.pdf"
ls -l "$out" | awk 'NR > 1 { printf "  %-8s %12d bytes\n", $9, $5 }'
