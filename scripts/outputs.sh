#!/usr/bin/env bash
# Writes every kind of output a gyrelith binary makes into DIR, one file an output, so that two
# builds can be compared with `diff -r`: pictures, PDF pages, plotter drawings, posters,
# worksheets, directory exports, --help, --version and a list of refused command lines (their
# standard output, standard error, exit status and the files they leave). PDF creation dates are
# masked and Qt's hash seed is pinned, so the same build writes the same bytes every time.
# Usage: scripts/outputs.sh BIN DIR [JOBS]
set -uo pipefail
bin=$(realpath "$1"); out=$2; jobs=${3:-8}
rm -rf "$out"; mkdir -p "$out"
export QT_HASH_SEED=0 LC_ALL=C.UTF-8 LANG=C.UTF-8
cmds=()
add() { cmds+=("$*"); }
# name args...   (the output file is written as $out/name.EXT or a directory $out/name)
for size in 1 2 3 4 5 6 7 8 9; do
  for seed in 0 7 4294967295; do
    n=s$size-$seed
    add "$n.json --size $size --seed $seed --json @.json"
    for ext in bmp png svg pdf; do
      add "$n.$ext --size $size --seed $seed --export @.$ext"
      add "$n-sol.$ext --size $size --seed $seed --solution --export @.$ext"
    done
    add "$n-black-sol.png --size $size --seed $seed --solution --ink black --export @.png"
    add "$n-thin.svg --size $size --seed $seed --line thin --export @.svg"
    add "$n-thick-sol.bmp --size $size --seed $seed --line thick --solution --export @.bmp"
  done
done
for rings in 1 2 3 21 30 60 150; do
  for seed in 1 4; do
    n=r$rings-$seed
    add "$n.json --rings $rings --seed $seed --json @.json"
    add "$n-sol.png --rings $rings --seed $seed --solution --export @.png"
    add "$n-sol.svg --rings $rings --seed $seed --solution --export @.svg"
    add "$n-sol.pdf --rings $rings --seed $seed --solution --export @.pdf"
    add "$n-black.pdf --rings $rings --seed $seed --ink black --line thick --export @.pdf"
    add "$n-plot.svg --rings $rings --seed $seed --plotter --page a3 --export @.svg"
    add "$n-plot-sol.svg --rings $rings --seed $seed --solution --plotter --page a4 --ink black --line thin --export @.svg"
  done
done
add "r1000-4.json --rings 1000 --seed 4 --json @.json"
add "r1000-4-sol.png --rings 1000 --seed 4 --solution --pixels 3000 --export @.png"
add "r300-4-sol.pdf --rings 300 --seed 4 --solution --export @.pdf"
add "r200-4-plot.svg --rings 200 --seed 4 --plotter --page a1 --export @.svg"
add "r60-4-plot.svg --rings 60 --seed 4 --plotter --page a3 --export @.svg"
for px in 16 100 701 1234; do
  add "px$px.png --size 6 --seed 3 --pixels $px --solution --export @.png"
  add "px$px.bmp --size 6 --seed 3 --pixels $px --export @.bmp"
done
for page in a4 letter a3 a0 tabloid 300x200mm 100x400mm; do
  add "page-$page.pdf --size 7 --seed 11 --solution --page $page --export @.pdf"
  add "page-$page-plot.svg --rings 40 --seed 11 --plotter --page $page --export @.svg"
done
for poster in "150 a1 a4 10" "150 a1 a4 0" "150 a1 a4 30" "60 a2 letter 10" "400 a0 a3 10" \
            "30 600x400mm a4 5" "100 a2 a4 10"; do
  set -- $poster
  n=poster-$1-$2-$3-$4
  add "$n.pdf --rings $1 --seed 2 --poster $2 --page $3 --overlap $4 --export @.pdf"
  add "$n-sol-black.pdf --rings $1 --seed 2 --solution --ink black --line thick --poster $2 --page $3 --overlap $4 --export @.pdf"
done
for pp in 1 2 4 6; do
  for count in 1 5 7; do
    n=ws-$pp-$count
    add "$n.pdf --size 4 --seed 9 --count $count --per-page $pp --export @.pdf"
    add "$n-ans.pdf --rings 25 --seed 9 --count $count --per-page $pp --answers --title Maths_Class --export @.pdf"
    add "$n-plain.pdf --size 8 --seed 4294967294 --count $count --per-page $pp --no-name-line --ink black --line thin --page letter --export @.pdf"
  done
done
for fmt in bmp png svg pdf; do
  add "dir-$fmt/ --size 3 --seed 5 --count 3 --answers --format $fmt --export @"
  add "dir-r40-$fmt/ --rings 40 --seed 4294967295 --count 2 --format $fmt --pixels 300 --ink black --export @"
done
# Carving styles, braids and colours.
for style in hunt-and-kill backtracker prim kruskal wilson; do
  for braid in 0 50 100; do
    n=st-$style-$braid
    add "$n.json --rings 12 --seed 3 --style $style --braid $braid --json @.json"
    add "$n-sol.png --rings 12 --seed 3 --style $style --braid $braid --solution --export @.png"
    add "$n-sol.svg --rings 30 --seed 3 --style $style --braid $braid --solution --export @.svg"
  done
  add "st-$style.jsonl --size 3 --seed 8 --count 40 --style $style --json @.jsonl"
done
add "plain.jsonl --size 5 --seed 8 --count 200 --json @.jsonl"
for palette in viridis magma cividis grey; do
  add "col-$palette.png --rings 40 --seed 6 --colour distance --palette $palette --solution --export @.png"
  add "col-$palette.svg --rings 40 --seed 6 --colour distance --palette $palette --export @.svg"
  add "col-$palette.pdf --rings 40 --seed 6 --colour distance --palette $palette --solution --export @.pdf"
done
add "col-black.png --rings 40 --seed 6 --colour distance --ink black --solution --export @.png"
add "col-ws.pdf --size 5 --seed 6 --count 4 --answers --colour distance --export @.pdf"
# Laser files.
for rings in 5 20 60; do
  for cut in "" score outline; do
    n=laser-$rings-${cut:-plain}
    add "$n.svg --rings $rings --seed 7 --laser $cut --page a3 --export @.svg"
    add "$n-sol.svg --rings $rings --seed 7 --laser $cut --solution --page a4 --margin 8 --export @.svg"
  done
done
add "laser-braid.svg --rings 20 --seed 7 --braid 50 --laser outline --page a3 --export @.svg"
add "laser-prim.svg --rings 20 --seed 7 --style prim --laser --page 300x300mm --export @.svg"
# G-code and DXF.
for rings in 5 60; do
  add "gcode-$rings.gcode --rings $rings --seed 7 --page a3 --export @.gcode"
  add "gcode-$rings-sol.nc --rings $rings --seed 7 --page a4 --solution --machine pen-z --export @.nc"
  add "gcode-$rings-laser.gcode --rings $rings --seed 7 --laser --solution --page a3 --export @.gcode"
  add "gcode-$rings-outline.gcode --rings $rings --seed 7 --laser outline --page a3 --export @.gcode"
  add "dxf-$rings.dxf --rings $rings --seed 7 --page a3 --export @.dxf"
  add "dxf-$rings-outline.dxf --rings $rings --seed 7 --laser outline --solution --export @.dxf"
  add "dxf-$rings-plot.dxf --rings $rings --seed 7 --plotter --solution --page a4 --export @.dxf"
done
# 3D models.
for fmt in stl 3mf; do
  add "model-s5.$fmt --size 5 --seed 3 --export @.$fmt"
  add "model-r30.$fmt --rings 30 --seed 4 --diameter 200 --export @.$fmt"
  add "model-r60.$fmt --rings 60 --seed 4 --diameter 400 --base 3 --wall-height 8 --export @.$fmt"
  add "model-prim.$fmt --rings 12 --seed 77 --style prim --braid 50 --export @.$fmt"
  add "model-parts.$fmt --rings 12 --seed 5 --braid 30 --parts --solution --export @.$fmt"
  add "model-keyring.$fmt --rings 4 --seed 1 --diameter 48 --wall 1.2 --hole 4 --export @.$fmt"
done
# Web pages.
add "web-s5.html --size 5 --seed 3 --export @.html"
add "web-s9-black.html --size 9 --seed 7 --ink black --line thick --export @.html"
add "web-prim.html --rings 12 --seed 77 --style prim --braid 50 --export @.html"
add "web-r100.html --rings 100 --seed 4 --export @.html"
# Animations.
for fmt in gif webp; do
  add "anim-s5.$fmt --size 5 --seed 3 --export @.$fmt"
  add "anim-solve-s5.$fmt --size 5 --seed 3 --animate solve --pixels 300 --export @.$fmt"
  add "anim-both-prim.$fmt --rings 12 --seed 77 --style prim --braid 50 --animate both --export @.$fmt"
  add "anim-colour.$fmt --rings 8 --seed 2 --colour distance --ink black --animate both --export @.$fmt"
done
# Mazes chosen by their difficulty, and worksheets ramped from easy to hard.
add "diff-hard.json --size 6 --seed 500 --difficulty hard --json @.json"
add "diff-easy-prim.json --rings 30 --seed 7 --style prim --braid 50 --difficulty easy --json @.json"
add "diff-medium.jsonl --size 3 --seed 8 --count 10 --difficulty medium --json @.jsonl"
add "diff-ramp.pdf --size 3 --seed 100 --count 6 --ramp --answers --export @.pdf"
add "diff-ramp-svg/ --size 2 --seed 9 --count 4 --ramp --format svg --export @"
# Where the route starts and ends, in every kind of output.
for route in "in top 1" "in farthest 1" "across top 1" "across farthest 1" "out farthest 1" \
             "out top 3" "in farthest 3" "out farthest 4"; do
  set -- $route
  n=route-$1-$2-$3
  r="--route $1 --exit $2"; [ "$3" = 1 ] || r="$r --entrances $3"
  add "$n.json --rings 12 --seed 5 $r --json @.json"
  for ext in bmp png svg pdf; do
    add "$n-sol.$ext --rings 12 --seed 5 $r --solution --export @.$ext"
  done
  add "$n-braid-sol.png --rings 30 --seed 5 --style prim --braid 50 $r --solution --export @.png"
  add "$n-col.png --rings 30 --seed 5 $r --colour distance --solution --export @.png"
  add "$n-plot.svg --rings 30 --seed 5 $r --solution --plotter --page a4 --export @.svg"
  add "$n-laser.svg --rings 20 --seed 5 $r --laser outline --page a3 --export @.svg"
  add "$n.stl --rings 12 --seed 5 $r --export @.stl"
  add "$n.3mf --rings 12 --seed 5 $r --export @.3mf"
  add "$n-poster.pdf --rings 60 --seed 5 $r --solution --poster a2 --page a4 --export @.pdf"
  add "$n-ws.pdf --size 4 --seed 5 $r --count 3 --answers --export @.pdf"
  add "$n.jsonl --size 3 --seed 5 $r --count 20 --json @.jsonl"
  add "$n.html --rings 12 --seed 5 $r --export @.html"
done
# Texts: help, version, and refusals (stdout, stderr, status).
texts=(
  "--help" "-h" "--version" "--size" "--size 0 --json -" "--size 10 --json -" "--size five --json -"
  "--size 3 --seed 4294967296 --json -" "--size 3 --seed -1 --json -" "--size 3 --json - --colour"
  "--size 3 --json" "--size 3 --json=" "--json -" "--size 3" "--size 3 --solution" "--help=yes"
  "--size 3 --json - extra" "--size 3 --export x.tiff" "--size 3 --export x" "--size 3 --export x.bmp --format png"
  "--size 3 --export x.bmp --page a5" "--size 3 --export=" "--size 3 --count 0 --export x.pdf"
  "--size 3 --count 501 --export x.pdf" "--size 3 --count 2 --export x.png" "--size 3 --count 2 --solution --export x.pdf"
  "--size 3 --count 2 --json - --export x.pdf" "--size 3 --ink red --export x.pdf" "--size 3 --line bold --export x.pdf"
  "--size 3 --ink black --json -" "--size 3 --count 2 --per-page 3 --export x.pdf" "--size 3 --per-page 2 --export x.pdf"
  "--size 3 --title T --export x.pdf" "--rings 0 --json -" "--rings 1001 --json -" "--size 3 --rings 4 --json -"
  "--rings 50 --seed 1 --poster a4 --page a4 --export p.pdf" "--rings 50 --seed 1 --poster a4 --page a4 --json - --export p.pdf"
  "--rings 50 --poster a0 --page 20x20mm --export p.pdf" "--rings 50 --poster a1 --page a4 --overlap 31 --export p.pdf"
  "--rings 50 --poster a1 --page a4 --export p.svg" "--rings 50 --plotter --export p.pdf" "--rings 50 --plotter --export p.png"
  "--rings 50 --pixels 15 --export p.png" "--rings 50 --pixels 10001 --export p.png" "--rings 50 --page 0x10mm --export p.pdf"
  "--rings 50 --poster 5000x50mm --page a4 --export p.pdf" "--rings 50 --poster a1 --page a4 --overlap 120 --export p.pdf"
  "--rings 50 --plotter --count 2 --export p.svg" "--rings 50 --poster a1 --count 2 --export p.pdf"
  "--rings 30 --seed 4 --export m.stl" "--rings 300 --seed 4 --diameter 60 --export m.3mf"
  "--rings 30 --seed 4 --diameter 2000 --export m.stl" "--rings 5 --laser --page 100x100mm --margin 60 --export l.svg"
  "--rings 5 --laser --poster a1 --export l.svg" "--rings 5 --margin 5 --export l.svg" "--size 3 --style maze --json -"
  "--size 3 --braid 101 --json -" "--size 3 --colour distance --export m.stl" "--size 3 --palette magma --export m.png"
  "--size 3 --count 1000001 --json -" "--size 3 --diameter 120mm --export m.stl" "--size 3 --page a3 --export p.stl"
  "--size 3 --machine lathe --export m.gcode" "--size 3 --machine laser --export m.dxf"
  "--size 3 --plotter --laser --export m.gcode" "--size 3 --margin 5 --export m.gcode"
  "--size 3 --parts --export m.png" "--size 3 --solution --export m.stl" "--rings 4 --diameter 40 --wall 2.5 --export m.stl"
  "--rings 4 --diameter 40 --wall 1.2 --hole 4 --export m.stl" "--size 3 --wall 1 --laser --export l.svg"
  "--size 3 --solution --export w.html" "--size 3 --pixels 300 --export w.html" "--size 3 --count 2 --export w.html"
  "--size 3 --animate carve --export a.png" "--size 3 --animate grow --export a.gif" "--size 3 --solution --export a.gif"
  "--size 3 --difficulty 7 --json -" "--size 3 --ramp --json -" "--size 3 --count 2 --ramp --difficulty hard --export x.pdf"
  "--size 3 --route sideways --json -" "--size 3 --exit middle --json -" "--size 3 --entrances 0 --json -"
  "--size 3 --entrances 5 --json -" "--size 3 --route across --entrances 2 --json -"
  "--size 3 --route across --entrances 1 --export a.png" "--rings 2 --entrances 2 --json -"
)
printf '%s\n' "${texts[@]}" > "$out/texts.list"
run_one() {
  local line=$1 name args
  name=${line%% *}; args=${line#* }
  local dest="$out/$name"
  if [[ $name == */ ]]; then mkdir -p "$dest"; args=${args//@/$dest}; else args=${args//@/${dest%.*}}; fi
  # shellcheck disable=SC2086
  "$bin" $args >/dev/null 2>"$out/$name.err" || echo "status $?" >>"$out/$name.err"
  [ -s "$out/$name.err" ] || rm -f "$out/$name.err"
}
export -f run_one; export bin out
printf '%s\n' "${cmds[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
i=0
mkdir -p "$out/texts"
tdir=$(mktemp -d)
while IFS= read -r t; do
  i=$((i+1))
  # shellcheck disable=SC2086
  (cd "$tdir" && "$bin" $t >"$out/texts/$i.out" 2>"$out/texts/$i.err"; echo "$?" >"$out/texts/$i.status")
  { echo "gyrelith $t"; ls "$tdir"; } >"$out/texts/$i.files"; rm -rf "${tdir:?}"/*
done <"$out/texts.list"
rm -rf "$tdir"
# Mask PDF creation dates (same length, so the cross-reference table stays right).
find "$out" -name '*.pdf' -print0 | xargs -0 -r sed -i -E 's#/CreationDate \(D:[0-9]{14}Z\)#/CreationDate (D:00000000000000Z)#'
find "$out" -type f | wc -l
