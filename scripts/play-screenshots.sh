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

source "$(dirname "$0")/xvfb.sh"
start_xvfb
timeout "${PLAY_TIMEOUT:-300}" "$driver" "$out"
