#!/usr/bin/env bash
# Plays Maze > Play in the program's window on a virtual X server (Xvfb), once with the arrow
# keys and once by dragging the marker with the mouse, all input sent through the X server by
# xdotool, and keeps screenshots of the middle and the end of both games in OUTPUT_DIRECTORY.
# Fails when a game does not reach the exit or a screenshot shows no marker or trail.
#
# Usage: scripts/play-screenshots.sh PLAY_XVFB_BINARY OUTPUT_DIRECTORY
set -euo pipefail
driver=$1
out=$2
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor given.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <&"$fd" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

# Settings go to a scratch home, not the user's.
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
    timeout "${PLAY_TIMEOUT:-300}" "$driver" "$out"
