#!/usr/bin/env bash
# Peak memory and wall time of batches of JSON Lines, 10,000 and 1,000,000 mazes, written to a
# file and to standard output: the lines are written as the mazes are made, so the peak should
# not grow with the count. A run that fails says how it ended instead of its figures.
# Usage: bench/jsonlines_memory.sh [BUILD_DIR] [--size N] [--dir DIR]
#   BUILD_DIR  where gyrelith is (default: build/release, built by scripts/run)
#   --size N   the mazes' size (default 9: about 15 KB a line, 15 GB for a million)
#   --dir DIR  where the files go (default: a new folder in TMPDIR), removed after each run
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
size=9
dir=
while [ $# -gt 0 ]; do
    case $1 in
    --size) size=$2; shift ;;
    --dir) dir=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done
program=$(realpath "$build")/gyrelith
[ -x "$program" ] || { echo "no $program: build it first (scripts/run --version)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${dir:-$work}
mkdir -p "$out"

# The bytes of one line of a maze of this size, to say what a batch needs on the disk.
line=$("$program" --size "$size" --seed 1 --count 1 --json - | wc -c)

measure() { # NAME COUNT TARGET
    local name=$1 count=$2 target=$3 status=0
    if [ "$target" != - ]; then
        local free
        free=$(df -Pk "$out" | awk 'NR == 2 { print $4 }')
        if [ $((count * line / 1024 * 11 / 10)) -gt "$free" ]; then
            printf "%-40s skipped: about %d MB needed, %d MB free in %s\n" "$name" \
                $((count * line / 1048576)) $((free / 1024)) "$out"
            return
        fi
    fi
    /usr/bin/time -f "%e %M" -o "$work/time" "$program" --size "$size" --seed 1 \
        --count "$count" --json "$target" >/dev/null 2>"$work/err" || status=$?
    read -r seconds kilobytes < <(tail -n 1 "$work/time")
    local bytes=
    if [ "$target" != - ] && [ -e "$target" ]; then
        bytes=$(($(stat -c %s "$target") / 1048576))
        rm -f "$target"
    fi
    if [ "$status" -ne 0 ]; then
        printf "%-40s exit %d after %8.2f s, %6d MB peak: %s\n" "$name" "$status" "$seconds" \
            $((kilobytes / 1024)) "$(head -c 200 "$work/err" | tr '\n' ' ')"
    else
        printf "%-40s %8.2f s wall %6d MB peak%s\n" "$name" "$seconds" $((kilobytes / 1024)) \
            "${bytes:+ $bytes MB file}"
    fi
}

for count in 10000 1000000; do
    measure "size $size, $count mazes, to a file" "$count" "$out/mazes.jsonl"
    measure "size $size, $count mazes, to standard output" "$count" -
done
