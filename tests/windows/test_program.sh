#!/usr/bin/env bash
# The Windows program under wine on a real X server (inside scripts/with-xorg and
# scripts/with-pulse, in the prefix scripts/test-windows prepares). Every scenario checks that
# the display is 1024x768 while the program runs, that its 992x669 client area is centred, and
# that the earlier 1280x1024 comes back when it ends.
#   test_program.sh EXE TOOLS REFERENCES SCENARIO
# EXE: the packed sound-interference.exe; TOOLS: the folder with tone_compare.exe and
# close_window.exe; REFERENCES: the Linux pictures of the three screens (docs/).
# SCENARIO:
#   button       the three screens against the Linux pictures; "Калькулятор" starts calc.exe;
#                the generator switched on by a click plays FillToneBlock's 400 Hz sample for
#                sample, then 600 Hz after that button, recorded through a pipe sink; "Закрыть"
#   no-device    no sound server: switching on shows the message box; closed from outside
#   end-session  the Windows session ends (WM_QUERYENDSESSION, WM_ENDSESSION)
set -uo pipefail
exe=$1
tools=$2
references=$3
scenario=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine=$here/wine-run
work=$(mktemp -d "${TMPDIR:-/tmp}/test-program.XXXXXX")
pid=""
recorder=""
module=""
cleanup() {
    [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
    [[ -n "$recorder" ]] && kill "$recorder" 2>/dev/null
    [[ -n "$module" ]] && pactl unload-module "$module" 2>/dev/null
    [[ -n "${SI_KEEP:-}" ]] && cp -r "$work" "$SI_KEEP"; rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
title='Интерференция звуковых волн'
# By the title in _NET_WM_NAME: wine writes the plain WM_NAME, which xdotool's --name reads, in
# the Unix locale's character set, and the test machine may have no Russian one.
windows() {
    local w
    for w in $(xdotool search --onlyvisible --class 'sound-interference.exe' 2>/dev/null); do
        [[ $(xdotool getwindowname "$w" 2>/dev/null) == *"$title"* ]] && echo "$w"
    done
}
windows_at_least() { (($(windows | wc -l) >= $1)); }
windows_exactly() { (($(windows | wc -l) == $1)); }
# click X Y: a left click at X,Y of the window's client area.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
shot() { import -window root -crop "992x669+$X+$Y" +repage "$work/$1.png"; }

xrandr -s 1280x1024 >/dev/null || fail "cannot set the start mode"
mode_is 1280x1024 || fail "start mode is $(mode)"

case $scenario in
    button)
        record_pipe_sink winlab "$work/recording.raw" || fail "no pipe sink"
        ;;
    no-device)
        export PULSE_SERVER=unix:$work/no-server
        ;;
esac
export SI_CALC_LOG=$work/calc.log
# The packed folder as it ships, in a prefix that has Arial (scripts/test-windows). Wine takes
# the Windows user's language from LC_ALL: a Russian Windows, whose edition is the Russian one.
LC_ALL=ru_RU.UTF-8 WINEPREFIX=$WINEPREFIX "$wine" "$exe" &
pid=$!

window=""
find_window() {
    window=$(windows | head -n 1)
    [[ -n "$window" ]]
}
wait_for 300 find_window || fail "no window appeared"
wait_for 100 mode_is 1024x768 || fail "mode while running is $(mode)"
sleep 0.5
window_geometry "$window"
echo "client area at $X,$Y, $WIDTH x $HEIGHT"
[[ $WIDTH == 992 && $HEIGHT == 669 ]] || fail "the client area is $WIDTH x $HEIGHT"
# The frame (title bar) is centred with it: the client area sits a caption's height below the
# middle.
((X == 16 && Y >= 49 && Y <= 49 + 30)) || fail "the window is not centred on 1024x768"

case $scenario in
    button)
        shot title
        click 201 644 # "Ход работы"
        shot procedure
        click 337 644 # "Эксперимент"
        shot experiment
        /usr/bin/python3 "$here/../support/compare_screens.py" "$references" "$work" ||
            fail "the screens differ"

        click 473 644 # "Калькулятор"
        wait_for 100 test -s "$SI_CALC_LOG" || fail "no calculator started"
        grep -qi '^C:\\windows\\system32\\calc.exe' "$SI_CALC_LOG" ||
            fail "the calculator started is $(cat "$SI_CALC_LOG")"

        click 554 191 # generator "вкл"
        sleep 1.5
        [[ $(windows | wc -l) -eq 1 ]] || fail "a message box opened with a sound device there"
        click 457 191 # frequency 2: 600 Hz
        sleep 1.5
        click 554 191 # "выкл"
        sleep 0.5
        ;;
    no-device)
        click 337 644
        click 554 191
        wait_for 50 windows_at_least 2 || fail "no message box without a sound device"
        xdotool key --window "$(windows | tail -n 1)" Return
        wait_for 50 windows_exactly 1 || fail "the message box stayed open"
        ;;
esac

case $scenario in
    button) click 900 644 ;; # "Закрыть"
    no-device) WINEPREFIX=$WINEPREFIX "$wine" "$tools/close_window.exe" "$title" || fail "no window to close" ;;
    end-session) WINEPREFIX=$WINEPREFIX "$wine" wineboot --end-session || fail "wineboot could not end the session" ;;
esac
wait_for 150 not_running "$pid" || fail "the program did not end"
wait "$pid"
status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
mode_is 1280x1024 || fail "mode after closing is $(mode)"

if [[ $scenario == button ]]; then
    sleep 0.5
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    recorder=""
    # Amplitude 1000 (the start level), 400 Hz (the start frequency), then 600 Hz.
    WINEPREFIX=$WINEPREFIX "$wine" "$tools/tone_compare.exe" "Z:${work//\//\\}\\recording.raw" 1000 400 600 ||
        fail "the recorded sound is not the generator's"
fi
echo "ok ($scenario)"
