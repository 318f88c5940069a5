#!/usr/bin/env bash
# model_check.sh GYRELITH WORK_DIR
# Writes printable models and checks them with the tools makers use: admesh for edges, parts,
# normals and degenerate facets (it hangs on zero normals, hence the timeouts), the slicer's
# --info for one manifold part, and a slice to G-code that succeeds.
set -euo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

models=(
    "s1 --size 1 --seed 4"
    "s9 --size 9 --seed 2 --line thick --diameter 190 --base 3 --wall-height 8"
    "r30 --rings 30 --seed 4 --diameter 175"
    "r30default --rings 30 --seed 77 --style prim --braid 50"
)
for model in "${models[@]}"; do
    read -r name args <<<"$model"
    for format in stl 3mf; do
        # shellcheck disable=SC2086
        "$program" $args --export "$work/$name.$format" || fail "$name.$format not written"
        info=$(timeout 120 prusa-slicer --info "$work/$name.$format" 2>/dev/null) ||
            fail "the slicer could not read $name.$format"
        grep -q '^manifold = yes$' <<<"$info" || fail "$name.$format is not manifold: $info"
        grep -Eq '^number_of_parts = +1$' <<<"$info" || fail "$name.$format is not one part"
        # A 3MF package places its model on the plate, in the positive octant.
        if [ "$format" = 3mf ]; then
            awk -F' = ' '/^min_[xyz] = / { if ($2 + 0 < 0) bad = 1 } END { exit bad }' \
                <<<"$info" || fail "$name.3mf lies off the plate: $info"
        fi
    done
    report=$(timeout 60 admesh -e -d "$work/$name.stl") || fail "admesh on $name.stl"
    for line in "Number of parts       :     1" "Degenerate facets     :     0" \
        "Edges fixed           :     0" "Facets reversed       :     0" \
        "Backwards edges       :     0" "Normals fixed         :     0" \
        "Total disconnected facets        :     0                   0"; do
        grep -qF "$line" <<<"$report" || fail "admesh on $name.stl: no '$line'"$'\n'"$report"
    done
    echo "$name: $(grep -E '^Number of facets' <<<"$report"), $(stat -c %s "$work/$name.stl") bytes"
done

timeout 300 prusa-slicer --export-gcode "$work/s1.stl" --output "$work/s1.gcode" \
    >"$work/slice.log" 2>&1 || { cat "$work/slice.log" >&2; fail "the slice failed"; }
[ -s "$work/s1.gcode" ] || fail "the slice wrote no G-code"
echo "sliced s1.stl into $(stat -c %s "$work/s1.gcode") bytes of G-code"
