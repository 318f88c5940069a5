#!/usr/bin/env bash
# Makes a 1,000-ring maze in the program's window on a virtual X server (Xvfb) through
# Generate > Custom Size, zooms in to its centre, plays a few moves with one hint and zooms back
# to Fit, all from the keyboard with xdotool, and keeps a screenshot of each step in
# OUTPUT_DIRECTORY: 1-fit.png, 2-zoomed.png, 3-hint.png, 4-played.png, 5-fit-again.png.
# Fails when the window does not appear or a screenshot shows no walls.
#
# Usage: scripts/zoom-screenshots.sh GYRELITH_BINARY OUTPUT_DIRECTORY
set -euo pipefail
binary=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/xvfb.sh"
start_xvfb
start_window "$binary"

shoot() {
    sleep "${2:-1}"
    import -window root "$out/$1"
    walls=$(convert "$out/$1" -fuzz 12% -fill black +opaque 'rgb(255,128,64)' -fill white \
        -opaque 'rgb(255,128,64)' -format '%[fx:round(mean*w*h)]' info:)
    echo "$1: $walls wall pixels"
    [ "$walls" -gt 500 ] || { echo "$1 shows no walls" >&2; exit 1; }
}

# Generate > Custom Size: 1,000 rings of cells.
xdotool key --clearmodifiers alt+g
sleep 0.3
xdotool key c
sleep 1
xdotool key ctrl+a
xdotool type 1000
xdotool key Return
# Without a window manager the keyboard stays with the closed dialog: give it back.
sleep 1
xdotool windowfocus --sync "$window"
shoot 1-fit.png 8

# View > Zoom In, twelve steps around the middle of the view: the maze's centre.
for _ in $(seq 12); do
    xdotool key ctrl+plus
    sleep 0.3
done
shoot 2-zoomed.png 2

# Maze > Play, a few moves, and a hint.
xdotool key F5
sleep 0.5
for key in Right Up Left Down Right Right Up; do
    xdotool key "$key"
    sleep 0.3
done
xdotool key h
shoot 3-hint.png 0.5
for key in Down Left Up Right Down; do
    xdotool key "$key"
    sleep 0.3
done
shoot 4-played.png 4

# View > Fit.
xdotool key ctrl+0
shoot 5-fit-again.png 3
