#!/usr/bin/env bash
# Makes a worksheet through File > Worksheet of the program's window on a virtual X server
# (Xvfb), with all input sent by xdotool: six size-2 mazes from number 2024, four a page, with
# answers, the title "Friday maze club", in black ink. Keeps screenshots of the dialog and of
# the closing message, the PDF and its pages as PNG files in OUTPUT_DIRECTORY. Fails when the
# PDF does not have its four pages or a page holds any colour but grey.
#
# Usage: scripts/worksheet-screenshots.sh GYRELITH_BINARY OUTPUT_DIRECTORY
set -euo pipefail
binary=$1
out=$2
mkdir -p "$out"
rm -f "$out"/worksheet.pdf "$out"/page-*.png

source "$(dirname "$0")/xvfb.sh"
start_xvfb
start_window "$binary"
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
key alt+g
key 2
key alt+f
key w
timeout 10 xdotool search --sync --onlyvisible --name '^Worksheet$' >/dev/null ||
    { echo "the worksheet dialog did not appear" >&2; exit 1; }
sleep 0.5
key alt+z
key ctrl+a
xdotool type 6
key alt+f
xdotool type 2024
key alt+p
key 4
key alt+t
xdotool type 'Friday maze club'
key alt+i
key b
import -window root "$out/dialog.png"
key alt+m
sleep 1
xdotool type "$out/worksheet.pdf"
key Return
for _ in $(seq 1 60); do
    [ -f "$out/worksheet.pdf" ] && break
    sleep 0.5
done
[ -f "$out/worksheet.pdf" ] || { echo "no worksheet was written" >&2; exit 1; }
sleep 1
import -window root "$out/saved.png"
key Escape

pages=$(pdfinfo "$out/worksheet.pdf" | sed -n 's/^Pages: *//p')
pdftoppm -r 60 -png "$out/worksheet.pdf" "$out/page"
colour=0
for page in "$out"/page-*.png; do
    # The largest difference between the red, green and blue of any pixel.
    spread=$(convert "$page" -fx 'abs(r-g)+abs(g-b)' -format '%[fx:maxima]' info:)
    [ "$spread" = 0 ] || colour=1
done
echo "worksheet $out/worksheet.pdf: $pages pages, $([ "$colour" = 0 ] && echo grey || echo colour)"
[ "$pages" = 4 ] && [ "$colour" = 0 ] || { echo "the worksheet is not as asked" >&2; exit 1; }
