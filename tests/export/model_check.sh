#!/usr/bin/env bash
# model_check.sh GYRELITH WORK_DIR
# Writes printable models and checks them with the tools makers use: admesh for edges, parts,
# normals and degenerate facets (it hangs on zero normals, hence the timeouts), the slicer's
# --info for one manifold part, and a slice to G-code that succeeds; models in parts, and a
# keyring with walls of a given width and a hole.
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

# Models in parts: the 3MF's objects each one manifold part at its own heights, the floor on
# the plate and the walls and the ridge on the floor; each STL part watertight.
"$program" --rings 12 --seed 5 --parts --solution --hole 4 \
    --export "$work/parts.3mf" 2>/dev/null || fail "parts.3mf not written"
info=$(timeout 120 prusa-slicer --info "$work/parts.3mf" 2>/dev/null) ||
    fail "the slicer could not read parts.3mf"
[ "$(grep -c '^manifold = yes$' <<<"$info")" = 3 ] || fail "parts.3mf: not three manifold objects: $info"
[ "$(grep -Ec '^number_of_parts = +1$' <<<"$info")" = 3 ] || fail "parts.3mf: an object in pieces: $info"
[ "$(grep -c '^min_z = 0.000000$' <<<"$info")" = 1 ] || fail "parts.3mf: not one object on the plate: $info"
[ "$(grep -c '^min_z = 2.000000$' <<<"$info")" = 2 ] || fail "parts.3mf: not two objects on the floor: $info"
"$program" --rings 12 --seed 5 --parts --solution --export "$work/parts.stl" ||
    fail "the STL parts not written"
for part in floor walls solution; do
    report=$(timeout 60 admesh -e -d "$work/parts-$part.stl") || fail "admesh on parts-$part.stl"
    for line in "Degenerate facets     :     0" "Edges fixed           :     0" \
        "Facets reversed       :     0" "Backwards edges       :     0" \
        "Total disconnected facets        :     0                   0"; do
        grep -qF "$line" <<<"$report" || fail "admesh on parts-$part.stl: no '$line'"$'\n'"$report"
    done
done
echo "parts.3mf: three manifold objects; parts-{floor,walls,solution}.stl watertight"

# A keyring: walls of a given width and a hole through the rim, one manifold part that slices.
"$program" --rings 4 --seed 1 --diameter 48 --wall 1.2 --hole 4 --export "$work/keyring.stl" ||
    fail "keyring.stl not written"
info=$(timeout 120 prusa-slicer --info "$work/keyring.stl" 2>/dev/null) ||
    fail "the slicer could not read keyring.stl"
grep -q '^manifold = yes$' <<<"$info" || fail "keyring.stl is not manifold: $info"
grep -Eq '^number_of_parts = +1$' <<<"$info" || fail "keyring.stl is not one part"

for model in s1 keyring; do
    timeout 300 prusa-slicer --export-gcode "$work/$model.stl" --output "$work/$model.gcode" \
        >"$work/slice.log" 2>&1 || { cat "$work/slice.log" >&2; fail "the slice of $model failed"; }
    [ -s "$work/$model.gcode" ] || fail "the slice of $model wrote no G-code"
    echo "sliced $model.stl into $(stat -c %s "$work/$model.gcode") bytes of G-code"
done
