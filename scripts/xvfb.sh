# Sourced by the screenshot scripts: a virtual X server for the program's window.
#   start_xvfb            makes $work (a scratch folder), starts Xvfb on a free display and
#                         exports DISPLAY; everything is stopped and removed when the script ends
#   start_window BINARY   starts BINARY on it with a scratch home and settings, and sets $window
#                         to the main window once it shows
#   pids+=(PID)           adds another process to stop at the end

work=$(mktemp -d)
pids=()
stop_xvfb() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop_xvfb EXIT

start_xvfb() {
    local fd display
    # Xvfb picks a free display number and writes it to the descriptor given.
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 20 display <&"$fd" ||
        { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$display"
    # Settings go to a scratch home, not the user's.
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
}

start_window() {
    "$1" >"$work/gyrelith.log" 2>&1 &
    pids+=($!)
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gyrelith' | head -n 1) ||
        { echo "the window did not appear" >&2; cat "$work/gyrelith.log" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    sleep 0.5
}
