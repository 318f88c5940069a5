#!/usr/bin/env bash
# Peak memory and wall time of worksheets of 3 and 12 mazes, as a user runs them: a worksheet
# is written page by page, so 12 mazes should need little more memory than 3. One run each.
# Usage: bench/worksheet_memory.sh [BUILD_DIR] [--large]    (default: build/release)
# --large adds 12 mazes of 1000 rings, which takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
large=false
for arg in "$@"; do
    case $arg in
    --large) large=true ;;
    *) build=$arg ;;
    esac
done
program=$(realpath "$build")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

measure() { # NAME ARGS...
    local name=$1
    shift
    /usr/bin/time -f "%e %M" -o "$out/time" "$program" "$@" --export "$out/w.pdf" 2>/dev/null
    read -r seconds kilobytes <"$out/time"
    printf "%-52s %8.2f s wall %6d MB peak %8d KB PDF\n" "$name" "$seconds" \
        $((kilobytes / 1024)) $(($(stat -c %s "$out/w.pdf") / 1024))
}

measure "250 rings, 3 mazes, answers, 6 a page" --rings 250 --seed 1 --count 3 --answers \
    --per-page 6
measure "250 rings, 12 mazes, answers, 6 a page" --rings 250 --seed 1 --count 12 --answers \
    --per-page 6
measure "size 9, 500 mazes, answers" --size 9 --seed 1 --count 500 --answers
if $large; then
    measure "1000 rings, 12 mazes, answers, 6 a page" --rings 1000 --seed 1 --count 12 \
        --answers --per-page 6
fi
