#!/usr/bin/env bash
# The program on a real X server and a real sound server (run inside scripts/with-xorg and
# scripts/with-pulse): with the generator on and the sound server frozen, "Закрыть" still ends
# the process within 2 s, with the display back at 1280x1024.
#   test_close_during_freeze.sh PROGRAM
set -uo pipefail
program=$1
daemon=$(cat "$SI_SOUND_PID_FILE")

fail() {
    echo "FAIL: $*" >&2
    kill -CONT "$daemon" 2>/dev/null
    [[ -n "${pid:-}" ]] && kill -KILL "$pid" 2>/dev/null
    exit 1
}
mode() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }
window_shown() {
    window=$(xdotool search --onlyvisible --name 'Интерференция звуковых волн' 2>/dev/null | head -n 1)
    [[ -n "$window" ]]
}
mode_is_small() { [[ $(mode) == 1024x768 ]]; }
playing() { (($(pactl list short sink-inputs | wc -l) >= 2)); }  # ours and the server's own
ended() { ! kill -0 "$pid" 2>/dev/null; }
# wait_for TENTHS FUNCTION: true once the function succeeds within that time.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

xrandr -s 1280x1024 || fail "cannot set the start mode"
"$program" &
pid=$!
wait_for 300 window_shown || fail "no window appeared"
wait_for 200 mode_is_small || fail "mode while running is $(mode)"

# "Эксперимент" at 277,632 and the switch at 521,172 in the bench (8,8), both 120 x 25 or less.
xdotool mousemove --window "$window" 337 644 click 1
sleep 0.5
xdotool mousemove --window "$window" 554 191 click 1
wait_for 50 playing || fail "the generator does not play"
sleep 0.5

kill -STOP "$daemon"
sleep 1
# "Закрыть" at 840,632.
xdotool mousemove --window "$window" 900 644 click 1
closed_at=$(date +%s%N)
wait_for 30 ended
took=$((($(date +%s%N) - closed_at) / 1000000))
kill -CONT "$daemon"
ended || fail "the process still runs ${took} ms after Закрыть"
wait "$pid"
status=$?
((took <= 2000)) || fail "the process took ${took} ms to end"
[[ $status -eq 0 ]] || fail "the program ended with status $status"
[[ $(mode) == 1280x1024 ]] || fail "mode after closing is $(mode)"
echo "ok: ended ${took} ms after Закрыть with the sound server frozen; display at $(mode)"
