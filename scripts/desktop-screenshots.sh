#!/usr/bin/env bash
# Screenshots of the window as desktops show it: a light and a dark theme (Adwaita dark through
# Qt's GTK platform theme), the screen scales 1.5 and 2, and the German translation with its
# File menu open. Each runs the program on its own virtual X server, generates a size-5 maze
# and solves it from the keyboard, and saves the screen as OUT_DIR/NAME.png. Look at them:
# nothing here judges the pictures.
#
# Usage: scripts/desktop-screenshots.sh GYRELITH_BINARY OUT_DIR
set -euo pipefail
binary=$1
out=$2
mkdir -p "$out"

english=(alt+g 5 alt+m s)
german=(alt+e 5 alt+l l alt+d)

# shoot NAME KEYS... -- VARIABLE=VALUE...
shoot() {
    local name=$1
    shift
    local keys=()
    while [ "$1" != "--" ]; do
        keys+=("$1")
        shift
    done
    shift
    local work fd display xvfb app window key
    work=$(mktemp -d)
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    read -r -t 20 display <&"$fd"
    env "$@" DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$binary" >"$work/gyrelith.log" 2>&1 &
    app=$!
    export DISPLAY=":$display"
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gyrelith' | head -n 1)
    xdotool windowfocus --sync "$window"
    sleep 0.5
    for key in "${keys[@]}"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.4
    done
    sleep 2
    import -window root -crop "$(xdotool getwindowgeometry "$window" |
        awk '/Geometry/ {print $2}')+0+0" "$out/$name.png"
    kill "$app" "$xvfb" 2>/dev/null || true
    wait "$app" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    echo "$out/$name.png"
}

shoot light "${english[@]}" -- LANGUAGE=en
shoot dark "${english[@]}" -- LANGUAGE=en QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot scale1.5 "${english[@]}" -- LANGUAGE=en QT_SCALE_FACTOR=1.5
shoot scale2 "${english[@]}" -- LANGUAGE=en QT_SCALE_FACTOR=2
shoot german "${german[@]}" -- LANGUAGE=de LANG=de_DE.UTF-8
