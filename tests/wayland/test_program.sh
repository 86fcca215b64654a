#!/usr/bin/env bash
# The program in a Wayland session of weston 10, as a user starts it there, driven through the
# title bars and buttons by xdotool (run inside scripts/with-xorg, scripts/with-weston --x11 and
# scripts/with-pulse; SESSION display-check inside scripts/with-weston alone).
#   test_program.sh PROGRAM TONE_COMPARE QT_PLATFORMS REFERENCES SESSION
# PROGRAM: the program; TONE_COMPARE: tests/windows/tone_compare.cpp built here; QT_PLATFORMS:
# Qt's platform plugin folder; REFERENCES: the pictures of the three screens (docs/).
# SESSION:
#   native         Qt's Wayland plugin there, Xwayland offered: the program takes Wayland and
#                  Xwayland is never started
#   x11-on-xwayland  no Wayland plugin (Debian 12's GNOME without qt6-wayland): an X11 window
#                  on Xwayland, whose mode is not asked to change
#   no-xwayland    Wayland alone
#   display-check  a compositor whose display Qt cannot use: one line and status 1, no abort
#   scale2         a screen at 200 % (scripts/with-weston --scale=2): natively the window is
#                  drawn sharp; as an X11 window on Xwayland (no Wayland plugin) it is not,
#                  which is what qt6-wayland mends
# Each session: the three screens against the Linux pictures, the tone switched on and recorded
# sample for sample, every title-bar button clicked while it plays; closed by the title bar's
# close (the tone still on), by "Закрыть" and, after minimise, by the session's end (TERM);
# status 0 every time.
set -uo pipefail
program=$1
tone_compare=$2
platforms=$3
references=$4
session=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
without_wayland=$here/../support/without-qt-wayland
compare=$here/../support/compare_screens.py
work=$(mktemp -d "${TMPDIR:-/tmp}/test-wayland.XXXXXX")
pid=""
recorder=""
module=""
cleanup() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    [[ -n $recorder ]] && kill "$recorder" 2>/dev/null
    [[ -n $module ]] && pactl unload-module "$module" 2>/dev/null
    [[ -n ${SI_KEEP:-} ]] && cp -r "$work" "$SI_KEEP"
    rm -rf "$work"
}
trap cleanup EXIT
step=start
fail() {
    echo "FAIL ($session, $step): $*" >&2
    exit 1
}
title='Интерференция звуковых волн'

[[ -f $platforms/libqwayland-generic.so ]] ||
    fail "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"

if [[ $session == display-check ]]; then
    # Wayland alone, without the plugin: nothing Qt can open.
    [[ -z ${DISPLAY:-} ]] || fail "run it in a session without Xwayland"
    for platform in "" wayland; do
        step="QT_QPA_PLATFORM='$platform'"
        QT_QPA_PLATFORM=$platform "$without_wayland" "$platforms" "$program" >"$work/out" 2>"$work/err"
        status=$?
        ((status == 1)) || fail "status $status: $(cat "$work/err")"
        [[ ! -s $work/out && $(wc -l <"$work/err") -eq 1 ]] || fail "not one line: $(cat "$work/err")"
        grep -q 'qt6-wayland' "$work/err" || fail "no word of the plugin: $(cat "$work/err")"
        echo "ok ($step): $(cat "$work/err")"
    done
    exit 0
fi

# The pointer and the screen are those of the X server weston's own screen is on; its seat
# drops the first move, so the pointer is brought to the corner once to start from a known
# place.
xdo() { DISPLAY=$SI_WESTON_X_DISPLAY xdotool "$@"; }
xdo mousemove 1 1 sleep 0.05 mousemove 0 0
# The compositor's coordinates are its screen's pixels over its scale.
scale=1
[[ $session == scale2 ]] && scale=2
# click X Y: a left click at X,Y of the compositor's screen.
click() {
    xdo mousemove $((scale * $1)) $((scale * $2)) sleep 0.1 click 1
    sleep 0.5
}
scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }

# Where the window is: X Y W H of its client area, and FX FY FW of Qt's frame, in the
# compositor's coordinates.
X="" Y="" W="" H="" FX="" FY="" FW=""
x11=""
[[ $session == x11-on-xwayland ]] && x11=yes
# An X11 window in weston's own frame: the X window's place is in the compositor's coordinates.
placed_x11() {
    local w
    w=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [[ -n $w ]] || return 1
    read -r X Y W H < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
    [[ -n $H ]]
}
# Qt's own title bar: 30 pixels above the client area, a border of 3 around it.
placed_wayland() {
    local geometry
    geometry=$(scene | awk -v title="$title" 'index($0, "top-level window '"'"'" title) {found = 1; next}
        found && /position:/ {gsub(/[(),]/, " "); print $2, $3, $5, $6; exit}')
    [[ -n $geometry ]] || return 1
    read -r FX FY x2 y2 <<<"$geometry"
    X=$((FX + 3)) Y=$((FY + 30)) W=$((x2 - FX - 6)) H=$((y2 - FY - 33)) FW=$((x2 - FX))
}
# CX CY: where the layout lies, in the middle of a larger (maximised) window.
CX="" CY=""
placed() {
    if [[ -n $x11 ]]; then placed_x11; else placed_wayland; fi || return 1
    CX=$((X + (W - 992) / 2)) CY=$((Y + (H - 669) / 2))
}
gone() { ! placed; }
sized() { placed && [[ "${W}x${H}" == "$1" ]]; }

# start: runs the program as the session starts it; waits for its window.
start() {
    if [[ -n $x11 ]]; then
        "$without_wayland" "$platforms" "$program" &
    else
        "$program" &
    fi
    pid=$!
    wait_for 100 placed || fail "no window appeared"
    [[ "${W}x${H}" == 992x669 ]] || fail "the client area is ${W}x${H}"
    # Shown is not yet painted all over.
    sleep 0.5
    # weston 14 gives Xwayland's first click on a window to no one: one on the title screen's
    # picture, where a click does nothing, comes first.
    [[ -n $x11 ]] && click $((CX + 496)) $((CY + 300))
    return 0
}
# ended [TENTHS]: the program has ended by itself, with status 0.
ended() {
    wait_for "${1:-100}" not_running "$pid" || fail "the program did not end"
    wait "$pid"
    local status=$?
    pid=""
    ((status == 0)) || fail "the program ended with status $status"
}
shot() { xdo_import "$1" "$CX" "$CY"; }
# xdo_import NAME X Y: the screen's pixels of the layout at X,Y.
xdo_import() {
    DISPLAY=$SI_WESTON_X_DISPLAY import -window root \
        -crop "$((scale * 992))x$((scale * 669))+$((scale * $2))+$((scale * $3))" +repage \
        "$work/$1.png"
}

if [[ $session == scale2 ]]; then
    for x11 in "" yes; do
        step=natively
        [[ -n $x11 ]] && step="X11 on Xwayland"
        start
        # Drawn, sharp or not: at half the size it is the title screen.
        painted() {
            placed && shot title && mkdir -p "$work/half" &&
                convert "$work/title.png" -resize 50% "$work/half/title.png" &&
                /usr/bin/python3 "$compare" "$references" "$work/half" title >/dev/null
        }
        wait_for 50 painted || fail "the title screen is not shown"
        /usr/bin/python3 "$here/../support/sharp_at_2x.py" "$work/title.png" "$here/../../resources"
        sharp=$?
        if [[ -z $x11 ]]; then
            ((sharp == 0)) || fail "the Wayland window is not sharp at 200 %"
        else
            ((sharp == 1)) || fail "the X11 window on Xwayland is sharp too: nothing to mend"
        fi
        click $((CX + 900)) $((CY + 644)) # "Закрыть"
        ended
    done
    echo "ok ($session)"
    exit 0
fi

record_pipe_sink waylab "$work/recording.raw" || fail "no pipe sink"

step="screens and tone"
start
if [[ $session == native ]]; then
    # Qt took Wayland: nothing made the compositor start its X server.
    pgrep -P "$SI_WESTON_PID" -x Xwayland >/dev/null && fail "Xwayland was started"
fi
# shows SCREEN: the layout shows SCREEN as the Linux picture does. Asked until the window is
# drawn, and placed: weston's frame may still move an X11 window just shown.
shows() {
    placed || return 1
    mkdir -p "$work/shots"
    xdo_import "shots/$1" "$CX" "$CY"
    /usr/bin/python3 "$compare" "$references" "$work/shots" "$1" >"$work/compare.out"
}
screen_is() {
    wait_for 50 shows "$1" || fail "the screen differs from docs/$1.png: $(cat "$work/compare.out")"
    cat "$work/compare.out"
}
screen_is title
click $((CX + 201)) $((CY + 644)) # "Ход работы"
screen_is procedure
click $((CX + 337)) $((CY + 644)) # "Эксперимент"
screen_is experiment
# The tone plays on through the title bar's buttons, until the window is closed.
click $((CX + 554)) $((CY + 191)) # generator "вкл"
sleep 1.2

if [[ $session == x11-on-xwayland ]]; then
    step="weston's title bar"
    # The window icon, then close: the frame offers no other button for a fixed window.
    click $((X + 7)) $((Y - 14))
    kill -0 "$pid" 2>/dev/null || fail "the program ended at the window icon"
    # The display mode of Xwayland was not asked for, nor held.
    [[ -z $(xprop -root _SOUND_INTERFERENCE_DISPLAY_MODE 2>/dev/null | grep '=') ]] ||
        fail "a display-mode record on Xwayland"
    click $((X + W - 14)) $((Y - 14))
    ended
else
    step="maximise"
    read -r screen_w screen_h < <(DISPLAY=$SI_WESTON_X_DISPLAY xdpyinfo |
        awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]; exit}')
    click $((FX + FW - 40)) $((FY + 15))
    wait_for 50 sized "$((screen_w - 6))x$((screen_h - 33))" ||
        fail "the window is ${W}x${H}, not the screen's size"
    # The layout lies in the middle of the larger window, and answers there.
    screen_is experiment
    click $((CX + 201)) $((CY + 644)) # "Ход работы"
    screen_is procedure
    step="restore"
    click $((FX + FW - 40)) $((FY + 15))
    wait_for 50 sized 992x669 || fail "the window stays ${W}x${H}"
    step="the title bar's close"
    click $((FX + FW - 17)) $((FY + 15))
    ended
fi

step="recorded tone"
sleep 0.3
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
recorder=""
# Amplitude 1000 (the start level), 400 Hz (the start frequency).
"$tone_compare" "$work/recording.raw" 1000 400 || fail "the recorded sound is not the generator's"

step='"Закрыть"'
start
wait_for 50 shows title || fail "the title screen is not shown"
click $((CX + 900)) $((CY + 644))
ended

if [[ $session != x11-on-xwayland ]]; then
    step="minimise, then the session's end"
    start
    click $((FX + FW - 63)) $((FY + 15))
    wait_for 50 gone || fail "the window did not go"
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "the program ended on minimise"
    kill -TERM "$pid"
    ended
fi
echo "ok ($session)"
