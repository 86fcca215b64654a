#!/usr/bin/env bash
# The program on a real X server (run inside scripts/with-xorg): the display is 1024x768 while
# it runs, its window is centred there, and every way of closing it brings 1280x1024 back, also
# after a program that was killed and with two programs at once.
#   test_xorg_program.sh PROGRAM WM_DELETE_HELPER CASE
# CASE: button ("Закрыть" clicked), wm-delete (the title bar's close), alt-f4 (the keys),
#       sigterm; after-kill (a program killed, then a new one closed);
#       two-first-closes-first, two-second-closes-first (two programs at once);
#       freeze-METHOD (closed by METHOD while the sound server is stopped with the tone on; run
#       inside scripts/with-pulse, whose server's pid is SI_PULSE_PID).
# Both programs start under the emulator in SI_EMULATOR when it is set (a cross build).
set -uo pipefail
program=$1
wm_delete=$2
case_name=$3
pids=()
# shellcheck source=../support/wait.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait.bash"

fail() {
    echo "FAIL ($case_name): $*" >&2
    for p in "${pids[@]}"; do
        kill -KILL "$p" 2>/dev/null
    done
    exit 1
}
# The record of the size to give back, on the root window; empty when there is none.
record() { xprop -root _SOUND_INTERFERENCE_DISPLAY_MODE 2>/dev/null | grep '=' ; }

window=""
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$1" --name 'Интерференция звуковых волн' \
        2>/dev/null | head -n 1)
    [[ -n "$window" ]]
}
# start: runs the program, waits for its window; sets pid and window.
start() {
    ${SI_EMULATOR:-} "$program" &
    pid=$!
    pids+=("$pid")
    wait_for 300 find_window "$pid" || fail "no window appeared"
    wait_for 200 mode_is 1024x768 || fail "mode while running is $(mode)"
}
# close_with METHOD PID WINDOW
close_with() {
    case $1 in
        button)
            # "Закрыть" lies at 840,632 with the size 120 x 25. Two windows lie on each other:
            # the one to close comes on top first.
            xdotool windowraise "$3"
            xdotool mousemove --window "$3" 900 644 click 1
            ;;
        wm-delete)
            ${SI_EMULATOR:-} "$wm_delete" "$3" || fail "could not send WM_DELETE_WINDOW"
            ;;
        alt-f4)
            xdotool mousemove --window "$3" 500 300 click 1
            xdotool windowfocus --sync "$3" 2>/dev/null
            xdotool key --clearmodifiers alt+F4
            ;;
        sigterm)
            kill -TERM "$2"
            ;;
        *)
            fail "unknown method $1"
            ;;
    esac
}
# ended PID [TENTHS]: the program ends by itself (within TENTHS), with status 0.
ended() {
    wait_for "${2:-300}" not_running "$1" || fail "the program did not end"
    wait "$1"
    local status=$?
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

xrandr -s 1280x1024 || fail "cannot set the start mode"
mode_is 1280x1024 || fail "start mode is $(mode)"

case $case_name in
    button | wm-delete | alt-f4 | sigterm)
        start
        geometry=$(xdotool getwindowgeometry "$window")
        echo "$geometry"
        grep -q 'Position: 16,49' <<<"$geometry" || fail "window not centred on 1024x768"
        grep -q 'Geometry: 992x669' <<<"$geometry" || fail "window is not 992x669"
        close_with "$case_name" "$pid" "$window"
        ended "$pid"
        ;;
    after-kill)
        start
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        mode_is 1024x768 || fail "mode after the kill is $(mode)"
        [[ -n $(record) ]] || fail "no record of the size to give back"
        start
        close_with button "$pid" "$window"
        ended "$pid"
        ;;
    two-first-closes-first | two-second-closes-first)
        start
        first_pid=$pid first_window=$window
        start
        second_pid=$pid second_window=$window
        if [[ $case_name == two-first-closes-first ]]; then
            set -- "$first_pid" "$first_window" "$second_pid" "$second_window"
        else
            set -- "$second_pid" "$second_window" "$first_pid" "$first_window"
        fi
        close_with button "$1" "$2"
        ended "$1"
        mode_is 1024x768 || fail "mode while the other program runs is $(mode)"
        close_with button "$3" "$4"
        ended "$3"
        ;;
    freeze-*)
        [[ -n ${SI_PULSE_PID:-} ]] || fail "no sound server to stop"
        # The generator's stream has reached the server.
        sink_inputs() { (($(pactl list short sink-inputs 2>/dev/null | wc -l) >= 1)); }
        start
        # "Эксперимент", then the generator switch on the bench.
        xdotool mousemove --window "$window" 337 644 click 1
        sleep 0.3
        xdotool mousemove --window "$window" 562 199 click 1
        wait_for 100 sink_inputs || fail "the generator did not start playing"
        kill -STOP "$SI_PULSE_PID"
        close_with "${case_name#freeze-}" "$pid" "$window"
        # The end may not wait on the frozen server: 2 s at most.
        ended "$pid" 20
        kill -CONT "$SI_PULSE_PID"
        ;;
    *)
        fail "unknown case"
        ;;
esac

mode_is 1280x1024 || fail "mode after closing is $(mode)"
[[ -z $(record) ]] || fail "the record outlived the last program: $(record)"
echo "ok ($case_name): 1024x768 while running, 1280x1024 after"
