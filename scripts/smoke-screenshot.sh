#!/usr/bin/env bash
# Starts Gyrelith on a virtual X server (Xvfb), chooses Generate > size 9 and Maze > Solve from
# the keyboard with xdotool, waits for the solution to be drawn, and saves a screenshot of the
# screen. Fails when the window does not appear or the screenshot shows no maze or no path.
#
# Usage: scripts/smoke-screenshot.sh [GYRELITH_BINARY] [SCREENSHOT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-}
shot=${2:-build/smoke/screenshot.png}
if [ -z "$binary" ]; then
    source scripts/deps.sh
    install_missing "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick
    cmake --preset release >/dev/null
    cmake --build --preset release --target gyrelith >/dev/null
    binary=build/release/gyrelith
fi
mkdir -p "$(dirname "$shot")"

source scripts/xvfb.sh
start_xvfb
start_window "$binary"
xdotool key --clearmodifiers alt+g
sleep 0.3
xdotool key 9
sleep 0.5
xdotool key --clearmodifiers alt+m
sleep 0.3
xdotool key s
# Count pixels in the wall colour and in the two path colours (some slack for antialiasing).
count() {
    convert "$1" -fuzz 8% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}
# The path is drawn one step per 15 ms: wait until two screenshots a second apart agree.
previous=""
for _ in $(seq 1 "${SMOKE_TIMEOUT:-30}"); do
    sleep 1
    import -window root "$work/now.png"
    now=$(count "$work/now.png" 'rgb(64,255,64)')
    [ "$now" -gt 100 ] && [ "$now" = "$previous" ] && break
    previous=$now
done
cp "$work/now.png" "$shot"
walls=$(count "$shot" 'rgb(255,128,64)')
green=$(count "$shot" 'rgb(64,255,64)')
blue=$(count "$shot" 'rgb(64,64,255)')
echo "screenshot $shot: $walls wall pixels, $green green and $blue blue path pixels"
[ "$walls" -gt 1000 ] && [ "$green" -gt 100 ] && [ "$blue" -gt 100 ] ||
    { echo "the screenshot shows no maze or no path" >&2; exit 1; }
