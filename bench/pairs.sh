#!/usr/bin/env bash
# Whole-process times of two commands run in turns, A, B, A, B ..., so that whatever else the
# machine does touches both alike: the median of each and their ratio B / A.
# Usage: bench/pairs.sh RUNS 'COMMAND A' 'COMMAND B'
#   bench/pairs.sh 5 'build/release/gyrelith --rings 1000 --seed 1 --braid 0 --json /tmp/a.json' \
#                    'build/release/gyrelith --rings 1000 --seed 1 --braid 50 --json /tmp/b.json'
set -euo pipefail
[ $# -eq 3 ] || { sed -n 4,6p "$0" >&2; exit 2; }
runs=$1
a=$2
b=$3

elapsed_us() { # COMMAND
    local start end
    start=$(date +%s%N)
    bash -c "$1" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

times_a=()
times_b=()
for ((i = 0; i < runs; i++)); do
    times_a+=("$(elapsed_us "$a")")
    times_b+=("$(elapsed_us "$b")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END {
    print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
ma=$(median "${times_a[@]}")
mb=$(median "${times_b[@]}")
awk -v a="$ma" -v b="$mb" -v n="$runs" -v ca="$a" -v cb="$b" 'BEGIN {
    printf "A %8.1f ms  %s\nB %8.1f ms  %s\nB / A = %.2f (medians of %d runs each, in turns)\n",
        a / 1000, ca, b / 1000, cb, b / a, n }'
