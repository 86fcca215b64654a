#!/usr/bin/env bash
# The program on a real X server (run inside scripts/with-xorg): the display is 1024x768 while
# it runs, its window is centred there, and every way of closing it brings 1280x1024 back.
#   test_xorg_program.sh PROGRAM WM_DELETE_HELPER CLOSE_METHOD
# Both programs start under the emulator in SI_EMULATOR when it is set (a cross build).
# CLOSE_METHOD: button ("Закрыть" clicked), wm-delete (the title bar's close),
#               alt-f4 (the keys), sigterm.
set -uo pipefail
program=$1
wm_delete=$2
method=$3

fail() {
    echo "FAIL ($method): $*" >&2
    [[ -n "${pid:-}" ]] && kill -KILL "$pid" 2>/dev/null
    exit 1
}
mode() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }
# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_for() {
    for _ in $(seq "$2"); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

xrandr -s 1280x1024 || fail "cannot set the start mode"
[[ $(mode) == 1280x1024 ]] || fail "start mode is $(mode)"

${SI_EMULATOR:-} "$program" &
pid=$!
window=""
find_window() {
    window=$(xdotool search --onlyvisible --name 'Интерференция звуковых волн' 2>/dev/null | head -n 1)
    [[ -n "$window" ]]
}
wait_for find_window 300 || fail "no window appeared"
wait_for '[[ $(mode) == 1024x768 ]]' 200 || fail "mode while running is $(mode)"

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Position: 16,49' <<<"$geometry" || fail "window not centred on 1024x768"
grep -q 'Geometry: 992x669' <<<"$geometry" || fail "window is not 992x669"

case $method in
    button)
        # "Закрыть" lies at 840,632 with the size 120 x 25.
        xdotool mousemove --window "$window" 900 644 click 1
        ;;
    wm-delete)
        ${SI_EMULATOR:-} "$wm_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
        ;;
    alt-f4)
        xdotool mousemove --window "$window" 500 300 click 1
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key --clearmodifiers alt+F4
        ;;
    sigterm)
        kill -TERM "$pid"
        ;;
    *)
        fail "unknown method"
        ;;
esac

wait_for '! kill -0 "$pid" 2>/dev/null' 300 || fail "the program did not end"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status"
[[ $(mode) == 1280x1024 ]] || fail "mode after closing is $(mode)"
echo "ok ($method): 1024x768 while running, 1280x1024 after"
